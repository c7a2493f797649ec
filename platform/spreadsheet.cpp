/*
 * Turns a table of cell texts into an .xlsx workbook and gets it to the user. ExportToSpreadsheet
 * reserves a temporary file and has WriteXlsx fill it. WriteXlsx runs each non-header cell through
 * ParseCellNumber to choose between a number and text. The file is then opened with the desktop's
 * default program or, failing that, copied by CopyWorkbook to where a save dialog points.
 * TableFromGrid builds the table from a Grid, and every failure is reported through ExportFailed.
 */
#include "platform/spreadsheet.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <map>
#include <xlsxwriter.h>

#include "platform/desktop.h"
#include "platform/file_dialog.h"
#include "platform/grid.h"
#include "platform/messages.h"

namespace velkona::platform {

std::optional<CellNumber> ParseCellNumber(const QString& text, QChar decimalSeparator) {
    const QString t = text.trimmed();
    // The separator is escaped so that "." or any other character matches only itself in the
    // pattern.
    const QString sep = QRegularExpression::escape(QString(decimalSeparator));
    // Accepts an optional sign, digits, and optionally the separator followed by digits; "1e3", "1
    // 000", ",5" and "5," all fail and stay text.
    const QRegularExpression re(QStringLiteral("^[-+]?\\d+(?:%1(\\d+))?$").arg(sep));
    const QRegularExpressionMatch m = re.match(t);
    if (!m.hasMatch()) return std::nullopt;
    QString plain = t;
    plain.replace(decimalSeparator, QLatin1Char('.'));
    bool ok = false;
    const double v = plain.toDouble(&ok);
    if (!ok) return std::nullopt;
    // Capture 1 holds the digits after the separator, so "-12,50" gives value -12.5 with 2
    // decimals; without a fraction it is empty and gives 0.
    return CellNumber{v, static_cast<int>(m.captured(1).size())};
}

QString WriteXlsx(const QString& path, const SpreadsheetTable& table, QChar decimalSeparator) {
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb) return QStringLiteral("cannot create the workbook");
    const QByteArray sheetName = table.sheetName.toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheetName.constData());
    if (!ws) {
        workbook_close(wb);
        return QStringLiteral("cannot add the worksheet");
    }
    lxw_format* header = workbook_add_format(wb);
    format_set_bold(header);
    // Formats are made lazily, one per decimal count, and shared by all cells with that count.
    std::map<int, lxw_format*> numberFormats;  // by number of decimals
    auto numberFormat = [&](int decimals) {
        auto it = numberFormats.find(decimals);
        if (it != numberFormats.end()) return it->second;
        lxw_format* f = workbook_add_format(wb);
        // For example 3 decimals gives "0.000" and 0 gives "0", so a number shows the decimals it
        // was typed with.
        const QByteArray pattern =
            (decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0'))
                          : QStringLiteral("0"))
                .toLatin1();
        format_set_num_format(f, pattern.constData());
        return numberFormats.emplace(decimals, f).first->second;
    };

    // Columns beyond columnWidths keep the sheet's default width.
    for (std::size_t c = 0; c < table.columnWidths.size(); ++c)
        worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             table.columnWidths[c], nullptr);

    lxw_error err = LXW_NO_ERROR;
    // Writing stops at the first failed cell, and that error is kept for the report.
    for (std::size_t r = 0; r < table.cells.size() && err == LXW_NO_ERROR; ++r) {
        const bool isHeader = static_cast<int>(r) < table.headerRows;
        const auto& row = table.cells[r];
        for (std::size_t c = 0; c < row.size() && err == LXW_NO_ERROR; ++c) {
            const QString& text = row[c];
            // Empty texts leave the cell blank instead of writing an empty string.
            if (text.isEmpty()) continue;
            const auto rr = static_cast<lxw_row_t>(r);
            const auto cc = static_cast<lxw_col_t>(c);
            // Header rows are never parsed, so a numeric header stays bold text.
            const auto number = isHeader ? std::nullopt : ParseCellNumber(text, decimalSeparator);
            if (number) {
                err = worksheet_write_number(ws, rr, cc, number->value,
                                             numberFormat(number->decimals));
            } else {
                const QByteArray utf8 = text.toUtf8();
                err = worksheet_write_string(ws, rr, cc, utf8.constData(),
                                             isHeader ? header : nullptr);
            }
        }
    }
    // The workbook is closed even after a write error, because closing writes the file and frees
    // wb; the write error is then reported ahead of the close error.
    const lxw_error closed = workbook_close(wb);
    if (err != LXW_NO_ERROR) return QString::fromUtf8(lxw_strerror(err));
    if (closed != LXW_NO_ERROR) return QString::fromUtf8(lxw_strerror(closed));
    return {};
}

SpreadsheetTable TableFromGrid(const Grid& grid) {
    SpreadsheetTable t;
    t.headerRows = grid.fixedRows();
    for (int c = 0; c < grid.cols(); ++c)
        t.columnWidths.push_back(grid.colWidth(c) / 7.0);  // about 7 pixels a character
    for (int r = 0; r < grid.rows(); ++r) {
        std::vector<QString> row;
        for (int c = 0; c < grid.cols(); ++c) row.push_back(grid.text(r, c));
        t.cells.push_back(std::move(row));
    }
    return t;
}

namespace {

void ExportFailed(const QString& path, const QString& cause, const QString& kept = {}) {
    QString text = QString::fromLatin1(kExportFailedMessage) + QStringLiteral("\n\n") + path +
                   QStringLiteral(":\n") + cause;
    // Names the temporary workbook when it still exists, so the user can recover it.
    if (!kept.isEmpty()) text += QStringLiteral("\n\nThe workbook is kept at ") + kept;
    MsgBox(text, MsgStyle::OkOnly);
}

// Copies the workbook to `target` through a temporary file there; what went wrong, or empty.
QString CopyWorkbook(const QString& from, const QString& target) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return in.errorString();
    const QByteArray bytes = in.readAll();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return out.errorString();
    if (out.write(bytes) != bytes.size() || !out.commit()) return out.errorString();
    return {};
}

}  // namespace

ExportOutcome ExportToSpreadsheet(const SpreadsheetTable& table, QChar decimalSeparator) {
    // Every export is a new workbook of its own, written in the temporary folder.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/Velkona EC3 results XXXXXX.xlsx"));
    // The file must outlive this object, because the program that opens it reads it afterwards.
    file.setAutoRemove(false);
    if (!file.open()) {
        ExportFailed(file.fileTemplate(), file.errorString());
        return ExportOutcome::Failed;
    }
    const QString path = file.fileName();
    // The handle is released so libxlsxwriter can create the file by its name.
    file.close();
    if (const QString cause = WriteXlsx(path, table, decimalSeparator); !cause.isEmpty()) {
        QFile::remove(path);  // no workbook the user could use
        ExportFailed(path, cause);
        return ExportOutcome::Failed;
    }
    // On success the temporary workbook is left for the opening program and never removed here.
    if (ShellOpen(path)) return ExportOutcome::Opened;  // the workbook stays for that program

    // No program opens it here: the user keeps it where they choose.
    FileDialogSpec spec;
    spec.kind = FileDialogKind::Save;
    spec.title = QStringLiteral("No program opens the workbook - Save it as");
    spec.folder = DocumentsFolder();
    spec.fileName = table.sheetName + QStringLiteral(".xlsx");
    spec.filter = QStringLiteral("Excel workbook (*.xlsx)");
    spec.defaultSuffix = QStringLiteral("xlsx");
    spec.confirmOverwrite = true;
    const std::optional<QString> target = ChooseFile(spec);
    if (!target) {
        // The user did not want it: an unnamed workbook is not left in the temporary folder.
        QFile::remove(path);
        return ExportOutcome::Cancelled;
    }
    // On a failed copy the temporary workbook is kept, and its path is shown in the message.
    if (const QString cause = CopyWorkbook(path, *target); !cause.isEmpty()) {
        ExportFailed(*target, cause, path);
        return ExportOutcome::Failed;
    }
    QFile::remove(path);
    return ExportOutcome::Saved;
}

}  // namespace velkona::platform
