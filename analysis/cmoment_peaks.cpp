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

// The rounding of the 32-bit tables of shear, relative to their values: a shear within it is
// none.
constexpr double kTableRounding = 1e-6;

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

// Every load of `all` and `sided` stands strictly inside the member, so for a place x inside
// it too detail::SamePlace is the nearness within the rounding alone, and a station or point on
// or beyond an end is at none of them, however near: the callers test x's side first.
bool InsideNear(double x, double at, double L) { return std::fabs(x - at) <= member_ends::kPlaceRounding * L; }

// The place of the sided load that x stands at, if any.
std::optional<double> SidedAt(const Jumps& j, double x, double L) {
    if (!(x > 0 && x < L)) return std::nullopt;
    for (const double s : j.sided)
        if (InsideNear(x, s, L)) return s;
    return std::nullopt;
}

bool AtJump(const Jumps& j, double x, double L) {
    if (!(x > 0 && x < L)) return false;
    return std::any_of(j.all.begin(), j.all.end(), [&](double at) { return InsideNear(x, at, L); });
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
    double Root() const { return detail::HalveToSignChange([this](double t) { return dM(t) > 0; }); }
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

// The diagram between two knots in a row, u and w, across the point loads between them (the
// user's calculation points place no stations at the loads). The line load there is that of the
// intervals beside them (the curvature of their cubics at u and at w, straight between; where
// one is known, the same at both; where neither, none). In each part between two loads M is
// A + B d + Q(d), d = x - u.x, Q the line load's share (0, and flat, at u): a force changes B
// (and A, so that M goes on), a moment A. A knot gives B and A of its part where its shear is
// the member's; B goes on across a moment, and the two sides of a force give each other's A
// or B. What the knots do not give stays unknown: a moment or a shear is never carried across a
// load whose size it does not know.
class AcrossLoads {
public:
    AcrossLoads(const Plane& p, std::size_t iu) : p_(p), u_(p.knots[iu]), w_(p.knots[iu + 1]), h_(w_.x - u_.x) {
        const std::optional<double> cu = iu > 0 ? CurvatureAt(p, iu, iu - 1) : std::nullopt;
        const std::optional<double> cw = CurvatureAt(p, iu + 1, iu + 2);
        c0_ = cu ? *cu : cw ? *cw : 0.0;
        g_ = ((cw ? *cw : c0_) - c0_) / h_;
        for (const double x : *p.jumps)
            if (x > u_.x && x < w_.x) at_.push_back(x);
        std::sort(at_.begin(), at_.end());
        const std::size_t n = at_.size();
        parts_[0].A = u_.M;
        parts_[0].B = p.slope * u_.V;
        parts_[n].B = p.slope * w_.V - dQ(h_);
        Solve();
    }

    // The loads between u and w, in order of x.
    const LoadPlaces& Loads() const { return at_; }

    // M and V at x, u.x < x < w.x; at a load, each the larger of its sides known (a moment steps
    // M there, and a member and its mirror image read alike).
    Knot At(double x) const {
        std::size_t i = 0;
        while (i < at_.size() && at_[i] < x) ++i;
        const std::optional<Knot> l = Side(i, x);
        const std::optional<Knot> r = i < at_.size() && at_[i] == x ? Side(i + 1, x) : std::nullopt;
        if (l && r) return {x, std::fabs(r->M) > std::fabs(l->M) ? r->M : l->M, std::fabs(r->V) > std::fabs(l->V) ? r->V : l->V};
        if (l || r) return l ? *l : *r;
        return Unknown(x);
    }

private:
    struct Part {
        std::optional<double> A, B;
    };

    double Q(double d) const { return c0_ * d * d / 2 + g_ * d * d * d / 6; }
    double dQ(double d) const { return c0_ * d + g_ * d * d / 2; }

    // What each load's sides give each other, until nothing more is learnt (a few rounds: at
    // most one per load). The moment at w gives the last part's A.
    void Solve() {
        for (bool learnt = true; learnt;) {
            learnt = false;
            const auto give = [&learnt](std::optional<double>& to, double v) {
                if (!to) to = v, learnt = true;
            };
            Part& last = parts_[at_.size()];
            if (last.B) give(last.A, w_.M - *last.B * h_ - Q(h_));
            for (std::size_t i = 0; i < at_.size(); ++i) {
                Part &l = parts_[i], &r = parts_[i + 1];
                const double d = at_[i] - u_.x;
                if (MomentAt(p_, at_[i])) {
                    if (l.B) give(r.B, *l.B);
                    if (r.B) give(l.B, *r.B);
                    continue;
                }
                if (l.A && l.B && r.B) give(r.A, *l.A + (*l.B - *r.B) * d);
                if (r.A && r.B && l.B) give(l.A, *r.A + (*r.B - *l.B) * d);
                if (l.A && l.B && r.A) give(r.B, (*l.A + *l.B * d - *r.A) / d);
                if (r.A && r.B && l.A) give(l.B, (*r.A + *r.B * d - *l.A) / d);
            }
        }
    }

    // M and V at x on the line of part s, where it is known.
    std::optional<Knot> Line(const Part& s, double x) const {
        if (!s.A || !s.B) return std::nullopt;
        const double d = x - u_.x;
        return Knot{x, *s.A + *s.B * d + Q(d), (*s.B + dQ(d)) / p_.slope};
    }

    std::optional<Knot> Side(std::size_t part, double x) const { return Line(parts_[part], x); }

    // Where the knots give no part at x (several forces, or moments, between it and each knot):
    // the diagram carried from each knot whose shear is known as if no load stood between, the
    // one of the smaller magnitude (under loads of one sign each bounds the moment); with
    // neither, the chord.
    Knot Unknown(double x) const {
        const double d = x - u_.x;
        const std::optional<Knot> l = Line(parts_[0], x), r = Line(parts_[at_.size()], x);
        if (l && r) return std::fabs(l->M) < std::fabs(r->M) ? *l : *r;
        if (l || r) return l ? *l : *r;
        const double b = (w_.M - u_.M - Q(h_)) / h_;
        return {x, u_.M + b * d + Q(d), (b + dQ(d)) / p_.slope};
    }

    const Plane& p_;
    const Knot &u_, &w_;
    double h_, c0_ = 0, g_ = 0;  // g: d3M/dx3
    LoadPlaces at_;
    std::array<Part, kLoads + 1> parts_{};
};

// A force that stands on a support goes straight into it, and the shear the tables hold at
// that end is the reaction with it, not the member's: a sign change there is none of the
// member's, and carried from the end to a load between it and the next knot it would give a
// moment far beyond statics. The member's own end shear is the table's less the forces there
// with their factors, `forces` (the shear right of a force less that left of it is -1 per unit
// of force, +1 on the cantilever, whose shear is -dM/dx: slope -1). What is left within the
// rounding of the 32-bit table is no shear (as in Extremes).
void MemberShearAtEnd(Plane& p, bool first, double forces) {
    auto& k = p.knots;
    if (k.empty()) return;
    Knot& e = first ? k.front() : k.back();
    const double table = e.V;
    e.V = table + (first ? -1.0 : 1.0) * p.slope * forces;
    if (std::fabs(e.V) <= kTableRounding * std::fabs(table)) e.V = 0;
}

// M and V of the plane at x: on the cubic between the knots either side, or across the point
// loads between them (AcrossLoads).
Knot At(const Plane& p, double x) {
    const auto& k = p.knots;
    if (k.empty()) return {x, 0, 0};
    if (x <= k.front().x) return {x, k.front().M, k.front().V};
    if (x >= k.back().x) return {x, k.back().M, k.back().V};
    const auto w = std::upper_bound(k.begin(), k.end(), x, [](double v, const Knot& n) { return v < n.x; });
    const Knot& u = *(w - 1);
    if (JumpBetween(p, u.x, w->x)) return AcrossLoads(p, static_cast<std::size_t>(w - k.begin()) - 1).At(x);
    const Hermite c(u, *w, p.slope);
    const double t = (x - u.x) / c.h;
    return {x, c.M(t), c.dM(t) * p.slope};
}

// The extremes of both planes: at most one between two knots in a row of each, and one at each
// point moment between two knots (MomentSteps).
using Peaks = Bounded<Knot, 2 * (kPoints + kStations) + kLoads>;

// Of the point loads between knots iu and iu + 1, where the moment is the largest.
Knot LargestAtLoads(const Plane& p, std::size_t iu) {
    const AcrossLoads across(p, iu);
    Knot top{0, 0, 0};
    bool any = false;
    for (const double x : across.Loads()) {
        const Knot at = across.At(x);
        if (!any || std::fabs(at.M) > std::fabs(top.M)) top = at;
        any = true;
    }
    return top;
}

// Where the shear changes sign: between two knots in a row, the root of the cubic, or the
// point load between them (of several, the one of the largest moment); across knots whose shear
// is 0, the one of the largest moment.
void Extremes(const Plane& p, Peaks& out) {
    const auto& k = p.knots;
    double vMax = 0;
    for (const Knot& n : k) vMax = std::max(vMax, std::fabs(n.V));
    const double zero = kTableRounding * vMax;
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
            } else if (i == prev + 1 && JumpBetween(p, u.x, w.x)) {
                out.push_back(LargestAtLoads(p, static_cast<std::size_t>(prev)));
                prev = i;
                prevSign = s;
                continue;
            } else if (i == prev + 1) {
                x = u.x + Hermite(u, w, p.slope).Root() * (w.x - u.x);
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
// the step is an extreme of the diagram that no knot holds, unless the moment stands on a
// diagram point, whose step keeps both sides as they were solved.
void MomentSteps(const Plane& p, double L, Peaks& out) {
    if (p.moments->empty()) return;  // only a point moment between two knots adds a peak
    const auto& k = p.knots;
    for (std::size_t i = 0; i + 1 < k.size(); ++i) {
        if (!JumpBetween(p, k[i].x, k[i + 1].x)) continue;
        const AcrossLoads across(p, i);
        for (const double x : across.Loads())
            if (MomentAt(p, x) && !OnInnerDiagramPoint(x, L)) out.push_back(across.At(x));
    }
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

void AddPeakStations(Model& m, const PointFactors& pointFactor) {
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
    // Forces on the supports: x = 0, and x = L but for the cantilever's free end; by plane and end.
    std::array<std::array<double, 2>, 2> onSupports{};
    for (std::size_t i = 1; i <= 8; ++i) {
        if (l.PointLoad[i] == 0 || l.PointLoadIsMoment[i] != 0) continue;
        const float x = l.PointLoadX[i];
        if (!member_ends::OnSupport(m.member.SupportCase, x, m.member.MemberLength)) continue;
        onSupports[l.PointLoadDir[i] != 0 ? 0 : 1][x == 0.0f ? 0 : 1] += pointFactor[i] * l.PointLoad[i];
    }
    for (const bool first : {true, false}) {
        if (const double f = onSupports[0][first ? 0 : 1]; f != 0) MemberShearAtEnd(z, first, f);
        if (const double f = onSupports[1][first ? 0 : 1]; f != 0) MemberShearAtEnd(y, first, f);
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
        // (The peak stands inside: a station on an end is at it only where it stands there.)
        bool known = false;
        for (int k = 0; k <= last && !known; ++k) {
            const double s = static_cast<double>(a.StationXL[static_cast<std::size_t>(k)]) * L;
            known = s > 0 && s < L && InsideNear(s, x, L);
        }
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
