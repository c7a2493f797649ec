#include "design/energy_eigen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

// The quads below (four doubles as one vector) pass only between functions of this file that
// are inlined into the routine that uses them, so no call crosses the vector ABI GCC warns of.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace velkona::energy_eigen {

namespace {

// Cholesky factor (lower, in place) of a symmetric matrix; false when it is not positive
// definite. With `flat` above 0 the matrix is taken as positive semi-definite but for
// rounding: a pivot at or below flat times the largest diagonal entry makes its column 0.
template <std::size_t N>
bool Cholesky(std::array<std::array<double, N>, N>& a, double flat = 0) {
    constexpr int n = static_cast<int>(N);
    double largest = 0;
    for (int j = 0; j < n && flat > 0; ++j) largest = std::max(largest, a[j][j]);
    for (int j = 0; j < n; ++j) {
        double djj = a[j][j];
        for (int k = 0; k < j; ++k) djj -= a[j][k] * a[j][k];
        if (flat > 0 && !(djj > flat * largest)) {
            for (int i = j; i < n; ++i) a[i][j] = 0;
            continue;
        }
        if (!(djj > 0)) return false;
        const double ljj = std::sqrt(djj);
        a[j][j] = ljj;
        for (int i = j + 1; i < n; ++i) {
            double s = a[i][j];
            for (int k = 0; k < j; ++k) s -= a[i][k] * a[j][k];
            a[i][j] = s / ljj;
        }
    }
    return true;
}

// Four doubles that the vector unit takes at once: a row of a block is kQuads of them. Every
// step on them is one rounding per lane, exactly as the same step on the four doubles alone.
using Quad = double __attribute__((vector_size(32)));
constexpr int kQuads = kTerms / 4;
static_assert(kTerms % 4 == 0);

Quad Load(const double* p) {
    Quad q;
    std::memcpy(&q, p, sizeof q);
    return q;
}
void Store(double* p, const Quad& q) { std::memcpy(p, &q, sizeof q); }

// row += f * other over the quads from `first` on.
void AddScaled(double* row, double f, const double* other, int first = 0) {
    for (int q = first; q < kQuads; ++q) Store(row + 4 * q, Load(row + 4 * q) + f * Load(other + 4 * q));
}

// v := L^-1 v for the lower factor l.
void ForwardSolve(const Matrix& l, std::array<double, kSize>& v) {
    for (int i = 0; i < kSize; ++i) {
        for (int p = 0; p < i; ++p) v[i] -= l[i][p] * v[p];
        v[i] /= l[i][i];
    }
}

}  // namespace

bool CholeskyFactor(Matrix& k) { return Cholesky(k); }

void SemiDefiniteFactor(Block& a, double flat) { Cholesky(a, flat); }

namespace {

// The pencil's largest eigenvalue by reducing L^-1 G L^-T fully.
double LargestOfPencilByReduction(const Matrix& l, const Matrix& g) {
    Matrix half{};  // L^-1 G, column by column
    for (int c = 0; c < kSize; ++c) {
        std::array<double, kSize> col{};
        for (int r = 0; r < kSize; ++r) col[r] = g[r][c];
        ForwardSolve(l, col);
        for (int r = 0; r < kSize; ++r) half[r][c] = col[r];
    }
    Matrix scaled{};  // L^-1 G L^-T = (L^-1 (L^-1 G)')', symmetric but for rounding
    for (int r = 0; r < kSize; ++r) {
        std::array<double, kSize> row = half[r];
        ForwardSolve(l, row);
        scaled[r] = row;
    }
    for (int r = 0; r < kSize; ++r)
        for (int c = r + 1; c < kSize; ++c) scaled[r][c] = scaled[c][r] = (scaled[r][c] + scaled[c][r]) / 2;
    return LargestEigenvalue(scaled);
}

}  // namespace

// Largest eigenvalue of the symmetric matrix a (destroyed). Only the one eigenvalue is
// needed, so the matrix is reduced to tridiagonal form by Householder reflections and the
// eigenvalue is bracketed by bisection on the Sturm sequence (the number of eigenvalues
// below a trial value), to the last bits of the double.
double LargestEigenvalue(Matrix& a) {
    constexpr int n = kSize;
    std::array<double, n> d{}, e{};  // diagonal, and e[i] the entry between rows i-1 and i
    for (int i = n - 1; i > 0; --i) {
        const int l = i - 1;
        double scale = 0;
        for (int k = 0; k <= l; ++k) scale += std::fabs(a[i][k]);
        if (l == 0 || scale == 0) {
            e[i] = a[i][l];
            continue;
        }
        double h = 0;
        for (int k = 0; k <= l; ++k) {
            a[i][k] /= scale;
            h += a[i][k] * a[i][k];
        }
        const double f = a[i][l];
        const double g = f >= 0 ? -std::sqrt(h) : std::sqrt(h);
        e[i] = scale * g;
        h -= f * g;
        a[i][l] = f - g;
        // p = A u / h, then K = u.p / 2h, then q = p - K u, then A -= u q' + q u'.
        std::array<double, n> p{};
        double up = 0;
        for (int j = 0; j <= l; ++j) {
            double s = 0;
            for (int k = 0; k <= j; ++k) s += a[j][k] * a[i][k];
            for (int k = j + 1; k <= l; ++k) s += a[k][j] * a[i][k];
            p[j] = s / h;
            up += p[j] * a[i][j];
        }
        const double kk = up / (h + h);
        for (int j = 0; j <= l; ++j) p[j] -= kk * a[i][j];
        for (int j = 0; j <= l; ++j)
            for (int k = 0; k <= j; ++k) a[j][k] -= a[i][j] * p[k] + p[j] * a[i][k];
    }
    for (int i = 0; i < n; ++i) d[i] = a[i][i];

    // Gershgorin bounds of the tridiagonal matrix.
    double lo = d[0], hi = d[0], norm = 0;
    for (int i = 0; i < n; ++i) {
        const double r = (i > 0 ? std::fabs(e[i]) : 0) + (i + 1 < n ? std::fabs(e[i + 1]) : 0);
        lo = std::min(lo, d[i] - r);
        hi = std::max(hi, d[i] + r);
        norm = std::max(norm, std::fabs(d[i]) + r);
    }
    if (!(norm > 0)) return 0;
    // Number of eigenvalues below x (the negative pivots of T - x I).
    const double tiny = norm * 1e-300;
    std::array<double, n> e2{};
    for (int i = 1; i < n; ++i) e2[i] = e[i] * e[i];
    const auto countBelow = [&](double x) {
        double q = d[0] - x;
        if (q == 0) q = -tiny;
        int count = q < 0;
        for (int i = 1; i < n; ++i) {
            q = d[i] - x - e2[i] / q;
            if (q == 0) q = -tiny;
            count += q < 0;
        }
        return count;
    };
    // The largest eigenvalue is the x at which the count reaches n.
    for (int it = 0; it < 200; ++it) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi || hi - lo <= 1e-16 * (std::fabs(lo) + std::fabs(hi))) break;
        if (countBelow(mid) == n) hi = mid; else lo = mid;
    }
    return 0.5 * (lo + hi);
}


namespace {

using Vector = std::array<double, kSize>;  // [x; y]: the lateral terms, then the twist terms

// The rows of a block are taken four at a time, group g (rows 4 g .. 4 g + 3) from the
// diagonal's quad g on: the entries left of the diagonal within that quad take values that
// nothing reads. A group's sums stay in registers over the whole of a sum.
template <int G>
constexpr int kGroupQuads = kQuads - G;

// Group G of C'C: entry (i, j) the sum of c[k][i] c[k][j] over k in order.
template <int G>
void GramGroup(const Block& c, Block& ctc) {
    constexpr int nq = kGroupQuads<G>;
    Quad sum[4][nq] = {};
    for (int k = 0; k < kTerms; ++k) {
        Quad row[nq];
        for (int q = 0; q < nq; ++q) row[q] = Load(&c[k][4 * (G + q)]);
        for (int i = 0; i < 4; ++i)
            for (int q = 0; q < nq; ++q) sum[i][q] += c[k][4 * G + i] * row[q];
    }
    for (int i = 0; i < 4; ++i)
        for (int q = 0; q < nq; ++q) Store(&ctc[4 * G + i][4 * (G + q)], sum[i][q]);
}

// Group G of U, Q = U'U with U upper, Q(s) = s I - W - C'C / s, once the groups above are
// known: each row is Q's less, in the order of the rows above, u[p][i] times row p, then
// divided by its diagonal's root. Each entry meets the same products in the same order as in
// Cholesky above, so U is that L' to the bit. False when a pivot is not positive.
template <int G>
bool FactorGroup(const Block& w, const Block& ctc, double s, Block& u) {
    constexpr int nq = kGroupQuads<G>;
    for (int i = 4 * G; i < 4 * G + 4; ++i) {
        Quad row[nq];
        for (int q = 0; q < nq; ++q)
            row[q] = (0.0 - Load(&w[i][4 * (G + q)])) - Load(&ctc[i][4 * (G + q)]) / s;
        row[0][i - 4 * G] = (s - w[i][i]) - ctc[i][i] / s;
        for (int p = 0; p < i; ++p)
            for (int q = 0; q < nq; ++q) row[q] += -u[p][i] * Load(&u[p][4 * (G + q)]);
        const double d = row[0][i - 4 * G];
        if (!(d > 0)) return false;
        const double root = std::sqrt(d);
        for (int q = 0; q < nq; ++q) Store(&u[i][4 * (G + q)], row[q] / root);
        u[i][i] = root;
    }
    return true;
}

// G = [0 C; C' W] as its blocks with C' and C'C, which the products along rows and
// Q(s) = s I - W - C'C / s need. W is symmetric, so its rows are its columns.
struct Blocks {
    const Block &c, &w;
    Block ct, ctc;  // C', C'C (from the diagonal's quad on)

    Blocks(const Block& cIn, const Block& wIn) : c(cIn), w(wIn) {
        for (int i = 0; i < kTerms; ++i)
            for (int j = 0; j < kTerms; ++j) ct[j][i] = c[i][j];
        GramGroup<0>(c, ctc);
        GramGroup<1>(c, ctc);
        GramGroup<2>(c, ctc);
    }

    // out = G v = [C y; C'x + W y].
    void Apply(const Vector& v, Vector& out) const {
        Quad ox[kQuads]{}, oy[kQuads]{};
        for (int k = 0; k < kTerms; ++k) {
            const double xk = v[k], yk = v[kTerms + k];
            for (int q = 0; q < kQuads; ++q) {
                ox[q] += yk * Load(&ct[k][4 * q]);
                oy[q] += xk * Load(&c[k][4 * q]) + yk * Load(&w[k][4 * q]);
            }
        }
        for (int q = 0; q < kQuads; ++q) {
            Store(&out[4 * q], ox[q]);
            Store(&out[kTerms + 4 * q], oy[q]);
        }
    }

    // Q(s) factored in u (upper, Q = U'U); false when it is not positive definite, that is
    // when s is not above the largest eigenvalue of G.
    bool Factor(double s, Block& u) const {
        static_assert(kQuads == 3);
        return FactorGroup<0>(w, ctc, s, u) && FactorGroup<1>(w, ctc, s, u) && FactorGroup<2>(w, ctc, s, u);
    }
};

double Dot(const Vector& a, const Vector& b) {
    Quad s = Load(&a[0]) * Load(&b[0]);
    for (int q = 4; q < kSize; q += 4) s += Load(&a[q]) * Load(&b[q]);
    return (s[0] + s[1]) + (s[2] + s[3]);
}

// a += f * b
void AddScaled(Vector& a, double f, const Vector& b) {
    for (int q = 0; q < kSize; q += 4) Store(&a[q], Load(&a[q]) + f * Load(&b[q]));
}

// Where x lies above every eigenvalue of the tridiagonal T (diagonal a, off-diagonal b, the
// first n rows), which is when every pivot of x I - T is positive (the Sturm count), the step
// of Laguerre's iteration on det(x I - T) down from x; 0 where x does not lie above. With
// u_k = 1 / (x - t_k) over the eigenvalues t_k, G = sum u_k and H = sum u_k^2 come from the
// pivots d_i and their derivatives: G = sum d_i'/d_i, H = sum (d_i'/d_i)^2 - d_i''/d_i.
double LaguerreStepFromAbove(const Vector& a, const Vector& b, int n, double x) {
    double d = x - a[0], e = 1, f = 0;  // a pivot, its first and second derivatives
    if (!(d > 0)) return 0;
    double g = 1 / d, h = g * g;
    for (int i = 1; i < n; ++i) {
        const double beta = b[i - 1] * b[i - 1], r = 1 / d, t = beta * r * r;
        f = t * (f - 2 * e * e * r);
        e = 1 + t * e;
        d = x - a[i] - beta * r;
        if (!(d > 0)) return 0;
        const double q = e / d;
        g += q;
        h += q * q - f / d;
    }
    // n H >= G^2 (Cauchy-Schwarz) but for rounding.
    return n / (g + std::sqrt((n - 1) * std::max(0.0, n * h - g * g)));
}

// The largest eigenvalue of the tridiagonal T (diagonal a, off-diagonal b, the first n rows)
// and its vector s (unit length). Laguerre's iteration on det(x I - T), for a polynomial whose
// roots are all real, falls from any x above them monotonically to the largest, and converges
// cubically; it starts at Gershgorin's bound and each x it reaches is kept as the top hi only
// while every eigenvalue is proven below it. A step is at least the Newton step 1/G, itself
// at least 1/n of the distance to the largest eigenvalue, so a step below kTopStep of hi
// leaves hi within n kTopStep of it. Then two steps of inverse iteration with hi, above every
// eigenvalue, so that hi I - T is positive definite and factors without pivoting. Only an
// estimate: the caller checks what it makes of it. False when the top is not above 0.
//
// The inverse iteration shrinks every other vector in s by (hi - top) / (hi - other) a step:
// from within n 1e-9 of the top, twice, far below what the residual the caller asks for needs.
constexpr double kTopStep = 1e-9;
bool TopOfTridiagonal(const Vector& a, const Vector& b, int n, Vector& s) {
    double hi = a[0];
    for (int i = 0; i < n; ++i) {
        const double r = (i > 0 ? std::fabs(b[i - 1]) : 0) + (i + 1 < n ? std::fabs(b[i]) : 0);
        hi = std::max(hi, a[i] + r);
    }
    if (!(hi > 0) || !std::isfinite(hi)) return false;
    hi *= 1 + 1e-9;  // strictly above
    double step = LaguerreStepFromAbove(a, b, n, hi);
    if (!(step > 0)) return false;
    // Slow only toward a close pair of eigenvalues; the steps then leave hi farther above.
    constexpr int kMostSteps = 30;
    for (int it = 0; it < kMostSteps && step > kTopStep * hi; ++it) {
        const double next = LaguerreStepFromAbove(a, b, n, hi - step);
        if (!(next > 0)) break;  // within rounding of the eigenvalue: hi stays
        hi -= step;
        step = next;
    }
    if (!(hi > 0)) return false;
    Vector d{}, l{};  // hi I - T = L D L'
    d[0] = hi - a[0];
    for (int i = 1; i < n; ++i) {
        l[i] = -b[i - 1] / d[i - 1];
        d[i] = hi - a[i] + l[i] * b[i - 1];
    }
    s = {};
    for (int i = 0; i < n; ++i) s[i] = 1;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 1; i < n; ++i) s[i] -= l[i] * s[i - 1];
        s[n - 1] /= d[n - 1];
        for (int i = n - 2; i >= 0; --i) s[i] = s[i] / d[i] - l[i + 1] * s[i + 1];
        double norm = 0;
        for (int i = 0; i < n; ++i) norm += s[i] * s[i];
        norm = 1 / std::sqrt(norm);
        for (int i = 0; i < n; ++i) s[i] *= norm;
    }
    return std::isfinite(s[0]);
}

// The blocks' start: a twist that falls off with the harmonic, and the lateral part it
// drives, of equal lengths, the whole of unit length.
Vector BlocksStart(const Blocks& g) {
    Vector start{};
    double* x = start.data();
    double* y = x + kTerms;
    for (int i = 0; i < kTerms; ++i) y[i] = 1.0 / ((i + 1) * (i + 1));
    for (int k = 0; k < kTerms; ++k) AddScaled(x, y[k], g.ct[k].data());
    double nx = 0, ny = 0;
    for (int i = 0; i < kTerms; ++i) {
        nx += x[i] * x[i];
        ny += y[i] * y[i];
    }
    nx = nx > 0 ? 1 / std::sqrt(2 * nx) : 0;
    ny = 1 / std::sqrt((nx > 0 ? 2 : 1) * ny);
    for (int i = 0; i < kTerms; ++i) {
        x[i] *= nx;
        y[i] *= ny;
    }
    return start;
}

// The largest eigenvalue of a symmetric A (apply(v, out): out = A v) by the Lanczos process
// from `start` (of unit length): the top Ritz vector z of the Krylov space, once its residual
// is below 1e-7 of its Rayleigh quotient r, has r as a lower bound that, the residual being
// squared in it, lies within a few units of the last place of the eigenvalue; r (1 + 1e-13)
// is then tried as an upper bound (provenAbove(s): whether A is proven to have no eigenvalue
// at or above s). So the answer is proven to 1e-13 relative. A start that misses the largest
// eigenvector, or a residual that does not become small, fails that bound, and the answer is
// false.
//
// Each new basis vector is made orthogonal to the last two only, as the three-term recurrence
// does in exact arithmetic, not again to all before them. In rounding the basis then loses
// its orthogonality as a Ritz vector converges, but neither bound rests on it: the lower one
// is the Rayleigh quotient of z itself, with its residual measured on z itself, and the upper
// one is proven apart. A basis that had lost it could only fail the residual test or the
// bound, never give a wrong answer; on the energy solutions' matrices the process takes the
// same steps and answers as often as with every vector reorthogonalised.
template <class Apply, class Above>
bool LargestByLanczos(const Vector& start, const Apply& apply, const Above& provenAbove, double& mu,
                      Vector* vector = nullptr) {
    std::array<Vector, kSize> v;  // the orthonormal basis (the first ones in use)
    Vector a{}, b{};              // T: diagonal, off-diagonal (b[j] couples j and j + 1)
    v[0] = start;
    constexpr int kFirstLook = 8;  // the residual is seldom small before
    double scale = 0;               // of G, for telling a vanishing b
    for (int j = 0; j < kSize; ++j) {
        Vector w;
        apply(v[j], w);
        a[j] = Dot(v[j], w);
        AddScaled(w, -a[j], v[j]);
        if (j > 0) AddScaled(w, -Dot(v[j - 1], w), v[j - 1]);
        b[j] = std::sqrt(Dot(w, w));
        scale = std::max(scale, std::fabs(a[j]) + b[j]);
        const int n = j + 1;
        const bool exhausted = n == kSize || !(b[j] > 1e-14 * scale);
        if (n >= kFirstLook || exhausted) {
            Vector s, z{}, gz;
            if (!TopOfTridiagonal(a, b, n, s)) return false;
            for (int i = 0; i < n; ++i) AddScaled(z, s[i], v[i]);
            apply(z, gz);
            const double zz = Dot(z, z), rho = Dot(z, gz) / zz;
            if (!(rho > 0) || !std::isfinite(rho)) return false;
            Vector r = gz;
            AddScaled(r, -rho, z);
            if (Dot(r, r) <= 1e-14 * rho * rho * zz) {
                if (!provenAbove(rho * (1 + 1e-13))) return false;
                mu = rho;
                if (vector) *vector = z;
                return true;
            }
        }
        if (exhausted) return false;
        for (int q = 0; q < kSize; q += 4) Store(&v[j + 1][q], Load(&w[q]) / b[j]);
    }
    return false;
}

}  // namespace

// For s > 0 the Schur complement of the first block of G - s I is -Q(s), so G has no
// eigenvalue at or above s exactly when Q(s) = s I - W - C'C / s is positive definite, which
// its Cholesky factorisation tells. Every product with a block runs along rows (C' and W'
// kept for the others), so that each step is a multiple of one row added to another, which
// the AVX2 copy does four at a time; the vector steps round lane by lane, so both copies give
// the same bits.
[[gnu::target_clones("avx2", "default"), gnu::flatten]] bool LargestEigenvalueOfBlocks(const Block& c,
                                                                                       const Block& w,
                                                                                       double& mu, Half* twist) {
    const Blocks g(c, w);
    const auto apply = [&](const Vector& v, Vector& out) { g.Apply(v, out); };
    const auto above = [&](double s) {
        Block u;
        return g.Factor(s, u);
    };
    Vector z;
    if (!LargestByLanczos(BlocksStart(g), apply, above, mu, &z)) return false;
    if (twist) {
        double norm = 0;
        for (int i = 0; i < kTerms; ++i) norm += z[kTerms + i] * z[kTerms + i];
        if (!(norm > 0)) return false;
        norm = 1 / std::sqrt(norm);
        for (int i = 0; i < kTerms; ++i) (*twist)[i] = z[kTerms + i] * norm;
    }
    return true;
}

namespace {

// out = A y of a symmetric block, along its rows.
void Times(const Block& a, const Half& y, Half& out) {
    Quad sum[kQuads]{};
    for (int k = 0; k < kTerms; ++k)
        for (int q = 0; q < kQuads; ++q) sum[q] += y[k] * Load(&a[k][4 * q]);
    for (int q = 0; q < kQuads; ++q) Store(&out[4 * q], sum[q]);
}

double Dot(const Half& a, const Half& b) {
    Quad s = Load(&a[0]) * Load(&b[0]);
    for (int q = 4; q < kTerms; q += 4) s += Load(&a[q]) * Load(&b[q]);
    return (s[0] + s[1]) + (s[2] + s[3]);
}

// The Rayleigh functional of a unit twist y: the positive root p of p^2 - a p - b = 0 with
// a = y'W y, b = y'H y >= 0; 0 where there is none. Every root of the problem's determinant is
// the functional of its own vector, and Q(p) = p I - W - H / p, whose quadratic form in y is 0
// at p and rises with p, is not positive definite there: so p is a lower bound of the largest
// eigenvalue of G.
double Functional(double a, double b) {
    const double d = a * a + 4 * b;
    if (!(d >= 0) || !(b >= 0)) return 0;
    const double r = std::sqrt(d);
    return a >= 0 ? (a + r) / 2 : (r - a > 0 ? 2 * b / (r - a) : 0);
}

// Q(p) = p I - W - H / p as U' D U, U upper with a unit diagonal (kept without it: its strict
// rows, 0 left of the diagonal) and D in d, row by row: each row is Q's less, in the order of
// the rows above, u[k][i] d[k] times row k. No pivoting: Q is indefinite near the root; a pivot
// of exactly 0 is taken as the least normal double, which only sends a solve towards the vector
// the iteration seeks. Each step is one rounding per lane, so both copies give the same bits.
// True when every pivot was positive, that is when Q(p) is positive definite.
template <int G>
bool ShiftedGroup(const Block& w, const Block& h, double p, double over, Block& u, Half& d) {
    constexpr int nq = kGroupQuads<G>;
    bool positive = true;
    for (int i = 4 * G; i < 4 * G + 4; ++i) {
        Quad row[nq];
        for (int q = 0; q < nq; ++q)
            row[q] = (0.0 - Load(&w[i][4 * (G + q)])) - Load(&h[i][4 * (G + q)]) * over;
        row[0][i - 4 * G] += p;
        for (int k = 0; k < i; ++k) {
            const double f = u[k][i] * d[k];
            for (int q = 0; q < nq; ++q) row[q] -= f * Load(&u[k][4 * (G + q)]);
        }
        double pivot = row[0][i - 4 * G];
        positive = positive && pivot > 0;
        if (pivot == 0) pivot = std::numeric_limits<double>::min();
        d[i] = pivot;
        const double inverse = 1 / pivot;
        for (int q = 0; q < nq; ++q) Store(&u[i][4 * (G + q)], row[q] * inverse);
        for (int k = 0; k <= i; ++k) u[i][k] = 0;
    }
    return positive;
}

bool FactorShifted(const Block& w, const Block& h, double p, Block& u, Half& d) {
    static_assert(kQuads == 3);
    const double over = 1 / p;
    const bool g0 = ShiftedGroup<0>(w, h, p, over, u, d);
    const bool g1 = ShiftedGroup<1>(w, h, p, over, u, d);
    const bool g2 = ShiftedGroup<2>(w, h, p, over, u, d);
    return g0 && g1 && g2;
}

// z := Q^-1 z from its factors. False where z overflows.
bool SolveFactored(const Block& u, const Half& d, Half& z) {
    for (int k = 0; k < kTerms; ++k) AddScaled(z.data(), -z[k], u[k].data());
    for (int q = 0; q < kQuads; ++q) Store(&z[4 * q], Load(&z[4 * q]) / Load(&d[4 * q]));
    for (int i = kTerms - 2; i >= 0; --i) z[i] -= Dot(u[i], z);
    for (const double v : z)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

// The Rayleigh functional iteration: y := Q(s)^-1 Q'(s) y, Q'(s) = I + H / s^2, with s at the
// functional p of y, converges cubically to the root whose vector is nearest the start. Each
// step factors Q at s = p (1 + 1e-13): where every pivot is positive, s is proven above every
// eigenvalue of G, and p, the functional of a vector, is a lower bound (see Functional), so p
// is the answer to 1e-13 relative, as the Lanczos process proves its own; else the same
// factors make the step. A start nearer a lower root converges to it and never proves its
// bound, nor does one that does not converge within kMostSteps.
[[gnu::target_clones("avx2", "default"), gnu::flatten]] bool LargestEigenvalueFrom(const Block& w,
                                                                                   const Block& h, Half& y,
                                                                                   double& mu) {
    constexpr int kMostSteps = 6;
    for (int it = 0; it < kMostSteps; ++it) {
        const double size = std::sqrt(Dot(y, y));
        if (!(size > 0) || !std::isfinite(size)) return false;
        for (double& e : y) e /= size;
        Half wy, hy;
        Times(w, y, wy);
        Times(h, y, hy);
        const double p = Functional(Dot(y, wy), Dot(y, hy));
        if (!(p > 0) || !std::isfinite(p)) return false;
        const double s = p * (1 + 1e-13);
        Block u;
        Half d;
        if (FactorShifted(w, h, s, u, d)) {
            mu = p;
            return true;
        }
        for (int i = 0; i < kTerms; ++i) y[i] += hy[i] / (s * s);
        if (!SolveFactored(u, d, y)) return false;
    }
    return false;
}

namespace {

// The twist part of the top Ritz vector of `steps` Lanczos steps on G from the blocks' start;
// false where the tridiagonal has no positive top.
bool RitzTwist(const Blocks& g, int steps, Half& y) {
    std::array<Vector, kSize> v;
    Vector a{}, b{};
    v[0] = BlocksStart(g);
    double scale = 0;
    int n = 0;
    for (int j = 0; j < steps; ++j) {
        Vector w;
        g.Apply(v[j], w);
        a[j] = Dot(v[j], w);
        AddScaled(w, -a[j], v[j]);
        if (j > 0) AddScaled(w, -Dot(v[j - 1], w), v[j - 1]);
        b[j] = std::sqrt(Dot(w, w));
        scale = std::max(scale, std::fabs(a[j]) + b[j]);
        n = j + 1;
        if (!(b[j] > 1e-14 * scale)) break;
        for (int q = 0; q < kSize; q += 4) Store(&v[j + 1][q], Load(&w[q]) / b[j]);
    }
    Vector s;
    if (!TopOfTridiagonal(a, b, n, s)) return false;
    y = {};
    for (int i = 0; i < n; ++i) AddScaled(y.data(), s[i], &v[i][kTerms]);
    return true;
}

}  // namespace

// A few Lanczos steps leave the top Ritz vector near the largest eigenvalue's, seldom near
// enough for the residual the Lanczos process asks before it proves its bound, but within
// reach of the Rayleigh functional's iteration, which converges cubically from there.
[[gnu::target_clones("avx2", "default"), gnu::flatten]] bool LargestEigenvalueOfBlocksShort(
    const Block& c, const Block& w, const Block& h, double& mu) {
    constexpr int kSteps = 4;
    const Blocks g(c, w);
    Half y;
    return RitzTwist(g, kSteps, y) && LargestEigenvalueFrom(w, h, y, mu);
}

// The same Lanczos process on L^-1 G L^-T, applied as two triangular solves about a product
// with G, from a twist that falls off with the harmonic; the bound s is proven when s K - G
// is positive definite. Where it cannot answer, the full reduction does.
[[gnu::target_clones("avx2", "default"), gnu::flatten]] bool LargestEigenvalueOfFactoredPencil(
    const Matrix& k, const Matrix& l, const Matrix& g, double& mu) {
    const auto apply = [&](const Vector& v, Vector& out) {
        Vector u = v;  // L' u = v
        for (int i = kSize - 1; i >= 0; --i) {
            double s = u[i];
            for (int p = i + 1; p < kSize; ++p) s -= l[p][i] * u[p];
            u[i] = s / l[i][i];
        }
        out = {};  // G u, row by row of G (symmetric but for rounding)
        for (int p = 0; p < kSize; ++p) AddScaled(out, u[p], g[p]);
        ForwardSolve(l, out);
    };
    const auto above = [&](double s) {
        Matrix m;
        for (int i = 0; i < kSize; ++i)
            for (int j = 0; j <= i; ++j) m[i][j] = s * k[i][j] - g[i][j];
        return Cholesky(m);
    };
    Vector start{};
    double norm = 0;
    for (int i = 0; i < kTerms; ++i) norm += std::pow(start[kTerms + i] = 1.0 / ((i + 1) * (i + 1)), 2);
    for (double& e : start) e /= std::sqrt(norm);
    if (LargestByLanczos(start, apply, above, mu)) return true;
    mu = LargestOfPencilByReduction(l, g);
    return true;
}

}  // namespace velkona::energy_eigen
