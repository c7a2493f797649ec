// The two routes to the largest eigenvalue of the energy solution's matrix must agree: the
// fast one answers only when it can prove its answer, and the full reduction it falls back
// to is otherwise never reached by a member, so both are checked here directly.
#include "design/energy_eigen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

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

// Two eigenvalues a hair apart at the top, where the search for the top of the Lanczos
// tridiagonal converges slowest: C diagonal, W = 0, so the eigenvalues are +-c_i; the top pair
// 2 and 2 (1 - gap). The fast route answers the largest, 2, or nothing.
TEST(EnergyEigen, AClosePairAtTheTopGivesTheLargestOrNothing) {
    for (const double gap : {1e-3, 1e-8, 1e-12, 0.0}) {
        SCOPED_TRACE(gap);
        Block c{}, w{};
        for (int i = 0; i < kTerms; ++i) c[i][i] = 1.0 / (i + 1);
        c[0][0] = 2;
        c[3][3] = 2 * (1 - gap);
        double mu = 0;
        if (LargestEigenvalueOfBlocks(c, w, mu)) { EXPECT_NEAR(mu, 2.0, 2e-13 * 2); }
    }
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

// The pencil K v = (1/mu) G v: random K positive definite and symmetric G of the held-ends
// series' kind, and one whose G has its largest eigenvalue's vector orthogonal to the
// twist-only start (G = diag(0 .. 0, W) with W y = y / 2 and 1 elsewhere, K = I). Every answer
// agrees with the full reduction of L^-1 G L^-T to 2e-13 relative.
TEST(EnergyEigen, PencilAgreesWithTheFullReduction) {
    std::mt19937_64 rng(20261214);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<std::pair<Matrix, Matrix>> pencils;  // K, G
    for (int t = 0; t < 200; ++t) {
        Matrix a{}, k{}, g{};
        for (auto& row : a)
            for (double& e : row) e = u(rng);
        for (int i = 0; i < kSize; ++i)
            for (int j = 0; j < kSize; ++j) {
                for (int p = 0; p < kSize; ++p) k[i][j] += a[i][p] * a[j][p];
                k[i][j] += i == j ? 0.5 : 0.0;
            }
        for (int i = 0; i < kSize; ++i)
            for (int j = 0; j <= i; ++j) g[i][j] = g[j][i] = u(rng) / (1 + std::abs(i - j));
        pencils.emplace_back(k, g);
    }
    {
        Matrix k{}, g{};
        std::array<double, kTerms> y{};
        double norm = 0;
        for (int i = 0; i < kTerms; ++i) norm += std::pow(y[i] = 1.0 / ((i + 1) * (i + 1)), 2);
        for (double& e : y) e /= std::sqrt(norm);
        for (int i = 0; i < kSize; ++i) k[i][i] = 1;
        for (int i = 0; i < kTerms; ++i)
            for (int j = 0; j < kTerms; ++j) g[kTerms + i][kTerms + j] = (i == j ? 1.0 : 0.0) - 0.5 * y[i] * y[j];
        pencils.emplace_back(k, g);
    }
    for (std::size_t t = 0; t < pencils.size(); ++t) {
        SCOPED_TRACE(t);
        const auto& [k, g] = pencils[t];
        Matrix l = k;
        ASSERT_TRUE(CholeskyFactor(l));
        // L^-1 G L^-T by plain solves, reduced fully.
        Matrix half = g, scaled{};
        for (int c = 0; c < kSize; ++c)
            for (int r = 0; r < kSize; ++r) {
                for (int p = 0; p < r; ++p) half[r][c] -= l[r][p] * half[p][c];
                half[r][c] /= l[r][r];
            }
        for (int r = 0; r < kSize; ++r)
            for (int c = 0; c < kSize; ++c) {
                double s = half[r][c];
                for (int p = 0; p < c; ++p) s -= l[c][p] * scaled[r][p];
                scaled[r][c] = s / l[c][c];
            }
        for (int r = 0; r < kSize; ++r)
            for (int c = r + 1; c < kSize; ++c) scaled[r][c] = scaled[c][r] = (scaled[r][c] + scaled[c][r]) / 2;
        const double full = LargestEigenvalue(scaled);
        double mu = 0;
        ASSERT_TRUE(LargestEigenvalueOfFactoredPencil(k, l, g, mu));
        EXPECT_NEAR(mu, full, 2e-13 * std::fabs(full));
    }
}

// The route from a nearby twist (another length's): random blocks of the energy solution's
// scales, H = C'C, started from the blocks' own twist disturbed by up to 5 % in each term, from
// a fixed twist, from a few Lanczos steps' twist, and from the twist of a lower eigenvalue. Where it answers, it agrees with the full reduction to
// 2e-13 relative; from the disturbed twist it answers nearly always, and from the lower
// eigenvalue's twist (C = 0, W = I - y y' / 2: 1 eleven times and 1/2 along y) it answers the
// largest or nothing.
TEST(EnergyEigen, RouteFromANearbyTwistAgreesWithTheFullReduction) {
    std::mt19937_64 rng(20261214);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    int tried = 0, answered = 0;
    for (int t = 0; t < 300; ++t) {
        Block c{}, w{}, h{};
        const double scaleW = std::pow(10.0, 3 * u(rng));
        for (int i = 0; i < kTerms; ++i)
            for (int j = 0; j < kTerms; ++j) c[i][j] = u(rng) / (1 + std::abs(i - j));
        for (int i = 0; i < kTerms; ++i)
            for (int j = 0; j <= i; ++j) w[i][j] = w[j][i] = scaleW * u(rng) / (1 + i + j);
        for (int i = 0; i < kTerms; ++i)
            for (int j = 0; j < kTerms; ++j)
                for (int k = 0; k < kTerms; ++k) h[i][j] += c[k][i] * c[k][j];
        Matrix g = Assemble(c, w);
        const double full = LargestEigenvalue(g);
        double mu = 0;
        Half y{};
        // From a few Lanczos steps' twist, and from the fixed twist that falls off with the harmonic.
        if (LargestEigenvalueOfBlocksShort(c, w, h, mu)) { EXPECT_NEAR(mu, full, 2e-13 * std::fabs(full)) << t; }
        for (int i = 0; i < kTerms; ++i) y[i] = 1.0 / ((i + 1) * (i + 1));
        if (LargestEigenvalueFrom(w, h, y, mu)) { EXPECT_NEAR(mu, full, 2e-13 * std::fabs(full)) << t; }
        if (!LargestEigenvalueOfBlocks(c, w, mu, &y)) continue;
        ++tried;
        for (double& e : y) e *= 1 + 0.05 * u(rng);
        if (LargestEigenvalueFrom(w, h, y, mu)) {
            ++answered;
            EXPECT_NEAR(mu, full, 2e-13 * std::fabs(full)) << t;
        }
    }
    EXPECT_GT(answered, tried * 9 / 10);

    Block c{}, w{};
    Half y{};
    double norm = 0;
    for (int i = 0; i < kTerms; ++i) norm += std::pow(y[i] = 1.0 / ((i + 1) * (i + 1)), 2);
    for (double& e : y) e /= std::sqrt(norm);
    for (int i = 0; i < kTerms; ++i)
        for (int j = 0; j < kTerms; ++j) w[i][j] = (i == j ? 1.0 : 0.0) - 0.5 * y[i] * y[j];
    double mu = 0;
    if (LargestEigenvalueFrom(w, c, y, mu)) { EXPECT_NEAR(mu, 1.0, 2e-13); }
}

}  // namespace
}  // namespace velkona::energy_eigen
