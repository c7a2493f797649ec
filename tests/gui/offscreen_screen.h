#pragma once
// The offscreen platform with one screen of a given size, for running the window tests on a
// screen like a user's.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

namespace testutil {

// The platform name that gives the offscreen platform one screen of `size` (96 pixels per
// inch), its configuration written into `folder`.
inline QByteArray OffscreenWithScreen(const QString& folder, QSize size) {
    const QString path = folder + QString("/screen_%1x%2.json").arg(size.width()).arg(size.height());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(QString(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true,)"
                        R"( "screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,)"
                        R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                    .arg(size.width())
                    .arg(size.height())
                    .toUtf8());
    return "offscreen:configfile=" + path.toUtf8();
}

// The window tests named by `filter` (disabled ones too), run in a process of their own on the
// offscreen platform with one screen of `size`: its exit code and what it printed.
struct ScreenRun {
    int exitCode = -1;
    QString out;
};
inline ScreenRun RunOnScreen(const QString& folder, QSize size, const QString& filter) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", OffscreenWithScreen(folder, size));
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {"--gtest_also_run_disabled_tests", "--gtest_filter=" + filter});
    if (!run.waitForFinished(200000)) return {-1, "did not finish: " + QString::fromUtf8(run.readAll())};  // a guard against a hang
    return {run.exitCode(), QString::fromUtf8(run.readAll())};
}

// Whether the run ran exactly `count` tests and every one passed: a filter that matches no
// test (a test renamed) runs none and must not pass for a run of them.
inline bool PassedAll(const ScreenRun& run, int count) {
    const QString passed = QString("[  PASSED  ] %1 %2.").arg(count).arg(count == 1 ? "test" : "tests");
    return run.exitCode == 0 && run.out.contains(passed) && !run.out.contains("[  FAILED  ]");
}

}  // namespace testutil
