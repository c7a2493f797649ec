// Resistances at one check station: bending reduced for shear (EN 1993-1-1 6.2.8) and for
// axial force (6.2.9.1), and the shear resistance with shear buckling (EN 1993-1-5 5).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "design/isection.h"
#include "design/shear_reduction.h"
#include "model/profile_type.h"
#include "model/vberror.h"

namespace velkona::isection {

namespace {

// Closing texts of the Vz shear line. Kept as strings: assigning the short literal trips a
// false overlap warning of GCC 12.
const std::string kShearTail = ")";
const std::string kStiffenerTail = " Support stiffener recommended)";

// a = (A − 2·b·tf)/A of 6.2.9.1(5), the web's share of the area, not more than 0.5.
double WebShare(const Model& m) {
    const auto& g = m.geom;
    const double A = m.props.Area;
    return std::min(0.5, vb::Div(A - 2.0 * g.SecB * g.SecTf, A));
}

}  // namespace

void ShearReducedMomentY(Model& m) {
    auto& d = m.design;
    auto& p = m.props;
    const auto& g = m.geom;
    const double rho = ShearRho(d.VzEd, d.VplzRd);
    // Without shear reduction the share is not needed (its other factors are finite; gammaM0
    // > 0 was checked with the resistances): most stations, and this runs several times at each.
    const double web =
        rho == 0 ? 0.0 : double(g.SecHw) * g.SecHw * g.SecTw * vb::Div(m.material.Fy, m.comb.GammaM0) / 1e6;
    if (d.SectionClass > 2 || m.comb.ElasticCheck) {
        if (d.SectionClass == 4) {
            p.WyUsed = vb::ToSingle(p.Weffy);
            d.MVyRd = ShearReducedResistance(d.MeffyRd, rho, web / 6);
        } else {
            p.WyUsed = p.Wely;
            d.MVyRd = ShearReducedResistance(d.MelyRd, rho, web / 6);
        }
    } else {
        p.WyUsed = p.Wply;
        d.MVyRd = ShearReducedResistance(d.MplyRd, rho, web / 4);
    }
    d.MVyRd = vb::Finite(std::max(0.0, std::min(d.MVyRd, d.MyRd)));
}

void ShearReducedMomentZ(Model& m) {
    auto& d = m.design;
    auto& p = m.props;
    const auto& g = m.geom;
    const double rho = ShearRho(d.VyEd, d.VplyRd);
    const double flange =  // not needed without shear reduction, as for My
        rho == 0 ? 0.0 : double(g.SecB) * g.SecB * g.SecTf * vb::Div(m.material.Fy, m.comb.GammaM0) / 1e6;
    const bool elastic = d.SectionClass > 2 || m.comb.ElasticCheck, effective = d.SectionClass == 4;
    const double full = !elastic ? d.MplzRd : effective ? d.MeffzRd : d.MelzRd;
    // Both flanges carry Vy, so the reduced strength (1 - rho) fy acts in both; about z each
    // gives tf b^2/6 of Wel,z (tf b^2/4 of Wpl,z) about the I's axis, which halves it. Counting
    // one flange only would leave half the flanges' resistance at rho = 1.
    const double share = 2 * flange / (elastic ? 6 : 4);
    p.WzUsed = !elastic ? p.Wplz : effective ? p.Weffz : p.Welz;
    if (IsChannel(m.profile.ProfileType)) {
        // A channel's axis lies near its web, at the flanges' roots: the flanges lose more
        // about it. Bands across z from the web's back: the web, the flanges' roots beside
        // it and the flanges beyond.
        const double tw = g.SecTw, tf2 = 2.0 * g.SecTf;
        const std::array<ShearBand, 3> bands{{{0, tw, double(g.SecH) - tf2, false},
                                              {0, tw, tf2, true},
                                              {tw, double(g.SecB) - tw, tf2, true}}};
        d.MVzRd = ShearReducedResistance(full, rho, share, bands, !elastic, effective,
                                         vb::Div(m.material.Fy, m.comb.GammaM0));
    } else {
        d.MVzRd = ShearReducedResistance(full, rho, share);
    }
    // The flanges' share from their mean thickness can exceed a tabulated Wpl,z (sloped
    // flanges): once the shear takes them whole, no resistance is left, never a negative one.
    d.MVzRd = vb::Finite(std::max(0.0, std::min(d.MVzRd, double(d.MzRd))));
}

bool ShearReducesY(const Model& m) { return ShearReduces(m.design.VzEd, m.design.VplzRd); }

bool ShearReducesZ(const Model& m) { return ShearReduces(m.design.VyEd, m.design.VplyRd); }

void AxialReducedMomentY(Model& m) {
    auto& d = m.design;
    const auto& g = m.geom;
    const double nEd = std::fabs(m.analysis.NEd);
    const double n = vb::Div(nEd, d.NplRd);
    if (IsChannel(m.profile.ProfileType)) {
        // Channels are not doubly symmetric: the plastic N-M rules of 6.2.9.1(4) for I and H
        // sections do not apply, the linear interaction of 6.2.1(7) does.
        d.MNyRd = vb::Finite(d.MVyRd * (1 - n));
        return;
    }
    const double a = WebShare(m);
    const double webYield = 0.5 * g.SecHw * g.SecTw * vb::Div(m.material.Fy, m.comb.GammaM0) / 1000;
    if (nEd <= 0.25 * d.NplRd && nEd <= webYield) {
        d.MNyRd = d.MVyRd;
        return;
    }
    d.MNyRd = vb::Finite(std::min(d.MVyRd, d.MVyRd * (1 - n) / (1 - 0.5 * a)));
}

void AxialReducedMomentZ(Model& m) {
    auto& d = m.design;
    const auto& g = m.geom;
    const double nEd = std::fabs(m.analysis.NEd);
    const double n = vb::Div(nEd, d.NplRd);
    if (IsChannel(m.profile.ProfileType)) {
        d.MNzRd = vb::ToSingle(d.MVzRd * (1 - n));
        return;
    }
    const double a = WebShare(m);
    const double webYield = double(g.SecHw) * g.SecTw * vb::Div(m.material.Fy, m.comb.GammaM0) / 1000;
    if (nEd <= webYield || n <= a) {
        d.MNzRd = vb::ToSingle(d.MVzRd);
        return;
    }
    const double x = (n - a) / (1 - a);
    d.MNzRd = vb::ToSingle(d.MVzRd * (1 - x * x));
}

namespace {

// The I core's two equal flanges.
ShearFlanges EqualFlanges(const Model& m) {
    const double b = m.geom.SecB, tf = m.geom.SecTf;
    return {b, tf, 2 * b * tf};
}

}  // namespace

void ShearBucklingResistance(Model& m, double nEd, double myEd, const ShearFlanges& flanges) {
    auto& d = m.design;
    auto& g = m.geom;
    const auto& s = m.member;
    const double hw = g.SecHw, tw = g.SecTw, tf = flanges.tf;
    const double eps = m.material.Epsilon;
    const double fy = m.material.Fy;
    const double eta = EtaValue(m);
    const double g0 = m.comb.GammaM0;
    const double g1 = m.comb.GammaM1;
    const double sqrt3 = std::sqrt(3.0);

    if (!WebBucklesInShear(m)) {
        d.VczRd = vb::ToSingle(d.VplzRd);
        d.ShearTextTail = kShearTail;
    } else {
        d.ShearTextTail = kStiffenerTail;
        const bool stiffened = d.WebStiffenersUsed != 0;
        double lambdaW;
        if (!stiffened) {
            lambdaW = vb::Div(hw, 86.4 * tw * eps);
        } else {
            const double a = d.StiffenerSpacingUsed;
            const double ha = vb::Div(hw, a, "Stiffener spacing must be greater than 0. ");
            const double kTau = (vb::Div(a, hw) >= 1) ? 5.34 + 4.0 * ha * ha : 4.0 + 5.34 * ha * ha;
            lambdaW = vb::Div(hw, 37.4 * tw * eps * std::sqrt(kTau));
        }
        double chiW;
        if (vb::ToSingle(lambdaW) < vb::ToSingle(0.83 / eta)) {
            chiW = eta;
        } else if (d.EndPostRigidUsed == 0 || lambdaW < 1.08) {
            chiW = 0.83 / lambdaW;
        } else {
            chiW = 1.37 / (0.7 + lambdaW);
        }
        g.Avz = hw * tw;
        const double vbwRd = vb::Div(chiW * fy * hw * tw, sqrt3 * g1) / 1000;

        // Flange contribution (EN 1993-1-5 5.4): the flanges' plastic moment, reduced for the
        // axial force, must not be used up by the bending moment. The panel is the stiffener
        // spacing with intermediate stiffeners, otherwise the whole member.
        const double nfRd = flanges.area * vb::Div(fy, g0) / 1000;
        const double mfN = d.MfRd * (1 - vb::Div(std::fabs(nEd), nfRd));
        double vbfRd = 0;
        if (myEd < mfN) {
            const double a = stiffened ? double(d.StiffenerSpacingUsed) : double(s.MemberLength) * 1000.0;
            // The flange counts with at most 15 eps tf on each side of the web (EN 1993-1-5 5.4(1)).
            const double b = std::min(flanges.bf, tw + 30 * eps * tf);
            const double c = a * (0.25 + vb::Div(1.6 * b * tf * tf, tw * hw * hw));
            const double ratio = myEd / mfN;
            vbfRd = vb::Div(b * tf * tf * fy, c * g1, "Member length must be greater than 0. ") /
                    1000 * (1 - ratio * ratio);
        }
        const double cap = vb::Div(eta * fy * hw * tw, sqrt3 * g1) / 1000;
        d.VczRd = vb::ToSingle(std::min(vbwRd + vbfRd, cap));
    }
    if (m.comb.WebBuckling) d.VczRd = d.VplzRdNoBuckling;

    g.Avy = flanges.area;
    d.VcyRd = vb::Finite(vb::Div(g.Avy * fy / sqrt3, 1.5 * g0) / 1000);
}

void ShearBucklingResistance(Model& m) { ShearBucklingResistance(m, m.analysis.NEd, m.design.MyEd, EqualFlanges(m)); }

void SectionShearResistance(Model& m) { ShearBucklingResistance(m, 0, 0, EqualFlanges(m)); }

}  // namespace velkona::isection
