// Segments of lateral-torsional buckling run from one restraint's true place to the next: three
// restraints stand at L/4, L/2 and 3L/4 (between the diagram's points 12 and 13, 37 and 38), five
// and six between points too. Each segment's end moments, design moment and ratio psi are those
// the statics of the member give at those places, and a moment or force on either side of a
// restraint is read by its own segment only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/hand_member.h"
#include "design/ltb/cvipping.h"
#include "design/design_data.h"
#include "model/profile_type.h"

namespace velkona {
namespace {

namespace cv = CVipping;

// The diagram's values are 32-bit floats (kNm): a millionth of the member's largest moment
// covers their rounding.
constexpr double kFloatDiagram = 1e-6;

// A simply supported span of L m, by statics: a uniform load q (kN/m, downwards), forces P
// (kN, downwards) at a and moments (kNm) at b, each stepping the sagging moment up by its value
// from just left of it to just right.
struct HandBeam {
    double L = 0, q = 0;
    std::vector<std::pair<double, double>> forces, moments;  // (place m, value)

    double LeftReaction() const {
        double r = q * L / 2;
        for (const auto& [a, p] : forces) r += p * (L - a) / L;
        for (const auto& [b, mo] : moments) r -= mo / L;
        return r;
    }
    // The sagging moment at x (kNm), just left (side -1) or just right (+1) of a moment there.
    double M(double x, int side) const {
        double v = LeftReaction() * x - q * x * x / 2;
        for (const auto& [a, p] : forces)
            if (a < x) v -= p * (x - a);
        for (const auto& [b, mo] : moments)
            if (b < x || (b == x && side > 0)) v += mo;
        return v;
    }
    // The moment of the largest magnitude from `from` to `to` (m), each end its own side: at the
    // ends, at both sides of each load inside and where the shear is 0 under the uniform load.
    double Largest(double from, double to) const {
        std::vector<double> places{from, to};
        for (const auto& [a, p] : forces)
            if (a > from && a < to) places.push_back(a);
        for (const auto& [b, mo] : moments)
            if (b > from && b < to) places.push_back(b);
        std::sort(places.begin(), places.end());
        double best = M(from, 1);
        auto see = [&best](double v) {
            if (std::fabs(v) > std::fabs(best)) best = v;
        };
        see(M(to, -1));
        for (std::size_t i = 0; i + 1 < places.size(); ++i) {
            if (places[i] > from) {
                see(M(places[i], -1));
                see(M(places[i], 1));
            }
            if (q == 0) continue;
            // The shear on this piece: the reaction less the load and the forces left of it.
            double v0 = LeftReaction();
            for (const auto& [a, p] : forces)
                if (a <= places[i]) v0 -= p;
            const double x = v0 / q;
            if (x > places[i] && x < places[i + 1]) see(M(x, 1));
        }
        return best;
    }
    // The largest magnitude of the diagram over the whole span, for the rounding of its values.
    double Size() const { return std::fabs(Largest(0, L)); }
};

// HEA 240 S355 on `beam`'s span, pinned, with `restraints` lateral restraints, its loads taken
// as given (gamma 1), calculated.
Model Hea240(const HandBeam& beam, int16_t restraints) {
    Model m = testing::ShippedProject();
    m.profile.ProfileType = kHEA;
    m.profile.RowHEA = 7;  // HEA 240
    m.material.SteelGrade = testing::GradeNamed(m, "S355");
    testing::MakeHandMember(m, static_cast<float>(beam.L));
    m.member.LtbCheckOn = 1;
    m.member.LateralRestraintCount = restraints;
    testing::BasicLoadsOnly(m);
    auto& l = m.loads;
    if (beam.q != 0) testing::OneUniformLoad(m, static_cast<float>(beam.q));
    std::size_t row = 1;
    auto point = [&](double x, double value, bool moment) {
        l.PointLoad[row] = static_cast<float>(value);
        l.PointLoadX[row] = static_cast<float>(x);
        l.PointLoadIsMoment[row] = moment ? 1 : 0;
        l.PointLoadDir[row] = 1;
        l.PointLoadChecked[row] = true;
        ++row;
    };
    for (const auto& [a, p] : beam.forces) point(a, p, false);
    for (const auto& [b, mo] : beam.moments) point(b, mo, true);
    testing::CalculateOrFail(m);
    return m;
}

// The tolerance on a moment read at a place: the diagram's rounding and, where a restraint falls
// between two of its points under the uniform load, the chord of the parabola over one interval
// h = L/50, q h^2/8 below it at most.
double Tolerance(const HandBeam& beam) {
    const double h = beam.L / 50;
    return kFloatDiagram * beam.Size() + beam.q * h * h / 8;
}

// Expects segment i of n of m to have the end moments, design moment and psi of `beam` between
// the restraints' true places, and to be curved exactly where a load acts inside it.
void ExpectSegmentOfHand(const Model& m, const HandBeam& beam, int i, int n) {
    const cv::Stretch s = cv::SegmentStretch(i, n);
    const double from = s.from * beam.L, to = s.to * beam.L;
    SCOPED_TRACE(::testing::Message() << "segment " << i << " of " << n + 1 << ", " << from << " .. " << to << " m");
    EXPECT_NEAR(from, beam.L * i / (n + 1), 1e-12);
    EXPECT_NEAR(to, beam.L * (i + 1) / (n + 1), 1e-12);
    const cv::SegmentMoments sm = cv::SegmentMomentsOf(m, s);
    const double tol = Tolerance(beam);
    const double start = beam.M(from, 1), end = beam.M(to, -1), design = beam.Largest(from, to);
    EXPECT_NEAR(sm.start, start, tol);
    EXPECT_NEAR(sm.end, end, tol);
    EXPECT_NEAR(sm.design, design, tol);
    const bool inside = std::fabs(design) > std::max(std::fabs(start), std::fabs(end)) + tol;
    const double large = std::fabs(end) > std::fabs(start) ? end : start, small = large == end ? start : end;
    if (inside)
        EXPECT_EQ(sm.psi, 1.0);
    else if (std::fabs(large) > tol)
        EXPECT_NEAR(sm.psi, small / large, 2 * tol / std::fabs(large));
    bool loaded = beam.q != 0;
    for (const auto& [a, p] : beam.forces) loaded = loaded || (a > from && a < to);
    for (const auto& [b, mo] : beam.moments) loaded = loaded || (b > from && b < to);
    EXPECT_EQ(sm.curved, loaded);
}

}  // namespace

// Members whose restraints fall between the diagram's points, their loads placed to tell a cut
// at the points beside a restraint from the restraint itself:
// - 3 restraints under a uniform load: the end segments reach M(L/4) = 3 q L^2/32 (a cut at
//   point 12, 0.24 L, read 0.0912 q L^2) and the inner ones take psi = 0.75 (not 0.73);
// - 3 restraints, a force at 0.3 L (point 15): the second segment carries its peak;
// - 3 restraints, a moment at 0.24 L (point 12): both its sides stand in the first segment,
//   which a cut at point 12 ended with its left side, handing the right side to the second;
// - 2 restraints, a moment at 0.34 L (point 17): both its sides are the middle segment's, and
//   the first segment ends at L/3 left of it;
// - 5 restraints, a uniform load and a force at 0.4 L (point 20);
// - 6 restraints, a force at mid-span and a moment at 0.86 L (point 43), just right of the last
//   restraint (6L/7 = 0.857 L): the segment before it reads neither side.
TEST(LtbSegmentPlaces, EachSegmentReadsTheStaticsBetweenItsRestraints) {
    const struct {
        const char* what;
        HandBeam beam;
        int16_t restraints;
    } cases[] = {
        {"uniform load", {8, 20, {}, {}}, 3},
        {"force at 0.3 L", {8, 0, {{2.4, 100}}, {}}, 3},
        {"moment at 0.24 L", {8, 0, {{4.8, 60}}, {{1.92, 50}}}, 3},
        {"moment at 0.34 L", {6, 5, {}, {{2.04, -45}}}, 2},
        {"uniform load and a force at 0.4 L", {10, 12, {{4, 70}}, {}}, 5},
        {"force at mid-span, moment at 0.86 L", {7, 0, {{3.5, 80}}, {{6.02, -40}}}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Model m = Hea240(c.beam, c.restraints);
        ASSERT_EQ(m.design.LateralRestraintCountUsed, c.restraints);
        for (int i = 0; i <= c.restraints; ++i) ExpectSegmentOfHand(m, c.beam, i, c.restraints);
    }
}

// A moment applied on a restraint that stands on a diagram point (4 restraints: L/5 is point 10):
// each side of it belongs to its own segment, the left side ending the first, the right side
// starting the second.
TEST(LtbSegmentPlaces, AMomentOnARestraintGivesEachSegmentItsOwnSide) {
    const HandBeam beam{5, 0, {{3.5, 40}}, {{1, 30}}};
    const Model m = Hea240(beam, 4);
    for (int i = 0; i <= 4; ++i) ExpectSegmentOfHand(m, beam, i, 4);
    EXPECT_NEAR(cv::SegmentMomentsOf(m, cv::SegmentStretch(0, 4)).end, beam.M(1, -1), Tolerance(beam));
    EXPECT_NEAR(cv::SegmentMomentsOf(m, cv::SegmentStretch(1, 4)).start, beam.M(1, 1), Tolerance(beam));
}

// The same between two of the diagram's points (3 restraints: L/4 is point 12.5): the diagram
// read at the restraint steps there, not along the straight line between the points beside it.
TEST(LtbSegmentPlaces, AMomentOnARestraintBetweenPointsGivesEachSegmentItsOwnSide) {
    const HandBeam beam{8, 0, {{5, 40}}, {{2, 30}}};
    const Model m = Hea240(beam, 3);
    for (int i = 0; i <= 3; ++i) ExpectSegmentOfHand(m, beam, i, 3);
}

// ---- The members of the segments cut at rounded diagram points ----------------------------

// The critical factor that the finite elements give a segment may be read with this margin:
// the values are given to four digits, and a segment's Mcr within 0.5 % of its own is taken as
// its own.
constexpr double kFeMargin = 0.005;

// I 903 (163 x 16.1 / 178 x 18.2, web 10.7), 14.88 m pinned, 3 restraints, 38.17 kN/m and 97.7 kN
// at 4.908 m and 174.4 kN at 8.494 m on the top flange. The end segments run up to the
// restraints at L/4 and from 3L/4, where the statics give 1 314.3 and 1 282.6 kNm; a cut at
// points 12 and 38 read 1 271.9 and 1 241.4 kNm. Their critical factors by finite elements of
// the segments: 1.270 and 1.298.
TEST(LtbSegmentPlaces, EndSegmentsReachTheirRestraints) {
    testing::Program program;
    const auto m = testing::OpenedDesignData(program, "mono-three-restraints-end-segment-cut-at-024L.qdx");
    const HandBeam beam{14.88, 38.17, {{4.908, 97.7}, {8.494, 174.4}}, {}};
    ASSERT_EQ(m->design.LateralRestraintCountUsed, 3);
    ASSERT_NEAR(m->analysis.MyEdGov, beam.Largest(0, beam.L), Tolerance(beam));
    const double fe[] = {1.270, 0, 0, 1.298};
    for (const int i : {0, 3}) {
        ExpectSegmentOfHand(*m, beam, i, 3);
        const cv::Stretch s = cv::SegmentStretch(i, 3);
        const double design = std::fabs(beam.Largest(s.from * beam.L, s.to * beam.L));
        EXPECT_LE(m->design.SegmentMcr[static_cast<std::size_t>(i)] / 1e6 / design, fe[i] * (1 + kFeMargin))
            << "segment " << i;
    }
}

// I 658, 9.37 m pinned at x = 0 and fixed at x = L, k 0.5, 3 restraints, 189.9 kN at 7.548 m:
// the last segment runs from 0.75 L, where the propped span's statics give R_A = P b^2 (3 L -
// b)/(2 L^3) = 10.072 kN and M = R_A 0.75 L = 70.78 kNm (a cut at 0.76 L read 71.73), to the fixed
// end's -251.6 kNm, its design moment.
TEST(LtbSegmentPlaces, TheLastOfThreeSegmentsStartsAtThreeQuarters) {
    testing::Program program;
    const auto m = testing::OpenedDesignData(program, "mono-k05-three-restraints-cut-at-076L-x121.qdx");
    const double L = 9.37, P = 189.9, b = L - 7.548;
    const double ra = P * b * b * (3 * L - b) / (2 * L * L * L), fixedEnd = ra * L - P * b;
    const double tol = kFloatDiagram * std::fabs(fixedEnd);
    const cv::SegmentMoments last = cv::SegmentMomentsOf(*m, cv::SegmentStretch(3, 3));
    EXPECT_NEAR(last.start, ra * 0.75 * L, tol);
    EXPECT_NEAR(last.end, fixedEnd, tol);
    EXPECT_NEAR(last.design, fixedEnd, tol);
    EXPECT_NEAR(last.psi, ra * 0.75 * L / fixedEnd, 1e-5);
    // The third segment ends at 0.75 L on the same line: M = R_A x.
    const cv::SegmentMoments third = cv::SegmentMomentsOf(*m, cv::SegmentStretch(2, 3));
    EXPECT_NEAR(third.start, ra * 0.5 * L, tol);
    EXPECT_NEAR(third.end, ra * 0.75 * L, tol);
    EXPECT_FALSE(third.curved);
}

// I 924, 17.96 m on springs of 70 %, 5 restraints, 183.8 kN up at 1.07 m and moments of -197.5
// kNm at 5.594 m and 256.1 kNm at 11.999 m, 26 mm right of the restraint at 2L/3 = 11.973 m.
// No load acts from the first moment to the second nor beyond it, so the moment there lies on
// the line through the diagram's points beside it: left of the moment through points 32 and 33
// (11.495, 11.854 m), right of it through points 41 and 42. The fourth segment ends at the
// restraint left of the moment; the fifth starts there, still left of it, and carries both its
// sides.
TEST(LtbSegmentPlaces, AMomentBesideARestraintIsItsOwnSegments) {
    testing::Program program;
    const auto m = testing::OpenedDesignData(program, "mono-k12-five-restraints-springs-70-moment-at-cut-x123.qdx");
    ASSERT_EQ(m->design.LateralRestraintCountUsed, 5);
    const auto& d = m->analysis.MyDiagram;
    const double L = 17.96, h = L / 50;
    const auto leftLine = [&](double x) { return d[33] + (d[33] - d[32]) * (x - 33 * h) / h; };
    const auto rightLine = [&](double x) { return d[42] + (d[42] - d[41]) * (x - 42 * h) / h; };
    const double restraint = 4 * L / 6, moment = 11.999, next = 5 * L / 6;
    const double tol = kFloatDiagram * 256.1;
    const cv::SegmentMoments fourth = cv::SegmentMomentsOf(*m, cv::SegmentStretch(3, 5));
    const cv::SegmentMoments fifth = cv::SegmentMomentsOf(*m, cv::SegmentStretch(4, 5));
    EXPECT_NEAR(fourth.end, leftLine(restraint), tol);
    EXPECT_NEAR(fifth.start, leftLine(restraint), tol);
    EXPECT_NEAR(fifth.end, rightLine(next), tol);
    // The larger magnitude of the fifth segment: the hogging side just left of the moment.
    EXPECT_NEAR(fifth.design, std::min(leftLine(restraint), leftLine(moment)), tol);
    EXPECT_TRUE(fifth.curved);
}

}  // namespace velkona
