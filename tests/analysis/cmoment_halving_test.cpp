// The halving that finds where the slope of a moment diagram changes sign stops once the
// middle of its ends rounds to one of them: it must give the t of all 64 halvings, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "analysis/cmoment_internal.h"

namespace velkona::CMoment {
namespace {

// The halving as written before it stopped early: all 64 steps.
template <class Positive>
double AllHalvings(const Positive& positive) {
    double lo = 0, hi = 1;
    const bool rising = positive(0.0);
    for (int i = 0; i < 64; ++i) {
        const double mid = (lo + hi) / 2;
        (positive(mid) == rising ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

void ExpectSameT(double root) {
    const auto above = [root](double t) { return t > root; };
    const auto below = [root](double t) { return t < root; };
    EXPECT_EQ(std::bit_cast<std::uint64_t>(detail::HalveToSignChange(above)), std::bit_cast<std::uint64_t>(AllHalvings(above)))
        << "root " << root;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(detail::HalveToSignChange(below)), std::bit_cast<std::uint64_t>(AllHalvings(below)))
        << "root " << root;
}

// Sign changes at the places where the halving's last steps round: the ends, the middle, the
// powers of two below it (where the spacing of doubles halves), tiny t, and t a unit from 1.
TEST(HalveToSignChange, GivesTheTOfAllHalvingsAtTheRoundingPlaces) {
    const double one = 1.0, tiny = std::numeric_limits<double>::denorm_min();
    for (const double r : {0.0, 1.0, 0.5, 0.25, 0.125, 0x1p-30, 0x1p-60, 0x1p-70, 1e-300, tiny,
                           std::nextafter(one, 0.0), std::nextafter(0.5, 0.0), std::nextafter(0.5, 1.0),
                           std::nextafter(0.25, 0.0), 1.0 / 3, 2.0 / 3, 0.1, 0.9})
        ExpectSameT(r);
}

// A cubic's slope, as the diagram's cubics give it, rounding noise near its root included.
TEST(HalveToSignChange, GivesTheTOfAllHalvingsOnRandomSlopes) {
    std::mt19937_64 rng(20261214);
    std::uniform_real_distribution<double> u(-1, 1);
    std::uniform_int_distribution<int> e(-40, 10);
    for (int n = 0; n < 20000; ++n) {
        const double M0 = std::ldexp(u(rng), e(rng)), M1 = std::ldexp(u(rng), e(rng));
        const double d0 = std::ldexp(u(rng), e(rng)), d1 = std::ldexp(u(rng), e(rng)), h = std::ldexp(1 + u(rng), e(rng));
        const auto positive = [&](double t) {
            const double t2 = t * t;
            return ((6 * t2 - 6 * t) * (M0 - M1) + (3 * t2 - 4 * t + 1) * d0 + (3 * t2 - 2 * t) * d1) / h > 0;
        };
        ASSERT_EQ(std::bit_cast<std::uint64_t>(detail::HalveToSignChange(positive)),
                  std::bit_cast<std::uint64_t>(AllHalvings(positive)))
            << M0 << " " << M1 << " " << d0 << " " << d1 << " " << h;
    }
}

}  // namespace
}  // namespace velkona::CMoment
