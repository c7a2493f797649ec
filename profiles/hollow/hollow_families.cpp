// The square and rectangular hollow sections chosen from their tables (codes 6 to 9): the
// row into the section records, the figure outline, the designation, the list and the
// dimension display; the design is the closed-section core.
#include <array>
#include <memory>

#include "model/defaults.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "model/vbformat.h"
#include "profiles/hollow/hollow.h"
#include "profiles/rolled/rolled_i.h"
#include "profiles/rolled/rolled_i_shared.h"

namespace velkona::hollow {

namespace {

// The tabulated values of one row, in table units.
struct Row {
    float h, b, t, area, iy, iz, wply, wplz, it;
    std::array<float, 3> name;  // the three numbers of the designation
};

struct Kind {
    const char* word;    // designation prefix and list word
    const char* suffix;  // designation suffix
    bool cold;           // corner radius by thickness
    bool turns;          // rectangular: the orientation switch applies
    const char* file;
};

Kind KindOf(int16_t code) {
    switch (code) {
        case kSHS: return {"RHS", " (Hot finished)", false, false, "shs.dat"};
        case kRHS: return {"RHS", " (Hot finished)", false, true, "rhs.dat"};
        case kCFSHS: return {"CFRHS", " (Cold formed)", true, false, "cfshs.dat"};
        case kCFRHS: return {"CFRHS", " (Cold formed)", true, true, "cfrhs.dat"};
        default: throw vb::VbError(vb::kInvalidArgument, "Profile type is not a hollow section. ");
    }
}

// The listed row `row` of the family's table; a row outside the list ends the calculation.
Row TableRow(const Model& m, int16_t code, int16_t row) {
    const auto& t = m.tables;
    const std::string series = KindOf(code).word;
    switch (code) {
        case kSHS: {
            const auto& c = rolled_i::ListedRow(t.TabSHS, row, table_rows::SHS - 1, series);
            return {c[1], c[1], c[2], c[3], c[4], c[4], c[5], c[5], c[6], {c[1], c[1], c[2]}};
        }
        case kCFSHS: {
            const auto& c = rolled_i::ListedRow(t.TabCFSHS, row, table_rows::CFSHS - 1, series);
            return {c[1], c[2], c[3], c[4], c[5], c[5], c[6], c[6], c[7], {c[1], c[2], c[3]}};
        }
        case kRHS: {
            const auto& c = rolled_i::ListedRow(t.TabRHS, row, table_rows::RHS - 1, series);
            return {c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], {c[1], c[2], c[3]}};
        }
        default: {
            const auto& c = rolled_i::ListedRow(t.TabCFRHS, row, table_rows::CFRHS - 1, series);
            return {c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], {c[1], c[2], c[3]}};
        }
    }
}

int16_t SelectedRow(const Model& m, int16_t code) {
    const auto& p = m.profile;
    return code == kSHS ? p.RowSHS : code == kRHS ? p.RowRHS : code == kCFSHS ? p.RowCFSHS : p.RowCFRHS;
}

int ListedRows(int16_t code) {
    return code == kSHS ? table_rows::SHS : code == kRHS ? table_rows::RHS : code == kCFSHS ? table_rows::CFSHS : table_rows::CFRHS;
}

std::string Designation(const Row& r) {
    return vb::SingleText(r.name[0]) + "x" + vb::SingleText(r.name[1]) + "x" + vb::SingleText(r.name[2]);
}

// The outer outline (points 1..13) and the inner outline (51..63), each rounded corner
// through one point 0.3 r (0.3 ri inside) from both faces; x across b, y up along h.
void HollowOutline(Model& m, double h, double b, double t, double r) {
    const double ri = r - t;
    const double o = 0.3 * r, i = 0.3 * ri;
    const std::array<std::array<double, 2>, 13> outer{{{r, 0}, {b - r, 0}, {b - o, o}, {b, r}, {b, h - r},
                                                       {b - o, h - o}, {b - r, h}, {r, h}, {o, h - o}, {0, h - r},
                                                       {0, r}, {o, o}, {r, 0}}};
    const std::array<std::array<double, 2>, 13> inner{{{r, t}, {b - r, t}, {b - t - i, t + i}, {b - t, r},
                                                       {b - t, h - r}, {b - t - i, h - t - i}, {b - r, h - t},
                                                       {r, h - t}, {t + i, h - t - i}, {t, h - r}, {t, r},
                                                       {t + i, t + i}, {r, t}}};
    auto& f = m.figure;
    for (std::size_t k = 0; k < 13; ++k) {
        f.OutlinePt[k + 1] = {vb::ToSingle(outer[k][0]), vb::ToSingle(outer[k][1])};
        f.OutlinePt[k + 51] = {vb::ToSingle(inner[k][0]), vb::ToSingle(inner[k][1])};
    }
    f.OutlineCount = 13;
    f.FigOutlineSet = 63;
    f.FigH = vb::ToSingle(h);
    f.FigB = vb::ToSingle(b);
    f.FigCentroidZ = vb::ToSingle(h / 2);
    f.FigCentroidY = vb::ToSingle(b / 2);
}

ProfileDialogDisplay& DialogOf(Model& m, int16_t code) {
    auto& d = *m.display;
    return code == kSHS ? d.P06 : code == kRHS ? d.P07 : code == kCFSHS ? d.P08 : d.P09;
}

}  // namespace

void SelectProfile(Model& m, int16_t code) {
    const Kind kind = KindOf(code);
    const Row row = TableRow(m, code, SelectedRow(m, code));
    rolled_i::RequireDimensions(row.h, row.b, row.t, row.t, row.area, kind.word, kind.file);

    auto& g = m.geom;
    auto& p = m.props;
    const bool turned = kind.turns && m.profile.RhsOrientation != 1;
    const float h = turned ? row.b : row.h, b = turned ? row.h : row.b, t = row.t;
    g.SecH = h;
    g.SecB = b;
    g.SecTw = g.SecTf = g.SecTmax = t;
    p.Area = vb::ToSingle(100.0 * row.area);
    p.Iy = vb::ToSingle(1e4 * (turned ? row.iz : row.iy));
    p.Iz = vb::ToSingle(1e4 * (turned ? row.iy : row.iz));
    p.Wply = vb::ToSingle(1000.0 * (turned ? row.wplz : row.wply));
    p.Wplz = vb::ToSingle(1000.0 * (turned ? row.wply : row.wplz));
    p.It = vb::ToSingle(1e4 * row.it);
    p.IzDeflection = p.Iz;

    // Corner radius: hot-finished 1.5 t; cold-formed 2 t up to 6 mm, 2.5 t up to 10 mm, 3 t.
    const double td = t;
    g.SecR = vb::ToSingle(!kind.cold ? 1.5 * td : t <= 6 ? 2 * td : t <= 10 ? 2.5 * td : 3 * td);

    p.Wely = vb::ToSingle(vb::Div(p.Iy, h / 2.0, "Section height is 0. "));
    p.Welz = vb::ToSingle(vb::Div(p.Iz, b / 2.0, "Section width is 0. "));
    p.MassPerMetre = vb::ToSingle(double(m.material.Density) * p.Area * 1e-6);
    // The outer perimeter with a corner radius of 2.5 t, for every family.
    p.SurfacePerMetre = vb::ToSingle((2 * (b - 5 * td) + 2 * (h - 5 * td) + 6.2831855f * 2.5 * td) / 1000);
    const double hm = h - td, bm = b - td;
    p.Iw = vb::ToSingle(hm * hm * bm * bm * td * (bm - hm) * (bm - hm) / (24 * (bm + hm)));

    g.SecD = vb::ToSingle(h - 3 * td);
    g.SecC = vb::ToSingle(b - 3 * td);
    g.SecHw = vb::ToSingle(h - 2 * td);
    g.SecBInner = vb::ToSingle(b - 2 * td);

    m.display->velkona.obeam = std::string(kind.word) + " " + Designation(row) + kind.suffix;
    HollowOutline(m, h, b, td, g.SecR);
}

std::vector<std::string> FillList(const Model& m, int16_t code) {
    const Kind kind = KindOf(code);
    std::vector<std::string> list;
    for (int i = 0; i < ListedRows(code); ++i)
        list.push_back(std::string(kind.word) + " " + Designation(TableRow(m, code, static_cast<int16_t>(i))));
    return list;
}

void ShowDimensions(Model& m, int16_t code) {
    auto& d = DialogOf(m, code);
    const auto& g = m.geom;
    vb::FormatTo(d.Sth, g.SecH, "##0", " mm");
    vb::FormatTo(d.Stb, g.SecB, "##0", " mm");
    vb::FormatTo(d.Sttw, g.SecTw, "##0.0", " mm");
    vb::FormatTo(d.Str, g.SecR, "##0.0", " mm");
    const int16_t row = SelectedRow(m, code);
    d.CboIndex = row >= 0 && row < ListedRows(code) ? row : int16_t{-1};
}

void ShowProperties(Model& m, int16_t code) { p01bas::ShowProperties(m, DialogOf(m, code)); }

}  // namespace velkona::hollow

namespace velkona {

namespace {

class HollowFamily final : public ProfileFamily {
public:
    explicit HollowFamily(int16_t code) : code_(code) {}
    FamilyTraits Traits() const override { return StandardTraits(code_); }
    void SelectProfile(Model& m) override { hollow::SelectProfile(m, code_); }
    void CalcEffective(Model& m) override { p06bas::CalcEffective(m); }
    void CalcResistances(Model& m) override { p06bas::CalcResistances(m); }
    void SectionCheck(Model& m) override { p06bas::SectionCheck(m); }
    void BucklingCheck(Model& m) override { p06bas::BucklingCheck(m); }
    void ShowDimensions(Model& m) override { hollow::ShowDimensions(m, code_); }
    void ShowProperties(Model& m) override { hollow::ShowProperties(m, code_); }
    std::vector<std::string> FillList(const Model& m) const override { return hollow::FillList(m, code_); }
    void ClearDialogs(Model& m) override { ResetToDefaults(hollow::DialogOf(m, code_)); }

private:
    int16_t code_;
};

}  // namespace

void RegisterHollowFamilies(FamilyRegistry& registry) {
    for (int16_t code : {kSHS, kRHS, kCFSHS, kCFRHS}) registry.Register(code, std::make_shared<HollowFamily>(code));
}

}  // namespace velkona
