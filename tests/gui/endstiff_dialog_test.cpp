// The end-support and web-stiffener window, opened from the main window's end-support button.
#include <QApplication>

#include "platform/controls.h"
#include "stability_fixture.h"

using namespace velkona;

namespace {

TEST_F(StabilityWindowTest, StiffenerWindowShowsBothShearResistances) {
    QWidget* e = open("cbuttsupport", "endstiff");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "End Supports/Web stiffener");
    // HEA 300: the web is stocky (hw/tw = 262/8.5 = 30.8 < 72 eps/eta), no shear buckling.
    EXPECT_EQ(label(e, "ovrzd"), "Vpl,z,Rd = 764.1 kN (Plastic capacity)");
    EXPECT_EQ(label(e, "ovbrzd"), "Vb,z,Rd = 764.1 kN (Actual capacity)");
    EXPECT_TRUE(in<QAbstractButton>(e, "oendstiff0")->isChecked());
    EXPECT_TRUE(in<QAbstractButton>(e, "cwebstiff0")->isChecked());
    EXPECT_FALSE(in<QWidget>(e, "iweba")->isVisible());

    // HEA 900, S355: hw = 890 - 2*30 = 830, tw = 16, eps = 0.8136, eta = 1.2 (annex default).
    // Vpl,z,Rd (web area) = 830*16*355/sqrt(3)/1000 = 2721.9 kN.
    // No stiffeners: lambda_w = 830/(86.4*16*0.8136) = 0.738 >= 0.83/1.2, chi_w = 0.83/0.738 = 1.125,
    // Vbw = 1.125*355*830*16/(sqrt(3)*1.0) = 3061.4 kN, with the flanges' 66.3 kN: 3127.7 kN.
    session->change([](Model& mm) { mm.profile.RowHEA = 22; });
    ASSERT_FLOAT_EQ(m.geom.SecHw, 830.0f);
    EXPECT_EQ(label(e, "ovrzd"), "Vpl,z,Rd = 2721.9 kN (Plastic capacity)");
    EXPECT_EQ(label(e, "ovbrzd"), "Vb,z,Rd = 3127.7 kN (Actual capacity)");

    // Stiffeners: the rigid end post is marked and the cursor is in the spacing box.
    clickIn(e, "cwebstiff1");
    EXPECT_EQ(m.member.WebStiffeners, 1);
    EXPECT_EQ(m.member.EndPostRigid, 1);
    EXPECT_TRUE(in<QAbstractButton>(e, "oendstiff1")->isChecked());
    EXPECT_TRUE(in<QWidget>(e, "iweba")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), in<QWidget>(e, "iweba"));
    // a = 1000: k_tau = 5.34 + 4*(830/1000)^2 = 8.096, lambda_w = 830/(37.4*16*0.8136*sqrt(8.096))
    // = 0.599 < 0.83/1.2, chi_w = eta: the cap 1.2*355*830*16/sqrt(3)/1000 = 3266.2 kN governs.
    typeEnter(e, "iweba", "1000");
    EXPECT_FLOAT_EQ(m.member.StiffenerSpacing, 1000.0f);
    EXPECT_EQ(label(e, "ovbrzd"), "Vb,z,Rd = 3266.2 kN (Actual capacity)");
    screen(e, "endstiff");

    // A non-rigid end post keeps the stiffeners.
    clickIn(e, "oendstiff0");
    EXPECT_EQ(m.member.EndPostRigid, 0);
    EXPECT_EQ(m.member.WebStiffeners, 1);

    // No stiffeners: the spacing becomes the member length and its box goes.
    clickIn(e, "cwebstiff0");
    EXPECT_EQ(m.member.WebStiffeners, 0);
    EXPECT_FLOAT_EQ(m.member.StiffenerSpacing, 5000.0f);
    EXPECT_FALSE(in<QWidget>(e, "iweba")->isVisible());

    clickIn(e, "Picture");
    EXPECT_NE(w->windows().find("infoendsupport"), nullptr);
    clickIn(e, "Command1");
    EXPECT_EQ(w->windows().find("endstiff"), nullptr);
}

TEST_F(StabilityWindowTest, StiffenerSpacingLimitsForAFiveMetreMember) {
    QWidget* e = open("cbuttsupport", "endstiff");
    ASSERT_NE(e, nullptr);
    clickIn(e, "cwebstiff1");
    answer();
    const struct {
        const char* typed;
        float stored;  // the model keeps the last accepted value
        bool refused;
    } cases[] = {{"100", 100, false}, {"5000", 5000, false}, {"99.9", 5000, true}, {"5000.1", 5000, true}};
    for (const auto& c : cases) {
        answer();
        typeEnter(e, "iweba", c.typed);
        EXPECT_FLOAT_EQ(m.member.StiffenerSpacing, c.stored) << c.typed;
        EXPECT_EQ(answers.texts(), c.refused ? QStringList{" 100 < a < l "} : QStringList{}) << c.typed;
        if (c.refused) {
            EXPECT_EQ(QApplication::focusWidget(), in<QWidget>(e, "iweba")) << c.typed;
            in<QLineEdit>(e, "iweba")->setText("5000");  // corrected before the next case
            typeEnter(e, "iweba", "5000");
        }
    }
}

}  // namespace
