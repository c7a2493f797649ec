// The tests' own finite-element solution of lateral-torsional buckling (common/fe_ltb.h) against
// closed forms and published exact values: the uniform moment between forks and with both ends
// held, of doubly and single-symmetric sections; Prandtl's and Michell's narrow beams; Anderson
// and Trahair's exact values for the central point load and the uniform load of single-symmetric
// beams between forks at every load height; and the convergence of its mesh.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/fe_ltb.h"

namespace velkona {
namespace {

using testing::fe::CriticalFactor;
using testing::fe::CriticalMoment;
using testing::fe::Ends;
using testing::fe::Section;
using testing::fe::Stretch;

constexpr double kPi = 3.14159265358979323846;
// A closed form the elements represent up to the cubics' interpolation of its wave: 64 elements
// leave 1e-8 of a half sine and 1.1e-7 of the held ends' full wave, the bisection 1e-11.
constexpr double kClosedForm = 1e-6;
// Anderson and Trahair give four figures of a series solution: their last digit and their
// series leave 0.3 % (the elements, an upper bound, lie within 0.1 % of their limit here).
constexpr double kPublished = 0.003;

// An IPE 300 (E 210 000, G = E/2.6): Iz 603.8E+4 mm4, It 20.12E+4 mm4, Iw 125.9E+9 mm6.
Section Ipe300(double zjTop = 0, double zjBot = 0) {
    constexpr double E = 210000, G = E / 2.6;
    return {E * 603.8e4, E * 125.9e9, G * 20.12e4, zjTop, zjBot};
}

// The uniform moment's exact Mcr over l between forks (with zj of the compressed flange):
// zj Pz + sqrt(zj^2 Pz^2 + Pz (GIt + EIw pi^2 / l^2)).
double UniformMomentMcr(const Section& s, double l, double zj) {
    const double pz = kPi * kPi * s.EIz / (l * l);
    return zj * pz + std::sqrt(zj * zj * pz * pz + pz * (s.GIt + s.EIw * kPi * kPi / (l * l)));
}

Stretch Uniform(double l, double m) {
    Stretch s;
    s.length = l;
    s.mLeft = s.mRight = m;
    return s;
}

// Between forks the uniform moment buckles in one half sine wave; with both ends held against
// lateral bending and warping in 1 - cos(2 pi x / l), whose Mcr is that of forks over l/2
// (the length factor 0.5 exact). Both for a doubly symmetric I and for a single-symmetric one of
// either flange compressed (the sign of the moment), whose Wagner term zj enters the closed form.
TEST(FeLtbReference, UniformMomentMeetsTheClosedFormsBetweenForksAndWithHeldEnds) {
    constexpr double l = 6000, m = 1e6;
    struct Case {
        double zjTop, zjBot, moment;
        const char* what;
    };
    const Case cases[] = {{0, 0, m, "doubly symmetric"},
                          {80, -50, m, "single-symmetric, larger flange compressed"},
                          {80, -50, -m, "single-symmetric, smaller flange compressed"},
                          {-120, 95, m, "single-symmetric turned over, smaller flange compressed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Section s = Ipe300(c.zjTop, c.zjBot);
        const double zj = c.moment > 0 ? c.zjTop : c.zjBot;
        const double forks = UniformMomentMcr(s, l, zj), held = UniformMomentMcr(s, l / 2, zj);
        EXPECT_NEAR(CriticalMoment(s, Uniform(l, c.moment), Ends::Forks), forks, kClosedForm * forks);
        EXPECT_NEAR(CriticalMoment(s, Uniform(l, c.moment), Ends::Held), held, kClosedForm * held);
        // The same diagram over 1.6 l is the forks of the buckling length 1.6 l.
        const double stretched = UniformMomentMcr(s, 1.6 * l, zj);
        EXPECT_NEAR(CriticalMoment(s, Uniform(l, c.moment).Stretched(1.6), Ends::Forks), stretched,
                    kClosedForm * stretched);
    }
}

// The narrow rectangular beam (no warping) at its centroid: Prandtl's central point load
// Pcr = 16.94 sqrt(EIz GIt) / l^2 and Michell's uniform load (q l)cr = 28.3 sqrt(EIz GIt) / l^2
// (Timoshenko and Gere, Theory of Elastic Stability, 2nd ed., 6.3).
TEST(FeLtbReference, NarrowBeamsMeetPrandtlAndMichell) {
    const Section s{1, 0, 1, 0, 0};
    Stretch point;
    point.length = 1;
    point.forces.push_back({1, 0.5, 0});
    EXPECT_NEAR(CriticalFactor(s, point, Ends::Forks), 16.94, 0.01);
    Stretch uniform;
    uniform.length = 1;
    uniform.partials.push_back({1, 1, 0, 1, 0});
    EXPECT_NEAR(CriticalFactor(s, uniform, Ends::Forks), 28.3, 0.05);
}

// Anderson, J. M. and Trahair, N. S., Stability of monosymmetric beams and cantilevers, J.
// Struct. Div. ASCE 98 (ST1), 1972, Tables 1 and 2: the critical load of a beam between forks,
// gamma = Q l^2 / sqrt(EIz GIt) for a central point load Q and gamma = q l^3 / sqrt(EIz GIt) for
// a uniform load q, by the beam parameter K = sqrt(pi^2 EIw / (GIt l^2)), the load's height above
// the shear centre eps = (a / l) sqrt(EIz / GIt) (positive above: the top flange's side) and the
// mono-symmetry delta = (beta_x / l) sqrt(EIz / GIt), beta_x = 2 zj (positive: the larger flange
// compressed). eps = +-0.3 is near the flanges of a doubly symmetric I at K = 1 (K / pi = 0.32).
// Left out: K = 0 (no warping, where the twist kinks under a point load that a cubic with a
// continuous slope only approaches) and delta <= -0.3 with the load at or below the shear centre
// at K <= 0.3, where the elements (an upper bound) find a shorter mode of the compressed smaller
// flange below the tables' values.
TEST(FeLtbReference, SingleSymmetricBeamsMeetAndersonAndTrahair) {
    constexpr double K[] = {0.1, 0.3, 1.0, 3.0};
    constexpr double delta[] = {-0.6, -0.3, -0.1, 0, 0.1, 0.3, 0.6};
    constexpr double eps[] = {0.6, 0.3, 0, -0.3, -0.6};
    // [K][eps][delta]
    constexpr double point[4][5][7] = {
        {{4.41, 5.22, 5.87, 6.22, 6.60, 7.44, 8.87},
         {6.07, 7.70, 9.04, 9.77, 10.53, 12.14, 14.70},
         {8.91, 12.92, 15.72, 17.04, 18.32, 20.77, 24.25},
         {14.09, 20.69, 25.52, 27.32, 28.95, 31.87, 35.80},
         {15.55, 21.17, 31.56, 35.43, 38.29, 42.51, 47.35}},
        {{5.24, 6.03, 6.65, 7.00, 7.37, 8.19, 9.63},
         {7.29, 8.78, 9.99, 10.67, 11.38, 12.94, 15.53},
         {11.13, 14.23, 16.57, 17.78, 19.01, 21.47, 25.15},
         {18.28, 23.91, 27.11, 28.62, 30.10, 32.96, 37.10},
         {24.17, 33.60, 37.80, 39.67, 41.45, 44.79, 49.40}},
        {{9.72, 10.80, 11.62, 12.07, 12.54, 13.58, 15.36},
         {12.96, 14.70, 16.04, 16.76, 17.53, 19.19, 21.97},
         {18.21, 21.01, 23.10, 24.22, 25.37, 27.78, 31.62},
         {26.45, 30.49, 33.34, 34.80, 36.27, 39.25, 43.75},
         {37.80, 42.70, 45.95, 47.57, 49.18, 52.38, 57.12}},
        {{34.74, 36.82, 38.29, 39.05, 39.83, 41.45, 44.02},
         {40.64, 43.19, 44.98, 45.91, 46.86, 48.82, 51.91},
         {47.86, 50.94, 53.09, 54.20, 55.33, 57.64, 61.25},
         {56.54, 60.16, 62.67, 63.95, 65.25, 67.89, 71.97},
         {66.71, 70.79, 73.62, 75.05, 76.49, 79.41, 83.87}}};
    constexpr double uniform[4][5][7] = {
        {{8.95, 10.83, 12.31, 13.12, 13.98, 15.84, 19.03},
         {11.36, 14.69, 17.36, 18.81, 20.32, 23.53, 28.70},
         {14.30, 20.79, 25.89, 28.47, 31.04, 36.12, 43.57},
         {21.35, 28.54, 38.61, 42.85, 46.68, 53.59, 62.85},
         {23.21, 34.24, 53.99, 60.49, 65.67, 74.17, 84.78}},
        {{9.83, 11.65, 13.14, 13.97, 14.86, 16.85, 20.35},
         {12.73, 15.83, 18.40, 19.84, 21.38, 24.74, 30.39},
         {17.09, 22.64, 27.18, 29.63, 32.16, 37.37, 45.39},
         {22.86, 32.78, 40.36, 44.09, 47.71, 54.67, 64.53},
         {28.43, 44.86, 56.84, 61.98, 66.65, 75.03, 86.20}},
        {{17.03, 19.50, 21.47, 22.56, 23.73, 26.32, 30.88},
         {21.53, 25.21, 28.15, 29.77, 31.51, 35.30, 41.76},
         {28.11, 33.60, 37.89, 40.22, 42.67, 47.89, 56.35},
         {37.54, 45.34, 51.20, 54.29, 57.47, 64.02, 74.15},
         {50.09, 60.39, 67.74, 71.49, 75.28, 82.89, 94.26}},
        {{59.14, 63.69, 66.97, 68.68, 70.45, 74.14, 80.07},
         {67.22, 72.62, 76.49, 78.52, 80.59, 84.91, 91.79},
         {76.75, 83.10, 87.62, 89.97, 92.37, 97.34, 105.19},
         {87.86, 95.21, 100.41, 103.08, 105.82, 111.43, 120.21},
         {100.59, 108.96, 114.81, 117.81, 120.86, 127.08, 136.72}}};
    int compared = 0;
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t e = 0; e < 5; ++e)
            for (std::size_t d = 0; d < 7; ++d) {
                if (K[k] <= 0.3 && delta[d] <= -0.3 && eps[e] <= 0) continue;
                // EIz = GIt = 1, l = 1: EIw = K^2 / pi^2, a = eps, zj = delta / 2 (the loads sag
                // the beam: the top flange is compressed).
                const Section s{1, K[k] * K[k] / (kPi * kPi), 1, delta[d] / 2, -delta[d] / 2};
                Stretch p;
                p.length = 1;
                p.forces.push_back({1, 0.5, eps[e]});
                Stretch q;
                q.length = 1;
                q.partials.push_back({1, 1, 0, 1, eps[e]});
                const std::string at = "K " + std::to_string(K[k]) + ", eps " + std::to_string(eps[e]) + ", delta " +
                                       std::to_string(delta[d]);
                EXPECT_NEAR(CriticalFactor(s, p, Ends::Forks), point[k][e][d], kPublished * point[k][e][d])
                    << "central point load, " << at;
                EXPECT_NEAR(CriticalFactor(s, q, Ends::Forks), uniform[k][e][d], kPublished * uniform[k][e][d])
                    << "uniform load, " << at;
                compared += 2;
            }
    EXPECT_EQ(compared, 2 * (4 * 5 * 7 - 2 * 3 * 2));
}

// The mesh has converged where the program's members are hardest: a strongly single-symmetric
// girder with loads of both directions far below the shear centre, forces close together and of
// opposite signs, end moments, a moment applied in the span and a partial trapezoidal load
// (nodes at each, and where the moment changes sign): 64 elements within 1e-5 of 128, for
// forks and held ends.
TEST(FeLtbReference, SixtyFourElementsMeetOneHundredTwentyEight) {
    constexpr double E = 210000, G = E / 2.6;
    const Section girder{E * 1.0e8, E * 5e14, G * 3e6, 250, -300};
    Stretch s;
    s.length = 29800;
    s.mLeft = -8e8;
    s.mRight = -6e8;
    s.partials.push_back({19.6, 19.6, 0, 29800, -733});
    s.partials.push_back({-5, 30, 3000, 9000, 400});
    s.forces.push_back({-218.4e3, 16617, -733});
    s.forces.push_back({192.5e3, 16917, -733});
    s.forces.push_back({73.9e3, 8023, -733});
    s.couples.push_back({4e8, 21000});
    for (const Ends ends : {Ends::Forks, Ends::Held}) {
        const double coarse = CriticalFactor(girder, s, ends, 64), fine = CriticalFactor(girder, s, ends, 128);
        EXPECT_GT(coarse, 0);
        EXPECT_NEAR(coarse, fine, 1e-5 * fine);
        // An upper bound: the finer mesh never lies above.
        EXPECT_LE(fine, coarse * (1 + 1e-9));
    }
}

// The statics of a stretch: a part between two places carries the whole's moments at its own
// places, and its end moments take the side of a couple inside it.
TEST(FeLtbReference, APartCarriesTheMomentsOfTheWhole) {
    Stretch s;
    s.length = 10000;
    s.mLeft = 3e7;
    s.mRight = -5e7;
    s.forces.push_back({12e3, 2500, 0});
    s.partials.push_back({4, 9, 1000, 7000, 0});
    s.couples.push_back({2e7, 6000});
    // Hand values: the left reaction of the simply supported span from the loads, then
    // M(x) = end moments' line + R x - sum of the loads' moments to the left of x.
    const double w = 6.5 * 6000, arm = (4 * 6000.0 * 3000 + 5 * 6000.0 * 4000 / 2) / w;  // partial: resultant, from x 1000
    const double r = (12e3 * 7500 + w * (10000 - 1000 - arm) - 2e7) / 10000;
    const auto hand = [&](double x) {
        double m = 3e7 - 8e7 * x / 10000 + r * x;
        if (x > 2500) m -= 12e3 * (x - 2500);
        if (x > 1000) {
            const double t = std::min(x, 7000.0) - 1000, qe = 4 + 5 * t / 6000;
            m -= 4 * t * (x - 1000 - t / 2) + (qe - 4) * t / 2 * (x - 1000 - 2 * t / 3);
        }
        if (x > 6000) m += 2e7;
        return m;
    };
    for (double x : {0.0, 800.0, 2500.0, 4000.0, 5999.0, 6001.0, 8000.0, 10000.0})
        EXPECT_NEAR(s.Moment(x), hand(x), 1e-9 * 1e8) << x;
    const Stretch part = s.Part(2000, 6000);
    EXPECT_NEAR(part.mLeft, hand(2000), 1);
    EXPECT_NEAR(part.mRight, hand(6000 - 1e-9), 1);
    for (double x : {0.0, 300.0, 500.0, 1700.0, 3999.0}) EXPECT_NEAR(part.Moment(x), hand(2000 + x), 1) << x;
    const Stretch after = s.Part(6000, 10000);
    EXPECT_NEAR(after.mLeft, hand(6000 + 1e-9), 1);
}

// An element no shorter than a fiftieth of a division: a moment changing sign a hair from a
// division of a long single-symmetric girder made a sliver element whose stiffness outgrew the
// others by ten orders, and the factor jumped with the number of elements (0.549 at 64, 0.636
// at 128, 0.454 at 192 where 16, 32, 48 and 96 meet at 0.5719). Uniform and point loads of
// both directions far below the shear centre, end moments and a moment in the span.
TEST(FeLtbReference, ASignChangeBesideADivisionLeavesTheFactorConverged) {
    const Section girder{1.174e13, 4.43532e17, 2.77415e10, 120.09, -120.09};
    Stretch s;
    s.length = 20347.6;
    s.mLeft = 446.066e6;
    s.mRight = 302.106e6;
    s.partials.push_back({-15.0733, -15.0733, 0, 20347.6, -81.9897});
    s.forces.push_back({106449, 14525.1, -81.9897});
    s.forces.push_back({-29016.4, 14725.5, -81.9897});
    s.couples.push_back({-49.1364e6, 3457.89});
    const double reference = CriticalFactor(girder, s, Ends::Forks, 48);
    for (const int n : {32, 64, 96, 128, 192, 256})
        EXPECT_NEAR(CriticalFactor(girder, s, Ends::Forks, n), reference, 1e-4 * reference) << n << " elements";
}

}  // namespace
}  // namespace velkona
