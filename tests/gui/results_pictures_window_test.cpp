// The results text and diagrams on real picture boxes of the main window's sizes, drawn from
// whole members through the real recalculation: the verdict colours checked by pixel, and a
// PNG of each picture set in build/screens/ to look at.
//
// The boxes stand in frames laid out as in the main window (z frame left, y frame right, the
// results box below, the member schematic beside it) until the main window hosts them.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "common/results_members.h"
#include "graphics/diagrams/grafik.h"
#include "graphics/text/results_text.h"
#include "gui_test_util.h"
#include "model/display/display.h"
#include "platform/picture_box.h"

using namespace velkona;

namespace {

// A picture box that remembers where each text went, so a test can find its pixels.
class TracingPictureBox : public platform::PictureBox {
public:
    using PictureBox::PictureBox;
    struct Printed {
        std::string text;
        double x, y;
        CanvasFont font;
    };
    std::vector<Printed> printed;

    // The pixels of a printed text's box.
    QRect TextRect(const std::string& text) {
        for (const Printed& p : printed) {
            if (p.text != text) continue;
            const CanvasFont keep = Font();
            SetFont(p.font);
            const double w = TextWidth(text) / std::abs(UnitsPerPixelX());
            const double h = TextHeight(text) / std::abs(UnitsPerPixelY());
            SetFont(keep);
            return QRect(int(PixelX(p.x)), int(PixelY(p.y)), int(w) + 1, int(h) + 1);
        }
        ADD_FAILURE() << "no text \"" << text << "\"";
        return {};
    }

protected:
    void DoCls() override {
        printed.clear();
        PictureBox::DoCls();
    }
    void DoPrint(double x, double y, const std::string& text) override {
        printed.push_back({text, x, y, Font()});
        PictureBox::DoPrint(x, y, text);
    }
};

int PixelsOf(const QImage& img, QRect r, QColor colour) {
    int n = 0;
    r = r.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (QColor(img.pixel(x, y)).rgb() == colour.rgb()) ++n;
    return n;
}

// The main window's result and diagram boxes at their sizes in pixels (a 1024 x 741 window
// at 96 dots per inch).
struct ResultsWindow {
    QWidget window;
    TracingPictureBox picLoadZ{&window}, picMy{&window}, picLoadY{&window}, picMz{&window};
    TracingPictureBox picResult{&window}, pic11{&window};

    ResultsWindow() {
        window.resize(1060, 700);
        window.setStyleSheet("background: #d4d0c8");
        picLoadZ.setGeometry(6, 16, 264, 286);
        picMy.setGeometry(6, 307, 264, 208);
        picLoadY.setGeometry(286, 16, 264, 286);
        picMz.setGeometry(286, 307, 264, 208);
        picResult.setGeometry(6, 530, 772, 149);
        pic11.setGeometry(790, 530, 260, 90);
        velkonabas::ScaleResultsBox(picResult);
    }
    grafik::DiagramBoxes Boxes() { return {picLoadZ, picMy, picLoadY, picMz}; }

    // What the main window's refresh does after a calculation, by its report.
    void Refresh(const Model& m) {
        const CalcReport& report = m.state.LastCalc;
        if (report.failed || report.reached != CalcStage::Checks) {
            grafik::ClearDiagrams(Boxes());
            velkonabas::ClearResultsText(picResult);
            return;
        }
        if (m.loads.LoadInputMode == 1)
            grafik::DrawLoadDiagrams(m, Boxes());
        else
            grafik::DrawEndForceDiagrams(m, Boxes());
        velkonabas::ShowResultsText(m, picResult);
        grafik::DrawMemberSchematic(m, pic11);
    }

    void Save(const char* name) {
        const std::filesystem::path dir = velkona::testing::ProgramFolder() + "/../screens";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(window.grab().save(QString::fromStdString((dir / (std::string(name) + ".png")).string())));
    }
};

class ResultsPicturesWindow : public ::testing::Test {
protected:
    // The real recalculation, the window's refresh and its PNG.
    void CalculateAndShow(Model& m, const char* png) {
        members.Calculate(m);
        w.Refresh(m);
        w.Save(png);
    }
    // A verdict of the results box drawn in `colour`, with no pixel of `other`.
    void ExpectVerdictIn(const std::string& verdict, QColor colour, QColor other) {
        const QImage img = w.picResult.image();
        EXPECT_GT(PixelsOf(img, w.picResult.TextRect(verdict), colour), 3);
        EXPECT_EQ(PixelsOf(img, w.picResult.TextRect(verdict), other), 0);
    }

    velkona::testing::ResultsMembers members;
    ResultsWindow w;
};

const QColor kGreen(0, 128, 0), kRed(128, 0, 0);

}  // namespace

TEST_F(ResultsPicturesWindow, DefaultProjectVerdictsAreGreen) {
    auto m = members.DefaultProject();
    m->member.DeflectionCheckOn = true;
    m->member.LateralRestraintCount = 1;
    CalculateAndShow(*m, "velkona_loads_default");
    ExpectVerdictIn("0.09", kGreen, kRed);
    EXPECT_FALSE(w.picLoadY.isVisibleTo(&w.window));
    EXPECT_TRUE(w.picMy.isVisibleTo(&w.window));

    members.UseEndForces(*m);
    CalculateAndShow(*m, "velkona_endforces_default");
    EXPECT_TRUE(w.picLoadZ.isVisibleTo(&w.window));
    EXPECT_FALSE(w.picMz.isVisibleTo(&w.window));
}

TEST_F(ResultsPicturesWindow, IpeMemberCheckOverItsLimitIsRed) {
    auto m = members.IpeBeamColumn();
    CalculateAndShow(*m, "velkona_loads_ipe");
    ExpectVerdictIn("1.09", kRed, kGreen);

    members.UseEndForces(*m);
    CalculateAndShow(*m, "velkona_endforces_ipe");
}

// A failed calculation leaves no verdict or diagram of the earlier input.
TEST_F(ResultsPicturesWindow, AFailedCalculationClearsTheBoxes) {
    auto m = members.DefaultProject();
    members.Calculate(*m);
    w.Refresh(*m);
    m->member.MemberLength = 0;
    ASSERT_TRUE(CControl::Calculate(*m).failed);
    EXPECT_TRUE(m->display->velkona.ErrorVisible);
    w.Refresh(*m);
    const QImage img = w.picResult.image();
    EXPECT_EQ(PixelsOf(img, img.rect(), kGreen), 0);
    const QImage my = w.picMy.image();
    EXPECT_EQ(PixelsOf(my, my.rect(), QColor(255, 0, 0)), 0);  // no shear curve left
}
