// Moment-shape factors C1, C2, C3 and kc for the elastic critical moment.
#include <algorithm>
#include <array>
#include <cmath>

#include "design/ltb/cvipping.h"
#include "design/ltb/cvipping_stretch.h"
#include "design/shift_moment.h"
#include "model/member_ends.h"
#include "model/vberror.h"

namespace velkona::CVipping {
namespace {

ShapeFactors Blend(double wa, const ShapeFactors& a, double wb, const ShapeFactors& b) {
    return {wa * a.C1 + wb * b.C1, wa * a.C2 + wb * b.C2, wa * a.C3 + wb * b.C3};
}

// Whether the diagram is the straight line between its end values to the digits it is stored
// with: no transverse load and no moment applied within the member.
bool EndMomentsOnly(const std::array<float, 51>& d) {
    double largest = 0;
    for (const float v : d) largest = std::max(largest, std::fabs(static_cast<double>(v)));
    for (int j = 1; j < 50; ++j) {
        const double line = d[0] + (static_cast<double>(d[50]) - d[0]) * j / 50;
        if (std::fabs(d[static_cast<size_t>(j)] - line) > 1e-4 * largest) return false;
    }
    return true;
}

// The factors of the support case's rows for a diagram from distributed load (`uniform`) or
// from point loads, at the buckling length factor k (the cantilever's is halved in `k`); a
// cantilever whose diagram reads like a span's (`spanLike`) takes the pinned uniform load's row.
ShapeFactors CaseFactors(const Model& m, bool uniform, bool spanLike, float kTyped, double& k) {
    const double s = m.member.SpringRestraintPct / 100.0;
    k = kTyped;
    ShapeFactors f;
    switch (m.member.SupportCase) {
    case 0:
        f = BaseRowFactors(uniform ? BaseRow::Pq : BaseRow::Pp, k);
        break;
    case 1:
        f = uniform ? Blend(0.5, BaseRowFactors(BaseRow::Pq, k), 0.5, BaseRowFactors(BaseRow::Fq, k))
                    : Blend(0.5, BaseRowFactors(BaseRow::Pp, k), 0.5, BaseRowFactors(BaseRow::Fp, k));
        break;
    case 2:
        f = BaseRowFactors(uniform ? BaseRow::Fq : BaseRow::Fp, k);
        break;
    case 3:
        f = uniform ? Blend(s, BaseRowFactors(BaseRow::Fq, k), 1 - s, BaseRowFactors(BaseRow::Pq, k))
                    : Blend(s, BaseRowFactors(BaseRow::Fp, k), 1 - s, BaseRowFactors(BaseRow::PpSpring, k));
        break;
    case 4:
        // A cantilever's buckling length factor refers to twice its length in the tables.
        k = k / 2;
        f = BaseRowFactors(spanLike ? BaseRow::Pq : BaseRow::Pp, k);
        break;
    case 5:
        f = uniform
                ? Blend(s, Blend(0.5, BaseRowFactors(BaseRow::Pq, k), 0.5, BaseRowFactors(BaseRow::Fq, k)), 1 - s,
                        BaseRowFactors(BaseRow::Pq, k))
                : Blend(s, Blend(0.5, BaseRowFactors(BaseRow::Pp, k), 0.5, BaseRowFactors(BaseRow::Fp, k)), 1 - s,
                        BaseRowFactors(BaseRow::PpSpring, k));
        break;
    default:
        throw vb::VbError(vb::kInvalidArgument, "Unknown support case. ");
    }
    return f;
}

// The share of the largest moment above which a moment applied to a cantilever counts as one
// for the cap by its mirrored diagram. Below it the rows' C1 stands, which describes the loads
// along the cantilever: the free end's moment read back from the diagram carries the rounding
// of its points (far below this share), and at the share the cap's closed form, which lies
// below the rows for their own diagram, takes over. The share itself is a choice, not a
// derived bound: at it Mcr steps down by the closed form's distance from the rows (IPE 300,
// 4 m, uniform load at the shear centre, k 2 to 1: 0.3 % to 1.7 %).
constexpr double kCantileverMomentShare = 0.01;

// Whether a moment is applied to the cantilever in the z plane: at its free end (as an end force
// or in the loads table) or anywhere along it but on its fixed end, which takes it whole.
bool CantileverCarriesAMoment(const Model& m, double tip) {
    const double large = std::fabs(m.analysis.MyEdAbsMax);
    if (std::fabs(tip) > kCantileverMomentShare * large) return true;
    const Loads& l = m.loadsCombined;
    if (m.loads.LoadInputMode != 1) return false;
    for (size_t i = 1; i <= 8; ++i)
        if (l.PointLoadIsMoment[i] != 0 && l.PointLoadDir[i] != 0 &&
            std::fabs(l.PointLoad[i]) > kCantileverMomentShare * large &&
            !member_ends::SupportTakesMoment(4, 0, l.PointLoadX[i], m.member.MemberLength))
            return true;
    return false;
}

// The diagram at the ends, quarter and mid points as the alternative C1 reads it: a
// cantilever's free end with the moment just inside it, as the load tables and end forces
// give the same tip moment.
std::array<double, 5> AlternativeQuarters(const Model& m) {
    const std::array<float, 51> d = LtbDiagram(m);
    return {d[0], d[12], d[25], d[38], d[50]};
}

// The value of `q` of the largest size, with its sign.
double LargestOf(const std::array<double, 5>& q) {
    double largest = 0;
    for (const double v : q)
        if (std::fabs(v) > std::fabs(largest)) largest = v;
    return largest;
}

}  // namespace

DiagramFacts::DiagramFacts(const Model& m) {
    const auto& a = m.analysis;
    const int16_t support = m.member.SupportCase;
    // A diagram that is only rounding is that of no moment, whose shape the analysis calls
    // uniform.
    flat = BendsNothing(m);
    uniform = a.MyUniformShape != 0 || (flat && a.MyEdAbsMax != 0);
    mixed = a.MyMixedShape != 0 && !flat;
    mMax = std::fabs(a.MyEdMax) > std::fabs(a.MyEdMin) ? a.MyEdMax : static_cast<double>(a.MyEdMin);
    const bool bends = a.MyEdAbsMax != 0 && !flat;
    if (support == 4) {
        const double tipMoment = FreeEndMoment(m);
        spanLike = std::fabs(a.MyMid) > 1.2 * std::fabs(a.MyEnd1 + tipMoment) / 2;
        tip = tipMoment;
        tipCap = !flat && CantileverCarriesAMoment(m, tip);
        const auto& dg = a.MyDiagram;
        mirrored = {tip, dg[25], dg[0], dg[25], tip};
    } else if (bends) {
        endMomentsOnly = EndMomentsOnly(a.MyDiagram);
        if (endMomentsOnly) {
            const double m1 = a.MyDiagram[0], m2 = a.MyDiagram[50];
            const double large = std::fabs(m2) > std::fabs(m1) ? m2 : m1,
                         small = std::fabs(m2) > std::fabs(m1) ? m1 : m2;
            psi = large == 0 ? 0.0 : small / large;
            psiF = (m1 + m2) / 2 > 0 ? m.props.PsiFlangeTop : static_cast<double>(m.props.PsiFlangeBot);
        } else {
            ownRow = TabulatedShape(m, uniform);
            if (!ownRow) quarters = QuarterPoints(a.MyDiagram, 0, 50);
        }
    }
    if (m.member.AltC1 && bends) {
        altMMax = std::fabs(a.MyEdMax) > std::fabs(a.MyEdMin) ? static_cast<float>(a.MyEdMax) : a.MyEdMin;
        altQuarters = AlternativeQuarters(m);
    }
}

// C1, C2, C3 of the member's diagram (its facts `facts`) with the buckling length factor
// kTyped, as MomentFactors takes them (C1 before the shift moment's bound).
ShapeFactors FactorsWith(const Model& m, const DiagramFacts& facts, float kTyped) {
    const auto& a = m.analysis;
    double k = 1;
    ShapeFactors f = CaseFactors(m, facts.uniform, facts.spanLike, kTyped, k);
    // A diagram that reads like a distributed load's toward one end and like a point load's
    // toward the other is each: the row of the smaller C1 (a member and its mirror image
    // then take the same row).
    if (facts.mixed) {
        const ShapeFactors other = CaseFactors(m, !facts.uniform, facts.spanLike, kTyped, k);
        if (other.C1 < f.C1) f = other;
    }
    // The rows hold two diagrams only: a uniform load alone and one point load at mid-span
    // alone. Any other diagram (several point loads, an off-centre or partial load, a mix,
    // an applied moment) takes at most the closed-form C1 of its own diagram: equal loads at
    // 0.2 L and 0.4 L would otherwise take the point-load row's 1.35 (their diagram gives
    // about 1.30), loads at the quarter points the uniform row's 1.12 (about 1.04), end
    // moments alone 1.35 even for uniform moment (1.0). The closed form lies up to 8 % below
    // the rows' values for their own diagrams, so those keep the rows. The cantilever's rows
    // are read at k/2 and the closed form of its own diagram does not hold for it.
    const bool bends = m.member.SupportCase != 4 && a.MyEdAbsMax != 0 && !facts.flat;
    if (bends && facts.endMomentsOnly) {
        // End moments alone make the straight diagram that the end-moment table holds, as
        // between restraints and for typed end forces: the same moments give the same C1
        // however they are entered.
        const EndMomentFactors e = EndMomentTable(facts.psi, facts.psiF, k);
        f.C1 = e.C1;
        f.C3 = e.C3;
    } else if (bends && k > 0 && !facts.ownRow) {
        f.C1 = std::min(f.C1, GeneralShapeC1(facts.mMax, facts.quarters, k));
    }
    // The cantilever's rows hold loads along it, whose moment is 0 at the free end. A moment
    // applied at the free end (in the loads table, or the end moment of given end forces) or
    // within the member fills the diagram, up to uniform moment where it stands at or near the
    // free end: C1 = 1 over twice the length where the row gives 1.35. C1 is then at most the
    // closed form of the diagram mirrored about the fixed end, or 1 outside its range of k. The
    // free end's moment is the one just inside it.
    // Where the factors are read with design moments all 0 while the diagram holds the free
    // end's moment, the mirrored diagram's own largest moment is its peak (it divided by 0).
    if (m.member.SupportCase == 4 && facts.tipCap) {
        const double peak = facts.mMax != 0 ? facts.mMax : LargestOf(facts.mirrored);
        f.C1 = std::min(f.C1, k >= 0.5 && k <= 1 && peak != 0 ? GeneralShapeC1(peak, facts.mirrored, k) : 1.0);
    }
    // The typed factors are the window's 32-bit values. Through ToSingle, not a cast: g++ 12 at
    // -O3 pairs the C1 and C2 casts into one vector move and drops their rounding to float.
    if (m.member.ManualCFactors) {
        f.C1 = vb::ToSingle(m.member.ManualC1);
        f.C2 = vb::ToSingle(m.member.ManualC2);
        f.C3 = vb::ToSingle(m.member.ManualC3);
    }
    if (m.member.AltC1 && a.MyEdAbsMax != 0 && !facts.flat)
        f.C1 = vb::ToSingle(GeneralShapeC1(facts.altMMax, facts.altQuarters, kTyped));
    return f;
}

ShapeFactors FactorsUsed(const Model& m, const DiagramFacts& facts, float k) {
    const ShapeFactors f = FactorsWith(m, facts, k);
    return {ShiftMomentC1(m, f.C1), f.C2, vb::ToSingle(f.C3)};
}

void MomentFactors(Model& m) {
    const float k = m.member.LtbLengthFactor;
    const DiagramFacts facts(m);
    const ShapeFactors f = FactorsUsed(m, facts, k);
    auto& d = m.design;
    d.C1 = f.C1;
    d.C2 = f.C2;
    d.C3 = static_cast<float>(f.C3);
    // kc of 6.3.2.3 describes the moment diagram between the ends, whatever holds them: C1 read
    // as for forks (k = 1; the cantilever's rows at k/2 = 1). Read at the typed k it would make
    // a member whose ends are held more weaker for the same Mcr (C1 0.84 at k = 0.5 where
    // forks give 1.85 under the same load).
    const float forks = m.member.SupportCase == 4 ? 2.0f : 1.0f;
    const double c1Forks = k == forks ? d.C1 : FactorsUsed(m, facts, forks).C1;
    d.Kc = vb::ToSingle(vb::Div(1.0, vb::Sqr(c1Forks, "C1 must be positive. "), "C1 must be positive. "));
}

double GeneralShapeC1(double mMax, const std::array<double, 5>& q, double kGiven) {
    // The formula holds for 0.5 <= k <= 1; beyond 1 its weights turn negative and it fails.
    // A longer buckling length takes k = 1 over the length k L, as the tables do.
    const double k = std::min(kGiven, 1.0);
    const char* zeroK = "Buckling length factor must not be 0. ";
    const double a1 = 1 - k;
    const double a2 = vb::Div(5 * k * k * k, k * k, zeroK);
    const double a3 = 5 * (vb::Div(1, k, zeroK) + vb::Div(1, k, zeroK));
    const double a4 = a2;
    const float a5 = static_cast<float>(1 - k);
    const double mm = mMax * mMax;
    const double A1 = vb::Div(mm + a1 * q[0] * q[0] + a2 * q[1] * q[1] + a3 * q[2] * q[2] + a4 * q[3] * q[3] +
                                  a5 * q[4] * q[4],
                              (1 + a1 + a2 + a3 + a4 + a5) * mm);
    const double A2 = std::fabs(vb::Div(q[0] + 2 * q[1] + 3 * q[2] + 2 * q[3] + q[4], 9.0 * mMax));
    const double r = std::sqrt(std::sqrt(k * k));
    const double d = (1 - r) * A2 / 2;
    return vb::Div(vb::Sqr(r * A1 + d * d) + d, A1);
}

std::array<double, 5> QuarterPoints(const std::array<float, 51>& diagram, int j1, int j2) {
    std::array<double, 5> q{};
    for (size_t i = 0; i < q.size(); ++i) {
        const double x = j1 + (j2 - j1) * static_cast<double>(i) / 4;
        const auto lo = static_cast<size_t>(std::floor(x));
        const size_t hi = std::min<size_t>(lo + 1, 50);
        q[i] = diagram[lo] + (x - static_cast<double>(lo)) * (double(diagram[hi]) - diagram[lo]);
    }
    return q;
}

namespace {

// Whether a moment applied to the member stands at the place x/L = xl (member_ends::SamePlace):
// the diagram has two sides there.
bool MomentStandsAt(const Model& m, double xl) {
    const Loads& l = m.loadsCombined;
    const double length = m.member.MemberLength;
    if (m.loads.LoadInputMode != 1 || !(length > 0)) return false;
    for (std::size_t r = 1; r <= 8; ++r)
        if (l.PointLoadIsMoment[r] != 0 && l.PointLoad[r] != 0 && member_ends::SamePlace(l.PointLoadX[r] / length, xl, 1.0))
            return true;
    return false;
}

}  // namespace

std::array<double, 5> QuarterPoints(const Model& m, Stretch s, double start, double end) {
    return QuarterPoints(m, s, start, end, LtbMomentReader(m));
}

std::array<double, 5> QuarterPoints(const Model& m, Stretch s, double start, double end,
                                    const LtbMomentReader& moments) {
    std::array<double, 5> q{start, 0, 0, 0, end};
    if (!moments.Bends()) return q;
    for (std::size_t i = 1; i < 4; ++i) {
        const double xl = s.from + (s.to - s.from) * static_cast<double>(i) / 4;
        q[i] = moments.At(xl, -1);
        if (!MomentStandsAt(m, xl)) continue;
        const double right = moments.At(xl, 1);
        if (std::fabs(right) > std::fabs(q[i])) q[i] = right;
    }
    return q;
}

bool TabulatedShape(const Model& m, bool uniform) {
    // Springs between pinned and fixed ends blend the rows of both linearly, and the blend
    // stands for no diagram: the fixed row's C1 is read against the fixed-end moment, while the
    // spring-restrained member's diagram peaks in the span (IPE 300, 8 m, 70 %: the blend gives
    // C1 2.14 where its own diagram between forks has 1.23).
    const int16_t support = m.member.SupportCase, springs = m.member.SpringRestraintPct;
    if ((support == 3 || support == 5) && springs > 0 && springs < 100) return false;
    // A moment applied to the member adds end moments or a step that no row holds; one that a
    // support takes whole adds nothing to the member.
    const Loads& l = m.loadsCombined;
    for (size_t i = 1; i <= 8; ++i)
        if (l.PointLoadIsMoment[i] != 0 && l.PointLoadDir[i] != 0 && l.PointLoad[i] != 0 &&
            !member_ends::SupportTakesMoment(m.member.SupportCase, m.member.SpringRestraintPct, l.PointLoadX[i],
                                             m.member.MemberLength))
            return false;

    // What the load adds to the straight line between the end moments, against the row's
    // shape: the parabola 4s(1 - s) or the triangle with its apex at mid-span, both 1 there.
    const auto& diagram = m.analysis.MyDiagram;
    const double m0 = diagram[0], m50 = diagram[50];
    auto added = [&](int j) { return diagram[static_cast<size_t>(j)] - (m0 + (m50 - m0) * j / 50.0); };
    const double peak = added(25);
    if (std::fabs(peak) <= 0.01 * std::fabs(m.analysis.MyEdAbsMax)) return false;  // straight: end moments
    for (int j = 1; j < 50; ++j) {
        const double s = j / 50.0;
        const double shape = uniform ? 4 * s * (1 - s) : 1 - std::fabs(1 - 2 * s);
        if (std::fabs(added(j) - peak * shape) > 0.005 * std::fabs(peak)) return false;
    }
    return true;
}

float AlternativeC1(const Model& m, float k) {
    const auto& a = m.analysis;
    const float mMax = std::fabs(a.MyEdMax) > std::fabs(a.MyEdMin) ? static_cast<float>(a.MyEdMax) : a.MyEdMin;
    return vb::ToSingle(GeneralShapeC1(mMax, AlternativeQuarters(m), k));
}

}  // namespace velkona::CVipping
