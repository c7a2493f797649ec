// Members with buckling held about one axis ("no buckling", factor 0.001) under bending and a
// small compression: both interaction lines of EN 1993-1-1 6.3.3(4) are shown, the held axis
// with chi = 1, and a compression near zero gives the lines of the member without it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/projectfile.h"

using namespace velkona;

namespace {

using velkona::testing::Program;

std::unique_ptr<Model> Calculated(const Program& program, const std::string& file, bool withoutAxialLoads = false) {
    auto m = program.NewProject();
    const auto read = velkonabas::ReadProject(*m, std::string(VELKONA_TEST_DATA) + "/" + file);
    EXPECT_TRUE(read.ok()) << file << ": " << read.detail;
    if (withoutAxialLoads) m->loads.AxialLoad = {};
    CControl::Calculate(*m);
    EXPECT_FALSE(m->display->velkona.ErrorVisible) << m->display->velkona.ErrorText;
    return m;
}

}  // namespace

// A PFC (UK annex, Eq 6.10a/b, Annex A, elastic design) of 5.37 m, buckling about z held, LTB
// factor 0.5, with Q1's 0.229 kN of compression and without it. By hand, without the axial
// force (My,Ed 1.922 and Mz,Ed 31.029 kNm, the analysis's: each the larger side of a point
// moment, My's at 3.169 m between two diagram points, Mz's 5 um inside the spring end, where
// the diagram's last point holds the end section beyond it, 7.90 kNm, and the point before it
// -30.151 kNm, 0.107 m short of the moment under a shear of 8.2 kN; chi_LT = 0.6556, the LTB
// line's, Mcr 368.2 kNm):
//   My,Rk = Wel,y fy = 481 cm3 * 355 = 170.76 kNm, Mz,Rk = 63.1 cm3 * 355 = 22.40 kNm
//   (gamma_M1 = 1.0);
//   Table A.1 at N = 0: mu_z = 1, Cmy = CmLT = 1, Cmz = Cmz,0 = 0.79 (Table A.2, psi = 0),
//   Czz = 1, wy = 568/481 = 1.1809, wz = 1.5 (114/63.1 is more);
//   dLT = 2 aLT lambda_0/(0.1 + lambda_z^4) * My/(chi_LT Mpl,y,Rd) * Mz/(Cmz Mpl,z,Rd)
//       = 2*0.99601*0.86867/(0.1 + 1.1970^4) * 1.922/(0.6556*201.64) * 31.029/(0.79*40.47)
//       = 0.011341 (lambda_z 1.1970 of the torsional-flexural mode that governs chi_z);
//   Czy = 1 - (wy - 1) dLT = 0.99795; kzy = 0.6 sqrt(wy/wz)/Czy = 0.53236/0.99795 = 0.5335;
//   kzz = Cmz/Czz = 0.79;
//   Eq 6.62: 0.5335*1.922/(0.6556*170.76) + 0.79*31.029/22.40 = 0.0092 + 1.0943 = 1.1035.
// With the compression the line adds 0.229/814.5 = 0.0003 (Nb,z,Rd of the torsional-flexural
// mode, chi 0.435, which holding buckling about z does not prevent) and its factors move by
// less than 1e-4: 1.1038.
TEST(NoBucklingAboutOneAxis, PfcShowsBothLinesWithItsSmallCompression) {
    Program program;
    auto with = Calculated(program, "no-buckling-z-pfc.qdx");
    auto without = Calculated(program, "no-buckling-z-pfc.qdx", true);
    EXPECT_NEAR(with->analysis.NEd, 0.229, 0.001);
    EXPECT_EQ(without->analysis.NEd, 0);
    const CheckResults &c = with->checks, &c0 = without->checks;
    EXPECT_EQ(c.BucklingZText[1], "IR = NEd/Nb,z,Rd +kzy*My,Ed/(xLT*My,Rd) +kzz*Mz,Ed/Mz,Rd ");
    EXPECT_EQ(c.BucklingZText[2], "0.2/814.5+0.53*1.9/(0.66*170.8)+0.79*31.0/22.4");
    EXPECT_EQ(c.BucklingZText[3], "1.10");
    EXPECT_EQ(c.BucklingZText[4], " > 1.0 (xTF = 0.44; Ch 6.3.3)");
    EXPECT_EQ(c.BucklingYText[3], "0.76");
    EXPECT_NEAR(c.MemberIRMax, 1.1038, 0.0005);
    EXPECT_EQ(c0.BucklingZText[3], "1.10");
    EXPECT_NEAR(c0.MemberIRMax, 1.1035, 0.0005);
}

// The second PFC of the kind (Annex B, ky 0.5, 7.9 kN of compression): the z line is shown,
// and is not below the line of the member without the compression.
TEST(NoBucklingAboutOneAxis, SecondPfcKeepsItsZLine) {
    Program program;
    auto with = Calculated(program, "no-buckling-z-pfc-2.qdx");
    auto without = Calculated(program, "no-buckling-z-pfc-2.qdx", true);
    ASSERT_FALSE(with->checks.BucklingZText[3].empty());
    EXPECT_GE(std::stod(with->checks.BucklingZText[3]), std::stod(without->checks.BucklingZText[3]));
    EXPECT_GE(with->checks.MemberIRMax, without->checks.MemberIRMax);
}

// The new project's RHS (S355), 6 m, buckling about y held, G 10 kN/m in z and 5 kN/m in y
// under Eq 6.10, without axial force and with a compression of 1E-30 kN. By hand (Annex B,
// class 1, hollow): My,Ed = 1.35*10*6^2/8 = 60.75 kNm, Mz,Ed = 30.375 kNm; My,Rk = 180 cm3 *
// 355 = 63.90 kNm, Mz,Rk = 135 cm3 * 355 = 47.925 kNm; Cmy = Cmz = 0.95 (Table B.3, no end
// moment), kyy = kzz = 0.95, kyz = kzy = 0.6*0.95 = 0.57 (chi_LT = 1, a closed section):
//   Eq 6.61: 0.95*60.75/63.90 + 0.57*30.375/47.925 = 0.9032 + 0.3613 = 1.2644;
//   Eq 6.62: 0.57*60.75/63.90 + 0.95*30.375/47.925 = 0.5419 + 0.6021 = 1.1440.
// The 6.61 line goes no more with the compression.
TEST(NoBucklingAboutOneAxis, RhsKeepsItsYLineWithACompressionOf1E30) {
    Program program;
    for (const char* file : {"no-buckling-y-rhs.qdx", "no-buckling-y-rhs-1e-30.qdx"}) {
        SCOPED_TRACE(file);
        auto m = Calculated(program, file);
        const CheckResults& c = m->checks;
        EXPECT_EQ(c.BucklingYText[3], "1.26");
        EXPECT_EQ(c.BucklingZText[3], "1.14");
        EXPECT_NEAR(c.MemberIRMax, 1.2644, 0.0005);
    }
    auto m = Calculated(program, "no-buckling-y-rhs-1e-30.qdx");
    EXPECT_EQ(m->checks.BucklingYText[4], " > 1.0 (xy = 1; Ch 6.3.3)");
}

// A random RHS with buckling about y held and a Q1 axial load of 1E-30 kN: 87.39 as without it.
TEST(NoBucklingAboutOneAxis, RandomRhsAsWithoutItsTinyAxialLoad) {
    Program program;
    auto with = Calculated(program, "no-buckling-y-random-rhs.qdx");
    auto without = Calculated(program, "no-buckling-y-random-rhs-removed.qdx");
    EXPECT_EQ(with->checks.BucklingYText[3], without->checks.BucklingYText[3]);
    EXPECT_EQ(with->checks.BucklingZText[3], without->checks.BucklingZText[3]);
    EXPECT_NEAR(with->checks.MemberIRMax, without->checks.MemberIRMax, 1e-9);
}
