// The critical moment of an I never lies above what the member can carry, whichever route gave
// it: project files of members whose closed form (with the alternative C1, the class 4 shift
// moment, the load level's ratio of two energy solutions, a raise not counted below k = 1, the
// rows blended for springs, a diagram its row was not made for) lay far above an independent
// finite-element solution of lateral-torsional buckling (lateral bending, twist and warping, the
// Wagner term of the single-symmetric section, each load at its height; "held ends": both ends
// held against lateral bending and warping, which no end fixity a factor below 1 stands for can
// pass). Each file's values are that solution's, written here as given with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "design/ltb/cvipping.h"
#include "design_data.h"
#include "model/display/display.h"

namespace velkona {
namespace {

using testing::OpenedDesignData;
using testing::Program;

// A Ritz solution of 12 sine terms (the program's) lies above the converged critical factor; the
// finite elements' own mesh lies within 0.1 % of it. Where the diagram is smooth the series is
// within 0.5 % of its limit; held ends with loads of both ways converge more slowly (1 %).
constexpr double kSeries = 0.005;
constexpr double kHeldSeries = 0.01;
// A utilisation against the finite elements' Mcr: the shown lines' rounding and the series.
constexpr double kLine = 0.003;

// The diagram's largest moment (kNm, with its sign) as lateral-torsional buckling reads it.
double Peak(const Model& m) {
    const double sagging = CVipping::SignedExtreme(m, 1), hogging = CVipping::SignedExtreme(m, -1);
    return std::fabs(sagging) >= std::fabs(hogging) ? sagging : hogging;
}

// The critical factor (Mcr over the moment read) of the reading of `sign` (0: the one reading of
// a member whose flanges are alike), on the calculated member's governing diagram.
double CriticalFactorOfSign(const Model& calculated, int sign) {
    Model m = calculated;
    const CVipping::MomentSignReading reading(sign);
    m.analysis.MyEdGov = static_cast<float>(Peak(calculated));
    CVipping::CalcLtb(m);
    return m.design.Mcr / 1e6 / std::fabs(m.analysis.MyEdGov);
}

struct FileCase {
    const char* file;
    double factor;      // the diagram's critical factor by the finite elements (0: by Mcr below)
    double mcr;         // kNm, the governing reading's Mcr by the finite elements (0: by factor)
    double tolerance;   // relative, of the program's series above them
    double ltbLine;     // the 6.3.2 line with the finite elements' Mcr (0: not given)
    double zLine;       // the 6.3.3 line about z (0: not given)
};

// Each file of the single-symmetric I whose route skipped the bound, and the length-factor bound
// that lifted k = 0.5 to a larger factor's closed form: each reading at or below the finite
// elements (factors: the diagram's largest moment's reading; Mcr: the governing reading).
TEST(LtbEnergyBound, EveryRouteOfASingleSymmetricIMeetsTheFiniteElements) {
    const FileCase cases[] = {
        // I 900 (150 x 12 / 400 x 25), 8 m pinned, +300 / -75 kNm, loads both ways on the top
        // flange, the alternative C1: the ratio route gave 1 210.0 kNm and 0.436.
        {"mono-altc1-both-ways-uncapped.qdx", 0, 639.4, kSeries, 0.644, 0},
        // I 1200, 6 m, 500 kN (class 4, NEd eN 56.4 kNm), loads both ways: 597.5 kNm, 0.213 / 0.655.
        {"mono-shift-moment-both-ways-uncapped.qdx", 0, 448.9, kSeries, 0.258, 0.699},
        // k 0.85 fixed-fixed, the ratio route: factor 3.321 against 2.156 with held ends.
        {"mono-k085-ratio-route-passes-at-095-fails-with-held-ends-mcr.qdx", 2.156, 0, kHeldSeries, 0, 0},
        // k 0.85, a raise not counted: factor 220.8 against 129.6 with held ends.
        {"mono-k085-both-ways-bottom-flange-no-cap.qdx", 129.6, 0, kHeldSeries, 0, 0},
        // k 1.2, 1 401.2 kN: 7 214.8 kNm at 334.2 kNm against forks over k L, 10.48 x 334.2.
        {"mono-shift-k12-ratio-route-uncapped-x206.qdx", 0, 10.48 * 334.2, kSeries, 0.378, 0},
        // k 2, the alternative C1: factor 1.6309 (hogging) against 1.3310; the member fails.
        {"mono-altc1-k2-ratio-route-passes-at-095-fails-with-fe-mcr.qdx", 1.3310, 0, kSeries, 0, 0},
        // k 0.5, the length-factor bound lifted 1.828 to k 0.7's closed form (5.701).
        {"mono-held-k05-kbound-passes-at-081-fails-with-held-ends-mcr.qdx", 1.828, 0, kHeldSeries, 0, 0},
        // k 0.5 fixed-fixed, 12.72 m: 6.211 against 5.369, the line 0.3449 against 0.3745.
        {"mono-held-k05-kbound-fixed-fixed-12m.qdx", 5.369, 0, kHeldSeries, 0.3745, 0},
    };
    const Program program;
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.file);
        const auto m = OpenedDesignData(program, c.file);
        const DesignValues& d = m->design;
        if (c.mcr > 0) EXPECT_LE(d.Mcr / 1e6, c.mcr * (1 + c.tolerance));
        if (c.factor > 0) {
            const double peak = Peak(*m);
            EXPECT_LE(CriticalFactorOfSign(*m, peak > 0 ? 1 : -1), c.factor * (1 + c.tolerance));
        }
        if (c.ltbLine > 0) EXPECT_NEAR(m->checks.BucklingLtIR, c.ltbLine, kLine * 2);
        if (c.zLine > 0) EXPECT_NEAR(m->checks.BucklingZIR, c.zLine, kLine * 2);
    }
    // The raise by the load level that k = 0.85 leaves uncounted stays uncounted under the bound.
    const auto notCounted = OpenedDesignData(program, "mono-k085-both-ways-bottom-flange-no-cap.qdx");
    EXPECT_NE(CVipping::LoadLevelEffectText(*notCounted).find("stabilising, not counted with k below 1"), std::string::npos)
        << CVipping::LoadLevelEffectText(*notCounted);
    // The member shown passing at 0.954 fails with the finite elements' Mcr, and so here.
    const auto fails = OpenedDesignData(program, "mono-altc1-k2-ratio-route-passes-at-095-fails-with-fe-mcr.qdx");
    EXPECT_GT(fails->checks.BucklingLtIR, 1.0);
}

// Doubly symmetric I's whose rows' factors were read for diagrams they were not made for.
// IPE 300, 8 m, both ends on springs of 70 %, 22.5 kN/m at the shear centre: the rows blended
// gave C1 0.7 x 2.578 + 0.3 x 1.12 = 2.141 and 0.8995; the blended diagram between forks has C1
// 1.230 by the finite elements: Iz 603.8E+4, It 20.12E+4, Iw 125.9E+9 mm6: pi^2 E Iz / L^2 =
// 195.54 kN, sqrt(Iw/Iz + L^2 G It/(pi^2 E Iz)) = sqrt(20851 + 83110) = 322.43 mm, Mcr = 1.230 x
// 195.54 x 322.43 = 77.55 kNm, and the member fails at 1.431.
// Welded I 882 x 341 x 10.5 x 15.8, 19.13 m, springs 29 %: C1 1.543 against 1.16 by the finite
// elements, the line 2.988 against 3.780.
TEST(LtbEnergyBound, SpringsBlendingTheRowsTakeTheirOwnDiagram) {
    const Program program;
    {
        const auto m = OpenedDesignData(program, "ipe-springs-both-ends-70pct-udl-passes-at-090-fails-with-fe-mcr.qdx");
        constexpr double kPi = 3.14159265358979, E = 210000, L = 8000;
        const double euler = kPi * kPi * E * 603.8e4 / (L * L);
        const double mcr = 1.230 * euler * std::sqrt(125.9e9 / 603.8e4 + L * L * E / 2.6 * 20.12e4 / (kPi * kPi * E * 603.8e4));
        EXPECT_NEAR(mcr / 1e6, 77.55, 0.01);
        EXPECT_LE(m->design.Mcr, mcr * (1 + kSeries));
        EXPECT_NEAR(m->checks.BucklingLtIR, 1.431, kLine * 1.431);
    }
    const auto m = OpenedDesignData(program, "welded-i-springs-29pct-udl-x133.qdx");
    EXPECT_LE(m->design.C1, 1.16 * (1 + kSeries));
    EXPECT_GE(m->checks.BucklingLtIR, 3.780 * (1 - kLine));
}

// A fixed-fixed IPE 330, 5.43 m, 6.52 kN/m on the bottom flange and point moments +144.4 kNm at
// 1.454 m and -145.9 kNm at 0.428 m: the fixed row's C1 1.682 and C2 1.562 let the small load's
// stabilising level lift a diagram the point moments make, 579.6 kNm. The energy solution of the
// diagram with its loads at their level bounds it: at most the 317.3 kNm of the finite elements,
// within the 0.5 % to which the energy solution converges.
TEST(LtbEnergyBound, MomentsInTheSpanTakeTheEnergySolutionOfTheirDiagram) {
    const Program program;
    const auto m = OpenedDesignData(program, "ipe-fixed-fixed-moments-in-span-bottom-flange-x183.qdx");
    const DesignValues& d = m->design;
    EXPECT_EQ(d.McrEnergyMember, McrRoute::EnergyBound);
    EXPECT_NEAR(d.McrClosedForm / 1e6, 579.6, 0.1);
    EXPECT_LE(d.Mcr / 1e6, 317.3 * 1.005);
    EXPECT_DOUBLE_EQ(d.Mcr, CVipping::MemberEnergySolution(*m));
}

// One diagram buckles at one load factor: both signs' readings take it where an energy
// solution bounds the diagram's (forks for k >= 1, both ends held at k = 0.5); the files above
// of those factors, and the one of 0.5 < k < 1, whose other sign keeps the lower of the factor
// and its own zj's closed form.
TEST(LtbEnergyBound, BothSignsTakeTheDiagramsOneCriticalFactor) {
    const Program program;
    for (const char* file : {"mono-altc1-both-ways-uncapped.qdx", "mono-altc1-k2-ratio-route-passes-at-095-fails-with-fe-mcr.qdx",
                             "mono-held-k05-kbound-passes-at-081-fails-with-held-ends-mcr.qdx",
                             "mono-held-k05-kbound-fixed-fixed-12m.qdx", "mono-sign-read-energy-text.qdx"}) {
        SCOPED_TRACE(file);
        const auto m = OpenedDesignData(program, file);
        ASSERT_EQ(CVipping::MomentSignsToRead(*m).count, 2);
        const double sagging = CriticalFactorOfSign(*m, 1), hogging = CriticalFactorOfSign(*m, -1);
        EXPECT_NEAR(sagging, hogging, 1e-9 * hogging);
    }
    const auto m = OpenedDesignData(program, "mono-k085-ratio-route-passes-at-095-fails-with-held-ends-mcr.qdx");
    const double peak = Peak(*m);
    EXPECT_LE(CriticalFactorOfSign(*m, peak > 0 ? -1 : 1), CriticalFactorOfSign(*m, peak > 0 ? 1 : -1));
}

// The new project's loads (N 100 kN, q 10 kN/m) on a class 4 single-symmetric I 600 (top 360 x
// 15, bottom 200 x 20, web 12, S355), 8 m: NEd eN makes the ends hog by 0.3 kNm, which read with
// the closed form of the girder turned over governed all three lines (0.400). One critical factor
// for the diagram: the shift moment's C1 1, the closed form of the wide flange compressed
// 908.2/1.12 = 810.9 kNm (908.2 with C1 1.12, LtbMonoSymmetricI.CriticalMomentTakesTheSectionsOwnZj),
// lambda_LT = sqrt(1050.18/810.9) = 1.1380, curve 0.49 (600/360), lambda_LT,0 0.4, beta 0.75:
// Phi = 1.16645, chi_LT = 0.5585, f = 1 (C1 1): 6.3.2 107.7/(0.5585 x 1050.2) = 0.1836, 6.3.3 about
// z 135/1200 + 0.99 x 0.1836 = 0.2943; sagging governs. Without N: sagging governs too.
TEST(LtbEnergyBound, AVanishingMomentOfTheOtherSignNeverGoverns) {
    const Program program;
    auto m = OpenedDesignData(program, "mono-axial-shift-reads-hogging.qdx");
    const double lambda = std::sqrt(1050.18 / 810.9);
    const double phi = 0.5 * (1 + 0.49 * (lambda - 0.4) + 0.75 * lambda * lambda);
    const double chi = 1 / (phi + std::sqrt(phi * phi - 0.75 * lambda * lambda));
    EXPECT_NEAR(chi, 0.5585, 1e-4);
    EXPECT_EQ(m->design.LtbMomentSign, 1);
    EXPECT_NEAR(m->design.Mcr / 1e6, 810.9, 1e-3 * 810.9);
    EXPECT_NEAR(m->checks.BucklingLtIR, 107.7 / (chi * 1050.2), kLine);
    EXPECT_NEAR(m->checks.BucklingZIR, 135.0 / 1200 + 0.99 * 107.7 / (chi * 1050.2), kLine);
    for (auto& n : m->loads.AxialLoad) n = 0;
    CControl::Calculate(*m);
    EXPECT_FALSE(m->display->velkona.ErrorVisible);
    EXPECT_NE(m->design.LtbMomentSign, -1);
    EXPECT_LT(m->checks.MemberIRMax, 0.2);
}

// The window's Mcr lines name what each reading uses and show values that give the shown
// result. I 900, 8 m pinned, -300 / -75 kNm: the energy solution of the diagram (the finite
// elements 5 863.5 kNm) lies below its closed form; the sagging moment reads that factor (a line
// "Mcr = 5863.8 kNm x 75.0/300.0 = 203.8 kNm" called 815.0 kNm, the closed form with the
// sagging sign's zj, "the energy solution"). The solution's mesh (16 elements here) lies above
// the converged factor by up to kMesh on so strongly single-symmetric an I.
TEST(LtbEnergyBound, TheMcrLinesNameWhatEachReadingUses) {
    constexpr double kMesh = 1e-4;
    constexpr double kElements = 5863.5;
    const Program program;
    const auto m = OpenedDesignData(program, "mono-sign-read-energy-text.qdx");
    EXPECT_NEAR(m->design.Mcr / 1e6, kElements, 5e-4 * kElements);
    const std::vector<std::string> lines = CVipping::McrBasisLines(*m);
    ASSERT_FALSE(lines.empty());
    std::smatch values;
    // End moments alone: no loads enter the solution, the Wagner term and C3 do.
    const std::regex member(R"(^Mcr = ([0-9.]+) kNm: the energy solution of the member with the Wagner term of the )"
                            R"(single-symmetric section, below the [0-9.]+ kNm of the closed form with C1 and C3$)");
    ASSERT_TRUE(std::regex_match(lines.back(), values, member)) << lines.back();
    const double shown = std::stod(values[1]);
    EXPECT_NEAR(shown, kElements, kMesh * kElements + 0.05) << lines.back();
    Model sagging = *m;
    const CVipping::MomentSignReading reading(1);
    sagging.analysis.MyEdGov = static_cast<float>(Peak(*m));
    CVipping::CalcLtb(sagging);
    const std::vector<std::string> read = CVipping::McrBasisLines(sagging);
    ASSERT_FALSE(read.empty());
    // The same factor, read against the sagging moment.
    const std::regex sign(R"(^Mcr = ([0-9.]+) kNm x 75.0/300.0 = ([0-9.]+) kNm: the critical factor of the whole diagram, its )"
                          R"(Mcr at its largest moment, read against its sagging moment$)");
    ASSERT_TRUE(std::regex_match(read.back(), values, sign)) << read.back();
    EXPECT_EQ(std::stod(values[1]), shown) << read.back();
    EXPECT_NEAR(std::stod(values[2]), shown * 75 / 300, 0.05) << read.back();
}

// I 870 (top 287 x 13.7, bottom 130 x 15.9), 4.16 m fixed-fixed, k 0.85, forces both ways on the
// bottom flange: the hogging reading takes the floor at forks, the diagram's Mcr between forks
// (k = 1; its energy solution, 3 768.5 kNm), above the closed form with the hogging zj and the
// C1, C2, C3 shown at k 0.85 (335.2 kNm by hand). Its line named the floor "the closed form
// with the zj of the hogging moment"; it names the floor and shows both values, and so does
// the segment path's.
TEST(LtbEnergyBound, TheSignLineNamesTheFloorAtForks) {
    const Program program;
    const auto m = OpenedDesignData(program, "mono-k085-both-ways-bottom-flange-no-cap.qdx");
    Model restrained = *m;
    restrained.member.LateralRestraintCount = 1;
    CControl::Calculate(restrained);
    ASSERT_FALSE(restrained.display->velkona.ErrorVisible);
    Model hogging = *m;
    const CVipping::MomentSignReading reading(-1);
    hogging.analysis.MyEdGov = static_cast<float>(Peak(*m));
    CVipping::CalcLtb(hogging);
    const std::vector<std::string> lines = CVipping::McrBasisLines(hogging);
    ASSERT_FALSE(lines.empty());
    const std::string& line = lines.back();
    const std::regex shown(R"(^Mcr = ([0-9.]+) kNm x [0-9.]+/[0-9.]+ = [0-9.]+ kNm: the floor at forks, the Mcr of the same )"
                           R"(member between forks \(k = 1\), whose ends are held less, above the ([0-9.]+) kNm of the )"
                           R"(closed form with the zj of the hogging moment and the factors for k = 0.85, lower than the )"
                           R"(whole diagram's Mcr at its largest moment \([0-9.]+ kNm\), read against its hogging moment$)");
    std::smatch values;
    ASSERT_TRUE(std::regex_match(line, values, shown)) << line;
    // The floor within the forks' series of the energy solution; the closed form within what
    // the hand value's C1, C2, C3 (shown to three decimals) and the two roundings leave.
    EXPECT_NEAR(std::stod(values[1]), 3768.5, kSeries * 3768.5) << line;
    EXPECT_NEAR(std::stod(values[2]), 335.2, 0.2) << line;

    // With a restraint at mid-span the hogging segment's reading is lifted by its floor too, and
    // its line says so.
    restrained.analysis.MyEdGov = static_cast<float>(Peak(restrained));
    CVipping::CalcLtb(restrained);
    const std::string segment = CVipping::McrBasisLines(restrained).back();
    const std::regex floor(R"(^Mcr = ([0-9.]+) kNm x [0-9.]+/[0-9.]+ = [0-9.]+ kNm: the floor at forks, the Mcr of the same )"
                           R"(segment between forks \(k = 1\), whose ends are held less, above the ([0-9.]+) kNm of the )"
                           R"(closed form with the zj of the hogging moment and the factors for k = 0.85, .*$)");
    ASSERT_TRUE(std::regex_match(segment, values, floor)) << segment;
    EXPECT_GT(std::stod(values[1]), std::stod(values[2])) << segment;
}

// A single-symmetric cantilever whose moment factors are read once with design moments all 0
// while the diagram holds the free end's moment (found in a random search): C1 is capped by
// the mirrored diagram of that tip moment, uniform moment (C1 = 1 at every k), not divided by
// the zero design moment. The member calculates to its checks.
TEST(LtbEnergyBound, ACantileverWithOnlyItsTipMomentInAReadingCalculates) {
    const Program program;
    const auto m = OpenedDesignData(program, "cantilever-mono-i-tip-moment-no-design-moment.qdx");
    EXPECT_EQ(m->member.SupportCase, 4);
    EXPECT_EQ(m->state.LastCalc.reached, CalcStage::Checks) << m->state.LastCalc.cause;
    EXPECT_GT(m->checks.MemberIRMax, 0);
}

}  // namespace
}  // namespace velkona

