// Reduction factor for lateral-torsional buckling, EN 1993-1-1 6.3.2.2 and 6.3.2.3.
#include <cmath>

#include "design/ccontrol.h"
#include "design/ltb/cvipping.h"
#include "design/ltb/ltb_curve.h"
#include "model/profile_type_table.h"
#include "model/vberror.h"

namespace velkona::CVipping {
namespace {

// Imperfection factor and modulus of one section for one direction of My.
struct CurveChoice {
    double alpha = 0;
    double W = 0;  // mm3
};

// Choice of the general case; false for a section the general case does not cover.
bool GeneralCurve(const Model& m, float M, CurveChoice& c) {
    const auto& p = m.props;
    const int16_t curve = GeneralCaseCurve(m, M);
    if (curve == 0) return false;
    c.alpha = CControl::CurveAlpha(curve);
    switch (TypeRules(m.profile.ProfileType).ltbGeneral) {
    case LtbGeneralCurve::MonoSymmetricI: c.W = M > 0 ? p.WyBottom : p.WyTop; break;
    // The plates: the modulus of the side the moment compresses, as their Mcr takes it.
    case LtbGeneralCurve::PlateFlatBar:
    case LtbGeneralCurve::PlateStiffener: c.W = StiffenerModulus(p, M); break;
    default: c.W = p.WyUsed; break;
    }
    return true;
}

// Non-dimensional slenderness sqrt(W fy / Mcr), kept in single precision.
float Slenderness(const Model& m, double W) {
    const char* cause = "Elastic critical moment must be greater than 0. ";
    if (!(m.design.McrSegment > 0)) throw vb::VbError(vb::kInvalidArgument, cause);
    return vb::ToSingle(vb::Sqr(vb::Div(W * m.material.Fy, m.design.McrSegment, cause), cause));
}

}  // namespace

void ChiLtGeneral(Model& m, float M) {
    CurveChoice c;
    if (!GeneralCurve(m, M, c))
        throw vb::VbError(vb::kInvalidArgument, "No lateral-torsional buckling check for this section. ");
    auto& d = m.design;
    d.LambdaLT = Slenderness(m, c.W);
    const double lam = d.LambdaLT;
    const double phi = 0.5 * (1 + c.alpha * (lam - 0.2) + lam * lam);
    double chi = vb::Div(1.0, phi + vb::Sqr(phi * phi - lam * lam));
    if (chi > 1) chi = 1;
    d.ChiLTmod = chi;
    // The general case has no modification: chi_LT,mod = chi_LT and f = 1, so the detailed
    // results never show values left over from an earlier calculation by the other method.
    d.ChiLT = chi;
    d.FMod = 1;
}

void ChiLtRolled(Model& m, float M) {
    const auto& p = m.props;
    const auto& lc = m.comb;
    CurveChoice c;
    double lambda0, beta;
    switch (TypeRules(m.profile.ProfileType).ltbSpecial) {
    case LtbSpecialCase::Rolled:
        c = {CControl::CurveAlpha(RolledCaseCurve(m, M)), p.WyUsed};
        lambda0 = lc.LambdaLT0Rolled;
        beta = lc.BetaRolled;
        break;
    case LtbSpecialCase::Welded:
        // Welded (and the general profile, treated as welded): the annex's welded values.
        c = {CControl::CurveAlpha(RolledCaseCurve(m, M)), p.WyUsed};
        lambda0 = lc.LambdaLT0Welded;
        beta = lc.BetaWelded;
        break;
    case LtbSpecialCase::MonoSymmetricWelded:
        GeneralCurve(m, M, c);  // the same alpha_LT and modulus of the compressed flange
        lambda0 = lc.LambdaLT0Welded;
        beta = lc.BetaWelded;
        break;
    default:
        // The flat bar, the stiffened plates and the channels are outside 6.3.2.3.
        ChiLtGeneral(m, M);
        return;
    }
    auto& d = m.design;
    d.LambdaLT = Slenderness(m, c.W);
    const double lam = d.LambdaLT;
    const double phi = static_cast<float>(0.5 * (1 + c.alpha * (lam - lambda0) + beta * lam * lam));
    double chi = vb::Div(1.0, phi + vb::Sqr(phi * phi - beta * lam * lam));
    if (chi > 1) chi = 1;
    const double dl = lam - 0.8;
    // kc of Table 6.6 is at most 1; a C1 below 1 would give kc above it and, for a slender
    // member, a negative f and chi_LT,mod.
    const double kc = d.Kc < 1 ? double(d.Kc) : 1.0;
    double f = 1 - 0.5 * (1 - kc) * (1 - 2 * dl * dl);
    if (f > 1) f = 1;
    d.FMod = vb::ToSingle(f);
    // Eq 6.57 bounds chi_LT itself by 1 and by 1/lambda_LT^2, and chi_LT,mod (6.58) by the same.
    const double cap = vb::Div(1.0, lam * lam, "Slenderness must be greater than 0. ");
    if (chi > cap) chi = cap;
    d.ChiLT = chi;
    double chiMod = vb::Div(chi, d.FMod, "Modification factor f must not be 0. ");
    if (chiMod > cap) chiMod = cap;
    if (chiMod > 1) chiMod = 1;
    d.ChiLTmod = chiMod;
}

}  // namespace velkona::CVipping
