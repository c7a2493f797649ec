// Where the windows of the program open: beside the main window where the screen has room,
// otherwise against the screen's free side, whole on the screen, leaving the main window's
// input panel (its member-length box) in sight, and where they were when opened again. Six
// windows have a place of their own (centred on the screen, by the main window, on or over
// the input panel), moved whole onto the screen where it leaves it; the psi window leaves the
// psi boxes it explains in sight.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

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
    // A picture of the whole screen in build/screens/: the main window and then the program's
    // other shown windows, each where it stands in a grey frame with its title, to look at
    // where they opened.
    void screenPicture(const QString& name) const {
        QImage shot(w->screen()->geometry().size(), QImage::Format_RGB32);
        shot.fill(QColor(40, 90, 110));
        QPainter p(&shot);
        QList<QWidget*> shown{w.get()};
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w.get() && t->isVisible()) shown << t;
        for (QWidget* t : shown) {
            p.fillRect(Framed(t), QColor(150, 150, 150));
            p.setPen(Qt::black);
            p.drawRect(Framed(t).adjusted(0, 0, -1, -1));
            p.drawText(Framed(t).topLeft() + QPoint(8, 20), t->windowTitle());
            p.drawPixmap(t->geometry().topLeft(), t->grab());
        }
        const QString dir = QApplication::applicationDirPath() + "/../screens";
        QDir().mkpath(dir);
        EXPECT_TRUE(shot.save(dir + "/" + name + ".png"));
    }
};

// The windows with a place of their own.
const QStringList kOwnPlace = {"about", "detailedresult", "endforce", "vipping", "endstiff", "p27"};

TEST_F(DialogPlacementTest, DISABLED_EveryWindowOpensWholeOnTheScreenBesideTheInputPanel) {
    QApplication::processEvents();
    const QRect length = OnScreen(w->findChild<QWidget*>("il"));
    eachWindow([&](const QString& kind, QWidget* d) {
        EXPECT_TRUE(area().contains(Framed(d))) << Text(Framed(d));
        if (desktop() && !kOwnPlace.contains(kind)) {
            EXPECT_FALSE(Framed(d).intersects(length)) << Text(Framed(d)) << " covers " << Text(length);
        }
        if (kind == "Loading" || kind == "setup" || kind == "vipping" || kind == "p01")
            screen(d, "placed_" + size() + "_" + kind);
    });
}

// Each of the six at its own place: the top-left corner of its frame where its rule puts it,
// moved in by as little as keeps the frame whole on the screen. The main window stands lower
// than the top of the screen where there is room, so that 1.3 times its top is another place.
TEST_F(DialogPlacementTest, DISABLED_SixWindowsOpenAtTheirOwnPlace) {
    const int room = area().height() - Framed(w.get()).height();
    if (room > 0) w->move(w->pos() + QPoint(0, std::min(room, 60)));
    QApplication::processEvents();
    const QRect main = Framed(w.get());
    const QRect input = OnScreen(w->findChild<QWidget*>("fr1"));
    for (const QString& kind : kOwnPlace) {
        SCOPED_TRACE(kind.toStdString());
        QWidget* d = w->windows().show(kind);
        ASSERT_NE(d, nullptr);
        QApplication::processEvents();
        const QRect framed = Framed(d);
        const QSize outer = framed.size();
        const int centredX = area().left() + (area().width() - outer.width()) / 2;
        const int centredY = area().top() + (area().height() - outer.height()) / 2;
        QPoint at(centredX, centredY);  // about, detailed results, box with unequal flanges
        if (kind == "endforce") at = {main.left(), int(std::lround(1.3 * main.top()))};
        if (kind == "vipping") at = {input.right() + 1 - outer.width(), centredY};
        if (kind == "endstiff") at = {input.left() + (input.width() - outer.width()) / 2, centredY};
        at.rx() = std::clamp(at.x(), area().left(), area().right() + 1 - outer.width());
        at.ry() = std::clamp(at.y(), area().top(), area().bottom() + 1 - outer.height());
        EXPECT_TRUE(area().contains(framed)) << Text(framed);
        EXPECT_NEAR(framed.left(), at.x(), 1) << Text(framed);
        EXPECT_NEAR(framed.top(), at.y(), 1) << Text(framed);
        screenPicture("own_place_" + size() + "_" + kind);
        w->windows().close(kind);
    }
}

// The psi window opened from the loads or the setup leaves the psi lists it explains in sight,
// also when it stands open already where the other window put it.
TEST_F(DialogPlacementTest, DISABLED_ThePsiWindowLeavesThePsiBoxesInSight) {
    for (const char* kind : {"Loading", "setup", "Loading"}) {
        SCOPED_TRACE(kind);
        QWidget* d = open(kind);
        ASSERT_NE(d, nullptr);
        QApplication::processEvents();
        auto* q1 = d->findChild<QWidget*>("Cbo_Q1_Psi1");
        auto* q2 = d->findChild<QWidget*>("Cbo_Q2_Psi2");
        ASSERT_TRUE(q1 && q2);
        const QRect psiBoxes = OnScreen(q1).united(OnScreen(q2));
        testutil::Click(d->findChild<QAbstractButton*>("Command3"));
        QApplication::processEvents();
        QWidget* psi = w->windows().find("InfoPsi");
        ASSERT_NE(psi, nullptr);
        EXPECT_TRUE(area().contains(Framed(psi))) << Text(Framed(psi));
        EXPECT_FALSE(Framed(psi).intersects(psiBoxes)) << Text(Framed(psi)) << " covers " << Text(psiBoxes);
        screenPicture(QString("psi_%1_from_%2").arg(size(), kind));
        w->windows().close(kind);
    }
    w->windows().close("InfoPsi");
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
    QWidget* points = open("chpoints");
    ASSERT_NE(points, nullptr);
    const QPoint first = points->geometry().topLeft();
    w->windows().close("chpoints");
    EXPECT_EQ(open("chpoints")->geometry().topLeft(), first);
    const QPoint moved = area().topLeft() + QPoint(200, 150);
    points = w->windows().find("chpoints");
    points->move(points->pos() + moved - first);  // dragged by its title bar
    QApplication::processEvents();
    ASSERT_EQ(points->geometry().topLeft(), moved);
    testutil::Click(points->findChild<QAbstractButton*>("ok"));
    QApplication::processEvents();
    ASSERT_EQ(w->windows().find("chpoints"), nullptr);
    EXPECT_EQ(open("chpoints")->geometry().topLeft(), moved);
}

// A desktop's 1400 x 1000 and a laptop's 1366 x 768.
TEST(DialogPlacement, OnADesktopAndALaptopScreen) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QSize size : {QSize(1400, 1000), QSize(1366, 768)}) {
        SCOPED_TRACE(size.width());
        const testutil::ScreenRun run = testutil::RunOnScreen(folder.path(), size, "DialogPlacementTest.DISABLED_*");
        EXPECT_TRUE(testutil::PassedAll(run, 5)) << run.out.toStdString();
    }
}

// A run whose filter matches no test prints a pass of no test: that is no pass of the tests
// asked for.
TEST(DialogPlacement, ARunOfNoTestIsNoPass) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const testutil::ScreenRun run = testutil::RunOnScreen(folder.path(), QSize(1400, 1000), "NoSuchTest.DISABLED_*");
    EXPECT_TRUE(run.out.contains("[  PASSED  ] 0 tests.")) << run.out.toStdString();
    EXPECT_FALSE(testutil::PassedAll(run, 5));
}

}  // namespace
