#include "profiles/rolled/british_i_shared.h"

#include "model/display/display.h"
#include "model/vbformat.h"
#include "profiles/rolled/rolled_i_shared.h"

namespace velkona::british_i {

std::string Designation(const char* text, const BritishTable& c) {
    return std::string(text) + vb::SingleText(c[1]) + "x" + vb::SingleText(c[2]) + "x" + vb::SingleText(c[3]);
}

void CopyBritishRow(Model& m, const BritishTable& c, const BritishSeries& s) {
    rolled_i::RequireDimensions(c[5], c[6], c[7], c[8], c[10], s.name, s.fileName);
    auto& g = m.geom;
    auto& p = m.props;
    p.MassPerMetre = c[4];
    g.SecH = c[5];
    g.SecB = c[6];
    g.SecTw = c[7];
    g.SecTf = c[8];
    g.SecR = c[9];
    p.Area = vb::ToSingle(c[10] * 100.0);
    p.SurfacePerMetre = c[11];
    p.Iy = vb::ToSingle(c[12] * 1e4);
    p.Wely = vb::ToSingle(c[13] * 1000.0);
    p.Wply = vb::ToSingle(c[14] * 1000.0);
    p.Iz = vb::ToSingle(c[15] * 1e4);
    p.Welz = vb::ToSingle(c[16] * 1000.0);
    p.Wplz = vb::ToSingle(c[17] * 1000.0);
    p.It = vb::ToSingle(c[18] * 1e4);
    p.Iw = vb::ToSingle(c[19] * 1e9);
    m.display->velkona.obeam = Designation(s.text, c);
}

void BritishDimensions(const Model& m, ProfileDialogDisplay& d) {
    const auto& g = m.geom;
    vb::FormatTo(d.Sth, g.SecH, "#0.0", " mm");
    vb::FormatTo(d.Stb, g.SecB, "#0.0", " mm");
    vb::FormatTo(d.Sttw, g.SecTw, "#0.0", " mm");
    vb::FormatTo(d.Sttf, g.SecTf, "#0.0", " mm");
    vb::FormatTo(d.Str, g.SecR, "#0.0", " mm");
}

}  // namespace velkona::british_i
