// The critical moment of random I members never lies more than half a percent above the tests'
// own finite-element solution of lateral-torsional buckling (common/fe_ltb.h: lateral bending,
// twist and warping, the Wagner term, each load at its own place and height) for the route the
// length factor stands for: forks over k L for k >= 1, both ends held for k = 0.5 and, as the
// most any fixity gives, for 0.5 < k < 1; a segment the same over its stretch between the
// restraints' true places i L / (n + 1). Rolled and welded doubly symmetric I's and welded
// single-symmetric I's of both flange orders (strongly single-symmetric among them); every load
// level and typed heights far from the shear centre; uniform and trapezoidal loads and forces of
// both signs, forces close together, point moments; every support but the cantilever, springs;
// no restraint or 1 to 6; k from 0.5 to 2. Typed moment factors and cantilevers stand as given.
//
// A second sweep draws only strongly single-symmetric I's held at both ends or between forks with
// their loads far below the shear centre, close opposed forces and partial loads changing sign:
// the members whose mode is short beside a held end or a restraint.
//
// Size: VELKONA_SWEEP_SCALE=n runs n times as many members (the same first ones) in each sweep. At 20 times
// every member holds (the worst 1.0044, a whole member by the energy solution between forks),
// and at 150 times too since the two kinds of member that lay above are held (HeldEndMembers...
// and PartialLoadMembers... below).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/fe_ltb_program.h"
#include "design/ccontrol.h"
#include "design/ltb/cvipping.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/profile_type_table.h"
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Random;
namespace fe = testing::fe;

constexpr std::uint32_t kSeed = 20261214;
constexpr int kMembers = 300;
// The program's solution converged within half a percent of the exact critical factor.
constexpr double kConverged = 0.005;
// The analysis's diagram in single precision against the statics of the loads (relative to the
// largest moment, and absolute in kNm); a partial load's strips apart (fe::StripsMismatch).
constexpr double kDiagram = 1e-5, kDiagramFloor = 1e-3;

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

// A random I member of type `code` with loads in the z plane only (no axial force): for the
// single-symmetric I a welded section of either flange order, down to a narrow flange a fifth of
// the wide one.
void RandomFeMember(Model& m, int16_t code, Random& r) {
    testing::RandomRow(m, code, r);
    if (code == kWeldedISingleSym) {
        FamilyDimensions& d = m.dims;
        const float wide = r.Real(150, 700), narrow = wide * r.Real(0.2, 0.9);
        const bool topWide = r.Chance(0.5);
        d.MonoIH = r.Real(300, 1200);
        d.MonoIB1 = topWide ? wide : narrow;
        d.MonoIB2 = topWide ? narrow : wide;
        d.MonoITw = r.Real(6, 20);
        d.MonoITf1 = r.Real(8, 40);
        d.MonoITf2 = r.Real(8, 40);
    }
    MemberSettings& s = m.member;
    const float length = r.Real(3, 25);
    s.MemberLength = length;
    s.SupportCase = static_cast<int16_t>(r.Pick({0, 1, 2, 3, 5}));
    s.SpringRestraintPct = static_cast<int16_t>(r.Pick({0, 100, r.Int(1, 99)}));
    s.LtbCheckOn = 1;
    s.LateralRestraintCount = static_cast<int16_t>(r.Chance(0.5) ? 0 : r.Int(1, 6));
    s.LtbLengthFactor = r.Pick({0.5f, 0.7f, 1.0f, 1.2f, 2.0f, r.Real(0.5, 1), r.Real(1, 2)});
    s.LtbMethod = static_cast<int16_t>(r.Int(2, 3));
    s.ManualCFactors = false;
    s.AltC1 = r.Chance(0.3);
    s.LoadLevel = r.Pick<int16_t>({1, 2, 3, 4});
    s.Za = r.Real(-700, 700);
    Loads& l = m.loads;
    l = Loads{};
    l.LoadInputMode = 1;
    const auto sign = [&r] { return r.Chance(0.35) ? -1.0f : 1.0f; };
    if (!r.Chance(0.25)) {
        const float q = r.Real(0.5, 30);
        l.UniformLoad[1] = q * sign();
    }
    l.UniformLoadCase[1] = 0;
    l.UniformLoadDir[1] = 1;
    l.UniformLoadChecked[1] = true;
    if (r.Chance(0.3)) {
        const float q1 = r.Real(0, 30), q2 = r.Real(0, 30);
        l.PartialLoadQ1[1] = q1 * sign();
        l.PartialLoadQ2[1] = q2 * sign();
        l.PartialLoadX1[1] = r.Real(0, length);
        l.PartialLoadX2[1] = r.Real(0, length);
        l.PartialLoadCase[1] = 0;
        l.PartialLoadDir[1] = 1;
        l.PartialLoadChecked[1] = true;
    }
    float last = r.Real(0, length);
    for (std::size_t i = 1; i <= 4; ++i) {
        if (r.Chance(0.3)) continue;
        const bool moment = r.Chance(0.25);
        const float size = moment ? r.Real(20, 300) : r.Real(5, 200);
        l.PointLoad[i] = size * sign();
        // Now and then close beside the one before, of the other sign.
        const bool close = i > 1 && r.Chance(0.35);
        const float x = close ? last + static_cast<float>(r.Real(-0.5, 0.5)) : r.Real(0, length);
        l.PointLoadX[i] = std::clamp(x, 0.0f, length);
        if (close && !moment) l.PointLoad[i] = -std::copysign(std::fabs(l.PointLoad[i]), l.PointLoad[i - 1]);
        last = l.PointLoadX[i];
        l.PointLoadIsMoment[i] = static_cast<int16_t>(moment);
        l.PointLoadCase[i] = 0;
        l.PointLoadDir[i] = 1;
        l.PointLoadChecked[i] = true;
    }
    m.comb.LoadCombination = 5;  // basic loads: the ticked rows
}

// The members checked and those above kConverged (those with restraints apart), and the largest
// ratios of the program's value to the elements' (of a whole member apart).
struct Tally {
    int checked = 0, above = 0, segmented = 0, segmentsAbove = 0;
    fe::Worst worst, worstWhole;
};

// `elements`: the elements of each solution.
void Check(const Model& m, const std::string& what, Tally& tally, int elements) {
    const fe::Stretch member = fe::MemberStretchOf(m);
    const double peak = member.PeakMoment() / 1e6;
    if (!(peak > 0)) return;
    // The elements take the program's own diagram: the statics of the loads meet the analysis.
    const double mismatch = fe::DiagramMismatch(m, member);
    EXPECT_LT(mismatch, kDiagram * peak + kDiagramFloor + fe::StripsMismatch(member)) << what;
    double ratio = 0;
    std::string where;
    if (m.design.LateralRestraintCountUsed == 0) {
        const double factor = fe::ElementsFactor(m, elements);
        if (!(factor > 0)) return;
        ratio = fe::ProgramFactor(m) / factor;
        where = "the whole member";
        tally.worstWhole.Take(ratio, what);
    } else {
        const fe::Worst w = fe::SegmentRatios(m, mismatch * 1e6, elements);
        if (w.where.empty()) return;
        ratio = w.ratio;
        where = w.where;
        ++tally.segmented;
        if (ratio > 1 + kConverged) ++tally.segmentsAbove;
    }
    ++tally.checked;
    tally.worst.Take(ratio, what + ", " + where);
    if (ratio > 1 + kConverged) {
        ++tally.above;
        if (tally.above <= 10) ADD_FAILURE() << what << ", " << where << ": " << ratio << " times the elements";
    }
}

// The sweep's next member on a copy of `start`; returns its profile type.
int16_t NextMember(Model& m, const Model& start, Random& r) {
    static const std::vector<int16_t> codes = ICodes();
    const int16_t code =
        r.Chance(0.5) ? static_cast<int16_t>(kWeldedISingleSym) : codes[static_cast<std::size_t>(r.Int(0, static_cast<int>(codes.size()) - 1))];
    m = start;
    RandomFeMember(m, code, r);
    return code;
}

void CalculateAndCheck(Model& m, int i, int16_t code, Tally& tally, int elements = 64) {
    CControl::Calculate(m);
    if (m.display->velkona.ErrorVisible || m.design.LtbCheckOnUsed != 1) return;
    Check(m, "member " + std::to_string(i) + ", profile type " + std::to_string(code) + ", k " +
                 std::to_string(m.member.LtbLengthFactor) + ", support " + std::to_string(m.member.SupportCase) +
                 ", restraints " + std::to_string(m.design.LateralRestraintCountUsed),
          tally, elements);
}

// Members of the enlarged sweep that once lay above the elements, each for a fault of the
// tests' own: a single-symmetric girder and a joist whose moment changes sign a hair from an
// element division (the elements' sliver: 1.041 and 1.0065 times), and three segments whose
// small moments of one sign lie beside a partial load that the analysis takes as forces at its
// strips' centres (its diagram 2.4 %, 0.7 % and 0.6 % above the statics there, and the
// program's Mcr the critical factor times its own moment).
// The sweep's members `chosen` (in rising order), each within kConverged of the elements.
void ExpectChosenMeetTheElements(const std::vector<int>& chosen) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(kSeed);
    auto m = std::make_unique<Model>(*start);
    Tally tally;
    for (int i = 0; i <= chosen.back(); ++i) {
        const int16_t code = NextMember(*m, *start, r);
        if (std::find(chosen.begin(), chosen.end(), i) != chosen.end()) CalculateAndCheck(*m, i, code, tally);
    }
    EXPECT_EQ(tally.checked, static_cast<int>(chosen.size()));
    EXPECT_EQ(tally.above, 0) << "worst " << tally.worst.ratio << ": " << tally.worst.where;
}

TEST(LtbFeSweep, MembersOnceAboveTheElementsMeetThem) { ExpectChosenMeetTheElements({550, 2719, 3056, 3894, 4407}); }

// Once above, found at 60 and 150 times the sweep's size, held since the energy solution's mesh
// takes as many elements where the diagram lives as over the whole member: the held
// ends' solution where the mode lives on a short stretch. The program's factor is the elements'
// with 16 divisions (elements of a sixteenth of the member, the twist's length being longer);
// the elements converge 2.7 % and 1.2 % lower.
// - Member 7210: a single-symmetric I 612 mm (zj -119.8 / +119.8 mm), 7.651 m fixed at both
//   ends, k 0.5, 165.6 kN up at 0.254 m and 95.8 kN down at 0.433 m at the centroid (89.6 mm
//   above the shear centre): M -17.7 kNm at the first force and below 0.5 kNm beyond the
//   second; 68 408 against 66 614 (lambda_LT far below the plateau: no utilisation changes).
// - Member 43703: a single-symmetric I 935 mm (zj -386.2 / +386.2 mm), 10.91 m fixed at both
//   ends, k 0.7, a 164.1 kN force up at 2.312 m on the top flange (912.5 mm above the shear
//   centre) between moments of 203.6, -31.8 and 21.7 kNm at 2.131, 2.288 and 2.385 m;
//   194.56 against 192.34 (the elements with 16 divisions 194.49).
TEST(LtbFeSweep, HeldEndMembersBentOnAShortStretchMeetTheElements) { ExpectChosenMeetTheElements({7210, 43703}); }

// Once above at 150 times the sweep's size, held since the energy solution reads a partial
// load's own statics: the analysis takes it as forces at its strips' centres, which bend its
// diagram up to q s^2 / 8 away from the load's statics, and the solution read that diagram.
// - Member 18878: a fixed-ended 23.8 m beam under a long partial load with an applied moment
//   inside it (the diagram 3.9 kNm off on 182.7): the program's critical factor was that of the
//   strips' diagram, 1.7 % above the load's own; with the knots' moments at the points beside
//   a moment read off the analysis's points, 0.7 % above.
// - Member 23022: a fixed-ended 7.0 m beam with three restraints and a partial load: the third
//   segment's moments of one sign, small beside the load, 1.1 % above with the segment's ends
//   read off the analysis's points.
TEST(LtbFeSweep, PartialLoadMembersMeetTheElements) { ExpectChosenMeetTheElements({18878, 23022}); }

// `members` members drawn by `next` (on a copy of the starting project, returning the profile
// type) from `seed`, each within kConverged of the elements.
template <class Next>
void ExpectSweepMeetsTheElements(std::uint32_t seed, int members, Next next, int elements = 64) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(seed);
    auto m = std::make_unique<Model>(*start);
    Tally tally;
    for (int i = 0; i < members; ++i) {
        const int16_t code = next(*m, *start, r);
        CalculateAndCheck(*m, i, code, tally, elements);
    }
    EXPECT_EQ(tally.above, 0) << tally.above << " of " << tally.checked << " members above (" << tally.segmentsAbove << " of "
                              << tally.segmented << " with restraints); worst " << tally.worst.ratio << ": " << tally.worst.where
                              << "; worst whole member " << tally.worstWhole.ratio << ": " << tally.worstWhole.where;
    // The sweep reaches most of its members.
    EXPECT_GT(tally.checked, members / 2);
    ::testing::Test::RecordProperty("checked", tally.checked);
    ::testing::Test::RecordProperty("above", tally.above);
    ::testing::Test::RecordProperty("worst", std::to_string(tally.worst.ratio));
    ::testing::Test::RecordProperty("worstWhere", tally.worst.where);
}

TEST(LtbFeSweep, EveryWholeMemberAndSegmentMcrMeetsTheElementsOfItsRoute) {
    ASSERT_FALSE(ICodes().empty());
    ExpectSweepMeetsTheElements(kSeed, testing::SweepSize(kMembers), NextMember);
}

// ---- Short modes of strongly single-symmetric I's -------------------------------------------

constexpr std::uint32_t kShortModeSeed = 20270113;
// About 3 ms a member in a release build.
constexpr int kShortModeMembers = 500;
// The elements converge last on these members' short modes: with 64 a few stand 1e-3 above their
// converged value, with 128 within 1e-4 of 256.
constexpr int kShortModeElements = 128;

// A strongly single-symmetric welded I, either flange order, the wide flange 2 to 10 times the
// narrow one's width and 1 to 10 times its thickness (now and then the narrow one the thicker),
// held at both ends (fixed at both ends or propped, k 0.5) or between forks (pinned or fixed at
// both ends, k 1), its loads 0.6 to 3 h below the centroid or on the small flange's face: a
// uniform load of either sign, opposed forces close together, a partial load that changes sign,
// another force; no restraint or 1 to 6. Where the hogging next to a held end or a restraint
// compresses the small flange and the loads hang below the shear centre, the mode is short
// beside that end: a mesh of fixed divisions stops above it there.
int16_t NextShortModeMember(Model& m, const Model& start, Random& r) {
    m = start;
    testing::RandomRow(m, kWeldedISingleSym, r);
    FamilyDimensions& d = m.dims;
    const float narrow = r.Real(60, 250), wide = std::min(narrow * r.Real(2, 10), 1500.0f);
    const float thin = r.Real(6, 20), thick = std::min(thin * r.Real(1, 10), 120.0f);
    const bool topWide = r.Chance(0.5), wideThick = r.Chance(0.8);
    const float h = r.Real(300, 1500);
    d.MonoIH = h;
    d.MonoIB1 = topWide ? wide : narrow;
    d.MonoIB2 = topWide ? narrow : wide;
    d.MonoITf1 = topWide == wideThick ? thick : thin;
    d.MonoITf2 = topWide == wideThick ? thin : thick;
    d.MonoITw = r.Real(6, 20);
    MemberSettings& s = m.member;
    const float length = r.Real(2, 25);
    s.MemberLength = length;
    const bool held = r.Chance(0.6);
    s.SupportCase = static_cast<int16_t>(held ? r.Pick({2, 2, 2, 1}) : r.Pick({0, 2}));
    s.SpringRestraintPct = 0;
    s.LtbCheckOn = 1;
    s.LateralRestraintCount = static_cast<int16_t>(r.Chance(0.4) ? 0 : r.Int(1, 6));
    s.LtbLengthFactor = held ? 0.5f : 1.0f;
    s.LtbMethod = static_cast<int16_t>(r.Int(2, 3));
    s.ManualCFactors = false;
    s.AltC1 = false;
    // Far below the centroid, or on the small flange's face (the top's where it is the small one).
    const bool below = r.Chance(0.6);
    s.LoadLevel = static_cast<int16_t>(below ? 4 : (topWide ? 3 : 1));
    s.Za = below ? -h * r.Real(0.6, 3) : 0.0f;
    Loads& l = m.loads;
    l = Loads{};
    l.LoadInputMode = 1;
    const auto sign = [&r] { return r.Chance(0.35) ? -1.0f : 1.0f; };
    const auto force = [&l](std::size_t i, float p, float x, float length) {
        l.PointLoad[i] = p;
        l.PointLoadX[i] = std::clamp(x, 0.0f, length);
        l.PointLoadIsMoment[i] = 0;
        l.PointLoadCase[i] = 0;
        l.PointLoadDir[i] = 1;
        l.PointLoadChecked[i] = true;
    };
    if (r.Chance(0.85)) l.UniformLoad[1] = r.Real(2, 40) * sign();
    l.UniformLoadCase[1] = 0;
    l.UniformLoadDir[1] = 1;
    l.UniformLoadChecked[1] = true;
    if (r.Chance(0.6)) {
        const float p = r.Real(20, 250) * sign(), x = r.Real(0, length);
        force(1, p, x, length);
        force(2, -p * r.Real(0.6, 1.4), x + r.Real(-1, 1), length);
    }
    if (r.Chance(0.4)) {
        // From one sign to the other within the load, its ends anywhere (a restraint between).
        const float q1 = r.Real(5, 50), q2 = r.Real(5, 50);
        const bool downFirst = r.Chance(0.5);
        l.PartialLoadQ1[1] = downFirst ? q1 : -q1;
        l.PartialLoadQ2[1] = downFirst ? -q2 : q2;
        const float a = r.Real(0, length), b = r.Real(0, length);
        l.PartialLoadX1[1] = std::min(a, b);
        l.PartialLoadX2[1] = std::max(a, b);
        l.PartialLoadCase[1] = 0;
        l.PartialLoadDir[1] = 1;
        l.PartialLoadChecked[1] = true;
    }
    if (r.Chance(0.3)) force(3, r.Real(10, 200) * sign(), r.Real(0, length), length);
    m.comb.LoadCombination = 5;  // basic loads: the ticked rows
    return kWeldedISingleSym;
}

// Every whole-member and segment reading of those members at most kConverged above the
// elements of its route.
TEST(LtbFeSweep, ShortModesOfStronglySingleSymmetricMembersMeetTheElements) {
    ExpectSweepMeetsTheElements(kShortModeSeed, testing::SweepSize(kShortModeMembers), NextShortModeMember,
                                kShortModeElements);
}

}  // namespace
}  // namespace velkona
