#include "design/input_panel.h"

#include <gtest/gtest.h>

#include "analysis/modal.h"
#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "model/display/display.h"

using namespace velkona;

namespace {

Model PanelModel() {
    Model m;
    m.profile.ProfileType = 1;
    m.member.MemberLength = 5;
    m.member.SupportCase = 0;
    m.member.SpringRestraintPct = 50;
    m.member.LtbCheckOn = 1;
    m.member.LoadLevel = 1;
    m.member.StiffenerSpacing = 2500;
    m.analysis.NEd = 100;
    return m;
}

}  // namespace

TEST(InputPanel, BucklingButtonPictureFollowsFactorAndOption) {
    const struct {
        float factor;
        int16_t option;
        const char* picture;
    } cases[] = {{2.0f, 1, "bucklingy1"}, {1.0f, 2, "bucklingy2"}, {0.7f, 6, "bucklingy3"},
                 {0.5f, 4, "bucklingy4"}, {0.75f, 6, "bucklingy6"}, {0.001f, 5, "bucklingy5"},
                 {1.0f, 5, "bucklingy5"}};
    for (const auto& c : cases)
        EXPECT_EQ(velkonabas::BucklingPicture(c.factor, c.option), c.picture) << c.factor << " " << c.option;
}

TEST(InputPanel, ShearResultTextsAndStiffenerSpacing) {
    Model m = PanelModel();
    m.member.WebStiffeners = 1;
    m.design.StiffenerSpacingUsed = 2500;  // as the section step derives it
    velkonabas::ShowShearResult(m);
    EXPECT_EQ(m.display->velkona.ia, "c/c=2500 mm");
    EXPECT_EQ(m.display->velkona.a_text, "Web stiffener");
    EXPECT_FLOAT_EQ(m.member.StiffenerSpacing, 2500.0f);

    m.member.WebStiffeners = 0;
    m.member.LoadLevel = 4;
    m.member.Za = 149.6;
    velkonabas::ShowShearResult(m);
    EXPECT_EQ(m.display->velkona.ia, " ");
    EXPECT_EQ(m.display->velkona.a_text, " ");
    EXPECT_EQ(m.display->velkona.zaa, "Za = 150 mm");
}

TEST(InputPanel, StiffenerDialogTextsKeepTheUsersSpacing) {
    Model m = PanelModel();
    m.member.StiffenerSpacing = 7000;  // longer than the 5 m member: the check uses 5000
    m.member.EndPostRigid = 1;
    m.design.VplzRdNoBuckling = 764.06f;
    m.design.VczRd = 98.04f;
    velkonabas::ShowShearResult(m);
    const EndstiffDisplay& e = m.display->endstiff;
    EXPECT_EQ(e.iweba, "7000");
    EXPECT_EQ(e.ovrzd, "Vpl,z,Rd = 764.1 kN (Plastic capacity)");
    EXPECT_EQ(e.ovbrzd, "Vb,z,Rd = 98.0 kN (Actual capacity)");  // "#00.0" keeps two digits
    EXPECT_EQ(e.oendstiff, 1);
    EXPECT_FLOAT_EQ(m.member.StiffenerSpacing, 7000.0f);
}

TEST(InputPanel, ProfileTabPageByType) {
    const struct {
        int16_t type;
        int16_t page;
    } cases[] = {{1, 0}, {16, 0}, {21, 1}, {27, 1}, {28, 3}, {41, 3}, {51, 2}, {56, 2}, {101, 4}};
    for (const auto& c : cases) {
        Model m = PanelModel();
        m.profile.ProfileType = c.type;
        velkonabas::ShowShearResult(m);
        EXPECT_EQ(m.display->velkona.ProfTabPage, c.page) << c.type;
    }
}

TEST(InputPanel, ColumnDataOnlyForACompressedMemberThatCarriesIt) {
    const struct {
        int16_t type;
        double nEd;
        bool shown;
    } cases[] = {{1, 100, true}, {1, 0, false}, {1, -50, false}, {24, 100, false}, {27, 100, false},
                 {53, 100, false}, {31, 100, true}};
    for (const auto& c : cases) {
        Model m = PanelModel();
        m.profile.ProfileType = c.type;
        m.analysis.NEd = c.nEd;
        velkonabas::RefreshInputPanel(m);
        EXPECT_EQ(m.display->velkona.columnframeVisible, c.shown) << c.type << " " << c.nEd;
    }
}

TEST(InputPanel, SpringSupportShowsTheRestraint) {
    Model m = PanelModel();
    m.member.SupportCase = 3;
    m.member.ModalAnalysisOn = 1;
    velkonabas::RefreshInputPanel(m);
    EXPECT_TRUE(m.display->velkona.ispringVisible);
    EXPECT_EQ(m.display->velkona.ispring, "50");
    EXPECT_EQ(m.member.ModalAnalysisOn, 1);  // the user's option; the calculation skips it

    m.member.SupportCase = 0;
    m.member.ModalAnalysisOn = 1;
    velkonabas::RefreshInputPanel(m);
    EXPECT_FALSE(m.display->velkona.ispringVisible);
    EXPECT_EQ(m.member.ModalAnalysisOn, 1);
}

TEST(InputPanel, SectionTypeRestrictionsLeaveTheUsersSettings) {
    // A rectangular hollow section has no lateral-torsional buckling: the controls go, the
    // setting stays for the return to an I section.
    Model m = PanelModel();
    m.profile.ProfileType = 7;
    velkonabas::RefreshInputPanel(m);
    EXPECT_FALSE(m.display->velkona.ch_vippVisible);
    EXPECT_EQ(m.member.LtbCheckOn, 1);
    m.profile.ProfileType = 1;
    velkonabas::RefreshInputPanel(m);
    EXPECT_TRUE(m.display->velkona.ch_vippVisible);
    EXPECT_EQ(m.display->velkona.ch_vipp, 1);
    EXPECT_TRUE(m.display->velkona.pic_loadlevelVisible);

    // A channel takes no end-support input; stiffeners and end post stay as entered.
    m.profile.ProfileType = 5;
    m.member.WebStiffeners = 1;
    m.member.EndPostRigid = 1;
    velkonabas::RefreshInputPanel(m);
    EXPECT_FALSE(m.display->velkona.cbuttsupportEnabled);
    EXPECT_EQ(m.member.WebStiffeners, 1);
    EXPECT_EQ(m.member.EndPostRigid, 1);
    EXPECT_EQ(m.display->velkona.cmdpicPicture, "pic_upe");

    // One lateral restraint or more: no load-level picture and no za.
    m.profile.ProfileType = 1;
    m.member.LoadLevel = 4;
    m.member.LateralRestraintCount = 1;
    velkonabas::RefreshInputPanel(m);
    EXPECT_FALSE(m.display->velkona.zaaVisible);
    EXPECT_FALSE(m.display->velkona.pic_loadlevelVisible);
    m.member.LateralRestraintCount = 0;
    velkonabas::RefreshInputPanel(m);
    EXPECT_TRUE(m.display->velkona.zaaVisible);
}

TEST(InputPanel, ChannelIsCalculatedWithoutStiffenersButKeepsThem) {
    velkona::testing::Program program;
    auto m = program.NewProject();
    m->profile.ProfileType = 5;  // UPE
    m->member.WebStiffeners = 1;
    m->member.EndPostRigid = 1;
    CControl::Calculate(*m);
    ASSERT_FALSE(m->display->velkona.ErrorVisible) << m->display->velkona.ErrorText;
    EXPECT_EQ(m->design.WebStiffenersUsed, 0);
    EXPECT_EQ(m->design.EndPostRigidUsed, 0);
    EXPECT_EQ(m->member.WebStiffeners, 1);
    EXPECT_EQ(m->member.EndPostRigid, 1);

    m->profile.ProfileType = 1;  // HEA takes them
    CControl::Calculate(*m);
    EXPECT_EQ(m->design.WebStiffenersUsed, 1);
    EXPECT_EQ(m->design.EndPostRigidUsed, 1);
}

// A 2 m member cannot hold a 2500 mm stiffener spacing: the shear check of this calculation
// takes the member length as the panel and the panel shows it; the user's spacing stays, so
// a longer member finds it again. HEA 300 S355 (hw = 290 − 2·14 = 262, tw = 8.5): hw/tw =
// 30.8 < 72ε/η, so no shear buckling either way, and the texts are what differs.
TEST(InputPanel, StiffenerSpacingLongerThanTheMemberIsCutForTheCalculationOnly) {
    velkona::testing::Program program;
    auto m = program.NewProject();
    m->member.WebStiffeners = 1;
    m->member.StiffenerSpacing = 2500;
    m->member.MemberLength = 2;
    ASSERT_FALSE(CControl::Calculate(*m).failed);
    EXPECT_FLOAT_EQ(m->design.StiffenerSpacingUsed, 2000.0f);
    EXPECT_EQ(m->display->velkona.ia, "c/c=2000 mm");
    EXPECT_FLOAT_EQ(m->member.StiffenerSpacing, 2500.0f);

    m->member.MemberLength = 5;
    ASSERT_FALSE(CControl::Calculate(*m).failed);
    EXPECT_EQ(m->display->velkona.ia, "c/c=2500 mm");
}

// Spring supports have no natural frequencies: the calculation computes none, says why, and
// the user's option stays ticked.
TEST(InputPanel, SpringSupportCalculatesNoFrequenciesAndKeepsTheOption) {
    velkona::testing::Program program;
    auto m = program.NewProject();
    m->member.ModalAnalysisOn = 1;
    m->member.SupportCase = 3;
    m->member.SpringRestraintPct = 50;
    CControl::CalcSteps steps = CControl::Steps();
    steps.NaturalFrequencies = &Modal::NaturalFrequencies;
    CControl::ScopedSteps scoped(steps);
    ASSERT_FALSE(CControl::Calculate(*m).failed);
    EXPECT_FALSE(m->analysis.ModalValid);
    EXPECT_EQ(m->display->modalns.massa, Modal::kSpringSupports);
    EXPECT_EQ(m->member.ModalAnalysisOn, 1);
    m->member.SupportCase = 0;
    ASSERT_FALSE(CControl::Calculate(*m).failed);
    EXPECT_TRUE(m->analysis.ModalValid);
}

// The load-level pictures show the member's section and the way its load acts, as the
// lateral-torsional buckling check took it: the new project's 10 kN/m acts downward, -10 kN/m
// is uplift; a channel (UPE) has pictures of its own, so has the single-symmetric I; given end
// forces carry no load level's direction and keep the downward pictures.
TEST(InputPanel, LoadLevelPicturesFollowTheSectionAndTheLoadsWay) {
    const struct {
        int16_t type;
        float q;
        int16_t level;
        bool endForces;
        const char* picture;
    } cases[] = {
        {1, 10, 1, false, "pic_loadlevel_1"},       {1, -10, 1, false, "pic_loadlevel_1_up"},
        {1, -10, 3, false, "pic_loadlevel_3_up"},   {5, 10, 2, false, "pic_loadlevel_2_u"},
        {5, -10, 1, false, "pic_loadlevel_1_u_up"}, {22, -10, 4, false, "pic_loadlevel_4_22_up"},
        {1, -10, 1, true, "pic_loadlevel_1"},
    };
    velkona::testing::Program program;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        auto m = program.NewProject();
        m->profile.ProfileType = c.type;
        m->loads.UniformLoad[1] = c.q;
        m->member.LoadLevel = c.level;
        if (c.level == 4) m->member.Za = 200;
        if (c.endForces) m->loads.LoadInputMode = 0;
        ASSERT_FALSE(CControl::Calculate(*m).failed) << m->display->velkona.ErrorText;
        EXPECT_EQ(velkonabas::LoadLevelPicture(*m, c.level), c.picture);
        EXPECT_EQ(m->display->velkona.pic_loadlevelPicture, c.picture);
    }
}
