// The general profile (code 41) through the whole recalculation: typed properties and
// classes, the resistances they give, the section check and the I-section core's member check.
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>

#include "common/hand_member.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"

namespace velkona {
namespace {

using Line = std::array<std::string, 5>;

// The new-project general profile (A 18720, Az 6720, Ay 12000, Wpl,y 4.421E+6, Wpl,z 920200,
// classes N 3, My 1-2, Mz 1-2), S235, pinned, L 5 m, given end forces.
Model Project() {
    Model m = testing::ShippedProject();
    m.profile.ProfileType = kGeneral;
    m.material.SteelGrade = 0;  // S235
    m.member.SupportCase = 0;
    m.member.MemberLength = 5;
    m.member.BucklingFactorY = 1;
    m.member.BucklingFactorZ = 1;
    m.member.LtbLengthFactor = 1;
    m.member.LateralRestraintCount = 0;
    m.member.LtbCheckOn = 1;
    m.member.LtbMethod = 3;
    m.comb.InteractionMethod = 2;
    m.loads.LoadInputMode = 0;
    return m;
}

void EndForces(Model& m, float n, float my) { testing::EndForcesWithoutShear(m, n, my); }

constexpr auto Calculate = testing::CalculateWithoutErrorLine;

// A line with its station written "xL": with forces the same at every station (to the last bit
// of the analysis) which end keeps the line is not what is checked.
Line PositionFree(Line l) {
    l[4] = std::regex_replace(l[4], std::regex(R"(\((0\.00|1\.00)L; )"), "(xL; ");
    return l;
}

// By hand, fy 235, gamma_M0 1.0: Npl,Rd = 18720*235 = 4399.2 kN; My,Rd = 4.421E+6*235 =
// 1038.9 kNm; Mz,Rd = 920200*235 = 216.2 kNm; Vc,z,Rd = 1.2*6720*235/sqrt(3) = 1094.1 kN;
// Vc,y,Rd = 12000*235/sqrt(3) = 1628.1 kN; class 3 for My: 3.951E+6*235 = 928.5 kNm.
TEST(GeneralProfile, DefaultResistancesAndTypedClass) {
    Model m = Project();
    EndForces(m, 0, 0);
    Calculate(m);
    const auto& d = m.design;
    EXPECT_NEAR(d.NplRd, 4399.2, 0.05);
    EXPECT_NEAR(d.NcRd, 4399.2, 0.05);
    EXPECT_NEAR(d.MyRd, 1038.9, 0.05);
    EXPECT_NEAR(d.MzRd, 216.2, 0.05);
    EXPECT_NEAR(d.VczRd, 1094.1, 0.05);
    EXPECT_NEAR(d.VcyRd, 1628.1, 0.05);
    EXPECT_EQ(m.display->velkona.obeam, "General profile");
    EXPECT_EQ(m.display->P41.Istwply, "4.421E+6");
    EXPECT_EQ(m.display->P41.ClassN, 3);
    // No forces: no section line.
    EXPECT_EQ(m.checks.SectionText1[1], "");
    EXPECT_EQ(m.checks.SectionIRMax, 0);

    m.dims.GeneralClassMy = 3;
    Calculate(m);
    EXPECT_NEAR(m.design.MyRd, 928.5, 0.05);
    // A thickness above 40 mm typed for the profile still takes fy for t <= 40.
    m.dims.GeneralThickness = 60;
    Calculate(m);
    EXPECT_FLOAT_EQ(m.material.Fy, 235);
}

// N 1000 kN, My 300 kNm at both ends (uniform moment), 6.3.2.3, Annex B. By hand:
// n = 1000/4399.2 = 0.227, a = 6720/18720 = 0.359, MN,y,Rd = 1038.9*(1-0.227)/(1-0.180)
// = 978.4 kNm. Mcr = (pi^2 E Iz/L^2) sqrt(Iw/Iz + L^2 G It/(pi^2 E Iz)) with E 210000,
// G = E/2.6: 7.468E+6 N * 323.8 mm = 2417.9 kNm; lambda_LT = sqrt(1038.9/2417.9) = 0.655,
// welded curve for h/b > 2 (alpha 0.76), lambda_LT,0 0.4, beta 0.75: chi_LT = 0.79.
// Flexural: Ncr,y = pi^2 E Iy/L^2 = 98245 kN, lambda_y = 0.212, curve b: chi 0.996,
// Nb,y,Rd = 4381.1; Ncr,z = 7468 kN, lambda_z = 0.768, curve c: chi 0.683, Nb,z,Rd = 3002.7.
// Annex B, uniform moment: Cmy = CmLT = 1.0; kyy = 1+(0.212-0.2)*1000/4381.1 = 1.00;
// kzy = 1 - 0.1*0.768/(1-0.25)*1000/3002.7 = 0.97 (class 3 axial; typed class N 3 uses the
// class 3 factors: kyy = 1+0.6*lambda_y n_y). y: 1000/4381.1 + 1.00*300/(0.79*1038.9) = 0.59;
// z: 1000/3002.7 + 0.97*0.366 = 0.68.
TEST(GeneralProfile, BeamColumnByHand) {
    Model m = Project();
    EndForces(m, 1000, 300);
    Calculate(m);
    const auto& c = m.checks;
    const auto& d = m.design;
    EXPECT_EQ(PositionFree(c.SectionText1),
              (Line{"", "IR = My,Ed/My,Rd = ", "300.0/1038.9 = ", "0.29", " < 1.0 (xL; Ch 6.2.5)"}));
    EXPECT_EQ(PositionFree(c.SectionText2),
              (Line{"", "IR = My,Ed/MN,y,Rd = ", "300.0/978.4 = ", "0.31", " < 1.0 (xL; Ch 6.2.9)"}));
    EXPECT_NEAR(d.Mcr / 1e6, 2417.9, 0.5);
    EXPECT_EQ(c.BucklingLtText[2], "300.0/(0.793*1038.9) = ");
    EXPECT_EQ(c.BucklingLtText[3], "0.36");
    EXPECT_NEAR(d.NbyRd, 4381.1, 0.5);
    EXPECT_NEAR(d.NbzRd, 3002.7, 0.5);
    EXPECT_NEAR(d.Kyy, 1.00, 0.005);
    EXPECT_NEAR(d.Kzy, 0.97, 0.005);
    EXPECT_EQ(c.BucklingYText[3], "0.59");
    EXPECT_EQ(c.BucklingZText[3], "0.68");
}

// a = Az/A is at most 0.5 (6.2.9.1(5)). Az 12000 (a would be 0.641), N 2200 kN, My 300 kNm:
// n = 2200/4399.2 = 0.5001, MN,y,Rd = 1038.9*0.4999/0.75 = 692.5 kNm (764.4 uncapped).
// Az = 2A would divide by zero uncapped; capped it computes like any other value.
TEST(GeneralProfile, ShearAreaShareIsCappedAtOneHalf) {
    Model m = Project();
    m.member.LtbCheckOn = 0;
    m.dims.GeneralAz = 12000;
    EndForces(m, 2200, 300);
    Calculate(m);
    EXPECT_NEAR(m.design.MNyRd, 692.5, 0.05);
    EXPECT_EQ(m.checks.SectionText2[2], "300.0/692.5 = ");
    EXPECT_EQ(m.checks.SectionText2[3], "0.43");

    m.dims.GeneralAz = 2 * m.dims.GeneralA;
    Calculate(m);
    EXPECT_NEAR(m.design.MNyRd, 692.5, 0.05);
}

// Shear above half its resistance reduces the bending resistance (6.2.8). No plates lie behind
// typed properties, so (1 - rho) fy is taken on the whole section: MV,Rd = (1 - rho) M,Rd.
// Vpl,z,Rd = 1.2*6720*235/sqrt3 = 1094.10 kN, Vpl,y,Rd = 12000*235/sqrt3 = 1628.13 kN.
// Vz 820.58 = 0.75 Vpl,z: rho = (2*0.75 - 1)^2 = 0.25, MV,y,Rd = 0.75*1038.94 = 779.19 kNm;
// Vy 1221.1 = 0.75 Vpl,y: MV,z,Rd = 0.75*216.25 = 162.18 kNm. With N 1000 kN (n 0.2273,
// a 0.3590): MVN,y,Rd = 779.19*(1 - 0.2273)/(1 - 0.1795) = 733.78 kNm. Vz 500 and Vy 800
// (below one half) change nothing.
TEST(GeneralProfile, ShearAboveHalfReducesTheBendingResistance) {
    struct Case {
        float n, my, mz, vz, vy;
        Line line1, line2;
    } cases[] = {
        {0, 300, 0, 820.58f, 0, {"", "IR = My,Ed/MV,y,Rd = ", "300.0/779.2 = ", "0.39", " < 1.0 (xL; Ch 6.2.8)"}, {}},
        {0, 0, 100, 0, 1221.1f, {"", "IR = Mz,Ed/MV,z,Rd = ", "100.0/162.2 = ", "0.62", " < 1.0 (xL; Ch 6.2.8)"}, {}},
        {0, 300, 100, 820.58f, 0, {"", "IR = Mz,Ed/Mz,Rd = ", "100.0/216.2 = ", "0.46", " < 1.0 (xL; Ch 6.2.5)"},
         {"", "IR = [My,Ed/MV,y,Rd]^alfa + [Mz,Ed/Mz,Rd]^beta = ", "[300.0/779.2]^2.00+(100.0/216.2)^1.00 = ", "0.61",
          " < 1.0 (xL; Ch 6.2.5/6.2.9)"}},
        {1000, 300, 0, 820.58f, 0, {"", "IR = My,Ed/MV,y,Rd = ", "300.0/779.2 = ", "0.39", " < 1.0 (xL; Ch 6.2.8)"},
         {"", "IR = My,Ed/MVN,y,Rd = ", "300.0/733.8 = ", "0.41", " < 1.0 (xL; Ch 6.2.9)"}},
        {0, 300, 0, 500, 800, {"", "IR = My,Ed/My,Rd = ", "300.0/1038.9 = ", "0.29", " < 1.0 (xL; Ch 6.2.5)"}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line1[2]);
        Model m = Project();
        m.member.LtbCheckOn = 0;
        EndForces(m, k.n, k.my);
        m.loads.EndMz[1] = m.loads.EndMz[2] = k.mz;
        m.loads.EndVz[1] = m.loads.EndVz[2] = k.vz;
        m.loads.EndVy[1] = m.loads.EndVy[2] = k.vy;
        Calculate(m);
        EXPECT_EQ(PositionFree(m.checks.SectionText1), k.line1);
        if (!k.line2[1].empty()) EXPECT_EQ(PositionFree(m.checks.SectionText2), k.line2);
    }
    // Vz at Vpl,z,Rd or above (rho 1) leaves no bending resistance: the calculation ends with a
    // cause that names the shear.
    Model m = Project();
    EndForces(m, 0, 300);
    m.loads.EndVz[1] = m.loads.EndVz[2] = 1100;
    CControl::Calculate(m);
    EXPECT_TRUE(m.display->velkona.ErrorVisible);
    EXPECT_NE(m.display->velkona.ErrorText.find("keep the shear below Vpl,Rd"), std::string::npos) << m.display->velkona.ErrorText;
}

// Tension shows Npl,Rd with 6.2.3; a typed property that is not positive ends the
// calculation with a cause instead of a resistance.
TEST(GeneralProfile, TensionAndPropertiesThatAreNone) {
    Model m = Project();
    EndForces(m, -1000, 0);
    Calculate(m);
    EXPECT_EQ(m.checks.SectionText1, (Line{"", "IR = NEd/NRd = ", "1000.0/4399.2 = ", "0.23", " < 1.0 (Ch 6.2.3)"}));

    m.dims.GeneralIz = 0;
    CControl::Calculate(m);
    EXPECT_TRUE(m.display->velkona.ErrorVisible);
    EXPECT_NE(m.display->velkona.ErrorText.find("Iz must be greater than 0"), std::string::npos);
}

}  // namespace
}  // namespace velkona
