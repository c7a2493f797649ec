// Lateral-torsional buckling of random I members never lies above the program's own energy
// solution of the member's diagram with its loads at their level (between forks over k L for
// k >= 1, both ends held for 0.5 <= k < 1), whatever route gave Mcr: single-symmetric welded I's
// of both flange orders and doubly symmetric rolled and welded I's, loads of both directions
// at every level, point moments, springs, the alternative C1, a shift moment of the axial force,
// k from 0.5 to 2, lateral restraints, a doubly symmetric I's table row on its own diagram too.
// Where that solution bounds the diagram's factor,
// both signs of a single-symmetric I read one critical factor. And the Mcr lines of the window
// show values whose arithmetic gives the results they show.
//
// Size: VELKONA_SWEEP_SCALE=n runs n times as many members (the same first ones).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "design/ccontrol.h"
#include "design/ltb/cvipping.h"
#include "design/profile_family.h"
#include "design/shift_moment.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/profile_type_table.h"
#include "model/vbformat.h"
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Random;

constexpr std::uint32_t kSeed = 20261216;
constexpr int kMembers = 160;

// The energy solution and Mcr are read from the same solution to the last bits; a billionth
// leaves room for the length-factor bound's proportion between two factors.
constexpr double kSameSolution = 1e-9;

std::vector<int16_t> ICodes() {
    std::vector<int16_t> codes;
    for (const int16_t code : Families().Codes()) {
        const ProfileTypeRules& t = TypeRules(code);
        if (t.mcr == McrRule::MonoSymmetricI ||
            (t.mcr == McrRule::ThreeFactor &&
             (t.ltbGeneral == LtbGeneralCurve::RolledI || t.ltbGeneral == LtbGeneralCurve::WeldedI)))
            codes.push_back(code);
    }
    return codes;
}

// A random I member of type `code`: for the single-symmetric I a welded section of either flange
// order; loads of both directions at a level, point moments among them.
void RandomIMember(Model& m, int16_t code, Random& r) {
    testing::RandomRow(m, code, r);
    if (code == kWeldedISingleSym) {
        FamilyDimensions& d = m.dims;
        const float wide = r.Real(150, 450), narrow = wide * r.Real(0.25, 0.9);
        const bool topWide = r.Chance(0.5);
        d.MonoIH = r.Real(300, 1200);
        d.MonoIB1 = topWide ? wide : narrow;
        d.MonoIB2 = topWide ? narrow : wide;
        d.MonoITw = r.Real(6, 20);
        d.MonoITf1 = r.Real(8, 35);
        d.MonoITf2 = r.Real(8, 35);
    }
    MemberSettings& s = m.member;
    s.MemberLength = r.Real(3, 15);
    s.SupportCase = static_cast<int16_t>(r.Pick({0, 1, 2, 3, 5, 4}));
    s.SpringRestraintPct = static_cast<int16_t>(r.Pick({0, 100, r.Int(1, 99)}));
    s.LtbCheckOn = 1;
    s.LateralRestraintCount = static_cast<int16_t>(r.Chance(0.75) ? 0 : r.Int(1, 4));
    s.LtbLengthFactor = r.Pick({0.5f, 0.7f, 1.0f, 2.0f, r.Real(0.5, 1), r.Real(1, 2)});
    s.LtbMethod = static_cast<int16_t>(r.Int(2, 3));
    s.ManualCFactors = r.Chance(0.1);
    s.ManualC1 = r.Real(1, 2.5);
    s.ManualC2 = r.Real(0, 1);
    s.ManualC3 = r.Real(0, 1);
    s.AltC1 = !s.ManualCFactors && r.Chance(0.4);
    s.LoadLevel = r.Pick<int16_t>({1, 2, 3, 4});
    s.Za = r.Real(-400, 400);
    Loads& l = m.loads;
    l = Loads{};
    l.LoadInputMode = 1;
    l.UniformLoad[1] = r.Real(-10, 30);
    l.UniformLoadCase[1] = 0;
    l.UniformLoadDir[1] = 1;
    l.AxialLoad[1] = r.Chance(0.3) ? r.Real(10, 800) : 0.0f;
    for (std::size_t i = 1; i <= 4; ++i) {
        l.PointLoad[i] = r.Chance(0.3) ? 0.0f : r.Real(-80, 80);
        l.PointLoadX[i] = r.Real(0, s.MemberLength);
        l.PointLoadIsMoment[i] = static_cast<int16_t>(r.Chance(0.25));
        l.PointLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.PointLoadDir[i] = 1;
    }
    m.comb.LoadCombination = static_cast<int16_t>(r.Int(0, 5));
}

// The largest moment of the diagram (kNm, with its sign).
float Peak(const Model& m) {
    const double sagging = CVipping::SignedExtreme(m, 1), hogging = CVipping::SignedExtreme(m, -1);
    return static_cast<float>(std::fabs(sagging) >= std::fabs(hogging) ? sagging : hogging);
}

struct Reading {
    double diagramMcr = 0;  // N mm, the diagram's Mcr at its largest moment
    double factor = 0;      // the reading's Mcr over its moment
};

// The whole member's reading of `sign` on the calculated member's governing diagram.
Reading ReadSign(Model& m, float peak, int sign) {
    const CVipping::MomentSignReading reading(sign);
    m.analysis.MyEdGov = peak;
    CVipping::CalcLtb(m);
    const DesignValues& d = m.design;
    return {d.McrSignRatio != 1 ? d.McrPeak : d.Mcr, d.Mcr / std::fabs(static_cast<double>(m.analysis.MyEdGov))};
}

// Whether the whole member's Mcr meets the energy solution: typed factors stand as typed.
bool Bounded(const Model& m) { return !m.member.ManualCFactors; }

// The whole member's readings, with and without a shift moment `shift` (kNm) on the diagram.
void ExpectWholeMemberBounded(Model& m, double shift, const std::string& what, int& checked, int& oneFactor) {
    const ShiftMomentScope scope(m, Axis::y, shift);
    const float peak = Peak(m);
    if (peak == 0) return;
    const CVipping::MomentSigns signs = CVipping::MomentSignsToRead(m);
    std::vector<Reading> readings;
    for (int i = 0; i < signs.count; ++i) readings.push_back(ReadSign(m, peak, signs.sign[static_cast<std::size_t>(i)]));
    const double bound = CVipping::MemberEnergySolution(m);
    const std::string at = what + ", shift " + std::to_string(shift) + " kNm, C1 " + std::to_string(m.design.C1) +
                           ", basis " + std::to_string(static_cast<int>(m.design.McrEnergyMember));
    if (bound > 0 && Bounded(m)) {
        ++checked;
        for (const Reading& r : readings) EXPECT_LE(r.diagramMcr, bound * (1 + kSameSolution)) << at;
    }
    if (signs.count == 2 && CVipping::OneCriticalFactorForBothSigns(m)) {
        ++oneFactor;
        EXPECT_NEAR(readings[0].factor, readings[1].factor, 1e-9 * readings[0].factor) << at;
    }
}

// Each segment's Mcr of a single-symmetric I on the calculated member.
void ExpectSegmentsBounded(Model& m, const std::string& what, int& checked) {
    if (TypeRules(m.profile.ProfileType).mcr != McrRule::MonoSymmetricI) return;
    CVipping::CalcLtb(m);
    const int n = m.design.LateralRestraintCountUsed;
    for (int i = 0; i <= n; ++i) {
        const double bound = CVipping::SegmentEnergyBound(m, CVipping::SegmentStretch(i, n), false);
        if (!(bound > 0)) continue;
        ++checked;
        EXPECT_LE(m.design.SegmentMcr[static_cast<std::size_t>(i)], bound * (1 + kSameSolution))
            << what << ", segment " << i;
    }
}

// Calls see(m, what, r) on each of `members` random I members (a share `mono` of them
// single-symmetric) that calculate with the check on, until a test fails.
template <class See>
void EachRandomIMember(std::uint32_t seed, double mono, See see) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    const std::vector<int16_t> codes = ICodes();
    ASSERT_FALSE(codes.empty());
    Random r(seed);
    auto m = std::make_unique<Model>(*start);
    for (int i = 0; i < testing::SweepSize(kMembers); ++i) {
        const int16_t code = r.Chance(mono) ? kWeldedISingleSym
                                            : codes[static_cast<std::size_t>(r.Int(0, static_cast<int>(codes.size()) - 1))];
        *m = *start;
        RandomIMember(*m, code, r);
        CControl::Calculate(*m);
        if (m->display->velkona.ErrorVisible || m->design.LtbCheckOnUsed != 1) continue;
        see(*m, "member " + std::to_string(i) + ", profile type " + std::to_string(code) + ", k " +
                    std::to_string(m->member.LtbLengthFactor) + ", support " + std::to_string(m->member.SupportCase),
            r);
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(LtbEnergyBoundSweep, EveryReadingMeetsTheEnergySolutionAndBothSignsOneFactor) {
    const int members = testing::SweepSize(kMembers);
    int checked = 0, oneFactor = 0, segments = 0;
    EachRandomIMember(kSeed, 0.5, [&](Model& m, const std::string& what, Random& r) {
        if (m.design.LateralRestraintCountUsed > 0) {
            ExpectSegmentsBounded(m, what, segments);
            return;
        }
        ExpectWholeMemberBounded(m, 0, what, checked, oneFactor);
        // A shift moment of the axial force: the diagram it moves, with C1 = 1.
        if (m.analysis.NEd > 0) ExpectWholeMemberBounded(m, r.Real(-0.3, 0.3) * Peak(m), what, checked, oneFactor);
    });
    if (::testing::Test::HasFailure()) return;
    // The sweep reaches many bounded readings, of both signs and between restraints.
    EXPECT_GT(checked, members / 4);
    EXPECT_GT(oneFactor, members / 20);
    EXPECT_GT(segments, members / 20);
    RecordProperty("checked", checked);
    RecordProperty("one_factor", oneFactor);
    RecordProperty("segments", segments);
}

// The Mcr lines of the window: "Mcr = a kNm x b/c = d kNm" (a sign's reading) and "Mcr = r x
// a kNm (closed form) = d kNm" (the load level's step) give their shown result from their shown
// values, to half a unit of its last digit.
TEST(LtbEnergyBoundSweep, McrLinesGiveTheirShownResult) {
    const int members = testing::SweepSize(kMembers);
    static const std::regex sign(R"(^Mcr = (\d+(?:\.\d+)?) kNm x (\d+(?:\.\d+)?)/(\d+(?:\.\d+)?) = (\d+\.\d) kNm: )");
    static const std::regex level(R"(Mcr = (\d+\.\d+) x (\d+\.\d) kNm \(closed form\) = (\d+\.\d) kNm)");
    int signLines = 0, levelLines = 0;
    EachRandomIMember(kSeed + 1, 0.6, [&](Model& m, const std::string& member, Random&) {
        const float peak = Peak(m);
        if (peak == 0) return;
        const CVipping::MomentSigns signs = CVipping::MomentSignsToRead(m);
        for (int s = 0; s < signs.count; ++s) {
            const CVipping::MomentSignReading reading(signs.sign[static_cast<std::size_t>(s)]);
            m.analysis.MyEdGov = peak;
            CVipping::CalcLtb(m);
            for (const std::string& line : CVipping::McrBasisLines(m)) {
                const std::string what = member + ": " + line;
                std::smatch g;
                if (std::regex_search(line, g, sign)) {
                    ++signLines;
                    const double product = std::stod(g[1]) * std::stod(g[2]) / std::stod(g[3]);
                    EXPECT_EQ(vb::Format(product, "0.0", '.'), g[4].str()) << what;
                } else if (std::regex_search(line, g, level)) {
                    ++levelLines;
                    EXPECT_NEAR(std::stod(g[1]) * std::stod(g[2]), std::stod(g[3]), 0.05 + 5e-5 * std::stod(g[2]) + 0.05 * std::stod(g[1]))
                        << what;
                }
            }
        }
    });
    if (::testing::Test::HasFailure()) return;
    EXPECT_GT(signLines, members / 20);
    RecordProperty("sign_lines", signLines);
    RecordProperty("level_lines", levelLines);
}

}  // namespace
}  // namespace velkona
