// UPE, the parallel-flange channels. The table carries the plastic moduli, the centroid's
// distance ys from the back of the web and the shear centre's distance ym from it.
#include "design/pi.h"
#include "model/display/display.h"
#include "model/vbformat.h"
#include "profiles/rolled/channel_shared.h"
#include "profiles/rolled/channels.h"
#include "profiles/rolled/rolled_i_shared.h"

namespace velkona::p05bas {

namespace {
constexpr int kLastListed = table_rows::UPE - 1;
}

void SelectProfile(Model& m) {
    const auto& c = rolled_i::ListedRow(m.tables.TabUPE, m.profile.RowUPE, kLastListed, "UPE");
    rolled_i::RequireDimensions(c[1], c[2], c[3], c[4], c[8], "UPE", "upe.dat");

    auto& g = m.geom;
    auto& p = m.props;
    channel::CopyDimensions(m, c);
    g.SecYs = c[6];
    g.SecYm = c[7];
    p.Area = c[8];
    p.Iy = vb::ToSingle(c[9] * 1e4);
    p.Iz = vb::ToSingle(c[10] * 1e4);
    p.Wply = vb::ToSingle(c[11] * 1000.0);
    p.Wplz = vb::ToSingle(c[12] * 1000.0);
    p.It = vb::ToSingle(c[13] * 1000.0);
    p.Iw = vb::ToSingle(c[14] * 1e9);

    const double h = g.SecH, b = g.SecB, tw = g.SecTw, tf = g.SecTf, r = g.SecR;
    p.MassPerMetre = vb::ToSingle(double(m.material.Density) * p.Area * 1e-6);
    // Outer flange faces and back of the web, flange tips, inner flange faces outside the
    // fillets, inner web face between the fillets and the two quarter-circle fillets.
    p.SurfacePerMetre = vb::ToSingle(
        (2 * b + h + 2 * tf + 2 * (b - tw - r) + (h - 2 * tf - 2 * r) + kPiSingle * r) / 1000);

    p.Wely = vb::ToSingle(vb::Div(p.Iy, h / 2, "Section height is 0. "));
    channel::ElasticModulusZ(m);
    channel::DeriveChannelValues(m);

    vb::AssignText(m.display->velkona.obeam, "UPE", vb::Number{g.SecH, "00"});
    channel::ChannelOutline(m, g.SecTf);
}

std::vector<std::string> FillList(const Model& m) { return channel::HeightList("UPE", m.tables.TabUPE, kLastListed); }

void ShowDimensions(Model& m) {
    auto& d = m.display->P05;
    channel::ContinentalDimensions(m, d);
    vb::FormatTo(d.Str, m.geom.SecR, "##0.0", " mm");
}

}  // namespace velkona::p05bas
