// With the user's calculation points on, the section check reads the points the user typed, but
// the member check and the lateral-torsional buckling segments read the member's own largest
// moments: the diagram's peaks between its points, as they do without the points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/hand_member.h"
#include "model/profile_type.h"

namespace velkona {
namespace {

struct Load {
    float p, x;  // kN in z (downwards positive), m
};

struct Case {
    const char* what;
    int16_t type, row;
    const char* grade;
    std::vector<Load> loads;
    double peak;     // kNm, the member's largest moment of the sign that governs, by hand
    double section;  // the section check's utilisation at the user's points by hand (0: not checked)
};

// Both members as MemberWithCalcPoints gives them, lateral-torsional buckling on.
//
// IPE 300 S355, 60 kN at a = 0.62 m (b = 1.38 m): M = P a b / L = 60*0.62*1.38/2 = 25.668 kNm,
// between the diagram's points at 0.60 and 0.64 m (25.296 at 0.64 m). At the user's points
// R1 = 60*1.38/2 = 41.4 kN: M(0.3) = 12.42, M(1.0) = 41.4 - 60*0.38 = 18.6, M(1.7) = 18.6*0.3 =
// 5.58 kNm; the section check at 1.0 m: 18.6/(Wpl,y fy) = 18.6/(628.4E3*355E-6) = 0.08338 (the
// shear, 18.6 kN, far below half Vpl,z).
//
// Plate 600x10 with a flat bar 200x10, S235, 24 kN down at 0.62 m and 22 kN up at 1.38 m:
// R1 = (24*1.38 - 22*0.62)/2 = 9.74 kN, M(0.62) = 9.74*0.62 = 6.0388 kNm (sagging),
// M(1.38) = 9.74*1.38 - 24*0.76 = -4.7988 kNm (hogging, which compresses the flat bar's free
// edge and governs lateral-torsional buckling; the points beside it give -4.514 and -4.644).
const Case kCases[] = {
    {"IPE 300", kIPE, 10, "S355", {{60, 0.62f}}, 25.668, 18.6 / (628.4e3 * 355e-6)},
    {"plate with a flat bar", kPlateFlatBar, 0, "S235", {{24, 0.62f}, {-22, 1.38f}}, -4.7988, 0},
};

// The hand moments are exact; the program's are 32-bit sums and a peak found on a cubic that
// is exact here (no line load): a few millionths of the peak.
constexpr double kMomentRounding = 1e-5;
// Wpl,y of the catalogue (628.4E3 mm3) against the section's own fillets: a tenth of a percent.
constexpr double kModulusTolerance = 1e-3;

// A 2 m member of type `type` (IPE: table row `row`) in `grade`, pinned at both ends, partial
// factors 1, "Basic loads" without self-weight, calculation points at 0.3, 1.0 and 1.7 m.
Model MemberWithCalcPoints(int16_t type, int16_t row, const char* grade) {
    Model m = testing::ShippedProject();
    m.profile.ProfileType = type;
    m.profile.RowIPE = row;
    m.material.SteelGrade = testing::GradeNamed(m, grade);
    testing::MakeHandMember(m, 2);
    testing::BasicLoadsOnly(m);
    m.loads.SelfWeightOn = 0;
    m.member.CalcPointsOn = 1;
    m.member.CalcPointsCount = 3;
    m.member.CalcPointX = {0, 0.3f, 1.0f, 1.7f};
    return m;
}

// Row `row` of the loads table: a force p (kN) at x (m), in z (zPlane) or y.
void PointForce(Loads& l, std::size_t row, float p, float x, bool zPlane) {
    l.PointLoad[row] = p;
    l.PointLoadX[row] = x;
    l.PointLoadDir[row] = zPlane ? 1 : 0;
    l.PointLoadChecked[row] = true;
}

// Row 1 of the uniform loads: q (kN/m) in z (zPlane) or y.
void UniformLoad(Loads& l, float q, bool zPlane) {
    l.UniformLoad[1] = q;
    l.UniformLoadDir[1] = zPlane ? 1 : 0;
    l.UniformLoadChecked[1] = true;
}

TEST(CalcPointsMemberPeaks, MemberAndSegmentsReadThePeaksTheSectionTheUsersPoints) {
    for (const Case& c : kCases) {
        for (const int16_t restraints : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << c.what << ", restraints " << restraints);
            Model m = MemberWithCalcPoints(c.type, c.row, c.grade);
            m.member.LtbCheckOn = 1;
            m.member.LateralRestraintCount = restraints;  // one: at mid-span
            m.member.LtbLengthFactor = 1;
            for (std::size_t i = 0; i < c.loads.size(); ++i) PointForce(m.loads, i + 1, c.loads[i].p, c.loads[i].x, true);
            testing::CalculateOrFail(m);

            const double tol = kMomentRounding * std::fabs(c.peak);
            EXPECT_NEAR(m.analysis.MyEdGov, c.peak, tol);  // the member check's My,Ed
            // The member check (lateral-torsional buckling alone: no axial force) reads the peak,
            // with a restraint at mid-span in the segment that holds it.
            const auto& d = m.design;
            const double member = std::fabs(c.peak) / (d.ChiLTmod * d.MyRdLT);
            EXPECT_NEAR(m.checks.MemberIRMax, member, kMomentRounding * member);
            if (c.section > 0) {
                EXPECT_NEAR(m.checks.SectionIRMax, c.section, kModulusTolerance * c.section);
                EXPECT_NE(m.checks.SectionText1[4].find("(0.50L"), std::string::npos) << m.checks.SectionText1[4];
            }
        }
    }
}

// A force of one plane steps nothing in the other: the peak of each plane is read on its own
// diagram. IPE 300 S355, 2 m pinned at x = 0 and fixed at x = L, "Basic loads", calculation
// points at 0.3, 1.0 and 1.7 m; 10 kN/m in y and 5 kN in z at 0.74 m (between the diagram points
// at 0.72 and 0.76 m). The y plane's sagging peak stands where its shear is 0, at 3L/8 = 0.75 m:
// Mz = 9 q L^2/128 = 9*10*4/128 = 2.8125 kNm. (Read as if the z force stepped the y diagram, the
// straight lines from 0.72 and 0.76 m give 2.814 at 0.74 m, beyond statics.)
TEST(CalcPointsMemberPeaks, AForceOfOnePlaneStepsNothingInTheOther) {
    Model m = MemberWithCalcPoints(kIPE, 10, "S355");
    m.member.SupportCase = 1;
    m.member.LtbCheckOn = 0;
    UniformLoad(m.loads, 10, false);
    PointForce(m.loads, 1, 5, 0.74f, true);
    testing::CalculateOrFail(m);
    const double peak = 9.0 * 10 * 4 / 128;
    EXPECT_NEAR(m.analysis.MzEdMax, peak, kMomentRounding * peak);
}

// A force between two diagram points under a line load: the moment at the force is the line
// load's too, not the straight lines from the points either side (each q d^2/2 too large).
// IPE 300 S355, 2 m pinned, calculation points at 0.3, 1.0 and 1.7 m, 20 kN/m and 60 kN at
// 0.62 m, both in z: R1 = 20 + 60*1.38/2 = 61.4 kN, M(0.62) = 61.4*0.62 - 20*0.62^2/2 =
// 34.224 kNm, the peak (the shear 49 kN left of the force, -11 kN right of it). The lines from
// the points at 0.60 and 0.64 m give 34.228.
TEST(CalcPointsMemberPeaks, AForceUnderALineLoadReadsTheLineLoadsMomentToo) {
    Model m = MemberWithCalcPoints(kIPE, 10, "S355");
    m.member.LtbCheckOn = 0;
    UniformLoad(m.loads, 20, true);
    PointForce(m.loads, 1, 60, 0.62f, true);
    testing::CalculateOrFail(m);
    const double peak = 61.4 * 0.62 - 20 * 0.62 * 0.62 / 2;
    EXPECT_NEAR(m.analysis.MyEdMax, peak, kMomentRounding * peak);
}


// Several point loads between two diagram points: each side of each load is read from a diagram
// point only across loads whose effect the points give. IPE 300 S355, 2 m pinned, calculation
// points at 0.3, 1.0 and 1.7 m, M0 = 30 kNm at a = 0.005 m and P = 60 kN down at b = 0.03 m,
// both in z and between the diagram's first two points (0 and 0.04 m): R1 = P (L - b)/L - M0/L
// = 59.1 - 15 = 44.1 kN; M(a) = 44.1 x 0.005 = 0.2205 kNm left of the moment, 30.2205 right
// of it; M(b) = 30 + 44.1 x 0.03 = 31.323 kNm, the peak (the shear 44.1 kN left of the force,
// -15.9 kN right of it); M(0.04) = 31.164. Carried from 0.04 m to the moment under the shear
// right of the force, its right side would read 31.7205, beyond statics. The rows in either
// order.
TEST(CalcPointsMemberPeaks, SeveralLoadsBetweenTwoPointsAreReadEachAcrossWhatIsKnown) {
    const double peak = 30 + 44.1 * 0.03;
    for (const bool momentFirst : {true, false}) {
        SCOPED_TRACE(momentFirst ? "the moment in row 1" : "the force in row 1");
        Model m = MemberWithCalcPoints(kIPE, 10, "S355");
        m.member.LtbCheckOn = 0;
        const std::size_t momentRow = momentFirst ? 1 : 2, forceRow = momentFirst ? 2 : 1;
        PointForce(m.loads, momentRow, 30, 0.005f, true);
        m.loads.PointLoadIsMoment[momentRow] = 1;
        PointForce(m.loads, forceRow, 60, 0.03f, true);
        testing::CalculateOrFail(m);
        EXPECT_NEAR(m.analysis.MyEdMax, peak, kMomentRounding * peak);
    }
}

}  // namespace
}  // namespace velkona
