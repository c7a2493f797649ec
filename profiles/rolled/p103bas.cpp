// The British channels: parallel-flange PFC and taper-flange CH, one dialog with a series
// selector. Their tables carry every property, the mass, the painting surface, the centroid
// and the shear centre; the CH table has the toe radius r2 as one more column after r1.
#include <cstddef>

#include "model/display/display.h"
#include "model/material.h"
#include "model/vbformat.h"
#include "profiles/rolled/channel_shared.h"
#include "profiles/rolled/channels.h"
#include "profiles/rolled/rolled_i.h"
#include "profiles/rolled/rolled_i_shared.h"

namespace velkona::p103bas {

namespace {

struct ChannelSeries {
    const char* text;  // designation text, with its trailing blank
    const char* name;  // for causes
    const char* fileName;
    int lastListed;
};

const ChannelSeries kPFC{"PFC ", "PFC", "pfc.dat", table_rows::PFC - 1};
const ChannelSeries kCH{"CH ", "CH", "ch.dat", table_rows::CH - 1};

// "PFC " & 230 & "x" & 90 & "x" & 32, each number in its shortest form.
template <std::size_t Cols>
std::string Designation(const ChannelSeries& s, const std::array<float, Cols>& c) {
    return std::string(s.text) + vb::SingleText(c[1]) + "x" + vb::SingleText(c[2]) + "x" + vb::SingleText(c[3]);
}

// The row's columns from the mass on into the section. `r2` is the CH table's extra column
// (0 for PFC); every column after it sits one higher.
template <std::size_t Cols>
void CopyRow(Model& m, const std::array<float, Cols>& c, const ChannelSeries& s, bool hasR2) {
    const std::size_t o = hasR2 ? 1 : 0;
    rolled_i::RequireDimensions(c[5], c[6], c[7], c[8], c[10 + o], s.name, s.fileName);
    auto& g = m.geom;
    auto& p = m.props;
    p.MassPerMetre = c[4];
    g.SecH = c[5];
    g.SecB = c[6];
    g.SecTw = c[7];
    g.SecTf = c[8];
    g.SecR = c[9];
    if (hasR2) g.SecR2 = c[10];
    p.Area = vb::ToSingle(c[10 + o] * 100.0);
    p.SurfacePerMetre = c[11 + o];
    p.Iy = vb::ToSingle(c[12 + o] * 1e4);
    p.Wely = vb::ToSingle(c[13 + o] * 1000.0);
    p.Wply = vb::ToSingle(c[14 + o] * 1000.0);
    p.Iz = vb::ToSingle(c[15 + o] * 1e4);
    p.Welz = vb::ToSingle(c[16 + o] * 1000.0);
    p.Wplz = vb::ToSingle(c[17 + o] * 1000.0);
    p.It = vb::ToSingle(c[18 + o] * 1e4);
    p.Iw = vb::ToSingle(c[19 + o] * 1e9);
    // Both distances are tabulated in cm; the shear centre's from the centroid.
    g.SecYs = vb::ToSingle(c[20 + o] * 10.0);
    g.SecYm = vb::ToSingle(c[21 + o] * 10.0 - g.SecYs);
    m.display->velkona.obeam = Designation(s, c);
}

template <std::size_t Rows, std::size_t Cols>
std::vector<std::string> SeriesList(const std::array<std::array<float, Cols>, Rows>& table, const ChannelSeries& s) {
    std::vector<std::string> list;
    for (int row = 0; row <= s.lastListed && static_cast<std::size_t>(row) < Rows; ++row)
        list.push_back(Designation(s, table[row]));
    return list;
}

// The series selector; any other value ends the calculation, since the section would
// otherwise be whatever the previous calculation left.
int16_t CheckedSeries(const Model& m) {
    const int16_t series = m.profile.BritishChannelSeries;
    if (series < 1 || series > 2)
        throw vb::VbError(vb::kSubscriptOutOfRange,
                          "British channel series " + std::to_string(series) + " is not PFC or CH. ");
    return series;
}

}  // namespace

void SelectProfile(Model& m) {
    const auto& t = m.tables;
    const auto& s = m.profile;
    const bool pfc = CheckedSeries(m) == 1;
    if (pfc)
        CopyRow(m, rolled_i::ListedRow(t.TabPFC, s.RowPFC, kPFC.lastListed, kPFC.name), kPFC, false);
    else
        CopyRow(m, rolled_i::ListedRow(t.TabCH, s.RowCH, kCH.lastListed, kCH.name), kCH, true);
    channel::DeriveChannelValues(m);
    velkonabas::ApplySteelGrade(m, m.material.SteelGrade);
    // PFC flanges are parallel; CH flange tips are drawn thinner, as for UNP.
    channel::ChannelOutline(m, pfc ? m.geom.SecTf : 0.6f * m.geom.SecTf);
}

std::vector<std::string> FillList(const Model& m) {
    switch (m.profile.BritishChannelSeries) {
    case 1: return SeriesList(m.tables.TabPFC, kPFC);
    case 2: return SeriesList(m.tables.TabCH, kCH);
    default: return {};
    }
}

void ShowDimensions(Model& m) {
    const auto& g = m.geom;
    auto& d = m.display->P103;
    vb::FormatTo(d.Sth, g.SecH, "#0.0", " mm");
    vb::FormatTo(d.Stb, g.SecB, "#0.0", " mm");
    vb::FormatTo(d.Sttw, g.SecTw, "#0.0", " mm");
    vb::FormatTo(d.Sttf, g.SecTf, "#0.0", " mm");
    vb::FormatTo(d.Str, g.SecR, "#0.0", " mm");
    vb::FormatTo(d.Ste, g.SecYs, "#0.0", " mm");
    vb::FormatTo(d.Stes, g.SecYm, "#0.0", " mm");
    const auto& s = m.profile;
    switch (s.BritishChannelSeries) {
    case 1:
        d.SeriesOption = 1;
        d.CboIndex = s.RowPFC;
        d.Lr1 = "r =";
        d.Lr2Visible = false;
        break;
    case 2:
        d.SeriesOption = 2;
        d.CboIndex = s.RowCH;
        d.Lr1 = "r1 =";
        d.Lr2Visible = true;
        vb::FormatTo(d.Str2, g.SecR2, "#0.0", " mm");
        break;
    default: break;
    }
}

void ShowProperties(Model& m) {
    auto& d = m.display->P103;
    p01bas::ShowProperties(m, d);
    const auto& v = m.design;
    vb::AssignText(d.Osectionclass, std::to_string(v.ClassN), '/', std::to_string(v.ClassMy), " N/My");
}

}  // namespace velkona::p103bas
