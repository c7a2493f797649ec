// Partial trapezoidal loads and point moments on every support case, against the force
// method of beam_reference.h (an independent solution of the same beam on a fine grid).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/cmoment.h"
#include "beam_reference.h"
#include "beam_textbook.h"

using namespace velkona;

namespace {

constexpr float kE = 210000.0f;
constexpr int kSpring = 40;  // % restraint of the spring cases

// Work value of a reference deflection factor: D = w[mm] * I * 1e12 = F * 1e24 / E.
double WorkOf(double F) { return F * 1e24 / kE; }

struct Peaks {
    double M = 0, V = 0, D = 0;
};

Peaks PeakOf(const beamref::Member& ref, double L) {
    Peaks p;
    for (int j = 0; j <= 50; ++j) {
        const auto v = ref.At(j * L / 50);
        p.M = std::max(p.M, std::abs(v.M));
        p.V = std::max(p.V, std::abs(v.V));
        p.D = std::max(p.D, std::abs(WorkOf(v.F)));
    }
    return p;
}

beamref::Loads Trapezoid(double x1, double x2, double q1, double q2) {
    beamref::Loads l;
    l.q = [=](double x) { return (x < x1 || x > x2) ? 0.0 : q1 + (q2 - q1) * (x - x1) / (x2 - x1); };
    return l;
}

// The reference solves the same beam, so it holds at every support case and point.
TEST(BeamReference, AgreesWithTextbookFormulas) {
    const double L = 5, q = 10, P = 12, a = 1.7;
    for (int c : {0, 1, 2, 4}) {
        beamref::Loads uniform;
        uniform.q = [=](double) { return q; };
        beamref::Loads force;
        force.forces = {{P, a}};
        const beamref::Member u(c, 0, L, uniform), f(c, 0, L, force);
        for (double x : {0.0, 0.55, 1.7, 2.5, 3.9, 5.0}) {
            const auto tu = beamtest::UniformRigid(c, q, L, x);
            const auto ru = u.At(x);
            EXPECT_NEAR(ru.M, tu.M, 1e-6 * q * L * L) << c << " " << x;
            EXPECT_NEAR(ru.V, tu.V, 1e-6 * q * L) << c << " " << x;
            EXPECT_NEAR(ru.F, tu.F, 1e-6 * q * L * L * L * L) << c << " " << x;
            const auto tf = beamtest::PointRigid(c, P, a, L, x, x <= a);
            const auto rf = f.At(x, x > a);
            EXPECT_NEAR(rf.M, tf.M, 1e-6 * P * L) << c << " " << x;
            EXPECT_NEAR(rf.F, tf.F, 1e-6 * P * L * L * L) << c << " " << x;
        }
    }
}

struct TrapCase {
    double x1, x2, q1, q2;
};

// The 20-strip method against the exact integral of the trapezoidal load. Its error, over
// these loads and the six support cases: at most 0.33 % of the largest moment (inside the
// loaded length, where a strip's load sits at its centre), 0.11 % of the largest
// deflection, and in the shear half a strip's load (the strips give a staircase). Checked
// with 0.5 %, 0.2 % and half a strip, at the 51 points and at the stations.
TEST(PartialLoad, TwentyStripsAgainstTheExactIntegralOnEverySupportCase) {
    const double L = 5.5;
    const TrapCase loads[] = {{1.2, 4.1, 4.0, 10.0}, {0.0, 5.5, 6.0, 6.0}, {2.0, 5.5, 0.0, 9.0}};
    for (const TrapCase& t : loads) {
        for (int support = 0; support <= 5; ++support) {
            auto m = beamtest::MakeBeam(static_cast<float>(L), kE, static_cast<int16_t>(support), kSpring);
            m->loads.PointLoadX[1] = 2.9f;  // adds the stations 2.8971 and 2.9029
            CMoment::SetCheckStations(*m);
            m->loads.PartialLoadX1[2] = static_cast<float>(t.x1);
            m->loads.PartialLoadX2[2] = static_cast<float>(t.x2);
            m->loads.PartialLoadQ1[2] = static_cast<float>(t.q1);
            m->loads.PartialLoadQ2[2] = static_cast<float>(t.q2);
            CMoment::SolvePartialLoad(*m, 2);
            const beamref::Member ref(support, kSpring, L, Trapezoid(t.x1, t.x2, t.q1, t.q2));
            const Peaks peak = PeakOf(ref, L);
            const double halfStrip = std::max(std::abs(t.q1), std::abs(t.q2)) * (t.x2 - t.x1) / 20 / 2;
            const auto& a = m->analysis;
            for (int j = 0; j <= 50; ++j) {
                const auto r = ref.At(j * L / 50);
                const std::string at = "support " + std::to_string(support) + " j " + std::to_string(j);
                EXPECT_NEAR(a.TrapWorkM[2][j], r.M, 0.005 * peak.M) << at;
                EXPECT_NEAR(a.TrapWorkV[2][j], r.V, halfStrip + 1e-4 * peak.V) << at;
                EXPECT_NEAR(a.TrapWorkDefl[2][j], WorkOf(r.F), 0.002 * peak.D) << at;
            }
            for (int k = 0; k <= a.LastStation; ++k) {
                const auto r = ref.At(L * a.StationXL[k]);
                EXPECT_NEAR(a.TrapWorkMSt[2][k], r.M, 0.005 * peak.M) << support << " station " << k;
                EXPECT_NEAR(a.TrapWorkVSt[2][k], r.V, halfStrip + 1e-4 * peak.V) << support << " station " << k;
            }
        }
    }
}

// Full-length uniform load on a pinned member through the strips: the published figures.
TEST(PartialLoad, FullLengthUniformLoadOnAPinnedMember) {
    auto m = beamtest::MakeBeam(5, kE, 0);
    m->loads.PartialLoadX2[1] = 5;
    m->loads.PartialLoadQ1[1] = m->loads.PartialLoadQ2[1] = 10;
    CMoment::SolvePartialLoad(*m, 1);
    const auto& a = m->analysis;
    EXPECT_NEAR(a.TrapWorkV[1][0], 25, 1e-4);
    EXPECT_NEAR(a.TrapWorkV[1][50], -25, 1e-4);
    EXPECT_NEAR(a.TrapWorkM[1][25], 31.25, 1e-4);
    // 5/384 qL^4/E = 3.8752e20; the strips give 0.1 % more.
    EXPECT_NEAR(a.TrapWorkDefl[1][25], 3.8791e20, 0.0001e20);
}

// Given from right to left it is the same load (ends exchanged, not the opposite sign);
// the part beyond the member end does not act, and a cut load takes the intensity of its
// straight line at x = L; a load wholly beyond the end does nothing.
TEST(PartialLoad, ReversedEndsAndLoadsBeyondTheMemberEnd) {
    auto solve = [](int support, float x1, float x2, float q1, float q2) {
        auto m = beamtest::MakeBeam(4, kE, static_cast<int16_t>(support), kSpring);
        m->loads.PartialLoadX1[3] = x1;
        m->loads.PartialLoadX2[3] = x2;
        m->loads.PartialLoadQ1[3] = q1;
        m->loads.PartialLoadQ2[3] = q2;
        CMoment::SolvePartialLoad(*m, 3);
        return m;
    };
    for (int support = 0; support <= 5; ++support) {
        const auto forward = solve(support, 1, 3, 2, 8);
        const auto reversed = solve(support, 3, 1, 8, 2);
        EXPECT_EQ(forward->analysis.TrapWorkM[3], reversed->analysis.TrapWorkM[3]) << support;
        EXPECT_EQ(forward->analysis.TrapWorkV[3], reversed->analysis.TrapWorkV[3]) << support;
        EXPECT_EQ(forward->analysis.TrapWorkDefl[3], reversed->analysis.TrapWorkDefl[3]) << support;

        // 2..6 m with 4 -> 12 kN/m on a 4 m member: 2..4 m with 4 -> 8 kN/m acts.
        const auto cut = solve(support, 2, 6, 4, 12);
        const auto inside = solve(support, 2, 4, 4, 8);
        for (int j = 0; j <= 50; ++j) {
            EXPECT_NEAR(cut->analysis.TrapWorkM[3][j], inside->analysis.TrapWorkM[3][j], 1e-5) << support;
            EXPECT_NEAR(cut->analysis.TrapWorkV[3][j], inside->analysis.TrapWorkV[3][j], 1e-5) << support;
        }
        const auto beyond = solve(support, 4.5f, 6, 5, 5);
        for (int j = 0; j <= 50; ++j) {
            EXPECT_EQ(beyond->analysis.TrapWorkM[3][j], 0) << support;
            EXPECT_EQ(beyond->analysis.TrapWorkDefl[3][j], 0) << support;
        }
    }
    // Equilibrium of the cut load: end shears differ by the load on the member, 12 kN.
    const auto cut = solve(0, 6, 2, 12, 4);
    EXPECT_NEAR(cut->analysis.TrapWorkV[3][0] - cut->analysis.TrapWorkV[3][50], 12, 1e-4);
}

// Point moment against the force method: every support case, moment, shear and deflection
// at the 51 points and at the stations (the jump at a = 1.93 m lies between points; the two
// stations at it hold one side each).
TEST(PointMoment, EverySupportCaseAgainstTheForceMethod) {
    const double L = 5, M0 = 12, a = 1.93;
    beamref::Loads loads;
    loads.moments = {{M0, a}};
    for (int support = 0; support <= 5; ++support) {
        auto m = beamtest::MakeBeam(static_cast<float>(L), kE, static_cast<int16_t>(support), kSpring);
        m->loads.PointLoadX[4] = static_cast<float>(a);
        m->loads.PointLoad[4] = static_cast<float>(M0);
        m->loads.PointLoadIsMoment[4] = 1;
        CMoment::SetCheckStations(*m);
        CMoment::SplitPointLoads(*m);
        CMoment::SolvePointMoment(*m, 4);
        const beamref::Member ref(support, kSpring, L, loads);
        const Peaks peak = PeakOf(ref, L);
        const auto& an = m->analysis;
        for (int j = 0; j <= 50; ++j) {
            const auto r = ref.At(j * L / 50);
            EXPECT_NEAR(an.MomentWorkM[4][j], r.M, 1e-5 * M0) << support << " j " << j;
            EXPECT_NEAR(an.MomentWorkV[4][j], r.V, 1e-5 * M0 / L) << support << " j " << j;
            EXPECT_NEAR(an.MomentWorkDefl[4][j], WorkOf(r.F), 1e-4 * peak.D) << support << " j " << j;
        }
        for (int k = 0; k <= an.LastStation; ++k) {
            // The two stations at the moment hold one side each.
            const int side = an.StationSide[k];
            const auto r = side != 0 ? ref.At(a, side > 0) : ref.At(L * an.StationXL[k]);
            EXPECT_NEAR(an.MomentWorkMSt[4][k], r.M, 1e-4 * M0) << support << " station " << k;
            EXPECT_NEAR(an.MomentWorkVSt[4][k], r.V, 1e-5 * M0 / L) << support << " station " << k;
        }
    }
}

// Moments at the member ends, by hand: pinned-pinned M at the loaded end, fixed-fixed
// with the moment at a support, the cantilever loaded at its root and at its tip. A fixed end
// takes a moment standing on it whole: the member holds 0 there and all along.
TEST(PointMoment, MomentsAtTheMemberEnds) {
    struct Case {
        int support;
        float a;
        int j;
        double M;  // at diagram point j
    } cases[] = {
        {0, 0, 0, 10},    {0, 0, 25, 5},    {0, 5, 50, -10}, {0, 5, 24, -4.8},
        {2, 0, 0, 0},     {2, 0, 30, 0},    {2, 5, 50, 0},   {4, 0, 0, 0},
        {4, 0, 10, 0},    {4, 5, 49, -10},  {4, 5, 50, 0},
    };
    for (const Case& c : cases) {
        auto m = beamtest::MakeBeam(5, kE, static_cast<int16_t>(c.support));
        m->loads.PointLoadX[1] = c.a;
        m->analysis.PointMoment[1] = 10;
        CMoment::SolvePointMoment(*m, 1);
        EXPECT_NEAR(m->analysis.MomentWorkM[1][c.j], c.M, 1e-5) << c.support << " a " << c.a << " j " << c.j;
    }
    // Cantilever with the moment at its root: no deflection anywhere.
    auto m = beamtest::MakeBeam(5, kE, 4);
    m->analysis.PointMoment[1] = 10;
    CMoment::SolvePointMoment(*m, 1);
    for (float d : m->analysis.MomentWorkDefl[1]) EXPECT_EQ(d, 0);
}

}  // namespace
