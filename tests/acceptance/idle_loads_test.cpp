// Loads that act in no combination change nothing, and a case the user typed leads in turn
// even where the section type carries none of its loads.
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

std::unique_ptr<Model> Calculated(const Program& program, const std::string& file) {
    auto m = program.NewProject();
    const auto read = velkonabas::ReadProject(*m, std::string(VELKONA_TEST_DATA) + "/" + file);
    EXPECT_TRUE(read.ok()) << file << ": " << read.detail;
    CControl::Calculate(*m);
    EXPECT_FALSE(m->display->velkona.ErrorVisible) << file << ": " << m->display->velkona.ErrorText;
    return m;
}

}  // namespace

// Each pair is one project with and without the rows of Q2, which every combination takes at 0:
// - a UB of 15.8 m on springs with a lateral restraint under Eq 6.10a with psi0 = 0 for Q1 and
//   Q2 (among Q2's rows a point moment, which the critical moment of the governing segment
//   read as one applied to the member);
// - an angle under Eq 6.10a whose Q2 (y plane) takes gamma_Q psi0 = 0 there: its rows loaded
//   the y plane, and the moment factor about z, with no load in force in that plane, took the
//   shape of a diagram of zeros instead of the z plane's (Table B.3: 0.95 both).
// With the rows or without them the project gives one result.
TEST(IdleLoads, RowsThatEveryCombinationTakesAtZeroChangeNothing) {
    Program program;
    for (const auto& [with, without] : {std::pair{"psi0-zero-q2-rows.qdx", "psi0-zero-q2-rows-removed.qdx"},
                                        std::pair{"angle-q2-rows-at-0.qdx", "angle-q2-rows-removed.qdx"}}) {
        SCOPED_TRACE(with);
        auto a = Calculated(program, with);
        auto b = Calculated(program, without);
        EXPECT_EQ(a->checks.MemberIRMax, b->checks.MemberIRMax);
        EXPECT_EQ(a->checks.SectionIRMax, b->checks.SectionIRMax);
        EXPECT_EQ(a->design.McrSegment, b->design.McrSegment);
        EXPECT_EQ(a->design.Cmy, b->design.Cmy);
        EXPECT_EQ(a->design.Cmz, b->design.Cmz);
        EXPECT_EQ(a->checks.BucklingLtText, b->checks.BucklingLtText);
        EXPECT_EQ(a->checks.BucklingZText, b->checks.BucklingZText);
    }
    auto angle = Calculated(program, "angle-q2-rows-at-0.qdx");
    EXPECT_EQ(angle->loads.HasLoadY, 0);
    EXPECT_NEAR(angle->design.Cmz, 0.95, 1e-6);
}

// Flat bar 5 lateral restraints, FI annex (K_FI 1.1), Eq 6.10b: Q1 holds only y-plane rows,
// which the flat bar does not carry (the results say so in red). Q1 is an action all the same:
// EN 1990 takes it leading, its loads dropped, with Q2 accompanying: G at the annex's Eq 6.10b
// factor 1.15 K_FI = 1.265, Q1 at 1.5 K_FI = 1.65 (no load of it in force) and Q2 at
// 1.5 K_FI psi0 = 1.5 1.1 0.6 = 0.99.
// There the last segment's moment is nearly uniform (C1 1.00 against 1.58 with Q2 at 1.65),
// and that combination governs: the same as its factors typed, 0.4203 with the segments' moments
// read at the diagram points (the user's calculation point is on); the true peaks between them
// raise it a little.
TEST(IdleLoads, ACaseTheSectionDoesNotCarryStillLeads) {
    Program program;
    auto m = Calculated(program, "flatbar-q1-not-carried.qdx");
    auto typed = Calculated(program, "flatbar-q1-not-carried-q1-leading-typed.qdx");
    EXPECT_NEAR(typed->comb.UlsFactorG, 1.265, 1e-6);
    EXPECT_NEAR(typed->comb.UlsFactorQ1, 1.65, 1e-6);
    EXPECT_NEAR(typed->comb.UlsFactorQ2, 0.99, 1e-6);
    EXPECT_FALSE(m->analysis.IgnoredLoadText[1].empty());
    EXPECT_EQ(m->analysis.QLeading, 1);
    EXPECT_EQ(m->analysis.QAccompanying, 2);
    EXPECT_NEAR(m->checks.MemberIRMax, typed->checks.MemberIRMax, 1e-9 * typed->checks.MemberIRMax);
    EXPECT_NEAR(m->checks.MemberIRMax, 0.4203, 0.01 * 0.4203);
    EXPECT_NEAR(m->design.C1, 1.0, 1e-3);
}
