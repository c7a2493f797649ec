// Moment, shear and deflection of a plane (loads mode) and the end-force pictures.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "graphics/diagrams/grafik.h"
#include "graphics/diagrams/offset_pen.h"
#include "graphics/diagrams/support_symbols.h"
#include "model/vbformat.h"

namespace velkona::grafik {

namespace {

using Curve = std::array<float, 51>;

std::string F1(double v) { return vb::Format(v, "#0.0"); }

// The span over the deflection, |L*1000/d|, as the text after " = l/". A deflection of more
// than twice the span would round to "0", which reads as no ratio at all: it keeps two
// significant digits instead.
std::string SpanRatioText(double L, double d) {
    const double ratio = std::fabs(L * 1000 / d);
    return vb::Format(ratio, ratio < 0.5 ? "0.0E+0" : "#0");
}

// The deflection `d` with the decimals its check line shows it with ("0.045/0.327 = "), so that
// the picture and the line read alike; one decimal where no line shows it.
std::string DeflectionText(double d, const ResultLine& line) {
    static constexpr const char* kPatterns[] = {"#0", "#0.0", "#0.00", "#0.000", "#0.0000", "#0.00000",
                                                "#0.000000", "#0.0000000", "#0.00000000", "#0.000000000"};
    std::size_t decimals = 1;
    const std::string& values = line[2];
    const std::size_t slash = values.find('/');
    if (!line[1].empty() && slash != std::string::npos) {
        const std::size_t separator = values.find_first_not_of("0123456789");
        decimals = separator < slash ? slash - separator - 1 : 0;
    }
    return vb::Format(d, kPatterns[std::min(decimals, std::size(kPatterns) - 1)]);
}

void PlainTextSettings(Canvas& pic, int16_t fillStyle) {
    pic.SetFontName("Arial");
    pic.SetFontSize(7);
    pic.SetFontBold(false);
    pic.SetFontUnderline(false);
    pic.SetFillStyle(fillStyle);
    pic.SetDrawStyle(kDrawSolid);
    pic.SetDrawWidth(1);
    pic.SetForeColor(kColorBlack);
}

// What the twin pictures of the two planes read.
struct PlaneResults {
    const char* title;
    const Curve& M;
    double Mmax;
    float Mmin, MmaxX, MminX, zero1, zero2;
    const Curve& V;
    float Vmax, Vmin, VmaxX, VminX;
    const Curve& D;
    double Dmax;
    float Dmin;
};

PlaneResults ResultsOf(const AnalysisResults& a, Plane p) {
    if (p == Plane::Z)
        return {"My/Vz/Deflection (kNm/kN/mm)", a.MyDiagram, a.MyEdMax, a.MyEdMin, a.MyEdMaxX, a.MyEdMinX,
                a.MyZeroXL1, a.MyZeroXL2, a.VzDiagram, a.VzEdMax, a.VzEdMin, a.VzEdMaxX, a.VzEdMinX,
                a.DeflZ, a.DeflZMax, a.DeflZMin};
    return {"Mz/Vy/Deflection (kNm/kN/mm)", a.MzDiagram, a.MzEdMax, a.MzEdMin, a.MzEdMaxX, a.MzEdMinX,
            a.MzZeroXL1, a.MzZeroXL2, a.VyDiagram, a.VyEdMax, a.VyEdMin, a.VyEdMaxX, a.VyEdMinX,
            a.DeflY, a.DeflYMax, a.DeflYMin};
}

// A point of a drawn curve: its place x/L and its value.
struct CurvePoint {
    double xi;
    double value;
};

// A jump of the shear under a point force at x/L = `xi`, between the diagram points `left`
// and left + 1 (the analysis gives point j the value right of the force when x_j >= a).
struct Jump {
    std::size_t left;
    double xi;
};

// The places of the point forces of the plane strictly inside the member, where its shear
// jumps: the diagram's 51 points would draw each jump as a slope across a fiftieth of the
// span. A place that shares its interval with another force is left out (the points do not
// tell the shear between the two).
std::vector<Jump> ShearJumps(const Model& m, Plane plane) {
    const double L = m.member.MemberLength;
    std::vector<Jump> jumps;
    if (!(L > 0)) return jumps;
    const LoadSums sums = SumLoads(m);
    const auto& copies = sums.PointForce[PlaneIndex(plane)];
    std::vector<std::size_t> seen(51, 0);
    for (std::size_t i = 1; i <= 8; ++i) {
        if (copies[0][i] == 0 && copies[1][i] == 0 && copies[2][i] == 0) continue;
        const double a = m.loadsUsed.PointLoadX[i];
        if (!(a > 0 && a < L)) continue;
        std::size_t right = 1;
        while (right < 50 && static_cast<double>(right) / 50.0 * L < a) ++right;
        const std::size_t left = right - 1;
        bool same = false;
        for (const Jump& j : jumps) same = same || (j.left == left && j.xi == a / L);
        if (same) continue;  // two forces at one place jump once
        ++seen[left];
        jumps.push_back({left, a / L});
    }
    std::erase_if(jumps, [&seen](const Jump& j) { return seen[j.left] > 1; });
    return jumps;
}

// The curve's points: the 51 diagram points, and at each jump the values just left and just
// right of the force, each carried on from the slope of its side's neighbouring interval
// (the shear between forces is straight under uniform loads); a side whose neighbouring
// interval holds another jump keeps its point's value.
std::vector<CurvePoint> CurvePoints(const Curve& v, const std::vector<Jump>& jumps) {
    auto jumpsIn = [&jumps](std::size_t left) {
        return std::any_of(jumps.begin(), jumps.end(), [left](const Jump& j) { return j.left == left; });
    };
    std::vector<CurvePoint> points;
    for (std::size_t j = 0; j <= 50; ++j) {
        points.push_back({static_cast<double>(j) / 50.0, v[j]});
        if (j == 50) break;
        for (const Jump& jump : jumps) {
            if (jump.left != j) continue;
            const double dxi = 1.0 / 50;
            double before = v[j], after = v[j + 1];
            if (j >= 1 && !jumpsIn(j - 1))
                before += (double(v[j]) - v[j - 1]) / dxi * (jump.xi - double(j) / 50);
            if (j + 2 <= 50 && !jumpsIn(j + 1))
                after -= (double(v[j + 2]) - v[j + 1]) / dxi * (double(j + 1) / 50 - jump.xi);
            points.push_back({jump.xi, before});
            points.push_back({jump.xi, after});
        }
    }
    return points;
}

// The curve of a band over the member 10..90: from each point to the next, then (hatch) down
// to the baseline; `scale` turns a value into its height above the baseline. At the `jumps`
// the curve stands vertical at the force's place.
void BandCurve(OffsetPen& pen, const Curve& v, double base, float scale, bool hatch,
               const std::vector<Jump>& jumps = {}) {
    if (!jumps.empty()) {
        const std::vector<CurvePoint> points = CurvePoints(v, jumps);
        auto height = [scale](double value) { return scale == 0 ? 0.0 : value * scale; };
        for (std::size_t k = 0; k + 1 < points.size(); ++k) {
            const double x1 = 10 + 80 * points[k].xi, x2 = 10 + 80 * points[k + 1].xi;
            const double y1 = height(points[k].value), y2 = height(points[k + 1].value);
            if (x1 == x2 && y1 == y2) continue;  // a force exactly on a diagram point
            pen.Line(x1, base + y1, x2, base + y2);
            if (hatch && x2 != x1) pen.Line(x2, base + y2, x2, base);
        }
        return;
    }
    const double dx = 80.0 / 50;
    for (int j = 0; j < 50; ++j) {
        const float y1 = scale == 0 ? 0.0f : v[static_cast<std::size_t>(j)] * scale;
        const float y2 = scale == 0 ? 0.0f : v[static_cast<std::size_t>(j + 1)] * scale;
        pen.Line(10 + dx * j, base + y1, 10 + dx * (j + 1), base + y2);
        if (hatch) pen.Line(10 + dx * (j + 1), base + y2, 10 + dx * (j + 1), base);
    }
}

// Where the curve takes an extreme's value, as x/L. An extreme of a sign the curve does not
// reach is 0 at the position 0, whatever the curve holds there: its label belongs where the
// curve is 0 (a cantilever's free end), and nowhere when the curve never comes to 0.
std::optional<double> ValuePlace(const Curve& v, double value, float xi) {
    if (value != 0) return xi;
    for (std::size_t j = 0; j <= 50; ++j)
        if (std::fabs(v[j]) < 0.05) return static_cast<double>(j) / 50;  // shown as 0.0
    return std::nullopt;
}

// The left-half test of a label at x/L = xi: offset + scale * xi, by band and value.
struct HalfTest {
    double offset, scale;
};

// An extreme's value beside its place on the curve: starting just right of it while that
// leaves room in the left half of the picture, else ending at it; y by the value alone.
void ValueText(OffsetPen& pen, double originX, HalfTest half, const Curve& v, double value, float xi, double y) {
    const std::optional<double> at = ValuePlace(v, value, xi);
    if (!at) return;
    const std::string t = F1(value);
    if (originX + half.offset + half.scale * *at < 50)
        pen.Text(11 + 80 * *at, y, t);
    else
        pen.TextRight(10 + 80 * *at, y, t);
}

void Band(OffsetPen& pen, double base, double tickLow, double tickHigh) {
    pen.canvas().SetForeColor(kColorBlack);
    pen.Line(10, base, 90, base);
    pen.Line(10, tickLow, 10, tickHigh);
    pen.Line(90, tickLow, 90, tickHigh);
}

// End-force mode: what the twin pictures of the two planes read.
struct EndForceResults {
    const Curve& M;
    double end1;
    float end2;
    const char* momentTitle;
    const Curve& V;
    float shear1, shear2;
    const char* shearTitle;
    double shearTextRaise;
};

EndForceResults EndForcesOf(const Model& m, Plane p) {
    const AnalysisResults& a = m.analysis;
    const Loads& l = m.loadsUsed;
    if (p == Plane::Z)
        return {a.MyDiagram, a.MyEnd1, a.MyEnd2, "Bending moment (My, kNm)", a.VzDiagram, l.EndVz[1], l.EndVz[2],
                "Shear (Vz, kN)", 0};
    return {a.MzDiagram, a.MzEnd1, a.MzEnd2, "Bending moment (Mz, kNm)", a.VyDiagram, l.EndVy[1], l.EndVy[2],
            "Shear (Vy, kN)", 2};
}

std::string EndValueText(double v) { return vb::Format(v, std::fabs(v) > 1000 ? "#0" : "#0.0"); }

// Moment or shear between the ends, x = 15..85: the curve with its hatch in the current
// colour; `sign` -1 plots positive values below the baseline.
void EndForceCurve(OffsetPen& pen, const Curve& v, double base, float sign, float peak) {
    const double dx = 70.0 / 50;
    for (int j = 0; j < 50; ++j) {
        const float y1 = peak == 0 ? 0.0f : v[static_cast<std::size_t>(j)] * sign * 10 / peak;
        const float y2 = peak == 0 ? 0.0f : v[static_cast<std::size_t>(j + 1)] * sign * 10 / peak;
        pen.Line(15 + dx * j, base + y1, 15 + dx * (j + 1), base + y2);
        pen.Line(15 + dx * (j + 1), base + y2, 15 + dx * (j + 1), base);
    }
}

// The end values in black beside the curve's ends, `raise` above them.
void EndValues(OffsetPen& pen, double base, float sign, float peak, double v1, double v2, double raise) {
    pen.canvas().SetForeColor(kColorBlack);
    auto height = [&](double end) { return peak == 0 ? 0.0 : sign * end / peak * 10; };
    pen.TextRight(14, base + height(v1) + raise, EndValueText(v1));
    pen.Text(86, base + height(v2) + raise, EndValueText(v2));
}

// The band's frame and baseline in black.
void EndForceFrame(OffsetPen& pen, double base) {
    pen.canvas().SetForeColor(kColorBlack);
    pen.Box(15, base - 10, 85, base + 10);
    pen.Line(15, base, 85, base);
}

void FramedTitle(OffsetPen& pen, double x, double y, const char* title) {
    pen.canvas().SetForeColor(kColorBlue);
    pen.Text(x, y, title);
    pen.canvas().SetForeColor(kColorBlack);
}

}  // namespace

void DrawMomentShearDeflectionDiagram(const Model& m, Canvas& pic, Plane plane, double originX, double originY) {
    const PlaneResults r = ResultsOf(m.analysis, plane);
    PlainTextSettings(pic, kFillTransparent);
    pic.Scale(0, 100, 100, 0);
    pic.Cls();
    OffsetPen pen(pic, originX, originY);
    pic.SetFontUnderline(true);
    pen.Text(2, 99, r.title);
    pic.SetFontUnderline(false);

    // Moment: positive (sagging) downwards, the peak 12 below or above the baseline 76.
    double peak = r.Mmax > -r.Mmin ? r.Mmax : -r.Mmin;
    if (peak == 0) peak = 0.001;
    Band(pen, 76, 63, 90);
    pic.SetForeColor(kColorBlue);
    pen.Text(6, 78, "M");
    BandCurve(pen, r.M, 76, static_cast<float>(-12 / peak), true);
    const float L = m.member.MemberLength;
    auto zeroText = [L](float xi) { return "x=" + vb::Format(static_cast<double>(L) * xi, "#0.000 m"); };
    if (r.zero1 != 0) pen.Text(10 + 80 * r.zero1, 82, zeroText(r.zero1));
    if (r.zero2 != 0) pen.TextRight(10 + 80 * r.zero2, 82, zeroText(r.zero2));
    ValueText(pen, originX, {11, 90}, r.M, r.Mmax, r.MmaxX, 76 - 12 * r.Mmax / peak);
    ValueText(pen, originX, {11, 80}, r.M, r.Mmin, r.MminX, 76 + 5 + 12 * std::fabs(r.Mmin) / peak);

    // Shear: positive upwards about the baseline 41.
    Band(pen, 41, 28, 54);
    pic.SetForeColor(kColorRed);
    pen.Text(6, 43, "V");
    float vpeak = r.Vmax > -r.Vmin ? r.Vmax : -r.Vmin;
    if (vpeak == 0) vpeak = 0.0001f;
    BandCurve(pen, r.V, 41, 12 / vpeak, true, ShearJumps(m, plane));
    ValueText(pen, originX, {11, 90}, r.V, r.Vmin, r.VminX, 41 - 12 * std::fabs(r.Vmin) / vpeak);
    ValueText(pen, originX, {6, 80}, r.V, r.Vmax, r.VmaxX, 41 + 5 + 12 * std::fabs(r.Vmax) / vpeak);

    // Deflection, in black, 10 units for its peak; the baseline drops to 10 without a
    // downward deflection so that an upward one has room.
    pic.SetForeColor(kColorBlack);
    const double o = r.Dmax > 0 ? 0 : -10;
    pen.Line(10, 20 + o, 90, 20 + o);
    pen.Line(10, 10, 10, 20);
    pen.Line(90, 10, 90, 20);
    const double dpeak = r.Dmax > -r.Dmin ? r.Dmax : -r.Dmin;
    BandCurve(pen, r.D, 20 + o, dpeak == 0 ? 0.0f : static_cast<float>(-10 / dpeak), false);
    const double d = r.Dmax > std::fabs(r.Dmin) ? r.Dmax : r.Dmin;
    const ResultLine& line = plane == Plane::Z ? m.analysis.DeflZText : m.analysis.DeflYText;
    std::string t = "Deflection: " + DeflectionText(d, line) + " mm  = l/";
    if (d != 0) t += SpanRatioText(L, d);
    pen.Text(20, 8, t);
}

void DrawAxialForceDiagram(const Model& m, Canvas& pic, double originX, double originY) {
    PlainTextSettings(pic, kFillSolid);
    pic.Scale(0, 400, 1000, 0);
    pic.Cls();
    OffsetPen pen(pic, originX, originY);
    pic.SetForeColor(kColorBlue);
    pic.SetFillColor(kColorBlue);
    pen.Box(250, 150, 750, 158);
    pic.SetForeColor(kColorBlack);
    pic.SetFillColor(kColorBlack);
    const int16_t sc = m.member.SupportCase;
    DrawSupports(pen, AxialForceSupports(), sc);

    const double nEd = m.analysis.NEd;
    if (nEd != 0 && sc >= 0 && sc <= 5) {
        const bool left = sc <= 2, compression = nEd > 0;
        // The arrow points towards the member in compression, away from it in tension.
        const double shaftFrom = left ? 60 : 800, shaftTo = left ? 200 : 940;
        pen.Line(shaftFrom, 150, shaftTo, 150);
        const double tip = compression ? (left ? 200 : 800) : (left ? 60 : 940);
        const double back = tip == 200 || tip == 940 ? -1 : 1;  // the head's base lies behind the tip
        for (int i = 1; i <= 25; ++i) pen.Line(tip + back * i, 150 + 0.5 * i, tip + back * i, 150 - 0.5 * i);
        pen.Text(left ? (compression ? 80 : 100) : 840, 130, F1(std::fabs(nEd)));
    }
    pen.Title(10, 225, " Axial force (kN) ", 9, kColorBlue);
}

void DrawEndForceMomentShearDiagram(const Model& m, Canvas& pic, Plane plane, double originX, double originY) {
    const EndForceResults r = EndForcesOf(m, plane);
    PlainTextSettings(pic, kFillTransparent);
    pic.Scale(0, 70, 100, 0);
    pic.Cls();
    OffsetPen pen(pic, originX, originY);

    pic.SetForeColor(kColorRed);
    const float mmax = static_cast<float>(std::fabs(r.end1) > std::fabs(r.end2) ? std::fabs(r.end1) : std::fabs(r.end2));
    EndForceCurve(pen, r.M, 55, -1, mmax);
    FramedTitle(pen, 15, 44, r.momentTitle);
    EndValues(pen, 55, -1, mmax, r.end1, r.end2, 2);
    EndForceFrame(pen, 55);

    FramedTitle(pen, 15, 9, r.shearTitle);
    const float vmax = std::fabs(r.shear1) > std::fabs(r.shear2) ? std::fabs(r.shear1) : std::fabs(r.shear2);
    pic.SetForeColor(kColorGreen);
    EndForceCurve(pen, r.V, 20, 1, vmax);
    EndValues(pen, 20, 1, vmax, r.shear1, r.shear2, r.shearTextRaise);
    EndForceFrame(pen, 20);
}

}  // namespace velkona::grafik
