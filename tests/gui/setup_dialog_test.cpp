#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "graphics/canvas_recording.h"
#include "graphics/text/results_text.h"
#include "gui_test_util.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/setupfile.h"
#include "model/settings_store.h"
#include "platform/controls.h"
#include "platform/input_box.h"
#include "platform/messages.h"
#include "ui/main/startup.h"
#include "ui/main/velkona_window.h"
#include "ui/session.h"

using namespace velkona;
using namespace velkona::platform;

namespace {

// Annex list positions.
constexpr int kEC3 = 0, kNorway = 1, kDenmark = 3, kFinland = 5, kNorsok = 7, kUserDefined = 8;

// The program as it starts, with the setup window opened from the Setup menu.
class SetupDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::StartUp(m, QApplication::applicationDirPath());
        session = std::make_unique<ui::Session>(m, store);
        w = std::make_unique<ui::VelkonaWindow>(*session);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        session->addRefresher(w.get(), [this] { ++changes; });
        QAction* setup = w->findChild<QAction*>("mnusetup");
        ASSERT_NE(setup, nullptr);
        setup->trigger();
        dlg = w->windows().find("setup");
        ASSERT_NE(dlg, nullptr);
        activate(dlg);
    }
    void TearDown() override {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->hide();
        w.reset();
    }

    template <class T = QWidget>
    T* get(const char* name) {
        return testutil::Child<T>(dlg, name);
    }
    QString text(const char* box) { return get<QLineEdit>(box)->text(); }
    QString chosen(const char* list) { return get<ComboBox>(list)->currentText(); }
    QStringList lines() {
        QStringList out;
        auto* l = get<ListBox>("lstCombination");
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
    bool enabled(const char* name) { return get(name)->isEnabled(); }
    bool visible(const char* name) { return get(name)->isVisible(); }

    // The user goes to the main window and comes back: the window fills itself again.
    void reactivate() {
        activate(w.get());
        changes = 0;  // the main window shows its data again on coming back
        activate(dlg);
    }
    // Makes `window` the active window (a child window counts as active with its owner, so
    // the application's active window is what is waited for).
    static void activate(QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    }
    void choose(const char* list, int index) {
        get<ComboBox>(list)->setCurrentIndex(index);
        QTest::qWait(0);
    }
    void typeEnter(const char* box, const QString& t) { testutil::TypeEnter(get<InputBox>(box), t); }
    void enter(const char* control) {
        QWidget* c = get(control);
        c->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c, Qt::Key_Return);
        QTest::qWait(0);
    }
    QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    void click(const char* button) { testutil::Click(get<QAbstractButton>(button)); }
    void answer() {
        scope.reset();
        answers = RecordingResponder();
        scope = std::make_unique<ScopedMessageResponder>(answers);
    }
    // The value printed in the results text on the row of `head`, right of it (values sit a
    // little higher than the formulas: rows are one unit apart).
    std::string after(const std::string& head) {
        RecordingCanvas rec(700, 300);
        velkonabas::ScaleResultsBox(rec);
        velkonabas::ShowResultsText(m, rec);
        const auto ops = rec.Shown(CanvasOp::Kind::Print);
        for (const CanvasOp& h : ops) {
            if (h.text != head) continue;
            const CanvasOp* next = nullptr;
            for (const CanvasOp& op : ops)
                if (std::abs(op.y1 - h.y1) < 0.5 && op.x1 > h.x1 && (!next || op.x1 < next->x1)) next = &op;
            if (next) return next->text;
        }
        ADD_FAILURE() << "no result \"" << head << "\"";
        return {};
    }
    std::vector<std::string> results() {
        RecordingCanvas rec(700, 300);
        velkonabas::ScaleResultsBox(rec);
        velkonabas::ShowResultsText(m, rec);
        return rec.ShownTexts();
    }

    Model m;
    MemorySettingsStore store;
    RecordingResponder answers;
    std::unique_ptr<ScopedMessageResponder> scope = std::make_unique<ScopedMessageResponder>(answers);
    std::unique_ptr<ui::Session> session;
    std::unique_ptr<ui::VelkonaWindow> w;
    QWidget* dlg = nullptr;
    int changes = 0;
};

}  // namespace

TEST_F(SetupDialogTest, OpensWithTheNewProjectSettings) {
    EXPECT_EQ(dlg->windowTitle(), QString("Setup"));
    EXPECT_FALSE(dlg->isModal());
    EXPECT_EQ(dlg->parentWidget(), w.get());
    EXPECT_EQ(chosen("Cbo1993"), QString("EC3"));
    EXPECT_EQ(text("igammam0"), QString("1.00"));
    EXPECT_EQ(text("igammam1"), QString("1.00"));
    EXPECT_EQ(text("ineta"), QString("1.20"));
    EXPECT_EQ(text("ilamdaLT0"), QString("0.40"));
    EXPECT_EQ(text("ibeta"), QString("0.75"));
    EXPECT_EQ(chosen("cbofyk"), QString("S355"));
    EXPECT_EQ(text("ifyk"), QString("355"));
    EXPECT_FALSE(enabled("ifyk"));
    EXPECT_EQ(text("ie"), QString("2.10E+5"));
    EXPECT_EQ(text("idef_limit"), QString("300"));
    EXPECT_EQ(chosen("Cbo_Q1_Psi1"), QString("0.7"));
    EXPECT_EQ(chosen("Cbo_Q2_Psi2"), QString("0.7"));
    EXPECT_EQ(chosen("CboLoadComb"), QString("EN 1990 Eq 6.10"));
    EXPECT_TRUE(get<OptionButton>("rbtnMethod2")->value());
    EXPECT_FALSE(get<OptionButton>("rbtnMethod1")->value());
    // Fixed annex: the parameters cannot be edited, the method can.
    EXPECT_FALSE(enabled("framegamma"));
    EXPECT_FALSE(enabled("framelamdabeta"));
    EXPECT_FALSE(enabled("frameneta"));
    EXPECT_TRUE(enabled("frameMethod"));
    EXPECT_TRUE(visible("frPsi"));
    EXPECT_FALSE(visible("frULS"));
    EXPECT_FALSE(visible("frameSclass"));
    EXPECT_FALSE(visible("frameSclassNorway"));
    EXPECT_FALSE(visible("Frame1"));
    EXPECT_EQ(lines().size(), 2);
    EXPECT_EQ(get("frameMethod")->toolTip(), QString(" Valid for Double Symmetric Profiles "));
    EXPECT_EQ(get("ibetaw")->toolTip(), QString(" Recommended minimum value 0.75"));
    // The first fill ran the five lists and the method option (its first selection); each
    // later one runs the five lists once each and no option that keeps its state.
    EXPECT_EQ(changes, 6);
    reactivate();
    EXPECT_EQ(changes, 5);
    EXPECT_TRUE(answers.requests().empty());
}

// The annex sets its factors, the caption and the class frame at once. The new project's
// HEA 300, 5 m, S355, 1.35 * 10 kN/m: My,Ed = 13.5 * 5^2 / 8 = 42.2 kNm. The flange is class 3
// (c/tf = (300 - 8.5 - 2 * 27) / 2 / 14 = 8.5 > 10 eps = 8.1), so My,Rd = Wel,y fy / gamma_M0
// = 1259.4 cm3 * 355 / 1.0 = 447.1 kNm; Norway's gamma_M0 = 1.05 gives 425.8 kNm and
// 42.2 / 425.8 = 0.099, printed 0.10.
// The heads of the two columns of lamdaLT,0 and beta each stand on two lines, the kind of
// section above "I-section", which is never broken at its hyphen.
TEST_F(SetupDialogTest, ColumnHeadsKeepISectionWhole) {
    QApplication::processEvents();
    for (const char* name : {"rolledHead", "weldedHead"}) {
        SCOPED_TRACE(name);
        auto* head = dlg->findChild<QLabel*>(name);
        ASSERT_NE(head, nullptr);
        const QStringList lines = head->text().split('\n');
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[1], "I-section");
        EXPECT_FALSE(head->wordWrap());
        for (const QString& line : lines)
            EXPECT_LE(head->fontMetrics().horizontalAdvance(line), head->contentsRect().width());
    }
}

TEST_F(SetupDialogTest, NationalAnnexesSetFactorsCaptionAndClass) {
    EXPECT_EQ(after("42.2/447.1 = "), "0.09");
    choose("Cbo1993", kNorway);
    EXPECT_EQ(w->windowTitle(), QString("Velkona EC3 + NA/Norway: New File"));
    EXPECT_EQ(text("igammam0"), QString("1.05"));
    EXPECT_EQ(text("igammam1"), QString("1.05"));
    EXPECT_TRUE(visible("frameSclassNorway"));
    EXPECT_FALSE(visible("frameSclass"));
    EXPECT_EQ(get<QAbstractButton>("rbtnSafetyNorwayClass1")->text(), QString("1"));
    EXPECT_EQ(get<QAbstractButton>("rbtnSafetyNorwayClass24")->text(), QString("2-4"));
    EXPECT_EQ(after("42.2/425.8 = "), "0.10");

    choose("Cbo1993", kDenmark);
    EXPECT_EQ(w->windowTitle(), QString("Velkona EC3 + NA/Denmark: New File"));
    EXPECT_EQ(text("igammam0"), QString("1.10"));
    EXPECT_EQ(text("igammam1"), QString("1.20"));
    EXPECT_TRUE(visible("frameSclass"));
    EXPECT_EQ(get<QGroupBox>("frameSclass")->title(), QString("Consequences Class"));
    EXPECT_TRUE(lines().contains("ULS: Eq 6.10: LC = 1.0(1.1*G + 1.5*Q1 + 1.5*0.7*Q2) (Q1 and Q2 lead in turn; also 0.9*G, each Q "
                                "left out; worst governs)")) << lines().join("|").toStdString();

    // NORSOK switches to ULS/SLS at once; the method list follows at the next activation.
    choose("Cbo1993", kNorsok);
    EXPECT_EQ(m.comb.LoadCombination, 4);
    EXPECT_EQ(text("igammam0"), QString("1.15"));
    EXPECT_EQ(chosen("CboLoadComb"), QString("EN 1990 Eq 6.10"));
    EXPECT_FALSE(visible("frameSclass"));
    reactivate();
    EXPECT_EQ(chosen("CboLoadComb"), QString("ULS/SLS"));
    EXPECT_TRUE(visible("frULS"));
    EXPECT_FALSE(visible("frPsi"));

    // User defined keeps what NORSOK left and lets the user edit it.
    choose("Cbo1993", kUserDefined);
    EXPECT_EQ(w->windowTitle(), QString("Velkona EC3 - User defined: New File"));
    EXPECT_TRUE(enabled("framegamma"));
    EXPECT_TRUE(enabled("framelamdabeta"));
    EXPECT_TRUE(enabled("frameneta"));
    EXPECT_EQ(text("igammam0"), QString("1.15"));
    EXPECT_DOUBLE_EQ(m.comb.GammaM0, 1.15);

    choose("Cbo1993", kEC3);
    EXPECT_EQ(w->windowTitle(), QString("Velkona EC3: New File"));
    EXPECT_FALSE(enabled("framegamma"));
    EXPECT_TRUE(answers.requests().empty());
}

TEST_F(SetupDialogTest, EnterMovesOnAndSkipsDisabledBoxes) {
    enter("Cbo1993");
    EXPECT_EQ(focused(), QString("CboLoadComb"));
    enter("rbtnMethod1");
    EXPECT_EQ(focused(), QString("cbofyk"));
    EXPECT_FALSE(get<OptionButton>("rbtnMethod1")->value());  // Enter chose nothing
    enter("cbofyk");
    EXPECT_EQ(focused(), QString("ie"));
    choose("Cbo1993", kUserDefined);
    enter("Cbo1993");
    EXPECT_EQ(focused(), QString("igammam0"));
    enter("rbtnMethod2");
    EXPECT_EQ(focused(), QString("ilamdaLT0"));
    typeEnter("ibetaw", "0.9");
    EXPECT_EQ(focused(), QString("cbofyk"));
    typeEnter("ineta", "1.1");
    EXPECT_EQ(focused(), QString("rbtnMethod1"));
    EXPECT_FALSE(get<OptionButton>("rbtnMethod1")->value());
}

// Limits with their bounds: a refused value shows its limit text and is never stored, so no
// result uses it.
TEST_F(SetupDialogTest, RefusedValuesAreNotStored) {
    choose("Cbo1993", kUserDefined);
    typeEnter("igammam0", "1.5");
    EXPECT_DOUBLE_EQ(m.comb.GammaM0, 1.5);
    EXPECT_EQ(text("igammam0"), QString("1.50"));
    typeEnter("igammam0", "1.51");
    EXPECT_EQ(answers.texts(), QStringList{" 0.5 <= gammam0 <=1.5 "});
    EXPECT_EQ(answers.requests().back().style, MsgStyle::Exclamation);
    EXPECT_DOUBLE_EQ(m.comb.GammaM0, 1.5);
    EXPECT_EQ(focused(), QString("igammam0"));
    typeEnter("igammam0", "1.2");

    answer();
    typeEnter("ilamdaLT0", "0.9");
    EXPECT_EQ(answers.texts(), QStringList{" 0.1 <= lamdaLT0 <= 0.8 "});
    typeEnter("ilamdaLT0", "0.8");
    typeEnter("ibeta", "1");
    EXPECT_FLOAT_EQ(m.comb.LambdaLT0Rolled, 0.8f);
    EXPECT_DOUBLE_EQ(m.comb.BetaRolled, 1.0);

    // Deflection limit n of L/n: a 16-bit whole number, halves to the even neighbour.
    answer();
    typeEnter("idef_limit", "99.4");
    EXPECT_EQ(answers.texts(), QStringList{"100 <= Deflection <=1500 "});
    EXPECT_EQ(m.comb.DeflectionLimit, 300);
    const struct {
        const char* typed;
        int16_t stored;
        const char* shown;
    } deflections[] = {{"99.5", 100, "100"}, {"100.5", 100, "100"}, {"1500.5", 1500, "1500"}, {"250", 250, "250"}};
    for (const auto& d : deflections) {
        typeEnter("idef_limit", d.typed);
        EXPECT_EQ(m.comb.DeflectionLimit, d.stored) << d.typed;
        EXPECT_EQ(text("idef_limit"), QString(d.shown)) << d.typed;
    }
    EXPECT_EQ(answers.texts().size(), 1);
    typeEnter("idef_limit", "40000");  // beyond a 16-bit whole number: beyond the range too
    EXPECT_EQ(answers.texts().value(1), QString("100 <= Deflection <=1500 "));
    EXPECT_EQ(m.comb.DeflectionLimit, 250);
    typeEnter("idef_limit", "250");

    // User factors 0..4.0, bounds included; the combination list follows the accepted ones.
    choose("CboLoadComb", 4);
    EXPECT_TRUE(visible("frULS"));
    answer();
    typeEnter("iLfULS_G", "0");
    EXPECT_FLOAT_EQ(m.comb.UlsFactorG, 0.0f);
    typeEnter("iLfULS_G", "4.0");
    EXPECT_FLOAT_EQ(m.comb.UlsFactorG, 4.0f);
    EXPECT_TRUE(lines().value(0).startsWith("ULS: 4.00*G + ")) << lines().value(0).toStdString();
    const std::vector<std::string> before = results();
    typeEnter("iLfULS_G", "4.01");
    typeEnter("iLfULS_G", "-0.1");
    typeEnter("iLfULS_G", "4");
    typeEnter("iLfULS_Q2", "5");
    EXPECT_EQ(answers.texts(), QStringList({" 0 < Loadfactor < 4.0 ", " 0 < Loadfactor < 4.0 ",
                                            " 0 < Loadfactor < 4.0 "}));
    EXPECT_FLOAT_EQ(m.comb.UlsFactorG, 4.0f);
    EXPECT_FLOAT_EQ(m.comb.UlsFactorQ2, 1.5f);
    EXPECT_EQ(results(), before);

    // Text that is no number.
    typeEnter("iLfULS_Q2", "1.5");
    answer();
    typeEnter("ie", "abc");
    EXPECT_EQ(answers.texts(), QStringList{"Input string mismatch "});
    EXPECT_FLOAT_EQ(m.material.EModulus, 210000.0f);
    // E has no upper limit, but a number beyond single precision is outside what the field
    // holds: the box's range answers, and nothing infinite reaches the model.
    answer();
    typeEnter("ie", "1e39");
    EXPECT_EQ(answers.texts(), QStringList{" 1000 <= E-modulus "});
    EXPECT_FLOAT_EQ(m.material.EModulus, 210000.0f);
    typeEnter("ie", "1000");
    EXPECT_FLOAT_EQ(m.material.EModulus, 1000.0f);
    EXPECT_EQ(text("ie"), QString("1.00E+3"));
}

// A typed fy: eta follows it in the same recalculation. Under EC3 eta = 1.2 up to 460 N/mm2,
// else 1.0. At 470 N/mm2 the flange stays class 3 (8.5 <= 14 eps = 9.9), so
// My,Rd = 1259.4 cm3 * 470 = 591.9 kNm.
TEST_F(SetupDialogTest, TypedYieldStrength) {
    choose("cbofyk", m.material.MaterialCount);
    EXPECT_TRUE(enabled("ifyk"));
    EXPECT_FLOAT_EQ(m.material.Fy, 355.0f);
    EXPECT_EQ(w->findChild<QComboBox*>("cbofyk")->currentIndex(), m.material.MaterialCount);
    typeEnter("ifyk", "75");
    EXPECT_EQ(text("ifyk"), QString("75"));
    reactivate();
    EXPECT_EQ(text("ifyk"), QString("075"));
    EXPECT_TRUE(enabled("ifyk"));

    typeEnter("ifyk", "470");
    EXPECT_EQ(text("ifyk"), QString("470"));
    EXPECT_EQ(text("ineta"), QString("1.00"));
    EXPECT_EQ(after("42.2/591.9 = "), "0.07");

    answer();
    typeEnter("ifyk", "3000");
    EXPECT_EQ(answers.texts(), QStringList{" 50 <= fyk <= 2000 "});
    EXPECT_FLOAT_EQ(m.material.Fy, 470.0f);

    // A table grade takes its fy and shows it as a plain number.
    choose("cbofyk", 5);
    EXPECT_FALSE(enabled("ifyk"));
    EXPECT_EQ(text("ifyk"), QString("355"));
    EXPECT_EQ(text("ineta"), QString("1.20"));
}

TEST_F(SetupDialogTest, OptionsAndPsiFactors) {
    click("CheckElastic");
    EXPECT_TRUE(m.comb.ElasticCheck);
    click("CheckWebbuck");
    EXPECT_TRUE(m.comb.WebBuckling);
    click("CheckWebbuck");
    EXPECT_FALSE(m.comb.WebBuckling);
    click("rbtnMethod1");
    EXPECT_EQ(m.comb.InteractionMethod, 1);
    choose("Cbo_Q1_Psi1", 9);
    EXPECT_FLOAT_EQ(m.comb.PsiQ1, 1.0f);
    choose("Cbo_Q2_Psi2", 0);
    EXPECT_FLOAT_EQ(m.comb.PsiQ2, 0.1f);
    choose("CboLoadComb", 3);
    EXPECT_EQ(lines().size(), 3);
    EXPECT_EQ(testutil::EntriesNotShownWhole(get<ListBox>("lstCombination")), QStringList());
    EXPECT_EQ(w->findChild<QComboBox*>("CboLoadComb")->currentIndex(), 3);
    choose("CboLoadComb", 5);
    EXPECT_FALSE(visible("frPsi"));
    EXPECT_FALSE(visible("frULS"));
    EXPECT_EQ(lines(), QStringList{"Basic loads: G + Q1 + Q2"});

    // Finland with class 1: the reliability class is shown and chosen by a click.
    choose("CboLoadComb", 0);
    choose("Cbo1993", kFinland);
    EXPECT_EQ(get<QGroupBox>("frameSclass")->title(), QString("Reliability Class"));
    click("rbtnSafetyClass1");
    EXPECT_EQ(m.comb.SafetyClass, 1);

    // The next activation shows what was stored, the ticked options among it.
    reactivate();
    EXPECT_EQ(get<CheckBox>("CheckElastic")->value(), 1);
    EXPECT_TRUE(get<OptionButton>("rbtnMethod1")->value());
    EXPECT_TRUE(get<OptionButton>("rbtnSafetyClass1")->value());
    EXPECT_EQ(chosen("Cbo_Q1_Psi1"), QString("1.0"));
}

// The information buttons open their windows by kind, beside the dialog.
TEST_F(SetupDialogTest, InformationButtonsOpenTheirWindows) {
    for (const char* kind : {"InfoULS", "InfoPsi"})
        w->windows().define(kind, [](QWidget*) { return new QWidget; });
    click("Command3");
    EXPECT_NE(w->windows().find("InfoPsi"), nullptr);
    choose("CboLoadComb", 4);
    click("Command1");
    EXPECT_NE(w->windows().find("InfoULS"), nullptr);
    EXPECT_NE(w->windows().find("setup"), nullptr);
}

// A damaged file may leave an index outside its list: the list chooses nothing.
TEST_F(SetupDialogTest, StoredIndexOutsideItsListChoosesNothing) {
    session->change([](Model& mm) { mm.comb.PsiIndexQ1 = 12; }, ui::After::Nothing);
    reactivate();
    EXPECT_EQ(get<ComboBox>("Cbo_Q1_Psi1")->currentIndex(), -1);
    EXPECT_EQ(get<ComboBox>("Cbo_Q1_Psi1")->count(), 10);
    EXPECT_EQ(chosen("Cbo_Q2_Psi2"), QString("0.7"));
}

TEST_F(SetupDialogTest, SaveAsDefault) {
    QTemporaryDir tmp;
    const QString app = tmp.filePath("app"), user = tmp.filePath("user");
    QDir().mkpath(app);
    ASSERT_TRUE(QFile::copy(QApplication::applicationDirPath() + "/VelkonaECmat.dat", app + "/VelkonaECmat.dat"));
    m.state.AppPath = app.toStdString();
    m.state.UserConfigFolder = user.toStdString();

    choose("Cbo1993", kFinland);
    const int s275 = get<ComboBox>("cbofyk")->findText("S275");
    ASSERT_GT(s275, 0);
    choose("cbofyk", s275);
    click("Command2");
    EXPECT_TRUE(answers.requests().empty());
    // The user's own file; the program folder keeps what was installed.
    EXPECT_FALSE(QFile::exists(app + "/" + SetupBas::kSetupFileName));
    QFile saved(user + "/" + SetupBas::kSetupFileName);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QStringList fileLines = QString(saved.readAll()).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(fileLines.size(), 29);
    EXPECT_EQ(fileLines.value(0), QString("120"));

    auto readBack = [&] {
        Model fresh;
        fresh.state.AppPath = app.toStdString();
        fresh.state.UserConfigFolder = user.toStdString();
        SetupBas::InitSetup(fresh);
        return std::pair{fresh.comb.AnnexIndex, fresh.material.SteelGrade};
    };
    EXPECT_EQ(readBack(), std::pair(int16_t(kFinland), int16_t(s275)));

    // A program folder that cannot be written (here a file stands where the folder should
    // be): the file goes to the per-user folder.
    const QString blocked = tmp.filePath("blocked");
    QFile block(blocked);
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    m.state.AppPath = (blocked + "/app").toStdString();
    choose("Cbo1993", kDenmark);
    click("Command2");
    EXPECT_TRUE(answers.requests().empty());
    EXPECT_TRUE(QFile::exists(user + "/" + SetupBas::kSetupFileName));

    // The user's folder cannot be written: the message names the file, and nothing is written.
    QFile::remove(user + "/" + SetupBas::kSetupFileName);
    QDir(user).removeRecursively();
    m.state.UserConfigFolder = (blocked + "/user").toStdString();
    const LoadCombination settings = m.comb;
    click("Command2");
    ASSERT_EQ(answers.requests().size(), 1u);
    EXPECT_EQ(answers.texts().value(0),
              QString("can't save file - ") + blocked + "/user/" + SetupBas::kSetupFileName);
    EXPECT_EQ(answers.requests()[0].style, MsgStyle::Exclamation);
    EXPECT_EQ(m.comb.AnnexIndex, settings.AnnexIndex);
    EXPECT_DOUBLE_EQ(m.comb.GammaM0, settings.GammaM0);
}

TEST_F(SetupDialogTest, Picture) {
    choose("Cbo1993", kUserDefined);
    choose("CboLoadComb", 4);
    EXPECT_TRUE(visible("frULS"));
    QTest::qWait(20);
    const QString dir = QApplication::applicationDirPath() + "/../screens";
    QDir().mkpath(dir);
    EXPECT_TRUE(dlg->grab().save(dir + "/setup.png"));
    // The longest combination lines, wrapped in their list.
    choose("Cbo1993", 0);
    choose("CboLoadComb", 3);
    QTest::qWait(20);
    EXPECT_TRUE(dlg->grab().save(dir + "/setup_eq610ab.png"));
    click("CmdOK");
    EXPECT_TRUE(QTest::qWaitFor([this] { return w->windows().find("setup") == nullptr; }));
}
