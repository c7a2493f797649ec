// Elastic critical moment of a segment between two lateral restraints by the energy method,
// for a load applied away from the shear centre.
//
// The closed forms of the segment path hold the shape of the diagram in C1 but have no
// load-level term, so a load on the top flange of a restrained segment came out some 10 %
// too high. Here the segment is a fork-supported beam (u = phi = 0, warping free, at the
// restraints) with its own moment diagram and the loads that make that diagram acting at
// the height zg above the shear centre. The second variation of the total potential
// (Trahair, Flexural-Torsional Buckling of Structures, ch. 6; the background of the C1, C2
// formula of EN 1993-1-1 6.3.2.2) is
//   U = 1/2 Int(E Iz u''^2 + E Iw phi''^2 + G It phi'^2) dx,
//   V = -Int M u'' phi dx + 1/2 Int q zg phi^2 dx + 1/2 Sum P zg phi(xp)^2
//       - Int |M| zj phi'^2 dx (the Wagner term of a single-symmetric I, zj = beta_y/2
//       of the compressed flange; 0 for a doubly symmetric one),
// with the loads q, P downwards and zg upwards, so that a load above the shear centre
// does work as the section twists,
// and buckling is U - lambda V stationary. With the sine series u = Sum a_n sin(n pi x/l),
// phi = Sum b_n sin(n pi x/l) it becomes K v = lambda G v: K is diagonal, so its Cholesky
// factor is its square root, and the largest eigenvalue mu of K^-1/2 G K^-1/2 (cyclic
// Jacobi) gives the lowest positive lambda = 1/mu. The sine series is a Ritz upper bound
// that has converged to well under 0.5 % with the terms used.
#include <algorithm>
#include <array>
#include <cmath>

#include "design/cvipping.h"

namespace velkona::CVipping {
namespace {

constexpr int kTerms = 12;
constexpr int kSize = 2 * kTerms;
constexpr double kPi = 3.14159265358979323846;

using Matrix = std::array<std::array<double, kSize>, kSize>;

// Largest eigenvalue of the symmetric matrix a (destroyed), by cyclic Jacobi rotations.
double LargestEigenvalue(Matrix& a) {
    for (int sweep = 0; sweep < 50; ++sweep) {
        double off = 0, diag = 0;
        for (int p = 0; p < kSize; ++p) {
            diag += a[p][p] * a[p][p];
            for (int q = p + 1; q < kSize; ++q) off += a[p][q] * a[p][q];
        }
        if (off <= 1e-14 * diag || off == 0) break;
        for (int p = 0; p < kSize - 1; ++p) {
            for (int q = p + 1; q < kSize; ++q) {
                const double apq = a[p][q];
                if (std::fabs(apq) < 1e-300) continue;
                const double theta = (a[q][q] - a[p][p]) / (2 * apq);
                const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (int r = 0; r < kSize; ++r) {
                    const double arp = a[r][p], arq = a[r][q];
                    a[r][p] = c * arp - s * arq;
                    a[r][q] = s * arp + c * arq;
                }
                for (int r = 0; r < kSize; ++r) {
                    const double apr = a[p][r], aqr = a[q][r];
                    a[p][r] = c * apr - s * aqr;
                    a[q][r] = s * apr + c * aqr;
                }
            }
        }
    }
    double mu = a[0][0];
    for (int p = 1; p < kSize; ++p) mu = std::max(mu, a[p][p]);
    return mu;
}

// sin(n w) and cos(n w) for n = 1..kTerms by the angle-addition recurrence.
void Harmonics(double w, std::array<double, kTerms>& s, std::array<double, kTerms>& c) {
    const double s1 = std::sin(w), c1 = std::cos(w);
    s[0] = s1;
    c[0] = c1;
    for (int n = 1; n < kTerms; ++n) {
        s[n] = s[n - 1] * c1 + c[n - 1] * s1;
        c[n] = c[n - 1] * c1 - s[n - 1] * s1;
    }
}

}  // namespace

double EnergyCriticalFactor(const EnergyBeam& b, double length, std::span<const double> moments) {
    const int intervals = static_cast<int>(moments.size()) - 1;
    if (intervals < 1 || !(length > 0) || !(b.EIz > 0) || !(b.GIt > 0 || b.EIw > 0)) return 0;
    const double h = length / intervals;
    std::array<double, kTerms> k{};
    for (int n = 0; n < kTerms; ++n) k[static_cast<size_t>(n)] = (n + 1) * kPi / length;

    // G: a-b coupling from M u'' phi, b-b from the load height and the Wagner term.
    Matrix g{};
    std::array<double, kTerms> s{}, c{};

    // The diagram is straight between its points: 3-point Gauss on pieces of each interval,
    // enough pieces that the highest harmonic products are integrated far below 0.1 %.
    const int pieces = std::max(1, (4 * kTerms + intervals - 1) / intervals);
    constexpr std::array<double, 3> gx{-0.7745966692414834, 0.0, 0.7745966692414834};
    constexpr std::array<double, 3> gw{5.0 / 9, 8.0 / 9, 5.0 / 9};
    const double dp = h / pieces;
    for (int i = 0; i < intervals; ++i) {
        const double m0 = moments[static_cast<size_t>(i)], m1 = moments[static_cast<size_t>(i) + 1];
        for (int p = 0; p < pieces; ++p) {
            for (size_t gi = 0; gi < 3; ++gi) {
                const double local = (p + 0.5 + 0.5 * gx[gi]) * dp;  // within the interval
                const double x = i * h + local;
                const double mx = m0 + (m1 - m0) * local / h;
                const double w = 0.5 * dp * gw[gi];
                Harmonics(kPi * x / length, s, c);
                const double zj = mx > 0 ? b.zjTop : b.zjBot;
                const double wagner = -2 * std::fabs(mx) * zj * w;
                for (int m = 0; m < kTerms; ++m) {
                    const double coupling = mx * w * k[m] * k[m] * s[m];
                    for (int n = 0; n < kTerms; ++n) g[m][kTerms + n] += coupling * s[n];
                    if (wagner != 0)
                        for (int n = 0; n < kTerms; ++n)
                            g[kTerms + m][kTerms + n] += wagner * k[m] * c[m] * k[n] * c[n];
                }
            }
        }
    }
    // The loads that make the straight-sided diagram act at its inner points:
    // P = -(M(j+1) - 2 M(j) + M(j-1)) / h, downwards positive for sagging positive.
    for (int j = 1; j < intervals; ++j) {
        const auto jj = static_cast<size_t>(j);
        const double p = -(moments[jj + 1] - 2 * moments[jj] + moments[jj - 1]) / h;
        if (p == 0 || b.zg == 0) continue;
        Harmonics(kPi * j * h / length, s, c);
        for (int m = 0; m < kTerms; ++m)
            for (int n = 0; n < kTerms; ++n) g[kTerms + m][kTerms + n] += p * b.zg * s[m] * s[n];
    }
    for (int m = 0; m < kTerms; ++m)
        for (int n = 0; n < kTerms; ++n) g[kTerms + n][m] = g[m][kTerms + n];

    // K is diagonal: scale G by its inverse square root on both sides.
    std::array<double, kSize> scale{};
    for (int n = 0; n < kTerms; ++n) {
        const double kn2 = k[n] * k[n];
        scale[n] = 1 / std::sqrt(b.EIz * kn2 * kn2 * length / 2);
        scale[kTerms + n] = 1 / std::sqrt((b.EIw * kn2 * kn2 + b.GIt * kn2) * length / 2);
    }
    for (int r = 0; r < kSize; ++r)
        for (int q = 0; q < kSize; ++q) g[r][q] *= scale[r] * scale[q];

    const double mu = LargestEigenvalue(g);
    return mu > 0 && std::isfinite(mu) ? 1 / mu : 0;
}

}  // namespace velkona::CVipping
