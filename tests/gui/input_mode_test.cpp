// The member's input mode (loads of the loads dialog, or end forces of the end-force dialog)
// changes only by what the user does in a dialog: looking at one changes nothing; its OK or
// a value changed in it switches the mode, and the results say so.
#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include "graphics/canvas_recording.h"
#include "graphics/text/results_text.h"
#include "input_dialog_fixture.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "model/projectfile.h"
#include "platform/file_dialog.h"
#include "ui/main/print_results.h"

using namespace velkona;

namespace {

class InputModeTest : public testutil::InputDialogTest {
protected:
    // The project as saved in `mode`: calculated, and unchanged since.
    void startIn(int16_t mode) {
        session->change([mode](Model& mm) {
            mm.loads.LoadInputMode = mode;
            mm.member.SupportCase = 2;  // fixed - fixed: no mode may change it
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
// with loads). The support stays as the user chose it.
TEST_F(InputModeTest, OkSwitchesTheModeAndTheResultsSaySo) {
    for (const Dialog& d : kDialogs) {
        SCOPED_TRACE(d.kind);
        startIn(d.otherMode);
        openFromMenu(d.entry, d.kind);
        click("ok");
        QTest::qWait(0);
        EXPECT_EQ(main->windows().find(d.kind), nullptr);
        EXPECT_EQ(m.loads.LoadInputMode, d.ownMode);
        EXPECT_EQ(m.member.SupportCase, 2);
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

// A project saved in end-force mode says so as soon as it is opened, before any dialog: its
// loads table is not what it is checked for. One saved in load mode needs no note.
TEST_F(InputModeTest, AProjectOpenedInEndForceModeSaysSo) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Dialog& d : kDialogs) {
        SCOPED_TRACE(d.kind);
        Model project = m;
        project.loads.LoadInputMode = d.ownMode;
        const auto text = velkonabas::ProjectFileText(project);
        ASSERT_TRUE(text.has_value());
        const QString path = folder.path() + "/" + d.kind + ".qdx";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text->data(), static_cast<qint64>(text->size()));
        file.close();
        session->markUnchanged();
        {
            platform::ScopedFileDialogResponder chooser([&](const platform::FileDialogSpec&) { return path; });
            main->findChild<QAction*>("mnuopen")->trigger();
        }
        ASSERT_EQ(m.project.ProjectFileName, path.toStdString());
        ASSERT_EQ(m.loads.LoadInputMode, d.ownMode);
        EXPECT_EQ(printed("Given end forces (end-force mode)"), d.ownMode == 0);
        EXPECT_FALSE(printed("Loads from the Loading dialog (load mode)"));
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

// HEB 200 cantilever column, L = 3 m, fixed at x = 0, "Basic loads" (design values as typed):
// N = 200 kN and a tip load P = 10 kN in z on the top flange at x = L; lateral-torsional
// buckling k = 2.0 (the cantilever's), kz = 0.70 typed (ky = 2.00 from the support).
// HEB 200 (published): A = 78.08 cm2, Iz = 2003 cm4, It = 59.28 cm4, Iw = 171.1e3 cm6, h = 200.
//   Mcr as the cantilever model takes it: a span of k L = 6 m with the point-load row at
//   k/2 = 1: C1 = 1.35, C2 = 0.59, zg = h/2 = 100 mm (destabilising), G = E/2.6:
//     pi^2 E Iz / (6000)^2 = 1.1532e6 N; B = Iw/Iz + (6000)^2 G It/(pi^2 E Iz) = 50062 mm2;
//     Mcr = 1.35 x 1.1532e6 x (sqrt(50062 + 59^2) - 59) = 268.4 kNm.
//   Nb,z,Rd with Lcr,z = 0.7 x 3 = 2.1 m: iz = sqrt(2003e4/7808) = 50.65 mm, curve c
//     (h/b = 1, tf = 15): lambda_z = 2100/50.65/(pi sqrt(210000/fy)); fy = 355:
//     lambda_z = 0.5427, Phi = 0.5 (1 + 0.49 x 0.3427 + 0.5427^2) = 0.7312,
//     chi = 1/(0.7312 + sqrt(0.7312^2 - 0.5427^2)) = 0.8188, Nb,z,Rd = 0.8188 x 7808 x 355
//     = 2269.6 kN (gammaM1 = 1.0).
// The same diagrams from end forces: My(x) = -P (L - x), so My1 = -30 kNm at the fixed end and
// My2 = 0 at the free end; the shear is -dMy/dx = -10 kN along the whole member (the program's
// sign of Vz, as its diagram of the tip load shows).
class CantileverColumnTest : public InputModeTest {
protected:
    void SetUp() override {
        InputModeTest::SetUp();
        session->change([](Model& mm) {
            mm.profile.ProfileType = kHEB;
            mm.profile.RowHEB = 5;
            mm.member.MemberLength = 3;
            mm.member.LtbLengthOption = 1;
            mm.member.LtbLengthFactor = 2.0f;
            mm.comb.LoadCombination = 5;  // "Basic loads"
            Loads& l = mm.loads;
            l.AxialLoad[1] = 200;
            l.UniformLoad[1] = 0;
            l.PointLoad[1] = 10;
            l.PointLoadX[1] = 3;
            l.PointLoadDir[1] = 1;
            l.PointLoadChecked[1] = true;
            l.EndForceN = 200;
            l.EndMy = {0, -30, 0};
            l.EndVz = {0, -10, -10};
            l.EndMz = l.EndVy = {};
        });
        dialog = main.get();
        click("cbutt4");
        typeEnter("iblz", "0.7");
        ASSERT_EQ(m.member.SupportCase, 4);
        ASSERT_FLOAT_EQ(m.member.BucklingFactorZ, 0.7f);
        ASSERT_FALSE(m.state.LastCalc.failed) << m.state.LastCalc.cause;
    }
};

TEST_F(CantileverColumnTest, InputModesKeepTheSupportTheLoadsAndTheCantileverModel) {
    const std::string typed = "kz = 0.70 typed; the support (Cantilever) gives 2.00";
    ASSERT_EQ(m.material.Fy, 355.0f);
    EXPECT_NEAR(m.design.Mcr / 1e6, 268.4, 268.4 * 0.01);
    EXPECT_NEAR(m.design.NbzRd, 2269.6, 0.5);
    EXPECT_TRUE(printed(typed));
    const double loadModeMcr = m.design.Mcr, loadModeIR = m.checks.MemberIRMax;
    const ResultLine loadModeLtb = m.checks.BucklingLtText;
    const AnalysisResults loadMode = m.analysis;
    const QString dir = QApplication::applicationDirPath() + "/../screens";
    QDir().mkpath(dir);
    EXPECT_TRUE(main->grab().save(dir + "/velkona_cantilever_loads.png"));

    openFromMenu("mnuendforces", "endforce");
    click("ok");
    QTest::qWait(0);
    ASSERT_EQ(m.loads.LoadInputMode, 0);
    ASSERT_FALSE(m.state.LastCalc.failed) << m.state.LastCalc.cause;
    EXPECT_EQ(m.member.SupportCase, 4);
    EXPECT_TRUE(main->findChild<QAbstractButton*>("cbutt4")->isChecked());
    for (size_t j = 0; j <= 50; ++j) {
        EXPECT_NEAR(m.analysis.MyDiagram[j], loadMode.MyDiagram[j], 1e-4) << j;
        EXPECT_NEAR(m.analysis.VzDiagram[j], loadMode.VzDiagram[j], 1e-4) << j;
    }
    // The same diagram on the same cantilever: the same Mcr, not that of a span on forks.
    EXPECT_NEAR(m.design.Mcr, loadModeMcr, 0.01 * loadModeMcr);
    EXPECT_EQ(m.checks.BucklingLtText, loadModeLtb);
    EXPECT_TRUE(printed(typed));
    EXPECT_NEAR(m.design.NbzRd, 2269.6, 0.5);
    QStringList sheet;
    for (const ui::PrintLine& l : ui::PrintoutLines(m, ui::Printout::SectionStability))
        for (const ui::PrintPiece& p : l.pieces) sheet << p.text;
    EXPECT_TRUE(sheet.contains("Cantilever; end forces given")) << sheet.join("|").toStdString();
    EXPECT_TRUE(sheet.contains(QString::fromStdString(typed)));
    EXPECT_TRUE(main->grab().save(dir + "/velkona_cantilever_end_forces.png"));
    // The lateral-torsional buckling window offers the cantilever's load level here too.
    dialog = main->windows().show("vipping");
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::qWait(0);
    EXPECT_TRUE(get("Frame_loadlevel")->isVisible());
    screen("vipping_cantilever_end_forces");
    dialog->close();

    openFromMenu("mnuload1", "Loading");
    click("ok");
    QTest::qWait(0);
    ASSERT_EQ(m.loads.LoadInputMode, 1);
    EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
    EXPECT_EQ(m.member.SupportCase, 4);
    EXPECT_FLOAT_EQ(m.loads.PointLoad[1], 10.0f);
    EXPECT_FLOAT_EQ(m.loads.PointLoadX[1], 3.0f);
    EXPECT_FLOAT_EQ(m.member.BucklingFactorZ, 0.7f);
    EXPECT_DOUBLE_EQ(m.design.Mcr, loadModeMcr);
    EXPECT_EQ(m.checks.BucklingLtText, loadModeLtb);
    EXPECT_DOUBLE_EQ(m.checks.MemberIRMax, loadModeIR);
    EXPECT_TRUE(printed(typed));
}

}  // namespace
