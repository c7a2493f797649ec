// The member analysis inside the whole recalculation, with its own check dispatch: an
// IPE 300 beam of 5 m in S235, pinned, whose family is the I-section core.
#include <gtest/gtest.h>

#include <memory>

#include "analysis/cmoment.h"
#include "analysis_fixture.h"
#include "design/ccontrol.h"
#include "design/isection.h"
#include "design/isection_fixture.h"
#include "design/profile_family.h"
#include "model/display/display.h"

using namespace velkona;

namespace {

class TypedIpe300 : public ProfileFamily {
public:
    void SelectProfile(Model& m) override {
        velkona::testing::TypeSection(m, velkona::testing::kIPE300, 235);
        m.props.IzDeflection = m.props.Iz;
        m.props.MassPerMetre = 42.2f;
    }
    void CalcEffective(Model& m) override { isection::CalcEffective(m); }
    void CalcResistances(Model& m) override { isection::CalcResistances(m); }
    void SectionCheck(Model& m) override { isection::SectionCheck(m); }
};

CControl::CalcSteps AnalysisSteps() {
    CControl::CalcSteps s;
    s.ApplySteelGrade = [](Model& m, int16_t) {
        m.material.Fy = 235;
        m.material.Epsilon = 1;
    };
    s.AnalyseMember = &CMoment::AnalyseMember;
    return s;
}

// My,pl,Rd of the IPE 300 is 628.4e3 mm3 * 235 N/mm2 = 147.674 kNm (gamma M0 = 1).
constexpr double kMplRd = 147.674;

// G 20 kN/m and Q1 10 kN/m under Eq 6.10a/b (gamma G 1.35, gamma Q 1.5, psi0 0.7,
// xi 0.85, K_FI 1): 6.10a gives 27 + 10.5 = 37.5 kN/m, 6.10b 22.95 + 15 = 37.95 kN/m, so
// 6.10b governs with My = 37.95 * 25/8 = 118.59 kNm; without the Q1 load 6.10a governs
// with 27 * 25/8 = 84.375 kNm.
TEST(AnalysisWithChecks, Eq610abThroughTheRealCheckDispatch) {
    ScopedFamily family(4, std::make_shared<TypedIpe300>());
    auto m = analysistest::MakeMember();
    m->profile.ProfileType = 4;
    m->member.MemberLength = 5;
    m->material.EModulus = 210000;
    m->member.BucklingFactorY = m->member.BucklingFactorZ = 1;
    m->material.Fy = 235;  // a grade outside the (empty) table: the typed fy
    m->comb.GammaM0 = m->comb.GammaM1 = 1;
    m->comb.Eta = 1.2f;
    m->comb.LambdaLT0Rolled = m->comb.LambdaLT0Welded = 0.4f;
    m->comb.BetaRolled = m->comb.BetaWelded = 0.75;
    m->comb.KFI = 1;
    m->comb.KfiText = 1;
    m->comb.LoadCombination = 3;
    m->loads.UniformLoad[1] = 20;
    m->loads.UniformLoad[2] = 10;
    m->loads.UniformLoadCase[2] = 1;
    {
        CControl::ScopedSteps steps(AnalysisSteps());
        CControl::Calculate(*m);
        ASSERT_FALSE(m->display->velkona.ErrorVisible) << m->display->velkona.ErrorText;
        EXPECT_EQ(m->analysis.CombGoverning, 2);
        EXPECT_NEAR(m->analysis.MyEdGov, 118.594, 1e-2);
        EXPECT_NEAR(m->checks.SectionIRMax, 118.594 / kMplRd, 1e-4);

        m->loads.UniformLoad[2] = 0;
        CControl::Calculate(*m);
        ASSERT_FALSE(m->display->velkona.ErrorVisible) << m->display->velkona.ErrorText;
        EXPECT_EQ(m->analysis.CombGoverning, 1);
        EXPECT_NEAR(m->analysis.MyEdGov, 84.375, 1e-2);
        EXPECT_NEAR(m->checks.SectionIRMax, 84.375 / kMplRd, 1e-4);
    }
}

}  // namespace
