// Check stations at the extremes of the combined moment diagrams: where the shear changes
// sign between two of the stations that the solutions evaluated, so that the section check
// and the member's readings take the peak and not the stations either side of it. Where the
// user's calculation points are the section's stations, the peaks stand after them, read by
// the member's extremes and its segments of lateral-torsional buckling only.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "analysis/cmoment.h"
#include "analysis/cmoment_internal.h"
#include "model/member_ends.h"

namespace velkona::CMoment {

namespace {

constexpr int kMaxStation = 40;

// A list of at most N values, kept in place. Every list of this step is bounded by the 51
// diagram points, the 41 stations and the 8 point loads, and all are made afresh for every
// combination checked: held in vectors they asked for memory a dozen times a combination.
template <class T, std::size_t N>
class Bounded {
public:
    void push_back(const T& v) { items_.at(size_++) = v; }
    // Keeps the values before `end` (an end that an algorithm on [begin(), end()) returned).
    void KeepUpTo(const T* end) { size_ = static_cast<std::size_t>(end - items_.data()); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + size_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + size_; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T& front() { return items_[0]; }
    T& back() { return items_[size_ - 1]; }
    const T& front() const { return items_[0]; }
    const T& back() const { return items_[size_ - 1]; }

private:
    std::array<T, N> items_;  // [0, size_) in use; the rest is never read
    std::size_t size_ = 0;
};

constexpr std::size_t kPoints = 51, kStations = kMaxStation + 1, kShortLoads = 3, kLoads = 8 + kShortLoads;

// A place where the combined moment M and shear V of one plane are known.
struct Knot {
    double x, M, V;
};

// The knots of a plane: the diagram points and the stations, at most one each.
using Knots = Bounded<Knot, kPoints + kStations>;
// Where loads stand: the point loads (and short loads read as forces), or a place of a station
// beside one.
using LoadPlaces = Bounded<double, kLoads>;
using StationPlaces = Bounded<double, kStations>;

// What is known of one plane: the diagram points and the solved stations in order of x, the
// places of the point loads between two of them (where V or M jumps), and the slope of M: +V,
// or -V for the cantilever, whose shear is reported as -dM/dx.
struct Plane {
    Knots knots;
    const LoadPlaces* jumps = nullptr;
    const LoadPlaces* moments = nullptr;  // those of the jumps that are point moments
    double slope = 1;
    double shortest = 0;  // the shortest interval whose cubic gives its curvature (CurvatureAt)
};

bool Near(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// Two knots stand at one place when their x differ by no more than the rounding of x/L held in
// 32 bits (a station set at a diagram point, such as the stations every L/10, or a typed point
// read back from its x/L): 2^-23 of the length, two units in the last place of x/L below 1.
// Places further apart are two knots, however near: a station at the end of a short load holds
// the shear beside the load, which the knot next to it does not (the knot at a support holds
// the reaction, with the load in it), and the cubic between two knots takes their shears as its
// slopes.
constexpr double kSamePlace = 0x1p-23;

// Whether the point load at x (one of p.jumps) is a moment: it steps M, not V.
bool MomentAt(const Plane& p, double x) { return std::find(p.moments->begin(), p.moments->end(), x) != p.moments->end(); }

// The first point load strictly between u and w, if any.
std::optional<double> JumpBetween(const Plane& p, double u, double w) {
    for (const double x : *p.jumps)
        if (x > u && x < w) return x;
    return std::nullopt;
}

// Where the point loads stand: `all` of them; `sided`, those with a station of each side at
// them (at the place of the first such station); `betweenZ` and `betweenY`, the others of each
// plane, which stand between two knots (the user's calculation points have no stations at the
// loads), and of those the point moments. A load of the other plane steps nothing in a plane:
// the cubic reads across it.
struct Jumps {
    LoadPlaces all;
    StationPlaces sided;
    LoadPlaces betweenZ, betweenY, momentsZ, momentsY;
    // The short loads read as forces (ShortLoadsAsForces), from x1 to x2: no knot inside.
    Bounded<std::pair<double, double>, kShortLoads> spans;
};

// The place of the sided load that x stands at, if any. (The loads stand inside the member: a
// station or point on an end is never at one, however near: detail::SamePlace.)
std::optional<double> SidedAt(const Jumps& j, double x, double L) {
    for (const double s : j.sided)
        if (detail::SamePlace(x, s, L)) return s;
    return std::nullopt;
}

bool AtJump(const Jumps& j, double x, double L) {
    return std::any_of(j.all.begin(), j.all.end(), [&](double at) { return detail::SamePlace(x, at, L); });
}

// Where the knots of both planes stand, in order of x: diagram point j (source j) or station k
// (source 51 + k). At a point load that has a station of each side (side -1 and +1) a knot
// holds one side, the left one first: the diagram between two knots is then never across it.
struct Place {
    double x;
    int side, source;
};

using Places = Bounded<Place, kPoints + kStations>;

// In order of x, each side's in the order it was set: the points before the stations.
bool Before(const Place& l, const Place& r) { return l.x < r.x || (l.x == r.x && l.side < r.side); }

// The stations in the order of Before, those alike in the order they were set. Their sources
// rise in that order, so Before with the source after it orders every two stations, and the
// one order it allows is the stable one: no buffer is needed for it, unlike std::stable_sort.
// (No x is NaN: a station outside 0..L is not taken.)
void SortStations(Bounded<Place, kStations>& stations) {
    std::sort(stations.begin(), stations.end(), [](const Place& l, const Place& r) {
        return Before(l, r) || (!Before(r, l) && l.source < r.source);
    });
}

Places PlacesOfKnots(const AnalysisResults& a, double L, const Jumps& jumps) {
    // A diagram point at a point load holds the shear (or the moment) of one side only: the
    // stations of each side at the load stand in for it. An end point holds the end's own
    // values, never a load inside the member's, however near. The points are in order; only
    // the one nearest a load can stand at it.
    std::array<bool, 51> skip{};
    for (const double x : jumps.all) {
        const long j = std::lround(50 * x / L);
        for (long i = std::max(0L, j - 1); i <= std::min(50L, j + 1); ++i)
            skip[static_cast<std::size_t>(i)] = skip[static_cast<std::size_t>(i)] || detail::SamePlace(detail::DiagramX(static_cast<int>(i), L), x, L);
    }
    // Inside a short load read as a force the shear is partly the one side's, partly the other's.
    const auto insideShortLoad = [&jumps](double x) {
        return std::any_of(jumps.spans.begin(), jumps.spans.end(), [x](const auto& s) { return x > s.first && x < s.second; });
    };
    Bounded<Place, kPoints> points;
    Bounded<Place, kStations> stations;
    for (int j = 0; j <= 50; ++j)
        if (!skip[static_cast<std::size_t>(j)] && !insideShortLoad(detail::DiagramX(j, L)))
            points.push_back({detail::DiagramX(j, L), 0, j});
    for (int k = 0; k <= a.LastStation; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        const double x = static_cast<double>(a.StationXL[kk]) * L;
        if (!(x >= 0 && x <= L) || insideShortLoad(x)) continue;
        const int side = a.StationSide[kk];
        // Both sides of a load at one place, whatever the rounding of each station's x/L.
        if (const std::optional<double> s = side != 0 ? SidedAt(jumps, x, L) : std::nullopt)
            stations.push_back({*s, side, 51 + k});
        else if (!AtJump(jumps, x, L))
            stations.push_back({x, 0, 51 + k});
    }
    SortStations(stations);
    Places all;
    all.KeepUpTo(std::merge(points.begin(), points.end(), stations.begin(), stations.end(), all.begin(), Before));
    const double same = kSamePlace * L;
    all.KeepUpTo(std::unique(all.begin(), all.end(),
                             [&](const Place& l, const Place& r) { return l.side == r.side && Near(l.x, r.x, same); }));
    return all;
}

template <class MSt, class VSt>
Plane MakePlane(const Places& places, const std::array<float, 51>& M, const std::array<float, 51>& V,
                const std::array<MSt, 51>& mSt, const std::array<VSt, 51>& vSt, const LoadPlaces& between,
                const LoadPlaces& moments, double slope) {
    Plane p;
    p.jumps = &between;
    p.moments = &moments;
    p.slope = slope;
    for (const Place& at : places) {
        const auto i = static_cast<std::size_t>(at.source < 51 ? at.source : at.source - 51);
        if (at.source < 51)
            p.knots.push_back({at.x, M[i], V[i]});
        else
            p.knots.push_back({at.x, double(mSt[i]), double(vSt[i])});
    }
    return p;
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
    double d2M(double t) const {  // d2M/dx2
        return ((12 * t - 6) * (M0 - M1) + (6 * t - 4) * d0 + (6 * t - 2) * d1) / (h * h);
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

// The curvature d2M/dx2 at knot i from the cubic over its interval with the next knot n on the
// other side (i - 1 or i + 1), where the line load varies linearly: no load read as a jump in
// it, and no shorter than `shortest`, half the spacing of the diagram points: the rounding of
// the knots' moments (a ten-millionth of them) enters the curvature six times over the square
// of the interval, and the moment carried across the next one (at most the spacing) by half
// the square of that: about a millionth of the moment.
std::optional<double> CurvatureAt(const Plane& p, std::size_t i, std::size_t n) {
    const auto& k = p.knots;
    if (n >= k.size()) return std::nullopt;
    const Knot &a = k[std::min(i, n)], &b = k[std::max(i, n)];
    if (!(b.x - a.x >= p.shortest) || JumpBetween(p, a.x, b.x)) return std::nullopt;
    return Hermite(a, b, p.slope).d2M(n > i ? 0.0 : 1.0);
}

// A force that stands on a support goes straight into it, and the shear the tables hold at
// that end is the reaction with it, not the member's: a sign change there is none of the
// member's. Its own end shear is the slope at the end of the parabola through the end moment
// and the next knot's moment and slope (exact under a uniform load). Where a point load stands
// between the end and the next knot (no station stands at it with the user's calculation
// points on), that parabola would take the load's kink for the line load's curvature, and the
// moment carried from the end to the load would be far beyond statics: the diagram is then
// carried from the next knot to the load under the line load beyond that knot, as AcrossLoad
// carries it, and the end's shear is the slope that meets the end moment there (a force), or,
// across a moment, which steps M and not V, the next knot's shear carried on.
void MemberShearAtEnd(Plane& p, bool first) {
    auto& k = p.knots;
    if (k.size() < 2) return;
    const std::size_t in = first ? 1 : k.size() - 2;
    Knot& e = first ? k.front() : k.back();
    const Knot& n = k[in];
    const double slopeN = p.slope * n.V;
    if (const std::optional<double> jump = JumpBetween(p, std::min(e.x, n.x), std::max(e.x, n.x))) {
        std::optional<double> beyond;
        if (first || in > 0) beyond = CurvatureAt(p, in, first ? in + 1 : in - 1);
        const double c = beyond ? *beyond : 0.0;
        if (MomentAt(p, *jump)) {
            e.V = (slopeN + c * (e.x - n.x)) / p.slope;
            return;
        }
        const double dn = *jump - n.x, atLoad = n.M + slopeN * dn + c * dn * dn / 2;
        const double de = *jump - e.x;
        e.V = (atLoad - e.M - c * de * de / 2) / (de * p.slope);
        return;
    }
    const double d = e.x - n.x;
    const double c = (e.M - n.M - slopeN * d) / (d * d);
    e.V = (slopeN + 2 * c * d) / p.slope;
}

// M and V of the plane between knots u and w = u + 1 across a point load between them. The
// line load there is that of the intervals beside them (the curvature of their cubics at u and
// at w, straight between; where one is known, the same at both; where neither, none), so that
// M and V are carried from either side as they are under it. At the load each is the larger of
// the two sides: a moment steps M there, and a member and its mirror image read alike.
Knot AcrossLoad(const Plane& p, std::size_t iu, double x, double jump) {
    const Knot &u = p.knots[iu], &w = p.knots[iu + 1];
    const std::optional<double> cu = iu > 0 ? CurvatureAt(p, iu, iu - 1) : std::nullopt;
    const std::optional<double> cw = CurvatureAt(p, iu + 1, iu + 2);
    const double c0 = cu ? *cu : cw ? *cw : 0.0, c1 = cw ? *cw : c0;
    const double g = (c1 - c0) / (w.x - u.x);  // d3M/dx3
    const auto fromLeft = [&](double at) {
        const double d = at - u.x;
        return Knot{at, u.M + p.slope * u.V * d + c0 * d * d / 2 + g * d * d * d / 6, u.V + (c0 * d + g * d * d / 2) / p.slope};
    };
    const auto fromRight = [&](double at) {
        const double d = w.x - at;
        return Knot{at, w.M - p.slope * w.V * d + c1 * d * d / 2 - g * d * d * d / 6, w.V - (c1 * d - g * d * d / 2) / p.slope};
    };
    if (x < jump) return fromLeft(x);
    if (x > jump) return fromRight(x);
    const Knot l = fromLeft(x), r = fromRight(x);
    return {x, std::fabs(r.M) > std::fabs(l.M) ? r.M : l.M, std::fabs(r.V) > std::fabs(l.V) ? r.V : l.V};
}

// M and V of the plane at x: on the cubic between the knots either side, or across a point load
// between them (AcrossLoad).
Knot At(const Plane& p, double x) {
    const auto& k = p.knots;
    if (k.empty()) return {x, 0, 0};
    if (x <= k.front().x) return {x, k.front().M, k.front().V};
    if (x >= k.back().x) return {x, k.back().M, k.back().V};
    const auto w = std::upper_bound(k.begin(), k.end(), x, [](double v, const Knot& n) { return v < n.x; });
    const Knot& u = *(w - 1);
    if (const std::optional<double> jump = JumpBetween(p, u.x, w->x))
        return AcrossLoad(p, static_cast<std::size_t>(w - k.begin()) - 1, x, *jump);
    const Hermite c(u, *w, p.slope);
    const double t = (x - u.x) / c.h;
    return {x, c.M(t), c.dM(t) * p.slope};
}

// The extremes of both planes: at most one between two knots in a row of each, and one at each
// point moment between two knots.
using Peaks = Bounded<Knot, 2 * (kPoints + kStations) + kLoads>;

// Where the shear changes sign: between two knots in a row, the root of the cubic, or the
// point load between them; across knots whose shear is 0, the one of the largest moment.
void Extremes(const Plane& p, Peaks& out) {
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

// Whether x stands on an inner diagram point (within the rounding of x/L), where the diagram
// keeps both sides of a load (DiagramSteps).
bool OnInnerDiagramPoint(double x, double L) {
    const long j = std::lround(50 * x / L);
    return j >= 1 && j <= 49 && detail::SamePlace(detail::DiagramX(static_cast<int>(j), L), x, L);
}

// A point moment between two knots steps M there, whatever the shear does: the larger side of
// the step is an extreme of the diagram (At reads it) that no knot holds, unless the moment
// stands on a diagram point, whose step keeps both sides as they were solved.
void MomentSteps(const Plane& p, double L, Peaks& out) {
    const auto& k = p.knots;
    if (k.size() < 2) return;
    for (const double x : *p.moments)
        if (x > k.front().x && x < k.back().x && !OnInnerDiagramPoint(x, L)) out.push_back(At(p, x));
}

bool Representable(double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); }

// Whether a station stands at x (within the rounding of its x/L).
bool StationAt(const AnalysisResults& a, double x, double L) {
    for (int k = 0; k <= a.LastStation; ++k)
        if (Near(static_cast<double>(a.StationXL[static_cast<std::size_t>(k)]) * L, x, kSamePlace * L)) return true;
    return false;
}

// A partial load no longer than the spacing of the diagram points, with an end inside the member
// where no station stands (the user's calculation points place none at the loads), acts between
// two knots much as a force: the cubic through the knots either side would take the shear on one
// side of it as its slope, and stray as far as the load is intense. It is read as a force at its
// resultant: the straight lines from the knots either side meet there, and under a load of one
// sign they bound the moment (the true peak lies within, at most P b/8 below them for a load P
// of width b). Where a station stands at each end, the cubics between them are exact.
void ShortLoadsAsForces(const Model& m, double L, Jumps& jumps) {
    const Loads& l = m.loads;
    for (std::size_t i = 1; i <= 3; ++i) {
        const member_ends::TrapezoidSpan s =
            member_ends::TrapezoidOnMember(l.PartialLoadX1[i], l.PartialLoadX2[i], l.PartialLoadQ1[i], l.PartialLoadQ2[i], L);
        if (!s.acts || s.x2 - s.x1 > L / 50) continue;
        if ((s.x1 <= 0 || StationAt(m.analysis, s.x1, L)) && (s.x2 >= L || StationAt(m.analysis, s.x2, L))) continue;
        const double sum = s.q1 + s.q2;
        const double centroid = sum != 0 ? s.x1 + (s.x2 - s.x1) * (s.q1 + 2 * s.q2) / (3 * sum) : (s.x1 + s.x2) / 2;
        const double x = std::clamp(centroid, s.x1, s.x2);
        jumps.spans.push_back({s.x1, s.x2});
        if (x > 0 && x < L) (l.PartialLoadDir[i] != 0 ? jumps.betweenZ : jumps.betweenY).push_back(x);
    }
}

// Whether the stations at the extremes stand after the section's stations, for the member's
// readings only: the user's calculation points are where the user asked for the section check.
bool PeaksAfterSectionStations(const Model& m) { return m.member.CalcPointsOn == 1; }

}  // namespace

int LastMemberStation(const Model& m) {
    const auto& a = m.analysis;
    return PeaksAfterSectionStations(m) ? a.LastStation + a.PeakStations : a.LastStation;
}

void DropPeakStations(Model& m) {
    auto& a = m.analysis;
    if (!PeaksAfterSectionStations(m)) a.LastStation = static_cast<int16_t>(a.LastStation - a.PeakStations);
    a.PeakStations = 0;
}

void AddPeakStations(Model& m) {
    auto& a = m.analysis;
    a.PeakStations = 0;
    if (a.LastStation < 0 || a.LastStation >= kMaxStation) return;
    const double L = m.member.MemberLength;
    if (!(L > 0) || !std::isfinite(L)) return;
    Jumps jumps;
    const Loads& l = m.loads;
    for (std::size_t i = 1; i <= 8; ++i)
        if (l.PointLoad[i] != 0 && l.PointLoadX[i] > 0 && l.PointLoadX[i] < L) jumps.all.push_back(l.PointLoadX[i]);
    // A load inside the member with a station of each side at it splits the diagram into the
    // parts either side (a load on a support has its end knot for the member's side).
    for (int k = 0; k <= a.LastStation; ++k) {
        const double x = static_cast<double>(a.StationXL[static_cast<std::size_t>(k)]) * L;
        if (a.StationSide[static_cast<std::size_t>(k)] != 0 && x > 0 && x < L && !SidedAt(jumps, x, L) &&
            AtJump(jumps, x, L))
            jumps.sided.push_back(x);
    }
    for (std::size_t i = 1; i <= 8; ++i) {
        const double x = l.PointLoadX[i];
        if (l.PointLoad[i] == 0 || !(x > 0 && x < L) || SidedAt(jumps, x, L)) continue;
        const bool zPlane = l.PointLoadDir[i] != 0;
        (zPlane ? jumps.betweenZ : jumps.betweenY).push_back(x);
        if (l.PointLoadIsMoment[i] != 0) (zPlane ? jumps.momentsZ : jumps.momentsY).push_back(x);
    }
    ShortLoadsAsForces(m, L, jumps);
    const double slope = m.member.SupportCase == 4 ? -1 : 1;
    const Places places = PlacesOfKnots(a, L, jumps);
    Plane z = MakePlane(places, a.MyDiagram, a.VzDiagram, a.MyEdSt, a.VzEdSt, jumps.betweenZ, jumps.momentsZ, slope);
    Plane y = MakePlane(places, a.MzDiagram, a.VyDiagram, a.MzEdSt, a.VyEdSt, jumps.betweenY, jumps.momentsY, slope);
    z.shortest = y.shortest = L / 100;
    // Forces on the supports: x = 0, and x = L but for the cantilever's free end.
    for (std::size_t i = 1; i <= 8; ++i) {
        if (l.PointLoad[i] == 0 || l.PointLoadIsMoment[i] != 0) continue;
        const float x = l.PointLoadX[i];
        if (!member_ends::OnSupport(m.member.SupportCase, x, m.member.MemberLength)) continue;
        MemberShearAtEnd(l.PointLoadDir[i] != 0 ? z : y, x == 0.0f);
    }

    Peaks peaks;
    Extremes(z, peaks);
    Extremes(y, peaks);
    MomentSteps(z, L, peaks);
    MomentSteps(y, L, peaks);
    // The largest moments first, while there is room for them. (One peak or none is in order:
    // not asking std::stable_sort spares the buffer it would ask for.)
    if (peaks.size() > 1)
        std::stable_sort(peaks.begin(), peaks.end(), [](const Knot& l, const Knot& r) { return std::fabs(l.M) > std::fabs(r.M); });
    const int solved = a.LastStation;
    int last = solved;
    for (const Knot& peak : peaks) {
        if (last >= kMaxStation) break;
        const double x = peak.x;
        // The ends are stations, or diagram points; a peak inside, however near an end, is the
        // member's (a station at the end holds the end's values, not its).
        if (!(x > 0 && x < L)) continue;
        bool known = false;
        for (int k = 0; k <= last && !known; ++k)
            known = detail::SamePlace(static_cast<double>(a.StationXL[static_cast<std::size_t>(k)]) * L, x, L);
        if (known) continue;
        const Knot my = At(z, x), mz = At(y, x);
        if (!Representable(my.M) || !Representable(my.V) || !Representable(mz.M) || !Representable(mz.V)) continue;
        const auto k = static_cast<std::size_t>(++last);
        a.StationXL[k] = static_cast<float>(x / L);
        a.MyEdSt[k] = my.M;
        a.VzEdSt[k] = my.V;
        a.MzEdSt[k] = static_cast<float>(mz.M);
        a.VyEdSt[k] = mz.V;
    }
    a.PeakStations = static_cast<int16_t>(last - solved);
    if (!PeaksAfterSectionStations(m)) a.LastStation = static_cast<int16_t>(last);
}

}  // namespace velkona::CMoment
