#pragma once
// The table of intermediate design values of the "More Results" window: the moment shape,
// the lateral-torsional buckling factors, the buckling factors, the interaction factors of
// the chosen method and the shear areas, each with its unit and the clause it comes from;
// below " Other" the expression that governs under Eq 6.10a/b, what the load level does to
// Mcr and the basis of an Mcr that is not the closed form with the C1 shown.
#include <array>
#include <string>
#include <vector>

#include "model/model.h"

namespace velkona::detailed {

inline constexpr int kRows = 55;  // the grid's rows: the header row and 54 below it (more when needed)
inline constexpr int kCols = 4;   // parameter, value, unit, reference

struct ResultRow {
    std::array<std::string, kCols> cells{};
    bool group = false;  // a bold group title in column 0 on the button-face colour
};

// The header row " Parameter", "Value", "unit", " Reference".
std::array<std::string, kCols> HeaderRow();

// Rows 1 onwards as the last calculation left the values (fewer than kRows - 1: the rows
// behind them stay empty). Numbers use the user's decimal separator.
std::vector<ResultRow> DetailedRows(const Model& m);

// "Cmy = 0.90 (sway buckling mode, ky > 1)", likewise for Cmz, for each factor the last member
// check's lines used at 0.9 because the member buckles about its axis in a sway mode; empty
// when none.
std::string SwayMomentFactorNote(const Model& m);

}  // namespace velkona::detailed
