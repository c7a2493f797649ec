#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "common/hand_member.h"
#include "common/results_members.h"
#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/vberror.h"
#include "graphics/canvas_recording.h"
#include "graphics/text/results_text.h"
#include "gui_test_util.h"
#include "program_window_fixture.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/projectfile.h"
#include "model/settings_store.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/file_dialog.h"
#include "platform/input_box.h"
#include "platform/messages.h"
#include "platform/picture_box.h"
#include "ui/main/startup.h"
#include "ui/main/velkona_window.h"
#include "ui/session.h"

using namespace velkona;
using namespace velkona::platform;

namespace {

using testutil::PixelsOf;

const QColor kGreen(0, 128, 0), kRed(128, 0, 0), kShearRed(255, 0, 0);

// The program as it starts: model, settings store, session and main window, shown and
// active; message boxes are answered by `answers` (OK unless a test scripts otherwise).
class MainWindowTest : public testutil::ProgramWindowTest {
protected:

    template <class T = QWidget>
    T* get(const char* name) {
        return testutil::Child<T>(w.get(), name);
    }
    QString text(const char* box) { return get<QLineEdit>(box)->text(); }
    QString label(const char* name) { return get<QLabel>(name)->text(); }
    // The stock picture a button shows.
    QString picture(const char* button) { return get(button)->property("picture").toString(); }
    QAction* action(const char* name) { return w->findChild<QAction*>(name); }
    // A picture of the whole window in build/screens/.
    void screen(const char* name) {
        const QString dir = QApplication::applicationDirPath() + "/../screens";
        QDir().mkpath(dir);
        EXPECT_TRUE(w->grab().save(dir + "/" + name + ".png"));
    }
    // The pixels of `colour` in the results box's row that holds the printed `text`. Its row
    // is found on a recording of the same results text: rows do not depend on the face.
    int resultRowPixels(const std::string& text, QColor colour) {
        auto* box = get<PictureBox>("pic_result");
        const QSize area = box->contentsRect().size();
        RecordingCanvas rec(area.width(), area.height());
        velkonabas::ScaleResultsBox(rec);
        velkonabas::ShowResultsText(m, rec);
        for (const CanvasOp& op : rec.Shown(CanvasOp::Kind::Print)) {
            if (op.text != text) continue;
            const int top = int(box->PixelY(op.y1)), bottom = int(box->PixelY(op.y1 + 1));
            return PixelsOf(box->image(), colour, QRect(0, top, area.width(), bottom - top));
        }
        ADD_FAILURE() << "no result \"" << text << "\"";
        return 0;
    }
    // Message boxes from now on are answered from `script`, then OK.
    void answer(std::vector<MsgResult> script) {
        scope.reset();
        answers = RecordingResponder(std::move(script));
        scope = std::make_unique<ScopedMessageResponder>(answers);
    }

    void typeEnter(const char* box, const QString& t) { testutil::TypeEnter(get<InputBox>(box), t); }
    void click(const char* button) { testutil::Click(get<QAbstractButton>(button)); }

    RecordingResponder answers;
    std::unique_ptr<ScopedMessageResponder> scope = std::make_unique<ScopedMessageResponder>(answers);
};


// The new project's member as a 6 m beam-column under Eq 6.10: G 10 kN/m in z, 2 kN/m in y
// and the axial load `n` (kN, G; negative: tension).
void BentBothWays(Model& mm, float n) {
    mm.member.MemberLength = 6;
    mm.comb.LoadCombination = 0;
    Loads& l = mm.loads;
    l.LoadInputMode = 1;
    l.AxialLoad = {};
    l.AxialLoad[1] = n;
    l.UniformLoad[1] = 10;
    l.UniformLoadDir[1] = 1;
    l.UniformLoad[2] = 2;
    l.UniformLoadDir[2] = 0;
    l.UniformLoadChecked[2] = true;
}

// Answers every file dialog with `path` (nullopt: cancelled).
struct FileAnswer {
    std::optional<QString> path;
    ScopedFileDialogResponder scope{[this](const FileDialogSpec&) { return path; }};
};

}  // namespace

TEST_F(MainWindowTest, StartsWithTheNewProjectCalculated) {
    EXPECT_EQ(w->windowTitle(), QString("Velkona EC3: New File"));
    // 1024 x 741.12 pixels at 96 pixels per inch, scaled with the resolution.
    EXPECT_EQ(ui::VelkonaWindow::designSize(96, 96), QSize(1024, 741));
    EXPECT_EQ(ui::VelkonaWindow::designSize(120, 120), QSize(1280, 926));
    if (LogicalDpiX() == 96 && w->devicePixelRatioF() == 1.0) {
        EXPECT_EQ(w->size(), QSize(1024, 741));
    }

    EXPECT_EQ(text("iproj"), QString("Project"));
    EXPECT_EQ(text("iident"), QString("Test"));
    EXPECT_EQ(get<QComboBox>("cbofyk")->currentText(), QString("S355"));
    EXPECT_EQ(text("ifyk"), QString("355"));
    EXPECT_FALSE(get("ifyk")->isEnabled());
    EXPECT_EQ(text("il"), QString("5.000"));
    EXPECT_EQ(text("ibly"), QString("1.00"));
    EXPECT_EQ(text("iblz"), QString("1.00"));
    EXPECT_EQ(get<QComboBox>("cbobcy")->currentText(), QString("Auto"));
    EXPECT_EQ(get<QComboBox>("cbobcz")->currentText(), QString("Auto"));
    // Rolled H section: curve b about y and c about z (h/b <= 1.2, tf <= 100 mm).
    EXPECT_EQ(label("obcy"), QString("b"));
    EXPECT_EQ(label("obcz"), QString("c"));
    EXPECT_EQ(label("obeam"), QString("HEA300"));
    EXPECT_TRUE(get<QAbstractButton>("cbutt0")->isChecked());
    EXPECT_FALSE(get("ispring")->isVisible());
    // 100 kN of permanent axial load times 1.35: compressed, so the column data is shown.
    EXPECT_NEAR(m.analysis.NEd, 135.0, 1e-3);
    EXPECT_TRUE(get("columnframe")->isVisible());
    EXPECT_FALSE(get("txtError")->isVisible());
    EXPECT_FALSE(session->isModified());
    EXPECT_TRUE(answers.texts().isEmpty());

    // The stock pictures: the profile, the supports, the factors 1.0, the load level on the
    // top flange; the welded page in its own order, the bulb flat's button with its picture.
    EXPECT_EQ(picture("cmdpic"), QString("pic_hea"));
    for (int n = 0; n < 6; ++n) EXPECT_EQ(picture(qPrintable(QString("cbutt%1").arg(n))), QString("support%1").arg(n));
    EXPECT_EQ(picture("cbuttbucklingy"), QString("bucklingy2"));
    EXPECT_EQ(get<PictureBox>("pic_loadlevel")->Picture(), "pic_loadlevel_1");
    QStringList welded;
    for (QObject* b : get<QTabWidget>("ProfTab")->widget(1)->children())
        if (auto* button = qobject_cast<QAbstractButton*>(b)) welded << button->property("picture").toString();
    EXPECT_EQ(welded, QStringList({"p21i", "p22i", "p23i", "p27i", "p24i", "p25i", "p26i"}));
    EXPECT_EQ(picture("Command2"), QString("p54i"));

    screen("velkona");
}

// Tab goes through the panel in its order (the panel's parts are made in an order that
// keeps it): the names of the widgets that take the focus, from the project name on.
TEST_F(MainWindowTest, TabGoesThroughThePanelInItsOrder) {
    QWidget* first = get("iproj");
    first->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int i = 0; i < 60; ++i) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        if (i > 0 && f == first) break;
        order << f->objectName();
        QTest::keyClick(f, Qt::Key_Tab);
    }
    // fy is typed only for a grade of its own; the hidden buttons of the other profile
    // pages and the spring box take no focus.
    EXPECT_EQ(order, QStringList({"iproj",  "iident", "cbofyk", "cmdpic", "qt_tabwidget_tabbar",
                                  "p01i",   "p02i",   "p03i",   "p04i",   "p15i",
                                  "p05i",   "p16i",   "p06i",   "p07i",   "p08i",
                                  "p09i",   "p10i",   "p11i",   "cbutt0", "Picture",
                                  "il",     "ch_vipp", "cbuttlateral", "cbuttsupport", "ibly",
                                  "cbobcy", "cbuttbucklingy", "iblz", "cbobcz", "cbuttbucklingz",
                                  "CmdResult", "CboLoadComb", "CheckSLS", "idef_limit", "ch_modal",
                                  "cp"}));
}

// A list's drop-down shows its entries in the list's own face (the panel's smaller one).
TEST_F(MainWindowTest, ListsDropDownInTheirOwnFace) {
    for (const char* name : {"cbobcy", "cbobcz", "CboLoadComb", "cbofyk"}) {
        auto* list = get<QComboBox>(name);
        list->showPopup();
        QAbstractItemView* view = list->view();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view->window())) << name;
        EXPECT_EQ(view->font(), list->font()) << name;
        EXPECT_EQ(QFontInfo(view->font()).pixelSize(), QFontInfo(list->font()).pixelSize()) << name;
        EXPECT_EQ(view->model()->rowCount(), list->count()) << name;
        list->hidePopup();
    }
    EXPECT_LT(get<QComboBox>("cbobcy")->font().pointSizeF(), QApplication::font().pointSizeF());
}

TEST_F(MainWindowTest, AcceptedLengthRecalculatesAndMovesOn) {
    typeEnter("il", "6");
    EXPECT_EQ(text("il"), QString("6.000"));
    EXPECT_TRUE(get("ibly")->hasFocus());
    EXPECT_FLOAT_EQ(m.member.MemberLength, 6.0f);
    // q = 10 kN/m permanent, x 1.35, simply supported: 1.35 * 10 * 6^2 / 8 = 60.75 kNm.
    EXPECT_NEAR(m.analysis.MyEdMax, 60.75, 0.01);
    EXPECT_TRUE(session->isModified());
}

TEST_F(MainWindowTest, RefusedLengthStaysOutOfTheModelAndTheFile) {
    QTemporaryDir dir;
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {{"0,05", " 0.1 <= L <= 100 "}, {"100.5", " 0.1 <= L <= 100 "}, {"abc", "Input string mismatch "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int before = answers.texts().size();
        typeEnter("il", c.typed);
        ASSERT_EQ(answers.texts().size(), before + 1);
        EXPECT_EQ(answers.texts().back(), QString(c.message));
        EXPECT_FLOAT_EQ(m.member.MemberLength, 5.0f);
        EXPECT_EQ(text("il"), QString(c.typed));  // kept for correction
        EXPECT_FALSE(session->isModified());
        EXPECT_TRUE(get("il")->hasFocus());
    }
    const QString path = dir.filePath("refused.qdx");
    FileAnswer file{path};
    w->fileSaveAs();
    Model reread = m;
    reread.member.MemberLength = 0;
    ASSERT_TRUE(velkonabas::ReadProject(reread, path.toStdString()).ok());
    EXPECT_FLOAT_EQ(reread.member.MemberLength, 5.0f);
}

TEST_F(MainWindowTest, TypedYieldStrengthLimitsAndEta) {
    auto* grades = get<ComboBox>("cbofyk");
    grades->setCurrentIndex(grades->count() - 1);  // "User defined"
    ASSERT_TRUE(get("ifyk")->isEnabled());
    EXPECT_EQ(m.material.SteelGrade, m.material.MaterialCount);
    EXPECT_FLOAT_EQ(m.material.Fy, 355.0f);

    typeEnter("ifyk", "3000");
    EXPECT_EQ(answers.texts().back(), QString(" 50 <= fyk <= 2000 "));
    EXPECT_FLOAT_EQ(m.material.Fy, 355.0f);

    get<InputBox>("ifyk")->setText("470");
    typeEnter("ifyk", "470");
    EXPECT_FLOAT_EQ(m.material.Fy, 470.0f);
    // EN 1993-1-5: eta = 1.2 up to S460, 1.0 above; the calculation of the change uses it.
    EXPECT_FLOAT_EQ(m.comb.Eta, 1.0f);
    EXPECT_TRUE(get("il")->hasFocus());
}

TEST_F(MainWindowTest, BucklingFactorsAndSupportCases) {
    // A typed factor survives a support case; the z factor follows the case.
    auto* ibly = get<InputBox>("ibly");
    ibly->setFocus(Qt::MouseFocusReason);
    ibly->selectAll();
    QTest::keyClicks(ibly, "1.35");
    click("cbutt2");
    EXPECT_EQ(m.member.SupportCase, 2);
    EXPECT_FLOAT_EQ(m.member.BucklingFactorY, 1.35f);
    EXPECT_EQ(m.member.BucklingOptionY, 6);
    EXPECT_FLOAT_EQ(m.member.BucklingFactorZ, 0.5f);
    EXPECT_EQ(text("iblz"), QString("0.50"));

    // A factor set by a support case is replaced by the next one: cantilever 2.0.
    click("cbutt1");
    EXPECT_EQ(m.member.BucklingOptionZ, 3);
    click("cbutt4");
    EXPECT_FLOAT_EQ(m.member.BucklingFactorZ, 2.0f);
    EXPECT_EQ(m.member.BucklingOptionZ, 1);
    EXPECT_EQ(picture("cbuttbucklingz"), QString("bucklingy1"));

    // Spring support: the restraint box is shown with the focus; no modal analysis.
    click("cbutt5");
    EXPECT_TRUE(get("ispring")->isVisible());
    EXPECT_TRUE(get("ispring")->hasFocus());
    click("ch_modal");
    EXPECT_EQ(answers.texts().back(), QString(" Modal analysis not possible for spring supports "));
    EXPECT_EQ(get<CheckBox>("ch_modal")->value(), 0);
    EXPECT_EQ(m.member.ModalAnalysisOn, 0);
    EXPECT_FALSE(get("cmd_modresult")->isVisible());

    typeEnter("ispring", "101");
    EXPECT_EQ(answers.texts().back(), QString(" 0 <= Spring restraint <= 100 "));
    EXPECT_EQ(m.member.SpringRestraintPct, 50);  // the new project's value
    typeEnter("ispring", "100");
    EXPECT_EQ(m.member.SpringRestraintPct, 100);
    EXPECT_TRUE(get("il")->hasFocus());

    // The smallest factor that can be typed is 0.2.
    typeEnter("ibly", "0.2");
    EXPECT_FLOAT_EQ(m.member.BucklingFactorY, 0.2f);
    typeEnter("ibly", "0.19");
    EXPECT_EQ(answers.texts().back(), QString(" Buckling length factor Y-axis >= 0.2 "));
    EXPECT_FLOAT_EQ(m.member.BucklingFactorY, 0.2f);
}

// The picture beside a buckling length factor shows the factor in use: a value being typed
// or refused leaves it, an accepted one sets it (1.0 its own picture, 0.75 the typed one).
TEST_F(MainWindowTest, TheBucklingPictureFollowsOnlyAnAcceptedFactor) {
    for (const char* axis : {"y", "z"}) {
        SCOPED_TRACE(axis);
        const QByteArray box = QByteArray("ibl") + axis, button = QByteArray("cbuttbuckling") + axis;
        EXPECT_EQ(picture(button), QString("bucklingy2"));
        get(box)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(picture(button), QString("bucklingy2"));
        typeEnter(box, "0,1");
        EXPECT_EQ(answers.texts().back(), QString(" Buckling length factor %1-axis >= 0.2 ").arg(QString(axis).toUpper()));
        EXPECT_EQ(picture(button), QString("bucklingy2"));
        typeEnter(box, "0.75");
        EXPECT_EQ(picture(button), QString("bucklingy6"));
    }
}

TEST_F(MainWindowTest, AxialForceAtTheCriticalForceShowsTheError) {
    session->change([](Model& mm) { mm.comb.InteractionMethod = 1; });  // Annex A
    typeEnter("il", "32");
    // Ncr,z = pi^2 * 210000 * 6.31e7 / 32000^2 = 127.7 kN < NEd = 135 kN.
    EXPECT_TRUE(get("txtError")->isVisible());
    // The buckling data that caused it stay to be changed.
    EXPECT_TRUE(get("columnframe")->isVisible());
    EXPECT_EQ(label("txtError"),
              QString(" Calculation Error. Axial load too big. Increase profile or reduce axial force "));
    // No verdict or diagram of the earlier input stays beside it.
    const QImage text = get<PictureBox>("pic_result")->image();
    EXPECT_EQ(PixelsOf(text, kGreen), 0);
    const QImage my = get<PictureBox>("PicMy")->image();
    EXPECT_EQ(PixelsOf(my, kShearRed), 0);
    typeEnter("il", "5");
    EXPECT_FALSE(get("txtError")->isVisible());
    EXPECT_GT(resultRowPixels("0.09", kGreen), 3);
}

// After each calculation the diagrams, the member schematic and the results text show the
// member just calculated. The new project (HEA 300, S355, 5 m, 1.35 * 10 kN/m):
// My,Ed = 13.5 * 5^2 / 8 = 42.19 kNm, My,Rd = Wpl,y fy / gamma_M0 = 1383e3 * 355 / 1.1 = 446 kNm,
// ratio 0.09: a green verdict.
// A calculation that fails before its analysis leaves the buckling data in view: the user
// may need them to put the member right.
TEST_F(MainWindowTest, ACalculationErrorKeepsTheColumnData) {
    struct FailingSection : ProfileFamily {
        explicit FailingSection(ProfileFamily* real) : real(real) {}
        FamilyTraits Traits() const override { return real->Traits(); }
        void SelectProfile(Model&) override { throw vb::VbError(vb::kInvalidArgument, "Section fault. "); }
        void CalcResistances(Model& mm) override { real->CalcResistances(mm); }
        void SectionCheck(Model& mm) override { real->SectionCheck(mm); }
        ProfileFamily* real;
    };
    ASSERT_TRUE(get("columnframe")->isVisible());  // the new project's axial force
    const ScopedFamily failing(m.profile.ProfileType,
                               std::make_shared<FailingSection>(Families().Find(m.profile.ProfileType)));
    session->recalculate();
    EXPECT_TRUE(m.state.LastCalc.failed);
    EXPECT_TRUE(get("txtError")->isVisible());
    EXPECT_TRUE(get("columnframe")->isVisible());
}

TEST_F(MainWindowTest, ResultsOfTheNewProjectAfterEachCalculation) {
    click("CheckSLS");
    session->change([](Model& mm) { mm.member.LateralRestraintCount = 1; });  // until the LTB dialog exists
    EXPECT_GT(resultRowPixels("0.09", kGreen), 3);
    EXPECT_EQ(resultRowPixels("0.09", kRed), 0);
    // Loads in z only: the y frame's boxes are hidden.
    EXPECT_TRUE(get("PicLoadZ")->isVisible());
    EXPECT_TRUE(get("PicMy")->isVisible());
    EXPECT_FALSE(get("PicLoadY")->isVisible());
    EXPECT_FALSE(get("PicMz")->isVisible());
    // The length box sits in the gap of the schematic's length dimension, at mid-member.
    auto* pic11 = get<PictureBox>("pic11");
    EXPECT_NEAR(get("il")->geometry().center().x(), pic11->contentsRect().center().x(), 2);
    EXPECT_LE(get("il")->geometry().bottom(), pic11->contentsRect().bottom());
    screen("velkona_loads_default");

    // The new project's end forces (until the end-force window exists): the axial-force
    // picture and My/Vz, no y plane.
    session->change([](Model& mm) { mm.loads.LoadInputMode = 0; });
    EXPECT_TRUE(get("PicLoadZ")->isVisible());
    EXPECT_FALSE(get("PicMz")->isVisible());
    screen("velkona_endforces_default");
}

// A variable force that relieves the member (Q1, 20 kN upwards at mid-span, under Eq 6.10) is
// left out of the governing combination, yet the load picture draws it as typed: the
// picture with it is not the picture without it.
TEST_F(MainWindowTest, TheLoadPictureDrawsARelievingForce) {
    auto* box = get<PictureBox>("PicLoadZ");
    const QImage without = box->image();
    session->change([](Model& mm) {
        Loads& l = mm.loads;
        l.PointLoad[1] = -20, l.PointLoadX[1] = 2.5f, l.PointLoadCase[1] = 1;
        l.PointLoadDir[1] = 1, l.PointLoadIsMoment[1] = 0;
    });
    ASSERT_EQ(m.state.LastCalc.reached, CalcStage::Checks) << m.state.LastCalc.cause;
    EXPECT_TRUE(m.analysis.Q1LeftOut);  // the combination without it governs
    EXPECT_TRUE(box->image() != without);
    screen("velkona_relieving_force");
}

// IPE 300 beam-column opened from a project file: the member check exceeds its limit, so
// its verdict is red (the numbers are checked by hand in the results-text tests).
TEST_F(MainWindowTest, ResultsOfAnOpenedBeamColumn) {
    // A project file keeps the loads of its input mode only: one file for each mode.
    QTemporaryDir dir;
    velkona::testing::ResultsMembers members;
    auto open = [&](bool endForces) {
        auto member = members.IpeBeamColumn();
        if (endForces) velkona::testing::ResultsMembers::UseEndForces(*member);
        const QString path = dir.filePath(endForces ? "ipe-end-forces.qdx" : "ipe-loads.qdx");
        ASSERT_TRUE(velkonabas::WriteProject(*member, path.toStdString()).ok());
        FileAnswer file{path};
        answer({MsgResult::No});
        w->fileOpen();
        ASSERT_EQ(m.state.LastCalc.reached, CalcStage::Checks) << m.state.LastCalc.cause;
    };
    open(false);
    EXPECT_GT(resultRowPixels("1.09", kRed), 3);
    EXPECT_EQ(resultRowPixels("1.09", kGreen), 0);
    screen("velkona_loads_ipe");

    open(true);
    EXPECT_FLOAT_EQ(m.loads.EndForceN, 200.0f);
    screen("velkona_endforces_ipe");
}

// The new project's HEA 300 bent both ways and saved with a small tension, opened: the two
// member lines of bending about both axes are shown, in green, with the note that the tension
// was not counted (the numbers are checked by hand in the acceptance tests).
TEST_F(MainWindowTest, ResultsOfAMemberInTensionKeepTheBendingLines) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tension.qdx");
    {
        velkona::Model member = m;
        BentBothWays(member, -5);
        member.loads.AxialLoadCase[1] = 1;
        ASSERT_TRUE(velkonabas::WriteProject(member, path.toStdString()).ok());
    }
    FileAnswer file{path};
    answer({MsgResult::No});
    w->fileOpen();
    ASSERT_EQ(m.state.LastCalc.reached, CalcStage::Checks) << m.state.LastCalc.cause;
    EXPECT_EQ(m.checks.BucklingZText[4], " < 1.0 (tension not counted; Ch 6.3.1)");
    EXPECT_GT(resultRowPixels("0.25", kGreen), 3);
    EXPECT_GT(resultRowPixels("0.24", kGreen), 3);
    screen("velkona_member_in_tension");
}

// The new project's HEA 300 as a beam-column with buckling about y held ("no buckling"): both
// interaction lines are shown, the y line saying that its chi is 1 (the numbers are checked by
// hand in the member-check tests).
TEST_F(MainWindowTest, ResultsOfABeamColumnWithBucklingHeldAboutYShowBothLines) {
    session->change([](Model& mm) {
        BentBothWays(mm, 50);
        mm.member.BucklingFactorY = 0.001f;
        mm.member.BucklingOptionY = 5;
    });
    ASSERT_EQ(m.state.LastCalc.reached, CalcStage::Checks) << m.state.LastCalc.cause;
    const CheckResults& c = m.checks;
    EXPECT_EQ(c.BucklingYText[1], "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) +kyz*Mz,Ed/Mz,Rd ");
    EXPECT_EQ(c.BucklingYText[4], " < 1.0 (xy = 1; Ch 6.3.3)");
    EXPECT_EQ(c.BucklingZText[4], " < 1.0 (Ch 6.3.3)");
    EXPECT_GT(resultRowPixels(c.BucklingYText[3], kGreen), 3);
    EXPECT_GT(resultRowPixels(c.BucklingZText[3], kGreen), 3);
    screen("velkona_no_buckling_about_y");
}

// A small deflection shows as many digits as its quotient needs. IPE 80 (Iy = 80.14 cm4),
// 0.8 m simply supported, 10 kN/m permanent, no self-weight, L/300: d = 5 q L^4 / (384 E Iy)
// = 5 x 10 x 800^4 / (384 x 210000 x 8.014E+5) = 0.317 mm against 800/300 = 2.667 mm, 0.119:
// "0.32/2.67 = 0.12" (with one decimal "0.3/2.7" would give 0.11, not the 0.12 shown).
TEST_F(MainWindowTest, ASmallDeflectionShowsTheDigitsOfItsQuotient) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = 4;  // IPE
        mm.profile.RowIPE = 0;
        velkona::testing::BasicLoadsOnly(mm);
        velkona::testing::OneUniformLoad(mm, 10);
        mm.member.SupportCase = 0;
        mm.member.MemberLength = 0.8f;
        mm.member.DeflectionCheckOn = true;
        mm.comb.DeflectionLimit = 300;
    });
    ASSERT_EQ(m.state.LastCalc.reached, CalcStage::Checks) << m.state.LastCalc.cause;
    EXPECT_EQ(m.analysis.DeflZText[1], "IR = dz/dzMax = ");
    EXPECT_EQ(m.analysis.DeflZText[2], "0.32/2.67 = ");
    EXPECT_EQ(m.analysis.DeflZText[3], "0.12");
    EXPECT_GT(resultRowPixels("0.12", kGreen), 3);
    screen("velkona_small_deflection");
}

// A stiffened plate under the new project's sagging loads with the lateral-torsional buckling
// check on (the new project's setting): the check runs, and the results show its line, which
// says why it does not act (the stiffener in tension), so the LTB frame shows its box, ticked,
// and the input button that opens the window of that line. Unticked, the line goes, and with
// it (the plate sagging: its outstand is compressed nowhere) the box. A plate whose mid-span
// moment hogs is checked whatever the box held: the box shows it ticked and cannot be
// unticked. Sagging at mid-span with hogging ends the box is offered, ticked only where the
// check runs.
TEST_F(MainWindowTest, AStiffenedPlateShowsItsLtbControlsWhereverItsLineIsShown) {
    session->change([](Model& mm) {
        mm.profile.ProfileType = kPlateFlatBar;
        mm.member.LtbCheckOn = 1;
    });
    ASSERT_EQ(m.state.LastCalc.reached, CalcStage::Checks) << m.state.LastCalc.cause;
    ASSERT_GT(m.analysis.MyMid, 0);
    ASSERT_EQ(m.checks.BucklingLtText[1], "No lateral-torsional buckling: no hogging moment compresses the stiffener's free edge");
    EXPECT_GT(resultRowPixels(m.checks.BucklingLtText[1], Qt::black), 3);
    EXPECT_TRUE(get("ch_vipp")->isVisible());
    EXPECT_TRUE(get<QAbstractButton>("ch_vipp")->isChecked());
    EXPECT_TRUE(get("cbuttlateral")->isVisible());
    screen("velkona_sagging_plate_ltb");

    click("ch_vipp");
    EXPECT_EQ(m.member.LtbCheckOn, 0);
    EXPECT_TRUE(m.checks.BucklingLtText[1].empty());
    EXPECT_FALSE(get("ch_vipp")->isVisible());
    EXPECT_FALSE(get("cbuttlateral")->isVisible());

    // Hogging at mid-span (the loads turned over): the check runs with the box as the user
    // left it, unticked; the box shows it ticked, and a click leaves it so.
    session->change([](Model& mm) {
        mm.loads.UniformLoad[1] = -mm.loads.UniformLoad[1];
        mm.loads.PointLoad[1] = -mm.loads.PointLoad[1];
    });
    ASSERT_LT(m.analysis.MyMid, 0);
    EXPECT_EQ(m.member.LtbCheckOn, 0);
    EXPECT_EQ(m.checks.BucklingLtText[1], "IR = My,Ed/(xLT*My,Rd) = ");
    EXPECT_TRUE(get("ch_vipp")->isVisible());
    EXPECT_TRUE(get<QAbstractButton>("ch_vipp")->isChecked());
    EXPECT_FALSE(get("ch_vipp")->isEnabled());
    EXPECT_TRUE(get("cbuttlateral")->isVisible());
    screen("velkona_hogging_plate_ltb_required");
    click("ch_vipp");
    EXPECT_TRUE(get<QAbstractButton>("ch_vipp")->isChecked());
    EXPECT_EQ(m.checks.BucklingLtText[1], "IR = My,Ed/(xLT*My,Rd) = ");

    // Sagging at mid-span but fixed at both ends: the ends hog and compress the outstand there,
    // so the box is offered with the check off, and ticked the check reads the ends' moment.
    session->change([](Model& mm) {
        mm.loads.UniformLoad[1] = -mm.loads.UniformLoad[1];
        mm.loads.PointLoad[1] = -mm.loads.PointLoad[1];
    });
    click("cbutt2");
    ASSERT_GT(m.analysis.MyMid, 0);
    EXPECT_TRUE(get("ch_vipp")->isVisible());
    EXPECT_TRUE(get("ch_vipp")->isEnabled());
    EXPECT_FALSE(get<QAbstractButton>("ch_vipp")->isChecked());
    EXPECT_TRUE(m.checks.BucklingLtText[1].empty());
    click("ch_vipp");
    EXPECT_LT(m.analysis.MyEdGov, 0);
    EXPECT_EQ(m.checks.BucklingLtText[1], "IR = My,Ed/(xLT*My,Rd) = ");
    screen("velkona_fixed_plate_ltb");
}

// The new project's plate with a rolled angle (600 x 10; 300 x 100 x 11.5 x 16), S355, as a
// 5 m cantilever under its 10 kN/m (G), Eq 6.10, k 2, saved with the box unticked. The whole
// member hogs, so its stiffener's check runs: |My,Ed| = 1.35*10*5^2/2 = 168.75 kNm at the
// root; sigma,cr of the angle over 10 m = 120.12 N/mm2, Mcr = 120.12 * 9.604E+5 (Wpl,y of the
// angle's side, class 1) = 115.37 kNm; lambda_LT = sqrt(9.604E+5*355/115.37E6) = 1.7191;
// hw/b2 = 284/100 > 2: curve d, Phi = 0.5 (1 + 0.76*1.5191 + 2.9552) = 2.5549, chi_LT =
// 1/(2.5549 + sqrt(2.5549^2 - 2.9552)) = 0.2250; IR = 168.75/(0.2250*340.94) = 2.2000. Opened,
// the box shows the check ticked, and so after an Enter that recalculates.
TEST_F(MainWindowTest, AnOpenedHoggingPlateSavedWithTheBoxOffShowsItsCheckTicked) {
    FileAnswer file{QStringLiteral(VELKONA_GUI_TEST_DATA) + "/plate-angle-cantilever-hogging-box-off.qdx"};
    answer({MsgResult::No});
    w->fileOpen();
    ASSERT_EQ(m.state.LastCalc.reached, CalcStage::Checks) << m.state.LastCalc.cause;
    ASSERT_EQ(m.profile.ProfileType, kPlateRolledAngle);
    ASSERT_EQ(m.member.LtbCheckOn, 0);
    const auto expectChecked = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto& t = m.checks.BucklingLtText;
        EXPECT_EQ(t[2] + t[3], "168.8/(0.225*341.0) = 2.20");
        EXPECT_EQ(t[4], " > 1.0 (Ch 6.3.2); hogging moment");
        EXPECT_NEAR(m.design.Mcr / 1e6, 115.37, 0.01);
        EXPECT_NEAR(m.checks.MemberIRMax, 2.2000, 5e-4);
        EXPECT_GT(resultRowPixels("2.20", kRed), 3);
        EXPECT_TRUE(get<QAbstractButton>("ch_vipp")->isChecked());
        EXPECT_FALSE(get("ch_vipp")->isEnabled());
        EXPECT_TRUE(get("cbuttlateral")->isVisible());
        EXPECT_EQ(label("ik"), "k = 2.00");
    };
    expectChecked("opened");
    screen("velkona_plate_cantilever_opened");
    typeEnter("il", "5");
    expectChecked("after an Enter");
}

// Ticking the box takes a factor the support's LTB options offer. With the box off a file can
// hold an option the support does not offer (a cantilever's k 0.5), or none at all; ticked, the
// check must not run on it: the cantilever takes its free tip's 2.0, any other support 1.0, and
// an option the support offers is kept.
TEST_F(MainWindowTest, TickingTheLtbBoxTakesAFactorTheSupportOffers) {
    struct Case {
        int16_t support, option;
        float factor;
        int16_t marked;
    };
    for (const Case c : {Case{4, 4, 2.0f, 1}, Case{4, 3, 2.0f, 1}, Case{4, 2, 1.0f, 2}, Case{4, 0, 2.0f, 1},
                         Case{0, 1, 1.0f, 2}, Case{0, 0, 1.0f, 2}, Case{0, 4, 0.5f, 4}, Case{2, 5, 1.0f, 2}}) {
        SCOPED_TRACE(::testing::Message() << "support " << c.support << ", option " << c.option);
        session->change([&](Model& mm) {
            mm.member.SupportCase = c.support;
            mm.member.LtbCheckOn = 0;
            mm.member.LateralRestraintCount = 0;
            mm.member.LtbLengthFactor = 0.001f;
            mm.member.LtbLengthOption = c.option;
        });
        ASSERT_FALSE(get<QAbstractButton>("ch_vipp")->isChecked());
        click("ch_vipp");
        ASSERT_EQ(m.member.LtbCheckOn, 1);
        EXPECT_FLOAT_EQ(m.member.LtbLengthFactor, c.factor);
        EXPECT_EQ(m.member.LtbLengthOption, c.marked);
        EXPECT_EQ(label("ik"), QString("k = %1").arg(double(c.factor), 0, 'f', 2));
        EXPECT_EQ(m.state.LastCalc.reached, CalcStage::Checks) << m.state.LastCalc.cause;
        click("ch_vipp");
    }
}

// A hidden window draws no results; shown again, it shows those of the project it holds then.
TEST_F(MainWindowTest, ResultsChangedWhileHiddenAreShownWithTheWindow) {
    w->hide();
    QTemporaryDir dir;
    velkona::testing::ResultsMembers members;
    const QString path = dir.filePath("ipe-loads.qdx");
    ASSERT_TRUE(velkonabas::WriteProject(*members.IpeBeamColumn(), path.toStdString()).ok());
    FileAnswer file{path};
    answer({MsgResult::No});
    w->fileOpen();
    ASSERT_EQ(m.state.LastCalc.reached, CalcStage::Checks) << m.state.LastCalc.cause;
    w->show();
    EXPECT_GT(resultRowPixels("1.09", kRed), 3);
    EXPECT_EQ(resultRowPixels("1.09", kGreen), 0);
    auto* pic11 = get<PictureBox>("pic11");
    EXPECT_NEAR(get("il")->geometry().center().x(), pic11->contentsRect().center().x(), 2);
}

TEST_F(MainWindowTest, NewAsksBeforeLosingChanges) {
    QTemporaryDir dir;
    const QString path = dir.filePath("b&1.qdx");  // "&" must not be taken for a mnemonic
    {
        FileAnswer file{path};
        ASSERT_TRUE(w->fileSaveAs());
    }
    EXPECT_EQ(w->windowTitle(), "Velkona EC3 - EC3: " + path);
    EXPECT_EQ(action("mnurecentfile1")->text(), "1. " + QString(path).replace("&", "&&"));
    typeEnter("il", "6");

    answer({MsgResult::Cancel});
    w->fileNew();
    EXPECT_EQ(answers.texts(), QStringList{"Do you want to save the actual project?"});
    EXPECT_FLOAT_EQ(m.member.MemberLength, 6.0f);
    EXPECT_EQ(m.project.ProjectFileName, path.toStdString());

    answer({MsgResult::Yes});
    w->fileNew();
    EXPECT_EQ(m.project.ProjectFileName, "New File");
    EXPECT_FLOAT_EQ(m.member.MemberLength, 5.0f);
    EXPECT_EQ(text("il"), QString("5.000"));
    EXPECT_EQ(w->windowTitle(), QString("Velkona EC3: New File"));

    // The saved project comes back from the recent-file entry.
    action("mnurecentfile1")->trigger();
    EXPECT_EQ(m.project.ProjectFileName, path.toStdString());
    EXPECT_FLOAT_EQ(m.member.MemberLength, 6.0f);
    EXPECT_EQ(text("il"), QString("6.000"));
    EXPECT_EQ(w->windowTitle(), "Velkona EC3: " + path);
    EXPECT_FALSE(session->isModified());
}

TEST_F(MainWindowTest, FailedSavesAndDamagedFilesChangeNothing) {
    const std::string title = w->windowTitle().toStdString();
    const QString target = "/no-such-folder/x.qdx";
    {
        FileAnswer file{target};
        EXPECT_FALSE(w->fileSaveAs());
    }
    EXPECT_EQ(answers.texts().back(), "can't save file - " + target);
    EXPECT_EQ(w->windowTitle().toStdString(), title);
    EXPECT_EQ(m.project.ProjectFileName, "New File");

    QTemporaryDir dir;
    const QString damaged = dir.filePath("damaged.qdx");
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("120\r\n\"x\"\r\nnot a number\r\n");
    f.close();
    typeEnter("il", "7");
    {
        FileAnswer file{damaged};
        answer({MsgResult::No});
        w->fileOpen();
    }
    EXPECT_EQ(answers.texts().back(),
              QString("Input file not compatible with this version \nthe file ends before AnnexCode (line 4)"));
    EXPECT_FLOAT_EQ(m.member.MemberLength, 7.0f);
    EXPECT_EQ(m.project.ProjectFileName, "New File");
    EXPECT_EQ(w->windowTitle().toStdString(), title);
}

TEST_F(MainWindowTest, OpeningKeepsTheSavedBucklingFactors) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cantilever-factor.qdx");
    Model saved = m;
    saved.member.SupportCase = 0;
    saved.member.BucklingFactorY = 2.0f;
    saved.member.BucklingOptionY = 1;
    ASSERT_TRUE(velkonabas::WriteProject(saved, path.toStdString()).ok());

    click("cbutt2");
    ASSERT_FLOAT_EQ(m.member.BucklingFactorY, 0.5f);
    {
        FileAnswer file{path};
        answer({MsgResult::No});
        w->fileOpen();
    }
    EXPECT_EQ(m.member.SupportCase, 0);
    EXPECT_TRUE(get<QAbstractButton>("cbutt0")->isChecked());
    EXPECT_FLOAT_EQ(m.member.BucklingFactorY, 2.0f);
    EXPECT_EQ(text("ibly"), QString("2.00"));
    EXPECT_EQ(w->windowTitle(), "Velkona EC3: " + path);
}
