#pragma once
// Rolled channels chosen from the profile tables: the parallel-flange UPE (code 5), the
// taper-flange UNP (16) and the British parallel-flange PFC and taper-flange CH channels
// (one code, 103, with the series selector BritishChannelSeries).
//
// Each family turns the chosen table row into the section geometry and properties that the
// design core reads, including the centroid's distance ys from the back of the web (SecYs)
// and SecYm, chosen so that ys + ym is the distance from the centroid to the shear centre
// that the torsional critical force needs; it lays out the 13-point channel outline of the
// figure and writes the designation of the main window. The class 4 effective section of a
// channel is computed here; classes, resistances and checks are those of the I-section core
// (design/isection.h). The display routines write the chosen section into the family's
// profile dialog record (m.display->P05, P16, P103).
//
// A selected row outside the family's list, a series selector other than PFC or CH, or a
// table that was not read ends the calculation with a cause.
#include <cstdint>
#include <string>
#include <vector>

#include "design/profile_family.h"
#include "model/model.h"

namespace velkona {

namespace p16bas {
// UNP: the selected row; Wel,z = Iz / (b - ys), the flange outstand beyond the root fillet.
void SelectProfile(Model& m);
// The class 4 effective section of any channel by EN 1993-1-5 4.4: Aeff with the flange
// outstands and the flat web in uniform compression; Weffy for bending about y with the
// compressed flange and the compressed part of the web reduced about the shifted neutral
// axis; Weffz = Welz. Reads SecH, SecD, SecC, SecR, SecTf, SecTw, Area, Iy, Welz, Epsilon
// and the options FlangeBuckling and WebBuckling (True: that part is taken fully effective).
// Every reduction factor is limited to 1.
void CalcEffective(Model& m);
// The channel in uniform compression, as CalcEffective reduces it: the reduction factors of
// the flange outstands and of the flat web, Aeff (mm2), and eN (mm), how far the centroid of
// Aeff lies from the gross centroid along y, positive toward the flange tips (the outstands
// lose their tips, the web the middle of its flat part). Reads SecB and SecYs besides.
struct Compression {
    double rhoFlange = 1, rhoWeb = 1;
    double aeff = 0;
    double eN = 0;
};
Compression InCompression(const Model& m);
std::vector<std::string> FillList(const Model& m);  // "UNP80", ...
// h, b as "##0", tw, tf, ys, ym, r1, r2 as "##0.0", each followed by " mm".
void ShowDimensions(Model& m);
}  // namespace p16bas

namespace p05bas {
// UPE: the selected row; plastic moduli from the table, Wel,z = Iz / (b - ys).
void SelectProfile(Model& m);
// The channel effective section (one computation serves every channel).
inline void CalcEffective(Model& m) { p16bas::CalcEffective(m); }
std::vector<std::string> FillList(const Model& m);  // "UPE80", ...
// h, b as "##0", tw, tf, ys, ym, r as "##0.0", each followed by " mm".
void ShowDimensions(Model& m);
}  // namespace p05bas

namespace p103bas {
// PFC or CH by BritishChannelSeries (1, 2): the tabulated properties of the selected row, the
// material for its governing thickness, figure and designation ("PFC 230x90x32").
void SelectProfile(Model& m);
std::vector<std::string> FillList(const Model& m);  // the sizes of the current series
// Dimensions as "#0.0" mm; marks the series button and the list entry of the stored row,
// the caption of the r row ("r =" PFC, "r1 =" CH) and shows r2 for CH only.
void ShowDimensions(Model& m);
// The properties display of the rolled sections, with the classes for compression and
// bending about y only ("1/2 N/My").
void ShowProperties(Model& m);
}  // namespace p103bas

// Registers the families of codes 5, 16 and 103.
void RegisterChannelFamilies(FamilyRegistry& registry);

}  // namespace velkona
