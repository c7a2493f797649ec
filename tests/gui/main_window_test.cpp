#include <gtest/gtest.h>

#include <QApplication>

#include "model/model.h"
#include "ui/main/startup.h"
#include "ui/main/velkona_window.h"

using namespace velkona;

TEST(MainWindow, NewProjectCaption) {
    Model m;
    ui::StartUp(m, QApplication::applicationDirPath());
    ui::VelkonaWindow w(m);
    w.show();
    EXPECT_EQ(w.windowTitle().toStdString(), "Velkona EC3: New File");
    EXPECT_EQ(QApplication::platformName().toStdString(), "offscreen");
}
