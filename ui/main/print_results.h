#pragma once
// The two printouts of the main window: the section's properties and capacities, and the
// section and stability control with the member data (and the natural frequencies while
// modal analysis is on). Both go through the print dialog to a printer or a PDF file, on
// pages headed by the program, the project, the file, the date and "Page n/m".
#include <QString>
#include <vector>

#include "model/model.h"

class QWidget;

namespace velkona::ui {

enum class Printout { SectionCapacity, SectionStability };

// One printed line: pieces of text, each plain or bold, in black or a verdict colour.
struct PrintPiece {
    QString text;
    bool bold = false;
    uint32_t colour = 0;  // colour number (red in the lowest byte)
};
struct PrintLine {
    std::vector<PrintPiece> pieces;
    bool heading = false;  // a block title, underlined
};

// The lines of a printout as the model stands.
std::vector<PrintLine> PrintoutLines(const Model& m, Printout which);

// Asks for the printer and prints; false when cancelled or when printing failed (the user
// has then been told, with the file named when it was a PDF that could not be written).
bool PrintResults(const Model& m, Printout which, QWidget* parent);

}  // namespace velkona::ui
