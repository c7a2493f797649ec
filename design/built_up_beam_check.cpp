#include "design/built_up_beam_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "design/shear_reduction.h"
#include "model/vberror.h"
#include "model/vbformat.h"
#include "model/ratio_values.h"

namespace velkona::builtup {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

std::string F1(double v) { return vb::Format(v, "0.0"); }
std::string F2(double v) { return vb::Format(v, "0.00"); }

// Why a station's moment finds no resistance: the shear has taken it whole (rho = 1 of 6.2.8,
// Vz,Ed at Vpl,z,Rd or above), or the section has none in that direction.
std::string NoBendingResistanceCause(const Model& m) {
    const auto& d = m.design;
    const double full = d.MyEd > 0 ? d.twoFlange.MyRdBot : d.twoFlange.MyRdTop;
    if (full > 0)
        return "Section check, bending and shear (Ch 6.2.8): Vz,Ed = " + F1(d.VzEd) + " kN at Vpl,z,Rd = " + F1(d.VplzRd) +
               " kN or above leaves no bending resistance for My,Ed = " + F1(d.MyEd) +
               " kNm: reduce Vz,Ed or My,Ed, or enlarge the webs. ";
    return "Section check, bending (Ch 6.2.5): My,Rd is not greater than 0: check the section's dimensions. ";
}

// The shear resistance of a member whose stations carry no shear, as a station would take it:
// at the largest moment, where the flanges add the least (a point moment of a cantilever
// changes the moment without shear).
void ShearResistanceWithoutShear(Model& m) {
    auto& d = m.design;
    const auto& a = m.analysis;
    const float stationMoment = d.MyEd;
    float largest = 0;
    for (int s = 0; s <= a.LastStation; ++s)
        if (std::abs(a.MyEdSt[s]) > std::abs(largest)) largest = static_cast<float>(a.MyEdSt[s]);
    d.MyEd = largest;
    ShearBucklingResistance(m);
    d.MyEd = stationMoment;
}

}  // namespace

bool WebProneToShearBuckling(const Model& m) {
    const auto& g = m.geom;
    const float limit = static_cast<float>(72.0 * m.material.Epsilon / m.comb.Eta);
    const float slenderness = static_cast<float>(vb::Div(g.SecHw, g.SecTw, "Web thickness must be greater than 0. "));
    return !(limit > slenderness);
}

void ShearBucklingResistance(Model& m) {
    const auto& g = m.geom;
    auto& d = m.design;
    const double fy = m.material.Fy, eps = m.material.Epsilon, eta = m.comb.Eta, gM1 = m.comb.GammaM1;
    const double hw = g.SecHw, tw = g.SecTw;

    if (!WebProneToShearBuckling(m)) {
        d.ShearTextTail = ")";
        d.VczRd = static_cast<float>(d.VplzRd);
    } else {
        d.ShearTextTail = " Support stiffener recommended)";
        // The flange with the smaller area contributes.
        double bf = g.SecB2, tf = g.SecTf2;
        if (static_cast<float>(g.SecTf2 * g.SecB2) > static_cast<float>(g.SecTf1 * g.SecB1)) {
            bf = g.SecB1;
            tf = g.SecTf1;
        }
        // Only 15 eps tf of the flange on each side of each web works with it.
        bf = std::min(bf, 2 * tw + 60 * eps * tf);
        // Panel length: the stiffener spacing, or the member length without stiffeners.
        const double a = d.WebStiffenersUsed != 0 ? double(d.StiffenerSpacingUsed) : 1000.0 * m.member.MemberLength;
        if (!(a > 0)) throw vb::VbError(vb::kInvalidArgument, "Web panel length must be greater than 0. ");
        double lambdaW;
        if (d.WebStiffenersUsed == 0) {
            lambdaW = hw / (86.4 * eps * tw);
        } else {
            const double kTau = a / hw < 1 ? 4.00 + 5.34 * (hw / a) * (hw / a) : 5.34 + 4.00 * (hw / a) * (hw / a);
            lambdaW = hw / (37.4 * eps * tw * std::sqrt(kTau));
        }
        double chiW;
        if (lambdaW < 0.83 / eta) chiW = eta;
        else if (d.EndPostRigidUsed == 0 || lambdaW < 1.08) chiW = 0.83 / lambdaW;
        else chiW = 1.37 / (0.7 + lambdaW);
        const double avz = 2 * hw * tw;
        m.geom.Avz = avz;
        const double vbw = avz * chiW * fy / kSqrt3 / gM1 / 1000;
        double vbf = 0;
        const double myEd = d.MyEd;
        if (std::abs(myEd) < d.MfRd) {
            const double c = a * (0.25 + 1.6 * bf * tf * tf / (tw * hw * hw));
            const double ratio = myEd / d.MfRd;
            vbf = bf * tf * tf * fy / (c * gM1) * (1 - ratio * ratio) / 1000;
        }
        const double cap = eta * fy * 2 * hw * tw / kSqrt3 / gM1 / 1000;
        d.VczRd = static_cast<float>(vb::Finite(std::min(vbw + vbf, cap), "Shear resistance is not a number. "));
    }
    if (d.twoFlange.WebBucklingIgnored) d.VczRd = d.VplzRdNoBuckling;
}

float ShearReducedMomentY(const Model& m, int cls, double myEd) {
    const auto& d = m.design;
    const auto& g = m.geom;
    const double rho = ShearRho(d.VzEd, d.VplzRd, "Shear resistance is 0. ");
    const double base = myEd > 0 ? d.twoFlange.MyRdBot : d.twoFlange.MyRdTop;
    const double fyd = m.material.Fy / m.comb.GammaM0;
    const double webs = 2 * g.SecTw * g.SecHw * g.SecHw * fyd / 1e6;
    const bool elastic = cls == 4 || cls == 3 || m.comb.ElasticCheck;
    // The plates as the properties take them: the webs stand on the bottom flange.
    const std::array<ShearBand, 3> bands{{{0, g.SecTf2, g.SecB2, false},
                                          {g.SecTf2, g.SecHw, 2.0 * g.SecTw, true},
                                          {double(g.SecH) - g.SecTf1, g.SecTf1, g.SecB1, false}}};
    return static_cast<float>(
        ShearReducedResistance(base, rho, webs / (elastic ? 6 : 4), bands, !elastic, cls == 4, fyd));
}

void SectionCheck(Model& m) {
    auto& c = m.checks;
    auto& d = m.design;
    const auto& a = m.analysis;
    const auto& tf = d.twoFlange;
    const double limit = m.comb.IRLimit;
    ClearResultLine(c.SectionText1);
    ClearResultLine(c.SectionText2);
    ClearResultLine(c.SectionText3);
    c.SectionIR1 = c.SectionIR2 = c.SectionIR3 = 0;
    // The shear resistance the shear line names: that of its governing station.
    std::optional<float> governingVczRd;

    for (int s = 0; s <= a.LastStation; ++s) {
        vb::CheckIndex(s, 0, static_cast<long>(a.StationXL.size()) - 1, "Station outside the table. ");
        d.MyEd = static_cast<float>(a.MyEdSt[s]);
        d.VzEd = std::abs(a.VzEdSt[s]);
        const std::string at = " (" + F2(a.StationXL[s]) + "L; Ch 6.2.";
        if (d.MyEd != 0) {
            d.MVyRd = ShearReducedMomentY(m, d.MyEd > 0 ? tf.ClassMyTop : tf.ClassMyBot, d.MyEd);
            if (!(d.MVyRd > 0)) throw vb::VbError(vb::kInvalidArgument, NoBendingResistanceCause(m));
            const float ir = static_cast<float>(std::abs(d.MyEd) / d.MVyRd);
            if (ir > c.SectionIR1) {
                c.SectionIR1 = ir;
                const bool reduced = !(d.VzEd < 0.5 * d.VplzRd);
                auto& line = c.SectionText1;
                line[1] = reduced ? "IR = My,Ed/MV,y,Rd = " : "IR = My,Ed/My,Rd = ";
                line[2] = RatioValues({Quotient(std::abs(d.MyEd), d.MVyRd)}, ir) + " = ";
                line[3] = F2(ir);
                WriteVerdict(line, c.SectionColor1, ir, limit, at + (reduced ? "8)" : "5)"));
            }
        }
        if (d.VzEd != 0) {
            ShearBucklingResistance(m);
            if (!(d.VczRd > 0)) throw vb::VbError(vb::kInvalidArgument, "Shear resistance must be greater than 0. ");
            const float ir = static_cast<float>(d.VzEd / d.VczRd);
            if (ir > c.SectionIR3) {
                c.SectionIR3 = ir;
                governingVczRd = d.VczRd;
                auto& line = c.SectionText3;
                line[1] = "IR = Vz,Ed/Vz,Rd = ";
                line[2] = RatioValues({Quotient(d.VzEd, d.VczRd)}, ir) + " = ";
                line[3] = F2(ir);
                WriteVerdict(line, c.SectionColor3, ir, limit, at + "6" + d.ShearTextTail);
            }
        }
    }
    // The resistance shown beside the section's other resistances is the one the shear line
    // took, also for a member without shear.
    if (governingVczRd) d.VczRd = *governingVczRd;
    else ShearResistanceWithoutShear(m);
    c.SectionIRMax = std::max({double(c.SectionIR1), double(c.SectionIR2), double(c.SectionIR3)});
}

}  // namespace velkona::builtup
