#pragma once
// "More Results": the intermediate design values of the last calculation in a four-column
// grid, refilled each time the window becomes the active window (it never calculates), with
// an export of the whole grid to a spreadsheet.
#include <QWidget>
#include <array>

#include "platform/spreadsheet.h"
#include "ui/session.h"

namespace velkona::platform {
class Grid;
class CommandButton;
}  // namespace velkona::platform

namespace velkona::ui {

class DetailedResultWindow : public QWidget {
    Q_OBJECT
public:
    DetailedResultWindow(Session& session, QWidget* owner = nullptr);

    platform::Grid* grid() const { return grid_; }
    // Clears the grid and writes it again from the model.
    void fill();
    // Column widths in twips for a grid `gridTwips` wide: 35 %, 20 %, 10 % and 35 %.
    static std::array<int, 4> columnTwips(double gridTwips);
    // The pixels the columns share: the grid less its frame and its vertical scroll bar.
    static int visibleWidth(const platform::Grid& g);
    // Copies the grid into a new workbook, opened with the desktop's program or, when none
    // opens it, saved where the user chooses.
    platform::ExportOutcome exportGrid();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void hookWheel();

    Session& session_;
    platform::Grid* grid_ = nullptr;
};

}  // namespace velkona::ui
