// The banded pencil's kernels (see band_pencil.h): each entry takes the same products and sums
// as it would alone (this file is built with contraction off, and the vector lanes keep each
// entry's operations apart), so every processor gives the same bits.
#include "design/ltb/band_pencil.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <immintrin.h>
#include <limits>
#include <vector>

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
// Lanes chosen or kept (a shuffle's lanes, a mask's).
using Bits = long long __attribute__((vector_size(4 * sizeof(double))));

namespace {

// The largest size of a set of entries (the largest |x(i)|, a NaN passed over, as std::max passes
// it over) is the same whichever way the set is read. A size is x(i) with its sign cleared: -0
// reads +0, which is no larger than the +0 the lanes begin with, as -0 is not.
// Lane by lane the larger of `most` and the sizes of x(i) .. x(i + 3).
[[gnu::always_inline]] inline void Larger(Lanes& most, const double* x) {
    const Bits magnitude{~(1LL << 63), ~(1LL << 63), ~(1LL << 63), ~(1LL << 63)};
    Bits v;
    std::memcpy(&v, x, sizeof v);
    const Lanes size = (Lanes)(v & magnitude);
    most = most < size ? size : most;
}

// The largest of most's lanes and the sizes of x(from) .. x(to - 1).
[[gnu::always_inline]] inline double Largest(const Lanes& most, const double* x, std::size_t from, std::size_t to) {
    double largest = 0;
    for (std::size_t lane = 0; lane < 4; ++lane) largest = std::max(largest, most[lane]);
    for (std::size_t i = from; i < to; ++i) largest = std::max(largest, std::fabs(x[i]));
    return largest;
}

}  // namespace

// L L' x = y for a band of 3 (rows of L at l + 4 (3 + i), see Bands): each step the plain
// algorithm's products and differences in its order, none fused, so every processor gives the
// same bits. Forward, x(i) - L(i, i - 1) x(i - 1) - L(i, i - 2) x(i - 2) - L(i, i - 3) x(i - 3),
// the three unknowns before a row carried in registers rather than read back, six rows a step;
// back, the four unknowns a row reaches carried as one vector (lane d: x(i - d) with what the
// rows after it took off), the row's value taken off the three below it a vector, and the vector
// moved down a lane for the next row, the unknown it now reaches read from memory where no row
// has touched it yet. The solution's largest size is read as its unknowns are known, four at a
// time, and returned.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] double TwistSolve(const double* l, double* x,
                                                                           std::size_t n) {
    const double* const row = l + 12;  // L(i, i - d) at row[4 i + d]
    // The first rows reach fewer unknowns than the band.
    const auto forward = [&](std::size_t i, std::size_t reach) {
        double v = x[i];
        for (std::size_t d = 1; d <= reach; ++d) v -= row[4 * i + d] * x[i - d];
        x[i] = v / row[4 * i];
    };
    const auto back = [&](std::size_t i, std::size_t reach) {
        const double v = x[i] / row[4 * i];
        x[i] = v;
        for (std::size_t d = 1; d <= reach; ++d) x[i - d] -= row[4 * i + d] * v;
    };
    if (n < 5) {
        for (std::size_t i = 0; i < n; ++i) forward(i, std::min<std::size_t>(i, 3));
        for (std::size_t i = n; i-- > 0;) back(i, std::min<std::size_t>(i, 3));
        return Largest(Lanes{}, x, 0, n);
    }
    for (std::size_t i = 0; i < 3; ++i) forward(i, i);
    // The row's value from the three before it (nearest first): three rows a step, each
    // writing over the one of the three it no longer needs.
    const auto solved = [&](std::size_t i, double near, double middle, double far) {
        const double* li = row + 4 * i;
        double v = x[i];
        v -= li[1] * near;
        v -= li[2] * middle;
        v -= li[3] * far;
        v /= li[0];
        x[i] = v;
        return v;
    };
    double a = x[2], b = x[1], c = x[0];  // x(i - 1), x(i - 2), x(i - 3)
    std::size_t i = 3;
    for (; i + 6 <= n; i += 6) {
        c = solved(i, a, b, c);
        b = solved(i + 1, c, a, b);
        a = solved(i + 2, b, c, a);
        c = solved(i + 3, a, b, c);
        b = solved(i + 4, c, a, b);
        a = solved(i + 5, b, c, a);
    }
    for (; i + 3 <= n; i += 3) {
        c = solved(i, a, b, c);
        b = solved(i + 1, c, a, b);
        a = solved(i + 2, b, c, a);
    }
    for (; i < n; ++i) {
        const double v = solved(i, a, b, c);
        c = b;
        b = a;
        a = v;
    }
    // Lane d: x(i - d), from the last row down to row 4 (which reads x(0) as the unknown it
    // moves in); down to row 7 that unknown is the last lane of the four before it.
    Lanes reach{a, b, c, x[n - 4]};
    // The row read after x(i) is written (which it might alias), so an operand read from memory
    // where it is used rather than loaded into a register first.
    const auto step = [&](std::size_t i) {
        const double v = reach[0] / row[4 * i];
        x[i] = v;
        Lanes li;
        std::memcpy(&li, row + 4 * i, sizeof li);
        reach -= li * v;
    };
    const auto stepDown = [&](std::size_t i) {
        step(i);
        Lanes below;
        std::memcpy(&below, x + i - 7, sizeof below);
        reach = __builtin_shuffle(reach, below, Bits{1, 2, 3, 7});
    };
    Lanes most{};
    i = n - 1;
    for (; i >= 10; i -= 4) {
        stepDown(i);
        stepDown(i - 1);
        stepDown(i - 2);
        stepDown(i - 3);
        Larger(most, x + i - 3);
    }
    const std::size_t sized = i + 1;  // the sizes of x(sized) on are in most
    for (; i >= 7; --i) stepDown(i);
    for (; i >= 4; --i) {
        step(i);
        reach = __builtin_shuffle(reach, Lanes{x[i - 4]}, Bits{1, 2, 3, 4});
    }
    x[3] = reach[0];
    x[2] = reach[1];
    x[1] = reach[2];
    x[0] = reach[3];
    for (std::size_t i = 4; i-- > 0;) back(i, i);
    // x(0) .. x(sized - 1), five to ten of them, by vectors that may read an unknown twice.
    Larger(most, x);
    if (sized > 8) Larger(most, x + 4);
    Larger(most, x + sized - 4);
    return Largest(most, x, 0, 0);  // the lanes alone
}

// The twist's forms (a band of 3, all three matrices) four entries of a row a vector: lane d
// sums K(i, i - d) x(i - d) x(i) over the rows (twice off the diagonal), the lanes added at the
// end. Each lane takes the same products and sums on every processor (none fused), so the
// bits do not depend on the processor; they differ from a row's sum taken entry by entry only
// by rounding. Where kScale, x(i) = y(i) / by (each the quotient it would be alone, as Divided
// takes it) is written first, a vector of four a step just ahead of the rows that read it.
namespace {

template <bool kScale>
[[gnu::always_inline]] inline Forms TwistFormsBy(const double* k, const double* w, const double* h, const double* y,
                                                 double by, double* x, std::size_t n) {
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
    std::size_t scaled = 0;  // x written below it
    const auto scale = [&](std::size_t to) {
        for (; scaled < to; ++scaled) x[scaled] = y[scaled] / by;
    };
    if constexpr (kScale) scale(std::min<std::size_t>(n, 4));
    // The first rows reach no further than the matrix (the band's entries before its first
    // column are 0, and so are the unknowns taken for them here).
    const auto at = [&](std::size_t i, std::size_t d) { return i >= d ? 2 * x[i - d] : 0.0; };
    for (std::size_t i = 0; i < n && i < 3; ++i) row(i, Lanes{x[i], at(i, 1), at(i, 2), at(i, 3)});
    // Past them x(i - 3) .. x(i) read a vector, turned and doubled but x(i) (times 1: itself).
    const Lanes twice{1, 2, 2, 2};
    const auto turned = [&](std::size_t i) {
        Lanes before;
        std::memcpy(&before, x + i - 3, sizeof before);
        row(i, __builtin_shuffle(before, Bits{3, 2, 1, 0}) * twice);
    };
    std::size_t i = 3;
    if constexpr (kScale) {
        // Rows i .. i + 3, x(i + 1) .. x(i + 4) written first (x(i) and those before are).
        const Lanes spread{by, by, by, by};
        for (; i + 5 <= n; i += 4) {
            Lanes v;
            std::memcpy(&v, y + i + 1, sizeof v);
            v /= spread;
            std::memcpy(x + i + 1, &v, sizeof v);
            turned(i);
            turned(i + 1);
            turned(i + 2);
            turned(i + 3);
        }
        scaled = std::max(scaled, i + 1);
        scale(n);
    }
#pragma GCC unroll 4
    for (; i < n; ++i) turned(i);
    return {((sk[0] + sk[1]) + sk[2]) + sk[3], ((sw[0] + sw[1]) + sw[2]) + sw[3], ((sh[0] + sh[1]) + sh[2]) + sh[3]};
}

}  // namespace

[[gnu::noinline, gnu::target_clones("avx2", "default")]] Forms TwistForms(const double* k, const double* w,
                                                                          const double* h, const double* x,
                                                                          std::size_t n) {
    // Nothing is written where nothing is scaled.
    return TwistFormsBy<false>(k, w, h, nullptr, 1, const_cast<double*>(x), n);
}

[[gnu::noinline, gnu::target_clones("avx2", "default")]] Forms TwistScaledForms(const double* k, const double* w,
                                                                                const double* h, const double* y,
                                                                                double by, double* x,
                                                                                std::size_t n) {
    return TwistFormsBy<true>(k, w, h, y, by, x, n);
}

// The largest |x(i)| (see Larger), four a vector, every other vector in lanes of its own.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] double LargestSize(const double* x, std::size_t n) {
    Lanes most{}, also{};
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        Larger(most, x + i);
        Larger(also, x + i + 4);
    }
    if (i + 4 <= n) {
        Larger(most, x + i);
        i += 4;
    }
    most = most < also ? also : most;
    return Largest(most, x, i, n);
}

// Each y(i) / by, four a vector: every lane the quotient it would be alone.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void Divided(const double* y, double by, std::size_t n,
                                                                       double* out) {
    const Lanes spread{by, by, by, by};
    std::size_t i = 0;
#pragma GCC unroll 2
    for (; i + 4 <= n; i += 4) {
        Lanes v;
        std::memcpy(&v, y + i, sizeof v);
        v /= spread;
        std::memcpy(out + i, &v, sizeof v);
    }
    for (; i < n; ++i) out[i] = y[i] / by;
}

// ---- the kernels' vectors and scratch ----

namespace {

// The helpers below pass vectors by value; they are always inlined into each copy of a kernel,
// so no call between code built for different processors passes one (the compiler's note on
// that is given at the end of the file, where the copies are made: off from here on).
#pragma GCC diagnostic ignored "-Wpsabi"

[[gnu::always_inline]] inline Lanes Load(const double* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

[[gnu::always_inline]] inline void Store(double* p, const Lanes& v) { std::memcpy(p, &v, sizeof v); }

[[gnu::always_inline]] inline Lanes Spread(double v) { return __builtin_shuffle(Lanes{v}, Bits{}); }

// Where the mask is 0 the product becomes +0, and v - (+0) is v for every v: a step that does
// not reach a lane leaves it as it was, to the bit.
[[gnu::always_inline]] inline Lanes Keep(const Lanes& v, const Bits& mask) { return (Lanes)((Bits)v & mask); }

constexpr Bits kFirst3{-1, -1, -1, 0}, kFirst2{-1, -1, 0, 0}, kFirst1{-1, 0, 0, 0};

// Four rows' entries d = 0 .. 3 turned into four vectors, vector d holding the rows' entries d.
[[gnu::always_inline]] inline void Transpose(const Lanes& r0, const Lanes& r1, const Lanes& r2, const Lanes& r3,
                                             Lanes* out) {
    const Lanes t0 = __builtin_shuffle(r0, r1, Bits{0, 4, 2, 6}), t1 = __builtin_shuffle(r0, r1, Bits{1, 5, 3, 7});
    const Lanes t2 = __builtin_shuffle(r2, r3, Bits{0, 4, 2, 6}), t3 = __builtin_shuffle(r2, r3, Bits{1, 5, 3, 7});
    out[0] = __builtin_shuffle(t0, t2, Bits{0, 1, 4, 5});
    out[1] = __builtin_shuffle(t1, t3, Bits{0, 1, 4, 5});
    out[2] = __builtin_shuffle(t0, t2, Bits{2, 3, 6, 7});
    out[3] = __builtin_shuffle(t1, t3, Bits{2, 3, 6, 7});
}

// The same of four rows at a, a + 8, a + 16, a + 24.
[[gnu::always_inline]] inline void Transpose(const double* a, Lanes* out) {
    Transpose(Load(a), Load(a + 8), Load(a + 16), Load(a + 24), out);
}

// y(j) = A(j, j) x(j) + A(j, j - 1) x(j - 1) + .. + A(j, j - B) x(j - B), then + A(j + 1, j) x(j + 1)
// + .. + A(j + B, j) x(j + B), in the order a row by row pull adds them (the row's own sum, then
// what the rows after it add), those of the matrix alone (entry(i, d): A(i, i - d)).
template <std::size_t B, class Entry>
[[gnu::always_inline]] inline void PullAlone(const Entry& entry, const double* x, double* y, std::size_t n,
                                             std::size_t j) {
    double v = entry(j, 0) * x[j];
    for (std::size_t d = 1; d <= B && d <= j; ++d) v += entry(j, d) * x[j - d];
    for (std::size_t d = 1; d <= B && j + d < n; ++d) v += entry(j + d, d) * x[j + d];
    y[j] = v;
}

// What a kernel keeps while it runs, `size` doubles (only the thread's own; no kernel calls
// another). It only grows: what it held before is never cleared, only written over.
double* Scratch(std::size_t size) {
    thread_local std::vector<double> kept;
    if (kept.size() < size) kept.resize(size);
    return kept.data();
}

}  // namespace

// ---- the twist's band of 3: Q(s) and W + c H formed where they are used ----

namespace {

// What a row of the twist's factor passes on to the rows after it: L(i, i), L(i, i - 1), L(i, i - 2).
struct TwistRow {
    double root, near, middle;
};

// -s for Q's rows (QRow), kept from the compiler, which would fold it back into a difference.
[[gnu::always_inline]] inline Lanes Negated(double s) {
    double negated = -s;
    asm("" : "+x"(negated));
    return Spread(negated);
}

// Row i of Q(s) = K - s W - s^2 H (rows of 4 at k, w, h + 4 i), each entry k - s (w + s h) as
// Combine forms it: k + (w + s h)(-s) is that to the bit (a product's sign is its factors', a
// difference the sum with the operand negated), and the sum takes k from memory where the
// difference would load it first.
[[gnu::always_inline]] inline Lanes QRow(const double* k, const double* w, const double* h, double s,
                                         const Lanes& minus, std::ptrdiff_t at) {
    return (Load(w + at) + s * Load(h + at)) * minus + Load(k + at);
}

// Row i of L from Q's row q and the three rows before it (l1 nearest) into li and L(i, i - 3):
// L(i, i - 3), L(i, i - 2), L(i, i - 1) each less the products with the row before it nearest
// first, over that row's diagonal; the pivot less their squares. False where the pivot is not
// positive.
[[gnu::always_inline]] inline bool TwistRowOf(const Lanes& q, const TwistRow& l1, const TwistRow& l2,
                                              const TwistRow& l3, TwistRow& li, double& a3) {
    a3 = q[3] / l3.root;
    double v = q[2];
    v -= a3 * l2.near;
    const double a2 = v / l2.root;
    v = q[1];
    v -= a2 * l1.near;
    v -= a3 * l1.middle;
    const double a1 = v / l1.root;
    double pivot = q[0];
    pivot -= a1 * a1;
    pivot -= a2 * a2;
    pivot -= a3 * a3;
    if (!(pivot > 0)) return false;
    // The root by the processor's instruction (the correctly rounded root, std::sqrt's bits):
    // std::sqrt would test the pivot for a negative again to set errno. The pivot is taken as
    // the low lane of a vector as its register holds it, the other lane whatever it holds.
    __m128d root;
#if defined(__clang__)
    root = _mm_set_sd(pivot);  // clang cannot tie a double to a vector's register (sanitizer builds)
#else
    asm("" : "=x"(root) : "0"(pivot));
#endif
    li = {_mm_cvtsd_f64(_mm_sqrt_sd(root, root)), a1, a2};
    return true;
}

}  // namespace

// Q(s) = K - s W - s^2 H of a band of 3 (rows of 4 at k, w, h + 4 i) factorised as it is formed,
// Q never written (QRow), and each row of L as FactorBand's loop takes it (rows of L at
// l + 4 (3 + i), the three before the first set here: 1 on the diagonal, 0 off it), what it reads
// of the rows before it read where they were stored (an operand of its product or quotient, no
// register to pass it on).
[[gnu::noinline, gnu::target_clones("avx2", "default")]] bool TwistFactor(const double* k, const double* w,
                                                                          const double* h, double s, std::size_t n,
                                                                          double* l) {
    for (std::size_t i = 0; i < 3; ++i) {
        l[4 * i] = 1;
        l[4 * i + 1] = l[4 * i + 2] = l[4 * i + 3] = 0;
    }
    // Row i at offset 4 i - 4 n from the ends: one count to the end for all four.
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(4 * n);
    k += size;
    w += size;
    h += size;
    double* const end = l + 12 + size;
    const Lanes minus = Negated(s);
#pragma GCC unroll 4
    for (std::ptrdiff_t o = -size; o < 0; o += 4) {
        double* li = end + o;
        TwistRow row;
        double a3;
        if (!TwistRowOf(QRow(k, w, h, s, minus, o), {li[-4], li[-3], li[-2]}, {li[-8], li[-7], 0}, {li[-12], 0, 0},
                        row, a3))
            return false;
        li[0] = row.root;
        li[1] = row.near;
        li[2] = row.middle;
        li[3] = a3;
        asm("" : : : "memory");  // the next row reads these where they are
    }
    return true;
}

// Whether Q(s) of a band of 3 is positive definite, by the same factorisation, the factor not kept:
// what a row reads of the three before it carried in registers, three rows a step, each writing
// over the one of the three it no longer needs.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] bool TwistDefinite(const double* k, const double* w,
                                                                            const double* h, double s,
                                                                            std::size_t n) {
    const Lanes minus = Negated(s);
    const auto factored = [&](std::size_t i, const TwistRow& l1, const TwistRow& l2, const TwistRow& l3,
                              TwistRow& li) {
        double a3;
        return TwistRowOf(QRow(k, w, h, s, minus, static_cast<std::ptrdiff_t>(4 * i)), l1, l2, l3, li, a3);
    };
    TwistRow a{1, 0, 0}, b{1, 0, 0}, c{1, 0, 0};  // rows i - 1, i - 2, i - 3
    std::size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        if (!factored(i, a, b, c, c)) return false;
        if (!factored(i + 1, c, a, b, b)) return false;
        if (!factored(i + 2, b, c, a, a)) return false;
    }
    for (; i < n; ++i) {
        TwistRow next;
        if (!factored(i, a, b, c, next)) return false;
        c = b;
        b = a;
        a = next;
    }
    return true;
}

// y = (W + c H) x for a band of 3 (rows of 4 at w, h + 4 i; h null: W x), each entry w + c h as
// Combine forms it: y(j) = A(j, j) x(j) + A(j, j - 1) x(j - 1) + .. + A(j, j - 3) x(j - 3), then
// + A(j + 1, j) x(j + 1) + .. + A(j + 3, j) x(j + 3), in the order a row by row pull adds them
// (the row's own sum, then what the rows after it add), four y(j) a vector from the band's
// diagonals. The diagonals are never written: four rows formed a vector each and turned in
// registers, the rows after a block's (its entries A(j + d, j)) taken from the next four's
// turned, which the next block reads in its turn.
namespace {

template <bool kQuadratic>
[[gnu::always_inline]] inline void TwistPullBy(const double* w, const double* h, double c, const double* x, double* y,
                                               std::size_t n) {
    if (n < 8) {
        const auto entry = [&](std::size_t i, std::size_t d) {
            if constexpr (kQuadratic) return w[4 * i + d] + c * h[4 * i + d];
            return w[4 * i + d];
        };
        for (std::size_t j = 0; j < n; ++j) PullAlone<3>(entry, x, y, n, j);
        return;
    }
    const Lanes by = Spread(c);
    const auto row = [&](std::size_t i) {
        Lanes a = Load(w + 4 * i);
        if constexpr (kQuadratic) a = a + by * Load(h + 4 * i);
        return a;
    };
    // Rows j .. j + 3's y into out from their diagonals (now; vector d: the diagonal d of rows
    // j .. j + 3) and those of rows j + 4 .. j + 7 (next), which reach past the rows that y reads:
    // row j + 7 only stands in the last lane, which no sum reads. xj: x(j), x(j - 3) .. x(j + 6)
    // readable around it.
    const auto block = [&](const Lanes* now, const Lanes* next, const double* xj, double* out) {
        const Lanes turn1 = __builtin_shuffle(now[1], next[1], Bits{2, 3, 4, 5});
        const Lanes turn3 = __builtin_shuffle(now[3], next[3], Bits{2, 3, 4, 5});
        const Lanes after1 = __builtin_shuffle(now[1], turn1, Bits{1, 4, 3, 6});  // A(j + 1 + r, j + r)
        const Lanes after2 = __builtin_shuffle(now[2], next[2], Bits{2, 3, 4, 5});
        const Lanes after3 = __builtin_shuffle(turn3, next[3], Bits{1, 4, 3, 6});
        Lanes v = now[0] * Load(xj);
        v += now[1] * Load(xj - 1);
        v += now[2] * Load(xj - 2);
        v += now[3] * Load(xj - 3);
        v += after1 * Load(xj + 1);
        v += after2 * Load(xj + 2);
        v += after3 * Load(xj + 3);
        Store(out, v);
    };
    // The first rows and the last reach unknowns outside the matrix, whose terms a row's sum
    // does not have: there they are +0 entries times x = -0, each product -0, which leaves every
    // sum as it was (v + -0 is v, -0 included). The first block's x with three -0 before it.
    double head[10];
    head[0] = head[1] = head[2] = -0.0;
    std::memcpy(head + 3, x, 7 * sizeof(double));
    Lanes even[4], odd[4];
    Transpose(Keep(row(0), kFirst1), Keep(row(1), kFirst2), Keep(row(2), kFirst3), row(3), odd);
    Transpose(row(4), row(5), row(6), row(7), even);
    block(odd, even, head + 3, y);
    // Two blocks a step, each turning the rows the other reads next.
    std::size_t j = 4;
    for (; j + 12 <= n; j += 8) {
        Transpose(row(j + 4), row(j + 5), row(j + 6), row(j + 7), odd);
        block(even, odd, x + j, y + j);
        Transpose(row(j + 8), row(j + 9), row(j + 10), row(j + 11), even);
        block(odd, even, x + j + 4, y + j + 4);
    }
    if (j + 8 <= n) {
        Transpose(row(j + 4), row(j + 5), row(j + 6), row(j + 7), odd);
        block(even, odd, x + j, y + j);
        for (std::size_t d = 0; d < 4; ++d) even[d] = odd[d];
        j += 4;
    }
    if (j == n) return;
    // The last rows (one to seven, their diagonals in even): the last four by a block whose
    // next rows are +0, and where more are left, the four from j (rows past the last +0 too);
    // x from x(base) on, -0 past the last. A row both write is the same there.
    const std::size_t last = n - 4, base = std::min(j, last) - 3;
    double tail[13];
    for (std::size_t t = 0; t < 13; ++t) tail[t] = base + t < n ? x[base + t] : -0.0;
    const Lanes zero[4]{};
    if (j < last) {
        Transpose(row(j + 4), j + 5 < n ? row(j + 5) : Lanes{}, j + 6 < n ? row(j + 6) : Lanes{}, Lanes{}, odd);
        block(even, odd, tail + (j - base), y + j);
    }
    Transpose(row(last), row(last + 1), row(last + 2), row(last + 3), even);
    block(even, zero, tail + (last - base), y + last);
}

}  // namespace

[[gnu::noinline, gnu::target_clones("avx2", "default")]] void TwistPullOf(const double* w, const double* h, double c,
                                                                          const double* x, double* y,
                                                                          std::size_t n) {
    if (h) TwistPullBy<true>(w, h, c, x, y, n);
    else TwistPullBy<false>(w, h, c, x, y, n);
}

// ---- the twist's band of 3: an element's rows ----

namespace {

// Two doubles a vector.
using Pair = double __attribute__((vector_size(2 * sizeof(double))));

// One element's block (its three vectors in the form TwistRows says) added to rows r .. r + 3.
[[gnu::always_inline]] inline void AddRows(const Lanes& row3, const Lanes& row2, const Lanes& low, double* r) {
    const Lanes zero{};
    Store(r + 12, zero + row3);
    // The entry no element reaches +0: its bits cleared.
    Store(r + 8, reinterpret_cast<Lanes>(reinterpret_cast<Bits>(zero + row2) & Bits{-1, -1, -1, 0}));
    Pair before, part{low[0], low[1]};
    std::memcpy(&before, r + 4, sizeof before);
    before += part;
    std::memcpy(r + 4, &before, sizeof before);
    r[0] += low[2];
}

}  // namespace

[[gnu::noinline, gnu::target_clones("avx2", "default")]] void TwistRows(const double* e, double* r) {
    AddRows(Load(e), Load(e + 4), Load(e + 8), r);
}

namespace {

// TwistBlocks over its run, W added to its rows (`toRows`) or left in w, with d1's term or not.
// Each sum begins at 0, so it is never -0 (x + y is -0 only where both are): a term of ±0 leaves
// it as it is. Where c3 is ±0 and square 2 c2 finite (M^2's two last coefficients ±0 then, and
// mm[5] is ±0 only then), the terms of c3 (H's two last, d1's last) are each ±0, the tables being
// finite, and are left out.
template <bool addD1, bool toRows>
[[gnu::always_inline]] inline void BlocksOf(const TwistTerms& t, const TwistElement* e, std::size_t count, double* w,
                                            double* kr, double* wr, double* hr) {
    const double* const n = t.n;
    const double* const d1 = t.d1;
    const double square = t.square;
    const Lanes kOver4[3]{Load(t.kOver4), Load(t.kOver4 + 4), Load(t.kOver4 + 8)};
    const Lanes kOver2[3]{Load(t.kOver2), Load(t.kOver2 + 4), Load(t.kOver2 + 8)};
    for (std::size_t i = 0; i < count; ++i, kr += 8, hr += 8) {
        const TwistElement& el = e[i];
        const double h = el.h, h2 = h * h, h3 = h2 * h;
        // The scales of the three vectors (the unused lanes any).
        const Lanes scale0{h3, h2, h3, h2}, scale1{h, h2, h, h}, scale2{h3, h2, h, h};
        const auto scale = [&](std::size_t v) { return v == 0 ? scale0 : v == 1 ? scale1 : scale2; };
        const double over2 = 1 / h2, over4 = over2 * over2;
        Lanes k[3];
        for (std::size_t v = 0; v < 3; ++v) k[v] = (kOver4[v] * over4 + kOver2[v] * over2) * scale(v);
        AddRows(k[0], k[1], k[2], kr);

        const double c0 = el.c[0], c1 = el.c[1], c2 = el.c[2], c3 = el.c[3];
        const double mm[7]{square * c0 * c0,
                           square * 2 * c0 * c1,
                           square * (2 * c0 * c2 + c1 * c1),
                           square * 2 * (c0 * c3 + c1 * c2),
                           square * (2 * c1 * c3 + c2 * c2),
                           square * 2 * c2 * c3,
                           square * c3 * c3};
        const bool cubic = !((c3 == 0) & (mm[5] == 0));
        Lanes hs[3]{};
        for (std::size_t r = 0; r < 5; ++r)
            for (std::size_t v = 0; v < 3; ++v) hs[v] += mm[r] * Load(n + kRowsForm * r + 4 * v);
        if (cubic)
            for (std::size_t r = 5; r < 7; ++r)
                for (std::size_t v = 0; v < 3; ++v) hs[v] += mm[r] * Load(n + kRowsForm * r + 4 * v);
        AddRows(hs[0] * scale0, hs[1] * scale1, hs[2] * scale2, hr);

        Lanes ws[3];
        for (std::size_t v = 0; v < 3; ++v)
            ws[v] = (el.load0 * Load(n + 4 * v) + el.load1 * Load(n + kRowsForm + 4 * v)) * scale(v);
        if (addD1) {
            Lanes s[3]{};
            for (std::size_t r = 0; r < 3; ++r)
                for (std::size_t v = 0; v < 3; ++v) s[v] += el.c[r] * Load(d1 + kRowsForm * r + 4 * v);
            if (cubic)
                for (std::size_t v = 0; v < 3; ++v) s[v] += c3 * Load(d1 + kRowsForm * 3 + 4 * v);
            for (std::size_t v = 0; v < 3; ++v) ws[v] += el.f * s[v] * scale(v);
        }
        if (toRows) {
            AddRows(ws[0], ws[1], ws[2], wr);
            wr += 8;  // stepped only here: it is null where W is left in w
        } else {
            for (std::size_t v = 0; v < 3; ++v) Store(w + 4 * v, ws[v]);
        }
    }
}

}  // namespace

[[gnu::noinline, gnu::target_clones("avx2", "default")]] void TwistBlocks(const TwistTerms& t, const TwistElement* e,
                                                                          std::size_t count, bool addD1, double* w,
                                                                          double* kr, double* wr, double* hr) {
    if (!wr) {
        if (addD1) BlocksOf<true, false>(t, e, count, w, kr, wr, hr);
        else BlocksOf<false, false>(t, e, count, w, kr, wr, hr);
    } else if (addD1) {
        BlocksOf<true, true>(t, e, count, w, kr, wr, hr);
    } else {
        BlocksOf<false, true>(t, e, count, w, kr, wr, hr);
    }
}

// ---- the held ends' band of 7 ----

[[gnu::noinline, gnu::target_clones("avx2", "default")]] void Zero(double* a, std::size_t count) {
    // A loop of vector stores: memset clears a block this large with a string instruction,
    // one step a byte to the instruction counts the solver is measured by.
    const Lanes zero{};
    std::size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        Store(a + i, zero);
        Store(a + i + 4, zero);
        Store(a + i + 8, zero);
        Store(a + i + 12, zero);
        asm("" : : "r"(a + i) : "memory");  // kept a loop of vector stores
    }
    for (; i + 4 <= count; i += 4) {
        Store(a + i, zero);
        asm("" : : "r"(a + i) : "memory");
    }
    for (; i < count; ++i) a[i] = 0;
}

// The factor of a band of 7 by columns: column j (at c + 8 (7 + j), j from -7 for the unknowns
// before the first) holds L(j, j) and L(j + d, j), d = 1 .. 7. An entry's sum runs over the
// columns before it from the nearest on, as a row's would (L(i, j) = (Q(i, j) - sum over m = j - 1,
// j - 2, .. of L(i, m) L(j, m)) / L(j, j), the pivot Q(j, j) - sum over m of L(j, m)^2), so a
// column is the eight entries' sums a vector: step t takes column j - t's entries from row j on
// times L(j, j - t), lane d only where t <= 7 - d.
namespace {

// The factor of a band of 7 as WideFactor says, Q's column j (Q(j + d, j), d = 0 .. 7) given by
// `column(j, lo, hi)` (lo d = 0 .. 3, hi 4 .. 7) for j from -7: the lanes of rows outside the
// matrix any, and not read before the first.
template <class Column>
[[gnu::always_inline]] inline bool WideFactorBy(const Column& columnOf, std::size_t n, double* c) {
    constexpr std::ptrdiff_t kB = 7;
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(n);
    const auto column = [&](std::ptrdiff_t m) { return c + 8 * (kB + m); };
    // The unknowns before the first: 1 on the diagonal, 0 off it, and the first rows' entries
    // in their columns (Q's entries there, less the sums as every entry).
    for (std::ptrdiff_t m = -kB; m < 0; ++m) {
        double* cm = column(m);
        cm[0] = 1;
        Lanes lo, hi;
        columnOf(m, lo, hi);
        for (std::ptrdiff_t d = 1; d <= kB; ++d) {
            const std::ptrdiff_t i = m + d;
            if (i < 0 || i >= size) {
                cm[d] = 0;
                continue;
            }
            double v = d < 4 ? lo[d] : hi[d - 4];
            for (std::ptrdiff_t t = 1; t <= kB - d; ++t) v -= column(m - t)[d + t] * column(m - t)[t];
            cm[d] = v / cm[0];
        }
    }
    for (std::ptrdiff_t j = 0; j < size; ++j) {
        Lanes lo, hi;
        columnOf(j, lo, hi);
        const double* cm = column(j);
        // Step t: lanes d <= 7 - t (the lanes beyond, masked, read the next column).
        const auto step = [&](int t, const Bits& loMask, bool loMasked, const Bits& hiMask, int hiStep) {
            const double* ct = cm - 8 * t;
            const Lanes by = Spread(ct[t]);
            const Lanes pLo = Load(ct + t) * by;
            lo -= loMasked ? Keep(pLo, loMask) : pLo;
            if (hiStep) hi -= Keep(Load(ct + t + 4) * by, hiMask);
        };
        step(1, kFirst3, false, kFirst3, 1);
        step(2, kFirst3, false, kFirst2, 1);
        step(3, kFirst3, false, kFirst1, 1);
        step(4, kFirst3, false, kFirst1, 0);
        step(5, kFirst3, true, kFirst1, 0);
        step(6, kFirst2, true, kFirst1, 0);
        step(7, kFirst1, true, kFirst1, 0);
        const double pivot = lo[0];
        if (!(pivot > 0)) return false;
        const double root = std::sqrt(pivot);
        const Lanes by = Spread(root);
        lo = __builtin_shuffle(by, lo / by, Bits{0, 5, 6, 7});
        hi /= by;
        Store(column(j), lo);
        Store(column(j) + 4, hi);
    }
    return true;
}

// Column j of a band of 7's rows from row j's (at aj, the next at aj + 8 ..): A(j + d, j), row
// j + d's entry d, d = 0 .. 3 into lo, 4 .. 7 into hi.
[[gnu::always_inline]] inline void ColumnOfRows(const double* aj, Lanes& lo, Lanes& hi) {
    lo = Load(aj);
    hi = Load(aj + 36);
    lo = __builtin_shuffle(lo, Load(aj + 8), Bits{0, 5, 2, 3});
    lo = __builtin_shuffle(lo, Load(aj + 16), Bits{0, 1, 6, 3});
    lo = __builtin_shuffle(lo, Load(aj + 24), Bits{0, 1, 2, 7});
    hi = __builtin_shuffle(hi, Load(aj + 44), Bits{0, 5, 2, 3});
    hi = __builtin_shuffle(hi, Load(aj + 52), Bits{0, 1, 6, 3});
    hi = __builtin_shuffle(hi, Load(aj + 60), Bits{0, 1, 2, 7});
}

// A band of 7's rows (at a + 8 i) by columns: A(j + d, j) at columns[8 (7 + j) + d] for j from -7,
// 0 where row j + d lies outside the matrix.
[[gnu::always_inline]] inline void LayColumns(const double* a, std::size_t n, double* columns) {
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(n);
    // The columns that reach a row outside the matrix: 0, then the rows' entries they reach.
    const auto alone = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
        for (std::ptrdiff_t m = from; m < to; ++m) {
            double* cm = columns + 8 * (7 + m);
            Store(cm, Lanes{});
            Store(cm + 4, Lanes{});
            for (std::ptrdiff_t d = std::max<std::ptrdiff_t>(0, -m); d <= 7 && m + d < size; ++d)
                cm[d] = a[8 * (m + d) + d];
        }
    };
    alone(-7, 0);
    std::ptrdiff_t j = 0;
    // Column j's entries from rows j .. j + 7.
    for (; j + 8 <= size; ++j) {
        Lanes lo, hi;
        ColumnOfRows(a + 8 * j, lo, hi);
        Store(columns + 8 * (7 + j), lo);
        Store(columns + 8 * (7 + j) + 4, hi);
    }
    alone(j, size);
}

}  // namespace

// The factor of a band of 7 by columns: column j (at c + 8 (7 + j), j from -7 for the unknowns
// before the first) holds L(j, j) and L(j + d, j), d = 1 .. 7. An entry's sum runs over the
// columns before it from the nearest on, as a row's would (L(i, j) = (Q(i, j) - sum over m = j - 1,
// j - 2, .. of L(i, m) L(j, m)) / L(j, j), the pivot Q(j, j) - sum over m of L(j, m)^2), so a
// column is the eight entries' sums a vector: step t takes column j - t's entries from row j on
// times L(j, j - t), lane d only where t <= 7 - d.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] bool WideFactor(const double* q, std::size_t n, double* c) {
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(n);
    const auto column = [&](std::ptrdiff_t j, Lanes& lo, Lanes& hi) {
        if (j < 0) {
            // Row j + d's entry d, for the rows of the matrix.
            lo = hi = Lanes{};
            for (std::ptrdiff_t d = 1; d <= 7; ++d) {
                if (j + d < 0 || j + d >= size) continue;
                if (d < 4) lo[d] = q[8 * (j + d) + d];
                else hi[d - 4] = q[8 * (j + d) + d];
            }
            return;
        }
        // The rows past the last are read from the rows kept after it, lanes that reach no
        // entry of the matrix.
        ColumnOfRows(q + 8 * j, lo, hi);
    };
    return WideFactorBy(column, n, c);
}

// The same for the linear pencil K - s W from K's and W's columns (LayColumns), each entry of Q
// k + (-s) w as Combine forms it, formed as its column is reached.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] bool WideFactorLaid(const double* k, const double* w,
                                                                            double s, std::size_t n, double* c) {
    const Lanes by = Spread(-s);
    const auto column = [&](std::ptrdiff_t j, Lanes& lo, Lanes& hi) {
        const std::ptrdiff_t at = 8 * (7 + j);
        lo = Load(k + at) + by * Load(w + at);
        hi = Load(k + at + 4) + by * Load(w + at + 4);
    };
    return WideFactorBy(column, n, c);
}

// Solves L L' x = y in place for a band of 7's columns (WideFactor): forward row by row, each
// x(i) - L(i, i - 1) x(i - 1) - .. in that order, the products L(j + d, j) x(j) taken a column a
// vector as soon as x(j) is known; back column by column, x(j) less L(j + 7, j) x(j + 7) first,
// L(j + 1, j) x(j + 1) last, as the updates came row by row from the last.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void WideSolve(const double* c, double* x, std::size_t n) {
    const double* l = c + 8 * 7;  // column 0
    double* product = Scratch(8 * n);  // L(j + d, j) x(j) at 8 j + d
    const auto solved = [&](std::size_t i, double v) {
        const double xi = v / l[8 * i];
        x[i] = xi;
        const Lanes by = Spread(xi);
        Store(product + 8 * i, Load(l + 8 * i) * by);
        Store(product + 8 * i + 4, Load(l + 8 * i + 4) * by);
    };
    for (std::size_t i = 0; i < n && i < 7; ++i) {
        double v = x[i];
        for (std::size_t d = 1; d <= i; ++d) v -= product[8 * (i - d) + d];
        solved(i, v);
    }
    for (std::size_t i = 7; i < n; ++i) {
        const double* before = product + 8 * i;
        double v = x[i];
        v -= before[-7];
        v -= before[-14];
        v -= before[-21];
        v -= before[-28];
        v -= before[-35];
        v -= before[-42];
        v -= before[-49];
        solved(i, v);
    }
    // The last rows reach fewer than 7 after them.
    std::size_t j = n;
    for (; j > 0 && j + 7 > n; --j) {
        const double* lj = l + 8 * (j - 1);
        double v = x[j - 1];
        for (std::size_t d = n - j; d >= 1; --d) v -= lj[d] * x[j - 1 + d];
        x[j - 1] = v / lj[0];
    }
    for (; j-- > 0;) {
        const double* lj = l + 8 * j;
        // L(j + d, j) x(j + d) at d, kept where the differences read them.
        double* after = product + 8 * j;
        Store(after, Load(lj) * Load(x + j));
        Store(after + 4, Load(lj + 4) * Load(x + j + 4));
        asm("" : : "r"(after) : "memory");  // each difference reads its product there
        double v = x[j];
        v -= after[7];
        v -= after[6];
        v -= after[5];
        v -= after[4];
        v -= after[3];
        v -= after[2];
        v -= after[1];
        x[j] = v / lj[0];
    }
}

namespace {

// x'Ax of a band of 7 for kCount matrices into sums[m], row by row in order as alone: a row's
// sum A(i, i) x(i) + A(i, i - 1) 2 x(i - 1) + .. entry by entry, four rows a vector. entry(m, i, d)
// reads A_m(i, i - d); rows(m, i, d) its rows i .. i + 3 as vectors d[e] of their entries e (lane r:
// row i + r).
template <int kCount, class Entry, class Rows>
[[gnu::always_inline]] inline void WideFormsBy(const Entry& entry, const Rows& rows, const double* x, std::size_t n,
                                               double* sums) {
    const auto row = [&](std::size_t i, std::size_t reach) {
        for (int m = 0; m < kCount; ++m) {
            double r = entry(m, i, 0) * x[i];
            for (std::size_t d = 1; d <= reach; ++d) r += entry(m, i, d) * (2 * x[i - d]);
            sums[m] += r * x[i];
        }
    };
    std::size_t i = 0;
    for (; i < n && i < 7; ++i) row(i, i);
    for (; i + 4 <= n; i += 4) {
        const Lanes xi = Load(x + i);
        Lanes twice[8];
        for (int e = 1; e <= 7; ++e) twice[e] = 2 * Load(x + i - e);
        for (int m = 0; m < kCount; ++m) {
            Lanes d[8];
            rows(m, i, d);
            Lanes s = d[0] * xi;
            for (int e = 1; e <= 7; ++e) s += d[e] * twice[e];
            const Lanes p = s * xi;
            sums[m] += p[0];
            sums[m] += p[1];
            sums[m] += p[2];
            sums[m] += p[3];
        }
    }
    for (; i < n; ++i) row(i, 7);
}

// The diagonals of a band of 7's rows (at a + 8 i): A(i, i - d) at diagonal[d stride + i].
[[gnu::always_inline]] inline void LayDiagonals(const double* a, std::size_t n, std::size_t stride, double* diagonal) {
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        Lanes d[8];
        Transpose(a + 8 * i, d);
        Transpose(a + 8 * i + 4, d + 4);
        double* at = diagonal + i;
        Store(at, d[0]);
        Store(at + stride, d[1]);
        Store(at + 2 * stride, d[2]);
        Store(at + 3 * stride, d[3]);
        Store(at + 4 * stride, d[4]);
        Store(at + 5 * stride, d[5]);
        Store(at + 6 * stride, d[6]);
        Store(at + 7 * stride, d[7]);
    }
    for (; i < n; ++i)
        for (std::size_t e = 0; e < 8; ++e) diagonal[e * stride + i] = a[8 * i + e];
}

// y = A x for a band of 7 from its diagonals (A(i, i - d) at diagonal[d stride + i]): y(j) = A(j, j)
// x(j) + A(j, j - 1) x(j - 1) + .. + A(j, j - 7) x(j - 7), then + A(j + 1, j) x(j + 1) + .. + A(j + 7,
// j) x(j + 7), in that order as the rows added them, four y(j) a vector.
[[gnu::always_inline]] inline void PullOfDiagonals(const double* diagonal, std::size_t stride, const double* x,
                                                   double* y, std::size_t n) {
    const auto entry = [&](std::size_t i, std::size_t d) { return diagonal[d * stride + i]; };
    const auto alone = [&](std::size_t j) { PullAlone<7>(entry, x, y, n, j); };
    std::size_t j = 0;
    for (; j < n && j < 7; ++j) alone(j);
    for (; j + 11 <= n; j += 4) {
        Lanes v = Load(diagonal + j) * Load(x + j);
        for (std::size_t e = 1; e <= 7; ++e) v += Load(diagonal + e * stride + j) * Load(x + j - e);
        for (std::size_t e = 1; e <= 7; ++e) v += Load(diagonal + e * stride + j + e) * Load(x + j + e);
        Store(y + j, v);
    }
    for (; j < n; ++j) alone(j);
}

}  // namespace

// x'Kx, x'Wx (and x'Hx where h is given) of a band of 7 from its rows.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] Forms WideForms(const double* k, const double* w,
                                                                         const double* h, const double* x,
                                                                         std::size_t n) {
    const double* a[3]{k, w, h};
    const auto entry = [&](int m, std::size_t i, std::size_t d) { return a[m][8 * i + d]; };
    const auto rows = [&](int m, std::size_t i, Lanes* d) {
        Transpose(a[m] + 8 * i, d);
        Transpose(a[m] + 8 * i + 4, d + 4);
    };
    double sums[3]{};
    if (h) WideFormsBy<3>(entry, rows, x, n, sums);
    else WideFormsBy<2>(entry, rows, x, n, sums);
    return {sums[0], sums[1], sums[2]};
}

[[gnu::noinline, gnu::target_clones("avx2", "default")]] Forms WideFormsLaid(const double* k, const double* w,
                                                                             std::size_t stride, const double* x,
                                                                             std::size_t n) {
    const double* a[2]{k, w};
    const auto entry = [&](int m, std::size_t i, std::size_t d) { return a[m][d * stride + i]; };
    const auto rows = [&](int m, std::size_t i, Lanes* d) {
        for (std::size_t e = 0; e < 8; ++e) d[e] = Load(a[m] + e * stride + i);
    };
    double sums[2]{};
    WideFormsBy<2>(entry, rows, x, n, sums);
    return {sums[0], sums[1], 0};
}

// y = A x for a band of 7 from its rows: where it is long enough to pay, turned into diagonals
// first (the first rows and the last are read as they are, alone).
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void WidePull(const double* a, const double* x, double* y,
                                                                       std::size_t n) {
    if (n < 18) {
        const auto entry = [&](std::size_t i, std::size_t d) { return a[8 * i + d]; };
        for (std::size_t j = 0; j < n; ++j) PullAlone<7>(entry, x, y, n, j);
        return;
    }
    double* diagonal = Scratch(8 * n);
    LayDiagonals(a, n, n, diagonal);
    PullOfDiagonals(diagonal, n, x, y, n);
}

[[gnu::noinline, gnu::target_clones("avx2", "default")]] void WidePullLaid(const double* a, std::size_t stride,
                                                                           const double* x, double* y, std::size_t n) {
    PullOfDiagonals(a, stride, x, y, n);
}

[[gnu::noinline, gnu::target_clones("avx2", "default")]] void WideLay(const double* a, std::size_t n,
                                                                      double* diagonals, double* columns) {
    LayDiagonals(a, n, n, diagonals);
    LayColumns(a, n, columns);
}

void Lay(Band<7>& a) {
    const std::size_t n = a.Size();
    // They only grow: every entry read is written here (a vector cleared as it grows would be
    // cleared again at every larger mesh).
    if (a.diagonals.size() < 8 * n) a.diagonals.resize(8 * n);
    if (a.columns.size() < 8 * (n + 7)) a.columns.resize(8 * (n + 7));
    if (n > 0) WideLay(Entries(a), n, a.diagonals.data(), a.columns.data());
    a.laid = n;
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
