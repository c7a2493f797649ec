// A member shortened in the main window below a calculation point: the calculation takes the
// point at the new end, a red line names it and the section heading and the sheet name the
// end as the place of the check; the stored point stays as typed until the Loading dialog's OK moves it
// to the end and says so.
#include <QMessageBox>
#include <algorithm>
#include <string>
#include <vector>

#include "graphics/canvas_recording.h"
#include "graphics/text/results_text.h"
#include "input_dialog_fixture.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "ui/main/print_results.h"

using namespace velkona;

namespace {

class CalcPointBeyondEndTest : public testutil::InputDialogTest {
protected:
    // The places the section heading of the results names, as the main window prints them
    // ("4.00", or "1.00/4.00").
    std::string headingPlaces() const {
        RecordingCanvas rec(800, 170);
        velkonabas::ScaleResultsBox(rec);
        velkonabas::ShowResultsText(m, rec);
        const std::vector<std::string> texts = rec.ShownTexts();
        std::string places;
        for (auto t = std::find(texts.begin(), texts.end(), " At: x= "); t != texts.end() && ++t != texts.end();) {
            if (*t == " (m)" || *t == " (L)") break;
            places += *t;
        }
        return places;
    }
    // The places the printed sheet gives for the calculation points ("x = 4.000 m").
    std::string sheetPlaces() const {
        const auto lines = ui::PrintoutLines(m, ui::Printout::SectionStability);
        for (const ui::PrintLine& l : lines)
            for (std::size_t i = 0; i + 1 < l.pieces.size(); ++i)
                if (l.pieces[i].text == "Calculation points: ") return l.pieces[i + 1].text.toStdString();
        return {};
    }
};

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

    EXPECT_TRUE(okLoading().contains("calculation point 2 at")) << messages().join("|").toStdString();
    EXPECT_FLOAT_EQ(m.member.CalcPointX[1], 2.0f);
    EXPECT_FLOAT_EQ(m.member.CalcPointX[2], 5.0f);
    session->change([](Model&) {}, ui::After::Calculate);
    EXPECT_TRUE(m.analysis.CalcPointBeyondEndText[1].empty());
    EXPECT_FLOAT_EQ(m.analysis.StationXL[1], 1.0f);
}

// IPE 300, simply supported, 6 m, one calculation point at 5.5 m and a trapezoid 10 -> 20
// kN/m over 2 .. 6 m; the member shortened to 4 m. The check is taken at the end, 4.00 m, and
// the heading names it there at once; OK moves the stored point to 4 m and names it with the
// trapezoid it cut (10 + 10 x 2/4 = 15 kN/m at the end), each place on one line of the message.
TEST_F(CalcPointBeyondEndTest, LoadingOkNamesThePointItMovesAndTheHeadingTheEnd) {
    session->change(
        [](Model& mm) {
            mm.profile.ProfileType = kIPE;
            mm.profile.RowIPE = 10;  // IPE 300
            mm.member.SupportCase = 0;
            mm.member.MemberLength = 6;
            mm.member.CalcPointsOn = 1;
            mm.member.CalcPointsCount = 1;
            mm.member.CalcPointX = {0, 5.5f, 2, 3};
            Loads& l = mm.loads;
            l.LoadInputMode = 1;
            l.UniformLoad[1] = 0;
            l.PartialLoadQ1[1] = 10, l.PartialLoadQ2[1] = 20, l.PartialLoadX1[1] = 2, l.PartialLoadX2[1] = 6;
            l.PartialLoadCase[1] = 0, l.PartialLoadDir[1] = 1;
        },
        ui::After::Calculate);
    EXPECT_EQ(headingPlaces(), "5.50");
    EXPECT_EQ(sheetPlaces(), "x = 5.500 m");

    dialog = main.get();
    typeEnter("il", "4");
    ASSERT_FLOAT_EQ(m.member.MemberLength, 4.0f);
    EXPECT_EQ(m.analysis.CalcPointBeyondEndText[1], "Calculation point x1: ");
    EXPECT_EQ(headingPlaces(), "4.00");
    EXPECT_EQ(sheetPlaces(), "x = 4.000 m");
    EXPECT_FLOAT_EQ(m.member.CalcPointX[1], 5.5f);

    const QString said = okLoading();
    EXPECT_EQ(QString(said).replace(QChar(0xA0), ' ').toStdString(),
              " Loads and calculation points beyond the member end (L = 4.000 m) changed as the calculation takes them: "
              "\ntrapezoidal load 1 cut at the end: 10.0 -> 15.0 kN/m over x = 2.000 .. 4.000 m"
              "\ncalculation point 1 at x = 5.500 m moved to the member end, 4.000 m ");
    EXPECT_TRUE(said.contains(QString("x = 2.000 .. 4.000 m").replace(' ', QChar(0xA0))));
    EXPECT_TRUE(said.contains(QString("x = 5.500 m").replace(' ', QChar(0xA0))));
    EXPECT_FLOAT_EQ(m.member.CalcPointX[1], 4.0f);
    EXPECT_TRUE(m.analysis.CalcPointBeyondEndText[1].empty());
    EXPECT_EQ(headingPlaces(), "4.00");

    QMessageBox box(QMessageBox::Information, platform::MessageCaption(), said);
    box.adjustSize();
    dialog = &box;
    screen("calc_point_moved_to_the_member_end_message");
}

}  // namespace
