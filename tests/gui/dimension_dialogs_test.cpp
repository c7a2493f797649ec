// The dialogs of the general profile (p41) and the T section (p26) as the user meets them:
// opened from the Profiles menu, typed into, refusing values outside their limits.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include "gui_test_util.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "platform/controls.h"
#include "platform/input_box.h"
#include "platform/messages.h"
#include "platform/picture_box.h"
#include "program_window_fixture.h"

using namespace velkona;
using namespace velkona::platform;

namespace {

class DimensionDialogsTest : public testutil::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        m.material.SteelGrade = 0;  // S235: the hand values below take fy 235
    }
};

// Wpl,y 999 is below its limit: the message, the old value stays, nothing is calculated;
// 1000 (the limit itself) is accepted and redesigns: My,Rd = 1000 * 235 = 0.235 kNm.
TEST_F(DimensionDialogsTest, GeneralProfileDialogTakesTypedPropertiesAndStaysOpen) {
    m.state.FigureScaleMode = 0;
    QWidget* d = open("mnup41", "p41");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(m.profile.ProfileType, kGeneral);
    EXPECT_EQ(m.state.FigureScaleMode, 1);
    EXPECT_EQ(d->windowTitle(), "General profile (welded)");
    EXPECT_EQ(d->findChild<PictureBox*>("pic1")->Picture(), "pic41");
    auto* wply = d->findChild<InputBox*>("istwply");
    auto* wplz = d->findChild<InputBox*>("istwplz");
    auto* ident = d->findChild<InputBox*>("iident");
    ASSERT_TRUE(wply && wplz && ident);
    EXPECT_EQ(wply->text(), "4.421E+6");
    EXPECT_TRUE(d->findChild<OptionButton*>("opN3")->value());
    EXPECT_TRUE(d->findChild<OptionButton*>("opMy1")->value());

    RecordingResponder answers;
    ScopedMessageResponder scope(std::ref(answers));
    type(wply, "999");
    EXPECT_EQ(answers.texts(), QStringList{" 1000 < Wply "});
    EXPECT_FLOAT_EQ(m.dims.GeneralWply, 4.421e6f);
    EXPECT_TRUE(wply->hasFocus());

    type(wply, "1000");
    EXPECT_EQ(answers.texts().size(), 1);
    EXPECT_FLOAT_EQ(m.dims.GeneralWply, 1000);
    EXPECT_NEAR(m.design.MyRd, 0.235, 1e-6);
    EXPECT_TRUE(wplz->hasFocus());  // Wpl,y -> Wpl,z
    QTest::keyClick(wplz, Qt::Key_Return);
    EXPECT_TRUE(ident->hasFocus());  // the cycle closes at the designation

    // Class 3 for My switches to Wel,y at once: 3.951E+6 * 235 = 928.5 kNm.
    QTest::mouseClick(d->findChild<OptionButton*>("opMy3"), Qt::LeftButton);
    EXPECT_EQ(m.dims.GeneralClassMy, 3);
    EXPECT_NEAR(m.design.MyRd, 928.5, 0.05);
    screen(d, "p41");

    // Clicking the main window leaves the dialog open.
    w->activateWindow();
    ASSERT_TRUE(activeSoon(w.get()));
    EXPECT_TRUE(d->isVisible());
}

// tw 0.04 is refused and tw stays 10 (nothing stored, no 0.1); text that is no number is
// refused as such; the note and the properties of the default T show.
TEST_F(DimensionDialogsTest, TeeDialogRefusesThinPlatesAndShowsItsProperties) {
    QWidget* d = open("mnu26", "p26");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(m.profile.ProfileType, kTee);
    EXPECT_EQ(d->windowTitle(), "T");
    auto* tw = d->findChild<InputBox*>("isttw");
    ASSERT_NE(tw, nullptr);
    EXPECT_EQ(label(d, "onote"), "Note: Profile takes only N-loads (axial)");
    EXPECT_EQ(label(d, "osta"), "3900 mm2");
    EXPECT_EQ(label(d, "ostaeff"), "3519 mm2");
    EXPECT_EQ(label(d, "osectionclass"), "Cross Section Class: 4 (N)");
    EXPECT_EQ(label(d, "ontrd"), "916.5 kN");
    EXPECT_EQ(label(d, "oncrd"), "827.0 kN");
    EXPECT_EQ(label(d, "ostezel"), "53.7 mm (elastic)");

    RecordingResponder answers;
    ScopedMessageResponder scope(std::ref(answers));
    type(tw, "0.04");
    EXPECT_EQ(answers.texts(), QStringList{" tw >= 0.1 "});
    EXPECT_EQ(m.dims.TeeTw, 10);
    type(tw, "abc");
    EXPECT_EQ(answers.texts().back(), "Input string mismatch ");
    EXPECT_EQ(m.dims.TeeTw, 10);
    type(tw, "10");
    screen(d, "p26");

    auto* pic = d->findChild<PictureBox*>("pic1");
    QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(label(d, "figscale"), "Figure to scale");
    EXPECT_GT(testutil::PixelsOf(pic->image(), Qt::black), 100);
    screen(d, "p26_scale");
}

}  // namespace
