#pragma once
// The welded box with unequal flanges (code 27): a top flange b1 x tf1 and a bottom flange
// b2 x tf2 centred on one vertical axis, and two webs of thickness tw whose outer faces stand
// c inside the edges of the top flange. The box carries My and Vz only (no axial force, no
// member check); its bending resistance depends on which flange is in compression, and its
// check is the built-up beams' section check (design/built_up_beam_check.h).
//
// Dimensions that describe no box (a dimension not above 0, a negative c, webs that stand
// beside a narrower bottom flange, flanges that leave no web, webs that leave no flange width
// between them) end the calculation with a cause: the dialog refuses most of them, but a
// project file may still hold them.
#include "design/profile_family.h"
#include "model/model.h"

namespace velkona {

struct BoxUnequalDialogDisplay;

namespace p27bas {
// The least c that stands the webs on a bottom flange narrower than the top one:
// (b1 - b2)/2 as a Single (c is one), below 0 when the bottom flange is the wider. The dialog
// and the calculation compare c with this one value.
inline float LeastWebDistance(double b1, double b2) { return static_cast<float>((b1 - b2) / 2); }
// Geometry, gross properties, plastic neutral axis, the widths of the plate parts that the
// classes test, the designation ("Box 600x600/600x10x20/20 (Single sym)") and the figure
// from Box2H, Box2B1, Box2B2, Box2C, Box2Tw, Box2Tf1, Box2Tf2.
void CalcProperties(Model& m);
// Class 1..4 in bending about y: the top flange in compression when `myWeight` > 0, else the
// bottom flange. The webs, the flange part between them and the outstands of the compressed
// flange; the largest class governs (a class 3 web is not upgraded).
int16_t ClassifyY(const Model& m, float myWeight);
// The four effective moduli of the class 4 section for both flanges in compression.
void CalcEffective(Model& m);
// Classes, bending resistance of each direction, the flanges' moment resistance and the
// webs' shear resistance.
void CalcResistances(Model& m);
// The properties, classes and resistances into the dialog's record.
void ShowProperties(const Model& m, BoxUnequalDialogDisplay& dialog);
}  // namespace p27bas

void RegisterBoxUnequalFamily(FamilyRegistry& registry);

}  // namespace velkona
