// Rolled angles from their tables: the row into the section records, the principal-axis
// values of the three section points, class, effective area and resistances, the list and
// the dialog display, and the registration of both families.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "design/pi.h"
#include "model/defaults.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "model/vberror.h"
#include "model/vbformat.h"
#include "profiles/angles/angles.h"
#include "profiles/rolled/rolled_i_shared.h"

namespace velkona::angles {

namespace {

// The tabulated values of one row (lengths mm, area mm², second moments cm⁴).
struct Row {
    // The equal-leg table has one leg, one centroid distance and one Iy; TableRow repeats them
    // into h and b, ez and ey, and iy and iz. ez and ey become zc and yc in SelectProfile, and u2
    // is kept as AngleU2, the heel's distance along u.
    float h, b, t, r, area, ez, ey, u2, iy, iz, iu, iv;
    float tanAlpha;  // unequal legs only
};

// ListedRow gets the last valid index (row count minus one) and the family name. Unequal rows take
// their separate columns, and tanAlpha 1 makes an equal angle come out at 45°.
Row TableRow(const Model& m, int16_t code, int16_t row) {
    if (code == kLEqual) {
        const auto& c = rolled_i::ListedRow(m.tables.TabL1, row, table_rows::L1 - 1, "L equal");
        return {c[1], c[1], c[2], c[3], c[4], c[5], c[5], c[8], c[9], c[9], c[10], c[11], 1};
    }
    const auto& c = rolled_i::ListedRow(m.tables.TabL2, row, table_rows::L2 - 1, "L unequal");
    return {c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[10], c[13], c[14], c[15], c[16], c[12]};
}

int16_t SelectedRow(const Model& m, int16_t code) {
    return code == kLEqual ? m.profile.RowLEqual : m.profile.RowLUnequal;
}

// The row count used by FillList and by the combo-index range check in ShowDimensions.
int ListedRows(int16_t code) { return code == kLEqual ? table_rows::L1 : table_rows::L2; }

std::string Designation(const Model& m, int16_t code, int16_t row) {
    const Row r = TableRow(m, code, row);
    // The row's own dimensions build the name, for example "L 150x90x10".
    return "L " + vb::SingleText(r.h) + "x" + vb::SingleText(r.b) + "x" + vb::SingleText(r.t);
}

AngleDialogDisplay& DialogOf(Model& m, int16_t code) { return code == kLEqual ? m.display->P10 : m.display->P11; }

// Nine points, leg h up the left edge and leg b along the underside (y up from the
// underside), the root fillet through one point 0.3 r from both faces.
void AngleOutline(Model& m, double h, double b, double t, double r, double zc, double yc) {
    // A closed polygon, so the last point repeats the first. For h = b = 100, t = 10, r = 12 the
    // fillet runs (10,22), (13.6,13.6), (22,10).
    const std::array<std::array<double, 2>, 9> pts{{{0, h},
                                                    {t, h},
                                                    {t, t + r},
                                                    {t + 0.3 * r, t + 0.3 * r},
                                                    {t + r, t},
                                                    {b, t},
                                                    {b, 0},
                                                    {0, 0},
                                                    {0, h}}};
    auto& f = m.figure;
    // OutlinePt is filled from index 1, so the nine points sit at 1..9.
    for (std::size_t k = 0; k < pts.size(); ++k)
        f.OutlinePt[k + 1] = {vb::ToSingle(pts[k][0]), vb::ToSingle(pts[k][1])};
    f.OutlineCount = 9;
    f.FigOutlineSet = 1;
    f.FigKind = 0;
    f.FigH = vb::ToSingle(h);
    f.FigB = vb::ToSingle(b);
    f.FigCentroidZ = vb::ToSingle(zc);
    f.FigCentroidY = vb::ToSingle(yc);
}

// Reduction factor of an outstand leg of flat width c (EN 1993-1-5 4.4, k_sigma = 0.43).
double LegRho(const Model& m, double c, double t) {
    // With comb.FlangeBuckling set, no leg is reduced.
    if (m.comb.FlangeBuckling) return 1;
    // lambda_p = (c/t) / (28.4 eps sqrt(0.43)). For c/t = 15 and eps = 1 this is 15/18.62 = 0.806,
    // so rho = 0.618/0.650 = 0.951. At 0.748 the formula gives about 1, so rho does not jump at
    // the limit.
    const float lp = vb::ToSingle(vb::Div(c / t, 28.4 * m.material.Epsilon * std::sqrt(0.43),
                                          "Angle thickness is 0. "));
    if (lp <= 0.748f) return 1;
    return (lp - 0.188) / (static_cast<double>(lp) * lp);
}

}  // namespace

void SelectProfile(Model& m, int16_t code) {
    const Row row = TableRow(m, code, SelectedRow(m, code));
    // Checks the row's dimensions and area before any record is written. The one thickness is
    // passed for both thickness arguments, and the table file name goes with it.
    rolled_i::RequireDimensions(row.h, row.b, row.t, row.t, row.area, "L", code == kLEqual ? "l1.dat" : "l2.dat");
    auto& g = m.geom;
    auto& p = m.props;
    const double h = row.h, b = row.b, t = row.t, r = row.r, zc = row.ez, yc = row.ey, u2 = row.u2;
    g.SecH = row.h;
    g.SecB = row.b;
    g.SecTw = g.SecTmax = row.t;
    g.SecR = row.r;
    g.SecC = vb::ToSingle(b - t - r);  // flat width of leg b (of both legs when equal)
    p.Area = row.area;
    p.CentroidZ = row.ez;
    p.CentroidY = row.ey;
    // The table holds cm⁴, and multiplying by 1e4 gives mm⁴.
    p.Iy = vb::ToSingle(1e4 * row.iy);
    p.Iz = p.IzDeflection = vb::ToSingle(1e4 * row.iz);
    p.Iu = vb::ToSingle(1e4 * row.iu);
    p.Iv = vb::ToSingle(1e4 * row.iv);

    const bool equal = code == kLEqual;
    // For unequal legs, tanAlpha 0.5 gives 26.57°. The angle is stored in degrees as a single.
    p.AngleAlpha = equal ? 45.0f : vb::ToSingle(std::atan(static_cast<double>(row.tanAlpha)) * 180.0 / kPiSingle);
    // The angle is converted back to radians from the stored single, so the point coordinates
    // match the displayed AngleAlpha.
    const double a = static_cast<float>(p.AngleAlpha * kPiSingle / 180.0);
    const double sa = std::sin(a), ca = std::cos(a);
    double v1, v2, v3, u1, u3;
    // Points 1 and 3 sit at mid-thickness, hence the t/2 terms. An equal angle is symmetric about
    // u, so the heel has v2 = 0 and the tips share u and v. With b = 100, t = 10, v1 = 70.71 -
    // 3.54 = 67.18 mm.
    if (equal) {
        v1 = v3 = b * sa - t / 2 * ca;
        v2 = 0;
        u1 = u3 = b * ca - u2 + t / 2 * sa;
    } else {
        // The heel's v distance is the centroid offsets (zc, yc) turned through alpha, and the tip
        // values are measured from it.
        v2 = zc * ca - yc * sa;
        v3 = b * sa + v2 - t / 2 * ca;
        u3 = b * ca - u2 + t / 2 * sa;
        v1 = h * ca - v2 - t / 2 * sa;
        u1 = h * sa - u2 + t / 2 * ca;
    }
    p.AngleU1 = vb::ToSingle(u1);
    p.AngleU2 = row.u2;
    p.AngleU3 = vb::ToSingle(u3);
    p.AngleV1 = vb::ToSingle(v1);
    p.AngleV2 = vb::ToSingle(v2);
    p.AngleV3 = vb::ToSingle(v3);

    // Density times the area in mm² times 1e-6. For example 7850 × 1920 × 1e-6 = 15.07 kg/m.
    p.MassPerMetre = vb::ToSingle(double(m.material.Density) * p.Area * 1e-6);
    // The outer perimeter 2(b + h) loses the 2r of straight length the root fillet replaces and
    // gains its arc πr/2. Dividing by 1000 gives m²/m.
    p.SurfacePerMetre = vb::ToSingle((2 * (b + h) - 2 * r + kPiSingle * r / 2) / 1000);
    const double t3 = t * t * t;
    // Each leg is counted to mid-thickness, as an open thin-walled section: t³ Σ(leg − t/2)/3.
    p.It = vb::ToSingle(t3 * ((b - t / 2) + (h - t / 2)) / 3);
    // Warping of two outstand legs about their common corner: t³(b³ + h³)/36.
    p.Iw = vb::ToSingle(t3 * (b * b * b + h * h * h) / 36);

    const char* zero = "Angle section is empty. ";
    // zc is the centroid's height above the underside, so the top fibre is h − zc away. vb::Div
    // raises with the given cause when the divisor is zero.
    p.WyTop = vb::ToSingle(vb::Div(p.Iy, h - zc, zero));
    p.WyBottom = vb::ToSingle(vb::Div(p.Iy, zc, zero));
    p.Wely = std::min(p.WyTop, p.WyBottom);
    // yc is measured from the back of leg h, so the toe of leg b is b − yc away.
    p.WzToe = vb::ToSingle(vb::Div(p.Iz, b - yc, zero));
    p.WzBack = vb::ToSingle(vb::Div(p.Iz, yc, zero));
    p.Welz = std::min(p.WzToe, p.WzBack);
    // Elastic design: no plastic reserve and no effective moduli.
    p.Wply = p.Wely;
    p.Wplz = p.Welz;
    p.Weffy = p.Wely;
    p.Weffz = p.Welz;

    // Index 0 is padding so that k runs over points 1 to 3 as in AngleWv and AngleWu.
    const std::array<double, 4> us{0, u1, u2, u3}, vs{0, v1, v2, v3};
    p.AngleWv = {};
    p.AngleWu = {};
    for (std::size_t k = 1; k <= 3; ++k) {
        // Bending about v is stressed in proportion to the distance along u, and bending about u
        // to the distance along v.
        p.AngleWv[k] = vb::ToSingle(vb::Div(p.Iv, us[k], zero));
        // The heel of an equal angle lies on the u axis: no stress from Mu there.
        p.AngleWu[k] = equal && k == 2 ? 0.0f : vb::ToSingle(vb::Div(p.Iu, std::fabs(vs[k]), zero));
    }
    p.WvMin = std::min({p.AngleWv[1], p.AngleWv[2], p.AngleWv[3]});
    // For an equal angle, point 2 holds 0 and point 3 equals point 1, so point 1 alone gives the
    // minimum.
    p.WuMin = equal ? p.AngleWu[1] : std::min({p.AngleWu[1], p.AngleWu[2], p.AngleWu[3]});

    m.display->velkona.obeam = Designation(m, code, SelectedRow(m, code));
    AngleOutline(m, h, b, t, r, zc, yc);
}

void CalcResistances(Model& m, int16_t code) {
    const auto& g = m.geom;
    auto& p = m.props;
    auto& d = m.design;
    const double h = g.SecH, b = g.SecB, t = g.SecTw, r = g.SecR;
    const double fy = m.material.Fy, eps = m.material.Epsilon;
    const double gM0 = m.comb.GammaM0, gM1 = m.comb.GammaM1;

    // Class in compression (Table 5.2, angles); bending is always designed elastically.
    const char* zero = "Angle thickness is 0. ";
    const float r1 = vb::ToSingle(vb::Div(h, t, zero)), r2 = vb::ToSingle(vb::Div(b + h, 2 * t, zero));
    // Class 3 needs h/t ≤ 15 eps and (b + h)/2t ≤ 11.5 eps; otherwise the class is 4. For L
    // 100x100x10 with eps = 1 both ratios are 10, so the class is 3.
    d.ClassN = (r1 > vb::ToSingle(15 * eps) || r2 > vb::ToSingle(11.5 * eps)) ? 4 : 3;
    d.ClassMy = d.ClassMz = 3;

    // Class 4: both legs as outstands. Every moment resistance then takes the smaller
    // reduction of the two legs, the area each leg's own.
    double rhoMin = 1;
    p.Aeff = p.Area;
    if (d.ClassN == 4) {
        const double cb = b - t - r, ch = h - t - r;
        const double rb = LegRho(m, cb, t), rh = code == kLEqual ? rb : LegRho(m, ch, t);
        // Each leg loses t·c·(1 − rho) of its flat width. For equal legs ch equals cb, so rb is
        // reused.
        p.Aeff = vb::ToSingle(p.Area - t * cb * (1 - rb));
        p.Aeff = vb::ToSingle(p.Aeff - t * ch * (1 - rh));
        rhoMin = std::min(rb, rh);
    }
    // N/mm² times mm² divided by 1000 gives kN. For example 1920 × 235 / 1.0 / 1000 = 451.2 kN.
    d.NcRd = p.Aeff * fy / gM0 / 1000;
    d.NplRd = p.Area * fy / gM0 / 1000;
    // NRkM1 equals Aeff fy / gammaM1.
    d.NRkM1 = vb::Div(d.NcRd * gM0, gM1, "gammaM1 is 0. ");

    // Cross-section moment resistances (kNm), divided by gammaM0.
    const double f = rhoMin * fy / gM0 / 1e6;
    for (std::size_t k = 1; k <= 3; ++k) {
        d.MuRdPoint[k] = f * p.AngleWu[k];
        d.MvRdPoint[k] = vb::ToSingle(f * p.AngleWv[k]);
    }
    d.MuRd = f * p.WuMin;
    d.MvRd = vb::ToSingle(f * p.WvMin);
    d.MyRkM1Top = f * p.WyTop;
    d.MyRkM1Bot = f * p.WyBottom;
    d.MzRdBack = f * p.WzBack;
    d.MzRdToe = vb::ToSingle(f * p.WzToe);
    d.AngleMyRd = f * p.Wely;
    d.AngleMzRd = vb::ToSingle(f * p.Welz);
    d.MyRd = d.AngleMyRd;
    d.MzRd = d.AngleMzRd;
    // The member resistances of the interaction: W fy / gammaM1, elastic.
    const double fm = vb::Div(rhoMin * fy, gM1, "gammaM1 is 0. ") / 1e6;
    d.MyRkM1 = fm * p.Wely;
    d.MzRkM1 = fm * p.Welz;
    // No plastic reserve is used, so the plastic entries repeat the elastic member values.
    d.MplyRd = d.MyRkM1;
    d.MplzRd = vb::ToSingle(d.MzRkM1);

    // Shear: a leg's shear area taken as (leg - t) t / 1.5; leg h carries Vz, leg b Vy.
    const double tau = fy / gM0 / std::sqrt(3.0) / 1000;
    d.VplzRd = (h - t) * t / 1.5 * tau;
    d.VplyRd = (b - t) * t / 1.5 * tau;
    d.VczRd = vb::ToSingle(d.VplzRd);
    d.VcyRd = d.VplyRd;
}

std::vector<std::string> FillList(const Model& m, int16_t code) {
    std::vector<std::string> list;
    // The entries follow the table order, so list index i is table row i.
    for (int i = 0; i < ListedRows(code); ++i) list.push_back(Designation(m, code, static_cast<int16_t>(i)));
    return list;
}

void ShowDimensions(Model& m, int16_t code) {
    AngleDialogDisplay& d = DialogOf(m, code);
    const auto& g = m.geom;
    const auto& p = m.props;
    auto mm = [](double v, const char* format) { return vb::Format(v, format) + " mm"; };
    d.common.Sth = mm(g.SecH, "##0");
    d.common.Stb = mm(g.SecB, "##0");
    d.common.Sttw = mm(g.SecTw, "##0.0");
    d.common.Str = mm(g.SecR, "##0.0");
    d.Stey = mm(p.CentroidY, "##0.0");
    d.Stez = mm(p.CentroidZ, "##0.0");
    d.Stu1 = mm(p.AngleU1, "##0.0");
    d.Stu2 = mm(p.AngleU2, "##0.0");
    d.Stv1 = mm(p.AngleV1, "##0.0");
    // For equal legs v3 equals v1, so its field is left blank.
    d.Stv3 = code == kLEqual ? std::string() : mm(p.AngleV3, "##0.0");
    const int16_t bolts = m.profile.AngleBolts;
    // Any bolt count other than 1 or 2 is shown as option 0.
    d.BoltOption = bolts == 1 || bolts == 2 ? bolts : int16_t{0};
    const int16_t row = SelectedRow(m, code);
    // A row outside the table shows as index -1 instead of an invalid entry.
    d.common.CboIndex = row >= 0 && row < ListedRows(code) ? row : int16_t{-1};
}

void ShowProperties(Model& m, int16_t code) {
    AngleDialogDisplay& d = DialogOf(m, code);
    ProfileDialogDisplay& c = d.common;
    const auto& p = m.props;
    const auto& v = m.design;
    constexpr std::string_view e = "0.000E+0";
    // Unequal angles add "(min)" because their moment is the smallest over the three points.
    const std::string kNm = code == kLEqual ? " kNm" : " kNm (min)";
    vb::FormatTo(c.Osta, p.Area, "#0", " mm2");
    vb::FormatTo(c.Ostaeff, p.Aeff, "#0", " mm2");
    vb::FormatTo(d.Ostalfa, p.AngleAlpha, "0.0", " deg");
    vb::FormatTo(c.Ostg, p.MassPerMetre, "#0.0", " kg/m");
    vb::FormatTo(c.Ostf, p.SurfacePerMetre, "#0.000", " m2/m");
    vb::FormatTo(c.Ostiy, p.Iy, e, " mm4");
    vb::FormatTo(c.Ostiz, p.Iz, e, " mm4");
    vb::FormatTo(d.Ostiu, p.Iu, e, " mm4");
    vb::FormatTo(d.Ostiv, p.Iv, e, " mm4");
    vb::FormatTo(d.Ostwv, p.WvMin, e, " mm3 (min)");
    vb::FormatTo(d.Ostwu, p.WuMin, e, " mm3 (min)");
    vb::FormatTo(d.Ostwy, p.Wely, e, " mm3 (min)");
    vb::FormatTo(d.Ostwz, p.Welz, e, " mm3 (min)");
    // Only the compression class is shown, since bending is fixed at class 3.
    c.Osectionclass = std::to_string(v.ClassN) + " (N)";
    vb::FormatTo(c.Ontd, v.NplRd, "0.0", " kN");
    vb::FormatTo(c.Oncd, v.NcRd, "0.0", " kN");
    d.Omud = vb::Format(v.MuRd, "0.0") + kNm;
    d.Omvd = vb::Format(v.MvRd, "0.0") + kNm;
    c.Omyd = vb::Format(v.AngleMyRd, "0.0") + kNm;
    c.Omzd = vb::Format(v.AngleMzRd, "0.0") + kNm;
    vb::FormatTo(c.Ovyd, v.VcyRd, "0.0", " kN");
    vb::FormatTo(c.Ovzd, v.VczRd, "0.0", " kN");
}

}  // namespace velkona::angles

namespace velkona {

namespace {

// One instance per code. Each hook forwards to the angles functions with the stored code, except
// BucklingCheck, which takes none.
class AngleFamily final : public ProfileFamily {
public:
    explicit AngleFamily(int16_t code) : code_(code) {}
    FamilyTraits Traits() const override { return StandardTraits(code_); }
    void SelectProfile(Model& m) override { angles::SelectProfile(m, code_); }
    void CalcResistances(Model& m) override { angles::CalcResistances(m, code_); }
    void SectionCheck(Model& m) override { angles::SectionCheck(m, code_); }
    void BucklingCheck(Model& m) override { angles::BucklingCheck(m); }
    void ShowDimensions(Model& m) override { angles::ShowDimensions(m, code_); }
    void ShowProperties(Model& m) override { angles::ShowProperties(m, code_); }
    std::vector<std::string> FillList(const Model& m) const override { return angles::FillList(m, code_); }
    // Resets only this code's dialog: P10 for equal legs, P11 for unequal.
    void ClearDialogs(Model& m) override { ResetToDefaults(angles::DialogOf(m, code_)); }

private:
    int16_t code_;
};

}  // namespace

void RegisterAngleFamilies(FamilyRegistry& registry) {
    // Registers two separate instances, one for equal and one for unequal legs.
    for (int16_t code : {kLEqual, kLUnequal}) registry.Register(code, std::make_shared<AngleFamily>(code));
}

}  // namespace velkona
