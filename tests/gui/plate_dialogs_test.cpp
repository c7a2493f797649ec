// The dialogs of the plates with a stiffener whose dimensions are typed (p51, p53, p56), as
// the user meets them: the values of the family's design, the limits of the boxes and their
// Enter cycle, and a picture of each dialog in both figure modes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include "gui_test_util.h"
#include "model/display/display.h"
#include "model/model.h"
#include "platform/controls.h"
#include "platform/input_box.h"
#include "platform/messages.h"
#include "platform/picture_box.h"
#include "program_window_fixture.h"
#include "ui/main/velkona_window.h"

using namespace velkona;
using namespace velkona::platform;

namespace {

class PlateDialogsTest : public testutil::ProgramWindowTest {};

// Plate 600x10 + flat bar 200x10 at fy 235 (hand values in the engine's tests): A 8000 mm2,
// side T class 4 and 29.1 kNm, side B 21.2 kNm, Vc,z,Rd = 2000*235/sqrt(3) = 271.4 kN.
TEST_F(PlateDialogsTest, FlatBarShowsBothSidesAndRefusesOutOfLimitValues) {
    session->model().material.SteelGrade = 0;
    QWidget* d = open("p51");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(session->model().profile.ProfileType, 51);
    EXPECT_EQ(d->windowTitle(), "Plate + Flatbar");
    EXPECT_EQ(label(d, "osta"), "8000 mm2");
    EXPECT_EQ(label(d, "osectionclass2"), "4");
    EXPECT_EQ(label(d, "omycrd2"), "29.1 kNm");
    EXPECT_EQ(label(d, "omycrd1"), "21.2 kNm");
    EXPECT_EQ(label(d, "ovrzd"), "271.4 kN");
    EXPECT_EQ(label(d, "ostg"), "62.8 kg/m");

    auto* b1 = d->findChild<InputBox*>("istb1");
    auto* tf1 = d->findChild<InputBox*>("isttf1");
    auto* h = d->findChild<InputBox*>("isth");
    auto* tw = d->findChild<InputBox*>("isttw");
    RecordingResponder answers;
    ScopedMessageResponder scope(std::ref(answers));
    type(b1, "4");
    EXPECT_EQ(answers.texts(), QStringList{" b >= 5 "});
    EXPECT_EQ(session->model().dims.PlateFbB1, 600);  // refused input is not stored
    EXPECT_TRUE(b1->hasFocus());
    type(b1, "500");
    EXPECT_TRUE(tf1->hasFocus());
    EXPECT_EQ(session->model().dims.PlateFbB1, 500);
    QTest::keyClick(tf1, Qt::Key_Return);
    EXPECT_TRUE(h->hasFocus());
    QTest::keyClick(h, Qt::Key_Return);
    EXPECT_TRUE(tw->hasFocus());
    type(tw, "0");
    EXPECT_EQ(answers.texts().last(), " tw >= 0.1 ");
    EXPECT_EQ(session->model().dims.PlateFbTw, 10);
    type(tw, "10");
    EXPECT_TRUE(b1->hasFocus());
    type(b1, "600");

    figureScreens(d, "p51", Outline::Unchecked);
}

// The welded angle shows Vpl,z,Rd = 1.2*284*11.5*235/sqrt(3) = 531.7 kN; text that is no
// number is refused.
TEST_F(PlateDialogsTest, WeldedAngleAndTGirderShowThePlasticShearResistance) {
    session->model().material.SteelGrade = 0;
    QWidget* d = open("p53");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(label(d, "ovrzd"), "531.7 kN");
    EXPECT_EQ(label(d, "omycrd2"), "153.0 kNm");
    RecordingResponder answers;
    ScopedMessageResponder scope(std::ref(answers));
    type(d->findChild<InputBox*>("isth"), "abc");
    EXPECT_EQ(answers.texts(), QStringList{"Input string mismatch "});
    EXPECT_EQ(session->model().dims.PlateLwH, 300);
    type(d->findChild<InputBox*>("isth"), "300");
    figureScreens(d, "p53", Outline::Unchecked);
    w->windows().close("p53");

    // T-girder 580: Vpl,z,Rd = 1.2*560*12*235/sqrt(3) = 1094.1 kN, class 1, 1038.9 kNm.
    QWidget* t = open("p56");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(label(t, "ovrzd"), "1094.1 kN");
    EXPECT_EQ(label(t, "omycrd2"), "1038.9 kNm");
    figureScreens(t, "p56", Outline::Unchecked);
}

// The rolled angle from the list: row 5 is L 300x100x11.5x16 (the welded angle's section,
// 153.0 kNm with the plate in compression); another row recalculates and the main window's
// label follows; the plate boxes refuse 0 and 0.05.
TEST_F(PlateDialogsTest, RolledAngleAndBulbFlatFromTheirLists) {
    session->model().material.SteelGrade = 0;
    QWidget* d = open("p52");
    ASSERT_NE(d, nullptr);
    auto* cbo = d->findChild<ComboBox*>("cbo");
    ASSERT_NE(cbo, nullptr);
    EXPECT_EQ(cbo->count(), 11);
    EXPECT_EQ(cbo->currentText(), "L 300x100x11.5x16");
    EXPECT_EQ(label(d, "omycrd2"), "153.0 kNm");
    EXPECT_EQ(session->model().display->velkona.obeam, "Plate + L 300x100x11.5x16");
    cbo->setCurrentIndex(cbo->findText("L 400x120x11.5x23"));
    EXPECT_EQ(session->model().profile.PlateLIndex, 10);
    EXPECT_EQ(session->model().display->velkona.obeam, "Plate + L 400x120x11.5x23");

    auto* b1 = d->findChild<InputBox*>("istb1");
    auto* t1 = d->findChild<InputBox*>("istt1");
    RecordingResponder answers;
    ScopedMessageResponder scope(std::ref(answers));
    type(b1, "0");
    EXPECT_EQ(answers.texts(), QStringList{" b1 > 0 "});
    EXPECT_EQ(session->model().dims.PlateLB1, 600);
    type(b1, "600");
    EXPECT_TRUE(t1->hasFocus());
    type(t1, "0.05");
    EXPECT_EQ(answers.texts().last(), " t1 >= 0.1 ");
    EXPECT_FLOAT_EQ(session->model().dims.PlateLT1, 10);
    type(t1, "10");
    EXPECT_TRUE(cbo->hasFocus());
    QTest::keyClick(cbo, Qt::Key_Return);
    EXPECT_TRUE(b1->hasFocus());
    figureScreens(d, "p52", Outline::Unchecked);
    w->windows().close("p52");

    // HP 200x10 (row 22) under 600x10: Vpl,z,Rd = 1.2*177.05*10*235/sqrt(3) = 288.3 kN.
    session->model().profile.PlateBfIndex = 22;
    QWidget* b = open("p54");
    ASSERT_NE(b, nullptr);
    auto* list = b->findChild<ComboBox*>("cbo");
    EXPECT_EQ(list->count(), 47);
    EXPECT_EQ(list->currentText(), "BF 200x10");
    EXPECT_EQ(label(b, "ovrzd"), "288.3 kN");
    EXPECT_EQ(label(b, "omycrd2"), "50.7 kNm");
    figureScreens(b, "p54", Outline::Unchecked);
}

}  // namespace
