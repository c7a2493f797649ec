#pragma once
// The program as it starts, for the window tests: model, settings store, session and main
// window, shown and active.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "model/model.h"
#include "model/settings_store.h"
#include "ui/main/startup.h"
#include "ui/main/velkona_window.h"
#include "ui/session.h"

namespace testutil {

class ProgramWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        velkona::ui::StartUp(m, QApplication::applicationDirPath());
        session = std::make_unique<velkona::ui::Session>(m, store);
        w = std::make_unique<velkona::ui::VelkonaWindow>(*session);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->hide();  // no question on the way out
        w.reset();
    }

    velkona::Model m;
    velkona::MemorySettingsStore store;
    std::unique_ptr<velkona::ui::Session> session;
    std::unique_ptr<velkona::ui::VelkonaWindow> w;
};

}  // namespace testutil
