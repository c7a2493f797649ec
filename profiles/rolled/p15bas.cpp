// INP, the rolled I sections with tapered flanges. The table carries the plastic moduli and
// no root radius: the radius is taken as the web thickness, and the flange outstand for
// classification is the whole half flange width.
#include <cmath>

#include "design/pi.h"
#include "model/display/display.h"
#include "model/vbformat.h"
#include "profiles/rolled/rolled_i.h"
#include "profiles/rolled/rolled_i_shared.h"

namespace velkona::p15bas {

namespace {
constexpr int kLastListed = table_rows::INP - 1;
}

void SelectProfile(Model& m) {
    const auto& c = rolled_i::ListedRow(m.tables.TabINP, m.profile.RowINP, kLastListed, "INP");
    const float h = c[1], b = c[2], tf = c[3], tw = c[4];
    rolled_i::RequireDimensions(h, b, tw, tf, c[5], "INP", "inp.dat");

    auto& g = m.geom;
    auto& p = m.props;
    g.SecH = h;
    g.SecB = b;
    g.SecTf = tf;
    g.SecTw = tw;
    g.SecR = tw;
    p.Area = vb::ToSingle(c[5] * 1000.0);
    p.Iy = vb::ToSingle(c[6] * 1e6);
    p.Wply = vb::ToSingle(c[7] * 1000.0);
    p.Iz = vb::ToSingle(c[8] * 1e6);
    p.Wplz = vb::ToSingle(c[9] * 1000.0);
    p.It = vb::ToSingle(c[10] * 1000.0);
    p.Iw = vb::ToSingle(c[11] * 1e9);

    p.MassPerMetre = vb::ToSingle(double(m.material.Density) * p.Area * 1e-6);
    // The inner flange faces slope (sin 14 deg): the faces between the fillets are counted
    // shorter by b sin 14 deg in all.
    const double s = std::sin(87.9646f / 360.0f);
    const double r = tw;
    p.SurfacePerMetre = vb::ToSingle((2.0 * b + 4.0 * tf + 2 * (b - tw - 2 * r) + 2 * (h - 2.0 * tf - 2 * r) - b * s +
                                      2 * kPiSingle * r) *
                                     0.001);

    vb::AssignText(m.display->velkona.obeam, "INP", vb::Number{h, "00"});

    rolled_i::DeriveIValues(m);
    rolled_i::ElasticModuli(m);
    g.SecC = b / 2;

    rolled_i::IOutline(m, h, b, tw, tf, tw, 0.6f * tf);
}

std::vector<std::string> FillList(const Model& m) {
    std::vector<std::string> list;
    for (int row = 0; row <= kLastListed; ++row) list.push_back("INP" + vb::SingleText(m.tables.TabINP[row][1]));
    return list;
}

}  // namespace velkona::p15bas
