#pragma once
// The steel grades beside the program ("VelkonaECmat.dat") and the material values of the
// chosen grade. The file is text, one grade a line (CR LF or LF), fields separated by TAB:
// grade name, fy for t <= 40 mm, fy for t > 40 mm (N/mm2, "." as decimal separator in every
// locale). Further fields of the form "t:fy" are the yield strengths of the grade's product
// standard by thickness (fy up to and including t mm, t ascending, at most six), which the UK
// annex takes instead of the two columns; other further fields are ignored. Its last line
// stands for a yield strength typed by the user.
#include <cstdint>
#include <string>

#include "model/model.h"

namespace velkona::velkonabas {

inline constexpr const char* kMaterialFileName = "VelkonaECmat.dat";
inline constexpr int kMaterialRows = 31;
// The product-standard steps sit in MaterialData columns 3..14 as pairs (thickness limit in mm,
// fy); a limit of 0 ends the list.
inline constexpr int kFirstStepColumn = 3;
inline constexpr int kMaxYieldSteps = 6;
// The UK annex (index 4) takes fy from the product standard with its thickness steps.
inline constexpr int16_t kAnnexProductStandardFy = 4;

// Reads the material file from the program folder into MaterialName, MaterialData and
// MaterialCount. The file is read completely before the table is replaced. Returns an empty
// text on success, else the message for the user; a missing or unreadable file leaves no
// grades (MaterialCount -1).
std::string ReadMaterialFile(Model& m);
// The same from an explicit path.
std::string ReadMaterialFileFrom(Model& m, const std::string& path);

// fy of table row `grade` (0 <= grade < kMaterialRows) for plate thickness t: under the UK
// annex the product-standard step that holds t (beyond the last step the lower of its value and
// the two-column value); under every other annex, and for a grade without steps, column 1 for
// t <= 40 mm, else column 2.
float YieldStrengthForThickness(const Model& m, int16_t grade, float t);

// Sets Fy by YieldStrengthForThickness from the grade's row, the governing thickness SecTmax
// and the annex (the last row and any grade outside the table keep the typed Fy), eta of the
// annex for that Fy (annexes whose eta depends on fy), then Fyd = Fy / GammaM0 and
// Epsilon = sqrt(235 / Fy), and the text of the main window's fy box. Raises VbError when
// Fy or GammaM0 is 0.
void ApplySteelGrade(Model& m, int16_t grade);

}  // namespace velkona::velkonabas
