// The segments of random members with 1 to 6 lateral restraints read the statics of the member
// between the restraints' true places i L / (n + 1): each segment's end moments (its own side of
// a moment applied at a restraint) and its design moment, the largest |My| in it, against the
// tests' own statics of the governing combination's loads (common/fe_ltb_member.h): forces,
// point moments and partial and uniform loads anywhere, some of them at a restraint, a few
// millimetres beside one or on a diagram point; every support but the cantilever's.
//
// Size: VELKONA_SWEEP_SCALE=n runs n times as many members (the same first ones).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "common/fe_ltb_member.h"
#include "design/ccontrol.h"
#include "design/ltb/cvipping.h"
#include "model/display/display.h"
#include "model/member_ends.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Random;
namespace fe = testing::fe;

constexpr std::uint32_t kSeed = 20261214;
constexpr int kMembers = 300;

// The diagram's values are 32-bit floats (kNm): a millionth of the member's largest moment
// covers their rounding.
constexpr double kFloatDiagram = 1e-6;
// The statics meet the analysis's single precision (its loads' places and values in 32 bits)
// to within this share of the largest moment at its points; a member further off is another
// diagram (a load the statics do not take) and is left out.
constexpr double kSameDiagram = 1e-3;

// A place for a load: anywhere, on a restraint, a few millimetres beside one, or on a diagram
// point.
float LoadPlace(float length, int restraints, Random& r) {
    const double restraint = length * static_cast<double>(r.Int(1, restraints)) / (restraints + 1);
    switch (r.Int(0, 3)) {
    case 0: return static_cast<float>(restraint);
    case 1: return static_cast<float>(restraint + r.Real(-0.03, 0.03));
    case 2: return length * static_cast<float>(r.Int(1, 49)) / 50;
    default: return r.Real(0, length);
    }
}

// A random HEA member with 1 to 6 restraints, loads of three cases at random and chosen places,
// taken as given.
void RandomRestrainedMember(Model& m, Random& r) {
    testing::RandomRow(m, kHEA, r);
    MemberSettings& s = m.member;
    s.MemberLength = r.Real(2, 15);
    s.SupportCase = r.Pick<int16_t>({0, 1, 2, 3, 5});
    s.SpringRestraintPct = static_cast<int16_t>(r.Int(0, 100));
    s.LtbCheckOn = 1;
    s.LtbLengthFactor = r.Pick({0.5f, 1.0f, r.Real(0.5, 2)});
    s.LateralRestraintCount = static_cast<int16_t>(r.Int(1, 6));
    s.LoadLevel = r.Pick<int16_t>({1, 2, 3});
    testing::RandomLoadsOfThreeCases(m, r);
    Loads& l = m.loads;
    l.LoadInputMode = 1;
    l.SelfWeightOn = 0;
    for (int i = 1; i <= 4; ++i) l.PointLoadX[i] = LoadPlace(s.MemberLength, s.LateralRestraintCount, r);
    // Basic loads: every row as given, the one combination the statics take.
    m.comb.LoadCombination = 5;
    l.UniformLoadChecked.fill(true);
    l.PartialLoadChecked.fill(true);
    l.PointLoadChecked.fill(true);
    l.AxialLoadChecked.fill(true);
}

// The magnitudes of the distributed loads of the combination (kN/m): between two diagram points
// the design moment is read at the points, the stations and the loads' places, which may lie up
// to q h^2/8 below a parabola's peak between them (h = L/50).
double DistributedLoad(const fe::Stretch& member) {
    double q = 0;
    for (const fe::Partial& p : member.partials) q += std::max(std::fabs(p.q1), std::fabs(p.q2));
    return q;
}

// A load within the rounding of places (member_ends::kPlaceRounding of the length) of a
// restraint stands at it, as the program takes it: its place set to the restraint's own, so that
// the statics give each side of a moment there to its own segment.
void SnapToRestraints(fe::Stretch& s, int n) {
    const auto snap = [&](double& at) {
        for (int i = 1; i <= n; ++i) {
            const double restraint = CVipping::SegmentStretch(i, n).from * s.length;  // as the segments read it
            if (std::fabs(at - restraint) <= member_ends::kPlaceRounding * s.length) at = restraint;
        }
    };
    for (fe::Couple& c : s.couples) snap(c.at);
    for (fe::Force& f : s.forces) snap(f.at);
}

TEST(SegmentPlacesSweep, EachSegmentReadsTheStaticsBetweenItsRestraints) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    const int members = testing::SweepSize(kMembers);
    Random r(kSeed);
    auto m = std::make_unique<Model>(*start);
    int checked = 0, segments = 0;
    for (int k = 0; k < members && !::testing::Test::HasFailure(); ++k) {
        *m = *start;
        RandomRestrainedMember(*m, r);
        CControl::Calculate(*m);
        if (m->display->velkona.ErrorVisible || m->design.LtbCheckOnUsed != 1) continue;
        const int n = m->design.LateralRestraintCountUsed;
        if (n == 0) continue;
        fe::Stretch member = fe::MemberStretchOf(*m);
        SnapToRestraints(member, n);
        const double size = member.PeakMoment() / 1e6;
        // The statics are the analysis's diagram to within its single precision, which a value
        // read between the points carries too.
        const double mismatch = fe::DiagramMismatch(*m, member);
        if (!(size > 0) || mismatch > kSameDiagram * size) continue;
        ++checked;
        const double h = member.length / 1000 / 50;
        const double tol = mismatch + kFloatDiagram * size + DistributedLoad(member) * h * h / 8;
        for (int i = 0; i <= n; ++i) {
            const CVipping::Stretch s = CVipping::SegmentStretch(i, n);
            const double from = s.from * member.length, to = s.to * member.length;
            const CVipping::SegmentMoments sm = CVipping::SegmentMomentsOf(*m, s);
            const std::string what = "member " + std::to_string(k) + ", segment " + std::to_string(i) + " of " +
                                     std::to_string(n + 1) + ", support " + std::to_string(m->member.SupportCase);
            ++segments;
            EXPECT_NEAR(sm.start, member.Moment(from, 1) / 1e6, tol) << what;
            EXPECT_NEAR(sm.end, member.Moment(to, -1) / 1e6, tol) << what;
            EXPECT_NEAR(std::fabs(sm.design), member.Part(from, to).PeakMoment() / 1e6, tol) << what;
        }
    }
    if (::testing::Test::HasFailure()) return;
    // Most members are checked, with every number of restraints.
    EXPECT_GT(checked, members / 2);
    RecordProperty("members", checked);
    RecordProperty("segments", segments);
}

}  // namespace
}  // namespace velkona
