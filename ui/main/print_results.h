#pragma once
// The two printouts of the main window, each a calculation sheet that can be filed: the
// section's dimensions, properties, classes and resistances; and the section and stability
// control with everything the member was checked for (identification, section, member and
// stability input, the loads with their cases or the end forces, the combination and the
// expression that governs, the governing design forces, the main window's four diagrams, the
// result lines with their verdicts, the deflection and the natural frequencies). Both go
// through the print dialog to a printer or a PDF file, on pages headed by the program, the
// project, the file, the date and "Page n/m"; a line wider than the page goes on below at a
// word, and a page break never cuts a line, a table row, a paragraph or the diagrams. A sheet
// printed after a calculation that ended in an error gives the input, the loads and the error,
// and no result.
#include <QString>
#include <functional>
#include <vector>

#include "graphics/diagrams/grafik.h"
#include "model/model.h"

class QWidget;

namespace velkona::ui {

enum class Printout { SectionCapacity, SectionStability };

// The largest deflection's value on the stability sheet of a member with given end forces.
inline constexpr const char* kDeflectionNotComputed = "not computed in end-force mode (no loads are given)";

// One printed piece of a line: text, plain or bold, in black or a verdict colour; `at` places
// it at that many millimetres from the left margin (a table column), else it follows the one
// before.
struct PrintPiece {
    QString text;
    bool bold = false;
    uint32_t colour = 0;  // colour number (red in the lowest byte)
    double at = -1;
};

// One item of a printout: a line (a block title, underlined, when `heading`), or the row of
// the main window's diagram boxes. A line too long for the page goes on below (LayOutLine).
struct PrintLine {
    std::vector<PrintPiece> pieces;
    bool heading = false;
    bool diagrams = false;
};

// A part of a piece of a line as printed: `text` of pieces[piece] at `x` (device units from
// the left margin) on the line's row `row` (0 the first).
struct PlacedRun {
    size_t piece = 0;
    QString text;
    double x = 0;
    int row = 0;
    bool operator==(const PlacedRun&) const = default;
};

// The width of a text of a piece in the piece's font, in device units.
using PieceAdvance = std::function<double(const PrintPiece&, const QString&)>;

// Where the pieces of a line go within `width` (`mm` device units to the millimetre): each
// at its column or after the piece before, a piece too long for its row going on at a word on
// the rows below, from its column (the left margin when it follows the piece before). A label
// stays with its value and a number with its unit; a word wider than the row is parted.
std::vector<PlacedRun> LayOutLine(const PrintLine& line, double width, double mm, const PieceAdvance& advance);

// The items of a printout as the model stands.
std::vector<PrintLine> PrintoutLines(const Model& m, Printout which);

// Where the items of a printout go on pages whose content runs from `top` down to `bottom`:
// each item (of the height given for it) whole on one page, on the next when it does not fit
// below the item before; a heading goes to the next page with the item after it.
struct PlacedItem {
    int page = 0;
    double top = 0;
    bool operator==(const PlacedItem&) const = default;
};
std::vector<PlacedItem> Paginate(const std::vector<PrintLine>& items, const std::vector<double>& heights, double top,
                                 double bottom);

// The main window's four diagram boxes as it draws them after the calculation (by the input
// mode, each box shown or hidden by the same driver), on the boxes given.
void DrawDiagramBoxes(const Model& m, const grafik::DiagramBoxes& boxes);

// Asks for the printer and prints; false when cancelled or when printing failed (the user
// has then been told, with the file named when it was a PDF that could not be written).
bool PrintResults(const Model& m, Printout which, QWidget* parent);

}  // namespace velkona::ui
