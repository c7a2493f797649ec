#pragma once
// The steel grades beside the program ("VelkonaECmat.dat") and the material values of the
// chosen grade. The file is text, one grade a line (CR LF or LF), fields separated by TAB:
// grade name, fy for t <= 40 mm, fy for t > 40 mm (N/mm2, "." as decimal separator in every
// locale); further fields are ignored. Its last line stands for a yield strength typed by the
// user.
#include <cstdint>
#include <string>

#include "model/model.h"

namespace velkona::velkonabas {

inline constexpr const char* kMaterialFileName = "VelkonaECmat.dat";
inline constexpr int kMaterialRows = 31;

// Reads the material file from the program folder into MaterialName, MaterialData and
// MaterialCount. The file is read completely before the table is replaced. Returns an empty
// text on success, else the message for the user; a missing or unreadable file leaves no
// grades (MaterialCount -1).
std::string ReadMaterialFile(Model& m);
// The same from an explicit path.
std::string ReadMaterialFileFrom(Model& m, const std::string& path);

// Sets Fy from the grade's row by the governing thickness SecTmax (the last row and any
// grade outside the table keep the typed Fy), eta of the annex for that Fy (annexes whose eta
// depends on fy), then Fyd = Fy / GammaM0 and
// Epsilon = sqrt(235 / Fy), and the text of the main window's fy box. Raises VbError when
// Fy or GammaM0 is 0.
void ApplySteelGrade(Model& m, int16_t grade);

}  // namespace velkona::velkonabas
