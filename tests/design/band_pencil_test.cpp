// The banded pencil's band of 7 (the held ends' pencil) and band of 3 (the twist between forks)
// are solved by vector kernels of their own. Each must give the bits of the plain algorithm, every
// entry's products and sums in the plain order, at every size: the first rows and the last reach
// fewer unknowns than the band, and the kernels take them apart from the rest. The plain
// algorithm is written out here, row by row, and the solution is also checked to solve the system.
#pragma GCC optimize("fp-contract=off")  // the plain sums as written, as the kernels take them

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "design/ltb/band_pencil.h"

namespace bp = velkona::BandPencil;

namespace {

template <std::size_t B>
using Row = std::array<double, B + 1>;
template <std::size_t B>
using BandOf = bp::Band<B>;

// Q(s)'s entry (i, i - d) as the pencil forms it: K - s W, or K - s (W + s H).
template <std::size_t B>
double QEntry(const BandOf<B>& k, const BandOf<B>& w, const BandOf<B>& h, double s, std::size_t i, std::size_t d) {
    if (h.Size() == 0) return k.r[i][d] + (-s) * w.r[i][d];
    return k.r[i][d] - s * (w.r[i][d] + s * h.r[i][d]);
}

// Cholesky row by row: L(i, j) = (Q(i, j) - sum over m = j - 1 down of L(i, m) L(j, m)) / L(j, j).
// The B rows before the first are 1 on the diagonal, 0 off it.
template <std::size_t B>
bool PlainFactor(const BandOf<B>& k, const BandOf<B>& w, const BandOf<B>& h, double s, std::vector<Row<B>>& l) {
    const std::size_t n = k.Size();
    l.assign(n + B, Row<B>{});
    for (std::size_t i = 0; i < B; ++i) l[i][0] = 1;
    for (std::size_t i = 0; i < n; ++i) {
        Row<B>& li = l[B + i];
        for (std::size_t d = B; d >= 1; --d) {
            const Row<B>& lj = l[B + i - d];
            double v = QEntry<B>(k, w, h, s, i, d);
            for (std::size_t e = d + 1; e <= B; ++e) v -= li[e] * lj[e - d];
            li[d] = v / lj[0];
        }
        double pivot = QEntry<B>(k, w, h, s, i, 0);
        for (std::size_t d = 1; d <= B; ++d) pivot -= li[d] * li[d];
        if (!(pivot > 0)) return false;
        li[0] = std::sqrt(pivot);
    }
    return true;
}

// L L' x = y: forward row by row, back from the last row, each row's value taken from the
// unknowns before it.
template <std::size_t B>
void PlainSolve(const std::vector<Row<B>>& l, std::vector<double>& x) {
    const std::size_t n = x.size();
    for (std::size_t i = 0; i < n; ++i) {
        double v = x[i];
        for (std::size_t d = 1; d <= B && d <= i; ++d) v -= l[B + i][d] * x[i - d];
        x[i] = v / l[B + i][0];
    }
    for (std::size_t i = n; i-- > 0;) {
        const double v = x[i] / l[B + i][0];
        x[i] = v;
        for (std::size_t d = 1; d <= B && d <= i; ++d) x[i - d] -= l[B + i][d] * v;
    }
}

// x'Ax row by row: A(i, i) x(i) + A(i, i - 1) 2 x(i - 1) + .., times x(i), summed over the rows.
template <std::size_t B>
double PlainForm(const BandOf<B>& a, const std::vector<double>& x) {
    double f = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        double r = a.r[i][0] * x[i];
        for (std::size_t d = 1; d <= B && d <= i; ++d) r += a.r[i][d] * (2 * x[i - d]);
        f += r * x[i];
    }
    return f;
}

// y = (W + c H) x row by row: row i's sum, then what it adds to the rows before it.
template <std::size_t B>
std::vector<double> PlainPull(const BandOf<B>& w, const BandOf<B>& h, double c, const std::vector<double>& x) {
    const std::size_t n = x.size();
    std::vector<double> y(n);
    const auto a = [&](std::size_t i, std::size_t d) { return h.Size() == 0 ? w.r[i][d] : w.r[i][d] + c * h.r[i][d]; };
    for (std::size_t i = 0; i < n; ++i) {
        double v = a(i, 0) * x[i];
        for (std::size_t d = 1; d <= B && d <= i; ++d) {
            v += a(i, d) * x[i - d];
            y[i - d] += a(i, d) * x[i];
        }
        y[i] = v;
    }
    return y;
}

// A symmetric band of n rows, random off the diagonal within +-spread, `diagonal` and up on it.
template <std::size_t B>
BandOf<B> RandomBand(std::mt19937& random, std::size_t n, double diagonal, double spread) {
    std::uniform_real_distribution<double> off(-spread, spread), on(diagonal, 2 * diagonal);
    BandOf<B> a;
    a.Clear(n);
    for (std::size_t i = 0; i < n; ++i) {
        a.r[i][0] = on(random);
        for (std::size_t d = 1; d <= B && d <= i; ++d) a.r[i][d] = off(random);  // A(i, i - d)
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
constexpr std::array<std::size_t, 12> kSizes7{1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 18, 41};
constexpr std::array<std::size_t, 15> kSizes3{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18, 41};

// The twist's kernels that take several rows a step (the pull two blocks of four, the solution
// six rows forward and four back): past the band by every remainder of eight rows and of six.
constexpr std::array<std::size_t, 25> kStepSizes3{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                  14, 15, 16, 17, 18, 19, 20, 21, 22, 41, 42, 43};

// A pencil of every size, linear (H empty) and quadratic, to `check`. Q(s) is dominant on its
// diagonal for s up to 1 (a diagonal of at least 40 - 1 - 1 = 38 against 2 B entries of at most
// 1 + 0.5 + 0.1 a row): positive definite. At 100 its first diagonal entry (at most 80 - 100)
// is negative.
template <std::size_t B, class Sizes, class Check>
void ForEachPencil(unsigned seed, const Sizes& sizes, const Check& check) {
    std::mt19937 random(seed);
    for (const bool quadratic : {false, true}) {
        for (const std::size_t n : sizes) {
            SCOPED_TRACE(testing::Message() << "n = " << n << (quadratic ? ", quadratic" : ", linear"));
            const BandOf<B> k = RandomBand<B>(random, n, 40, 1), w = RandomBand<B>(random, n, 1, 0.5);
            const BandOf<B> h = quadratic ? RandomBand<B>(random, n, 0.5, 0.1) : BandOf<B>{};
            check(k, w, h, RandomVector(random, n));
        }
    }
}

// A band of 3's factor (rows, as the plain algorithm's) has the plain one's bits.
void ExpectSameFactor(const bp::Bands<3>& factor, const std::vector<Row<3>>& plain) {
    ASSERT_EQ(factor.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i)
        for (std::size_t d = 0; d <= 3; ++d) EXPECT_TRUE(SameBits(factor[i][d], plain[i][d]));
}

// The factor at s = 0, 1 (positive definite) and 100 (not) has the plain algorithm's bits, and
// its solution too, which solves Q x = y, and the largest size read as it is solved is its own.
template <std::size_t B>
void CheckFactorAndSolution(const BandOf<B>& k, const BandOf<B>& w, const BandOf<B>& h, const std::vector<double>& y) {
    const std::size_t n = y.size();
    for (const double s : {0.0, 1.0, 100.0}) {
        SCOPED_TRACE(testing::Message() << "s = " << s);
        std::vector<Row<B>> plain;
        bp::Bands<B> factor;
        const bool plainFactorises = PlainFactor<B>(k, w, h, s, plain);
        ASSERT_EQ(bp::FactorBand<B>(k, w, h, s, factor), plainFactorises);
        EXPECT_EQ(plainFactorises, s < 100);
        bp::Bands<B> scratch;
        EXPECT_EQ(bp::Definite<B>(k, w, h, s, scratch), plainFactorises);
        if (!plainFactorises) continue;
        if constexpr (B == 3) ExpectSameFactor(factor, plain);  // a band of 7 keeps columns
        std::vector<double> x = y, expected = y;
        bp::SolveBand<B>(factor, x);
        PlainSolve<B>(plain, expected);
        EXPECT_TRUE(SameBits(x, expected));
        // The solution with its largest size read as it is solved: the same solution and size.
        std::vector<double> z = y;
        const double largest = bp::SolveLargest<B>(factor, z);
        EXPECT_TRUE(SameBits(z, expected));
        EXPECT_TRUE(SameBits(largest, bp::LargestSize(expected.data(), n)));
        // Wherever the largest lies.
        for (const std::size_t at : {std::size_t{0}, n / 2, n - 1}) {
            std::vector<double> peaked = y;
            peaked[at] += 1e3;
            const std::vector<double> start = peaked;
            PlainSolve<B>(plain, peaked);
            std::vector<double> solved = start;
            EXPECT_TRUE(SameBits(bp::SolveLargest<B>(factor, solved), bp::LargestSize(peaked.data(), n)));
        }
        // And it solves Q x = y.
        for (std::size_t i = 0; i < n; ++i) {
            double qx = 0;
            for (std::size_t j = 0; j < n; ++j) {
                if (i >= j ? i - j > B : j - i > B) continue;
                qx += (i >= j ? QEntry<B>(k, w, h, s, i, i - j) : QEntry<B>(k, w, h, s, j, j - i)) * x[j];
            }
            EXPECT_NEAR(qx, y[i], 1e-12);
        }
    }
}

TEST(WideBandKernels, FactorAndSolutionAreThePlainAlgorithmsBits) {
    ForEachPencil<7>(7, kSizes7, [](const BandOf<7>& k, const BandOf<7>& w, const BandOf<7>& h,
                                    const std::vector<double>& y) { CheckFactorAndSolution<7>(k, w, h, y); });
}

// A factor kept from pencil to pencil (as the solver keeps its own) over sizes that shrink and grow
// again has a fresh factor's bits in the rows it reads, and solves as it does; linear and
// quadratic, a band of 7 and of 3, and after a factorisation that failed part of the way.
template <std::size_t B>
void CheckKeptFactor(unsigned seed) {
    std::mt19937 random(seed);
    bp::Bands<B> kept;
    for (const bool quadratic : {false, true}) {
        for (const std::size_t n : {std::size_t{41}, std::size_t{5}, std::size_t{18}, std::size_t{2}, std::size_t{41}}) {
            SCOPED_TRACE(testing::Message() << "n = " << n << (quadratic ? ", quadratic" : ", linear"));
            const BandOf<B> k = RandomBand<B>(random, n, 40, 1), w = RandomBand<B>(random, n, 1, 0.5);
            const BandOf<B> h = quadratic ? RandomBand<B>(random, n, 0.5, 0.1) : BandOf<B>{};
            EXPECT_FALSE(bp::FactorBand<B>(k, w, h, 100, kept));
            bp::Bands<B> fresh;
            ASSERT_TRUE(bp::FactorBand<B>(k, w, h, 0.5, fresh));
            ASSERT_TRUE(bp::FactorBand<B>(k, w, h, 0.5, kept));
            ASSERT_GE(kept.size(), fresh.size());
            for (std::size_t i = 0; i < fresh.size(); ++i)
                for (std::size_t d = 0; d <= B; ++d) EXPECT_TRUE(SameBits(kept[i][d], fresh[i][d])) << i << ", " << d;
            std::vector<double> x = RandomVector(random, n), expected = x;
            bp::SolveBand<B>(kept, x);
            bp::SolveBand<B>(fresh, expected);
            EXPECT_TRUE(SameBits(x, expected));
        }
    }
}

TEST(PencilKernels, AKeptFactorIsAFreshOnesBits) {
    CheckKeptFactor<3>(19);
    CheckKeptFactor<7>(23);
}

// The linear pencil laid (by columns, Q formed as each is reached) factorises where the rows do,
// to the same bits: the rows are checked against the plain algorithm above. The first rows' entries
// before the first column, which a band of 7 holds too, are read as the rows read them.
TEST(WideBandKernels, LaidFactorIsTheRowsBits) {
    ForEachPencil<7>(13, kSizes7, [](const BandOf<7>& k, const BandOf<7>& w, const BandOf<7>& h,
                                     const std::vector<double>&) {
        if (h.Size() != 0) return;
        BandOf<7> kRows = k, wRows = w;
        for (std::size_t i = 0; i < 7 && i < k.Size(); ++i)
            for (std::size_t d = i + 1; d <= 7; ++d) kRows.r[i][d] = 0.25 * static_cast<double>(d - i);
        BandOf<7> kLaid = kRows, wLaid = wRows;
        bp::Lay(kLaid);
        bp::Lay(wLaid);
        for (const double s : {0.0, 0.5, 1.0, 100.0}) {
            SCOPED_TRACE(testing::Message() << "s = " << s);
            bp::Bands<7> rows, laid;
            const bool factorises = bp::FactorBand<7>(kRows, wRows, h, s, rows);
            ASSERT_EQ(bp::FactorBand<7>(kLaid, wLaid, h, s, laid), factorises);
            EXPECT_EQ(factorises, s < 100);
            if (!factorises) continue;
            ASSERT_EQ(laid.size(), rows.size());
            for (std::size_t j = 0; j < rows.size(); ++j)
                for (std::size_t d = 0; d <= 7 && j + d < rows.size(); ++d)
                    EXPECT_TRUE(SameBits(laid[j][d], rows[j][d])) << "column " << j << ", entry " << d;
        }
    });
}

TEST(WideBandKernels, FormsAndPullAreThePlainAlgorithmsBits) {
    ForEachPencil<7>(11, kSizes7, [](const BandOf<7>& k, const BandOf<7>& w, const BandOf<7>& h,
                                     const std::vector<double>& x) {
        const bp::Forms f = bp::FormsOf<7>(k, w, h, x);
        EXPECT_TRUE(SameBits(f.k, PlainForm<7>(k, x)));
        EXPECT_TRUE(SameBits(f.w, PlainForm<7>(w, x)));
        EXPECT_TRUE(SameBits(f.h, h.Size() != 0 ? PlainForm<7>(h, x) : 0.0));
        std::vector<double> y(x.size());
        bp::Pull<7>(w, h, 1.5, x, y);
        EXPECT_TRUE(SameBits(y, PlainPull<7>(w, h, 1.5, x)));
        if (h.Size() != 0) return;
        // The linear pencil read by diagonals (laid), the same bits; a row written after it is
        // read again once the band is laid again.
        BandOf<7> kLaid = k, wLaid = w;
        bp::Lay(kLaid);
        bp::Lay(wLaid);
        ASSERT_TRUE(kLaid.Laid() && wLaid.Laid());
        const bp::Forms laid = bp::FormsOf<7>(kLaid, wLaid, h, x);
        EXPECT_TRUE(SameBits(laid.k, f.k));
        EXPECT_TRUE(SameBits(laid.w, f.w));
        EXPECT_TRUE(SameBits(laid.h, 0.0));
        std::vector<double> z(x.size());
        bp::Pull<7>(wLaid, h, 1.5, x, z);
        EXPECT_TRUE(SameBits(z, y));
        wLaid.r.back()[0] += 1;
        bp::Lay(wLaid);
        bp::Pull<7>(wLaid, h, 1.5, x, z);
        EXPECT_TRUE(SameBits(z, PlainPull<7>(wLaid, h, 1.5, x)));
        EXPECT_FALSE(SameBits(z, y));
    });
}

// The twist's band of 3 forms Q(s) and W + c H within its kernels: the factor, its solution and
// the pull have the plain algorithm's bits, from Q's entries formed as the plain pencil forms them.
TEST(TwistBandKernels, FactorAndSolutionAreThePlainAlgorithmsBits) {
    ForEachPencil<3>(3, kStepSizes3, [](const BandOf<3>& k, const BandOf<3>& w, const BandOf<3>& h,
                                        const std::vector<double>& y) { CheckFactorAndSolution<3>(k, w, h, y); });
}

TEST(TwistBandKernels, PullIsThePlainAlgorithmsBits) {
    ForEachPencil<3>(5, kStepSizes3, [](const BandOf<3>& k, const BandOf<3>& w, const BandOf<3>& h,
                                    const std::vector<double>& x) {
        (void)k;
        for (const double c : {0.0, 1.5, -2.25}) {
            SCOPED_TRACE(testing::Message() << "c = " << c);
            std::vector<double> y(x.size(), 7.0);  // what was there before is not read
            bp::Pull<3>(w, h, c, x, y);
            EXPECT_TRUE(SameBits(y, PlainPull<3>(w, h, c, x)));
        }
    });
}

// Sums that come out 0, of either sign, at the first rows and the last as anywhere: W, H and x of
// zeros of either sign and a few values, c of either sign and 0; the pull has the plain bits.
TEST(TwistBandKernels, PullKeepsTheSignsOfItsZeros) {
    std::mt19937 random(41);
    const std::array<double, 4> entries{0.0, -0.0, 0.5, -0.5};
    std::uniform_int_distribution<std::size_t> pick(0, entries.size() - 1);
    for (const std::size_t n : kStepSizes3) {
        for (int draw = 0; draw < 6; ++draw) {
            BandOf<3> w, h;
            w.Clear(n);
            h.Clear(n);
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t d = 0; d <= 3 && d <= i; ++d) {
                    w.r[i][d] = entries[pick(random)];
                    h.r[i][d] = entries[pick(random)];
                }
            std::vector<double> x(n);
            for (double& v : x) v = entries[pick(random)];
            for (const double c : {0.0, -0.0, 1.5}) {
                SCOPED_TRACE(testing::Message() << "n = " << n << ", draw " << draw << ", c = " << c);
                std::vector<double> y(n, 7.0);
                bp::Pull<3>(w, h, c, x, y);
                EXPECT_TRUE(SameBits(y, PlainPull<3>(w, h, c, x)));
            }
        }
    }
}

// The twist's forms sum each of a row's four entries apart over the rows (A(i, i - d) 2 x(i - d)
// x(i), the diagonal once), the four sums added at the end, d = 0 first: within rounding of the
// row by row sum, and its bits exactly.
double LaneForm(const BandOf<3>& a, const std::vector<double>& x) {
    std::array<double, 4> lane{};
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t d = 0; d <= 3; ++d)
            if (d <= i) lane[d] += a.r[i][d] * ((d == 0 ? x[i] : 2 * x[i - d]) * x[i]);
    return ((lane[0] + lane[1]) + lane[2]) + lane[3];
}

TEST(TwistBandKernels, FormsAreTheirSumsBits) {
    ForEachPencil<3>(9, kSizes3, [](const BandOf<3>& k, const BandOf<3>& w, const BandOf<3>& h,
                                    const std::vector<double>& x) {
        if (h.Size() == 0) return;  // the linear pencil's forms are the plain rows'
        const bp::Forms f = bp::FormsOf<3>(k, w, h, x);
        EXPECT_TRUE(SameBits(f.k, LaneForm(k, x)));
        EXPECT_TRUE(SameBits(f.w, LaneForm(w, x)));
        EXPECT_TRUE(SameBits(f.h, LaneForm(h, x)));
        EXPECT_NEAR(f.k, PlainForm<3>(k, x), 1e-12 * std::fabs(PlainForm<3>(k, x)) + 1e-300);
    });
}

// The twist scaled as its forms are taken: the quotients Divided writes and the forms of them,
// to the bit, at every size past the band by every remainder of four, linear and quadratic,
// the band of 3 and of 7.
template <std::size_t B, class Sizes>
void CheckScaledForms(unsigned seed, const Sizes& sizes) {
    ForEachPencil<B>(seed, sizes, [](const BandOf<B>& k, const BandOf<B>& w, const BandOf<B>& h,
                                     const std::vector<double>& y) {
        for (const double by : {3.0, -0.7}) {
            SCOPED_TRACE(testing::Message() << "by " << by);
            std::vector<double> x(y.size(), 7.0), plain(y.size());
            bp::Divided(y.data(), by, y.size(), plain.data());
            const bp::Forms f = bp::ScaledForms<B>(k, w, h, y, by, x);
            EXPECT_TRUE(SameBits(x, plain));
            const bp::Forms expected = bp::FormsOf<B>(k, w, h, plain);
            EXPECT_TRUE(SameBits(f.k, expected.k));
            EXPECT_TRUE(SameBits(f.w, expected.w));
            EXPECT_TRUE(SameBits(f.h, expected.h));
        }
    });
}

TEST(PencilKernels, ScaledFormsAreTheQuotientsForms) {
    CheckScaledForms<3>(43, kStepSizes3);
    CheckScaledForms<7>(47, kSizes7);
}

// The iteration's twist scaled by its largest entry: each entry the quotient it would be alone,
// at every remainder of four entries, the divisors' quotients inexact, near overflow and of
// either sign.
TEST(PencilKernels, DividedIsEachEntrysQuotient) {
    std::mt19937 random(13);
    for (const std::size_t n : kSizes3) {
        for (const double by : {3.0, -0.7, 1e-300}) {
            SCOPED_TRACE(testing::Message() << "n = " << n << ", by " << by);
            const std::vector<double> y = RandomVector(random, n);
            std::vector<double> out(n, 7.0), plain(n);
            for (std::size_t i = 0; i < n; ++i) plain[i] = y[i] / by;
            bp::Divided(y.data(), by, n, out.data());
            EXPECT_TRUE(SameBits(out, plain));
        }
    }
}

// The iteration's twist's largest size: the plain largest |x(i)| at every remainder of eight
// entries, wherever the largest lies, of either sign, NaNs passed over, and +0 where every entry is
// a zero of either sign.
TEST(PencilKernels, LargestSizeIsThePlainLargest) {
    std::mt19937 random(37);
    std::uniform_real_distribution<double> value(-1, 1);
    for (std::size_t n = 0; n <= 20; ++n) {
        for (int kind = 0; kind < 4; ++kind) {  // random, with NaNs, the largest negative, zeros
            SCOPED_TRACE(testing::Message() << "n = " << n << ", kind " << kind);
            std::vector<double> x(n);
            for (double& v : x) v = kind == 3 ? (value(random) < 0 ? -0.0 : 0.0) : value(random);
            if (kind == 1)
                for (std::size_t i = 0; i < n; i += 3) x[i] = std::nan("");
            if (kind == 2 && n > 0) x[n / 2] = -4;
            double plain = 0;
            for (const double v : x) plain = std::max(plain, std::fabs(v));
            EXPECT_TRUE(SameBits(bp::LargestSize(x.data(), n), plain));
        }
    }
}

// Where a block's entry (i, j), i >= j, lies in the form the bands store it in: row 3 from its
// diagonal, row 2 from its diagonal, then (1, 1), (1, 0), (0, 0).
std::size_t FormAt(std::size_t i, std::size_t j) {
    if (i == 3) return 3 - j;
    if (i == 2) return 4 + 2 - j;
    return i == 1 ? 9 - j : 10;
}

// Three bands of 3 of `elements` elements for the twist's kernels: the plain ones cleared, the
// kernels' holding anything but in their first node's rows, which they do not write first.
void BeginBands(std::size_t elements, std::array<BandOf<3>, 3>& plain, std::array<BandOf<3>, 3>& band) {
    const std::size_t n = 2 * (elements + 1);
    for (std::size_t m = 0; m < 3; ++m) {
        plain[m].Clear(n);
        band[m].r.assign(n, Row<3>{7, -7, 7, -7});  // not read where written
        band[m].r[0] = {};
        band[m].r[1] = {};
    }
}

void ExpectSameBands(const std::array<BandOf<3>, 3>& band, const std::array<BandOf<3>, 3>& plain) {
    for (std::size_t m = 0; m < 3; ++m)
        for (std::size_t i = 0; i < plain[m].r.size(); ++i)
            for (std::size_t d = 0; d <= 3; ++d) {
                SCOPED_TRACE(testing::Message() << "band " << m << " row " << i << " entry " << d);
                EXPECT_TRUE(SameBits(band[m].r[i][d], plain[m].r[i][d]));
            }
}

// The twist's elements (a 4 x 4 block each, the nodes' value and slope, one node shared with the
// element before) written by TwistRows have the bits of each block added entry by entry to a
// cleared band: -0 parts included (0 + -0 is +0 there), the rows it writes first holding
// anything before, the form's unused entries not read.
TEST(TwistBandKernels, ElementsAreTheirSumsIntoAClearedBand) {
    std::mt19937 random(17);
    std::uniform_real_distribution<double> value(-1, 1);
    for (const std::size_t elements : {std::size_t{1}, std::size_t{2}, std::size_t{7}}) {
        SCOPED_TRACE(testing::Message() << elements << " elements");
        std::array<BandOf<3>, 3> plain, band;
        BeginBands(elements, plain, band);
        for (std::size_t e = 0; e < elements; ++e)
            for (std::size_t m = 0; m < 3; ++m) {
                std::array<double, bp::kRowsForm> form;
                form.fill(std::nan(""));
                for (std::size_t i = 0; i < 4; ++i)
                    for (std::size_t j = 0; j <= i; ++j) {
                        const double v = value(random) < -0.6 ? -0.0 : value(random);
                        form[FormAt(i, j)] = v;
                        plain[m].r[2 * e + i][i - j] += v;
                    }
                bp::TwistRows(form.data(), band[m].r[2 * e].data());
            }
        ExpectSameBands(band, plain);
    }
}

// TwistBlocks' K, W and H are each entry's own sums, in the order its comment gives them, added
// to cleared bands: with and without the added d1 term, and with W left for the caller (then
// added by TwistRows; its rows null, from which a sanitizer build reports any step taken), over
// runs of elements of different lengths and cubics (a run of one, of several, the whole), zeros
// of either sign (the cubic's last coefficient often one, the rest too once, and once beside a
// c2 whose products overflow) and tables whose unused entries hold anything.
TEST(TwistBandKernels, BlocksAreEachEntrysSums) {
    std::mt19937 random(29);
    std::uniform_real_distribution<double> value(-2, 2);
    const auto any = [&] { return value(random) < -1.6 ? -0.0 : value(random); };
    std::array<double, 7 * bp::kRowsForm> n;
    std::array<double, 4 * bp::kRowsForm> d1;
    std::array<double, bp::kRowsForm> over4, over2;
    for (double& v : n) v = any();
    for (double& v : d1) v = any();
    for (double& v : over4) v = any();
    for (double& v : over2) v = any();
    bp::TwistTerms t{};
    t.n = n.data();
    t.d1 = d1.data();
    t.kOver4 = over4.data();
    t.kOver2 = over2.data();
    t.square = 1 + value(random);
    struct Way {
        bool addD1, leftInW;
        std::vector<std::size_t> runs;  // the elements' runs in order
    };
    for (const Way& way : {Way{false, false, {9}}, Way{true, false, {1, 3, 5}}, Way{false, false, {4, 1, 4}},
                           Way{true, false, {9}}, Way{false, true, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
                           Way{true, true, {1, 1, 1, 1, 1, 1, 1, 1, 1}}}) {
        SCOPED_TRACE(testing::Message() << "d1 " << way.addD1 << ", W left " << way.leftInW << ", runs of "
                                        << way.runs.front() << " first");
        constexpr std::size_t elements = 9;
        std::array<BandOf<3>, 3> plain, band;
        BeginBands(elements, plain, band);
        std::vector<bp::TwistElement> el(elements);
        for (std::size_t e = 0; e < elements; ++e) {
            bp::TwistElement& x = el[e];
            for (double& c : x.c) c = any();
            if (e % 2 == 1) x.c[3] = e % 4 == 1 ? 0.0 : -0.0;
            if (e == 3) x.c[0] = x.c[1] = x.c[2] = x.c[3] = -0.0;
            if (e == 7) x.c[0] = x.c[1] = x.c[2] = 0.0;
            if (e == 5) x.c[2] = 1e308;  // square 2 c2 beyond the doubles: 0 c3 no longer takes it out
            x.load0 = any();
            x.load1 = any();
            x.f = any();
            x.h = 0.25 + std::fabs(value(random));
            const double h2 = x.h * x.h, h3 = h2 * x.h;
            const double c0 = x.c[0], c1 = x.c[1], c2 = x.c[2], c3 = x.c[3], sq = t.square;
            // M^2's coefficients, each as the kernel's comment says they are written.
            const std::array<double, 7> mm{sq * c0 * c0,         sq * 2 * c0 * c1,        sq * (2 * c0 * c2 + c1 * c1),
                                           sq * 2 * (c0 * c3 + c1 * c2), sq * (2 * c1 * c3 + c2 * c2), sq * 2 * c2 * c3,
                                           sq * c3 * c3};
            const double over2h = 1 / h2, over4h = over2h * over2h;
            for (std::size_t i = 0; i < 4; ++i)
                for (std::size_t j = 0; j <= i; ++j) {
                    const std::size_t at = FormAt(i, j), slopes = i % 2 + j % 2;
                    const double s = slopes == 0 ? x.h : slopes == 1 ? h2 : h3;
                    const double k = (over4[at] * over4h + over2[at] * over2h) * s;
                    double hsum = 0;
                    for (std::size_t r = 0; r < 7; ++r) hsum += mm[r] * n[bp::kRowsForm * r + at];
                    double wv = (x.load0 * n[at] + x.load1 * n[bp::kRowsForm + at]) * s;
                    if (way.addD1) {
                        double dsum = 0;
                        for (std::size_t r = 0; r < 4; ++r) dsum += x.c[r] * d1[bp::kRowsForm * r + at];
                        wv += x.f * dsum * s;
                    }
                    plain[0].r[2 * e + i][i - j] += k;
                    plain[1].r[2 * e + i][i - j] += wv;
                    plain[2].r[2 * e + i][i - j] += hsum * s;
                }
        }
        std::size_t e = 0;
        for (const std::size_t count : way.runs) {
            std::array<double, bp::kRowsForm> w;
            double* const wr = band[1].r[2 * e].data();
            bp::TwistBlocks(t, el.data() + e, count, way.addD1, w.data(), band[0].r[2 * e].data(),
                            way.leftInW ? nullptr : wr, band[2].r[2 * e].data());
            if (way.leftInW) bp::TwistRows(w.data(), wr);
            e += count;
        }
        ASSERT_EQ(e, elements);
        ExpectSameBands(band, plain);
    }
}

// Entries of Q(s) that come out 0 exactly, of either sign (K's, W's and H's entries +-0 or
// +-0.25, s one that makes k - s (w + s h) cancel, and zero shifts of either sign): the factor
// keeps their signs as the plain one does, to the bit.
TEST(TwistBandKernels, FactorKeepsTheSignsOfItsZeros) {
    std::mt19937 random(31);
    const std::array<double, 4> entries{0.0, -0.0, 0.25, -0.25};
    std::uniform_int_distribution<std::size_t> pick(0, entries.size() - 1);
    constexpr std::size_t n = 13;
    for (int pencil = 0; pencil < 8; ++pencil) {
        std::array<BandOf<3>, 3> kwh;
        for (BandOf<3>& a : kwh) {
            a.Clear(n);
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t d = 1; d <= 3 && d <= i; ++d) a.r[i][d] = entries[pick(random)];
        }
        for (std::size_t i = 0; i < n; ++i) {
            kwh[0].r[i][0] = 8;
            kwh[1].r[i][0] = entries[pick(random)];
            kwh[2].r[i][0] = 0.25;
        }
        for (const double s : {0.0, -0.0, 0.5, 1.0, -2.0}) {
            SCOPED_TRACE(testing::Message() << "pencil " << pencil << ", s = " << s);
            std::vector<Row<3>> plain;
            bp::Bands<3> factor;
            ASSERT_TRUE(PlainFactor<3>(kwh[0], kwh[1], kwh[2], s, plain));
            ASSERT_TRUE(bp::FactorBand<3>(kwh[0], kwh[1], kwh[2], s, factor));
            ExpectSameFactor(factor, plain);
        }
    }
}

// A pencil positive definite at s but for one row, anywhere: the factorisation fails there and
// only there, as the plain one does, and succeeds below; so does the test that keeps no factor.
TEST(TwistBandKernels, FactorFailsAtTheRowThatIsNotPositive) {
    std::mt19937 random(13);
    constexpr std::size_t n = 23;
    const BandOf<3> w = RandomBand<3>(random, n, 1, 0.5), h = RandomBand<3>(random, n, 0.5, 0.1);
    for (const std::size_t weak : {std::size_t{0}, std::size_t{1}, std::size_t{4}, std::size_t{12}, n - 1}) {
        SCOPED_TRACE(testing::Message() << "weak row " << weak);
        BandOf<3> k = RandomBand<3>(random, n, 40, 1);
        // K still dominant on its diagonal there (8 against six entries of at most 1), Q(4)'s
        // diagonal there at most 8 - 4 (1 + 4 0.5) < 0.
        k.r[weak][0] = 8;
        for (const double s : {0.0, 0.5, 1.0, 2.0, 4.0}) {
            SCOPED_TRACE(testing::Message() << "s = " << s);
            std::vector<Row<3>> plain;
            bp::Bands<3> factor;
            const bool plainFactorises = PlainFactor<3>(k, w, h, s, plain);
            EXPECT_EQ(bp::FactorBand<3>(k, w, h, s, factor), plainFactorises);
            EXPECT_EQ(bp::Definite<3>(k, w, h, s, factor), plainFactorises);
            if (s == 0) {
                EXPECT_TRUE(plainFactorises);
            }
            if (s == 4) {
                EXPECT_FALSE(plainFactorises);
            }
            if (plainFactorises) ExpectSameFactor(factor, plain);
        }
    }
}

// A factor orders of magnitude below the start's functional (a twist that a small flange's Wagner
// term makes wave at a factor of 1e-6 of the diagram, read from a start that does little work):
// the shifts step down to it and the bracket closes there, within kBracket below the factor, for
// the linear pencil and for the quadratic one (whose H, small there, moves the factor but
// little). A negative factor nearer 0 than the positive one draws inverse iteration from a low
// shift to its own mode, whose functional stays far above the positive factor: the shifts must
// still bracket the positive one, however long the twist leans the other way. The exact factor
// of a diagonal pencil is that of its weakest row.
TEST(LowestPencilFactor, FindsAFactorFarBelowItsStart) {
    constexpr std::size_t n = 30, weak = 17, other = 9;
    constexpr double wWeak = 1e6, hWeak = 1e3;
    struct Case {
        const char* name;
        double wOther, startOther;  // the row `other`: its w, and its part of the start
    };
    for (const Case c : {Case{"alone", 1, 0}, Case{"beside a nearer negative factor", -4e6, 1e-2}}) {
        for (const bool quadratic : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (quadratic ? ", quadratic" : ", linear"));
            BandOf<3> k, w, h;
            k.Clear(n);
            w.Clear(n);
            if (quadratic) h.Clear(n);
            for (std::size_t i = 0; i < n; ++i) {
                k.r[i][0] = 1 + 0.01 * static_cast<double>(i);
                w.r[i][0] = i == weak ? wWeak : i == other ? c.wOther : 1;
                if (quadratic) h.r[i][0] = i == weak ? hWeak : 0.5;
            }
            // The weakest row's factor: the positive root of k - lambda w - lambda^2 h.
            const double kw = k.r[weak][0];
            const double exact =
                quadratic ? 2 * kw / (wWeak + std::sqrt(wWeak * wWeak + 4 * hWeak * kw)) : kw / wWeak;
            std::vector<std::vector<double>> starts{std::vector<double>(n, 0.0)};
            starts[0][0] = 1;
            starts[0][other] = c.startOther;
            starts[0][weak] = 1e-4;  // a start far from the mode: its functional some 1e5 times the factor
            const double found = bp::LowestPencilFactor<3>(k, w, h, starts);
            EXPECT_LE(found, exact);
            EXPECT_GE(found, exact * (1 - bp::kBracket));
        }
    }
}

}  // namespace
