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
// into elements as the mesh rule allows (MeshRule, Allowance). On each element M is a
// polynomial of degree 3 at most between the diagram's knots (straight between the knots plus
// the simply supported moment of the loads inside, a partial load cubic), so each integrand is
// a polynomial of degree 7 at most on each piece between knots and zeros of M, and four Gauss
// points a piece integrate it exactly.
//
// Convergence. For a fourth-order problem (bending and warping) with conforming cubic
// elements the eigenvalue's error is of order h^(2(p + 1 - m)) = h^4 (p = 3, m = 2; Strang
// and Fix, An Analysis of the Finite Element Method, 6.3) wherever the mode is smooth on
// each element; it is, since every place where a derivative of the exact mode jumps (a force,
// a load's end, an applied moment) is a node. The constant is that of the mode's fourth
// derivative, so the elements follow the lengths over which the mode changes:
// - over the stretch (a few half-waves at most): 1/16 of it, a relative error of order
//   (pi / 16)^4 / 720 = 2e-6 on a half-wave;
// - near an end held against warping and a force that holds the twist down (one off the shear
//   centre: its height makes it a spring on the twist), over the twist's own length
//   sqrt(E Iw / G It), beside which the twist decays as exp(-x / that length): half of that
//   length there, growing with the distance beyond (Allowance);
// - where the Wagner term of a compressed small flange outweighs the torsional stiffness (a
//   strongly single-symmetric I, its small flange compressed by a hogging moment beside a held
//   end), over the half-wave the twist takes there, pi sqrt(2 E Iw / -(G It + 2 lambda zj |M|)),
//   which may be shorter than both (a 22 m girder: a 2.5 m half-wave beside 1.4 m elements,
//   where 16 elements left 0.7 % above the converged factor): six elements a half-wave. The
//   wave is read at a factor at or above the lowest (the least functional of the starts),
//   whose waves are no longer than the mode's.
// The mesh depends on the stretch alone (never on a ceiling), so a ceiling's proof says what
// the solution would. The rule holds the error below kEnergyMeshError on the hardest members (forces
// of both signs far below the shear centre of strongly single-symmetric I's of either flange
// order, held ends and forks, loads on the small flange's face): the tests read each mesh's
// error from its coarser half (EnergyMeshError) and against an independent solution.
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
#include <emmintrin.h>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "design/ltb/band_pencil.h"
#include "design/ltb/cvipping.h"


namespace velkona::CVipping {
namespace {

using BandPencil::Band;
using BandPencil::Bands;
using BandPencil::Constrain;
using BandPencil::FactorBand;
using BandPencil::Forms;
using BandPencil::FormsOf;
using BandPencil::kBracket;
using BandPencil::LowestPencilFactor;
using BandPencil::RayleighFunctional;

constexpr double kPi = 3.14159265358979323846;

// Four doubles a vector (where the processor has them; else two pairs): the held ends' kernels
// take four places or four Gauss points at once.
using Quad = double __attribute__((vector_size(4 * sizeof(double))));
using QuadIndex = long long __attribute__((vector_size(4 * sizeof(long long))));

// The mesh: at least kMinElements elements over the stretch, none longer than the twist's
// own length over kPerTwistLength (see the convergence note above).
constexpr int kMinElements = 16;
constexpr double kPerTwistLength = 2;
// The elements a stretch may take: the twist's length is at least 1/kMaxElements of the
// stretch on every I the program takes (a torsion-free web alone would be far below it).
constexpr int kMaxElements = 512;


// Unknowns of node i: u, u', phi, phi' at 4 i .. 4 i + 3, slopes per unit x / l; the band
// holds a node's unknowns and the next node's.
constexpr std::size_t kBand = 7;
// Between forks the twist alone: phi, phi' at 2 i, 2 i + 1, a band of 3.
constexpr std::size_t kTwistBand = 3;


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

    // M at four places, each as At reads it: the same sums in the same order, a lane each.
    std::array<double, 4> AtFour(const std::array<double, 4>& x) const {
        std::array<double, 4> out;
        FourAt(terms_.data(), terms_.size(), at_, m0_, slope_, x.data(), out.data());
        return out;
    }

    // The largest |M| over the interval, piece by piece between the places of its terms: on
    // each M is one cubic, largest at an end or where it turns. Defined below Cubic.
    double Largest() const;

    // Where elements read in order along the interval are (the reader's own, held where its loop
    // keeps it): the interval, and the piece between the terms' places that the last element lay
    // in, M = b0 + b1 s + b2 s^2 + b3 s^3 about `origin` (s = y - origin) with the terms before
    // `next` taken in, up to `end`, the next term's place (infinite past the last); 2 b2, 3 b3
    // and -6 b3 with them, as each element would work them out.
    struct Sweep {
        double at, to;
        std::size_t next;
        double origin, end, b0, b1, b2, b3;
        double twoB2, threeB3, minusSixB3;
        void Scale() {
            twoB2 = 2 * b2;
            threeB3 = 3 * b3;
            minusSixB3 = -6 * b3;
        }
    };
    Sweep Begin() const {
        Sweep w{at_, to_, 0, 0, terms_.empty() ? std::numeric_limits<double>::infinity() : terms_[0].t, m0_, slope_, 0, 0};
        w.Scale();
        return w;
    }

    // For elements read in order along the interval: M on [x0, x1] as a cubic in t = 0 .. 1
    // along it, and the partial loads' intensity there as q0 + q1 t, from the piece the
    // element lies in (M shifted on from piece to piece as the elements run on, w moved on with
    // them); false where the element reaches beyond the interval or a load's place lies inside
    // it (it is then read at places). The piece's M depends only on the terms it has taken in,
    // however w came to it. Defined below Cubic.
    bool Along(Sweep& w, double x0, double x1, Cubic& m, double& q0, double& q1) const;

private:
    struct Term {
        double t, c1, c2, c3;
    };
    // AtFour's lanes: a term is taken in by the lanes beyond its place (At stops at the first
    // term at or beyond its place; the terms lie in order). Out of line: a vector where the
    // processor has them.
    [[gnu::noinline, gnu::target_clones("avx2", "default")]] static void FourAt(const Term* terms, std::size_t count,
                                                                              double at, double m0, double slope,
                                                                              const double* x, double* out);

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

    // The sweep with every term whose place lies at or before y taken in (it acts beyond its
    // place); a place before the sweep's starts it again. Out of the elements' loop: an element
    // mostly lies in the piece of the one before.
    [[gnu::noinline]] void TakeIn(Sweep& w, double y) const {
        if (y < w.origin) w = Begin();
        for (; w.next < terms_.size() && terms_[w.next].t <= y; ++w.next) {
            const Term& t = terms_[w.next];
            const double d = t.t - w.origin;
            w.b0 += d * (w.b1 + d * (w.b2 + d * w.b3));
            w.b1 += d * (2 * w.b2 + 3 * w.b3 * d) - t.c1;
            w.b2 += 3 * w.b3 * d - t.c2;
            w.b3 -= t.c3;
            w.origin = t.t;
        }
        w.end = w.next < terms_.size() ? terms_[w.next].t : std::numeric_limits<double>::infinity();
        w.Scale();
    }
};

void IntervalMoment::FourAt(const Term* terms, std::size_t count, double at, double m0, double slope, const double* x,
                            double* out) {
    Quad y;
    std::memcpy(&y, x, sizeof y);
    y -= at;
    Quad m = m0 + slope * y;
    const double last = std::max(std::max(y[0], y[1]), std::max(y[2], y[3]));
    for (std::size_t i = 0; i < count && last > terms[i].t; ++i) {
        const Term& t = terms[i];
        const Quad s = y - t.t;
        m = y > t.t ? m - s * (t.c1 + s * (t.c2 + s * t.c3)) : m;
    }
    std::memcpy(out, &m, sizeof m);
}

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
// anew for each diagram.
class IntervalMoments {
public:
    void Begin(const EnergyDiagram& d) {
        d_ = &d;
        if (moments_.size() < d.knots.size()) moments_.resize(d.knots.size());
        built_.assign(d.knots.size(), 0);
    }
    // The same diagram's bits in another object: what is built stays.
    void Rebind(const EnergyDiagram& d) { d_ = &d; }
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
[[gnu::always_inline]] inline Shapes ShapesAt(double t, double h) {
    const double t2 = t * t, t3 = t2 * t;
    return {{1 - 3 * t2 + 2 * t3, h * (t - 2 * t2 + t3), 3 * t2 - 2 * t3, h * (t3 - t2)},
            {(6 * t2 - 6 * t) / h, 1 - 4 * t + 3 * t2, (6 * t - 6 * t2) / h, 3 * t2 - 2 * t},
            {(12 * t - 6) / (h * h), (6 * t - 4) / h, (6 - 12 * t) / (h * h), (6 * t - 2) / h}};
}

// The shapes' slopes alone on an element of unit length: ShapesAt(t, 1).d1 to the bit (a
// quotient by 1 is its dividend).
std::array<double, 4> SlopesAt(double t) {
    const double t2 = t * t;
    return {6 * t2 - 6 * t, 1 - 4 * t + 3 * t2, 6 * t - 6 * t2, 3 * t2 - 2 * t};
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
    // The highest and the lowest M read (either side of each reading), 0 among them: found
    // the first time they are asked for (Extremes) after the readings were taken.
    mutable double highest = 0, lowest = 0;
    mutable bool extremesRead = false;
    std::pair<double, double> Extremes() const {
        if (!extremesRead) {
            extremesRead = true;
            highest = lowest = 0;
            for (std::size_t i = 0; i < count; ++i) {
                highest = std::max(highest, std::max(r[i].left, r[i].right));
                lowest = std::min(lowest, std::min(r[i].left, r[i].right));
            }
        }
        return {highest, lowest};
    }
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
    out.extremesRead = false;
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

// A mesh: its nodes (x / l, in order) and which of them stand where the mode's derivatives may
// jump (the stretch's ends, the loads' places, the steps and zeros of M, the knots and the live
// stretch's ends), which every coarser mesh the error is read from keeps.
struct Mesh {
    std::vector<double> nodes;
    std::vector<unsigned char> fixed;
    void Add(double x, bool isFixed) {
        nodes.push_back(x);
        fixed.push_back(isFixed ? 1 : 0);
    }
};

// The places a diagram's mesh must have a node at, and what the rule reads of the diagram: its
// readings and live stretch. Read once for the meshes of one solution.
struct MeshPlaces {
    Readings readings;
    Live live;
    std::vector<double> fixed;
    std::vector<double> zeros;  // where M changes sign
    // M just left and right of each place a source of the grading may stand at, as the nearest
    // reading on that side gives it (the ends, the forces in the diagram's order, the zeros):
    // read the first time a mesh rule at a factor asks for them (SidesRead), for every mesh of
    // the diagram after.
    struct Sides {
        double left, right;
    };
    mutable std::vector<Sides> sides;
    mutable bool sidesRead = false;
    const Sides* SidesRead(const EnergyDiagram& d) const;
    // The readings before each fixed place counted (a gap's readings lie from its start's count
    // to its end's), read the first time a mesh rule's waves ask for them.
    mutable std::vector<std::size_t> gapReadings;
    mutable bool gapReadingsRead = false;
    const std::size_t* GapReadingsRead() const;
};

// The twist's waves at a factor along the readings r[0 .. count): into most[i], the longest
// element a wave allows at reading i (Allowance::Begin), `none` where neither side of it waves.
// The stiffness with the Wagner term at M is torsion + (M > 0 ? top : bot) |M|; where it is below
// 0 the half-wave is pi sqrt(twice / -c), of which each element takes one part in perHalfWave.
// Four readings a vector, each the same operations as one alone (the roots by the processor's
// instruction: std::sqrt would test for a negative again to set errno); whether any waves.
// Built for the processor's wider instructions as AssembleTwist.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] bool WaveBounds(const Reading* r, std::size_t count,
                                                                         double torsion, double top, double bot,
                                                                         double twice, double perHalfWave,
                                                                         double none, double* most) {
    constexpr long long kMagnitude = 0x7fffffffffffffffLL;
    const auto share = [&](const Quad& m, Quad& out) {
        const Quad magnitude = reinterpret_cast<Quad>(reinterpret_cast<QuadIndex>(m) & kMagnitude);
        const Quad c = torsion + (m > 0 ? Quad{} + top : Quad{} + bot) * magnitude;
        const Quad ratio = twice / -c;
        __m128d low, high;
        std::memcpy(&low, &ratio, sizeof low);
        std::memcpy(&high, reinterpret_cast<const char*>(&ratio) + sizeof low, sizeof high);
        low = _mm_sqrt_pd(low);
        high = _mm_sqrt_pd(high);
        Quad root;
        std::memcpy(&root, &low, sizeof low);
        std::memcpy(reinterpret_cast<char*>(&root) + sizeof low, &high, sizeof high);
        out = c < 0 ? kPi * root / perHalfWave : Quad{} + none;
    };
    QuadIndex any{};
    // Readings a, b, c and d (the last past the end taken again, its bound not kept).
    const auto bounds = [&](std::size_t a, std::size_t b, std::size_t c, std::size_t d, Quad& m) {
        const Quad left{r[a].left, r[b].left, r[c].left, r[d].left};
        const Quad right{r[a].right, r[b].right, r[c].right, r[d].right};
        share(left, m);
        // A reading between knots has one M (both sides equal): the lesser only at a knot.
        const QuadIndex knot = !(right == left);
        if ((knot[0] | knot[1] | knot[2] | knot[3]) != 0) {
            Quad other;
            share(right, other);
            m = knot && other < m ? other : m;
        }
        any |= m < none;
    };
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        Quad m;
        bounds(i, i + 1, i + 2, i + 3, m);
        std::memcpy(most + i, &m, sizeof m);
    }
    if (i < count) {
        const std::size_t last = count - 1;
        Quad m;
        bounds(i, std::min(i + 1, last), std::min(i + 2, last), last, m);
        for (std::size_t k = 0; i + k < count; ++k) most[i + k] = m[k];
    }
    return (any[0] | any[1] | any[2] | any[3]) != 0;
}

// What the mesh rule reads besides the diagram (x / l): the longest element over the whole
// stretch, 1 / kMinElements (`stretch`), and that or the twist's own length over
// kPerTwistLength where shorter (`share`; at least 1 / kMaxElements); whether the ends are held
// against warping, a factor the mode's waves are read at (0: none), and the parts each element
// is cut into after (the convergence tests' refinement).
struct MeshSpec {
    const EnergyBeam* beam = nullptr;
    double length = 0;
    double stretch = 0, share = 0;
    bool heldEnds = false;
    double factor = 0;
    int refine = 1;
};

// The longest element the mesh rule allows at each place: the least of
// - the stretch's own share (a 1 / kMinElements of it, of the live stretch within it; see
//   LiveStretch);
// - near a held end or a force, beside which the twist changes over its own length
//   sqrt(E Iw / G It) (it decays as exp(-x / that length) from there), a half of that length,
//   growing by kGrade of the distance beyond: an element there carries less of the mode's
//   change than one at the source (its share (h / a)^4 exp(-2 d / a) with h = kGrade d, a the
//   twist's length, is largest at d = 2 a, 0.3 kGrade^4 there, below (1/2)^4 at the source);
// - where the Wagner term of a compressed flange (zj < 0: the smaller one) outweighs the
//   torsional stiffness at the factor, c = G It + 2 factor zj |M| < 0, the mode waves: the
//   twist's energy E Iw k^4 + c k^2 is least at k^2 = -c / (2 E Iw), a half-wave of
//   pi sqrt(2 E Iw / -c), which takes kPerHalfWave elements (a half sine on 6 Hermite cubics
//   carries (pi / 6)^4 / 720 = 1e-4 of its energy as error). The factor read is one at or above
//   the lowest (a Ritz solution's or a ceiling), whose waves are no longer than the mode's.
// Elsewhere the mode changes over the stretch (a few half-waves at most) and the stretch's share
// holds it.
class Allowance {
public:
    static constexpr double kGrade = 0.5;
    static constexpr double kPerHalfWave = 6;

    // Whether the Wagner term may change the twist's lengths: a single-symmetric I with warping.
    static bool MayWave(const EnergyBeam& b) { return (b.zjTop != 0 || b.zjBot != 0) && b.EIw > 0; }

    // Begun anew for each mesh (the lists kept: no heap in the hot path).
    void Begin(const EnergyDiagram& d, const MeshSpec& spec, const MeshPlaces& places) {
        const Readings& readings = places.readings;
        const std::vector<double>& zeros = places.zeros;
        spec_ = spec;
        live_ = places.live;
        const double live = live_.to - live_.from;
        shares_ = {Shares{spec.share * 1.0, spec.stretch * 1.0, 1.0}, Shares{spec.share * live, spec.stretch * live, live}};
        sources_.clear();
        waves_ = 0;
        waveHint_ = gapSource_ = 0;
        // Without a factor read the twist's lengths are its own, and where those are no shorter
        // than the stretch's share nothing is graded.
        graded_ = spec.share < spec.stretch;
        const bool waving = spec.factor > 0 && MayWave(*spec.beam);
        if (!graded_ && !waving) return;
        // M either side of the sources' places, where a factor is read.
        const MeshPlaces::Sides* sides = spec.factor > 0 && spec.beam->EIw > 0 ? places.SidesRead(d) : nullptr;
        const auto near = [&](std::size_t i) { return NearLength(sides ? &sides[i] : nullptr); };
        if (spec.heldEnds) sources_.assign({{0.0, near(0)}, {1.0, near(1)}});
        // A force twists the member only through its height: at the shear centre it is a kink
        // of M, whose jumps of u''' the force's own node carries, and no spring on the twist.
        if (spec.beam->zg != 0)
            for (std::size_t i = 0; i < d.forces.size(); ++i) sources_.push_back({d.forces[i].at, near(2 + i)});
        // Where M changes sign the Wagner term turns from one flange's to the other's: the twist
        // changes its length there as beside a held end.
        if (waving)
            for (std::size_t i = 0; i < zeros.size(); ++i)
                sources_.push_back({zeros[i], near(2 + d.forces.size() + i)});
        std::sort(sources_.begin(), sources_.end(), [](const Source& a, const Source& c) { return a.at < c.at; });
        if (active_.size() < sources_.size()) active_.resize(sources_.size());
        for (const Source& s : sources_) graded_ = graded_ || s.near < spec.stretch;
        if (!waving) return;
        // The stiffness with the Wagner term is monotone in |M| where M > 0 and where not (a
        // product with one flange's term and a sum with the torsional stiffness, each rounding
        // monotone): at least that at 0 where the flange's term stiffens, else least at the
        // highest M or the lowest. Where it stays positive at those no reading waves.
        const Torsions t = TorsionsAt(spec.factor);
        const auto [highest, lowest] = readings.Extremes();
        if (!(t(highest) < 0 || t(lowest) < 0 || t(0) < 0)) return;
        const std::size_t n = readings.count;
        // The lists only grow (every reading's entry is written below).
        if (waveMost_.size() < n) {
            waveMost_.resize(n);
            waveNear_.resize(n + 1);
        }
        double* most = waveMost_.data();
        const Reading* r = readings.r.data();
        // The longest element a wave of the twist allows at each reading: a share of its
        // half-wave where the Wagner term outweighs the torsional stiffness; kNone elsewhere.
        if (!WaveBounds(r, n, t.torsion, t.top, t.bot, 2 * Warping(), kPerHalfWave, kNone, most)) return;
        waves_ = n;
        waveReadings_ = r;
        gapReadings_ = places.GapReadingsRead();
        // The bound between readings i - 1 and i: the lesser of the two (kNone beyond either end).
        double* between = waveNear_.data();
        between[0] = most[0];
        for (std::size_t i = 1; i < n; ++i) between[i] = std::min(most[i], most[i - 1]);
        between[n] = std::min(kNone, most[n - 1]);
    }

    // Whether the allowance may differ from the share anywhere.
    bool Graded() const { return graded_ || waves_ > 0; }

    // The share of a gap whose middle is `mid`, with the twist's bound (`share`, the rule
    // before any grading or wave) and without it (`stretch`), and the part of the twist's
    // lengths taken there: as many elements within the live stretch as over the whole.
    struct Shares {
        double share, stretch, part;
    };
    Shares SharesOf(double mid) const { return shares_[mid > live_.from && mid < live_.to]; }

    // The gap [from, to] (the gaps in order of place; `gap` its end's index among the fixed
    // places) whose places At reads next, with its shares: what of the sources and the waves may
    // act within it, found once for the gap.
    // At is the least over every source of max(near part, kGrade distance), the stretch's
    // share capped: a least of the same values in any order, so the sources whose value stays
    // at or above the share everywhere in the gap (a distance's rounding grows with it) are
    // left out, and a gap where the waves' bound stays at or above the share reads none.
    void BeginGap(std::size_t gap, double from, double to, const Shares& s) {
        const Source* sources = sources_.data();
        const std::size_t count = sources_.size();
        Source* active = active_.data();  // room for every source (Begin)
        std::size_t n = 0, first = gapSource_;
        // Passed for good where no gap's share (at most the stretch's own) reaches it.
        while (first < count && sources[first].at < from && !(kGrade * (from - sources[first].at) < spec_.stretch))
            ++first;
        gapSource_ = first;
        for (std::size_t i = first; i < count; ++i) {
            const Source& src = sources[i];
            if (src.at > to && !(kGrade * (src.at - to) < s.stretch)) break;
            if (src.at < from && !(kGrade * (from - src.at) < s.stretch)) continue;
            const double near = src.near * s.part;
            if (near < s.stretch) active[n++] = {src.at, near};
        }
        activeCount_ = n;
        gapWaves_ = false;
        if (waves_ == 0) return;
        // At reads waveNear_ at the readings before x counted: from those before `from` to
        // those before `to`.
        for (std::size_t i = gapReadings_[gap - 1], last = gapReadings_[gap]; i <= last; ++i)
            if (waveNear_[i] < s.stretch) {
                gapWaves_ = true;
                return;
            }
    }

    // Whether no source and no wave acts within the gap last begun: At reads its stretch's
    // share everywhere there.
    bool Steady() const { return activeCount_ == 0 && !gapWaves_; }

    // A source of the grading: its place and the twist's length beside it (x / l).
    struct Source {
        double at, near;
    };
    // The sources that act within the gap last begun, on its sides: those at or before its start
    // (`before`) and those at or beyond its end (`after`), each side nearest first. At reads each
    // at a distance of one sign all through the gap, and a source further out than one kept on its
    // side allows no less than that one anywhere in the gap (a distance's rounding grows with it)
    // where its own length is no shorter or its least distance's grading already reaches the kept
    // one's length: left out, the least stays the same.
    static constexpr std::size_t kSide = 2;
    struct Sides {
        std::array<Source, kSide> before, after;
        std::size_t beforeCount = 0, afterCount = 0;
    };
    // False where a wave acts within the gap, a source stands inside it, or a side keeps more than
    // kSide sources.
    bool SidesOf(double from, double to, Sides& sides) const {
        if (gapWaves_) return false;
        sides.beforeCount = sides.afterCount = 0;
        // The active sources in order of place: those at or before `from` first.
        const Source* active = active_.data();
        const std::size_t n = activeCount_;
        std::size_t split = 0;
        while (split < n && !(active[split].at > from)) ++split;
        for (std::size_t i = split; i < n; ++i)
            if (!(active[i].at >= to)) return false;
        const auto keep = [](const Source& s, double least, std::array<Source, kSide>& kept, std::size_t& count) {
            for (std::size_t k = 0; k < count; ++k)
                if (!(s.near < kept[k].near) || !(least < kept[k].near)) return true;
            if (count == kSide) return false;
            kept[count++] = s;
            return true;
        };
        for (std::size_t i = split; i-- > 0;)
            if (!keep(active[i], kGrade * (from - active[i].at), sides.before, sides.beforeCount)) return false;
        for (std::size_t i = split; i < n; ++i)
            if (!keep(active[i], kGrade * (active[i].at - to), sides.after, sides.afterCount)) return false;
        return true;
    }

    // The longest element at x in the gap last begun (BeginGap), of its shares. Where neither
    // the grading nor a wave acts, exactly the share.
    double At(double x, const Shares& s) const {
        // The stretch's share; beside each source its twist's length, growing with the distance.
        double most = s.stretch;
        for (const Source& a : std::span<const Source>(active_.data(), activeCount_))
            most = std::min(most, std::max(a.near, a.at < x ? kGrade * (x - a.at) : kGrade * (a.at - x)));
        if (!gapWaves_) return most;
        const double wave = Wave(x);
        if (wave < most) most = std::max(wave, std::min(s.share, kShortest));
        return most;
    }

private:
    static constexpr double kNone = 1e300;
    // No element shorter (x / l): a wave or a grading never asks for more elements than this.
    static constexpr double kShortest = 1.0 / 4096;

    // The warping stiffness per unit x / l squared, as the twist's lengths read it.
    double Warping() const { return spec_.beam->EIw / (spec_.length * spec_.length); }

    // The torsional stiffness at M with the Wagner term at the factor read.
    double Torsion(double m) const {
        const EnergyBeam& b = *spec_.beam;
        return b.GIt + 2 * spec_.factor * (m > 0 ? b.zjTop : b.zjBot) * std::fabs(m);
    }
    // The same at a factor for many M: each flange's product with twice the factor once.
    struct Torsions {
        double torsion, top, bot;
        double operator()(double m) const { return torsion + (m > 0 ? top : bot) * std::fabs(m); }
    };
    Torsions TorsionsAt(double factor) const {
        const EnergyBeam& b = *spec_.beam;
        return {b.GIt, 2 * factor * b.zjTop, 2 * factor * b.zjBot};
    }

    // The twist's length beside a source with M `sides` either side of it (none where no factor
    // is read, x / l): over the stiffness with the Wagner term where that stiffens it (the twist
    // then dies out sooner beside the source).
    double NearLength(const MeshPlaces::Sides* sides) const {
        const EnergyBeam& b = *spec_.beam;
        if (!(b.EIw > 0)) return spec_.stretch;
        double c = b.GIt;
        if (sides) c = std::max(c, std::max(Torsion(sides->left), Torsion(sides->right)));
        if (!(c > 0)) return spec_.stretch;
        return std::max(std::sqrt(Warping() / c) / kPerTwistLength, 1.0 / kMaxElements);
    }

    // The waves' bound at x: the lesser of the readings' either side.
    double Wave(double x) const {
        if (waves_ == 0) return kNone;
        return waveNear_[Locate(x)];
    }

    // The first reading at or beyond x, looked for from where the last look ended: the mesh rule
    // reads the allowance along the stretch, each place near the last.
    std::size_t Locate(double x) const {
        const Reading* r = waveReadings_;
        std::size_t i = std::min(waveHint_, waves_);
        while (i < waves_ && r[i].at < x) ++i;
        while (i > 0 && !(r[i - 1].at < x)) --i;
        waveHint_ = i;
        return i;
    }

    MeshSpec spec_;
    Live live_;
    bool graded_ = false;
    std::vector<Source> sources_;
    // The readings the waves were read at, `waves_` of them (0: no wave), each one's bound
    // (waveMost_) and the bound between them (waveNear_; see Begin).
    const Reading* waveReadings_ = nullptr;
    std::size_t waves_ = 0;
    std::vector<double> waveMost_, waveNear_;
    mutable std::size_t waveHint_ = 0;
    // The gap's (BeginGap): the sources that may act there, `activeCount_` of them (the list has
    // room for every source), each its near times the part, and whether a wave may; the first
    // source that a later gap may still read.
    std::vector<Source> active_;
    std::size_t activeCount_ = 0;
    // The shares of a gap beyond the live stretch and of one within it (SharesOf).
    std::array<Shares, 2> shares_{};
    bool gapWaves_ = false;
    std::size_t gapSource_ = 0;
    // The readings before each fixed place counted (MeshPlaces::GapReadingsRead), where waves are read.
    const std::size_t* gapReadings_ = nullptr;
};

const MeshPlaces::Sides* MeshPlaces::SidesRead(const EnergyDiagram& d) const {
    if (!sidesRead) {
        sidesRead = true;
        const Reading* r = readings.r.data();
        const std::size_t n = readings.count;
        // M just left and right of x: the last reading at or before x (the first where none is),
        // its places in order, and the next.
        const auto sidesAt = [&](double x) {
            const std::size_t i = static_cast<std::size_t>(
                std::upper_bound(r + 1, r + n, x, [](double at, const Reading& v) { return at < v.at; }) - r) - 1;
            if (r[i].at == x) return Sides{r[i].left, r[i].right};
            return Sides{r[i].right, i + 1 < n ? r[i + 1].left : r[i].right};
        };
        sides.clear();
        sides.push_back(sidesAt(0.0));
        sides.push_back(sidesAt(1.0));
        for (const EnergyForce& f : d.forces) sides.push_back(sidesAt(f.at));
        for (const double z : zeros) sides.push_back(sidesAt(z));
    }
    return sides.data();
}

const std::size_t* MeshPlaces::GapReadingsRead() const {
    if (!gapReadingsRead) {
        gapReadingsRead = true;
        const Reading* r = readings.r.data();
        const std::size_t n = readings.count;
        gapReadings.resize(fixed.size());
        // Both in order of place.
        std::size_t i = 0;
        for (std::size_t f = 0; f < fixed.size(); ++f) {
            while (i < n && r[i].at < fixed[f]) ++i;
            gapReadings[f] = i;
        }
    }
    return gapReadings.data();
}

void ReadPlaces(const EnergyDiagram& d, bool atKnots, MeshPlaces& places) {
    places.sidesRead = places.gapReadingsRead = false;
    // Within the stretch where the diagram lives, as many elements as over the whole.
    Readings& readings = places.readings;
    IntervalMoments& intervals = KnotIntervals();
    intervals.Begin(d);
    ReadAlong(d, intervals, readings);
    const Live live = places.live = LiveStretch(readings);
    std::vector<double>& fixed = places.fixed;
    thread_local std::vector<double> at, merged;
    at.assign({0.0, 1.0, live.from, live.to});
    places.zeros.clear();
    SignChanges(readings, intervals, places.zeros);
    at.insert(at.end(), places.zeros.begin(), places.zeros.end());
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
}

// A gap's allowance read from its sides (Allowance::SidesOf): At's least over the same
// sources, `Before` of them at or before the gap and `After` at or beyond it, each side's
// distance of its own sign.
template <std::size_t Before, std::size_t After>
struct SidedAllowance {
    std::array<double, Before> beforeAt, beforeNear;
    std::array<double, After> afterAt, afterNear;
    double stretch;
    SidedAllowance(const Allowance::Sides& sides, double stretchShare) : stretch(stretchShare) {
        for (std::size_t i = 0; i < Before; ++i) {
            beforeAt[i] = sides.before[i].at;
            beforeNear[i] = sides.before[i].near;
        }
        for (std::size_t i = 0; i < After; ++i) {
            afterAt[i] = sides.after[i].at;
            afterNear[i] = sides.after[i].near;
        }
    }
    double operator()(double x) const {
        double most = stretch;
        for (std::size_t i = 0; i < Before; ++i)
            most = std::min(most, std::max(beforeNear[i], Allowance::kGrade * (x - beforeAt[i])));
        for (std::size_t i = 0; i < After; ++i)
            most = std::min(most, std::max(afterNear[i], Allowance::kGrade * (afterAt[i] - x)));
        return most;
    }
};

// The steps of the gap [from, to] along `allows` (the allowance at a place of the gap), each the
// least it takes at the step's start, at the end that reading allows and at the end the lesser
// allows; their ends into `steps` (grown where needed: `count` of them written), `uniform` false
// where a step is not the share. False where the gap would take more than `left` steps.
// Where the allowance never falls along the gap (Trend > 0) the step's start allows the least of
// the three; where it never rises (Trend < 0) the first end does, and the second end, no further
// out, allows no less.
template <int Trend, class Allows>
[[gnu::always_inline]] inline bool StepsAlong(const Allows& allows, double from, double to, double share,
                                              std::size_t left, std::vector<double>& steps, std::size_t& count,
                                              bool& uniform) {
    const double gap = to - from, end = to - 1e-9 * gap;
    double* out = steps.data();
    std::size_t room = steps.size(), n = 0;
    const auto put = [&](double x) {
        if (n == room) {
            steps.resize(std::max<std::size_t>(2 * room, 64));
            out = steps.data();
            room = steps.size();
        }
        out[n++] = x;
        count = n;
        return n <= left;
    };
    count = 0;
    if constexpr (Trend > 0) {
        for (double x = from; x < end;) {
            const double step = allows(x);
            uniform = uniform && step == share;
            x += step;
            if (!put(x)) return false;
        }
    } else if constexpr (Trend < 0) {
        for (double x = from; x < end;) {
            const double first = allows(x);
            const double step = std::min(first, allows(std::min(x + first, to)));
            uniform = uniform && step == share;
            x += step;
            if (!put(x)) return false;
        }
    } else {
        // The allowance at the step's start and at the end last read (`there`, at `reach`):
        // where the first end allows the step (it stands), the second look reads the same place,
        // and where the step ends there the next step's start reads it too.
        double reach = std::numeric_limits<double>::quiet_NaN(), there = 0;
        for (double x = from; x < end;) {
            const double here = x == reach ? there : allows(x);
            reach = std::min(x + here, to);
            there = allows(reach);
            double step = std::min(here, there);
            if (!(step == here)) {
                reach = std::min(x + step, to);
                there = allows(reach);
                step = std::min(step, there);
            }
            uniform = uniform && step == share;
            x += step;
            if (!put(x)) return false;
        }
    }
    return true;
}

// The steps of the gap [from, to] of a graded mesh (their ends, `count` of them into `steps`),
// each the least the allowance takes over it, where it may allow other than the share; `uniform`
// false where a step is not the share. False where the gap would take more than `left` steps.
// Where no wave acts and every source stands on a side of the gap, the allowance is read from
// those sides alone, in order of place: from a side before the gap it only grows, from one
// beyond it it only falls. Built into the rule's loop: most gaps take a few steps, and a call
// for each cost as much.
[[gnu::always_inline]] inline bool GapSteps(Allowance& allowance, std::size_t gap, double from, double to,
                                            const Allowance::Shares& shares, std::size_t left,
                                            std::vector<double>& steps, std::size_t& count, bool& uniform) {
    allowance.BeginGap(gap, from, to, shares);
    const auto along = [&]<int Trend>(const auto& allows) __attribute__((always_inline)) {
        return StepsAlong<Trend>(allows, from, to, shares.share, left, steps, count, uniform);
    };
    // The stretch's share all along the gap: every look reads it.
    if (allowance.Steady()) return along.template operator()<1>([&](double) { return shares.stretch; });
    Allowance::Sides sides;
    if (allowance.SidesOf(from, to, sides)) {
        const auto sided = [&]<std::size_t Before, std::size_t After>() __attribute__((always_inline)) {
            constexpr int trend = After == 0 ? 1 : Before == 0 ? -1 : 0;
            return along.template operator()<trend>(SidedAllowance<Before, After>(sides, shares.stretch));
        };
        static_assert(Allowance::kSide == 2);
        switch (sides.beforeCount * 3 + sides.afterCount) {
        case 1: return sided.template operator()<0, 1>();
        case 2: return sided.template operator()<0, 2>();
        case 3: return sided.template operator()<1, 0>();
        case 4: return sided.template operator()<1, 1>();
        case 5: return sided.template operator()<1, 2>();
        case 6: return sided.template operator()<2, 0>();
        case 7: return sided.template operator()<2, 1>();
        case 8: return sided.template operator()<2, 2>();
        default: break;
        }
    }
    return along.template operator()<0>([&](double x) { return allowance.At(x, shares); });
}

// The mesh rule: a node at every place where the mode's derivatives may jump, and between them
// elements no longer than Allowance allows: equal ones where it allows the same everywhere in
// a gap, else stepped along it and stretched to the gap. Into `mesh` (kept by the caller from
// call to call, as are the lists here: no heap in the hot path). False, the mesh unfinished,
// where its steps would pass `most` nodes.
bool MeshRule(const EnergyDiagram& d, const MeshPlaces& places, const MeshSpec& spec, Mesh& mesh,
              std::size_t most = std::numeric_limits<std::size_t>::max()) {
    const double* fixed = places.fixed.data();
    const std::size_t fixedCount = places.fixed.size();
    thread_local Allowance allowance;
    allowance.Begin(d, spec, places);
    const bool graded = allowance.Graded();
    // The nodes written in place, `used` of them, through pointers of their own (a mark written
    // through the lists' would have them read again for every node): the lists (kept from call
    // to call) grown ahead where a gap needs more, and cut to what is written where the rule
    // ends. The marks are cleared once for the whole list (growing clears the rest), so that
    // only the fixed nodes' are written.
    std::fill(mesh.fixed.begin(), mesh.fixed.end(), 0);
    std::size_t used = 0, size = mesh.nodes.size();
    double* nodes = mesh.nodes.data();
    unsigned char* marks = mesh.fixed.data();
    const auto room = [&](std::size_t count) {
        if (size < used + count) {
            size = std::max(2 * size, used + count);
            mesh.nodes.resize(size);
            mesh.fixed.resize(size);
            nodes = mesh.nodes.data();
            marks = mesh.fixed.data();
        }
    };
    const auto fix = [&](double x) {
        nodes[used] = x;
        marks[used++] = 1;
    };
    const auto end = [&](bool finished) {
        mesh.nodes.resize(used);
        mesh.fixed.resize(used);
        return finished;
    };
    room(1);
    fix(0.0);
    thread_local std::vector<double> steps;
    std::size_t stepCount = 0;
    for (std::size_t i = 1; i < fixedCount; ++i) {
        const double from = fixed[i - 1], to = fixed[i], gap = to - from;
        const Allowance::Shares shares = allowance.SharesOf((from + to) / 2);
        // Stepped along the gap, each step the least the allowance takes over it, where it may
        // allow other than the share.
        bool uniform = true;
        if (graded && !GapSteps(allowance, i, from, to, shares, used < most ? most - used : 0, steps, stepCount, uniform))
            return end(false);
        std::size_t free = 0;
        if (uniform) {
            const int count = std::max(1, static_cast<int>(std::ceil(gap / shares.share - 1e-9)));
            free = static_cast<std::size_t>(count) - 1;
            room(free + 1);
            double* out = nodes + used;
            for (int e = 1; e < count; ++e) *out++ = from + gap * e / count;
        } else {
            const double* __restrict step = steps.data();
            const double stretch = gap / (step[stepCount - 1] - from);
            free = stepCount - 1;
            room(free + 1);
            double* __restrict out = nodes + used;
            for (std::size_t e = 0; e < free; ++e) out[e] = from + (step[e] - from) * stretch;
        }
        used += free;
        fix(to);
    }
    return end(true);
}

// Every element of the mesh cut into `parts` equal ones, the new nodes free.
void Refined(Mesh& mesh, int parts) {
    thread_local Mesh cut;
    cut.nodes.clear();
    cut.fixed.clear();
    for (std::size_t i = 0; i < mesh.nodes.size(); ++i) {
        if (i > 0)
            for (int e = 1; e < parts; ++e)
                cut.Add(mesh.nodes[i - 1] + (mesh.nodes[i] - mesh.nodes[i - 1]) * e / parts, false);
        cut.Add(mesh.nodes[i], mesh.fixed[i] != 0);
    }
    std::swap(mesh, cut);
}

// One cubic Hermite function's value and slope where the shapes s were read, from its value and
// slope at the element's start (a) and end (b).
[[gnu::always_inline]] inline void HermiteAt(const Shapes& s, const double* a, const double* b, double* out) {
    out[0] = s.n[0] * a[0] + s.n[1] * a[1] + s.n[2] * b[0] + s.n[3] * b[1];
    out[1] = s.d1[0] * a[0] + s.d1[1] * a[1] + s.d1[2] * b[0] + s.d1[3] * b[1];
}

// A field of `per` / 2 functions, each cubic Hermite (value and slope at each node, slopes per
// unit x / l), on the nodes of `mesh`, read at x within element e: value and slope of each into
// out.
void FieldAt(const std::vector<double>& nodes, std::size_t per, std::span<const double> x, std::size_t e, double at,
             double* out) {
    const double x0 = nodes[e], h = nodes[e + 1] - x0;
    const Shapes s = ShapesAt((at - x0) / h, h);
    for (std::size_t f = 0; f < per; f += 2) HermiteAt(s, x.data() + per * e + f, x.data() + per * (e + 1) + f, out + f);
}

// x of the mesh `from` on the mesh `to`, read at its nodes (within [0, 1] both): on a finer
// mesh (every node of `from` one of `to`) the same functions, exactly. Both lists are walked
// together: a node of `to` lies in the element of `from` whose far end is the first above it
// (the last element for those at or past its start), read as FieldAt reads it. Built for the
// processor's wider instructions as AssembleTwist.
template <std::size_t Per>
[[gnu::always_inline]] inline void OnMeshOf(const double* __restrict from, std::size_t fromCount, const double* __restrict to, std::size_t toCount,
              const double* __restrict x, double* __restrict y) {
    const std::size_t last = fromCount - 2;  // the last element
    std::size_t e = 0;
    double x1 = from[1];
    const auto element = [&](double at) {
        if (e < last && x1 <= at) {
            do ++e;
            while (e < last && from[e + 1] <= at);
            x1 = from[e + 1];
        }
        return e;
    };
    // Four nodes a vector, each lane the same operations as a node alone (ShapesAt, HermiteAt),
    // a node at either end of its element that end's values.
    std::size_t i = 0;
    for (; i + 4 <= toCount; i += 4) {
        const std::size_t k0 = element(to[i]), k1 = element(to[i + 1]), k2 = element(to[i + 2]),
                          k3 = element(to[i + 3]);
        Quad at;
        std::memcpy(&at, to + i, sizeof at);
        const Quad start{from[k0], from[k1], from[k2], from[k3]};
        const Quad end{from[k0 + 1], from[k1 + 1], from[k2 + 1], from[k3 + 1]};
        const Quad h = end - start;
        const Quad t = (at - start) / h;
        const Quad t2 = t * t, t3 = t2 * t;
        const Quad n0 = 1.0 - 3.0 * t2 + 2.0 * t3, n1 = h * (t - 2.0 * t2 + t3), n2 = 3.0 * t2 - 2.0 * t3,
                   n3 = h * (t3 - t2);
        const Quad d0 = (6.0 * t2 - 6.0 * t) / h, d1 = 1.0 - 4.0 * t + 3.0 * t2, d2 = (6.0 * t - 6.0 * t2) / h,
                   d3 = 3.0 * t2 - 2.0 * t;
        const QuadIndex atStart = at == start, atEnd = at == end;
        for (std::size_t f = 0; f < Per; f += 2) {
            const double* a[4] = {x + Per * k0 + f, x + Per * k1 + f, x + Per * k2 + f, x + Per * k3 + f};
            const Quad a0{a[0][0], a[1][0], a[2][0], a[3][0]}, a1{a[0][1], a[1][1], a[2][1], a[3][1]};
            const Quad b0{a[0][Per], a[1][Per], a[2][Per], a[3][Per]};
            const Quad b1{a[0][Per + 1], a[1][Per + 1], a[2][Per + 1], a[3][Per + 1]};
            const Quad value = n0 * a0 + n1 * a1 + n2 * b0 + n3 * b1;
            const Quad slope = d0 * a0 + d1 * a1 + d2 * b0 + d3 * b1;
            const Quad v = atStart ? a0 : atEnd ? b0 : value;
            const Quad s = atStart ? a1 : atEnd ? b1 : slope;
            // Each node's value and slope side by side.
            const Quad first = __builtin_shuffle(v, s, QuadIndex{0, 4, 1, 5});
            const Quad second = __builtin_shuffle(v, s, QuadIndex{2, 6, 3, 7});
            double* out = y + Per * i + f;
            if constexpr (Per == 2) {
                std::memcpy(out, &first, sizeof first);
                std::memcpy(out + 4, &second, sizeof second);
            } else {
                constexpr std::size_t kPair = 2 * sizeof(double);
                std::memcpy(out, &first, kPair);
                std::memcpy(out + Per, reinterpret_cast<const char*>(&first) + kPair, kPair);
                std::memcpy(out + 2 * Per, &second, kPair);
                std::memcpy(out + 3 * Per, reinterpret_cast<const char*>(&second) + kPair, kPair);
            }
        }
    }
    for (; i < toCount; ++i) {
        const double at = to[i];
        const std::size_t k = element(at);
        const double x0 = from[k], h = x1 - x0;
        const double* a = x + Per * k;
        const double* b = a + Per;
        double* out = y + Per * i;
        if (at == x0) {
            for (std::size_t f = 0; f < Per; ++f) out[f] = a[f];
        } else if (at == x1) {
            for (std::size_t f = 0; f < Per; ++f) out[f] = b[f];
        } else {
            const Shapes s = ShapesAt((at - x0) / h, h);
            for (std::size_t f = 0; f < Per; f += 2) HermiteAt(s, a + f, b + f, out + f);
        }
    }
}

[[gnu::noinline, gnu::target_clones("avx2", "default")]] void OnMesh(const std::vector<double>& from,
                                                                     const std::vector<double>& to, std::size_t per,
                                                                     std::span<const double> x,
                                                                     std::vector<double>& y) {
    y.resize(per * to.size());
    if (from.size() < 2) {
        std::fill(y.begin(), y.end(), 0.0);
        return;
    }
    if (per == 2) OnMeshOf<2>(from.data(), from.size(), to.data(), to.size(), x.data(), y.data());
    else OnMeshOf<4>(from.data(), from.size(), to.data(), to.size(), x.data(), y.data());
}

// The mesh's coarser half: between two fixed nodes every other free node dropped (the first,
// the third, ...), so that each pair of neighbouring elements there is one. Into y, x as the
// coarser mesh's field on this mesh's nodes: at a dropped node, the Hermite cubic of its two
// neighbours (both kept).
void CoarserHalf(const Mesh& mesh, std::size_t per, std::span<const double> x, std::vector<double>& y) {
    y.assign(x.begin(), x.end());
    int run = 0;  // free nodes since the last fixed one
    thread_local std::vector<double> pair(3);
    for (std::size_t i = 1; i + 1 < mesh.nodes.size(); ++i) {
        if (mesh.fixed[i]) {
            run = 0;
            continue;
        }
        if (++run % 2 == 0) continue;
        // The cubic of nodes i - 1 and i + 1 read at node i: the field of those two alone.
        pair = {mesh.nodes[i - 1], mesh.nodes[i + 1]};
        double ends[8];
        std::copy_n(x.data() + per * (i - 1), per, ends);
        std::copy_n(x.data() + per * (i + 1), per, ends + per);
        FieldAt(pair, per, std::span<const double>(ends, 2 * per), 0, mesh.nodes[i], y.data() + per * i);
    }
}

// A pencil on a mesh, assembled and its ends held: the twist alone between forks (per node phi,
// phi'; H the bending taken out) or the lateral displacement and twist with both ends held (u,
// u', phi, phi'; no H).
template <std::size_t B>
struct Pencil {
    Band<B> k, w, h;
    std::size_t per = 0;
};

// The held ends' matrices per unit length: K l = (E Iz / l^2) Ku + (E Iw / l^2) Kw + G It Kt,
// assembled as one, and G l = G0 (the pencil's W; its H stays empty).

// Adds an element's stiffness to K, element after element: the lateral bending (E Iz / l^2
// times the Hermite Int v''^2) on u, u' and the warping (the same with E Iw / l^2) and torsion (G It
// times Int v'^2) on phi, phi', each for the unknowns of its left node (v, v' at first, first +
// 1) and its right (first + 4, first + 5); entry (i, j <= i) lies in row at[i] at d = at[i] -
// at[j]. Each entry is scale / h^3 (or scale / (30 h)) times the Hermite entry: a negative one is
// the positive one with its sign turned, to the bit; each twist entry takes its warping, then its
// torsion.
void AddHeldStiffness(Band<kBand>& k, std::size_t first, double h, double lateral, double warping, double torsion) {
    const double h6 = 6 * h, h4 = 4 * h * h, h2 = 2 * h * h, cube = h * h * h;
    const double cu = lateral / cube, cw = warping / cube, ct = torsion / (30 * h);
    // The Hermite entries' lower triangles, row by row, as the four values they are made of
    // (Int v''^2: 12, 6 h, 4 h^2, 2 h^2; Int v'^2: 36, 3 h, 4 h^2, -h^2).
    const auto bending = [](double c, double a, double b, double e, double f) {
        return std::array<double, 10>{c * a, c * b, c * e, -(c * a), -(c * b), c * a, c * b, c * f, -(c * b), c * e};
    };
    const std::array<double, 10> u = bending(cu, 12, h6, h4, h2), w = bending(cw, 12, h6, h4, h2);
    const double t36 = ct * 36, t3 = ct * (3 * h), t4 = ct * h4, t1 = -(ct * (h * h));
    const std::array<double, 10> t{t36, t3, t4, -t36, -t3, t36, t3, t1, -t3, t4};
    constexpr std::array<std::size_t, 4> at{0, 1, 4, 5};
    std::size_t q = 0;
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j <= i; ++j, ++q) {
            k.r[first + at[i]][at[i] - at[j]] += u[q];
            double& twist = k.r[first + 2 + at[i]][at[i] - at[j]];
            twist += w[q];
            twist += t[q];
        }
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

[[gnu::always_inline]] inline bool IntervalMoment::Along(Sweep& w, double x0, double x1, Cubic& m, double& q0,
                                                        double& q1) const {
    if (!(x0 >= w.at && x1 <= w.to)) return false;
    const double y0 = x0 - w.at, y1 = x1 - w.at;
    // No term to take in where y0 lies in the piece (y0 < end: the next term's place beyond it).
    if (!(y0 >= w.origin && y0 < w.end)) TakeIn(w, y0);
    if (w.end < y1) return false;
    // The piece's cubic about y0, in t (y = y0 + h t); q = -M''.
    const double d = y0 - w.origin, h = y1 - y0;
    const double third = w.threeB3 * d, half2 = w.b2 + third;
    m = {w.b0 + d * (w.b1 + d * (w.b2 + d * w.b3)), (w.b1 + d * (w.twoB2 + third)) * h, half2 * h * h,
         w.b3 * h * h * h};
    q0 = -2 * half2;
    q1 = w.minusSixB3 * h;
    return true;
}

// The cubic in s = 0 .. 1 through f at s = 0, 1/3, 2/3, 1.
Cubic CubicThrough(const std::array<double, 4>& f) {
    const double d1 = f[1] - f[0], d2 = f[2] - 2 * f[1] + f[0], d3 = f[3] - 3 * f[2] + 3 * f[1] - f[0];
    return {f[0], 3 * (d1 - d2 / 2 + d3 / 3), 9 * (d2 / 2 - d3 / 2), 27 * (d3 / 6)};
}
Cubic CubicOn(const IntervalMoment& m, double a, double b) {
    return CubicThrough({m.At(a), m.At(a + (b - a) / 3), m.At(a + 2 * (b - a) / 3), m.At(b)});
}

// The zeros of the cubic p of a piece [a, b], in order: each monotone part that changes sign
// is bisected to the last bits. Built for the processor's wider instructions as AssembleTwist.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] Places ZerosOf(const Cubic& p, double a, double b) {
    const Places turns = p.Turns();
    // 0, the turns, 1 (the places taken whole, not a copy of as many as there are).
    std::array<double, 4> cuts{0.0, turns.at[0], turns.at[1], turns.at[2]};
    std::size_t count = 1 + turns.count;
    cuts[count++] = 1.0;
    Places zeros;
    for (std::size_t i = 1; i < count; ++i) {
        double lo = cuts[i - 1], hi = cuts[i];
        const double flo = p(lo), fhi = p(hi);
        if (!((flo < 0 && fhi > 0) || (flo > 0 && fhi < 0))) continue;
        // A middle where p has lo's sign (below 0 or not) moves lo, else hi: a loop for each
        // sign of lo, the sign's test out of it.
        const auto bisect = [&](auto likeLo) {
#pragma GCC unroll 4
            for (int it = 0; it < 60; ++it) {
                const double mid = (lo + hi) / 2;
                if (mid <= lo || mid >= hi) break;
                (likeLo(p(mid)) ? lo : hi) = mid;
            }
        };
        if (flo < 0) bisect([](double v) { return v < 0; });
        else bisect([](double v) { return !(v < 0); });
        zeros.Add(a + (b - a) * (lo + hi) / 2);
    }
    return zeros;
}

// Whether the cubic keeps the sign of c0 over t = 0 .. 1 however it is read: its other terms
// together (and their rounding) are smaller, so ZerosOf would find no zero. Most elements are
// far from a zero of M.
bool KeepsSign(const Cubic& p) {
    return std::fabs(p.c0) > (std::fabs(p.c1) + std::fabs(p.c2) + std::fabs(p.c3)) * (1 + 1e-6);
}

// The node nearest x (the first of two as near).
std::size_t NearestNode(const std::vector<double>& nodes, double x) {
    const auto it = std::lower_bound(nodes.begin(), nodes.end(), x);
    if (it == nodes.end()) return nodes.size() - 1;
    const auto i = static_cast<std::size_t>(it - nodes.begin());
    return i > 0 && std::fabs(nodes[i - 1] - x) <= std::fabs(nodes[i] - x) ? i - 1 : i;
}

// ---- the held ends' G0, four Gauss points a vector ----


// The rows a, b, c, d as columns: a becomes {a0, b0, c0, d0}, b {a1, b1, c1, d1}, ...
[[gnu::always_inline]] inline void Transpose(Quad& a, Quad& b, Quad& c, Quad& d) {
    const Quad ab0 = __builtin_shuffle(a, b, QuadIndex{0, 4, 2, 6}), ab1 = __builtin_shuffle(a, b, QuadIndex{1, 5, 3, 7});
    const Quad cd0 = __builtin_shuffle(c, d, QuadIndex{0, 4, 2, 6}), cd1 = __builtin_shuffle(c, d, QuadIndex{1, 5, 3, 7});
    a = __builtin_shuffle(ab0, cd0, QuadIndex{0, 1, 4, 5});
    b = __builtin_shuffle(ab1, cd1, QuadIndex{0, 1, 4, 5});
    c = __builtin_shuffle(ab0, cd0, QuadIndex{2, 3, 6, 7});
    d = __builtin_shuffle(ab1, cd1, QuadIndex{2, 3, 6, 7});
}

// A piece's four Gauss points: t within the element, the weight, weight M, the load q zg and
// the Wagner term -2 zj |M| at each.
struct GaussPoints {
    std::array<double, 4> t, weight, weighted, load, wagner;
};

// Entry (u_i, phi_j) of an element's G0 lies in the row of the later unknown, (phi_i, phi_j <= i)
// in row phi_i: the unknowns' places from the element's first.
constexpr std::array<std::size_t, 4> kUAt{0, 1, 4, 5}, kPhiAt{2, 3, 6, 7};

// Adds an element's G0 from its pieces (`count`, each four Gauss points) to rows first .. first
// + 7 of g: u, u' against phi, phi' (c: rows i, lanes j) and phi, phi' against themselves (w: rows
// i, lanes j, the lower triangle read), each entry the sum over the points in order of the same
// products as ShapesAt's shapes give one point at a time: c(i, j) += (weight M N_i'') N_j and
// w(i, j) += weight ((q zg N_i) N_j + (W N_i') N_j'), none fused, and the element's sums added to
// g as one. The shapes are worked out with the points as lanes and turned to lanes of shapes.
// `work` false: no load and no Wagner term at any point, w's products all 0, so w is left out
// (g + 0 is g). Out of line: the compiler takes the lanes a vector where the processor has them.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void GaussBlocks(const GaussPoints* pieces,
                                                                          std::size_t count, double h, double hh,
                                                                          bool work, std::array<double, 8>* g) {
    Quad c[4] = {}, w[4] = {};
    for (std::size_t p = 0; p < count; ++p) {
        const GaussPoints& gp = pieces[p];
        Quad t;
        std::memcpy(&t, gp.t.data(), sizeof t);
        const Quad t2 = t * t, t3 = t2 * t;
        Quad n[4] = {1.0 - 3.0 * t2 + 2.0 * t3, h * (t - 2.0 * t2 + t3), 3.0 * t2 - 2.0 * t3, h * (t3 - t2)};
        // The slopes and curvatures at the right node are those at the left with the sign turned
        // (a - b is -(b - a) to the bit, and so is its quotient).
        const Quad d10 = (6.0 * t2 - 6.0 * t) / h, d20 = (12.0 * t - 6.0) / hh;
        Quad d1[4] = {d10, 1.0 - 4.0 * t + 3.0 * t2, -d10, 3.0 * t2 - 2.0 * t};
        Quad d2[4] = {d20, (6.0 * t - 4.0) / h, -d20, (6.0 * t - 2.0) / h};
        Transpose(n[0], n[1], n[2], n[3]);
        Transpose(d2[0], d2[1], d2[2], d2[3]);
        if (work) Transpose(d1[0], d1[1], d1[2], d1[3]);
        for (std::size_t q = 0; q < 4; ++q) {
            const Quad a = gp.weighted[q] * d2[q];
            for (std::size_t i = 0; i < 4; ++i) c[i] += a[i] * n[q];
            if (!work) continue;
            const Quad l = gp.load[q] * n[q], v = gp.wagner[q] * d1[q];
            for (std::size_t i = 0; i < 4; ++i) w[i] += gp.weight[q] * (l[i] * n[q] + v[i] * d1[q]);
        }
    }
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j) {
            const std::size_t u = kUAt[i], p = kPhiAt[j];
            if (u > p) g[u][u - p] += -c[i][j];
            else g[p][p - u] += -c[i][j];
        }
    if (!work) return;
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j <= i; ++j) g[kPhiAt[i]][kPhiAt[i] - kPhiAt[j]] += w[i][j];
}

// The partial loads of a diagram for the held ends' G0, in the diagram's order, those of no
// length left out (they add 0): each its place and its intensity's rise over it.
struct HeldSpread {
    double from, to, q0, rise, span;
};

// The element's part of G0 from the diagram on [a, b], within the knot interval m reads. The
// load at a point is the sum, in the diagram's order, of the partial loads that cover it (as
// Diagram::Load): only those that reach the piece are read.
void AddPiece(Band<kBand>& g, const EnergyBeam& b, std::span<const HeldSpread> spreads, const IntervalMoment& m,
              std::size_t first, double x0, double h, double hh, double a, double bEnd) {
    std::array<double, 5> cuts{a};
    std::size_t count = 1;
    const bool wagner = b.zjTop != 0 || b.zjBot != 0;
    if (wagner)
        if (const Cubic c = CubicThrough(m.AtFour({a, a + (bEnd - a) / 3, a + 2 * (bEnd - a) / 3, bEnd})); !KeepsSign(c))
            for (const double z : ZerosOf(c, a, bEnd)) cuts[count++] = z;
    cuts[count++] = bEnd;
    const double top = -2 * b.zjTop, bottom = 2 * b.zjBot;
    std::array<GaussPoints, 4> pieces;
    std::size_t done = 0;
    bool work = wagner;
    for (std::size_t p = 1; p < count; ++p) {
        const double lo = cuts[p - 1], len = cuts[p] - lo;
        if (!(len > 0)) continue;
        GaussPoints& gp = pieces[done++];
        std::array<double, 4> x;
        for (std::size_t q = 0; q < 4; ++q) {
            x[q] = lo + len * kGaussAt[q];
            gp.weight[q] = len * kGaussWeight[q];
            gp.t[q] = (x[q] - x0) / h;
            gp.load[q] = 0;
        }
        const std::array<double, 4> mx = m.AtFour(x);
        for (std::size_t q = 0; q < 4; ++q) {
            // -2 zj |M| with zj of the compressed flange: top for sagging.
            gp.wagner[q] = mx[q] > 0 ? top * mx[q] : bottom * mx[q];
            gp.weighted[q] = gp.weight[q] * mx[q];
        }
        // The points lie in order within [x[0], x[3]].
        bool loaded = false;
        for (const HeldSpread& s : spreads) {
            if (s.to < x[0] || s.from > x[3]) continue;
            loaded = true;
            for (std::size_t q = 0; q < 4; ++q)
                if (x[q] >= s.from && x[q] <= s.to) gp.load[q] += s.q0 + s.rise * (x[q] - s.from) / s.span;
        }
        if (loaded)
            for (std::size_t q = 0; q < 4; ++q) gp.load[q] *= b.zg;
        work = work || loaded;
    }
    GaussBlocks(pieces.data(), done, h, hh, work, g.r.data() + first);
}

void Assemble(const EnergyBeam& b, double length, const EnergyDiagram& d, const std::vector<double>& nodes,
              Pencil<kBand>& p) {
    const double bending = b.EIz / (length * length), warping = b.EIw / (length * length);
    const std::size_t n = 4 * nodes.size();
    // Each node's rows cleared as its first element reaches them, not the whole bands first.
    p.k.Unlay();
    p.w.Unlay();
    p.k.r.resize(n);
    p.w.r.resize(n);
    p.h.r.clear();
    const auto clearRows = [&](std::size_t from) {
        for (std::size_t i = from; i < from + 4; ++i) p.k.r[i] = p.w.r[i] = {};
    };
    clearRows(0);
    thread_local std::vector<HeldSpread> spreads;
    spreads.clear();
    for (const EnergySpread& s : d.spreads)
        if (s.to > s.from) spreads.push_back({s.from, s.to, s.q0, s.q1 - s.q0, s.to - s.from});
    thread_local IntervalMoment m;
    std::size_t k = 0, read = d.knots.size();  // the knot interval, and the one m reads
    for (std::size_t e = 0; e + 1 < nodes.size(); ++e) {
        const double x0 = nodes[e], x1 = nodes[e + 1], h = x1 - x0, hh = h * h;
        const std::size_t first = 4 * e;
        clearRows(first + 4);
        AddHeldStiffness(p.k, first, h, bending, warping, b.GIt);
        // The pieces between the knots within the element.
        double a = x0;
        while (a < x1) {
            while (k + 2 < d.knots.size() && d.knots[k + 1].at <= a) ++k;
            const double bEnd = std::min(x1, d.knots[k + 1].at);
            if (bEnd > a) {
                if (read != k) m.Build(d, read = k);
                AddPiece(p.w, b, spreads, m, first, x0, h, hh, a, bEnd);
            }
            if (bEnd >= x1) break;
            a = bEnd;
            if (k + 2 < d.knots.size()) ++k;
            else break;
        }
    }
    // The forces at their nodes: P zg phi^2.
    for (const EnergyForce& f : d.forces) {
        const std::size_t node = NearestNode(nodes, f.at);
        p.w.r[4 * node + 2][0] += f.load * b.zg;
    }
}

// ---- the lowest positive factor ---------------------------------------------------------------

// The unknowns a held end holds: u, u', phi and phi' of its node.
std::array<std::size_t, 8> HeldUnknowns(std::size_t n) { return {0, 1, 2, 3, n - 4, n - 3, n - 2, n - 1}; }


// A start for the held ends' bracket: sin^2(pi x), the lowest mode of uniform bending with
// both ends held. A node where the call before had one (the meshes of one solution, and of one
// member's diagrams, share most of their nodes) takes what it worked out there: the same place,
// to the bit, gives the same bits.
void HeldStart(const std::vector<double>& nodes, std::vector<double>& x) {
    struct Kept {
        std::uint64_t at;
        double v, slope;
    };
    thread_local std::vector<Kept> kept, now;
    now.resize(nodes.size());
    x.resize(4 * nodes.size());
    std::size_t j = 0;  // the first kept node not below the one read (the nodes lie in order)
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::uint64_t at = std::bit_cast<std::uint64_t>(nodes[i]);
        while (j < kept.size() && std::bit_cast<double>(kept[j].at) < nodes[i]) ++j;
        if (j < kept.size() && kept[j].at == at) {
            now[i] = kept[j];
        } else {
            const double s = std::sin(kPi * nodes[i]), c = std::cos(kPi * nodes[i]);
            now[i] = {at, s * s, 2 * kPi * s * c};
        }
        x[4 * i] = now[i].v;
        x[4 * i + 1] = now[i].slope;
        x[4 * i + 2] = now[i].v;
        x[4 * i + 3] = now[i].slope;
    }
    std::swap(kept, now);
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
    // n and d1 again in the form the bands store a block in (BandPencil::TwistRows), one table
    // after the other.
    std::array<double, 7 * BandPencil::kRowsForm> nRows{};
    std::array<double, 4 * BandPencil::kRowsForm> d1Rows{};
};

// Where entry q of a lower triangle lies in that form.
constexpr std::array<std::size_t, kLower> kFormAt{10, 9, 8, 6, 5, 4, 3, 2, 1, 0};

const ShapeMoments& Moments() {
    static const ShapeMoments table = []() __attribute__((noinline, cold)) {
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
        for (std::size_t q = 0; q < kLower; ++q) {
            for (std::size_t k = 0; k < 7; ++k) s.nRows[BandPencil::kRowsForm * k + kFormAt[q]] = s.n[k][q];
            for (std::size_t k = 0; k < 4; ++k) s.d1Rows[BandPencil::kRowsForm * k + kFormAt[q]] = s.d1[k][q];
        }
        return s;
    }();
    return table;
}

// A band of 3 of n rows for BandPencil::TwistBlocks: its first node's rows cleared, the others
// written by the elements in order.
inline void BeginLower(Band<kTwistBand>& a, std::size_t n) {
    a.r.resize(n);
    a.r[0] = {};
    a.r[1] = {};
}

// Adds an element's Wagner term, where M changes sign within it, to its W (in the bands' form):
// -2 zj |M| with zj of the compressed flange, piece by piece between M's zeros (its integrand of
// slopes, over h^2 more; m the element's M in its t, each entry scaled to x / l by h, h2 = h^2 or
// h3 = h^3 as TwistBlocks scales it). Where M keeps its sign BandPencil::TwistBlocks adds it, by
// the cubic's coefficients. Each entry takes weight f d1(i) d1(j) scale at each point in turn; the
// form's three vectors a vector each (their unused lanes take anything), inlined into each copy
// of AssembleTwist.
[[gnu::always_inline]] inline void AddWagnerPieces(const EnergyBeam& b, const Cubic& m, const Places& zeros, double h,
                                                   double h2, double h3, double* w) {
    // 0, the zeros, 1 (the places taken whole, not a copy of as many as there are).
    std::array<double, 5> cuts{0.0, zeros.at[0], zeros.at[1], zeros.at[2]};
    std::size_t count = 1 + zeros.count;
    cuts[count++] = 1.0;
    // The form's vectors: row 3's (3, 3), (3, 2), (3, 1), (3, 0); row 2's (2, 2), (2, 1), (2, 0);
    // (1, 1), (1, 0), (0, 0).
    const Quad scale0{h3, h2, h3, h2}, scale1{h, h2, h, h}, scale2{h3, h2, h, h};
    Quad w0, w1, w2;
    std::memcpy(&w0, w, sizeof w0);
    std::memcpy(&w1, w + 4, sizeof w1);
    std::memcpy(&w2, w + 8, sizeof w2);
    for (std::size_t pc = 1; pc < count; ++pc) {
        const double lo = cuts[pc - 1], len = cuts[pc] - lo;
        if (!(len > 0)) continue;
        for (std::size_t g = 0; g < 4; ++g) {
            const double t = lo + len * kGaussAt[g], weight = len * kGaussWeight[g];
            const double mt = m(t), f = (mt > 0 ? -2 * b.zjTop * mt : 2 * b.zjBot * mt) / h2;
            const std::array<double, 4> d = SlopesAt(t);
            const double wf = weight * f;
            w0 += wf * Quad{d[3], d[3], d[3], d[3]} * Quad{d[3], d[2], d[1], d[0]} * scale0;
            w1 += wf * Quad{d[2], d[2], d[2], d[2]} * Quad{d[2], d[1], d[0], d[0]} * scale1;
            w2 += wf * Quad{d[1], d[1], d[0], d[0]} * Quad{d[1], d[0], d[0], d[0]} * scale2;
        }
    }
    std::memcpy(w, &w0, sizeof w0);
    std::memcpy(w + 4, &w1, sizeof w1);
    std::memcpy(w + 8, &w2, sizeof w2);
}

// M on the element [x0, x1] of knot interval `moment` as a cubic in t = 0 .. 1 along it, and the
// partial loads' intensity there as qa + qb t, from the piece the sweep has reached. Where a
// load's place lies inside the element (within the nodes' kSamePlace) or the element reaches a
// sliver beyond its knot interval (see Nodes): M read at four places, the load at two, there.
[[gnu::always_inline]] inline void ElementMoment(const IntervalMoment& moment, IntervalMoment::Sweep& sweep,
                                                 const Diagram& dg, double x0, double x1, Cubic& m, double& qa,
                                                 double& qb) {
    if (moment.Along(sweep, x0, x1, m, qa, qb)) return;
    m = CubicOn(moment, x0, x1);
    const double h = x1 - x0;
    const bool within = moment.Holds(x0, x1);
    const double xa = x0 + h / 3, xb = x0 + 2 * h / 3;
    const double at1 = within ? moment.Load(xa) : dg.Load(xa), at2 = within ? moment.Load(xb) : dg.Load(xb);
    qa = 2 * at1 - at2;
    qb = 3 * (at2 - at1);
}

// The twist's pencil per unit length: Q l = K - lambda W - lambda^2 H with
// K = (E Iw / l^2) Kw + G It Kt and H = (l^2 / E Iz) Int M^2 phi phi, each assembled as one.
// The mesh has nodes at every knot as well: each element lies within one knot interval, where
// M is one cubic. Built for the processor's wider instructions where it has them (the same
// operations, none fused: its three-operand forms spare the copies between registers).
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void AssembleTwist(const EnergyBeam& b, double length,
                                                                            const EnergyDiagram& d,
                                                                            const std::vector<double>& nodes,
                                                                            Pencil<kTwistBand>& p) {
    const double warping = b.EIw / (length * length), torsion = b.GIt, square = length * length / b.EIz;
    const std::size_t n = 2 * nodes.size();
    BeginLower(p.k, n);
    BeginLower(p.w, n);
    BeginLower(p.h, n);
    const ShapeMoments& sm = Moments();
    const Diagram dg{d};
    const bool wagner = b.zjTop != 0 || b.zjBot != 0;
    IntervalMoments& intervals = KnotIntervals();  // begun by MeshRule
    std::size_t k = 0;  // the knot interval
    // The stiffness is (warping / h^4 + torsion / h^2) scaled, the tables' products with the
    // section's once for all the elements.
    std::array<double, BandPencil::kRowsForm> warpingD2{}, torsionD1{};
    for (std::size_t q = 0; q < kLower; ++q) {
        warpingD2[kFormAt[q]] = warping * sm.d2[q];
        torsionD1[kFormAt[q]] = torsion * sm.d1[0][q];
    }
    BandPencil::TwistTerms terms{};
    terms.n = sm.nRows.data();
    terms.d1 = sm.d1Rows.data();
    terms.kOver4 = warpingD2.data();
    terms.kOver2 = torsionD1.data();
    terms.square = square;
    std::array<double, BandPencil::kRowsForm> w{};
    // What the elements read of the beam, the diagram and the bands, taken once: the kernels
    // called write through pointers, so each would be read again after them.
    const double zg = b.zg, topWagner = -2 * b.zjTop, botWagner = 2 * b.zjBot;
    const EnergyKnot* knots = d.knots.data();
    const std::size_t knotCount = d.knots.size();
    const double* node = nodes.data();
    const std::size_t elements = nodes.empty() ? 0 : nodes.size() - 1;
    auto* kRows = p.k.r.data();
    auto* wRows = p.w.r.data();
    auto* hRows = p.h.r.data();
    // The elements' terms, handed to the kernel a run at a time: the run ends before an element
    // whose M changes sign, whose W is added to piece by piece.
    thread_local std::vector<BandPencil::TwistElement> run;
    if (run.size() < elements) run.resize(elements);
    BandPencil::TwistElement* el = run.data();
    std::size_t first = 0;  // the run's first element
    const auto blocks = [&](std::size_t end) {
        if (end > first)
            BandPencil::TwistBlocks(terms, el + first, end - first, wagner, w.data(), kRows[2 * first].data(),
                                    wRows[2 * first].data(), hRows[2 * first].data());
    };
    const IntervalMoment* moment = &intervals[0];  // interval k's
    IntervalMoment::Sweep sweep = moment->Begin();
    // Where interval k ends for the elements: the next knot, but for the last interval.
    const auto endOf = [&](std::size_t i) {
        return i + 2 < knotCount ? knots[i + 1].at : std::numeric_limits<double>::infinity();
    };
    double knotEnd = elements > 0 ? endOf(0) : 0;
    for (std::size_t e = 0; e < elements; ++e) {
        const double x0 = node[e], x1 = node[e + 1], h = x1 - x0, mid = (x0 + x1) / 2;
        if (knotEnd <= mid) {
            do knotEnd = endOf(++k);
            while (knotEnd <= mid);
            moment = &intervals[k];
            sweep = moment->Begin();
        }
        // The integrals are over t (dx = h dt), and each slope (unknowns 1 and 3) of an
        // entry's pair is per unit t: scaled to x / l by h.
        const double h2 = h * h, h3 = h2 * h;
        // In the element's t: M a cubic, M^2 of degree 6 (times l^2 / E Iz), the load straight.
        Cubic m;
        double qa = 0, qb = 0;  // the load at t = 0 and its rise to t = 1
        ElementMoment(*moment, sweep, dg, x0, x1, m, qa, qb);
        BandPencil::TwistElement& t = el[e];
        t.c[0] = m.c0;
        t.c[1] = m.c1;
        t.c[2] = m.c2;
        t.c[3] = m.c3;
        t.load0 = zg * qa;
        t.load1 = zg * qb;
        t.h = h;
        // The Wagner term: -2 zj |M| with zj of the compressed flange, by the cubic's
        // coefficients where M keeps its sign over the element, else piece by piece.
        if (wagner) {
            // The sign of M at the middle (at a quarter where it is 0 there). Where it keeps its
            // sign that is c0's: |c0| is above the other terms' sum by a margin far beyond their
            // rounding, so M(1/2) as read is c0 and a part of it below |c0|.
            bool positive = m.c0 > 0;
            if (!KeepsSign(m)) {
                const Places zeros = ZerosOf(m, 0.0, 1.0);
                if (zeros.count != 0) {
                    blocks(e);
                    BandPencil::TwistBlocks(terms, &t, 1, false, w.data(), kRows[2 * e].data(), nullptr,
                                            hRows[2 * e].data());
                    AddWagnerPieces(b, m, zeros, h, h2, h3, w.data());
                    BandPencil::TwistRows(w.data(), wRows[2 * e].data());
                    first = e + 1;
                    continue;
                }
                positive = (m(0.5) != 0 ? m(0.5) : m(0.25)) > 0;
            }
            t.f = (positive ? topWagner : botWagner) / h2;
        }
    }
    blocks(elements);
    for (const EnergyForce& f : d.forces) p.w.r[2 * NearestNode(nodes, f.at)][0] += f.load * b.zg;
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

// The mesh rule's reading of the beam: see the convergence note at the top.
MeshSpec SpecOf(const EnergyBeam& b, double length, bool heldEnds, int refine) {
    MeshSpec spec;
    spec.beam = &b;
    spec.length = length;
    spec.heldEnds = heldEnds;
    double longest = 1.0 / kMinElements;
    if (b.GIt > 0 && b.EIw > 0) longest = std::min(longest, std::sqrt(b.EIw / b.GIt) / length / kPerTwistLength);
    longest = std::max(longest, 1.0 / kMaxElements);
    spec.refine = std::max(refine, 1);
    spec.share = longest;
    spec.stretch = std::max(spec.share, 1.0 / kMinElements);
    return spec;
}

// The held ends' starts: the twist of uniform bending with the lateral displacement of the same
// shape scaled by the alpha that makes its Rayleigh quotient least (u and phi are of other
// units, and the diagram's work is their product): with ku = u'Ku, kp = phi'K phi, w = phi'G
// phi and c = -u'G phi, the quotient (alpha^2 ku + kp) / (w + 2 alpha c) is least where
// c ku alpha^2 + w ku alpha - c kp = 0; both roots, after the sum of the two shapes.
// What the held ends' starts read of FormsOf (to the bit: each row's sum and the rows' sum in
// its order) for the lateral start (u, u' alone), the twist's (phi, phi' alone) and their sum x,
// in one pass over K and G. A form's row of an unknown its vector holds at 0 adds 0, and so does
// an entry that is 0 or meets an unknown at 0, so only the rest is read: K holds no u against
// phi; G no u against u; no entry joins nodes two apart. From the third node on, each row is read
// at the entries that may hold something; the first two nodes' rows (before the band's full
// reach) in full.
struct StartForms {
    double lateralK = 0, twistK = 0, twistG = 0, bothG = 0;
};

StartForms HeldStartForms(const Band<kBand>& k, const Band<kBand>& g, std::span<const double> lateral,
                          std::span<const double> twist, std::span<const double> x) {
    StartForms f;
    const std::size_t n = x.size();
    const auto full = [](const Band<kBand>& a, std::span<const double> y, std::size_t i) {
        double r = a.r[i][0] * y[i];
        for (std::size_t d = 1; d <= i && d <= kBand; ++d) r += a.r[i][d] * (2 * y[i - d]);
        return r * y[i];
    };
    std::size_t i = 0;
    for (; i < n && i < 8; ++i) {
        f.lateralK += full(k, lateral, i);
        f.twistK += full(k, twist, i);
        f.twistG += full(g, twist, i);
        f.bothG += full(g, x, i);
    }
    // Node by node, its rows u, u', phi, phi' at i .. i + 3: each form's row is its entries d
    // against 2 x(i - d) after the diagonal's against x(i).
    for (; i + 4 <= n; i += 4) {
        const double* y = x.data() + i;
        const auto two = [&](std::size_t row, std::ptrdiff_t d) { return 2 * y[static_cast<std::ptrdiff_t>(row) - d]; };
        const auto& k0 = k.r[i];
        const auto& k1 = k.r[i + 1];
        const auto& k2 = k.r[i + 2];
        const auto& k3 = k.r[i + 3];
        const auto& g0 = g.r[i];
        const auto& g1 = g.r[i + 1];
        const auto& g2 = g.r[i + 2];
        const auto& g3 = g.r[i + 3];
        // u: K against u (d 3, 4), G against the node before's phi (d 1, 2).
        f.lateralK += (k0[0] * y[0] + k0[3] * two(0, 3) + k0[4] * two(0, 4)) * y[0];
        f.bothG += (g0[1] * two(0, 1) + g0[2] * two(0, 2)) * y[0];
        // u': K against u (d 1, 4, 5), G against the node before's phi (d 2, 3).
        f.lateralK += (k1[0] * y[1] + k1[1] * two(1, 1) + k1[4] * two(1, 4) + k1[5] * two(1, 5)) * y[1];
        f.bothG += (g1[2] * two(1, 2) + g1[3] * two(1, 3)) * y[1];
        // phi: K and G against phi (d 3, 4), G against all of this node and the one before.
        f.twistK += (k2[0] * y[2] + k2[3] * two(2, 3) + k2[4] * two(2, 4)) * y[2];
        f.bothG += (g2[0] * y[2] + g2[1] * two(2, 1) + g2[2] * two(2, 2) + g2[3] * two(2, 3) + g2[4] * two(2, 4) +
                    g2[5] * two(2, 5) + g2[6] * two(2, 6)) *
                   y[2];
        f.twistG += (g2[0] * y[2] + g2[3] * two(2, 3) + g2[4] * two(2, 4)) * y[2];
        // phi': K and G against phi (d 1, 4, 5), G against all.
        f.twistK += (k3[0] * y[3] + k3[1] * two(3, 1) + k3[4] * two(3, 4) + k3[5] * two(3, 5)) * y[3];
        f.bothG += (g3[0] * y[3] + g3[1] * two(3, 1) + g3[2] * two(3, 2) + g3[3] * two(3, 3) + g3[4] * two(3, 4) +
                    g3[5] * two(3, 5) + g3[6] * two(3, 6) + g3[7] * two(3, 7)) *
                   y[3];
        f.twistG += (g3[0] * y[3] + g3[1] * two(3, 1) + g3[4] * two(3, 4) + g3[5] * two(3, 5)) * y[3];
    }
    return f;
}

void HeldStarts(const Band<kBand>& k, const Band<kBand>& g, const std::vector<double>& nodes,
                std::span<const std::size_t> held, std::vector<std::vector<double>>& starts) {
    thread_local std::vector<double> twist, lateral;
    HeldStart(nodes, twist);
    lateral = twist;
    for (const std::size_t i : held) twist[i] = lateral[i] = 0;
    for (std::size_t i = 0; i < twist.size(); i += 4) twist[i] = twist[i + 1] = lateral[i + 2] = lateral[i + 3] = 0;
    starts.resize(3);
    std::vector<double>& both = starts[0];
    both.resize(twist.size());
    for (std::size_t i = 0; i < both.size(); ++i) both[i] = twist[i] + lateral[i];
    const StartForms f = HeldStartForms(k, g, lateral, twist, both);
    const double c = (f.bothG - f.twistG) / 2, ku = f.lateralK;
    std::size_t count = 1;
    if (c != 0 && ku > 0) {
        const double w = f.twistG, root = std::sqrt(w * w * ku * ku + 4 * c * c * ku * f.twistK);
        for (const double alpha : {(-w * ku + root) / (2 * c * ku), (-w * ku - root) / (2 * c * ku)}) {
            std::vector<double>& x = starts[count++];
            x.resize(twist.size());
            for (std::size_t i = 0; i < x.size(); ++i) x[i] = twist[i] + alpha * lateral[i];
        }
    }
    starts.resize(count);
}

// Halving every element of a mesh cuts a smooth mode's error 16-fold (see the convergence
// note at the top): the coarser half's factor lies 15 times the mesh's error above it.
constexpr double kFourthOrder = 15;

// ---- the mesh's own error ---------------------------------------------------------------------

// The largest diagonal of K (0 at the least), the rows read as four running maxima, each of every
// fourth row, then joined: where that is above 0 it is the one largest value, whatever the order
// (a NaN passed over as the rows in order pass it). Where it is not, a 0 of either sign may be
// what the rows in order keep first, so they are read so.
template <std::size_t B>
double LargestDiagonal(const Band<B>& k) {
    const std::size_t n = k.Size();
    const auto* r = k.r.data();
    std::array<double, 4> most{};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (std::size_t j = 0; j < 4; ++j) most[j] = std::max(most[j], r[i + j][0]);
    for (; i < n; ++i) most[0] = std::max(most[0], r[i][0]);
    const double largest = std::max(std::max(most[0], most[1]), std::max(most[2], most[3]));
    if (largest > 0) return largest;
    double diagonal = 0;
    for (i = 0; i < n; ++i) diagonal = std::max(diagonal, r[i][0]);
    return diagonal;
}

// The unknowns `held` of the pencil held at 0: the unit's row and column in K, times the
// largest diagonal of K (the factor's condition), and 0 in W and H.
template <std::size_t B>
void Hold(Pencil<B>& p, std::span<const std::size_t> held) {
    const double diagonal = LargestDiagonal<B>(p.k);
    Constrain<B>(p.k, held, diagonal);
    Constrain<B>(p.w, held, 0);
    if (p.h.Size() != 0) Constrain<B>(p.h, held, 0);
}

// The factor's rise on the mesh's coarser half (CoarserHalf: every pair of neighbouring
// elements between fixed nodes one), relative: the Rayleigh functional of the mode as the
// coarser half's field (the coarser half's functions are this mesh's, so this mesh's bands read
// it) less the factor. The coarser half's own factor lies at or below that functional. Where
// the mode is smooth on every element the factor's error is C h^4 (see the convergence note at
// the top), the coarser half's 16 times this mesh's, so its factor lies 15 times this mesh's
// error above this one: the rise over 15 estimates this mesh's error from above (EnergyMeshError).
template <std::size_t B>
double CoarseRise(const Pencil<B>& p, const Mesh& mesh, std::span<const double> mode, double factor) {
    thread_local std::vector<double> y;
    CoarserHalf(mesh, p.per, mode, y);
    return (RayleighFunctional(FormsOf<B>(p.k, p.w, p.h, y)) - factor) / factor;
}

// The steps of inverse iteration that bring the starts' functional near the factor before the
// waves are read at it: a start that does little work (a diagram hogging at held ends, the
// small flange compressed) has a functional up to 1e5 times the factor, whose waves would ask for
// thousands of elements; three steps from the shift 0 bring it within a few times.
constexpr int kWaveRounds = 3;
// The waves' mesh, read at that functional, beyond which the rule's mesh's own factor is solved
// to read them at instead.
constexpr std::size_t kWavedNodes = 2;

// How near the moved twist's functional the waves' mesh's solution tries its first shift
// (FirstShift's `near`): the rule's mesh's mode, solved, differs from the finer mesh's by that
// mesh's error alone (its functional on the waves' mesh within a per cent of the factor on the
// slow files), the twist the improvement reached by a few per cent. A first shift that fails
// costs one factorisation; one that holds starts the iteration near the factor, where it
// converges in two or three steps instead of five.
constexpr double kNearSolved = 0.99, kNearImproved = 0.95;

// The mesh of the waves of a single-symmetric I's twist, in place of the rule's mesh `mesh`
// (its pencil in p and its starts in `starts`, rebuilt where the mesh changes). The factor the
// waves are read at: the rule's mesh's functional, improved (any mesh's functional lies at or
// above the lowest factor); where its waves would take more than kWavedNodes times the rule's
// nodes, the rule's mesh's own factor, nearer the lowest (a mode far from the starts, whose
// functional they do not bring down: a twist that the Wagner term of a small flange makes wave
// at a factor of 7e-6, read at 4). Either lies at or above the lowest: the choice only decides
// the cost. The rule's mesh's mode, where it was solved, and else the twist of least functional
// the improvement reached, starts the waves' mesh's solution in place of the starts of its own:
// on a long member the parabola's functional lies two or three times above the factor, that
// twist's within a few per cent, and the solution takes half the factorisations from it; the
// generic starts' functionals, read beside it, were never the least on the slow files and the
// scenarios, and cost a pass over the bands each (the start decides only the cost: the
// solution's bracket is proven by its factorisations whatever it starts from). Returns how
// near that twist the first shift is tried (kNearSolved, kNearImproved), 0 where the rule's
// mesh stands.
template <std::size_t B, class Build>
double WaveMesh(Pencil<B>& p, const EnergyDiagram& d, const MeshPlaces& places, MeshSpec spec, Mesh& mesh,
                std::vector<std::vector<double>>& starts, Build& build) {
    thread_local std::vector<double> ruleMode, moved, least;
    const double read = BandPencil::LeastFunctional<B>(p.k, p.w, p.h, starts, kWaveRounds, &least);
    if (!std::isfinite(read)) return 0;
    thread_local Mesh waved;
    spec.factor = read;
    bool solved = false;
    if (!MeshRule(d, places, spec, waved, kWavedNodes * mesh.nodes.size())) {
        const double rule = LowestPencilFactor<B>(p.k, p.w, p.h, starts, 0, &ruleMode);
        solved = rule > 0;
        // The capped rule left `waved` unfinished: without a factor to read the waves at
        // instead (none solved, which only a stiffness that is not positive definite gives),
        // the rule's own mesh stands and its solution answers.
        if (!(rule > 0 && rule < read)) return 0;
        spec.factor = rule;
        MeshRule(d, places, spec, waved);
    }
    if (waved.nodes == mesh.nodes) return 0;
    OnMesh(mesh.nodes, waved.nodes, p.per, solved ? ruleMode : least, moved);
    std::swap(mesh, waved);
    build(mesh, nullptr);
    starts.assign(1, moved);
    return solved ? kNearSolved : kNearImproved;
}

// The diagram whose places were read last (ReadPlaces depends on the diagram and atKnots
// alone): the solutions of one diagram over other lengths, with the loads at their level and
// at the shear centre, and of the factors the length-factor bound reads, read them once. A
// diagram is the same only where every bit of it is.
class PlacesKept {
public:
    bool Holds(const EnergyDiagram& d, bool atKnots) const {
        return valid_ && atKnots == atKnots_ && Same(d.knots, d_.knots) && Same(d.forces, d_.forces) &&
               Same(d.spreads, d_.spreads);
    }
    void Keep(const EnergyDiagram& d, bool atKnots) {
        d_.knots.assign(d.knots.begin(), d.knots.end());
        d_.forces.assign(d.forces.begin(), d.forces.end());
        d_.spreads.assign(d.spreads.begin(), d.spreads.end());
        atKnots_ = atKnots;
        valid_ = true;
    }

private:
    template <class T>
    static bool Same(const std::vector<T>& a, const std::vector<T>& b) {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
    }
    EnergyDiagram d_;
    bool atKnots_ = false, valid_ = false;
};

// The places of `d` (ReadPlaces), read again only where the diagram differs from the last read
// with the same atKnots: one kept for each, since a diagram's solutions between forks (atKnots)
// and with its ends held take turns. ReadPlaces also begins the knots' intervals
// (KnotIntervals) that the twist's assembly reads, and those must be the last diagram's: where
// the places stand and the intervals were built from the same bits, they stand too and only
// learn which diagram object they now read; built from other bits, they are begun anew (each
// built again the first time it is asked for, from the same bits as a read would).
const MeshPlaces& PlacesOf(const EnergyDiagram& d, bool atKnots) {
    thread_local std::array<PlacesKept, 2> kept;
    thread_local std::array<MeshPlaces, 2> places;
    thread_local std::size_t intervalsOf = 0;  // the one whose diagram the intervals were begun for
    const std::size_t slot = atKnots ? 1 : 0;
    if (kept[slot].Holds(d, atKnots)) {
        IntervalMoments& intervals = KnotIntervals();
        if (intervalsOf == slot || kept[intervalsOf].Holds(d, intervalsOf == 1)) {
            intervals.Rebind(d);
        } else {
            intervals.Begin(d);
            intervalsOf = slot;
        }
    } else {
        ReadPlaces(d, atKnots, places[slot]);
        kept[slot].Keep(d, atKnots);
        intervalsOf = slot;
    }
    return places[slot];
}

// The lowest positive factor of the stretch on the mesh rule's mesh. Its waves (Allowance) are
// read at the least functional of the starts improved by kWaveRounds steps, on the rule's mesh
// without them: at or above that mesh's factor, itself at or above the lowest, so the waves
// read are no longer than the mode's.
// The mesh depends on the stretch alone, not on a ceiling, so a ceiling's proof (one
// factorisation) says what the solution without it would: the factor above the ceiling.
// `build` assembles the pencil on a mesh and gives its starts into the list it is given (none
// where the caller starts from a twist of its own); where `rise` is given, the mode's
// CoarseRise is left there (solved without a ceiling). Where `unbounded` is given and
// the ceiling is proven, the factor without it is solved from the same pencil and starts and
// left there: the same factorisations from the same start as a call without the ceiling.
template <std::size_t B, class Build>
double MeshFactor(Pencil<B>& p, const EnergyDiagram& d, MeshSpec spec, bool atKnots, double ceiling, Build build,
                  double* rise = nullptr, double* unbounded = nullptr) {
    thread_local std::vector<std::vector<double>> starts;
    thread_local std::vector<double> mode;
    thread_local Mesh mesh;
    const MeshPlaces& places = PlacesOf(d, atKnots);
    MeshRule(d, places, spec, mesh);
    build(mesh, &starts);
    double near = 0;
    if (Allowance::MayWave(*spec.beam)) near = WaveMesh(p, d, places, spec, mesh, starts, build);
    if (spec.refine > 1) {
        Refined(mesh, spec.refine);
        build(mesh, &starts);
        near = 0;  // the starts are the mesh's own again
    }
    const double factor = LowestPencilFactor<B>(p.k, p.w, p.h, starts, ceiling, rise ? &mode : nullptr, near);
    if (rise) *rise = factor > 0 ? CoarseRise<B>(p, mesh, mode, factor) : 0;
    if (unbounded) *unbounded = ceiling > 0 && factor == 0 ? LowestPencilFactor<B>(p.k, p.w, p.h, starts, 0, nullptr, near) : 0;
    return factor;
}

// Between forks: the twist alone (the lateral displacement taken out), its quadratic pencil.
double ForkFactor(const EnergyBeam& b, double length, const EnergyDiagram& d, const MeshSpec& spec, double ceiling,
                  double* rise = nullptr) {
    thread_local Pencil<kTwistBand> p;
    p.per = 2;
    const auto build = [&](const Mesh& m, std::vector<std::vector<double>>* starts) {
        AssembleTwist(b, length, d, m.nodes, p);
        const std::size_t n = p.k.Size();
        const std::array<std::size_t, 2> held{0, n - 2};
        Hold(p, held);
        if (!starts) return;
        // The start: a parabola, near the lowest mode of uniform bending.
        starts->resize(1);
        std::vector<double>& start = (*starts)[0];
        start.resize(n);
        for (std::size_t i = 0; i < m.nodes.size(); ++i) {
            const double x = m.nodes[i];
            start[2 * i] = 4 * x * (1 - x);
            start[2 * i + 1] = 4 - 8 * x;
        }
        for (const std::size_t i : held) start[i] = 0;
    };
    const double factor = MeshFactor<kTwistBand>(p, d, spec, true, ceiling, build, rise);
    return factor > 0 && std::isfinite(factor) ? factor : 0;
}

// Both ends held: u and phi both unknown, the linear pencil K - lambda G.
double HeldFactor(const EnergyBeam& b, double length, const EnergyDiagram& d, const MeshSpec& spec, double ceiling,
                  double* rise = nullptr, double* unbounded = nullptr) {
    thread_local Pencil<kBand> p;
    p.per = 4;
    const auto build = [&](const Mesh& m, std::vector<std::vector<double>>* starts) {
        Assemble(b, length, d, m.nodes, p);
        const std::size_t n = p.w.Size();
        const std::array<std::size_t, 8> held = HeldUnknowns(n);
        Hold(p, held);
        // The solution reads K and W laid by diagonals and columns from here on (BandPencil::Lay).
        BandPencil::Lay(p.k);
        BandPencil::Lay(p.w);
        if (starts) HeldStarts(p.k, p.w, m.nodes, held, *starts);
    };
    const double factor = MeshFactor<kBand>(p, d, spec, false, ceiling, build, rise, unbounded);
    if (unbounded && !(*unbounded > 0 && std::isfinite(*unbounded))) *unbounded = 0;
    return factor > 0 && std::isfinite(factor) ? factor : 0;
}

}  // namespace

double EnergyCriticalFactor(const EnergyBeam& b, double length, const EnergyDiagram& d, bool heldEnds, int refine,
                            double ceiling, double* unbounded) {
    if (unbounded) *unbounded = 0;
    if (!Solvable(b, length, d)) return 0;
    const MeshSpec spec = SpecOf(b, length, heldEnds, refine);
    return heldEnds ? HeldFactor(b, length, d, spec, ceiling, nullptr, unbounded) : ForkFactor(b, length, d, spec, ceiling);
}

double EnergyMeshError(const EnergyBeam& b, double length, const EnergyDiagram& d, bool heldEnds) {
    if (!Solvable(b, length, d)) return 0;
    const MeshSpec spec = SpecOf(b, length, heldEnds, 1);
    double rise = 0;
    heldEnds ? HeldFactor(b, length, d, spec, 0, &rise) : ForkFactor(b, length, d, spec, 0, &rise);
    // A coarser half whose field does no work has no finite functional: its error unread, 1.
    return std::isfinite(rise) ? rise / kFourthOrder : 1.0;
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
