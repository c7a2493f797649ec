// What counts as typed: a box counts only when the user changed its text. A box the focus
// passes through (Enter in the box before it, a click elsewhere) stores nothing, marks
// nothing typed, calculates nothing and leaves the project unmodified, in every window whose
// boxes the shared table serves. A number too large for a box is outside its range and answers
// with the box's range, as a too small one does; only text that is no number is a mismatch.
#include <QComboBox>

#include "input_dialog_fixture.h"
#include "model/projectfile.h"
#include "graphics/text/results_text.h"
#include "ui/main/print_results.h"

using namespace velkona;

namespace {

class TypedValuesTest : public testutil::InputDialogTest {
protected:
    void SetUp() override {
        InputDialogTest::SetUp();
        dialog = main.get();
    }
    // Back to the main window, as a click on it does.
    void toMain() {
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        dialog = main.get();
        QTest::qWait(0);
    }
    std::string fileText() { return velkonabas::ProjectFileText(m).value_or("(none)"); }
    // The texts of the sheet (Print, section stability), one string per line.
    QStringList sheet() {
        QStringList lines;
        for (const ui::PrintLine& l : ui::PrintoutLines(m, ui::Printout::SectionStability)) {
            QString line;
            for (const ui::PrintPiece& p : l.pieces) line += (line.isEmpty() ? "" : " ") + p.text;
            lines << line;
        }
        return lines;
    }
};

// SHS 150x150x6.3 hot-finished S355 (A = 35.8 cm2, I = 1220 cm4, Wpl = 192 cm3, class 1),
// a 6 m cantilever under "Basic loads" (design values as typed): N = 135 kN, q = 1.35 kN/m,
// kz typed 1.0 (braced out of plane). gammaM1 = 1.0.
//   i = sqrt(1220/35.8) = 5.838 cm; lambda1 = pi sqrt(210000/355) = 76.41.
//   ky = 2.0, Lcr,y = 12 m: lambda_y = 1200/5.838/76.41 = 2.690; curve a (alpha 0.21):
//     Phi = 0.5 (1 + 0.21 (2.690 - 0.2) + 2.690^2) = 4.380, chi = 1/(4.380 + sqrt(4.380^2 - 2.690^2))
//     = 0.1276, Nb,y,Rd = 0.1276 x 3580 x 355 = 162.2 kN.
//   ky = 1.0, Lcr,y = 6 m: lambda_y = 1.345, Phi = 1.525, chi = 0.4458, Nb,y,Rd = 566.5 kN.
//   My,Ed = q L^2/2 = 24.3 kNm, My,Rd = 192 x 355 = 68.16 kNm; chi_LT = 1 (closed section).
//   Annex B: with ky = 2.0 the member sways about y and Cmy = 0.9; with ky = 1.0 it does not and
//   Cmy comes from the diagram, uniform load with Ms = 0 at the free end: max(0.2 + 0.8 x 0, 0.4)
//   = 0.4. Eq 6.61 with kyy = Cmy (1 + min(lambda_y - 0.2, 0.8) n), n = NEd/Nb,y,Rd:
//     ky = 2.0: n = 0.8325, kyy = 0.9 x 1.666 = 1.4994; 0.8325 + 1.4994 x 24.3/68.16 = 1.37
//     ky = 1.0: n = 0.2383, kyy = 0.4 x 1.1906 = 0.4763; 0.2383 + 0.4763 x 24.3/68.16 = 0.41
TEST_F(TypedValuesTest, AFactorTheFocusPassedThroughFollowsTheSupportCase) {
    open("p06");
    auto* sizes = get<platform::ComboBox>("cbo");
    ASSERT_NE(sizes, nullptr);
    const int row = sizes->findText("150x150x6.3", Qt::MatchContains);
    ASSERT_GE(row, 0);
    sizes->setCurrentIndex(row);
    click("Command1");
    toMain();
    ASSERT_EQ(m.profile.ProfileType, 6);
    ASSERT_EQ(get<QComboBox>("cbofyk")->currentText(), "S355");
    choose("CboLoadComb", 5);  // "Basic loads"
    open("Loading");
    typeEnter("inn_1", "135");
    typeEnter("iq_1", "1.35");
    click("ok");
    toMain();

    // The length, then Enter: the focus passes into ky and leaves it for the cantilever.
    typeEnter("il", "6");
    ASSERT_TRUE(focused("ibly"));
    const int16_t untyped = m.member.BucklingOptionY;
    click("cbutt4");
    EXPECT_EQ(m.member.SupportCase, 4);
    EXPECT_NE(untyped, 6);
    EXPECT_EQ(m.member.BucklingOptionY, 1);
    EXPECT_FLOAT_EQ(m.member.BucklingFactorY, 2.0f);
    EXPECT_EQ(text("ibly"), "2.00");
    EXPECT_FLOAT_EQ(m.member.BucklingFactorZ, 2.0f);

    typeEnter("iblz", "1");
    EXPECT_EQ(m.member.BucklingOptionZ, 6);
    ASSERT_FALSE(m.state.LastCalc.failed) << m.state.LastCalc.cause;
    EXPECT_EQ(m.checks.BucklingYText[3], "1.37");
    EXPECT_NE(m.checks.BucklingYText[2].find("162.2"), std::string::npos) << m.checks.BucklingYText[2];
    EXPECT_TRUE(sheet().contains("Cmy = 0.90 (sway buckling mode, ky > 1)")) << sheet().join("\n").toStdString();
    const std::string note = "kz = 1.00 typed; the support (Cantilever) gives 2.00";
    EXPECT_EQ(velkonabas::TypedBucklingFactorText(m), note);
    EXPECT_TRUE(sheet().contains(QString::fromStdString(note))) << sheet().join("\n").toStdString();
    screen("typed_values_cantilever");

    // ky typed 1.0 on purpose stays, and the results and the sheet say the support differs.
    typeEnter("ibly", "1");
    EXPECT_EQ(m.member.BucklingOptionY, 6);
    EXPECT_EQ(m.checks.BucklingYText[3], "0.41");
    EXPECT_FALSE(sheet().join("\n").contains("sway buckling mode"));
    EXPECT_NE(m.checks.BucklingYText[2].find("566.5"), std::string::npos) << m.checks.BucklingYText[2];
    const std::string both = "ky = 1.00, kz = 1.00 typed; the support (Cantilever) gives 2.00";
    EXPECT_EQ(velkonabas::TypedBucklingFactorText(m), both);
    EXPECT_TRUE(sheet().contains(QString::fromStdString(both)));
    EXPECT_TRUE(sheet().contains("Length factor ky = 1.00 kz = 1.00"));
    screen("typed_values_cantilever_ky_typed");
}

// Every box of the main window and of the windows the shared table serves, entered and left
// with Enter as it stands: no calculation, no message, the project as it was and unmodified.
TEST_F(TypedValuesTest, BoxesTheFocusPassesThroughStoreNothing) {
    // The boxes that options show: web stiffeners, typed moment factors and za, calculation points.
    session->change([](Model& mm) {
        mm.member.WebStiffeners = 1;
        mm.member.ManualCFactors = true;
        mm.member.LoadLevel = 4;
        mm.member.CalcPointsOn = 1;
    });
    for (const char* kind : {"", "setup", "vipping", "chpoints", "endstiff", "p21", "p22", "p23", "p26", "p27", "p28",
                             "p31", "p41", "p24", "Loading", "endforce"}) {
        SCOPED_TRACE(kind);
        if (*kind) {
            ASSERT_NE(open(kind), nullptr);
        } else {
            toMain();
        }
        session->markUnchanged();
        const std::string before = fileText();
        const int calculated = analyses;
        std::vector<platform::InputBox*> walked;
        for (auto* box : dialog->findChildren<platform::InputBox*>()) {
            if (!box->isVisible() || !box->isEnabled()) continue;
            SCOPED_TRACE(box->objectName().toStdString());
            const QString shown = box->text();
            box->setFocus(Qt::MouseFocusReason);
            QTest::qWait(0);
            QTest::keyClick(box, Qt::Key_Return);
            QTest::qWait(0);
            walked.push_back(box);
            EXPECT_EQ(box->text(), shown);
        }
        ASSERT_FALSE(walked.empty());
        walked.front()->setFocus(Qt::MouseFocusReason);  // the last box loses the focus too
        QTest::qWait(0);
        EXPECT_EQ(analyses, calculated);
        EXPECT_EQ(messages(), QStringList{});
        EXPECT_EQ(fileText(), before);
        EXPECT_FALSE(session->isModified());
        if (*kind) main->windows().close(kind);
    }
}

// A number too large for a box, or for the field's type, answers with the box's range like a
// too small one; text that is no number, and only that, is a mismatch. Nothing is stored.
TEST_F(TypedValuesTest, ANumberTooLargeAnswersWithTheRange) {
    struct Case {
        const char* kind;  // "" for the main window
        const char* box;
        const char* typed;
        const char* message;
    } cases[] = {
        {"", "il", "0.05", " 0.1 <= L <= 100 "},
        {"", "il", "1e40", " 0.1 <= L <= 100 "},
        {"", "il", "-1e40", " 0.1 <= L <= 100 "},
        {"", "il", "1e400", " 0.1 <= L <= 100 "},
        {"", "il", "1e4x", "Input string mismatch "},
        {"", "ibly", "1e40", " Buckling length factor Y-axis >= 0.2 "},
        {"", "idef_limit", "40000", "100 <= Deflection <=1500 "},
        {"", "idef_limit", "1e40", "100 <= Deflection <=1500 "},
        {"Loading", "iq_1", "1e40", " -3.4E+38 <= value <= 3.4E+38 "},
        {"Loading", "iq_1", "-3.5e38", " -3.4E+38 <= value <= 3.4E+38 "},
        {"Loading", "inn_1", "1e400", " -3.4E+38 <= value <= 3.4E+38 "},
        {"Loading", "iq_1", "abc", "Input string mismatch "},
        {"Loading", "ipmx_1", "1e40", " 0 < x <= l "},
        {"setup", "ie", "1e39", " 1000 <= E-modulus "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        if (*c.kind) {
            ASSERT_NE(open(c.kind), nullptr);
        } else {
            toMain();
        }
        const std::string before = fileText();
        const int calculated = analyses;
        const qsizetype shownBefore = messages().size();
        const QString valid = text(c.box);
        typeEnter(c.box, c.typed);
        EXPECT_EQ(messages().mid(shownBefore), QStringList{c.message});
        EXPECT_TRUE(focused(c.box));
        EXPECT_EQ(text(c.box), c.typed);
        EXPECT_EQ(fileText(), before);
        EXPECT_EQ(analyses, calculated);
        // Corrected to the value shown before, the box lets the focus go.
        typeEnter(c.box, valid);
        EXPECT_FALSE(focused(c.box));
        EXPECT_EQ(messages().size(), shownBefore + 1);
        if (*c.kind) main->windows().close(c.kind);
    }
}

}  // namespace
