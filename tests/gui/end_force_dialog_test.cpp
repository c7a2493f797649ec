// The end-force dialog driven as a user does: typing, Enter, the arrow keys, its groups by
// section type, and the results of the member under the typed end forces.
#include <QAction>

#include "input_dialog_fixture.h"
#include "model/profile_type.h"

using namespace velkona;

namespace {

class EndForceDialogTest : public testutil::InputDialogTest {
protected:
    void openWithType(int16_t type) {
        session->change([type](Model& mm) { mm.profile.ProfileType = type; }, ui::After::Nothing);
        open("endforce");
    }
    void closeDialog() {
        main->windows().close("endforce");
        dialog = nullptr;
    }
};

TEST_F(EndForceDialogTest, EndForcesOfTheNewProjectAreCheckedAtOnce) {
    m.loads.LoadInputMode = 1;
    open("endforce");
    // Looked at, the dialog changes nothing: the boxes show the end forces, nothing calculates.
    EXPECT_EQ(m.loads.LoadInputMode, 1);
    EXPECT_EQ(analyses, 0);
    EXPECT_EQ(text("ine"), "100.0");  // the new project's end forces

    typeEnter("ine", "100");
    EXPECT_TRUE(focused("imy1"));
    typeEnter("imy1", "100");
    EXPECT_TRUE(focused("imy2"));
    key("imy2", Qt::Key_Return);
    typeEnter("ivz1", "50");
    EXPECT_TRUE(focused("ivz2"));
    // The new project's own values typed again leave the project as it is: nothing calculates,
    // the mode stays.
    EXPECT_EQ(analyses, 0);
    EXPECT_EQ(m.loads.LoadInputMode, 1);
    // OK takes the end forces: end-force mode, one calculation. Opened again, the dialog
    // calculates nothing more.
    click("ok");
    QTest::qWait(0);
    EXPECT_EQ(m.loads.LoadInputMode, 0);
    EXPECT_EQ(analyses, 1);
    open("endforce");
    EXPECT_EQ(analyses, 1);
    EXPECT_FLOAT_EQ(m.loads.EndForceN, 100);
    EXPECT_FLOAT_EQ(m.loads.EndMy[1], 100);
    EXPECT_FLOAT_EQ(m.loads.EndVz[1], 50);
    // HEA 300 in S355 has a class 3 flange: c/tf = (300 - 8.5 - 2 x 27)/2/14 = 8.48 > 10 eps
    // = 8.14. My,Rd = Wel,y fy / gammaM0 with Wel,y = Iy/(h/2) = 18260 cm4 / 14.5 cm
    // = 1259.3 cm3: 1259.3 x 355 / 1000 = 447.1 kNm. The largest My is the 100 kNm at
    // x = 0: 100/447.1 = 0.22.
    const ResultLine line = sectionLine("IR = My,Ed/My,Rd = ");
    EXPECT_EQ(line[2], "100.0/447.1 = ");
    EXPECT_EQ(line[3], "0.22");
    EXPECT_NE(line[4].find("0.00L"), std::string::npos) << line[4];
    screen("endforce");

    // A tensile force shows with one decimal.
    typeEnter("ine", "-12.34");
    EXPECT_EQ(text("ine"), "-12.3");
    EXPECT_FLOAT_EQ(m.loads.EndForceN, -12.34f);

    // Text that is no number: the message, the focus back, nothing stored or calculated.
    focus("imy2");
    const int before = analyses;
    typeEnter("imy2", "12x");
    EXPECT_EQ(messages().value(0), "Input string mismatch ");
    EXPECT_TRUE(focused("imy2"));
    EXPECT_EQ(text("imy2"), "12x");
    EXPECT_FLOAT_EQ(m.loads.EndMy[2], 0);
    EXPECT_EQ(analyses, before);

    // A number beyond single precision is outside what the box takes, and it says so.
    typeEnter("imy2", "1e39");
    EXPECT_EQ(messages().value(1), " -3.4E+38 <= value <= 3.4E+38 ");
    EXPECT_FLOAT_EQ(m.loads.EndMy[2], 0);
    typeEnter("imy2", "0");

    // The arrow keys go round the ring of the nine boxes.
    focus("ivy2");
    key("ivy2", Qt::Key_Down);
    EXPECT_TRUE(focused("ine"));
    key("ine", Qt::Key_Up);
    EXPECT_TRUE(focused("ivy2"));

    // OK closes; the project stays in end-force mode.
    click("ok");
    QTest::qWait(0);
    EXPECT_EQ(main->windows().find("endforce"), nullptr);
    EXPECT_EQ(m.loads.LoadInputMode, 0);
}

TEST_F(EndForceDialogTest, GroupsAndKeysFollowTheSectionType) {
    struct Case {
        int16_t type;
        bool n, my, mz;       // visible: N box, My/Vz group, Mz/Vy group
        const char* fromVz2;  // where Enter in Vz2 goes ("" = stays)
    };
    const Case cases[] = {
        {kHEA, true, true, true, "imz1"},
        {kWeldedISingleSym, true, true, true, "ine"},  // the Mz group is reached by mouse or arrows
        {kHSQ, false, true, false, "imy1"},
        {kPlateFlatBar, false, true, false, "imy1"},
        {kFlatBar, true, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        openWithType(c.type);
        EXPECT_EQ(get("ine")->isVisible(), c.n);
        EXPECT_EQ(get("fr310")->isVisible(), c.my);
        EXPECT_EQ(get("fr311")->isVisible(), c.mz);
        EXPECT_TRUE(get("lblN")->isVisible());
        EXPECT_TRUE(get("lblCompression")->isVisible());
        focus("ivz2");
        key("ivz2", Qt::Key_Return);
        EXPECT_TRUE(focused(*c.fromVz2 ? c.fromVz2 : "ivz2"));
        // Up from My1 never lands in a hidden box.
        focus("imy1");
        key("imy1", Qt::Key_Up);
        EXPECT_TRUE(focused(c.n ? "ine" : "ivz2"));
        closeDialog();
    }

    // The T section: only N; Enter keeps the focus there, the arrows find no other box.
    openWithType(kTee);
    EXPECT_TRUE(get("ine")->isVisible());
    EXPECT_FALSE(get("fr310")->isVisible());
    EXPECT_FALSE(get("fr311")->isVisible());
    focus("ine");
    key("ine", Qt::Key_Return);
    EXPECT_TRUE(focused("ine"));
    key("ine", Qt::Key_Down);
    EXPECT_TRUE(focused("ine"));
}

TEST_F(EndForceDialogTest, FlatBarKeepsTheTypedMzAndSaysItIsIgnored) {
    ScopedFamily family(kFlatBar, std::make_shared<testutil::StandInSection>(kFlatBar));
    openWithType(kFlatBar);
    typeEnter("imz1", "20");
    EXPECT_EQ(text("imz1"), "20.0");
    EXPECT_FLOAT_EQ(m.loads.EndMz[1], 20);
    EXPECT_EQ(m.analysis.IgnoredLoadText[1], "End forces Mz and Vy: ");
    EXPECT_EQ(m.analysis.IgnoredLoadText[3], "not taken into account");
    EXPECT_EQ(m.analysis.IgnoredLoadColor, kColorExceeded);
    reactivate();
    EXPECT_EQ(text("imz1"), "20.0");
    EXPECT_FLOAT_EQ(m.loads.EndMz[1], 20);
}

}  // namespace
