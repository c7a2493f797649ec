#pragma once
// The program as it starts (new project: HEA 300 S355, L = 5 m, 10 kN/m on the top flange),
// with the stability windows opened from the main window's buttons and used as a user does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "gui_test_util.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/settings_store.h"
#include "platform/input_box.h"
#include "platform/messages.h"
#include "ui/main/startup.h"
#include "ui/main/velkona_window.h"
#include "ui/session.h"

class StabilityWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        velkona::ui::StartUp(m, QApplication::applicationDirPath());
        session = std::make_unique<velkona::ui::Session>(m, store);
        w = std::make_unique<velkona::ui::VelkonaWindow>(*session);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->hide();
        w.reset();
    }

    // Clicks the main window's `button` and returns the window of `kind` it opened.
    QWidget* open(const char* button, const char* kind) {
        clickIn(w.get(), button);
        QWidget* win = w->windows().find(kind);
        EXPECT_NE(win, nullptr) << kind;
        // Shown and active: a dialog lays itself out again when it becomes active, so a size
        // read before the activation has arrived is not yet the dialog's own.
        if (win) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(win));
            EXPECT_TRUE(QTest::qWaitForWindowActive(win));
        }
        QTest::qWait(0);
        return win;
    }
    template <class T = QWidget>
    static T* in(QWidget* win, const char* name) {
        T* c = win->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static QString label(QWidget* win, const char* name) { return in<QLabel>(win, name)->text(); }
    static QString text(QWidget* win, const char* box) { return in<QLineEdit>(win, box)->text(); }
    static void clickIn(QWidget* win, const char* button) {
        auto* b = in<QAbstractButton>(win, button);
        // Near the left edge: an option button takes clicks on its circle and caption only.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(qMin(b->width() / 2, 10), b->height() / 2));
        QTest::qWait(0);
    }
    // Waits up to a second for `done`.
    static bool waitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 100 && !done(); ++i) QTest::qWait(10);
        return done();
    }
    // Types `t` into a box (the focus selects its text), then Enter.
    static void typeEnter(QWidget* win, const char* box, const QString& t) {
        auto* b = in<velkona::platform::InputBox>(win, box);
        win->activateWindow();
        b->setFocus(Qt::MouseFocusReason);
        QTest::qWait(0);
        b->selectAll();
        QTest::keyClicks(b, t);
        QTest::keyClick(b, Qt::Key_Return);
        QTest::qWait(0);
    }
    // A picture of `win` in build/screens/.
    static void screen(QWidget* win, const char* name) {
        const QString dir = QApplication::applicationDirPath() + "/../screens";
        QDir().mkpath(dir);
        EXPECT_TRUE(win->grab().save(dir + "/" + name + ".png"));
    }
    // Message boxes from now on are answered from `script`, then OK.
    void answer(std::vector<velkona::platform::MsgResult> script = {}) {
        scope.reset();
        answers = velkona::platform::RecordingResponder(std::move(script));
        scope = std::make_unique<velkona::platform::ScopedMessageResponder>(answers);
    }

    velkona::Model m;
    velkona::MemorySettingsStore store;
    velkona::platform::RecordingResponder answers;
    std::unique_ptr<velkona::platform::ScopedMessageResponder> scope =
        std::make_unique<velkona::platform::ScopedMessageResponder>(answers);
    std::unique_ptr<velkona::ui::Session> session;
    std::unique_ptr<velkona::ui::VelkonaWindow> w;
};
