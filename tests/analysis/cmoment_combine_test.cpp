// Load combinations: each method against hand sums, and the Eq 6.10a/b selection through a
// stand-in check dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/cmoment.h"
#include "graphics/text/detailed_results.h"
#include "model/vberror.h"
#include "analysis_fixture.h"

using namespace velkona;
using analysistest::MakeMember;
using analysistest::ScopedCheckDispatch;

namespace {

// Basic values at mid-span (x = 2 m) of the loads of LoadedMember, by hand:
//   uniform 1 kN/m: M = qL^2/8 = 2 kNm, V(0) = 2 kN, w = 5qL^4/384EI = 0.158730 mm (Iy 1e8)
//   partial 3 kN/m over the whole length: M = 6, V(0) = 6, w = 0.476190 mm
//   point force 4 kN at mid-span: M = PL/4 = 4, V(0) = 2, w = PL^3/48EI = 0.253968 mm
//   uniform 2 kN/m in y: Mz = 4, w = 0.634921 mm (Iz 5e7)
//   point moment 8 kNm at 1 m (Q1): M = M0*(L - x)/L = 4, V(0) = -M0/L = -2,
//     EI*w = M0*x*(2L^2 - 6La + 3a^2 + x^2)/(6L) - M0*(x - a)^2/2 = 6 kNm^3, w = 0.285714 mm
constexpr double kWq = 0.158730, kWtrap = 0.476190, kWp = 0.253968, kWy = 0.634921, kWm = 0.285714;

std::unique_ptr<Model> LoadedMember(int16_t method) {
    auto m = MakeMember();
    auto& l = m->loads;
    l.UniformLoad = {0, 1, 1, 1, 2};
    l.UniformLoadCase = {0, 0, 1, 2, 1};
    l.UniformLoadDir[4] = 0;  // y plane
    l.AxialLoad = {0, 10, 20, 40};
    l.AxialLoadCase = {0, 0, 1, 2};
    l.PartialLoadX2[1] = 4;
    l.PartialLoadQ1[1] = l.PartialLoadQ2[1] = 3;
    l.PointLoad[1] = 4;
    l.PointLoadX[1] = 2;
    l.PointLoadCase[1] = 2;
    l.PointLoad[2] = 8;
    l.PointLoadX[2] = 1;
    l.PointLoadCase[2] = 1;
    l.PointLoadIsMoment[2] = 1;
    // A force left from an earlier calculation in the other block: it must not count.
    m->analysis.PointForce[2] = 100;
    // Marks for "Basic loads": uniform row 1 (G), the point force (Q2), axial row 3 (Q2).
    l.UniformLoadChecked[1] = true;
    l.PointLoadChecked[1] = true;
    l.AxialLoadChecked[3] = true;
    m->comb.LoadCombination = method;
    return m;
}

struct MethodCase {
    int16_t method;
    double fG, fQ1, fQ2;  // ULS factors, by hand from the factors of MakeMember
    double sG, sQ1, sQ2;  // SLS factors
};

// 6.10: 1.35*1.1, 1.5*1.1, 1.5*1.1*0.6; 6.10a: Q1 with psi 0.7; 6.10b: 0.85*1.1*1.35 and
// 1.5*1.1 for the variable loads; user factors as typed. SLS of 6.10/a/b: each variable case
// leads in turn, and Q2 leading gives the larger deflection: G + 0.7*Q1 + Q2 = 0.6349 +
// 0.7*0.4444 + 0.4127 = 1.359 mm at mid-span (Q1 leading: 0.6349 + 0.4444 + 0.6*0.4127 = 1.327).
TEST(Combination, EachFactoredMethodAgainstHandSums) {
    const MethodCase cases[] = {
        {0, 1.485, 1.65, 0.99, 1, 0.7, 1},
        {1, 1.485, 1.155, 0.99, 1, 0.7, 1},
        {2, 1.26225, 1.65, 0.99, 1, 0.7, 1},
        {4, 1.2, 1.6, 1.4, 1.0, 0.5, 0.3},
    };
    for (const MethodCase& c : cases) {
        auto m = LoadedMember(c.method);
        {
            // The point moment (Q1) relieves G somewhere, so Eq 6.10/a/b also try G
            // favourable; equal utilisations leave G unfavourable.
            ScopedCheckDispatch dispatch([](Model&) {});
            CMoment::AnalyseMember(*m);
        }
        const auto& a = m->analysis;
        const double tol = 1e-4;
        EXPECT_NEAR(a.MyDiagram[25], c.fG * 8 + c.fQ1 * (2 + 4) + c.fQ2 * 6, tol * 30) << c.method;
        EXPECT_NEAR(a.VzDiagram[0], c.fG * 8 + c.fQ1 * (2 - 2) + c.fQ2 * 4, tol * 30) << c.method;
        EXPECT_NEAR(a.MzDiagram[25], c.fQ1 * 4, tol * 10) << c.method;
        EXPECT_NEAR(a.NEd, c.fG * 10 + c.fQ1 * 20 + c.fQ2 * 40, tol * 100) << c.method;
        EXPECT_NEAR(a.QEdTotal, c.fG + 3 * c.fQ1 + c.fQ2, tol * 10) << c.method;
        // The strips add 0.1 % to the partial load's deflection.
        EXPECT_NEAR(a.DeflZ[25], c.sG * (kWq + kWtrap) + c.sQ1 * (kWq + kWm) + c.sQ2 * (kWq + kWp), 1e-3)
            << c.method;
        // In y only Q1 acts: under EN 1990 it leads there, at 1.
        EXPECT_NEAR(a.DeflY[25], (c.method == 4 ? c.sQ1 : 1.0) * kWy, 1e-5) << c.method;
        // Mid-span station (index 5) carries the same moment; stations beyond the last are 0.
        EXPECT_NEAR(a.MyEdSt[5], a.MyDiagram[25], 1e-4) << c.method;
        for (int k = a.LastStation + 1; k <= 50; ++k) EXPECT_EQ(a.MyEdSt[k], 0) << c.method;
    }
}

// A Q2 factor of 1e38: the Q2 rows (the uniform row 3 and the point force, V(0) = 2 + 2 kN)
// take the shear at x = 0 to 4 kN * 1e38 = 4e38 kN, past the 32-bit range. The user's factors
// compose the load cases' lines as an expression's do: the fault is raised at the first
// composed value out of range, and no value left is inf or NaN.
TEST(Combination, ASumOutOfRangeIsRaisedWithTheValuesFinite) {
    auto m = LoadedMember(4);
    m->comb.UlsFactorQ2 = 1e38f;
    m->loads.AxialLoad[3] = 0;  // NEd stays in range
    try {
        CMoment::AnalyseMember(*m);
        ADD_FAILURE() << "no fault raised";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.cause(), "Member analysis: a force, moment or deflection is too large to hold (above 3.4E+38): reduce the loads or the member length. ");
    }
    const auto& a = m->analysis;
    for (std::size_t j = 0; j <= 50; ++j) {
        EXPECT_TRUE(std::isfinite(a.VzDiagram[j]) && std::isfinite(a.MyDiagram[j])) << j;
        EXPECT_TRUE(std::isfinite(a.MyEdSt[j]) && std::isfinite(a.VzEdSt[j])) << j;
    }
}

// "Basic loads": the ticked rows of any case with factor 1, nothing else, NEd included.
TEST(Combination, BasicLoadsTakeTheTickedRowsUnfactored) {
    auto m = LoadedMember(5);
    CMoment::AnalyseMember(*m);
    const auto& a = m->analysis;
    EXPECT_NEAR(a.MyDiagram[25], 2 + 4, 1e-4);
    EXPECT_EQ(a.MzDiagram[25], 0);
    EXPECT_NEAR(a.NEd, 40, 1e-5);
    EXPECT_NEAR(a.QEdTotal, 1, 1e-6);
    EXPECT_NEAR(a.DeflZ[25], kWq + kWp, 1e-5);
    EXPECT_EQ(a.DeflY[25], 0);

    // A row of a case other than G, Q1, Q2 counts only in "Basic loads", when ticked.
    for (int16_t method : {0, 5}) {
        auto odd = MakeMember();
        odd->loads.AxialLoad[1] = 50;
        odd->loads.AxialLoadCase[1] = 3;
        odd->loads.AxialLoadChecked[1] = true;
        odd->comb.LoadCombination = method;
        CMoment::AnalyseMember(*odd);
        EXPECT_EQ(odd->analysis.NEd, method == 5 ? 50 : 0) << method;
    }
}

// Stand-in check dispatch: the utilisation follows the governing moment.
struct Trial {
    int calls = 0;
    double sectionPerKnm = 0.01, memberPerKnm = 0;
    double fixed = -1;   // >= 0: every run gives this utilisation
    bool raiseCalcError = false;
    void operator()(Model& m) {
        ++calls;
        const double my = std::abs(m.analysis.MyEdGov);
        m.checks.SectionIRMax = fixed >= 0 ? fixed : sectionPerKnm * my;
        m.checks.MemberIRMax = fixed >= 0 ? fixed : memberPerKnm * my;
        // A result each run sets to its own number (a check that applies to one
        // combination's loads only).
        m.checks.SectionIR3 = static_cast<float>(calls);
        if (raiseCalcError) m.state.CalcError = true;
    }
};

// Eq 6.10a/b, with the point moment in Q2 (mid-span My: G 8, Q1 2, Q2 10 kNm per unit factor):
// 6.10a 1.485*8 + 1.155*2 + 0.99*10 = 24.09 kNm; 6.10b with Q1 leading 0.85*1.485*8 + 1.65*2 +
// 0.99*10 = 23.298, with Q2 leading 10.098 + 1.155*2 + 1.65*10 = 28.908 (xi = 1: 30.69). With
// psi0 of Q2 1.0: 6.10a 11.88 + 2.31 + 16.5 = 30.69, 6.10b 10.098 + 3.3 + 16.5 = 29.898 (Q1
// leading) and 28.908 (Q2 leading). The larger utilisation governs, section or member; a tie
// is 6.10b, G unfavourable, Q1 leading.
// Every combination runs once: Eq 6.10a G sup/inf (1.485, 1.0) times Q1 at 1.155 or absent
// times Q2 at 1.65*psi0 or absent (8, runs 1..8: G sup both, G inf both, G sup Q2, G sup Q1,
// G inf Q2, G inf Q1, G sup alone, G inf alone), then Eq 6.10b G sup/inf with Q1 leading,
// Q2 leading, Q2 alone, Q1 alone and none (10, from run 9: G sup Q1 leading, G sup Q2
// leading, ...). Combinations of the same factors run once: G inf alone is the same in both
// expressions (1.0*G); with psi0 of Q2 1.0, Eq 6.10a's G inf with both (1.0, 1.155, 1.65)
// and G inf with Q2 (1.0, 0, 1.65) are Eq 6.10b's G inf with Q2 leading and with Q2 alone;
// with xi = 1 Eq 6.10b's G sup alone is Eq 6.10a's (1.485*G). So 18 - 1 - 2 = 15 runs for
// psi0 1.0, 17 for 0.6, 16 with xi = 1.
TEST(Combination, Eq610abTakesTheLargerUtilisationAndATieGoesTo610b) {
    struct Case {
        float xi, psi2;
        double sectionPerKnm, memberPerKnm, fixed;
        int16_t governing;
        double my;
        int calls, governingRun;
    } cases[] = {
        {0.85f, 1.0f, 0.01, 0, -1, 1, 30.69, 15, 1},   // 6.10a larger
        {0.85f, 0.6f, 0.01, 0, -1, 2, 28.908, 17, 10},  // 6.10b larger, Q2 leading
        {1.0f, 0.6f, 0.01, 0, -1, 2, 30.69, 16, 10},
        {0.85f, 1.0f, 0, 0.02, -1, 1, 30.69, 15, 1},   // the member check decides
        {0.85f, 0.6f, 0, 0, 0.7, 2, 23.298, 17, 9},    // equal (0.7 rounds down in 32 bits): 6.10b
    };
    for (const auto& c : cases) {
        auto m = LoadedMember(3);
        m->loads.PointLoadCase[2] = 2;
        m->comb.Xi = c.xi;
        m->comb.PsiQ2 = c.psi2;
        Trial trial;
        trial.sectionPerKnm = c.sectionPerKnm;
        trial.memberPerKnm = c.memberPerKnm;
        trial.fixed = c.fixed;
        {
            ScopedCheckDispatch dispatch([&](Model& mm) { trial(mm); });
            CMoment::AnalyseMember(*m);
        }
        const auto& a = m->analysis;
        // One run for each combination: the governing combination's check results are those
        // of its own run, and none of another run's results stays behind.
        EXPECT_EQ(trial.calls, c.calls);
        EXPECT_NEAR(m->checks.SectionIRMax, c.fixed >= 0 ? c.fixed : c.sectionPerKnm * c.my, 1e-5);
        EXPECT_EQ(m->checks.SectionIR3, float(c.governingRun));
        EXPECT_EQ(a.CombGoverning, c.governing) << c.xi << " " << c.fixed;
        EXPECT_NEAR(a.MyDiagram[25], c.my, 1e-3) << c.xi << " " << c.fixed;
        EXPECT_NEAR(a.MyEdGov, c.my, 1e-3);
        // The deflection lines and check are those of the governing expression's SLS.
        EXPECT_FALSE(a.DeflZText[1].empty());
    }
}

// Eq 6.10 on the 4 m pinned member, G 1 kN/m down, Q1 3 kN/m up (gamma_G 1.35*1.1 = 1.485,
// gamma_G,inf 1.0, gamma_Q 1.5*1.1 = 1.65); M = qL^2/8 = 2q at mid-span. Every combination is
// checked, in this order, and the worst governs:
//   G unfavourable, Q1 taken:   1.485 - 4.95 = -3.465 kN/m, My = -6.93 kNm
//   G favourable, Q1 taken:     1.0 - 4.95 = -3.95 kN/m,   My = -7.90 kNm (governs)
//   G unfavourable, Q1 out:     1.485 kN/m,                My = +2.97 kNm
//   G favourable, Q1 out:       1.0 kN/m,                  My = +2.00 kNm
// The stand-in utilisation is 0.01 per kNm, so G favourable governs: the second trial of the
// four, whose own section modulus (set by its checks) stays. Characteristic deflection at
// mid-span: G + Q1 = -2 kN/m, -2*kWq; G alone 1 kN/m is smaller. With Q1 downward the same
// four run and G unfavourable with Q1 governs: 1.485 + 4.95 = 6.435 kN/m, My = 12.87 kNm.
TEST(Combination, EveryCombinationIsCheckedAndTheWorstGoverns) {
    struct Case {
        float q1;
        double my;
        bool gFavourable;
        double deflZ;
    } cases[] = {
        {-3, -7.90, true, -2 * kWq},
        {3, 1.485 * 2 + 1.65 * 6, false, 4 * kWq},
    };
    for (const auto& c : cases) {
        auto m = MakeMember();
        m->design.VplzRd = m->design.VplyRd = 1000;
        m->loads.UniformLoad = {0, 1, c.q1, 0, 0};
        m->loads.UniformLoadCase = {0, 0, 1, 0, 0};
        m->comb.LoadCombination = 0;
        int calls = 0;
        {
            ScopedCheckDispatch dispatch([&](Model& mm) {
                ++calls;
                mm.checks.SectionIRMax = 0.01 * std::abs(mm.analysis.MyEdGov);
                mm.props.WyUsed = 1000.0f * float(calls);
                if (calls == 1) mm.checks.SectionIR3 = 99;  // set by the first trial only
            });
            CMoment::AnalyseMember(*m);
        }
        const auto& a = m->analysis;
        EXPECT_EQ(calls, 4) << c.q1;
        EXPECT_TRUE(a.TrialsChecked);
        EXPECT_TRUE(a.GFavourableTried);
        EXPECT_EQ(a.GFavourableGoverns, c.gFavourable);
        EXPECT_FALSE(a.Q1LeftOut);
        EXPECT_EQ(a.CombGoverning, 0);
        EXPECT_NEAR(a.MyDiagram[25], c.my, 1e-4);
        EXPECT_NEAR(a.QEdTotal, c.my / 2, 1e-5);
        EXPECT_NEAR(a.DeflZ[25], c.deflZ, 1e-5);
        EXPECT_FALSE(a.DeflZQ1LeftOut);
        if (c.gFavourable) {
            EXPECT_FLOAT_EQ(a.IRMaxGUnfavourable, 0.0693f);
            EXPECT_FLOAT_EQ(a.IRMaxGFavourable, 0.079f);
            EXPECT_EQ(m->checks.SectionIR3, 0.0f);  // the governing trial's own results
            EXPECT_EQ(m->props.WyUsed, 2000.0f);
            const auto rows = detailed::DetailedRows(*m);
            const auto wy = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.cells[0] == " Wy used"; });
            ASSERT_NE(wy, rows.end());
            EXPECT_EQ(wy->cells[1], "2000");
        } else {
            EXPECT_FLOAT_EQ(a.IRMaxGUnfavourable, 0.1287f);
            EXPECT_FLOAT_EQ(a.IRMaxGFavourable, 0.119f);  // 1.0 + 4.95 = 5.95 kN/m, 11.9 kNm
            EXPECT_EQ(m->checks.SectionIR3, 99.0f);       // the first trial governs
        }
    }
}

// A critical axial force in a trial ends the analysis at once with that trial's values.
TEST(Combination, Eq610abStopsAtACalculationError) {
    auto m = LoadedMember(3);
    m->loads.PointLoadCase[2] = 2;
    const Loads user = m->loads;
    Trial trial;
    trial.raiseCalcError = true;
    {
        ScopedCheckDispatch dispatch([&](Model& mm) { trial(mm); });
        CMoment::AnalyseMember(*m);
    }
    EXPECT_EQ(trial.calls, 1);
    EXPECT_NEAR(m->analysis.MyDiagram[25], 24.09, 1e-3);  // 6.10a, the expression under trial
    EXPECT_TRUE(m->analysis.DeflZText[1].empty());
    EXPECT_EQ(m->loads.AxialLoad, user.AxialLoad);
}

}  // namespace
