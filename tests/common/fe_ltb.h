#pragma once
// A finite-element solution of elastic lateral-torsional buckling of a beam stretch, written for
// the tests from the textbook theory of thin-walled beams and independent of the program's own
// solution. The second variation of the total potential of a stretch of length l bent about its
// major axis by M(x) (sagging positive: the top flange compressed) is
//   d2U = 1/2 Int(EIz u''^2 + EIw phi''^2 + GIt phi'^2) dx
//       + lambda [ Int M u'' phi dx + 1/2 Int 2 zj |M| phi'^2 dx
//                  - 1/2 Int q zg phi^2 dx - 1/2 Sum P zg phi(xP)^2 ]
// u the lateral displacement of the shear centre, phi the twist, q and P the transverse loads
// (downward positive) at zg above the shear centre (a downward load above it destabilises), zj
// the Wagner (mono-symmetry) distance of the flange that M compresses: zjTop where M > 0, zjBot
// where M < 0, positive where the compressed flange is the larger (it then stiffens). Between
// forks under a uniform moment this gives the exact closed form
//   Mcr = zj Pz + sqrt(zj^2 Pz^2 + Pz (GIt + EIw pi^2 / l^2)), Pz = pi^2 EIz / l^2.
// u and phi are both cubic Hermite fields (u, u', phi, phi' at each node). Nodes stand at each
// force, each applied moment, each end of a partial load and each place where M changes sign,
// besides n divisions, so that within an element M is one cubic of one sign and every
// integral is exact by five-point Gauss quadrature (but for what lies within a fiftieth of a
// division of a node, where no shorter element is made: Nodes). Ends: forks (u = phi = 0) or held against
// lateral bending and warping as well (u = u' = phi = phi' = 0).
// The lowest positive factor lambda on the loads (and on the end moments with them) solves
// K a = lambda G a; K is positive definite, so lambda is where K - lambda G stops being so, found
// by bisection with a banded Cholesky factorisation (Sylvester's law of inertia).
// The moment diagram comes from the statics of the stretch's own loads plus the straight line
// between its given end moments; no other diagram enters.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace velkona::testing::fe {

struct Section {
    double EIz = 0, EIw = 0, GIt = 0;  // N mm2, N mm4, N mm2
    double zjTop = 0, zjBot = 0;       // mm, Wagner zj with the top / the bottom flange compressed
};

enum class Ends { Forks, Held };

struct Force {
    double p = 0, at = 0, zg = 0;  // N downward, mm from the left end, mm above the shear centre
};
// A trapezoidal load q1 at `from` to q2 at `to` (N/mm downward).
struct Partial {
    double q1 = 0, q2 = 0, from = 0, to = 0, zg = 0;
};
// A moment applied at `at`: the diagram steps by m (N mm) from left to right. No load height.
struct Couple {
    double m = 0, at = 0;
};

struct Stretch {
    double length = 0;              // mm
    double mLeft = 0, mRight = 0;   // N mm, end moments (sagging positive)
    std::vector<Force> forces;
    std::vector<Partial> partials;
    std::vector<Couple> couples;

    // The moment (N mm, sagging positive) at x: the end moments' straight line plus the
    // simply supported statics of the loads. At a couple's place side -1 reads its left, +1
    // its right (0: its right).
    double Moment(double x, int side = 0) const {
        const double l = length;
        double m = mLeft + (mRight - mLeft) * x / l;
        for (const Force& f : forces) m += f.p * (x <= f.at ? (l - f.at) * x / l : f.at * (l - x) / l);
        for (const Partial& q : partials) {
            const double len = q.to - q.from;
            if (!(len > 0)) continue;
            const double g = (q.q2 - q.q1) / len;
            const double w = (q.q1 + q.q2) / 2 * len;
            const double firstMoment = q.q1 * len * len / 2 + g * len * len * len / 3;  // about `from`
            m += (w * (l - q.from) - firstMoment) / l * x;  // the left reaction times x
            if (x > q.from) {
                const double t = std::min(x, q.to) - q.from, d = x - q.from;
                m -= q.q1 * (d * t - t * t / 2) + g * (d * t * t / 2 - t * t * t / 3);
            }
        }
        for (const Couple& c : couples) m += c.m * (-x / l + (x > c.at || (x == c.at && side >= 0) ? 1 : 0));
        return m;
    }

    // The places where the diagram may turn or step: the ends, the forces, the couples and the
    // ends of partial loads, sorted.
    std::vector<double> Places() const {
        std::vector<double> at{0, length};
        for (const Force& f : forces) at.push_back(f.at);
        for (const Couple& c : couples) at.push_back(c.at);
        for (const Partial& q : partials) {
            at.push_back(q.from);
            at.push_back(q.to);
        }
        for (double& x : at) x = std::clamp(x, 0.0, length);
        std::sort(at.begin(), at.end());
        return at;
    }

    // The largest |M| over the stretch (sign 0), or the largest moment of one sign (1 sagging,
    // -1 hogging; its magnitude, 0 where there is none): both sides of every place, and within
    // each piece between places (where partial loads curve the diagram) on a fine grid refined
    // by golden sections around its best point.
    double PeakMoment(int sign = 0) const {
        const auto value = [&](double x, int side) {
            const double m = Moment(x, side);
            return sign == 0 ? std::fabs(m) : std::max(0.0, sign * m);
        };
        const std::vector<double> at = Places();
        double peak = 0;
        for (double x : at) peak = std::max({peak, value(x, -1), value(x, 1)});
        for (std::size_t i = 0; i + 1 < at.size(); ++i) {
            const double a = at[i], b = at[i + 1];
            if (!(b > a)) continue;
            constexpr int kGrid = 64;
            int best = 0;
            double bestM = -1;
            for (int j = 1; j < kGrid; ++j) {
                const double v = value(a + (b - a) * j / kGrid, 0);
                if (v > bestM) bestM = v, best = j;
            }
            double lo = a + (b - a) * (best - 1) / kGrid, hi = a + (b - a) * (best + 1) / kGrid;
            for (int it = 0; it < 60; ++it) {
                const double m1 = lo + (hi - lo) * 0.381966, m2 = hi - (hi - lo) * 0.381966;
                if (value(m1, 0) >= value(m2, 0)) hi = m2; else lo = m1;
            }
            peak = std::max({peak, bestM, value((lo + hi) / 2, 0)});
        }
        return peak;
    }

    // The stretch from a to b of this one (0 <= a < b <= length): its end moments this diagram's
    // (inside the stretch beside a couple at an end), the loads inside it, partial loads cut
    // with their intensities at the cut.
    Stretch Part(double a, double b) const {
        Stretch s;
        s.length = b - a;
        s.mLeft = Moment(a, 1);
        s.mRight = Moment(b, -1);
        for (const Force& f : forces)
            if (f.at > a && f.at < b) s.forces.push_back({f.p, f.at - a, f.zg});
        for (const Couple& c : couples)
            if (c.at > a && c.at < b) s.couples.push_back({c.m, c.at - a});
        for (const Partial& q : partials) {
            const double from = std::max(q.from, a), to = std::min(q.to, b), len = q.to - q.from;
            if (!(to > from) || !(len > 0)) continue;
            const auto at = [&](double x) { return q.q1 + (q.q2 - q.q1) * (x - q.from) / len; };
            s.partials.push_back({at(from), at(to), from - a, to - a, q.zg});
        }
        return s;
    }

    // The same diagram over k times the length (the fork-supported beam of the buckling length
    // k l): places times k, the moments as they are, so forces over k and distributed loads
    // over k^2.
    Stretch Stretched(double k) const {
        Stretch s = *this;
        s.length *= k;
        for (Force& f : s.forces) f.at *= k, f.p /= k;
        for (Couple& c : s.couples) c.at *= k;
        for (Partial& q : s.partials) q.from *= k, q.to *= k, q.q1 /= k * k, q.q2 /= k * k;
        return s;
    }

    // Whether the stretch bends at all.
    bool Bends() const { return PeakMoment() > 0; }
};

namespace detail {

// The symmetric banded matrix of the reduced degrees of freedom (half bandwidth w).
struct Banded {
    int n = 0, w = 0;
    std::vector<double> a;  // a[i * (w + 1) + (j - i)], i <= j <= i + w
    Banded(int size, int width) : n(size), w(width), a(static_cast<std::size_t>(size) * (width + 1), 0.0) {}
    double& at(int i, int j) { return a[static_cast<std::size_t>(i) * (w + 1) + (j - i)]; }
    double at(int i, int j) const { return a[static_cast<std::size_t>(i) * (w + 1) + (j - i)]; }
};

// Whether k - lambda g is positive definite: a Cholesky factorisation in the band that meets
// no pivot at or below 0.
inline bool PositiveDefinite(const Banded& k, const Banded& g, double lambda) {
    const int n = k.n, w = k.w;
    Banded u(n, w);
    for (int i = 0; i < n; ++i)
        for (int j = i; j <= std::min(n - 1, i + w); ++j) u.at(i, j) = k.at(i, j) - lambda * g.at(i, j);
    for (int r = 0; r < n; ++r) {
        double d = u.at(r, r);
        for (int p = std::max(0, r - w); p < r; ++p) d -= u.at(p, r) * u.at(p, r);
        if (!(d > 0)) return false;
        const double piv = std::sqrt(d);
        u.at(r, r) = piv;
        for (int j = r + 1; j <= std::min(n - 1, r + w); ++j) {
            double s = u.at(r, j);
            for (int p = std::max(0, j - w); p < r; ++p) s -= u.at(p, r) * u.at(p, j);
            u.at(r, j) = s / piv;
        }
    }
    return true;
}

// Cubic Hermite shape functions on an element of length h at xi in [0, 1] (value, first and
// second derivative along x), for the end values and slopes (v0, v0', v1, v1').
struct Hermite {
    std::array<double, 4> n, d1, d2;
    Hermite(double xi, double h) {
        const double x2 = xi * xi, x3 = x2 * xi;
        n = {1 - 3 * x2 + 2 * x3, h * (xi - 2 * x2 + x3), 3 * x2 - 2 * x3, h * (-x2 + x3)};
        d1 = {(-6 * xi + 6 * x2) / h, 1 - 4 * xi + 3 * x2, (6 * xi - 6 * x2) / h, -2 * xi + 3 * x2};
        d2 = {(-6 + 12 * xi) / (h * h), (-4 + 6 * xi) / h, (6 - 12 * xi) / (h * h), (-2 + 6 * xi) / h};
    }
};

}  // namespace detail

// An element far shorter than the others ruins the factorisation: its bending terms grow as
// 1/h^3, and a sliver of a tenth of a millimetre beside the 300 mm elements of a 20 m girder
// (10^10 times their stiffness) leaves too few digits for the sign of the pivots that the
// bisection reads (the factor of such a girder jumped by up to 20 % with the number of
// elements). So no element is shorter than this part of a division.
constexpr double kShortestElement = 0.02;

// The element nodes of a stretch: each place where the diagram turns or steps, each place where
// M changes sign (where |M| zj turns), and n divisions of the length. Of nodes closer than
// kShortestElement of a division the one that matters most stays: an end, then a place, then a
// sign change, then a division (the divisions need not be equal; a division beside a sign
// change moves onto it). What is then left inside an element lies within that distance d of
// its node: a kink of |M| changes the Wagner integral over d by at most 2 zj |M'| d^2 phi'^2,
// a couple's step or a load's end by its size over d, a force moves by d; all of that is a
// few parts in a million of the stretch's integrals.
inline std::vector<double> Nodes(const Stretch& s, int n) {
    const double l = s.length, shortest = kShortestElement * l / n;
    struct Node {
        double x;
        int rank;  // 0 a division, 1 a sign change, 2 a place, 3 an end
    };
    std::vector<Node> nodes{{0, 3}, {l, 3}};
    for (double p : s.Places()) nodes.push_back({p, 2});
    for (int i = 1; i < n; ++i) nodes.push_back({l * i / n, 0});
    const auto merge = [&nodes, shortest] {
        std::sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return a.x < b.x; });
        std::vector<Node> out;
        for (const Node& p : nodes) {
            if (out.empty() || p.x - out.back().x > shortest) out.push_back(p);
            else if (p.rank > out.back().rank) out.back() = p;
        }
        nodes = out;
    };
    merge();
    // Sign changes of M inside the elements (the steps of couples lie on nodes).
    std::vector<Node> roots;
    for (std::size_t e = 0; e + 1 < nodes.size(); ++e) {
        constexpr int kSamples = 16;
        const double a = nodes[e].x, b = nodes[e + 1].x;
        for (int j = 0; j < kSamples; ++j) {
            double lo = a + (b - a) * j / kSamples, hi = a + (b - a) * (j + 1) / kSamples;
            double mlo = s.Moment(lo, 1), mhi = s.Moment(hi, -1);
            if (!(mlo * mhi < 0)) continue;
            for (int it = 0; it < 80; ++it) {
                const double mid = (lo + hi) / 2, mm = s.Moment(mid);
                if ((mm < 0) == (mlo < 0)) lo = mid, mlo = mm; else hi = mid;
            }
            roots.push_back({(lo + hi) / 2, 1});
        }
    }
    nodes.insert(nodes.end(), roots.begin(), roots.end());
    merge();
    std::vector<double> x;
    for (const Node& p : nodes) x.push_back(p.x);
    return x;
}

// The lowest positive factor on the stretch's loads and end moments at which it buckles
// laterally-torsionally, by n (at least) elements; 0 where there is none up to 1e12 times them.
inline double CriticalFactor(const Section& sec, const Stretch& s, Ends ends, int n = 64) {
    const std::vector<double> x = Nodes(s, n);
    const int nodes = static_cast<int>(x.size());
    // Reduced numbering of the degrees of freedom (u, u', phi, phi' at each node).
    std::vector<int> index(static_cast<std::size_t>(4 * nodes), -1);
    int count = 0;
    for (int i = 0; i < nodes; ++i)
        for (int d = 0; d < 4; ++d) {
            const bool end = i == 0 || i == nodes - 1;
            const bool fixed = end && (ends == Ends::Held || d == 0 || d == 2);
            if (!fixed) index[static_cast<std::size_t>(4 * i + d)] = count++;
        }
    detail::Banded k(count, 7), g(count, 7);
    const auto add = [&](detail::Banded& mat, int gi, int gj, double v) {
        const int a = index[static_cast<std::size_t>(gi)], b = index[static_cast<std::size_t>(gj)];
        if (a < 0 || b < 0 || b < a) return;
        mat.at(a, b) += v;
    };
    // Five-point Gauss-Legendre on [0, 1].
    static constexpr std::array<double, 5> kXi = {0.04691007703066800, 0.23076534494715845, 0.5,
                                                  0.76923465505284155, 0.95308992296933200};
    static constexpr std::array<double, 5> kW = {0.11846344252809454, 0.23931433524968324, 0.28444444444444444,
                                                 0.23931433524968324, 0.11846344252809454};
    // Global indices of an element's u and phi parameters (v0, v0', v1, v1').
    for (int e = 0; e + 1 < nodes; ++e) {
        const double a = x[static_cast<std::size_t>(e)], h = x[static_cast<std::size_t>(e) + 1] - a;
        const std::array<int, 4> iu = {4 * e, 4 * e + 1, 4 * e + 4, 4 * e + 5};
        const std::array<int, 4> ip = {4 * e + 2, 4 * e + 3, 4 * e + 6, 4 * e + 7};
        for (std::size_t gp = 0; gp < kXi.size(); ++gp) {
            const double xg = a + kXi[gp] * h, wt = kW[gp] * h;
            const detail::Hermite f(kXi[gp], h);
            const double m = s.Moment(xg);
            const double wagner = 2 * (m > 0 ? sec.zjTop : sec.zjBot) * std::fabs(m);
            double qzg = 0;
            for (const Partial& q : s.partials)
                if (xg > q.from && xg < q.to)
                    qzg += (q.q1 + (q.q2 - q.q1) * (xg - q.from) / (q.to - q.from)) * q.zg;
            for (std::size_t r = 0; r < 4; ++r)
                for (std::size_t c = 0; c < 4; ++c) {
                    add(k, iu[r], iu[c], wt * sec.EIz * f.d2[r] * f.d2[c]);
                    add(k, ip[r], ip[c], wt * (sec.EIw * f.d2[r] * f.d2[c] + sec.GIt * f.d1[r] * f.d1[c]));
                    // G: -2 M u'' phi (both orders), -2 zj |M| phi'^2, + q zg phi^2.
                    add(g, iu[r], ip[c], -wt * m * f.d2[r] * f.n[c]);
                    add(g, ip[c], iu[r], -wt * m * f.d2[r] * f.n[c]);
                    add(g, ip[r], ip[c], wt * (-wagner * f.d1[r] * f.d1[c] + qzg * f.n[r] * f.n[c]));
                }
        }
    }
    // Forces at their nodes: + P zg phi^2.
    for (const Force& f : s.forces) {
        const auto it = std::min_element(x.begin(), x.end(), [&](double p, double q) {
            return std::fabs(p - f.at) < std::fabs(q - f.at);
        });
        const int node = static_cast<int>(it - x.begin());
        add(g, 4 * node + 2, 4 * node + 2, f.p * f.zg);
    }
    if (count == 0 || !s.Bends()) return 0;
    // Bracket the first loss of positive definiteness, then bisect it (relative 1e-11).
    double lo = 0, hi = 1;
    if (detail::PositiveDefinite(k, g, hi)) {
        while (detail::PositiveDefinite(k, g, hi)) {
            lo = hi;
            hi *= 4;
            if (hi > 1e12) return 0;
        }
    } else {
        while (!detail::PositiveDefinite(k, g, hi / 4)) {
            hi /= 4;
            if (hi < 1e-15) return 0;
        }
        lo = hi / 4;
    }
    while (hi - lo > 1e-11 * hi) {
        const double mid = (lo + hi) / 2;
        if (detail::PositiveDefinite(k, g, mid)) lo = mid; else hi = mid;
    }
    return (lo + hi) / 2;
}

// The stretch with the end moments of a beam whose ends are fixed (`leftFixed`, `rightFixed`)
// or pinned, under its own loads: a fixed end does not turn, so the diagram
// M0 + MA (1 - x/l) + MB x/l (M0 the loads' simply supported moment) is orthogonal over the
// stretch (equal EIy) to 1 - x/l where the left end is fixed and to x/l where the right one is.
// M0 is a cubic between the places: three Gauss points a piece integrate it times x/l.
inline Stretch WithFixedEnds(Stretch s, bool leftFixed, bool rightFixed) {
    s.mLeft = s.mRight = 0;
    const double l = s.length;
    const std::vector<double> at = s.Places();
    constexpr std::array<double, 3> kXi{0.11270166537925831, 0.5, 0.88729833462074169};
    constexpr std::array<double, 3> kW{5.0 / 18, 8.0 / 18, 5.0 / 18};
    double left = 0, right = 0;  // Int M0 (1 - x/l) dx / l, Int M0 x/l dx / l
    for (std::size_t i = 0; i + 1 < at.size(); ++i)
        for (std::size_t g = 0; g < kXi.size(); ++g) {
            const double x = at[i] + kXi[g] * (at[i + 1] - at[i]), w = kW[g] * (at[i + 1] - at[i]) / l;
            left += w * s.Moment(x) * (1 - x / l);
            right += w * s.Moment(x) * x / l;
        }
    // Both: [1/3 1/6; 1/6 1/3] (MA, MB) = -(left, right); one: MA / 3 = -left or MB / 3 = -right.
    if (leftFixed && rightFixed) {
        s.mLeft = -4 * left + 2 * right;
        s.mRight = 2 * left - 4 * right;
    } else if (leftFixed) {
        s.mLeft = -3 * left;
    } else if (rightFixed) {
        s.mRight = -3 * right;
    }
    return s;
}

// The critical moment (N mm) of the stretch: the factor times its largest |M|.
inline double CriticalMoment(const Section& sec, const Stretch& s, Ends ends, int n = 64) {
    return CriticalFactor(sec, s, ends, n) * s.PeakMoment();
}

}  // namespace velkona::testing::fe
