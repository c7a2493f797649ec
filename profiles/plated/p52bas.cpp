// Classes, effective section and resistances of a plate with a flanged stiffener (rolled
// angle, welded angle, bulb flat, T-girder).
#include <cmath>

#include "model/vberror.h"
#include "profiles/plated/plates.h"

namespace velkona::p52bas {

int16_t ClassifyY(Model& m, float w) {
    const auto& g = m.geom;
    const auto& p = m.props;
    const double eps = m.material.Epsilon;
    const double e = p.EzElastic, H = g.SecH, hw = g.SecHw, tf1 = g.SecTf1, tf2 = g.SecTf2;
    const double ct = vb::Div(g.SecD, g.SecTw, "Stiffener web thickness must be greater than 0. ");
    // The compressed end of the web lies at the plate (side T) or at the stiffener's flange
    // (side B); a web whose compressed end is in tension is not compressed at all.
    const double near = w > 0 ? e - tf1 : H - e - tf2;
    const double far = w > 0 ? H - e - tf2 : e - tf1;
    int16_t web = 1;
    if (near > 0) {
        const float alpha = vb::ToSingle((w > 0 ? p.EzPlastic - tf1 : H - p.EzPlastic - tf2) / hw);
        web = plated::InternalPartClass(ct, alpha, -far / near, eps);
    }
    int16_t outstand;
    if (w > 0) {
        const double c = g.FlangeCTop / tf1;
        outstand = c < 9 * eps ? 1 : c < 10 * eps ? 2 : c <= 14 * eps ? 3 : 4;
    } else {
        const double c = g.FlangeCBot / tf2;
        outstand = c <= 9 * eps ? 1 : c <= 10 * eps ? 2 : c <= 14 * eps ? 3 : 4;
    }
    return plated::Combined(web, outstand);
}

namespace {

// Reduction factor of the stiffener web, an internal part compressed over bc of its depth
// (EN 1993-1-5 Table 4.1).
double WebRho(const Model& m, double bc, double hw) {
    if (m.comb.WebBuckling) return 1.0;
    const double psi = (bc - hw) / bc;
    const double ks = psi > 0 ? 8.2 / (1.05 + psi) : psi < -1 ? 5.98 * (1 - psi) * (1 - psi) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
    const double eps = m.material.Epsilon;
    const float lp = vb::ToSingle(double(m.geom.SecD) / m.geom.SecTw / (28.4 * eps * std::sqrt(ks)));
    if (!(vb::ToSingle(0.5 + std::sqrt(0.085 - 0.055 * psi)) < lp)) return 1.0;
    const double rho = vb::ToSingle((lp - 0.055 * (3 + psi)) / (double(lp) * lp));
    return rho > 1 ? 1.0 : rho;
}

// The ineffective zone of the web (EN 1993-1-5 Table 4.1) when the neutral axis lies bc
// from the web's compressed end: its length, and the distance of its centre from that end.
// With the axis beyond the web's other end the whole web is compressed (psi > 0).
struct Zone {
    double L, centre;
};

Zone IneffectiveZone(const Model& m, double bc, double hw) {
    if (bc < 0) bc = 1;
    const double psi = (bc - hw) / bc;
    const double rho = WebRho(m, bc, hw);
    if (psi > 0) {
        const double be1 = 2 / (5 - psi) * rho * hw;
        const double L = (1 - rho) * hw;
        return {L, be1 + L / 2};
    }
    const double L = (1 - rho) * bc;
    return {L, 0.4 * rho * bc + L / 2};
}

}  // namespace

void CalcEffective(Model& m, int flangeStrips) {
    const auto& g = m.geom;
    const auto& p = m.props;
    auto& d = m.design;
    const double eps = m.material.Epsilon;
    const double A = p.Area, e = p.EzElastic, H = g.SecH, hw = g.SecHw, tw = g.SecTw, tf1 = g.SecTf1,
                 tf2 = g.SecTf2, c1 = g.FlangeCTop, c2 = g.FlangeCBot;
    const char* noArea = "Effective area must be greater than 0. ";
    const bool flanges = !m.comb.FlangeBuckling;

    // Side T: the plate outstands, then the upper part of the web.
    {
        const double r1 = flanges ? plated::OutstandRho(c1 / tf1, 0.43, eps) : 1.0;
        const double lost = (1 - r1) * c1;
        const double eA = vb::ToSingle(e * A);
        const double a1 = A - 2 * lost * tf1;
        const double z1 = vb::Div(eA - lost * tf1 * tf1, a1, noArea);
        const Zone zone = IneffectiveZone(m, z1 - tf1, hw);
        const double L = zone.L, zh = tf1 + zone.centre;
        const double a2 = a1 - tw * L;
        const double z2 = vb::Div(eA - tw * L * zh - lost * tf1 * tf1, a2, noArea);
        const double I = double(p.Iy) + A * e * e - tw * L * L * L / 12 - tw * L * zh * zh -
                         2 * lost * tf1 * tf1 * tf1 / 12 - 2 * lost * tf1 * (tf1 / 2) * (tf1 / 2) - a2 * z2 * z2;
        d.WeffyTopTop = vb::ToSingle(vb::Div(I, z2, noArea));
        d.WeffyBotTop = vb::ToSingle(vb::Div(I, H - z2, noArea));
    }
    // Side B: the outstands of the stiffener's flange, then the lower part of the web
    // (heights above the lower face of the stiffener). The same number of strips leaves the
    // area and both moments.
    {
        const double r2 = flanges ? plated::OutstandRho(vb::Div(c2, tf2, "Stiffener flange thickness must be greater than 0. "), 0.43, eps) : 1.0;
        const double strip = (1 - r2) * c2 * tf2;
        const double n = flangeStrips;
        const double hA = vb::ToSingle((H - e) * A);
        const double a1 = A - n * strip;
        const double z1 = vb::Div(hA - n * strip * tf2 / 2, a1, noArea);
        const Zone zone = IneffectiveZone(m, z1 - tf2, hw);
        const double L = zone.L, zh = tf2 + zone.centre;
        const double a2 = a1 - tw * L;
        const double z2 = vb::Div(hA - tw * L * zh - n * strip * tf2 / 2, a2, noArea);
        const double I = double(p.Iy) + A * (H - e) * (H - e) - tw * L * L * L / 12 - tw * L * zh * zh -
                         n * (strip * tf2 * tf2 / 12 + strip * (tf2 / 2) * (tf2 / 2)) - a2 * z2 * z2;
        d.WeffyBotBot = vb::ToSingle(vb::Div(I, z2, noArea));
        d.WeffyTopBot = vb::ToSingle(vb::Div(I, H - z2, noArea));
    }
}

void CalcResistances(Model& m) {
    m.design.ClassMyTop = ClassifyY(m, 10);
    m.design.ClassMyBot = ClassifyY(m, -10);
    plated::Resistances(m, true);
}

}  // namespace velkona::p52bas
