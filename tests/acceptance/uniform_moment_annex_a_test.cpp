// The uniform-moment slenderness of the Annex A interaction as lateral-torsional buckling reads
// uniform moment: the same length with the same ends is one buckling problem, with one Mcr.
#include <gtest/gtest.h>

#include "design/ltb/cvipping.h"

#include <cmath>
#include <memory>
#include <string>

#include "common/held_ends_member.h"
#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "design/design_data.h"
#include "model/display/display.h"
#include "model/model.h"

using namespace velkona;
using velkona::testing::OpenedDesignData;
using testutil::HeldEndsIpe300;
using velkona::testing::Program;
using testutil::UniformMoment;

namespace {

constexpr int16_t kRowIPE300 = 10;

// The project file `file` of the design tests opened and calculated; empty: a new project's
// IPE 300 over 8 m.
std::unique_ptr<Model> Opened(const Program& program, const char* file) {
    if (*file) return OpenedDesignData(program, file);
    auto m = program.NewProject();
    m->profile.ProfileType = kIPE;
    m->profile.RowIPE = kRowIPE300;
    m->member.MemberLength = 8;
    return m;
}

void Calculate(Model& m) {
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
}

}  // namespace

// IPE 300, S235, 8 m pinned, Lz = 4 m (kz = 0.5), both ends held against lateral bending and
// warping (kLT = 0.5), My = 50 kNm and Mz = 12 kNm uniform, no axial force; lateral-torsional
// buckling by the general case (6.3.2.2, curve a). By hand from the catalogue values
// (A 5381 mm2, Iy 8356E+4, Iz 603.8E+4, It 20.12E+4 mm4, Iw 125.9E+9 mm6, Wel,y 557.1E+3,
// Wpl,y 628.4E+3, Wel,z 80.5E+3, Wpl,z 125.2E+3 mm3), E 210000, G = E/2.6:
//   Mcr0 = pi^2 E Iz/4000^2 sqrt(Iw/Iz + 4000^2 G It/(pi^2 E Iz)) = 159.58 kNm (C1 = 1), the
//   Mcr of the lateral-torsional buckling line too; lambda_0 = lambda_LT = sqrt(147.674/159.583)
//   = 0.9620; Phi = 1.0426, chi_LT = 0.6921; Ncr,z = 782.2 kN, lambda_z = 1.2715;
//   aLT = 1 - It/Iy = 0.99759; wy = 1.1280, wz = 1.5 (capped); Cmy = Cmz = CmLT = 1 (no axial
//   force: eps_y unbounded, and CmLT = aLT below 1);
//   My/(chi_LT Mpl,y,Rd) = 50/(0.6921 x 147.674) = 0.4892, Mz/Mpl,z,Rd = 12/29.422 = 0.4079;
//   bLT = 0.5 aLT lambda_0^2 0.4892 x 0.4079 = 0.09210, Cyy = 1 - 0.128 bLT = 0.98821;
//   cLT = 10 aLT lambda_0^2/(5 + lambda_z^4) x 0.4892 = 0.59319, Cyz = 1 - 0.5 cLT = 0.70340;
//   dLT = 2 aLT lambda_0/(0.1 + lambda_z^4) x 0.4892 x 0.4079 = 0.14112, Czy = 0.98194;
//   kyy = 1/Cyy = 1.01193, kyz = 0.6 sqrt(wz/wy)/Cyz = 0.98365, kzy = 0.6 sqrt(wy/wz)/Czy
//   = 0.52987, kzz = 1;
//   6.61: 1.01193 x 0.4892 + 0.98365 x 0.4079 = 0.8963; 6.62: 0.52987 x 0.4892 + 0.4079 = 0.6671.
// With the end-moment table's C1 = 1.05 at k = 0.5, Mcr0 was 167.56 kNm, lambda_0 0.9388 and
// 6.61 0.8881 (kyz 0.96429), on the unsafe side. The section's constants are the table's, the
// catalogue's to their digits: 0.1 % on the values, 0.2 % on the interaction.
TEST(UniformMomentAnnexA, HeldEndsSlendernessEntersTheMemberLines) {
    Program program;
    auto m = program.NewProject();
    HeldEndsIpe300(*m, 0);
    Calculate(*m);
    ASSERT_EQ(m->material.Fy, 235.0f);
    ASSERT_EQ(m->comb.GammaM1, 1.0);
    const DesignValues& d = m->design;
    EXPECT_NEAR(d.Mcr0 / 1e6, 159.583, 1e-3 * 159.583);
    EXPECT_NEAR(d.Mcr / 1e6, 159.583, 1e-3 * 159.583);
    EXPECT_NEAR(d.LambdaLT0Used, 0.9620, 1e-3 * 0.9620);
    EXPECT_NEAR(d.ChiLTmod, 0.6921, 1e-3 * 0.6921);
    EXPECT_NEAR(d.Cyz, 0.70340, 2e-3 * 0.70340);
    EXPECT_NEAR(d.Kyy, 1.01193, 2e-3 * 1.01193);
    EXPECT_NEAR(d.Kyz, 0.98365, 2e-3 * 0.98365);
    EXPECT_NEAR(d.Kzy, 0.52987, 2e-3 * 0.52987);
    const CheckResults& c = m->checks;
    EXPECT_NEAR(c.BucklingYIR, 0.8963, 2e-3 * 0.8963);
    EXPECT_NEAR(c.BucklingZIR, 0.6671, 2e-3 * 0.6671);
    EXPECT_EQ(c.BucklingYText[1], "IR = kyy*My,Ed/(xLT*My,Rd)  + kyz*Mz,Ed/Mz,Rd ");
    EXPECT_EQ(c.BucklingYText[3], "0.90");
}

// Mcr0 is the Mcr that the lateral-torsional buckling line reads for the same uniform moment,
// over the same length between restraints, for every family that takes it and every factor:
// both ends held (k = 0.5), factors just above it that the held ends' solution caps, the
// table's line up to forks and beyond; sagging and hogging for the single-symmetric I, whose
// Wagner term follows the compressed flange. Mcr0 takes the held ends' closed form, exact for
// uniform moment; the line's energy solution lies at most its mesh's error above it.
TEST(UniformMomentAnnexA, Mcr0IsTheMcrOfTheLateralTorsionalBucklingLine) {
    const Program program;
    // Annex A runs under an axial force or under moments about both axes. The I sections take
    // a small Mz: an axial force moves the single-symmetric I's effective centroid, and the
    // shift moment that makes takes C1 = 1 for lateral-torsional buckling whatever the ends (a
    // rule of its own). The flat bar carries no moment about z and takes a small axial force.
    struct Member {
        const char* file;  // empty: a new project's IPE 300 over 8 m
        float nEd, my, mz;
    } members[] = {
        {"", 0, 40, 0.1f},
        {"mono-held-k05-kbound-fixed-fixed-12m.qdx", 0, 40, 0.1f},
        {"mono-held-k05-kbound-fixed-fixed-12m.qdx", 0, -40, 0.1f},
        {"ltb-typed-k-beyond-forks-upe.qdx", 0, 10, 0.1f},
        {"ltb-k-below-1-flatbar-k07.qdx", 1, 1, 0},
    };
    const float factors[] = {0.5f, 0.51f, 0.6f, 0.7f, 1.0f, 2.0f};
    const int16_t restraints[] = {0, 1, 2};
    constexpr double kSameMcr = CVipping::kEnergyMeshError;
    for (const Member& member : members) {
        const std::unique_ptr<Model> base = Opened(program, member.file);
        for (const float k : factors)
            for (const int16_t n : restraints) {
                SCOPED_TRACE(std::string(member.file) + " My " + std::to_string(member.my) + " k " +
                             std::to_string(k) + " n " + std::to_string(n));
                Model m = *base;
                UniformMoment(m, member.nEd, member.my, member.mz, k, n);
                Calculate(m);
                ASSERT_GT(m.design.Mcr, 0);
                EXPECT_NEAR(m.design.Mcr0 / m.design.Mcr, 1, kSameMcr);
            }
    }
}

// The lateral-torsional buckling window's line where the energy solution bounds Mcr names what
// enters: the closed form it lies below has C2 only with a load at a height off the shear
// centre and C3 only for the single-symmetric I; the energy solution has loads to place only
// where the member carries any. IPE 300, 8 m, k = 0.5, uniform moment: 159.58 kNm by hand
// (C1 = 1 over 4 m) below 1.05 x 159.58 = 167.56 kNm.
TEST(UniformMomentAnnexA, HeldEndsLineNamesWhatEnters) {
    const Program program;
    const std::string held =
        "the energy solution of the member with both ends held against lateral bending and warping";
    struct Case {
        const char* file;  // empty: a new project's IPE 300 under uniform moment
        bool uniform;      // the member's own loads replaced by equal end moments
        std::string line;  // the line with its values left out as X
    } cases[] = {
        {"", true, "Mcr = 159.6 kNm: " + held + ", below the 167.6 kNm of the closed form with C1"},
        {"mono-held-k05-kbound-fixed-fixed-12m.qdx", true,
         "Mcr = X kNm: " + held + ", with the Wagner term of the single-symmetric section, below the X kNm of the "
         "closed form with C1 and C3"},
        {"ipe-row10-k05-pinned-udl-bottom-flange-passes-at-099-fails-with-held-ends-mcr.qdx", false,
         "Mcr = X kNm: " + held + ", with its loads at their level, below the X kNm of the closed form with C1 and C2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::unique_ptr<Model> m = Opened(program, c.file);
        if (c.uniform) {
            UniformMoment(*m, 0, 50, 0, 0.5f, 0);
            Calculate(*m);
        }
        std::string line = m->display->vipping.mcrbasis;
        if (*c.file)
            for (std::size_t at = 0; (at = line.find(" kNm", at)) != std::string::npos; at += 4) {
                const std::size_t from = line.find_last_of(' ', at - 1) + 1;
                line.replace(from, at - from, "X");
                at = from + 1;
            }
        EXPECT_EQ(line, c.line);
    }
}
