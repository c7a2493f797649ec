// The parallel-flange series HEA, HEB, HEM and IPE: the tables give the dimensions, the area,
// the second moments and the torsion and warping constants; the moduli, the mass and the
// surface are computed from the dimensions with the root fillets.
#include <cmath>
#include <cstring>
#include <string>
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

namespace {

// What the dimension texts are written from: the geometry, and the decimal separator (a
// double, so that the key has no padding after it).
struct DimensionKey {
    SectionGeometry geom;
    double separator;
};

// What the property texts are written from: the properties, the classes and resistances, and
// the decimal separator.
struct PropertyKey {
    SectionProperties props;
    double classN, classMy, classMz, nplRd, ncRd, vcyRd, vczRd, myRd, mzRd, separator;
};

// No padding between the parts: bytes that are not values would make equal keys differ.
static_assert(sizeof(DimensionKey) == sizeof(SectionGeometry) + sizeof(double));
static_assert(sizeof(PropertyKey) == sizeof(SectionProperties) + 10 * sizeof(double));

}  // namespace

void ShowDimensions(const Model& m, ProfileDialogDisplay& d) {
    DimensionKey key;
    std::memcpy(&key.geom, &m.geom, sizeof key.geom);  // its bytes, padding included
    key.separator = vb::DecimalSeparator();
    const KeptTexts<DimensionKey, 5>::Fields fields{&d.Sth, &d.Stb, &d.Sttw, &d.Sttf, &d.Str};
    thread_local KeptTexts<DimensionKey, 5> kept;
    if (kept.CopyTo(key, fields)) return;
    const auto& g = key.geom;
    vb::FormatTo(d.Sth, g.SecH, "##0", " mm");
    vb::FormatTo(d.Stb, g.SecB, "##0", " mm");
    vb::FormatTo(d.Sttw, g.SecTw, "##0.0", " mm");
    vb::FormatTo(d.Sttf, g.SecTf, "##0.0", " mm");
    vb::FormatTo(d.Str, g.SecR, "##0.0", " mm");
    kept.Keep(key, fields);
}

void ShowProperties(const Model& m, ProfileDialogDisplay& d) {
    const auto& v = m.design;
    PropertyKey key;
    std::memcpy(&key.props, &m.props, sizeof key.props);  // its bytes, padding included
    key.classN = v.ClassN;
    key.classMy = v.ClassMy;
    key.classMz = v.ClassMz;
    key.nplRd = v.NplRd;
    key.ncRd = v.NcRd;
    key.vcyRd = v.VcyRd;
    key.vczRd = v.VczRd;
    key.myRd = v.MyRd;
    key.mzRd = v.MzRd;
    key.separator = vb::DecimalSeparator();
    const KeptTexts<PropertyKey, 21>::Fields fields{
        &d.Osta,    &d.Ostaeff,  &d.Ostix,         &d.Ostiy, &d.Ostiz, &d.Ostiw, &d.Ostwely,
        &d.Ostwelz, &d.Ostwply,  &d.Ostwplz,       &d.Ostg,  &d.Ostf,  &d.Ostweffy, &d.Ostweffz,
        &d.Osectionclass, &d.Ontd, &d.Oncd, &d.Ovyd, &d.Ovzd, &d.Omyd, &d.Omzd};
    thread_local KeptTexts<PropertyKey, 21> kept;
    if (kept.CopyTo(key, fields)) return;
    // Every text below is written from the key alone.
    const auto& p = key.props;
    constexpr std::string_view e = "0.000E+0";
    ShowGrossPropertyTexts(p, d);
    vb::FormatTo(d.Ostweffy, p.Weffy, e, " mm3");
    vb::FormatTo(d.Ostweffz, p.Weffz, e, " mm3");
    vb::AssignText(d.Osectionclass, std::to_string(static_cast<int>(key.classN)), '/',
                   std::to_string(static_cast<int>(key.classMy)), '/', std::to_string(static_cast<int>(key.classMz)));
    vb::FormatTo(d.Ontd, key.nplRd, "#0.0", " kN");
    vb::FormatTo(d.Oncd, key.ncRd, "#0.0", " kN");
    vb::FormatTo(d.Ovyd, key.vcyRd, "#0.0", " kN");
    vb::FormatTo(d.Ovzd, key.vczRd, "#0.0", " kN");
    vb::FormatTo(d.Omyd, key.myRd, "#0.0", " kNm");
    vb::FormatTo(d.Omzd, key.mzRd, "#0.0", " kNm");
    kept.Keep(key, fields);
}

}  // namespace velkona::p01bas
