#pragma once
// The section of the built-up beams whose two flanges differ (HSQ beams, box with unequal
// flanges): plate rectangles about the horizontal axis, the plastic neutral axis found on a
// 0.1 mm grid, the class of the webs in bending, the class 4 effective moduli for one
// compressed flange (EN 1993-1-5 4.4) and the plastic or buckling shear resistance of the
// two webs.
#include <array>

#include "model/model.h"

namespace velkona::builtup {

// One plate rectangle: width b, height t, lower edge zb above the underside (mm).
struct Plate {
    double b, t, zb;
};
// Top flange, the webs taken together, bottom flange.
using Plates = std::array<Plate, 3>;

// The gross section of the plates: Area, EzElastic, Iy, the elastic moduli to both fibres
// (m.design.twoFlange.WelyTop, WelyBot) and Wely, the smaller of them; `height` is h.
void StoreElasticProperties(Model& m, const Plates& p, double height);
// The plastic neutral axis EzPlastic above the underside, the first height on the grid 2.1,
// 2.2, ... (each step a Single) with at least half of the area below it, and Wply about it.
void StorePlasticProperties(Model& m, const Plates& p, double height);

// Class 1..4 of the webs in bending about y (EN 1993-1-1 Table 5.2) with the top (or the
// bottom) flange in compression: d/t = SecD/SecTw; alpha the share of hw between the
// compressed flange and the plastic neutral axis (below 0: the web wholly in tension); psi
// the ratio of the elastic stresses at the web's tension and compression edges.
int WebClassInBending(const Model& m, bool topCompressed);

// Reduction factor of an internal flange part (k 4) or an outstand (k 0.43), at most 1.
double FlangeRho(double ratio, double eps, bool outstand);
// Reduction factor of the webs with the stress ratio psi (EN 1993-1-5 Table 4.1), at most 1.
float WebRho(double d, double tw, double eps, double psi);

// Effective moduli with one flange in compression.
struct EffectiveModuli {
    float compressedFibre = 0, otherFibre = 0;
};
// `zc` the distance of the gross centroid from the compressed face, `t` the compressed
// flange's thickness, `lost` the flange area that its reduction removes (centred at t/2).
// The webs are then reduced once, from the stresses of the section with reduced flanges.
EffectiveModuli EffectiveSide(const Model& m, double zc, double t, double lost);

// MelyRd, MplyRd and the effective resistances of both directions (WeffyMinTop, MeffyRdTop,
// WeffyMinBot, MeffyRdBot; the smaller modulus, the bottom fibre's when they are equal).
void StoreMomentResistances(Model& m);
// The section modulus and My,Rd of one direction (`top`: top flange in compression) by its
// class: plastic for class 1 and 2 (unless the elastic design is asked for), effective for
// class 4, elastic otherwise.
void ResistanceByClass(const Model& m, int16_t cls, bool top, float& w, double& mrd);

// Avz, VplzRd and VplzRdNoBuckling of the two webs: plastic for a stocky web, the webs'
// buckling resistance (non-rigid end post) for a slender one.
void WebShearResistance(Model& m);

}  // namespace velkona::builtup
