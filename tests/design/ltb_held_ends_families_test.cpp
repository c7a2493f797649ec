// Channels and the flat bar with 0.5 <= k < 1 read lateral-torsional buckling as the I sections
// do: the closed form of the table's row, bounded by the solution of the same equations with
// both ends held against lateral bending and warping, and Annex A's uniform-moment Mcr0 the same.
// Under uniform moment that solution is the closed form with C1 = 1 over half the length between
// restraints (the table's row gives C1 = 1.05 at k = 0.5, 5 % above it); under loads the tests'
// own finite elements with both ends held (common/fe_ltb.h) give it, from the program's Iz, It
// and Iw.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "common/fe_ltb_program.h"
#include "common/held_ends_member.h"
#include "common/hand_member.h"
#include "design/ccontrol.h"
#include "design/ltb/cvipping.h"
#include "design_data.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"

namespace velkona {
namespace {

using testing::OpenedDesignData;
using testing::Program;

constexpr double kPi = 3.14159265358979323846;

// The closed form of uniform moment with C1 = 1 over the length l (mm) from the member's own
// section constants, G = E/2.6 (N mm): both ends held, the exact critical moment over 2 l.
double UniformMomentMcr(const Model& m, double l) {
    const double E = m.material.EModulus, G = E / 2.6;
    const auto& p = m.props;
    const double pz = kPi * kPi * E * p.Iz / (l * l);
    return pz * std::sqrt(p.Iw / p.Iz + l * l * G * p.It / (kPi * kPi * E * p.Iz));
}

// The program's held-ends solution lies above the exact value by its mesh (kEnergyMeshError);
// under uniform moment the solution is exact, and nothing may lie below it but rounding.
constexpr double kBelow = 1e-6;

// UPE 300, 8 m pinned, k 0.5, end moments 50 kNm at both ends, N 50 kN, Annex A. By hand with
// the program's constants (Iz 538.0E+4, It 31.5E+4 mm4, Iw 72.70E+9 mm6, E 210000, G = E/2.6):
//   Mcr = pi^2 E Iz/4000^2 sqrt(Iw/Iz + 4000^2 G It/(pi^2 E Iz)) = 696 917 N x 223.651 mm
//   = 155.87 kNm (C1 = 1 over 4 m; the table's C1 = 1.05 gave 163.66 kNm), Mcr0 the same;
//   lambda_LT = sqrt(144.055/155.87) = 0.96136, curve d (0.76): Phi = 1.25143, chi_LT = 0.48719;
//   the line 50/(0.48719 x 144.055) = 0.7124 (0.6947 with 1.05).
TEST(LtbHeldEndsFamilies, UpeUnderUniformMomentTakesBothEndsHeld) {
    const Program program;
    const auto m = OpenedDesignData(program, "upe300-k05-uniform-moment-c1-105-above-held-ends.qdx");
    ASSERT_EQ(m->profile.ProfileType, kUPE);
    ASSERT_EQ(m->member.LtbLengthFactor, 0.5f);
    const DesignValues& d = m->design;
    const double hand = UniformMomentMcr(*m, 4000);
    EXPECT_NEAR(hand / 1e6, 155.87, 0.005);
    EXPECT_GE(d.Mcr, hand * (1 - kBelow));
    EXPECT_LE(d.Mcr, hand * (1 + CVipping::kEnergyMeshError));
    EXPECT_NEAR(d.Mcr0 / d.Mcr, 1, CVipping::kEnergyMeshError);
    EXPECT_NEAR(d.ChiLTmod, 0.48719, 1e-4);
    EXPECT_NEAR(m->checks.BucklingLtIR, 0.7124, 2e-4);
    // The sheet and the window name what Mcr is, as an I's do.
    EXPECT_EQ(m->display->vipping.ic1, "1.050");
    EXPECT_EQ(m->display->vipping.mcrbasis,
              "Mcr = 155.9 kNm: the energy solution of the member with both ends held against lateral bending and "
              "warping, below the 163.7 kNm of the closed form with C1");
}

// A channel of each family and the flat bar under uniform moment: C1 = 1 over half the length
// between restraints wherever the table's row lies above it (k = 0.5, k = 0.51 whose row gives
// C1 = 1.049 over 0.51 L, one restraint at k = 0.5); at k = 0.7 the row's C1 = 1.03 over 0.7 L
// lies below both ends held and stands. Mcr0 is the same Mcr. The flat bar (150 x 12, Iw = 0)
// by hand: (pi/l) sqrt(E Iz G It) = 5.892 kNm over 3 m, so 11.784 kNm over 1.5 m (k 0.5 of 3 m).
TEST(LtbHeldEndsFamilies, ChannelsAndTheFlatBarUnderUniformMomentTakeBothEndsHeld) {
    const Program program;
    struct Family {
        const char* name;
        int16_t code;
        void (*choose)(Model&);
        float length;  // m
    } families[] = {
        {"UPE 300", kUPE, [](Model& m) { m.profile.RowUPE = 10; }, 8},
        {"UPN 200", kUNP, [](Model& m) { m.profile.RowUNP = 6; }, 6},
        {"PFC 230x90x32", kBritishChannel,
         [](Model& m) {
             m.profile.BritishChannelSeries = 1;
             m.profile.RowPFC = 9;
         },
         6},
        {"flat bar 150 x 12", kFlatBar, [](Model&) {}, 3},
    };
    struct Case {
        float k;
        int16_t n;
        bool held;  // whether both ends held lie below the row
    } cases[] = {{0.5f, 0, true}, {0.51f, 0, true}, {0.5f, 1, true}, {0.7f, 0, false}};
    for (const Family& f : families) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f.name) + " k " + std::to_string(c.k) + " n " + std::to_string(c.n));
            auto m = program.NewProject();
            m->profile.ProfileType = f.code;
            f.choose(*m);
            m->material.SteelGrade = 0;
            m->member.LtbMethod = 2;
            m->member.MemberLength = f.length;
            // The flat bar carries no moment about z: Annex A runs under a small axial force.
            const bool flat = f.code == kFlatBar;
            testutil::UniformMoment(*m, flat ? 1 : 0, flat ? 1 : 10, flat ? 0 : 0.1f, c.k, c.n);
            CControl::Calculate(*m);
            ASSERT_FALSE(m->display->velkona.ErrorVisible) << m->display->velkona.ErrorText;
            if (flat) {
                ASSERT_EQ(m->props.Iw, 0);
                ASSERT_NEAR(UniformMomentMcr(*m, 3000) / 1e6, 5.892, 0.001);
            }
            const double between = f.length * 1000.0 / (c.n + 1);
            const double held = UniformMomentMcr(*m, between / 2);
            const DesignValues& d = m->design;
            if (c.held) {
                EXPECT_GE(d.Mcr, held * (1 - kBelow));
                EXPECT_LE(d.Mcr, held * (1 + CVipping::kEnergyMeshError));
            } else {
                EXPECT_NEAR(d.Mcr, 1.03 * UniformMomentMcr(*m, c.k * between), 1e-4 * d.Mcr);
            }
            EXPECT_NEAR(d.Mcr0 / d.Mcr, 1, CVipping::kEnergyMeshError);
        }
    }
}

// The program's energy solutions lie above the converged elements by their series: up to 1 %
// with both ends held where a load stands off the shear centre, 0.5 % between forks.
double SeriesAbove(float k) { return k < 1 ? 0.01 : 0.005; }

// Under loads each row meets the finite elements of its route (both ends held for k < 1, forks
// over k L beyond): a uniform load and a central force, on the top flange and at the centroid,
// k 0.5, 0.7, 1 and 1.5, on a channel of each family and the flat bar.
TEST(LtbHeldEndsFamilies, ChannelsAndTheFlatBarUnderLoadsMeetTheirSolution) {
    struct Family {
        const char* name;
        int16_t code;
        void (*choose)(Model&);
        float length, q, p;  // m, kN/m, kN
    } families[] = {
        {"UPE 300", kUPE, [](Model& m) { m.profile.RowUPE = 10; }, 8, 10, 40},
        {"UPN 200", kUNP, [](Model& m) { m.profile.RowUNP = 6; }, 6, 4, 12},
        {"PFC 230x90x32", kBritishChannel,
         [](Model& m) {
             m.profile.BritishChannelSeries = 1;
             m.profile.RowPFC = 9;
         },
         6, 5, 15},
        {"flat bar 150 x 12", kFlatBar, [](Model&) {}, 3, 0.5f, 1},
    };
    for (const Family& f : families)
        for (const float k : {0.5f, 0.7f, 1.0f, 1.5f})
            for (const int16_t level : {1, 2})
                for (const bool force : {false, true}) {
                    SCOPED_TRACE(std::string(f.name) + " k " + std::to_string(k) + " level " + std::to_string(level) +
                                 (force ? " central force" : " uniform load"));
                    Model m = testing::ShippedProject();
                    m.profile.ProfileType = f.code;
                    f.choose(m);
                    m.material.SteelGrade = 0;
                    testing::MakeHandMember(m, f.length);
                    testing::BasicLoadsOnly(m);
                    m.member.LtbCheckOn = 1;
                    m.member.LtbMethod = 2;
                    m.member.LtbLengthFactor = k;
                    m.member.LoadLevel = level;
                    if (force) {
                        auto& l = m.loads;
                        l.PointLoad[1] = f.p;
                        l.PointLoadX[1] = f.length / 2;
                        l.PointLoadDir[1] = 1;
                        l.PointLoadChecked[1] = true;
                    } else {
                        testing::OneUniformLoad(m, f.q);
                    }
                    CControl::Calculate(m);
                    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.state.LastCalc.cause;
                    const double ratio = testing::fe::ProgramFactor(m) / testing::fe::ElementsFactor(m);
                    EXPECT_LE(ratio, 1 + SeriesAbove(k)) << "C1 " << m.design.C1 << ", C2 " << m.design.C2;
                }
}

// The flat bar 150 x 12, 10.28 m fixed at both ends, loads both ways at za 36 mm (-14.23 kN/m
// up, a trapezoid 0 to 11.08 kN/m over 7.6 m, a force of 59.4 kN at 6.16 m): the rows read its
// diagram by its shape, 25 % above the forks' elements at k = 1, 41 % (k = 0.8) to 105 %
// (k = 0.5) above both ends held. Bounded below forks alone, each factor below 1 would take
// at least what k = 1 takes (the length factors' bound), 20 % above both ends held. Each
// factor meets its route's elements.
TEST(LtbHeldEndsFamilies, AFlatBarWhoseRowsLieFarAboveMeetsTheElementsAtEveryFactor) {
    const Program program;
    const auto opened = OpenedDesignData(program, "flatbar-fixed-loads-both-ways-k1-rows-x125.qdx");
    ASSERT_EQ(opened->profile.ProfileType, kFlatBar);
    for (const float k : {0.5f, 0.6128f, 0.7f, 0.8f, 1.0f}) {
        SCOPED_TRACE(k);
        Model m = *opened;
        m.member.LtbLengthFactor = k;
        CControl::Calculate(m);
        ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.state.LastCalc.cause;
        const double ratio = testing::fe::ProgramFactor(m) / testing::fe::ElementsFactor(m, 128);
        EXPECT_LE(ratio, 1 + SeriesAbove(k));
        EXPECT_GE(ratio, 1 - 1e-3);
    }
}

}  // namespace
}  // namespace velkona
