// The British universal beams, columns and bearing piles (one dialog, three series) and the
// British joists. Their tables carry every property, the mass and the painting surface; the
// families copy them and derive only what the design core needs.
#include "model/display/display.h"
#include "model/material.h"
#include "model/vbformat.h"
#include "profiles/rolled/rolled_i.h"
#include "profiles/rolled/rolled_i_shared.h"

namespace velkona {

namespace {

using BritishTable = std::array<float, 20>;

struct BritishSeries {
    const char* text;      // designation text, with its trailing blank
    const char* name;      // for causes
    const char* fileName;
    int lastListed;
};

// "UB " & 457 & "x" & 191 & "x" & 67, each number in its shortest form.
std::string Designation(const char* text, const BritishTable& c) {
    return std::string(text) + vb::SingleText(c[1]) + "x" + vb::SingleText(c[2]) + "x" + vb::SingleText(c[3]);
}

// Columns 4 to 19 of a British I table row into the section, with their scales.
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

// The dimension labels of both British I dialogs: "#0.0" mm.
void BritishDimensions(const Model& m, ProfileDialogDisplay& d) {
    const auto& g = m.geom;
    d.Sth = vb::Format(g.SecH, "#0.0") + " mm";
    d.Stb = vb::Format(g.SecB, "#0.0") + " mm";
    d.Sttw = vb::Format(g.SecTw, "#0.0") + " mm";
    d.Sttf = vb::Format(g.SecTf, "#0.0") + " mm";
    d.Str = vb::Format(g.SecR, "#0.0") + " mm";
}

template <std::size_t Rows>
std::vector<std::string> BritishList(const std::array<BritishTable, Rows>& table, const BritishSeries& s) {
    std::vector<std::string> list;
    for (int row = 0; row <= s.lastListed && static_cast<std::size_t>(row) < Rows; ++row)
        list.push_back(Designation(s.text, table[row]));
    return list;
}

const BritishSeries kUB{"UB ", "UB", "ub.dat", table_rows::UB - 1};
const BritishSeries kUC{"UC ", "UC", "uc.dat", table_rows::UC - 1};
const BritishSeries kUBP{"UBP ", "UBP", "ubp.dat", table_rows::UBPListed - 1};
const BritishSeries kJ{"J ", "J", "j.dat", table_rows::J - 1};

// The series selector of the UB/UC/UBP dialog; any other value ends the calculation, since
// the section would otherwise be whatever the previous calculation left.
int16_t CheckedSeries(const Model& m) {
    const int16_t series = m.profile.BritishISeries;
    if (series < 1 || series > 3)
        throw vb::VbError(vb::kSubscriptOutOfRange,
                          "British profile series " + std::to_string(series) + " is not UB, UC or UBP. ");
    return series;
}

}  // namespace

namespace p101bas {

void SelectProfile(Model& m) {
    const auto& t = m.tables;
    const auto& s = m.profile;
    switch (CheckedSeries(m)) {
    case 1: CopyBritishRow(m, rolled_i::ListedRow(t.TabUB, s.RowUB, kUB.lastListed, kUB.name), kUB); break;
    case 2: CopyBritishRow(m, rolled_i::ListedRow(t.TabUC, s.RowUC, kUC.lastListed, kUC.name), kUC); break;
    default: CopyBritishRow(m, rolled_i::ListedRow(t.TabUBP, s.RowUBP, kUBP.lastListed, kUBP.name), kUBP); break;
    }
    rolled_i::DeriveIValues(m);
    // The flange outstand beyond the web and the root fillets, as EN 1993-1-1 Table 5.2
    // defines it for rolled sections (the half flange width would misclassify them).
    auto& g = m.geom;
    g.SecC = vb::ToSingle((double(g.SecB) - g.SecTw - 2.0 * g.SecR) / 2);
    velkonabas::ApplySteelGrade(m, m.material.SteelGrade);
    rolled_i::IOutline(m, g.SecH, g.SecB, g.SecTw, g.SecTf, g.SecR, g.SecTf);
}

std::vector<std::string> FillList(const Model& m) {
    const auto& t = m.tables;
    switch (m.profile.BritishISeries) {
    case 1: return BritishList(t.TabUB, kUB);
    case 2: return BritishList(t.TabUC, kUC);
    case 3: return BritishList(t.TabUBP, kUBP);
    default: return {};
    }
}

void ShowDimensions(Model& m) {
    auto& d = m.display->P101;
    BritishDimensions(m, d);
    const auto& s = m.profile;
    switch (s.BritishISeries) {
    case 1: d.SeriesOption = 1; d.CboIndex = s.RowUB; break;
    case 2: d.SeriesOption = 2; d.CboIndex = s.RowUC; break;
    case 3: d.SeriesOption = 3; d.CboIndex = s.RowUBP; break;
    default: break;
    }
}

}  // namespace p101bas

namespace p102bas {

void SelectProfile(Model& m) {
    CopyBritishRow(m, rolled_i::ListedRow(m.tables.TabJ, m.profile.RowJ, kJ.lastListed, kJ.name), kJ);
    rolled_i::DeriveIValues(m);
    auto& g = m.geom;
    g.SecC = g.SecB / 2;
    velkonabas::ApplySteelGrade(m, m.material.SteelGrade);
    rolled_i::IOutline(m, g.SecH, g.SecB, g.SecTw, g.SecTf, g.SecR, 0.6f * g.SecTf);
}

std::vector<std::string> FillList(const Model& m) { return BritishList(m.tables.TabJ, kJ); }

void ShowDimensions(Model& m) { BritishDimensions(m, m.display->P102); }

}  // namespace p102bas

}  // namespace velkona
