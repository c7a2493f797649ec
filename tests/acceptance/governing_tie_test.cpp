// Two combinations that govern alike name the same one in a member and in its mirror image:
// their governing utilisations are equal but for the last bits of 32-bit rounding, and which
// of them is named may not follow that noise.
//
// Member: a welded square box 600 x 600, webs 12 mm, flanges 20 mm, welds a = 5 mm, fixed at
// both ends, length L, no lateral-torsional buckling check, no self-weight, Eq 6.10 under
// the EU annex (gamma_G,sup 1.35, gamma_G,inf 1.00, gamma_Q 1.50). Loads:
// - Q1: a moment M0 about y at mid-span. A fixed-ended beam under a moment M at a, b = L - a,
//   has the reactions 6 M a b / L^3, at mid-span 1.5 M / L: the shear Vz,Ed = 1.5 * 1.5 M0 / L
//   is the same all along the member, and the end shear is the line that governs.
// - G: a point force P in the y plane at a; Q1: a uniform load w in the y plane against it.
//   The permanent load acts in the other plane: it changes no Vz, so gamma_G,sup and
//   gamma_G,inf govern alike (the governing utilisations differ only where the constant
//   shear is read at other points, by a bit or two of its 32-bit rounding). It changes Mz:
//   the member line grows with the largest |Mz,Ed|, and the combination named is the one
//   whose member line is the larger (the utilisation that did not govern shown at its
//   worst).
// Mz of a fixed-ended beam (sagging positive), textbook cases superposed:
//   uniform w: w (6 L x - 6 x^2 - L^2) / 12;
//   force P at a: -P a b^2 / L^2 at x = 0, -P a^2 b / L^2 at x = L, 2 P a^2 b^2 / L^3 under the
//   load, linear between.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "graphics/text/results_text.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"

namespace velkona {
namespace {

using testing::Program;

constexpr int16_t kEU = 0;
constexpr double kGammaGSup = 1.35, kGammaGInf = 1.0, kGammaQ = 1.5;

struct TiedMember {
    float L, m0, p, a, w;
    bool gFavourable;  // the hand choice below: gamma_G,inf leaves the larger |Mz,Ed|
};

// L 1.8 m, M0 60 kNm, P -10 kN at 0.54 m, w 10 kN/m: wd = 15 kN/m.
//   gamma_G 1.35: Mz(0) = -4.050 + 3.572 = -0.478, Mz(L) = -4.050 + 1.531 = -2.519;
//   gamma_G 1.00: Mz(0) = -4.050 + 2.646 = -1.404, Mz(L) = -4.050 + 1.134 = -2.916: larger.
// L 2.0 m, M0 60 kNm, P -20 kN at 0.8 m, w 12 kN/m: wd = 18 kN/m.
//   gamma_G 1.35: Mz(0) = -6.000 + 7.776 = 1.776, Mz(a) = 2.640 - 6.221 = -3.581: larger;
//   gamma_G 1.00: Mz(L) = -6.000 + 3.840 = -2.160, Mz(a) = 2.640 - 4.608 = -1.968.
constexpr TiedMember kMembers[] = {{1.8f, 60, -10, 0.54f, 10, true}, {2.0f, 60, -20, 0.8f, 12, false}};

std::unique_ptr<Model> Box(const Program& program, const TiedMember& t) {
    auto m = program.NewProjectUnderAnnex(kEU, 0);
    m->profile.ProfileType = kBox;
    auto& d = m->dims;
    d.BoxH = 600, d.BoxB = 600, d.BoxTw = 12, d.BoxTf = 20, d.BoxA = 5;
    auto& s = m->member;
    s.MemberLength = t.L;
    s.SupportCase = 2;
    s.BucklingFactorY = s.BucklingFactorZ = 1;
    s.LtbCheckOn = 0;
    auto& l = m->loads;
    l.LoadInputMode = 1;
    l.SelfWeightOn = 0;
    l.PointLoad[1] = t.m0, l.PointLoadX[1] = t.L / 2, l.PointLoadIsMoment[1] = 1, l.PointLoadCase[1] = 1;
    l.PointLoadDir[1] = 1;
    l.PointLoad[2] = t.p, l.PointLoadX[2] = t.a, l.PointLoadCase[2] = 0, l.PointLoadDir[2] = 0;
    l.UniformLoad[1] = t.w, l.UniformLoadCase[1] = 1, l.UniformLoadDir[1] = 0;
    l.PointLoadChecked[1] = l.PointLoadChecked[2] = l.UniformLoadChecked[1] = true;
    return m;
}

// The same member seen from the other end: every load at L - x, the moment reversed.
std::unique_ptr<Model> Mirrored(const Model& m) {
    auto u = std::make_unique<Model>(m);
    for (int i = 1; i <= 2; ++i) u->loads.PointLoadX[i] = m.member.MemberLength - m.loads.PointLoadX[i];
    u->loads.PointLoad[1] = -m.loads.PointLoad[1];
    return u;
}

// The largest and smallest Mz of the hand formulas above under gamma_G, at 1 mm steps.
std::pair<double, double> HandMz(const TiedMember& t, double gammaG) {
    const double L = t.L, a = t.a, b = L - a, w = kGammaQ * t.w, p = gammaG * t.p;
    const double m0 = -p * a * b * b / (L * L), mL = -p * a * a * b / (L * L), ma = 2 * p * a * a * b * b / (L * L * L);
    double largest = -1e9, smallest = 1e9;
    for (int i = 0; i <= 1000 * L + 0.5; ++i) {
        const double x = std::min(L, i / 1000.0);
        const double force = x <= a ? m0 + (ma - m0) * x / a : ma + (mL - ma) * (x - a) / b;
        const double mz = w * (6 * L * x - 6 * x * x - L * L) / 12 + force;
        largest = std::max(largest, mz), smallest = std::min(smallest, mz);
    }
    return {largest, smallest};
}

TEST(GoverningTie, AMemberAndItsMirrorImageNameTheSameOfTwoCombinationsThatGovernAlike) {
    const Program program;
    for (const TiedMember& t : kMembers) {
        const std::string what = "L " + std::to_string(t.L);
        auto given = Box(program, t);
        auto mirrored = Mirrored(*given);
        const auto [handMax, handMin] = HandMz(t, t.gFavourable ? kGammaGInf : kGammaGSup);
        const double largestMz = std::max(std::fabs(handMax), std::fabs(handMin));
        for (Model* m : {given.get(), mirrored.get()}) {
            CControl::Calculate(*m);
            ASSERT_FALSE(m->display->velkona.ErrorVisible) << what << ": " << m->display->velkona.ErrorText;
            const auto& a = m->analysis;
            const double vz = std::max(std::fabs(a.VzEdMax), std::fabs(a.VzEdMin));
            EXPECT_NEAR(vz, 1.5 * kGammaQ * t.m0 / t.L, 1e-4 * vz) << what;
            EXPECT_EQ(a.GFavourableGoverns, t.gFavourable) << what;
            EXPECT_NEAR(a.MzEdMax, handMax, 1e-4 * largestMz) << what;
            EXPECT_NEAR(a.MzEdMin, handMin, 1e-4 * largestMz) << what;
            // A tie is shown as one: the utilisation of each factor on G is the one shown.
            const float shown = float(std::max(m->checks.SectionIRMax, m->checks.MemberIRMax));
            EXPECT_EQ(a.IRMaxGFavourable, shown) << what;
            EXPECT_EQ(a.IRMaxGUnfavourable, shown) << what;
        }
        EXPECT_EQ(velkonabas::GoverningExpressionText(*given), velkonabas::GoverningExpressionText(*mirrored)) << what;
        EXPECT_NEAR(given->checks.MemberIRMax, mirrored->checks.MemberIRMax, 1e-6 * given->checks.MemberIRMax) << what;
    }
}

}  // namespace
}  // namespace velkona
