// The banded pencil's band of 7 (the held ends' pencil) is solved by vector kernels of its own.
// Each must give the bits of the plain algorithm, every entry's products and sums in the plain
// order, at every size: the first rows and the last reach fewer unknowns than the band, and
// the kernels take them apart from the rest. The plain algorithm is written out here, row by
// row, and the solution is also checked to solve the system.
#pragma GCC optimize("fp-contract=off")  // the plain sums as written, as the kernels take them

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "design/ltb/band_pencil.h"

namespace bp = velkona::BandPencil;

namespace {

constexpr std::size_t kB = 7;
using Row = std::array<double, kB + 1>;
using Band7 = bp::Band<kB>;

// Q(s)'s entry (i, i - d) as the pencil forms it: K - s W, or K - s (W + s H).
double QEntry(const Band7& k, const Band7& w, const Band7& h, double s, std::size_t i, std::size_t d) {
    if (h.Size() == 0) return k.r[i][d] + (-s) * w.r[i][d];
    return k.r[i][d] - s * (w.r[i][d] + s * h.r[i][d]);
}

// Cholesky row by row: L(i, j) = (Q(i, j) - sum over m = j - 1 down of L(i, m) L(j, m)) / L(j, j).
// The 7 rows before the first are 1 on the diagonal, 0 off it.
bool PlainFactor(const Band7& k, const Band7& w, const Band7& h, double s, std::vector<Row>& l) {
    const std::size_t n = k.Size();
    l.assign(n + kB, Row{});
    for (std::size_t i = 0; i < kB; ++i) l[i][0] = 1;
    for (std::size_t i = 0; i < n; ++i) {
        Row& li = l[kB + i];
        for (std::size_t d = kB; d >= 1; --d) {
            const Row& lj = l[kB + i - d];
            double v = QEntry(k, w, h, s, i, d);
            for (std::size_t e = d + 1; e <= kB; ++e) v -= li[e] * lj[e - d];
            li[d] = v / lj[0];
        }
        double pivot = QEntry(k, w, h, s, i, 0);
        for (std::size_t d = 1; d <= kB; ++d) pivot -= li[d] * li[d];
        if (!(pivot > 0)) return false;
        li[0] = std::sqrt(pivot);
    }
    return true;
}

// L L' x = y: forward row by row, back from the last row, each row's value taken from the
// unknowns before it.
void PlainSolve(const std::vector<Row>& l, std::vector<double>& x) {
    const std::size_t n = x.size();
    for (std::size_t i = 0; i < n; ++i) {
        double v = x[i];
        for (std::size_t d = 1; d <= kB && d <= i; ++d) v -= l[kB + i][d] * x[i - d];
        x[i] = v / l[kB + i][0];
    }
    for (std::size_t i = n; i-- > 0;) {
        const double v = x[i] / l[kB + i][0];
        x[i] = v;
        for (std::size_t d = 1; d <= kB && d <= i; ++d) x[i - d] -= l[kB + i][d] * v;
    }
}

// x'Ax row by row: A(i, i) x(i) + A(i, i - 1) 2 x(i - 1) + .., times x(i), summed over the rows.
double PlainForm(const Band7& a, const std::vector<double>& x) {
    double f = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        double r = a.r[i][0] * x[i];
        for (std::size_t d = 1; d <= kB && d <= i; ++d) r += a.r[i][d] * (2 * x[i - d]);
        f += r * x[i];
    }
    return f;
}

// y = (W + c H) x row by row: row i's sum, then what it adds to the rows before it.
std::vector<double> PlainPull(const Band7& w, const Band7& h, double c, const std::vector<double>& x) {
    const std::size_t n = x.size();
    std::vector<double> y(n);
    const auto a = [&](std::size_t i, std::size_t d) { return h.Size() == 0 ? w.r[i][d] : w.r[i][d] + c * h.r[i][d]; };
    for (std::size_t i = 0; i < n; ++i) {
        double v = a(i, 0) * x[i];
        for (std::size_t d = 1; d <= kB && d <= i; ++d) {
            v += a(i, d) * x[i - d];
            y[i - d] += a(i, d) * x[i];
        }
        y[i] = v;
    }
    return y;
}

// A symmetric band of n rows, random off the diagonal within +-spread, `diagonal` and up on it.
Band7 RandomBand(std::mt19937& random, std::size_t n, double diagonal, double spread) {
    std::uniform_real_distribution<double> off(-spread, spread), on(diagonal, 2 * diagonal);
    Band7 a;
    a.Clear(n);
    for (std::size_t i = 0; i < n; ++i) {
        a.r[i][0] = on(random);
        for (std::size_t d = 1; d <= kB && d <= i; ++d) a.r[i][d] = off(random);  // A(i, i - d)
    }
    return a;
}

std::vector<double> RandomVector(std::mt19937& random, std::size_t n) {
    std::uniform_real_distribution<double> value(-1, 1);
    std::vector<double> x(n);
    for (double& v : x) v = value(random);
    return x;
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Sizes below the band, at it, and past it by every remainder of four rows.
constexpr std::array<std::size_t, 12> kSizes{1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 18, 41};

// A pencil of every size, linear (H empty) and quadratic, to `check`. Q(s) is dominant on its
// diagonal for s up to 1 (a diagonal of at least 40 - 1 - 1 = 38 against 14 entries of at most
// 1 + 0.5 + 0.1 a row): positive definite. At 100 its first diagonal entry (at most 80 - 100)
// is negative.
template <class Check>
void ForEachPencil(unsigned seed, const Check& check) {
    std::mt19937 random(seed);
    for (const bool quadratic : {false, true}) {
        for (const std::size_t n : kSizes) {
            SCOPED_TRACE(testing::Message() << "n = " << n << (quadratic ? ", quadratic" : ", linear"));
            const Band7 k = RandomBand(random, n, 40, 1), w = RandomBand(random, n, 1, 0.5);
            const Band7 h = quadratic ? RandomBand(random, n, 0.5, 0.1) : Band7{};
            check(k, w, h, RandomVector(random, n));
        }
    }
}

TEST(WideBandKernels, FactorAndSolutionAreThePlainAlgorithmsBits) {
    ForEachPencil(7, [](const Band7& k, const Band7& w, const Band7& h, const std::vector<double>& y) {
        const std::size_t n = y.size();
        for (const double s : {0.0, 1.0, 100.0}) {
            SCOPED_TRACE(testing::Message() << "s = " << s);
            std::vector<Row> plain;
            bp::Bands<kB> factor;
            const bool plainFactorises = PlainFactor(k, w, h, s, plain);
            ASSERT_EQ(bp::FactorBand<kB>(k, w, h, s, factor), plainFactorises);
            EXPECT_EQ(plainFactorises, s < 100);
            if (!plainFactorises) continue;
            std::vector<double> x = y, expected = y;
            bp::SolveBand<kB>(factor, x);
            PlainSolve(plain, expected);
            EXPECT_TRUE(SameBits(x, expected));
            // And it solves Q x = y.
            for (std::size_t i = 0; i < n; ++i) {
                double qx = 0;
                for (std::size_t j = 0; j < n; ++j) {
                    if (i >= j ? i - j > kB : j - i > kB) continue;
                    qx += (i >= j ? QEntry(k, w, h, s, i, i - j) : QEntry(k, w, h, s, j, j - i)) * x[j];
                }
                EXPECT_NEAR(qx, y[i], 1e-12);
            }
        }
    });
}

TEST(WideBandKernels, FormsAndPullAreThePlainAlgorithmsBits) {
    ForEachPencil(11, [](const Band7& k, const Band7& w, const Band7& h, const std::vector<double>& x) {
        const bp::Forms f = bp::FormsOf<kB>(k, w, h, x);
        EXPECT_TRUE(SameBits(f.k, PlainForm(k, x)));
        EXPECT_TRUE(SameBits(f.w, PlainForm(w, x)));
        EXPECT_TRUE(SameBits(f.h, h.Size() != 0 ? PlainForm(h, x) : 0.0));
        std::vector<double> y(x.size());
        bp::Pull<kB>(w, h, 1.5, x, y);
        EXPECT_TRUE(SameBits(y, PlainPull(w, h, 1.5, x)));
    });
}

}  // namespace
