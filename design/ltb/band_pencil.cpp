// The banded pencil's kernels (see band_pencil.h): each entry takes the same products and sums
// as it would alone (this file is built with contraction off, and the vector lanes keep each
// entry's operations apart), so every processor gives the same bits.
#include "design/ltb/band_pencil.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace velkona::BandPencil {

// Entry by entry over `count` entries: out = a - c (b + c e), or a + c b where e is null. Each
// entry takes the same products and sums as it would alone (none fused), several entries a
// vector where the processor has them: the same bits on every processor. Q(s) = K - s W - s^2 H
// is (K, W, H, s), the linear K - s W is (K, W, null, -s) (k + (-s) w is k - s w to the bit),
// the pull's W + c H is (W, H, null, c).
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void Combine(const double* __restrict a,
                                                                      const double* __restrict b,
                                                                      const double* __restrict e, double c,
                                                                      std::size_t count, double* __restrict out) {
    if (e == nullptr) {
        for (std::size_t i = 0; i < count; ++i) out[i] = a[i] + c * b[i];
        return;
    }
    for (std::size_t i = 0; i < count; ++i) out[i] = a[i] - c * (b[i] + c * e[i]);
}

// Four doubles a vector (two halves where the processor has no vectors of four).
using Lanes = double __attribute__((vector_size(4 * sizeof(double))));

// The back substitution of a band of 3 from row 3 on (rows of L at l + 4 i): the three
// unknowns a row's value reaches are taken a vector, each x(i - d) - L(i, i - d) v, the same
// product and difference as alone (none fused): the same bits on every processor.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void TwistBack(const double* l, double* x, std::size_t n) {
    for (std::size_t i = n; i-- > 3;) {
        Lanes li;
        std::memcpy(&li, l + 4 * i, sizeof li);
        const double v = x[i] / li[0];
        Lanes reach;
        std::memcpy(&reach, x + i - 3, sizeof reach);
        reach -= Lanes{li[3], li[2], li[1], li[0]} * v;
        std::memcpy(x + i - 3, &reach, sizeof reach);
        x[i] = v;
    }
}

// The twist's forms (a band of 3, all three matrices) four entries of a row a vector: lane d
// sums K(i, i - d) x(i - d) x(i) over the rows (twice off the diagonal), the lanes added at the
// end. Each lane takes the same products and sums on every processor (none fused), so the
// bits do not depend on the processor; they differ from a row's sum taken entry by entry only
// by rounding.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] Forms TwistForms(const double* k, const double* w,
                                                                          const double* h, const double* x,
                                                                          std::size_t n) {
    Lanes sk{}, sw{}, sh{};
    const auto row = [&](std::size_t i, const Lanes& before) {
        // before: x(i), 2 x(i - 1), 2 x(i - 2), 2 x(i - 3).
        const Lanes p = before * x[i];
        Lanes a, b, c;
        std::memcpy(&a, k + 4 * i, sizeof a);
        std::memcpy(&b, w + 4 * i, sizeof b);
        std::memcpy(&c, h + 4 * i, sizeof c);
        sk += a * p;
        sw += b * p;
        sh += c * p;
    };
    // The first rows reach no further than the matrix (the band's entries before its first
    // column are 0, and so are the unknowns taken for them here).
    const auto at = [&](std::size_t i, std::size_t d) { return i >= d ? 2 * x[i - d] : 0.0; };
    for (std::size_t i = 0; i < n && i < 3; ++i) row(i, Lanes{x[i], at(i, 1), at(i, 2), at(i, 3)});
    for (std::size_t i = 3; i < n; ++i) row(i, Lanes{x[i], 2 * x[i - 1], 2 * x[i - 2], 2 * x[i - 3]});
    return {((sk[0] + sk[1]) + sk[2]) + sk[3], ((sw[0] + sw[1]) + sw[2]) + sw[3], ((sh[0] + sh[1]) + sh[2]) + sh[3]};
}

// The largest |x(i)| (a NaN passed over, as std::max passes it over), four a vector: the
// largest of a set is the same whichever way it is read.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] double LargestSize(const double* x, std::size_t n) {
    const Lanes zero{};
    Lanes most{};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        Lanes v;
        std::memcpy(&v, x + i, sizeof v);
        const Lanes size = v < zero ? -v : v;
        most = most < size ? size : most;
    }
    double largest = 0;
    for (std::size_t lane = 0; lane < 4; ++lane) largest = std::max(largest, most[lane]);
    for (; i < n; ++i) largest = std::max(largest, std::fabs(x[i]));
    return largest;
}

// y = A x from row 3 on for a band of 3 (rows of A at a + 4 i), the first rows done: a row's
// sum entry by entry, what it adds to the three before a vector, each y(i - d) + A(i, i - d)
// x(i) the same product and sum as alone (none fused): the same bits on every processor.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void TwistPull(const double* a, const double* x, double* y,
                                                                        std::size_t n) {
    for (std::size_t i = 3; i < n; ++i) {
        Lanes ai;
        std::memcpy(&ai, a + 4 * i, sizeof ai);
        double v = ai[0] * x[i];
        v += ai[1] * x[i - 1];
        v += ai[2] * x[i - 2];
        v += ai[3] * x[i - 3];
        Lanes before;
        std::memcpy(&before, y + i - 3, sizeof before);
        before += Lanes{ai[3], ai[2], ai[1], ai[0]} * x[i];
        std::memcpy(y + i - 3, &before, sizeof before);
        y[i] = v;
    }
}

// The Rayleigh functional: the positive root of k - p w - p^2 h = 0 (k > 0, h >= 0); infinite
// where there is none. The infinity only stands for "no upper end of the bracket yet" inside
// LowestPencilFactor, which never returns it: its ends return lo (finite, below 1e300), a
// closing shift below a finite hi, or 0, and both callers pass on only a finite positive factor.
double RayleighFunctional(const Forms& f) {
    const double root = std::sqrt(f.w * f.w + 4 * f.h * f.k);
    const double denominator = f.w + root;
    return denominator > 0 ? 2 * f.k / denominator : std::numeric_limits<double>::infinity();
}

}  // namespace velkona::BandPencil
