#pragma once
// Welded I sections given by their plate dimensions: the doubly symmetric welded I (code 21)
// and the single-symmetric one with unequal flanges (code 22).
//
// Each family turns the typed dimensions into the section geometry and gross properties, the
// outline of the figure and the designation of the main window. Code 21's classes,
// resistances and checks are the I-section core's (design/isection.h); code 22 has its own,
// per flange in compression, on the core's station check and member check. The display
// routines write the dimensions and results into the dialog records m.display->P21 and P22.
//
// Dimensions that describe no section (a dimension not above 0, or flanges that leave no
// web between them) end the calculation with a cause: the dialog refuses them, but a project
// file or a stand-in may still hold them.
#include "design/profile_family.h"
#include "model/display/mono_i.h"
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
// The shift eN (mm) of the effective section's centroid in uniform compression: positive when
// it lies below the gross centroid, so that NEd eN is a sagging moment (compressing the top).
double CompressionShift(const Model& m);
// Classes ClassN, ClassMyTop (sagging), ClassMyBot (hogging), ClassMz, and the resistances:
// My,Rd once for each flange in compression (MyRdBot with the top flange compressed, MyRdTop
// with the bottom one, and their MyRkM1Bot/MyRkM1Top), Mz, N, the shear resistances with web
// shear buckling, and what the dialog shows of the shear before the checks.
void CalcResistances(Model& m);
// My,Rd (kNm) of class `cls` for the side that the sign of `my` compresses, reduced for the
// station's Vz (6.2.8).
double ShearReducedMomentY(const Model& m, int16_t cls, float my);
// MVzRd of SectionClass reduced for the station's Vy, each flange by its own b and tf.
void ShearReducedMomentZ(Model& m);
// MNyRd: MVyRd scaled by the fully plastic section's moment under the member's NEd against
// its moment without it, for the side the station's MyEd compresses.
void AxialReducedMomentY(Model& m);
// MNzRd from MVzRd and NEd (6.2.9.1(5)).
void AxialReducedMomentZ(Model& m);
// The cross-section check at every station with the signed My: class and resistance of the
// flange the moment compresses.
void SectionCheck(Model& m);
// The member check of the I core with the class, effective modulus and My resistance of the
// flange that the member's governing moment compresses.
void BucklingCheck(Model& m);
// The six dimensions into the dialog's boxes, and the properties, classes of both sides and
// resistances into its labels.
void ShowDimensions(const Model& m, MonoIDialogDisplay& dialog);
void ShowProperties(const Model& m, MonoIDialogDisplay& dialog);
}  // namespace p22bas

// Registers the welded I families.
void RegisterWeldedIFamilies(FamilyRegistry& registry);

}  // namespace velkona
