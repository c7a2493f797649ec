// A member and its mirror image (loads at L - x, the supports alike at both ends) get the same
// checks: a force standing on either support, a partial load near either end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "common/hand_member.h"
#include "common/mirror_image.h"
#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "graphics/text/results_text.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/projectfile.h"
#include "model/velkonabas.h"

namespace velkona {
namespace {

// The new project: HEA 300 S355, L = 5 m pinned at both ends, 10 kN/m (G) in the z plane and
// 100 kN (G) axial, Eq 6.10 (gamma_G = 1.35), Annex B, lateral-torsional buckling on with k = 1.
Model NewProject() { return testing::ShippedProject(); }

// A permanent point load (force, or moment with `isMoment` -1) in row 1 of the loads table.
void PermanentPointLoad(Model& m, float x, float value, int16_t isMoment = 0) {
    Loads& l = m.loads;
    l.PointLoad[1] = value;
    l.PointLoadX[1] = x;
    l.PointLoadIsMoment[1] = isMoment;
    l.PointLoadCase[1] = 0;
    l.PointLoadDir[1] = 1;
    l.PointLoadChecked[1] = true;
}

// The section line that checks Vz, whichever of the three it is.
const ResultLine* ShearLine(const Model& m) {
    for (const ResultLine* l : {&m.checks.SectionText1, &m.checks.SectionText2, &m.checks.SectionText3})
        if ((*l)[1] == "IR = Vz,Ed/Vz,Rd = ") return l;
    return nullptr;
}

// Item 4 of a line without the place it names ("(0.00L; ..." against "(1.00L; ...").
std::string WithoutPlace(const std::string& tail) {
    const std::size_t open = tail.find('('), semi = tail.find(';');
    return open == std::string::npos || semi == std::string::npos ? tail : tail.substr(0, open) + tail.substr(semi);
}

// 100 kN (G) standing on the support at x = 0, and on the one at x = L. It goes into that
// support: the end's reaction is 1.35 (10 x 5/2 + 100) = 168.75 kN and the other end's
// 1.35 x 10 x 5/2 = 33.75 kN. The shear at the loaded end is taken as the reaction, the
// force in it, at either end: the diagram's end value is the reaction at every support, a
// force 1 mm inside the support gives a shear of nearly that much there, and a member shear
// of 33.75 kN would leave the end that takes the force unchecked for it. Vz,Ed = 168.8 kN.
TEST(MirrorImage, AForceOnEitherSupportGivesTheSameShearCheck) {
    testing::Program program;
    auto withForceAt = [&](float x) {
        auto m = std::make_unique<Model>(NewProject());
        PermanentPointLoad(*m, x, 100);
        testing::CalculateWithoutErrorLine(*m);
        return m;
    };
    const auto atStart = withForceAt(0), atEnd = withForceAt(5);
    const ResultLine *s = ShearLine(*atStart), *e = ShearLine(*atEnd);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ((*s)[2].rfind("168.8/", 0), 0u) << (*s)[2];
    EXPECT_EQ((*s)[2], (*e)[2]);
    EXPECT_EQ((*s)[3], (*e)[3]);
    EXPECT_EQ(WithoutPlace((*s)[4]), WithoutPlace((*e)[4]));
    EXPECT_EQ(atStart->checks.SectionIRMax, atEnd->checks.SectionIRMax);
}

// Whether a section line shows `value` as one of its values ("87.8/...", "+72.9/...").
bool ShowsValue(const Model& m, const std::string& value) {
    for (const ResultLine* l : {&m.checks.SectionText1, &m.checks.SectionText2, &m.checks.SectionText3}) {
        const std::string& v = (*l)[2];
        if (v.rfind(value + "/", 0) == 0 || v.find("+" + value + "/") != std::string::npos) return true;
    }
    return false;
}

// 50 kNm (G) standing on the support at x = 0, and its mirror image -50 kNm on the one at x = L,
// on the new project's member with both ends fixed, or both held by springs of 50 %. The member
// bends by what its end passes on: a fixed end takes it whole, a spring half of it (the blend
// of half the pinned and half the fixed solution); the end section between the moment and the
// support carries what the support takes. Under q = 10 kN/m (G), L = 5 m, gamma_G = 1.35:
//  fixed-fixed: the moments of q alone, -qL^2/12 = -20.833 at the ends and qL^2/24 = 10.417 at
//   mid-span, times 1.35: -28.125 and 14.0625 kNm. The diagram is the fixed-fixed beam's under
//   a uniform load: C1 = 2.578 at k = 1 (the published factor of that diagram), and Mcr is
//   that of the member without the moment, and so are its extremes. The end section at the
//   moment carries -28.125 - 1.35 x 50 = -95.625 kNm: the section's My,Ed 95.6 kNm.
//  springs: q gives half the pinned 25x - 5x^2 and half the fixed 25x - 5x^2 - 20.833, that is
//   25x - 5x^2 - 10.417; the moment half of the pinned 50 (1 - x/5): 25 - 5x. Together
//   20x - 5x^2 + 14.583: 19.6875 kNm at x = 0, -14.0625 kNm at x = L and the largest
//   1.35 x 34.583 = 46.6875 kNm at x = 2 m (mirrored: the ends exchanged, the largest at 3 m).
//   The end section at the moment carries what the spring takes, 1.35 (-10.417 - 25) =
//   -47.8125 kNm, the largest magnitude in a section: the section's My,Ed 47.8 kNm.
// Both images check alike: every utilisation, moment factor and critical moment.
TEST(MirrorImage, AMomentOnAFixedOrSpringSupportGivesTheSameChecks) {
    testing::Program program;
    auto member = [&](int16_t support, float x, float value) {
        auto m = std::make_unique<Model>(NewProject());
        m->member.SupportCase = support;
        m->member.SpringRestraintPct = 50;
        if (value != 0) PermanentPointLoad(*m, x, value, -1);
        testing::CalculateWithoutErrorLine(*m);
        return m;
    };
    struct Case {
        int16_t support;
        double end1, end2, largest, smallest;  // kNm, the given image
        const char* shown;
    };
    for (const Case& c : {Case{2, -28.125, -28.125, 14.0625, -28.125, "95.6"},
                          Case{3, 19.6875, -14.0625, 46.6875, -14.0625, "47.8"}}) {
        SCOPED_TRACE(::testing::Message() << "support case " << c.support);
        const auto given = member(c.support, 0, 50), mirrored = member(c.support, 5, -50);
        const AnalysisResults &a = given->analysis, &b = mirrored->analysis;
        EXPECT_NEAR(a.MyEnd1, c.end1, 1e-3);
        EXPECT_NEAR(a.MyEnd2, c.end2, 1e-3);
        EXPECT_NEAR(b.MyEnd1, c.end2, 1e-3);
        EXPECT_NEAR(b.MyEnd2, c.end1, 1e-3);
        for (const Model* m : {given.get(), mirrored.get()}) {
            EXPECT_NEAR(m->analysis.MyEdMax, c.largest, 1e-3);
            EXPECT_NEAR(m->analysis.MyEdMin, c.smallest, 1e-3);
            EXPECT_TRUE(ShowsValue(*m, c.shown));
        }
        const auto same = [](double u, double v) { return std::fabs(u - v) <= 1e-9 * std::max(std::fabs(u), std::fabs(v)); };
        EXPECT_PRED2(same, given->checks.SectionIRMax, mirrored->checks.SectionIRMax);
        EXPECT_PRED2(same, given->checks.MemberIRMax, mirrored->checks.MemberIRMax);
        EXPECT_PRED2(same, given->design.Cmy, mirrored->design.Cmy);
        EXPECT_PRED2(same, given->design.C1, mirrored->design.C1);
        EXPECT_PRED2(same, given->design.Mcr, mirrored->design.Mcr);
        if (c.support != 2) continue;
        const auto without = member(2, 0, 0);
        EXPECT_NEAR(given->design.C1, 2.578, 1e-4);
        EXPECT_PRED2(same, given->design.Mcr, without->design.Mcr);
    }
}


// A calculation point at a point load (G) at x = 2 m, and the mirror image with both at 3 m.
// The section at the load carries both sides' values; the worse governs.
//  A force of 100 kN: R0 = 10 x 5/2 + 100 x 3/5 = 85 kN, Vz = 85 - 20 = 65 kN left of it and
//   65 - 100 = -35 kN right of it; mirrored 35 | -65. Vz,Ed = 1.35 x 65 = 87.75 kN.
//  A moment of 40 kNm (mirrored -40 kNm): the q's My = 25 x 2 - 5 x 2^2 = 30 kNm there, the
//   moment's -40 x 2/5 = -16 left of it and 40 x 3/5 = 24 right of it: 14 | 54 kNm;
//   mirrored 54 | 14. My,Ed = 1.35 x 54 = 72.9 kNm.
TEST(MirrorImage, ACalculationPointAtAPointLoadChecksTheWorseSide) {
    testing::Program program;
    auto withLoadAt = [&](float x, bool moment, float value) {
        auto m = std::make_unique<Model>(NewProject());
        PermanentPointLoad(*m, x, value, moment ? -1 : 0);
        m->member.CalcPointsOn = 1;
        m->member.CalcPointsCount = 1;
        m->member.CalcPointX[1] = x;
        testing::CalculateWithoutErrorLine(*m);
        return m;
    };
    {
        SCOPED_TRACE("force");
        const auto given = withLoadAt(2, false, 100), mirrored = withLoadAt(3, false, 100);
        const ResultLine *g = ShearLine(*given), *r = ShearLine(*mirrored);
        ASSERT_NE(g, nullptr);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ((*g)[2].rfind("87.8/", 0), 0u) << (*g)[2];
        EXPECT_EQ((*g)[2], (*r)[2]);
        EXPECT_EQ(given->checks.SectionIRMax, mirrored->checks.SectionIRMax);
    }
    {
        SCOPED_TRACE("moment");
        const auto given = withLoadAt(2, true, 40), mirrored = withLoadAt(3, true, -40);
        EXPECT_TRUE(ShowsValue(*given, "72.9"));
        EXPECT_TRUE(ShowsValue(*mirrored, "72.9"));
        EXPECT_NEAR(given->checks.SectionIRMax, mirrored->checks.SectionIRMax, 1e-6);
    }
}

// 20 kN/m (G) on 3..5 m, and on 0..2 m, instead of the uniform load. By hand (q = 1 on 3..5,
// L = 5): R0 = 0.4, M = 0.4x up to 3 m, then 0.4x - (x - 3)^2/2, largest 1.28 at 3.4 m. The
// diagram is curved like a distributed load toward the loaded end and straight like a point
// load's toward the other: it is each, and takes the safer of the two readings.
//  C1 (pinned, k = 1): the distributed-load row 1.12, the point-load row 1.35, the closed form
//   of the diagram 1/sqrt(A1) with A1 = (1.28^2 + 5 x 0.5^2 + 10 x 1^2 + 5 x 1.21875^2)/
//   (21 x 1.28^2) = 20.315/34.406 = 0.5905, C1 = 1.301 (quarter points 0.5, 1, 1.219); the
//   smallest, 1.12.
//  Cmy (Table B.3, psi = 0, alpha_h = 0): 0.95 for a distributed load, 0.90 for point loads;
//   the larger, 0.95.
//  Cmy,0 (Table A.2, no end moments): 1 + 0.03 NEd/Ncr,y or 1 - 0.18 NEd/Ncr,y; NEd = 135 kN,
//   Ncr,y = pi^2 x 210000 x 18260e4/5000^2 = 15138 kN: the larger, 1 + 0.03 x 0.008918 = 1.000268.
TEST(MirrorImage, APartialLoadAtEitherEndGivesTheSameMomentFactors) {
    testing::Program program;
    auto withLoadOn = [&](float x1, float x2, int16_t method) {
        auto m = std::make_unique<Model>(NewProject());
        Loads& l = m->loads;
        l.UniformLoad[1] = 0;
        l.PartialLoadQ1[1] = 20;
        l.PartialLoadQ2[1] = 20;
        l.PartialLoadX1[1] = x1;
        l.PartialLoadX2[1] = x2;
        l.PartialLoadCase[1] = 0;
        l.PartialLoadDir[1] = 1;
        l.PartialLoadChecked[1] = true;
        m->comb.InteractionMethod = method;
        testing::CalculateWithoutErrorLine(*m);
        return m;
    };
    for (const auto& [x1, x2] : {std::pair{3.0f, 5.0f}, std::pair{0.0f, 2.0f}}) {
        SCOPED_TRACE(::testing::Message() << "load on " << x1 << ".." << x2 << " m");
        const auto b = withLoadOn(x1, x2, 2), a = withLoadOn(x1, x2, 1);
        EXPECT_NEAR(b->design.C1, 1.12, 1e-6);
        EXPECT_NEAR(b->design.Cmy, 0.95, 1e-6);
        EXPECT_NEAR(a->design.C1, 1.12, 1e-6);
        EXPECT_NEAR(a->design.Cmy0, 1.000268, 2e-6);
    }
}

// HEA 300 S355 over 5 m, pinned, restrained laterally at its fifth points (1, 2, 3 and 4 m, the
// diagram's points 10, 20, 30 and 40), 100 kN axial and 150 kN standing on the first
// restraint, taken as given; and its mirror image with the force on the last one. M = 150 x 1 x
// 4/5 = 120 kNm under the force, which both segments beside it carry as their largest moment.
// Each is 1 m long: lambda_LT is far below 0.4 and chi_LT = 1 in both, so they have the same
// utilisation 120/My,Rd. They are not alike: the outer one has end moments 120 and 0 (psi = 0,
// C1 = 1.77), the inner one 120 and 150 x 1 x 3/5 = 90 kNm (psi = 0.75, C1 = 1.14), and its Mcr
// is the lower. The governing segment is the inner one in both members: a tie between segments
// must not be decided by the member's direction, which would give the mirror image another C1,
// kc and Mcr and, through Annex A's kc, another member utilisation.
TEST(MirrorImage, TwoSegmentsThatGovernAlikeShowTheSameOneEitherWay) {
    testing::Program program;
    auto withForceAt = [&](float x) {
        auto m = std::make_unique<Model>(NewProject());
        testing::BasicLoadsOnly(*m);
        testing::OneAxialLoad(*m, 100);
        PermanentPointLoad(*m, x, 150);
        m->member.LateralRestraintCount = 4;
        m->comb.InteractionMethod = 1;
        testing::CalculateWithoutErrorLine(*m);
        return m;
    };
    const auto given = withForceAt(1), mirrored = withForceAt(4);
    for (const Model* m : {given.get(), mirrored.get()}) {
        EXPECT_NEAR(m->analysis.MyEdGov, 120, 0.1);
        EXPECT_EQ(m->design.ChiLTmod, 1.0);
        EXPECT_NEAR(m->design.C1, 1.14, 1e-9);
    }
    EXPECT_EQ(given->display->vipping.beampart, "(1L/5 - 2L/5)");
    EXPECT_EQ(mirrored->display->vipping.beampart, "(3L/5 - 4L/5)");
    EXPECT_EQ(given->design.C1, mirrored->design.C1);
    EXPECT_EQ(given->design.Kc, mirrored->design.Kc);
    EXPECT_NEAR(given->design.Mcr, mirrored->design.Mcr, 1e-6 * given->design.Mcr);
    EXPECT_NEAR(given->checks.MemberIRMax, mirrored->checks.MemberIRMax, 1e-6);
}

// SHS 100x100x5.0 (hot-finished) S355, 1 m pinned, gammaM0 = gammaM1 = 1, Eq 6.10, the
// section checked at one calculation point, mid-span. G: 470 kN axial, 10 kN/m and 4.05 kNm
// about y at 0.2 m, which is diagram point 10; Q2: 40 kN axial and 1 kN/m. Mirror image: the
// moment -4.05 kNm at 0.8 m. By hand, per unit factor: G's moment is 5x(1 - x) - 4.05x left of
// the load, negative only beyond x = 0.19 m: -0.01 kNm just left of it (4.04 kNm just right of
// it); Q2's is x(1 - x)/2 > 0, 0.08 kNm at the load. Only just left of the load does Q2 relieve
// the design moment (1.35 x -0.01 + 1.5 x 0.08 > 0), and EN 1990 then has the combination
// without Q2 tried, in either image.
// Section (A = 18.7 cm2, Wpl = 66.4 cm3, published): NRd = 663.85 kN, Mpl,Rd = 23.572 kNm,
// aw = (A - 2bt)/A = (1870 - 1000)/1870 = 0.4652. At mid-span G's moment is 1.25 + 2.025 =
// 3.275 kNm, Q2's 0.125 kNm.
//  1.35 G: NEd = 634.5 kN, n = 0.95579, MN,y,Rd = 23.572 (1 - n)/(1 - 0.5 aw) = 1.3581 kNm,
//   My,Ed = 1.35 x 3.275 = 4.421 kNm: IR = My,Ed/MN,y,Rd = 3.2555, which governs, shown as
//   4.421/1.358 = 3.2555, its 3.26 (4.4/1.4 = 3.14 and 4.42/1.36 = 3.25 would not give it).
//  1.35 G + 1.5 Q2: NEd = 694.5 kN > NRd leaves no MN,y,Rd; the linear sum
//   694.5/663.85 + 4.609/23.572 = 1.2417 is shown. The member checks stay below 1.4.
TEST(MirrorImage, ALoadThatRelievesOnlyOneSideOfAMomentStepIsLeftOutInBothImages) {
    testing::Program program;
    auto member = [&](float x, float moment) {
        auto m = std::make_unique<Model>(NewProject());
        m->material.SteelGrade = testing::GradeNamed(*m, "S355");
        m->profile.ProfileType = kSHS;
        const auto list = Families().Get(kSHS).FillList(*m);
        const auto row = std::find(list.begin(), list.end(), "RHS 100x100x5");
        EXPECT_NE(row, list.end());
        m->profile.RowSHS = static_cast<int16_t>(row - list.begin());
        testing::MakeHandMember(*m, 1);
        m->member.LtbCheckOn = 0;
        m->member.CalcPointsOn = 1;
        m->member.CalcPointsCount = 1;
        m->member.CalcPointX[1] = 0.5f;
        Loads& l = m->loads;
        testing::RemoveLoads(l);
        l.LoadInputMode = 1;
        m->comb.LoadCombination = 0;
        const auto axial = [&](int i, float n, float c) {
            l.AxialLoad[i] = n, l.AxialLoadCase[i] = c, l.AxialLoadChecked[i] = true;
        };
        const auto uniform = [&](int i, float q, int16_t c) {
            l.UniformLoad[i] = q, l.UniformLoadCase[i] = c, l.UniformLoadDir[i] = 1, l.UniformLoadChecked[i] = true;
        };
        axial(1, 470, 0), axial(2, 40, 2);
        uniform(1, 10, 0), uniform(2, 1, 2);
        PermanentPointLoad(*m, x, moment, -1);
        testing::CalculateWithoutErrorLine(*m);
        return m;
    };
    const auto given = member(0.2f, 4.05f), mirrored = member(0.8f, -4.05f);
    for (const Model* m : {given.get(), mirrored.get()}) {
        EXPECT_TRUE(m->analysis.Q2LeftOut);
        EXPECT_NEAR(m->analysis.NEd, 634.5, 1e-3);
        EXPECT_NEAR(m->checks.SectionIRMax, 3.2555, 5e-4);
        EXPECT_TRUE(ShowsValue(*m, "4.421"));
    }
    EXPECT_NEAR(given->checks.SectionIRMax, mirrored->checks.SectionIRMax, 1e-6 * given->checks.SectionIRMax);
    EXPECT_NEAR(given->checks.MemberIRMax, mirrored->checks.MemberIRMax, 1e-6 * given->checks.MemberIRMax);
}

// A project file of the tests' data, opened over a new project and calculated as the File
// menu's Open does.
std::unique_ptr<Model> Opened(const testing::Program& program, const std::string& file) {
    auto m = program.NewProject();
    const auto read = velkonabas::ReadProject(*m, std::string(VELKONA_TEST_DATA) + "/" + file);
    EXPECT_TRUE(read.ok()) << file << ": " << read.detail;
    velkonabas::ApplySteelGrade(*m, m->material.SteelGrade);
    CControl::Calculate(*m);
    return m;
}

// What the load level does, as the LTB window says it ("destabilising", "no effect", ...).
std::string LoadEffectWord(const Model& m) {
    const std::string& text = m.display->vipping.loadeffect;
    const std::size_t colon = text.rfind(": ");
    return colon == std::string::npos ? std::string() : text.substr(colon + 2);
}

// Two members that must calculate alike: the same outcome, member utilisation, moment
// factors, critical moment, load-level word and moment extremes; with `section` the same
// section utilisation too. A force standing on a support is in that support's reaction, which
// the shear check reads at the end: there the section results differ, as they should.
void ExpectSameResults(const Model& a, const Model& b, bool section) {
    ASSERT_EQ(a.display->velkona.ErrorVisible, b.display->velkona.ErrorVisible)
        << a.display->velkona.ErrorText << " | " << b.display->velkona.ErrorText;
    if (a.display->velkona.ErrorVisible) return;
    const auto near = [](double x, double y) {
        return std::fabs(x - y) <= 1e-4 * std::max(std::fabs(x), std::fabs(y)) + 1e-9;
    };
    if (section) EXPECT_PRED2(near, a.checks.SectionIRMax, b.checks.SectionIRMax);
    EXPECT_PRED2(near, a.checks.MemberIRMax, b.checks.MemberIRMax);
    EXPECT_PRED2(near, a.design.C1, b.design.C1);
    EXPECT_PRED2(near, a.design.Mcr, b.design.Mcr);
    EXPECT_PRED2(near, a.design.Cmy, b.design.Cmy);
    EXPECT_PRED2(near, a.design.Cmz, b.design.Cmz);
    EXPECT_EQ(LoadEffectWord(a), LoadEffectWord(b));
    EXPECT_PRED2(near, a.analysis.MyEdMax, b.analysis.MyEdMax);
    EXPECT_PRED2(near, a.analysis.MyEdMin, b.analysis.MyEdMin);
    EXPECT_PRED2(near, a.analysis.MzEdMax, b.analysis.MzEdMax);
    EXPECT_PRED2(near, a.analysis.MzEdMin, b.analysis.MzEdMin);
}

// Random members of few digits' sense that a sweep found, each with a copy that differs only
// by a force standing on a support (a support's reaction, no bending), or by being its own
// mirror image. Their moment diagrams in one plane are far below those of the other (a
// diagram of 1e-32 kNm beside 1.3 kNm, 5e-8 kNm beside 3340 kNm), their loads nearly at
// diagram points, partial loads of 1e-5 m and forces 1e-6 m from a support.
TEST(MirrorImage, FilePairsThatMustCalculateAlike) {
    testing::Program program;
    const struct {
        const char *first, *second;
        bool section;  // mirror images: the section checks too
    } pairs[] = {
        // Tee, fixed-fixed, k = 0.5, loads in y; in z 1e-30 kN: -1.86 kN on the support at x = 0.
        {"support_force_tee_without.qdx", "support_force_tee_with.qdx", false},
        // Pinned, load level on the top flange, z loads of 4.4e-6 kN/m: -93 kN on the support at x = L.
        {"support_force_pinned_without.qdx", "support_force_pinned_with.qdx", false},
        // Fixed-fixed, a partial load of 1e7 kN/m over 1e-5 m near 0.8 L (100 kN): the peak of My
        // beside it, found between stations that differ by those of a row of value 0 and by the
        // one beside a force on the support at x = 0.
        {"support_force_extremes_without.qdx", "support_force_extremes_with.qdx", false},
        // Fixed-fixed, 1e7 kN 1e-6 m from the support at x = L, and its mirror image: the
        // section between the force and the support carries the force as shear (6.2.8 leaves
        // no bending resistance there) at either end.
        {"mirror_force_near_end.qdx", "mirror_force_near_end_mirrored.qdx", true},
        // A member whose webs carry far more shear than they resist, and its mirror image: each
        // ends in the 6.2.8 label.
        {"mirror_shear_label.qdx", "mirror_shear_label_mirrored.qdx", true},
        // Pinned, 2.41 kNm (Q1) about y at mid-span, which is an automatic station and a diagram
        // point, and its mirror image: the section there and the My extremes take the side of
        // the larger moment (14.83 kNm, not 11.22) in either image.
        {"mirror_moment_at_station.qdx", "mirror_moment_at_station_mirrored.qdx", true},
        // Pinned, 0.53 m, calculation points on, 4.6 kNm (Q2) about z at mid-span, and its mirror
        // image: the Mz extremes, read from the diagram, take both sides of the step (2.48 kNm).
        {"mirror_moment_at_diagram_point.qdx", "mirror_moment_at_diagram_point_mirrored.qdx", true},
        // Cold-formed RHS, pinned, 3.63 m, calculation points on away from the loads, 51.6 kNm (G)
        // about y at diagram point 6 and 67.4 kN axial with a partial load in z (Q2), and its
        // mirror image: Q2 relieves My only on the hogging side of that moment's step, and both
        // images try G at gamma_G,inf with Q1 alone, whose smaller NEd governs the N + M check.
        {"mirror_moment_step_relief.qdx", "mirror_moment_step_relief_mirrored.qdx", true},
        // HEA 5 m on springs of 50 %, 10 kN/m, 100 kNm on the support at x = 0 (Eq 6.10), and the
        // same with 0.001 kN 5 um inside it: the stations of that force hold the member's own
        // moment there, 1.35 (-10.417 + 50) = 53.4 kNm, and the end section beside the spring
        // what the spring takes, 1.35 (-10.417 - 50) = -81.6 kNm, in both.
        {"spring_moment_on_support.qdx", "spring_moment_on_support_tiny_force.qdx", true},
        // A random member on springs with a moment on a support, and its mirror image.
        {"mirror_spring_moment_on_support.qdx", "mirror_spring_moment_on_support_mirrored.qdx", true},
        // HEA 4 m pinned, y loads and 44 kN 4 um inside x = 0; 48 kN on that support bends nothing
        // (a force on a support never reads as a moment F x).
        {"support_force_near_load_without.qdx", "support_force_near_load_with.qdx", false},
        // Fixed-fixed, 1 624 kNm on a support and a small force micrometres inside it, and its
        // mirror image: the end section carries the moment into the support in both (section
        // IR 12.69; the member's own moments are below 1 kNm).
        {"mirror_fixed_point_load_on_support.qdx", "mirror_fixed_point_load_on_support_mirrored.qdx", true},
    };
    for (const auto& [first, second, section] : pairs) {
        SCOPED_TRACE(::testing::Message() << first << " and " << second);
        ExpectSameResults(*Opened(program, first), *Opened(program, second), section);
    }
}

// A random square hollow section of 9.75 m on springs of 96 % at both ends under Eq 6.10:
// G and Q1 uniform over the span (with the self-weight), Q2 two partial loads, a point load
// and an axial load; and its mirror image. On such springs a uniform load's moment is
// q (L x - x^2)/2 - 0.96 q L^2/12, 0 at x = 0.2 L and 0.8 L: at diagram points 10 and 40,
// where G's and Q1's solutions leave values of 1e-16 of either sign. Whether G, added up to
// gamma_G,sup, relieves the member there is a matter of rounding, and in one image the
// combination with gamma_G,inf (which EN 1990 allows) was tried and in the other not. Both
// images try it, and the governing line names both utilisations alike.
TEST(MirrorImage, AZeroCrossingAtADiagramPointRelievesBothImagesAlike) {
    testing::Program program;
    const auto given = Opened(program, "relief_zero_crossing.qdx");
    const auto mirrored = Opened(program, "relief_zero_crossing_mirrored.qdx");
    ASSERT_FALSE(given->display->velkona.ErrorVisible);
    ASSERT_FALSE(mirrored->display->velkona.ErrorVisible);
    EXPECT_TRUE(given->analysis.GFavourableTried);
    EXPECT_TRUE(mirrored->analysis.GFavourableTried);
    EXPECT_EQ(velkonabas::GoverningExpressionText(*given), velkonabas::GoverningExpressionText(*mirrored));
    ExpectSameResults(*given, *mirrored, true);
}

// The end section between a force standing on a support and that support carries the support's
// reaction, whichever end it is. A stiffened plate with a welded angle, 50 m fixed at both
// ends, under the Swedish annex's Eq 6.10 (KFI 0.83: gamma_G = 1.1205, gamma_Q = 1.245):
// Q1 5.35172 kN/m upward at x = 0 falling to 0 at 25 m, and G 121.728 kN downward on one
// support. These two files are not each other's mirror image: the partial load stays at the
// end x = 0. By hand, fixed-fixed, the load w(a) = 5.35172 (1 - a/25) on 0..25 m holds the
// member down at both ends (integrals of w(a) b^2 (3a + b)/L^3 and w(a) a^2 (a + 3b)/L^3):
// 60.207 kN at x = 0 and 6.690 kN at x = L; end moments (w a b^2/L^2, w a^2 b/L^2) 320.546
// and 97.557 kNm. Factored: 74.96 and 8.33 kN, 399.08 and 121.46 kNm; the force 136.40 kN.
//  Force at x = 0: the support takes 136.40 - 74.96 = 61.44 kN, the member its own 74.96 kN,
//   which governs the shear line: 74.9/138.4.
//  Force at x = L: the support takes 136.40 - 8.33 = 128.07 kN, above Vpl,z,Rd = 92.16 kN,
//   where 121.46 kNm stands: 6.2.8 leaves no bending resistance, and the calculation ends
//   in that label.
// Each file's true mirror image (the partial load at x = L too) gives its result.
TEST(MirrorImage, AForceOnASupportOfAStiffenedPlateIsInThatSupportsReactionAtEitherEnd) {
    testing::Program program;
    constexpr double kForce = 1.1205 * 121.728;
    const auto supportSide = [](const Model& m, float xl) {
        const AnalysisResults& a = m.analysis;
        for (int k = 0; k <= a.LastStation; ++k)
            if (a.StationXL[k] == xl && a.StationSide[k] == (xl == 0 ? -1 : 1)) return static_cast<double>(std::fabs(a.VzEdSt[k]));
        return -1.0;
    };
    const auto atStart = Opened(program, "plate-welded-angle-support-force-at-x0.qdx");
    const auto atEnd = Opened(program, "plate-welded-angle-support-force-at-xL.qdx");
    for (const Model* m : {atStart.get(), atEnd.get()}) {
        auto mirrored = std::make_unique<Model>(testing::MirrorImage(*m));
        CControl::Calculate(*mirrored);
        ExpectSameResults(*m, *mirrored, true);
        EXPECT_EQ(m->display->velkona.ErrorText, mirrored->display->velkona.ErrorText);
    }
    ASSERT_FALSE(atStart->display->velkona.ErrorVisible) << atStart->display->velkona.ErrorText;
    EXPECT_NEAR(supportSide(*atStart, 0), kForce - 1.245 * 60.207, 0.05);
    const ResultLine* shear = ShearLine(*atStart);
    ASSERT_NE(shear, nullptr);
    EXPECT_EQ((*shear)[2], "74.9/138.4 = ");
    EXPECT_TRUE(atEnd->display->velkona.ErrorVisible);
    EXPECT_NE(atEnd->display->velkona.ErrorText.find("MV,y,Rd is zero, Vz,Ed at Vpl,z,Rd or above"), std::string::npos)
        << atEnd->display->velkona.ErrorText;
    EXPECT_NEAR(supportSide(*atEnd, 1), kForce - 1.245 * 6.690, 0.05);
    EXPECT_GT(supportSide(*atEnd, 1), atEnd->design.VplzRd);
}

}  // namespace
}  // namespace velkona
