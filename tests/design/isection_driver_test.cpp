// The I-section core run by the calculation driver: an IPE 300 beam in S235 whose family
// uses the core's effective section, resistances and section check, checked through the
// whole recalculation.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "design/ccontrol.h"
#include "design/isection.h"
#include "design/isection_fixture.h"
#include "design/profile_family.h"
#include "model/display/display.h"

using namespace velkona;
using Line = std::array<std::string, 5>;

namespace {

// The section of a table family, typed from the catalogue; the core does the rest.
class TypedIpe300 : public ProfileFamily {
public:
    void SelectProfile(Model& m) override { velkona::testing::TypeSection(m, velkona::testing::kIPE300, 235); }
    void CalcEffective(Model& m) override { isection::CalcEffective(m); }
    void CalcResistances(Model& m) override { isection::CalcResistances(m); }
    void SectionCheck(Model& m) override { isection::SectionCheck(m); }
};

// Simply supported beam, L = 5 m, q = 20 kN/m, and an axial force: stations x/L = 0..1 by
// 0.1 with My = q·x·(L − x)/2 and Vz = q·(L/2 − x).
CControl::CalcSteps BeamSteps(double nEd) {
    CControl::CalcSteps s;
    s.ApplySteelGrade = [](Model& m, int16_t) {
        m.material.Fy = 235;
        m.material.Epsilon = 1;
    };
    s.AnalyseMember = [nEd](Model& m) {
        auto& a = m.analysis;
        a.NEd = nEd;
        a.LastStation = 10;
        for (int i = 0; i <= 10; ++i) {
            const double x = 0.5 * i;
            a.StationXL[i] = static_cast<float>(i / 10.0);
            a.MyEdSt[i] = 20 * x * (5 - x) / 2;
            a.VzEdSt[i] = 20 * (2.5 - x);
        }
    };
    return s;
}

}  // namespace

TEST(ISectionDriver, SectionLinesOfABeamThroughTheRecalculation) {
    ScopedFamily family(4, std::make_shared<TypedIpe300>());
    Model m;
    m.profile.ProfileType = 4;
    m.member.MemberLength = 5;
    m.member.BucklingFactorY = m.member.BucklingFactorZ = 1;
    m.comb.LambdaLT0Rolled = m.comb.LambdaLT0Welded = 0.4f;
    m.comb.BetaRolled = m.comb.BetaWelded = 0.75;
    m.material.EModulus = 210000;
    {
        CControl::ScopedSteps steps(BeamSteps(0));
        CControl::Calculate(m);
    }
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    const auto& c = m.checks;
    // My,Ed = 62.5 kNm at mid-span against Mpl,y,Rd = 147.7 kNm; Vz,Ed = 50 kN at both ends
    // against Vpl,z,Rd = 348.4 kN, the first end keeping the line.
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = My,Ed/My,Rd = ", "62.5/147.7 = ", "0.42", " < 1.0 (0.50L; Ch 6.2.5)"}));
    EXPECT_EQ(c.SectionText2[1], "");
    EXPECT_EQ(c.SectionText3, (Line{"", "IR = Vz,Ed/Vz,Rd = ", "50.0/348.4 = ", "0.14", " < 1.0 (0.00L; Ch 6.2.6)"}));
    EXPECT_NEAR(c.SectionIRMax, 62.5 / 147.674, 1e-6);

    // With 100 kN compression the plastic N-My interaction leaves Mpl,y unreduced
    // (100 kN ≤ 0.5·hw·tw·fy = 232.4 kN).
    {
        CControl::ScopedSteps steps(BeamSteps(100));
        CControl::Calculate(m);
    }
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    EXPECT_EQ(c.SectionText1[4], " < 1.0 (0.50L; Ch 6.2.5)");
    EXPECT_EQ(c.SectionText2, (Line{"", "IR = My,Ed/MN,y,Rd = ", "62.5/147.7 = ", "0.42", " < 1.0 (0.50L; Ch 6.2.9)"}));
}
