// Resistances of the single-symmetric welded I: bending about y once for each flange in
// compression, the reductions at a check station for shear and axial force, the shear
// resistances with web shear buckling and the contribution of the weaker flange, the section
// check and the member check with the resistance of the side the moment compresses.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "design/ccontrol.h"
#include "design/cmember.h"
#include "design/ltb/cvipping.h"
#include "design/isection.h"
#include "design/shear_reduction.h"
#include "design/shift_moment.h"
#include "model/check_texts.h"
#include "model/display/display.h"
#include "model/vberror.h"
#include "model/vbformat.h"
#include "profiles/property_texts.h"
#include "profiles/welded/welded_i.h"

namespace velkona::p22bas {

namespace {

float F(double x) { return vb::ToSingle(x); }

double DesignStrength(const Model& m) {
    return vb::Div(m.material.Fy, m.comb.GammaM0, "Partial factor gammaM0 must be greater than 0. ");
}

// The three plates as rectangles: lower edge, height and width; heights upward from the
// underside.
struct Band {
    double z0, t, b;
};

std::array<Band, 3> Bands(const Model& m) {
    const auto& g = m.geom;
    return {{{0, g.SecTf2, g.SecB2}, {g.SecTf2, g.SecHw, g.SecTw}, {double(g.SecH) - g.SecTf1, g.SecTf1, g.SecB1}}};
}

// Fully plastic moment (N mm, magnitude) about the gross centroid with the axial force nN
// (N, compression positive) and the flange on side `top` compressed by the moment: the
// stress blocks +-fy meet at the height where the compressed area exceeds the tensioned one
// by nN/fy. 0 when the axial force alone yields the whole section.
double PlasticMomentWithAxialForce(const Model& m, double nN, bool top) {
    const double A = m.props.Area, fy = m.material.Fy, ez = m.props.EzElastic;
    const double compressed = (A + vb::Div(nN, fy)) / 2;
    if (!(compressed > 0 && compressed < A)) return 0;
    double below = top ? A - compressed : compressed;  // area under the plastic axis
    const auto bands = Bands(m);
    // First moments about the centroid of the parts under and over the plastic axis.
    double sBelow = 0, sAbove = 0;
    for (const Band& p : bands) {
        const double area = p.b * p.t;
        const double cut = std::clamp(below, 0.0, area) / p.b;  // height of the band under the axis
        below -= std::min(below, area);
        sBelow += p.b * cut * (p.z0 + cut / 2 - ez);
        sAbove += p.b * (p.t - cut) * (p.z0 + (cut + p.t) / 2 - ez);
    }
    return fy * (top ? sAbove - sBelow : sBelow - sAbove);
}

// Modulus and resistance of one compression side by its class: plastic for classes 1 and 2
// (unless elastic design is chosen), effective for class 4 (the smaller of its two fibres'),
// elastic otherwise (Wel,min: the fibre farther from the centroid yields first, whichever
// flange is compressed). The side's one modulus is the one its resistance takes: mRd = w fyd,
// and lateral-torsional buckling forms lambda_LT with it too (EN 1993-1-1 6.3.2.2(1)).
void SideResistance(const Model& m, int16_t cls, float weffMin, double meffRd, float& w, double& mRd) {
    const auto& d = m.design;
    if (cls <= 2 && !m.comb.ElasticCheck) {
        w = m.props.Wply;
        mRd = d.MplyRd;
    } else if (cls == 4) {
        w = weffMin;
        mRd = meffRd;
    } else {
        w = m.props.Wely;
        mRd = d.MelyRd;
    }
}

// The flange of the least axial resistance, and both flanges' area.
isection::ShearFlanges Flanges(const Model& m) {
    const auto& g = m.geom;
    const float top = F(double(g.SecB1) * g.SecTf1), bot = F(double(g.SecB2) * g.SecTf2);
    const double area = double(g.SecB1) * g.SecTf1 + double(g.SecB2) * g.SecTf2;
    if (bot <= top) return {g.SecB2, g.SecTf2, area};
    return {g.SecB1, g.SecTf1, area};
}

}  // namespace

void CalcResistances(Model& m) {
    const auto& g = m.geom;
    auto& p = m.props;
    auto& d = m.design;
    const double fy = m.material.Fy, eps = m.material.Epsilon;
    const double fyd = DesignStrength(m);
    const double g1 = m.comb.GammaM1;
    const double m0m1 = vb::Div(m.comb.GammaM0, g1, "Partial factor gammaM1 must be greater than 0. ");
    const double eta = isection::EtaValue(m);
    const double sqrt3 = std::sqrt(3.0);
    const double hw = g.SecHw, tw = g.SecTw;

    d.MelyRd = vb::Finite(p.Wely * fyd / 1e6);
    d.MplyRd = vb::Finite(p.Wply * fyd / 1e6);
    // A web that takes more than the section's elastic moment leaves the flanges none.
    d.MfRd = std::max(0.0, vb::Finite(d.MelyRd - fyd * hw * hw * tw / 6 / 1e6));
    d.WeffyMinTop = p.WeffyTopTop < p.WeffyBotTop ? p.WeffyTopTop : p.WeffyBotTop;
    d.MeffyRdTop = vb::Finite(d.WeffyMinTop * fyd / 1e6);
    d.WeffyMinBot = p.WeffyTopBot < p.WeffyBotBot ? p.WeffyTopBot : p.WeffyBotBot;
    d.MeffyRdBot = vb::Finite(d.WeffyMinBot * fyd / 1e6);
    d.MplzRd = F(p.Wplz * fyd / 1e6);
    d.MelzRd = F(p.Welz * fyd / 1e6);
    d.MeffzRd = F(p.Weffz * fyd / 1e6);
    // The single effective modulus that the interaction factors read: the smaller side's
    // until the member check sets the side its moment compresses.
    p.Weffy = std::min(d.WeffyMinTop, d.WeffyMinBot);
    d.MeffyRd = vb::Finite(p.Weffy * fyd / 1e6);

    d.ClassN = ClassifyY(m, 10, 0);
    d.ClassMyTop = ClassifyY(m, 0, 10);
    d.ClassMyBot = ClassifyY(m, 0, -10);
    d.ClassMz = ClassifyZ(m, 0, 10);
    // Until a check picks a side, the class in bending alone is the worse side's.
    d.ClassMy = std::max(d.ClassMyTop, d.ClassMyBot);

    d.NplRd = vb::Finite(p.Area * fyd / 1000);
    d.NcRd = d.ClassN == 4 ? vb::Finite(p.Aeff * fyd / 1000) : d.NplRd;
    d.NRkM1 = vb::Finite(d.NcRd * m0m1);

    SideResistance(m, d.ClassMyTop, d.WeffyMinTop, d.MeffyRdTop, p.WyBottom, d.MyRdBot);
    SideResistance(m, d.ClassMyBot, d.WeffyMinBot, d.MeffyRdBot, p.WyTop, d.MyRdTop);
    d.MyRkM1Bot = vb::Finite(d.MyRdBot * m0m1);
    d.MyRkM1Top = vb::Finite(d.MyRdTop * m0m1);
    d.MyRkM1 = d.MyRkM1Bot < d.MyRkM1Top ? d.MyRkM1Bot : d.MyRkM1Top;
    // The one-sided values of the other I sections: the weaker side's.
    const bool topWeaker = d.MyRdBot < d.MyRdTop;
    d.MyRd = topWeaker ? d.MyRdBot : d.MyRdTop;
    p.WyUsed = topWeaker ? p.WyBottom : p.WyTop;

    isection::MzResistanceByClass(m);
    d.MzRkM1 = vb::Finite(d.MzRd * m0m1);

    // Shear for Vz: a slender web buckles in shear before it yields (EN 1993-1-5 5.1).
    auto& gm = m.geom;
    const float slenderness = F(vb::Div(hw, tw));
    const float limit = F(vb::Div(72 * eps, eta, "Factor eta must be greater than 0. "));
    if (slenderness > limit) {
        gm.Avz = hw * tw;
        const double lambdaW = vb::Div(hw, 86.4 * tw * eps);
        const double chiW = F(lambdaW) < F(0.83 / eta) ? eta : 0.83 / lambdaW;
        d.VplzRd = vb::Finite(vb::Div(chiW * fy * gm.Avz, sqrt3 * g1) / 1000);
    } else {
        gm.Avz = eta * hw * tw;
        d.VplzRd = vb::Finite(gm.Avz * fyd / sqrt3 / 1000);
    }
    d.VplzRdNoBuckling = F(gm.Avz * fyd / sqrt3 / 1000);
    gm.Avy = Flanges(m).area;
    d.VplyRd = vb::Finite(gm.Avy * fyd / sqrt3 / 1000);
    // What the dialog shows before the checks: the section without moment and axial force.
    isection::ShearBucklingResistance(m, 0, 0, Flanges(m));
}

double ShearReducedMomentY(const Model& m, int16_t cls, float my) {
    const auto& d = m.design;
    const auto& g = m.geom;
    const double rho = ShearRho(d.VzEd, d.VplzRd);
    double base = d.MelyRd, k = 6;
    if (my > 0 && cls == 4) {
        base = d.MeffyRdTop;
    } else if (my < 0 && cls == 4) {
        base = d.MeffyRdBot;
    } else if (cls <= 2 && !m.comb.ElasticCheck) {
        base = d.MplyRd;
        k = 4;
    }
    const auto b = Bands(m);
    const std::array<ShearBand, 3> bands{{{b[0].z0, b[0].t, b[0].b, false},
                                          {b[1].z0, b[1].t, b[1].b, true},
                                          {b[2].z0, b[2].t, b[2].b, false}}};
    const double fyd = DesignStrength(m);
    return vb::Finite(ShearReducedResistance(base, rho, double(g.SecHw) * g.SecHw * g.SecTw * fyd / k / 1e6, bands,
                                             k == 4, cls == 4, fyd));
}

void ShearReducedMomentZ(Model& m) {
    auto& d = m.design;
    auto& p = m.props;
    const auto& g = m.geom;
    const double rho = ShearRho(d.VyEd, d.VplyRd);
    // Vy is shared by both flanges: each loses rho of its own b^2 tf share of the modulus.
    const double flanges = double(g.SecB1) * g.SecB1 * g.SecTf1 + double(g.SecB2) * g.SecB2 * g.SecTf2;
    const double fyd = DesignStrength(m);
    if (d.SectionClass > 2 || m.comb.ElasticCheck) {
        const bool effective = d.SectionClass == 4;
        p.WzUsed = effective ? p.Weffz : p.Welz;
        d.MVzRd = ShearReducedResistance(effective ? d.MeffzRd : d.MelzRd, rho, flanges / 6 * fyd / 1e6);
    } else {
        p.WzUsed = p.Wplz;
        d.MVzRd = ShearReducedResistance(d.MplzRd, rho, flanges / 4 * fyd / 1e6);
    }
    // Once the shear takes the flanges whole no resistance is left, never a negative one.
    d.MVzRd = vb::Finite(std::max(0.0, std::min(d.MVzRd, double(d.MzRd))));
}

void AxialReducedMomentY(Model& m) {
    auto& d = m.design;
    // The flanges differ, so the plastic axis under N moves from a place that depends on the
    // side in compression: the reduction is that of the fully plastic section itself, not the
    // rule for doubly symmetric I sections (which keeps the whole moment under a small axial
    // force, while a compressed narrow flange loses it at once).
    const bool top = d.MyEd > 0;
    const double full = PlasticMomentWithAxialForce(m, 0, top);
    const double withN = PlasticMomentWithAxialForce(m, m.analysis.NEd * 1000.0, top);
    const double ratio = std::clamp(vb::Div(withN, full, "Plastic moment under N: Mpl,y,Rd of the section is zero: the plates must be greater than 0. "), 0.0, 1.0);
    d.MNyRd = vb::Finite(d.MVyRd * ratio);
}

void AxialReducedMomentZ(Model& m) {
    auto& d = m.design;
    const auto& g = m.geom;
    const double nEd = std::fabs(m.analysis.NEd);
    const double n = vb::Div(nEd, d.NplRd);
    const double A = m.props.Area;
    const double a = std::min(0.5, vb::Div(A - 2.0 * g.SecB * g.SecTf, A));
    const double webYield = double(g.SecHw) * g.SecTw * DesignStrength(m) / 1000;
    if (nEd <= webYield || n <= a) {
        d.MNzRd = F(d.MVzRd);
        return;
    }
    const double x = (n - a) / (1 - a);
    d.MNzRd = F(d.MVzRd * (1 - x * x));
}

namespace {

int16_t ClassifyYStation(Model& m, float n, float my) { return ClassifyY(m, n, my); }
int16_t ClassifyZStation(Model& m, float n, float mz) { return ClassifyZ(m, n, mz); }
void ShearReducedMomentYStation(Model& m) {
    m.design.MVyRd = ShearReducedMomentY(m, m.design.SectionClass, m.design.MyEd);
}
void ShearBucklingStation(Model& m) {
    isection::ShearBucklingResistance(m, m.analysis.NEd, std::fabs(m.design.MyEd), Flanges(m));
}
void Exponents(Model& m) {
    auto& d = m.design;
    d.AlphaBiax = 2;
    const char* noNpl = "Biaxial bending: Npl,Rd is zero: the section area and the yield strength must be greater than 0. ";
    d.BetaBiax = F(std::max(1.0, 5 * std::fabs(vb::Div(m.analysis.NEd, d.NplRd, noNpl))));
}
// Bending alone takes the class of the flange the station's moment compresses.
void SideClass(Model& m) {
    auto& d = m.design;
    d.ClassMy = d.MyEd > 0 ? d.ClassMyTop : d.ClassMyBot;
}

}  // namespace

namespace {

// A class 4 section in compression bends about its effective centroid, eN below the gross
// one: NEd eN (kNm, sagging positive) joins the analysis moments for one check.
double ShiftMomentY(const Model& m) {
    return m.design.ClassN == 4 ? ShiftMoment(m.analysis.NEd, CompressionShift(m)) : 0.0;
}

}  // namespace

void SectionCheck(Model& m) {
    const ShiftMomentScope shift(m, Axis::y, ShiftMomentY(m));
    static constexpr isection::SectionCheckRoutines kMonoI{
        ClassifyYStation, ClassifyZStation,    ShearReducedMomentYStation, ShearReducedMomentZ,
        AxialReducedMomentY, AxialReducedMomentZ, ShearBucklingStation,    Exponents,
        SideClass};
    isection::SectionCheck(m, kMonoI);
}

namespace {

// The member check with the moment MyEdMember: the class, effective modulus and resistance of
// the flange that it compresses are the ones the interaction uses.
void MemberCheckOfSign(Model& m) {
    auto& d = m.design;
    auto& p = m.props;
    const bool top = m.analysis.MyEdMember > 0;
    d.ClassMy = top ? d.ClassMyTop : d.ClassMyBot;
    p.Weffy = top ? d.WeffyMinTop : d.WeffyMinBot;
    const double smaller = d.MyRkM1;
    d.MyRkM1 = top ? d.MyRkM1Bot : d.MyRkM1Top;
    // Table 6.7: the class under the member's N + M where it is worse than the side's class
    // in bending alone.
    static constexpr isection::MemberClassRules kMonoIMember{
        [](Model& mm, float nEd, float myEd) { return ClassifyY(mm, nEd, myEd); },
        [](Model& mm, float nEd, float mzEd) { return ClassifyZ(mm, nEd, mzEd); },
        [](const Model& mm, int16_t cls) {
            const auto& v = mm.design;
            const double meff = mm.analysis.MyEdMember > 0 ? v.MeffyRdTop : v.MeffyRdBot;
            return isection::ResistanceByClass(mm, cls, v.MplyRd, v.MelyRd, meff);
        },
        [](const Model& mm, int16_t cls) {
            const auto& v = mm.design;
            return isection::ResistanceByClass(mm, cls, v.MplzRd, v.MelzRd, v.MeffzRd);
        }};
    try {
        const isection::MemberClassScope classes(m, kMonoIMember);
        isection::BucklingCheck(m);
    } catch (...) {
        d.MyRkM1 = smaller;
        throw;
    }
    d.MyRkM1 = smaller;
}

// Utilisations of the two signs' lines within this share of each other govern alike. Where
// chi_LT,mod stands at 1/lambda_LT^2 for both signs, each line is M/Mcr, and the other sign's
// Mcr is the critical factor of the whole diagram read against its moment: both signs give
// the same utilisation but for rounding (lambda_LT kept in 32 bits, the moments read at other
// points), which differs between a member and its mirror image by a few parts in 1e7. Within
// the band the larger moment's sign stays, so rounding does not choose the Mcr and the sign
// shown; no utilisation moves by more than 1e-6 of itself, far below the digits shown.
constexpr double kSignTie = 1e-6;

// Whether the utilisation `ir` of the second sign read is worse than `held`, the first's:
// larger beyond the tie band.
bool WorseBeyondTie(double ir, double held) { return ir > held * (1 + kSignTie); }

// One member line as a sign's check left it: its numbers and which sign's check wrote it.
struct SignLine {
    int16_t color = 0;
    double ir = 0;
    size_t run = 0;  // index into the signs read
};
using LineOf = ResultLine CheckResults::*;
using ColorOf = int16_t CheckResults::*;
using IrOf = double CheckResults::*;
struct LineFields {
    LineOf text;
    ColorOf color;
    IrOf ir;
};
constexpr std::array<LineFields, 3> kMemberLines{{
    {&CheckResults::BucklingLtText, &CheckResults::BucklingLtColor, &CheckResults::BucklingLtIR},
    {&CheckResults::BucklingYText, &CheckResults::BucklingYColor, &CheckResults::BucklingYIR},
    {&CheckResults::BucklingZText, &CheckResults::BucklingZColor, &CheckResults::BucklingZIR},
}};

// The member check with the member's largest moment of `sign` (MyEdMember) and lateral-
// torsional buckling reading that sign; the largest moment MyEdGov stays for the next. Its
// texts go to `texts`.
void CheckSign(Model& m, int sign, double member, float peak, CheckTexts& texts) {
    auto& a = m.analysis;
    a.MyEdMember = sign * member > 0 ? member : CVipping::SignedExtreme(m, sign);
    a.MyEdGov = peak;
    const CVipping::MomentSignReading reading(sign);
    const TextDeferral defer(texts);
    MemberCheckOfSign(m);
    a.MyEdMember = member;
}

// The texts of both signs' checks (run in the order `order`, the sign of the lateral-torsional
// buckling line last, whose window's texts stay), then each member line the sign's that
// governs it, named.
void WriteSignLines(Model& m, const std::array<CheckTexts, 2>& texts, const std::array<size_t, 2>& order,
                    const std::array<SignLine, 3>& kept, const std::array<int, 2>& signs) {
    std::array<std::array<ResultLine, 3>, 2> lines;
    for (const size_t run : order) {
        texts[run].WriteTo(m);
        for (size_t i = 0; i < kMemberLines.size(); ++i) lines[run][i] = m.checks.*kMemberLines[i].text;
    }
    for (size_t i = 0; i < kMemberLines.size(); ++i) {
        ResultLine& line = m.checks.*kMemberLines[i].text;
        line = lines[kept[i].run][i];
        if (kept[i].ir > 0) CVipping::NameGoverningSign(line, signs[kept[i].run]);
    }
}

}  // namespace

void BucklingCheck(Model& m) {
    const ShiftMomentScope shift(m, Axis::y, ShiftMomentY(m));
    const CVipping::MomentSigns signs = CVipping::MomentSignsToRead(m);
    if (signs.count == 1) {
        MemberCheckOfSign(m);
        return;
    }
    // Moments of both signs: each sign's lines with its own flange's class, resistance, zj,
    // Mcr and chi_LT; each line keeps the worse sign's (the larger moment's where they are
    // equal but for rounding, kSignTie) and names it.
    auto& c = m.checks;
    const double member = m.analysis.MyEdMember;
    const float peak = m.analysis.MyEdGov;
    std::array<CheckTexts, 2> texts;
    std::array<SignLine, 3> kept{};
    double irMax = 0;
    for (size_t run = 0; run < 2; ++run) {
        CheckSign(m, signs.sign[run], member, peak, texts[run]);
        if (m.state.CalcError) {
            WriteText(m, [t = texts[run]](Model& mm) { t.WriteTo(mm); });
            return;
        }
        irMax = std::max(irMax, c.MemberIRMax);
        for (size_t i = 0; i < kMemberLines.size(); ++i) {
            const LineFields& f = kMemberLines[i];
            if (run == 0 || WorseBeyondTie(c.*f.ir, kept[i].ir)) kept[i] = {c.*f.color, c.*f.ir, run};
        }
    }
    // The design values and the lateral-torsional buckling window are those of the sign that
    // governs that line.
    const size_t ltb = kept[0].run;
    if (ltb == 0) {
        CheckTexts again;  // the same texts as the first time
        CheckSign(m, signs.sign[0], member, peak, again);
    }
    for (size_t i = 0; i < kMemberLines.size(); ++i) {
        c.*kMemberLines[i].color = kept[i].color;
        c.*kMemberLines[i].ir = kept[i].ir;
    }
    c.MemberIRMax = irMax;
    WriteText(m, [texts, order = std::array<size_t, 2>{1 - ltb, ltb}, kept, signs = signs.sign](Model& mm) {
        WriteSignLines(mm, texts, order, kept, signs);
    });
}

void ShowDimensions(const Model& m, MonoIDialogDisplay& d) {
    const auto& s = m.dims;
    vb::FormatTo(d.Istb1, s.MonoIB1, "##0");
    vb::FormatTo(d.Istb2, s.MonoIB2, "##0");
    vb::FormatTo(d.Isttf1, s.MonoITf1, "##0.0");
    vb::FormatTo(d.Isttf2, s.MonoITf2, "##0.0");
    vb::FormatTo(d.Isth, s.MonoIH, "##0");
    vb::FormatTo(d.Isttw, s.MonoITw, "##0.0");
}

void ShowProperties(const Model& m, MonoIDialogDisplay& d) {
    const auto& p = m.props;
    const auto& v = m.design;
    constexpr std::string_view e = "0.000E+0";
    ShowGrossPropertyTexts(m.props, d);
    vb::FormatTo(d.Ostezel, p.EzElastic, "#0.0", " mm (elastic)");
    vb::FormatTo(d.Ostezpl, p.EzPlastic, "#0.0", " mm (plastic)");
    vb::FormatTo(d.Ostzs, p.Zs, "#0.0", " mm");
    d.Osectionclass1 = std::to_string(v.ClassMyBot);
    d.Osectionclass2 = std::to_string(v.ClassMyTop);
    vb::FormatTo(d.Ostweffy1t, p.WeffyTopBot, e, " mm3");
    vb::FormatTo(d.Ostweffy1b, p.WeffyBotBot, e, " mm3");
    vb::FormatTo(d.Ostweffy2t, p.WeffyTopTop, e, " mm3");
    vb::FormatTo(d.Ostweffy2b, p.WeffyBotTop, e, " mm3");
    vb::FormatTo(d.Ontd, v.NplRd, "#0.0", " kN");
    vb::FormatTo(d.Oncd, v.NcRd, "#0.0", " kN");
    vb::FormatTo(d.Omycrd1, v.MyRdTop, "0.0", " kNm");
    vb::FormatTo(d.Omycrd2, v.MyRdBot, "0.0", " kNm");
    vb::FormatTo(d.Ovrzd, v.VczRd, "0.0", " kN");
    vb::FormatTo(d.Ovryd, v.VcyRd, "0.0", " kN");
}

}  // namespace velkona::p22bas
