// The dialog of the box with unequal flanges ("p27") as the user meets it: opened from the
// Profiles menu it designs the box and shows its values; b1 wider than b2 moves the webs in
// (" c adjusted "), and so does b2 narrower than b1; b2 must reach c + tw; refused values are not stored and the box stays
// green; the figure toggles to scale.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>

#include "gui_test_util.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "platform/input_box.h"
#include "platform/messages.h"
#include "platform/picture_box.h"
#include "program_window_fixture.h"

using namespace velkona;
using namespace velkona::platform;

namespace {

using WeldedUnequalBoxDialogTest = testutil::ProgramWindowTest;

TEST_F(WeldedUnequalBoxDialogTest, OpeningDesignsTheBoxAndShowsItsValues) {
    m.profile.ProfileType = kHEA;
    QWidget* d = open("mnup27", "p27");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "BOX - Non symmetric flanges");
    EXPECT_EQ(m.profile.ProfileType, kBoxNonSym);
    EXPECT_FALSE(m.state.LastCalc.failed);
    // The new project's box, fy 235: A = 35200 mm2, Iy = 2.312E+9, Wpl = 8.528E+6, class 1 both
    // ways, My,Rd = 8.528E+6*235 = 2004.1 kNm.
    EXPECT_EQ(label(d, "osta"), "35200 mm2");
    EXPECT_EQ(label(d, "ostiy"), "2.312E+9 mm4");
    EXPECT_EQ(label(d, "ostwply"), "8.528E+6 mm3");
    EXPECT_EQ(label(d, "ostezel"), "300.0 mm (elastic)");
    EXPECT_EQ(label(d, "ostg"), "276.3 kg/m");
    EXPECT_EQ(label(d, "osectionclass2"), "1");
    EXPECT_EQ(label(d, "osectionclass1"), "1");
    EXPECT_FALSE(label(d, "ovrzd").isEmpty());  // from the check, shown after it
    EXPECT_EQ(d->findChild<InputBox*>("istc")->text(), "25");
    EXPECT_EQ(d->findChild<InputBox*>("isttf1")->text(), "20.0");
    screen(d, "p27");
    auto* pic = d->findChild<PictureBox*>("pic1");
    QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(label(d, "figscale"), "Figure to scale");
    EXPECT_GT(testutil::PixelsOf(pic->image(), Qt::black), 100);
    screen(d, "p27_scale");
    QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(label(d, "figscale"), "Figure not to scale");
}

TEST_F(WeldedUnequalBoxDialogTest, BoxesTestTheirLimitsAndTheWebsFollowAWideTopFlange) {
    QWidget* d = open("p27");
    ASSERT_NE(d, nullptr);
    auto* b1 = d->findChild<InputBox*>("istb1");
    auto* b2 = d->findChild<InputBox*>("istb2");
    auto* c = d->findChild<InputBox*>("istc");
    auto* tw = d->findChild<InputBox*>("isttw");
    auto* tf2 = d->findChild<InputBox*>("isttf2");
    auto* h = d->findChild<InputBox*>("isth");
    ASSERT_TRUE(b1 && b2 && c && tw && tf2 && h);
    RecordingResponder answers;
    ScopedMessageResponder scope(std::ref(answers));

    // b2 600, c 25: b1 700 puts the webs at least (700 - 600)/2 = 50 in.
    type(b1, "700");
    EXPECT_EQ(answers.texts(), QStringList{" c adjusted "});
    EXPECT_FLOAT_EQ(m.dims.Box2B1, 700);
    EXPECT_FLOAT_EQ(m.dims.Box2C, 50);
    EXPECT_EQ(c->text(), "50");
    EXPECT_FALSE(m.state.LastCalc.failed);
    EXPECT_EQ(m.display->velkona.obeam, "Box 600x700/600x10x20/20 (Single sym)");
    // c 60 already reaches: no message.
    type(c, "60");
    type(b1, "700");
    EXPECT_EQ(answers.texts().size(), 1);
    EXPECT_FLOAT_EQ(m.dims.Box2C, 60);

    // b1 at most b2 must be 20 or more; above b2 it has no minimum.
    type(b1, "15");
    EXPECT_EQ(answers.texts().last(), " b1 >= 20 ");
    EXPECT_FLOAT_EQ(m.dims.Box2B1, 700);
    EXPECT_TRUE(b1->hasFocus());
    EXPECT_TRUE(b1->isHighlighted());
    type(b1, "600");

    // c 25 + tw 10: b2 from 35; and the webs, 25 in from the edges of b1 600, stand on the
    // bottom flange only when it is at least 600 - 2*25 = 550 wide.
    type(c, "25");
    type(b2, "34");
    EXPECT_EQ(answers.texts().last(), " b2 >= (a+tw) ");
    EXPECT_FLOAT_EQ(m.dims.Box2B2, 600);  // not stored
    EXPECT_TRUE(b2->hasFocus());
    EXPECT_TRUE(b2->isHighlighted());  // a refused box stays green
    EXPECT_EQ(b2->text(), "34");
    type(b2, "550");
    EXPECT_FLOAT_EQ(m.dims.Box2B2, 550);
    EXPECT_EQ(answers.texts().size(), 3);  // c 25 reaches: no message
    EXPECT_FALSE(b2->isHighlighted());
    EXPECT_TRUE(c->hasFocus());  // b2 -> c
    // Narrower still: the webs move in to (600 - 540)/2 = 30, as for a wider b1.
    type(b2, "540");
    EXPECT_EQ(answers.texts().last(), " c adjusted ");
    EXPECT_FLOAT_EQ(m.dims.Box2C, 30);
    EXPECT_EQ(c->text(), "30");

    type(tw, "abc");
    EXPECT_EQ(answers.texts().last(), "Input string mismatch ");
    EXPECT_FLOAT_EQ(m.dims.Box2Tw, 10);
    EXPECT_TRUE(tw->isHighlighted());
    type(tw, "0");
    EXPECT_EQ(answers.texts().last(), " tw >= 0.1 ");
    EXPECT_FLOAT_EQ(m.dims.Box2Tw, 10);  // neither stored nor replaced by 0.1
    type(tw, "12");
    type(tf2, "25");
    EXPECT_TRUE(h->hasFocus());  // tf2 -> h closes the cycle
    EXPECT_EQ(answers.texts().size(), 6);
}

// The box of a sweep's finding: h 546, b1 1000, b2 366, tw 8, tf 14. The webs must stand on
// the bottom flange: c at least (1000 - 366)/2 = 317. Typed b2 (under b1 600) and then b1 move
// c out to 117 and 317; a c typed below 317 afterwards is refused with its limit, not stored.
TEST_F(WeldedUnequalBoxDialogTest, TheCBoxKeepsTheWebsOnTheBottomFlange) {
    QWidget* d = open("p27");
    ASSERT_NE(d, nullptr);
    auto* c = d->findChild<InputBox*>("istc");
    RecordingResponder answers;
    ScopedMessageResponder scope(std::ref(answers));
    const std::pair<const char*, const char*> typed[] = {{"isth", "546"}, {"isttw", "8"}, {"isttf1", "14"},
                                                        {"isttf2", "14"}, {"istb2", "366"}, {"istb1", "1000"}};
    for (const auto& [box, text] : typed) type(d->findChild<InputBox*>(box), text);
    EXPECT_EQ(answers.texts(), (QStringList{" c adjusted ", " c adjusted "}));
    EXPECT_FLOAT_EQ(m.dims.Box2C, 317);
    type(c, "15");
    EXPECT_EQ(answers.texts().last(), " c >= (b1-b2)/2 = 317 ");
    EXPECT_FLOAT_EQ(m.dims.Box2C, 317);  // not stored
    EXPECT_TRUE(c->hasFocus());
    screen(d, "p27_c_refused");
    type(c, "316.9");
    EXPECT_EQ(answers.texts().last(), " c >= (b1-b2)/2 = 317 ");
    type(c, "317");
    EXPECT_FLOAT_EQ(m.dims.Box2C, 317);
    EXPECT_FALSE(m.state.LastCalc.failed) << m.state.LastCalc.cause;
    // b2 < b1: below c 0 the plain limit speaks.
    type(c, "-1");
    EXPECT_EQ(answers.texts().last(), " c >= 0 ");
}

}  // namespace

// The shear resistance the dialog and the sheet show is the one the shear check took, also
// for a member without shear. The new project's box (h 600, b1 600, tf 20) in S235 typed with
// b2 366, c 150 and tw 8, L = 10 m, by hand (EN 1993-1-5, 5.2-5.4, eta 1.2, gM1 1.0):
//   hw = 600 - 2*20 = 560, lambda_w = 560/(86.4*8) = 0.8102 > 0.83/1.2, chi_w = 0.83/0.8102
//   = 1.0245, Vbw = 2*560*8*1.0245*235/sqrt(3) = 1245.4 kN;
//   flanges: bf = 366 (the smaller flange 366 x 20), c = 10000*(0.25 + 1.6*366*20^2/(8*560^2))
//   = 3433.7 mm, Vbf = 366*20^2*235/3433.7 = 10.02 kN * (1 - (MEd/Mf,Rd)^2),
//   Mf,Rd = 366*20*(600 - 20)*235 = 997.7 kNm.
// A cantilever under 16 kN/m (G, *1.35): at the root VEd = 216.0 kN and MEd = 1080 kNm above
// Mf,Rd, so the line takes Vb,Rd = 1245.4 kN there (the stations near the free end would give
// 1255.4). With the axial load alone no station has shear and MEd = 0: 1245.4 + 10.0 = 1255.4.
TEST_F(WeldedUnequalBoxDialogTest, TheShearResistanceShownIsTheOneTheCheckTook) {
    QWidget* d = open("mnup27", "p27");
    ASSERT_NE(d, nullptr);
    RecordingResponder answers;
    ScopedMessageResponder scope(std::ref(answers));
    // c first: the webs then stand on the narrower bottom flange as it is typed.
    type(d->findChild<InputBox*>("istc"), "150");
    type(d->findChild<InputBox*>("istb2"), "366");
    type(d->findChild<InputBox*>("isttw"), "8");
    EXPECT_TRUE(answers.texts().isEmpty()) << answers.texts().join("|").toStdString();
    ASSERT_FLOAT_EQ(m.dims.Box2B2, 366);
    ASSERT_FLOAT_EQ(m.dims.Box2C, 150);
    ASSERT_FLOAT_EQ(m.dims.Box2Tw, 8);

    struct Case {
        const char* name;
        float load;  // kN/m
        const char* resistance;
        const char* line;  // the shear line's values, empty without shear
    };
    const Case cases[] = {{"cantilever", 16, "1245.4 kN", "216.0/1245.4 = "}, {"no shear", 0, "1255.4 kN", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->change([&](Model& mm) {
            mm.material.SteelGrade = 0;  // S235
            mm.member.SupportCase = 4;
            mm.member.MemberLength = 10;
            mm.loads.UniformLoad[1] = c.load;
        });
        ASSERT_FALSE(m.state.LastCalc.failed) << m.state.LastCalc.cause;
        EXPECT_EQ(m.checks.SectionText3[2], c.line);
        EXPECT_EQ(label(d, "ovrzd"), c.resistance);
        EXPECT_EQ(m.display->P27.Ovrzd, c.resistance);  // what the sheet prints
    }
    screen(d, "p27_shear_resistance");
}
