#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "offscreen_screen.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery lists the tests without a display: do not create the application then.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // The plain offscreen platform has a screen of 800 x 800, smaller than the main window:
    // the windows are tested on a desktop screen of 1920 x 1200 unless the caller gave the
    // platform its own screens (the small-screen tests do).
    const QTemporaryDir folder;
    // Pictures are kept drawn in the user's cache folder: each test run starts with an empty
    // one of its own, never reading what another run left or writing into the user's.
    if (folder.isValid()) qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.filePath("cache")));
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && folder.isValid())
        qputenv("QT_QPA_PLATFORM", testutil::OffscreenWithScreen(folder.path(), {1920, 1200}));
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
