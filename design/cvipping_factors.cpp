// Moment-shape factors C1, C2, C3 and kc for the elastic critical moment.
#include <algorithm>
#include <array>
#include <cmath>

#include "design/cvipping.h"
#include "design/shift_moment.h"
#include "model/vberror.h"

namespace velkona::CVipping {
namespace {

// One tabulated base row: each factor at k = 1.0 and at k = 0.5.
struct RowValues {
    double c1At1, c1At05, c2At1, c2At05, c3At1, c3At05;
};

RowValues Row(BaseRow row) {
    switch (row) {
    case BaseRow::Pq: return {1.12, 0.97, 0.45, 0.36, 0.525, 0.478};
    case BaseRow::Pp: return {1.35, 1.05, 0.59, 0.48, 0.411, 0.338};
    case BaseRow::PpSpring: return {1.35, 1.07, 0.59, 0.432, 0.411, 0.338};
    case BaseRow::Fq: return {2.578, 0.712, 1.562, 0.652, 0.753, 1.070};
    case BaseRow::Fp: return {1.565, 0.938, 1.267, 0.715, 2.645, 4.805};
    }
    return {};
}

// Straight line in k through the values at k = 1.0 and k = 0.5.
double OnK(double v1, double v05, double k) { return v1 - ((1.0 - k) / 0.5) * (v1 - v05); }

ShapeFactors Blend(double wa, const ShapeFactors& a, double wb, const ShapeFactors& b) {
    return {wa * a.C1 + wb * b.C1, wa * a.C2 + wb * b.C2, wa * a.C3 + wb * b.C3};
}

// The end-moment ratios at the band ends of the segment table, from psi = 1 down to -1.
constexpr std::array<double, 9> kPsiNodes{1.0, 0.75, 0.5, 0.25, 0.0, -0.25, -0.5, -0.75, -1.0};
constexpr std::array<double, 9> kC1At1{1.00, 1.14, 1.31, 1.52, 1.77, 2.06, 2.35, 2.60, 2.60};
constexpr std::array<double, 9> kC1At05{1.05, 1.19, 1.37, 1.60, 1.86, 2.15, 2.42, 2.45, 2.45};

std::array<double, 9> C3At1(double psiF) {
    if (psiF <= 0) return {1, 1, 1, 1, 1, 1, 1, 1, -psiF};
    return {1, 1, 1, 1, 1, 0.85, 1.3 - 1.2 * psiF, 0.55 - psiF, -psiF};
}

std::array<double, 9> C3At05(double psiF) {
    if (psiF <= 0) return {1.019, 1.017, 1, 1, 1, 1, 0.95, 0.85, 0.125 - 0.7 * psiF};
    return {1.019, 1.017, 1, 1, 1, 0.65, 0.77 - psiF, 0.35 - psiF, -0.125 - 0.7 * psiF};
}

// Linear in psi within the band that holds psi; each band is closed at its lower end.
double InBand(const std::array<double, 9>& nodes, double psi) {
    size_t upper = 0;
    while (upper < 7 && psi < kPsiNodes[upper + 1]) ++upper;
    const double lower = kPsiNodes[upper + 1];
    const double t = (psi - lower) / 0.25;
    return nodes[upper + 1] + t * (nodes[upper] - nodes[upper + 1]);
}

}  // namespace

ShapeFactors BaseRowFactors(BaseRow row, double k) {
    const RowValues r = Row(row);
    return {OnK(r.c1At1, r.c1At05, k), OnK(r.c2At1, r.c2At05, k), OnK(r.c3At1, r.c3At05, k)};
}

void MomentFactors(Model& m) {
    const auto& a = m.analysis;
    const bool uniform = a.MyUniformShape != 0;
    const double s = m.member.SpringRestraintPct / 100.0;
    double k = m.member.LtbLengthFactor;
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
    case 4: {
        // A cantilever's buckling length factor refers to twice its length in the tables.
        k = k / 2;
        const bool spanLike = std::fabs(a.MyMid) > 1.2 * std::fabs(a.MyEnd1 + a.MyEnd2) / 2;
        f = BaseRowFactors(spanLike ? BaseRow::Pq : BaseRow::Pp, k);
        break;
    }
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
    // The rows hold two diagrams only: a uniform load alone and one point load at mid-span
    // alone. Any other diagram (several point loads, an off-centre or partial load, a mix,
    // an applied moment) takes at most the closed-form C1 of its own diagram: equal loads at
    // 0.2 L and 0.4 L would otherwise take the point-load row's 1.35 (their diagram gives
    // about 1.30), loads at the quarter points the uniform row's 1.12 (about 1.04), end
    // moments alone 1.35 even for uniform moment (1.0). The closed form lies up to 8 % below
    // the rows' values for their own diagrams, so those keep the rows. The cantilever's rows
    // are read at k/2 and the closed form does not hold for it.
    if (m.member.SupportCase != 4 && k > 0 && a.MyEdAbsMax != 0 && !TabulatedShape(m, uniform)) {
        const double mMax = std::fabs(a.MyEdMax) > std::fabs(a.MyEdMin) ? a.MyEdMax : static_cast<double>(a.MyEdMin);
        f.C1 = std::min(f.C1, GeneralShapeC1(mMax, QuarterPoints(a.MyDiagram, 0, 50), k));
    }
    auto& d = m.design;
    d.C1 = f.C1;
    d.C2 = f.C2;
    d.C3 = vb::ToSingle(f.C3);
    if (m.member.ManualCFactors) {
        d.C1 = static_cast<float>(m.member.ManualC1);
        d.C2 = static_cast<float>(m.member.ManualC2);
        d.C3 = static_cast<float>(m.member.ManualC3);
    }
    if (m.member.AltC1 && a.MyEdAbsMax != 0) d.C1 = AlternativeC1(m);
    d.C1 = ShiftMomentC1(m, d.C1);
    d.Kc = vb::ToSingle(vb::Div(1.0, vb::Sqr(d.C1, "C1 must be positive. "), "C1 must be positive. "));
}

double GeneralShapeC1(double mMax, const std::array<double, 5>& q, double k) {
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

bool TabulatedShape(const Model& m, bool uniform) {
    const Loads& l = m.loadsUsed;
    for (size_t i = 1; i <= 8; ++i)
        if (l.PointLoadIsMoment[i] != 0 && l.PointLoadDir[i] != 0 && l.PointLoad[i] != 0) return false;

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

float AlternativeC1(Model& m) {
    const auto& a = m.analysis;
    const float mMax = std::fabs(a.MyEdMax) > std::fabs(a.MyEdMin) ? static_cast<float>(a.MyEdMax) : a.MyEdMin;
    const std::array<double, 5> q{a.MyDiagram[0], a.MyDiagram[12], a.MyDiagram[25], a.MyDiagram[38], a.MyDiagram[50]};
    return vb::ToSingle(GeneralShapeC1(mMax, q, m.member.LtbLengthFactor));
}

EndMomentFactors EndMomentTable(double psi, double psiF, double k) {
    const double c1At1 = InBand(kC1At1, psi);
    const double c1At05 = InBand(kC1At05, psi);
    const double c3At1 = InBand(C3At1(psiF), psi);
    const double c3At05 = static_cast<float>(InBand(C3At05(psiF), psi));
    const double w = (k - 0.5) / 0.5;
    EndMomentFactors r;
    r.C1 = c1At05 + w * (c1At1 - c1At05);
    r.C3 = vb::ToSingle(c3At05 + w * (c3At1 - c3At05));
    return r;
}

}  // namespace velkona::CVipping
