// The HSQ dialogs (p24, p25) as the user meets them: the height box that holds h - tf2, the
// limits that depend on other dimensions, the load box and its options, the class-3 web
// upgrade, the explanation picture and the pop-up menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "gui_test_util.h"
#include "model/display/display.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/input_box.h"
#include "platform/messages.h"
#include "platform/picture_box.h"
#include "program_window_fixture.h"

using namespace velkona;
using namespace velkona::platform;

namespace {

class HsqDialogTest : public testutil::ProgramWindowTest {
protected:
    QWidget* open(const char* kind) {
        w->windows().show(kind);
        QWidget* d = w->windows().find(kind);
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }, 2000));
        return d;
    }
    // Types `text` into box `name` of `d` and leaves it with Enter.
    static void type(QWidget* d, const char* name, const QString& text) {
        auto* box = d->findChild<InputBox*>(name);
        ASSERT_NE(box, nullptr) << name;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_F(HsqDialogTest, FigureBoxKeepsTheFiguresDesignSizeBesideTheTallerPanel) {
    // The figure is drawn for a box of 3405 x 3420 twips (227 x 228 pixels at 96 dpi), as in
    // every profile dialog; the HSQ panel with its option frames is taller, and the frames
    // below start under the panel.
    for (const char* kind : {"p24", "p25"}) {
        SCOPED_TRACE(kind);
        QWidget* d = open(kind);
        ASSERT_NE(d, nullptr);
        auto* pic = d->findChild<PictureBox*>("pic1");
        auto* fr2 = d->findChild<QWidget*>("fr2");
        auto* fr3 = d->findChild<QWidget*>("fr3");
        ASSERT_TRUE(pic && fr2 && fr3);
        EXPECT_EQ(pic->size(), QSize(TwipsToPixelsX(3405), TwipsToPixelsY(3420)));
        EXPECT_GE(fr2->height(), TwipsToPixelsY(4380));
        EXPECT_GT(fr3->y(), fr2->geometry().bottom());
        EXPECT_LE(d->findChild<QWidget*>("fr4")->geometry().bottom(), d->height());
    }
}

TEST_F(HsqDialogTest, SymmetricDialogStoresHeightsAndRefusesWhatNoSectionHas) {
    QWidget* d = open("p24");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(m.profile.ProfileType, 24);
    EXPECT_EQ(d->windowTitle(), "HSQ -  symmetric flanges");
    EXPECT_EQ(label(d, "osta"), "18948 mm2");
    EXPECT_EQ(label(d, "omycrd2").left(5), "857.0");
    EXPECT_EQ(label(d, "ovrzd"), "823.4 kN");
    figureScreens(d, "p24", Outline::Drawn);

    RecordingResponder answers;
    ScopedMessageResponder scope(std::ref(answers));
    type(d, "isth", "285");
    EXPECT_FLOAT_EQ(m.dims.HsqH, 300);
    type(d, "isth", "15");
    EXPECT_EQ(answers.texts(), QStringList{" h >= 20 "});
    EXPECT_FLOAT_EQ(m.dims.HsqH, 300);
    type(d, "isth", "285");

    // b1 300, tw 6: the webs stand on the bottom flange from b2 = 312.
    type(d, "istb2", "311");
    EXPECT_EQ(answers.texts().last(), " b2 >= b1+2*tw ");
    EXPECT_FLOAT_EQ(m.dims.HsqB2, 540);
    type(d, "istb2", "312");
    EXPECT_FLOAT_EQ(m.dims.HsqB2, 312);
    // ... and b1 or tw typed wider puts them beside it: refused, not stored.
    type(d, "istb1", "301");
    EXPECT_EQ(answers.texts().last(), " b1 <= b2-2*tw ");
    EXPECT_FLOAT_EQ(m.dims.HsqB1, 300);
    type(d, "istb1", "300");
    type(d, "isttw", "6.5");
    EXPECT_EQ(answers.texts().last(), " tw <= (b2-b1)/2 ");
    EXPECT_FLOAT_EQ(m.dims.HsqTw, 6);
    type(d, "isttw", "6");

    const int before = answers.texts().size();
    for (const char* refused : {"49", "91"}) {
        type(d, "iload", refused);
        EXPECT_EQ(answers.texts().last(), " 50% <= Load on one flange <= 90% ");
    }
    EXPECT_EQ(answers.texts().size(), before + 2);
    for (const char* accepted : {"50", "90"}) {
        type(d, "iload", accepted);
        EXPECT_FLOAT_EQ(m.dims.MaxFlangeLoadPct, QString(accepted).toFloat());
    }
    type(d, "iload", "9O");
    EXPECT_EQ(answers.texts().last(), "Input string mismatch ");
    EXPECT_EQ(answers.texts().size(), before + 3);
}

// A member without shear (the new project's axial load alone) shows the shear resistance its
// check would take, not 0. The new project's symmetric HSQ in S355: hw = h - tf2 - tw = 300 -
// 15 - 6 = 279, hw/tw = 46.5 below 72*eps/eta = 72*0.8136/1.2 = 48.8, so no shear buckling:
// Vpl,z,Rd = 2*eta*hw*tw*fy/sqrt(3) = 2*1.2*279*6*355/sqrt(3) = 823.4 kN.
TEST_F(HsqDialogTest, AMemberWithoutShearShowsTheShearResistance) {
    QWidget* d = open("p24");
    ASSERT_NE(d, nullptr);
    session->change([](Model& mm) { mm.loads.UniformLoad[1] = 0; });
    ASSERT_FALSE(m.state.LastCalc.failed) << m.state.LastCalc.cause;
    EXPECT_TRUE(m.checks.SectionText3[1].empty());  // no shear line
    EXPECT_EQ(label(d, "ovrzd"), "823.4 kN");
}

TEST_F(HsqDialogTest, OptionsPictureAndPopupMenu) {
    QWidget* d = open("p24");
    ASSERT_NE(d, nullptr);
    auto* frameLoading = d->findChild<QWidget*>("frame_loading");
    ASSERT_NE(frameLoading, nullptr);
    EXPECT_TRUE(frameLoading->isVisible());
    d->findChild<OptionButton*>("opthsq1")->click();
    EXPECT_EQ(m.profile.FlangeLoadOff, 1);
    EXPECT_FALSE(frameLoading->isVisible());
    d->findChild<OptionButton*>("opthsq0")->click();
    EXPECT_EQ(m.profile.FlangeLoadOff, 0);
    EXPECT_TRUE(frameLoading->isVisible());

    // tw 4 makes the web class 3; the upgrade shows "3/2".
    m.dims.HsqTw = 4;
    d->findChild<OptionButton*>("OptClass23Y")->click();
    EXPECT_EQ(m.profile.NoClassUpgrade, 0);
    EXPECT_EQ(label(d, "osectionclass2"), "3/2");
    d->findChild<OptionButton*>("OptClass23N")->click();
    EXPECT_EQ(label(d, "osectionclass2"), "3");

    auto* pichsq = d->findChild<PictureBox*>("Pichsq");
    ASSERT_NE(pichsq, nullptr);
    EXPECT_FALSE(pichsq->isVisible());
    d->findChild<CommandButton*>("Picture")->click();
    EXPECT_TRUE(pichsq->isVisible());
    screen(d, "p24_picture");
    QTest::mouseClick(pichsq, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(pichsq->isVisible());

    auto* menu = w->findChild<QMenu*>("mnustiff");
    QTest::mouseRelease(d->findChild<QWidget*>("Frame5"), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(menu->isVisible());
    menu->close();
}

TEST_F(HsqDialogTest, MenuEntriesOpenTheDialogs) {
    for (const char* entry : {"mnup24", "mnup25"}) {
        auto* action = w->findChild<QAction*>(entry);
        ASSERT_NE(action, nullptr) << entry;
        EXPECT_TRUE(action->isEnabled()) << entry;
        action->trigger();
    }
    EXPECT_NE(w->windows().find("p24"), nullptr);
    EXPECT_NE(w->windows().find("p25"), nullptr);
}

TEST_F(HsqDialogTest, NonSymmetricDialogTestsWidthsAgainstTheOtherDimensions) {
    QWidget* d = open("p25");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(m.profile.ProfileType, 25);
    EXPECT_EQ(label(d, "omycrd1").left(5), "765.5");
    figureScreens(d, "p25", Outline::Drawn);

    RecordingResponder answers;
    ScopedMessageResponder scope(std::ref(answers));
    // b2 430, c 15, tw 6: the webs stand on the bottom flange while b1 + c + 2 tw <= b2, so b1
    // up to 403, c up to 118 (and b1/2), tw up to 57.5, b2 from 327 with b1 300.
    type(d, "istb1", "404");
    EXPECT_EQ(answers.texts().last(), " 5 < b1 <= (b2-c-2*tw) ");
    EXPECT_FLOAT_EQ(m.dims.Hsq2B1, 300);
    type(d, "istb1", "403");
    EXPECT_FLOAT_EQ(m.dims.Hsq2B1, 403);
    EXPECT_FALSE(m.state.LastCalc.failed) << m.state.LastCalc.cause;
    type(d, "istb1", "300");
    type(d, "istc", "151");
    EXPECT_EQ(answers.texts().last(), " 0 <= c <= b1/2 ");
    EXPECT_FLOAT_EQ(m.dims.Hsq2C, 15);
    type(d, "istc", "119");
    EXPECT_EQ(answers.texts().last(), " c <= b2-b1-2*tw ");
    EXPECT_FLOAT_EQ(m.dims.Hsq2C, 15);
    type(d, "istc", "15");
    type(d, "istb2", "326");
    EXPECT_EQ(answers.texts().last(), " b2 >= b1+c+2*tw ");
    EXPECT_FLOAT_EQ(m.dims.Hsq2B2, 430);
    type(d, "istb2", "430");
    type(d, "isttw", "57.6");
    EXPECT_EQ(answers.texts().last(), " tw <= (b2-b1-c)/2 ");
    EXPECT_FLOAT_EQ(m.dims.Hsq2Tw, 6);
    screen(d, "p25_tw_refused");
    EXPECT_EQ(answers.texts().size(), 5);
}

}  // namespace
