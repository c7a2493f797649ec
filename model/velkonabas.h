#pragma once
// General helpers of the main window's module that do not touch a window.
#include <string>

#include "model/model.h"

namespace velkona::velkonabas {

// Decides once, at start-up, whether the user's locale writes a decimal comma.
// `oneDotOneInLocale` is the number 1.1 formatted with "0.0" in the user's locale.
// Sets DecimalCommaFlag (0 for a point) and the separator used by the display formats.
void DetectDecimalSeparator(Model& m, const std::string& oneDotOneInLocale);

// Turns typed text into a number. Blanks around the text are removed and the decimal
// separator is exchanged for the locale's one (either "." or "," is accepted); the argument
// is replaced by that text. An empty text reads 0. Text that is not one whole number raises
// VbError(13), type mismatch, in every locale; the caller shows "Input string mismatch ".
float ParseNumber(const Model& m, std::string& text);

// Gives the project the values of a new design: an HEA member 5 m long, pinned at both ends,
// with an axial load of 100 kN and a uniform load of 10 kN/m, and a starting set of
// dimensions for every user-dimensioned family. The names, the steel grade and a few options
// are set first; then the calculation runs once (on a half-reset model, its results are
// replaced by the next one); then the member, the loads and the dimensions. The setup values
// (annex, factors, method), Fy, E, the tables and the results are left as they are.
void NewProject(Model& m);

// The profile selection of a new project (an HEA of row 10, the starting row of every other
// table and the starting options), and the starting dimensions of every user-dimensioned
// family.
ProfileSelection NewProfileSelection();
FamilyDimensions NewDimensions();

// Load tables without a load (every row in the z plane, unmarked) and no end force, in loads
// mode: what a project file that holds no loads of a kind means by them.
Loads EmptyLoads();

// Message shown for text that is no number.
inline constexpr const char* kInputMismatch = "Input string mismatch ";

}  // namespace velkona::velkonabas
