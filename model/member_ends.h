#pragma once
// What the calculation takes of an input that reaches beyond the member ends (a member
// shortened after its loads or calculation points were entered). Written once, so that the
// loads dialog's OK, the load picture and the analysis take the same load and the same place.
//
// Inline: the analysis cuts every trapezoid on each run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace velkona::member_ends {

// The part of a trapezoidal load that acts on the member 0..L, ends in order. The intensities
// are those of the straight line through (x1, q1) and (x2, q2), also where the load is cut.
// `acts` is false for a load of no width on the member or of no intensity there.
struct TrapezoidSpan {
    double x1 = 0, x2 = 0, q1 = 0, q2 = 0;
    bool acts = false;
};

inline TrapezoidSpan TrapezoidOnMember(float x1, float x2, float q1, float q2, double L) {
    TrapezoidSpan s{x1, x2, q1, q2, false};
    // Given from right to left, it is the same load: exchange both ends, never the sign.
    if (s.x1 > s.x2) {
        std::swap(s.x1, s.x2);
        std::swap(s.q1, s.q2);
    }
    if (s.x2 <= s.x1 || s.x1 >= L || s.x2 <= 0) return s;  // no width on the member
    const double slope = (s.q2 - s.q1) / (s.x2 - s.x1);
    if (s.x2 > L) {
        s.q2 = s.q1 + slope * (L - s.x1);
        s.x2 = L;
    }
    if (s.x1 < 0) {
        s.q1 = s.q1 + slope * (0 - s.x1);
        s.x1 = 0;
    }
    s.acts = s.q1 != 0 || s.q2 != 0;
    return s;
}

// Whether a point load at x (as typed) stands on a support: on either end of the member but
// the cantilever's free end (x = L), which is no support. There it has two sides, as a load
// inside the member has at its place: the member's side, just inside the end, and the
// support's side, the end section between the load and the support. Exactly at the end: a load
// any distance inside, however small, is the member's, with a station of each side at it (the
// check stations, the peak search and the critical moment's diagram all ask this one rule).
inline bool OnSupport(int16_t supportCase, float x, float L) { return x == 0.0f || (x == L && supportCase != 4); }

// The rounding of a place inside the member held as x/L in 32 bits and formed again (a station
// set at a load, a diagram point j L/50): a millionth of the length.
inline constexpr double kPlaceRounding = 1e-6;

// Whether places x and `at` (m) of a member of length L are one, by the rule of OnSupport: on an
// end (or beyond it) exactly; inside the member within the rounding of x/L. A place inside the
// member, however near an end, is never the end's: a load there is the member's, and so is what
// it does on either side of it (the segment of lateral-torsional buckling at that end reads
// both). Between two places inside, within the rounding, which side the one fell on was the
// rounding's choice: the diagram keeps both sides of a load at a diagram point.
inline bool SamePlace(double x, double at, double L) {
    if (x <= 0 || x >= L || at <= 0 || at >= L) return x == at;
    return std::fabs(x - at) <= kPlaceRounding * L;
}

// The share of a moment standing at x that the support there takes into its reaction: all of it
// on a fixed end, S/100 on a spring of S %, none on a pin, and none where no support stands.
// The member carries the rest beside it (its side); the end section between the moment and the
// support carries the share (the support's side).
inline double SupportShareOfMoment(int16_t supportCase, int16_t springPct, float x, float L) {
    if (!OnSupport(supportCase, x, L)) return 0;
    const bool atStart = x == 0.0f;
    const double spring = springPct / 100.0;
    switch (supportCase) {
    case 1: return atStart ? 0.0 : 1.0;     // pinned at 0, fixed at L
    case 2: return 1;                       // fixed at both ends
    case 3: return spring;                  // springs at both ends
    case 4: return 1;                       // the cantilever's root (its free end is no support)
    case 5: return atStart ? 0.0 : spring;  // pinned at 0, spring at L
    default: return 0;
    }
}

// Whether a moment standing at x stands on a support that takes it whole (a fixed end, or a
// spring of 100 %): the member's moment beside it is then what the other loads alone give.
inline bool SupportTakesMoment(int16_t supportCase, int16_t springPct, float x, float L) {
    return SupportShareOfMoment(supportCase, springPct, x, L) == 1.0;
}

// Where a calculation point is checked: at the member end when it lies beyond.
inline float CalcPointOnMember(float x, float L) { return std::min(x, L); }

}  // namespace velkona::member_ends
