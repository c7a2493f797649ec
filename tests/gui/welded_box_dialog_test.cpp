// The welded box dialog ("p23") as the user meets it: opened from the Profiles menu it makes
// the box the current section and designs it; the five plate boxes take typed values and
// refuse values outside their limits without storing them; the weld option recalculates and
// the main window's curve letters follow; the Picture button shows the explanation that a
// click hides; the figure toggles to scale.
#include <gtest/gtest.h>

#include <QApplication>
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

class WeldedBoxDialogTest : public testutil::ProgramWindowTest {
protected:
    InputBox* box(QWidget* d, const char* name) {
        auto* b = d->findChild<InputBox*>(name);
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // Counts the changes the session makes from now on (each stored value recalculates once).
    int& changes() {
        session->addRefresher(w.get(), [this] { ++changes_; });
        changes_ = 0;
        return changes_;
    }
    int changes_ = 0;
    // The steel of the hand values: S235.
    void chooseS235() {
        for (int16_t i = 0; i < int16_t(m.material.MaterialName.size()); ++i)
            if (m.material.MaterialName[i] == "S235") m.material.SteelGrade = i;
    }
};

// The new project's box 600x600, a 50, tw 10, tf 20 in S235 (hand values in the engine's tests):
// A = 35200 mm2, Wpl,y = 8.528E+6 mm3, S = 2.600 m2/m; classes N 4 (d/tw = 55.2 > 42),
// My 1, Mz 4 (the compressed web in uniform compression); My,Rd = 2004.1 kNm.
TEST_F(WeldedBoxDialogTest, OpeningDesignsTheBoxAndShowsItsValues) {
    m.profile.ProfileType = kHEA;
    chooseS235();
    QWidget* d = open("mnup23", "p23");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Box - Double symmetric");
    EXPECT_EQ(m.profile.ProfileType, kBox);
    EXPECT_FALSE(m.state.LastCalc.failed);
    EXPECT_EQ(label(d, "osta"), "35200 mm2");
    EXPECT_EQ(label(d, "ostwply"), "8.528E+6 mm3");
    EXPECT_EQ(label(d, "ostf"), "2.600 m2/m");
    EXPECT_EQ(label(d, "ostg"), "276.3 kg/m");
    EXPECT_EQ(label(d, "osectionclass"), "4/1/4");
    EXPECT_EQ(label(d, "omyd"), "2004.1 kNm");
    EXPECT_EQ(label(d, "ovzd"), "1519.6 kN");
    EXPECT_EQ(m.display->velkona.obeam, "Box 600x600x10x20");
    // The main window's button of the box is enabled and white while the dialog is open.
    QWidget* button = w->findChild<QWidget*>("p23i");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->property("backColor").toUInt(), 0xFFFFFFu);
    EXPECT_EQ(box(d, "isth")->text(), "600");
    EXPECT_EQ(box(d, "ista")->text(), "50");
    EXPECT_EQ(box(d, "isttf")->text(), "20.0");
    auto* yes = d->findChild<OptionButton*>("oweld0");
    ASSERT_NE(yes, nullptr);
    EXPECT_TRUE(yes->value());
    EXPECT_EQ(yes->toolTip(), "Based on Cold rolling");
    screen(d, "p23");

    auto* pic = d->findChild<PictureBox*>("pic1");
    QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(m.state.FigureScaleMode, 0);
    EXPECT_EQ(label(d, "figscale"), "Figure to scale");
    EXPECT_GT(testutil::PixelsOf(pic->image(), Qt::black), 100);
    screen(d, "p23_scale");
    QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(label(d, "figscale"), "Figure not to scale");
}

// b 600, tw 10: a must stay below b/2 - tw = 290.
TEST_F(WeldedBoxDialogTest, BoxesRefuseValuesOutsideTheirLimitsAndCycleWithEnter) {
    QWidget* d = open("mnup23", "p23");
    ASSERT_NE(d, nullptr);
    InputBox *h = box(d, "isth"), *b = box(d, "istb1"), *a = box(d, "ista"), *tw = box(d, "isttw"),
             *tf = box(d, "isttf");
    ASSERT_TRUE(h && b && a && tw && tf);
    RecordingResponder answers;
    ScopedMessageResponder scope(std::ref(answers));
    int& calculated = changes();

    type(a, "290");
    EXPECT_EQ(answers.texts(), QStringList{" a < b/2-tw "});
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(a->text(), "290");  // kept for correction
    EXPECT_EQ(m.dims.BoxA, 50);   // never stored
    EXPECT_EQ(calculated, 0);
    type(a, "289.9");
    EXPECT_FLOAT_EQ(m.dims.BoxA, 289.9f);
    EXPECT_GT(calculated, 0);
    EXPECT_TRUE(tw->hasFocus());  // a -> tw
    type(a, "-1");
    EXPECT_EQ(answers.texts().back(), " a >= 0 ");
    EXPECT_FLOAT_EQ(m.dims.BoxA, 289.9f);
    type(a, "50");

    // The other limits, each inclusive; a refused value keeps the stored one.
    struct Case {
        InputBox* box;
        const char *refused, *message, *accepted;
        float* stored;
        float before, after;
    } cases[] = {
        {h, "19", " h >= 20 ", "400", &m.dims.BoxH, 600, 400},
        {b, "4", " b >= 5 ", "500", &m.dims.BoxB, 600, 500},
        {tw, "0", " tw >= 0.1 ", "12", &m.dims.BoxTw, 10, 12},
        {tf, "0.05", " tf >= 0.1 ", "15", &m.dims.BoxTf, 20, 15},
    };
    for (const Case& c : cases) {
        type(c.box, c.refused);
        EXPECT_EQ(answers.texts().back(), c.message);
        EXPECT_EQ(*c.stored, c.before) << c.message;
        type(c.box, c.accepted);
        EXPECT_EQ(*c.stored, c.after) << c.message;
    }
    EXPECT_TRUE(h->hasFocus());  // tf -> h closes the cycle
    type(h, "400");
    EXPECT_TRUE(b->hasFocus());
    type(tw, "abc");
    EXPECT_EQ(answers.texts().back(), "Input string mismatch ");
    EXPECT_EQ(tw->text(), "abc");
    EXPECT_EQ(m.dims.BoxTw, 12);
    EXPECT_EQ(m.display->velkona.obeam, "Box 400x500x12x15");

    // A b below its limit from a project file leaves no width to test a against: an a that
    // does not fit sends the focus to b without a message and is not stored.
    type(tw, "12");
    m.dims.BoxB = 4;
    const auto said = answers.texts().size();
    type(a, "10");
    QTest::qWait(20);
    EXPECT_EQ(answers.texts().size(), said);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(m.dims.BoxA, 50);
}

// 400x400, a 0, tw = tf = 15: b/tf = h/tw = 26.7 < 30, so the weld decides the curve.
TEST_F(WeldedBoxDialogTest, WeldOptionRecalculatesAndTheMainWindowCurvesFollow) {
    m.dims.BoxH = 400, m.dims.BoxB = 400, m.dims.BoxA = 0, m.dims.BoxTw = 15, m.dims.BoxTf = 15;
    QWidget* d = open("mnup23", "p23");
    ASSERT_NE(d, nullptr);
    auto* yes = d->findChild<OptionButton*>("oweld0");
    auto* no = d->findChild<OptionButton*>("oweld1");
    ASSERT_TRUE(yes && no);
    auto* curveY = w->findChild<QLabel*>("obcy");
    ASSERT_NE(curveY, nullptr);
    EXPECT_EQ(curveY->text(), "c");
    int& calculated = changes();
    no->click();
    EXPECT_EQ(m.profile.BoxWeldOption, 1);
    EXPECT_GT(calculated, 0);
    EXPECT_EQ(curveY->text(), "b");
    EXPECT_EQ(w->findChild<QLabel*>("obcz")->text(), "b");
    yes->click();
    EXPECT_EQ(m.profile.BoxWeldOption, 0);
    EXPECT_EQ(curveY->text(), "c");
}

TEST_F(WeldedBoxDialogTest, PictureShowsTheExplanationAndAClickHidesIt) {
    QWidget* d = open("mnup23", "p23");
    ASSERT_NE(d, nullptr);
    auto* picbox = d->findChild<PictureBox*>("picbox");
    auto* button = d->findChild<CommandButton*>("Picture");
    ASSERT_TRUE(picbox && button);
    EXPECT_FALSE(picbox->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(picbox->isVisible());
    // Centred across the dialog, a little below the middle.
    EXPECT_EQ(picbox->x(), d->width() / 2 - picbox->width() / 2);
    EXPECT_EQ(picbox->y(), int(1.1 * (d->height() / 2 - picbox->height() / 2)));
    screen(d, "p23_picture");
    QTest::mouseClick(picbox, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(picbox->isVisible());
}

}  // namespace
