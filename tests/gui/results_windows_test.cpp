// The windows around the results: the read-out over the diagrams, More Results with its
// export, help, the about box, the information windows and the printouts, on the program as
// it starts with its default project.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWheelEvent>
#include <memory>

#include "graphics/info/info_pictures.h"
#include "gui_test_util.h"
#include "model/model.h"
#include "model/settings_store.h"
#include "model/vbformat.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/file_dialog.h"
#include "platform/grid.h"
#include "platform/help_viewer.h"
#include "platform/messages.h"
#include "platform/picture_box.h"
#include "platform/print_dialog.h"
#include "platform/spreadsheet.h"
#include "ui/dialogs/detailed_result_window.h"
#include "ui/main/info_windows.h"
#include "ui/main/startup.h"
#include "ui/main/velkona_window.h"
#include "ui/session.h"

using namespace velkona;
using namespace velkona::platform;

namespace {

QString ScreensDir() {
    const QString dir = QApplication::applicationDirPath() + "/../screens";
    QDir().mkpath(dir);
    return dir;
}

void Screen(QWidget* w, const char* name) { EXPECT_TRUE(w->grab().save(ScreensDir() + "/" + name + ".png")); }

// Blanks of any run read as one, so a line matches whatever the layout put between pieces.
QString Normalised(QString s) { return s.replace(QRegularExpression("\\s+"), " ").trimmed(); }

class ResultsWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::StartUp(m, QApplication::applicationDirPath());
        session = std::make_unique<ui::Session>(m, store);
        w = std::make_unique<ui::VelkonaWindow>(*session);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->hide();
        w.reset();
    }
    template <class T = QWidget>
    T* get(const char* name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void trigger(const char* action) {
        QAction* a = w->findChild<QAction*>(action);
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }
    // The OK of the open dialog of `kind`.
    void takeDialog(const char* kind) {
        QWidget* d = w->windows().find(kind);
        ASSERT_NE(d, nullptr) << kind;
        auto* ok = d->findChild<QAbstractButton*>("ok");
        ASSERT_NE(ok, nullptr) << kind;
        ok->click();
        QApplication::processEvents();
    }
    // Moves the mouse to the horizontal coordinate `x` of the box's own scale.
    QString readOut(PictureBox* box, double x) {
        const QPointF at(box->PixelX(x) + box->contentsRect().left(), box->height() / 2.0);
        QMouseEvent e(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(box, &e);
        return box->toolTip();
    }
    // Back in the main window, "More Results" again: the open window comes to the front.
    void moreResultsAgain(QWidget* win) {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->isActiveWindow(); }));
        get<QPushButton>("CmdResult")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return win->isActiveWindow(); }));
    }
    QString printToPdf(const char* action, const QString& path) {
        QFile::remove(path);
        ScopedPrintResponder answer([&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path);
            return true;
        });
        trigger(action);
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        QProcess pdftotext;
        pdftotext.start("pdftotext", {path, "-"});
        if (!pdftotext.waitForFinished(30000)) return {};
        return Normalised(QString::fromUtf8(pdftotext.readAllStandardOutput()));
    }

    MemorySettingsStore store;
    Model m;
    std::unique_ptr<ui::Session> session;
    std::unique_ptr<ui::VelkonaWindow> w;
};

TEST_F(ResultsWindowsTest, ReadOutShowsTheNearestDiagramPointInBothModes) {
    auto* picMy = get<PictureBox>("PicMy");
    auto* picMz = get<PictureBox>("PicMz");
    // Default project: HEA 300, L = 5 m pinned, q = 13.5 kN/m in z. At x = 0.5 m:
    // My = 13.5 * 0.5 * 4.5 / 2 = 15.19 kNm, Vz = 13.5 * (2.5 - 0.5) = 27.0 kN.
    EXPECT_EQ(readOut(picMy, 19), " x = 0.500 m  My = 15.2 kNm  Vz = 27.0 kN ");
    // The member's ends (11 and 91) are outside: the last text stays.
    EXPECT_EQ(readOut(picMy, 11), " x = 0.500 m  My = 15.2 kNm  Vz = 27.0 kN ");
    EXPECT_EQ(readOut(picMy, 91), " x = 0.500 m  My = 15.2 kNm  Vz = 27.0 kN ");
    EXPECT_TRUE(readOut(picMz, 51).startsWith(" x = 2.500 m  Mz = ")) << picMz->toolTip().toStdString();

    // End forces: the command opens the dialog, whose OK sets the mode and recalculates; the
    // member spans 16..86, so 51 is the middle point 25.
    trigger("mnuendforces");
    EXPECT_EQ(m.loads.LoadInputMode, 1);  // looking at the dialog changes no mode
    takeDialog("endforce");
    EXPECT_EQ(m.loads.LoadInputMode, 0);
    EXPECT_EQ(m.member.SupportCase, 0);
    EXPECT_FALSE(get("frLc")->isVisible());
    const std::string point25 = " x = 2.500 m  My = " + vb::Format(m.analysis.MyDiagram[25], "0.0") +
                                " kNm  Vz = " + vb::Format(m.analysis.VzDiagram[25], "0.0") + " kN ";
    EXPECT_EQ(readOut(picMy, 51).toStdString(), point25);
    EXPECT_EQ(readOut(picMy, 16).toStdString(), point25);
    EXPECT_EQ(readOut(picMy, 86).toStdString(), point25);
    trigger("mnuload1");
    takeDialog("Loading");
    EXPECT_EQ(m.loads.LoadInputMode, 1);
    EXPECT_TRUE(get("frLc")->isVisible());
    EXPECT_EQ(readOut(picMy, 19), " x = 0.500 m  My = 15.2 kNm  Vz = 27.0 kN ");
}

TEST_F(ResultsWindowsTest, MoreResultsListsTheDesignValuesOfEachMethodAndExports) {
    get<QPushButton>("CmdResult")->click();
    auto* win = qobject_cast<ui::DetailedResultWindow*>(w->windows().find("detailedresult"));
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(win));
    Grid& g = *win->grid();
    EXPECT_EQ(ui::DetailedResultWindow::columnTwips(6135), (std::array<int, 4>{2147, 1227, 614, 2147}));
    ASSERT_EQ(g.rows(), 55);
    ASSERT_EQ(g.cols(), 4);
    auto row = [&](int r) { return QStringList{g.text(r, 0), g.text(r, 1), g.text(r, 2), g.text(r, 3)}; };
    EXPECT_EQ(row(0), (QStringList{" Parameter", "Value", "unit", " Reference"}));
    EXPECT_EQ(row(2), (QStringList{" My", "q-load", "", ""}));
    // Mcr = C1 pi^2 E Iz / L^2 (sqrt(Iw/Iz + L^2 G It/(pi^2 E Iz) + (C2 zg)^2) - C2 zg) with
    // C1 = 1.12, C2 = 0.45, the load on the top flange zg = 145 mm, pi^2 E Iz / L^2 = 5231285 N,
    // Iw/Iz = 19013.8 mm2, L^2 G It/(pi^2 E Iz) = 13150.4 mm2 (G = E/2.6):
    // 1.12 * 5231285 * (sqrt(32164.2 + 65.25^2) - 65.25) = 735.866e6 Nmm.
    EXPECT_EQ(row(5), (QStringList{" Mcr", "735.866", " kNm", ""}));
    // Ncr,y = pi^2 * 210000 * 1.826e8 / 5000^2 N = 15138.4 kN.
    EXPECT_EQ(row(15), (QStringList{" Ncr,y", "15138.395", " kN", " Ch 6.3.1.2"}));
    EXPECT_EQ(row(18).mid(0, 2), (QStringList{" Ncr,z", "5231.285"}));
    EXPECT_EQ(row(20).mid(0, 2), (QStringList{" Xz", "0.616"}));
    // Annex B, class 3 form: kyy = 0.95 * (1 + 0.6 * 0.514 * 135 / 3507.8) = 0.961.
    EXPECT_EQ(row(24), (QStringList{" kyy", "0.961", "", " Method 2"}));
    EXPECT_EQ(row(32)[0], " Shear area");
    EXPECT_EQ(row(33), (QStringList{" Az", "3728 ", " mm2", ""}));
    // Ay = 2 * b * tf = 2 * 300 * 14 = 8400 mm2.
    EXPECT_EQ(row(34), (QStringList{" Ay", "8400 ", " mm2", ""}));
    EXPECT_EQ(row(35)[0], " Other");
    // The classes that chose the moduli of the member check (Table 6.7): the HEA 300 flange,
    // c/tf = 118.75/14 = 8.48 = 10.4 eps, is class 3 in bending about either axis, and N + My
    // leaves the web (d/tw = 24.5) class 1.
    EXPECT_EQ(row(36), (QStringList{" Class y (member)", "3", "", " Table 6.7"}));
    EXPECT_EQ(row(37), (QStringList{" Class z (member)", "3", "", " Table 6.7"}));
    // Both factors on G are checked and the worse governs: 1.35*G, IR 0.17 (the z buckling
    // line); with gamma_G,inf 100/2460.7 + 1.00*31.3/(0.85*447.1) = 0.12. The checks ran for
    // more than one combination: the governing one's moduli.
    EXPECT_EQ(row(38), (QStringList{" Factor on G", "unfavourable", "", " EN 1990 A1.2(B)"}));
    EXPECT_EQ(row(39), (QStringList{" IR G unfav.", "0.17", "", ""}));
    EXPECT_EQ(row(40), (QStringList{" IR G fav.", "0.12", "", " \u03b3G,inf = 1.00"}));
    EXPECT_EQ(row(41)[0], " Wy used");
    EXPECT_EQ(row(42)[0], " Wz used");
    // The load on the top flange acts downward, toward the shear centre.
    EXPECT_EQ(row(43), (QStringList{" Load level", "destabilising", "", " load on the top flange, acting downward"}));
    EXPECT_EQ(row(44)[0], "");
    Screen(win, "detailedresult");
    g.setTopRow(20);
    QApplication::processEvents();
    Screen(win, "detailedresult_other");
    g.setTopRow(0);

    // The wheel scrolls one row a turn, however large the turn, while the window is active.
    const int top = g.topRow();
    auto wheel = [&](int delta) {
        const QPointF at(20, 40);
        QWheelEvent e(at, g.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(g.viewport(), &e);
    };
    wheel(-360);
    EXPECT_EQ(g.topRow(), top + 1);
    wheel(120);
    wheel(120);
    EXPECT_EQ(g.topRow(), 1);

    // The export takes the grid as it stands: sheet cell A1 and A34.
    const SpreadsheetTable t = TableFromGrid(g);
    ASSERT_EQ(t.cells.size(), 55u);
    EXPECT_EQ(t.cells[0][0], " Parameter");
    EXPECT_EQ(t.cells[33][0], " Az");
    {
        // No desktop program opens the workbook and the user cancels its save: no message,
        // and the window stays.
        RecordingResponder answers;
        ScopedMessageResponder scope(answers);
        ScopedShellOpenResponder desktop([](const QUrl& url) {
            QFile::remove(url.toLocalFile());
            return false;
        });
        ScopedFileDialogResponder cancel([](const FileDialogSpec&) { return std::nullopt; });
        win->findChild<QPushButton*>("cmdDetailedResult")->click();
        EXPECT_TRUE(answers.texts().isEmpty());
        EXPECT_TRUE(win->isVisible());
    }

    // Annex A: a recalculation reaches the grid on the next activation, and the former rows
    // leave no trace.
    session->change([](Model& mm) { mm.comb.InteractionMethod = 1; });
    EXPECT_EQ(g.text(24, 3), " Method 2");
    moreResultsAgain(win);
    for (int r = 24; r <= 46; ++r) EXPECT_EQ(g.text(r, 3), " Method 1") << r;
    EXPECT_EQ(g.text(47, 0), " Shear area");
    EXPECT_EQ(g.text(48, 0), " Az");
    session->change([](Model& mm) { mm.comb.InteractionMethod = 2; });
    moreResultsAgain(win);
    EXPECT_EQ(g.text(46, 3), "");
    EXPECT_EQ(g.text(48, 0), "");
}

TEST_F(ResultsWindowsTest, HelpOpensContentsSearchAndTheoryAndEveryLinkResolves) {
    trigger("mnuhelpcont");
    const QString app = QApplication::applicationDirPath();
    HelpViewer* help = ShowHelpContents(app);
    EXPECT_TRUE(help->browser()->source().toString().endsWith("index.html"));
    EXPECT_GT(help->contentsTree()->topLevelItemCount(), 3);
    const QStringList found = help->search("buckling");
    EXPECT_TRUE(found.filter("input.html").size() > 0) << found.join("|").toStdString();
    EXPECT_TRUE(found.filter("theory.html").size() > 0) << found.join("|").toStdString();
    Screen(help, "help");
    trigger("mnutheory");
    EXPECT_TRUE(help->browser()->source().toString().contains("theory.html"));
    trigger("mnuhelpsearch");

    // Every link of every page leads to a page and an anchor that exist.
    const QDir dir(app + "/help");
    const QRegularExpression href("href=\"([^\"#]*)(?:#([^\"]*))?\"");
    int links = 0;
    for (const QString& page : dir.entryList({"*.html"})) {
        QFile f(dir.filePath(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (auto it = href.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            const QString target = match.captured(1).isEmpty() ? page : match.captured(1);
            QFile t(dir.filePath(target));
            ASSERT_TRUE(t.open(QIODevice::ReadOnly)) << page.toStdString() << " -> " << target.toStdString();
            if (!match.captured(2).isEmpty()) {
                EXPECT_TRUE(QString::fromUtf8(t.readAll()).contains("id=\"" + match.captured(2) + "\""))
                    << page.toStdString() << " -> " << match.captured(0).toStdString();
            }
            ++links;
        }
    }
    EXPECT_GT(links, 2);
}

TEST_F(ResultsWindowsTest, AboutShowsTheProgramAndReportsALinkThatCannotOpen) {
    trigger("mnuabout");
    QWidget* about = w->windows().find("about");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About Velkona EC3");
    auto label = [&](const char* n) { return about->findChild<QLabel*>(n); };
    EXPECT_EQ(label("ab1")->text(), "Velkona EC3");
    EXPECT_EQ(label("ab2")->text(), "Member Design Program to EN 1993-1-1");
    EXPECT_TRUE(label("ab3")->text().startsWith("Version 1."));
    EXPECT_TRUE(label("ab6")->text().endsWith("@velkona.example"));
    for (const char* n : {"ab1", "ab5", "ab6"})
        EXPECT_EQ(label(n)->palette().color(QPalette::WindowText), QColor(0, 85, 152)) << n;
    Screen(about, "about");

    auto moveOver = [](QWidget* target, QPointF at) {
        QMouseEvent e(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    moveOver(label("ab5"), QPointF(3, 3));
    EXPECT_TRUE(label("ab5")->font().underline());
    EXPECT_FALSE(label("ab6")->font().underline());
    moveOver(about, QPointF(about->width() - 3, about->height() - 3));
    EXPECT_FALSE(label("ab5")->font().underline());
    {
        RecordingResponder answers;
        ScopedMessageResponder scope(answers);
        QTest::mouseClick(label("ab5"), Qt::LeftButton);
        QTest::mouseClick(label("ab6"), Qt::LeftButton);
        EXPECT_EQ(answers.texts(), (QStringList{" There was an error when trying to open a default browser ",
                                                " There was an error when trying to open a default browser "}));
    }
    QTest::mouseClick(label("ab4"), Qt::LeftButton);
    EXPECT_TRUE(about->isVisible());
    QTest::mouseClick(label("ab3"), Qt::LeftButton);
    QTest::qWait(10);
    EXPECT_EQ(w->windows().find("about"), nullptr);
}

TEST_F(ResultsWindowsTest, InformationWindowsShowTheirPictures) {
    get<QPushButton>("Picture")->click();
    QWidget* beams = w->windows().find("InfoVELKONA");
    ASSERT_NE(beams, nullptr);
    EXPECT_EQ(beams->windowTitle(), "M-V-Deformation & Mode shapes ");
    Screen(beams, "InfoVELKONA");

    // Each of the first six annexes its own table, the window its size plus 2 % and 8 %.
    const char* const titles[] = {"Eurocode", "Norway", "Sweden", "Denmark", "UK", "Finland"};
    const char* const codes[] = {"EU", "NO", "SW", "DK", "UK", "FI"};
    ui::InfoPsiWindow* psi = nullptr;
    for (int16_t annex = 0; annex <= 5; ++annex) {
        m.comb.AnnexIndex = annex;
        psi = qobject_cast<ui::InfoPsiWindow*>(w->windows().show("InfoPsi"));
        ASSERT_NE(psi, nullptr);
        EXPECT_EQ(psi->windowTitle(), QString("Psi-factors - ") + titles[annex]);
        const QSize pic = psi->picture()->size();
        const info::DesignSize design = info::PsiTableSize(annex);
        EXPECT_EQ(pic, QSize(design.width, design.height));
        EXPECT_EQ(psi->size(), QSize(qRound(1.02 * pic.width()), qRound(1.08 * pic.height())));
        Screen(psi, (std::string("InfoPsi_") + codes[annex]).c_str());
        if (annex == 4) Screen(psi, "InfoPsi");
        w->windows().close("InfoPsi");
    }
    m.comb.AnnexIndex = 8;
    psi = qobject_cast<ui::InfoPsiWindow*>(w->windows().show("InfoPsi"));
    ASSERT_NE(psi, nullptr);
    EXPECT_EQ(psi->windowTitle(), "Psi Factors");
    const QImage empty = psi->picture()->image();
    EXPECT_EQ(testutil::PixelsOf(empty, empty.pixelColor(0, 0)), empty.width() * empty.height());
    m.comb.AnnexIndex = 0;

    QWidget* uls = w->windows().show("InfoULS");
    ASSERT_NE(uls, nullptr);
    EXPECT_EQ(uls->windowTitle(), "Partial Factors - ULS load factors");
    Screen(uls, "InfoULS");
    QWidget* vipping = w->windows().show("InfoVipping");
    ASSERT_NE(vipping, nullptr);
    EXPECT_EQ(vipping->windowTitle(), "Lateral Torsional buckling");
    Screen(vipping, "InfoVipping");
    QTest::mouseClick(vipping, Qt::LeftButton, {}, QPoint(3, vipping->height() - 3));
    QTest::qWait(10);
    EXPECT_EQ(w->windows().find("InfoVipping"), nullptr);
}

// The psi window follows the annex chosen in Setup while it is open: caption, table and
// size are the new annex's (Norway's table differs from the Eurocode's in size); an annex
// without a table of its own leaves the bare window, and a table comes back after it.
TEST_F(ResultsWindowsTest, ThePsiWindowFollowsTheAnnexWhileOpen) {
    m.comb.AnnexIndex = 0;
    auto* psi = qobject_cast<ui::InfoPsiWindow*>(w->windows().show("InfoPsi"));
    ASSERT_NE(psi, nullptr);
    EXPECT_EQ(psi->windowTitle(), "Psi-factors - Eurocode");
    const QImage eurocode = psi->picture()->image();
    QWidget* setup = w->windows().show("setup");
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(setup));  // Setup fills its lists when it becomes active
    QTest::qWait(0);
    auto* annexes = setup->findChild<ComboBox*>("Cbo1993");
    ASSERT_NE(annexes, nullptr);
    ASSERT_GT(annexes->count(), 5);
    struct Case {
        int16_t annex;
        const char* title;
    };
    for (const Case& c : {Case{1, "Psi-factors - Norway"}, Case{4, "Psi-factors - UK"},
                          Case{0, "Psi-factors - Eurocode"}}) {
        SCOPED_TRACE(c.title);
        annexes->setListIndex(c.annex);  // as the user's choice
        QApplication::processEvents();
        ASSERT_EQ(m.comb.AnnexIndex, c.annex);
        EXPECT_EQ(w->windows().find("InfoPsi"), psi);  // the same window, still open
        EXPECT_EQ(psi->windowTitle(), c.title);
        const info::DesignSize design = info::PsiTableSize(c.annex);
        EXPECT_EQ(psi->picture()->size(), QSize(design.width, design.height));
        EXPECT_EQ(psi->size(), QSize(qRound(1.02 * design.width), qRound(1.08 * design.height)));
        if (c.annex == 1) {
            EXPECT_NE(psi->picture()->image(), eurocode);
            Screen(psi, "InfoPsi_followed_NO");
        }
        if (c.annex == 0) {
            EXPECT_EQ(psi->picture()->image(), eurocode);
        }
    }
    // Past the tables (the user-defined annex): the bare window, its picture empty.
    const int userDefined = m.comb.AnnexUpper;
    if (userDefined > 5) {
        annexes->setListIndex(userDefined);
        QApplication::processEvents();
        EXPECT_EQ(psi->windowTitle(), "Psi Factors");
        const QImage empty = psi->picture()->image();
        EXPECT_EQ(testutil::PixelsOf(empty, empty.pixelColor(0, 0)), empty.width() * empty.height());
        annexes->setListIndex(0);
        QApplication::processEvents();
        EXPECT_EQ(psi->windowTitle(), "Psi-factors - Eurocode");
    }
    w->windows().close("setup");
    w->windows().close("InfoPsi");
}

TEST_F(ResultsWindowsTest, PrintoutsReachAPdfWithTheResultsLines) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_FAIL() << "pdftotext is missing (poppler-utils)";
    const QString stability = printToPdf("mnuprint2", ScreensDir() + "/section_stability.pdf");
    EXPECT_TRUE(stability.contains("IR = My,Ed/My,Rd = 42.2/447.1 = 0.09 < 1.0 (0.50L; Ch 6.2.5)"))
        << stability.toStdString();
    const CheckResults& c = m.checks;
    int lines = 0;
    for (const ResultLine* l : {&c.SectionText1, &c.SectionText2, &c.SectionText3, &c.BucklingYText,
                                &c.BucklingZText, &c.BucklingLtText}) {
        if ((*l)[1].empty()) continue;
        ++lines;
        const QString verdict = Normalised(QString::fromStdString((*l)[3] + (*l)[4]));
        EXPECT_TRUE(stability.contains(verdict)) << verdict.toStdString();
        EXPECT_TRUE(stability.contains(Normalised(QString::fromStdString((*l)[1])))) << (*l)[1];
    }
    EXPECT_EQ(lines, 6);
    EXPECT_TRUE(stability.contains("Page 1/"));
    EXPECT_FALSE(stability.contains("Mode 1"));

    // Modal analysis on: HEA 300, EI = 2.1e11 * 1.826e-4 Nm2, m = 88.3 + 102 * 10 kg/m,
    // f1 = 1.57 * sqrt(EI / (m L^4)) = 11.68 Hz, T = 1/f1 = 0.0856 s.
    session->change([](Model& mm) { mm.member.ModalAnalysisOn = 1; });
    const QString modal = printToPdf("mnufileprint2", ScreensDir() + "/section_stability_modal.pdf");
    EXPECT_TRUE(modal.contains("Mode 1: 11.68 Hz/0.0856s")) << modal.toStdString();

    const QString capacity = printToPdf("mnuprint1", ScreensDir() + "/section_capacity.pdf");
    EXPECT_TRUE(capacity.contains("3994.8 kN")) << capacity.toStdString();
    EXPECT_TRUE(capacity.contains("447.1 kNm"));
    EXPECT_TRUE(capacity.contains("HEA300") || capacity.contains("HEA 300")) << capacity.toStdString();

    // An exceeded check reads " > 1.0" on paper, where the colour may not show.
    session->change([](Model& mm) {
        for (float& q : mm.loads.UniformLoad) q *= 20;
    });
    const QString exceeded = printToPdf("mnuprint2", ScreensDir() + "/section_stability_exceeded.pdf");
    EXPECT_TRUE(exceeded.contains(QRegularExpression("Ch 6\\.2\\.5\\)"))) << exceeded.toStdString();
    EXPECT_TRUE(exceeded.contains(QRegularExpression("IR = My,Ed/My,Rd = [0-9.]+/447\\.1 = [0-9.]+ > 1\\.0")))
        << exceeded.toStdString();

    // A PDF that cannot be written is named in the message.
    const QString bad = ScreensDir() + "/no such folder/x.pdf";
    RecordingResponder answers;
    ScopedMessageResponder scope(answers);
    ScopedPrintResponder answer([&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(bad);
        return true;
    });
    trigger("mnufileprint1");
    ASSERT_EQ(answers.texts().size(), 1);
    EXPECT_TRUE(answers.texts().front().contains(bad));
}

}  // namespace
