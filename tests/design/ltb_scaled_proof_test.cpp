// A ceiling proven for one energy solution answers a diagram that is a multiple of it (the
// combinations of a recalculation under the two expressions' factors of one load case): the
// carried answer must be the solver's own on that diagram.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "design/ltb/cvipping.h"
#include "design/ltb/cvipping_kept.h"

using namespace velkona;
namespace cv = velkona::CVipping;

namespace {

struct Member {
    cv::EnergyBeam beam;
    double length;
    cv::EnergyDiagram d;
    bool held;
};

// A random I between forks or with both ends held: end moments, forces of both signs and a
// partial load, at a load level from far below to far above the shear centre, single-symmetric
// about half the time.
Member RandomMember(std::mt19937& rng) {
    std::uniform_real_distribution<double> u(0, 1);
    Member m;
    m.beam.EIz = 210000 * (2e6 + 4e7 * u(rng));
    m.beam.GIt = 80769 * (5e4 + 2e6 * u(rng));
    m.beam.EIw = 210000 * (2e10 + 5e12 * u(rng));
    m.beam.zg = -400 + 800 * u(rng);
    if (u(rng) < 0.5) {
        m.beam.zjTop = 150 * u(rng);
        m.beam.zjBot = -150 * u(rng);
    }
    m.length = 3000 + 9000 * u(rng);
    m.held = u(rng) < 0.3;
    const double left = (u(rng) - 0.5) * 2e8, right = (u(rng) - 0.5) * 2e8;
    m.d.knots = {{0, left, left}, {1, right, right}};
    for (int i = 0, n = static_cast<int>(4 * u(rng)); i < n; ++i)
        m.d.forces.push_back({0.05 + 0.9 * u(rng), (u(rng) - 0.3) * 2e9});
    const double a = 0.8 * u(rng);
    m.d.spreads.push_back({a, a + 0.2 * u(rng) + 0.05, u(rng) * 3e9, u(rng) * 3e9});
    return m;
}

cv::EnergyDiagram Scaled(const cv::EnergyDiagram& d, double c) {
    cv::EnergyDiagram s = d;
    for (cv::EnergyKnot& k : s.knots) {
        k.left *= c;
        k.right *= c;
    }
    for (cv::EnergyForce& f : s.forces) f.load *= c;
    for (cv::EnergySpread& q : s.spreads) {
        q.q0 *= c;
        q.q1 *= c;
    }
    return s;
}

}  // namespace

// Ceilings from far below to just under the solution (where the solver's own proof is at its
// edge), and scales that leave the diagram's values a few roundings apart: wherever the kept
// proof answers the multiple, the solver alone leaves it unsolved too, or solves a factor at or
// above that ceiling, which the caller does not take.
TEST(LtbScaledProof, ACarriedProofIsTheSolversOwnAnswer) {
    std::mt19937 rng(20261214);
    std::uniform_real_distribution<double> u(0, 1);
    int carried = 0;
    for (int i = 0; i < 300; ++i) {
        const Member m = RandomMember(rng);
        const double factor = cv::EnergyCriticalFactor(m.beam, m.length, m.d, m.held);
        if (!(factor > 0)) continue;
        for (const double below : {0.5, 0.99, 1 - 1e-5, 1 - 5e-6, 1 - 4.5e-6, 1 - 4e-6}) {
            const double c = 0.3 + 3 * u(rng);
            const cv::EnergyDiagram other = Scaled(m.d, c);
            const double ceiling = factor * below;
            const cv::EnergySolutionMemo memo;
            if (cv::KeptEnergyFactor(m.beam, m.length, m.d, m.held, ceiling) != 0) continue;  // not proven
            if (cv::KeptEnergyFactor(m.beam, m.length, other, m.held, ceiling / c) != 0) continue;  // not carried
            ++carried;
            const double own = cv::EnergyCriticalFactor(m.beam, m.length, other, m.held, 1, ceiling / c);
            EXPECT_TRUE(own == 0 || own >= ceiling / c) << "member " << i << " below " << below << ": " << own;
            // A proof answers no higher ceiling: above the solution the multiple is solved.
            const double solved = cv::KeptEnergyFactor(m.beam, m.length, other, m.held, factor * (1 + 1e-3) / c);
            EXPECT_NEAR(solved * c / factor, 1, 1e-5) << "member " << i;
        }
    }
    EXPECT_GT(carried, 500);
}

// The whole member's held ends' solution, proven above the member's own ceiling, is asked again
// without one by the length-factor bound at k = 0.5: solved beside the proof from the pencil
// built for it, it must be what the solver alone gives, to the last bit, and not solved again.
TEST(LtbScaledProof, AHeldSolutionSolvedBesideItsProofIsTheSolversOwn) {
    std::mt19937 rng(20261215);
    int beside = 0;
    for (int i = 0; i < 200; ++i) {
        Member m = RandomMember(rng);
        m.held = true;
        const double factor = cv::EnergyCriticalFactor(m.beam, m.length, m.d, true);
        if (!(factor > 0)) continue;
        const cv::EnergySolutionMemo memo;
        if (cv::KeptEnergyFactor(m.beam, m.length, m.d, true, 0.5 * factor, true) != 0) continue;  // not proven
        ++beside;
        const cv::EnergySolutionCount count;
        EXPECT_EQ(cv::KeptEnergyFactor(m.beam, m.length, m.d, true), factor) << "member " << i;
        EXPECT_EQ(count.Solved(), 0) << "member " << i;
        // A lower ceiling is answered as proven (0) or by the solution, never otherwise.
        const double lower = cv::KeptEnergyFactor(m.beam, m.length, m.d, true, 0.4 * factor);
        EXPECT_TRUE(lower == 0 || lower == factor) << "member " << i << ": " << lower;
    }
    EXPECT_GT(beside, 100);
}
