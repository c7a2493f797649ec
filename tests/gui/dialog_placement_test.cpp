// Where the windows of the program open: beside the main window where the screen has room,
// otherwise against the screen's free side, whole on the screen, leaving the main window's
// input panel (its member-length box) in sight, and where they were when opened again.
#include <gtest/gtest.h>

#include <QAction>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "offscreen_screen.h"
#include "program_window_fixture.h"

namespace {

// The rectangle a window takes with the frame a window manager puts round it (a title bar of
// about 30 pixels, a thin border); the offscreen platform draws less.
QRect Framed(const QWidget* window) {
    return window->frameGeometry().united(window->geometry().marginsAdded(QMargins(4, 30, 4, 4)));
}

QRect OnScreen(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

std::string Text(const QRect& r) { return testing::PrintToString(r); }

// Run in a process of its own with the screen of DialogPlacement below.
class DialogPlacementTest : public testutil::ProgramWindowTest {
protected:
    QRect area() const { return w->screen()->availableGeometry(); }
    bool desktop() const { return area().size() == QSize(1400, 1000); }
    QString size() const { return QString("%1x%2").arg(area().width()).arg(area().height()); }
};

TEST_F(DialogPlacementTest, DISABLED_EveryWindowOpensWholeOnTheScreenBesideTheInputPanel) {
    QApplication::processEvents();
    const QRect length = OnScreen(w->findChild<QWidget*>("il"));
    eachWindow([&](const QString& kind, QWidget* d) {
        EXPECT_TRUE(area().contains(Framed(d))) << Text(Framed(d));
        if (desktop()) {
            EXPECT_FALSE(Framed(d).intersects(length)) << Text(Framed(d)) << " covers " << Text(length);
        }
        if (kind == "Loading" || kind == "setup" || kind == "vipping" || kind == "p01")
            screen(d, "placed_" + size() + "_" + kind);
    });
}

// The values of ψ looked up from the loads stay in sight when the setup opens.
TEST_F(DialogPlacementTest, DISABLED_ThePsiWindowOpenedFromTheLoadsStaysSeenWhenTheSetupOpens) {
    if (!desktop()) return;  // a laptop's screen has no room for both beside the input panel
    QWidget* loads = open("mnuload1", "Loading");
    ASSERT_NE(loads, nullptr);
    testutil::Click(loads->findChild<QAbstractButton*>("Command3"));
    QWidget* psi = w->windows().find("InfoPsi");
    ASSERT_NE(psi, nullptr);
    QWidget* setup = open("mnusetup", "setup");
    ASSERT_NE(setup, nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(Framed(setup).intersects(Framed(psi))) << Text(Framed(setup)) << " covers " << Text(Framed(psi));
    EXPECT_FALSE(Framed(psi).intersects(OnScreen(w->findChild<QWidget*>("il"))));
}

// A window moved by the user and closed opens there again; one never moved where it first was.
TEST_F(DialogPlacementTest, DISABLED_AWindowOpenedAgainOpensWhereItWas) {
    QWidget* end = open("endforce");
    ASSERT_NE(end, nullptr);
    const QPoint first = end->geometry().topLeft();
    w->windows().close("endforce");
    EXPECT_EQ(open("endforce")->geometry().topLeft(), first);
    const QPoint moved = area().topLeft() + QPoint(200, 150);
    end = w->windows().find("endforce");
    end->move(end->pos() + moved - first);  // dragged by its title bar
    QApplication::processEvents();
    ASSERT_EQ(end->geometry().topLeft(), moved);
    testutil::Click(end->findChild<QAbstractButton*>("ok"));
    QApplication::processEvents();
    ASSERT_EQ(w->windows().find("endforce"), nullptr);
    EXPECT_EQ(open("endforce")->geometry().topLeft(), moved);
}

// A desktop's 1400 x 1000 and a laptop's 1366 x 768.
TEST(DialogPlacement, OnADesktopAndALaptopScreen) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QSize size : {QSize(1400, 1000), QSize(1366, 768)}) {
        SCOPED_TRACE(size.width());
        const testutil::ScreenRun run = testutil::RunOnScreen(folder.path(), size, "DialogPlacementTest.DISABLED_*");
        EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains("[  PASSED  ]") && !run.out.contains("[  FAILED  ]")) << run.out.toStdString();
    }
}

}  // namespace
