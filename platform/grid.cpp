#include "platform/grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/colors.h"

namespace velkona::platform {

Grid::Grid(QWidget* parent) : QTableWidget(parent) {
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setVisible(fixedCols_ == 1);
    horizontalHeader()->setVisible(fixedRows_ == 1);
    verticalScrollBar()->installEventFilter(this);
    setRows(2);
    setCols(2);
}

int Grid::rows() const { return rowCount() + fixedRows_; }
int Grid::cols() const { return columnCount() + fixedCols_; }

void Grid::setRows(int n) {
    setRowCount(std::max(0, n - fixedRows_));
    if (fixedCols_ == 1)
        for (int r = 0; r < rowCount(); ++r)
            if (!verticalHeaderItem(r)) setVerticalHeaderItem(r, new QTableWidgetItem());
}

void Grid::setCols(int n) {
    setColumnCount(std::max(0, n - fixedCols_));
    if (fixedRows_ == 1)
        for (int c = 0; c < columnCount(); ++c)
            if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem());
}

void Grid::setFixedRows(int n) {
    n = std::clamp(n, 0, 1);
    if (n == fixedRows_) return;
    keepTexts([&] {
        setRowCount(0);
        fixedRows_ = n;
        horizontalHeader()->setVisible(n == 1);
    });
}

void Grid::setFixedCols(int n) {
    n = std::clamp(n, 0, 1);
    if (n == fixedCols_) return;
    keepTexts([&] {
        setColumnCount(0);
        fixedCols_ = n;
        verticalHeader()->setVisible(n == 1);
    });
}

void Grid::keepTexts(const std::function<void()>& change) {
    // The fixed rows and columns are the grid's first ones: every text stays where it was.
    const int R = rows(), C = cols();
    std::vector<QString> texts;
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) texts.push_back(text(r, c));
    clear();
    change();
    setRows(R);
    setCols(C);
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) setText(r, c, texts[static_cast<std::size_t>(r * C + c)]);
}

QTableWidgetItem* Grid::cell(int row, int col, bool create) {
    if (row < 0 || col < 0 || row >= rows() || col >= cols()) return nullptr;
    const int r = row - fixedRows_, c = col - fixedCols_;
    if (r < 0 && c < 0) return nullptr;  // the corner cell is not shown
    QTableWidgetItem* it = r < 0 ? horizontalHeaderItem(c) : c < 0 ? verticalHeaderItem(r) : item(r, c);
    if (it || !create) return it;
    it = new QTableWidgetItem();
    if (auto a = colAlign_.find(col); a != colAlign_.end()) it->setTextAlignment(a->second);
    if (r < 0) {
        if (fixedBack_.isValid()) it->setBackground(fixedBack_);
        setHorizontalHeaderItem(c, it);
    } else if (c < 0) {
        if (fixedBack_.isValid()) it->setBackground(fixedBack_);
        setVerticalHeaderItem(r, it);
    } else {
        setItem(r, c, it);
    }
    return it;
}

const QTableWidgetItem* Grid::cell(int row, int col) const {
    return const_cast<Grid*>(this)->cell(row, col, false);
}

QString Grid::text(int row, int col) const {
    if (row == 0 && col == 0 && fixedRows_ == 1 && fixedCols_ == 1) return corner_;
    const QTableWidgetItem* it = cell(row, col);
    return it ? it->text() : QString();
}

void Grid::setText(int row, int col, const QString& text) {
    if (row == 0 && col == 0 && fixedRows_ == 1 && fixedCols_ == 1) {
        corner_ = text;
        return;
    }
    if (QTableWidgetItem* it = cell(row, col, true)) it->setText(text);
}

void Grid::setCellBold(int row, int col, bool on) {
    if (QTableWidgetItem* it = cell(row, col, true)) {
        QFont f = it->font();
        f.setBold(on);
        it->setFont(f);
    }
}

void Grid::setCellBackColor(int row, int col, uint32_t colorNumber) {
    if (QTableWidgetItem* it = cell(row, col, true)) it->setBackground(ToQColor(colorNumber));
}

void Grid::setColWidth(int col, int pixels) {
    if (col < fixedCols_)
        verticalHeader()->setFixedWidth(pixels);
    else
        setColumnWidth(col - fixedCols_, pixels);
}

int Grid::colWidth(int col) const {
    return col < fixedCols_ ? verticalHeader()->width() : columnWidth(col - fixedCols_);
}

void Grid::setColAlignment(int col, Qt::Alignment a) {
    colAlign_[col] = a;
    for (int r = 0; r < rows(); ++r)
        if (QTableWidgetItem* it = cell(r, col, false)) it->setTextAlignment(a);
}

void Grid::setFixedBackColor(uint32_t colorNumber) {
    fixedBack_ = ToQColor(colorNumber);
    for (int c = 0; c < columnCount(); ++c)
        if (QTableWidgetItem* it = horizontalHeaderItem(c)) it->setBackground(fixedBack_);
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = verticalHeaderItem(r)) it->setBackground(fixedBack_);
}

void Grid::clearCells() {
    clearContents();
    corner_.clear();
    for (int c = 0; c < columnCount(); ++c)
        if (horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem());
    for (int r = 0; r < rowCount(); ++r)
        if (verticalHeaderItem(r)) setVerticalHeaderItem(r, new QTableWidgetItem());
}

int Grid::topRow() const { return verticalScrollBar()->value() + fixedRows_; }

void Grid::setTopRow(int row) {
    updateGeometries();  // the scroll range must match the rows before it can be set
    verticalScrollBar()->setValue(row - fixedRows_);
}

void Grid::hookWheel(QWidget* window) {
    unhookWheel();
    window_ = window;
    if (window_ && window_ != this) window_->installEventFilter(this);
    hooked_ = true;
}

void Grid::unhookWheel() {
    if (window_) window_->removeEventFilter(this);
    window_ = nullptr;
    hooked_ = false;
}

int Grid::wheelTopRow(int topRow, int rows, int fixedRows, int rotation) {
    if (rotation > 0) return std::max(topRow - 1, fixedRows);
    return std::min(topRow + 1, rows - 1);
}

bool Grid::handleWheel(QWheelEvent* e) {
    const QPoint d = e->angleDelta();
    // Sideways turns and the begin/end markers of touchpad gestures are no wheel turns.
    if (d.y() == 0 && (d.x() != 0 || e->phase() != Qt::NoScrollPhase)) return false;
    setTopRow(wheelTopRow(topRow(), rows(), fixedRows_, d.y()));
    return true;
}

void Grid::wheelEvent(QWheelEvent* e) {
    // The grid never scrolls by its own wheel handling: only by one row while hooked.
    if (hooked_) handleWheel(e);
    e->accept();
}

bool Grid::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Wheel) {
        auto* we = static_cast<QWheelEvent*>(e);
        if (watched == verticalScrollBar()) {
            if (hooked_) handleWheel(we);
            return true;
        }
        if (hooked_ && watched == window_) return handleWheel(we);
    }
    return QTableWidget::eventFilter(watched, e);
}

}  // namespace velkona::platform
