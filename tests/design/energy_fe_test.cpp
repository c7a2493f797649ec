// The finite-element energy solution: its convergence on the hardest members it solves.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <cstdio>
#include <vector>

#include "design/ltb/cvipping.h"

using namespace velkona;
namespace cv = velkona::CVipping;

namespace {

constexpr double kE = 210000, kG = kE / 2.6;

// A welded I of two flanges (b x t) and a web, its centroid's and shear centre's heights and
// its monosymmetry by the thin-walled formulas (flanges as plates at their mid-thickness).
struct Welded {
    double bTop, tTop, bBot, tBot, tw, h;
    cv::EnergyBeam Beam(double zgFromBottomFace) const {
        const double hs = h - tTop / 2 - tBot / 2, hw = h - tTop - tBot;
        const double i1 = tTop * bTop * bTop * bTop / 12, i2 = tBot * bBot * bBot * bBot / 12;
        const double iz = i1 + i2 + hw * tw * tw * tw / 12;
        const double it = (bTop * tTop * tTop * tTop + bBot * tBot * tBot * tBot + hw * tw * tw * tw) / 3;
        const double iw = hs * hs * i1 * i2 / (i1 + i2);
        // Heights from the bottom flange's mid-plane: the shear centre, the centroid.
        const double zs = hs * i1 / (i1 + i2);
        const double a1 = bTop * tTop, a2 = bBot * tBot, aw = hw * tw;
        const double zc = (a1 * hs + aw * (hs / 2)) / (a1 + a2 + aw);
        // beta_y = (1/Iy) Int z (y^2 + z^2) dA - 2 z0, z about the centroid upwards, z0 the
        // shear centre's height above the centroid; zj = beta_y / 2 with the top compressed.
        const double iy = a1 * (hs - zc) * (hs - zc) + a2 * zc * zc + aw * hw * hw / 12 + aw * (hs / 2 - zc) * (hs / 2 - zc);
        const double zt = hs - zc, zb = -zc;
        const double intTop = zt * (bTop * bTop * bTop * tTop / 12 + a1 * zt * zt);
        const double intBot = zb * (bBot * bBot * bBot * tBot / 12 + a2 * zb * zb);
        const double intWeb = tw * ((std::pow(zt, 4) - std::pow(zb, 4)) / 4);
        const double betaY = (intTop + intBot + intWeb) / iy - 2 * (zs - zc);
        cv::EnergyBeam b;
        b.EIz = kE * iz;
        b.EIw = kE * iw;
        b.GIt = kG * it;
        // z upwards: beta_y < 0 where the top flange is the larger; zj > 0 with the larger
        // flange compressed.
        b.zjTop = -betaY / 2;
        b.zjBot = betaY / 2;
        b.zg = zgFromBottomFace - tBot / 2 - zs;
        return b;
    }
};

// One knot interval over the whole stretch: the end moments (N mm) and the loads between.
cv::EnergyDiagram Span(double length, double mLeft, double mRight, double q, std::vector<cv::EnergyForce> forces) {
    cv::EnergyDiagram d;
    d.knots = {{0, mLeft, mLeft}, {1, mRight, mRight}};
    for (cv::EnergyForce& f : forces) {
        f.at /= length;
        f.load *= length;
    }
    d.forces = forces;
    if (q != 0) d.spreads.push_back({0, 1, q * length * length, q * length * length});
    return d;
}

}  // namespace

// The element's eigenvalue error falls as h^4 (see the solver's note): halving every element
// divides the change by about 16, and the mesh the program takes lies within kMeshChange of
// the converged value (the limit of the halvings, by Richardson's rule) on the hardest
// members: forces of both signs far below the shear centre of strongly single-symmetric I
// sections with both flange orders compressed along them, close forces of opposite signs,
// forks and held ends, and a stabilising force far below the shear centre.
TEST(EnergyFe, MeshHalvingConvergesAsTheFourthPowerOfTheElement) {
    // Far below the 0.5 % the solution answers for, and above the h^4 error of these members.
    constexpr double kMeshChange = 5e-4;
    const Welded g765{731, 14.2, 192, 27.1, 16.7, 765};
    const Welded g633{454, 24.4, 247, 36.1, 18.4, 633};
    const Welded flipped{192, 27.1, 731, 14.2, 16.7, 765};
    struct Case {
        const char* name;
        cv::EnergyBeam b;
        double length;
        cv::EnergyDiagram d;
    };
    const std::vector<cv::EnergyForce> both{{16617, -218.4e3}, {8023, 73.9e3}};
    const std::vector<Case> cases{
        {"large top flange, loads on the bottom", g765.Beam(0), 29800, Span(29800, -1.2e9, -1.2e9, 19.6, both)},
        {"large top flange, loads on the top", g765.Beam(765), 29800, Span(29800, -1.2e9, -1.2e9, 19.6, both)},
        {"large bottom flange, loads on the bottom", flipped.Beam(0), 29800, Span(29800, -1.2e9, -1.2e9, 19.6, both)},
        {"close opposite forces", g633.Beam(0), 7310, Span(7310, -2e8, -2.5e8, 7.89, {{4874, -150.2e3}, {5374, 192.5e3}})},
        {"a force far below", g633.Beam(-1500), 12000, Span(12000, 0, 0, 0, {{6000, 100e3}})},
    };
    for (const Case& c : cases)
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (held ? ", held ends" : ", forks"));
            std::array<double, 4> f{};
            for (std::size_t r = 0; r < f.size(); ++r) f[r] = cv::EnergyCriticalFactor(c.b, c.length, c.d, held, 1 << r);
            ASSERT_GT(f[3], 0);
            // Each halving lowers the factor (a Ritz solution on a finer mesh), by about 1/16 of
            // the change before.
            for (std::size_t r = 1; r < f.size(); ++r) EXPECT_LE(f[r], f[r - 1] * (1 + 2e-6));
            EXPECT_GT((f[0] - f[1]) / (f[1] - f[2]), 8);
            const double converged = f[3] - (f[2] - f[3]) / 15;
            EXPECT_LT(f[0] / converged - 1, kMeshChange);
        }
}
