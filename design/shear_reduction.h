#pragma once
// The bending resistance under shear of EN 1993-1-1 6.2.8(3): the reduced yield strength
// (1 - rho) fy acts on the shear area only.
#include <algorithm>
#include <span>

#include "model/vberror.h"

namespace velkona {

// The cause of a moment resistance below 0, which no reduction may turn into 0.
inline constexpr const char* kNegativeMoment =
    "Section check: a moment resistance of the section is negative: check the section's dimensions and fy. ";

// Whether the shear vEd reduces a moment resistance (6.2.8(2)): above half the plastic shear
// resistance `vplRd`.
inline bool ShearReduces(double vEd, double vplRd) { return vEd > 0.5 * vplRd; }

// rho of 6.2.8(3): none up to half the plastic shear resistance `vplRd`, at most 1. A shear
// over a resistance of 0 raises division by zero with `zeroCause`.
inline double ShearRho(double vEd, double vplRd, const char* zeroCause = nullptr) {
    if (!ShearReduces(vEd, vplRd)) return 0.0;
    const double x = 2 * vb::Div(vEd, vplRd, zeroCause) - 1;
    return std::min(1.0, x * x);
}

// `full` the moment resistance without shear, `shearAreaShare` what the shear area gives to
// it at fy (kNm); rho the reduction factor of 6.2.8(3), 0..1. The resistance loses rho of the
// shear area's share. That share is taken from the gross plates, and a class 4 resistance
// has less of them than that (its slender webs are partly not effective): there the
// loss could exceed the whole resistance. The resistance with (1 - rho) fy on the whole
// section, (1 - rho) full, is never more than 6.2.8 allows (effective widths only grow as the
// stress falls), so the reduced resistance is never taken below it, nor below 0. A `full`
// below 0 raises vb::VbError (kNegativeMoment).
inline double ShearReducedResistance(double full, double rho, double shearAreaShare) {
    if (full < 0) throw vb::VbError(vb::kInvalidArgument, kNegativeMoment);
    return std::max({full - rho * shearAreaShare, (1 - rho) * full, 0.0});
}

// One plate of a section whose plates lie one over the other, across the bending axis: lower
// edge z0, height t and width b (mm); `shear` when it carries the shear (the webs for Vz, the
// flanges for Vy). Plates side by side make one band of their summed width.
struct ShearBand {
    double z0, t, b;
    bool shear;
};

// Plastic modulus (mm3) with the shear plates at `strength` times fy: the neutral axis moves to
// where the strength-weighted areas above and below balance, which for unequal flanges can lie
// far from the web's middle (or in a flange), so the web loses more than rho tw hw^2/4.
inline double PlasticModulusWithShearPlatesAt(std::span<const ShearBand> bands, double strength) {
    auto width = [&](const ShearBand& p) { return p.shear ? strength * p.b : p.b; };
    auto under = [&](double z) {  // strength-weighted area under the height z
        double a = 0;
        for (const ShearBand& p : bands) a += width(p) * std::clamp(z - p.z0, 0.0, p.t);
        return a;
    };
    // Bands may share heights (a channel's web and the flanges' roots about its minor axis):
    // the axis is found by halving the range, not by walking the bands.
    double lo = bands.front().z0, hi = lo;
    for (const ShearBand& p : bands) lo = std::min(lo, p.z0), hi = std::max(hi, p.z0 + p.t);
    const double half = under(hi) / 2;
    for (int i = 0; i < 60; ++i) (under((lo + hi) / 2) < half ? lo : hi) = (lo + hi) / 2;
    const double zp = (lo + hi) / 2;
    double w = 0;
    for (const ShearBand& p : bands) {
        const double below = std::clamp(zp - p.z0, 0.0, p.t), above = p.t - below;  // heights under and over the axis
        w += width(p) * (below * (zp - p.z0 - below / 2) + above * (p.z0 + below + above / 2 - zp));
    }
    return w;
}

// Elastic modulus (mm3) of the outer fibre farther from the centroid (bands from z = 0 up) with
// the shear plates' width scaled by `strength`: the stress they can take falls with it.
inline double ElasticModulusWithShearPlatesAt(std::span<const ShearBand> bands, double strength) {
    double A = 0, Az = 0, Azz = 0, Iown = 0, top = 0;
    for (const ShearBand& p : bands) {
        const double b = p.shear ? strength * p.b : p.b, a = b * p.t, z = p.z0 + p.t / 2;
        A += a, Az += a * z, Azz += a * z * z, Iown += b * p.t * p.t * p.t / 12;
        top = std::max(top, p.z0 + p.t);
    }
    const double zc = Az / A;
    return (Azz + Iown - A * zc * zc) / std::max(zc, top - zc);
}

// MV,Rd (kNm) from `full` (kNm, of the class: plastic, elastic or effective) and rho for a
// section of shear plates and others; its flanges are equal when the first and last bands are
// (a T, web and one flange, never is). Plastic and elastic lose fyd times what their modulus
// loses with the shear plates at (1 - rho) fy, never less than rho `midWebShare` (kNm, the
// share at fy about the plates' middle, tw hw^2/4 or /6), which is exact for equal flanges. The
// effective section of class 4 is not rebuilt for the weaker plates: with unequal flanges it
// takes the safe (1 - rho) full, with equal ones the loss of rho times the mid-web share.
inline double ShearReducedResistance(double full, double rho, double midWebShare, std::span<const ShearBand> bands,
                                     bool plastic, bool effective, double fyd) {
    if (full < 0) throw vb::VbError(vb::kInvalidArgument, kNegativeMoment);
    const bool equal = bands.front().b == bands.back().b && bands.front().t == bands.back().t;
    if (rho <= 0 || (effective && equal)) return ShearReducedResistance(full, rho, midWebShare);
    if (effective) return std::max((1 - rho) * full, 0.0);
    auto modulus = plastic ? PlasticModulusWithShearPlatesAt : ElasticModulusWithShearPlatesAt;
    const double loss = (modulus(bands, 1) - modulus(bands, 1 - rho)) * fyd / 1e6;
    return std::max({full - std::max(loss, rho * midWebShare), (1 - rho) * full, 0.0});
}

}  // namespace velkona
