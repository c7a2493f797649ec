// A member in tension: EN 1993-1-1 gives no interaction of bending with tension, so the
// member check takes the lines of the member without axial force (the tension not counted,
// and the lines say so) and never loses its bending lines to a small tension.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/projectfile.h"

using namespace velkona;

namespace {

using velkona::testing::Program;

constexpr const char* kNote = " (tension not counted; Ch 6.3.1)";

void Calculate(Model& m) {
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
}

std::unique_ptr<Model> Opened(const Program& program, const std::string& file) {
    auto m = program.NewProject();
    const auto read = velkonabas::ReadProject(*m, std::string(VELKONA_TEST_DATA) + "/" + file);
    EXPECT_TRUE(read.ok()) << file << ": " << read.detail;
    return m;
}

// The member lines but their verdicts (elements 1 to 3), and the member utilisation.
void ExpectSameMemberResults(const Model& a, const Model& b) {
    const auto& x = a.checks;
    const auto& y = b.checks;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(x.BucklingYText[i], y.BucklingYText[i]) << i;
        EXPECT_EQ(x.BucklingZText[i], y.BucklingZText[i]) << i;
    }
    EXPECT_EQ(x.BucklingLtText, y.BucklingLtText);
    EXPECT_DOUBLE_EQ(x.MemberIRMax, y.MemberIRMax);
}

}  // namespace

// A new project's HEA 300 in S355 (class 3 in bending: flange c/t = 118.75/14 = 8.48 > 10
// eps = 8.14), L = 6 m pinned, LTB with the load on the top flange, Eq 6.10 (gamma_G = 1.35),
// Annex B; G 10 kN/m in z and 2 kN/m in y, without and with a tension of 0.1 kN (G) or
// 5 kN (Q1). By hand (Wel,y 1260 cm3, Wel,z 420.6 cm3, Iz 6310 cm4, It 85.17 cm4,
// Iw 1200000 cm6, G = E/2.6):
//   My,Ed = 1.35*10*6^2/8 = 60.75 kNm, Mz,Ed = 1.35*2*6^2/8 = 12.15 kNm;
//   My,Rk = 1260*0.355 = 447.3 kNm, Mz,Rk = 420.6*0.355 = 149.3 kNm (gamma_M1 = 1.0);
//   C1 = 1.12, C2 = 0.45, zg = 145 mm: Mcr = 570.5 kNm; lambda_LT = sqrt(447.3/570.5) = 0.885;
//   curve b (h/b < 2), lambda_LT,0 = 0.4, beta = 0.75: phi = 0.876, chi_LT = 0.769;
//   kc = 1/sqrt(C1) = 0.945, f = 1 - 0.5*0.055*(1 - 2*0.085^2) = 0.973, chi_LT,mod = 0.790;
//   with NEd = 0, Table B.3 Cmy = Cmz = 0.95 (Mh = 0), Table B.1 (class 3): kyy = kyz = kzz
//   = 0.95, kzy = 1;
//   Eq 6.62: 1.00*60.75/(0.790*447.3) + 0.95*12.15/149.3 = 0.1719 + 0.0773 = 0.249;
//   Eq 6.61: 0.95*0.1719 + 0.95*0.0814 = 0.241.
TEST(MemberInTension, NewProjectMemberKeepsItsBendingLines) {
    Program program;
    struct Case {
        const char* what;
        float n;  // kN, the axial load (negative: tension)
        float loadCase;
    };
    for (const Case& k : {Case{"no axial force", 0, 0}, Case{"0.1 kN tension (G)", -0.1f, 0},
                          Case{"5 kN tension (Q1)", -5, 1}}) {
        SCOPED_TRACE(k.what);
        auto m = program.NewProject();
        m->member.MemberLength = 6;
        m->comb.LoadCombination = 0;
        Loads& l = m->loads;
        l.LoadInputMode = 1;
        l.UniformLoad[1] = 10;
        l.UniformLoadDir[1] = 1;
        l.UniformLoad[2] = 2;
        l.UniformLoadDir[2] = 0;
        l.AxialLoad[1] = k.n;
        l.AxialLoadCase[1] = k.loadCase;
        Calculate(*m);
        const CheckResults& c = m->checks;
        EXPECT_NEAR(c.MemberIRMax, 0.249, 0.005 * 0.249);
        EXPECT_EQ(c.BucklingZText[1], "IR = kzy*My,Ed/(xLT*My,Rd)  + kzz*Mz,Ed/Mz,Rd ");
        EXPECT_EQ(c.BucklingZText[3], "0.25");
        EXPECT_EQ(c.BucklingYText[3], "0.24");
        EXPECT_EQ(c.BucklingLtText[3], "0.17");  // 60.75/(0.790*447.3)
        const std::string verdict = k.n < 0 ? std::string(" < 1.0") + kNote : " < 1.0 (Ch 6.3.1)";
        EXPECT_EQ(c.BucklingYText[4], verdict);
        EXPECT_EQ(c.BucklingZText[4], verdict);
        EXPECT_EQ(c.BucklingLtText[4], " < 1.0 (Ch 6.3.2)");
    }
}

// The member of the new project saved with a 5 kN tension as Q1 and without it.
TEST(MemberInTension, ProjectFileWithATensionCheckedAsWithout) {
    Program program;
    auto with = Opened(program, "tension-q1.qdx");
    auto without = Opened(program, "tension-q1-without.qdx");
    Calculate(*with);
    Calculate(*without);
    EXPECT_LT(with->analysis.NEd, 0);
    ExpectSameMemberResults(*with, *without);
    EXPECT_NEAR(with->checks.MemberIRMax, 0.249, 0.005 * 0.249);  // as above
    EXPECT_EQ(with->checks.BucklingZText[4], std::string(" < 1.0") + kNote);
    EXPECT_EQ(without->checks.BucklingZText[4], " < 1.0 (Ch 6.3.1)");
}

// A random IPE on springs with a tension of about 156 kN in Q2 (and a small Q2 load in y):
// with the tension left out of the loads the member lines are the same; without Q2 at all
// (its y load too) they are no larger (81.2).
TEST(MemberInTension, SpringMemberWithATensionInQ2) {
    Program program;
    auto with = Opened(program, "tension-sweep.qdx");
    auto noTension = Opened(program, "tension-sweep.qdx");
    auto withoutQ2 = Opened(program, "tension-sweep-without-q2.qdx");
    noTension->loads.AxialLoad = {};
    Calculate(*with);
    Calculate(*noTension);
    Calculate(*withoutQ2);
    EXPECT_LT(with->analysis.NEd, 0);
    ExpectSameMemberResults(*with, *noTension);
    EXPECT_NE(with->checks.BucklingYText[1].find("kyz*Mz,Ed/Mz,Rd"), std::string::npos);
    EXPECT_EQ(with->checks.BucklingYText[4], std::string(" > 1.0") + kNote);
    EXPECT_NEAR(withoutQ2->checks.MemberIRMax, 81.2, 0.05);
    EXPECT_GE(with->checks.MemberIRMax, withoutQ2->checks.MemberIRMax);
}
