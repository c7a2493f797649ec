#pragma once
// An X server of its own (Xvfb) with a window manager on it (openbox), for the tests that must
// see where windows open on a user's desktop: the window manager frames every window with its
// title bar and places a newly mapped window by its own rules, which the offscreen platform
// never does. A panel along the screen's bottom takes its strip off the work area.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QTest>
#include <QWindow>
#include <memory>

#include "offscreen_screen.h"
#include "program_window_fixture.h"

namespace testutil {

// The name of the environment variable that tells a test run on a managed screen the height
// of its panel.
inline constexpr char kPanelVariable[] = "VELKONA_TEST_PANEL";

class ManagedScreen {
public:
    // Starts the server with one screen of `size`, the window manager, and a panel of `panel`
    // pixels at the bottom (none for 0); files go into `folder`. See started() and why().
    ManagedScreen(const QString& folder, QSize size, int panel) : folder_(folder), panelHeight_(panel) {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        const QString openbox = QStandardPaths::findExecutable("openbox");
        if (xvfb.isEmpty() || openbox.isEmpty()) {
            why_ = "Xvfb or openbox is not installed";
            return;
        }
        // The server picks a free display itself and writes its number on its output.
        server_ = std::make_unique<QProcess>();
        server_->setProcessChannelMode(QProcess::SeparateChannels);
        server_->start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                              QString("%1x%2x24").arg(size.width()).arg(size.height())});
        QByteArray number;
        const bool numbered = QTest::qWaitFor([&] {
            number += server_->readAllStandardOutput();
            return number.contains('\n') || server_->state() == QProcess::NotRunning;
        }, 20000);
        if (!numbered || !number.contains('\n')) {
            why_ = "Xvfb did not start: " + QString::fromUtf8(server_->readAllStandardError());
            return;
        }
        display_ = ":" + QString::fromUtf8(number).trimmed();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display_);
        // The window manager runs its start command once it manages the screen.
        const QString ready = folder + "/ready";
        manager_ = std::make_unique<QProcess>();
        manager_->setProcessEnvironment(env);
        manager_->setProcessChannelMode(QProcess::MergedChannels);
        manager_->start(openbox, {"--sm-disable", "--startup", "touch " + ready});
        if (!QTest::qWaitFor([&] { return QFile::exists(ready) || manager_->state() == QProcess::NotRunning; }, 20000) ||
            !QFile::exists(ready)) {
            why_ = "openbox did not start: " + QString::fromUtf8(manager_->readAll());
            return;
        }
        if (panel > 0 && !startPanel(env, size, panel)) return;
        started_ = true;
    }
    ~ManagedScreen() {
        for (auto* p : {panel_.get(), manager_.get(), server_.get()})
            if (p && p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000)) p->kill();
                p->waitForFinished(5000);
            }
    }
    ManagedScreen(const ManagedScreen&) = delete;
    ManagedScreen& operator=(const ManagedScreen&) = delete;

    bool started() const { return started_; }
    // Why the screen could not be started.
    QString why() const { return why_; }

    // The window tests named by `filter` (disabled ones too), run in a fresh process of this
    // program on this screen through the X platform.
    ScreenRun run(const QString& filter) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", display_);
        env.insert(kPanelVariable, QString::number(panelHeight_));
        QProcess run;
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_also_run_disabled_tests", "--gtest_filter=" + filter});
        if (!run.waitForFinished(100000)) {  // a guard against a hang
            run.kill();
            run.waitForFinished(5000);
            return {-1, "did not finish: " + QString::fromUtf8(run.readAll())};
        }
        return {run.exitCode(), QString::fromUtf8(run.readAll())};
    }

private:
    // A panel as a desktop has one: a window along the screen's bottom that reserves its strip
    // (its strut), so that the window manager takes the strip off the work area it announces.
    // A small message window of the X utilities stands for it.
    bool startPanel(const QProcessEnvironment& env, QSize size, int height) {
        const QString xmessage = QStandardPaths::findExecutable("xmessage");
        const QString xprop = QStandardPaths::findExecutable("xprop");
        if (xmessage.isEmpty() || xprop.isEmpty()) {
            why_ = "xmessage or xprop (x11-utils) is not installed";
            return false;
        }
        static constexpr char kName[] = "velkona-test-panel";
        panel_ = std::make_unique<QProcess>();
        panel_->setProcessEnvironment(env);
        panel_->start(xmessage, {"-title", kName, "-geometry",
                                 QString("%1x%2+0+%3").arg(size.width() - 2).arg(height - 26).arg(size.height() - height + 20),
                                 "panel"});
        // _NET_WM_STRUT_PARTIAL: left, right, top, bottom, then the spans of each side.
        const QString strut = QString("0,0,0,%1,0,0,0,0,0,0,0,%2").arg(height).arg(size.width() - 1);
        const bool set = QTest::qWaitFor([&] {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(xprop, {"-name", kName, "-f", "_NET_WM_STRUT_PARTIAL", "32c", "-set", "_NET_WM_STRUT_PARTIAL", strut});
            return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        }, 20000);
        if (!set) why_ = "the panel could not be set up";
        return set;
    }

    QString folder_;
    int panelHeight_ = 0;
    std::unique_ptr<QProcess> server_, manager_, panel_;
    QString display_;
    QString why_;
    bool started_ = false;
};

// The program's main window on a managed screen, in a process of this program that a
// ManagedScreen runs: the tests' fixtures derive from it.
class ManagedProgramTest : public ProgramWindowTest {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        // The program starts once the window manager announces the work area without the panel.
        ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::primaryScreen()->availableGeometry() == area(); },
                                    10000))
            << testing::PrintToString(QGuiApplication::primaryScreen()->availableGeometry());
        ProgramWindowTest::SetUp();
    }
    // The screen less the panel.
    static QRect area() {
        QRect a = QGuiApplication::primaryScreen()->geometry();
        a.setBottom(a.bottom() - qEnvironmentVariableIntValue(kPanelVariable));
        return a;
    }
    // Waits until `win` is mapped and framed by the window manager, then a little longer: a
    // window that the window manager or the program moves once more stands still by then.
    static void settle(QWidget* win) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(win, 20000)) << "not mapped";
        ASSERT_TRUE(QTest::qWaitFor([win] { return Framed(win) != win->geometry(); }, 20000)) << "no frame";
        QTest::qWait(400);
    }
    // The window with the frame the window manager gave it, as the window system reports it
    // (the widget's own frame geometry follows only when the window moves).
    static QRect Framed(const QWidget* win) { return win->windowHandle()->frameGeometry(); }
    // A picture of the whole screen as the X server shows it, frames and title bars included.
    void screenPicture(const QString& name) const {
        const QString dir = QApplication::applicationDirPath() + "/../screens";
        QDir().mkpath(dir);
        EXPECT_TRUE(w->screen()->grabWindow(0).save(dir + "/" + name + ".png"));
    }
};

}  // namespace testutil
