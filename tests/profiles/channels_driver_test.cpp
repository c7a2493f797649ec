// Channel members through the whole recalculation: the registered channel families, the
// steel grade, the member analysis of the project's loads, the section and member checks
// and their result lines.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/hand_member.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"

namespace velkona {
namespace {

using Line = std::array<std::string, 5>;

Model Project() {
    Model m = testing::ShippedProject();
    m.member.SupportCase = 0;
    m.member.BucklingFactorY = 1;
    m.member.BucklingFactorZ = 1;
    m.member.LtbLengthFactor = 1;
    m.member.LateralRestraintCount = 0;
    m.member.LtbCheckOn = 1;
    m.member.LoadLevel = 1;
    m.loads.LoadInputMode = 1;
    return m;
}

// One axial load or one uniform load in the z plane, both permanent, nothing else, combined
// without factors ("Basic loads"): the member analysis gives the loads as design forces.
void OnlyLoads(Model& m, float axial, float uniform) {
    testing::BasicLoadsOnly(m);
    testing::OneAxialLoad(m, axial);
    testing::OneUniformLoad(m, uniform);
}

// UPN 300 (A 5880 mm2, Iy 8030 cm4, Iz 495 cm4), S355, 3 m pinned, NEd = 300 kN; curve c
// (alpha 0.49) about both axes for channels. By hand: Ncr,y = pi^2 E Iy / L^2 = 18492 kN,
// lambda_y = 0.3360, chi_y = 0.9307, Nb,y,Rd = 1942.8 kN; Ncr,z = 1139.9 kN, lambda_z = 1.3532,
// chi_z = 0.3671, Nb,z,Rd = 766.3 kN; section Nc,Rd = A fy = 2087.4 kN.
TEST(ChannelMembers, Upn300ColumnInCompression) {
    Model m = Project();
    m.profile.ProfileType = 16;
    m.profile.RowUNP = 11;
    m.member.MemberLength = 3;
    OnlyLoads(m, 300, 0);
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    EXPECT_EQ(m.display->velkona.obeam, "UNP300");
    const auto& c = m.checks;
    EXPECT_EQ(c.BucklingYText, (Line{"", "IR = NEd/Nb,y,Rd ", "300.0/1942.8", "0.15", " < 1.0 (Ch 6.3.1)"}));
    EXPECT_EQ(c.BucklingZText, (Line{"", "IR = NEd/Nb,z,Rd ", "300.0/766.3", "0.39", " < 1.0 (Ch 6.3.1)"}));
    EXPECT_EQ(c.BucklingLtText[1], "");  // no moment
    EXPECT_NEAR(c.MemberIRMax, 300 / 766.303, 1e-4);
    EXPECT_EQ(c.BucklingZColor, 2);
    EXPECT_NEAR(c.SectionIRMax, 300 / 2087.4, 1e-5);

    // 900 kN exceeds Nb,z,Rd: the z line's verdict turns.
    OnlyLoads(m, 900, 0);
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    EXPECT_EQ(c.BucklingZText, (Line{"", "IR = NEd/Nb,z,Rd ", "900.0/766.3", "1.17", " > 1.0 (Ch 6.3.1)"}));
    EXPECT_EQ(c.BucklingZColor, 4);
}

// PFC 230x90x32, S355, 4 m simply supported, q = 10 kN/m on the top flange: My,Ed = 20 kNm at
// mid-span, Vz,Ed = 20 kN at the ends. Class 1: My,Rd = Wpl,y fy = 126.0 kNm; Vz,Rd = Av fy /
// sqrt(3) = 379.8 kN with Av = A - 2 b tf + (tw + r) tf = 1853 mm2. Lateral-torsional
// buckling by the general case (channels): C1 = 1.12, C2 = 0.45, zg = h/2 = 115 mm,
// Mcr = C1 pi^2 E Iz / L^2 (sqrt(Iw/Iz + L^2 G It / (pi^2 E Iz) + (C2 zg)^2) - C2 zg) = 80.05 kNm,
// lambda_LT = sqrt(Wpl,y fy / Mcr) = 1.2548, alpha_LT = 0.76, chi_LT = 0.3550, so
// IR = 20 / (0.35 * 126.0) = 0.447.
TEST(ChannelMembers, PfcBeamUnderUniformLoad) {
    Model m = Project();
    m.profile.ProfileType = 103;
    m.profile.BritishChannelSeries = 1;
    m.profile.RowPFC = 9;
    m.member.MemberLength = 4;
    OnlyLoads(m, 0, 10);
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    EXPECT_EQ(m.display->velkona.obeam, "PFC 230x90x32");
    const auto& c = m.checks;
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = My,Ed/My,Rd = ", "20.0/126.0 = ", "0.16", " < 1.0 (0.50L; Ch 6.2.5)"}));
    EXPECT_EQ(c.SectionText3, (Line{"", "IR = Vz,Ed/Vz,Rd = ", "20.0/379.8 = ", "0.05", " < 1.0 (0.00L; Ch 6.2.6)"}));
    EXPECT_EQ(c.BucklingLtText, (Line{"", "IR = My,Ed/(xLT*My,Rd) = ", "20.0/(0.35*126.0) = ", "0.45", " < 1.0 (Ch 6.3.2)"}));
    EXPECT_NEAR(m.design.Mcr / 1e6, 80.045, 0.01);
    EXPECT_NEAR(m.design.ChiLTmod, 0.35497, 1e-4);
    EXPECT_NEAR(c.MemberIRMax, 0.44708, 1e-4);
    // No axial force and no Mz: no flexural-buckling lines.
    EXPECT_EQ(c.BucklingYText[1], "");
    EXPECT_EQ(c.BucklingZText[1], "");
}

// A stored row beyond the table (from a damaged project file) ends the calculation with its
// cause on the error label; nothing of the previous section is designed again.
TEST(ChannelMembers, RowOutsideTheTableShowsTheCause) {
    Model m = Project();
    m.profile.ProfileType = 5;
    m.profile.RowUPE = 20;
    CControl::Calculate(m);
    EXPECT_TRUE(m.display->velkona.ErrorVisible);
    EXPECT_EQ(m.display->velkona.ErrorText, " Calculation Error. Profile UPE: no size number 20 in the table. ");
}

}  // namespace
}  // namespace velkona
