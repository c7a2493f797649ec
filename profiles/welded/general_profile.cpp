// The general profile: typed properties and classes, the resistances they give, and the
// cross-section check at every station.
#include "model/defaults.h"
#include "profiles/welded/general_profile.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "design/cmember.h"
#include "design/shear_reduction.h"
#include "model/display/display.h"
#include "model/vberror.h"
#include "model/vbformat.h"
#include "model/profile_type.h"
#include "model/ratio_values.h"

namespace velkona {

namespace p41bas {

namespace {

// The section is sized for the choice of fy by a fixed thickness: always the grade's value
// for thicknesses up to 40 mm.
constexpr float kThickness = 40;
// Height and width that stand for the section where the member check asks for h/b (above 2:
// the slender row of the welded curves).
constexpr float kStandInH = 1000, kStandInB = 300;

std::string F2(double x) { return vb::Format(x, "0.00"); }

void RequirePositive(float value, const char* cause) {
    if (!(value > 0)) throw vb::VbError(vb::kInvalidArgument, cause);
}

// A typed class counts as 1-2 below 3, else as 3: there is no class 4 for typed properties.
int16_t TypedClass(int16_t typed) { return typed >= 3 ? int16_t{3} : int16_t{1}; }

bool Plastic(const Model& m, int16_t cls) { return cls <= 2 && !m.comb.ConservativeControl; }

}  // namespace

void CalcProperties(Model& m) {
    const auto& d = m.dims;
    RequirePositive(d.GeneralA, "General profile: the area A must be greater than 0. ");
    RequirePositive(d.GeneralAy, "General profile: the shear area Ay must be greater than 0. ");
    RequirePositive(d.GeneralAz, "General profile: the shear area Az must be greater than 0. ");
    RequirePositive(d.GeneralIx, "General profile: Ix must be greater than 0. ");
    RequirePositive(d.GeneralIy, "General profile: Iy must be greater than 0. ");
    RequirePositive(d.GeneralIz, "General profile: Iz must be greater than 0. ");
    RequirePositive(d.GeneralIw, "General profile: Iw must be greater than 0. ");
    RequirePositive(d.GeneralWely, "General profile: Wel,y must be greater than 0. ");
    RequirePositive(d.GeneralWelz, "General profile: Wel,z must be greater than 0. ");
    RequirePositive(d.GeneralWply, "General profile: Wpl,y must be greater than 0. ");
    RequirePositive(d.GeneralWplz, "General profile: Wpl,z must be greater than 0. ");

    m.display->velkona.obeam = "General profile";
    auto& p = m.props;
    p.Area = d.GeneralA;
    p.ShearAreaZ = d.GeneralAz;
    p.ShearAreaY = d.GeneralAy;
    p.Iy = d.GeneralIy;
    p.It = d.GeneralIx;
    p.Iz = d.GeneralIz;
    p.IzDeflection = d.GeneralIz;
    p.Wely = d.GeneralWely;
    p.Welz = d.GeneralWelz;
    p.Iw = d.GeneralIw;
    p.Wplz = d.GeneralWplz;
    p.Wply = d.GeneralWply;
    p.Aeff = d.GeneralA;
    p.Weffy = d.GeneralWely;
    p.Weffz = d.GeneralWelz;
    p.MassPerMetre = vb::ToSingle(double(m.material.Density) * p.Area * 1e-6);

    auto& g = m.geom;
    g = SectionGeometry{};  // no plate dimensions lie behind typed properties
    g.SecH = kStandInH;
    g.SecB = kStandInB;
    g.SecTmax = kThickness;

    auto& ds = m.design;
    ds.ClassN = TypedClass(d.GeneralClassN);
    ds.ClassMy = TypedClass(d.GeneralClassMy);
    ds.ClassMz = TypedClass(d.GeneralClassMz);
}

void AxialReducedMoments(Model& m, double NEd) {
    auto& ds = m.design;
    const auto& p = m.props;
    const double fyd = m.material.Fy / m.comb.GammaM0;
    const double n = std::fabs(vb::Div(NEd, ds.NcRd, "Axial resistance is zero. "));
    // 6.2.9.1(5): the share of the shear area, at most one half; beyond it the reduction
    // would overstate the resistance, and at a = 1 divide by zero.
    const double a = std::min(static_cast<double>(p.ShearAreaZ) / p.Area, 0.5);
    const double nAbs = std::fabs(NEd);
    const double azFyd = p.ShearAreaZ * fyd / 1000.0;

    double mny = ds.MVyRd * (1 - n) / (1 - 0.5 * a);
    mny = std::clamp(mny, 0.0, ds.MVyRd);
    if (nAbs <= 0.5 * azFyd && nAbs <= 0.25 * ds.NplRd) mny = ds.MVyRd;
    ds.MNyRd = mny;

    double mnz = ds.MVzRd;
    if (n > a) {
        const double r = (n - a) / (1 - a);
        mnz = std::max(0.0, ds.MVzRd * (1 - r * r));
    }
    if (nAbs <= azFyd) mnz = ds.MVzRd;
    ds.MNzRd = vb::ToSingle(mnz);
}

void CalcResistances(Model& m) {
    auto& ds = m.design;
    const auto& p = m.props;
    const double fy = m.material.Fy;
    const double g0 = m.comb.GammaM0;
    const double g1 = m.comb.GammaM1;

    ds.NplRd = p.Area * fy / g0 / 1000.0;
    ds.NcRd = ds.NplRd;

    const bool elastic = m.comb.ElasticCheck;
    const float wy = (ds.ClassMy == 1 && !elastic) ? p.Wply : p.Wely;
    const float wz = (ds.ClassMz == 1 && !elastic) ? p.Wplz : p.Welz;
    m.props.WyUsed = wy;
    m.props.WzUsed = wz;
    m.props.WyTop = wy;
    m.props.WyBottom = wy;
    ds.MyRd = wy * fy / g0 / 1e6;
    ds.MzRd = vb::ToSingle(wz * fy / g0 / 1e6);
    ds.MplyRd = p.Wply * fy / g0 / 1e6;
    ds.MelyRd = p.Wely * fy / g0 / 1e6;
    ds.MeffyRd = ds.MelyRd;
    ds.MplzRd = vb::ToSingle(p.Wplz * fy / g0 / 1e6);
    ds.MelzRd = vb::ToSingle(p.Welz * fy / g0 / 1e6);
    ds.MeffzRd = ds.MelzRd;
    ds.MVyRd = ds.MyRd;
    ds.MVzRd = ds.MzRd;
    AxialReducedMoments(m, m.analysis.NEd);

    ds.MyRkM1 = ds.MyRd * g0 / g1;
    ds.MyRkM1Bot = ds.MyRkM1;
    ds.MyRkM1Top = ds.MyRkM1;
    ds.MzRkM1 = ds.MzRd * g0 / g1;
    ds.NRkM1 = ds.NcRd * g0 / g1;

    // Shear: eta on the z shear area only; no shear buckling is known for typed properties.
    auto& g = m.geom;
    g.Avz = p.ShearAreaZ * static_cast<double>(m.comb.Eta);
    g.Avy = p.ShearAreaY;
    const double tau = fy / std::sqrt(3.0) / g0 / 1000.0;
    ds.VplzRd = g.Avz * tau;
    ds.VplzRdNoBuckling = vb::ToSingle(ds.VplzRd);
    ds.VczRd = vb::ToSingle(ds.VplzRd);
    ds.VplyRd = g.Avy * tau;
    ds.VcyRd = ds.VplyRd;
}

namespace {

// One section line as it stands after the stations checked so far.
struct LineState {
    ResultLine& text;
    int16_t& color;
    float& ir;
};

// Takes a row's result into its line when it is strictly larger than what the line holds.
void Offer(const Model& m, LineState line, double u, const std::string& formula, const std::string& values,
           const std::string& tail) {
    if (!(u > line.ir)) return;
    line.ir = vb::ToSingle(vb::Finite(u, "Section utilisation is not a number. "),
                          "Section check: a utilisation is too large to compute: reduce the loads or give larger section values. ");
    line.text[1] = formula;
    line.text[2] = values;
    line.text[3] = F2(u);
    WriteVerdict(line.text, line.color, u, m.comb.IRLimit, tail);
}
// A row of quotients, summed, shown with the decimals that give its result.
void Offer(const Model& m, LineState line, double u, const std::string& formula, std::initializer_list<RatioTerm> quotients,
           const std::string& tail) {
    if (u > line.ir) Offer(m, line, u, formula, RatioValues(quotients, u) + " = ", tail);
}

}  // namespace

void SectionCheck(Model& m) {
    auto& c = m.checks;
    auto& ds = m.design;
    const auto& a = m.analysis;
    ClearResultLine(c.SectionText1);
    ClearResultLine(c.SectionText2);
    ClearResultLine(c.SectionText3);
    c.SectionIR1 = c.SectionIR2 = c.SectionIR3 = 0;
    c.SectionColor1 = c.SectionColor2 = c.SectionColor3 = kColorWithinLimit;

    const double NEd = a.NEd;
    ds.NRd = NEd > 0 ? ds.NcRd : ds.NplRd;
    ds.AlphaBiax = 2;
    ds.BetaBiax = vb::ToSingle(std::max(1.0, 5 * std::fabs(vb::Div(NEd, ds.NplRd, "Axial resistance is zero. "))));

    LineState l1{c.SectionText1, c.SectionColor1, c.SectionIR1};
    LineState l2{c.SectionText2, c.SectionColor2, c.SectionIR2};
    LineState l3{c.SectionText3, c.SectionColor3, c.SectionIR3};

    if (NEd != 0) {
        const bool tension = NEd < 0;
        const double resistance = tension ? ds.NplRd : ds.NcRd;
        const double u = std::fabs(vb::Div(NEd, resistance, "Axial resistance is zero. "));
        Offer(m, l1, u, "IR = NEd/NRd = ", {Quotient(std::fabs(NEd), resistance)},
              tension ? " (Ch 6.2.3)" : " (Ch 6.2.4)");
    }

    const double nRatio = std::fabs(vb::Div(NEd, ds.NRd, "Axial resistance is zero. "));
    const RatioTerm nTerm = Quotient(std::fabs(NEd), ds.NRd);
    const bool plasticY = Plastic(m, ds.ClassMy), plasticZ = Plastic(m, ds.ClassMz);
    const bool plasticYZ = plasticY && plasticZ;
    auto ratio = [](double action, double resistance) {
        return vb::Div(action, resistance, "Section check: a resistance Rd of the general profile is zero: give the section values A, Wel and Wpl greater than 0, "
                              "or keep the shear below Vpl,Rd (6.2.8: at it no bending resistance is left). ");
    };

    for (int i = 0; i <= a.LastStation; ++i) {
        vb::CheckIndex(i, 0, 40);
        const auto idx = static_cast<std::size_t>(i);
        const double my = std::fabs(a.MyEdSt[idx]), mz = std::fabs(a.MzEdSt[idx]);
        const double vy = std::fabs(a.VyEdSt[idx]), vz = std::fabs(a.VzEdSt[idx]);
        ds.MyEd = vb::ToSingle(my);
        ds.MzEd = vb::ToSingle(mz);
        ds.VyEd = vy;
        ds.VzEd = vz;
        const std::string at = " (" + F2(a.StationXL[idx]) + "L; ";
        // 6.2.8: shear above half its resistance reduces the bending resistance. No plates
        // lie behind typed properties to take (1 - rho) fy on the shear area alone, so it is
        // taken on the whole section: (1 - rho) M,Rd, never more than 6.2.8 gives.
        const double rhoY = ShearRho(vz, ds.VplzRd), rhoZ = ShearRho(vy, ds.VplyRd);
        ds.MVyRd = ShearReducedResistance(ds.MyRd, rhoY, ds.MyRd);
        ds.MVzRd = ShearReducedResistance(ds.MzRd, rhoZ, ds.MzRd);
        AxialReducedMoments(m, NEd);
        const double mvy = ds.MVyRd, mvz = ds.MVzRd, mny = ds.MNyRd, mnz = ds.MNzRd;
        const bool vY = rhoY > 0, vZ = rhoZ > 0;
        const std::string ry = vY ? "MV,y,Rd" : "My,Rd", rz = vZ ? "MV,z,Rd" : "Mz,Rd";
        const std::string rny = vY ? "MVN,y,Rd" : "MN,y,Rd", rnz = vZ ? "MVN,z,Rd" : "MN,z,Rd";

        if (my != 0)
            Offer(m, l1, ratio(my, mvy), "IR = My,Ed/" + ry + " = ", {Quotient(my, mvy)},
                  at + (vY ? "Ch 6.2.8)" : "Ch 6.2.5)"));
        if (mz != 0)
            Offer(m, l1, ratio(mz, mvz), "IR = Mz,Ed/" + rz + " = ", {Quotient(mz, mvz)},
                  at + (vZ ? "Ch 6.2.8)" : "Ch 6.2.5)"));
        if (my != 0 && mz != 0 && NEd == 0) {
            if (plasticYZ) {
                const double u = std::pow(ratio(my, mvy), ds.AlphaBiax) + std::pow(ratio(mz, mvz), ds.BetaBiax);
                Offer(m, l2, u, "IR = [My,Ed/" + ry + "]^alfa + [Mz,Ed/" + rz + "]^beta = ",
                      {Powered(Quotient(my, mvy), ds.AlphaBiax, 2, true), Powered(Quotient(mz, mvz), ds.BetaBiax)},
                      at + "Ch 6.2.5/6.2.9)");
            } else {
                Offer(m, l2, ratio(my, mvy) + ratio(mz, mvz), "IR = My,Ed/" + ry + " + Mz,Ed/" + rz + " = ",
                      {Quotient(my, mvy), Quotient(mz, mvz)}, at + "Ch 6.2.1)");
            }
        }
        // A reduced resistance of zero (the axial force alone uses the section up) leaves the
        // linear sum, which then exceeds 1 as the section does.
        if (NEd != 0 && my != 0) {
            if (plasticY && mny > 0) {
                Offer(m, l2, ratio(my, mny), "IR = My,Ed/" + rny + " = ", {Quotient(my, mny)}, at + "Ch 6.2.9)");
            } else {
                Offer(m, l2, nRatio + ratio(my, mvy), "IR = NEd/NRd+My,Ed/" + ry + " = ",
                      {nTerm, Quotient(my, mvy)}, at + "Ch 6.2.1/6.2.9)");
            }
        }
        if (NEd != 0 && mz != 0) {
            if (plasticZ && mnz > 0) {
                Offer(m, l2, ratio(mz, mnz), "IR = Mz,Ed/" + rnz + " = ", {Quotient(mz, mnz)}, at + "Ch 6.2.9)");
            } else {
                Offer(m, l2, nRatio + ratio(mz, mvz), "IR = NEd/NRd+Mz,Ed/" + rz + " = ",
                      {nTerm, Quotient(mz, mvz)}, at + "Ch 6.2.1/6.2.9)");
            }
        }
        if (NEd != 0 && my != 0 && mz != 0) {
            if (plasticYZ && mny > 0 && mnz > 0) {
                const double u = std::pow(ratio(my, mny), ds.AlphaBiax) + std::pow(ratio(mz, mnz), ds.BetaBiax);
                Offer(m, l2, u, "IR = (My,Ed/" + rny + ")^alfa  + (Mz,Ed/" + rnz + ")^beta = ",
                      {Powered(Quotient(my, mny), ds.AlphaBiax), Powered(Quotient(mz, mnz), ds.BetaBiax)},
                      at + "Ch 6.2.9)");
            } else {
                Offer(m, l2, nRatio + ratio(my, mvy) + ratio(mz, mvz),
                      "IR = NEd/NRd+My,Ed/" + ry + "+Mz,Ed/" + rz + " = ",
                      {nTerm, Quotient(my, mvy), Quotient(mz, mvz)}, at + "Ch 6.2.1/6.2.9)");
            }
        }
        if (vz != 0)
            Offer(m, l3, ratio(vz, ds.VczRd), "IR = Vz,Ed/Vz,Rd = ", {Quotient(vz, ds.VczRd)}, at + "Ch 6.2.6)");
        if (vy != 0)
            Offer(m, l3, ratio(vy, ds.VcyRd), "IR = Vy,Ed/Vy,Rd = ", {Quotient(vy, ds.VcyRd)}, at + "Ch 6.2.6)");
    }
    c.SectionIRMax = std::max({c.SectionIR1, c.SectionIR2, c.SectionIR3});
}

void ShowProperties(Model& m) {
    const auto& d = m.dims;
    auto& s = m.display->P41;
    s.Iident = d.GeneralName;
    vb::FormatTo(s.Istax, d.GeneralA, "##0");
    vb::FormatTo(s.Istaz, d.GeneralAz, "##0");
    vb::FormatTo(s.Istay, d.GeneralAy, "##0");
    vb::FormatTo(s.Istix, d.GeneralIx, "0.000E+0");
    vb::FormatTo(s.Istiy, d.GeneralIy, "0.000E+0");
    vb::FormatTo(s.Istiz, d.GeneralIz, "0.000E+0");
    vb::FormatTo(s.Istiw, d.GeneralIw, "0.000E+0");
    vb::FormatTo(s.Istwely, d.GeneralWely, "0.000E+0");
    vb::FormatTo(s.Istwelz, d.GeneralWelz, "0.000E+0");
    vb::FormatTo(s.Istwply, d.GeneralWply, "0.000E+0");
    vb::FormatTo(s.Istwplz, d.GeneralWplz, "0.000E+0");
    s.ClassN = TypedClass(d.GeneralClassN);
    s.ClassMy = TypedClass(d.GeneralClassMy);
    s.ClassMz = TypedClass(d.GeneralClassMz);
}

}  // namespace p41bas

namespace {

class GeneralProfileFamily final : public ProfileFamily {
public:
    FamilyTraits Traits() const override { return StandardTraits(kGeneral); }
    void SelectProfile(Model& m) override { p41bas::CalcProperties(m); }
    void CalcResistances(Model& m) override { p41bas::CalcResistances(m); }
    void SectionCheck(Model& m) override { p41bas::SectionCheck(m); }
    void BucklingCheck(Model& m) override { isection::BucklingCheck(m); }
    void ShowProperties(Model& m) override { p41bas::ShowProperties(m); }
    void ClearDialogs(Model& m) override { ResetToDefaults(m.display->P41); }
};

}  // namespace

void RegisterGeneralProfile(FamilyRegistry& registry) {
    registry.Register(kGeneral, std::make_shared<GeneralProfileFamily>());
}

}  // namespace velkona
