#pragma once
// Rolled I and H sections chosen from the profile tables: the parallel-flange series HEA,
// HEB, HEM and IPE (codes 1 to 4), the taper-flange INP (15), the British UB, UC and UBP (101)
// and the British joists J (102).
//
// Each family turns the chosen table row into the section geometry and properties that the
// design core reads, the outline of the section figure and the designation of the main
// window; its classes, resistances and checks are those of the I-section core
// (design/isection.h). The display routines write the chosen section into the family's
// profile dialog record (m.display->P01 .. P102).
//
// A selected row outside the family's list (a project file can hold any number), a series
// selector outside 1..3, or a table that was not read ends the calculation with a cause.
#include <cstdint>
#include <string>
#include <vector>

#include "design/profile_family.h"
#include "model/display/profile_dialog.h"
#include "model/model.h"

namespace velkona {

namespace p01bas {
// HEA, HEB, HEM or IPE by ProfileType (1..4): the selected row into the section, properties
// computed from the dimensions, figure and designation ("HEA200", "IPE300").
void SelectProfile(Model& m);
// The same for the series `code` (1 HEA, 2 HEB, 3 HEM, 4 IPE).
void SelectProfile(Model& m, int16_t code);
// The size list of the series `code` (1 HEA, 2 HEB, 3 HEM, 4 IPE): "HEA100", ..., "IPE80", ...
std::vector<std::string> FillList(const Model& m, int16_t code);
// h and b as "##0", tw, tf and r as "##0.0", each followed by " mm".
void ShowDimensions(const Model& m, ProfileDialogDisplay& dialog);
// Mass, surface, section properties, effective properties, classes and resistances; shared by
// the dialogs of every rolled I and H family.
void ShowProperties(const Model& m, ProfileDialogDisplay& dialog);
}  // namespace p01bas

namespace p15bas {
// INP: the selected row; plastic moduli from the table, root radius taken as tw.
void SelectProfile(Model& m);
std::vector<std::string> FillList(const Model& m);  // "INP80", ...
}  // namespace p15bas

namespace p101bas {
// UB, UC or UBP by BritishISeries (1..3): the tabulated properties of the selected row, the
// material for its governing thickness, figure and designation ("UB 457x191x67").
void SelectProfile(Model& m);
std::vector<std::string> FillList(const Model& m);  // the sizes of the current series
// Dimensions as "#0.0" mm; marks the series button and the list entry of the stored row.
void ShowDimensions(Model& m);
}  // namespace p101bas

namespace p102bas {
// British joists: as one British I series, with taper-flange tips in the figure.
void SelectProfile(Model& m);
std::vector<std::string> FillList(const Model& m);  // "J 76x76x13", ...
void ShowDimensions(Model& m);
}  // namespace p102bas

// Registers the families of codes 1, 2, 3, 4, 15, 101 and 102.
void RegisterRolledIFamilies(FamilyRegistry& registry);

}  // namespace velkona
