// The parallel-flange series HEA, HEB, HEM and IPE: the tables give the dimensions, the area,
// the second moments and the torsion and warping constants; the moduli, the mass and the
// surface are computed from the dimensions with the root fillets.
#include <cmath>
#include <string_view>

#include "design/pi.h"
#include "model/display/display.h"
#include "model/vbformat.h"
#include "profiles/property_texts.h"
#include "profiles/rolled/rolled_i.h"
#include "profiles/rolled/rolled_i_shared.h"

namespace velkona::p01bas {

namespace {

// One series: its text, its table and row, and where its columns start. The IPE table has no
// size column, so its columns sit one lower and the designation takes h.
struct Series {
    const char* text;
    const char* fileName;
    const std::array<std::array<float, 12>, 29>* he;   // HEA, HEB, HEM
    const std::array<std::array<float, 12>, 20>* ipe;  // IPE
    int16_t row;
    int lastListed;
};

Series SeriesOf(const Model& m, int16_t code) {
    const auto& t = m.tables;
    const auto& s = m.profile;
    switch (code) {
    case kHEA: return {"HEA", "hea.dat", &t.TabHEA, nullptr, s.RowHEA, table_rows::HEA - 1};
    case kHEB: return {"HEB", "heb.dat", &t.TabHEB, nullptr, s.RowHEB, table_rows::HEB - 1};
    case kHEM: return {"HEM", "hem.dat", &t.TabHEM, nullptr, s.RowHEM, table_rows::HEM - 1};
    case kIPE: return {"IPE", "ipe.dat", nullptr, &t.TabIPE, s.RowIPE, table_rows::IPE - 1};
    default:
        throw vb::VbError(vb::kInvalidArgument, "Profile type " + std::to_string(code) + " is no HE or IPE series. ");
    }
}

// The row's values from the size column on: size (HE only), h, b, tf, tw, r, A, Iy, Iz, It, Iw.
struct Row {
    float size, h, b, tf, tw, r, A, Iy, Iz, It, Iw;
};

Row ReadRow(const Series& s) {
    if (s.he) {
        const auto& c = rolled_i::ListedRow(*s.he, s.row, s.lastListed, s.text);
        return {c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11]};
    }
    const auto& c = rolled_i::ListedRow(*s.ipe, s.row, s.lastListed, s.text);
    return {c[1], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10]};
}

}  // namespace

void SelectProfile(Model& m) { SelectProfile(m, m.profile.ProfileType); }

void SelectProfile(Model& m, int16_t code) {
    const Series s = SeriesOf(m, code);
    const Row t = ReadRow(s);
    rolled_i::RequireDimensions(t.h, t.b, t.tw, t.tf, t.A, s.text, s.fileName);

    auto& g = m.geom;
    auto& p = m.props;
    g.SecH = t.h;
    g.SecB = t.b;
    g.SecTf = t.tf;
    g.SecTw = t.tw;
    g.SecR = t.r;
    p.Area = t.A;
    p.Iy = vb::ToSingle(t.Iy * 1e6);
    p.Iz = vb::ToSingle(t.Iz * 1e6);
    p.It = vb::ToSingle(t.It * 1e6);
    p.Iw = vb::ToSingle(t.Iw * 1e9);

    const double h = t.h, b = t.b, tf = t.tf, tw = t.tw, r = t.r;
    p.MassPerMetre = vb::ToSingle(double(m.material.Density) * t.A * 1e-6);
    // Outer flange faces, flange edges, inner flange faces outside the fillets, web faces
    // between the fillets and the four quarter-circle fillets.
    p.SurfacePerMetre = vb::ToSingle(
        (2 * b + 4 * tf + 2 * (b - tw - 2 * r) + 2 * (h - 2 * tf - 2 * r) + 2 * kPiSingle * r) / 1000);

    vb::AssignText(m.display->velkona.obeam, s.text, vb::Number{t.size, "00"});

    rolled_i::DeriveIValues(m);
    rolled_i::ElasticModuli(m);
    g.SecC = vb::ToSingle((b - tw - 2 * r) / 2);

    // Plastic moduli of the flanges, the web and the four root fillets: 4r^2(1 - pi/4) is the
    // fillets' area and 0.2234 r the distance of a fillet's centroid from the faces it joins.
    const double hw = g.SecHw;
    const double fillets = 4 * r * r * (1 - kPiSingle / 4);
    p.Wply = vb::ToSingle(b * tf * (h - tf) + tw * hw * hw / 4 + fillets * (hw / 2 - 0.2234 * r));
    p.Wplz = vb::ToSingle(b * b * tf / 2 + hw * tw * tw / 4 + fillets * (tw / 2 + 0.2234 * r));

    rolled_i::IOutline(m, t.h, t.b, t.tw, t.tf, t.r, t.tf);
}

std::vector<std::string> FillList(const Model& m, int16_t code) {
    const Series s = SeriesOf(m, code);
    std::vector<std::string> list;
    for (int16_t row = 0; row <= s.lastListed; ++row) {
        const float size = s.he ? (*s.he)[row][1] : (*s.ipe)[row][1];
        list.push_back(std::string(s.text) + vb::SingleText(size));
    }
    return list;
}

void ShowDimensions(const Model& m, ProfileDialogDisplay& d) {
    const auto& g = m.geom;
    vb::FormatTo(d.Sth, g.SecH, "##0", " mm");
    vb::FormatTo(d.Stb, g.SecB, "##0", " mm");
    vb::FormatTo(d.Sttw, g.SecTw, "##0.0", " mm");
    vb::FormatTo(d.Sttf, g.SecTf, "##0.0", " mm");
    vb::FormatTo(d.Str, g.SecR, "##0.0", " mm");
}

void ShowProperties(const Model& m, ProfileDialogDisplay& d) {
    const auto& p = m.props;
    const auto& v = m.design;
    constexpr std::string_view e = "0.000E+0";
    ShowGrossPropertyTexts(m, d);
    vb::FormatTo(d.Ostweffy, p.Weffy, e, " mm3");
    vb::FormatTo(d.Ostweffz, p.Weffz, e, " mm3");
    vb::AssignText(d.Osectionclass, std::to_string(v.ClassN), '/', std::to_string(v.ClassMy), '/', std::to_string(v.ClassMz));
    vb::FormatTo(d.Ontd, v.NplRd, "#0.0", " kN");
    vb::FormatTo(d.Oncd, v.NcRd, "#0.0", " kN");
    vb::FormatTo(d.Ovyd, v.VcyRd, "#0.0", " kN");
    vb::FormatTo(d.Ovzd, v.VczRd, "#0.0", " kN");
    vb::FormatTo(d.Omyd, v.MyRd, "#0.0", " kNm");
    vb::FormatTo(d.Omzd, v.MzRd, "#0.0", " kNm");
}

}  // namespace velkona::p01bas
