#pragma once
// Helpers shared by the closed-form beam solutions of CMoment (not part of its interface).
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "analysis/cmoment.h"
#include "model/member_ends.h"
#include "model/model.h"
#include "model/vberror.h"

namespace velkona::CMoment::detail {

inline constexpr const char* kLengthCause = "Member length must be greater than 0. ";
inline constexpr const char* kModulusCause = "Modulus of elasticity must be greater than 0. ";
// A result of the member analysis too large for the 32-bit numbers the results are kept in.
inline constexpr const char* kRangeCause =
    "Member analysis: a force, moment or deflection is too large to hold (above 3.4E+38): reduce the loads or the member length. ";

// Deflection work values are deflection * I * 1e12: the beam formulas in N and mm, with
// their denominator c*E scaled by 1e-12 so that the work values stay in float range.
inline constexpr double kDenomScale = 1e-12;
// kN * m^3 -> N * mm^3.
inline constexpr double kKnM3 = 1e12;

// The member values every solution reads, checked once: a solution divides by L and E.
struct Beam {
    double L;          // m
    double E;          // N/mm^2
    int16_t support;   // SupportCase
    double s;          // spring restraint S/100, weight of the rigid partner
    double sPinned;    // (100 - S)/100, weight of the pinned case
    int16_t last;      // LastStation
};

inline Beam ReadBeam(const Model& m) {
    Beam b{};
    b.L = m.member.MemberLength;
    b.E = m.material.EModulus;
    if (!(b.L > 0.0)) throw vb::VbError(vb::kDivisionByZero, kLengthCause);
    if (!(b.E > 0.0)) throw vb::VbError(vb::kDivisionByZero, kModulusCause);
    b.support = m.member.SupportCase;
    b.s = m.member.SpringRestraintPct / 100.0;
    b.sPinned = (100 - m.member.SpringRestraintPct) / 100.0;
    b.last = m.analysis.LastStation;
    // Stations live at StationXL(0..40).
    vb::CheckIndex(b.last, -1, 40, "Too many check stations. ");
    return b;
}

inline bool ValidSupportCase(int16_t c) { return c >= 0 && c <= 5; }

// The bits of AnalysisTables::ZeroWorkRows, ZeroZRows and ZeroYRows: first bit + row for
// the uniform rows 0..4, partial rows 0..4, point-force rows 0..8 and point-moment rows 0..8.
inline constexpr int kUniformRowBit = 0;
inline constexpr int kPartialRowBit = 5;
inline constexpr int kForceRowBit = 10;
inline constexpr int kMomentRowBit = 19;
inline constexpr int kRowBits = 28;
static_assert(kRowBits <= 32, "one bit per row");

inline constexpr std::uint32_t RowBit(int bit) { return std::uint32_t{1} << bit; }
inline void MarkZero(std::uint32_t& zeroRows, int bit) { zeroRows |= RowBit(bit); }

// Five tables of one row set: the work tables of a load kind, or its tables of one plane
// (moment, shear, deflection at the points, moment and shear at the stations).
template <std::size_t Rows>
struct RowTables {
    LoadTable<Rows>&M, &V, &D, &MSt, &VSt;
};

// Row r of the five tables set to 0, unless zeroRows knows it is. Afterwards it is no
// longer known to be zero: whoever clears a row writes it next (and marks it zero again
// when it writes nothing).
template <std::size_t Rows>
void ClearRow(std::uint32_t& zeroRows, int bit, const RowTables<Rows>& t, std::size_t r) {
    if (!(zeroRows & RowBit(bit)))
        for (auto* x : {&t.M, &t.V, &t.D, &t.MSt, &t.VSt}) (*x)[r].fill(0);
    zeroRows &= ~RowBit(bit);
}

// Row r of the five work tables of one load kind set to 0: the first thing a solution does
// (the tables are not cleared between analyses), and all a row that holds nothing needs.
// The driver marks it zero again when the solution finds no load.
template <std::size_t Rows>
void ClearWorkRow(AnalysisTables& a, int bit, std::size_t r, LoadTable<Rows>& M, LoadTable<Rows>& V,
                  LoadTable<Rows>& D, LoadTable<Rows>& MSt, LoadTable<Rows>& VSt) {
    ClearRow(a.ZeroWorkRows, bit, RowTables<Rows>{M, V, D, MSt, VSt}, r);
}

// Every result goes through here: rounded to 32 bits, never inf or NaN.
inline float Store(double v) { return vb::ToSingle(v, kRangeCause); }

// j/50 of the diagram points, divided when compiled (the same quotient as at run time).
inline constexpr std::array<double, 51> kDiagramXi = [] {
    std::array<double, 51> t{};
    for (std::size_t j = 0; j <= 50; ++j) t[j] = static_cast<double>(j) / 50.0;
    return t;
}();

// Diagram point j at x = (j/50)*L, formed in 64 bits.
inline double DiagramX(int j, double L) { return kDiagramXi[static_cast<std::size_t>(j)] * L; }

// Where in [0, 1] `positive` (whether a function is above 0 at t) changes from its value at
// 0: the middle of the last two of 64 halvings. For the first 53 the ends are multiples of
// 2^-53 at the least, and so is the middle: it is exact and strictly between them. After that,
// once the middle rounds to one of the ends, the halving leaves lo and hi as they were or makes
// them one, and every later one changes nothing: stopping there gives the t of all 64.
template <class Positive>
double HalveToSignChange(const Positive& positive) {
    double lo = 0, hi = 1;
    const bool rising = positive(0.0);
    const auto halve = [&](double mid) { (positive(mid) == rising ? lo : hi) = mid; };
    constexpr int kExact = 53;
    for (int i = 0; i < kExact; ++i) halve((lo + hi) / 2);
    for (int i = kExact; i < 64; ++i) {
        const double mid = (lo + hi) / 2;
        const bool atEnd = mid == lo || mid == hi;
        halve(mid);
        if (atEnd) break;
    }
    return (lo + hi) / 2;
}

// Check station k at x = L*StationXL(k), rounded to 32 bits.
inline float StationX(const Model& m, int k, double L) {
    return static_cast<float>(L * m.analysis.StationXL[static_cast<std::size_t>(k)]);
}

// Whether a station at x stands at a load at a: within a millionth of the length, for the
// rounding of x/L.
inline bool SameStation(double x, double a, double L) { return std::fabs(x - a) <= member_ends::kPlaceRounding * L; }

// Whether a station at x stands where a load at a stands: on the same end of the member
// exactly, or inside it within the rounding of x/L (member_ends::SamePlace). A station inside
// the member is never at a load on an end, however near: it lies on the member's side of that
// load, and a station at an end is never at a load inside the member.
using member_ends::SamePlace;

// The side of a load at a that station k at x reads: a station set at a point load holds the
// forces just left (StationSide -1) or just right (+1) of it; elsewhere `left`, the solution's
// own rule, decides.
inline bool StationLeftOf(const Model& m, int k, double x, double a, bool left) {
    const int8_t side = m.analysis.StationSide[static_cast<std::size_t>(k)];
    if (side == 0 || !SamePlace(x, a, m.member.MemberLength)) return left;
    return side < 0;
}

using CMoment::SupportSideStation;

// The stations at the member's ends take the diagram's end values, which the end formulas
// give exactly: a pinned end's moment is 0 at either end, not the rounding of a field formula
// that a check would read as a moment.
inline void EndStationsAsDiagram(const Model& m, const std::array<float, 51>& M, const std::array<float, 51>& V,
                                 std::array<float, 51>& MSt, std::array<float, 51>& VSt) {
    for (int k = 0; k <= m.analysis.LastStation; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        const float xl = m.analysis.StationXL[kk];
        if (xl != 0.0f && xl != 1.0f) continue;
        const std::size_t j = xl == 0.0f ? 0 : 50;
        MSt[kk] = M[j];
        VSt[kk] = V[j];
    }
}

// The ten plane tables of one load kind: z plane My, Vz, Dz, MySt, VzSt; y plane Mz, Vy, Dy,
// MzSt, VySt. One listing of each kind, for the storage by plane and the combinations.
template <std::size_t Rows>
struct PlaneTables {
    LoadTable<Rows>&My, &Vz, &Dz, &MySt, &VzSt;
    LoadTable<Rows>&Mz, &Vy, &Dy, &MzSt, &VySt;
    RowTables<Rows> z() const { return {My, Vz, Dz, MySt, VzSt}; }
    RowTables<Rows> y() const { return {Mz, Vy, Dy, MzSt, VySt}; }
};

// Row r of all ten plane tables of one load kind set to 0, as ClearRow.
template <std::size_t Rows>
void ClearPlaneRow(AnalysisTables& a, int bit, const PlaneTables<Rows>& b, std::size_t r) {
    ClearRow(a.ZeroZRows, bit, b.z(), r);
    ClearRow(a.ZeroYRows, bit, b.y(), r);
}

inline PlaneTables<5> UniformPlanes(AnalysisResults& a) {
    return {a.UniformMy, a.UniformVz, a.UniformDz, a.UniformMySt, a.UniformVzSt,
            a.UniformMz, a.UniformVy, a.UniformDy, a.UniformMzSt, a.UniformVySt};
}
inline PlaneTables<5> PartialPlanes(AnalysisResults& a) {
    return {a.TrapMy, a.TrapVz, a.TrapDz, a.TrapMySt, a.TrapVzSt,
            a.TrapMz, a.TrapVy, a.TrapDy, a.TrapMzSt, a.TrapVySt};
}
inline PlaneTables<9> ForcePlanes(AnalysisResults& a) {
    return {a.ForceMy, a.ForceVz, a.ForceDz, a.ForceMySt, a.ForceVzSt,
            a.ForceMz, a.ForceVy, a.ForceDy, a.ForceMzSt, a.ForceVySt};
}
inline PlaneTables<9> MomentPlanes(AnalysisResults& a) {
    return {a.MomentMy, a.MomentVz, a.MomentDz, a.MomentMySt, a.MomentVzSt,
            a.MomentMz, a.MomentVy, a.MomentDy, a.MomentMzSt, a.MomentVySt};
}

// End values of a point-force solution: shears, moments and the deflection work value at
// the free end (cantilever).
struct Ends {
    double V0 = 0, VL = 0, M0 = 0, ML = 0, DL = 0;
};

// One rigid case (0, 1, 2 or 4) of a force P (kN) at a (m) on a member of length L (m).
struct PointRigid {
    int c;
    double P, a, L, E;
    double b() const { return L - a; }
    double alpha() const { return vb::Div(a, L, kLengthCause); }
    double beta() const { return vb::Div(b(), L, kLengthCause); }

    // The ratios a/L and b/L of the force, the same at every point.
    struct Ratios {
        double al, be;
    };
    Ratios ratios() const { return {alpha(), beta()}; }

    Ends ends() const { return ends(ratios()); }
    // The same with the force's ratios worked out once by the caller.
    Ends ends(const Ratios& r) const {
        Ends e;
        // A force standing on a support goes into it whole: exactly, so that no rounding of
        // the general formulas leaves a shear or moment along the member (which would count as
        // a load in that plane).
        if (c != 4 && a <= 0) {
            e.V0 = P;
            return e;
        }
        if (c != 4 && a >= L) {
            e.VL = -P;
            return e;
        }
        const double bb = b(), al = r.al, be = r.be;
        switch (c) {
        case 0:
            e.V0 = P * bb / L;
            e.VL = e.V0 - P;
            break;
        case 1:
            e.V0 = P * bb * bb * (3 - be) / (2 * L * L);
            e.VL = -P * a * (3 - al * al) / (2 * L);
            e.ML = -P * a * (1 - al * al) / 2;
            break;
        case 2:
            e.V0 = P * bb * bb * (1 + 2 * al) / (L * L);
            e.VL = e.V0 - P;
            e.M0 = -P * a * bb * bb / (L * L);
            e.ML = -P * a * a * bb / (L * L);
            break;
        default:  // 4, cantilever fixed at x = 0
            e.V0 = -P;
            e.VL = (a == L) ? -P : 0.0;  // a force right at the free end sits in the last point
            e.M0 = -P * a;
            e.DL = a * a * (3 * L - a) * P * kKnM3 / (6 * E * kDenomScale);
            break;
        }
        return e;
    }

    // Side of the load in the rigid case on its own: the fixed-fixed beam and the cantilever
    // count the point under the load as left of it. A force standing on a support is in that
    // support's reaction, which the end's own value holds (V(0) left of the force, V(L) right
    // of it), at either end and on every support; the cantilever's free end is no support.
    bool leftOf(double x) const {
        if (a <= 0) return x <= a;
        if (a >= L && c != 4) return x < a;
        return (c == 2 || c == 4) ? x <= a : x < a;
    }

    double V(const Ends& e, bool left) const {
        if (c == 4) return left ? e.V0 : 0.0;
        return left ? e.V0 : e.VL;
    }
    // Moment left of the force at x, and right of it with omx = 1 - x/L (formed once by a
    // caller that has many forces at one point).
    double MLeft(const Ends& e, double x) const {
        switch (c) {
        case 0:
        case 1: return e.V0 * x;
        case 2: return e.M0 + e.V0 * x;
        default: return e.V0 * (a - x);
        }
    }
    double MRight(const Ends& e, double x, double omx) const {
        switch (c) {
        case 0: return -e.VL * omx * L;
        case 1:
        case 2: return e.ML - e.VL * (L - x);
        default: return 0.0;
        }
    }
    double M(const Ends& e, double x, bool left) const { return left ? MLeft(e, x) : MRight(e, x, 1 - x / L); }

    // A point of the deflection line: x, xi = x/L and what the formulas form from them
    // alone, the same for every force.
    struct At {
        double x, xi, xi2, twoXi, omXi, Lmx;
    };
    static At AtPoint(double x, double xi, double L) { return {x, xi, xi * xi, 2 * xi, 1 - xi, L - x}; }

    double D(const Ends& e, double x, bool left) const {
        return D(e, x, left, vb::Div(x, L, kLengthCause), ratios());
    }
    // The same with x/L and the force's ratios worked out once by the caller (for many
    // points, or many forces), in the same arithmetic.
    double D(const Ends& e, double x, bool left, double xi, const Ratios& r) const {
        const At p = AtPoint(x, xi, L);
        if (left) return DLeft(e, p, r, c == 2 ? vb::Div(x, a) : 0.0);
        return DRight(e, p, r, c == 2 ? vb::Div(p.Lmx, b()) : 0.0);
    }

    // The deflection left and right of the force. q is the fixed-fixed beam's checked
    // quotient x/a (left) or (L - x)/b (right); the other cases do not read it.
    double DLeft(const Ends& e, const At& p, const Ratios& r, double q) const {
        const double K = kKnM3;
        const double den = E * kDenomScale;
        const double al = r.al, be = r.be, bb = b(), x = p.x;
        switch (c) {
        case 0: return L * P * bb * x * K / (6 * den) * (1 - be * be - p.xi2);
        case 1: return bb * bb * P * x * K / (12 * den) * (3 * al - (al + 2) * p.xi * p.xi);
        case 2:
            return a * P * x * x * K / (6 * den) * (3 * al * al + 3 - 6 * al - q * (2 * al * al * al + 1 - 3 * al * al));
        default: return DCantilever(e, p) + P * K * std::pow(a - x, 3) / (6 * den);
        }
    }
    double DRight(const Ends& e, const At& p, const Ratios& r, double q) const {
        const double K = kKnM3;
        const double den = E * kDenomScale;
        const double al = r.al, be = r.be, bb = b();
        switch (c) {
        case 0: return L * P * a * p.Lmx * K / (6 * den) * (p.twoXi - al * al - p.xi2);
        case 1: return a * P * p.Lmx * p.Lmx * K / (12 * den) * (3 * (1 - al * al) - (3 - al * al) * p.omXi);
        case 2:
            return bb * P * p.Lmx * p.Lmx * K / (6 * den) *
                   (3 * be * be + 3 - 6 * be - q * (2 * be * be * be + 1 - 3 * be * be));
        default: return DCantilever(e, p);
        }
    }
    // The cantilever's deflection right of the force (a straight line to the free end).
    double DCantilever(const Ends& e, const At& p) const {
        const double den = E * kDenomScale;
        return e.DL - a * a * P * kKnM3 * p.Lmx / (2 * den);
    }
};

// Values at the diagram points 0..50 in 64 bits.
using PointValues = std::array<double, 51>;

// The diagram points 1..49 as the deflection formulas read them, formed once for many forces
// (the other points are not set).
struct PointTable {
    PointValues x, xi, xi2, twoXi, omXi, Lmx;
    void set(std::size_t j, double xj, double xij, double L) {
        const PointRigid::At p = PointRigid::AtPoint(xj, xij, L);
        x[j] = p.x, xi[j] = p.xi, xi2[j] = p.xi2, twoXi[j] = p.twoXi, omXi[j] = p.omXi, Lmx[j] = p.Lmx;
    }
    PointRigid::At at(std::size_t j) const { return {x[j], xi[j], xi2[j], twoXi[j], omXi[j], Lmx[j]}; }
};

// First of the points from..to that is not left of a load (to + 1 when all are). The points
// grow with j (both as formed in 64 bits and rounded to 32), so the points left of it are
// from..first-1 and each side runs in its own loop without a test.
template <class Left>
std::size_t FirstRight(const PointValues& x, std::size_t from, std::size_t to, Left left) {
    const auto begin = x.begin() + static_cast<std::ptrdiff_t>(from);
    const auto end = x.begin() + static_cast<std::ptrdiff_t>(to) + 1;
    return static_cast<std::size_t>(std::partition_point(begin, end, left) - x.begin());
}

// The top bit set when v (a float or a double) is inf or NaN: an exponent of all ones carries
// into it. Or-ed over a loop it tells whether every value was finite, in integer steps that
// run several values at a time (a test per value does not).
template <class T>
auto NonFiniteBit(T v) {
    using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    constexpr auto exponent = static_cast<Bits>(sizeof(T) == 8 ? 0x7ff0000000000000u : 0x7f800000u);
    constexpr Bits carry = exponent & ~(exponent << 1);  // its lowest bit
    return static_cast<Bits>((std::bit_cast<Bits>(v) & exponent) + carry);
}
template <class Bits>
bool AllFinite(Bits orOfBits) {
    return (orOfBits >> (8 * sizeof(Bits) - 1)) == 0;
}

// q[j] = n[j] / d for j in from..to-1; the fault vb::Div would raise at the first of them, or 0.
// The divisor is the same for all, so division by zero is known before the loop and overflow
// after it.
inline int DivRange(const PointValues& n, double d, PointValues& q, std::size_t from, std::size_t to) {
    if (from >= to) return 0;
    if (d == 0.0) return vb::kDivisionByZero;
    std::uint64_t bits = 0;
    for (std::size_t j = from; j < to; ++j) {
        q[j] = n[j] / d;
        bits |= NonFiniteBit(q[j]);
    }
    return AllFinite(bits) ? 0 : vb::kOverflow;
}

// Whether v[from..to] are all finite rounded to 32 bits, as Store wants them.
inline bool Fit32(const PointValues& v, int from, int to) {
    std::uint32_t bits = 0;
    for (int j = from; j <= to; ++j) bits |= NonFiniteBit(static_cast<float>(v[static_cast<std::size_t>(j)]));
    return AllFinite(bits);
}

// The largest magnitude of a line, stored as every result is.
inline float LargestMagnitude(const PointValues& v) {
    double largest = 0;
    for (const double x : v) largest = std::max(largest, std::fabs(x));
    return Store(largest);
}

// One line of results: where it is stored and its values in 64 bits.
struct Line {
    std::array<float, 51>& out;
    const PointValues& v;
};

// v[from..to] rounded to 32 bits into out, known to fit (Fit32).
inline void Put32(std::array<float, 51>& out, const PointValues& v, int from, int to) {
    for (int j = from; j <= to; ++j) out[static_cast<std::size_t>(j)] = static_cast<float>(v[static_cast<std::size_t>(j)]);
}

// Stores j = from..to of every line as Store would, one point after the other and the lines
// in the order given; when all fit (the usual case) in one loop per line without a test.
template <class... Lines>
[[gnu::always_inline]] inline void StoreLines(int from, int to, const Lines&... lines) {
    if ((Fit32(lines.v, from, to) && ...)) {
        (Put32(lines.out, lines.v, from, to), ...);
        return;
    }
    for (int j = from; j <= to; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        ((lines.out[jj] = Store(lines.v[jj])), ...);
    }
}


// What a combination writes, without the stations at its diagrams' extremes: the design
// diagrams, the values at the stations the solutions evaluated, the deflection lines, NEd
// and QEdTotal.
struct DesignLines {
    std::array<float, 51> my{}, vz{}, mz{}, vy{}, deflY{}, deflZ{};
    std::array<double, 51> myEdSt{}, vyEdSt{}, vzEdSt{};
    std::array<float, 51> mzEdSt{};
    double nEd = 0, qEdTotal = 0;
};

// The rows of each load case (G, Q1, Q2) summed with factor 1, and whether the case holds a
// load. The member analysis is linear: every combination of EN 1990 is these three with its
// factors (Compose), so the rows are summed once per analysis, not once per trial.
// The station lines are those of the stations in force when the cases were summed (`stations`,
// of the rows in `loads`); each combination reads them at its own stations (Compose).
struct CaseSums {
    std::array<DesignLines, 3> lines;
    std::array<bool, 3> loaded{};
    const Loads* loads = nullptr;  // the rows the combinations take their own from
    struct Stations {
        std::array<float, 41> xl;  // all set by SumCases
        int16_t last;
    } stations;
};
CaseSums SumCases(Model& m);

// The loads that act in some combination of the design loads: `l` without the rows that take
// part in none (RowActs), which would add only zeros to the design values. The self-weight
// row stays as it is.
Loads DesignLoads(const Loads& l, const LoadCombination& c);

// A line of the combination with factors f by load case (G, Q1, Q2): the cases' lines times
// their factors, summed point by point.
inline PointValues CombinedLine(const CaseSums& sums, const std::array<double, 3>& f,
                                std::array<float, 51> DesignLines::*line) {
    PointValues d;
    for (std::size_t j = 0; j <= 50; ++j)
        d[j] = f[0] * (sums.lines[0].*line)[j] + f[1] * (sums.lines[1].*line)[j] + f[2] * (sums.lines[2].*line)[j];
    return d;
}

// The factors of one combination by load case: f for the design forces, NEd and QEdTotal,
// s for the deflection lines.
struct CaseFactors {
    std::array<double, 3> f{}, s{};
};
CaseFactors FactorsEq610(const LoadCombination& c, PermanentLoads g, VariableLoads q);
CaseFactors FactorsEq610a(const LoadCombination& c, PermanentLoads g, VariableLoads q);
CaseFactors FactorsEq610b(const LoadCombination& c, PermanentLoads g, VariableLoads q);

// The design values of the combination with factors k, from zero, without the stations at
// its extremes (AddPeakStations adds them). The combination's loads (m.loads and m.loadsCombined)
// are the rows of *sums.loads whose case takes a factor other than 0 in it, and its stations
// those of these rows: a case at 0 in it changes nothing, as if its rows were not there.
void Compose(Model& m, const CaseSums& sums, const CaseFactors& k);

// The factor of each point-load row (1..8) in the combination of case factors f.
PointFactors PointFactorsOf(const Loads& l, const std::array<double, 3>& f);

// The combination of the user's factors from the cases summed (`sums`), with the stations at
// its extremes.
void ComposeUserFactors(Model& m, const CaseSums& sums);

}  // namespace velkona::CMoment::detail
