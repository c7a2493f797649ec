#pragma once
// The program as it starts (new project, main window shown and active), for the tests of the
// input windows that the main window opens: opening a window through its kind, typing and
// clicking as a user does, reading the model and the result lines, counting calculations,
// and a picture of a window in build/screens/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/model.h"
#include "model/settings_store.h"
#include "platform/controls.h"
#include "platform/input_box.h"
#include "platform/messages.h"
#include "ui/main/startup.h"
#include "ui/main/velkona_window.h"
#include "ui/session.h"

namespace testutil {

// A section family for a type whose own has not landed: a 150 x 12 plate's properties with
// the type's rules (what loads it carries), so that a calculation of the type completes.
class StandInSection : public velkona::ProfileFamily {
public:
    explicit StandInSection(int16_t code) : code_(code) {}
    velkona::FamilyTraits Traits() const override { return velkona::StandardTraits(code_); }
    void SelectProfile(velkona::Model& m) override {
        m.geom.SecH = 150;
        m.geom.SecB = m.geom.SecTmax = m.geom.SecTw = m.geom.SecTf = 12;
        m.props.Area = 1800;
        m.props.Iy = 3375e3f;
        m.props.Iz = m.props.IzDeflection = 21600;
        m.props.It = 86400;
        m.props.MassPerMetre = 14.1f;
    }
    void CalcResistances(velkona::Model& m) override {
        m.design.ClassN = 1;
        m.design.NRkM1 = m.props.Area * m.material.Fy / 1000.0;
    }
    void SectionCheck(velkona::Model& m) override {
        m.checks.SectionText1 = {"", "IR = NEd/NRd = ", "", "0.00", ""};
        m.checks.SectionIRMax = 0;
    }

private:
    int16_t code_;
};

class InputDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        velkona::ui::StartUp(m, QApplication::applicationDirPath());
        session = std::make_unique<velkona::ui::Session>(m, store);
        main = std::make_unique<velkona::ui::VelkonaWindow>(*session);
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        // Every calculation runs the member analysis once: counted here.
        velkona::CControl::CalcSteps steps = velkona::CControl::Steps();
        auto analyse = steps.AnalyseMember;
        steps.AnalyseMember = [this, analyse](velkona::Model& model) {
            ++analyses;
            analyse(model);
        };
        counting = std::make_unique<velkona::CControl::ScopedSteps>(steps);
    }
    void TearDown() override {
        counting.reset();
        main->setAttribute(Qt::WA_DeleteOnClose, false);
        main->hide();
        main.reset();
    }

    // Opens the window of `kind` from the main window, as its menus and buttons do, and waits
    // until it is the active window.
    QWidget* open(const char* kind) {
        dialog = main->windows().show(kind);
        EXPECT_NE(dialog, nullptr) << kind;
        if (dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        }
        QTest::qWait(0);
        return dialog;
    }
    // Leaves the dialog for the main window and comes back (its next activation).
    void reactivate() {
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QTest::qWait(0);
    }

    template <class T = QWidget>
    T* get(const QString& name) {
        T* c = dialog ? dialog->findChild<T*>(name) : nullptr;
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    QString text(const QString& box) { return get<QLineEdit>(box)->text(); }
    bool focused(const QString& box) { return get(box)->hasFocus(); }

    // Puts the focus into a box as a click does, waiting for the focus handling.
    void focus(const QString& box) {
        get(box)->setFocus(Qt::MouseFocusReason);
        QTest::qWait(0);
    }
    // Types `t` into a box (the focus selects its text), without leaving it.
    void type(const QString& box, const QString& t) {
        auto* b = get<QLineEdit>(box);
        focus(box);
        b->selectAll();
        QTest::keyClicks(b, t);
    }
    void key(const QString& box, Qt::Key k) {
        QTest::keyClick(get(box), k);
        QTest::qWait(0);
    }
    // Types `t`, then Enter.
    void typeEnter(const QString& box, const QString& t) {
        type(box, t);
        key(box, Qt::Key_Return);
    }
    void click(const QString& button) {
        auto* b = get<QAbstractButton>(button);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QTest::qWait(0);
    }
    void choose(const QString& list, int index) {
        auto* c = get<velkona::platform::ComboBox>(list);
        c->setListIndex(index);  // the same handling as the user's choice
        QTest::qWait(0);
    }
    // The section line with the formula `formula`, or an empty line.
    velkona::ResultLine sectionLine(const std::string& formula) const {
        for (const auto* l : {&m.checks.SectionText1, &m.checks.SectionText2, &m.checks.SectionText3})
            if ((*l)[1] == formula) return *l;
        return {};
    }
    // A picture of the dialog in build/screens/.
    void screen(const char* name) {
        const QString dir = QApplication::applicationDirPath() + "/../screens";
        QDir().mkpath(dir);
        EXPECT_TRUE(dialog->grab().save(dir + "/" + name + ".png"));
    }
    // The texts of the message boxes shown so far (each answered OK).
    QStringList messages() const { return answers.texts(); }
    // Opens the Loading dialog and clicks its OK, which closes it with one message (what it
    // changed after the member was shortened); returns that message.
    QString okLoading() {
        open("Loading");
        click("ok");
        QTest::qWait(0);
        EXPECT_EQ(main->windows().find("Loading"), nullptr);
        EXPECT_EQ(messages().size(), 1) << messages().join("|").toStdString();
        return messages().value(0);
    }

    velkona::Model m;
    velkona::MemorySettingsStore store;
    velkona::platform::RecordingResponder answers;
    velkona::platform::ScopedMessageResponder scope{answers};
    std::unique_ptr<velkona::ui::Session> session;
    std::unique_ptr<velkona::ui::VelkonaWindow> main;
    std::unique_ptr<velkona::CControl::ScopedSteps> counting;
    QWidget* dialog = nullptr;
    int analyses = 0;
};

}  // namespace testutil
