// The buckling-length windows, the natural-frequency window and the calculation points,
// opened from the main window's buttons.
#include <QApplication>

#include "platform/controls.h"
#include "ui/main/print_results.h"
#include "stability_fixture.h"

using namespace velkona;

namespace {

TEST_F(StabilityWindowTest, BucklingLengthAboutZStoresOptionAndFactor) {
    QWidget* z = open("cbuttbucklingz", "bucklingz");
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->windowTitle(), "Buckling length factors - Z-axis");
    clickIn(z, "bucklingz3");
    EXPECT_EQ(m.member.BucklingOptionZ, 3);
    EXPECT_FLOAT_EQ(m.member.BucklingFactorZ, 0.7f);
    EXPECT_EQ(w->findChild<QWidget*>("cbuttbucklingz")->property("picture").toString(), "bucklingy3");
    EXPECT_TRUE(in<QAbstractButton>(z, "bucklingz3")->isChecked());

    // No flexural buckling about z: the factor 0.001 and the red cross on the main window.
    clickIn(z, "bucklingz5");
    EXPECT_EQ(m.member.BucklingOptionZ, 5);
    EXPECT_FLOAT_EQ(m.member.BucklingFactorZ, 0.001f);
    EXPECT_EQ(w->findChild<QWidget*>("cbuttbucklingz")->property("picture").toString(), "bucklingy5");
    EXPECT_TRUE(in<QAbstractButton>(z, "bucklingz5")->isChecked());
    EXPECT_FALSE(in<QAbstractButton>(z, "bucklingz3")->isChecked());
    EXPECT_TRUE(z->isVisible());  // a choice does not close the window
    EXPECT_EQ(m.member.BucklingOptionY, 2);  // the other axis stays
    screen(z, "bucklingz");

    clickIn(z, "Command3");
    EXPECT_EQ(w->windows().find("bucklingz"), nullptr);
}

TEST_F(StabilityWindowTest, BucklingLengthAboutYFocusesTheStoredOption) {
    QWidget* y = open("cbuttbucklingy", "bucklingy");
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->windowTitle(), "Buckling length factors - Y-axis");
    EXPECT_FALSE(in<QWidget>(y, "bucklingy6")->isVisible());
    clickIn(y, "bucklingy4");
    EXPECT_FLOAT_EQ(m.member.BucklingFactorY, 0.5f);
    screen(y, "bucklingy");
    clickIn(y, "Command3");

    // Returning to the window puts the focus on the stored option.
    y = open("cbuttbucklingy", "bucklingy");
    QWidget* four = in<QWidget>(y, "bucklingy4");
    EXPECT_TRUE(waitFor([four] { return QApplication::focusWidget() == four; }));
}

TEST_F(StabilityWindowTest, NaturalFrequenciesOfTheNewProject) {
    clickIn(w.get(), "ch_modal");
    ASSERT_EQ(m.member.ModalAnalysisOn, 1);
    QWidget* modal = open("cmd_modresult", "Modal_ns");
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->windowTitle(), "Modal analysis for q-loads (SLS)");
    // m = 10 kN/m * 102 + 88.3 kg/m = 1108 kg/m; EIy = 210000 * 18263e4 * 1e-6 = 3.835e7 Nm2;
    // k = sqrt(EIy / (5^4 * 1108.3)) = 7.441 Hz; f = 1.57 k, 6.28 k, 14.1 k; T = 1/f to three
    // significant digits: 1/11.682 = 0.0856 s, 1/46.73 = 0.0214 s, 1/104.91 = 0.00953 s.
    EXPECT_EQ(label(modal, "massa"), "Mass: m = 1108 kg/m");
    EXPECT_EQ(label(modal, "mod1"), "Mode 1: 11.68 Hz/0.0856s");
    EXPECT_EQ(label(modal, "mod2"), "Mode 2: 46.72 Hz/0.0214s");
    EXPECT_EQ(label(modal, "mod3"), "Mode 3: 104.91 Hz/0.00953s");
    // Every text whole inside the window, the longest period's digits too.
    for (const char* name : {"mod1", "mod2", "mod3", "massa"}) {
        auto* l = in<QLabel>(modal, name);
        EXPECT_LE(l->x() + l->fontMetrics().horizontalAdvance(l->text()), std::min(l->geometry().right(), modal->width()))
            << name;
    }
    screen(modal, "modal_ns");

    // A click on a label closes it.
    auto* mod2 = in<QLabel>(modal, "mod2");
    QTest::mouseClick(modal, Qt::LeftButton, {}, mod2->geometry().center());
    EXPECT_TRUE(waitFor([this] { return w->windows().find("Modal_ns") == nullptr; }));

    // Without the uniform load, reopening shows the member's own mass only.
    session->change([](Model& mm) { mm.loads.UniformLoad[1] = 0; });
    modal = open("cmd_modresult", "Modal_ns");
    EXPECT_EQ(label(modal, "massa"), "Mass: m = 88 kg/m");

    // A calculation that fails (a member length that a file may hold, beyond the box's limits)
    // leaves no frequencies: the window shows none, not the member's before.
    session->change([](Model& mm) { mm.member.MemberLength = -5; });
    ASSERT_TRUE(m.state.LastCalc.failed);
    EXPECT_EQ(label(modal, "massa"), "No natural frequencies for this member");
    EXPECT_EQ(label(modal, "mod2"), "");
}

// Only an upward load of 2 kN/m on the HEA 300: m = 88.3 - 2 * 102 = -115.7 kg/m, no mass to
// vibrate downward. The window and the sheet say so, with the mass.
TEST_F(StabilityWindowTest, NoNaturalFrequenciesWithoutDownwardMassAndTheReasonSaid) {
    clickIn(w.get(), "ch_modal");
    session->change([](Model& mm) { mm.loads.UniformLoad[1] = -2; });
    QWidget* modal = open("cmd_modresult", "Modal_ns");
    ASSERT_NE(modal, nullptr);
    const char* reason = "No downward mass: m = -116 kg/m (own mass and uniform loads)";
    EXPECT_EQ(label(modal, "massa"), "No natural frequencies for this member");
    EXPECT_EQ(label(modal, "mod1"), reason);
    screen(modal, "modal_ns_uplift");
    QStringList sheet;
    for (const ui::PrintLine& line : ui::PrintoutLines(m, ui::Printout::SectionStability))
        for (const ui::PrintPiece& piece : line.pieces) sheet << piece.text;
    const qsizetype heading = sheet.indexOf("NATURAL FREQUENCIES");
    ASSERT_GE(heading, 0);
    EXPECT_EQ(sheet.mid(heading + 1, 2), (QStringList{"No natural frequencies for this member", reason}));
}

TEST_F(StabilityWindowTest, NoNaturalFrequenciesWhileTheAnalysisIsOff) {
    w->windows().show("Modal_ns");
    QWidget* modal = w->windows().find("Modal_ns");
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(label(modal, "massa"), "No natural frequencies for this member");
    EXPECT_EQ(label(modal, "mod1"), "");
}

TEST_F(StabilityWindowTest, CalculationPointsReplaceTheStations) {
    QWidget* cp = open("cp", "chpoints");
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->windowTitle(), "Section Control - calculation points");
    EXPECT_EQ(in<QAbstractButton>(cp, "cp_0")->text(), "11 even distributed points && Max/Min My/Mz ");
    EXPECT_FALSE(in<QWidget>(cp, "fr_cp")->isVisible());
    clickIn(cp, "cp_1");
    EXPECT_EQ(m.member.CalcPointsOn, 1);
    EXPECT_TRUE(in<QWidget>(cp, "fr_cp")->isVisible());
    clickIn(cp, "no_cp2");
    typeEnter(cp, "icp1", "1.0");
    typeEnter(cp, "icp2", "2.5");
    EXPECT_EQ(text(cp, "icp2"), "2.500");
    ASSERT_EQ(m.analysis.LastStation, 1);
    EXPECT_FLOAT_EQ(m.analysis.StationXL[0], 0.2f);
    EXPECT_FLOAT_EQ(m.analysis.StationXL[1], 0.5f);
    // Shear at x = 1.0 m: 1.35 * 10 kN/m * (5/2 - 1.0) = 20.25 kN against Vpl,z,Rd 764.1 kN.
    bool shear = false;
    for (const auto* line : {&m.checks.SectionText1, &m.checks.SectionText2, &m.checks.SectionText3})
        for (const std::string& part : *line) shear = shear || part.find("20.3/764.1 = ") != std::string::npos;
    EXPECT_TRUE(shear);

    // Refused positions stay out of the model.
    answer();
    typeEnter(cp, "icp1", "5.001");
    EXPECT_EQ(answers.texts(), QStringList{" 0 < x <= l "});
    EXPECT_FLOAT_EQ(m.member.CalcPointX[1], 1.0f);
    in<QLineEdit>(cp, "icp1")->setText("0");
    typeEnter(cp, "icp1", "5");
    EXPECT_FLOAT_EQ(m.member.CalcPointX[1], 5.0f);

    clickIn(cp, "no_cp3");
    screen(cp, "chpoints");
}

TEST_F(StabilityWindowTest, RelativeCalculationPoints) {
    typeEnter(w.get(), "il", "6");
    ASSERT_FLOAT_EQ(m.member.MemberLength, 6.0f);
    QWidget* cp = open("cp", "chpoints");
    clickIn(cp, "cp_1");
    clickIn(cp, "cprelative");
    typeEnter(cp, "icp1", "0.5");
    EXPECT_FLOAT_EQ(m.member.CalcPointX[1], 3.0f);
    EXPECT_EQ(text(cp, "icp1"), "0.500");
    answer();
    typeEnter(cp, "icp1", "1.5");
    EXPECT_EQ(answers.texts(), QStringList{" 0 <= x <= 1 "});
    EXPECT_FLOAT_EQ(m.member.CalcPointX[1], 3.0f);
    in<QLineEdit>(cp, "icp1")->setText("1");
    typeEnter(cp, "icp1", "1");
    EXPECT_FLOAT_EQ(m.member.CalcPointX[1], 6.0f);

    // Switching the coordinate changes only the display: no calculation rewrites the panel.
    m.display->velkona.obeam = "untouched";
    clickIn(cp, "cpabsolute");
    EXPECT_EQ(text(cp, "icp1"), "6.000");
    EXPECT_EQ(m.display->velkona.obeam, "untouched");
    EXPECT_EQ(m.member.CalcPointsRelative, 0);
}

TEST_F(StabilityWindowTest, OneCalculationPointHidesTheOthers) {
    QWidget* cp = open("cp", "chpoints");
    clickIn(cp, "cp_1");
    clickIn(cp, "no_cp3");
    EXPECT_TRUE(in<QWidget>(cp, "icp3")->isVisible());
    clickIn(cp, "no_cp1");
    EXPECT_EQ(m.member.CalcPointsCount, 1);
    EXPECT_FALSE(in<QWidget>(cp, "icp2")->isVisible());
    EXPECT_FALSE(in<QWidget>(cp, "icp3")->isVisible());
    typeEnter(cp, "icp1", "2");
    EXPECT_EQ(QApplication::focusWidget(), in<QWidget>(cp, "ok"));
    // The automatic stations again; the typed points stay stored.
    clickIn(cp, "cp_0");
    EXPECT_FALSE(in<QWidget>(cp, "fr_cp")->isVisible());
    EXPECT_EQ(m.analysis.LastStation, 10);
    EXPECT_FLOAT_EQ(m.member.CalcPointX[1], 2.0f);
}

}  // namespace
