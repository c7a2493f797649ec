// The welded box with equal flanges: four plates, the webs between the flanges, each web set
// in by a from the flange edges, so that each flange overhangs the outer face of each web by a.
// The closed cell runs through the web and flange mid-planes; the four overhangs a x tf add
// only their open-section torsion.
#include <array>
#include <memory>

#include "model/defaults.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "model/vberror.h"
#include "model/vbformat.h"
#include "profiles/hollow/hollow.h"
#include "profiles/welded/plate_sums.h"
#include "profiles/rolled/rolled_i.h"
#include "profiles/welded/welded_box.h"

namespace velkona {

namespace p23bas {

namespace {

void RequireBox(double h, double b, double a, double tw, double tf) {
    if (!(h > 0 && b > 0 && tw > 0 && tf > 0))
        throw vb::VbError(vb::kInvalidArgument, "Every plate of the box must be greater than 0. ");
    if (!(a >= 0)) throw vb::VbError(vb::kInvalidArgument, "The web distance a of the box must not be negative. ");
    if (!(h - 2 * tf > 0))
        throw vb::VbError(vb::kInvalidArgument, "The flanges of the box leave no web: h must exceed 2 tf. ");
    if (!(b - 2 * (a + tw) > 0))
        throw vb::VbError(vb::kInvalidArgument, "The webs of the box leave no flange between them: a < b/2 - tw. ");
}

}  // namespace

void CalcProperties(Model& m) {
    const auto& dims = m.dims;
    const double h = dims.BoxH, b = dims.BoxB, a = dims.BoxA, tw = dims.BoxTw, tf = dims.BoxTf;
    RequireBox(h, b, a, tw, tf);

    const double hw = h - 2 * tf;
    const std::array<welded::Plate, 4> plates{{
        {b, tf, 0, h - tf},         // top flange
        {tw, hw, a, tf},            // left web
        {tw, hw, b - a - tw, tf},   // right web
        {b, tf, 0, 0},              // bottom flange
    }};
    const welded::PlateSums sums = welded::SumPlates(plates);
    const double A = sums.A;
    // Lever arms of the closed cell: between the flange and between the web mid-planes.
    const double hs = h - tf, bs = b - 2 * a - tw;

    auto& g = m.geom;
    auto& pr = m.props;
    const float aw = vb::ToSingle(0.4 * tw < 4.0 ? 4.0 : 0.4 * tw);
    g.SecB = float(b);
    g.SecH = float(h);
    g.SecTw = float(tw);
    g.SecTf = float(tf);
    g.SecOverhang = float(a);
    g.SecR = aw;
    g.SecD = vb::ToSingle(h - 2 * (double(aw) + tf));
    g.SecC = vb::ToSingle(b - 2 * (a + tw));
    g.SecHw = vb::ToSingle(hw);
    g.SecBInner = g.SecC;
    g.SecTmax = tf > tw ? float(tf) : float(tw);

    pr.Area = vb::ToSingle(A);
    pr.MassPerMetre = vb::ToSingle(double(m.material.Density) * A * 1e-6);
    // Top and bottom faces, the four flange edges, the undersides of the four overhangs and
    // the outer faces of the webs.
    pr.SurfacePerMetre = vb::ToSingle((4 * tf + 2 * b + 4 * a + 2 * hw) / 1000);
    pr.CentroidY = vb::ToSingle(sums.CentroidY());
    pr.CentroidZ = vb::ToSingle(sums.CentroidZ());
    pr.Iy = vb::ToSingle(sums.Iy());
    pr.Iz = vb::ToSingle(sums.Iz());
    pr.IzDeflection = pr.Iz;
    pr.Wely = vb::ToSingle(pr.Iy / (h - double(pr.CentroidZ)));
    pr.Welz = vb::ToSingle(pr.Iz / (b - double(pr.CentroidY)));
    // Bredt's cell with flange walls bs x tf and web walls hs x tw, plus the open overhangs.
    pr.It = vb::ToSingle(2 * bs * bs * hs * hs / (bs / tf + hs / tw) + 4 * a * tf * tf * tf / 3);
    // Warping of the rectangular cell; nil when the walls' bs tw and hs tf balance.
    const double balance = (bs * tw - hs * tf) / (bs * tw + hs * tf);
    pr.Iw = vb::ToSingle(bs * bs * hs * hs / 24 * (bs * tf + hs * tw) * balance * balance);
    pr.Wply = vb::ToSingle(hw * hw * tw / 2 + (h - tf) * tf * b);
    pr.Wplz = vb::ToSingle(b * b * tf / 2 + bs * hw * tw);

    m.display->velkona.obeam = "Box " + vb::SingleText(dims.BoxH) + "x" + vb::SingleText(dims.BoxB) + "x" +
                               vb::SingleText(dims.BoxTw) + "x" + vb::SingleText(dims.BoxTf);

    // The figure: rectangle k from corner 2k-1 to the opposite corner 2k, stored upward from
    // the underside (x across b).
    const std::array<std::array<double, 2>, 8> corners{{
        {0, h}, {b, h - tf},                   // top flange
        {b - a - tw, h - tf}, {b - a, tf},     // right web
        {a, h - tf}, {a + tw, tf},             // left web
        {0, tf}, {b, 0},                       // bottom flange
    }};
    auto& f = m.figure;
    for (std::size_t k = 0; k < corners.size(); ++k)
        f.OutlinePt[k + 1] = {vb::ToSingle(corners[k][0]), vb::ToSingle(corners[k][1])};
    f.FigKind = 4;
    f.OutlineCount = 0;
    f.FigOutlineSet = 0;
    f.FigH = float(h);
    f.FigB = float(b);
    f.FigCentroidZ = vb::ToSingle(h / 2);
    f.FigCentroidY = vb::ToSingle(b / 2);
}

void ShowDimensions(Model& m) {
    const auto& dims = m.dims;
    BoxDialogDisplay& d = m.display->P23;
    vb::FormatTo(d.section.Sth, dims.BoxH, "##0");
    vb::FormatTo(d.section.Stb, dims.BoxB, "##0");
    vb::FormatTo(d.section.Sttw, dims.BoxTw, "##0.0");
    vb::FormatTo(d.section.Sttf, dims.BoxTf, "##0.0");
    vb::FormatTo(d.Sta, dims.BoxA, "##0");
    // Any other stored value leaves the options as they were.
    const int16_t weld = m.profile.BoxWeldOption;
    if (weld == 0 || weld == 1) d.WeldOption = weld;
}

void ShowProperties(Model& m) { p01bas::ShowProperties(m, m.display->P23.section); }

}  // namespace p23bas

namespace {

// Code 23: its own properties and display; the design is the closed-section core's.
class WeldedBoxFamily final : public ProfileFamily {
public:
    FamilyTraits Traits() const override { return StandardTraits(kBox); }
    void SelectProfile(Model& m) override { p23bas::CalcProperties(m); }
    void CalcEffective(Model& m) override { p06bas::CalcEffective(m); }
    void CalcResistances(Model& m) override { p06bas::CalcResistances(m); }
    void SectionCheck(Model& m) override { p06bas::SectionCheck(m); }
    void BucklingCheck(Model& m) override { p06bas::BucklingCheck(m); }
    void ShowDimensions(Model& m) override { p23bas::ShowDimensions(m); }
    void ShowProperties(Model& m) override { p23bas::ShowProperties(m); }
    void ClearDialogs(Model& m) override { ResetToDefaults(m.display->P23); }
};

}  // namespace

void RegisterWeldedBox(FamilyRegistry& registry) { registry.Register(kBox, std::make_shared<WeldedBoxFamily>()); }

}  // namespace velkona
