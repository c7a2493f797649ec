// The moment diagram between the diagram's points, and a stretch of the member between two
// places as the energy solution of the critical moment takes it: its diagram, with every load
// of the combination in hand at its own place.
//
// Between two neighbouring points of the 51-point diagram the member carries the loads that
// stand between them and nothing else, so by statics its moment there is the straight line
// between the points' moments plus the moment the loads between them make on a simply
// supported span of that interval (an applied moment steps it: its simply supported moment
// is a sawtooth). The points hold the analysis's own moments, the supports' fixity and springs
// with them; the loads are the rows of the combination (loadsCombined) times their case's
// factor.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/cmoment.h"
#include "design/ltb/cvipping.h"
#include "design/ltb/cvipping_stretch.h"
#include "model/member_ends.h"

namespace velkona::CVipping {

namespace {

PlacedSpread Spread(double x0, double x1, double q0, double q1) {
    PlacedSpread s{x0, x1, q0, q1};
    s.beta = x1 > x0 ? (q1 - q0) / (x1 - x0) : 0;
    s.alpha = q0 - s.beta * x0;
    return s;
}

}  // namespace

PlacedLoads LoadsOfCombination(const Model& m) {
    PlacedLoads p;
    p.forces.reserve(56);
    p.moments.reserve(8);
    p.spreads.reserve(8);
    const Loads& l = m.loadsCombined;
    const double length = m.member.MemberLength;
    if (m.loads.LoadInputMode != 1 || !(length > 0)) return p;
    const auto& a = m.analysis;
    // A diagram that no combination of the analysis made (one given as it is) carries the loads
    // that make it: at its points, its slope's turns.
    const bool combined = a.CombinedUnfactored || a.CombinedCaseFactor != std::array<double, 3>{};
    if (!combined) {
        const auto& d = a.MyDiagram;
        const double h = length / 50;
        for (std::size_t j = 1; j < 50; ++j) {
            const double kink = (2.0 * d[j] - d[j - 1] - d[j + 1]) / h;
            if (kink != 0) p.forces.push_back({h * static_cast<double>(j), kink});
        }
    }
    const auto factor = [&](double loadCase) {
        if (a.CombinedUnfactored) return 1.0;
        const int c = loadCase == 0.0 ? 0 : loadCase == 1.0 ? 1 : loadCase == 2.0 ? 2 : -1;
        return c < 0 ? 0.0 : a.CombinedCaseFactor[static_cast<std::size_t>(c)];
    };
    // The uniform rows of one sign are one load over the member (every place reads their sum
    // alone); the two signs stay apart, as the loads of either direction are told apart.
    double down = 0, up = 0;
    for (std::size_t i = 0; i <= 4 && combined; ++i) {
        const double q = factor(l.UniformLoadCase[i]) * l.UniformLoad[i];
        if (l.UniformLoadDir[i] != 0) (q > 0 ? down : up) += q;
    }
    for (const double q : {down, up})
        if (q != 0) p.spreads.push_back(Spread(0, length, q, q));
    for (std::size_t i = 1; i <= 3 && combined; ++i) {
        if (l.PartialLoadDir[i] == 0.0f) continue;
        const member_ends::TrapezoidSpan s = member_ends::TrapezoidOnMember(
            l.PartialLoadX1[i], l.PartialLoadX2[i], l.PartialLoadQ1[i], l.PartialLoadQ2[i], length);
        const double f = factor(l.PartialLoadCase[i]);
        if (!s.acts || f == 0) continue;
        p.spreads.push_back(Spread(s.x1, s.x2, f * s.q1, f * s.q2));
        const CMoment::EndMoments offset = CMoment::PartialLoadStripsOffset(m, s);
        p.stripsOffset[0] += f * offset.start;
        p.stripsOffset[1] += f * offset.end;
    }
    for (std::size_t i = 1; i <= 8; ++i) {
        if (l.PointLoadDir[i] == 0 || l.PointLoad[i] == 0) continue;
        const double x = l.PointLoadX[i];
        double v = factor(l.PointLoadCase[i]) * l.PointLoad[i];
        if (combined && v == 0) continue;
        if (x < 0 || x > length) continue;
        if (l.PointLoadIsMoment[i] != 0) {
            if (!combined) v = l.PointLoad[i];
            // A moment on a support steps nothing within the member.
            if (!member_ends::OnSupport(m.member.SupportCase, l.PointLoadX[i], m.member.MemberLength))
                p.moments.push_back({x, v});
        } else if (combined) {
            p.forces.push_back({x, v});
        }
    }
    return p;
}

namespace {

// The moment (kNm) that the loads standing inside (a, b) (m) make at x on a simply supported
// span a..b, either side of an applied moment at x itself: {just left, just right}. The two take
// every other load's part alike, added in the same order.
std::array<double, 2> SpanMomentSides(const PlacedLoads& p, double a, double b, double x, double rounding,
                                      double length) {
    const double span = b - a;
    // A moment within the rounding of an inner point is that point's step; one near an end is
    // the member's, inside it.
    const double from = a > 0 ? a + rounding : a, to = b < length ? b - rounding : b;
    std::array<double, 2> m{0, 0};
    const auto add = [&m](double v) {
        m[0] += v;
        m[1] += v;
    };
    for (const PlacedForce& f : p.forces)
        if (f.x > a && f.x < b) add(f.load * (x <= f.x ? (x - a) * (b - f.x) : (f.x - a) * (b - x)) / span);
    for (const PlacedMoment& c : p.moments) {
        if (!(c.x > from && c.x < to)) continue;
        const bool at = std::fabs(x - c.x) <= rounding;
        for (const int side : {0, 1}) {
            const bool right = at ? side > 0 : x > c.x;
            m[static_cast<std::size_t>(side)] += c.moment * (right ? (b - x) : -(x - a)) / span;
        }
    }
    for (const PlacedSpread& s : p.spreads) {
        const double c0 = std::max(s.x0, a), c1 = std::min(s.x1, b);
        if (!(c1 > c0)) continue;
        const double beta = s.beta, alpha = s.alpha;
        // Int_c0^min(at, c1) q(t) (at - t) dt, in t measured from a for the digits' sake.
        const double al = alpha + beta * a;
        const auto moment = [&](double at) {
            const double u = std::min(at, c1) - a, lo = c0 - a, y = at - a;
            if (!(u > lo)) return 0.0;
            const auto prim = [&](double t) { return al * (y * t - t * t / 2) + beta * (y * t * t / 2 - t * t * t / 3); };
            return prim(u) - prim(lo);
        };
        add(moment(b) * (x - a) / span - moment(x));
    }
    return m;
}

// The same on the side `side` alone (-1 or 0 just left, +1 just right).
double SpanMoment(const PlacedLoads& p, double a, double b, double x, int side, double rounding, double length) {
    return SpanMomentSides(p, a, b, x, rounding, length)[side > 0 ? 1 : 0];
}

// The diagram's value at point j on side `side` (the step of a moment standing there).
double PointValue(const Model& m, const std::array<float, 51>& d, int j, int side) {
    const auto& a = m.analysis;
    for (std::size_t s = 0; s < static_cast<std::size_t>(a.DiagramSteps); ++s)
        if (a.DiagramStepAt[s].point == j) return side < 0 ? a.DiagramStepAt[s].myLeft : a.DiagramStepAt[s].myRight;
    return d[static_cast<std::size_t>(j)];
}

// Places within this of a diagram point (x / L) are the point, as the analysis steps them.
constexpr double kOnPoint = member_ends::kPlaceRounding;

double MomentAt(const Model& m, const std::array<float, 51>& d, const PlacedLoads& p, double xl, int side) {
    const double at = std::clamp(xl, 0.0, 1.0) * 50.0;
    const double nearest = std::round(at);
    // On an inner point (its step holds a moment within the rounding of it), or on an end.
    if ((std::fabs(at - nearest) <= 50 * kOnPoint && nearest > 0 && nearest < 50) || at == 0 || at == 50)
        return PointValue(m, d, static_cast<int>(nearest), side);
    const int j = std::min(static_cast<int>(std::floor(at)), 49);
    const double t = at - j, length = m.member.MemberLength;
    const double left = PointValue(m, d, j, 1), right = PointValue(m, d, j + 1, -1);
    const double a = length * j / 50, b = length * (j + 1) / 50;
    return left + (right - left) * t + SpanMoment(p, a, b, xl * length, side, kOnPoint * length, length);
}

// The diagram MomentAt reads between its points: LtbDiagram, whose cantilever's last point is
// the member's side of its free end from the point before and the last interval's mean shear
// (FreeEndMoment), which leaves out a moment applied inside that interval: the member's end
// holds it too (the moment steps the member before its end, nothing after it at the end).
std::array<float, 51> ReadDiagram(const Model& m, const std::array<float, 51>& points, const PlacedLoads& p) {
    std::array<float, 51> d = points;
    if (m.member.SupportCase != 4) return d;
    const double length = m.member.MemberLength;
    double jumps = 0;
    for (const PlacedMoment& c : p.moments) {
        const double at = 50 * c.x / length;
        if (at > 49 + 50 * kOnPoint && at < 50 - 50 * kOnPoint) jumps += c.moment;
    }
    if (jumps != 0) d[50] = static_cast<float>(d[50] + jumps);
    return d;
}

}  // namespace

LtbMomentReader::LtbMomentReader(const Model& m) : m_(m), bends_(!BendsNothing(m)) {
    if (!bends_) return;
    loads_ = LoadsOfCombination(m);
    points_ = BentDiagram(m);
    diagram_ = ReadDiagram(m, points_, loads_);
}

double LtbMomentReader::At(double xl, int side) const {
    return bends_ ? MomentAt(m_, diagram_, loads_, xl, side) : 0;
}

double LtbMomentAt(const Model& m, double xl, int side) { return LtbMomentReader(m).At(xl, side); }

namespace {

// Whether the diagram is one given as it is (no combination of the analysis made it): its
// points are its data, and the loads that make it stand at them (LoadsOfCombination).
bool GivenAsItIs(const Model& m) {
    const auto& a = m.analysis;
    return m.loads.LoadInputMode == 1 && m.member.MemberLength > 0 && !a.CombinedUnfactored &&
           a.CombinedCaseFactor == std::array<double, 3>{};
}

// The places (x / L) strictly inside the stretch where the stretch's diagram needs a knot, in
// order. Between two places where no moment is applied the member's moment is, by the statics
// of the free body between them, the straight line between their moments plus the simply
// supported moment of the loads between them, whatever the supports (fixity and springs act at
// the member's ends only): its ends and the moments applied inside it (each both sides, one
// standing on a diagram point kept there as the analysis steps it) are all it needs. The
// diagram's points add nothing but their rounding to 32 bits, and the analysis's strips:
//
// A partial load the analysis takes as 20 forces at its strips' centres, so its points lie up
// to q s^2 / 8 (s the strip's width) off the load's own statics within the load (above it
// where the load bends the member its way: at a strip's centre the strip's force stands at the
// point, where the load is spread half on either side). The knots' statics are the load's own:
// the critical factor is that of the load the engineer gave, not of its strips (keeping the
// points as knots there would keep their diagram's factor, up to 1.7 % above the load's on a
// long partial load, and cost the solution an element at every point under it). Mcr is that
// factor times the moment the check reads (StretchPeak), not this diagram's own peak, which
// parts from it by up to q s^2 / 8 (0.7 % of a whole member's, more of a small moment of one
// sign beside the load).
//
// A diagram given as it is has its points for data, and keeps them all.
std::vector<double> KnotPlaces(const Model& m, const PlacedLoads& p, Stretch s) {
    const double length = m.member.MemberLength, margin = kOnPoint;
    const auto inside = [&](double xl) { return xl > s.from + margin && xl < s.to - margin; };
    std::vector<double> at;
    at.reserve(49 + static_cast<std::size_t>(std::max<int>(m.analysis.DiagramSteps, 0)) + p.moments.size());
    if (GivenAsItIs(m)) {
        for (int j = 1; j < 50; ++j)
            if (inside(j / 50.0)) at.push_back(j / 50.0);
    }
    const auto& a = m.analysis;
    for (std::size_t i = 0; i < static_cast<std::size_t>(a.DiagramSteps); ++i) {
        const auto& step = a.DiagramStepAt[i];
        const double xl = step.point / 50.0;
        if (step.myLeft != step.myRight && inside(xl)) at.push_back(xl);
    }
    for (const PlacedMoment& c : p.moments) {
        double xl = c.x / length;
        const double nearest = std::round(xl * 50);
        // Within the rounding of an inner point it is that point's step.
        if (std::fabs(xl * 50 - nearest) <= 50 * kOnPoint && nearest > 0 && nearest < 50) xl = nearest / 50;
        if (inside(xl)) at.push_back(xl);
    }
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
}

}  // namespace

EnergyDiagram StretchDiagram(const Model& m, Stretch s) {
    if (!(s.to > s.from)) return {};
    return StretchDiagram(m, s, LtbMomentReader(m));
}

EnergyDiagram StretchDiagram(const Model& m, Stretch s, const LtbMomentReader& moments) {
    EnergyDiagram e;
    if (!(s.to > s.from)) return e;
    if (!moments.Bends()) {
        e.knots = {{0, 0, 0}, {1, 0, 0}};
        return e;
    }
    const PlacedLoads& p = moments.Loads();
    const std::array<float, 51>& d = moments.Diagram();
    const double length = m.member.MemberLength, span = s.to - s.from;
    const double own = span * length * 1000.0;  // mm
    const auto unit = [&](double xl) { return std::clamp((xl - s.from) / span, 0.0, 1.0); };
    // The knots' moments (N mm) by the statics of the whole member: the straight line between
    // its end moments (the analysis's, which hold the supports' fixity and springs) plus the
    // simply supported moment of every load (KnotPlaces: the loads' own statics, not the
    // strips' of the analysis, also at a segment's ends); a diagram given as it is, its points.
    // The end moments are those of the same loads: the analysis's with what its strips lack of
    // each partial load's own. Where loads of opposite directions nearly cancel, the strips'
    // share of the ends is a large part of the net diagram (a fixed 14.89 m member under
    // -50 kN/m and a trapezoid 59.66 to 42.12 kN/m: -50.228 / 14.990 kNm against -48.851 /
    // 15.963 kNm), and a diagram with the strips' ends and the loads' own statics between them
    // is no beam's: its factor lay 9 % above the member's.
    const double start = MomentAt(m, d, p, 0, 1) + p.stripsOffset[0], end = MomentAt(m, d, p, 1, -1) + p.stripsOffset[1];
    const bool given = GivenAsItIs(m);
    // Both sides of the place xl at once, {just left, just right}.
    const auto sides = [&](double xl) -> std::array<double, 2> {
        if (given) return {MomentAt(m, d, p, xl, -1) * 1e6, MomentAt(m, d, p, xl, 1) * 1e6};
        const double x = std::clamp(xl, 0.0, 1.0) * length;
        const double chord = start + (end - start) * x / length;
        const std::array<double, 2> span = SpanMomentSides(p, 0, length, x, kOnPoint * length, length);
        return {(chord + span[0]) * 1e6, (chord + span[1]) * 1e6};
    };
    const auto moment = [&](double xl, int side) {
        if (given) return MomentAt(m, d, p, xl, side) * 1e6;
        const double x = std::clamp(xl, 0.0, 1.0) * length;
        return (start + (end - start) * x / length + SpanMoment(p, 0, length, x, side, kOnPoint * length, length)) * 1e6;
    };
    // The ends take the stretch's own side of a step there.
    const double first = moment(s.from, 1), last = moment(s.to, -1);
    const std::vector<double> places = KnotPlaces(m, p, s);
    e.knots.reserve(places.size() + 2);
    e.forces.reserve(p.forces.size());
    e.spreads.reserve(p.spreads.size());
    e.knots.push_back({0, first, first});
    for (const double xl : places) {
        const std::array<double, 2> both = sides(xl);
        e.knots.push_back({unit(xl), both[0], both[1]});
    }
    e.knots.push_back({1, last, last});
    for (const PlacedForce& f : p.forces) {
        const double xl = f.x / length;
        if (xl > s.from && xl < s.to) e.forces.push_back({unit(xl), f.load * 1e3 * own});
    }
    for (const PlacedSpread& q : p.spreads) {
        const double x0 = std::max(q.x0 / length, s.from), x1 = std::min(q.x1 / length, s.to);
        if (!(x1 > x0)) continue;
        const auto at = [&](double xl) {
            const double x = xl * length;
            return q.x1 > q.x0 ? q.q0 + (q.q1 - q.q0) * (x - q.x0) / (q.x1 - q.x0) : q.q0;
        };
        // q in kN/m = N/mm, times the stretch's length squared in mm; loads over the same
        // stretch (the uniform rows) are one.
        const EnergySpread spread{unit(x0), unit(x1), at(x0) * own * own, at(x1) * own * own};
        const auto same = std::find_if(e.spreads.begin(), e.spreads.end(), [&](const EnergySpread& o) {
            return o.from == spread.from && o.to == spread.to;
        });
        if (same == e.spreads.end()) {
            e.spreads.push_back(spread);
        } else {
            same->q0 += spread.q0;
            same->q1 += spread.q1;
        }
    }
    return e;
}

namespace {

// Whether a partial load of the combination bends the member: the analysis takes it as the
// forces of its strips.
bool PartialLoadActs(const Model& m) {
    const Loads& l = m.loadsCombined;
    for (std::size_t i = 1; i <= 3; ++i)
        if (l.PartialLoadDir[i] != 0 && (l.PartialLoadQ1[i] != 0 || l.PartialLoadQ2[i] != 0)) return true;
    return false;
}

}  // namespace

namespace {

// Whether the stretch's largest moment is its diagram's own (StretchPeak).
bool PeakOfDiagram(const Model& m, const EnergyDiagram& d) {
    return d.spreads.empty() || GivenAsItIs(m) || !PartialLoadActs(m);
}

}  // namespace

double StretchPeak(const Model& m, Stretch s, const EnergyDiagram& d) {
    if (PeakOfDiagram(m, d)) return LargestMoment(d);
    return StretchPeak(m, s, d, LtbMomentReader(m));
}

double StretchPeak(const Model& m, Stretch s, const EnergyDiagram& d, const LtbMomentReader& moments,
                   const float* design) {
    if (PeakOfDiagram(m, d)) return LargestMoment(d);
    const float moment = design ? *design : SegmentDesignMoment(m, s, moments);
    const double read = std::fabs(static_cast<double>(moment)) * 1e6;
    // The diagram's peak is at least its largest knot: a design moment no larger is the lesser
    // without the peak being sought between the knots.
    double knots = 0;
    for (const EnergyKnot& k : d.knots) knots = std::max({knots, std::fabs(k.left), std::fabs(k.right)});
    return read <= knots ? read : std::min(read, LargestMoment(d));
}

}  // namespace velkona::CVipping
