// The flat-bar and tube dialogs ("p28", "p31") as the user meets them: opened from the
// Profiles menu they make their section current and design it; the two boxes take typed
// values, refuse values below their limits (and a tube wall beyond the centre) without
// storing them, and alternate with Enter; the tube's manufacture changes the buckling curve.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>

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

// A value the box refuses, its message, and the value typed over it to go on.
struct Refused {
    InputBox* box;
    const char *text, *message, *fix;
};

class BarDialogsTest : public testutil::ProgramWindowTest {
protected:
    int& changes() {
        session->addRefresher(w.get(), [this] { ++changes_; });
        changes_ = 0;
        return changes_;
    }
    int changes_ = 0;

    // The box refuses the text: its message, the focus back, the text kept, the model as it
    // was (`kept`) and nothing calculated; then the value typed over it goes on.
    void expectRefused(const Refused& r, RecordingResponder& answers, int& calculated,
                       const std::function<bool()>& kept) {
        SCOPED_TRACE(r.text);
        r.box->setFocus();  // leaving the other box stores its value: not counted here
        calculated = 0;
        type(r.box, r.text);
        ASSERT_FALSE(answers.texts().isEmpty());
        EXPECT_EQ(answers.texts().back(), r.message);
        EXPECT_TRUE(r.box->hasFocus());
        EXPECT_EQ(r.box->text(), r.text);
        EXPECT_TRUE(kept());
        EXPECT_EQ(calculated, 0);
        type(r.box, r.fix);
    }

    // The figure to scale has drawn something; both pictures go to build/screens.
    void screens(QWidget* d, const QString& name) {
        screen(d, name);
        auto* pic = d->findChild<PictureBox*>("pic1");
        QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(50, 50));
        EXPECT_EQ(m.state.FigureScaleMode, 0);
        EXPECT_EQ(label(d, "figscale"), "Figure to scale");
        EXPECT_GT(testutil::PixelsOf(pic->image(), Qt::black), 100);
        screen(d, name + "_scale");
        QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(50, 50));
    }
};

// Flat bar 150 x 12 of the new project (S355): A = 1800 mm2, Npl = 1800 * 355 = 639.0 kN.
TEST_F(BarDialogsTest, FlatbarShowsItsValuesAndRefusesHeightsAndThicknessesBelowTheLimits) {
    m.profile.ProfileType = kHEA;
    QWidget* d = open("mnup28", "p28");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Flatbar");
    EXPECT_EQ(m.profile.ProfileType, kFlatBar);
    EXPECT_EQ(label(d, "osta"), "1800 mm2");
    EXPECT_EQ(label(d, "ostiy"), "3.375E+6 mm4");
    EXPECT_EQ(label(d, "osectionclass"), "1/1 N/My");
    EXPECT_EQ(label(d, "ontd"), "639.0 kN");
    EXPECT_EQ(label(d, "ostg"), "14.1 kg/m");
    EXPECT_EQ(m.display->velkona.obeam, "Fb 150x12");
    screens(d, "p28");

    auto* h = d->findChild<InputBox*>("isth");
    auto* t = d->findChild<InputBox*>("isttw");
    ASSERT_TRUE(h && t);
    EXPECT_EQ(h->text(), "150");
    EXPECT_EQ(t->text(), "12.0");
    RecordingResponder answers;
    ScopedMessageResponder scope(std::ref(answers));

    type(h, "150.6");  // stored as typed, shown by the format
    EXPECT_FLOAT_EQ(m.dims.FlatbarH, 150.6f);
    EXPECT_EQ(h->text(), "151");
    EXPECT_TRUE(t->hasFocus());
    type(t, "12");
    EXPECT_TRUE(h->hasFocus());
    type(h, "150");

    int& calculated = changes();
    const Refused refused[] = {{h, "4.9", " h >= 5 ", "150"}, {t, "0.04", " tw >= 0.1 ", "12"},
                               {t, "abc", "Input string mismatch ", "12"}};
    for (const Refused& r : refused)
        expectRefused(r, answers, calculated, [this] { return m.dims.FlatbarH == 150 && m.dims.FlatbarT == 12; });
    type(t, "1,5");
    EXPECT_FLOAT_EQ(m.dims.FlatbarT, 1.5f);
    EXPECT_GT(calculated, 0);
}

// Tube 300 x 10 of the new project (S355): d/t = 30 <= 50 * 235/355 = 33.1: class 1. d 300, t 3:
// d/t = 100 > 90: class 4, shown by the dialog while the calculation ends with its error.
TEST_F(BarDialogsTest, TubeBoxesManufactureAndClassFour) {
    QWidget* d = open("mnup31", "p31");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Tube");
    EXPECT_EQ(m.profile.ProfileType, kTube);
    EXPECT_FALSE(m.state.LastCalc.failed);
    EXPECT_EQ(label(d, "osectionclass"), "1");
    EXPECT_EQ(m.display->velkona.obeam, "Tube 300x10");
    auto* hot = d->findChild<OptionButton*>("opthot");
    auto* cold = d->findChild<OptionButton*>("optcold");
    ASSERT_TRUE(hot && cold);
    EXPECT_TRUE(hot->value());
    screens(d, "p31");

    auto* dia = d->findChild<InputBox*>("istd");
    auto* t = d->findChild<InputBox*>("isttw");
    ASSERT_TRUE(dia && t);
    EXPECT_EQ(dia->text(), "300.0");
    RecordingResponder answers;
    ScopedMessageResponder scope(std::ref(answers));
    int& calculated = changes();
    const Refused refused[] = {{dia, "19.99", " d >= 20 ", "300"}, {t, "0.04", " tw >= 0.1 ", "10"},
                               {t, "200", " tw <= d/2 ", "10"}, {dia, "abc", "Input string mismatch ", "300"}};
    for (const Refused& r : refused)
        expectRefused(r, answers, calculated, [this] { return m.dims.TubeD == 300 && m.dims.TubeT == 10; });

    type(dia, "20");  // t = d/2: a solid bar, pi/4 20^2 = 314.2 mm2
    EXPECT_EQ(m.dims.TubeD, 20);
    EXPECT_TRUE(t->hasFocus());
    EXPECT_EQ(label(d, "osta"), "314 mm2");
    type(t, "15");
    EXPECT_EQ(answers.texts().back(), " tw <= d/2 ");
    EXPECT_EQ(m.dims.TubeT, 10);
    type(t, "10");
    type(dia, "300");
    type(t, "15");
    type(dia, "25");
    EXPECT_EQ(answers.texts().back(), " d >= 2*tw ");
    EXPECT_EQ(m.dims.TubeD, 300);
    type(dia, "300");
    type(t, "10");

    const QString nrd = label(d, "ontd");
    cold->click();
    EXPECT_EQ(m.profile.TubeHotFinished, 0);
    EXPECT_EQ(m.design.CurveY, "c");
    EXPECT_EQ(label(d, "ontd"), nrd);

    type(t, "3");
    EXPECT_EQ(label(d, "osectionclass"), "4");
    EXPECT_TRUE(m.display->velkona.ErrorVisible);
    EXPECT_EQ(m.display->velkona.ErrorText, " Calculation Error. Class 4 tube: d/t above 90 eps^2 (EN 1993-1-6). ");
}

}  // namespace
