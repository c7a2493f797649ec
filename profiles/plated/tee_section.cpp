// The welded T strut: properties from the two plates, outstand classes, the effective area
// in compression, the axial section check and flexural and torsional-flexural buckling; for a
// class 4 stem or flange also the moment NEd*eN of the shifted centroid (6.2.9.3, 6.3.3).
#include "model/defaults.h"
#include "profiles/plated/tee_section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/ccontrol.h"
#include "design/interaction_formulae.h"
#include "design/no_buckling.h"
#include "design/pi.h"
#include "design/shift_moment.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "model/ratio_values.h"
#include "model/vberror.h"
#include "model/vbformat.h"

namespace velkona {

namespace p26bas {

namespace {

std::string F2(double x) { return vb::Format(x, "0.00"); }

struct Plates {
    double h, b, tw, tf, hw, c;
};

Plates Dimensions(const Model& m) {
    const auto& d = m.dims;
    const Plates p{d.TeeH, d.TeeB, d.TeeTw, d.TeeTf, d.TeeH - d.TeeTf, (d.TeeB - d.TeeTw) / 2};
    if (!(p.h > 0 && p.b > 0 && p.tw > 0 && p.tf > 0))
        throw vb::VbError(vb::kInvalidArgument, "T section: every dimension must be greater than 0. ");
    if (!(p.h > p.tf)) throw vb::VbError(vb::kInvalidArgument, "T section: h must be greater than tf. ");
    if (!(p.b >= p.tw)) throw vb::VbError(vb::kInvalidArgument, "T section: b must be at least tw. ");
    return p;
}

// Outstand in compression, EN 1993-1-1 Table 5.2 (limits inclusive).
int16_t OutstandClass(double ratio, double eps) {
    if (ratio <= 9 * eps) return 1;
    if (ratio <= 10 * eps) return 2;
    if (ratio <= 14 * eps) return 3;
    return 4;
}

// Reduction factor of an outstand, EN 1993-1-5 4.4(2).
double OutstandRho(double ratio, double eps, double ksigma) {
    const double lp = ratio / (28.4 * eps * std::sqrt(ksigma));
    if (!(lp > 0.748)) return 1.0;
    return std::min(1.0, (lp - 0.188) / (lp * lp));
}

double Iz(const Plates& p) { return p.tf * p.b * p.b * p.b / 12 + p.hw * p.tw * p.tw * p.tw / 12; }

// Sum over the plates of (longer side)(shorter side)^3/3.
double It(const Plates& p) {
    auto one = [](double w, double t) {
        const double lo = std::min(w, t), hi = std::max(w, t);
        return hi * lo * lo * lo / 3;
    };
    return one(p.b, p.tf) + one(p.tw, p.hw);
}

double Iw(const Plates& p) {
    return (p.b * p.b * p.b * p.tf * p.tf * p.tf + 4 * p.h * p.h * p.h * p.tw * p.tw * p.tw) / 144;
}

double Iy(const Plates& p, double zs) {
    const double zf = p.h - p.tf / 2, zw = p.hw / 2;
    return p.b * p.tf * p.tf * p.tf / 12 + p.b * p.tf * (zf - zs) * (zf - zs) + p.tw * p.hw * p.hw * p.hw / 12 +
           p.hw * p.tw * (zw - zs) * (zw - zs);
}

}  // namespace

TeeValues Design(const Model& m) {
    const Plates p = Dimensions(m);
    TeeValues t;
    const double a = p.b * p.tf + p.hw * p.tw;
    t.zs = (p.b * p.tf * (p.h - p.tf / 2) + p.hw * p.tw * p.hw / 2) / a;
    const double iy = Iy(p, t.zs);
    t.welyTop = iy / (p.h - t.zs);
    t.welyBot = iy / t.zs;
    if (a / 2 < p.b * p.tf) {  // plastic neutral axis in the flange
        const double zp = (a / 2) / p.b;
        t.ezPlastic = zp;
        t.wplY = (zp * zp + (p.tf - zp) * (p.tf - zp)) * p.b / 2 + (p.hw / 2 + p.tf - zp) * p.hw * p.tw;
    } else {
        const double zp = (a / 2 - p.b * p.tf) / p.tw + p.tf;
        t.ezPlastic = zp;
        t.wplY = (zp - p.tf) * (zp - p.tf) * p.tw / 2 + (zp - p.tf / 2) * p.b * p.tf +
                 (p.hw + p.tf - zp) * (p.hw + p.tf - zp) * p.tw / 2;
    }

    const double eps = m.material.Epsilon;
    const auto& comb = m.comb;
    t.classStem = OutstandClass(p.hw / p.tw, eps);
    t.classFlange = OutstandClass(p.c / p.tf, eps);
    if (t.classStem == 4 && !comb.WebBuckling) t.rhoStem = OutstandRho(p.hw / p.tw, eps, 0.43);
    if (t.classFlange == 4 && !comb.FlangeBuckling) t.rhoFlange = OutstandRho(p.c / p.tf, eps, 0.43);

    // The stem loses its free end; the centroid of what is left moves toward the flange.
    const double lost = (1 - t.rhoStem) * p.hw;
    const double aeff = a - lost * p.tw - 2 * p.c * (1 - t.rhoFlange) * p.tf;
    const double zeff = (a * t.zs - lost * p.tw * lost / 2 - 2 * p.c * (1 - t.rhoFlange) * p.tf * (p.h - p.tf / 2)) / aeff;
    t.eN = zeff - t.zs;

    // The section under the moment alone with the stem tip compressed (the sense of NEd*eN):
    // the stem is an outstand with its greatest compression at the free edge.
    const double bc = std::min(t.zs, p.hw);
    t.psi = (t.zs - p.hw) / t.zs;
    const double ks = 0.57 - 0.21 * t.psi + 0.07 * t.psi * t.psi;
    if (!comb.WebBuckling) t.rhoBending = OutstandRho(p.hw / p.tw, eps, ks);
    const double l2 = (1 - t.rhoBending) * bc;
    const double aB = a - l2 * p.tw;
    const double zB = (a * t.zs - p.tw * l2 * l2 / 2) / aB;
    const double iTip = iy + a * t.zs * t.zs - p.tw * l2 * l2 * l2 / 3;
    const double ieff = iTip - aB * zB * zB;
    t.weffYMin = std::min(ieff / zB, ieff / (p.h - zB));
    t.myRd = t.weffYMin * m.material.Fy / comb.GammaM0 / 1e6;

    // The section under the moment alone with the flange compressed (EN 1993-1-5 4.3(4)):
    // first the flange, in uniform compression across its width as under the axial force;
    // then the stem, an outstand compressed at its root down to the neutral axis of the
    // section with that flange (Table 4.2: k = 1.7 - 5 psi + 17.1 psi^2 down to psi = -1,
    // and its value 23.8 beyond, where the true k is higher); its lost part lies next to the
    // neutral axis.
    const double zFlange = p.h - p.tf / 2;
    const double fLost = 2 * p.c * (1 - t.rhoFlange) * p.tf;
    const double zF = (a * t.zs - fLost * zFlange) / (a - fLost);
    const double stemCompressed = std::max(0.0, p.hw - zF);
    t.psiFlangeSide = stemCompressed > 0 ? -zF / stemCompressed : 1;
    if (!comb.WebBuckling && stemCompressed > 0) {
        const double psiF = std::max(t.psiFlangeSide, -1.0);
        t.rhoStemFlangeSide = OutstandRho(p.hw / p.tw, eps, 1.7 - 5 * psiF + 17.1 * psiF * psiF);
    }
    const double sLost = (1 - t.rhoStemFlangeSide) * stemCompressed;
    const double zS = zF + sLost / 2;
    const double aF = a - fLost - sLost * p.tw;
    const double zFE = (a * t.zs - fLost * zFlange - sLost * p.tw * zS) / aF;
    const double iFlange = iy + a * t.zs * t.zs - fLost * (p.tf * p.tf / 12 + zFlange * zFlange) -
                           p.tw * sLost * (sLost * sLost / 12 + zS * zS) - aF * zFE * zFE;
    t.weffYMinFlange = std::min(iFlange / zFE, iFlange / (p.h - zFE));
    t.myRdFlange = t.weffYMinFlange * m.material.Fy / comb.GammaM0 / 1e6;
    return t;
}

TeeLtb Ltb(const Model& m, const TeeValues& t, double lt) {
    const Plates p = Dimensions(m);
    const double iy = Iy(p, t.zs), iz = Iz(p);
    // z from the centroid, positive toward the stem tip (the compressed side).
    auto moment = [](double B, double z1, double z2) {
        return B * B * B / 12 * (z2 * z2 - z1 * z1) / 2 + B * (z2 * z2 * z2 * z2 - z1 * z1 * z1 * z1) / 4;
    };
    const double integral = moment(p.b, t.zs - p.h, t.zs - p.hw) + moment(p.tw, t.zs - p.hw, t.zs);
    const double zShear = t.zs - (p.h - p.tf / 2);
    TeeLtb r;
    r.zj = zShear - integral / (2 * iy);
    if (t.flangeCompressed()) r.zj = -r.zj;  // z taken toward the flange
    const double e = m.material.EModulus, g = e / 2.6;
    const double l = lt * 1000;
    const double euler = vb::Div(kPiSingle * kPiSingle * e * iz, l * l, "Torsional buckling length must be greater than 0. ");
    const double root = vb::Sqr(Iw(p) / iz + l * l * g * It(p) / (kPiSingle * kPiSingle * e * iz) + r.zj * r.zj);
    r.mcr = euler * (root + r.zj) / 1e6;
    if (!(r.mcr > 0)) throw vb::VbError(vb::kInvalidArgument, "T section: no critical moment for the stem in compression. ");
    r.lambda = std::sqrt(t.weffShift() * m.material.Fy / (r.mcr * 1e6));
    const double phi = 0.5 * (1 + 0.76 * (r.lambda - 0.2) + r.lambda * r.lambda);
    r.chi = std::min(1.0, 1 / (phi + vb::Sqr(phi * phi - r.lambda * r.lambda)));
    return r;
}

void CalcProperties(Model& m) {
    const Plates p = Dimensions(m);
    const TeeValues t = Design(m);
    auto& g = m.geom;
    g = SectionGeometry{};
    g.SecH = vb::ToSingle(p.h);
    g.SecB = g.SecB1 = vb::ToSingle(p.b);
    g.SecTw = vb::ToSingle(p.tw);
    g.SecTf = g.SecTf1 = vb::ToSingle(p.tf);
    g.SecHw = vb::ToSingle(p.hw);
    g.SecC = vb::ToSingle(p.c);
    g.SecTmax = vb::ToSingle(std::max(p.tf, p.tw));

    auto& s = m.props;
    const double a = p.b * p.tf + p.hw * p.tw;
    s.Area = vb::ToSingle(a);
    s.ShearAreaZ = vb::ToSingle(p.hw * p.tw);
    s.ShearAreaY = vb::ToSingle(p.b * p.tf);
    s.MassPerMetre = vb::ToSingle(double(m.material.Density) * a * 1e-6);
    s.SurfacePerMetre = vb::ToSingle(2 * (p.b + p.h) / 1000);
    s.Iy = vb::ToSingle(Iy(p, t.zs));
    s.Iz = s.IzDeflection = vb::ToSingle(Iz(p));
    s.It = vb::ToSingle(It(p));
    s.Iw = vb::ToSingle(Iw(p));
    s.EzElastic = vb::ToSingle(p.h - t.zs);
    s.WyTop = vb::ToSingle(t.welyTop);
    s.WyBottom = vb::ToSingle(t.welyBot);
    s.Wely = vb::ToSingle(std::min(t.welyTop, t.welyBot));
    s.Welz = vb::ToSingle(Iz(p) / (p.b / 2));
    s.Wply = vb::ToSingle(t.wplY);

    m.display->velkona.obeam = "T " + vb::DoubleText(p.h) + "x" + vb::DoubleText(p.b) + "x" + vb::DoubleText(p.tw) +
                               "x" + vb::SingleText(m.dims.TeeTf);

    // The outline, counter-clockwise from the flange's top left corner (x across, y up).
    auto& f = m.figure;
    f = SectionFigure{};
    const float x1 = vb::ToSingle((p.b - p.tw) / 2), x2 = vb::ToSingle((p.b + p.tw) / 2);
    const float H = g.SecH, B = g.SecB, hw = g.SecHw;
    const std::array<std::array<float, 2>, 9> pts{{{0, H}, {0, hw}, {x1, hw}, {x1, 0}, {x2, 0}, {x2, hw}, {B, hw}, {B, H}, {0, H}}};
    for (std::size_t i = 0; i < pts.size(); ++i) f.OutlinePt[i + 1] = pts[i];
    f.OutlineCount = static_cast<int16_t>(pts.size());
    f.FigH = H;
    f.FigB = B;
    f.FigCentroidY = B / 2;
    f.FigCentroidZ = vb::ToSingle(t.zs);
}

void CalcResistances(Model& m) {
    const TeeValues t = Design(m);
    const Plates p = Dimensions(m);
    auto& d = m.design;
    auto& s = m.props;
    const double a = s.Area;
    const double aeff = a - (1 - t.rhoStem) * p.hw * p.tw - 2 * p.c * (1 - t.rhoFlange) * p.tf;
    s.Aeff = vb::ToSingle(aeff);
    s.Weffy = t.weffShift();
    d.ClassN = std::max(t.classStem, t.classFlange);
    d.ClassMy = d.ClassN;
    d.ClassMz = d.ClassN;
    const double fy = m.material.Fy, g0 = m.comb.GammaM0, g1 = m.comb.GammaM1;
    d.NcRd = fy * aeff / g0 / 1000;
    d.NplRd = fy * a / g0 / 1000;
    d.NRkM1 = d.NcRd * g0 / g1;
    // No bending or shear check: the T carries axial force only (and the shift moment).
    d.MyRd = t.myRdShift();
    d.MyRkM1 = t.weffShift() * fy / g1 / 1e6;
    d.MzRd = 0;
    d.MzRkM1 = 0;
    d.VczRd = 0;
    d.VcyRd = 0;
    d.VplzRd = 0;
    d.VplzRdNoBuckling = 0;
}

namespace {

// kNm: the magnitude of the moment of the axial force about the effective centroid of a
// class 4 section in compression (it bends the side that TeeValues::flangeCompressed names);
// 0 otherwise.
double ShiftMomentOf(const Model& m, const TeeValues& t) { return std::fabs(ShiftMoment(m.analysis.NEd, t.eN)); }

}  // namespace

void SectionCheck(Model& m) {
    auto& c = m.checks;
    auto& d = m.design;
    ClearResultLine(c.SectionText1);
    ClearResultLine(c.SectionText2);
    ClearResultLine(c.SectionText3);
    c.SectionIR1 = c.SectionIR2 = c.SectionIR3 = 0;
    c.SectionColor1 = c.SectionColor2 = c.SectionColor3 = kColorWithinLimit;
    const double NEd = m.analysis.NEd;
    d.NRd = NEd > 0 ? d.NcRd : d.NplRd;
    c.SectionIRMax = 0;
    if (NEd == 0) return;

    const double u = std::fabs(vb::Div(NEd, d.NRd, "Axial resistance is zero. "));
    ResultLine& l1 = c.SectionText1;
    l1[1] = "IR = NEd/NRd = ";
    l1[2] = RatioValues({Quotient(std::fabs(NEd), d.NRd)}, u) + " = ";
    l1[3] = F2(u);
    WriteVerdict(l1, c.SectionColor1, u, m.comb.IRLimit, NEd < 0 ? " (Ch 6.2.3)" : " (Ch 6.2.4)");
    c.SectionIR1 = vb::ToSingle(u);

    const TeeValues t = Design(m);
    const double dm = ShiftMomentOf(m, t);
    d.MyEd = vb::ToSingle(dm);
    if (dm != 0) {
        const double u2 = u + vb::Div(dm, t.myRdShift(), "Bending resistance My,Rd is zero. ");
        ResultLine& l2 = c.SectionText2;
        l2[1] = "IR = NEd/NRd+My,Ed/My,Rd = ";
        l2[2] = RatioValues({Quotient(std::fabs(NEd), d.NRd), Quotient(dm, t.myRdShift())}, u2) + " = ";
        l2[3] = F2(u2);
        WriteVerdict(l2, c.SectionColor2, u2, m.comb.IRLimit, " (Ch 6.2.1/6.2.9)");
        c.SectionIR2 = vb::ToSingle(u2);
    }
    c.SectionIRMax = std::max(c.SectionIR1, c.SectionIR2);
}

namespace {

// Method 1 (Annex A, Table A.1) for the uniform moment NEd*eN of a class 4 T: the elastic
// factors with Cmy,0 of uniform moment, C1 = 1 (kc = 1), lambda_0 = the member's lambda_LT
// (its moment is uniform), aLT = 1 - It/Iy and epsilon_y = dM/NEd * Aeff/Weff,y. mu_z takes
// chi_z of flexural buckling, as the table defines it: the lower torsional-flexural chi that
// the compression term uses would lower mu_z. False, with CalcError, when the axial force
// reaches an elastic critical force (the amplification has no bound).
bool AnnexAFactors(Model& m, const TeeValues& t, const TeeLtb& ltb, double dm) {
    auto& d = m.design;
    const auto& s = m.props;
    const Plates p = Dimensions(m);
    const double NEd = m.analysis.NEd, fy = m.material.Fy, g0 = m.comb.GammaM0;
    const double wplz = p.tf * p.b * p.b / 4 + p.hw * p.tw * p.tw / 4;
    interaction::AnnexAInput in;
    in.NEd = NEd;
    in.MyEd = dm;
    in.MzEd = 0;
    in.Cmy0 = interaction::CmZeroLinear(1, NEd, d.NcrY);
    in.Cmz0 = 1;
    in.It = s.It;
    in.Iy = s.Iy;
    in.Area = s.Aeff;
    in.Wely = s.Wely;
    in.Weffy = t.weffShift();
    in.Wply = s.Wply;
    in.Welz = s.Welz;
    in.Wplz = wplz;
    in.ClassMy = 4;
    in.ClassMz = 4;
    in.Kc = 1;
    in.LambdaLT0 = ltb.lambda;
    in.TorsionSusceptible = true;
    in.NcrY = d.NcrY;
    in.NcrZ = d.NcrZ;
    in.NcrT = d.NcrT;
    in.NcrTF = d.NcrTF;
    in.ChiY = d.ChiY;
    in.ChiZ = CControl::ReductionFactor(std::sqrt(s.Aeff * fy / (d.NcrZ * 1000)), d.AlphaZ);
    in.LambdaZ = d.LambdaZ;
    in.LambdaMax = d.LambdaMax;
    in.ChiLT = ltb.chi;
    in.MplyRd = s.Wply * fy / g0 / 1e6;
    in.MplzRd = wplz * fy / g0 / 1e6;
    in.NRkM1 = d.NRkM1;
    const interaction::AnnexAResult r = interaction::AnnexA(in);
    if (r.CalcError) {
        m.state.CalcError = true;
        return false;
    }
    d.Cmy0 = in.Cmy0;
    d.ALT = r.ALT;
    d.EpsilonY = r.EpsilonY;
    d.Cmy = r.Cmy;
    d.CmLT = r.CmLT;
    d.MuY = r.MuY;
    d.MuZ = r.MuZ;
    d.Kyy = r.Kyy;
    d.Kzy = r.Kzy;
    return true;
}

}  // namespace

void BucklingCheck(Model& m) {
    auto& c = m.checks;
    auto& d = m.design;
    ClearResultLine(c.BucklingYText);
    ClearResultLine(c.BucklingZText);
    ClearResultLine(c.BucklingLtText);
    c.MemberIRMax = 0;
    const double NEd = m.analysis.NEd;
    if (!(NEd > 0)) return;

    CControl::BucklingCurves(m);
    CControl::CriticalForces(m);
    const double ky = m.member.BucklingFactorY, kz = m.member.BucklingFactorZ;
    const TeeValues t = Design(m);
    const double dm = ShiftMomentOf(m, t);
    // The moment NEd*eN keeps both interaction lines, also about an axis whose buckling is held.
    if (dm == 0 && !BucklesAbout(ky) && !BucklesAbout(kz)) {
        c.BucklingYText[1] = "No Buckling";
        c.BucklingYColor = kColorWithinLimit;
        return;
    }
    if (dm == 0) {
        // 6.3.1.2(4), with the torsional-flexural mode among the modes that must be negligible.
        const double area = d.ClassN == 4 ? m.props.Aeff : m.props.Area;
        const bool tf = d.NcrTF < 1e24f;
        const double lTF = tf ? std::sqrt(area * m.material.Fy / (double(d.NcrTF) * 1000)) : 0;
        const bool stocky = d.LambdaY <= 0.2 && d.LambdaZ <= 0.2 && lTF <= 0.2;
        const bool lowForce = std::fabs(vb::Div(NEd, d.NcrY)) <= 0.04 && std::fabs(vb::Div(NEd, d.NcrZ)) <= 0.04 &&
                              (!tf || NEd / d.NcrTF <= 0.04);
        if (stocky || lowForce) {
            c.BucklingYText[1] = "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; Ned/Ncry<=0.04";
            c.BucklingYColor = kColorWithinLimit;
            return;
        }
    }

    double kyy = 0, kzy = 0, chiLT = 1, myRk = 0;
    if (dm != 0) {
        const TeeLtb ltb = Ltb(m, t, d.TorsionalLength);
        chiLT = ltb.chi;
        d.Mcr = ltb.mcr * 1e6;
        d.LambdaLT = vb::ToSingle(ltb.lambda);
        d.ChiLT = d.ChiLTmod = chiLT;
        myRk = d.MyRkM1;
        d.Cmy = d.Cmz = 1;
        d.CmLT = 1;
        if (m.comb.InteractionMethod == 1) {
            if (!AnnexAFactors(m, t, ltb, dm)) return;
        } else {
            interaction::AnnexBInput in;
            in.ProfileType = kTee;
            in.ClassMy = 4;
            in.LtbCheckOn = true;  // an open section twists
            in.NEd = NEd;
            in.LambdaY = d.LambdaY;
            in.LambdaZ = d.LambdaZ;
            in.NbyRd = d.NbyRd;
            in.NbzRd = d.NbzRd;
            const interaction::AnnexBFactors k = interaction::AnnexB(in);
            d.Kyy = k.Kyy;
            d.Kzy = k.Kzy;
        }
        kyy = d.Kyy;
        kzy = d.Kzy;
    }

    auto line = [&](ResultLine& l, int16_t& color, double nb, double k, char axis, const char* kName, double factor,
                    double chi) {
        double u = std::fabs(vb::Div(NEd, nb, "Buckling resistance is zero. "));
        std::string formula = std::string("IR = NEd/Nb,") + axis + ",Rd";
        std::vector<RatioTerm> values{Quotient(NEd, nb)};
        std::string clause = " (Ch 6.3.1)";
        if (dm != 0) {
            u += k * vb::Div(dm, chiLT * myRk, "Lateral-torsional buckling resistance xLT*My,Rd is zero. ");
            formula += std::string("+") + kName + "*My,Ed/(xLT*My,Rd)";
            values.push_back(Factored(k, QuotientWithChi(dm, chiLT, myRk)));
            clause = ClauseAbout(" (Ch 6.3.3)", factor, axis, chi);
        }
        // The results frame the values with " = " and " =" themselves.
        l[1] = formula + " ";
        l[2] = RatioValues(values, u);
        l[3] = F2(u);
        WriteVerdict(l, color, u, m.comb.IRLimit, clause);
        return u;
    };
    double uy = 0, uz = 0;
    if (BucklesAbout(ky) || dm != 0) uy = line(c.BucklingYText, c.BucklingYColor, d.NbyRd, kyy, 'y', "kyy", ky, d.ChiY);
    if (BucklesAbout(kz) || dm != 0) uz = line(c.BucklingZText, c.BucklingZColor, d.NbzRd, kzy, 'z', "kzy", kz, d.ChiZ);
    c.MemberIRMax = vb::Finite(std::max(uy, uz), "Member utilisation is not a number. ");
}

void ShowDimensions(Model& m) {
    const auto& d = m.dims;
    auto& s = m.display->P26;
    vb::FormatTo(s.Istb1, d.TeeB, "##0");
    vb::FormatTo(s.Isttf1, d.TeeTf, "##0.0");
    vb::FormatTo(s.Isth, d.TeeH, "##0");
    vb::FormatTo(s.Isttw, d.TeeTw, "##0.0");
}

void ShowProperties(Model& m) {
    const auto& p = m.props;
    const auto& d = m.design;
    const TeeValues t = Design(m);
    auto& s = m.display->P26;
    vb::FormatTo(s.Osta, p.Area, "##0", " mm2");
    vb::FormatTo(s.Ostaeff, p.Aeff, "##0", " mm2");
    vb::FormatTo(s.Ostiy, p.Iy, "0.000E+0", " mm4");
    vb::FormatTo(s.Ostiz, p.Iz, "0.000E+0", " mm4");
    vb::FormatTo(s.Ostiw, p.Iw, "0.000E+0", " mm6");
    vb::FormatTo(s.Ostwelyt, t.welyTop, "0.000E+0", " mm3");
    vb::FormatTo(s.Ostwelyb, t.welyBot, "0.000E+0", " mm3");
    vb::FormatTo(s.Ostwply, p.Wply, "0.000E+0", " mm3");
    vb::FormatTo(s.Ostezel, p.EzElastic, "#0.0", " mm (elastic)");
    vb::FormatTo(s.Ostezpl, t.ezPlastic, "#0.0", " mm (plastic)");
    vb::FormatTo(s.Ostg, p.MassPerMetre, "#0.0", " kg/m");
    vb::FormatTo(s.Ostf, p.SurfacePerMetre, "#0.000", " m2/m");
    s.Osectionclass = "Cross Section Class: " + std::to_string(d.ClassN) + " (N)";
    vb::FormatTo(s.Ontrd, d.NplRd, "0.0", " kN");
    vb::FormatTo(s.Oncrd, d.NcRd, "0.0", " kN");
}

}  // namespace p26bas

namespace {

class TeeFamily final : public ProfileFamily {
public:
    FamilyTraits Traits() const override { return StandardTraits(kTee); }
    void SelectProfile(Model& m) override { p26bas::CalcProperties(m); }
    void CalcResistances(Model& m) override { p26bas::CalcResistances(m); }
    void SectionCheck(Model& m) override { p26bas::SectionCheck(m); }
    void BucklingCheck(Model& m) override { p26bas::BucklingCheck(m); }
    void ShowDimensions(Model& m) override { p26bas::ShowDimensions(m); }
    void ShowProperties(Model& m) override { p26bas::ShowProperties(m); }
    void ClearDialogs(Model& m) override { ResetToDefaults(m.display->P26); }
};

}  // namespace

void RegisterTeeSection(FamilyRegistry& registry) { registry.Register(kTee, std::make_shared<TeeFamily>()); }

}  // namespace velkona
