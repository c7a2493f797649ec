#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>
#include <QScrollBar>
#include <QWheelEvent>

#include "gui_test_util.h"
#include "platform/grid.h"

using velkona::platform::Grid;

namespace {

// One wheel event with the given vertical turn (120 = one notch away from the user).
void Wheel(QWidget* target, int deltaY) {
    const QPointF pos(20, 20);
    QWheelEvent e(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, deltaY), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
}

// The grid of the detailed results: 55 rows with one fixed header row, 4 columns, in a
// window that shows only part of it.
struct GridWindow {
    QWidget window;
    Grid* grid = new Grid;
    QWidget* other = new QWidget;
    GridWindow() {
        auto* l = new QVBoxLayout(&window);
        l->addWidget(grid);
        l->addWidget(other);
        other->setFixedHeight(30);
        grid->setRows(55);
        grid->setCols(4);
        for (int r = 0; r < 55; ++r) grid->setText(r, 0, QString(" row %1").arg(r));
        window.resize(400, 300);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        grid->setTopRow(10);
    }
};

}  // namespace

TEST(Grid, WheelTopRowMovesOneRowWithinTheBounds) {
    struct Case {
        int top, rotation, expected;
    };
    // 55 rows, one fixed: the top row stays within 1 and 54.
    for (const Case& c : {Case{10, 120, 9}, Case{10, -120, 11}, Case{10, 360, 9},
                          Case{10, -1, 11}, Case{10, 0, 11}, Case{1, 120, 1}, Case{54, -120, 54},
                          Case{53, -120, 54}})
        EXPECT_EQ(Grid::wheelTopRow(c.top, 55, 1, c.rotation), c.expected)
            << "top " << c.top << " rotation " << c.rotation;
}

TEST(Grid, EachWheelEventScrollsOneRowWhileHookedAndNothingOtherwise) {
    GridWindow w;
    ASSERT_EQ(w.grid->topRow(), 10);

    Wheel(w.grid->viewport(), -120);  // not hooked: nothing
    EXPECT_EQ(w.grid->topRow(), 10);

    w.grid->hookWheel(&w.window);
    Wheel(w.grid->viewport(), -120);
    EXPECT_EQ(w.grid->topRow(), 11);
    Wheel(w.grid->viewport(), -360);  // several notches at once: still one row
    EXPECT_EQ(w.grid->topRow(), 12);
    Wheel(w.grid->viewport(), -30);   // a fraction of a notch: one row
    EXPECT_EQ(w.grid->topRow(), 13);
    Wheel(w.grid->viewport(), 0);     // no turn: one row towards the end
    EXPECT_EQ(w.grid->topRow(), 14);
    Wheel(w.grid->viewport(), 120);
    EXPECT_EQ(w.grid->topRow(), 13);
    Wheel(&w.window, 120);            // a turn that reaches the window (from another control)
    EXPECT_EQ(w.grid->topRow(), 12);
    Wheel(w.grid->verticalScrollBar(), -120);
    EXPECT_EQ(w.grid->topRow(), 13);

    w.grid->setTopRow(1);
    Wheel(w.grid->viewport(), 120);   // at the top
    EXPECT_EQ(w.grid->topRow(), 1);

    w.grid->unhookWheel();
    w.grid->unhookWheel();  // twice is harmless
    Wheel(w.grid->viewport(), -120);
    Wheel(&w.window, -120);
    EXPECT_EQ(w.grid->topRow(), 1);
}

TEST(Grid, CellsIncludingTheFixedRowAndClearing) {
    Grid g;
    g.setRows(5);
    g.setCols(4);
    g.setText(0, 0, " Parameter");
    g.setText(3, 2, " kNm");
    g.setCellBold(1, 0, true);
    g.setColWidth(1, 120);
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.text(0, 0), QString(" Parameter"));
    EXPECT_EQ(g.text(3, 2), QString(" kNm"));
    EXPECT_EQ(g.colWidth(1), 120);
    EXPECT_EQ(g.text(9, 9), QString());
    g.clearCells();
    EXPECT_EQ(g.text(0, 0), QString());
    EXPECT_EQ(g.text(3, 2), QString());
    EXPECT_EQ(g.rows(), 5);

    g.setText(0, 1, "Value");
    g.setFixedRows(0);  // the first row becomes an ordinary row, texts stay in place
    EXPECT_EQ(g.text(0, 1), QString("Value"));
    EXPECT_EQ(g.rows(), 5);
}
