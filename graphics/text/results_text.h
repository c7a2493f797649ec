#pragma once
// The results text of the main window's results box: the section control, the member
// (buckling) control and the deflection control, printed from the result lines that the
// checks wrote. Each line is a formula with its values on the left and the bold verdict in
// green or red with its tail on the right.
//
// The box works in a scale of 0..100 across and 0..12 down (ScaleResultsBox): one unit down
// is about a text row, one unit across about a character.
#include "graphics/canvas.h"
#include "model/model.h"

#include <string>

namespace velkona::velkonabas {

// The results box's scale; the main window sets it when it lays the box out.
void ScaleResultsBox(Canvas& pic);

// Clears the box and prints the three blocks, one below the other, from the row 0.3.
void ShowResultsText(const Model& m, Canvas& pic);

// Under "EN 1990 Eq 6.10a/b" with loads: the expression that governs, with the governing
// utilisation of each ("Governing: EN 1990 Eq 6.10b (IR = 0.55; Eq 6.10a: IR = 0.52)"). Where
// the checks also ran with the permanent loads favourable (Eq 6.10, 6.10a, 6.10b, 6.10a/b),
// the factor on G that governs follows the expression ("..., G favourable, γG,inf = 1.00"),
// and under one expression the other factor's utilisation stands in the brackets;
// otherwise, and when nothing was checked, empty. ShowResultsText prints it right-aligned on
// the section heading's row where it fits there, else on a row of its own under the blocks.
std::string GoverningExpressionText(const Model& m);

// Where a typed flexural buckling length factor differs from the one the member's support
// case gives: "ky = 1.00 typed; the support (Cantilever) gives 2.00"; otherwise empty. It is
// written in both input modes: with given end forces the member keeps its support case, and
// so the factor that case gives. ShowResultsText prints it right-aligned on the buckling
// heading's row.
std::string TypedBucklingFactorText(const Model& m);

// An angle on one bolt (one leg) checked with a flexural buckling length factor below 1: the
// factor is used as given, and this line says that EN 1993-1-1 BB.1.2(2) takes Lcr = L ("kz =
// 0.70 kept; EN 1993-1-1 BB.1.2(2) takes Lcr = L for one bolt"); otherwise empty.
// ShowResultsText prints it under the buckling lines.
std::string OneBoltLengthText(const Model& m);

// After a loads or end-force dialog switched the member's input mode, and while the member
// stays in that mode: which input the results come from ("Given end forces (end-force
// mode)"); otherwise empty. ShowResultsText prints it under the blocks.
std::string InputModeNote(const Model& m);

// After a failed calculation: no verdict of earlier input stays beside the new input.
void ClearResultsText(Canvas& pic);

// The blocks, each from the row `rowY`, which they advance; `marginX` is the left column.
// Only the section block clears the box; `headingRowEnd`, where given, receives where the
// text of the section heading's row ends.
void PrintSectionControl(const Model& m, Canvas& pic, float& rowY, double marginX, double* headingRowEnd = nullptr);
void PrintBucklingControl(const Model& m, Canvas& pic, float& rowY, double marginX);
void PrintDeflectionControl(const Model& m, Canvas& pic, float& rowY, double marginX);

}  // namespace velkona::velkonabas
