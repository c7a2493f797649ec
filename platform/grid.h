#pragma once
// The grid of the detailed results: rows and columns of cell texts addressed as (row, col)
// from 0, with at most one fixed row (the header, which stays in view) and one fixed column.
//
// Mouse wheel: while the wheel support is hooked (hookWheel, normally while the grid's window
// is active and the grid has the focus), every wheel event over the grid or its window moves
// the top row by exactly one row, whatever the size of the turn: away from the user up,
// towards the user (or a turn of 0) down, within the first scrollable row and the last row.
// While it is unhooked the wheel does nothing to the grid.
#include <QPointer>
#include <QTableWidget>
#include <cstdint>
#include <functional>
#include <map>

namespace velkona::platform {

class Grid : public QTableWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    int rows() const;
    void setRows(int n);
    int cols() const;
    void setCols(int n);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int n);  // 0 or 1
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int n);  // 0 or 1

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    void setCellBold(int row, int col, bool on);
    void setCellBackColor(int row, int col, uint32_t colorNumber);
    void setColWidth(int col, int pixels);
    int colWidth(int col) const;
    void setColAlignment(int col, Qt::Alignment a);
    // Background of the fixed cells.
    void setFixedBackColor(uint32_t colorNumber);
    // Removes all texts and cell formats; the counts stay.
    void clearCells();

    // The first scrollable row shown below the fixed rows.
    int topRow() const;
    void setTopRow(int row);

    // Wheel support on the grid and on `window` (its form).
    void hookWheel(QWidget* window);
    void unhookWheel();
    bool isWheelHooked() const { return hooked_; }
    // The top row after one wheel event: `rotation` > 0 is a turn away from the user.
    static int wheelTopRow(int topRow, int rows, int fixedRows, int rotation);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    QTableWidgetItem* cell(int row, int col, bool create);
    const QTableWidgetItem* cell(int row, int col) const;
    bool handleWheel(QWheelEvent* e);
    void keepTexts(const std::function<void()>& change);

    int fixedRows_ = 1;
    int fixedCols_ = 0;
    bool hooked_ = false;
    QPointer<QWidget> window_;
    QString corner_;
    std::map<int, Qt::Alignment> colAlign_;
    QColor fixedBack_;
};

}  // namespace velkona::platform
