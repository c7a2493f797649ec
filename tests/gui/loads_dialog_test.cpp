// The loads dialog driven as a user does: typing into the tables, Enter and the arrow keys,
// the position modes, the load check at OK, the combination method with its frames and
// formulas, and the member results under the typed loads.
#include <QLabel>
#include <QMessageBox>

#include "gui_test_util.h"
#include "input_dialog_fixture.h"
#include "model/profile_type.h"
#include "model/setupbas.h"
#include "model/vbformat.h"

using namespace velkona;

namespace {

class LoadsDialogTest : public testutil::InputDialogTest {
protected:
    void setModel(const std::function<void(Model&)>& change) { session->change(change, ui::After::Calculate); }
    QStringList formulas() {
        QStringList lines;
        auto* list = get<platform::ListBox>("lstCombination");
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
};

TEST_F(LoadsDialogTest, UniformLoadOnTheNewProject) {
    m.loads.LoadInputMode = 0;
    open("Loading");
    // Looked at, the dialog changes nothing: the tables show the loads, nothing calculates.
    EXPECT_EQ(m.loads.LoadInputMode, 0);
    EXPECT_EQ(analyses, 0);
    EXPECT_EQ(text("iq_1"), "10.0");  // the new project's load

    // A load typed puts the member into loads mode, in the one calculation of the load.
    typeEnter("iq_1", "20");
    EXPECT_TRUE(focused("iq_2"));
    EXPECT_EQ(m.loads.LoadInputMode, 1);
    EXPECT_EQ(analyses, 1);
    EXPECT_EQ(text("iq_1"), "20.0");
    // Eq 6.10 with a permanent load: 1.35 x 20 kN/m x (5 m)^2 / 8 = 84.375 kNm at midspan;
    // HEA 300 S355 (class 3 flange) My,Rd = Wel,y fy = 1259.3 cm3 x 355 = 447.1 kNm.
    EXPECT_NEAR(m.analysis.MyEdMax, 84.375, 1e-3);
    const ResultLine line = sectionLine("IR = My,Ed/My,Rd = ");
    EXPECT_EQ(line[2], "84.4/447.1 = ");
    EXPECT_EQ(line[3], "0.19");

    // Text that is no number: the message, the focus back, the text kept, nothing stored
    // or calculated.
    typeEnter("iq_2", "2 kN");
    EXPECT_EQ(messages().value(0), "Input string mismatch ");
    EXPECT_TRUE(focused("iq_2"));
    EXPECT_EQ(text("iq_2"), "2 kN");
    EXPECT_FLOAT_EQ(m.loads.UniformLoad[2], 0);
    EXPECT_EQ(analyses, 1);
    typeEnter("iq_2", "0");

    // The load case and plane buttons step and recalculate.
    click("iq_gq_1");
    EXPECT_EQ(get<QAbstractButton>("iq_gq_1")->text(), "Q1");
    EXPECT_EQ(m.loads.UniformLoadCase[1], 1);
    click("iq_yz_1");
    EXPECT_EQ(get<QAbstractButton>("iq_yz_1")->text(), "Y");
    EXPECT_EQ(m.loads.UniformLoadDir[1], 0);
    // A case outside G, Q1, Q2 (a damaged file) shows Q2 and steps to G.
    setModel([](Model& mm) { mm.loads.PointLoadCase[3] = 3; });
    EXPECT_EQ(get<QAbstractButton>("ipm_gq_3")->text(), "Q2");
    click("ipm_gq_3");
    EXPECT_EQ(m.loads.PointLoadCase[3], 0);
    EXPECT_EQ(get<QAbstractButton>("ipm_gq_3")->text(), "G");
    // The psi information opens through the program's windows.
    main->windows().define("InfoPsi", [](QWidget* owner) { return new QWidget(owner); });
    click("Command3");
    EXPECT_NE(main->windows().find("InfoPsi"), nullptr);
    main->windows().close("InfoPsi");
    // A point force in z turned into a moment reads My.
    click("ipm_pm_2");
    EXPECT_EQ(get<QAbstractButton>("ipm_pm_2")->text(), "M");
    EXPECT_EQ(get<QAbstractButton>("ipm_yz_2")->text(), "My");
}

TEST_F(LoadsDialogTest, PositionsInMetresOrRelative) {
    setModel([](Model& mm) { mm.member.MemberLength = 6; });
    open("Loading");
    click("qtxrelative");
    EXPECT_EQ(get<QLabel>("q1x")->text(), "x/L");
    typeEnter("iqtx1_1", "0.5");
    EXPECT_FLOAT_EQ(m.loads.PartialLoadX1[1], 3.0f);
    EXPECT_EQ(text("iqtx1_1"), "0.500");
    focus("qtxabsolute");  // leaving a box recalculates; the click itself must not
    const int before = analyses;
    click("qtxabsolute");
    EXPECT_EQ(text("iqtx1_1"), "3.000");
    EXPECT_EQ(get<QLabel>("q2x")->text(), "x(m)");
    EXPECT_EQ(analyses, before);  // a mode only changes how the same positions are shown

    // A point position beyond the member: its message, the last position kept, the focus
    // back, no calculation; both ends are accepted.
    typeEnter("ipmx_1", "2");
    focus("ipmx_1");
    const int afterTwo = analyses;
    typeEnter("ipmx_1", "6.001");
    EXPECT_EQ(messages().value(0), " 0 < x <= l ");
    EXPECT_FLOAT_EQ(m.loads.PointLoadX[1], 2);
    EXPECT_TRUE(focused("ipmx_1"));
    EXPECT_EQ(analyses, afterTwo);
    for (const char* x : {"0", "6"}) {
        typeEnter("ipmx_1", x);
        EXPECT_FLOAT_EQ(m.loads.PointLoadX[1], QString(x).toFloat());
    }
    EXPECT_EQ(messages().size(), 1);

    // Relative limits and their message; a trapezoidal x2 beyond the member likewise.
    click("pmxrelative");
    EXPECT_EQ(text("ipmx_1"), "1.000");
    typeEnter("ipmx_1", "1.5");
    EXPECT_EQ(messages().value(1), " 0 < x <= 1 ");
    EXPECT_FLOAT_EQ(m.loads.PointLoadX[1], 6);
    typeEnter("ipmx_1", "0.25");
    EXPECT_FLOAT_EQ(m.loads.PointLoadX[1], 1.5f);
    typeEnter("iqtx2_2", "5");
    focus("iqtx2_2");
    const int afterFive = analyses;
    type("iqtx2_2", "7");
    key("iqtx2_2", Qt::Key_Tab);
    EXPECT_EQ(messages().value(2), " 0 < x2 <= l ");
    EXPECT_FLOAT_EQ(m.loads.PartialLoadX2[2], 5);
    EXPECT_TRUE(focused("iqtx2_2"));
    EXPECT_EQ(analyses, afterFive);
    typeEnter("iqtx2_2", "5");

    // With no length the relative boxes show 0.000 and nothing divides.
    setModel([](Model& mm) { mm.member.MemberLength = 0; });
    EXPECT_EQ(text("ipmx_1"), "0.000");
}

TEST_F(LoadsDialogTest, OkChecksTheTrapezoidalRows) {
    open("Loading");
    typeEnter("iqt1_1", "5");
    typeEnter("iqt2_1", "-5");
    typeEnter("iqtx1_1", "1");
    typeEnter("iqtx2_1", "3");
    const int before = analyses;
    click("ok");
    EXPECT_EQ(messages().value(0), " Trapezoidal load: One positive and one negative value ");
    EXPECT_TRUE(focused("iqt1_1"));
    EXPECT_NE(main->windows().find("Loading"), nullptr);

    typeEnter("iqt2_1", "5");
    typeEnter("iqtx1_1", "4");
    click("ok");
    EXPECT_EQ(messages().value(1), " x1 < x2 ");
    EXPECT_TRUE(focused("iqtx1_1"));
    EXPECT_NE(main->windows().find("Loading"), nullptr);

    typeEnter("iqtx1_1", "2");
    focus("ok");
    const int typed = analyses;
    EXPECT_GT(typed, before);
    click("ok");
    QTest::qWait(0);
    EXPECT_EQ(messages().size(), 2);  // one check, no second run on closing
    EXPECT_EQ(main->windows().find("Loading"), nullptr);
    EXPECT_EQ(analyses, typed);  // the check tidies, it does not calculate
}

// IPE 300, simply supported, Eq 6.10 with both loads permanent (gamma_G 1.35): a trapezoid
// 10 -> 20 kN/m over x = 2 .. 6 m and 20 kN at 5 m, typed on a 6 m member, which is then
// shortened to 4 m. The part beyond the end does not act: the trapezoid acts as 10 -> 15 kN/m
// over 2 .. 4 m, the point load not at all. By hand (span 4 m, u = x - 2):
//   W = (10 + 15)/2 x 2 = 25 kN at 2 + 2 (10 + 2 x 15)/(3 x 25) = 3.0667 m, RA = 25 x 0.9333/4
//   = 5.8333 kN; V = 0 at 1.25 u^2 + 10 u = 5.8333, u = 0.5461; max M = 5.8333 x 2.5461
//   - (5 u^2 + 2.5 u^3/6) = 13.293 kNm, x 1.35 = 17.95 kNm (the 20 strips the calculation cuts
//   a trapezoid into give 0.1 % more). OK takes the loads as the calculation took them: the
//   trapezoid cut at the end with its value there (15 kN/m), the point load removed, both
//   named; My stays. Cut as x2 := 4 with q2 = 20 kept, the load would be 10 -> 20 kN/m over
//   2 .. 4 m and My 20.7 kNm, a load nobody entered.
TEST_F(LoadsDialogTest, OkCutsLoadsBeyondAShortenedMemberAsTheCalculationTakesThem) {
    setModel([](Model& mm) {
        mm.profile.ProfileType = kIPE;
        mm.profile.RowIPE = 10;  // IPE 300
        mm.member.SupportCase = 0;
        mm.member.MemberLength = 6;
        mm.comb.LoadCombination = 0;
        Loads& l = mm.loads;
        l.LoadInputMode = 1;
        l.SelfWeightOn = 0;
        l.UniformLoad[1] = 0;
        l.PartialLoadQ1[1] = 10, l.PartialLoadQ2[1] = 20, l.PartialLoadX1[1] = 2, l.PartialLoadX2[1] = 6;
        l.PartialLoadCase[1] = 0, l.PartialLoadDir[1] = 1;
        l.PointLoad[1] = 20, l.PointLoadX[1] = 5, l.PointLoadIsMoment[1] = 0, l.PointLoadCase[1] = 0;
        l.PointLoadDir[1] = 1;
    });
    dialog = main.get();
    typeEnter("il", "4");
    ASSERT_FLOAT_EQ(m.member.MemberLength, 4);
    ASSERT_FALSE(m.state.LastCalc.failed) << m.state.LastCalc.cause;
    const double typed = m.analysis.MyEdMax;
    EXPECT_NEAR(typed, 17.95, 0.03);
    EXPECT_FALSE(m.analysis.BeyondEndText[1].empty());  // the red line names both

    const QString said = okLoading();
    EXPECT_TRUE(said.contains("trapezoidal load 1") && said.contains("point load 1")) << said.toStdString();
    const Loads& l = m.loads;
    EXPECT_FLOAT_EQ(l.PartialLoadQ1[1], 10);
    EXPECT_FLOAT_EQ(l.PartialLoadQ2[1], 15);
    EXPECT_FLOAT_EQ(l.PartialLoadX1[1], 2);
    EXPECT_FLOAT_EQ(l.PartialLoadX2[1], 4);
    EXPECT_FLOAT_EQ(l.PointLoad[1], 0);
    EXPECT_NEAR(m.analysis.MyEdMax, typed, 1e-4);
    EXPECT_EQ(vb::Format(m.analysis.MyEdMax, "0.0"), "18.0");
    EXPECT_TRUE(m.analysis.BeyondEndText[1].empty());  // nothing lies beyond the end now
    dialog = main.get();
    screen("velkona_loads_cut_at_the_member_end");
    QMessageBox box(QMessageBox::Information, platform::MessageCaption(), said);
    box.adjustSize();
    dialog = &box;
    screen("loads_cut_at_the_member_end_message");
}

TEST_F(LoadsDialogTest, BasicLoadsMarksAndRemoval) {
    open("Loading");
    typeEnter("inn_1", "100");
    typeEnter("iq_1", "20");
    EXPECT_NEAR(m.analysis.NEd, 1.35 * 100, 1e-3);  // Eq 6.10, a permanent axial load
    EXPECT_FALSE(get("frN")->isVisible());
    EXPECT_FALSE(get("CmdRemove")->isVisible());

    choose("CboLoadComb", 5);
    EXPECT_EQ(m.comb.LoadCombination, 5);
    EXPECT_EQ(main->findChild<platform::ComboBox*>("CboLoadComb")->listIndex(), 5);
    for (const char* f : {"frN", "frq", "frPM", "frqt", "CmdRemove"}) EXPECT_TRUE(get(f)->isVisible()) << f;
    EXPECT_FALSE(get("frPsi")->isVisible());
    EXPECT_EQ(formulas(), QStringList{"Basic loads: G + Q1 + Q2"});

    // Only the marked rows act, unfactored (the new project's rows are marked).
    EXPECT_EQ(get<platform::CheckBox>("ch_nn_1")->value(), 1);
    EXPECT_NEAR(m.analysis.NEd, 100, 1e-3);
    screen("loading");
    click("ch_nn_1");
    EXPECT_FALSE(m.loads.AxialLoadChecked[1]);
    EXPECT_NEAR(m.analysis.NEd, 0, 1e-6);

    // Removal clears the marked rows and keeps the marks.
    click("CmdRemove");
    EXPECT_FLOAT_EQ(m.loads.UniformLoad[1], 0);
    EXPECT_FLOAT_EQ(m.loads.AxialLoad[1], 100);
    EXPECT_TRUE(m.loads.UniformLoadChecked[1]);
    EXPECT_EQ(text("iq_1"), "0.0");
    EXPECT_TRUE(get<platform::OptionButton>("pmxabsolute")->isChecked());
}

TEST_F(LoadsDialogTest, MethodsFormulasAndPsi) {
    open("Loading");
    choose("CboLoadComb", 3);
    EXPECT_EQ(formulas(), (QStringList{"ULS: Eq 6.10a: LC = 1.35*G + 1.5*0.7*Q1 + 1.5*0.7*Q2 (also 1.0*G, each Q left out; worst governs)",
                                       "ULS: Eq 6.10b: LC = 0.85*1.35*G + 1.5*Q1 + 1.5*0.7*Q2 (Q1 and Q2 lead in turn; also 1.0*G, each Q left out; worst governs)",
                                       "SLS: Eq 6.14a: LC = G + Q1 + 0.7*Q2 (Q1 and Q2 lead in turn; also each Q left out; worst governs)"}));
    screen("loading_eq610ab");
    EXPECT_EQ(testutil::EntriesNotShownWhole(get<platform::ListBox>("lstCombination")), QStringList());
    EXPECT_TRUE(get("frPsi")->isVisible());
    EXPECT_FALSE(get("frN")->isVisible());

    choose("CboLoadComb", 4);
    EXPECT_FALSE(get("frPsi")->isVisible());
    EXPECT_FALSE(get("frqt")->isVisible());
    EXPECT_FALSE(get("CmdRemove")->isVisible());
    EXPECT_EQ(main->findChild<platform::ComboBox*>("CboLoadComb")->listIndex(), 4);

    choose("CboLoadComb", 3);
    choose("Cbo_Q2_Psi2", 9);
    EXPECT_EQ(m.comb.PsiIndexQ2, 9);
    EXPECT_FLOAT_EQ(m.comb.PsiQ2, 1.0f);
    EXPECT_EQ(formulas().value(0), "ULS: Eq 6.10a: LC = 1.35*G + 1.5*0.7*Q1 + 1.5*1.0*Q2 (also 1.0*G, each Q left out; worst governs)");
    choose("Cbo_Q1_Psi1", 0);
    EXPECT_FLOAT_EQ(m.comb.PsiQ1, 0.1f);
}

TEST_F(LoadsDialogTest, KeysPassHiddenBoxes) {
    open("Loading");
    struct Move {
        const char* from;
        Qt::Key key;
        const char* to;
    };
    const Move all[] = {
        {"iqtx2_3", Qt::Key_Return, "inn_1"}, {"iqtx2_3", Qt::Key_Right, "inn_1"}, {"ipm_3", Qt::Key_Return, "ipmx_3"},
        {"ipmx_8", Qt::Key_Return, "iqt1_1"}, {"inn_1", Qt::Key_Up, "iqt1_3"},     {"ipm_1", Qt::Key_Left, "iq_4"},
        {"ipmx_4", Qt::Key_Right, "ipm_5"},   {"iqt1_2", Qt::Key_Left, "iqtx2_1"}, {"iq_4", Qt::Key_Down, "ipm_1"},
    };
    for (const Move& mv : all) {
        focus(mv.from);
        key(mv.from, mv.key);
        EXPECT_TRUE(focused(mv.to)) << mv.from << " -> " << mv.to;
    }
    main->windows().close("Loading");

    // The welded HSQ takes no axial loads: its frame is hidden and the keys pass it by; the
    // plane buttons are disabled.
    session->change([](Model& mm) { mm.profile.ProfileType = kHSQ; }, ui::After::Nothing);
    open("Loading");
    EXPECT_FALSE(get("fr_n")->isVisible());
    EXPECT_FALSE(get("iq_yz_1")->isEnabled());
    const Move hsq[] = {{"iqtx2_3", Qt::Key_Return, "iq_1"},
                        {"iq_1", Qt::Key_Up, "iqt1_3"},
                        {"iq_1", Qt::Key_Left, "iqt1_3"}};
    for (const Move& mv : hsq) {
        focus(mv.from);
        key(mv.from, mv.key);
        EXPECT_TRUE(focused(mv.to)) << mv.from << " -> " << mv.to;
    }
}

TEST_F(LoadsDialogTest, SectionTypesRestrictTheAnalysisNotTheTables) {
    // A load in the y plane on a welded HSQ: the analysis drops it and says so in red; the
    // dialog shows the table as typed, with the plane buttons disabled.
    ScopedFamily family(kHSQ, std::make_shared<testutil::StandInSection>(kHSQ));
    session->change(
        [](Model& mm) {
            mm.profile.ProfileType = kHSQ;
            mm.loads.UniformLoad[2] = 7;
            mm.loads.UniformLoadDir[2] = 0;
        },
        ui::After::Calculate);  // opening the dialog calculates nothing
    open("Loading");
    EXPECT_EQ(text("iq_2"), "7.0");
    EXPECT_EQ(get<QAbstractButton>("iq_yz_2")->text(), "Y");
    EXPECT_FALSE(get("iq_yz_2")->isEnabled());
    EXPECT_FLOAT_EQ(m.loads.UniformLoad[2], 7);
    EXPECT_EQ(m.loads.UniformLoadDir[2], 0);
    EXPECT_EQ(m.analysis.IgnoredLoadText[1], "Axial loads and loads in the y plane: ");
    EXPECT_EQ(m.analysis.IgnoredLoadColor, kColorExceeded);

    // Back on the I section every load acts again and the plane buttons are offered.
    main->windows().close("Loading");
    session->change([](Model& mm) { mm.profile.ProfileType = kHEA; }, ui::After::Calculate);
    open("Loading");
    EXPECT_TRUE(get("iq_yz_2")->isEnabled());
    EXPECT_TRUE(get("fr_n")->isVisible());
    EXPECT_EQ(m.analysis.IgnoredLoadText[1], "");
}

TEST_F(LoadsDialogTest, SelfWeightAndClosingChecksOnce) {
    open("Loading");
    focus("check_selfweight");
    const int before = analyses;
    click("check_selfweight");
    EXPECT_EQ(m.loads.SelfWeightOn, 1);
    EXPECT_EQ(analyses, before + 1);

    // The close box runs the load check once and closes whatever it reports.
    typeEnter("iqt1_2", "-1");
    typeEnter("iqt2_2", "2");
    typeEnter("iqtx2_2", "1");
    dialog->close();
    QTest::qWait(0);
    EXPECT_EQ(messages(), QStringList{" Trapezoidal load: One positive and one negative value "});
    EXPECT_EQ(main->windows().find("Loading"), nullptr);
}

}  // namespace

// Every combination line reads whole where it stands, without scrolling sideways, under every
// national annex and every combination method (the longest name every combination checked).
TEST_F(LoadsDialogTest, EveryCombinationLineReadsWhole) {
    open("Loading");
    auto* list = get<platform::ListBox>("lstCombination");
    for (int16_t annex = 0; annex < SetupBas::kAnnexCount; ++annex) {
        setModel([annex](Model& mm) {
            mm.comb.AnnexIndex = annex;
            SetupBas::ComputeLoadFactors(mm, annex);
        });
        for (int method = 0; method <= 5; ++method) {
            choose("CboLoadComb", method);
            EXPECT_EQ(testutil::EntriesNotShownWhole(list), QStringList()) << "annex " << annex << ", method " << method;
        }
    }
}
