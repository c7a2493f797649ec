#include "graphics/figures/section_figure.h"

#include <algorithm>
#include <string>
#include <utility>

#include "model/profile_type.h"

namespace velkona::grafik {

FigurePt FigurePoint(const SectionFigure& f, int i) {
    const auto& p = f.OutlinePt[static_cast<std::size_t>(std::clamp(i, 0, 80))];
    return {p[0], static_cast<double>(f.FigH) - p[1]};
}

FigurePt FigureCentroid(const SectionFigure& f) {
    return {f.FigCentroidY, static_cast<double>(f.FigH) - f.FigCentroidZ};
}

std::string StockFigure(const Model& m, int16_t code) {
    const ProfileSelection& s = m.profile;
    switch (code) {
    case kRHS: return s.RhsOrientation == 1 ? "pic07" : "pic07_90";
    case kCFRHS: return s.RhsOrientation == 1 ? "pic09" : "pic09_90";
    case kBritishI:
        switch (s.BritishISeries) {
        case 1: return "picub";
        case 2: return "picuc";
        case 3: return "picubp";
        default: return {};
        }
    case kWeldedISingleSym: return m.dims.MonoIB1 < m.dims.MonoIB2 ? "pic22a" : "pic22";  // wider flange at the bottom: 22a
    case kBox:  // webs set in from the edges, or flush with them: tall, wide or square
        if (m.dims.BoxA != 0) return "pic23";
        return m.dims.BoxH > m.dims.BoxB ? "pic23a" : m.dims.BoxH < m.dims.BoxB ? "pic23b" : "pic23c";
    case kBritishJ: return "picj";
    case kBritishChannel:
        switch (s.BritishChannelSeries) {
        case 1: return "picpfc";
        case 2: return "picch";
        default: return {};
        }
    default: break;
    }
    for (int c : {kHEA, kHEB, kHEM, kIPE, kUPE, kSHS, kCFSHS, kLEqual, kLUnequal, kINP, kUNP, kWeldedI, kHSQ, kHSQNonSym,
                   kTee, kBoxNonSym, kFlatBar, kTube, kGeneral, kPlateFlatBar, kPlateRolledAngle, kPlateWeldedAngle,
                   kPlateBulbFlat, kPlateTGirder})
        if (c == code) return "pic" + std::string(code < 10 ? "0" : "") + std::to_string(code);
    return {};
}

namespace {

bool IsStiffenedPlate(int16_t code) {
    switch (code) {
    case kPlateFlatBar: case kPlateRolledAngle: case kPlateWeldedAngle: case kPlateBulbFlat: case kPlateTGirder:
        return true;
    default:
        return false;
    }
}

// The sections whose two flanges have widths of their own, b1 at the top and b2 at the bottom,
// drawn as plates with the top flange first and the bottom flange last.
bool HasTwoFlangeWidths(int16_t code) {
    return code == kWeldedISingleSym || code == kHSQ || code == kHSQNonSym || code == kBoxNonSym;
}

bool HasOutlineDrawer(int16_t code) {
    switch (code) {
    case kHEA: case kHEB: case kHEM: case kIPE: case kUPE: case kSHS: case kRHS: case kCFSHS: case kCFRHS:
    case kLEqual: case kLUnequal: case kINP: case kUNP: case kWeldedI: case kHSQ: case kHSQNonSym: case kTee:
    case kFlatBar: case kPlateFlatBar: case kPlateRolledAngle: case kPlateWeldedAngle: case kPlateBulbFlat:
    case kPlateTGirder: case kBritishI: case kBritishJ: case kBritishChannel: case kBoxNonSym: case kTube: case kBox: case kWeldedISingleSym:
        return true;
    default:
        return false;
    }
}

// The marks that every drawer shares, in section coordinates from the origin.
struct Marks {
    Canvas& pic;
    double ox, oy;  // the section's upper left corner
    double b, h;    // width and height
    double a;       // mark size: a tenth of the larger extent

    void line(double x1, double y1, double x2, double y2) { pic.Line(ox + x1, oy + y1, ox + x2, oy + y2); }
    void text(double x, double y, const std::string& s) {
        pic.SetCurrentX(ox + x);
        pic.SetCurrentY(oy + y);
        pic.Print(s);
    }
    // The z axis down from the centroid, its arrowhead and "Z" beside the head, centred on the
    // tip: clear of the section above and of the dialog's caption below.
    void zAxis(FigurePt c) {
        const double tip = 1.1 * h;
        line(c.x, c.y, c.x, tip);
        line(c.x, tip, c.x + a / 2, tip - a / 2);
        line(c.x, tip, c.x - a / 2, tip - a / 2);
        text(c.x - a - pic.TextWidth("Z"), tip - pic.TextHeight("Z") / 2, "Z");
    }
    // The y axis from the centroid to the tip at xt, its arrowhead and "Y".
    void yAxis(FigurePt c, double xt) {
        line(c.x, c.y, xt, c.y);
        line(xt, c.y, xt + a / 2, c.y - a / 2);
        line(xt, c.y, xt + a / 2, c.y + a / 2);
        text(xt - a, c.y, "Y");
    }
    // The width above the section from x0 to x1; every label starts where a "b" would be
    // centred over that span.
    void width(double x0, double x1, const std::string& label) {
        line(x0, -0.1 * h, x0, -0.1 * h - a);
        line(x1, -0.1 * h, x1, -0.1 * h - a);
        line(x0, -0.15 * h, x1, -0.15 * h);
        text((x0 + x1) / 2 - pic.TextWidth("b") / 2, -0.15 * h - 1.1 * pic.TextHeight("B"), label);
    }
    // The width below the section from x0 to x1, for a bottom flange of its own width: its
    // dimension line clear of the z axis's "Z" beside the axis's tip, its label right of the
    // line's end (the dialog's caption covers the box's lower left corner).
    void widthBelow(double x0, double x1, const std::string& label) {
        const double y = std::max(1.15 * h, 1.1 * h + pic.TextHeight("Z") / 2 + a / 8);
        line(x0, 1.1 * h, x0, y + a / 4);
        line(x1, 1.1 * h, x1, y + a / 4);
        line(x0, y, x1, y);
        text(x1 + a / 4, y - 0.5 * pic.TextHeight("B"), label);
    }
    // The height to the right of the section, from `first` to `second` (extension lines in
    // that order); the label stands at half that span.
    void height(double first, double second, const std::string& label) {
        line(1.1 * b, first, 1.1 * b + a, first);
        line(1.1 * b, second, 1.1 * b + a, second);
        line(1.1 * b + a / 2, first, 1.1 * b + a / 2, second);
        text(1.1 * b + a / 2 + pic.TextWidth("h"), (first + second) / 2 - 0.5 * pic.TextHeight("B"), label);
    }
};

}  // namespace

void DrawOutlineFigure(const Model& m, Canvas& pic, double originX, double originY) {
    const SectionFigure& f = m.figure;
    const double b = f.FigB, h = f.FigH;
    Marks k{pic, originX, originY, b, h, b > h ? 0.1 * b : 0.1 * h};
    // A section of plate rectangles: rectangle k between the opposite corners 2k-1 and 2k.
    for (int r = 1; r <= f.FigKind && 2 * r < 81; ++r) {
        const FigurePt p = FigurePoint(f, 2 * r - 1), q = FigurePoint(f, 2 * r);
        k.line(p.x, p.y, q.x, p.y);
        k.line(q.x, p.y, q.x, q.y);
        k.line(q.x, q.y, p.x, q.y);
        k.line(p.x, q.y, p.x, p.y);
    }
    for (int i = 1; f.FigKind == 0 && i < std::min<int>(f.OutlineCount, 81); ++i) {
        const FigurePt p = FigurePoint(f, i), q = FigurePoint(f, i + 1);
        k.line(p.x, p.y, q.x, q.y);
    }
    for (int i = 51; i < std::min<int>(f.FigOutlineSet, 81); ++i) {
        const FigurePt p = FigurePoint(f, i), q = FigurePoint(f, i + 1);
        k.line(p.x, p.y, q.x, q.y);
    }
    pic.SetFontSize(11);
    const FigurePt c = FigureCentroid(f);
    k.zAxis(c);
    k.yAxis(c, -0.1 * h);
    const int16_t type = m.profile.ProfileType;
    if (IsStiffenedPlate(type)) {
        // The plate's width b1 across the plate (the outline's first edge runs along its top)
        // and the stiffener's height h below the plate, as the dialog's boxes hold them.
        const FigurePt p1 = FigurePoint(f, 1), p2 = FigurePoint(f, 2);
        k.width(std::min(p1.x, p2.x), std::max(p1.x, p2.x), "b1");
        k.height(m.geom.SecTf1, h, "h");
        return;
    }
    if (HasTwoFlangeWidths(type)) {
        // Each flange's width where that flange is: b1 over the top flange (the first plate),
        // b2 under the bottom flange (the last plate).
        const auto across = [&f](int plate) {
            const FigurePt p = FigurePoint(f, 2 * plate - 1), q = FigurePoint(f, 2 * plate);
            return std::pair{std::min(p.x, q.x), std::max(p.x, q.x)};
        };
        const auto [t0, t1] = across(1);
        const auto [b0, b1] = across(f.FigKind);
        k.width(t0, t1, "b1");
        k.widthBelow(b0, b1, "b2");
    } else {
        k.width(0, b, type == kFlatBar ? "tw" : "b");
    }
    // The HSQ dialogs take h above the bottom flange.
    k.height(0, type == kHSQ || type == kHSQNonSym ? h - m.geom.SecTf2 : h, "h");
}

void DrawCircularSectionFigure(const Model& m, Canvas& pic, double originX, double originY) {
    const SectionFigure& f = m.figure;
    const double d = m.geom.SecD, t = m.geom.SecTw;
    Marks k{pic, originX, originY, f.FigB, f.FigH, 0.1 * std::max<double>(f.FigB, f.FigH)};
    pic.Circle(originX + d / 2, originY + d / 2, d / 2);
    pic.Circle(originX + d / 2, originY + d / 2, (d - 2 * t) / 2);
    pic.SetFontSize(11);
    const FigurePt c = FigureCentroid(f);
    k.zAxis(c);
    k.yAxis(c, c.x - 0.6 * k.h);
    k.height(0, k.h, "d");
}

void DrawSectionFigure(const Model& m, int16_t code, Canvas& pic) {
    const std::string stock = StockFigure(m, code);
    if (stock.empty() && !HasOutlineDrawer(code)) return;
    pic.ResetScale();
    if (code == kGeneral) {  // the general profile has no outline: its picture in both modes
        pic.SetBorderStyle(0);
        pic.SetPicture(stock);
        return;
    }
    pic.SetPicture("pic_blank");  // the stock blank picture
    pic.SetBorderStyle(1);
    if (m.state.FigureScaleMode != 0) {
        pic.SetBorderStyle(0);
        if (!stock.empty()) pic.SetPicture(stock);
        return;
    }
    const SectionFigure& f = m.figure;
    // The record holds the section of the current profile type only; without a positive
    // extent there is nothing to draw.
    if (code != m.profile.ProfileType || !HasOutlineDrawer(code) || !(f.FigH > 0) || !(f.FigB > 0)) return;
    const double extent = f.FigB > f.FigH ? f.FigB : f.FigH;
    const double S = 1.8 * extent;
    pic.Scale(0, 0, S, S);
    if (code == kTube)
        DrawCircularSectionFigure(m, pic, (S - f.FigB) * 0.5, (S - f.FigH) * 0.5);
    else
        DrawOutlineFigure(m, pic, (S - f.FigB) * 0.5, (S - f.FigH) * 0.5);
}

}  // namespace velkona::grafik
