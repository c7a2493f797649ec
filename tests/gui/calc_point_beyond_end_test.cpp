// A member shortened in the main window below a calculation point: the calculation takes the
// point at the new end and a red line names it; the stored point stays as typed until the
// Loading dialog's OK moves it to the end.
#include "input_dialog_fixture.h"
#include "model/display/display.h"

using namespace velkona;

namespace {

using CalcPointBeyondEndTest = testutil::InputDialogTest;

TEST_F(CalcPointBeyondEndTest, ShorteningKeepsThePointUntilLoadingOk) {
    session->change(
        [](Model& mm) {
            mm.member.MemberLength = 6;
            mm.member.CalcPointsOn = 1;
            mm.member.CalcPointsCount = 2;
            mm.member.CalcPointX = {0, 2, 5.5f, 0};
        },
        ui::After::Calculate);
    ASSERT_TRUE(m.analysis.CalcPointBeyondEndText[1].empty());

    dialog = main.get();
    typeEnter("il", "5");
    ASSERT_FLOAT_EQ(m.member.MemberLength, 5.0f);
    EXPECT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    EXPECT_GT(m.checks.SectionIRMax, 0);
    ASSERT_EQ(m.analysis.LastStation, 1);
    EXPECT_FLOAT_EQ(m.analysis.StationXL[1], 1.0f);
    EXPECT_EQ(m.analysis.CalcPointBeyondEndText[1], "Calculation point x2: ");
    EXPECT_EQ(m.analysis.CalcPointBeyondEndText[3], "taken at the member end");
    EXPECT_FLOAT_EQ(m.member.CalcPointX[2], 5.5f);
    screen("calc_point_beyond_end");

    open("Loading");
    click("ok");
    QTest::qWait(0);
    EXPECT_EQ(main->windows().find("Loading"), nullptr);
    EXPECT_FLOAT_EQ(m.member.CalcPointX[1], 2.0f);
    EXPECT_FLOAT_EQ(m.member.CalcPointX[2], 5.0f);
    session->change([](Model&) {}, ui::After::Calculate);
    EXPECT_TRUE(m.analysis.CalcPointBeyondEndText[1].empty());
    EXPECT_FLOAT_EQ(m.analysis.StationXL[1], 1.0f);
}

}  // namespace
