// The two printouts as calculation sheets: printed to PDF from the main window's menu for
// several members and read back with pdftotext; the first page of each as a PNG in
// build/screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QScrollBar>
#include <QStyle>
#include <QFontMetrics>
#include <QTextBrowser>
#include <algorithm>

#include "design/profile_family.h"
#include "graphics/canvas_recording.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "model/profile_type_table.h"
#include "model/setupbas.h"
#include "platform/file_dialog.h"
#include "platform/grid.h"
#include "platform/help_viewer.h"
#include "platform/messages.h"
#include "platform/print_dialog.h"
#include "common/held_ends_member.h"
#include "one_restraint_beam.h"
#include "program_window_fixture.h"
#include "ui/main/print_results.h"

using namespace velkona;

namespace {

// The More Results grid's names (column 0) and values (column 1), row by row.
std::pair<QStringList, QStringList> GridColumns(const platform::Grid& g) {
    QStringList names, values;
    for (int r = 0; r < g.rows(); ++r) {
        names << g.text(r, 0);
        values << g.text(r, 1);
    }
    return {names, values};
}

QString ScreensDir() { return QApplication::applicationDirPath() + "/../screens"; }

// Blanks of any run read as one.
QString Normalised(QString s) { return s.replace(QRegularExpression("\\s+"), " ").trimmed(); }

QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PrintSheetsTest : public testutil::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_FAIL() << "poppler-utils are missing";
        type(w->findChild<platform::InputBox*>("iproj"), "Hall 2 extension");
        type(w->findChild<platform::InputBox*>("iident"), "Roof beam B12, grid line C/4");
    }

    // Prints with the menu entry `action` to build/screens/<name>.pdf, writes the first page
    // as <name>.png, and returns the text of the PDF (its layout kept, blanks run together).
    QString print(const char* action, const QString& name) {
        const QString pdf = ScreensDir() + "/" + name + ".pdf";
        QFile::remove(pdf);
        platform::ScopedPrintResponder answer([&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        w->findChild<QAction*>(action)->trigger();
        EXPECT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
        RunTool("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", pdf, ScreensDir() + "/" + name});
        RunTool("pdftoppm", {"-png", "-r", "80", "-f", "2", "-l", "2", "-singlefile", pdf, ScreensDir() + "/" + name + "_2"});
        lines = RunTool("pdftotext", {"-layout", pdf, "-"});
        // No line of any sheet runs beyond the page's printable width.
        expectWithinTheMargins(name);
        return Normalised(lines);
    }

    // A word of a printed PDF with its page and its box (points from the page's top left).
    struct Word {
        int page;
        QString text;
        double top, bottom, left, right;
    };
    static std::vector<Word> Words(const QString& name) {
        const QString html = RunTool("pdftotext", {"-bbox", ScreensDir() + "/" + name + ".pdf", "-"});
        static const QRegularExpression word("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                             "yMax=\"([0-9.]+)\">([^<]*)</word>");
        std::vector<Word> words;
        int page = 0;
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch w = it.next();
            if (w.captured(0).startsWith("<page")) ++page;
            else
                words.push_back({page, w.captured(5), w.captured(2).toDouble(), w.captured(4).toDouble(),
                                 w.captured(1).toDouble(), w.captured(3).toDouble()});
        }
        return words;
    }

    // Every word of a printed PDF lies within the printable width: between the left end of the
    // page heading's title and the right end of its date, which stand at the margins.
    static void expectWithinTheMargins(const QString& name) {
        const std::vector<Word> words = Words(name);
        static const QRegularExpression date("^[0-9]{4}-[0-9]{2}-[0-9]{2}$");
        const auto title = std::find_if(words.begin(), words.end(), [](const Word& w) { return w.text == "Velkona"; });
        const auto day = std::find_if(words.begin(), words.end(), [](const Word& w) { return date.match(w.text).hasMatch(); });
        ASSERT_TRUE(title != words.end() && day != words.end()) << name.toStdString();
        constexpr double kTolerance = 0.5;  // points: pdftotext's boxes of glyphs drawn at the margin
        for (const Word& w : words) {
            EXPECT_GE(w.left, title->left - kTolerance) << name.toStdString() << ": \"" << w.text.toStdString() << "\"";
            EXPECT_LE(w.right, day->right + kTolerance)
                << name.toStdString() << " page " << w.page << ": \"" << w.text.toStdString() << "\" ends beyond the margin";
        }
    }

    // Opens a project file of the tests' data as File > Open does.
    void openFile(const char* name) {
        platform::RecordingResponder no({platform::MsgResult::No});
        platform::ScopedMessageResponder answers(no);
        const QString path = QStringLiteral(VELKONA_GUI_TEST_DATA) + "/" + name;
        platform::ScopedFileDialogResponder chosen(
            [&](const platform::FileDialogSpec&) { return std::optional<QString>(path); });
        w->fileOpen();
    }

    // The text of the last printout, its lines as pdftotext lays them out.
    QString lines;

    // The vector paths on the PDF's pages.
    static int Paths(const QString& name) {
        const QString svg = ScreensDir() + "/" + name + ".svg";
        RunTool("pdftocairo", {"-svg", ScreensDir() + "/" + name + ".pdf", svg});
        QFile f(svg);
        if (!f.open(QIODevice::ReadOnly)) return 0;
        return int(QString::fromUtf8(f.readAll()).count("<path"));
    }

    // Every result line of the main window is on the sheet, with its verdict.
    void expectResultLines(const QString& sheet) {
        const CheckResults& c = m.checks;
        const AnalysisResults& a = m.analysis;
        int lines = 0;
        for (const ResultLine* l : {&c.SectionText1, &c.SectionText2, &c.SectionText3, &c.BucklingYText,
                                    &c.BucklingZText, &c.BucklingLtText, &a.DeflZText, &a.DeflYText}) {
            if ((*l)[1].empty()) continue;
            // The deflection lines show while the deflection check is on.
            if ((l == &a.DeflZText || l == &a.DeflYText) && !m.member.DeflectionCheckOn) continue;
            ++lines;
            EXPECT_TRUE(sheet.contains(Normalised(QString::fromStdString((*l)[1])))) << (*l)[1];
            EXPECT_TRUE(sheet.contains(Normalised(QString::fromStdString((*l)[3] + (*l)[4])))) << (*l)[3] + (*l)[4];
            // The values and the result beside them read "values = result", a blank each side.
            QString values = QString::fromStdString((*l)[2]).trimmed();
            if (!values.endsWith('=') && !UtilisationHasEquals(*l)) values += " =";
            const QString reads = values + " " + QString::fromStdString((*l)[3]).trimmed();
            EXPECT_TRUE(sheet.contains(Normalised(reads))) << reads.toStdString();
        }
        EXPECT_GE(lines, 3);
    }

    void expectIdentification(const QString& sheet) {
        EXPECT_TRUE(sheet.contains("Project: Hall 2 extension")) << sheet.toStdString();
        EXPECT_TRUE(sheet.contains("Identification: Roof beam B12, grid line C/4"));
    }
};

// The new project: HEA 300 S355, L = 5 m pinned, 10 kN/m (G) on the top flange and 100 kN
// (G) axial, Eq 6.10: My,max = 1.35 x 10 x 5^2/8 = 42.19 kNm at mid-span, Vz = 1.35 x 10 x
// 5/2 = 33.75 kN at the ends, NEd = 135.00 kN; the sheet shows
// the load row with its case, value and place, the combination formula, the design forces
// with their places, the diagrams (their titles as text, their lines as vector paths).
TEST_F(PrintSheetsTest, NewProjectStabilitySheet) {
    const QString sheet = print("mnuprint2", "sheet_new_project");
    expectIdentification(sheet);
    EXPECT_TRUE(sheet.contains("1 Axial force G x N = 100.00 kN along the member")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("1 Uniform load G z q = 10.00 kN/m whole length"));
    EXPECT_TRUE(sheet.contains("Method: EN 1990 Eq 6.10"));
    EXPECT_TRUE(sheet.contains(QString::fromStdString(m.comb.LoadCombText610))) << m.comb.LoadCombText610;
    EXPECT_TRUE(sheet.contains("Self-weight: not included"));
    EXPECT_TRUE(sheet.contains("NEd 135.00 kN"));
    EXPECT_TRUE(sheet.contains("My,Ed 42.19 kNm at x = 2.500 m")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("Vz,Ed 33.75 kN at x = 0.000 m"));
    EXPECT_TRUE(sheet.contains("Profile: HEA300") || sheet.contains("Profile: HEA 300"));
    EXPECT_TRUE(sheet.contains("Lcr,y = 5.000 m"));
    EXPECT_TRUE(sheet.contains("Lateral Load"));  // the load picture's title
    expectResultLines(sheet);
    EXPECT_GT(Paths("sheet_new_project"), 100);

    const QString capacity = print("mnuprint1", "capacity_new_project");
    expectIdentification(capacity);
    EXPECT_TRUE(capacity.contains("Nc,Rd = 3994.8 kN")) << capacity.toStdString();
    EXPECT_TRUE(capacity.contains("Section class"));
}

// IPE 300, L = 6 m, one lateral restraint, load on the top flange, Eq 6.10a/b: the sheet
// names the expression that governs with both utilisations and the basis of Mcr.
TEST_F(PrintSheetsTest, Eq610abBeamWithOneRestraint) {
    session->change([](Model& mm) {
        testutil::MakeOneRestraintIpe300(mm);
        mm.comb.LoadCombination = 3;
        mm.member.DeflectionCheckOn = true;
        mm.loads.UniformLoad[2] = 8;
        mm.loads.UniformLoadCase[2] = 1;
        mm.loads.UniformLoadDir[2] = 1;
    });
    ASSERT_NE(m.analysis.CombGoverning, 0);
    screen(w.get(), "main_window_eq610ab");
    const QString sheet = print("mnuprint2", "sheet_ipe300_eq610ab");
    expectIdentification(sheet);
    EXPECT_TRUE(sheet.contains("2 Uniform load Q1 z q = 8.00 kN/m whole length")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("Method: EN 1990 Eq 6.10a/b"));
    EXPECT_TRUE(sheet.contains(QString::fromStdString(m.comb.LoadCombText610a))) << m.comb.LoadCombText610a;
    EXPECT_TRUE(sheet.contains(QString::fromStdString(m.comb.LoadCombText610b))) << m.comb.LoadCombText610b;
    EXPECT_TRUE(sheet.contains(QRegularExpression(
        "Governing: EN 1990 Eq 6\\.10[ab], G unfavourable[^(]* \\(IR = [0-9.]+; Eq 6\\.10[ab]: IR = [0-9.]+\\)")))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("Lateral restraints: 1"));
    EXPECT_TRUE(sheet.contains("Governing segment: (1L/2 - L)")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("the end-moment table gives 1.770"));
    EXPECT_TRUE(sheet.contains("Load 150 mm above the shear centre, acting downward: Mcr = 0.9043 x 332.2 kNm"));
    // A label and its value on one line, where the paragraph wraps.
    EXPECT_TRUE(lines.contains(QRegularExpression("C1,eff +=  *1\\.1975"))) << lines.toStdString();
    expectResultLines(sheet);
    EXPECT_GT(Paths("sheet_ipe300_eq610ab"), 100);
}

// IPE 300, S235, 8 m, both ends held (k = 0.5), My 50 and Mz 12 kNm uniform, Annex A: the
// sheet's Mcr line names the closed form with C1 alone, and More Results shows Mcr0 and
// lambda_0 of uniform moment with both ends held, by hand 159.58 kNm (C1 = 1 over 4 m; 167.56
// with 1.05) and sqrt(147.674/159.583) = 0.962; Eq 6.61 by hand 0.8963, shown 0.90 (the
// acceptance test's member). With a restraint at mid-span the segment's 505.0 kNm is the
// energy solution over 2 m (504.92 by hand, its mesh 1.3E-4 above).
TEST_F(PrintSheetsTest, HeldEndsUniformMomentNamesWhatEnters) {
    session->change([](Model& mm) { testutil::HeldEndsIpe300(mm, 0); });
    screen(w.get(), "main_window_held_ends_uniform_moment");
    const QString sheet = print("mnuprint2", "sheet_ipe300_held_ends_uniform_moment");
    EXPECT_TRUE(sheet.contains("Mcr = 159.6 kNm: the energy solution of the member with both ends held against lateral "
                               "bending and warping, below the 167.6 kNm of the closed form with C1"))
        << sheet.toStdString();
    EXPECT_FALSE(sheet.contains("C1 and C2"));
    EXPECT_FALSE(sheet.contains("loads at their level"));
    EXPECT_TRUE(sheet.contains(QRegularExpression("kyz\\*Mz,Ed/Mz,Rd = [^=]* = 0\\.90 < 1\\.0"))) << sheet.toStdString();
    expectResultLines(sheet);

    session->change([](Model& mm) { mm.member.LateralRestraintCount = 1; });
    const QString segment = print("mnuprint2", "sheet_ipe300_held_ends_uniform_moment_segment");
    EXPECT_TRUE(segment.contains("Governing segment: (1L/2 - L)")) << segment.toStdString();
    EXPECT_TRUE(segment.contains("Mcr = 505.0 kNm: the energy solution of the segment with both ends held against "
                                 "lateral bending and warping, below the 530.2 kNm of the closed form with C1"))
        << segment.toStdString();
    expectResultLines(segment);

    session->change([](Model& mm) { mm.member.LateralRestraintCount = 0; });
    QWidget* win = open("detailedresult");
    ASSERT_NE(win, nullptr);
    platform::Grid* g = win->findChild<platform::Grid*>("MSFlexGrid1");
    ASSERT_NE(g, nullptr);
    const auto [names, values] = GridColumns(*g);
    ASSERT_GE(names.indexOf(" Mcr0"), 0) << names.join("|").toStdString();
    EXPECT_NEAR(values[names.indexOf(" Mcr0")].toDouble(), 159.58, 0.02) << values[names.indexOf(" Mcr0")].toStdString();
    EXPECT_NEAR(values[names.indexOf(" lamda0")].toDouble(), 0.962, 0.0005) << values[names.indexOf(" lamda0")].toStdString();
    screen(win, "detailedresult_held_ends_uniform_moment");
}

// A channel held at both ends reads as the I does: UPE 300, S235, 8 m, k = 0.5, end moments
// 50 kNm at both ends, N 50 kN, Annex A. The sheet keeps the table's C1 = 1.050 among the moment
// factors and names the Mcr below it: by hand 155.87 kNm (C1 = 1 over 4 m with the section's
// Iz 538.0E+4, It 31.5E+4 mm4, Iw 72.70E+9 mm6) below 1.05 x 155.87 = 163.66 kNm.
TEST_F(PrintSheetsTest, HeldEndsChannelNamesWhatItShows) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = kUPE;
        mm.profile.RowUPE = 10;
        mm.material.SteelGrade = 0;
        mm.member.LtbMethod = 2;
        mm.member.MemberLength = 8;
        testutil::UniformMoment(mm, 50, 50, 0, 0.5f, 0);
    });
    const QString sheet = print("mnuprint2", "sheet_upe300_held_ends_uniform_moment");
    EXPECT_TRUE(sheet.contains("Moment factors: C1 = 1.050")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("Mcr = 155.9 kNm: the energy solution of the member with both ends held against lateral "
                               "bending and warping, below the 163.7 kNm of the closed form with C1"))
        << sheet.toStdString();
    expectResultLines(sheet);
}

// Modal analysis ticked on the main window, the mode-shape window never opened: the sheet
// prints the frequencies that the calculation left. HEA 300, L = 5 m pinned, m = 88.3 + 102
// x 10 = 1108.3 kg/m, EIy = 2.1e11 x 18263e-8 = 3.8352e7 Nm2: by hand f1 = pi/(2 L^2)
// sqrt(EI/m) = 0.062832 x 186.02 = 11.69 Hz, T1 = 0.0856 s; f3 = 9 f1 = 105.2 Hz, T3 = 0.00951
// s (the program's coefficients 1.57 and 14.1 for pi/2 and 9 pi/2 give 0.1 % and 0.3 % less).
TEST_F(PrintSheetsTest, ModalOptionPrintsTheFrequenciesWithoutTheModeShapeWindow) {
    auto* option = w->findChild<platform::CheckBox*>("ch_modal");
    ASSERT_NE(option, nullptr);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    ASSERT_EQ(m.member.ModalAnalysisOn, 1);
    const QString sheet = print("mnuprint2", "sheet_modal");
    EXPECT_EQ(w->windows().find("Modal_ns"), nullptr);
    const QRegularExpressionMatch f = QRegularExpression(
        "NATURAL FREQUENCIES Mass: m = 1108 kg/m Mode 1: ([0-9.]+) Hz/([0-9.]+)s Mode 2: [0-9.]+ Hz/[0-9.]+s "
        "Mode 3: ([0-9.]+) Hz/([0-9.]+)s").match(sheet);
    ASSERT_TRUE(f.hasMatch()) << sheet.toStdString();
    const double f1 = std::numbers::pi / (2 * 5.0 * 5.0) * std::sqrt(2.1e11 * 18263e-8 / 1108.3);
    EXPECT_NEAR(f.captured(1).toDouble(), f1, 0.005 * f1);
    EXPECT_NEAR(f.captured(2).toDouble(), 1 / f1, 0.005 / f1);
    EXPECT_NEAR(f.captured(3).toDouble(), 9 * f1, 0.005 * 9 * f1);
    EXPECT_NEAR(f.captured(4).toDouble(), 1 / (9 * f1), 0.005 / (9 * f1));
    EXPECT_EQ(f.captured(4).size(), 7) << "three significant digits: 0.00953";

    // Unticked: no heading.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    EXPECT_FALSE(print("mnuprint2", "sheet_modal_off").contains("NATURAL FREQUENCIES"));
}

// The diagrams follow their heading closely: the load picture keeps only the part it drew in
// (the new project's z picture draws its loads in the lower part of its box).
TEST_F(PrintSheetsTest, DiagramsFollowTheirHeadingWithoutABlankBand) {
    print("mnuprint2", "sheet_new_project_diagrams");
    const std::vector<Word> words = Words("sheet_new_project_diagrams");
    const auto heading = std::find_if(words.begin(), words.end(), [](const Word& w) { return w.text == "DIAGRAMS"; });
    ASSERT_NE(heading, words.end());
    double first = 1e9;
    for (const Word& w : words)
        if (w.page == heading->page && w.top > heading->bottom) first = std::min(first, w.top);
    const double gap = (first - heading->bottom) * 25.4 / 72;  // mm
    EXPECT_LT(gap, 6) << "mm between the heading and the diagrams";
}

// A permanent and a variable point force at mid-span: one arrow, one label naming both, on
// the main window and on paper; the shear under them jumps at x = 2.5 m.
TEST_F(PrintSheetsTest, PointForcesAtOnePlaceShareOneLabel) {
    session->change([](Model& mm) {
        mm.loads.PointLoad[1] = 40;
        mm.loads.PointLoadX[1] = 2.5f;
        mm.loads.PointLoadDir[1] = 1;
        mm.loads.PointLoadCase[1] = 0;
        mm.loads.PointLoad[2] = 30;
        mm.loads.PointLoadX[2] = 2.5f;
        mm.loads.PointLoadDir[2] = 1;
        mm.loads.PointLoadCase[2] = 1;
    });
    screen(w.get(), "main_window_point_forces_at_one_place");
    const QString sheet = print("mnuprint2", "sheet_point_forces_at_one_place");
    EXPECT_TRUE(sheet.contains("40.0(G) 30.0(Q1)")) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains("4030"));
}

// The HEB 300 cantilever, 3 m, 5 kN/m down and 10 kN up at its tip (both permanent): on the
// main window and on paper the tip force points up and the least moment, the tip's 0.0,
// stands at the tip; the root moment 1.35 (10 x 3 - 6.17 x 3^2 / 2) = 3.0 is no extreme.
TEST_F(PrintSheetsTest, ACantileverWithAnUpwardTipForce) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = kHEB;
        mm.profile.RowHEB = 10;
        mm.member.SupportCase = 4;
        mm.member.MemberLength = 3;
        Loads& l = mm.loads;
        l.AxialLoad.fill(0);
        l.SelfWeightOn = 1;
        l.UniformLoad[1] = 5, l.UniformLoadCase[1] = 0, l.UniformLoadDir[1] = 1;
        l.PointLoad[1] = -10, l.PointLoadX[1] = 3, l.PointLoadDir[1] = 1, l.PointLoadCase[1] = 0;
    });
    screen(w.get(), "main_window_cantilever_upward_tip_force");
    const QString sheet = print("mnuprint2", "sheet_cantilever_upward_tip_force");
    EXPECT_TRUE(sheet.contains("-10.0(G)")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("10.9")) << sheet.toStdString();

    // Point moments turn as they act: 8 kNm clockwise at 1 m, -6 kNm anticlockwise at 2 m.
    session->change([](Model& mm) {
        Loads& l = mm.loads;
        l.PointLoad[2] = 8, l.PointLoadX[2] = 1, l.PointLoadDir[2] = 1, l.PointLoadIsMoment[2] = 1;
        l.PointLoad[3] = -6, l.PointLoadX[3] = 2, l.PointLoadDir[3] = 1, l.PointLoadIsMoment[3] = 1;
    });
    screen(w.get(), "main_window_cantilever_point_moments");
    EXPECT_TRUE(print("mnuprint2", "sheet_cantilever_point_moments").contains("-6.0(G)"));
}

// L 100x100x10 on one bolt at each end, the new project's axial load alone (NEd = 1.35 x 100
// = 135 kN): the sheet names the end eccentricity, e = 28.2 mm and NEd*e = 135 x 0.0282 = 3.81
// kNm, and the lines that took it say so.
TEST_F(PrintSheetsTest, OneBoltAngleNamesItsEccentricity) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = kLEqual;
        const auto list = Families().Get(kLEqual).FillList(mm);
        mm.profile.RowLEqual = int16_t(std::find(list.begin(), list.end(), "L 100x100x10") - list.begin());
        mm.profile.AngleBolts = 1;
        mm.loads.UniformLoad[1] = 0;
    });
    ASSERT_EQ(m.display->velkona.obeam, "L 100x100x10");
    screen(w.get(), "main_window_angle_one_bolt");
    const QString sheet = print("mnuprint2", "sheet_angle_one_bolt");
    EXPECT_TRUE(sheet.contains("NEd 135.00 kN")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("End eccentricity (one bolt, EN 1993-1-1 BB.1.2(2)): e = 28.2 mm (NEd*e = 3.81 kNm)"))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("e = 28.2 mm, Ch 6.3.3)")) << sheet.toStdString();
    // An angle is not checked for lateral-torsional buckling: the heading does not claim it.
    EXPECT_TRUE(sheet.contains("BUCKLING CONTROL:"));
    EXPECT_FALSE(sheet.contains("incl Lateral Torsional Buckling")) << sheet.toStdString();
    expectResultLines(sheet);
}

// The same angle with kz = 0.70 typed: kept, and the results box and the sheet say that
// EN 1993-1-1 BB.1.2(2) takes Lcr = L for one bolt; at kz = 1.00 neither says it.
TEST_F(PrintSheetsTest, OneBoltAngleWithALengthFactorBelowOneNamesTheRule) {
    const QString note = "kz = 0.70 kept; EN 1993-1-1 BB.1.2(2) takes Lcr = L for one bolt";
    session->change([](Model& mm) {
        mm.profile.ProfileType = kLEqual;
        const auto list = Families().Get(kLEqual).FillList(mm);
        mm.profile.RowLEqual = int16_t(std::find(list.begin(), list.end(), "L 100x100x10") - list.begin());
        mm.profile.AngleBolts = 1;
        mm.loads.UniformLoad[1] = 0;
        mm.member.BucklingOptionZ = 6;
        mm.member.BucklingFactorZ = 0.7f;
    });
    ASSERT_FALSE(m.state.LastCalc.failed) << m.state.LastCalc.cause;
    EXPECT_FLOAT_EQ(m.member.BucklingFactorZ, 0.7f);
    screen(w.get(), "main_window_angle_one_bolt_kz_070");
    EXPECT_TRUE(print("mnuprint2", "sheet_angle_one_bolt_kz_070").contains(note));
    EXPECT_TRUE(lines.contains("kz = 0.70")) << lines.toStdString();

    session->change([](Model& mm) { mm.member.BucklingFactorZ = 1.0f; });
    EXPECT_FALSE(print("mnuprint2", "sheet_angle_one_bolt_kz_100").contains("BB.1.2(2) takes Lcr"));
}

// The new project with a point force at 4.5 m and a trapezoid over 3..6 m, then shortened to
// 4 m in the main window: it calculates, and the results box and the sheet name the point
// force (beyond the end) and the trapezoid (acting up to the end) in one red line.
TEST_F(PrintSheetsTest, LoadsBeyondTheEndOfAShortenedMemberAreNamed) {
    session->change([](Model& mm) {
        Loads& l = mm.loads;
        l.PointLoad[1] = 20, l.PointLoadX[1] = 4.5f, l.PointLoadDir[1] = 1;
        l.PartialLoadQ1[2] = 5, l.PartialLoadQ2[2] = 8, l.PartialLoadX1[2] = 3, l.PartialLoadX2[2] = 6;
        l.PartialLoadDir[2] = 1;
    });
    type(w->findChild<platform::InputBox*>("il"), "4");
    ASSERT_FLOAT_EQ(m.member.MemberLength, 4.0f);
    ASSERT_FALSE(m.state.LastCalc.failed) << m.state.LastCalc.cause;
    EXPECT_FLOAT_EQ(m.loads.PointLoadX[1], 4.5f);  // as entered
    EXPECT_FLOAT_EQ(m.loads.PartialLoadX2[2], 6.0f);
    const QString line = "Part of trapezoidal load 2, point load 1: not taken into account (beyond the member end)";
    EXPECT_EQ(QString::fromStdString(m.analysis.BeyondEndText[1] + m.analysis.BeyondEndText[3] +
                                     m.analysis.BeyondEndText[4]),
              line);
    screen(w.get(), "main_window_loads_beyond_the_end");
    EXPECT_TRUE(print("mnuprint2", "sheet_loads_beyond_the_end").contains(line)) << lines.toStdString();
}

// HEB 200 column with end forces N = 800 kN, My = 40 kNm at both ends: the nine end values.
TEST_F(PrintSheetsTest, EndForceColumn) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = kHEB;
        mm.profile.RowHEB = 5;
        mm.member.MemberLength = 4;
        mm.loads.LoadInputMode = 0;
        mm.loads.EndForceN = 800;
        mm.loads.EndMy = {0, 40, 40};
        mm.loads.EndMz = {};
        mm.loads.EndVy = {};
        mm.loads.EndVz = {};
    });
    const QString sheet = print("mnuprint2", "sheet_heb200_end_forces");
    expectIdentification(sheet);
    EXPECT_TRUE(sheet.contains("N = 800.00 kN")) << sheet.toStdString();
    for (const char* v : {"My1 = 40.00 kNm", "My2 = 40.00 kNm", "Mz1 = 0.00 kNm", "Mz2 = 0.00 kNm", "Vy1 = 0.00 kN",
                          "Vy2 = 0.00 kN", "Vz1 = 0.00 kN", "Vz2 = 0.00 kN"})
        EXPECT_TRUE(sheet.contains(v)) << v;
    EXPECT_TRUE(sheet.contains("NEd 800.00 kN")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("My,Ed 40.00 kNm at x ="));
    EXPECT_FALSE(sheet.contains("LOADS (characteristic values)"));
    // End forces deflect nothing: the sheet says the deflection is not computed, never 0.0 mm.
    EXPECT_TRUE(sheet.contains(QString("Largest deflection: ") + ui::kDeflectionNotComputed)) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(QRegularExpression("[zy]: -?0\\.0 mm")));
    expectResultLines(sheet);
    EXPECT_GT(Paths("sheet_heb200_end_forces"), 50);
}

// A welded I (600 x 300, tw 12, tf 20) and a hot-finished SHS: both sheets from the family's
// own values.
TEST_F(PrintSheetsTest, WeldedAndHollowSections) {
    struct Case {
        int16_t type;
        const char* name;
        const char* designation;
    };
    for (const Case& c : {Case{kWeldedI, "welded_i", "h = 600"}, Case{kSHS, "shs", "h = "}}) {
        session->change([&](Model& mm) { mm.profile.ProfileType = c.type; });
        const QString capacity = print("mnuprint1", QString("capacity_") + c.name);
        expectIdentification(capacity);
        EXPECT_TRUE(capacity.contains(c.designation)) << capacity.toStdString();
        for (const char* caption : {"A = ", "Iy = ", "Nc,Rd = ", "My,Rd = ", "Vz,Rd = ", "Section class"})
            EXPECT_TRUE(capacity.contains(caption)) << c.name << " " << caption;
        const QString sheet = print("mnuprint2", QString("sheet_") + c.name);
        expectIdentification(sheet);
        EXPECT_TRUE(sheet.contains("q = 10.00 kN/m"));
        expectResultLines(sheet);
    }
}

// The single-symmetric I prints each flange: top 120 x 9, bottom 500 x 37 (not their means,
// b = 310 and tf = 23, which no flange has).
TEST_F(PrintSheetsTest, TheSingleSymmetricIPrintsBothFlanges) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = kWeldedISingleSym;
        auto& s = mm.dims;
        s.MonoIH = 600, s.MonoIB1 = 120, s.MonoITf1 = 9, s.MonoIB2 = 500, s.MonoITf2 = 37, s.MonoITw = 10;
    });
    const QString sheet = print("mnuprint2", "sheet_mono_i");
    for (const char* value : {"h = 600.0 mm", "b1 = 120.0 mm", "tf1 = 9.0 mm", "b2 = 500.0 mm", "tf2 = 37.0 mm"})
        EXPECT_TRUE(sheet.contains(value)) << value << "\n" << sheet.toStdString();
    EXPECT_FALSE(sheet.contains("b = 310.0 mm"));
    EXPECT_FALSE(sheet.contains("tf = 23.0 mm"));
    expectResultLines(sheet);
}

// A stiffened plate's Mcr is its stiffener's buckling stress: the sheet names no moment factor.
// Under the new project's sagging load its stiffener is in tension and the sheet says why it
// has no check; the load turned upward hogs, and the sheet shows the check.
TEST_F(PrintSheetsTest, APlatePrintsNoMomentFactor) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = kPlateFlatBar;
        mm.member.LtbCheckOn = 1;
    });
    const QString sagging = print("mnuprint2", "sheet_plate_sagging");
    EXPECT_TRUE(sagging.contains("No lateral-torsional buckling: no hogging moment compresses the stiffener's free edge"))
        << sagging.toStdString();
    EXPECT_FALSE(sagging.contains("Mcr = "));
    session->change([](Model& mm) {
        for (auto& q : mm.loads.UniformLoad) q = -q;
        for (auto& p : mm.loads.PointLoad) p = -p;
    });
    const QString sheet = print("mnuprint2", "sheet_plate");
    EXPECT_TRUE(sheet.contains("Moment factors: none (Mcr is the stiffener's torsional buckling stress)"))
        << sheet.toStdString();
    EXPECT_FALSE(sheet.contains("C1 = "));
    EXPECT_TRUE(sheet.contains("no C1"));
    expectResultLines(sheet);
}

// Stiffened plates fixed at both ends, their ends hogging: the sheet names the method the
// check's values take, the general case (a plate is outside 6.3.2.3, and its LTB window marks
// the general case), chi_LT by that name, the curve it takes and the plate with its
// stiffener. The flat bar 200 x 10 under a plate 600 x 10, S355, 5 m: chi_LT = 0.30862 by
// hand (curve d, a flat bar; in full in tests/design/ltb_moment_signs_test.cpp; 6.3.2.3 would
// give 0.3765). The T stiffener, over a 2.667 m segment: chi_LT = 0.8610 by hand, curve c
// (hw/b2 <= 2; 6.3.2.3 would give 0.9622).
TEST_F(PrintSheetsTest, APlateSheetNamesTheMethodAndCurveItsValuesTake) {
    struct Case {
        const char* file;
        const char* name;
        double chi;
        const char* chiText;
        const char* curve;
        const char* plate;
        const char* stiffener;
        const std::string PlateDialogDisplay::*box;  // the plate's width as its window shows it
        const char* width;
    };
    const Case cases[] = {
        {"plate-flat-bar-fixed.qdx", "sheet_plate_flat_bar_fixed", 0.30862, "chiLT = 0.309",
         "Buckling curve: curve d (alphaLT = 0.76)", "Plate b1 = 600.0 mm t1 = 10.0 mm",
         "Stiffener h = 200.0 mm tw = 10.0 mm", &PlateDialogDisplay::Istb1, "600"},
        {"plate-t-fixed.qdx", "sheet_plate_t_fixed", 0.8610, "chiLT = 0.861",
         "Buckling curve: curve c (alphaLT = 0.49)", "Plate b1 = 300.0 mm t1 = 20.0 mm",
         "Stiffener h = 580.0 mm tw = 12.0 mm b2 = 300.0 mm tf2 = 20.0 mm", &PlateDialogDisplay::Istb1, "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        openFile(c.file);
        ASSERT_EQ(m.state.LastCalc.reached, CalcStage::Checks) << m.state.LastCalc.cause;
        ASSERT_EQ(m.design.LtbCheckOnUsed, 1);
        EXPECT_NEAR(m.design.ChiLTmod, c.chi, 5e-5);
        EXPECT_EQ(m.design.LtbMethodUsed, 2);
        const DisplayRecords& shown = *m.display;
        EXPECT_EQ(m.profile.ProfileType == kPlateFlatBar ? shown.P51.*c.box : shown.P56.*c.box, c.width);
        QWidget* ltb = w->windows().show("vipping");
        ASSERT_NE(ltb, nullptr);
        EXPECT_TRUE(testutil::Child<QAbstractButton>(ltb, "Curve2")->isChecked());
        w->windows().close("vipping");

        const QString sheet = print("mnuprint2", c.name);
        EXPECT_TRUE(sheet.contains("Method: General case (EN 1993-1-1 6.3.2.2)")) << sheet.toStdString();
        EXPECT_FALSE(sheet.contains("6.3.2.3"));
        EXPECT_TRUE(sheet.contains(c.chiText));
        EXPECT_FALSE(sheet.contains("chiLT,mod"));
        EXPECT_TRUE(sheet.contains(c.curve));
        EXPECT_TRUE(sheet.contains(c.plate));
        EXPECT_TRUE(sheet.contains(c.stiffener));
        // A plate carries no axial force: no flexural buckling curve to name, and no empty one.
        EXPECT_FALSE(sheet.contains("Buckling curve curve"));
        EXPECT_TRUE(sheet.contains("Flexural buckling: not checked (no axial force in this section type)"));
        expectResultLines(sheet);
    }
}

// A calculation that ended in an error: the main window shows the error and no verdict, and
// the sheet prints the input and the loads, then the error whole (on as many rows as it
// takes), and nothing of what the calculation would have found. IPE 300, 6 m, N = 400 kN (G)
// above Ncr,z = pi^2 x 210000 x 6.038E6 / 6000^2 = 347.6 kN; and the plate with a welded angle
// and a support force at x = L, whose error names what to change in a line wider than the page.
TEST_F(PrintSheetsTest, AFailedCalculationsSheetPrintsTheErrorAndNoResult) {
    struct Case {
        const char* file;
        const char* name;
        const char* load;
        const char* lengths;  // the input of lateral-torsional buckling, as the member has it
    };
    const Case cases[] = {
        {"failed-calculation-sheet-prints-ir000.qdx", "sheet_failed_axial_force",
         "1 Axial force G x N = 400.00 kN along the member", "k = 1.00, segment length 6.000 m, buckling length k\u00b7l = 6.000 m"},
        // The file's k = 0.6011476 x 50 m = 30.057 m.
        {"plate-welded-angle-support-force-at-xL.qdx", "sheet_failed_plate_member_check",
         "2 Point force G z P = 121.73 kN x = 50.000 m",
         "k = 0.6011, segment length 50.000 m, buckling length k\u00b7l = 30.057 m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        openFile(c.file);
        ASSERT_TRUE(m.state.LastCalc.failed);
        ASSERT_TRUE(m.display->velkona.ErrorVisible);
        const QString error = Normalised(QString::fromStdString(m.display->velkona.ErrorText));
        screen(w.get(), QString("main_window_") + c.name);
        const QString sheet = print("mnuprint2", c.name);
        EXPECT_TRUE(sheet.contains("RESULTS " + error)) << error.toStdString() << "\n" << lines.toStdString();
        EXPECT_TRUE(sheet.contains(c.load)) << sheet.toStdString();
        EXPECT_TRUE(sheet.contains("Member length: L = "));
        EXPECT_TRUE(sheet.contains(QString::fromUtf8(c.lengths))) << sheet.toStdString();
        for (const char* result : {"Governing", "IR =", "Mcr", "chiLT", "lambdaLT", "Mb,Rd", "C1 =", "DESIGN FORCES",
                                   "SECTION CONTROL", "Buckling curve: curve", "length 0.000 m"})
            EXPECT_FALSE(sheet.contains(result)) << result << "\n" << sheet.toStdString();
    }
}

// The lateral-torsional buckling lines name the segment between lateral restraints and its
// buckling length k*l, each by its name: IPE 300, 6 m, three restraints, k = 0.5: segments of
// 6/4 = 1.500 m, buckling length 0.5 x 1.5 = 0.750 m; the same beam as a 5 m cantilever
// without restraints at k = 2: the member is the segment, 5.000 m, buckling length 2 x 5 =
// 10.000 m.
TEST_F(PrintSheetsTest, TheLtbLinesNameTheSegmentAndItsBucklingLength) {
    openFile("sheet-segment-length-is-k-times-segment.qdx");
    ASSERT_EQ(m.state.LastCalc.reached, CalcStage::Checks) << m.state.LastCalc.cause;
    ASSERT_EQ(m.design.LateralRestraintCountUsed, 3);
    const QString restrained = print("mnuprint2", "sheet_ltb_three_restraints_k05");
    EXPECT_TRUE(restrained.contains(
        QString::fromUtf8("Length factor: k = 0.50, segment length 1.500 m, buckling length k\u00b7l = 0.750 m")))
        << restrained.toStdString();
    EXPECT_TRUE(restrained.contains("Lateral restraints: 3 (equally spaced)"));

    session->change([](Model& mm) {
        mm.member.SupportCase = 4;
        mm.member.MemberLength = 5;
        mm.member.LtbCheckOn = 1;
        mm.member.LtbLengthOption = 1;
        mm.member.LtbLengthFactor = 2;
        mm.member.LateralRestraintCount = 0;
    });
    ASSERT_EQ(m.state.LastCalc.reached, CalcStage::Checks) << m.state.LastCalc.cause;
    const QString cantilever = print("mnuprint2", "sheet_ltb_cantilever_k2");
    EXPECT_TRUE(cantilever.contains(
        QString::fromUtf8("Length factor: k = 2.00, segment length 5.000 m, buckling length k\u00b7l = 10.000 m")))
        << cantilever.toStdString();
}

// A project name longer than the page's width: the page heading gives it whole on the rows it
// takes beside the date, and the sheet starts below them.
TEST_F(PrintSheetsTest, ALongProjectNameGoesOnBelowInThePageHeading) {
    QString name;
    for (int i = 1; i <= 12; ++i) name += QString("Warehouse extension %1, ").arg(i);
    name += "roof";
    type(w->findChild<platform::InputBox*>("iproj"), name.toUtf8().constData());
    ASSERT_EQ(QString::fromStdString(m.project.ProjectName), name);
    // The date stands at the right of the heading's first row.
    const QString sheet = QString(print("mnuprint2", "sheet_long_project_name"))
                              .remove(QRegularExpression(" [0-9]{4}-[0-9]{2}-[0-9]{2}"));
    EXPECT_TRUE(sheet.contains("Project: " + name + " File: New File")) << sheet.toStdString();
    double headingBottom = 1e9, contentTop = 1e9;
    for (const Word& w : Words("sheet_long_project_name")) {
        if (w.page != 1) continue;
        if (w.text == "File:") headingBottom = std::min(headingBottom, w.bottom);
        if (w.text == "IDENTIFICATION") contentTop = std::min(contentTop, w.top);
    }
    EXPECT_LT(headingBottom, contentTop);
}

// Every one of the 31 section types prints its own record's values, never a note instead.
TEST_F(PrintSheetsTest, CapacityOfEverySectionType) {
    const int16_t types[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 15, 16, 21, 22, 23,
                             24, 25, 26, 27, 28, 31, 41, 51, 52, 53, 54, 56, 101, 102, 103};
    for (int16_t type : types) {
        session->change([&](Model& mm) { mm.profile.ProfileType = type; });
        const std::vector<ui::PrintLine> lines = ui::PrintoutLines(m, ui::Printout::SectionCapacity);
        int values = 0;
        for (const ui::PrintLine& l : lines)
            if (!l.heading && l.pieces.size() == 2 && l.pieces[1].bold && !l.pieces[1].text.isEmpty()) ++values;
        EXPECT_GE(values, 8) << type;
        bool resistance = false;
        for (const ui::PrintLine& l : lines)
            for (const ui::PrintPiece& p : l.pieces)
                if (p.text.contains("Rd = ") || p.text.startsWith("Wpl") || p.text.startsWith("Designation")) resistance = true;
        EXPECT_TRUE(resistance) << type;
    }
}

// The box with unequal flanges prints the shear resistance its shear line took. The new
// project's box in S235 with b2 366, c 150, tw 8 as a 10 m cantilever under 16 kN/m (G): at the root
// VEd = 1.35*16*10 = 216.0 kN, MEd = 1080 kNm above Mf,Rd = 366*20*580*235 = 997.7 kNm, so no
// flange contribution: Vb,Rd = Vbw = 2*560*8*235/sqrt(3)*0.83/(560/(86.4*8)) = 1245.4 kN
// (the hand calculation in full: tests/gui/welded_unequal_box_dialog_test.cpp).
TEST_F(PrintSheetsTest, TheUnequalBoxPrintsTheShearResistanceOfItsCheck) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = kBoxNonSym;
        mm.material.SteelGrade = 0;  // S235
        mm.dims.Box2B2 = 366, mm.dims.Box2C = 150, mm.dims.Box2Tw = 8;
        mm.member.SupportCase = 4;
        mm.member.MemberLength = 10;
        mm.loads.UniformLoad[1] = 16;
    });
    ASSERT_EQ(m.checks.SectionText3[2], "216.0/1245.4 = ");
    const QString capacity = print("mnuprint1", "capacity_box_unequal");
    EXPECT_TRUE(capacity.contains("Vz,Rd = 1245.4 kN")) << capacity.toStdString();
}

// More Results for the one-restraint beam under Eq 6.10a/b: the expression that governs and
// the basis of Mcr below " Other", every row in the grid (more than its 54 with Annex A).
TEST_F(PrintSheetsTest, MoreResultsShowsTheGoverningExpressionAndTheMcrBasis) {
    session->change([](Model& mm) {
        testutil::MakeOneRestraintIpe300(mm);
        mm.comb.LoadCombination = 3;
        mm.comb.InteractionMethod = 1;
    });
    QWidget* win = open("detailedresult");
    ASSERT_NE(win, nullptr);
    platform::Grid* g = win->findChild<platform::Grid*>("MSFlexGrid1");
    ASSERT_NE(g, nullptr);
    const auto [names, values] = GridColumns(*g);
    const int governing = int(names.indexOf(" Governing"));
    ASSERT_GT(governing, 0) << names.join("|").toStdString();
    EXPECT_EQ(values[governing], m.analysis.CombGoverning == 1 ? "Eq 6.10a" : "Eq 6.10b");
    // 300.4 kNm = 0.9043 x 332.2 kNm, C1,eff = 1.1975 (the help's worked example).
    EXPECT_EQ(values[names.indexOf(" Mcr/Mcr,cf")], "0.9043");
    EXPECT_EQ(values[names.indexOf(" C1,eff")], "1.1975");
    EXPECT_EQ(values[names.indexOf(" C1 table")], "1.770");
    EXPECT_EQ(values[names.indexOf(" Mcr")].left(5), "300.3");  // 300.380
    g->scrollToBottom();
    QApplication::processEvents();
    screen(win, "detailedresult_mcr_basis");
}

// More Results names which variable load accompanies the leading one in its reference column
// (" Q1 accompanying (psi0)", the longest reference text): the new project with Q1 2 kN/m and
// Q2 10 kN/m beside G, where Q2 leads (1.5*10 + 1.5*0.7*2 against 1.5*2 + 1.5*0.7*10). The
// column lies inside the grid's visible width, beside its scroll bar, and the text fits its
// cell whole, wrapped where it needs.
TEST_F(PrintSheetsTest, MoreResultsShowsTheGoverningReferenceWhole) {
    session->change([](Model& mm) {
        auto& l = mm.loads;
        for (const auto& [row, q, loadCase] : {std::tuple{2, 2.0f, 1}, std::tuple{3, 10.0f, 2}}) {
            l.UniformLoad[row] = q;
            l.UniformLoadCase[row] = int16_t(loadCase);
            l.UniformLoadDir[row] = 1;
            l.UniformLoadChecked[row] = true;
        }
    });
    ASSERT_EQ(m.analysis.QLeading, 2);
    QWidget* win = open("detailedresult");
    ASSERT_NE(win, nullptr);
    platform::Grid* g = win->findChild<platform::Grid*>("MSFlexGrid1");
    ASSERT_NE(g, nullptr);
    const auto [names, values] = GridColumns(*g);
    const int leading = int(names.indexOf(" Q leading"));
    ASSERT_GT(leading, 0) << names.join("|").toStdString();
    EXPECT_EQ(values[leading], "Q2");
    ASSERT_EQ(g->text(leading, 3), " Q1 accompanying (psi0)");
    QTableWidgetItem* item = g->item(leading - g->fixedRows(), 3);  // the header row is the grid's row 0
    ASSERT_NE(item, nullptr);
    // Scrolled down as the user scrolls (the grid has no horizontal scroll bar).
    g->scrollToBottom();
    QApplication::processEvents();
    ASSERT_EQ(g->horizontalScrollBar()->value(), 0);
    const QRect cell = g->visualItemRect(item);
    ASSERT_TRUE(g->viewport()->rect().intersects(cell)) << testing::PrintToString(cell);
    EXPECT_GE(cell.left(), 0);
    EXPECT_LE(cell.right(), g->viewport()->width() - 1) << testing::PrintToString(cell) << " beyond the visible width " << g->viewport()->width();
    // The item view's text margin on each side of a cell.
    const int margin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    const QRect room = cell.adjusted(margin, 0, -margin, 0);
    const QRect needed = QFontMetrics(g->font()).boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter,
                                                               g->text(leading, 3));
    EXPECT_LE(needed.width(), room.width());
    EXPECT_LE(needed.height(), room.height());
    screen(win, "detailedresult_q1_accompanying");
}

// The roof beam whose wind uplift G relieves (IPE 330, L = 7.5 m, one restraint, G 4.0 kN/m
// down plus self-weight, wind Q1 9.0 kN/m up, Eq 6.10): gamma_G,inf governs. By hand My,Ed =
// (1.0*4.4915 - 1.5*9)*7.5^2/8 = -63.34 kNm (with 1.35*G: 52.29 kNm). The main window's
// governing line, the sheet and More Results name the factor on G; the sheet shows the
// combination text with both factors.
TEST_F(PrintSheetsTest, WindUpliftNamesTheFavourableFactorOnG) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = kIPE;
        mm.profile.RowIPE = 11;  // IPE 330
        mm.member.MemberLength = 7.5f;
        mm.member.LateralRestraintCount = 1;
        mm.comb.LoadCombination = 0;
        auto& l = mm.loads;
        l.AxialLoad = {};  // the new project's loads
        l.UniformLoad = {};
        l.LoadInputMode = 1;
        l.SelfWeightOn = 1;
        l.UniformLoad[1] = 4.0f;
        l.UniformLoadCase[1] = 0;
        l.UniformLoadDir[1] = 1;
        l.UniformLoad[2] = -9.0f;
        l.UniformLoadCase[2] = 1;
        l.UniformLoadDir[2] = 1;
    });
    ASSERT_TRUE(m.analysis.GFavourableGoverns);
    EXPECT_NEAR(m.analysis.MyEdGov, -63.34, 0.05);
    screen(w.get(), "main_window_g_favourable");
    const QString sheet = print("mnuprint2", "sheet_g_favourable");
    EXPECT_TRUE(sheet.contains("ULS: Eq 6.10: LC = 1.35*G + 1.5*Q1 + 1.5*")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("(Q1 and Q2 lead in turn; also 1.0*G, each Q left out; worst governs)"));
    EXPECT_TRUE(sheet.contains(QRegularExpression(
        "Governing: EN 1990 Eq 6\\.10, G favourable, \u03b3G,inf = 1\\.00, Q1 leading \\(IR = [0-9.]+; G unfavourable: IR = [0-9.]+\\)")))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("My,Ed -63.34 kNm")) << sheet.toStdString();

    QWidget* win = open("detailedresult");
    ASSERT_NE(win, nullptr);
    platform::Grid* g = win->findChild<platform::Grid*>("MSFlexGrid1");
    ASSERT_NE(g, nullptr);
    const auto [names, values] = GridColumns(*g);
    const int factor = int(names.indexOf(" Factor on G"));
    ASSERT_GT(factor, 0) << names.join("|").toStdString();
    EXPECT_EQ(values[factor], "favourable");
    g->scrollToBottom();
    QApplication::processEvents();
    screen(win, "detailedresult_g_favourable");
}

// A member without compression is not checked for flexural buckling, and a tube picks no
// curve then: the sheet says so, as the main window shows no column data, and prints no
// buckling table with empty curves. With compression the table is back, its curves named.
TEST_F(PrintSheetsTest, AMemberWithoutCompressionPrintsNoFlexuralBuckling) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = kTube;
        mm.loads.AxialLoad = {};
    });
    ASSERT_EQ(m.state.LastCalc.reached, CalcStage::Checks) << m.state.LastCalc.cause;
    ASSERT_FALSE(m.display->velkona.columnframeVisible);
    QString sheet = print("mnuprint2", "sheet_tube_without_compression");
    EXPECT_TRUE(sheet.contains("Flexural buckling: not checked (no compression)")) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains("Buckling curve")) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains("Lcr,y")) << sheet.toStdString();

    session->change([](Model& mm) { mm.loads.AxialLoad[1] = 100; });
    ASSERT_TRUE(m.display->velkona.columnframeVisible);
    sheet = print("mnuprint2", "sheet_tube_with_compression");
    EXPECT_FALSE(sheet.contains("not checked (no compression)")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QRegularExpression("Buckling curve +curve [a-d0] +curve [a-d0]"))) << sheet.toStdString();
}

// The snow-and-wind beam (IPE 300, S235, L = 6 m, Eq 6.10, G 6 kN/m and snow Q1 4 kN/m down,
// wind Q2 5 kN/m up, psi0 of Q2 0.6): the wind relieves and is left out, 1.35*6 + 1.5*4 =
// 14.1 kN/m, My,Ed = 14.1*6^2/8 = 63.45 kNm. The main window's governing line, the sheet and
// More Results name it.
TEST_F(PrintSheetsTest, ARelievingWindIsNamedLeftOut) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = kIPE;
        mm.profile.RowIPE = 10;  // IPE 300
        mm.material.SteelGrade = 0;
        mm.member.MemberLength = 6.0f;
        mm.member.LtbCheckOn = 0;
        mm.member.DeflectionCheckOn = true;
        mm.comb.LoadCombination = 0;
        mm.comb.PsiQ2 = 0.6f;
        // As the setup window does on OK: the combination texts name the new psi0.
        SetupBas::ComputeLoadFactors(mm, mm.comb.AnnexIndex);
        auto& l = mm.loads;
        l.AxialLoad = {};
        l.UniformLoad = {};
        l.LoadInputMode = 1;
        l.SelfWeightOn = 0;
        for (const auto& [row, q, loadCase] : {std::tuple{1, 6.0f, 0}, std::tuple{2, 4.0f, 1}, std::tuple{3, -5.0f, 2}}) {
            l.UniformLoad[row] = q;
            l.UniformLoadCase[row] = int16_t(loadCase);
            l.UniformLoadDir[row] = 1;
        }
    });
    ASSERT_TRUE(m.analysis.Q2LeftOut);
    EXPECT_NEAR(m.analysis.MyEdGov, 63.45, 0.05);
    screen(w.get(), "main_window_q2_left_out");
    const QString sheet = print("mnuprint2", "sheet_q2_left_out");
    EXPECT_TRUE(sheet.contains("LC = 1.35*G + 1.5*Q1 + 1.5*0.6*Q2 (Q1 and Q2 lead in turn; also 1.0*G, each Q "
                               "left out; worst governs)"))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QRegularExpression(
        "Governing: EN 1990 Eq 6\\.10, G unfavourable, Q1 leading, Q2 left out \\(favourable\\)")))
        << sheet.toStdString();
    // The deflection line names the characteristic combination it checks: the wind left out.
    EXPECT_TRUE(sheet.contains("(G + Q1)")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("My,Ed 63.45 kNm")) << sheet.toStdString();

    QWidget* win = open("detailedresult");
    ASSERT_NE(win, nullptr);
    platform::Grid* g = win->findChild<platform::Grid*>("MSFlexGrid1");
    ASSERT_NE(g, nullptr);
    const auto [names, values] = GridColumns(*g);
    const int left = int(names.indexOf(" Q left out"));
    ASSERT_GT(left, 0) << names.join("|").toStdString();
    EXPECT_EQ(values[left], "Q2");
    const int leading = int(names.indexOf(" Q leading"));
    ASSERT_GT(leading, 0) << names.join("|").toStdString();
    EXPECT_EQ(values[leading], "Q1");
    g->scrollToBottom();
    QApplication::processEvents();
    screen(win, "detailedresult_q2_left_out");
}

// The theory manual's section on the segments' Mcr, with its worked example, as the help
// window shows it.
TEST_F(PrintSheetsTest, TheoryManualExplainsTheSegmentMcr) {
    platform::HelpViewer* help = platform::ShowHelpContents(QApplication::applicationDirPath());
    ASSERT_NE(help, nullptr);
    help->openPage("theory.html#ltb-segments");
    QApplication::processEvents();
    EXPECT_TRUE(help->browser()->toPlainText().contains("Mcr = 0.9043 * 332.1 = 300.3 kNm"));
    help->resize(900, 700);
    help->browser()->scrollToAnchor("ltb-segments");
    QApplication::processEvents();
    screen(help, "help_theory_segments");
    help->close();
}

// The theory manual's example of the end eccentricity of one bolt is what the program
// calculates: L 100x100x10 on one bolt, NEd = 120 kN ("Basic loads", the axial load alone),
// e = 28.2 mm (the catalogue's centroid distance of the leg's back), NEd*e = 120 x 0.0282 =
// 3.384 kNm, the sheet's 3.38 kNm.
TEST_F(PrintSheetsTest, TheoryManualNamesTheOneBoltEccentricity) {
    platform::HelpViewer* help = platform::ShowHelpContents(QApplication::applicationDirPath());
    ASSERT_NE(help, nullptr);
    help->openPage("theory.html#angles");
    QApplication::processEvents();
    const QString text = help->browser()->toPlainText();
    EXPECT_TRUE(text.contains("e = 28.2 mm, NEd = 120 kN")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("120 \u00d7 0.0282 = 3.38 kNm"))) << text.toStdString();
    help->resize(900, 700);
    help->browser()->scrollToAnchor("angles");
    QApplication::processEvents();
    screen(help, "help_theory_angles");
    help->close();

    session->change([](Model& mm) {
        mm.profile.ProfileType = kLEqual;
        const auto list = Families().Get(kLEqual).FillList(mm);
        mm.profile.RowLEqual = int16_t(std::find(list.begin(), list.end(), "L 100x100x10") - list.begin());
        mm.profile.AngleBolts = 1;
        mm.comb.LoadCombination = 5;
        mm.loads.UniformLoad[1] = 0;
        mm.loads.AxialLoad[1] = 120;
    });
    ASSERT_EQ(m.display->velkona.obeam, "L 100x100x10");
    const QString sheet = print("mnuprint2", "sheet_theory_angle_example");
    EXPECT_TRUE(sheet.contains("NEd 120.00 kN")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("e = 28.2 mm (NEd*e = 3.38 kNm)")) << sheet.toStdString();
}

// No page break inside an item, and none between a heading and the item after it; a heading
// whose block takes at most a quarter of the page keeps the whole block. Pages whose content
// runs from 1 to 5 (heights in rows).
TEST(Paginate, ItemsStayWholeAndHeadingsStayWithTheirItem) {
    const ui::PrintLine line{{{"x"}}}, heading{{{"H"}}, true}, diagrams{{}, false, true};
    struct Case {
        const char* name;
        std::vector<ui::PrintLine> items;
        std::vector<double> heights;
        std::vector<ui::PlacedItem> placed;
    };
    const Case cases[] = {
        {"rows fill a page, the next row starts the next",
         {heading, line, line, line},
         {1.3, 1, 1, 1},
         {{0, 1}, {0, 2.3}, {0, 3.3}, {1, 1}}},
        {"a short block goes whole to the next page, not its heading and first line alone",
         {line, line, line, heading, line, line},
         {1, 1, 1.2, 0.4, 0.3, 0.3},
         {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 1.4}, {1, 1.7}}},
        {"a heading with no room for its item goes with it",
         {line, line, line, heading, line},
         {1, 1, 1, 0.5, 0.8},
         {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 1.5}}},
        {"the diagrams are not cut: they start a page",
         {line, diagrams, line},
         {1, 3.5, 1},
         {{0, 1}, {1, 1}, {2, 1}}},
        {"what fits exactly stays",
         {line, diagrams},
         {1, 3},
         {{0, 1}, {0, 2}}},
        {"an item taller than a page still starts one",
         {diagrams, line},
         {6, 1},
         {{0, 1}, {1, 1}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::Paginate(c.items, c.heights, 1, 5), c.placed) << c.name;
}

// A line goes on below where the page's width ends, at a word, from its column: measured here
// one unit a character, a millimetre one unit.
TEST(LayOutLine, ALineTooWideGoesOnBelowAtAWord) {
    const auto plain = [](const char* t) { return ui::PrintLine{{{t}}}; };
    const auto field = [](const char* caption, const char* value) {
        return ui::PrintLine{{{caption}, {value, true}}};
    };
    struct Case {
        const char* name;
        ui::PrintLine line;
        double width;
        std::vector<ui::PlacedRun> runs;
    };
    const Case cases[] = {
        {"what fits stays as it is, blanks and all", plain("S355  fy = 355"), 14, {{0, "S355  fy = 355", 0, 0}}},
        {"running text at its words, a label with its value and a number with its unit",
         plain("Mcr = 300.3 kNm is below the 332.2 kNm"),
         16,
         {{0, "Mcr = 300.3 kNm", 0, 0}, {0, "is below the", 0, 1}, {0, "332.2 kNm", 0, 2}}},
        {"a value after its caption fills the row, then goes on from the margin",
         field("Length factor: ", "k = 0.50, segment length 1.500 m"),
         30,
         {{0, "Length factor: ", 0, 0}, {1, "k = 0.50,", 15, 0}, {1, "segment length 1.500 m", 0, 1}}},
        {"a table's cell goes on in its column",
         ui::PrintLine{{{"1", false, 0, 0}, {"Partial load", false, 0, 5}, {"x1 = 1.000 m, x2 = 2.000 m (not ticked)", false, 0, 20}}},
         45,
         {{0, "1", 0, 0}, {1, "Partial load", 5, 0}, {2, "x1 = 1.000 m,", 20, 0}, {2, "x2 = 2.000 m (not ticked)", 20, 1}}},
        {"a word that does not fit beside the caption goes below whole",
         field("Caption: ", "longword"),
         12,
         {{0, "Caption: ", 0, 0}, {1, "longword", 0, 1}}},
        {"a clause stays with its number", plain("= 1.10 > 1.0 (Ch 6.3.3)"), 16,
         {{0, "= 1.10 > 1.0", 0, 0}, {0, "(Ch 6.3.3)", 0, 1}}},
        {"a word wider than the row is parted", plain("abcdefghij"), 4,
         {{0, "abcd", 0, 0}, {0, "efgh", 0, 1}, {0, "ij", 0, 2}}},
    };
    const ui::PieceAdvance characters = [](const ui::PrintPiece&, const QString& t) { return double(t.size()); };
    for (const Case& c : cases) {
        const std::vector<ui::PlacedRun> runs = ui::LayOutLine(c.line, c.width, 1, characters);
        EXPECT_EQ(runs, c.runs) << c.name;
        for (const ui::PlacedRun& r : runs) EXPECT_LE(r.x + r.text.size(), c.width) << c.name;
    }
}

// The diagrams the sheet draws are the main window's: the same driver on recording boxes.
TEST_F(PrintSheetsTest, DiagramsAreDrawnByTheMainWindowsDriver) {
    RecordingCanvas loadZ(380, 280), momentZ(380, 208), loadY(380, 280), momentY(380, 208);
    ui::DrawDiagramBoxes(m, {loadZ, momentZ, loadY, momentY});
    EXPECT_TRUE(loadZ.Visible());
    EXPECT_TRUE(momentZ.Visible());
    EXPECT_GT(loadZ.Shown(CanvasOp::Kind::Line).size(), 10u);
    EXPECT_GT(momentZ.Shown(CanvasOp::Kind::Line).size(), 10u);
}

}  // namespace

// Every family's stability sheet as the new project's member over its own default section: the
// method its values take, a curve named by its letter wherever lateral-torsional buckling is
// checked (no empty "curve  curve"), and the reduction factor by that method's name.
TEST_F(PrintSheetsTest, EveryFamilysSheetNamesItsMethodAndCurve) {
    const QRegularExpression curve("Buckling curve: curve [a-d] \\(alphaLT = 0\\.[0-9]{2}\\)");
    for (const int16_t code : Families().Codes()) {
        session->change([&](Model& mm) { mm.profile.ProfileType = code; });
        const Model& m = session->model();
        if (m.display->velkona.ErrorVisible) continue;
        SCOPED_TRACE("profile type " + std::to_string(code));
        const QString sheet = print("mnuprint2", QString("sheet_family_%1").arg(code));
        EXPECT_FALSE(sheet.contains("curve  ")) << sheet.toStdString();
        // A stiffened plate whose moment compresses no free edge has no buckling to name.
        if (m.design.LtbCheckOnUsed != 1 || sheet.contains("No lateral-torsional buckling")) continue;
        const bool general = m.design.LtbMethodUsed == 2;
        EXPECT_TRUE(sheet.contains(general ? "General case (EN 1993-1-1 6.3.2.2)" : "6.3.2.3")) << sheet.toStdString();
        EXPECT_TRUE(sheet.contains(curve)) << sheet.toStdString();
        EXPECT_EQ(sheet.contains("chiLT,mod"), !general);
    }
}
