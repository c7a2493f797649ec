#pragma once
// Welded I sections given by their plate dimensions: the doubly symmetric welded I (code 21).
//
// The family turns the typed dimensions into the section geometry and gross properties that
// the I-section core reads (design/isection.h), the outline of the figure and the designation
// of the main window; its classes, resistances and checks are the core's. The display
// routines write the dimensions and results into the dialog record m.display->P21.
//
// Dimensions that describe no section (a dimension not above 0, or flanges that leave no
// web between them) end the calculation with a cause: the dialog refuses them, but a project
// file or a stand-in may still hold them.
#include "design/profile_family.h"
#include "model/display/profile_dialog.h"
#include "model/model.h"

namespace velkona {

namespace p21bas {
// The section of three plates from WeldIH, WeldIB, WeldITw, WeldITf: geometry, gross
// properties, weld size a = max(0.4 tw, 4), figure and designation ("I 600x300x12x20").
void CalcProperties(Model& m);
// The typed dimensions into the dialog's boxes: h and b "##0", tw and tf "##0.0".
void ShowDimensions(const Model& m, ProfileDialogDisplay& dialog);
}  // namespace p21bas

namespace p22bas {
// The single-symmetric welded I from MonoIH, MonoIB1 (top), MonoIB2 (bottom), MonoITw,
// MonoITf1 (top), MonoITf2 (bottom): geometry with each flange's outstand, gross properties,
// elastic moduli to both fibres, the plastic neutral axis EzPlastic found upward in steps of
// 0.1 mm, the mono-symmetry values for lateral-torsional buckling (Zs, zj, psi_f), the three
// plate rectangles of the figure and the designation ("I 600x200/400x12x20/20  (Single symm.)").
// Not yet a registered family: its classes, resistances and checks are still to come.
void CalcProperties(Model& m);
// Class 1..4 under axial force N (kN, compression positive) and My (kNm, positive compressing
// the top flange); only signs and ratio matter. The web's alpha is the compressed share of its
// flat depth d: the part above (below) the plastic axis of pure bending plus the band
// N/(2 tw fy), at most 1; psi from the elastic stresses at the ends of d. Every flange that
// the elastic stresses compress is classified, the larger class governs.
int16_t ClassifyY(const Model& m, float N, float M);
// Class 1..4 under N and Mz: pure compression by the web and the more slender flange; bending
// about z by that flange as an outstand with its tip in compression; with both, the larger of
// the two classes in compression, the bending class in tension.
int16_t ClassifyZ(const Model& m, float N, float M);
// Class 4 effective section by the effective widths of the flange outstands and the web:
// Aeff in compression, the four effective moduli about y (per compressed flange, to each
// fibre) and Weffz. Every reduction factor is at most 1.
void CalcEffective(Model& m);
}  // namespace p22bas

// Registers the welded I families.
void RegisterWeldedIFamilies(FamilyRegistry& registry);

}  // namespace velkona
