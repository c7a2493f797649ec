/*
 * Shows the intermediate results of the current model in a fixed-size window laid out in twips,
 * with a grid, an export button and OK. fill clears the grid and writes it again from
 * detailed::DetailedRows: a bold header in row 0, one grid row per result, and group rows that
 * show only a bold, shaded first cell. fill runs once at construction and again on every
 * activation, so the grid follows the model without calculating anything. The grid's wheel hook is
 * set at construction, on activation and on the grid's focus-in, and released on focus-out and on
 * close.
 */
#include "ui/dialogs/detailed_result_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "graphics/text/detailed_results.h"
#include "model/vbformat.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/grid.h"
#include "platform/spreadsheet.h"

namespace velkona::ui {

using platform::TwipsToPixelsX;
using platform::TwipsToPixelsY;

namespace {
constexpr uint32_t kButtonFace = 0x8000000F;
}

DetailedResultWindow::DetailedResultWindow(Session& session, QWidget* owner)
    : QWidget(owner, Qt::Window), session_(session) {
    setWindowTitle("More Results");
    QFont arial("Arial");
    arial.setPointSizeF(9);
    setFont(arial);
    // Sizes are given in twips and turned into pixels by the platform helpers.
    setFixedSize(TwipsToPixelsX(6375), TwipsToPixelsY(8085));

    grid_ = new platform::Grid(this);
    grid_->setObjectName("MSFlexGrid1");
    grid_->setGeometry(TwipsToPixelsX(120), TwipsToPixelsY(120), TwipsToPixelsX(6135), TwipsToPixelsY(7365));
    grid_->installEventFilter(this);

    auto* exportButton = new platform::CommandButton("Export to Excel", this);
    exportButton->setObjectName("cmdDetailedResult");
    exportButton->setToolTip(" Recommend Excel with \".\" (point) as decimal separator ");
    exportButton->setGeometry(TwipsToPixelsX(2205), TwipsToPixelsY(7605), TwipsToPixelsX(1620), TwipsToPixelsY(420));
    exportButton->setClickHandler([this] { exportGrid(); });

    auto* ok = new platform::CommandButton("OK", this);
    ok->setObjectName("ok");
    ok->setGeometry(TwipsToPixelsX(5040), TwipsToPixelsY(7605), TwipsToPixelsX(1050), TwipsToPixelsY(405));
    ok->setClickHandler([this] { close(); });

    // Made as it is first activated: filled at once, then again on each activation.
    hookWheel();
    fill();
}

void DetailedResultWindow::changeEvent(QEvent* e) {
    // Every activation shows the values of the last calculation as they stand then.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        hookWheel();
        fill();
    }
    QWidget::changeEvent(e);
}

// Each share is rounded on its own: a grid of 6000 twips gives 2100, 1200, 600 and 2100.
std::array<int, 4> DetailedResultWindow::columnTwips(double gridTwips) {
    const std::array<double, 4> share{0.35, 0.2, 0.1, 0.35};
    std::array<int, 4> w{};
    for (size_t c = 0; c < 4; ++c) w[c] = static_cast<int>(std::nearbyint(gridTwips * share[c]));
    return w;
}

// The width the columns share: the grid's inside, less its vertical scroll bar (the rows are
// always more than it shows). Shared out over the whole grid the last column ran under the
// scroll bar, and the grid has no horizontal one to reach it.
int DetailedResultWindow::visibleWidth(const platform::Grid& g) {
    return g.width() - 2 * g.frameWidth() - g.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &g);
}

void DetailedResultWindow::hookWheel() {
    // The hook is released before it is set again, so repeated activations or focus-ins go through
    // the same two steps.
    grid_->unhookWheel();
    grid_->hookWheel(this);
}

void DetailedResultWindow::fill() {
    platform::Grid& g = *grid_;
    g.clearCells();
    g.setCols(detailed::kCols);
    const std::vector<detailed::ResultRow> rows = detailed::DetailedRows(session_.model());
    // There are always at least kRows rows, and one more than the results so that row 0 can hold
    // the header.
    g.setRows(std::max<int>(detailed::kRows, static_cast<int>(rows.size()) + 1));
    g.setFixedCols(0);
    g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // vertical scroll bar only
    g.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const double twipsPerPixel = platform::TwipsPerPixelX();
    // Widths go from pixels to twips and back: 400 px at 15 twips per pixel is 6000 twips, and
    // column 0 gets 2100 twips, that is 140 px.
    const std::array<int, 4> widths = columnTwips(visibleWidth(g) * twipsPerPixel);
    for (int c = 0; c < 4; ++c) g.setColWidth(c, static_cast<int>(std::lround(widths[c] / twipsPerPixel)));
    g.setWordWrap(true);
    g.setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    g.setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    g.setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    const auto header = detailed::HeaderRow();
    for (int c = 0; c < 4; ++c) {
        g.setCellBold(0, c, true);
        g.setText(0, c, QString::fromStdString(header[c]));
    }
    // Group title cells below use the same colour as the fixed cells.
    g.setFixedBackColor(kButtonFace);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Result i goes to grid row i + 1, below the header.
        const int r = static_cast<int>(i) + 1;
        const detailed::ResultRow& row = rows[i];
        if (row.group) {
            g.setCellBold(r, 0, true);
            g.setText(r, 0, QString::fromStdString(row.cells[0]));
            g.setCellBackColor(r, 0, kButtonFace);
            continue;
        }
        for (int c = 0; c < 4; ++c)
            if (!row.cells[c].empty()) g.setText(r, c, QString::fromStdString(row.cells[c]));
    }
    // One text row per grid row; a wrapped group title takes the height it needs.
    g.resizeRowsToContents();
}

platform::ExportOutcome DetailedResultWindow::exportGrid() {
    // The export copies the grid as it is shown, header included, with the decimal separator of
    // the number formatting. The click handler ignores the outcome.
    platform::SpreadsheetTable table = platform::TableFromGrid(*grid_);
    table.sheetName = "More Results";
    return platform::ExportToSpreadsheet(table, QChar(vb::DecimalSeparator()));
}

bool DetailedResultWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == grid_) {
        // The wheel belongs to the grid only while the grid has focus.
        if (e->type() == QEvent::FocusIn) hookWheel();
        else if (e->type() == QEvent::FocusOut) grid_->unhookWheel();
    }
    return QWidget::eventFilter(o, e);
}

void DetailedResultWindow::closeEvent(QCloseEvent* e) {
    // The hook is released before the window closes.
    grid_->unhookWheel();
    QWidget::closeEvent(e);
}

}  // namespace velkona::ui
