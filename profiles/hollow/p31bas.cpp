// The circular tube: properties from d and t, class by d/t, gross-section resistances, the
// reduced moments of circular hollow sections and the tube's dialog texts.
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
#include "profiles/hollow/tube.h"

namespace velkona::p31bas {

namespace {

// Because the literal is a float, kPi carries single-precision pi into Area, Iy, It, the surface
// and the shear area alike; Avz = 2 Area / kPi divides by the same value, so for d = 100, t = 5 it
// comes out as 2 dm t = 950 mm2.
constexpr double kPi = 3.1415927f;  // the single-precision pi of the properties

// Returns float, so each property stored through F is narrowed to single precision.
float F(double x) { return vb::ToSingle(x); }

double Fyd(const Model& m) {
    return vb::Div(m.material.Fy, m.comb.GammaM0, "Partial factor gammaM0 must be greater than 0. ");
}

// n is the absolute NEd/NplRd, so tension and compression reduce alike; for n = 0.5, 0.5^1.7 is
// about 0.308 and the factor 0.692.
double AxialFactor(const Model& m) {
    const double n = std::fabs(vb::Div(m.analysis.NEd, m.design.NplRd, "Axial resistance is 0. "));
    return 1 - std::pow(n, 1.7);
}

// No tube class depends on the station's forces.
int16_t TubeClass(Model& m, float, float) { return m.design.ClassN; }

// The tube's shear resistance needs no buckling check (the walls are not slender in shear
// before they are class 4); the z line closes its clause itself.
void PlasticShear(Model& m) { m.design.ShearTextTail = ")"; }

// 6.2.9.1(6): alpha = beta = 2 for circular hollow sections, whatever n.
void CircularExponents(Model& m) {
    m.design.AlphaBiax = 2;
    m.design.BetaBiax = 2;
}

// Appends the unit text to the formatted number for the dialog labels.
std::string Unit(double value, const char* format, const char* unit) { return vb::Format(value, format) + unit; }

}  // namespace

// Must run before CalcResistances, which reads SecD, SecTw and the properties set here.
void CalcProperties(Model& m) {
    const double d = m.dims.TubeD, t = m.dims.TubeT;
    // Written as a negated conjunction so that a NaN dimension fails too, since every comparison
    // with NaN is false.
    if (!(d > 0 && t > 0)) throw vb::VbError(vb::kInvalidArgument, "Tube: d and t must be greater than 0. ");
    // t = d/2 is accepted: di is then 0 and the formulas give the solid bar.
    if (!(2 * t <= d)) throw vb::VbError(vb::kInvalidArgument, "Tube: t must be at most d/2. ");
    // di is the inner and dm the mean diameter; for d = 100, t = 5 they are 90 and 95, the Area is
    // about 1492 mm2 and Iy about 1.688e6 mm4.
    const double di = d - 2 * t, dm = d - t;
    auto& g = m.geom;
    auto& p = m.props;
    g.SecD = F(d);
    g.SecTw = F(t);
    g.SecTmax = F(t);
    g.SecH = F(d);
    g.SecB = F(d);
    p.Area = F(kPi / 4 * (d * d - di * di));
    // Area in mm2 times 1e-6 gives m2; with a density of 7850 the 1492 mm2 tube weighs about 11.7
    // per metre.
    p.MassPerMetre = F(double(m.material.Density) * p.Area * 1e-6);
    // The outside surface only, d in mm to m: 0.314 m2/m for d = 100.
    p.SurfacePerMetre = F(kPi * d / 1000);
    p.Iy = F(kPi / 64 * (d * d * d * d - di * di * di * di));
    p.Iz = p.Iy;
    p.IzDeflection = p.Iy;
    // The extreme fibre lies at d/2 for both axes; 1.688e6 / 50 gives about 33760 mm3.
    p.Wely = F(p.Iy / (d / 2));
    p.Welz = p.Wely;
    p.Weffy = p.Wely;
    p.Weffz = p.Welz;
    // (d^3 - di^3)/6 is the plastic modulus of the annulus: (1e6 - 729000)/6 is about 45170 mm3.
    p.Wply = F((d * d * d - di * di * di) / 6);
    p.Wplz = p.Wply;
    // This expression equals pi/32 (d^4 - di^4), the polar moment 2 Iy, since d^2 - di^2 = 4 t dm
    // and d^2 + di^2 = 2 (dm^2 + t^2).
    p.It = F((dm * dm / 4 + t * t / 4) * kPi * dm * t);
    p.Iw = 0;
    p.CentroidY = F(d / 2);
    p.CentroidZ = F(d / 2);

    auto& f = m.figure;
    f.FigH = F(d);
    f.FigB = F(d);
    f.FigCentroidZ = F(d / 2);
    f.FigCentroidY = F(d / 2);
    f.OutlineCount = 0;
    f.FigOutlineSet = 1;
    m.display->velkona.obeam = "Tube " + vb::SingleText(m.dims.TubeD) + "x" + vb::SingleText(m.dims.TubeT);
}

// Units: moduli in mm3 times N/mm2 over 1e6 give kNm, the area over 1000 gives kN.
void CalcResistances(Model& m) {
    auto& p = m.props;
    auto& g = m.geom;
    auto& d = m.design;
    const double fy = m.material.Fy, fyd = Fyd(m);
    // MyRkM1 = MyRd gammaM0/gammaM1 turns the design value at gammaM0 into one at gammaM1.
    const double m0m1 = vb::Div(m.comb.GammaM0, m.comb.GammaM1, "Partial factor gammaM1 must be greater than 0. ");

    d.MplyRd = vb::Finite(p.Wply * fyd / 1e6);
    d.MelyRd = vb::Finite(p.Wely * fyd / 1e6);
    d.MeffyRd = d.MelyRd;
    d.MplzRd = F(p.Wplz * fyd / 1e6);
    d.MelzRd = F(p.Welz * fyd / 1e6);
    d.MeffzRd = d.MelzRd;

    // eps^2 = 235/fy; for fy = 355 it is 0.662, so the limits are 33.1, 46.3 and 59.6, and d/t =
    // 20 lies below all three.
    const double eps2 = vb::Div(235, fy, "Yield strength must be greater than 0. ");
    const float ratio = F(vb::Div(g.SecD, g.SecTw, "Tube wall thickness is 0. "));
    d.ClassN = isection::ByLimits(ratio, F(50 * eps2), F(70 * eps2), F(90 * eps2));
    d.ClassMy = d.ClassN;
    d.ClassMz = d.ClassN;
    // The tube has no effective section here: a class 4 tube is not designed (its section
    // check ends the calculation), and the slenderness takes the gross area.
    p.Aeff = p.Area;

    d.NplRd = vb::Finite(p.Area * fyd / 1000);
    d.NcRd = d.NplRd;
    // The plastic modulus is used only for class 1 or 2 and only when the combination does not ask
    // for an elastic check.
    const bool plastic = d.ClassN <= 2 && !m.comb.ElasticCheck;
    p.WyUsed = plastic ? p.Wply : p.Wely;
    p.WzUsed = p.WyUsed;
    d.MyRd = plastic ? d.MplyRd : d.MelyRd;
    d.MzRd = F(d.MyRd);
    d.MyRkM1 = vb::Finite(d.MyRd * m0m1);
    d.MzRkM1 = vb::Finite(d.MzRd * m0m1);
    d.NRkM1 = vb::Finite(d.NcRd * m0m1);

    g.Avz = 2 * p.Area / kPi;
    g.Avy = g.Avz;
    p.ShearAreaZ = F(g.Avz);
    p.ShearAreaY = F(g.Avy);
    // With Avz = 950 mm2 and fyd = 355 the plastic shear resistance is 950 x 355 / 1.732 / 1000,
    // about 194.7 kN.
    d.VplzRd = vb::Finite(g.Avz * fyd / std::sqrt(3.0) / 1000);
    d.VplyRd = d.VplzRd;
    d.VczRd = F(d.VplzRd);
    d.VcyRd = d.VplzRd;
    d.VplzRdNoBuckling = F(d.VplzRd);
    d.ShearTextTail = ")";
}

void ShearReducedMomentY(Model& m) {
    auto& d = m.design;
    // The moment keeps the share (1 - rho) of MyRd, rho coming from VzEd against VplzRd.
    d.MVyRd = F(d.MyRd * (1 - ShearRho(d.VzEd, d.VplzRd, "Shear resistance is 0. ")));
}

void ShearReducedMomentZ(Model& m) {
    auto& d = m.design;
    d.MVzRd = F(d.MzRd * (1 - ShearRho(d.VyEd, d.VplyRd, "Shear resistance is 0. ")));
}

// Reads MVyRd, so the shear reduction of the same station must already have set it.
void AxialReducedMomentY(Model& m) { m.design.MNyRd = F(m.design.MVyRd * AxialFactor(m)); }

void AxialReducedMomentZ(Model& m) { m.design.MNzRd = F(m.design.MVzRd * AxialFactor(m)); }

void SectionCheck(Model& m) {
    // ClassN comes from CalcResistances, which therefore has to run first.
    if (m.design.ClassN >= 4)
        throw vb::VbError(vb::kInvalidArgument, "Class 4 tube: d/t above 90 eps^2 (EN 1993-1-6). ");
    // Both class slots take TubeClass, so one class serves both axes and both signs of the moment.
    static constexpr isection::SectionCheckRoutines kTubeCore{
        TubeClass,           TubeClass,           ShearReducedMomentY, ShearReducedMomentZ,
        AxialReducedMomentY, AxialReducedMomentZ, PlasticShear,        CircularExponents,
        /*signedMyClass=*/nullptr, /*circular=*/true,   /*strongAxisOnly=*/false};
    isection::SectionCheck(m, kTubeCore);
}

void ShowDimensions(Model& m) {
    auto& s = m.display->P31;
    vb::FormatTo(s.Istd, m.dims.TubeD, "##0.0");
    vb::FormatTo(s.Isttw, m.dims.TubeT, "##0.0");
    // Any other stored value leaves both option buttons as they were.
    if (m.profile.TubeHotFinished == 1 || m.profile.TubeHotFinished == 0) {
        s.Opthot = m.profile.TubeHotFinished == 1;
        s.Optcold = !s.Opthot;
    }
}

void ShowProperties(Model& m) {
    const auto& p = m.props;
    const auto& d = m.design;
    auto& s = m.display->P31.Labels;
    s.Osta = Unit(p.Area, "##0", " mm2");
    s.Ostix = Unit(p.It, "0.000E+0", " mm4");
    s.Ostiy = Unit(p.Iy, "0.000E+0", " mm4");
    s.Ostwely = Unit(p.Wely, "0.000E+0", " mm3");
    s.Ostwply = Unit(p.Wply, "0.000E+0", " mm3");
    s.Ostg = Unit(p.MassPerMetre, "#0.0", " kg/m");
    s.Ostf = Unit(p.SurfacePerMetre, "#0.000", " m2/m");
    s.Osectionclass = std::to_string(d.ClassN);
    s.Ontd = Unit(d.NplRd, "#0.0", " kN");
    // The label shows VczRd, which equals VplzRd because no shear buckling reduction is applied.
    s.Ovzd = Unit(d.VczRd, "#0.0", " kN");
    s.Omyd = Unit(d.MyRd, "#0.0", " kNm");
}

}  // namespace velkona::p31bas

namespace velkona {

namespace {

class TubeFamily final : public ProfileFamily {
public:
    FamilyTraits Traits() const override { return StandardTraits(kTube); }
    // Selecting a tube computes its properties at once from TubeD and TubeT.
    void SelectProfile(Model& m) override { p31bas::CalcProperties(m); }
    void CalcResistances(Model& m) override { p31bas::CalcResistances(m); }
    void SectionCheck(Model& m) override { p31bas::SectionCheck(m); }
    // The closed sections' member check: chi_LT = 1, the terms joined by " + ".
    void BucklingCheck(Model& m) override { isection::BucklingCheck(m, true); }
    void ShowDimensions(Model& m) override { p31bas::ShowDimensions(m); }
    void ShowProperties(Model& m) override { p31bas::ShowProperties(m); }
    void ClearDialogs(Model& m) override { ResetToDefaults(m.display->P31); }
};

}  // namespace

// Registers one shared instance under kTube.
void RegisterTube(FamilyRegistry& registry) { registry.Register(kTube, std::make_shared<TubeFamily>()); }

}  // namespace velkona
