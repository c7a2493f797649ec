// Extremes, moment-shape values, deflection check, end-force mode and governing moments.
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/cmoment.h"
#include "analysis/cmoment_internal.h"
#include "model/ratio_values.h"
#include "model/vbformat.h"

namespace velkona::CMoment {

namespace {

constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

// Largest and smallest value seen, with the position where each was first reached.
struct Extreme {
    double max = 0, min = 0;
    float maxX = 0, minX = 0;
    void See(double v, float x) {
        if (v > max) {
            max = v;
            maxX = x;
        }
        if (v < min) {
            min = v;
            minX = x;
        }
    }
};

double LargerMagnitude(double a, double b) { return std::abs(a) > std::abs(b) ? std::abs(a) : std::abs(b); }

// Ratio of the end moments: the smaller magnitude over the larger, within -1..1.
double EndMomentRatio(double end1, double end2) {
    double psi = 0;
    if (std::abs(end2) > std::abs(end1))
        psi = end1 == 0 ? 0.0 : end1 / end2;
    else
        psi = end2 == 0 ? 0.0 : end2 / end1;
    return std::clamp(psi, -1.0, 1.0);
}

struct Shape {
    int16_t linear = kFalse, spanGoverns = kFalse, uniform = kFalse, mixed = kFalse;
    double psi = 0, alphaS = 0;
    float alphaH = 0;
};

// The span extreme of x/L = 0.24..0.76: its point (0 when all are 0) and value, the first of
// equal magnitudes.
int SpanExtreme(const std::array<float, 51>& M, double& ms) {
    ms = 0;
    int jmax = 0;
    for (int j = 12; j <= 38; ++j) {
        if (std::abs(M[static_cast<std::size_t>(j)]) > std::abs(ms)) {
            ms = M[static_cast<std::size_t>(j)];
            jmax = j;
        }
    }
    return jmax;
}

// Whether the diagram is curved from its span extreme to its last point like that of a
// distributed load: straight inside a band of a tenth of the change means concentrated loads.
// Where the diagram ends at the level of its span extreme, not 0, the band has no width: it is
// curved only where it leaves that level by more than the rounding of its values (a constant
// moment carries no load at all). A diagram of no moment keeps the distributed load's reading.
// jmax: the point of M's span extreme (SpanExtreme).
bool CurvedTowardLastPoint(const std::array<float, 51>& M, int jmax) {
    const double end = M[50];
    const double mj = M[static_cast<std::size_t>(jmax)];
    const double rounding = 1e-6 * std::max(std::abs(end), std::abs(mj));
    if (rounding > 0 && std::abs(end - mj) <= rounding) {
        const double mq = M[static_cast<std::size_t>(vb::CInt16((jmax + 50) / 2.0))];
        return std::abs(mq - (end + mj) / 2) > rounding;
    }
    const float s2 = static_cast<float>((end - mj) / (50 - jmax));
    const float c2 = static_cast<float>((end + mj) / 2);
    const double h2 = ((jmax + 50) / 2.0 - jmax) * 0.2 * s2;
    const float lo = static_cast<float>(std::min(c2 - h2, c2 + h2));
    const float hi = static_cast<float>(std::max(c2 - h2, c2 + h2));
    const int q2 = vb::CInt16((jmax + 50) / 2.0);
    const float mq = M[static_cast<std::size_t>(q2)];
    return !(lo < mq && mq < hi);
}

// Moment-shape values of EN 1993-1-1 Table B.3 for one diagram. For My the span moment Ms
// is the mid-span value and the linear test includes its bounds; for Mz Ms is the largest
// span value of x/L = 0.24..0.76 and the test is strict.
Shape MomentShape(const std::array<float, 51>& M, double end1, double end2, double mid, bool isMy) {
    Shape s;
    double ms = 0;
    const int jmax = SpanExtreme(M, ms);
    if (isMy) ms = mid;

    // The shape is read toward both ends, so that a member and its mirror image read alike: a
    // diagram curved toward either end counts as from a distributed load, and one curved
    // toward one end and straight toward the other is mixed.
    std::array<float, 51> reversed;
    std::reverse_copy(M.begin(), M.end(), reversed.begin());
    double msReversed = 0;
    const bool curved2 = CurvedTowardLastPoint(M, jmax),
               curved1 = CurvedTowardLastPoint(reversed, SpanExtreme(reversed, msReversed));
    s.uniform = (curved1 || curved2) ? kTrue : kFalse;
    s.mixed = curved1 != curved2 ? kTrue : kFalse;

    s.spanGoverns = (std::abs(mid) > std::abs(end1) && std::abs(mid) > std::abs(end2)) ? kTrue : kFalse;

    if (end1 != 0 || end2 != 0) {
        const double d = isMy ? end2 - end1 : static_cast<double>(static_cast<float>(end2 - end1));
        const double a = end1 + 0.3 * d, b = end1 + 0.7 * d;
        const double lo3 = std::min(a, b), hi3 = std::max(a, b);
        const bool inside = isMy ? (lo3 <= mid && mid <= hi3) : (lo3 < mid && mid < hi3);
        s.linear = inside ? kTrue : kFalse;
    }

    s.psi = EndMomentRatio(end1, end2);

    // Both ratios are derived in every run; the one of the branch not taken is 0.
    const double mh = std::abs(end1) > std::abs(end2) ? end1 : end2;
    if (s.spanGoverns == kTrue)
        s.alphaH = static_cast<float>(ms == 0 ? 0.0 : mh / ms);
    else
        s.alphaS = mh == 0 ? 0.0 : ms / mh;
    return s;
}

// Zero crossing of M between the points from..to+1 (the last one found), interpolated, x/L.
float ZeroCrossing(const std::array<float, 51>& M, int from, int to) {
    int found = 0;
    for (int j = from; j <= to; ++j) {
        const double a = M[static_cast<std::size_t>(j)], b = M[static_cast<std::size_t>(j + 1)];
        if ((b > a && a <= 0 && b >= 0) || (b < a && a >= 0 && b <= 0)) found = j;
    }
    if (found == 0) return 0;
    const double a = M[static_cast<std::size_t>(found)], b = M[static_cast<std::size_t>(found + 1)];
    return static_cast<float>(std::abs(a) / std::abs(b - a) / 50 + found / 50.0);
}

// The diagram as its shape is read: a cantilever's last point holds what lies beyond a moment
// applied at its free end (0), the member carries the moment just inside it, as typed end
// forces give it. That is the last point's value carried out with the mean shear of the last
// interval (the cantilever's shear is -dM/dx), exact under a uniform load.
std::array<float, 51> ShapeDiagram(const AnalysisResults& a, bool zPlane, double L, bool momentAtFreeEnd) {
    const std::array<float, 51>& M = zPlane ? a.MyDiagram : a.MzDiagram;
    std::array<float, 51> d = M;
    if (momentAtFreeEnd) d[50] = static_cast<float>(M[49] - L / 50 * IntervalMeanShear(a, zPlane, 49));
    return d;
}

// End, mid-span and shape values of both moment diagrams, from the design diagrams.
void DiagramShapes(const Model& m, AnalysisResults& a) {
    const int16_t supportCase = m.member.SupportCase;
    const double L = m.member.MemberLength;
    const std::array<float, 51> my = ShapeDiagram(a, true, L, MomentAtFreeEnd(m, true));
    const std::array<float, 51> mz = ShapeDiagram(a, false, L, MomentAtFreeEnd(m, false));
    a.MyEnd1 = my[0];
    a.MyMid = my[25];
    a.MyEnd2 = my[50];
    a.MzEnd1 = mz[0];
    a.MzMid = mz[25];
    a.MzEnd2 = mz[50];

    a.MyZeroXL1 = a.MyZeroXL2 = a.MzZeroXL1 = a.MzZeroXL2 = 0;
    if (supportCase == 1 || supportCase == 2 || supportCase == 3 || supportCase == 5) {
        a.MyZeroXL1 = ZeroCrossing(a.MyDiagram, 1, 25);
        a.MyZeroXL2 = ZeroCrossing(a.MyDiagram, 25, 49);
        a.MzZeroXL1 = ZeroCrossing(a.MzDiagram, 1, 25);
        a.MzZeroXL2 = ZeroCrossing(a.MzDiagram, 25, 49);
    }

    a.MyEdAbsMax = LargerMagnitude(a.MyEdMax, a.MyEdMin);
    a.MzEdAbsMax = LargerMagnitude(a.MzEdMax, a.MzEdMin);

    const Shape sy = MomentShape(my, a.MyEnd1, a.MyEnd2, a.MyMid, true);
    a.MyLinearShape = sy.linear;
    a.MySpanGoverns = sy.spanGoverns;
    a.MyUniformShape = sy.uniform;
    a.MyMixedShape = sy.mixed;
    a.PsiMy = sy.psi;
    a.AlphaSMy = sy.alphaS;
    a.AlphaHMy = sy.alphaH;
    const Shape sz = MomentShape(mz, a.MzEnd1, a.MzEnd2, a.MzMid, false);
    a.MzLinearShape = sz.linear;
    a.MzSpanGoverns = sz.spanGoverns;
    a.MzUniformShape = sz.uniform;
    a.MzMixedShape = sz.mixed;
    a.PsiMz = sz.psi;
    a.AlphaSMz = sz.alphaS;
    a.AlphaHMz = sz.alphaH;
}

void StoreExtremes(AnalysisResults& a, const Extreme& vz, const Extreme& my, const Extreme& vy, const Extreme& mz) {
    a.VzEdMax = static_cast<float>(vz.max);
    a.VzEdMin = static_cast<float>(vz.min);
    a.VzEdMaxX = vz.maxX;
    a.VzEdMinX = vz.minX;
    a.MyEdMax = my.max;
    a.MyEdMin = static_cast<float>(my.min);
    a.MyEdMaxX = my.maxX;
    a.MyEdMinX = my.minX;
    a.VyEdMax = static_cast<float>(vy.max);
    a.VyEdMin = static_cast<float>(vy.min);
    a.VyEdMaxX = vy.maxX;
    a.VyEdMinX = vy.minX;
    a.MzEdMax = mz.max;
    a.MzEdMin = static_cast<float>(mz.min);
    a.MzEdMaxX = mz.maxX;
    a.MzEdMinX = mz.minX;
}

// One plane of the deflection check; nothing when the plane has no deflection.
void CheckPlane(double dMaxSeen, double dMinSeen, double L, int16_t n, float irLimit, const char* formula,
                std::array<std::string, 5>& text, int16_t& color) {
    if (dMinSeen == 0 && dMaxSeen == 0) return;
    const float limit = detail::Store(vb::Div(L * 1000, n, "Deflection limit L/n must have n greater than 0. "));
    // On equal magnitudes the minimum governs; the value keeps its sign.
    const double d = dMaxSeen > std::abs(dMinSeen) ? dMaxSeen : dMinSeen;
    const float ir = detail::Store(std::abs(vb::Div(d, limit, "Deflection limit must be greater than 0. ")));
    text[1] = formula;
    // The line reads as its arithmetic: the deflection's size over the limit (the diagram shows
    // which way it goes).
    const RatioTerm values = Quotient(std::abs(d), limit);
    text[2] = RatioValues({&values, 1}, ir) + " = ";
    text[3] = vb::Format(ir, "0.00");
    WriteVerdict(text, color, ir, irLimit);
}

}  // namespace

bool MomentAtFreeEnd(const Model& m, bool zPlane) {
    const Loads& l = m.loads;
    if (m.member.SupportCase != 4 || l.LoadInputMode != 1) return false;
    for (std::size_t i = 1; i <= 8; ++i)
        if (l.PointLoadIsMoment[i] != 0 && l.PointLoad[i] != 0 && (l.PointLoadDir[i] != 0) == zPlane &&
            l.PointLoadX[i] >= m.member.MemberLength)
            return true;
    return false;
}

double IntervalMeanShear(const AnalysisResults& a, bool zPlane, int i) {
    const std::array<float, 51>& V = zPlane ? a.VzDiagram : a.VyDiagram;
    // The two points whose shear the interval reads (at an end the next interval's), just left
    // and just right of each: the point's own value where it does not step.
    const int first = i == 0 ? 1 : i == 49 ? 48 : i;
    struct Sides {
        double left, right;
    };
    std::array<Sides, 2> p;
    for (std::size_t k = 0; k < 2; ++k) {
        const double v = V[static_cast<std::size_t>(first) + k];
        p[k] = {v, v};
    }
    for (std::size_t s = 0; s < static_cast<std::size_t>(a.DiagramSteps); ++s) {
        const auto& step = a.DiagramStepAt[s];
        const int k = step.point - first;
        if (k == 0 || k == 1) p[static_cast<std::size_t>(k)] = zPlane ? Sides{step.vzLeft, step.vzRight} : Sides{step.vyLeft, step.vyRight};
    }
    // At an end the line through the next interval's two ends, from the inner point's side
    // toward the end; where the inner point does not step, in the arithmetic of the same line
    // through its value.
    if (i == 0)
        return p[0].left == p[0].right ? 1.5 * p[0].left - 0.5 * p[1].left : p[0].left - 0.5 * (p[1].left - p[0].right);
    if (i == 49)
        return p[1].left == p[1].right ? 1.5 * p[1].right - 0.5 * p[0].right : p[1].right + 0.5 * (p[1].left - p[0].right);
    return (p[0].right + p[1].left) / 2;
}

void FindMaxima(Model& m) {
    auto& a = m.analysis;
    Extreme vz, my, vy, mz, dz, dy;
    for (int j = 0; j <= 50; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        const float x = static_cast<float>(detail::kDiagramXi[jj]);  // j/50
        vz.See(a.VzDiagram[jj], x);
        my.See(a.MyDiagram[jj], x);
        vy.See(a.VyDiagram[jj], x);
        mz.See(a.MzDiagram[jj], x);
        dz.See(a.DeflZ[jj], 0);
        dy.See(a.DeflY[jj], 0);
    }
    const int last = LastMemberStation(m);
    for (int k = 0; k <= last; ++k) {
        if (detail::SupportSideStation(a, k)) continue;
        const auto kk = static_cast<std::size_t>(k);
        const float x = a.StationXL[kk];
        vz.See(a.VzEdSt[kk], x);
        my.See(a.MyEdSt[kk], x);
        vy.See(a.VyEdSt[kk], x);
        mz.See(a.MzEdSt[kk], x);
    }
    // Where a point load steps a diagram, the side its point does not hold (a diagram it does
    // not step has the point's value, seen already, on both sides).
    for (std::size_t s = 0; s < static_cast<std::size_t>(a.DiagramSteps); ++s) {
        const auto& step = a.DiagramStepAt[s];
        const float x = static_cast<float>(step.point / 50.0);
        const auto see = [x](Extreme& e, float left, float right) {
            if (left == right) return;
            e.See(left, x);
            e.See(right, x);
        };
        see(my, step.myLeft, step.myRight);
        see(mz, step.mzLeft, step.mzRight);
        see(vz, step.vzLeft, step.vzRight);
        see(vy, step.vyLeft, step.vyRight);
    }
    StoreExtremes(a, vz, my, vy, mz);
    a.DeflZMax = dz.max;
    a.DeflZMin = static_cast<float>(dz.min);
    a.DeflYMax = dy.max;
    a.DeflYMin = static_cast<float>(dy.min);
    a.DeflZAbs = static_cast<float>(LargerMagnitude(a.DeflZMax, a.DeflZMin));
    a.DeflYAbs = static_cast<float>(LargerMagnitude(a.DeflYMax, a.DeflYMin));
    DiagramShapes(m, a);
}

void DeflectionCheck(Model& m) {
    auto& a = m.analysis;
    ClearResultLine(a.DeflYText);
    ClearResultLine(a.DeflZText);
    const double L = m.member.MemberLength;
    const int16_t n = m.comb.DeflectionLimit;
    const float irLimit = m.comb.IRLimit;
    CheckPlane(a.DeflZMax, a.DeflZMin, L, n, irLimit, "IR = dz/dzMax = ", a.DeflZText, a.DeflZColor);
    CheckPlane(a.DeflYMax, a.DeflYMin, L, n, irLimit, "IR = dy/dyMax = ", a.DeflYText, a.DeflYColor);
}

void InterpolateEndForces(Model& m) {
    auto& a = m.analysis;
    const auto& l = m.loads;
    a.MzEnd1 = l.EndMz[1];
    a.MzEnd2 = l.EndMz[2];
    a.MyEnd1 = l.EndMy[1];
    a.MyEnd2 = l.EndMy[2];
    a.MyEdSt.fill(0);
    a.MzEdSt.fill(0);
    a.VyEdSt.fill(0);
    a.VzEdSt.fill(0);
    auto line = [](const std::array<float, 3>& end, float xl) {
        return static_cast<double>(detail::Store((double(end[2]) - end[1]) * xl + end[1]));
    };
    for (int k = 0; k <= a.LastStation; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        const float xl = a.StationXL[kk];
        a.MzEdSt[kk] = static_cast<float>(line(l.EndMz, xl));
        a.MyEdSt[kk] = line(l.EndMy, xl);
        a.VyEdSt[kk] = line(l.EndVy, xl);
        a.VzEdSt[kk] = line(l.EndVz, xl);
    }
}

void DiagramsFromEndForces(Model& m) {
    auto& a = m.analysis;
    const auto& l = m.loads;
    auto step = [](const std::array<float, 3>& end) { return detail::Store((double(end[2]) - end[1]) / 50); };
    const float dMz = step(l.EndMz), dMy = step(l.EndMy), dVz = step(l.EndVz), dVy = step(l.EndVy);
    // Each maximum starts at the value at end 1, each minimum at 0.
    Extreme vz, my, vy, mz;
    vz.max = l.EndVz[1];
    my.max = l.EndMy[1];
    vy.max = l.EndVy[1];
    mz.max = l.EndMz[1];
    for (int j = 0; j <= 50; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        const float x = static_cast<float>(j / 50.0);
        a.VzDiagram[jj] = detail::Store(l.EndVz[1] + double(j) * dVz);
        a.MyDiagram[jj] = detail::Store(l.EndMy[1] + double(j) * dMy);
        a.VyDiagram[jj] = detail::Store(l.EndVy[1] + double(j) * dVy);
        a.MzDiagram[jj] = detail::Store(l.EndMz[1] + double(j) * dMz);
        vz.See(a.VzDiagram[jj], x);
        my.See(a.MyDiagram[jj], x);
        vy.See(a.VyDiagram[jj], x);
        mz.See(a.MzDiagram[jj], x);
    }
    StoreExtremes(a, vz, my, vy, mz);

    // Given end forces carry no deflections: no line of an earlier load set stays.
    a.DeflY.fill(0);
    a.DeflZ.fill(0);
    a.DeflYMax = a.DeflZMax = 0;
    a.DeflYMin = a.DeflZMin = 0;
    a.DeflYAbs = a.DeflZAbs = 0;
    a.DeflYDesignAbs = a.DeflZDesignAbs = 0;
    ClearResultLine(a.DeflYText);
    ClearResultLine(a.DeflZText);

    DiagramShapes(m, a);
}

void SetGoverningMoments(Model& m) {
    auto& a = m.analysis;
    const double my = std::abs(a.MyEdMax) > std::abs(a.MyEdMin) ? a.MyEdMax : double(a.MyEdMin);
    a.MyEdMember = my;
    a.MyEdGov = static_cast<float>(my);
    a.MzEdGov = static_cast<float>(LargerMagnitude(a.MzEdMax, a.MzEdMin));
}

}  // namespace velkona::CMoment
