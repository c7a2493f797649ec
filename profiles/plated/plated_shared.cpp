// The section sums, the plastic axis and the resistances that every plate family shares.
#include <algorithm>
#include <cmath>
#include <string>

#include "design/built_up_section.h"
#include "model/vberror.h"
#include "profiles/plated/plates.h"

namespace velkona::plated {

// Area and own second moments of one rectangle: I = B T^3/12 about its horizontal axis and Iz = T
// B^3/12 about its vertical one. For example, B = 200, T = 10, y0 = 0 and z0 = 100 give A = 2000,
// z = 105 and y = 100.
Part PartOf(const Rect& r) {
    const double A = r.B * r.T;
    return {A, r.z0 + r.T / 2, r.B * r.T * r.T * r.T / 12, r.y0 + r.B / 2, r.T * r.B * r.B * r.B / 12};
}

// Written as !(v > 0), so zero, negative values and NaN all fail.
double Positive(double v, const char* name) {
    if (!(v > 0)) throw vb::VbError(vb::kInvalidArgument, std::string(name) + " must be greater than 0. ");
    return v;
}

void StoreGross(Model& m, const std::vector<Part>& parts) {
    double A = 0, S = 0, J = 0, Sy = 0, Jy = 0;
    for (const Part& p : parts) {
        A += p.A;
        S += p.A * p.z;
        J += p.A * p.z * p.z + p.I;
        Sy += p.A * p.y;
        Jy += p.A * p.y * p.y + p.Iz;
    }
    auto& pr = m.props;
    const char* cause = "Section area must be greater than 0. ";
    // zbar is rounded to single precision before Iy uses it, so Iy follows the stored precision.
    const float zbar = vb::ToSingle(vb::Div(S, A, cause));
    pr.Iy = vb::ToSingle(J - A * double(zbar) * zbar);
    const double ybar = vb::Div(Sy, A, cause);
    pr.IzDeflection = vb::ToSingle(Jy - A * ybar * ybar);
    pr.Area = vb::ToSingle(A);
    const float H = m.geom.SecH;
    // Turns the centroid's height above the lowest fibre into a depth below the plate's upper
    // face. With H = 310 and zbar = 250, EzElastic is 60.
    pr.EzElastic = vb::ToSingle(double(H) - zbar);
    const char* zeroDepth = "Section depth must be greater than 0. ";
    pr.WelyTop = vb::ToSingle(vb::Div(pr.Iy, pr.EzElastic, zeroDepth));
    // H - EzElastic equals zbar, the distance to the lowest fibre. Wely then takes the smaller of
    // the two moduli.
    pr.WelyBot = vb::ToSingle(vb::Div(pr.Iy, double(H) - pr.EzElastic, zeroDepth));
    pr.Wely = pr.WelyBot < pr.WelyTop ? pr.WelyBot : pr.WelyTop;
    // The factor 1e-6 turns mm2 into m2, so a density in kg/m3 gives kg/m.
    pr.MassPerMetre = vb::ToSingle(double(m.material.Density) * pr.Area * 1e-6);
}

std::vector<builtup::Plate> PlatesOf(const std::vector<Rect>& rects) {
    std::vector<builtup::Plate> plates;
    plates.reserve(rects.size());
    // y0 is dropped because the plastic axis is horizontal and only heights matter.
    for (const Rect& r : rects) plates.push_back({r.B, r.T, r.z0});
    return plates;
}

void StorePlastic(Model& m, const std::vector<Rect>& rects, std::span<const builtup::Spandrel> spandrels) {
    const builtup::PlasticAxis axis = builtup::FindPlasticAxis(PlatesOf(rects), spandrels);
    // axis.z is a height above the lowest fibre, so subtracting it from SecH gives the depth that
    // EzElastic also uses.
    m.props.EzPlastic = vb::ToSingle(double(m.geom.SecH) - axis.z, "Plastic neutral axis is not a number. ");
    m.props.Wply = vb::ToSingle(axis.W, "Plastic modulus Wpl,y is too large: reduce the section's dimensions. ");
}

void StoreStiffener(Model& m, double bf, double tf) {
    auto& p = m.props;
    const auto& g = m.geom;
    p.WebArea = vb::ToSingle(double(g.SecHw) * g.SecTw);
    p.FlangeArea = vb::ToSingle(tf * bf);
    // Distance from the web's centre line to the flange's centroid.
    const double e = (bf - g.SecTw) / 2;
    // Af e^2 / (1 + Af/Aw) equals Af Aw e^2 / (Af + Aw), the parallel-axis term about the joint
    // centroid of flange and web. The web's own Iz is not added.
    p.Iz = vb::ToSingle(tf * bf * bf * bf / 12 +
                        double(p.FlangeArea) * e * e /
                            (1 + vb::Div(p.FlangeArea, p.WebArea, "Stiffener web area must be greater than 0. ")));
}

int16_t InternalPartClass(double ct, float alpha, double psi, double eps) {
    // A part compressed over more than its width is compressed over its width.
    const double a = std::min(alpha, 1.0f);
    if (a > 0.5) {
        // With alpha = 1 and eps = 1, the limits are 396/12 = 33 and 456/12 = 38, so c/t = 35 is
        // class 2.
        if (ct <= 396 * eps / (13 * a - 1)) return 1;
        if (ct <= 456 * eps / (13 * a - 1)) return 2;
    } else {
        // No compressed part (a plastic axis at or beyond the compressed end): class 1, the
        // limit of the rule as alpha tends to 0.
        if (a <= 0) return 1;
        if (ct <= 36 * eps / a) return 1;
        if (ct <= 41.5 * eps / a) return 2;
    }
    // 126 eps/(2 + psi) is 42 eps/(0.67 + 0.33 psi); with psi = 1 the limit is 42 eps.
    if (psi > -1) {
        if (vb::ToSingle(ct) <= 126 * eps / (2 + psi)) return 3;
    } else if (ct <= 62 * eps * (1 - psi) * std::sqrt(-psi)) {
        return 3;
    }
    return 4;
}

// The worse (higher) class governs.
int16_t Combined(int16_t a, int16_t b) { return std::max(a, b); }

double OutstandRho(double ct, double ksigma, double eps) {
    const float lp = vb::ToSingle(ct / (28.4 * eps * std::sqrt(ksigma)));
    // lambda_p at or below 0.748, or NaN, gives rho = 1. For lambda_p = 1, rho = 0.812.
    if (!(vb::ToSingle(0.748) < lp)) return 1;
    return std::min(1.0, (lp - 0.188) / (double(lp) * lp));
}

namespace {

struct Side {
    double W;
    double MRd;
};

// The modulus and resistance of one side by its class and the elastic option.
Side ByClass(const Model& m, int16_t cls, double Weff, double MeffRd) {
    const auto& d = m.design;
    // Class 1 and 2 take the plastic values unless ElasticCheck is set, class 4 the effective
    // ones, and every other class the elastic ones.
    if (cls <= 2 && !m.comb.ElasticCheck) return {m.props.Wply, d.MplyRd};
    if (cls == 4) return {Weff, MeffRd};
    return {m.props.Wely, d.MelyRd};
}

}  // namespace

void Resistances(Model& m, bool etaOnStockyWeb) {
    auto& d = m.design;
    auto& p = m.props;
    auto& g = m.geom;
    const double fy = m.material.Fy, eps = m.material.Epsilon;
    const double gM0 = m.comb.GammaM0, gM1 = m.comb.GammaM1;
    Positive(gM0, "Partial factor gammaM0");
    Positive(gM1, "Partial factor gammaM1");
    const double hw = g.SecHw, tw = g.SecTw;

    // fy in N/mm2 times a modulus in mm3 gives Nmm; dividing by 1e6 gives kNm.
    d.MelyRd = vb::ToSingle(p.Wely * fy) / gM0 / 1e6;
    d.MplyRd = vb::ToSingle(p.Wply * fy) / gM0 / 1e6;
    // A web that takes more than the section's elastic moment leaves the flanges none.
    d.MfRd = std::max(0.0, d.MelyRd - (hw * hw * tw / 6) * (fy / gM0) / 1e6);
    d.WeffyMinTop = d.WeffyTopTop < d.WeffyBotTop ? d.WeffyTopTop : d.WeffyBotTop;
    d.MeffyRdTop = vb::ToSingle(d.WeffyMinTop * fy / gM0 / 1e6);
    d.WeffyMinBot = d.WeffyTopBot < d.WeffyBotBot ? d.WeffyTopBot : d.WeffyBotBot;
    d.MeffyRdBot = d.WeffyMinBot * fy / gM0 / 1e6;

    const Side top = ByClass(m, d.ClassMyTop, d.WeffyMinTop, d.MeffyRdTop);
    p.WyBottom = vb::ToSingle(top.W);
    d.MyRdBot = top.MRd;
    const Side bot = ByClass(m, d.ClassMyBot, d.WeffyMinBot, d.MeffyRdBot);
    p.WyTop = vb::ToSingle(bot.W);
    d.MyRdTop = vb::ToSingle(bot.MRd);
    // Multiplying MyRd by gM0/gM1 gives the characteristic resistance divided by gammaM1.
    d.MyRkM1Top = d.MyRdTop * gM0 / gM1;
    d.MyRkM1Bot = d.MyRdBot * gM0 / gM1;

    // Shear in the plane of the stiffener: its web alone (EN 1993-1-5 chapter 5).
    const double eta = m.comb.Eta > 0 ? std::round(double(m.comb.Eta) * 1e6) / 1e6 : 1.0;
    const double plastic = fy / std::sqrt(3.0) / gM0 / 1000;
    // A slender web: with eps = 1, eta = 1.2 and hw/tw = 80 (limit 60), lambda_w = 0.926 exceeds
    // 0.83/1.2, so chi = 0.83/0.926 = 0.896.
    if (vb::ToSingle(72 * eps / eta) <= vb::ToSingle(hw / tw)) {
        g.Avz = vb::ToSingle(hw * tw);
        const double lw = hw / (86.4 * eps * tw);
        const double chi = lw < 0.83 / eta ? eta : vb::ToSingle(0.83 / lw);
        d.VplzRd = chi * g.Avz * fy / std::sqrt(3.0) / gM1 / 1000;
    } else {
        // A stocky web does not buckle, so it takes gammaM0 and, only when requested, the area
        // factor eta.
        g.Avz = vb::ToSingle((etaOnStockyWeb ? eta : 1.0) * hw * tw);
        d.VplzRd = g.Avz * plastic;
    }
    // Without the buckling reduction in either branch, this value stays comparable with VplzRd.
    d.VplzRdNoBuckling = vb::ToSingle(g.Avz * plastic);
}

}  // namespace velkona::plated
