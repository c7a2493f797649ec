// Two combinations that govern alike name the same one in a member and in its mirror image:
// their governing utilisations are equal but for the last bits of 32-bit rounding, and which
// of them is named may not follow that noise.
//
// Member: a welded square box 600 x 600, webs 12 mm, flanges 20 mm, welds a = 5 mm, fixed at
// both ends, length L, no lateral-torsional buckling check, no self-weight, Eq 6.10 under
// the EU annex (gamma_G,sup 1.35, gamma_G,inf 1.00, gamma_Q 1.50, psi0 0.7 of a new project).
// Loads:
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
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "graphics/text/results_text.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "property/field_walk.h"

namespace velkona {
namespace {

using testing::Program;

constexpr int16_t kEU = 0;
constexpr double kGammaGSup = 1.35, kGammaGInf = 1.0, kGammaQ = 1.5, kPsi0 = 0.7;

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

struct Force {
    double p, a;  // a design force (kN) in the y plane at a (m)
};

// The largest and smallest Mz of the hand formulas above: a fixed-ended beam of length L
// under the design uniform load w and design forces, at 1 mm steps.
std::pair<double, double> HandMz(double L, double w, std::initializer_list<Force> forces) {
    double largest = -1e9, smallest = 1e9;
    for (int i = 0; i <= 1000 * L + 0.5; ++i) {
        const double x = std::min(L, i / 1000.0);
        double mz = w * (6 * L * x - 6 * x * x - L * L) / 12;
        for (const auto& [p, a] : forces) {
            const double b = L - a;
            const double m0 = -p * a * b * b / (L * L), mL = -p * a * a * b / (L * L), ma = 2 * p * a * a * b * b / (L * L * L);
            mz += x <= a ? m0 + (ma - m0) * x / a : ma + (mL - ma) * (x - a) / b;
        }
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
        const double gammaG = t.gFavourable ? kGammaGInf : kGammaGSup;
        const auto [handMax, handMin] = HandMz(t.L, kGammaQ * t.w, {{gammaG * t.p, t.a}});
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

// L 1.0 m; Q1: M0 90 kNm at mid-span and 5 kN/m in the y plane; G: -5 kN at 0.95 m; Q2:
// 15 kN at 0.35 m and -10 kN at 0.45 m, all in the y plane. The end shear 1.5 * 1.5 * 90 / 1.0
// = 202.5 kN governs every combination with Q1 leading: four of them (G sup or inf, Q2
// accompanying or left out) govern alike. Q2 at 1.5 * 0.7 raises |Mz(0)| from 0.625 - 0.016
// = 0.609 to 0.609 + 1.05 * (15 * 0.35 * 0.65^2 - 10 * 0.45 * 0.55^2) = 1.509 kNm, so the
// combination named takes it; the factor on G changes Mz by a hair and is the rounding's to
// choose. Here the combination named was not the one named when it ran (another one with Q2
// then tied with it and had the larger member line, and a combination without Q2 ran after
// both and took the largest utilisation out of that one's band): the results shown are its
// own all the same.
TEST(GoverningTie, TheCombinationNamedShowsItsOwnResultsWhateverRanAfterIt) {
    const Program program;
    const TiedMember t{1.0f, 90, -5, 0.95f, 5, false};  // gFavourable not used: see above
    auto m = Box(program, t);
    auto& l = m->loads;
    for (const auto& [row, q, x] : {std::tuple{3, 15.0f, 0.35f}, std::tuple{4, -10.0f, 0.45f}}) {
        l.PointLoad[row] = q, l.PointLoadX[row] = x, l.PointLoadCase[row] = 2, l.PointLoadDir[row] = 0;
        l.PointLoadChecked[row] = true;
    }
    ASSERT_EQ(m->comb.PsiQ2, float(kPsi0));
    CControl::Calculate(*m);
    ASSERT_FALSE(m->display->velkona.ErrorVisible) << m->display->velkona.ErrorText;
    const auto& a = m->analysis;
    EXPECT_NEAR(std::max(std::fabs(a.VzEdMax), std::fabs(a.VzEdMin)), 202.5, 202.5e-4);
    EXPECT_EQ(a.QLeading, 1);
    EXPECT_FALSE(a.Q1LeftOut);
    EXPECT_FALSE(a.Q2LeftOut);
    const double gammaG = a.GFavourableGoverns ? kGammaGInf : kGammaGSup, q2 = kGammaQ * kPsi0;
    const auto [handMax, handMin] = HandMz(1.0, kGammaQ * 5, {{gammaG * -5, 0.95}, {q2 * 15, 0.35}, {q2 * -10, 0.45}});
    const double largestMz = std::max(std::fabs(handMax), std::fabs(handMin));
    EXPECT_NEAR(a.MzEdMax, handMax, 1e-4 * largestMz);
    EXPECT_NEAR(a.MzEdMin, handMin, 1e-4 * largestMz);
    // The combination named, typed as "ULS/SLS" factors formed as Eq 6.10 forms them (G,
    // Q1 leading, Q2 times its psi0, each held at 32 bits), gives every design value, check
    // line and diagram bit for bit.
    auto typed = std::make_unique<Model>(*m);
    LoadCombination& c = typed->comb;
    c.UlsFactorG = a.GFavourableGoverns ? c.GammaGInf : float(double(c.GammaG610) * c.KfiText);
    c.UlsFactorQ1 = float(double(c.GammaQ1610) * c.KFI);
    c.UlsFactorQ2 = float(double(c.GammaQ2610) * c.KFI * c.PsiQ2);
    c.LoadCombination = 4;
    CControl::Calculate(*typed);
    EXPECT_EQ(testing::Fingerprint(typed->design), testing::Fingerprint(m->design));
    EXPECT_EQ(testing::Fingerprint(typed->checks), testing::Fingerprint(m->checks));
    EXPECT_EQ(typed->analysis.MyDiagram, a.MyDiagram);
    EXPECT_EQ(typed->analysis.MzDiagram, a.MzDiagram);
}

}  // namespace
}  // namespace velkona
