// The member's input mode (loads of the loads dialog, or end forces of the end-force dialog)
// changes only by what the user does in a dialog: looking at one changes nothing; its OK or
// a value changed in it switches the mode, and the results say so.
#include <QAction>

#include "graphics/canvas_recording.h"
#include "graphics/text/results_text.h"
#include "input_dialog_fixture.h"
#include "model/display/display.h"

using namespace velkona;

namespace {

class InputModeTest : public testutil::InputDialogTest {
protected:
    // The project as saved in `mode`: calculated, and unchanged since.
    void startIn(int16_t mode) {
        session->change([mode](Model& mm) {
            mm.loads.LoadInputMode = mode;
            mm.member.SupportCase = 2;  // fixed - fixed: entering end forces would change it
        });
        session->markUnchanged();
        analyses = 0;
    }
    // The dialog of `kind` opened from its menu entry, as the user opens it.
    void openFromMenu(const char* entry, const char* kind) {
        main->findChild<QAction*>(entry)->trigger();
        dialog = main->windows().find(kind);
        ASSERT_NE(dialog, nullptr) << kind;
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QTest::qWait(0);
    }
    // The texts that the results box prints.
    std::vector<std::string> resultTexts() {
        RecordingCanvas rec(800, 170);
        velkonabas::ScaleResultsBox(rec);
        velkonabas::ShowResultsText(m, rec);
        std::vector<std::string> texts;
        for (const CanvasOp& op : rec.Shown(CanvasOp::Kind::Print)) texts.push_back(op.text);
        return texts;
    }
    bool printed(const std::string& text) {
        const std::vector<std::string> texts = resultTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    struct Dialog {
        const char* entry;  // its menu entry
        const char* kind;
        int16_t otherMode;  // the mode a project is in when the dialog is only looked at
        int16_t ownMode;
        const char* note;   // what the results say once it switched the mode
        const char* box;    // a box of a value
    };
    static constexpr Dialog kDialogs[] = {
        {"mnuload1", "Loading", 0, 1, "Loads from the Loading dialog (load mode)", "iq_1"},
        {"mnuendforces", "endforce", 1, 0, "Given end forces (end-force mode)", "imy1"},
    };
};

// Opened from the menu in the other mode and closed by the window's close button: mode,
// support and project as they were, nothing calculated, no note in the results. The same
// with a box entered and left as it was.
TEST_F(InputModeTest, ADialogOnlyLookedAtChangesNothing) {
    for (const Dialog& d : kDialogs) {
        SCOPED_TRACE(d.kind);
        startIn(d.otherMode);
        const std::vector<std::string> before = resultTexts();
        openFromMenu(d.entry, d.kind);
        focus(d.box);
        key(d.box, Qt::Key_Tab);
        EXPECT_TRUE(dialog->close());  // as the close button of its frame
        QTest::qWait(0);
        EXPECT_EQ(main->windows().find(d.kind), nullptr);
        EXPECT_EQ(m.loads.LoadInputMode, d.otherMode);
        EXPECT_EQ(m.member.SupportCase, 2);
        EXPECT_EQ(analyses, 0);
        EXPECT_FALSE(session->isModified());
        EXPECT_EQ(resultTexts(), before);
        EXPECT_EQ(m.display->velkona.InputModeChangedTo, -1);
    }
}

// OK switches to the dialog's mode and calculates once; the results name the input they now
// come from, and the main window shows the mode's frames (the load-combination frame only
// with loads). Entering the end forces puts the member on pinned supports, as before.
TEST_F(InputModeTest, OkSwitchesTheModeAndTheResultsSaySo) {
    for (const Dialog& d : kDialogs) {
        SCOPED_TRACE(d.kind);
        startIn(d.otherMode);
        openFromMenu(d.entry, d.kind);
        click("ok");
        QTest::qWait(0);
        EXPECT_EQ(main->windows().find(d.kind), nullptr);
        EXPECT_EQ(m.loads.LoadInputMode, d.ownMode);
        EXPECT_EQ(m.member.SupportCase, d.ownMode == 0 ? 0 : 2);
        EXPECT_EQ(analyses, 1);
        EXPECT_TRUE(printed(d.note));
        EXPECT_EQ(main->findChild<QWidget*>("frLc")->isVisible(), d.ownMode == 1);
        const QString dir = QApplication::applicationDirPath() + "/../screens";
        QDir().mkpath(dir);
        EXPECT_TRUE(main->grab().save(dir + "/velkona_switched_by_" + d.kind + ".png"));
        // The note goes with a project made anew.
        session->markUnchanged();
        main->fileNew();
        EXPECT_FALSE(printed(d.note));
    }
}

// A value changed in the dialog switches at once (its calculation is the one of the value);
// OK in the dialog's own mode then calculates nothing more.
TEST_F(InputModeTest, AChangedValueSwitchesTheMode) {
    for (const Dialog& d : kDialogs) {
        SCOPED_TRACE(d.kind);
        startIn(d.otherMode);
        openFromMenu(d.entry, d.kind);
        typeEnter(d.box, "25");
        EXPECT_EQ(m.loads.LoadInputMode, d.ownMode);
        EXPECT_EQ(analyses, 1);
        EXPECT_TRUE(printed(d.note));
        click("ok");
        QTest::qWait(0);
        EXPECT_EQ(analyses, 1);
        session->markUnchanged();
        main->fileNew();
    }
}

}  // namespace
