// Where the windows open on a desktop with a window manager, which frames each window with a
// title bar and places a newly mapped one by its own rules: the program's placing must win in
// every start, not only where the window system puts a window where it is told (offscreen).
// The program runs in fresh processes on an X server of its own with openbox (managed_screen.h);
// where neither can be started the tests are skipped.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "managed_screen.h"

namespace {

QRect OnScreen(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

std::string Text(const QRect& r) { return testing::PrintToString(r); }

// Run only on a managed screen (ManagedPlacement below).
class ManagedScreenTest : public testutil::ManagedProgramTest {};

// The loads, end forces, setup and LTB windows, the box and HSQ dialogs and More Results, each
// opened as the user opens it and closed again: each whole on the screen with the frame the
// window manager gave it, title bar included; the LTB window with its frame's right edge on
// the input panel's right edge, vertically centred on the screen (a few pixels either way:
// the program reckons with a frame a little larger than openbox's).
TEST_F(ManagedScreenTest, DISABLED_WindowsOpenWholeOnTheScreenAndAtTheirPlace) {
    ASSERT_NO_FATAL_FAILURE(settle(w.get()));
    const QString size = QString("%1x%2").arg(area().width()).arg(area().height());
    EXPECT_TRUE(area().contains(Framed(w.get()))) << "main window " << Text(Framed(w.get()));
    const auto button = [this](const char* name) {
        return [this, name] { testutil::Click(w->findChild<QAbstractButton*>(name)); };
    };
    const auto entry = [this](const char* name) { return [this, name] { w->findChild<QAction*>(name)->trigger(); }; };
    const std::pair<const char*, std::function<void()>> windows[] = {{"Loading", entry("mnuload1")},
                                                                      {"endforce", entry("mnuendforces")},
                                                                      {"setup", entry("mnusetup")},
                                                                      {"vipping", button("cbuttlateral")},
                                                                      {"p27", entry("mnup27")},
                                                                      {"p24", entry("mnup24")},
                                                                      {"detailedresult", button("CmdResult")}};
    const QRect input = OnScreen(w->findChild<QWidget*>("fr1"));
    for (const auto& [kind, openIt] : windows) {
        SCOPED_TRACE(kind);
        openIt();
        QWidget* d = w->windows().find(kind);
        ASSERT_NE(d, nullptr);
        ASSERT_NO_FATAL_FAILURE(settle(d));
        const QRect framed = Framed(d);
        EXPECT_GT(framed.top(), d->geometry().top() - 60) << "a frame of the window manager";
        EXPECT_TRUE(area().contains(framed)) << Text(framed) << " on " << Text(area());
        if (QString(kind) == "vipping") {
            EXPECT_NEAR(framed.right(), input.right(), 6) << Text(framed) << " by " << Text(input);
            if (framed.height() < area().height() - 12) {
                EXPECT_NEAR(framed.center().y(), area().center().y(), 8) << Text(framed);
            }
        }
        screenPicture(QString("managed_%1_%2").arg(size, kind));
        w->windows().close(kind);
    }
}

// Several fresh starts of the program on each screen: the window manager's own placing of a
// new window wins or loses by chance, so one start proves little.
void ExpectPlacedInFreshStarts(QSize size, int panel) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const testutil::ManagedScreen screen(folder.path(), size, panel);
    if (!screen.started()) GTEST_SKIP() << screen.why().toStdString();
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        const testutil::ScreenRun run = screen.run("ManagedScreenTest.DISABLED_*");
        EXPECT_TRUE(testutil::PassedAll(run, 1)) << run.out.toStdString();
    }
}

// A laptop's 1280 x 720 with a panel of 40 pixels, the smallest screen the windows are made for.
TEST(ManagedPlacement, SmallLaptopWithAPanel) { ExpectPlacedInFreshStarts({1280, 720}, 40); }

TEST(ManagedPlacement, Laptop) { ExpectPlacedInFreshStarts({1366, 768}, 0); }

TEST(ManagedPlacement, Desktop) { ExpectPlacedInFreshStarts({1400, 1000}, 0); }

}  // namespace
