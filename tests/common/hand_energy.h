#pragma once
// A small energy solution of lateral-torsional buckling written for the tests, independent of
// the program's: a fork-supported beam of length L (mm) with loads as entered (uniform loads
// over a stretch and point loads, N/mm and N, downward positive) at zg above the shear centre
// (mm, upward positive), its moment diagram by statics, and the total potential
//   Pi = 1/2 Int(EIz u''^2 + EIw phi''^2 + GIt phi'^2) dx
//        + lambda [Int M u'' phi dx - 1/2 Int q zg phi^2 dx - 1/2 Sum P zg phi(xp)^2]
// with u = Sum a_n sin(n pi x/L), phi = Sum b_n sin(n pi x/L), n = 1..N. The integrals by
// Simpson's rule on a fine grid, the eigenvalue by cyclic Jacobi rotations; lambda is the
// lowest positive factor on the loads, and Mcr = lambda times the largest |M|.
#include <algorithm>
#include <cmath>
#include <vector>

namespace velkona::testing {

struct HandBeam {
    double EIz = 0, EIw = 0, GIt = 0;  // N mm2, N mm4, N mm2
    double L = 0;                      // mm, between the forks
    double zg = 0;                     // mm above the shear centre
    // A segment between lateral restraints: the simply supported span (mm) whose statics give
    // the moments, and where along it the segment starts; span 0 for the whole span.
    double span = 0, from = 0;
};

struct HandLoads {
    struct Uniform {
        double q, from, to;  // N/mm downward, mm
    };
    struct Point {
        double p, at;  // N downward, mm
    };
    // A moment applied at a point steps the diagram by m from left to right; it is no load
    // for the load level.
    struct Applied {
        double m, at;  // N mm, mm
    };
    std::vector<Uniform> uniform;
    std::vector<Point> points;
    std::vector<Applied> moments;

    // Sagging moment (N mm) of the simply supported span at x, by statics.
    double Moment(double x, double L) const {
        double m = 0;
        for (const Uniform& u : uniform) {
            const double w = u.q * (u.to - u.from), c = (u.from + u.to) / 2;
            m += w * (L - c) / L * x;  // left reaction times x
            if (x > u.from) {
                const double e = std::min(x, u.to);
                m -= u.q * (e - u.from) * (x - (u.from + e) / 2);
            }
        }
        for (const Point& p : points) m += p.p * (x <= p.at ? (L - p.at) * x / L : p.at * (L - x) / L);
        for (const Applied& a : moments) m += a.m * (x < a.at ? -x / L : (L - x) / L);
        return m;
    }
    double Intensity(double x) const {
        double q = 0;
        for (const Uniform& u : uniform)
            if (x >= u.from && x <= u.to) q += u.q;
        return q;
    }
};

// Largest eigenvalue of the symmetric matrix a, by cyclic Jacobi rotations.
inline double HandLargestEigenvalue(std::vector<std::vector<double>> a) {
    const size_t n = a.size();
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0;
        for (size_t p = 0; p < n; ++p)
            for (size_t q = p + 1; q < n; ++q) off += a[p][q] * a[p][q];
        if (off < 1e-26) break;
        for (size_t p = 0; p < n; ++p)
            for (size_t q = p + 1; q < n; ++q) {
                if (a[p][q] == 0) continue;
                const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (size_t k = 0; k < n; ++k) {
                    const double akp = a[k][p], akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                for (size_t k = 0; k < n; ++k) {
                    const double apk = a[p][k], aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
            }
    }
    double largest = a[0][0];
    for (size_t i = 1; i < n; ++i) largest = std::max(largest, a[i][i]);
    return largest;
}

// Mcr (N mm): the critical value of the largest |M| between the forks.
inline double HandEnergyMcr(const HandBeam& b, const HandLoads& loads, int terms = 16, int intervals = 4000) {
    const double pi = 3.14159265358979323846, L = b.L, span = b.span > 0 ? b.span : L;
    const size_t n = static_cast<size_t>(terms);
    std::vector<std::vector<double>> h(2 * n, std::vector<double>(2 * n, 0.0));
    const double dx = L / intervals;
    double mMax = 0;
    for (int i = 0; i <= intervals; ++i) {
        const double x = i * dx;
        const double w = (i == 0 || i == intervals ? 1.0 : i % 2 ? 4.0 : 2.0) * dx / 3;
        const double m = loads.Moment(b.from + x, span), q = loads.Intensity(b.from + x);
        mMax = std::max(mMax, std::fabs(m));
        for (size_t r = 0; r < n; ++r) {
            const double kr = (r + 1.0) * pi / L, sr = std::sin(kr * x);
            for (size_t c = 0; c < n; ++c) {
                const double sc = std::sin((c + 1.0) * pi / L * x);
                h[r][n + c] += w * m * kr * kr * sr * sc;  // from M u'' phi, u'' = -k^2 u
                h[n + r][n + c] += w * q * b.zg * sr * sc;
            }
        }
    }
    for (const HandLoads::Point& p : loads.points) {
        const double at = p.at - b.from;
        if (at <= 0 || at >= L) continue;  // at or beyond a fork: no twist, no work
        for (size_t r = 0; r < n; ++r)
            for (size_t c = 0; c < n; ++c)
                h[n + r][n + c] += p.p * b.zg * std::sin((r + 1.0) * pi * at / L) * std::sin((c + 1.0) * pi * at / L);
    }
    for (size_t r = 0; r < n; ++r)
        for (size_t c = 0; c < n; ++c) h[n + c][r] = h[r][n + c];
    // K is diagonal: scaled by its inverse square root on both sides.
    std::vector<double> scale(2 * n);
    for (size_t r = 0; r < n; ++r) {
        const double k = (r + 1.0) * pi / L;
        scale[r] = 1 / std::sqrt(b.EIz * std::pow(k, 4) * L / 2);
        scale[n + r] = 1 / std::sqrt((b.EIw * std::pow(k, 4) + b.GIt * k * k) * L / 2);
    }
    for (size_t r = 0; r < 2 * n; ++r)
        for (size_t c = 0; c < 2 * n; ++c) h[r][c] *= scale[r] * scale[c];
    const double mu = HandLargestEigenvalue(h);
    return mu > 0 ? mMax / mu : 0;
}

}  // namespace velkona::testing

namespace velkona::testing {

// The same beam with both ends held against lateral bending and warping (u = u' = phi = phi' =
// 0, the length factor k = 0.5 of the closed form), loads as entered at zg: shape functions
// sin(pi x/L) sin(n pi x/L), n = 1..N, which satisfy those ends; the stiffness is then no longer
// diagonal, so the eigenproblem K v = lambda G v is taken to the standard form with the
// Cholesky factor of K. Mcr (N mm) is lambda times the largest |M|.
inline double HandEnergyMcrHeldEnds(const HandBeam& b, const HandLoads& loads, int terms = 14,
                                    int intervals = 4000) {
    const double pi = 3.14159265358979323846, L = b.L, a = pi / L;
    const size_t n = static_cast<size_t>(terms), s = 2 * n;
    auto f = [&](size_t i, double x) { return std::sin(a * x) * std::sin((i + 1.0) * a * x); };
    // f = (cos((i) a x) - cos((i + 2) a x)) / 2 with i = n - 1: its derivatives.
    auto f1 = [&](size_t i, double x) {
        const double p = double(i) * a, q = (i + 2.0) * a;
        return (-p * std::sin(p * x) + q * std::sin(q * x)) / 2;
    };
    auto f2 = [&](size_t i, double x) {
        const double p = double(i) * a, q = (i + 2.0) * a;
        return (-p * p * std::cos(p * x) + q * q * std::cos(q * x)) / 2;
    };
    std::vector<std::vector<double>> k(s, std::vector<double>(s, 0.0)), g = k;
    const double dx = L / intervals;
    double mMax = 0;
    for (int j = 0; j <= intervals; ++j) {
        const double x = j * dx;
        const double w = (j == 0 || j == intervals ? 1.0 : j % 2 ? 4.0 : 2.0) * dx / 3;
        const double m = loads.Moment(x, L), q = loads.Intensity(x);
        mMax = std::max(mMax, std::fabs(m));
        for (size_t r = 0; r < n; ++r)
            for (size_t c = 0; c < n; ++c) {
                const double ddr = f2(r, x), ddc = f2(c, x);
                k[r][c] += w * b.EIz * ddr * ddc;
                k[n + r][n + c] += w * (b.EIw * ddr * ddc + b.GIt * f1(r, x) * f1(c, x));
                g[r][n + c] += -w * m * ddr * f(c, x);  // from M u'' phi
                g[n + r][n + c] += w * q * b.zg * f(r, x) * f(c, x);
            }
    }
    for (const HandLoads::Point& p : loads.points) {
        if (p.at <= 0 || p.at >= L) continue;
        for (size_t r = 0; r < n; ++r)
            for (size_t c = 0; c < n; ++c) g[n + r][n + c] += p.p * b.zg * f(r, p.at) * f(c, p.at);
    }
    for (size_t r = 0; r < n; ++r)
        for (size_t c = 0; c < n; ++c) g[n + c][r] = g[r][n + c];
    // K = C C' (Cholesky), then C^-1 G C^-T.
    std::vector<std::vector<double>> ch(s, std::vector<double>(s, 0.0));
    for (size_t i = 0; i < s; ++i)
        for (size_t j = 0; j <= i; ++j) {
            double sum = k[i][j];
            for (size_t p = 0; p < j; ++p) sum -= ch[i][p] * ch[j][p];
            ch[i][j] = i == j ? std::sqrt(sum) : sum / ch[j][j];
        }
    auto solveLower = [&](std::vector<double> v) {  // C^-1 v
        for (size_t i = 0; i < s; ++i) {
            for (size_t p = 0; p < i; ++p) v[i] -= ch[i][p] * v[p];
            v[i] /= ch[i][i];
        }
        return v;
    };
    std::vector<std::vector<double>> half(s);  // C^-1 G, by columns of G
    for (size_t c = 0; c < s; ++c) {
        std::vector<double> col(s);
        for (size_t r = 0; r < s; ++r) col[r] = g[r][c];
        half[c] = solveLower(col);  // column c of C^-1 G
    }
    std::vector<std::vector<double>> h(s, std::vector<double>(s));
    for (size_t r = 0; r < s; ++r) {
        std::vector<double> row(s);  // row r of C^-1 G
        for (size_t c = 0; c < s; ++c) row[c] = half[c][r];
        const std::vector<double> out = solveLower(row);  // row r of (C^-1 G) C^-T
        for (size_t c = 0; c < s; ++c) h[r][c] = out[c];
    }
    for (size_t r = 0; r < s; ++r)
        for (size_t c = r + 1; c < s; ++c) h[r][c] = h[c][r] = (h[r][c] + h[c][r]) / 2;
    const double mu = HandLargestEigenvalue(h);
    return mu > 0 ? mMax / mu : 0;
}

}  // namespace velkona::testing

namespace velkona::testing {

// The converged solution of the same beams, for diagrams that step (applied moments) or bend
// sharply (forces close together, partial loads), where the sine series of both the lateral
// displacement and the twist converges only as 1/N: the lateral curvature u'' follows M phi and
// steps with M. Here u is taken out exactly. Between forks (u = 0 at both ends) any curvature w
// makes a u that meets them (add a straight line), so for a given twist the potential
//   1/2 Int EIz w^2 + lambda Int M w phi
// is least at w = -lambda M phi / EIz, which leaves the twist alone with
//   K - lambda W - lambda^2 H,  H = Int M^2 phi_m phi_n / EIz,
// K the twist's stiffness (warping, St Venant), W the load height and the Wagner term
// (-2 |M| zj phi' phi', zj of the flange M compresses). With both ends held (u' = 0 too)
// the curvature must also satisfy Int w = Int x w = 0: the least w then leaves out of M phi
// its best fit a + b x, so H loses the projection on {1, x}. The twist is a series of N sines
// (or, held, sin(pi x/L) sin(n pi x/L)), integrated by 6-point Gauss on short pieces between
// every place where the loads change (so that steps and kinks fall on piece ends), and the
// lowest positive lambda is bracketed by bisection: K - lambda W - lambda^2 H is positive
// definite below it (a Cholesky factorisation succeeds) and singular at it.
struct HandSection {
    double EIz = 0, EIw = 0, GIt = 0;  // N mm2, N mm4, N mm2
    double zg = 0;                     // mm above the shear centre
    double zjTop = 0, zjBot = 0;       // mm, with the top (M > 0) or the bottom flange compressed
};

// The diagram of a beam of length L with end moments (sagging positive) on top of the loads'
// simply supported statics.
struct HandDiagram {
    HandLoads loads;
    double L = 0;
    double endLeft = 0, endRight = 0;  // N mm
    double Moment(double x) const { return loads.Moment(x, L) + endLeft * (1 - x / L) + endRight * x / L; }
    // Both ends fixed: the end moments that leave the slopes at both ends 0, Int M = Int M x = 0
    // (E I constant), with the simply supported diagram's integrals by Gauss on the pieces.
    void FixEnds() {
        endLeft = endRight = 0;
        double i0 = 0, i1 = 0;
        const std::vector<double> at = Breaks();
        for (size_t i = 0; i + 1 < at.size(); ++i)
            for (int s = 0; s < 200; ++s) {
                const double dx = (at[i + 1] - at[i]) / 200, x0 = at[i] + s * dx;
                for (const double g : {-0.7745966692414834, 0.0, 0.7745966692414834}) {
                    const double x = x0 + (1 + g) * dx / 2, w = (g == 0 ? 8.0 : 5.0) / 18 * dx;
                    i0 += w * Moment(x);
                    i1 += w * Moment(x) * x;
                }
            }
        // endLeft L/2 + endRight L/2 = -i0, endLeft L^2/6 + endRight L^2/3 = -i1.
        const double a = -2 * i0 / L, b = -6 * i1 / (L * L);  // endLeft + endRight, endLeft + 2 endRight
        endRight = b - a;
        endLeft = a - endRight;
    }
    // Every place inside where the diagram steps or bends.
    std::vector<double> Breaks() const {
        std::vector<double> at{0, L};
        auto add = [&](double x) {
            if (x > 0 && x < L) at.push_back(x);
        };
        for (const auto& u : loads.uniform) add(u.from), add(u.to);
        for (const auto& p : loads.points) add(p.at);
        for (const auto& a : loads.moments) add(a.at);
        std::sort(at.begin(), at.end());
        at.erase(std::unique(at.begin(), at.end()), at.end());
        return at;
    }
    // The largest |M|, either side of every break and on a fine grid between.
    double LargestMoment() const {
        double largest = 0;
        const std::vector<double> at = Breaks();
        for (size_t i = 0; i + 1 < at.size(); ++i)
            for (int s = 0; s <= 2000; ++s) {
                const double x = at[i] + (at[i + 1] - at[i]) * (s == 0 ? 1e-12 : s == 2000 ? 1 - 1e-12 : s / 2000.0);
                largest = std::max(largest, std::fabs(Moment(x)));
            }
        return largest;
    }
};

inline bool HandPositiveDefinite(std::vector<std::vector<double>> a) {
    const size_t n = a.size();
    for (size_t j = 0; j < n; ++j) {
        for (size_t k = 0; k < j; ++k) a[j][j] -= a[j][k] * a[j][k];
        if (!(a[j][j] > 0)) return false;
        a[j][j] = std::sqrt(a[j][j]);
        for (size_t i = j + 1; i < n; ++i) {
            for (size_t k = 0; k < j; ++k) a[i][j] -= a[i][k] * a[j][k];
            a[i][j] /= a[j][j];
        }
    }
    return true;
}

// The lowest positive factor on the diagram (and its loads); 0 when none below 1e6.
inline double HandConvergedFactor(const HandSection& s, const HandDiagram& d, bool heldEnds, int terms = 40) {
    const double pi = 3.14159265358979323846, L = d.L, a = pi / L;
    const size_t n = static_cast<size_t>(terms);
    using Mat = std::vector<std::vector<double>>;
    Mat k(n, std::vector<double>(n, 0.0)), w = k, h = k;
    std::vector<double> g0(n, 0.0), g1(n, 0.0);  // Int M phi, Int x M phi (held ends)
    // The twist shapes and their first two derivatives at x.
    auto shapes = [&](double x, std::vector<double>& f, std::vector<double>& f1, std::vector<double>& f2) {
        for (size_t i = 0; i < n; ++i) {
            const double c = (i + 1.0) * a, sc = std::sin(c * x), cc = std::cos(c * x);
            if (!heldEnds) {
                f[i] = sc, f1[i] = c * cc, f2[i] = -c * c * sc;
                continue;
            }
            const double s1 = std::sin(a * x), c1 = std::cos(a * x);
            f[i] = s1 * sc;
            f1[i] = a * c1 * sc + c * s1 * cc;
            f2[i] = -a * a * s1 * sc + 2 * a * c * c1 * cc - c * c * s1 * sc;
        }
    };
    static const double gx[6] = {-0.9324695142031521, -0.6612093864662645, -0.2386191860831969,
                                 0.2386191860831969,  0.6612093864662645,  0.9324695142031521};
    static const double gw[6] = {0.1713244923791704, 0.3607615730481386, 0.4679139345726910,
                                 0.4679139345726910, 0.3607615730481386, 0.1713244923791704};
    std::vector<double> f(n), f1(n), f2(n);
    const std::vector<double> at = d.Breaks();
    for (size_t piece = 0; piece + 1 < at.size(); ++piece) {
        const int parts = std::max(1, static_cast<int>(std::ceil((at[piece + 1] - at[piece]) / (L / 400))));
        const double dx = (at[piece + 1] - at[piece]) / parts;
        for (int p = 0; p < parts; ++p)
            for (int gi = 0; gi < 6; ++gi) {
                const double x = at[piece] + (p + 0.5 + 0.5 * gx[gi]) * dx, wt = 0.5 * dx * gw[gi];
                const double m = d.Moment(x), q = d.loads.Intensity(x);
                const double zj = m > 0 ? s.zjTop : s.zjBot;
                shapes(x, f, f1, f2);
                for (size_t r = 0; r < n; ++r) {
                    g0[r] += wt * m * f[r];
                    g1[r] += wt * x * m * f[r];
                    for (size_t c = 0; c < n; ++c) {
                        k[r][c] += wt * (s.EIw * f2[r] * f2[c] + s.GIt * f1[r] * f1[c]);
                        w[r][c] += wt * (q * s.zg * f[r] * f[c] - 2 * std::fabs(m) * zj * f1[r] * f1[c]);
                        h[r][c] += wt * m * m * f[r] * f[c] / s.EIz;
                    }
                }
            }
    }
    for (const auto& p : d.loads.points) {
        if (p.at <= 0 || p.at >= L) continue;
        shapes(p.at, f, f1, f2);
        for (size_t r = 0; r < n; ++r)
            for (size_t c = 0; c < n; ++c) w[r][c] += p.p * s.zg * f[r] * f[c];
    }
    if (heldEnds) {
        // Less the projection of M phi on {1, x}: A = [L, L^2/2; L^2/2, L^3/3].
        const double a11 = L, a12 = L * L / 2, a22 = L * L * L / 3, det = a11 * a22 - a12 * a12;
        for (size_t r = 0; r < n; ++r)
            for (size_t c = 0; c < n; ++c)
                h[r][c] -= (a22 * g0[r] * g0[c] - a12 * (g0[r] * g1[c] + g1[r] * g0[c]) + a11 * g1[r] * g1[c]) /
                           det / s.EIz;
    }
    auto stable = [&](double lambda) {
        Mat m = k;
        for (size_t r = 0; r < n; ++r)
            for (size_t c = 0; c < n; ++c) m[r][c] -= lambda * w[r][c] + lambda * lambda * h[r][c];
        return HandPositiveDefinite(m);
    };
    double lo = 0, hi = 1e-6;
    while (stable(hi)) {
        lo = hi;
        hi *= 2;
        if (hi > 1e6) return 0;
    }
    while (hi - lo > 1e-11 * hi) {
        const double mid = (lo + hi) / 2;
        (stable(mid) ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

}  // namespace velkona::testing
