// A window's activation action runs when the user comes to it from another window of the
// program, every time, and not when a message box it showed goes away.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include "ui/window_registry.h"

namespace {

void ActivateAndWait(QWidget* w) {
    w->activateWindow();
    for (int i = 0; i < 100 && QApplication::activeWindow() != w; ++i) QTest::qWait(10);
    QTest::qWait(20);
}

TEST(WindowActivation, RunsOnEveryReturnFromAnotherWindowOnly) {
    QWidget a, b;
    a.setWindowTitle("a");
    b.setWindowTitle("b");
    int runs = 0;
    velkona::ui::OnActivatedWithinProgram(&b, [&runs] { ++runs; });
    a.show();
    ActivateAndWait(&a);
    b.show();
    ActivateAndWait(&b);
    EXPECT_EQ(runs, 1);
    for (int i = 0; i < 3; ++i) {
        ActivateAndWait(&a);
        ActivateAndWait(&b);
    }
    EXPECT_EQ(runs, 4);

    // A message box over b: b's return from it is no activation from another window.
    auto* box = new QMessageBox(QMessageBox::Information, "m", "text", QMessageBox::Ok, &b);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    ActivateAndWait(box);
    box->close();
    ActivateAndWait(&b);
    EXPECT_EQ(runs, 4);
}

}  // namespace
