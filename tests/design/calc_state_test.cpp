// Nothing of an earlier calculation or project reaches the next: each case calculates a
// project after another state and compares with the same project calculated on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "analysis/cmoment.h"
#include "analysis/modal.h"
#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "model/calculate_hook.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "model/projectfile.h"

namespace velkona {
namespace {

using testing::Program;

// With the natural frequencies, as the program runs them.
CControl::CalcSteps ProgramSteps() {
    CControl::CalcSteps s;
    s.ApplySteelGrade = &velkonabas::ApplySteelGrade;
    s.AnalyseMember = &CMoment::AnalyseMember;
    s.NaturalFrequencies = &Modal::NaturalFrequencies;
    return s;
}

// Eq 6.10a/b: the checks of every trial (each expression with gamma_G,sup, and gamma_G,inf,
// which is the same combination in both) read this analysis's working loads (the moment-shape
// factors of lateral-torsional buckling look at the point moments in force), not those of
// the calculation before, so the first calculation of a project gives what every later one
// gives.
TEST(CalcState, TheEq610abTrialsSeeThisAnalysisLoads) {
    Program program;
    auto m = program.NewProjectBasicLoads();
    m->profile.ProfileType = kBritishI;
    m->comb.LoadCombination = 3;
    m->loads.UniformLoad[1] = 8;
    m->loads.UniformLoadDir[1] = 1;
    m->loads.PointLoad[2] = 12;
    m->loads.PointLoadIsMoment[2] = 1;
    m->loads.PointLoadDir[2] = 1;
    m->loads.PointLoadX[2] = 2;
    CControl::Calculate(*m);  // the section, so that the analysis below has one
    m->loadsCombined = Loads{};  // as a calculation of another project left it
    std::vector<float> seen;
    CheckDispatchFn previous = SetCheckDispatch([&seen](Model& t) { seen.push_back(t.loadsCombined.PointLoad[2]); });
    CMoment::AnalyseMember(*m);
    SetCheckDispatch(std::move(previous));
    EXPECT_EQ(seen, (std::vector<float>{12.0f, 12.0f, 12.0f}));
}

// A point-load row changed from a force to a moment no longer solves its old force.
TEST(CalcState, APointLoadRowSolvesOnlyItsOwnKind) {
    Program program;
    auto m = program.NewProjectBasicLoads();
    m->profile.ProfileType = kHEA;
    m->loads.PointLoad[1] = 1e20f;
    m->loads.PointLoadX[1] = 2;
    m->loads.PointLoadDir[1] = 1;
    CControl::Calculate(*m);
    EXPECT_TRUE(m->display->velkona.ErrorVisible);

    m->loads.PointLoadIsMoment[1] = 1;
    m->loads.PointLoad[1] = 10;
    CControl::Calculate(*m);
    ASSERT_FALSE(m->display->velkona.ErrorVisible) << m->display->velkona.ErrorText;
    EXPECT_EQ(m->analysis.PointForce[1], 0.0f);
    // A moment of 10 kNm at x = 2 m on a pinned member of 5 m: jumps from -M*x/L = -4 to
    // M*(L-x)/L = +6 kNm, the largest magnitude 6 kNm.
    EXPECT_NEAR(m->analysis.MyEdAbsMax, 6.0, 0.01);
}

// The lines that a calculation does not write are empty, not the earlier calculation's:
// the load level of the lateral-torsional buckling dialog, the error label, the curves.
TEST(CalcState, LinesOfAnEarlierCalculationDoNotStay) {
    Program program;
    CControl::ScopedSteps steps(ProgramSteps());
    auto m = program.NewProjectBasicLoads();
    m->profile.ProfileType = kHEA;
    m->member.LtbCheckOn = 1;
    m->member.LoadLevel = 1;
    m->loads.AxialLoad[1] = 100;
    m->loads.UniformLoad[1] = 30;
    m->loads.UniformLoadDir[1] = 1;
    m->member.MemberLength = 0;
    CControl::Calculate(*m);
    ASSERT_TRUE(m->display->velkona.ErrorVisible);
    m->member.MemberLength = 5;
    CControl::Calculate(*m);
    ASSERT_FALSE(m->display->velkona.ErrorVisible);
    EXPECT_EQ(m->display->velkona.ErrorText, "");
    EXPECT_NE(m->display->vipping.iza, "");
    EXPECT_NE(m->design.ZaUsed, 0.0);

    m->member.LtbCheckOn = 0;
    CControl::Calculate(*m);
    EXPECT_EQ(m->design.ZaUsed, 0.0);
    EXPECT_EQ(m->display->vipping.iza, "");
    EXPECT_EQ(m->checks.BucklingLtText[1], "");
}

// The load-plane flags follow this calculation's loads also when it fails at the section.
TEST(CalcState, AFailedSectionLeavesNoPlaneFlagOfTheCalculationBefore) {
    Program program;
    auto m = program.NewProject();
    m->profile.ProfileType = kHEA;
    m->loads.UniformLoad[1] = 10;
    m->loads.UniformLoadDir[1] = 0;  // in y
    CControl::Calculate(*m);
    ASSERT_EQ(m->loads.HasLoadY, 1);

    m->profile.ProfileType = 99;  // no profile type: the section fails
    m->loads.UniformLoadDir[1] = 1;
    const CalcReport report = CControl::Calculate(*m);
    ASSERT_TRUE(report.failed);
    EXPECT_EQ(report.reached, CalcStage::None);
    EXPECT_EQ(m->loads.HasLoadY, 0);
    EXPECT_EQ(m->loads.HasLoadZ, 1);
}

// End-force mode reads nothing of the load tables: the stations are the eleven automatic
// ones, the vibrating mass is the section's own.
TEST(CalcState, EndForceModeReadsNoLoadTable) {
    Program program;
    CControl::ScopedSteps steps(ProgramSteps());
    auto m = program.NewProject();
    m->profile.ProfileType = kHEA;
    m->member.ModalAnalysisOn = 1;
    m->loads.LoadInputMode = 0;
    m->loads.EndForceN = 100;
    m->loads.EndMy[1] = 50;
    m->loads.UniformLoad[1] = 60;  // left in the tables from loads mode: not in force
    m->loads.PointLoadX[1] = 1.2f;
    m->loads.PointLoad[1] = 10;
    CControl::Calculate(*m);
    ASSERT_FALSE(m->display->velkona.ErrorVisible) << m->display->velkona.ErrorText;
    EXPECT_EQ(m->analysis.LastStation, 10);
    EXPECT_EQ(m->analysis.ModalMass, m->props.MassPerMetre);
    // Pinned member: f1 = 1.57 sqrt(E Iy / (m L^4)).
    const double f1 = 1.57 * std::sqrt(double(m->material.EModulus) * m->props.Iy * 1e-6 /
                                       (m->props.MassPerMetre * std::pow(5.0, 4)));
    EXPECT_NEAR(m->analysis.ModalFreq[1], f1, 1e-4 * f1);
}

// An end-force project file means the same project whatever was open: its load tables are
// empty after it is opened.
TEST(CalcState, OpeningAnEndForceFileEmptiesTheLoadTables) {
    Program program;
    auto file = program.NewProject();
    file->loads.LoadInputMode = 0;
    file->loads.EndForceN = 80;
    const auto text = velkonabas::ProjectFileText(*file);
    ASSERT_TRUE(text.has_value());

    auto over = program.NewProject();
    over->loads.UniformLoad[2] = 70;
    over->loads.PointLoadX[3] = 2;
    over->loads.AxialLoad[1] = 5;
    ASSERT_TRUE(velkonabas::ReadProjectText(*over, *text).ok());
    EXPECT_EQ(over->loads.EndForceN, 80.0f);
    EXPECT_EQ(over->loads.UniformLoad[2], 0.0f);
    EXPECT_EQ(over->loads.PointLoadX[3], 0.0f);
    EXPECT_EQ(over->loads.AxialLoad[1], 0.0f);
}

// Uniform loads that overflow a float as mass (3e38 kN/m is 3e40 kg/m): no frequencies, the
// reason shown, nothing non-finite stored.
TEST(CalcState, AMassBeyondTheFloatRangeGivesNoFrequencies) {
    Program program;
    CControl::ScopedSteps steps(ProgramSteps());
    auto m = program.NewProjectBasicLoads();
    m->profile.ProfileType = kHEA;
    m->member.ModalAnalysisOn = 1;
    m->loads.UniformLoad[1] = 10;
    CControl::Calculate(*m);
    ASSERT_TRUE(m->analysis.ModalValid);
    m->loads.UniformLoad[1] = 3e38f;
    Modal::NaturalFrequencies(*m);
    EXPECT_EQ(m->analysis.ModalMass, 0.0f);
    EXPECT_FALSE(m->analysis.ModalValid);
    EXPECT_EQ(m->analysis.ModalFreq[1], 0.0f);
    EXPECT_EQ(m->display->modalns.massa, Modal::kMassOutOfRange);
    EXPECT_EQ(m->display->modalns.mod1, "");
}

// The per-load tables are not cleared between calculations (the analysis rewrites the rows
// it uses): after a heavily loaded member, a calculation in end-force mode, one that fails
// at the first solution, one that fails part way through the point forces, one with
// fewer check stations and one whose rows are all emptied leave exactly the tables of the
// same project calculated on its own.
TEST(CalcState, TheLoadTablesHoldOnlyThisCalculationsRows) {
    Program program;
    CControl::ScopedSteps steps(ProgramSteps());
    const auto loaded = [](Model& m) {
        m.profile.ProfileType = kHEA;
        m.member.SupportCase = 2;
        m.loads.UniformLoad[2] = 12;
        m.loads.UniformLoadDir[2] = 0;  // y plane
        m.loads.PartialLoadQ1[1] = m.loads.PartialLoadQ2[1] = 5;
        m.loads.PartialLoadX1[1] = 1;
        m.loads.PartialLoadX2[1] = 3;
        for (std::size_t i = 1; i <= 8; ++i) {
            m.loads.PointLoad[i] = static_cast<float>(i);
            m.loads.PointLoadX[i] = 0.5f * static_cast<float>(i);
            m.loads.PointLoadIsMoment[i] = i % 2;
            m.loads.PointLoadDir[i] = i % 3 == 0 ? 0 : 1;
        }
    };
    const std::vector<std::function<void(Model&)>> changes = {
        [](Model& m) { m.loads.LoadInputMode = 0; m.loads.EndMy[1] = 40; },
        [](Model& m) { m.member.MemberLength = 0; },
        [](Model& m) { m.loads.PointLoad[5] = 1e30f; m.loads.PointLoadIsMoment[5] = 0; },
        [](Model& m) { for (std::size_t i = 2; i <= 8; ++i) m.loads.PointLoadX[i] = 0; },
        // every row emptied: stored as empty without being solved, over the rows loaded before
        [](Model& m) {
            m.loads.UniformLoad[2] = 0;
            m.loads.PartialLoadQ1[1] = m.loads.PartialLoadQ2[1] = 0;
            for (std::size_t i = 1; i <= 8; ++i) m.loads.PointLoad[i] = 0;
        },
    };
    const auto tables = [](const Model& m) {
        const auto* first = reinterpret_cast<const char*>(&m.analysis.WorkM);
        return std::vector<char>(first, reinterpret_cast<const char*>(&m.analysis.MomentVySt + 1));
    };
    for (std::size_t c = 0; c < changes.size(); ++c) {
        SCOPED_TRACE(c);
        auto alone = program.NewProjectBasicLoads();
        loaded(*alone);
        changes[c](*alone);
        CControl::Calculate(*alone);
        auto after = program.NewProjectBasicLoads();
        loaded(*after);
        CControl::Calculate(*after);
        ASSERT_FALSE(after->display->velkona.ErrorVisible) << after->display->velkona.ErrorText;
        changes[c](*after);
        CControl::Calculate(*after);
        EXPECT_EQ(after->display->velkona.ErrorVisible, alone->display->velkona.ErrorVisible);
        EXPECT_TRUE(tables(*after) == tables(*alone));
    }
}

// The same over a long seeded walk of one project through load changes: rows loaded and
// emptied in every kind and plane, support cases (the spring-restrained ones and one no
// solution knows), end-force mode, failing calculations. After every step the tables and
// the utilisations are those of the same input calculated on its own, so no row that a
// calculation left is taken for empty and skipped.
TEST(CalcState, ALongWalkOfLoadChangesLeavesTheTablesOfEachInputAlone) {
    Program program;
    CControl::ScopedSteps steps(ProgramSteps());
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    const auto tables = [](const Model& m) {
        const auto* first = reinterpret_cast<const char*>(&m.analysis.WorkM);
        return std::vector<char>(first, reinterpret_cast<const char*>(&m.analysis.MomentVySt + 1));
    };
    auto walk = program.NewProjectBasicLoads();
    walk->profile.ProfileType = kHEA;
    for (int step = 0; step < 150; ++step) {
        SCOPED_TRACE(step);
        Loads& l = walk->loads;
        const float value = next(3) == 0 ? 0.0f : 1.0f + static_cast<float>(next(40));
        const auto dir = static_cast<int16_t>(next(2));
        switch (next(8)) {
        case 0: {
            const auto i = next(5);
            l.UniformLoad[i] = value;
            l.UniformLoadDir[i] = dir;
            break;
        }
        case 1: {
            const auto i = 1 + next(3);
            l.PartialLoadQ1[i] = value;
            l.PartialLoadQ2[i] = next(2) == 0 ? 0.0f : value;
            l.PartialLoadX1[i] = 0.5f * static_cast<float>(next(8));
            l.PartialLoadX2[i] = l.PartialLoadX1[i] + 0.5f + 0.5f * static_cast<float>(next(6));
            l.PartialLoadDir[i] = dir;
            break;
        }
        case 2:
        case 3: {
            const auto i = 1 + next(8);
            l.PointLoad[i] = value;
            l.PointLoadX[i] = 0.25f * static_cast<float>(next(21));
            l.PointLoadIsMoment[i] = static_cast<int16_t>(next(2));
            l.PointLoadDir[i] = dir;
            break;
        }
        case 4: walk->member.SupportCase = static_cast<int16_t>(next(7)); break;  // 6: no solution knows it
        case 5: l.LoadInputMode = static_cast<int16_t>(next(4) == 0 ? 0 : 1); break;
        case 6: walk->member.MemberLength = next(6) == 0 ? 0.0f : 3.0f + static_cast<float>(next(4)); break;
        default:  // everything emptied at once
            if (next(3) == 0) {
                l.UniformLoad.fill(0);
                l.PartialLoadQ1.fill(0);
                l.PartialLoadQ2.fill(0);
                l.PointLoad.fill(0);
            }
            break;
        }
        CControl::Calculate(*walk);
        auto alone = program.NewProjectBasicLoads();
        alone->profile = walk->profile;
        alone->member = walk->member;
        alone->loads = walk->loads;
        CControl::Calculate(*alone);
        ASSERT_EQ(walk->display->velkona.ErrorVisible, alone->display->velkona.ErrorVisible);
        ASSERT_TRUE(tables(*walk) == tables(*alone));
        ASSERT_EQ(walk->checks.MemberIRMax, alone->checks.MemberIRMax);
        ASSERT_EQ(walk->checks.SectionIRMax, alone->checks.SectionIRMax);
    }
}

}  // namespace
}  // namespace velkona
