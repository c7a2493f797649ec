// The member schematic of the main window's member frame.
#include <cmath>

#include "graphics/diagrams/grafik.h"
#include "graphics/diagrams/offset_pen.h"

namespace velkona::grafik {

namespace {

// Fill colour of the web panel between the two flange strips, taken from the system colour range.
constexpr uint32_t kInactiveBorder = kSystemColor + 11;

// The schematic gives its points as fractions of its 1000 x 300 picture.
struct Fractions {
    // Scales fractions to the 1000 x 300 picture: Line(0.15, 0.50, 0.85, 0.50) draws from (150,
    // 150) to (850, 150). Radii are passed through unscaled, so callers give them in picture
    // units.
    OffsetPen& pen;
    void Line(double fx1, double fy1, double fx2, double fy2) {
        pen.Line(1000 * fx1, 300 * fy1, 1000 * fx2, 300 * fy2);
    }
    void Box(double fx1, double fy1, double fx2, double fy2) { pen.Box(1000 * fx1, 300 * fy1, 1000 * fx2, 300 * fy2); }
    void Circle(double fx, double fy, double r) { pen.Circle(1000 * fx, 300 * fy, r); }
    void Arc(double fx, double fy, double r, double start, double end) { pen.Arc(1000 * fx, 300 * fy, r, start, end); }
};

// A vertical line at the member end (0.15 or 0.85) from 0.40 to 0.90, with seven ticks 0.07 apart
// from 0.45 to 0.87 running 0.05 outward. Left ticks are drawn from the outer end in, right ticks
// from the end out.
void Wall(Fractions& f, bool leftEnd) {
    const double end = leftEnd ? 0.15 : 0.85, outer = leftEnd ? 0.10 : 0.90;
    f.Line(end, 0.40, end, 0.90);
    const double from = leftEnd ? outer : end, to = leftEnd ? end : outer;
    for (int i = 0; i <= 6; ++i) f.Line(from, 0.45 + 0.07 * i, to, 0.45 + 0.07 * i);
}

// Three arcs of radius 40, 30 and 20 units centred near 0.11 or 0.89; the middle arc runs from pi
// to 0, so it forms the opposite half. A short ground line sits at 0.40, and a post at 0.09 or
// 0.91 rises from 0.40 to 0.67.
void Spring(Fractions& f, bool leftEnd) {
    const double s = leftEnd ? -1 : 1;
    f.Arc(0.5 + s * 0.39, 0.65, 40, 0, kPi);
    f.Arc(0.5 + s * 0.40, 0.65, 30, kPi, 0);
    f.Arc(0.5 + s * 0.39, 0.65, 20, 0, kPi);
    if (leftEnd)
        f.Line(0.05, 0.40, 0.13, 0.40);
    else
        f.Line(0.95, 0.40, 0.87, 0.40);
    f.Line(0.5 + s * 0.41, 0.40, 0.5 + s * 0.41, 0.67);
}

// The left end is chosen first, then the right end by the switch. The cases are 0 roller-triangle,
// 1 roller-wall, 2 wall-wall, 3 spring-spring, 4 wall-nothing and 5 roller-spring. Any other value
// draws nothing.
void Supports(Fractions& f, int16_t supportCase) {
    const bool rollerLeft = supportCase == 0 || supportCase == 1 || supportCase == 5;
    if (rollerLeft) {
        f.Circle(0.15, 0.44, 0.06 * 300);
        f.Line(0.08, 0.38, 0.22, 0.38);
    } else if (supportCase == 2 || supportCase == 4) {
        Wall(f, true);
    } else if (supportCase == 3) {
        Spring(f, true);
    }
    switch (supportCase) {
    case 0:
        // A solid triangle of 29 lines with its apex on the member's bottom edge.
        for (int i = 0; i <= 28; ++i)
            f.pen.Line(850 - 40.0 * i / 28, 150 - i, 850 + 40.0 * i / 28, 150 - i);
        f.Line(0.78, 0.41, 0.92, 0.41);
        break;
    case 1:
    case 2: Wall(f, false); break;
    case 3:
    case 5: Spring(f, false); break;
    default: break;
    }
}

}  // namespace

LengthBoxPlace DrawMemberSchematic(const Model& m, Canvas& pic, double originX, double originY) {
    const MemberSettings& s = m.member;
    pic.Cls();
    pic.Scale(0, 300, 1000, 0);
    pic.SetDrawWidth(1);
    pic.SetForeColor(kColorBlue);
    pic.SetFillStyle(kFillSolid);
    pic.SetDrawStyle(kDrawSolid);
    pic.SetFillColor(kColorBlue);
    OffsetPen pen(pic, originX, originY);
    Fractions f{pen};
    // Both flanges are filled blue, and the web between them is filled in the inactive-border
    // colour.
    f.Box(0.15, 0.50, 0.85, 0.53);
    f.Box(0.15, 0.77, 0.85, 0.80);
    pic.SetFillColor(kInactiveBorder);
    f.Box(0.15, 0.53, 0.85, 0.77);

    pic.SetForeColor(kColorBlack);
    pic.SetFillColor(kColorBlack);
    f.Line(0.15, 0.50, 0.85, 0.50);
    f.Line(0.15, 0.53, 0.85, 0.53);
    f.Line(0.15, 0.80, 0.85, 0.80);
    f.Line(0.15, 0.77, 0.85, 0.77);
    f.Line(0.15, 0.50, 0.15, 0.80);
    f.Line(0.85, 0.50, 0.85, 0.80);

    // The length dimension, with a gap in the middle for the length box.
    f.Line(0.15, 0.17, 0.30, 0.17);
    f.Line(0.15, 0.08, 0.15, 0.30);
    f.Line(0.85, 0.16, 0.70, 0.16);
    f.Line(0.85, 0.08, 0.85, 0.30);
    // The middle of the gap between 0.30 and 0.70 in the dimension line, 90 units down, shifted by
    // the origin. The caller places the length box there.
    const LengthBoxPlace place{originX + 500, originY + 0.30 * 300};

    // Rigid end posts sit just inside each end. The right post is left out for case 4, whose right
    // end has no support.
    if (s.EndPostRigid == 1) {
        f.Line(0.16, 0.53, 0.16, 0.77);
        if (s.SupportCase != 4) f.Line(0.84, 0.53, 0.84, 0.77);
    }

    const float L = s.MemberLength;
    // Stiffeners at a whole-unit spacing; none without a length, a spacing, or a second panel.
    if (s.WebStiffeners == 1 && L > 0 && s.StiffenerSpacing > 0) {
        // Panels are counted as L*1000 / spacing, rounded half to even. For L = 6 and spacing
        // 1500: n = 4, step = 175, and lines fall at 325, 500 and 675. With n below 2 the step is
        // 0 and no line is drawn.
        const double n = RoundHalfEven(static_cast<float>(L * 1000 / s.StiffenerSpacing));
        const double step = n >= 2 ? RoundHalfEven(700 / n) : 0;
        if (step >= 1)
            for (int i = 1; i <= n - 1; ++i) pen.Line(150 + i * step, 0.53 * 300, 150 + i * step, 0.77 * 300);
    }

    pic.SetDrawWidth(2);
    if (s.LateralRestraintCount > 0) {
        // The restraint circles go on the bottom flange when MyMid is positive, otherwise on the
        // top. They are spaced evenly: n = 3 puts them at 325, 500 and 675.
        const double edge = m.analysis.MyMid > 0 ? 0.80 : 0.50;
        const int n = s.LateralRestraintCount;
        float p = 150;
        for (int i = 1; i <= n; ++i) {
            p += 700.0f / static_cast<float>(n + 1);
            pen.Circle(p, 300 * edge, 0.02 * 300);
        }
    }
    pic.SetDrawWidth(1);

    if (s.CalcPointsOn != 0 && L > 0) {
        pic.SetDrawStyle(kDrawDashDot);
        // A count of 1 or 2 is used as given; any other value draws 3 points. Each point maps
        // through the length, so CalcPointX = L/2 lands at 500.
        const int count = (s.CalcPointsCount == 1 || s.CalcPointsCount == 2) ? s.CalcPointsCount : 3;
        for (int i = 1; i <= count; ++i) {
            const double x = 150 + 700 * s.CalcPointX[static_cast<std::size_t>(i)] / L;
            pen.Line(x, 0.40 * 300, x, 0.90 * 300);
        }
        pic.SetDrawStyle(kDrawSolid);
    }

    // The supports are drawn last, in black, over the ends of the member.
    Supports(f, s.SupportCase);
    return place;
}

}  // namespace velkona::grafik
