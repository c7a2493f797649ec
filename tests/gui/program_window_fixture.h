#pragma once
// The program as it starts, for the window tests: model, settings store, session and main
// window, shown and active.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>

#include "model/model.h"
#include "gui_test_util.h"
#include "model/settings_store.h"
#include "platform/controls.h"
#include "platform/input_box.h"
#include "platform/picture_box.h"
#include "ui/main/startup.h"
#include "ui/main/velkona_window.h"
#include "ui/session.h"

namespace testutil {

class ProgramWindowTest : public ::testing::Test {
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
        w->hide();  // no question on the way out
        w.reset();
    }

    // A window of the program becomes active; offscreen a second window may need asking twice.
    static bool activeSoon(QWidget* win) {
        if (QTest::qWaitFor([win] { return QApplication::activeWindow() == win; }, 200)) return true;
        win->activateWindow();
        return QTest::qWaitFor([win] { return QApplication::activeWindow() == win; }, 2000);
    }
    // The window of `kind` as its main-window menu entry opens it, active.
    QWidget* open(const char* entry, const char* kind) {
        w->findChild<QAction*>(entry)->trigger();
        return active(kind);
    }
    // The window of `kind` as the main window's registry opens it, active.
    QWidget* open(const char* kind) {
        w->windows().show(kind);
        return active(kind);
    }
    static QString label(QWidget* d, const char* name) {
        auto* l = d->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name;
        return l ? l->text() : QString();
    }
    // A table dialog's size picked from its list `cbo`, as the user's choice.
    static void chooseSize(QWidget* d, const QString& size) {
        auto* c = d->findChild<velkona::platform::ComboBox*>("cbo");
        ASSERT_NE(c, nullptr);
        const int i = c->findText(size);
        ASSERT_GE(i, 0) << size.toStdString();
        c->setCurrentIndex(i);
    }
    static void type(velkona::platform::InputBox* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Opens every kind of window of the registry in turn (in the order of their names), hands
    // it to `check` once it has been laid out, and closes it.
    void eachWindow(const std::function<void(const QString& kind, QWidget* d)>& check) {
        QStringList kinds = w->windows().kinds();
        kinds.sort();
        for (const QString& kind : kinds) {
            SCOPED_TRACE(kind.toStdString());
            QWidget* d = w->windows().show(kind);
            ASSERT_NE(d, nullptr);
            QApplication::processEvents();
            check(kind, d);
            w->windows().close(kind);
        }
    }
    // A picture of the window in build/screens.
    static void screen(QWidget* win, const QString& name) {
        const QString dir = QApplication::applicationDirPath() + "/../screens";
        QDir().mkpath(dir);
        EXPECT_TRUE(win->grab().save(dir + "/" + name + ".png"));
    }
    // Pictures of dialog `d` with its figure as shown and to scale (a click on the figure
    // `pic1` each way), each after the layout has followed the last calculation's texts;
    // with `drawn`, the figure to scale must have drawn its outline. The mode is left as found.
    enum class Outline { Unchecked, Drawn };
    static void figureScreens(QWidget* d, const QString& name, Outline drawn) {
        auto* pic = d->findChild<velkona::platform::PictureBox*>("pic1");
        ASSERT_NE(pic, nullptr) << name.toStdString();
        QApplication::processEvents();
        screen(d, name);
        QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(50, 50));
        if (drawn == Outline::Drawn) {
            EXPECT_GT(PixelsOf(pic->image(), Qt::black), 100) << name.toStdString();
        }
        QApplication::processEvents();
        screen(d, name + "_scale");
        QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(50, 50));
    }

    velkona::Model m;
    velkona::MemorySettingsStore store;
    std::unique_ptr<velkona::ui::Session> session;
    std::unique_ptr<velkona::ui::VelkonaWindow> w;

private:
    QWidget* active(const char* kind) {
        QWidget* d = w->windows().find(kind);
        EXPECT_NE(d, nullptr) << kind;
        if (d) { EXPECT_TRUE(activeSoon(d)) << kind; }
        return d;
    }
};

}  // namespace testutil
