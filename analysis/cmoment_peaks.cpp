// Check stations at the extremes of the combined moment diagrams: where the shear changes
// sign between two of the stations that the solutions evaluated, so that the section check
// reads the peak and not the stations either side of it.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "analysis/cmoment.h"
#include "analysis/cmoment_internal.h"

namespace velkona::CMoment {

namespace {

constexpr int kMaxStation = 40;

// A place where the combined moment M and shear V of one plane are known.
struct Knot {
    double x, M, V;
};

// What is known of one plane: the diagram points and the solved stations in order of x, the
// places of the point loads between two of them (where V or M jumps), and the slope of M: +V,
// or -V for the cantilever, whose shear is reported as -dM/dx.
struct Plane {
    std::vector<Knot> knots;
    const std::vector<double>* jumps = nullptr;
    double slope = 1;
};

bool Near(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// The first point load strictly between u and w, if any.
std::optional<double> JumpBetween(const Plane& p, double u, double w) {
    for (const double x : *p.jumps)
        if (x > u && x < w) return x;
    return std::nullopt;
}

// Where the point loads stand: `all` of them; `sided`, those with a station of each side at
// them (at the place of the first such station); `between`, the others, which stand between
// two knots (within the rounding of an end).
struct Jumps {
    std::vector<double> all, sided, between;
};

// The place of the sided load that x stands at, if any.
std::optional<double> SidedAt(const Jumps& j, double x, double tol) {
    for (const double s : j.sided)
        if (Near(x, s, tol)) return s;
    return std::nullopt;
}

bool AtJump(const Jumps& j, double x, double tol) {
    return std::any_of(j.all.begin(), j.all.end(), [&](double at) { return Near(x, at, tol); });
}

// Where the knots of both planes stand, in order of x: diagram point j (source j) or station k
// (source 51 + k). At a point load that has a station of each side (side -1 and +1) a knot
// holds one side, the left one first: the diagram between two knots is then never across it.
struct Place {
    double x;
    int side, source;
};

std::vector<Place> Places(const AnalysisResults& a, double L, const Jumps& jumps, double tol) {
    // A diagram point at a point load holds the shear (or the moment) of one side only: the
    // stations of each side at the load stand in for it (within the rounding of an end, the
    // end's). The points are in order; only the one nearest a load can stand at it.
    std::array<bool, 51> skip{};
    for (const double x : jumps.all) {
        const long j = std::lround(50 * x / L);
        for (long i = std::max(0L, j - 1); i <= std::min(50L, j + 1); ++i)
            skip[static_cast<std::size_t>(i)] = skip[static_cast<std::size_t>(i)] || Near(detail::DiagramX(static_cast<int>(i), L), x, tol);
    }
    std::vector<Place> points, stations, all;
    points.reserve(51);
    for (int j = 0; j <= 50; ++j)
        if (!skip[static_cast<std::size_t>(j)]) points.push_back({detail::DiagramX(j, L), 0, j});
    stations.reserve(static_cast<std::size_t>(a.LastStation + 1));
    for (int k = 0; k <= a.LastStation; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        const double x = static_cast<double>(a.StationXL[kk]) * L;
        if (!(x >= 0 && x <= L)) continue;
        const int side = a.StationSide[kk];
        // Both sides of a load at one place, whatever the rounding of each station's x/L.
        if (const std::optional<double> s = side != 0 ? SidedAt(jumps, x, tol) : std::nullopt)
            stations.push_back({*s, side, 51 + k});
        else if (!AtJump(jumps, x, tol))
            stations.push_back({x, 0, 51 + k});
    }
    // In order of x, each side's in the order it was set: the points before the stations.
    const auto before = [](const Place& l, const Place& r) { return l.x < r.x || (l.x == r.x && l.side < r.side); };
    std::stable_sort(stations.begin(), stations.end(), before);
    all.resize(points.size() + stations.size());
    std::merge(points.begin(), points.end(), stations.begin(), stations.end(), all.begin(), before);
    all.erase(std::unique(all.begin(), all.end(),
                          [&](const Place& l, const Place& r) { return l.side == r.side && Near(l.x, r.x, tol); }),
              all.end());
    return all;
}

template <class MSt, class VSt>
Plane MakePlane(const std::vector<Place>& places, const std::array<float, 51>& M, const std::array<float, 51>& V,
                const std::array<MSt, 51>& mSt, const std::array<VSt, 51>& vSt, const Jumps& jumps, double slope) {
    Plane p;
    p.jumps = &jumps.between;
    p.slope = slope;
    p.knots.reserve(places.size());
    for (const Place& at : places) {
        const auto i = static_cast<std::size_t>(at.source < 51 ? at.source : at.source - 51);
        if (at.source < 51)
            p.knots.push_back({at.x, M[i], V[i]});
        else
            p.knots.push_back({at.x, double(mSt[i]), double(vSt[i])});
    }
    return p;
}

// A force that stands on a support goes straight into it, and the shear the tables hold at
// that end is the reaction with it, not the member's: a sign change there is none of the
// member's. Its own end shear is the slope at the end of the parabola through the end moment
// and the next knot's moment and slope (exact under a uniform load).
void MemberShearAtEnd(Plane& p, bool first) {
    auto& k = p.knots;
    if (k.size() < 2) return;
    Knot& e = first ? k.front() : k.back();
    const Knot& n = first ? k[1] : k[k.size() - 2];
    const double d = e.x - n.x;
    const double slopeN = p.slope * n.V;
    const double c = (e.M - n.M - slopeN * d) / (d * d);
    e.V = (slopeN + 2 * c * d) / p.slope;
}

// The cubic through M and dM/dx at both ends of [u, w], at t = (x - u)/h: exact where the line
// load between them varies linearly (M is then a cubic).
struct Hermite {
    double M0, M1, d0, d1, h;  // d: dM/dx times h
    Hermite(const Knot& u, const Knot& w, double slope)
        : M0(u.M), M1(w.M), d0(slope * u.V * (w.x - u.x)), d1(slope * w.V * (w.x - u.x)), h(w.x - u.x) {}
    double M(double t) const {
        const double t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * M0 + (t3 - 2 * t2 + t) * d0 + (-2 * t3 + 3 * t2) * M1 + (t3 - t2) * d1;
    }
    double dM(double t) const {  // dM/dx
        const double t2 = t * t;
        return ((6 * t2 - 6 * t) * (M0 - M1) + (3 * t2 - 4 * t + 1) * d0 + (3 * t2 - 2 * t) * d1) / h;
    }
    // The t in [0, 1] where dM/dx is 0, its ends of opposite signs.
    double Root() const {
        double lo = 0, hi = 1;
        const bool rising = dM(0) > 0;
        for (int i = 0; i < 64; ++i) {
            const double mid = (lo + hi) / 2;
            ((dM(mid) > 0) == rising ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    }
};

// M and V of the plane at x. Across a point load M is taken on from the side of x (at the
// load itself from the left, where M is continuous) and V is that side's; at the load V is
// the larger of the two sides.
Knot At(const Plane& p, double x) {
    const auto& k = p.knots;
    if (k.empty()) return {x, 0, 0};
    if (x <= k.front().x) return {x, k.front().M, k.front().V};
    if (x >= k.back().x) return {x, k.back().M, k.back().V};
    const auto w = std::upper_bound(k.begin(), k.end(), x, [](double v, const Knot& n) { return v < n.x; });
    const Knot& u = *(w - 1);
    if (const std::optional<double> jump = JumpBetween(p, u.x, w->x)) {
        if (x < *jump) return {x, u.M + p.slope * u.V * (x - u.x), u.V};
        if (x > *jump) return {x, w->M - p.slope * w->V * (w->x - x), w->V};
        return {x, u.M + p.slope * u.V * (x - u.x), std::fabs(w->V) > std::fabs(u.V) ? w->V : u.V};
    }
    const Hermite c(u, *w, p.slope);
    const double t = (x - u.x) / c.h;
    return {x, c.M(t), c.dM(t) * p.slope};
}

// Where the shear changes sign: between two knots in a row, the root of the cubic, or the
// point load between them; across knots whose shear is 0, the one of the largest moment.
void Extremes(const Plane& p, std::vector<Knot>& out) {
    const auto& k = p.knots;
    double vMax = 0;
    for (const Knot& n : k) vMax = std::max(vMax, std::fabs(n.V));
    const double zero = 1e-6 * vMax;  // the rounding of the 32-bit tables
    const auto sign = [zero](double v) { return v > zero ? 1 : v < -zero ? -1 : 0; };
    int prev = -1, prevSign = 0;
    for (int i = 0; i < static_cast<int>(k.size()); ++i) {
        const int s = sign(k[static_cast<std::size_t>(i)].V);
        if (s == 0) continue;
        if (prev >= 0 && s != prevSign) {
            const Knot& u = k[static_cast<std::size_t>(prev)];
            const Knot& w = k[static_cast<std::size_t>(i)];
            double x = 0;
            if (w.x == u.x) {
                x = u.x;  // the two sides of a load: a force's extreme is at it
            } else if (i == prev + 1) {
                const std::optional<double> jump = JumpBetween(p, u.x, w.x);
                x = jump ? *jump : u.x + Hermite(u, w, p.slope).Root() * (w.x - u.x);
            } else {
                const auto top = std::max_element(k.begin() + prev + 1, k.begin() + i, [](const Knot& l, const Knot& r) {
                    return std::fabs(l.M) < std::fabs(r.M);
                });
                x = top->x;
            }
            out.push_back(At(p, x));
        }
        prev = i;
        prevSign = s;
    }
}

bool Representable(double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); }

}  // namespace

void AddPeakStations(Model& m) {
    auto& a = m.analysis;
    a.PeakStations = 0;
    // The user's calculation points are where the user asked for the check.
    if (m.member.CalcPointsOn == 1 || a.LastStation < 0 || a.LastStation >= kMaxStation) return;
    const double L = m.member.MemberLength;
    if (!(L > 0) || !std::isfinite(L)) return;
    const double tol = 1e-6 * L;
    Jumps jumps;
    const Loads& l = m.loads;
    for (std::size_t i = 1; i <= 8; ++i)
        if (l.PointLoad[i] != 0 && l.PointLoadX[i] > 0 && l.PointLoadX[i] < L) jumps.all.push_back(l.PointLoadX[i]);
    // A load with a station of each side at it (not one within the rounding of an end, whose
    // end knot stands in for the member's side) splits the diagram into the parts either side.
    for (int k = 0; k <= a.LastStation; ++k) {
        const double x = static_cast<double>(a.StationXL[static_cast<std::size_t>(k)]) * L;
        if (a.StationSide[static_cast<std::size_t>(k)] != 0 && x > tol && x < L - tol && !SidedAt(jumps, x, tol) &&
            AtJump(jumps, x, tol))
            jumps.sided.push_back(x);
    }
    for (const double j : jumps.all)
        if (!SidedAt(jumps, j, tol)) jumps.between.push_back(j);
    const double slope = m.member.SupportCase == 4 ? -1 : 1;
    const std::vector<Place> places = Places(a, L, jumps, tol);
    Plane z = MakePlane(places, a.MyDiagram, a.VzDiagram, a.MyEdSt, a.VzEdSt, jumps, slope);
    Plane y = MakePlane(places, a.MzDiagram, a.VyDiagram, a.MzEdSt, a.VyEdSt, jumps, slope);
    // Forces on the supports: x = 0, and x = L but for the cantilever's free end.
    for (std::size_t i = 1; i <= 8; ++i) {
        if (l.PointLoad[i] == 0 || l.PointLoadIsMoment[i] != 0) continue;
        Plane& p = l.PointLoadDir[i] != 0 ? z : y;
        if (l.PointLoadX[i] <= tol) MemberShearAtEnd(p, true);
        if (l.PointLoadX[i] >= L - tol && m.member.SupportCase != 4) MemberShearAtEnd(p, false);
    }

    std::vector<Knot> peaks;
    Extremes(z, peaks);
    Extremes(y, peaks);
    // The largest moments first, while there is room for them.
    std::stable_sort(peaks.begin(), peaks.end(), [](const Knot& l, const Knot& r) { return std::fabs(l.M) > std::fabs(r.M); });
    const int solved = a.LastStation;
    for (const Knot& peak : peaks) {
        if (a.LastStation >= kMaxStation) break;
        const double x = peak.x;
        if (!(x > tol && x < L - tol)) continue;  // the ends are stations
        bool known = false;
        for (int k = 0; k <= a.LastStation && !known; ++k)
            known = Near(static_cast<double>(a.StationXL[static_cast<std::size_t>(k)]) * L, x, tol);
        if (known) continue;
        const Knot my = At(z, x), mz = At(y, x);
        if (!Representable(my.M) || !Representable(my.V) || !Representable(mz.M) || !Representable(mz.V)) continue;
        const auto k = static_cast<std::size_t>(++a.LastStation);
        a.StationXL[k] = static_cast<float>(x / L);
        a.MyEdSt[k] = my.M;
        a.VzEdSt[k] = my.V;
        a.MzEdSt[k] = static_cast<float>(mz.M);
        a.VyEdSt[k] = mz.V;
    }
    a.PeakStations = static_cast<int16_t>(a.LastStation - solved);
}

}  // namespace velkona::CMoment
