#pragma once
// Plates with one longitudinal stiffener welded to their underside: flat bar (51), rolled
// angle (52), welded angle (53), bulb flat (54) and T-girder (56). The plate lies on top,
// the stiffener hangs below it at the middle of the plate's width; the member carries My and
// Vz only. A positive My compresses the plate (side T, "Top flange in compression"), a
// negative one the free end of the stiffener (side B, "Bottom flange in compression").
//
// Each family's first routine turns its dimensions into the shared section model (SecH,
// SecHw = SecD, SecTw, SecTf1 = SecTf, SecB1, SecTf2, SecB2, FlangeCTop, FlangeCBot, Area, Iy,
// EzElastic and EzPlastic as depths below the upper face of the plate, WelyTop, WelyBot,
// Wely, Wply, and for a flanged stiffener WebArea, FlangeArea and Iz of the stiffener alone);
// p52bas classifies, reduces and resists the flanged stiffeners, p51bas the flat bar, and
// p51bas checks every plate member.
//
// A dimension that is not greater than 0, a table row outside its list, or a section whose
// stiffener leaves no web ends the calculation with a cause.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "design/built_up_section.h"
#include "design/profile_family.h"
#include "model/display/plate_dialog.h"
#include "model/model.h"

namespace velkona {

namespace plated {

// One rectangle of a section: width B, height T, left edge y0 from the left edge of the
// plate, lower edge z0 above the lowest fibre of the stiffener (mm).
struct Rect {
    double B, T, y0, z0;
};

// One part of a section for the sums: area, centroid height above the lowest fibre, own
// second moment about its horizontal axis, centroid from the plate's left edge, own second
// moment about its vertical axis. Removed material has a negative area and moments.
struct Part {
    double A, z, I, y, Iz;
};
Part PartOf(const Rect& r);

// The dimension `v` (mm) when it is greater than 0; otherwise the calculation ends with
// "<name> must be greater than 0. ".
double Positive(double v, const char* name);

// The sums of the parts into Area, Iy, EzElastic (as a depth below the upper face of the
// plate, with the overall depth SecH set before), WelyTop, WelyBot, Wely and IzDeflection
// (the whole section about its vertical centroidal axis, for deflections in the plane of
// the plate).
void StoreGross(Model& m, const std::vector<Part>& parts);

// The plastic neutral axis of a section of rectangles and root or toe spandrels (EzPlastic, a
// depth below the upper face of the plate, with SecH set before) and Wply, wherever the axis
// lies: in the plate, the web, a fillet or the stiffener's flange.
void StorePlastic(Model& m, const std::vector<Rect>& rects, std::span<const builtup::Spandrel> spandrels = {});
// The rectangles as plates of the built-up sums (width, height, lower edge).
std::vector<builtup::Plate> PlatesOf(const std::vector<Rect>& rects);

// WebArea, FlangeArea and Iz of a flanged stiffener alone (flange width bf, thickness tf),
// for its lateral-torsional buckling.
void StoreStiffener(Model& m, double bf, double tf);

// Class of an internal compression part (EN 1993-1-1 Table 5.2) with the plastic
// compressed fraction alpha and the elastic stress ratio psi.
int16_t InternalPartClass(double ct, float alpha, double psi, double eps);

// The class of the whole section from the classes of its two tested parts.
int16_t Combined(int16_t a, int16_t b);

// Reduction factor of an outstand with k_sigma (EN 1993-1-5 4.4(2)), at most 1.
double OutstandRho(double ct, double ksigma, double eps);

// Moment resistances per side, My,Rk/gammaM1 and the plastic shear resistance from the
// effective moduli and the two classes; `etaOnStockyWeb` gives a stocky web the shear area
// eta hw tw (flanged stiffeners).
void Resistances(Model& m, bool etaOnStockyWeb);

// The dialog record of the plate family `code` (51, 52, 53, 54 or 56).
PlateDialogDisplay& DialogOf(Model& m, int16_t code);
// The stored dimensions (and the list entry of 52 and 54) into the family's dialog record.
void ShowDimensions(Model& m, int16_t code);
// Section values, classes and resistances into the family's dialog record.
void ShowProperties(Model& m, int16_t code);

}  // namespace plated

namespace p51bas {
// Type 51: the four dimensions into the section model, the designation "Plate + Fb200x10"
// and the figure.
void CalcProperties(Model& m);
// Class of side T (w > 0) or side B (w <= 0) of the flat-bar stiffened plate.
int16_t ClassifyY(Model& m, float w);
// Effective moduli of both sides of the flat-bar stiffened plate.
void CalcEffective(Model& m);
// Classes, resistances per side, shear resistance of the flat-bar stiffened plate.
void CalcResistances(Model& m);
// Shear resistance of the stiffener web with shear buckling (VczRd, ShearTextTail).
void ShearBucklingResistance(Model& m);
// Moment resistance of the side of `cls` and sign of `My` of every plate type, reduced for the
// station's VzEd, which the stiffener's web carries.
double ShearReducedMomentY(Model& m, int16_t cls, double My);
// Bending and shear lines of every plate member.
void SectionCheck(Model& m);
// Lateral-torsional buckling line of every plate member; sets MemberIRMax to its
// utilisation.
void LtbCheck(Model& m);
}  // namespace p51bas

namespace p52bas {
// Class of side T (w > 0) or side B (w <= 0) of a plate with a flanged stiffener.
int16_t ClassifyY(Model& m, float w);
// Effective moduli of both sides; `flangeStrips` outstands of the stiffener's flange (1 for
// an angle or bulb, 2 for a T) lose their ineffective width on side B.
void CalcEffective(Model& m, int flangeStrips);
// Classes, resistances per side, plastic shear resistance.
void CalcResistances(Model& m);
}  // namespace p52bas

namespace p52bas {
// Type 52: the plate and the rolled angle of the chosen TabL3 row into the section model,
// the designation "Plate + L 300x100x11.5x16" and the figure.
void CalcProperties(Model& m);
// The list of angles, one entry per table row: "L 300x100x11.5x16".
std::vector<std::string> FillList(const Model& m);
}  // namespace p52bas

namespace p54bas {
// Type 54: the plate and the chosen TabHP bulb flat, replaced by the angle of the same
// depth, web thickness and area, into the section model; "Plate + BF 200x10".
void CalcProperties(Model& m);
// The list of bulb flats, one entry per table row: "BF 200x10".
std::vector<std::string> FillList(const Model& m);
}  // namespace p54bas

namespace p53bas {
// Type 53: the six dimensions of the plate and the welded angle into the section model.
void CalcProperties(Model& m);
}  // namespace p53bas

namespace p56bas {
// Type 56: the six dimensions of the plate and the T-girder into the section model.
void CalcProperties(Model& m);
}  // namespace p56bas

void RegisterPlateFamilies(FamilyRegistry& registry);

}  // namespace velkona
