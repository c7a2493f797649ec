// The load pictures of the two planes and the sums they are drawn from.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "graphics/diagrams/grafik.h"
#include "graphics/diagrams/offset_pen.h"
#include "graphics/diagrams/support_symbols.h"
#include "model/member_ends.h"
#include "model/vbformat.h"

namespace velkona::grafik {

namespace {

constexpr int kBasicLoads = 5;

// Load case index of a case field: exactly 0 is G, exactly 1 Q1, anything else Q2.
std::size_t CaseIndex(double loadCase) { return loadCase == 0 ? 0 : (loadCase == 1 ? 1 : 2); }
const char* CaseLabel(double loadCase) {
    static const char* const kLabels[3] = {"(G)", "(Q1)", "(Q2)"};
    return kLabels[CaseIndex(loadCase)];
}

std::string F1(double v) { return vb::Format(v, "#0.0"); }

// What differs between the z and the y picture.
struct PlaneTraits {
    std::size_t uniformSums;  // first of the three uniform sums in LoadTotal
    double uniformStep;       // rise after the uniform block
    double titleRaise;        // rise before the title "Lateral Load"
    bool axialSketch;
};
PlaneTraits TraitsOf(Plane p) {
    if (p == Plane::Z) return {6, 100, 20, true};
    return {3, 120, 0, false};
}

struct LoadPicture {
    const Model& m;
    const Loads& l;
    const LoadSums& sums;
    std::size_t plane;
    OffsetPen pen;
    float L;
    bool drewLoad = false;

    double X(double p) const { return 100 + 800 * p / L; }

    void Member() {
        Canvas& c = pen.canvas();
        c.SetForeColor(kColorBlue);
        c.SetFillColor(kColorBlue);
        pen.Box(100, 150, 900, 170);
        c.SetForeColor(kColorBlack);
        c.SetFillColor(kColorBlack);
        DrawSupports(pen, LoadPictureSupports(), m.member.SupportCase);
    }

    void LengthAxis() {
        pen.Line(100, 100, 950, 100);
        pen.Line(950, 100, 930, 80);
        pen.Line(950, 100, 930, 120);
        pen.Circle(100, 100, 6);
        pen.Text(950, 80, "x");
        pen.Line(100, 120, 100, 75);
        pen.Line(500, 100, 500, 75);
        pen.Line(900, 100, 900, 75);
        for (int i = 1; i <= 9; ++i)
            if (i != 5) pen.Line(100 + 80 * i, 100, 100 + 80 * i, 85);
        pen.TextCentred(500, 60, vb::Format(m.member.MemberLength, "#0.000"));
    }

    // Returns the rise: the block's step when drawn, else 0.
    double UniformBlock(double y, const PlaneTraits& t) {
        const float g = sums.LoadTotal[t.uniformSums], q1 = sums.LoadTotal[t.uniformSums + 1],
                    q2 = sums.LoadTotal[t.uniformSums + 2];
        if (g == 0 && q1 == 0 && q2 == 0) return 0;
        drewLoad = true;
        pen.canvas().SetFillColor(kColorGrey);
        pen.Box(100, y, 900, y + 40);
        std::string text;
        if (g != 0) text = F1(g) + "(G)";
        if (q1 != 0) text += "  " + F1(q1) + "(Q1)";
        if (q2 != 0) text += "  " + F1(q2) + "(Q2)";
        pen.Text(100, y - 5, text);
        return t.uniformStep;
    }

    bool PartialRowPresent(std::size_t i) const {
        for (std::size_t k = 0; k < 3; ++k)
            if (sums.PartialStart[plane][k][i] != 0 || sums.PartialEnd[plane][k][i] != 0) return true;
        return false;
    }

    double Trapezoids(double y) {
        float qmax = 0;
        for (std::size_t i = 1; i <= 3; ++i)
            for (std::size_t k = 0; k < 3; ++k)
                qmax = std::max({qmax, std::fabs(sums.PartialStart[plane][k][i]), std::fabs(sums.PartialEnd[plane][k][i])});
        bool drawn = false;
        for (std::size_t i = 1; i <= 3; ++i) {
            // A trapezoid beyond the end of a member shortened after it was entered does not act,
            // and one running past the end acts up to it: the picture shows what acts (the
            // results name what does not).
            if (!PartialRowPresent(i)) continue;
            const member_ends::TrapezoidSpan acting =
                member_ends::TrapezoidOnMember(l.PartialLoadX1[i], l.PartialLoadX2[i], l.PartialLoadQ1[i], l.PartialLoadQ2[i], L);
            if (!acting.acts) continue;
            drawn = drewLoad = true;
            const auto q1 = static_cast<float>(acting.q1), q2 = static_cast<float>(acting.q2);
            const auto x1 = static_cast<float>(acting.x1), x2 = static_cast<float>(acting.x2);
            Hatch(y, q1, q2, x1, x2, qmax);
            const double h1 = 40 * std::fabs(q1 / qmax), h2 = 40 * std::fabs(q2 / qmax);
            pen.Line(X(x1), y, X(x1), y + h1);
            pen.Line(X(x1), y + h1, X(x2), y + h2);
            pen.Line(X(x2), y + h2, X(x2), y);
            pen.Line(X(x2), y, X(x1), y);
            std::string last = F1(q1);
            pen.Text(X(x1), y, last);
            if (q1 != q2) {
                last = F1(q2);
                pen.TextRight(X(x2), y, last);
            }
            pen.Text(X((x1 + x2) / 2) - pen.TextWidth(last) / 2, y, CaseLabel(l.PartialLoadCase[i]));
        }
        return drawn ? 120 : 0;
    }

    // One grey line every hundredth of a metre under the sloping top edge.
    void Hatch(double y, float q1, float q2, float x1, float x2, float qmax) {
        Canvas& c = pen.canvas();
        c.SetForeColor(kColorGrey);
        const float start = 100 * x1, stop = 100 * x2;
        const float s = x2 - x1 != 0 ? (q2 - q1) / ((x2 - x1) * 100) : 0.0f;
        // A length of many kilometres would step below the float's resolution: the count of
        // lines is bounded (far more than the picture has pixels).
        int lines = 0;
        for (float cc = start; cc <= stop && lines < 100000; cc += 1, ++lines) {
            const float xp = 100 + 8 * cc / L;
            const float h = 40 * std::fabs(q1 + (cc - start) * s) / qmax;
            pen.Line(xp, y, xp, y + h);
        }
        c.SetForeColor(kColorBlack);
    }

    template <std::size_t N>
    bool PointRowPresent(const std::array<std::array<float, N>, 3>& copies, std::size_t i) const {
        return copies[0][i] != 0 || copies[1][i] != 0 || copies[2][i] != 0;
    }

    std::string PointLabel(std::size_t i) const { return F1(l.PointLoad[i]) + CaseLabel(l.PointLoadCase[i]); }

    // The loads of one place: one label naming every row there ("40.0(G)  300.0(Q1)"), since
    // labels at one x would print over each other, and the directions they act in. A positive
    // value acts towards the member (a moment: clockwise), a negative one away from it.
    struct Place {
        float x;
        std::string label;
        bool positive = false, negative = false;
    };

    // The rows present in `copies` gathered by their place, in row order of each place's first
    // row.
    template <std::size_t N>
    std::vector<Place> PointsByPlace(const std::array<std::array<float, N>, 3>& copies) const {
        std::vector<Place> places;
        for (std::size_t i = 1; i <= 8; ++i) {
            if (!PointRowPresent(copies, i)) continue;
            const float x = l.PointLoadX[i];
            auto same = std::find_if(places.begin(), places.end(), [x](const Place& p) { return p.x == x; });
            if (same == places.end()) same = places.insert(places.end(), Place{x, PointLabel(i)});
            else same->label.append("  ").append(PointLabel(i));
            (l.PointLoad[i] > 0 ? same->positive : same->negative) = true;
        }
        return places;
    }

    // A solid arrowhead of 13 lines, its point at (x, tip), widening over 12 units towards
    // the side `back` (+1 up, -1 down).
    void Head(double x, double tip, double back) {
        for (int k = 0; k <= 12; ++k) pen.Line(x - k, tip + back * k, x + k, tip + back * k);
    }

    // One arrow per place, 50 high above the level: down onto the member for a force towards
    // it, up from it for one away; forces of both directions at one place share the shaft.
    double PointForces(double y, double gap) {
        const auto places = PointsByPlace(sums.PointForce[plane]);
        for (const Place& p : places) {
            drewLoad = true;
            const double x = X(p.x);
            pen.Line(x, p.positive ? y + 2 : y, x, p.negative ? y + 48 : y + 50);
            if (p.positive) Head(x, y, 1);
            if (p.negative) Head(x, y + 50, -1);
            pen.Text(x - pen.TextWidth(p.label) / 2 - gap, y, p.label);
        }
        return places.empty() ? 0 : 120;
    }

    // A curved arrow over the place: from the left over the top with its head down on the
    // right for a clockwise moment, mirrored for an anticlockwise one; both senses at one
    // place share the arc.
    double PointMoments(double y) {
        const auto places = PointsByPlace(sums.PointMoment[plane]);
        for (const Place& p : places) {
            drewLoad = true;
            const double x = X(p.x);
            pen.Arc(x, y + 2, 35, p.positive ? 0.15 : 0, p.negative ? kPi - 0.15 : kPi);
            if (p.positive) Head(x + 35, y, 1);
            if (p.negative) Head(x - 35, y, 1);
            pen.TextCentred(x, y, p.label);
        }
        return places.empty() ? 0 : 140;
    }

    void AxialSketch(double a) {
        const float g = sums.LoadTotal[0], q1 = sums.LoadTotal[1], q2 = sums.LoadTotal[2];
        if (g == 0 && q1 == 0 && q2 == 0) return;
        Canvas& c = pen.canvas();
        c.SetForeColor(kColorBlue);
        c.SetFillColor(kColorBlue);
        pen.Box(250, a + 70, 750, a + 90);
        c.SetForeColor(kColorBlack);
        c.SetFillColor(kColorBlack);
        const int16_t sc = m.member.SupportCase;
        if (DrawSupports(pen, AxialSketchSupports(a), sc)) {
            const bool left = sc <= 2;
            if (left) {
                pen.Line(60, a + 75, 200, a + 75);
                for (int k = 1; k <= 25; ++k) pen.Line(200 - k, a + 74 + 0.5 * k, 200 - k, a + 74 - 0.5 * k);
            } else {
                pen.Line(800, a + 75, 940, a + 75);
                for (int k = 1; k <= 25; ++k) pen.Line(800 + k, a + 74 + 0.5 * k, 800 + k, a + 74 - 0.5 * k);
            }
            std::string n;
            if (g != 0) n = F1(g) + " (G) ";
            if (q1 != 0) n += "+" + F1(q1) + " (Q1) ";
            if (q2 != 0) n += "+" + F1(q2) + " (Q2) ";
            pen.Text(left ? 40 : 825, a + 150, n);
        }
        pen.Title(20, a + 250, "Axial Load", 9, kColorBlue);
    }
};

}  // namespace

LoadSums SumLoads(const Model& m) {
    const Loads& l = m.loadsUsed;
    const bool basic = m.comb.LoadCombination == kBasicLoads;
    auto takesPart = [basic](bool checked) { return !basic || checked; };
    LoadSums s;
    for (std::size_t i = 1; i <= 3; ++i)
        if (takesPart(l.AxialLoadChecked[i])) s.LoadTotal[CaseIndex(l.AxialLoadCase[i])] += l.AxialLoad[i];
    for (std::size_t i = 1; i <= 4; ++i) {
        if (!takesPart(l.UniformLoadChecked[i])) continue;
        s.LoadTotal[(l.UniformLoadDir[i] == 0 ? 3 : 6) + CaseIndex(l.UniformLoadCase[i])] += l.UniformLoad[i];
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        if (!takesPart(l.PartialLoadChecked[i])) continue;
        const std::size_t p = PlaneIndex(l.PartialLoadDir[i] == 0 ? Plane::Y : Plane::Z);
        const std::size_t k = CaseIndex(l.PartialLoadCase[i]);
        s.PartialStart[p][k][i] = l.PartialLoadQ1[i];
        s.PartialEnd[p][k][i] = l.PartialLoadQ2[i];
    }
    for (std::size_t i = 1; i <= 8; ++i) {
        if (!takesPart(l.PointLoadChecked[i])) continue;
        const std::size_t p = PlaneIndex(l.PointLoadDir[i] == 0 ? Plane::Y : Plane::Z);
        auto& copies = l.PointLoadIsMoment[i] != 0 ? s.PointMoment : s.PointForce;
        copies[p][CaseIndex(l.PointLoadCase[i])][i] = l.PointLoad[i];
    }
    return s;
}

bool DrawLoadDiagram(const Model& m, Canvas& pic, const LoadSums& sums, Plane plane, double originX,
                     double originY) {
    const PlaneTraits t = TraitsOf(plane);
    pic.SetFontName("Arial");
    pic.SetFontSize(7);
    pic.SetFontBold(false);
    pic.SetFontUnderline(false);
    pic.SetFillStyle(kFillSolid);
    pic.SetDrawStyle(kDrawSolid);
    pic.SetDrawWidth(1);
    pic.SetForeColor(kColorBlack);
    pic.Scale(0, 1000, 1000, 0);
    pic.Cls();

    LoadPicture p{m, m.loadsUsed, sums, PlaneIndex(plane), OffsetPen(pic, originX, originY), m.member.MemberLength};
    p.Member();
    p.LengthAxis();
    const double gap = pic.TextWidth("I");
    double y = 150 + 80;
    y += p.UniformBlock(y, t);
    // Positions along the member map through its length: without a length there is no place
    // to draw a trapezoid or a point load at.
    if (p.L > 0) {
        y += p.Trapezoids(y);
        y += p.PointForces(y, gap);
        y += p.PointMoments(y);
    }
    y += t.titleRaise;
    p.pen.Title(20, y, "Lateral Load", 9, kColorBlue);
    if (t.axialSketch) p.AxialSketch(y);
    return p.drewLoad;
}

}  // namespace velkona::grafik
