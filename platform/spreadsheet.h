#pragma once
// Spreadsheet export: a table of cell texts written as an .xlsx workbook (libxlsxwriter) and
// opened with the desktop's default program.
//
// A cell text that is one plain number in the user's notation ("98.765", "-0.5", "988 ",
// with the given decimal separator) goes into the sheet as a number shown with the same
// decimals, just as a spreadsheet turns typed or pasted text into numbers; every other text
// (and every header cell) stays text, blanks included.
#include <QChar>
#include <QString>
#include <optional>
#include <vector>

namespace velkona::platform {

class Grid;

struct SpreadsheetTable {
    QString sheetName = QStringLiteral("Sheet1");
    int headerRows = 1;                        // the first rows, bold and always text
    std::vector<double> columnWidths;          // in characters; missing: the default width
    std::vector<std::vector<QString>> cells;   // [row][column]
};

// The number a cell text stands for, with the count of its decimals.
struct CellNumber {
    double value = 0;
    int decimals = 0;
};
std::optional<CellNumber> ParseCellNumber(const QString& text, QChar decimalSeparator);

// Writes the workbook; returns an empty text on success, else what went wrong.
QString WriteXlsx(const QString& path, const SpreadsheetTable& table, QChar decimalSeparator);

// All cells of the grid (fixed ones included) with its column widths.
SpreadsheetTable TableFromGrid(const Grid& grid);

inline constexpr const char* kExportFailedMessage = " Error on transfer data to Excel ";

enum class ExportOutcome {
    Opened,     // a program opened the workbook
    Saved,      // no program opened it; the user saved it where they chose
    Cancelled,  // no program opened it and the user cancelled the save; the workbook is removed
    Failed,     // the message said what failed
};

// Writes the table into a new workbook in the temporary folder and opens it with the
// desktop's default program. When no program opens it, a save dialog for the .xlsx (starting
// in the user's documents folder) offers to keep it; the workbook is copied there, and only
// then removed from the temporary folder. A workbook is never removed before the user has it,
// unless the user cancels that dialog: then nobody wants it and it is removed.
// Every failure shows " Error on transfer data to Excel " (OK only, no icon) with the path, the
// cause, and where the workbook is when it exists.
ExportOutcome ExportToSpreadsheet(const SpreadsheetTable& table, QChar decimalSeparator);

}  // namespace velkona::platform
