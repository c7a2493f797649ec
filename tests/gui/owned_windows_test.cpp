// The windows the main window opens are owned by it on a desktop with a window manager: they
// stay in front of the main window while the user works in it (a click into its length box
// while the LTB window's results are watched), are minimised and restored with it, and every
// kind names the main window as its owner to the window system (WM_TRANSIENT_FOR), which is
// what a window manager keeps a window in front of its owner by. The program runs in fresh
// processes on an X server of its own with openbox (managed_screen.h); where neither can be
// started, or the X utilities that click and read the window manager's account are missing,
// the tests are skipped.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "managed_screen.h"
#include "platform/input_box.h"

namespace {

// What an X utility prints, or why it printed nothing.
QString RunX(const char* program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QString(program), args);
    if (!p.waitForFinished(10000)) return QString(program) + " did not finish";
    return QString::fromUtf8(p.readAll());
}

// The window ids an X property names ("... window id # 0x600007, 0x400003").
QList<WId> Ids(const QString& property) {
    static const QRegularExpression id("0x[0-9a-fA-F]+");
    QList<WId> ids;
    for (auto it = id.globalMatch(property.section('#', 1)); it.hasNext();)
        ids << it.next().captured().toULongLong(nullptr, 16);
    return ids;
}

// The managed windows in the window manager's stacking order, the bottom one first.
QList<WId> Stacking() { return Ids(RunX("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"})); }

// The window manager's account of a window: "Normal", or "Iconic" for a minimised one.
QString WmState(const QWidget* win) {
    const QString out = RunX("xprop", {"-id", QString::number(win->winId()), "WM_STATE"});
    static const QRegularExpression state("window state: (\\w+)");
    return state.match(out).captured(1);
}

// Run only on a managed screen (OwnedWindows below).
class OwnedWindowsTest : public testutil::ManagedProgramTest {
protected:
    // Each of `windows` stands above the main window in the window manager's stacking order;
    // a message naming the order where one does not.
    ::testing::AssertionResult aboveTheMainWindow(const QList<const QWidget*>& windows) const {
        const QList<WId> order = Stacking();
        const qsizetype main = order.indexOf(w->winId());
        if (main < 0) return ::testing::AssertionFailure() << "the main window is not managed";
        for (const QWidget* d : windows)
            if (order.indexOf(d->winId()) < main)
                return ::testing::AssertionFailure()
                       << d->objectName().toStdString() << " below the main window: stacking "
                       << RunX("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).trimmed().toStdString() << ", main 0x"
                       << QString::number(w->winId(), 16).toStdString() << ", "
                       << d->objectName().toStdString() << " 0x" << QString::number(d->winId(), 16).toStdString();
        return ::testing::AssertionSuccess();
    }
    // Where the user clicks into the main window without pressing anything in it: a point of
    // its length box where no other window covers it, else of another of its input boxes,
    // else of its results box (in screen coordinates; a null point where none is in sight).
    QPoint inSight(const QList<const QWidget*>& covering) const {
        QList<QWidget*> parts;
        for (auto* b : w->findChildren<velkona::platform::InputBox*>())
            if (b->window() == w.get()) parts.insert(b->objectName() == "il" ? 0 : parts.size(), b);
        parts << w->findChild<QWidget*>("pic_result");
        for (const QWidget* part : parts) {
            const QRect seen = part->visibleRegion().boundingRect();  // not scrolled out of sight
            for (int y = seen.top() + 4; y < seen.bottom() - 4; y += 8)
                for (int x = seen.left() + 4; x < seen.right() - 4; x += 8) {
                    const QPoint p = part->mapToGlobal(QPoint(x, y));
                    if (QApplication::widgetAt(p) == part &&
                        std::none_of(covering.begin(), covering.end(), [&](auto* d) { return Framed(d).contains(p); }))
                        return p;
                }
        }
        return {};
    }
};

// The Loading and LTB windows opened as the user opens them, then a real click (the X
// server's test extension, through xdotool) into a box of the main window, which the window
// manager raises and activates: both windows stay in front of it, each wholly where it was.
// The main window minimised hides them with it; restored, it shows them again in front of it.
TEST_F(OwnedWindowsTest, DISABLED_TheLoadingAndLtbWindowsStayInFrontOfTheMainWindow) {
    ASSERT_NO_FATAL_FAILURE(settle(w.get()));
    const QString size = QString("%1x%2").arg(area().width()).arg(area().height());
    w->findChild<QAction*>("mnuload1")->trigger();
    QWidget* loads = w->windows().find("Loading");
    ASSERT_NE(loads, nullptr);
    ASSERT_NO_FATAL_FAILURE(settle(loads));
    testutil::Click(w->findChild<QAbstractButton*>("cbuttlateral"));
    QWidget* ltb = w->windows().find("vipping");
    ASSERT_NE(ltb, nullptr);
    ASSERT_NO_FATAL_FAILURE(settle(ltb));
    const QList<const QWidget*> owned{loads, ltb};
    const QRect loadsAt = Framed(loads), ltbAt = Framed(ltb);

    const QPoint at = inSight(owned);
    ASSERT_FALSE(at.isNull()) << "no part of the main window in sight";
    // No --sync: it waits for a motion that never comes where the pointer stands there already.
    const QString click = RunX("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()),
                                           "click", "1"});
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w.get(); }, 5000))
        << "the click at " << at.x() << "," << at.y() << " did not activate the main window: " << click.toStdString();
    QTest::qWait(400);
    EXPECT_TRUE(aboveTheMainWindow(owned));
    EXPECT_EQ(Framed(loads), loadsAt);
    EXPECT_EQ(Framed(ltb), ltbAt);
    screenPicture("owned_" + size + "_after_a_click_into_the_main_window");

    w->showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return WmState(w.get()) == "Iconic"; }, 5000)) << WmState(w.get()).toStdString();
    for (const QWidget* d : owned)
        EXPECT_TRUE(QTest::qWaitFor([d] { return WmState(d) == "Iconic"; }, 5000))
            << d->objectName().toStdString() << " left " << WmState(d).toStdString() << " by the minimised main window";
    w->showNormal();
    for (const QWidget* d : owned)
        EXPECT_TRUE(QTest::qWaitFor([d] { return WmState(d) == "Normal" && d->windowHandle()->isExposed(); }, 5000))
            << d->objectName().toStdString() << " " << WmState(d).toStdString() << " with the main window restored";
    QTest::qWait(400);
    EXPECT_TRUE(aboveTheMainWindow(owned));
    EXPECT_EQ(Framed(loads), loadsAt);
    EXPECT_EQ(Framed(ltb), ltbAt);
}

// Every kind of window the main window opens names it as its owner to the window system.
TEST_F(OwnedWindowsTest, DISABLED_EveryWindowNamesTheMainWindowItsOwner) {
    eachWindow([this](const QString& kind, QWidget* d) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d, 20000)) << "not mapped";
        const QString owner = RunX("xprop", {"-id", QString::number(d->winId()), "WM_TRANSIENT_FOR"});
        EXPECT_EQ(Ids(owner), QList<WId>{w->winId()}) << kind.toStdString() << ": " << owner.trimmed().toStdString();
    });
}

// The tests above in a fresh start of the program on a screen of `size` with a panel of
// `panel` pixels along its bottom (none where 0).
void ExpectOwnedOn(QSize size, int panel = 0) {
    if (QStandardPaths::findExecutable("xdotool").isEmpty() || QStandardPaths::findExecutable("xprop").isEmpty())
        GTEST_SKIP() << "xdotool or xprop (x11-utils) is not installed";
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const testutil::ManagedScreen screen(folder.path(), size, panel);
    if (!screen.started()) GTEST_SKIP() << screen.why().toStdString();
    const testutil::ScreenRun run = screen.run("OwnedWindowsTest.DISABLED_*");
    EXPECT_TRUE(testutil::PassedAll(run, 2)) << run.out.toStdString();
}

TEST(OwnedWindows, SmallLaptopWithAPanel) { ExpectOwnedOn({1280, 720}, 40); }

TEST(OwnedWindows, Laptop) { ExpectOwnedOn({1366, 768}); }

TEST(OwnedWindows, Desktop) { ExpectOwnedOn({1920, 1080}); }

}  // namespace
