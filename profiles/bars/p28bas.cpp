// The flat bar: the rectangle's properties and resistances, its station checks on the shared
// station check (about y only) and its member check on the shared member check.
#include <cmath>
#include <memory>
#include <string>

#include "design/cmember.h"
#include "design/isection.h"
#include "design/shear_reduction.h"
#include "model/defaults.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "model/vberror.h"
#include "model/vbformat.h"
#include "profiles/bars/flat_bar.h"

namespace velkona::p28bas {

namespace {

float F(double x) { return vb::ToSingle(x); }

double Fyd(const Model& m) {
    return vb::Div(m.material.Fy, m.comb.GammaM0, "Partial factor gammaM0 must be greater than 0. ");
}

int16_t ClassOne(Model&, float, float) { return 1; }

// Bending about z is not designed for the flat bar: its resistances stay as they are.
void NotDesigned(Model&) {}

void PlasticShear(Model& m) { m.design.ShearTextTail = ")"; }

void NoExponents(Model& m) {
    m.design.AlphaBiax = 1;
    m.design.BetaBiax = 1;
}

std::string Unit(double value, const char* format, const char* unit) { return vb::Format(value, format) + unit; }

}  // namespace

void CalcProperties(Model& m) {
    const double h = m.dims.FlatbarH, t = m.dims.FlatbarT;
    if (!(h > 0 && t > 0)) throw vb::VbError(vb::kInvalidArgument, "Flat bar: h and t must be greater than 0. ");
    auto& g = m.geom;
    auto& p = m.props;
    g.SecH = F(h);
    g.SecHw = F(h);
    g.SecTw = F(t);
    g.SecB = F(t);
    g.SecTmax = F(t);
    p.It = F(h * t * t * t / 3);
    p.Area = F(t * h);
    p.Aeff = p.Area;
    p.MassPerMetre = F(double(m.material.Density) * p.Area * 1e-6);
    p.SurfacePerMetre = F(2 * (h + t) / 1000);
    p.CentroidY = F(t / 2);
    p.CentroidZ = F(h / 2);
    p.Iy = F(t * h * h * h / 12);
    p.Iz = F(h * t * t * t / 12);
    p.IzDeflection = p.Iz;
    p.Wely = F(p.Iy / (h / 2));
    p.Welz = F(p.Iz / (t / 2));
    p.Weffy = p.Wely;
    p.Weffz = p.Welz;
    p.Iw = 0;
    p.Wply = F(h * h * t / 4);
    p.Wplz = F(t * t * h / 4);
    p.WyUsed = p.Wply;
    p.WzUsed = p.Wplz;
    m.display->velkona.obeam = "Fb " + vb::SingleText(m.dims.FlatbarH) + "x" + vb::SingleText(m.dims.FlatbarT);

    auto& f = m.figure;
    const float pts[5][2] = {{0, 0}, {F(t), 0}, {F(t), F(h)}, {0, F(h)}, {0, 0}};
    for (int i = 0; i < 5; ++i) f.OutlinePt[static_cast<size_t>(i + 1)] = {pts[i][0], pts[i][1]};
    f.OutlineCount = 5;
    f.FigOutlineSet = 1;
    f.FigKind = 0;
    f.FigH = F(h);
    f.FigB = F(t);
    f.FigCentroidZ = F(h / 2);
    f.FigCentroidY = F(t / 2);
}

void CalcResistances(Model& m) {
    const auto& p = m.props;
    auto& g = m.geom;
    auto& d = m.design;
    const double fyd = Fyd(m);
    const double m0m1 = vb::Div(m.comb.GammaM0, m.comb.GammaM1, "Partial factor gammaM1 must be greater than 0. ");
    d.ClassN = d.ClassMy = d.ClassMz = 1;
    d.NplRd = vb::Finite(p.Area * fyd / 1000);
    d.NcRd = d.NplRd;
    d.NRkM1 = vb::Finite(d.NcRd * m0m1);
    d.MplyRd = vb::Finite(p.Wply * fyd / 1e6);
    d.MelyRd = vb::Finite(p.Wely * fyd / 1e6);
    d.MeffyRd = d.MelyRd;
    d.MyRd = d.MplyRd;
    d.MyRkM1 = vb::Finite(d.MyRd * m0m1);
    d.MplzRd = F(p.Wplz * fyd / 1e6);
    d.MelzRd = F(p.Welz * fyd / 1e6);
    d.MzRd = d.MplzRd;
    d.MzRkM1 = d.MzRd * m0m1;
    g.Avz = double(m.geom.SecTw) * m.geom.SecH;
    d.VplzRd = vb::Finite(g.Avz / 1.5 * fyd / std::sqrt(3.0) / 1000);
    d.VczRd = F(d.VplzRd);
    d.VplzRdNoBuckling = d.VczRd;
    m.props.ShearAreaZ = F(g.Avz / 1.5);
    d.ShearTextTail = ")";
}

void ShearReducedMomentY(Model& m) {
    auto& d = m.design;
    const double rho = ShearRho(d.VzEd, d.VplzRd, "Shear resistance is 0. ");
    const double hw = m.geom.SecHw, t = m.geom.SecTw;
    // The rectangle is all web: at rho = 1 nothing is left, not a rounding residue either way.
    d.MVyRd = rho >= 1 ? 0.0 : d.MplyRd - rho * hw * hw * t * Fyd(m) / (4 * 1e6);
}

void AxialReducedMomentY(Model& m) {
    auto& d = m.design;
    const double n = std::fabs(vb::Div(m.analysis.NEd, m.analysis.NEd > 0 ? d.NcRd : d.NplRd, "Axial resistance is 0. "));
    d.MNyRd = d.MVyRd * (1 - n * n);
}

void SectionCheck(Model& m) {
    static constexpr isection::SectionCheckRoutines kFlatBarCore{
        ClassOne,           ClassOne,    ShearReducedMomentY, NotDesigned,
        AxialReducedMomentY, NotDesigned, PlasticShear,        NoExponents,
        /*signedMyClass=*/nullptr, /*circular=*/false, /*strongAxisOnly=*/true,
        // The shear resistance here is the elastic one, A/1.5 fy/sqrt3: the moment is gone
        // once VEd reaches it, at 2/3 of Vpl,Rd.
        /*noMomentCause=*/" No moment resistance left: Vz,Ed >= Vz,Rd (elastic: 2/3 Vpl,Rd)"};
    isection::SectionCheck(m, kFlatBarCore);
}

void BucklingCheck(Model& m) {
    isection::MemberLineStyle style;
    style.plus = " + ";
    style.clauseY = " (Eq 6.61)";
    style.clauseZ = " (Eq 6.62)";
    isection::BucklingCheck(m, style);
}

void ShowDimensions(Model& m) {
    auto& s = m.display->P28;
    vb::FormatTo(s.Isth, m.dims.FlatbarH, "##0");
    vb::FormatTo(s.Isttw, m.dims.FlatbarT, "##0.0");
}

void ShowProperties(Model& m) {
    const auto& p = m.props;
    const auto& d = m.design;
    auto& s = m.display->P28.Labels;
    s.Osta = Unit(p.Area, "##0", " mm2");
    s.Ostix = Unit(p.It, "0.000E+0", " mm4");
    s.Ostiy = Unit(p.Iy, "0.000E+0", " mm4");
    s.Ostiz = Unit(p.Iz, "0.000E+0", " mm4");
    s.Ostwely = Unit(p.Wely, "0.000E+0", " mm3");
    s.Ostwply = Unit(p.Wply, "0.000E+0", " mm3");
    s.Ostg = Unit(p.MassPerMetre, "#0.0", " kg/m");
    s.Ostf = Unit(p.SurfacePerMetre, "#0.000", " m2/m");
    s.Osectionclass = std::to_string(d.ClassN) + "/" + std::to_string(d.ClassMy) + " N/My";
    s.Ontd = Unit(d.NplRd, "#0.0", " kN");
    s.Ovzd = Unit(d.VplzRd, "#0.0", " kN");
    s.Omyd = Unit(d.MyRd, "#0.0", " kNm");
}

}  // namespace velkona::p28bas

namespace velkona {

namespace {

class FlatBarFamily final : public ProfileFamily {
public:
    FamilyTraits Traits() const override { return StandardTraits(kFlatBar); }
    void SelectProfile(Model& m) override { p28bas::CalcProperties(m); }
    void CalcResistances(Model& m) override { p28bas::CalcResistances(m); }
    void SectionCheck(Model& m) override { p28bas::SectionCheck(m); }
    void BucklingCheck(Model& m) override { p28bas::BucklingCheck(m); }
    void ShowDimensions(Model& m) override { p28bas::ShowDimensions(m); }
    void ShowProperties(Model& m) override { p28bas::ShowProperties(m); }
    void ClearDialogs(Model& m) override { ResetToDefaults(m.display->P28); }
};

}  // namespace

void RegisterFlatBar(FamilyRegistry& registry) { registry.Register(kFlatBar, std::make_shared<FlatBarFamily>()); }

}  // namespace velkona
