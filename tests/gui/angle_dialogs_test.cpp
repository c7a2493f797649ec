// The angle dialogs as the user meets them: opened from the Profiles menu, a size picked
// from the list redesigns the member and shows its principal-axis values, and the end
// connection chosen in one dialog is the one the other shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "gui_test_util.h"
#include "model/display/display.h"
#include "model/model.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "program_window_fixture.h"
#include "ui/main/velkona_window.h"

using namespace velkona;
using namespace velkona::platform;

namespace {

class AngleDialogsTest : public testutil::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        m.material.SteelGrade = 0;  // S235
        m.comb.GammaM0 = 1;
        m.comb.GammaM1 = 1;
        m.profile.AngleBolts = 1;
    }
};

// L 100x100x10 in S235 (hand values in tests/profiles/angles_test.cpp): u2 39.88 mm,
// alpha 45, class 3, Nc,Rd = 1920 * 235 = 451.2 kN, Mv,Rd = 235 * 73e4/39.88 = 4.3 kNm.
TEST_F(AngleDialogsTest, PickingAnEqualAngle) {
    QWidget* d = open("mnup10", "p10");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "L-equal");
    EXPECT_EQ(d->findChild<ComboBox*>("cbo")->count(), 60);
    EXPECT_EQ(m.profile.ProfileType, 10);
    chooseSize(d, "L 100x100x10");
    EXPECT_EQ(m.profile.RowLEqual, 36);
    EXPECT_EQ(label(d, "stu2"), "39.9 mm");
    EXPECT_EQ(label(d, "ostalfa"), "45.0 deg");
    EXPECT_EQ(label(d, "osectionclass"), "3 (N)");
    EXPECT_EQ(label(d, "oncd"), "451.2 kN");
    EXPECT_EQ(label(d, "omvd"), "4.3 kNm");
    EXPECT_EQ(label(d, "ostwv"), "1.830E+4 mm3 (min)");
    EXPECT_EQ(d->findChild<QLabel*>("stv3"), nullptr);  // v3 = v1 for equal legs
    EXPECT_EQ(m.display->velkona.obeam, "L 100x100x10");
}

// "Two bolts" chosen in p10 recalculates and is shown selected in p11 as "Two legs": one
// setting serves both families.
TEST_F(AngleDialogsTest, TheEndConnectionIsOneSettingForBothDialogs) {
    QWidget* eq = open("mnup10", "p10");
    ASSERT_NE(eq, nullptr);
    auto* two = eq->findChild<OptionButton*>("opt_l10_2");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->text(), "Two bolts");
    EXPECT_TRUE(eq->findChild<OptionButton*>("opt_l10_1")->value());
    QTest::mouseClick(two, Qt::LeftButton);
    EXPECT_EQ(m.profile.AngleBolts, 2);
    EXPECT_TRUE(two->value());

    QWidget* un = open("mnup11", "p11");
    ASSERT_NE(un, nullptr);
    EXPECT_EQ(un->windowTitle(), "L-unequal");
    EXPECT_EQ(un->findChild<ComboBox*>("cbo")->count(), 49);
    auto* unTwo = un->findChild<OptionButton*>("opt_l10_2");
    EXPECT_EQ(unTwo->text(), "Two legs");
    EXPECT_EQ(un->findChild<OptionButton*>("opt_l10_1")->text(), "One leg");
    EXPECT_TRUE(unTwo->value());
    EXPECT_FALSE(un->findChild<OptionButton*>("opt_l10_1")->value());
    EXPECT_EQ(m.profile.ProfileType, 11);
    EXPECT_FALSE(label(un, "stv3").isEmpty());
}

TEST_F(AngleDialogsTest, PicturesOfBothDialogsInBothModes) {
    const std::pair<const char*, const char*> dialogs[] = {{"mnup10", "p10"}, {"mnup11", "p11"}};
    for (const auto& [entry, kind] : dialogs) {
        QWidget* d = open(entry, kind);
        ASSERT_NE(d, nullptr) << kind;
        EXPECT_FALSE(label(d, "osta").isEmpty()) << kind;
        EXPECT_TRUE(label(d, "osectionclass").endsWith(" (N)")) << kind;
        figureScreens(d, kind, Outline::Drawn);
        w->windows().close(kind);
    }
}

}  // namespace
