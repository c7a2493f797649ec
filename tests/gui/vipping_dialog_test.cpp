// The lateral-torsional buckling window, opened from the main window's LTB button on the new
// project (HEA 300 S355, L = 5 m, 10 kN/m on the top flange, pinned ends).
#include <algorithm>

#include <QApplication>
#include <QRegularExpression>

#include "model/profile_type.h"
#include "model/vbformat.h"
#include "common/held_ends_member.h"
#include "one_restraint_beam.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "stability_fixture.h"

using namespace velkona;

namespace {

class VippingTest : public StabilityWindowTest {
protected:
    QWidget* openLtb() { return open("cbuttlateral", "vipping"); }
    static bool enabled(QWidget* win, const char* name) { return in<QWidget>(win, name)->isEnabled(); }
    static bool visible(QWidget* win, const char* name) { return in<QWidget>(win, name)->isVisible(); }
    static bool checked(QWidget* win, const char* name) { return in<QAbstractButton>(win, name)->isChecked(); }
};

TEST_F(VippingTest, ShowsTheFactorsAndResistanceOfTheCalculation) {
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "Lateral Torsional Buckling parameters");
    // Uniform load on a simply supported span: C1 = 1.12, C2 = 0.45 (the standard tabulated
    // values); za = h/2 = 145 mm for a load on the top flange of the 290 mm deep section.
    // Class 3 flange (c/tf = 118.75/14 = 8.48 > 10 eps = 8.14): My,Rk/gammaM1 =
    // Wel 1259.3e3 * 355 / 1.0 = 447.06 kNm. Mcr = C1 pi^2 E Iz/L^2 (sqrt(Iw/Iz + L^2 G It/(pi^2 E Iz)
    // + (C2 za)^2) - C2 za) = 735.9 kNm (Iz 6310e4, It 85.17e4, Iw 1200e9, G = E/2.6);
    // lambdaLT = 0.7794; rolled curve b (alpha 0.34, lambda0 0.4, beta 0.75): chiLT = 0.82836;
    // f = 1 - 0.5 (1 - kc)(1 - 2 (lambdaLT - 0.8)^2) with kc = 1/sqrt(C1) = 0.9449: 0.97248;
    // Md,Rb = 0.82836/0.97248 * 447.06 = 380.8 kNm.
    EXPECT_EQ(text(v, "ic1"), "1.120");
    EXPECT_EQ(text(v, "ic2"), "0.450");
    EXPECT_EQ(text(v, "ic3"), "N/A");
    EXPECT_EQ(label(v, "ombrd"), "380.8 kNm");
    EXPECT_EQ(text(v, "iza"), "145");
    EXPECT_FALSE(visible(v, "beampart"));
    EXPECT_TRUE(visible(v, "Frame_loadlevel"));
    EXPECT_TRUE(checked(v, "loadl1"));
    EXPECT_FALSE(visible(v, "pic_za"));
    EXPECT_FALSE(enabled(v, "ic1"));

    // Load level 4 at za = 150 mm: Mcr = 727.3 kNm, lambdaLT = 0.7840, chiLT = 0.82588,
    // f = 0.97247: Md,Rb = 379.7 kNm.
    clickIn(v, "loadl4");
    EXPECT_EQ(m.member.LoadLevel, 4);
    EXPECT_TRUE(visible(v, "pic_za"));
    EXPECT_EQ(QApplication::focusWidget(), in<QWidget>(v, "iza"));
    typeEnter(v, "iza", "150");
    EXPECT_DOUBLE_EQ(m.member.Za, 150.0);
    EXPECT_EQ(label(v, "ombrd"), "379.7 kNm");
    EXPECT_EQ(QApplication::focusWidget(), in<QWidget>(v, "loadl4"));

    // One restraint at mid-span: the second half governs; no load level or hand-typed factors.
    auto* cbo = in<platform::ComboBox>(v, "cbo");
    cbo->setListIndex(1);
    QTest::qWait(0);
    EXPECT_EQ(m.member.LateralRestraintCount, 1);
    EXPECT_FALSE(visible(v, "Frame_loadlevel"));
    EXPECT_FALSE(visible(v, "framec"));
    EXPECT_FALSE(enabled(v, "ic1"));
    EXPECT_FALSE(enabled(v, "ic2"));
    EXPECT_EQ(text(v, "ic1"), "1.324");
    EXPECT_TRUE(visible(v, "beampart"));
    EXPECT_EQ(label(v, "beampart"), "(1L/2 - L)");

    cbo->setListIndex(0);
    QTest::qWait(0);
    EXPECT_TRUE(visible(v, "Frame_loadlevel"));
    EXPECT_TRUE(visible(v, "framec"));
}

// IPE 300, 8 m, both ends held (k = 0.5), equal end moments: the window's Mcr line names what
// enters, the closed form with C1 alone (no load, so neither C2 nor loads at a level), 1.05 x
// the held ends' solution. By hand, C1 = 1: over 4 m 159.58 kNm (167.56 with 1.05); with a
// restraint at mid-span, over 2 m 504.92 kNm (530.16), shown as the energy solution's 505.0
// (its mesh 1.3E-4 above the exact value). The segment reads "(1L/2 - L)".
TEST_F(VippingTest, HeldEndsUniformMomentNamesWhatEnters) {
    session->change([](Model& mm) { testutil::HeldEndsIpe300(mm, 0); });
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(visible(v, "mcrbasis"));
    EXPECT_EQ(label(v, "mcrbasis").toStdString(),
              "Mcr = 159.6 kNm: the energy solution of the member with both ends held against lateral bending and "
              "warping, below the 167.6 kNm of the closed form with C1");
    screen(v, "vipping_held_ends_uniform_moment");

    session->change([](Model& mm) { mm.member.LateralRestraintCount = 1; });
    v = openLtb();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(label(v, "beampart"), "(1L/2 - L)");
    // The restraint list shows the restraint the segment reads, though it changed while the
    // window was open.
    EXPECT_EQ(v->findChild<platform::ComboBox*>("cbo")->listIndex(), 1);
    EXPECT_EQ(label(v, "mcrbasis").toStdString(),
              "Mcr = 505.0 kNm: the energy solution of the segment with both ends held against lateral bending and "
              "warping, below the 530.2 kNm of the closed form with C1");
    screen(v, "vipping_held_ends_uniform_moment_segment");
}

// IPE 300 over 6 m with one lateral restraint and the load on the top flange: the dialog says
// why the governing segment's Mcr is not the closed form with the C1 shown. Closed form over
// 3 m with C1 = 1.3242: 1.3242 x 1390.5 kN x 180.38 mm = 332.1 kNm (332.2 from the section's
// unrounded values); the energy solution for the load 150 mm above the shear centre gives
// 300.4 kNm = 0.9043 x 332.2.
TEST_F(VippingTest, ShowsTheBasisOfASegmentMcr) {
    session->change([](Model& mm) { testutil::MakeOneRestraintIpe300(mm); });
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(v, "ic1"), "1.324");
    EXPECT_TRUE(visible(v, "mcrbasis"));
    const QString basis = label(v, "mcrbasis");
    EXPECT_TRUE(basis.contains("(the end-moment table gives 1.770)")) << basis.toStdString();
    EXPECT_TRUE(basis.contains("Load 150 mm above the shear centre, acting downward: Mcr = 0.9043 x 332.2 kNm (closed form) = 300.4 kNm"))
        << basis.toStdString();
    EXPECT_TRUE(basis.contains("C1,eff = 1.1975")) << basis.toStdString();
    screen(v, "vipping_mcr_basis");

    // No restraint: the whole member's three-factor formula, nothing to explain.
    session->change([](Model& mm) { mm.member.LateralRestraintCount = 0; });
    EXPECT_FALSE(visible(v, "mcrbasis"));
}

// The dialog says what the load level does with the load's direction: on the new project's
// HEA 300 the 10 kN/m on the top flange acts toward the shear centre (destabilising, Mcr =
// 735.9 kNm, Md,Rb = 380.8 kNm); on the bottom flange it acts away from it. Turned into an
// uplift, the load on the bottom flange is the mirror image of the first: the same Md,Rb.
TEST_F(VippingTest, SaysWhetherTheLoadLevelDestabilises) {
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(visible(v, "loadeffect"));
    EXPECT_EQ(label(v, "loadeffect"), "Load level: load on the top flange, acting downward: destabilising");
    EXPECT_EQ(label(v, "ombrd"), "380.8 kNm");
    clickIn(v, "loadl3");
    EXPECT_EQ(label(v, "loadeffect"), "Load level: load on the bottom flange, acting downward: stabilising");
    const QString stabilised = label(v, "ombrd");
    EXPECT_NE(stabilised, "380.8 kNm");
    session->change([](Model& mm) { mm.loads.UniformLoad[1] = -10; });
    EXPECT_EQ(label(v, "loadeffect"), "Load level: load on the bottom flange, acting upward: destabilising");
    EXPECT_EQ(label(v, "ombrd"), "380.8 kNm");
    screen(v, "vipping_load_effect");
    clickIn(v, "loadl1");
    EXPECT_EQ(label(v, "loadeffect"), "Load level: load on the top flange, acting upward: stabilising");
    EXPECT_EQ(label(v, "ombrd"), stabilised);
}

// Loads of both directions: the new project's 10 kN/m on the top flange with an uplift near
// each support. The dialog does not judge by the resultant (upward here) but by what the load
// level did to Mcr against the loads at the shear centre, and says that the whole member's Mcr
// is the energy solution's.
void UpliftNearEachSupport(Model& mm) {
    auto& l = mm.loads;
    const float L = mm.member.MemberLength;
    for (size_t i = 1; i <= 8; ++i) l.PointLoad[i] = 0;
    for (size_t i : {1u, 2u}) {
        l.PointLoad[i] = -0.7f * L * l.UniformLoad[1];
        l.PointLoadX[i] = i == 1 ? 0.05f * L : 0.95f * L;
        l.PointLoadIsMoment[i] = 0;
        l.PointLoadDir[i] = 1;
        l.PointLoadChecked[i] = true;
        l.PointLoadCase[i] = l.UniformLoadCase[1];
    }
}

TEST_F(VippingTest, LoadsOfBothDirectionsAreJudgedByTheEnergySolution) {
    session->change(UpliftNearEachSupport);
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(label(v, "loadeffect"), "Load level: load on the top flange, loads acting both ways: destabilising");
    const QString basis = label(v, "mcrbasis");
    EXPECT_TRUE(basis.contains("loads acting both ways: Mcr = ")) << basis.toStdString();
    EXPECT_TRUE(basis.contains("by the energy solution of the member with each load at its own place and direction"))
        << basis.toStdString();
    screen(v, "vipping_both_ways");
}

// The same loads with the ends held against lateral bending and warping (k = 0.5), on the
// bottom flange: the load level is judged by the energy solution of the member with both ends
// held, and the dialog says so.
TEST_F(VippingTest, LoadsOfBothDirectionsWithHeldEndsAreJudgedWithThoseEnds) {
    session->change(UpliftNearEachSupport);
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    clickIn(v, "latbuckl4");
    clickIn(v, "loadl3");
    EXPECT_FLOAT_EQ(m.member.LtbLengthFactor, 0.5f);
    const QString basis = label(v, "mcrbasis");
    EXPECT_TRUE(basis.contains("loads acting both ways: Mcr = ")) << basis.toStdString();
    EXPECT_TRUE(basis.contains("with both ends held against lateral bending and warping")) << basis.toStdString();
    screen(v, "vipping_both_ways_k050");
}

// The load-level pictures show the load the way it acts: the new project's 10 kN/m downward on
// the I section; as uplift (-10 kN/m) upward, and on a channel (UPE) the channel's pictures.
TEST_F(VippingTest, TheLoadLevelPicturesFollowTheLoadsWay) {
    const auto shows = [this](const char* button, const char* picture) {
        QWidget* v = w->windows().find("vipping");
        auto* b = in<QAbstractButton>(v, button);
        const QImage shown = b->icon().pixmap(b->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
        return shown == platform::Image(picture).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    ASSERT_NE(openLtb(), nullptr);
    EXPECT_TRUE(shows("loadl1", "pic_loadlevel_1"));
    w->windows().close("vipping");
    session->change([](Model& mm) { mm.loads.UniformLoad[1] = -10; });
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(shows("loadl1", "pic_loadlevel_1_up"));
    EXPECT_TRUE(shows("loadl3", "pic_loadlevel_3_up"));
    EXPECT_FALSE(shows("loadl1", "pic_loadlevel_1"));
    screen(v, "vipping_uplift");
    w->windows().close("vipping");
    session->change([](Model& mm) { mm.profile.ProfileType = kUPE; });
    v = openLtb();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(shows("loadl2", "pic_loadlevel_2_u_up"));
    screen(v, "vipping_uplift_channel");
}

// The dialog is as high as what it shows: hiding the load level and the hand-typed factors
// (a restraint) leaves no empty room under the OK button, showing them again brings the
// dialog back to its height.
TEST_F(VippingTest, TheDialogFollowsTheFramesItShows) {
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    QApplication::processEvents();
    auto* ok = in<QWidget>(v, "ok");
    const auto roomUnderOk = [v, ok] { return v->height() - ok->mapTo(v, QPoint(0, ok->height())).y(); };
    const int full = v->height();
    EXPECT_GE(roomUnderOk(), 0);
    EXPECT_LE(roomUnderOk(), 20);
    auto* cbo = in<platform::ComboBox>(v, "cbo");
    cbo->setListIndex(2);
    QApplication::processEvents();
    EXPECT_FALSE(visible(v, "Frame_loadlevel"));
    EXPECT_GE(roomUnderOk(), 0);
    EXPECT_LE(roomUnderOk(), 20);
    EXPECT_LT(v->height(), full - 100);
    screen(v, "vipping_restrained");
    cbo->setListIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(v->height(), full);
}

TEST_F(VippingTest, ManualFactorsStartFromTheCalculatedOnes) {
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    const std::string before = m.display->vipping.ombrd;
    clickIn(v, "Cfactor");
    EXPECT_TRUE(m.member.ManualCFactors);
    EXPECT_NEAR(m.member.ManualC1, 1.12, 1e-6);
    EXPECT_NEAR(m.member.ManualC2, 0.45, 1e-6);
    EXPECT_TRUE(enabled(v, "ic1"));
    EXPECT_TRUE(enabled(v, "ic2"));
    EXPECT_FALSE(enabled(v, "ic3"));  // only the single-symmetric I has C3
    EXPECT_EQ(QApplication::focusWidget(), in<QWidget>(v, "ic1"));
    EXPECT_EQ(text(v, "ic1"), "1.120");

    // Refused factors stay out of the model, nothing is calculated.
    answer();
    typeEnter(v, "ic1", "0.19");
    typeEnter(v, "ic1", "4.01");
    EXPECT_EQ(answers.texts(), (QStringList{" 0.2 <= C1i <= 4 ", " 0.2 <= C1i <= 4 "}));
    EXPECT_NEAR(m.member.ManualC1, 1.12, 1e-6);
    EXPECT_EQ(m.display->vipping.ombrd, before);

    // Accepted limits; the results follow the typed factors.
    in<QLineEdit>(v, "ic1")->setText("4");
    typeEnter(v, "ic1", "4");
    EXPECT_NEAR(m.member.ManualC1, 4.0, 1e-9);
    EXPECT_EQ(text(v, "ic1"), "4.000");
    EXPECT_EQ(QApplication::focusWidget(), in<QWidget>(v, "ic2"));
    typeEnter(v, "ic2", "0");
    EXPECT_EQ(m.member.ManualC2, 0.0);
    EXPECT_NE(m.display->vipping.ombrd, before);

    clickIn(v, "Cfactor");
    EXPECT_FALSE(m.member.ManualCFactors);
    EXPECT_FALSE(enabled(v, "ic1"));
    EXPECT_EQ(m.display->vipping.ombrd, before);
}

TEST_F(VippingTest, ManualFactorsAfterACalculationWithoutLtbSeedAUniformMoment) {
    session->change([](Model& mm) { mm.member.LtbCheckOn = 0; });
    ASSERT_EQ(m.design.C1, 0.0);
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    clickIn(v, "Cfactor");
    EXPECT_EQ(m.member.ManualC1, 1.0);
    EXPECT_EQ(m.member.ManualC2, 0.0);
    EXPECT_EQ(m.member.ManualC3, 0.0);
    EXPECT_EQ(text(v, "ic1"), "1.000");
    EXPECT_EQ(text(v, "ic2"), "0.000");
}

TEST_F(VippingTest, CantileverOffersTwoLengthsAndNoAlternativeC1) {
    clickIn(w.get(), "cbutt4");
    ASSERT_EQ(m.member.SupportCase, 4);
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(visible(v, "latbuckl1"));
    EXPECT_TRUE(visible(v, "latbuckl2"));
    EXPECT_FALSE(visible(v, "latbuckl3"));
    EXPECT_FALSE(visible(v, "latbuckl4"));
    EXPECT_FALSE(enabled(v, "C1factor"));
    clickIn(v, "latbuckl1");
    EXPECT_EQ(m.member.LtbLengthOption, 1);
    EXPECT_FLOAT_EQ(m.member.LtbLengthFactor, 2.0f);
}

// Choosing the cantilever gives the LTB length factor of its free tip, k = 2.0, whatever the
// support before had (0.7 or 0.5 picked in the window, options it does not offer); leaving it
// from k = 2.0 gives k = 1.0, which every other support's window offers. A held tip (k = 1.0,
// picked in the window) stays 1.0 on another support. The window marks the factor each time.
TEST_F(VippingTest, TheCantileverTakesTheFreeTipsFactorAndLeavesIt) {
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    // A click in a window activates it first, as the user's does. The LTB window beside the
    // main window shows the options of the support chosen there.
    const auto clickInWindow = [](QWidget* win, const std::string& button) {
        win->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(win));
        QTest::qWait(0);  // the activation's filling first
        clickIn(win, button.c_str());
    };
    const auto marked = [&] {
        for (int n = 1; n <= 4; ++n) {
            const std::string name = "latbuckl" + std::to_string(n);
            if (visible(v, name.c_str()) && checked(v, name.c_str())) return n;
        }
        return 0;
    };
    const auto support = [](int n) { return "cbutt" + std::to_string(n); };
    for (const int n : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(n);
        clickInWindow(w.get(), support(n));
        ASSERT_EQ(m.member.SupportCase, n);
        const int picked = n % 2 ? 3 : 4;  // k = 0.7 or 0.5
        clickInWindow(v, "latbuckl" + std::to_string(picked));
        EXPECT_FLOAT_EQ(m.member.LtbLengthFactor, picked == 3 ? 0.7f : 0.5f);
        clickInWindow(w.get(), "cbutt4");
        EXPECT_EQ(m.member.LtbLengthOption, 1);
        EXPECT_FLOAT_EQ(m.member.LtbLengthFactor, 2.0f);
        EXPECT_EQ(marked(), 1);
        if (n == 0) screen(v, "vipping_cantilever_free_tip");
        clickInWindow(w.get(), support(n));
        EXPECT_EQ(m.member.LtbLengthOption, 2);
        EXPECT_FLOAT_EQ(m.member.LtbLengthFactor, 1.0f);
        EXPECT_EQ(marked(), 2);
    }
    clickInWindow(w.get(), "cbutt4");
    clickInWindow(v, "latbuckl2");
    EXPECT_FLOAT_EQ(m.member.LtbLengthFactor, 1.0f);
    // Choosing the support the member has (the cantilever again) changes none of its factors:
    // the held tip's k = 1.0 stays.
    clickInWindow(w.get(), "cbutt4");
    EXPECT_FLOAT_EQ(m.member.LtbLengthFactor, 1.0f);
    EXPECT_EQ(m.member.LtbLengthOption, 2);
    EXPECT_EQ(marked(), 2);
    screen(w.get(), "main_window_cantilever_held_tip");
    clickInWindow(w.get(), "cbutt0");
    EXPECT_FLOAT_EQ(m.member.LtbLengthFactor, 1.0f);
    EXPECT_EQ(marked(), 2);
    // With the check off the cantilever is chosen all the same: ticked again, k = 2.0.
    clickInWindow(w.get(), "ch_vipp");
    ASSERT_EQ(m.member.LtbCheckOn, 0);
    clickInWindow(w.get(), "cbutt4");
    clickInWindow(w.get(), "ch_vipp");
    ASSERT_EQ(m.member.LtbCheckOn, 1);
    EXPECT_FLOAT_EQ(m.member.LtbLengthFactor, 2.0f);
}

TEST_F(VippingTest, GeneralCaseOnlyTypesKeepTheStoredMethod) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = kUPE;
        mm.member.LtbMethod = 3;
    });
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(enabled(v, "Curve3"));
    EXPECT_TRUE(checked(v, "Curve2"));
    EXPECT_EQ(m.member.LtbMethod, 3);
    EXPECT_EQ(m.design.LtbMethodUsed, 2);

    // The same for every section type that takes the general case only.
    clickIn(v, "ok");
    EXPECT_TRUE(waitFor([this] { return w->windows().find("vipping") == nullptr; }));
    for (int16_t type : {16, 28, 103, 51, 52, 53, 54, 55, 56}) {
        session->change([type](Model& mm) { mm.profile.ProfileType = type; });
        QWidget* shown = w->windows().show("vipping");
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(enabled(shown, "Curve3")) << type;
        EXPECT_TRUE(checked(shown, "Curve2")) << type;
        // The method the values take, as marked (55 has no family, so no calculation).
        if (type != 55) EXPECT_EQ(m.design.LtbMethodUsed, 2) << type;
        w->windows().close("vipping");
    }
    EXPECT_EQ(m.member.LtbMethod, 3);

    // Back on an I-section the user's method is there again.
    session->change([](Model& mm) { mm.profile.ProfileType = kHEA; });
    v = openLtb();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(enabled(v, "Curve3"));
    EXPECT_TRUE(checked(v, "Curve3"));
}

TEST_F(VippingTest, ActivationsKeepSevenRestraintEntriesAndCloseTheHelpPicture) {
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    auto* dialog = static_cast<QWidget*>(v);
    const int base = dialog->width();
    clickIn(v, "Command2");
    EXPECT_TRUE(visible(v, "picvipping"));
    EXPECT_GT(dialog->width(), base);
    screen(v, "vipping");
    for (int i = 0; i < 10; ++i) {
        w->activateWindow();
        QTest::qWait(20);
        w->windows().show("vipping");
        QTest::qWait(20);
    }
    // Returning from the main window ran the activation: the help picture is closed.
    EXPECT_TRUE(waitFor([v] { return !in<QWidget>(v, "picvipping")->isVisible(); }));
    EXPECT_EQ(in<QComboBox>(v, "cbo")->count(), 7);
    EXPECT_EQ(in<QComboBox>(v, "cbo")->currentText(), "0");
    EXPECT_EQ(dialog->width(), base);

    // A click on a help picture closes it and returns the dialog to its base width.
    clickIn(v, "Command1");
    EXPECT_TRUE(visible(v, "piclateralrestraint"));
    auto* picture = in<QWidget>(v, "piclateralrestraint");
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    EXPECT_FALSE(visible(v, "piclateralrestraint"));
    EXPECT_EQ(dialog->width(), base);
}

}  // namespace

// A cantilever carrying only a moment at its free end (HEA 240 S355, 3 m, k = 2, 20 kNm typed in
// the loads table at x = L): uniform moment and no transverse load, so the load level changes
// nothing and the window claims no stabilising or destabilising effect. Over kL = 6 m with
// C1 = 1: pi^2 E Iz/(kL)^2 = 1.5942e6 N, sqrt(Iw/Iz + (kL)^2 G It/(pi^2 E Iz)) = 181.42 mm,
// Mcr = 289.2 kNm on every load level. Class 2 (c/tf = 95.25/12 = 7.94 <= 10 eps = 8.14):
// My,Rk = Wpl,y fy = 744.6e3 x 355 = 264.3 kNm, lambdaLT = 0.9560, rolled curve b:
// phi = 0.9373, chiLT = 0.7264, kc = 1 (uniform moment): Md,Rb = 192.0 kNm.
// A HEA 240 member of that length on that support.
void Hea240(Model& mm, float length, int16_t support) {
    mm.profile.ProfileType = kHEA;
    mm.profile.RowHEA = 7;  // HEA 240
    mm.member.MemberLength = length;
    mm.member.SupportCase = support;
}

TEST_F(VippingTest, ACantileverTipMomentAloneHasNoLoadLevelEffect) {
    session->change([](Model& mm) {
        Hea240(mm, 3.0f, 4);
        auto& l = mm.loads;
        l.UniformLoad = {};
        l.PointLoad = {};
        l.PointLoad[1] = 20;
        l.PointLoadX[1] = 3.0f;
        l.PointLoadIsMoment[1] = 1;
        l.PointLoadDir[1] = 1;
        l.PointLoadChecked[1] = true;
    });
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    clickIn(v, "latbuckl1");
    ASSERT_FLOAT_EQ(m.member.LtbLengthFactor, 2.0f);
    const QString resistance = label(v, "ombrd");
    EXPECT_EQ(resistance, "192.0 kNm");
    for (const char* level : {"loadl1", "loadl2", "loadl3"}) {
        clickIn(v, level);
        SCOPED_TRACE(level);
        EXPECT_NEAR(m.design.Mcr / 1e6, 289.2, 0.3);
        EXPECT_EQ(label(v, "ombrd"), resistance);
        const QString effect = label(v, "loadeffect");
        EXPECT_TRUE(effect.endsWith(": no effect") && !effect.contains("stabilising")) << effect.toStdString();
    }
    clickIn(v, "loadl1");
    screen(v, "vipping_cantilever_tip_moment");
}

// The event loop lays an open window out again when its text grows: waited for, not for a
// fixed time, which a loaded machine overran (a wrapped line was read one row short).
// The assertions that follow say whether it came.
static void WaitForLinesInSight(const QLabel* line) {
    (void)QTest::qWaitFor([&] { return line->height() >= line->heightForWidth(line->width()); }, 2000);
}

// A typed factor whose tables would give more than the factor below it that the window offers:
// HEA 240 fixed at both ends, 6 m, 10 kN/m on the top flange, k = 0.55 from a project file.
// The window says that Mcr is that of k = 0.5 (344.4 kNm by hand, ltb_length_factor_test) and
// why. Typed with more decimals than the steps the bounds read, k = 0.555 takes what k = 0.55
// and 0.56 take, in proportion (both the 344.4 kNm of k = 0.5), and the window says so whole,
// the line wrapped within the window.
TEST_F(VippingTest, SaysWhenAFactorBelowBoundsMcr) {
    const struct {
        float k;
        const char *starts, *ends, *picture;
    } cases[] = {
        {0.55f, "Mcr = 344.4 kNm: that of the same member with k = 0.50, whose ends are held more, below the ",
         " kNm that the factors for k = 0.55 give", "vipping_bound_by_smaller_factor"},
        {0.555f,
         "Mcr = 344.4 kNm: between the 344.4 kNm of the same member with k = 0.55 and the 344.4 kNm with k = 0.56, "
         "in proportion to k; the factors for k = 0.555 give ",
         " kNm", "vipping_between_two_factors"},
    };
    QWidget* v = nullptr;  // the open window follows each change
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        session->change([&](Model& mm) {
            Hea240(mm, 6.0f, 2);
            mm.member.LtbLengthFactor = c.k;
        });
        if (!v) v = openLtb();
        ASSERT_NE(v, nullptr);
        const auto* line = in<QLabel>(v, "mcrbasis");
        WaitForLinesInSight(line);
        const QString basis = label(v, "mcrbasis");
        EXPECT_TRUE(visible(v, "mcrbasis"));
        EXPECT_TRUE(basis.startsWith(c.starts)) << basis.toStdString();
        EXPECT_TRUE(basis.endsWith(c.ends)) << basis.toStdString();
        EXPECT_GE(line->height(), line->heightForWidth(line->width()));  // each line of it in sight
        screen(v, c.picture);
    }
}

// A single-symmetric I of the new project's S355 (h 600, top flange 300x12, bottom 400x20, web
// 12) 1 m long under end moments -600 and +597 kNm: My,Rd 1049.4 kNm with the wide bottom flange
// in compression, 1040.5 kNm (class 4) with the narrow top flange; chi_LT = 1 over 1 m. The
// sagging 597/1040.5 = 0.574 governs the hogging 600/1049.4 = 0.572: the window reads it and
// says so, with its Mcr read from the whole diagram's.
TEST_F(VippingTest, NamesTheSignOfTheMomentThatGoverns) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = kWeldedISingleSym;
        auto& s = mm.dims;
        s.MonoIH = 600, s.MonoIB1 = 300, s.MonoIB2 = 400, s.MonoITw = 12, s.MonoITf1 = 12, s.MonoITf2 = 20;
        mm.member.MemberLength = 1;
        mm.member.SupportCase = 0;
        mm.member.LtbCheckOn = 1;
        mm.member.LateralRestraintCount = 0;
        mm.member.LtbLengthFactor = 1;
        auto& l = mm.loads;
        l.LoadInputMode = 0;
        l.EndForceN = 0;
        l.EndMy[1] = -600;
        l.EndMy[2] = 597;
        l.EndMz = {};
        l.EndVy = {};
        l.EndVz = {};
    });
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    const auto* line = in<QLabel>(v, "mcrbasis");
    WaitForLinesInSight(line);
    const QString basis = label(v, "mcrbasis");
    EXPECT_TRUE(visible(v, "mcrbasis"));
    EXPECT_TRUE(basis.startsWith("Moments of both signs, each with its own resistance, modulus and Mcr: the sagging "
                                 "moment governs\nMcr = "))
        << basis.toStdString();
    // The moments take the decimals that make the shown product the shown result.
    EXPECT_TRUE(basis.contains(QRegularExpression(" x 597\\.0+/600\\.0+ = "))) << basis.toStdString();
    EXPECT_TRUE(basis.endsWith("kNm: the critical factor of the whole diagram, its Mcr at its largest moment, read "
                               "against its sagging moment"))
        << basis.toStdString();
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    screen(v, "vipping_moment_signs");
    screen(w.get(), "main_moment_signs");
}

// The new project's plate 600 x 10 with a flat bar 200 x 10 (S355) under its sagging load: its
// stiffener is in tension over the whole length, and the window says why there is no Mcr.
// With the load upward (hogging) the flat bar's tip is in compression, class 4, and Mcr is the
// stiffener's buckling stress times that side's smaller effective modulus, to the bar's tip:
// the window names it as the plate window does, Weff,yb with the bottom flange (the bar) in
// compression, and shows its value.
TEST_F(VippingTest, APlateNamesTheModulusOfItsMcr) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = kPlateFlatBar;
        mm.member.LtbCheckOn = 1;
    });
    ASSERT_GT(m.analysis.MyEdGov, 0);
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    const auto* line = in<QLabel>(v, "mcrbasis");
    WaitForLinesInSight(line);
    EXPECT_EQ(label(v, "mcrbasis").toStdString(),
              "No lateral-torsional buckling: no hogging moment compresses the stiffener's free edge");
    screen(v, "vipping_plate_sagging");

    session->change([](Model& mm) {
        for (auto& q : mm.loads.UniformLoad) q = -q;
        for (auto& p : mm.loads.PointLoad) p = -p;
    });
    ASSERT_LT(m.analysis.MyEdGov, 0);
    ASSERT_EQ(m.design.ClassMyBot, 4);
    WaitForLinesInSight(line);
    const QString basis = label(v, "mcrbasis");
    EXPECT_TRUE(basis.startsWith("The largest hogging moment, the one that compresses the stiffener's free edge\n"
                                 "Mcr = sigma,cr x Weff,yb (bottom flange in compression) = "))
        << basis.toStdString();
    const float shown = std::min(m.design.WeffyTopBot, m.design.WeffyBotBot);
    EXPECT_TRUE(basis.contains(" N/mm2 x " + QString::fromStdString(vb::Format(shown, "0.000E+0")) + " mm3 = "))
        << basis.toStdString();
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    // No moment factor enters that Mcr: the window shows none and offers none to type, as its
    // line says ("no C1").
    EXPECT_TRUE(basis.endsWith("no C1")) << basis.toStdString();
    for (const char* name : {"ic1", "ic2", "ic3", "c1label", "c2label", "c3label", "framec"})
        EXPECT_FALSE(visible(v, name)) << name;
    screen(v, "vipping_plate_modulus");
    // An I-section's Mcr takes them again.
    session->change([](Model& mm) { mm.profile.ProfileType = kHEA; });
    for (const char* name : {"ic1", "ic2", "ic3", "c1label", "framec"}) EXPECT_TRUE(visible(v, name)) << name;
    EXPECT_EQ(in<QLineEdit>(v, "ic1")->text().toStdString(), vb::Format(m.design.C1, "0.000"));
}

// A single-symmetric I whose closed-form Mcr lies above the energy solution with the Wagner term
// (I 470 x 150/360 x 20 x 18/32, 6 m pinned, its load on the bottom flange): the window says that
// Mcr is the energy solution and which closed form it stands below, in lines read whole.
TEST_F(VippingTest, ASingleSymmetricIShowsItsEnergyBoundOfMcr) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = kWeldedISingleSym;
        auto& s = mm.dims;
        s.MonoIH = 470, s.MonoIB1 = 150, s.MonoITf1 = 18, s.MonoIB2 = 360, s.MonoITf2 = 32, s.MonoITw = 20;
        mm.member.MemberLength = 6;
        mm.member.LtbCheckOn = 1;
        mm.member.LoadLevel = 3;
        mm.loads.UniformLoad[1] = 30;
    });
    QWidget* v = openLtb();
    ASSERT_NE(v, nullptr);
    const auto* line = in<QLabel>(v, "mcrbasis");
    WaitForLinesInSight(line);
    const QString basis = label(v, "mcrbasis");
    EXPECT_TRUE(basis.contains("kNm: the energy solution of the member with its loads at their level and the Wagner term"))
        << basis.toStdString();
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    screen(v, "vipping_mono_energy_bound");
}

