// The two routes to the largest eigenvalue of the energy solution's matrix must agree: the
// fast one answers only when it can prove its answer, and the full reduction it falls back
// to is otherwise never reached by a member, so both are checked here directly.
#include "design/energy_eigen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace velkona::energy_eigen {
namespace {

Matrix Assemble(const Block& c, const Block& w) {
    Matrix g{};
    for (int i = 0; i < kTerms; ++i)
        for (int j = 0; j < kTerms; ++j) {
            g[i][kTerms + j] = c[i][j];
            g[kTerms + j][i] = c[i][j];
            g[kTerms + i][kTerms + j] = w[i][j];
        }
    return g;
}

// C diagonal and W = 0: the eigenvalues are +-c_i, the largest is the largest |c_i|.
TEST(EnergyEigen, KnownSpectrumBothRoutes) {
    Block c{}, w{};
    for (int i = 0; i < kTerms; ++i) c[i][i] = (i % 2 ? -1.0 : 1.0) * (1.0 + 0.25 * i);
    const double expected = 1.0 + 0.25 * (kTerms - 1);
    Matrix g = Assemble(c, w);
    EXPECT_NEAR(LargestEigenvalue(g), expected, 1e-13 * expected);
    double mu = 0;
    if (LargestEigenvalueOfBlocks(c, w, mu)) { EXPECT_NEAR(mu, expected, 2e-13 * expected); }
}

// The fast route starts from a fixed shape; where that shape is the vector of a lower
// eigenvalue its Krylov space holds nothing else, and only the bound it has to prove tells it
// missed the largest: it answers the largest or nothing. C = 0 and W = I - y y' / 2 with y the
// start's twist shape: eigenvalue 1 eleven times and 1/2 along y.
TEST(EnergyEigen, AStartOnTheVectorOfALowerEigenvalueGivesTheLargestOrNothing) {
    Block c{}, w{};
    std::array<double, kTerms> y{};
    double norm = 0;
    for (int i = 0; i < kTerms; ++i) norm += std::pow(y[i] = 1.0 / ((i + 1) * (i + 1)), 2);
    for (double& e : y) e /= std::sqrt(norm);
    for (int i = 0; i < kTerms; ++i)
        for (int j = 0; j < kTerms; ++j) w[i][j] = (i == j ? 1.0 : 0.0) - 0.5 * y[i] * y[j];
    Matrix g = Assemble(c, w);
    EXPECT_NEAR(LargestEigenvalue(g), 1.0, 1e-13);
    double mu = 0;
    if (LargestEigenvalueOfBlocks(c, w, mu)) { EXPECT_NEAR(mu, 1.0, 2e-13); }
}

// Random coupling blocks C and symmetric W of the energy solution's scales: where the fast
// route answers, it agrees with the full reduction to 2e-13 relative; it answers for most.
TEST(EnergyEigen, FastRouteAgreesWithTheFullReduction) {
    std::mt19937_64 rng(20261213);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    int answered = 0;
    const int trials = 500;
    for (int t = 0; t < trials; ++t) {
        Block c{}, w{};
        const double scaleW = std::pow(10.0, 3 * u(rng));
        for (int i = 0; i < kTerms; ++i)
            for (int j = 0; j < kTerms; ++j) c[i][j] = u(rng) / (1 + std::abs(i - j));
        for (int i = 0; i < kTerms; ++i)
            for (int j = 0; j <= i; ++j) w[i][j] = w[j][i] = scaleW * u(rng) / (1 + i + j);
        Matrix g = Assemble(c, w);
        const double full = LargestEigenvalue(g);
        double mu = 0;
        if (LargestEigenvalueOfBlocks(c, w, mu)) {
            ++answered;
            EXPECT_NEAR(mu, full, 2e-13 * std::fabs(full) + 1e-300) << t;
        }
    }
    EXPECT_GT(answered, trials / 2);
}

}  // namespace
}  // namespace velkona::energy_eigen
