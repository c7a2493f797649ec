// Elastic critical moment of a beam or of a stretch of it between two lateral restraints, by
// finite elements, with every load at its own place and height and the Wagner term of a
// single-symmetric I.
//
// The second variation of the total potential (Trahair, Flexural-Torsional Buckling of
// Structures, ch. 6; the background of the C1, C2 formula) is
//   U = 1/2 Int(E Iz u''^2 + E Iw phi''^2 + G It phi'^2) dx
//       + lambda Int M u'' phi dx
//       - lambda/2 (Int q zg phi^2 dx + Sum P zg phi(xp)^2 - Int 2 |M| zj phi'^2 dx),
// with the loads q, P downwards, zg upwards (a load above the shear centre does work as the
// section twists) and zj of the flange that M compresses (the Wagner term; 0 for a doubly
// symmetric I). Buckling is the lowest positive lambda at which U stops being positive
// definite: with x the unknowns, U = 1/2 x'(K - lambda G)x, K positive definite, and the
// critical factor is the lowest positive lambda with K - lambda G singular.
//
// Elements. The lateral displacement u and the twist phi are both cubic Hermite (value and
// slope at each node: conforming, C1), so the solution is a Ritz one: the discrete factor
// lies at or above the exact one and falls to it as the mesh is refined. Nodes stand at the
// stretch's ends, at every force (where u''' and phi''' jump), at each end of a partial load
// and at every applied moment (where M, and with it u'', steps); the gaps between them are cut
// into equal elements no longer than 1 / kMinElements of the stretch and than the twist's own
// length sqrt(E Iw / G It) over kPerTwistLength. On each element M is a polynomial of degree 3 at
// most between the diagram's knots (straight between the knots plus the simply supported
// moment of the loads inside, a partial load cubic), so each integrand is a polynomial of
// degree 7 at most on each piece between knots and zeros of M, and four Gauss points a piece
// integrate it exactly.
//
// Convergence. For a fourth-order problem (bending and warping) with conforming cubic
// elements the eigenvalue's error is of order h^(2(p + 1 - m)) = h^4 (p = 3, m = 2; Strang
// and Fix, An Analysis of the Finite Element Method, 6.3) wherever the mode is smooth on
// each element; it is, since every place where a derivative of the exact mode jumps (a force,
// a load's end, an applied moment) is a node. The constant is that of the mode's fourth
// derivative: the mode varies over the stretch (a few half-waves at most) and, near a force
// that holds the twist down or an end held against warping, over the twist's own length
// sqrt(E Iw / G It), beside which the twist decays as exp(-x / that length). Elements no
// longer than 1/16 of the stretch and 1/2 of that length leave a relative error of order
// (pi / 16)^4 / 720 = 2e-6 on a half-wave and below 1e-4 on the hardest members (forces of
// both signs far below the shear centre of a strongly single-symmetric I, held ends; the
// test halves every element and finds the factor changed by less than kMeshChange).
//
// Between forks u'' is free everywhere, so the lateral displacement is taken out exactly
// (u'' = -lambda M phi / E Iz) and the twist alone is solved: K - lambda W - lambda^2 H with
// H = Int M^2 phi phi / E Iz, half the unknowns (see "between forks" below). With both ends
// held u stays unknown (u' = 0 at both ends ties u'' to the whole diagram), and the pencil is
// the linear K - lambda G.
//
// Eigenvalue. Q(sigma) (K - sigma G, or K - sigma W - sigma^2 H) is positive definite exactly
// for 0 <= sigma < lambda_cr (Q(0) = K is, x'Q(sigma)x is concave in sigma for every x, and no
// eigenvalue is met on the way): a banded Cholesky factorisation that succeeds at sigma proves
// sigma below the discrete critical factor, and the Rayleigh functional p(x) of any x (the
// positive root of x'Q(p)x = 0) is above it. Inverse iteration from a shift proven below
// improves x, its functional closes the bracket from above, and the bracket is closed to
// kBracket by a factorisation at its lower end; where the iteration leans to another mode,
// bisection by factorisations alone still halves the bracket each round. The lower end is
// returned.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "design/ltb/cvipping.h"

namespace velkona::CVipping {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The mesh: at least kMinElements elements over the stretch, none longer than the twist's
// own length over kPerTwistLength (see the convergence note above).
constexpr int kMinElements = 16;
constexpr double kPerTwistLength = 2;
// The elements a stretch may take: the twist's length is at least 1/kMaxElements of the
// stretch on every I the program takes (a torsion-free web alone would be far below it).
constexpr int kMaxElements = 512;

// The critical factor is returned within kBracket (relative) below the discrete problem's: far
// below the discretisation's own error and the 0.5 % the solution answers for, far above the
// rounding of a Cholesky factorisation of these matrices (their condition is below 1e10).
constexpr double kBracket = 1e-6;
// A ceiling (EnergyCriticalFactor) is proven passed at this much above it: the factor solved
// lies within kBracket below the lowest, and the margin keeps it above the ceiling with room
// for the rounding of both factorisations.
constexpr double kCeilingMargin = 4 * kBracket;

// Unknowns of node i: u, u', phi, phi' at 4 i .. 4 i + 3, slopes per unit x / l; the band
// holds a node's unknowns and the next node's.
constexpr std::size_t kBand = 7;
// Between forks the twist alone: phi, phi' at 2 i, 2 i + 1, a band of 3.
constexpr std::size_t kTwistBand = 3;

// A symmetric band matrix: row i holds A(i, i - d), d = 0 .. B. A solution keeps its bands
// where they live (thread_local) and clears them for the next, so the rows are allocated once.
template <std::size_t B>
struct Band {
    using Row = std::array<double, B + 1>;
    std::vector<Row> r;
    std::size_t Size() const { return r.size(); }
    // All bits 0 is 0.0: the rows cleared as one block.
    void Clear(std::size_t n) {
        r.resize(n);
        if (n > 0) std::memset(r.data(), 0, n * sizeof(Row));
    }
    void Add(std::size_t i, std::size_t j, double v) {
        if (i >= j) r[i][i - j] += v;
        else r[j][j - i] += v;
    }
};

// ---- the diagram between its knots ----------------------------------------------------------

// M within one knot interval [a, b], at y = x - a: straight from the right of knot k to the
// left of knot k + 1, plus the simply supported moment of the forces and partial loads
// between them, held as m0 + slope y less a truncated cubic at each load's place t,
// (y - t)_+ (c1 + (y - t) (c2 + (y - t) c3)):
// - a force P at t: its reaction P (span - t) / span in the slope, less P (y - t) beyond t;
// - a partial load q(y) = alpha + beta y over [c0, c1]: its reaction R in the slope, less the
//   moment of its part up to y, Int_c0^min(y, c1) q(s) (y - s) ds = G(y; c0) - G(y; c1) with
//   G(y; c) = (y - c)_+^2 (q(c) / 2 + beta (y - c) / 6), and R span = G(span; c0) - G(span; c1).
// Every place t lies within [0, span], so outside the interval (an element may end a sliver
// beyond a knot, see Nodes) it reads the interval's own loads running on. The loads are
// walked once an interval, not once for every place read.
struct Cubic;

class IntervalMoment {
public:
    void Build(const EnergyDiagram& d, std::size_t k) {
        const EnergyKnot& p = d.knots[k];
        const EnergyKnot& q = d.knots[k + 1];
        const double a = p.at, b = q.at, span = b - a;
        at_ = a;
        to_ = b;
        m0_ = p.right;
        slope_ = (q.left - p.right) / span;
        terms_.clear();
        for (const EnergyForce& f : d.forces) {
            if (!(f.at > a && f.at < b)) continue;
            const double t = f.at - a;
            slope_ += f.load * (span - t) / span;
            terms_.push_back({t, f.load, 0, 0});
        }
        for (const EnergySpread& s : d.spreads) {
            const double c0 = std::max(s.from, a) - a, c1 = std::min(s.to, b) - a;
            if (!(c1 > c0)) continue;
            const double beta = s.to > s.from ? (s.q1 - s.q0) / (s.to - s.from) : 0;
            const double alpha = s.q0 + beta * (a - s.from);
            const double q0 = alpha + beta * c0, q1 = alpha + beta * c1;
            const auto g = [&](double c, double qc) {
                const double r = span - c;
                return r * r * (qc / 2 + beta * r / 6);
            };
            slope_ += (g(c0, q0) - g(c1, q1)) / span;
            terms_.push_back({c0, 0, q0 / 2, beta / 6});
            terms_.push_back({c1, 0, -q1 / 2, -beta / 6});
        }
        // In order of place (At stops at the first beyond y), the terms of one place as one: an
        // insertion, as an interval holds a few.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < terms_.size(); ++i) {
            const Term t = terms_[i];
            std::size_t j = kept;
            while (j > 0 && terms_[j - 1].t > t.t) --j;
            if (j > 0 && terms_[j - 1].t == t.t) {
                terms_[j - 1].c1 += t.c1;
                terms_[j - 1].c2 += t.c2;
                terms_[j - 1].c3 += t.c3;
                continue;
            }
            for (std::size_t m = kept; m > j; --m) terms_[m] = terms_[m - 1];
            terms_[j] = t;
            ++kept;
        }
        terms_.resize(kept);
        sweep_ = {0, 0, m0_, slope_, 0, 0};
    }

    double At(double x) const {
        const double y = x - at_;
        double m = m0_ + slope_ * y;
        for (const Term& t : terms_) {
            if (!(y > t.t)) break;
            const double s = y - t.t;
            m -= s * (t.c1 + s * (t.c2 + s * t.c3));
        }
        return m;
    }

    // The largest |M| over the interval, piece by piece between the places of its terms: on
    // each M is one cubic, largest at an end or where it turns. Defined below Cubic.
    double Largest() const;

    // For elements read in order along the interval: M on [x0, x1] as a cubic in t = 0 .. 1
    // along it, and the partial loads' intensity there as q0 + q1 t, from the piece the
    // element lies in (M shifted on from piece to piece as the elements run on); false where
    // the element reaches beyond the interval or a load's place lies inside it (it is then
    // read at places). Defined below Cubic.
    bool Along(double x0, double x1, Cubic& m, double& q0, double& q1) const;

private:
    struct Term {
        double t, c1, c2, c3;
    };

public:
    // M read at places in increasing order from the interval's start: each term taken in once
    // as the places pass it, not walked again at every place (an interval may hold every load of
    // the member). Its own state, held where the reading loop keeps it.
    class Walk {
    public:
        explicit Walk(const IntervalMoment& m)
            : term_(m.terms_.data()), end_(term_ + m.terms_.size()), at_(m.at_), b0_(m.m0_), b1_(m.slope_) {}
        double operator()(double x) {
            const double y = x - at_;
            for (; term_ != end_ && term_->t <= y; ++term_) {
                const Term& t = *term_;
                const double d = t.t - origin_;
                b0_ += d * (b1_ + d * (b2_ + d * b3_));
                b1_ += d * (2 * b2_ + 3 * b3_ * d) - t.c1;
                b2_ += 3 * b3_ * d - t.c2;
                b3_ -= t.c3;
                origin_ = t.t;
            }
            const double d = y - origin_;
            return b0_ + d * (b1_ + d * (b2_ + d * b3_));
        }

    private:
        const Term* term_;
        const Term* end_;
        double at_, origin_ = 0, b0_, b1_, b2_ = 0, b3_ = 0;
    };

    // Whether [x0, x1] lies within the interval, where Load reads the partial loads.
    bool Holds(double x0, double x1) const { return x0 >= at_ && x1 <= to_; }

    // The partial loads' intensity at x within the interval: -M'' of the truncated terms.
    double Load(double x) const {
        const double y = x - at_;
        double q = 0;
        for (const Term& t : terms_) {
            if (!(y > t.t)) break;
            q += 2 * t.c2 + 6 * t.c3 * (y - t.t);
        }
        return q;
    }

private:
    double at_ = 0, to_ = 0, m0_ = 0, slope_ = 0;
    std::vector<Term> terms_;
    // Along's piece: M = b0 + b1 s + b2 s^2 + b3 s^3 about `origin`, the terms before `next`
    // taken in.
    struct Sweep {
        std::size_t next = 0;
        double origin = 0, b0 = 0, b1 = 0, b2 = 0, b3 = 0;
    };
    mutable Sweep sweep_;

    // The sweep with every term whose place lies at or before y taken in (it acts beyond its
    // place); a place before the sweep's starts it again.
    const Sweep& TakeIn(double y) const {
        Sweep& w = sweep_;
        if (y < w.origin) w = {0, 0, m0_, slope_, 0, 0};
        for (; w.next < terms_.size() && terms_[w.next].t <= y; ++w.next) {
            const Term& t = terms_[w.next];
            const double d = t.t - w.origin;
            w.b0 += d * (w.b1 + d * (w.b2 + d * w.b3));
            w.b1 += d * (2 * w.b2 + 3 * w.b3 * d) - t.c1;
            w.b2 += 3 * w.b3 * d - t.c2;
            w.b3 -= t.c3;
            w.origin = t.t;
        }
        return w;
    }
};

// M at x (x / l) within knot interval k, and the partial loads' intensity.
struct Diagram {
    const EnergyDiagram& d;

    // M at `count` places xs within knot interval k, into out: each load read once.
    void AtPlaces(std::size_t k, const double* xs, std::size_t count, double* out) const {
        thread_local IntervalMoment m;
        m.Build(d, k);
        for (std::size_t i = 0; i < count; ++i) out[i] = m.At(xs[i]);
    }

    double At(std::size_t k, double x) const {
        double m = 0;
        AtPlaces(k, &x, 1, &m);
        return m;
    }

    // The downward load per unit x / l at x (q l^2), of the partial loads that cover it.
    double Load(double x) const {
        double q = 0;
        for (const EnergySpread& s : d.spreads)
            if (x >= s.from && x <= s.to)
                q += s.to > s.from ? s.q0 + (s.q1 - s.q0) * (x - s.from) / (s.to - s.from) : 0;
        return q;
    }
};

// The knot intervals' moments of one diagram, each built the first time it is asked for: the
// mesh and the elements read the same intervals. Kept from call to call (KnotIntervals), begun
// anew for each diagram. Building leaves an interval's sweep (Along) at its start, and the
// mesh reads only by At and by walks of their own, so the elements find every sweep at its
// start.
class IntervalMoments {
public:
    void Begin(const EnergyDiagram& d) {
        d_ = &d;
        if (moments_.size() < d.knots.size()) moments_.resize(d.knots.size());
        built_.assign(d.knots.size(), 0);
    }
    const IntervalMoment& operator[](std::size_t k) {
        if (!built_[k]) {
            moments_[k].Build(*d_, k);
            built_[k] = 1;
        }
        return moments_[k];
    }

private:
    const EnergyDiagram* d_ = nullptr;
    std::vector<IntervalMoment> moments_;
    std::vector<unsigned char> built_;
};

IntervalMoments& KnotIntervals() {
    thread_local IntervalMoments intervals;
    return intervals;
}

// ---- the mesh and its matrices ----------------------------------------------------------------

// Gauss-Legendre, four points on [0, 1]: exact to degree 7.
constexpr std::array<double, 4> kGaussAt{0.069431844202973712, 0.33000947820757187, 0.66999052179242813,
                                         0.93056815579702629};
constexpr std::array<double, 4> kGaussWeight{0.17392742256872693, 0.32607257743127307, 0.32607257743127307,
                                             0.17392742256872693};

// The Hermite shapes of an element of length h at t (0 .. 1): value, first and second
// derivative in x / l, for the value and slope at each end.
struct Shapes {
    std::array<double, 4> n, d1, d2;
};
Shapes ShapesAt(double t, double h) {
    const double t2 = t * t, t3 = t2 * t;
    return {{1 - 3 * t2 + 2 * t3, h * (t - 2 * t2 + t3), 3 * t2 - 2 * t3, h * (t3 - t2)},
            {(6 * t2 - 6 * t) / h, 1 - 4 * t + 3 * t2, (6 * t - 6 * t2) / h, 3 * t2 - 2 * t},
            {(12 * t - 6) / (h * h), (6 * t - 4) / h, (6 - 12 * t) / (h * h), (6 * t - 2) / h}};
}

// The nodes (x / l) of a stretch's mesh: its ends, every force, each partial load's ends and
// every step of M, and between them equal elements no longer than `longest`.
// M read along the stretch, in order: at kReadings equal parts of it and both sides of each
// knot (`interval`: the knot interval that holds the place and what lies right of it). The
// knots alone would not do: a diagram with knots only at its ends and applied moments shows
// nothing of where its loads bend it.
struct Reading {
    double at, left, right;
    std::size_t interval;
};
constexpr int kReadings = 50;

// The readings r[0 .. count) in order of place, the largest of their sizes max(|left|, |right|),
// and the pairs of readings (from, to) between which M changes sign: `to` the next after `from`
// that is not 0 on both sides (readings of 0 between are passed over), from.right and to.left
// of opposite signs. Kept by the caller from call to call: the buffers only grow, so the hot
// path writes in place, with no heap and no check per reading.
struct Readings {
    std::vector<Reading> r;
    std::size_t count = 0;
    double largest = 0;
    std::vector<std::pair<std::size_t, std::size_t>> changes;
};

// Into `out`, the diagram's intervals from `intervals`.
void ReadAlong(const EnergyDiagram& d, IntervalMoments& intervals, Readings& out) {
    const std::size_t knots = d.knots.size();
    if (out.r.size() < knots + kReadings) out.r.resize(knots + kReadings);
    out.changes.clear();
    Reading* r = out.r.data();
    std::size_t count = 0;
    double largest = 0;
    // The last reading whose right side is not 0, while only readings of 0 follow it, and that
    // side (0 for none: no change of sign from it).
    std::size_t from = 0;
    double fromSide = 0;
    const auto changes = [&](double left) { return (fromSide < 0 && left > 0) || (fromSide > 0 && left < 0); };
    int next = 1;  // the next equal part
    for (std::size_t k = 0; k < knots; ++k) {
        const EnergyKnot& knot = d.knots[k];
        r[count] = {knot.at, knot.left, knot.right, k};
        largest = std::max(largest, std::max(std::fabs(knot.left), std::fabs(knot.right)));
        if (knot.left != 0 || knot.right != 0) {
            if (changes(knot.left)) out.changes.emplace_back(from, count);
            from = count;
            fromSide = knot.right;
        }
        ++count;
        if (k + 1 == knots) break;
        const double end = d.knots[k + 1].at;
        // The first equal part inside the interval (one at the knot itself is its reading).
        while (next < kReadings && !(static_cast<double>(next) / kReadings > knot.at)) ++next;
        if (!(next < kReadings && static_cast<double>(next) / kReadings < end)) continue;
        IntervalMoment::Walk walk(intervals[k]);
        for (; next < kReadings; ++next) {
            const double x = static_cast<double>(next) / kReadings;
            if (!(x < end)) break;
            const double v = walk(x);
            r[count] = {x, v, v, k};
            largest = std::max(largest, std::fabs(v));
            if (v != 0) {
                if (changes(v)) out.changes.emplace_back(from, count);
                from = count;
                fromSide = v;
            }
            ++count;
        }
    }
    out.count = count;
    out.largest = largest;
}

// Where the diagram lives: the stretch from the reading before the first whose moment reaches
// kLive of the largest to the reading after the last. A mode that lives on a short stretch (a
// diagram that nearly vanishes over most of the member: forces near a held end) takes as many
// elements there as a mode over the whole stretch; elsewhere the elements stay as they were,
// so the mesh only gains (a Ritz solution on a finer mesh is no higher).
struct Live {
    double from = 0, to = 1;
};
Live LiveStretch(const Readings& readings) {
    constexpr double kLive = 0.1;
    const Reading* r = readings.r.data();
    const std::size_t n = readings.count;
    const double least = kLive * readings.largest;
    const auto reaches = [&](const Reading& v) { return !(std::max(std::fabs(v.left), std::fabs(v.right)) < least); };
    // The readings run in order of place: the first and the last that reach kLive of the
    // largest bound the stretch.
    std::size_t i = 0;
    while (i < n && !reaches(r[i])) ++i;
    if (i == n) return {};
    std::size_t j = n - 1;
    while (!reaches(r[j])) --j;
    const Live live{r[i > 0 ? i - 1 : 0].at, r[std::min(j + 1, n - 1)].at};
    if (!(live.to > live.from)) return {};
    return live;
}

// The zero of M (m, one knot interval's) between a and b, M(a) = fa and M(b) = fb of opposite
// signs, by false position with the Illinois step: M is smooth there (one cubic or a few), so
// it closes in a few readings, to within kZeroApart of the stretch (far within the nodes'
// kSamePlace).
double ZeroBetween(const IntervalMoment& m, double a, double fa, double b, double fb) {
    constexpr double kZeroApart = 1e-10;
    constexpr int kMostSteps = 40;
    int side = 0;
    for (int step = 0; step < kMostSteps && b - a > kZeroApart; ++step) {
        double x = (a * fb - b * fa) / (fb - fa);
        if (!(x > a && x < b)) x = (a + b) / 2;
        const double fx = m.At(x);
        if (fx == 0) return x;
        if ((fx < 0) == (fa < 0)) {
            a = x;
            fa = fx;
            if (side == -1) fb /= 2;
            side = -1;
        } else {
            b = x;
            fb = fx;
            if (side == 1) fa /= 2;
            side = 1;
        }
    }
    return (a + b) / 2;
}

// The places where M changes sign between two readings (ZeroBetween; a reading of 0 between
// two of either sign is the place itself). The Wagner term's |M| kinks there, and with it the
// mode's higher derivatives: a node there keeps the elements' fourth-order convergence (see the
// note at the top), which a zero inside an element slows (a single-symmetric I, 16 elements
// over a diagram from -300 to 75 kNm: 9.5e-5 above the converged factor, 4e-5 with the node).
void SignChanges(const Readings& readings, IntervalMoments& intervals, std::vector<double>& zeros) {
    const Reading* r = readings.r.data();
    for (const auto& [i, j] : readings.changes) {
        if (j > i + 1) {
            zeros.push_back(r[i + 1].at);
            continue;
        }
        zeros.push_back(ZeroBetween(intervals[r[i].interval], r[i].at, r[i].right, r[j].at, r[j].left));
    }
}

// Into `nodes` (kept by the caller from call to call, as are the lists here: no heap in the hot
// path).
void Nodes(const EnergyDiagram& d, double longest, bool atKnots, std::vector<double>& nodes) {
    // Within the stretch where the diagram lives, as many elements as over the whole.
    thread_local Readings readings;
    IntervalMoments& intervals = KnotIntervals();
    intervals.Begin(d);
    ReadAlong(d, intervals, readings);
    const Live live = LiveStretch(readings);
    const double livingLongest = longest * (live.to - live.from);
    thread_local std::vector<double> at, fixed, merged;
    at.assign({0.0, 1.0, live.from, live.to});
    SignChanges(readings, intervals, at);
    for (const EnergyForce& f : d.forces) at.push_back(f.at);
    for (const EnergySpread& s : d.spreads) {
        at.push_back(s.from);
        at.push_back(s.to);
    }
    for (const EnergyKnot& k : d.knots)
        if (k.left != k.right) at.push_back(k.at);
    for (double& x : at) x = std::clamp(x, 0.0, 1.0);
    std::sort(at.begin(), at.end());
    // Places closer than this are one node (a force on a diagram point, each place rounded to
    // 32 bits apart, two forces side by side): an element so short would carry nothing of its
    // own but a stiffness (1 / h^3) so far above the others' that the factorisations' rounding
    // decides, and moving a load by a ten-thousandth of the stretch moves the factor by about
    // as much (the loads' work is smooth in their places).
    constexpr double kSamePlace = 1e-4;
    fixed.clear();
    for (const double x : at)
        if (fixed.empty() || x - fixed.back() > kSamePlace) fixed.push_back(x);
    if (fixed.back() < 1) fixed.back() = 1;
    if (atKnots) {
        // A knot takes a node of its own unless a load's node stands within kKnotApart of it:
        // M there is continuous (a step is a load's place above), so the element beside reads
        // the sliver's M from the neighbouring cubic, wrong by at most its change of slope
        // times the sliver.
        constexpr double kKnotApart = 1e-3;
        merged.clear();
        std::size_t f = 0;
        for (const EnergyKnot& k : d.knots) {
            while (f < fixed.size() && fixed[f] < k.at - kKnotApart) merged.push_back(fixed[f++]);
            const bool near = (f < fixed.size() && std::fabs(fixed[f] - k.at) <= kKnotApart) ||
                              (!merged.empty() && k.at - merged.back() <= kKnotApart);
            if (!near) merged.push_back(k.at);
        }
        while (f < fixed.size()) merged.push_back(fixed[f++]);
        std::swap(fixed, merged);
    }
    nodes.clear();
    nodes.push_back(0.0);
    for (std::size_t i = 1; i < fixed.size(); ++i) {
        const double gap = fixed[i] - fixed[i - 1], mid = (fixed[i] + fixed[i - 1]) / 2;
        const double most = mid > live.from && mid < live.to ? livingLongest : longest;
        const int count = std::max(1, static_cast<int>(std::ceil(gap / most - 1e-9)));
        for (int e = 1; e < count; ++e) nodes.push_back(fixed[i - 1] + gap * e / count);
        nodes.push_back(fixed[i]);
    }
}

// The held ends' matrices per unit length: K l = (E Iz / l^2) Ku + (E Iw / l^2) Kw + G It Kt,
// assembled as one, and G l = G0.
struct Problem {
    std::vector<double> nodes;
    Band<kBand> k, g;
};

// Adds scale times a Hermite stiffness of an element (Int v''^2 or Int v'^2) for the unknowns
// first, first + 1 (value and slope at its left node) and first + 4, first + 5 (at its right):
// each after the one before, so entry (i, j <= i) lies in row at[i] at d = at[i] - at[j].
void AddElementBlock(Band<kBand>& k, std::size_t first, double c, const std::array<std::array<double, 4>, 4>& e) {
    const std::array<std::size_t, 4> at{first, first + 1, first + 4, first + 5};
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j <= i; ++j) k.r[at[i]][at[i] - at[j]] += c * e[i][j];
}
void AddBending(Band<kBand>& k, std::size_t first, double h, double scale) {
    AddElementBlock(k, first, scale / (h * h * h),
                    {{{12, 6 * h, -12, 6 * h},
                      {6 * h, 4 * h * h, -6 * h, 2 * h * h},
                      {-12, -6 * h, 12, -6 * h},
                      {6 * h, 2 * h * h, -6 * h, 4 * h * h}}});
}
void AddTorsion(Band<kBand>& k, std::size_t first, double h, double scale) {
    AddElementBlock(k, first, scale / (30 * h),
                    {{{36, 3 * h, -36, 3 * h},
                      {3 * h, 4 * h * h, -3 * h, -h * h},
                      {-36, -3 * h, 36, -3 * h},
                      {3 * h, -h * h, -3 * h, 4 * h * h}}});
}

// Up to three places, in order.
struct Places {
    std::array<double, 3> at{};
    std::size_t count = 0;
    void Add(double x) { at[count++] = x; }
    const double* begin() const { return at.data(); }
    const double* end() const { return at.data() + count; }
};

// M on a piece [a, b] of a knot interval where it is one cubic, in s = 0 .. 1 along it:
// c0 + c1 s + c2 s^2 + c3 s^3 from M at s = 0, 1/3, 2/3, 1 (Newton's forward differences).
struct Cubic {
    double c0, c1, c2, c3;
    double operator()(double t) const { return c0 + t * (c1 + t * (c2 + t * c3)); }
    // The places in (0, 1) where it turns, in order.
    Places Turns() const {
        Places out;
        const double qa = 3 * c3, qb = 2 * c2, qc = c1;
        const double size = std::fabs(qa) + std::fabs(qb) + std::fabs(qc);
        if (std::fabs(qa) > 1e-12 * size) {
            const double disc = qb * qb - 4 * qa * qc;
            if (disc > 0) {
                const double r = std::sqrt(disc);
                const double q = -(qb + (qb >= 0 ? r : -r)) / 2;
                for (const double t : {q / qa, q != 0 ? qc / q : 2.0})
                    if (t > 0 && t < 1) out.Add(t);
                if (out.count == 2 && out.at[1] < out.at[0]) std::swap(out.at[0], out.at[1]);
            }
        } else if (qb != 0) {
            const double t = -qc / qb;
            if (t > 0 && t < 1) out.Add(t);
        }
        return out;
    }
};

double IntervalMoment::Largest() const {
    const double span = to_ - at_;
    // M about the place `origin`: b0 + b1 s + b2 s^2 + b3 s^3, s = y - origin.
    double origin = 0, b0 = m0_, b1 = slope_, b2 = 0, b3 = 0;
    double largest = std::fabs(b0);
    // The piece from origin to `end`, in u = 0 .. 1 along it.
    const auto piece = [&](double end) {
        const double len = end - origin;
        if (!(len > 0)) return;
        const Cubic p{b0, b1 * len, b2 * len * len, b3 * len * len * len};
        largest = std::max(largest, std::fabs(p(1)));
        for (const double u : p.Turns()) largest = std::max(largest, std::fabs(p(u)));
    };
    for (const Term& t : terms_) {
        if (t.t >= span) break;
        if (t.t > origin) {
            piece(t.t);
            const double d = t.t - origin;
            b0 += d * (b1 + d * (b2 + d * b3));
            b1 += d * (2 * b2 + 3 * b3 * d);
            b2 += 3 * b3 * d;
            origin = t.t;
        }
        b1 -= t.c1;
        b2 -= t.c2;
        b3 -= t.c3;
    }
    piece(span);
    return largest;
}

bool IntervalMoment::Along(double x0, double x1, Cubic& m, double& q0, double& q1) const {
    if (!(x0 >= at_ && x1 <= to_)) return false;
    const double y0 = x0 - at_, y1 = x1 - at_;
    const Sweep& w = TakeIn(y0);
    if (w.next < terms_.size() && terms_[w.next].t < y1) return false;
    // The piece's cubic about y0, in t (y = y0 + h t); q = -M''.
    const double d = y0 - w.origin, h = y1 - y0;
    const double half2 = w.b2 + 3 * w.b3 * d;
    m = {w.b0 + d * (w.b1 + d * (w.b2 + d * w.b3)), (w.b1 + d * (2 * w.b2 + 3 * w.b3 * d)) * h, half2 * h * h,
         w.b3 * h * h * h};
    q0 = -2 * half2;
    q1 = -6 * w.b3 * h;
    return true;
}

Cubic CubicOn(const IntervalMoment& m, double a, double b) {
    const std::array<double, 4> f{m.At(a), m.At(a + (b - a) / 3), m.At(a + 2 * (b - a) / 3), m.At(b)};
    const double d1 = f[1] - f[0], d2 = f[2] - 2 * f[1] + f[0], d3 = f[3] - 3 * f[2] + 3 * f[1] - f[0];
    return {f[0], 3 * (d1 - d2 / 2 + d3 / 3), 9 * (d2 / 2 - d3 / 2), 27 * (d3 / 6)};
}

// The zeros of the cubic p of a piece [a, b], in order: each monotone part that changes sign
// is bisected to the last bits.
Places ZerosOf(const Cubic& p, double a, double b) {
    const Places turns = p.Turns();
    std::array<double, 4> cuts{0.0};
    std::size_t count = 1;
    for (const double t : turns) cuts[count++] = t;
    cuts[count++] = 1.0;
    Places zeros;
    for (std::size_t i = 1; i < count; ++i) {
        double lo = cuts[i - 1], hi = cuts[i];
        const double flo = p(lo), fhi = p(hi);
        if (!((flo < 0 && fhi > 0) || (flo > 0 && fhi < 0))) continue;
        for (int it = 0; it < 60; ++it) {
            const double mid = (lo + hi) / 2;
            if (mid <= lo || mid >= hi) break;
            ((p(mid) < 0) == (flo < 0) ? lo : hi) = mid;
        }
        zeros.Add(a + (b - a) * (lo + hi) / 2);
    }
    return zeros;
}

// The node nearest x (the first of two as near).
std::size_t NearestNode(const std::vector<double>& nodes, double x) {
    const auto it = std::lower_bound(nodes.begin(), nodes.end(), x);
    if (it == nodes.end()) return nodes.size() - 1;
    const auto i = static_cast<std::size_t>(it - nodes.begin());
    return i > 0 && std::fabs(nodes[i - 1] - x) <= std::fabs(nodes[i] - x) ? i - 1 : i;
}

// The element's part of G0 from the diagram on [a, b], within the knot interval m reads.
void AddPiece(Band<kBand>& g, const EnergyBeam& b, const Diagram& dg, const IntervalMoment& m, std::size_t first,
              double x0, double h, double a, double bEnd) {
    std::array<double, 5> cuts{a};
    std::size_t count = 1;
    if (b.zjTop != 0 || b.zjBot != 0)
        for (const double z : ZerosOf(CubicOn(m, a, bEnd), a, bEnd)) cuts[count++] = z;
    cuts[count++] = bEnd;
    const std::array<std::size_t, 4> uAt{first, first + 1, first + 4, first + 5};
    const std::array<std::size_t, 4> pAt{first + 2, first + 3, first + 6, first + 7};
    std::array<std::array<double, 4>, 4> c{}, w{};
    for (std::size_t p = 1; p < count; ++p) {
        const double lo = cuts[p - 1], len = cuts[p] - lo;
        if (!(len > 0)) continue;
        for (std::size_t q = 0; q < 4; ++q) {
            const double x = lo + len * kGaussAt[q], weight = len * kGaussWeight[q];
            const Shapes s = ShapesAt((x - x0) / h, h);
            const double mx = m.At(x);
            // -2 zj |M| with zj of the compressed flange: top for sagging.
            const double wagner = mx > 0 ? -2 * b.zjTop * mx : 2 * b.zjBot * mx;
            const double load = dg.Load(x) * b.zg, weighted = weight * mx;
            for (std::size_t i = 0; i < 4; ++i) {
                for (std::size_t j = 0; j < 4; ++j) c[i][j] += weighted * s.d2[i] * s.n[j];
                // w is symmetric: its lower triangle, all that is added.
                for (std::size_t j = 0; j <= i; ++j)
                    w[i][j] += weight * (load * s.n[i] * s.n[j] + wagner * s.d1[i] * s.d1[j]);
            }
        }
    }
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j) {
            g.Add(uAt[i], pAt[j], -c[i][j]);
            if (j <= i) g.r[pAt[i]][pAt[i] - pAt[j]] += w[i][j];
        }
}

void Assemble(const EnergyBeam& b, double length, const EnergyDiagram& d, double longest, Problem& p) {
    const double bending = b.EIz / (length * length), warping = b.EIw / (length * length);
    Nodes(d, longest, false, p.nodes);
    const std::size_t n = 4 * p.nodes.size();
    p.k.Clear(n);
    p.g.Clear(n);
    const Diagram dg{d};
    thread_local IntervalMoment m;
    std::size_t k = 0, read = d.knots.size();  // the knot interval, and the one m reads
    for (std::size_t e = 0; e + 1 < p.nodes.size(); ++e) {
        const double x0 = p.nodes[e], x1 = p.nodes[e + 1], h = x1 - x0;
        const std::size_t first = 4 * e;
        AddBending(p.k, first, h, bending);
        AddBending(p.k, first + 2, h, warping);
        AddTorsion(p.k, first + 2, h, b.GIt);
        // The pieces between the knots within the element.
        double a = x0;
        while (a < x1) {
            while (k + 2 < d.knots.size() && d.knots[k + 1].at <= a) ++k;
            const double bEnd = std::min(x1, d.knots[k + 1].at);
            if (bEnd > a) {
                if (read != k) m.Build(d, read = k);
                AddPiece(p.g, b, dg, m, first, x0, h, a, bEnd);
            }
            if (bEnd >= x1) break;
            a = bEnd;
            if (k + 2 < d.knots.size()) ++k;
            else break;
        }
    }
    // The forces at their nodes: P zg phi^2.
    for (const EnergyForce& f : d.forces) {
        const std::size_t node = NearestNode(p.nodes, f.at);
        p.g.r[4 * node + 2][0] += f.load * b.zg;
    }
}

// ---- the lowest positive factor ---------------------------------------------------------------

// The unknowns a held end holds: u, u', phi and phi' of its node.
std::array<std::size_t, 8> HeldUnknowns(std::size_t n) { return {0, 1, 2, 3, n - 4, n - 3, n - 2, n - 1}; }

// A held unknown's row and column are the unit's in K and 0 in G.
template <std::size_t B>
void Constrain(Band<B>& a, std::span<const std::size_t> held, double diagonal) {
    const std::size_t n = a.Size();
    for (const std::size_t i : held) {
        for (std::size_t d = 0; d <= B && d <= i; ++d) a.r[i][d] = 0;
        for (std::size_t d = 1; d <= B && i + d < n; ++d) a.r[i + d][d] = 0;
        a.r[i][0] = diagonal;
    }
}

// A start for the held ends' bracket: sin^2(pi x), the lowest mode of uniform bending with
// both ends held.
void HeldStart(const std::vector<double>& nodes, std::vector<double>& x) {
    x.assign(4 * nodes.size(), 0);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const double s = std::sin(kPi * nodes[i]), c = std::cos(kPi * nodes[i]);
        const double v = s * s, slope = 2 * kPi * s * c;
        x[4 * i] = v;
        x[4 * i + 1] = slope;
        x[4 * i + 2] = v;
        x[4 * i + 3] = slope;
    }
}

// ---- between forks: the twist alone -----------------------------------------------------------

// Between forks u'' is free everywhere (a straight line added to u meets u = 0 at both ends),
// so for a given twist the least potential has u'' = -lambda M phi / E Iz exactly, and what is
// left is the twist alone: K - lambda W - lambda^2 H singular, with H = Int M^2 phi phi / E Iz.
// The same elements for the twist (nodes at every knot too, so that M is one cubic on each
// element), half the unknowns and a band of 3: the quadratic pencil Q(lambda) is positive
// definite exactly for 0 <= lambda < lambda_cr (Q(0) = K is, H is positive semi-definite, and
// no eigenvalue is met on the way), so a Cholesky factorisation brackets it as before, and
// the Rayleigh functional p(phi), the positive root of phi'Q(p)phi = 0, is an upper bound of
// it for every phi (Q(p) is not positive definite).

// An element's 4 x 4 block (phi, phi' at its two nodes) is symmetric: its lower triangle, row
// by row, entry q at (kRowOf[q], kColOf[q]).
constexpr std::size_t kLower = 10;
using Lower = std::array<double, kLower>;
constexpr std::array<std::size_t, kLower> kRowOf{0, 1, 1, 2, 2, 2, 3, 3, 3, 3};
constexpr std::array<std::size_t, kLower> kColOf{0, 0, 1, 0, 1, 2, 0, 1, 2, 3};

// Integrals over the unit element of t^k times the products of the Hermite shapes (slopes per
// unit t) and of their first and second derivatives, by an 8-point Gauss rule (exact to
// degree 15).
struct ShapeMoments {
    std::array<Lower, 7> n{};   // Int t^k n_i n_j, k = 0 .. 6
    std::array<Lower, 4> d1{};  // Int t^k n_i' n_j', k = 0 .. 3
    Lower d2{};                 // Int n_i'' n_j''
};

const ShapeMoments& Moments() {
    static const ShapeMoments table = [] {
        constexpr std::array<double, 8> at{0.019855071751231856, 0.10166676129318664, 0.23723379504183550,
                                           0.40828267875217511, 0.59171732124782489, 0.76276620495816450,
                                           0.89833323870681336, 0.98014492824876814};
        constexpr std::array<double, 8> weight{0.050614268145188130, 0.11119051722668724, 0.15685332293894364,
                                               0.18134189168918100, 0.18134189168918100, 0.15685332293894364,
                                               0.11119051722668724, 0.050614268145188130};
        ShapeMoments s;
        for (std::size_t g = 0; g < 8; ++g) {
            const Shapes sh = ShapesAt(at[g], 1.0);
            double power = 1;
            for (std::size_t k = 0; k < 7; ++k, power *= at[g])
                for (std::size_t q = 0; q < kLower; ++q) {
                    const std::size_t i = kRowOf[q], j = kColOf[q];
                    s.n[k][q] += weight[g] * power * sh.n[i] * sh.n[j];
                    if (k < 4) s.d1[k][q] += weight[g] * power * sh.d1[i] * sh.d1[j];
                    if (k == 0) s.d2[q] += weight[g] * sh.d2[i] * sh.d2[j];
                }
        }
        return s;
    }();
    return table;
}

// Adds an element's block to rows row .. row + 3 of a band of 3: entry (i, j) at d = i - j.
inline void AddLower(Band<kTwistBand>& a, std::size_t row, const Lower& e) {
    std::array<double, kTwistBand + 1>* r = a.r.data() + row;
    r[0][0] += e[0];
    r[1][1] += e[1];
    r[1][0] += e[2];
    r[2][2] += e[3];
    r[2][1] += e[4];
    r[2][0] += e[5];
    r[3][3] += e[6];
    r[3][2] += e[7];
    r[3][1] += e[8];
    r[3][0] += e[9];
}

// An element's H (Int M^2 n_i n_j, M^2 = Sum mm[r] t^r) and the load level's part of W
// (Int (load0 + load1 t) n_i n_j), each entry scaled to x / l. Kept out of line: the compiler
// takes its entries several a vector there (four where the processor has them), not within
// the element loop. Each entry is the same sums in the same order either way (products and
// sums are not fused), so every processor gives the same bits.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void LoadBlocks(const ShapeMoments& sm,
                                                                         const std::array<double, 7>& mm, double load0,
                                                                         double load1, const Lower& scale, Lower& hh,
                                                                         Lower& w) {
    Lower h{};
    for (std::size_t r = 0; r < 7; ++r)
        for (std::size_t q = 0; q < kLower; ++q) h[q] += mm[r] * sm.n[r][q];
    for (std::size_t q = 0; q < kLower; ++q) {
        hh[q] = h[q] * scale[q];
        w[q] = (load0 * sm.n[0][q] + load1 * sm.n[1][q]) * scale[q];
    }
}

// Adds an element's Wagner term to its W: -2 zj |M| with zj of the compressed flange (its
// integrand of slopes, over h^2 more; m the element's M in its t, scale each entry's to x / l),
// by the cubic's coefficients where M keeps its sign over the element, else piece by piece.
void AddWagner(const EnergyBeam& b, const ShapeMoments& sm, const Cubic& m, double h2, const Lower& scale, Lower& w) {
    const Places zeros = ZerosOf(m, 0.0, 1.0);
    if (zeros.count == 0) {
        const std::array<double, 4> c{m.c0, m.c1, m.c2, m.c3};
        const double at = m(0.5) != 0 ? m(0.5) : m(0.25);
        const double f = (at > 0 ? -2 * b.zjTop : 2 * b.zjBot) / h2;
        for (std::size_t q = 0; q < kLower; ++q) {
            double s = 0;
            for (std::size_t r = 0; r < 4; ++r) s += c[r] * sm.d1[r][q];
            w[q] += f * s * scale[q];
        }
        return;
    }
    std::array<double, 5> cuts{0.0};
    std::size_t count = 1;
    for (const double z : zeros) cuts[count++] = z;
    cuts[count++] = 1.0;
    for (std::size_t pc = 1; pc < count; ++pc) {
        const double lo = cuts[pc - 1], len = cuts[pc] - lo;
        if (!(len > 0)) continue;
        for (std::size_t g = 0; g < 4; ++g) {
            const double t = lo + len * kGaussAt[g], weight = len * kGaussWeight[g];
            const double mt = m(t), f = (mt > 0 ? -2 * b.zjTop * mt : 2 * b.zjBot * mt) / h2;
            const Shapes sh = ShapesAt(t, 1.0);
            for (std::size_t q = 0; q < kLower; ++q) w[q] += weight * f * sh.d1[kRowOf[q]] * sh.d1[kColOf[q]] * scale[q];
        }
    }
}

// The twist's pencil per unit length: Q l = K - lambda W - lambda^2 H with
// K = (E Iw / l^2) Kw + G It Kt and H = (l^2 / E Iz) Int M^2 phi phi, each assembled as one.
struct TwistProblem {
    std::vector<double> nodes;
    Band<kTwistBand> k, w, h;
};


void AssembleTwist(const EnergyBeam& b, double length, const EnergyDiagram& d, double longest, TwistProblem& p) {
    const double warping = b.EIw / (length * length), torsion = b.GIt, square = length * length / b.EIz;
    // Nodes at every knot as well: each element lies within one knot interval, where M is one
    // cubic.
    Nodes(d, longest, true, p.nodes);
    const std::size_t n = 2 * p.nodes.size();
    p.k.Clear(n);
    p.w.Clear(n);
    p.h.Clear(n);
    const ShapeMoments& sm = Moments();
    const Diagram dg{d};
    const bool wagner = b.zjTop != 0 || b.zjBot != 0;
    IntervalMoments& intervals = KnotIntervals();  // begun by Nodes
    std::size_t k = 0;  // the knot interval
    // The stiffness of an element depends on its length alone (and the section's): elements of
    // one length share it.
    Lower warpingD2{}, torsionD1{};
    for (std::size_t q = 0; q < kLower; ++q) {
        warpingD2[q] = warping * sm.d2[q];
        torsionD1[q] = torsion * sm.d1[0][q];
    }
    Lower stiffness{};
    double stiffnessOf = 0;  // the length it is of (no element has length 0)
    for (std::size_t e = 0; e + 1 < p.nodes.size(); ++e) {
        const double x0 = p.nodes[e], x1 = p.nodes[e + 1], h = x1 - x0, mid = (x0 + x1) / 2;
        while (k + 2 < d.knots.size() && d.knots[k + 1].at <= mid) ++k;
        const IntervalMoment& moment = intervals[k];
        // The integrals are over t (dx = h dt), and each slope (unknowns 1 and 3) of an
        // entry's pair is per unit t: scaled to x / l by h.
        const double h2 = h * h, h3 = h2 * h;
        const Lower scale{h, h2, h3, h, h2, h, h2, h3, h2, h3};
        if (h != stiffnessOf) {
            stiffnessOf = h;
            const double over2 = 1 / h2, over4 = over2 * over2;
            for (std::size_t q = 0; q < kLower; ++q)
                stiffness[q] = (warpingD2[q] * over4 + torsionD1[q] * over2) * scale[q];
        }
        // In the element's t: M a cubic, M^2 of degree 6 (times l^2 / E Iz), the load straight.
        Cubic m{};
        double qa = 0, qb = 0;  // the load at t = 0 and its rise to t = 1
        if (!moment.Along(x0, x1, m, qa, qb)) {
            // A load's place inside the element (within the nodes' kSamePlace) or an element a
            // sliver beyond its knot interval (see Nodes): M read at four places, the load at
            // two, there.
            m = CubicOn(moment, x0, x1);
            const bool within = moment.Holds(x0, x1);
            const double xa = x0 + h / 3, xb = x0 + 2 * h / 3;
            const double at1 = within ? moment.Load(xa) : dg.Load(xa), at2 = within ? moment.Load(xb) : dg.Load(xb);
            qa = 2 * at1 - at2;
            qb = 3 * (at2 - at1);
        }
        const std::array<double, 4> c{m.c0, m.c1, m.c2, m.c3};
        const std::array<double, 7> mm{square * c[0] * c[0],
                                       square * 2 * c[0] * c[1],
                                       square * (2 * c[0] * c[2] + c[1] * c[1]),
                                       square * 2 * (c[0] * c[3] + c[1] * c[2]),
                                       square * (2 * c[1] * c[3] + c[2] * c[2]),
                                       square * 2 * c[2] * c[3],
                                       square * c[3] * c[3]};
        const double load0 = b.zg * qa, load1 = b.zg * qb;
        Lower hh, w;
        LoadBlocks(sm, mm, load0, load1, scale, hh, w);
        if (wagner) AddWagner(b, sm, m, h2, scale, w);
        AddLower(p.k, 2 * e, stiffness);
        AddLower(p.w, 2 * e, w);
        AddLower(p.h, 2 * e, hh);
    }
    for (const EnergyForce& f : d.forces) p.w.r[2 * NearestNode(p.nodes, f.at)][0] += f.load * b.zg;
}

// A band of B, row by row: Q(s) = K - s W - s^2 H formed whole (Combine), then its Cholesky
// factor L (rows of B + 1: L(i, i - d)). Row i of L is kept at B + i: the B rows before the
// first stand for unknowns outside the matrix (0 off the diagonal, 1 on it), so every row
// reads the same B rows before it, and the band's own entries before its first column are 0
// (no element reaches them), which makes those L(i, j < 0) 0 as well.
template <std::size_t B>
using Bands = std::vector<std::array<double, B + 1>>;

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

// The entries of a band's rows, one after another.
template <std::size_t B>
const double* Entries(const Band<B>& a) {
    return a.r.empty() ? nullptr : a.r.front().data();
}

// Q(s) = K - s W - s^2 H into q (K - s W where H is empty: the held ends' linear pencil).
template <std::size_t B>
void FormQ(const Band<B>& k, const Band<B>& w, const Band<B>& h, double s, Band<B>& q) {
    q.r.resize(k.Size());
    if (h.Size() == 0) Combine(Entries(k), Entries(w), nullptr, -s, k.Size() * (B + 1), q.r.front().data());
    else Combine(Entries(k), Entries(w), Entries(h), s, k.Size() * (B + 1), q.r.front().data());
}

template <std::size_t B>
bool FactorBand(const Band<B>& k, const Band<B>& w, const Band<B>& h, double s, Bands<B>& l) {
    thread_local Band<B> q;
    FormQ<B>(k, w, h, s, q);
    const std::size_t n = k.Size();
    l.resize(n + B);
    for (std::size_t i = 0; i < B; ++i) {
        l[i].fill(0);
        l[i][0] = 1;
    }
    for (std::size_t i = 0; i < n; ++i) {
        std::array<double, B + 1>& li = l[B + i];
        const std::array<double, B + 1>& qi = q.r[i];
        // L(i, j) for j = i - B .. i - 1, then the pivot.
        for (std::size_t d = B; d >= 1; --d) {
            const std::array<double, B + 1>& lj = l[B + i - d];
            double v = qi[d];
            // Sum over m < j of L(i, m) L(j, m): m = i - e, e > d, and j - m = e - d <= B.
            for (std::size_t e = d + 1; e <= B; ++e) v -= li[e] * lj[e - d];
            li[d] = v / lj[0];
        }
        double pivot = qi[0];
        for (std::size_t d = 1; d <= B; ++d) pivot -= li[d] * li[d];
        if (!(pivot > 0)) return false;
        li[0] = std::sqrt(pivot);
    }
    return true;
}

// Four doubles a vector (two halves where the processor has no vectors of four).
using Lanes = double __attribute__((vector_size(4 * sizeof(double))));

// The back substitution of a band of 3 from row 3 on (rows of L at l + 4 i): the three
// unknowns a row's value reaches are taken a vector, each x(i - d) - L(i, i - d) v, the same
// product and difference as alone (none fused): the same bits on every processor.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void TwistBack(const double* l, double* x, std::size_t n) {
    for (std::size_t i = n; i-- > 3;) {
        Lanes li;
        std::memcpy(&li, l + 4 * i, sizeof li);
        const double v = x[i] / li[0];
        Lanes reach;
        std::memcpy(&reach, x + i - 3, sizeof reach);
        reach -= Lanes{li[3], li[2], li[1], li[0]} * v;
        std::memcpy(x + i - 3, &reach, sizeof reach);
        x[i] = v;
    }
}

// Solves L L' x = y in place (L as FactorBand keeps it).
template <std::size_t B>
void SolveBand(const Bands<B>& l, std::span<double> x) {
    const std::size_t n = x.size();
    const auto forward = [&](std::size_t i, std::size_t reach) {
        const std::array<double, B + 1>& li = l[B + i];
        double v = x[i];
        for (std::size_t d = 1; d <= reach; ++d) v -= li[d] * x[i - d];
        x[i] = v / li[0];
    };
    for (std::size_t i = 0; i < n && i < B; ++i) forward(i, i);
    for (std::size_t i = B; i < n; ++i) forward(i, B);
    const auto back = [&](std::size_t i, std::size_t reach) {
        const std::array<double, B + 1>& li = l[B + i];
        const double v = x[i] / li[0];
        x[i] = v;
        for (std::size_t d = 1; d <= reach; ++d) x[i - d] -= li[d] * v;
    };
    if constexpr (B == kTwistBand) {
        if (n > B) TwistBack(l[B].data(), x.data(), n);
    } else {
        for (std::size_t i = n; i-- > B;) back(i, B);
    }
    for (std::size_t i = std::min(n, B); i-- > 0;) back(i, i);
}

// x'Kx, x'Wx, x'Hx in one pass over the bands.
struct Forms {
    double k = 0, w = 0, h = 0;
};
template <bool kQuadratic, std::size_t B>
Forms FormsOfPencil(const Band<B>& k, const Band<B>& w, const Band<B>& h, std::span<const double> x) {
    Forms f;
    // Row i against the `reach` unknowns before it (all B of them past the first rows).
    const auto row = [&](std::size_t i, std::size_t reach) {
        double rk = k.r[i][0] * x[i], rw = w.r[i][0] * x[i], rh = 0;
        if constexpr (kQuadratic) rh = h.r[i][0] * x[i];
        for (std::size_t d = 1; d <= reach; ++d) {
            const double p = 2 * x[i - d];
            rk += k.r[i][d] * p;
            rw += w.r[i][d] * p;
            if constexpr (kQuadratic) rh += h.r[i][d] * p;
        }
        f.k += rk * x[i];
        f.w += rw * x[i];
        if constexpr (kQuadratic) f.h += rh * x[i];
    };
    const std::size_t n = x.size();
    for (std::size_t i = 0; i < n && i < B; ++i) row(i, i);
    for (std::size_t i = B; i < n; ++i) row(i, B);
    return f;
}

// The twist's forms (a band of 3, all three matrices) four entries of a row a vector: lane d
// sums K(i, i - d) x(i - d) x(i) over the rows (twice off the diagonal), the lanes added at the
// end. Each lane takes the same products and sums on every processor (none fused), so the
// bits do not depend on the processor; they differ from a row's sum taken entry by entry only
// by rounding.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] Forms TwistForms(const double* k, const double* w,
                                                                          const double* h, const double* x,
                                                                          std::size_t n) {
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
    // The first rows reach no further than the matrix (the band's entries before its first
    // column are 0, and so are the unknowns taken for them here).
    const auto at = [&](std::size_t i, std::size_t d) { return i >= d ? 2 * x[i - d] : 0.0; };
    for (std::size_t i = 0; i < n && i < 3; ++i) row(i, Lanes{x[i], at(i, 1), at(i, 2), at(i, 3)});
    for (std::size_t i = 3; i < n; ++i) row(i, Lanes{x[i], 2 * x[i - 1], 2 * x[i - 2], 2 * x[i - 3]});
    return {((sk[0] + sk[1]) + sk[2]) + sk[3], ((sw[0] + sw[1]) + sw[2]) + sw[3], ((sh[0] + sh[1]) + sh[2]) + sh[3]};
}

template <std::size_t B>
Forms FormsOf(const Band<B>& k, const Band<B>& w, const Band<B>& h, std::span<const double> x) {
    if constexpr (B == kTwistBand) {
        if (h.Size() != 0 && !x.empty()) return TwistForms(Entries(k), Entries(w), Entries(h), x.data(), x.size());
    }
    return h.Size() == 0 ? FormsOfPencil<false>(k, w, h, x) : FormsOfPencil<true>(k, w, h, x);
}

// The largest |x(i)| (a NaN passed over, as std::max passes it over), four a vector: the
// largest of a set is the same whichever way it is read.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] double LargestSize(const double* x, std::size_t n) {
    const Lanes zero{};
    Lanes most{};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        Lanes v;
        std::memcpy(&v, x + i, sizeof v);
        const Lanes size = v < zero ? -v : v;
        most = most < size ? size : most;
    }
    double largest = 0;
    for (std::size_t lane = 0; lane < 4; ++lane) largest = std::max(largest, most[lane]);
    for (; i < n; ++i) largest = std::max(largest, std::fabs(x[i]));
    return largest;
}

// y = A x from row 3 on for a band of 3 (rows of A at a + 4 i), the first rows done: a row's
// sum entry by entry, what it adds to the three before a vector, each y(i - d) + A(i, i - d)
// x(i) the same product and sum as alone (none fused): the same bits on every processor.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void TwistPull(const double* a, const double* x, double* y,
                                                                        std::size_t n) {
    for (std::size_t i = 3; i < n; ++i) {
        Lanes ai;
        std::memcpy(&ai, a + 4 * i, sizeof ai);
        double v = ai[0] * x[i];
        v += ai[1] * x[i - 1];
        v += ai[2] * x[i - 2];
        v += ai[3] * x[i - 3];
        Lanes before;
        std::memcpy(&before, y + i - 3, sizeof before);
        before += Lanes{ai[3], ai[2], ai[1], ai[0]} * x[i];
        std::memcpy(y + i - 3, &before, sizeof before);
        y[i] = v;
    }
}

// y = (W + c H) x (W x where H is empty).
template <std::size_t B>
void Pull(const Band<B>& w, const Band<B>& h, double c, std::span<const double> x, std::span<double> y) {
    thread_local Band<B> combined;
    const Band<B>* a = &w;
    if (h.Size() != 0) {
        combined.r.resize(w.Size());
        Combine(Entries(w), Entries(h), nullptr, c, w.Size() * (B + 1), combined.r.front().data());
        a = &combined;
    }
    const std::size_t n = x.size();
    const auto row = [&](std::size_t i, std::size_t reach) {
        const std::array<double, B + 1>& ai = a->r[i];
        double v = ai[0] * x[i];
        for (std::size_t d = 1; d <= reach; ++d) {
            v += ai[d] * x[i - d];
            y[i - d] += ai[d] * x[i];
        }
        y[i] = v;
    };
    for (std::size_t i = 0; i < n && i < B; ++i) row(i, i);
    if constexpr (B == kTwistBand) {
        if (n > B) TwistPull(Entries(*a), x.data(), y.data(), n);
    } else {
        for (std::size_t i = B; i < n; ++i) row(i, B);
    }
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

// The start of the least Rayleigh functional into phi, and that functional (an upper end of
// the bracket, infinite where no start does work).
template <std::size_t B>
double LeastStart(const Band<B>& k, const Band<B>& w, const Band<B>& h, std::span<const std::vector<double>> starts,
                  std::vector<double>& phi) {
    double hi = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const double p = RayleighFunctional(FormsOf<B>(k, w, h, starts[i]));
        if (i == 0 || p < hi) {
            phi = starts[i];
            hi = p;
        }
    }
    return hi;
}

// The bracket's first lower end lo, its factorisation into `factor`: at four fifths of the
// start's functional hi, where the start is near the mode. K = Q(0) is positive definite (the
// sum of stiffnesses each positive definite with the ends held), and x'Q(s)x is concave in s
// (H >= 0), so Q is positive definite all the way from 0 to a shift where its factorisation
// succeeds. Where it fails there (the start is far from the mode; the failed shift is an upper
// end, hi), it steps down by the same fraction up to kFirstTries times, and then to 0: a shift
// near the factor makes the first round's twist far better than one at 0. False where not even
// K factorises: no factor.
template <std::size_t B>
bool FirstShift(const Band<B>& k, const Band<B>& w, const Band<B>& h, Bands<B>& factor, double& lo, double& hi) {
    constexpr double kFirstShift = 0.8;
    constexpr int kFirstTries = 3;
    for (int i = 0; i < kFirstTries && std::isfinite(hi); ++i) {
        const double s = kFirstShift * hi;
        if (FactorBand<B>(k, w, h, s, factor)) {
            lo = s;
            return true;
        }
        hi = s;
    }
    return FactorBand<B>(k, w, h, 0, factor);
}

// The lowest positive factor of Q (K positive definite), within kBracket below it; 0 where
// there is none. The bracket [lo, hi]: Q(lo) positive definite (a Cholesky factorisation says
// so), Q(hi) not (a twist with phi'Q(hi)phi <= 0, or a factorisation that fails). Each round
// improves the twist by inverse iteration with the shift lo, Q(lo)^-1 (W + (lo + hi) H) phi
// (Q(lambda) = Q(lo) - (lambda - lo)(W + (lambda + lo) H)), lowers hi to its Rayleigh
// functional, tries to close the bracket at hi (1 - kBracket), and else moves lo or hi to
// nine tenths of the way up: the bracket shrinks every round, and the twist's functional
// converges quadratically once lo is near. The path only decides the cost: the first shifts
// stepping down, a closing tried after the first round, a round more from the shift it has, a
// closing tried where the functional's last two falls say it has settled, each keeps lo proven and hi above the lowest factor, and what is returned is a shift whose
// factorisation succeeded at or above hi (1 - kBracket) (or the bisection's lo): within
// kBracket below the lowest factor, whichever way it came. An empty H is the linear pencil.
//
// A positive `ceiling` the caller needs the factor only below: Q positive definite at
// ceiling (1 + kCeilingMargin) proves the lowest factor above that (Q(0) = K is, x'Q(s)x is
// concave in s, so Q is positive definite all the way up), and the factor this would return
// (within kBracket below the lowest) above the ceiling, so 0 stands for it unsolved. Where
// the factorisation fails the factor is solved as without a ceiling, to the bit.
template <std::size_t B>
double LowestPencilFactor(const Band<B>& k, const Band<B>& w, const Band<B>& h,
                          std::span<const std::vector<double>> starts, double ceiling) {
    constexpr int kRounds = 60;
    // Where the first round's functional fell by more than this, its closing mostly succeeds
    // (on the benchmark members 9 in 10, on the scenarios 7 in 10): one factorisation and a
    // round saved where it does, one factorisation lost where it does not.
    constexpr double kEarlyClose = 0.07;
    thread_local Bands<B> factor, trial;
    thread_local std::vector<double> y, phi;
    double lo = 0, hi = LeastStart<B>(k, w, h, starts, phi);
    // The ceiling: a start's functional at or below the shift tried there is an upper end at
    // or below it, so Q is not positive definite there, its factorisation would fail, and the
    // factor is solved as without a ceiling; else the factorisation decides. Either way the
    // same factorisations follow, from the same start.
    if (ceiling > 0) {
        const double tried = ceiling * (1 + kCeilingMargin);
        if (!(hi <= tried) && FactorBand<B>(k, w, h, tried, factor)) return 0;
    }
    // The twist's functional before the round, and the relative fall of the round before (0:
    // none yet, which tries no closing; an infinite one, a fall from a start that did no work,
    // only tries a closing, which is returned only where its factorisation succeeds). Neither
    // leaves this function: they only choose which shift is factorised next.
    double last = hi, fellBefore = 0;
    y.resize(phi.size());
    if (!FirstShift<B>(k, w, h, factor, lo, hi)) return 0;
    bool failed = false;  // the last shift tried was not positive definite
    for (int round = 0; round < kRounds; ++round) {
        // The next twist.
        const double shiftSum = lo + (std::isfinite(hi) ? hi : lo);
        Pull<B>(w, h, shiftSum, phi, y);
        SolveBand<B>(factor, y);
        const double size = LargestSize(y.data(), y.size());
        if (!(size > 0) || !std::isfinite(size)) break;
        for (std::size_t i = 0; i < y.size(); ++i) phi[i] = y[i] / size;
        const double before = hi;
        const Forms f = FormsOf<B>(k, w, h, phi);
        const double functionalNow = RayleighFunctional(f);
        hi = std::min(hi, functionalNow);
        // Inverse iteration from one shift lowers the functional's error e by a ratio r a
        // round, so the fall of a round is e (1 - r) of the error before it, the ratio of two
        // falls is r, and what is left after this round about fell^2 / fellBefore. Where that
        // lies within kSettled of the bracket, the closing is tried (a later shift only nearer
        // the factor makes r smaller still, the guess larger than what is left).
        constexpr double kSettled = 0.25;
        const double fell = (last - functionalNow) / functionalNow;
        const bool settled = fell >= 0 && fellBefore > 0 && fell * fell <= kSettled * kBracket * fellBefore;
        if (std::isfinite(functionalNow)) {
            fellBefore = fell;
            last = functionalNow;
        }
        double s;
        if (!std::isfinite(hi)) {
            // No twist does work yet: a larger shift, from the scale of the twist's own terms.
            s = lo > 0 ? 2 * lo : std::fabs(f.w) > 0 ? f.k / std::fabs(f.w) : 1;
            // A shift beyond the doubles means no factor: the bisection below answers 0.
            if (!std::isfinite(s)) break;
        } else {
            // Where the functional still moves by more than the bracket, the bracket cannot
            // close yet: the shift moves up to four such moves below it; where the last shift
            // failed (the twist leans to another mode), halfway.
            const double moved = std::isfinite(before) ? (before - hi) / hi : 1.0;
            // After a first round whose functional fell by more than kEarlyClose from the
            // start's, the first shift (four fifths of the start's) stood near the factor, and
            // the inverse iteration has mostly reached the bracket: the closing is tried at
            // once. The bracket is the same either way (a closing returned only where its
            // factorisation succeeds, a failed one lowers hi).
            const bool early = round == 0 && lo > 0 && moved > kEarlyClose;
            if (moved <= kBracket || early || settled) {
                const double closing = hi * (1 - kBracket);
                if (closing <= lo) return lo;
                if (FactorBand<B>(k, w, h, closing, trial)) return closing;
                hi = closing;  // not positive definite there
                // The early closing failed: the twist is near the bracket but not in it yet,
                // and one more round from the same shift (its factorisation kept) mostly
                // brings it there.
                if (early) continue;
            }
            s = failed || moved > 0.1 ? (lo + hi) / 2 : hi * (1 - 4 * std::max(moved, kBracket));
            if (!(s > lo)) s = (lo + hi) / 2;
        }
        if (FactorBand<B>(k, w, h, s, trial)) {
            lo = s;
            std::swap(factor, trial);
            failed = false;
        } else {
            hi = std::min(hi, s);
            failed = true;
        }
        if (lo > 1e300) return 0;
    }
    // Bisection, by factorisations alone.
    if (!std::isfinite(hi)) return 0;
    while (hi - lo > kBracket * hi) {
        const double mid = (lo + hi) / 2;
        (FactorBand<B>(k, w, h, mid, trial) ? lo : hi) = mid;
    }
    return lo;
}

bool Solvable(const EnergyBeam& b, double length, const EnergyDiagram& d) {
    if (!(length > 0) || !(b.EIz > 0) || !(b.GIt > 0 || b.EIw > 0) || d.knots.size() < 2) return false;
    if (d.knots.front().at != 0 || d.knots.back().at != 1) return false;
    for (std::size_t i = 1; i < d.knots.size(); ++i)
        if (!(d.knots[i].at > d.knots[i - 1].at)) return false;
    for (const EnergyKnot& k : d.knots)
        if (!std::isfinite(k.left) || !std::isfinite(k.right)) return false;
    for (const EnergyForce& f : d.forces)
        if (!std::isfinite(f.load) || !(f.at >= 0 && f.at <= 1)) return false;
    for (const EnergySpread& s : d.spreads)
        if (!std::isfinite(s.q0) || !std::isfinite(s.q1) || !(s.from >= 0 && s.to <= 1 && s.from <= s.to)) return false;
    return true;
}

// The longest element (x / l): see the convergence note at the top.
double LongestElement(const EnergyBeam& b, double length, int refine) {
    double longest = 1.0 / kMinElements;
    if (b.GIt > 0 && b.EIw > 0) longest = std::min(longest, std::sqrt(b.EIw / b.GIt) / length / kPerTwistLength);
    longest = std::max(longest, 1.0 / kMaxElements);
    return longest / std::max(refine, 1);
}

// Between forks: the twist alone (the lateral displacement taken out), its quadratic pencil.
double ForkFactor(const EnergyBeam& b, double length, const EnergyDiagram& d, double longest, double ceiling) {
    thread_local TwistProblem p;
    AssembleTwist(b, length, d, longest, p);
    const std::size_t n = p.k.Size();
    const std::array<std::size_t, 2> held{0, n - 2};
    double diagonal = 0;
    for (std::size_t i = 0; i < n; ++i) diagonal = std::max(diagonal, p.k.r[i][0]);
    Constrain<kTwistBand>(p.k, held, diagonal);
    Constrain<kTwistBand>(p.w, held, 0);
    Constrain<kTwistBand>(p.h, held, 0);
    // The start: a parabola, near the lowest mode of uniform bending.
    thread_local std::vector<double> start;
    start.resize(n);
    for (std::size_t i = 0; i < p.nodes.size(); ++i) {
        const double x = p.nodes[i];
        start[2 * i] = 4 * x * (1 - x);
        start[2 * i + 1] = 4 - 8 * x;
    }
    for (const std::size_t i : held) start[i] = 0;
    const double factor =
        LowestPencilFactor<kTwistBand>(p.k, p.w, p.h, std::span<const std::vector<double>>(&start, 1), ceiling);
    return factor > 0 && std::isfinite(factor) ? factor : 0;
}

// Both ends held: u and phi both unknown, the linear pencil K - lambda G.
double HeldFactor(const EnergyBeam& b, double length, const EnergyDiagram& d, double longest, double ceiling) {
    thread_local Problem p;
    Assemble(b, length, d, longest, p);
    const std::size_t n = p.g.Size();
    const std::array<std::size_t, 8> held = HeldUnknowns(n);
    // The held unknowns' diagonal, of the size of the others (the factor's condition).
    double diagonal = 0;
    for (std::size_t i = 0; i < n; ++i) diagonal = std::max(diagonal, p.k.r[i][0]);
    Constrain<kBand>(p.k, held, diagonal);
    Constrain<kBand>(p.g, held, 0);
    // The linear pencil K - lambda G: the same bracket with H = 0, an empty band (not read).
    const Band<kBand> none;
    // The start: the twist of uniform bending with the lateral displacement of the same shape
    // scaled by the alpha that makes its Rayleigh quotient least (u and phi are of other units,
    // and the diagram's work is their product): with ku = u'Ku, kp = phi'K phi, w = phi'G phi
    // and c = -u'G phi, the quotient (alpha^2 ku + kp) / (w + 2 alpha c) is least where
    // c ku alpha^2 + w ku alpha - c kp = 0.
    thread_local std::vector<double> twist, lateral;
    thread_local std::vector<std::vector<double>> starts(3);
    HeldStart(p.nodes, twist);
    lateral = twist;
    for (const std::size_t i : held) twist[i] = lateral[i] = 0;
    for (std::size_t i = 0; i < twist.size(); i += 4) twist[i] = twist[i + 1] = lateral[i + 2] = lateral[i + 3] = 0;
    const Forms onlyLateral = FormsOf<kBand>(p.k, p.g, none, lateral);
    const Forms onlyTwist = FormsOf<kBand>(p.k, p.g, none, twist);
    std::vector<double>& both = starts[0];
    both.resize(twist.size());
    for (std::size_t i = 0; i < both.size(); ++i) both[i] = twist[i] + lateral[i];
    const double c = (FormsOf<kBand>(p.k, p.g, none, both).w - onlyTwist.w) / 2, ku = onlyLateral.k;
    std::size_t count = 1;
    if (c != 0 && ku > 0) {
        const double w = onlyTwist.w, root = std::sqrt(w * w * ku * ku + 4 * c * c * ku * onlyTwist.k);
        for (const double alpha : {(-w * ku + root) / (2 * c * ku), (-w * ku - root) / (2 * c * ku)}) {
            std::vector<double>& x = starts[count++];
            x.resize(twist.size());
            for (std::size_t i = 0; i < x.size(); ++i) x[i] = twist[i] + alpha * lateral[i];
        }
    }
    const double factor =
        LowestPencilFactor<kBand>(p.k, p.g, none, std::span<const std::vector<double>>(starts.data(), count), ceiling);
    return factor > 0 && std::isfinite(factor) ? factor : 0;
}

}  // namespace

double EnergyCriticalFactor(const EnergyBeam& b, double length, const EnergyDiagram& d, bool heldEnds, int refine,
                            double ceiling) {
    if (!Solvable(b, length, d)) return 0;
    const double longest = LongestElement(b, length, refine);
    return heldEnds ? HeldFactor(b, length, d, longest, ceiling) : ForkFactor(b, length, d, longest, ceiling);
}

namespace {

// The diagram of moments at equal spacing with their loads at the points and steps inside.
EnergyDiagram FromPoints(std::span<const double> moments, std::span<const double> kinks,
                         std::span<const EnergyStep> steps) {
    EnergyDiagram d;
    const int n = static_cast<int>(moments.size()) - 1;
    std::vector<double> rise(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) rise[static_cast<std::size_t>(i)] = moments[static_cast<std::size_t>(i) + 1] - moments[static_cast<std::size_t>(i)];
    for (const EnergyStep& s : steps) rise[static_cast<std::size_t>(s.interval)] -= s.jump;
    for (int j = 0; j <= n; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        EnergyKnot k{static_cast<double>(j) / n, moments[jj], moments[jj]};
        for (const EnergyStep& s : steps) {
            if (s.at == 0 && s.interval == j) k.right += s.jump;
            if (s.at == 1 && s.interval + 1 == j) k.left -= s.jump;
        }
        if (j == n) k.at = 1;
        d.knots.push_back(k);
        if (j == n) break;
        for (const EnergyStep& s : steps)
            if (s.interval == j && s.at > 0 && s.at < 1) {
                const double left = k.right + rise[jj] * s.at;
                d.knots.push_back({(j + s.at) / n, left, left + s.jump});
            }
    }
    std::sort(d.knots.begin(), d.knots.end(), [](const EnergyKnot& a, const EnergyKnot& b) { return a.at < b.at; });
    for (int j = 1; j < n; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        const double kink = kinks.empty() ? rise[jj - 1] - rise[jj] : kinks[jj];
        if (kink != 0) d.forces.push_back({static_cast<double>(j) / n, kink * n});
    }
    return d;
}

bool PointsSolvable(std::span<const double> moments, std::span<const double> kinks, std::span<const EnergyStep> steps) {
    const int intervals = static_cast<int>(moments.size()) - 1;
    if (intervals < 1) return false;
    if (!kinks.empty() && kinks.size() != moments.size()) return false;
    for (const EnergyStep& s : steps)
        if (s.interval < 0 || s.interval >= intervals || !std::isfinite(s.jump) || !(s.at >= 0 && s.at <= 1)) return false;
    return true;
}

}  // namespace

double EnergyCriticalFactor(const EnergyBeam& b, double length, std::span<const double> moments,
                            std::span<const double> kinks, std::span<const EnergyStep> steps) {
    if (!PointsSolvable(moments, kinks, steps)) return 0;
    return EnergyCriticalFactor(b, length, FromPoints(moments, kinks, steps), false);
}

double EnergyCriticalFactorHeldEnds(const EnergyBeam& b, double length, std::span<const double> moments,
                                    std::span<const double> kinks, std::span<const EnergyStep> steps) {
    if (!PointsSolvable(moments, kinks, steps)) return 0;
    return EnergyCriticalFactor(b, length, FromPoints(moments, kinks, steps), true);
}

double LargestMoment(const EnergyDiagram& d) {
    double largest = 0;
    for (const EnergyKnot& k : d.knots) largest = std::max({largest, std::fabs(k.left), std::fabs(k.right)});
    if (d.forces.empty() && d.spreads.empty()) return largest;  // straight between the knots
    thread_local IntervalMoment m;
    for (std::size_t k = 0; k + 1 < d.knots.size(); ++k) {
        const double a = d.knots[k].at, b = d.knots[k + 1].at, span = b - a;
        // Within the interval M is the straight line between its ends, at most the larger end,
        // plus the simply supported moment of the loads inside, at most |P| span / 4 of each
        // force and max |q| span^2 / 8 of each partial load (that of the whole span loaded at
        // the most, the influence lines being positive): an interval whose bound is no larger
        // than the largest found holds nothing larger.
        double bound = std::max(std::fabs(d.knots[k].right), std::fabs(d.knots[k + 1].left));
        for (const EnergyForce& f : d.forces)
            if (f.at > a && f.at < b) bound += std::fabs(f.load) * span / 4;
        for (const EnergySpread& s : d.spreads)
            if (s.to > a && s.from < b) bound += std::max(std::fabs(s.q0), std::fabs(s.q1)) * span * span / 8;
        if (bound <= largest) continue;
        m.Build(d, k);
        largest = std::max(largest, m.Largest());
    }
    return largest;
}

EnergyTableScope::EnergyTableScope() = default;
EnergyTableScope::~EnergyTableScope() = default;

}  // namespace velkona::CVipping
