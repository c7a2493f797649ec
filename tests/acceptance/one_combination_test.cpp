// One combination, one result: a combination the program forms from an expression of EN 1990
// and the same factors typed as "ULS/SLS" user factors on the same loads are one combination,
// with one result.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "design/ltb/cvipping.h"
#include "graphics/text/results_text.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/projectfile.h"
#include "property/field_walk.h"

using namespace velkona;

namespace {

using velkona::testing::Program;

std::unique_ptr<Model> Opened(const Program& program, const std::string& file) {
    auto m = program.NewProject();
    const auto read = velkonabas::ReadProject(*m, std::string(VELKONA_TEST_DATA) + "/" + file);
    EXPECT_TRUE(read.ok()) << file << ": " << read.detail;
    return m;
}

void Calculate(Model& m) {
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
}

double Governing(const Model& m) { return std::max(m.checks.SectionIRMax, m.checks.MemberIRMax); }

}  // namespace

// A flat bar, EU annex, Eq 6.10, L = 0.63 m, with G, Q1 and Q2 loads; the second file holds the
// same member with G 1.35, Q1 1.5 and Q2 0 typed as "ULS/SLS" factors (EU Table A1.2(B):
// gamma_G,sup 1.35, gamma_Q 1.5, Q2 left out). Q1 is 345.9 kNm on the spring (81 %) at x = L,
// whose share the end section beside the spring carries: the program names G unfavourable
// (1.35), Q1 leading (1.5) and Q2 accompanying (1.5 x psi0 = 1.5 x 0.7) as its worst
// combination. Typed, that combination gives everything the program shows: the design
// moments, C1, Mcr and what the load level does to it (the load's direction read from the
// diagram), the class and every line. The
// other combination typed gives no more than the worst: the program's governing utilisation
// is the largest of its combinations. (They differed: the typed diagram, summed row by row,
// rounded otherwise than the one composed from the load cases, and where a few small upward
// loads near the end come to 1 % of the downward ones the load read as acting one way when
// typed, both ways in the program: level "destabilising" and Mcr 1 570 kNm typed against
// "no effect" and 3 400 kNm, IR 0.183 against 0.146.)
TEST(OneCombination, TheFlatBarsCombinationTypedGivesTheProgramsResult) {
    Program program;
    auto formed = Opened(program, "flatbar-combination.qdx");
    auto other = Opened(program, "flatbar-combination-typed.qdx");
    auto worst = Opened(program, "flatbar-combination-typed.qdx");
    ASSERT_EQ(other->comb.LoadCombination, 4);
    worst->comb.UlsFactorQ2 = formed->comb.GammaQ2610 * formed->comb.PsiQ2;
    Calculate(*formed);
    Calculate(*other);
    Calculate(*worst);
    ASSERT_EQ(velkonabas::GoverningExpressionText(*formed).rfind(
                  "Governing: EN 1990 Eq 6.10, G unfavourable, Q1 leading, Q2 accompanying", 0),
              0u)
        << velkonabas::GoverningExpressionText(*formed);

    EXPECT_EQ(Governing(*worst), Governing(*formed));
    EXPECT_EQ(worst->analysis.MyDiagram, formed->analysis.MyDiagram);
    EXPECT_EQ(worst->analysis.MyEdGov, formed->analysis.MyEdGov);
    EXPECT_EQ(worst->design.Mcr, formed->design.Mcr);
    EXPECT_EQ(worst->design.C1, formed->design.C1);
    EXPECT_EQ(CVipping::LoadLevelEffectText(*worst), CVipping::LoadLevelEffectText(*formed));
    EXPECT_EQ(velkona::testing::Fingerprint(worst->design), velkona::testing::Fingerprint(formed->design));
    EXPECT_EQ(velkona::testing::Fingerprint(worst->checks), velkona::testing::Fingerprint(formed->checks));

    EXPECT_LE(Governing(*other), Governing(*formed));
}
