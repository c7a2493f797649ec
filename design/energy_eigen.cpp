#include "design/energy_eigen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The quads below (four doubles as one vector) pass only between functions of this file that
// are inlined into the routine that uses them, so no call crosses the vector ABI GCC warns of.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace velkona::energy_eigen {

namespace {

// Cholesky factor (lower, in place) of a symmetric matrix; false when it is not positive
// definite.
template <std::size_t N>
bool Cholesky(std::array<std::array<double, N>, N>& a) {
    constexpr int n = static_cast<int>(N);
    for (int j = 0; j < n; ++j) {
        double djj = a[j][j];
        for (int k = 0; k < j; ++k) djj -= a[j][k] * a[j][k];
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

// Q = U'U with U upper, in place, row by row: once a row of U is known its outer product is
// taken off the rows below. Each entry meets the same products in the same order as in
// Cholesky above, so U is that L' to the bit, but every step runs along a row, by whole quads:
// the entries left of the diagonal within a quad take values that nothing reads.
bool CholeskyUpper(Block& a) {
    for (int j = 0; j < kTerms; ++j) {
        const double d = a[j][j];
        if (!(d > 0)) return false;
        const double u = std::sqrt(d);
        for (int q = j / 4; q < kQuads; ++q) Store(&a[j][4 * q], Load(&a[j][4 * q]) / u);
        a[j][j] = u;
        for (int r = j + 1; r < kTerms; ++r) AddScaled(a[r].data(), -a[j][r], a[j].data(), r / 4);
    }
    return true;
}

// x := Q^-1 x for Q = U'U: U' z = x by rows of U (each entry taking its terms in order), then
// U x = z.
void CholeskySolveUpper(const Block& u, Half& x) {
    for (int k = 0; k < kTerms; ++k) {
        x[k] /= u[k][k];
        int i = k + 1;
        for (; i < kTerms && i % 4 != 0; ++i) x[i] -= u[k][i] * x[k];
        AddScaled(x.data(), -x[k], u[k].data(), i / 4);
    }
    for (int i = kTerms - 1; i >= 0; --i) {
        double s = x[i];
        for (int k = i + 1; k < kTerms; ++k) s -= u[i][k] * x[k];
        x[i] = s / u[i][i];
    }
}

// v := L^-1 v for the lower factor l.
void ForwardSolve(const Matrix& l, std::array<double, kSize>& v) {
    for (int i = 0; i < kSize; ++i) {
        for (int p = 0; p < i; ++p) v[i] -= l[i][p] * v[p];
        v[i] /= l[i][i];
    }
}

}  // namespace

bool LargestEigenvalueOfPencil(const Matrix& k, const Matrix& g, double& mu) {
    Matrix l = k;
    if (!Cholesky(l)) return false;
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
    mu = LargestEigenvalue(scaled);
    return true;
}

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


// Largest eigenvalue of G = [0 C; C' W] without reducing G. For s > 0 the Schur complement
// of the first block of G - s I is -Q(s) with Q(s) = s I - W - C'C / s, so G has no
// eigenvalue at or above s exactly when Q(s) is positive definite, which a Cholesky
// factorisation of the half-size Q tells, and (s I - G) x = y is solved through Q(s) too.
// Inverse iteration with shifts that are proven upper bounds converges to the largest
// eigenvalue's vector; its Rayleigh quotient r is a lower bound, and r + |residual| is tried
// as the next upper bound (a failed try is a lower bound, and the bracket is halved). The
// answer is given only when the proven bounds enclose it to 2e-13 relative; otherwise false,
// and the caller reduces G fully.
//
// Every product with a block runs along rows (C' and W' kept for the others), so that each
// step is a multiple of one row added to another, which the AVX2 copy does four at a time;
// each sum still takes its terms in the same order as a plain inner product would, so both
// copies give the same bits.
[[gnu::target_clones("avx2", "default"), gnu::flatten]] bool LargestEigenvalueOfBlocks(const Block& c,
                                                                                       const Block& w,
                                                                                       double& mu) {
    Block ct{}, wt{};  // C' and W'
    for (int i = 0; i < kTerms; ++i)
        for (int j = 0; j < kTerms; ++j) {
            ct[j][i] = c[i][j];
            wt[j][i] = w[i][j];
        }
    // C'C, from the diagonal's quad on (symmetric).
    Block ctc{};
    for (int k = 0; k < kTerms; ++k)
        for (int i = 0; i < kTerms; ++i) AddScaled(ctc[i].data(), c[k][i], c[k].data(), i / 4);
    // Gershgorin bound of G from above: a first shift above every eigenvalue.
    double hi = 0;
    for (int i = 0; i < kTerms; ++i) {
        double ra = 0, rb = w[i][i];
        for (int j = 0; j < kTerms; ++j) {
            ra += std::fabs(c[i][j]);
            rb += std::fabs(ct[i][j]) + (j != i ? std::fabs(w[i][j]) : 0);
        }
        hi = std::max(hi, std::max(ra, rb));
    }
    if (!(hi > 0) || !std::isfinite(hi)) return false;

    // Q(s) factored in u (upper, Q = U'U); false when it is not positive definite, that is
    // when s is not above the largest eigenvalue.
    const auto factor = [&](double s, Block& u) {
        for (int i = 0; i < kTerms; ++i) {
            for (int q = i / 4; q < kQuads; ++q)
                Store(&u[i][4 * q], (0.0 - Load(&wt[i][4 * q])) - Load(&ctc[i][4 * q]) / s);
            u[i][i] = (s - wt[i][i]) - ctc[i][i] / s;
        }
        return CholeskyUpper(u);
    };
    double upper = hi * (1 + 1e-12), lower = 0;  // lower <= largest < upper, proven
    std::array<Block, 2> factors{};
    int held = 0;  // factors[held] is Q(upper)'s
    if (!factor(upper, factors[0])) return false;
    // Start from a twist that falls off with the harmonic, and the lateral part it drives.
    Half x{}, y{};
    for (int i = 0; i < kTerms; ++i) y[i] = 1.0 / ((i + 1) * (i + 1));
    for (int k = 0; k < kTerms; ++k) AddScaled(x.data(), y[k], ct[k].data());
    double nx = 0, ny = 0;
    for (int i = 0; i < kTerms; ++i) {
        nx += x[i] * x[i];
        ny += y[i] * y[i];
    }
    nx = nx > 0 ? 1 / std::sqrt(nx) : 0;
    ny = 1 / std::sqrt(ny);
    for (int i = 0; i < kTerms; ++i) {
        x[i] *= nx;
        y[i] *= ny;
    }
    for (int it = 0; it < 40; ++it) {
        // (upper I - G) [x'; y'] = [x; y]: Q y' = y + C'x / upper, x' = (x + C y') / upper.
        Half t{};
        for (int k = 0; k < kTerms; ++k) AddScaled(t.data(), x[k], c[k].data());
        Half yn, xn = x;
        for (int q = 0; q < 4 * kQuads; q += 4) Store(&yn[q], Load(&y[q]) + Load(&t[q]) / upper);
        CholeskySolveUpper(factors[held], yn);
        for (int k = 0; k < kTerms; ++k) AddScaled(xn.data(), yn[k], ct[k].data());
        double norm = 0;
        for (int q = 0; q < 4 * kQuads; q += 4) Store(&xn[q], Load(&xn[q]) / upper);
        for (int i = 0; i < kTerms; ++i) norm += xn[i] * xn[i] + yn[i] * yn[i];
        norm = 1 / std::sqrt(norm);
        for (int q = 0; q < 4 * kQuads; q += 4) {
            Store(&x[q], Load(&xn[q]) * norm);
            Store(&y[q], Load(&yn[q]) * norm);
        }
        // G [x; y] = [C y; C'x + W y], the Rayleigh quotient and the residual.
        Half gx{}, gy{};
        for (int k = 0; k < kTerms; ++k) {
            AddScaled(gx.data(), y[k], ct[k].data());
            for (int q = 0; q < 4 * kQuads; q += 4)
                Store(&gy[q], Load(&gy[q]) + (Load(&c[k][q]) * x[k] + Load(&wt[k][q]) * y[k]));
        }
        double rho = 0;
        for (int i = 0; i < kTerms; ++i) rho += x[i] * gx[i] + y[i] * gy[i];
        lower = std::max(lower, rho);
        if (!(lower > 0)) continue;
        if (upper - rho <= 2e-13 * rho) {
            mu = rho;
            return true;
        }
        double res = 0;
        for (int i = 0; i < kTerms; ++i) {
            const double rx = gx[i] - rho * x[i], ry = gy[i] - rho * y[i];
            res += rx * rx + ry * ry;
        }
        // Some eigenvalue lies within the residual of rho; try that bound, or halve the
        // bracket when the vector has not yet turned to the largest one. Once the residual
        // is small, rho is already far closer to its eigenvalue (by the residual squared over
        // the gap), so the closing bound is tried at once.
        const double resNorm = std::sqrt(res);
        double next = resNorm <= 1e-7 * rho ? rho * (1 + 1e-13) : rho + 1.01 * resNorm + 1e-15 * rho;
        if (!(next > lower && next < upper)) next = lower + 0.5 * (upper - lower);
        if (factor(next, factors[1 - held])) {
            upper = next;
            held = 1 - held;
            if (upper - rho <= 2e-13 * rho) {
                mu = rho;
                return true;
            }
        } else {
            lower = next;
        }
    }
    return false;
}

}  // namespace velkona::energy_eigen
