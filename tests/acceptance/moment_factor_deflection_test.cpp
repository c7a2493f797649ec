// Cm,0 of EN 1993-1-1 Table A.2 reads the largest deflection delta_x and the largest moment
// of the same loads: the design loads whose moments the member check takes. A deflection of
// other loads (the serviceability combination, or loads the design combination leaves out)
// turns the ratio pi^2 E I delta / (L^2 M) into a number that belongs to no diagram.
//
// Members fixed at both ends, S235, E = 210 000, no lateral-torsional buckling check, Annex
// A, loads in z: a uniform design load q gives M = q L^2 / 12 at the ends and delta = q L^4 /
// (384 E Iy) at mid-span, so about y the ratio is pi^2 * 12 / 384 = pi^2 / 32 = 0.30843
// whatever q is, and
//   Cmy,0 = 1 + (pi^2/32 - 1) NEd / Ncr,y.
// An equal angle projects both on its principal axis u (alpha = 45 deg): delta_u = delta_z
// cos45 and Mu = My cos45, while delta_z was found with Iy, so
//   Cmu,0 = 1 + (pi^2/32 * Iu/Iy - 1) NEd / Ncr,u.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"

namespace velkona {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kE = 210000;
constexpr int16_t kRowIPE300 = 10, kS235 = 0, kEU = 0;

using testing::Program;

// Ncr in kN of a length in m and a second moment of area in mm4.
double Ncr(double lengthM, double I) { return kPi * kPi * kE * I / (lengthM * 1000 * lengthM * 1000) / 1000; }

// A member, its loads (G: an axial force and a uniform load, Q1: a uniform load, both in z)
// and the Q2 force at mid-span that the user factors below leave out of the design.
struct Member {
    const char* name;
    int16_t type;
    const char* angle;  // the list entry of an angle, or nothing for the IPE 300
    double length, axialG, uniformG, uniformQ1, forceQ2;
};

std::unique_ptr<Model> FixedMember(const Program& program, const Member& c, int16_t combination) {
    auto m = program.NewProjectUnderAnnex(kEU, combination);
    m->comb.InteractionMethod = 1;
    m->profile.ProfileType = c.type;
    if (c.angle) {
        const auto list = Families().Get(c.type).FillList(*m);
        const auto it = std::find(list.begin(), list.end(), std::string(c.angle));
        EXPECT_NE(it, list.end()) << c.angle;
        m->profile.RowLEqual = static_cast<int16_t>(it - list.begin());
        m->profile.AngleBolts = 2;  // welded ends: no eccentricity of NEd
    } else {
        m->profile.RowIPE = kRowIPE300;
    }
    m->material.SteelGrade = kS235;
    m->member.MemberLength = float(c.length);
    m->member.SupportCase = 2;
    m->member.BucklingFactorY = 1.0f;
    m->member.BucklingOptionY = 2;
    m->member.BucklingFactorZ = c.angle ? 1.0f : 0.3f;
    m->member.BucklingOptionZ = c.angle ? 2 : 0;
    m->member.LtbCheckOn = 0;
    auto& l = m->loads;
    l.LoadInputMode = 1;
    l.SelfWeightOn = 0;
    l.AxialLoad[1] = float(c.axialG);
    l.AxialLoadCase[1] = 0;
    l.AxialLoadChecked[1] = true;
    for (const auto& [row, q, loadCase] : {std::tuple{1, c.uniformG, 0}, std::tuple{2, c.uniformQ1, 1}}) {
        l.UniformLoad[row] = float(q);
        l.UniformLoadCase[row] = int16_t(loadCase);
        l.UniformLoadDir[row] = 1;
        l.UniformLoadChecked[row] = true;
    }
    return m;
}

// Both combinations take the design loads 1.35 G + 1.5 Q1 (NEd = 1.35 N):
// - Eq 6.10, whose deflection line is the characteristic G + Q1;
// - user factors 1.35 G + 1.5 Q1 + 0 Q2 for the design, 1 G + 1 Q1 + 1 Q2 for the
//   deflection, with Q2 a force at mid-span: the characteristic loads, which hold the force,
//   deflect more than the design loads do.
// The design diagram is the same in both, so is Cm,0.
//
// IPE 300 (catalogue Iy 8356e4 mm4), L = 6 m, N 500 kN, G 10, Q1 8 kN/m, Q2 40 kN:
//   Ncr,y = pi^2 * 210000 * 8356e4 / 6000^2 = 4810.8 kN, NEd = 675 kN, M = 25.5 * 36/12 = 76.5,
//   Cmy,0 = 1 - (1 - 0.30843) * 675/4810.8 = 0.90297.
//   (The characteristic deflection of 18 kN/m against the design moment reads the ratio
//   0.30843 * 18/25.5 = 0.2177 and Cmy,0 0.8902; with the force, delta = 3.462 + 40e3 *
//   6000^3/(192 EI) = 3.462 + 2.564 mm against 4.904 mm of the design loads: 0.9129.)
// L 100x100x10 (table Iy 177e4, Iu 280e4 mm4), welded ends, L = 2 m, N 50 kN, G 2, Q1 1.6
// kN/m, Q2 4 kN: NEd = 67.5 kN, M = 5.1 * 4/12 = 1.7 kNm,
//   Ncr,y = 917.13 kN: Cmy,0 = 1 - 0.69157 * 67.5/917.13 = 0.94910;
//   Ncr,u = pi^2 * 210000 * 280e4 / 2000^2 = 1450.83 kN, ratio 0.30843 * 280/177 = 0.48791:
//   Cmu,0 = 1 - 0.51209 * 67.5/1450.83 = 0.97617.
//   (The characteristic deflection of 3.6 kN/m gives 0.94242 and 0.96950.)
TEST(MomentFactorDeflection, CmZeroReadsTheDeflectionOfTheDesignLoads) {
    EXPECT_NEAR(Ncr(6, 8356e4), 4810.8, 0.1);
    EXPECT_NEAR(Ncr(2, 280e4), 1450.83, 0.01);
    Program program;
    struct Combination {
        const char* name;
        int16_t method;
    };
    for (const Member& c : {Member{"IPE 300", kIPE, nullptr, 6, 500, 10, 8, 40},
                            Member{"L 100x100x10", kLEqual, "L 100x100x10", 2, 50, 2, 1.6, 4}}) {
        const double nEd = 1.35 * c.axialG, q = 1.35 * c.uniformG + 1.5 * c.uniformQ1;
        const double Iy = c.angle ? 177e4 : 8356e4;
        const double cmy0 = 1 + (kPi * kPi / 32 - 1) * nEd / Ncr(c.length, Iy);
        const double cmu0 = 1 + (kPi * kPi / 32 * 280e4 / 177e4 - 1) * nEd / Ncr(c.length, 280e4);
        for (const Combination& k : {Combination{"Eq 6.10", 0}, Combination{"user factors leaving Q2 out", 4}}) {
            SCOPED_TRACE(std::string(c.name) + ", " + k.name);
            auto m = FixedMember(program, c, k.method);
            if (k.method == 4) {
                m->comb.UlsFactorG = 1.35f, m->comb.UlsFactorQ1 = 1.5f, m->comb.UlsFactorQ2 = 0;
                m->comb.SlsFactorG = m->comb.SlsFactorQ1 = m->comb.SlsFactorQ2 = 1;
                auto& l = m->loads;
                l.PointLoad[1] = float(c.forceQ2);
                l.PointLoadX[1] = float(c.length / 2);
                l.PointLoadCase[1] = 2;
                l.PointLoadDir[1] = 1;
                l.PointLoadIsMoment[1] = 0;
                l.PointLoadChecked[1] = true;
            }
            CControl::Calculate(*m);
            ASSERT_FALSE(m->display->velkona.ErrorVisible) << m->display->velkona.ErrorText;
            EXPECT_NEAR(m->analysis.NEd, nEd, 1e-3);
            const double moment = q * c.length * c.length / 12;
            EXPECT_NEAR(std::fabs(m->analysis.MyEdAbsMax), moment, 0.001 * moment);
            EXPECT_NEAR(m->design.Cmy0, cmy0, 2e-4);
            if (c.angle) EXPECT_NEAR(m->design.CmU0, cmu0, 2e-4);
        }
    }
}

// End forces give straight diagrams and no deflection at all: Cm,0 is the end-moment
// formula of Table A.2, and the deflections of an earlier calculation with loads, in the
// same project, are not kept. IPE 300, L = 6 m, NEd = 675 kN, My 76.5 and -38.25 kNm at the
// ends (psi = -0.5), Ncr,y = 4810.8 kN:
//   Cmy,0 = 0.79 + 0.21 * (-0.5) + 0.36 * (-0.5 - 0.33) * 675/4810.8 = 0.64308.
TEST(MomentFactorDeflection, EndForcesTakeTheEndMomentFormulaWithoutDeflection) {
    Program program;
    auto m = FixedMember(program, Member{"IPE 300", kIPE, nullptr, 6, 500, 10, 8, 0}, 0);
    CControl::Calculate(*m);
    ASSERT_FALSE(m->display->velkona.ErrorVisible) << m->display->velkona.ErrorText;
    EXPECT_GT(m->analysis.DeflZDesignAbs, 1.0f);  // the loads deflect the member by mm

    auto& l = m->loads;
    l.LoadInputMode = 0;
    l.EndForceN = 675;
    l.EndMy[1] = 76.5f;
    l.EndMy[2] = -38.25f;
    CControl::Calculate(*m);
    ASSERT_FALSE(m->display->velkona.ErrorVisible) << m->display->velkona.ErrorText;
    EXPECT_EQ(m->analysis.DeflZDesignAbs, 0);
    EXPECT_EQ(m->analysis.DeflYDesignAbs, 0);
    EXPECT_EQ(m->analysis.DeflZAbs, 0);
    const double ncrY = Ncr(6, 8356e4);
    EXPECT_NEAR(m->design.Cmy0, 0.79 + 0.21 * -0.5 + 0.36 * (-0.5 - 0.33) * 675 / ncrY, 2e-4);
    EXPECT_NEAR(m->design.Cmy0, 0.64308, 1e-4);
}

}  // namespace
}  // namespace velkona
