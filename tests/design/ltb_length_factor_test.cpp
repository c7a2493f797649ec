// The buckling length factor k of lateral-torsional buckling only says how far the ends are held
// against lateral bending and warping: held more (a smaller k) never gives a smaller Mcr nor a
// smaller resistance, and kc of 6.3.2.3 belongs to the moment diagram, whatever k is.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/hand_member.h"
#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "design/ltb/cvipping.h"
#include "design/ltb/cvipping_kbound.h"
#include "design/design_data.h"
#include "model/display/display.h"
#include "model/material.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/projectfile.h"
#include "property/field_walk.h"

using namespace velkona;

namespace {

// A section set by `section`, of S355, gamma_M1 = 1, LTB checked over the whole member with
// the length factor k and the loads on the given flange (1 top, 3 bottom), taken as given.
template <class Section>
std::unique_ptr<Model> LtbMember(const velkona::testing::Program& program, Section section, float length,
                                 int16_t support, int16_t level, float k) {
    auto m = program.NewProjectBasicLoads();
    section(m->profile, m->dims);
    m->material.SteelGrade = velkona::testing::GradeNamed(*m, "S355");
    velkonabas::ApplySteelGrade(*m, m->material.SteelGrade);
    velkona::testing::MakeHandMember(*m, length);
    m->member.SupportCase = support;
    m->member.LtbCheckOn = 1;
    m->member.LtbLengthFactor = k;
    m->member.LoadLevel = level;
    return m;
}

// A rolled section of S355, gamma_M1 = 1, LTB checked over the whole member with a uniform load
// of 10 kN/m on the given flange (1 top, 3 bottom), loads taken as given.
std::unique_ptr<Model> UniformlyLoaded(const velkona::testing::Program& program, int16_t type, int16_t row, float length,
                                       int16_t support, int16_t level, float k) {
    auto m = LtbMember(program, [&](ProfileSelection& p, FamilyDimensions&) {
        p.ProfileType = type;
        if (type == kHEA) p.RowHEA = row;
        if (type == kIPE) p.RowIPE = row;
    }, length, support, level, k);
    velkona::testing::OneUniformLoad(*m, 10);
    velkona::testing::CalculateOrFail(*m);
    return m;
}

double McrKnm(const Model& m) { return m.design.Mcr / 1e6; }
double MbRd(const Model& m) { return m.design.ChiLTmod * m.design.MyRdLT; }

// Members calculated in the order of a rising k: neither Mcr nor Md,Rb ever rises.
struct NeverRises {
    double mcr = 0, mbRd = 0;
    void Expect(const Model& m) {
        if (mcr > 0) {
            EXPECT_LE(McrKnm(m), mcr * (1 + 1e-9));
            EXPECT_LE(MbRd(m), mbRd * (1 + 1e-9));
        }
        mcr = McrKnm(m);
        mbRd = MbRd(m);
    }
};

// A project file of this folder's data, opened and calculated.
constexpr auto Opened = &velkona::testing::OpenedDesignData;

}  // namespace

// kc is that of the member's diagram read at k = 1. IPE 200 S355 (Wpl,y = 220.6e3 mm3), L = 8 m,
// pinned at x = 0 and fixed at x = L, 10 kN/m on the bottom flange. The rows' C1 at k = 1 is the
// mean of pinned and fixed ends, (1.12 + 2.578)/2 = 1.849, kc = 1/sqrt(1.849) = 0.7354. Every
// factor takes Mcr 40.65 kNm (that of k = 1; see the held-ends test of cvipping_test): lambda_LT
// = sqrt(220.6e3 x 355/40.65e6) = 1.388; rolled, h/b = 2: alpha_LT 0.34, lambda_LT,0 0.4, beta
// 0.75: phi = 0.5 (1 + 0.34 x 0.988 + 0.75 x 1.9266) = 1.3904, chi_LT = 1/(1.3904 +
// sqrt(1.3904^2 - 0.75 x 1.9266)) = 0.4787; f = 1 - 0.5 (1 - 0.7354)(1 - 2 x 0.588^2) = 0.9592,
// chi_LT,mod = 0.4991, Mb,Rd = 0.4991 x 78.31 = 39.09 kNm, for k = 0.5 and 0.7 as for k = 1
// (before, k = 0.5 read kc 1 from its own C1 0.841 and gave 37.5 kNm).
TEST(LtbLengthFactor, KcIsThatOfTheDiagramWhateverTheFactor) {
    velkona::testing::Program program;
    for (const float k : {0.5f, 0.7f, 1.0f}) {
        SCOPED_TRACE(k);
        const auto m = UniformlyLoaded(program, kIPE, 6, 8, 1, 3, k);
        EXPECT_NEAR(m->design.Kc, 0.7354, 0.0005);
        EXPECT_NEAR(McrKnm(*m), 40.65, 0.002 * 40.65);
        EXPECT_NEAR(MbRd(*m), 39.09, 0.003 * 39.09);
    }
}

// A typed k takes at most the Mcr of a smaller factor the window offers. HEA 240 S355 (Iz =
// 2769e4 mm4, It = 41.55e4 mm4, Iw = 328.5e9 mm6), L = 6 m, fixed - fixed, 10 kN/m on the top
// flange (zg = 115 mm). k = 0.5, the rows for fixed ends and uniform load at k = 0.5 (C1 0.712,
// C2 0.652) over kL = 3 m:
//   pi^2 E Iz/(kL)^2 = 9.8696 x 210000 x 2769e4/3000^2 = 6.3768e6 N,
//   B = Iw/Iz + (kL)^2 G It/(pi^2 E Iz) = 11863 + 5263 = 17126 mm2, C2 zg = 74.98 mm,
//   Mcr = 0.712 x 6.3768e6 x (sqrt(17126 + 74.98^2) - 74.98) = 0.712 x 6.3768e6 x 75.84 = 344.4 kNm.
// k = 0.55: the rows' straight lines give C1 0.8986, C2 0.7434 over 3.3 m: 5.2701e6 N, B =
// 18231 mm2, C2 zg = 85.49 mm: 0.8986 x 5.2701e6 x 74.32 = 352.0 kNm, more than the member
// whose ends are held more; it takes 344.4 kNm, and so does k = 0.6. From k = 0.5 to 0.7 Mcr
// never rises, nor does the resistance.
TEST(LtbLengthFactor, TypedFactorTakesAtMostTheMcrOfASmallerOne) {
    velkona::testing::Program program;
    NeverRises noRise;
    for (const float k : {0.5f, 0.55f, 0.6f, 0.65f, 0.7f}) {
        SCOPED_TRACE(k);
        const auto m = UniformlyLoaded(program, kHEA, 7, 6, 2, 1, k);
        if (k == 0.5f) EXPECT_NEAR(McrKnm(*m), 344.4, 0.002 * 344.4);
        if (k == 0.55f || k == 0.6f) {
            EXPECT_NEAR(McrKnm(*m), 344.4, 0.002 * 344.4);
            const std::vector<std::string> lines = CVipping::McrBasisLines(*m);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].rfind("Mcr = 344.4 kNm: that of the same member with k = 0.50, whose ends are held "
                                     "more, below the ", 0),
                      0u)
                << lines[0];
        }
        noRise.Expect(*m);
    }
}

// Project files whose members differ in k (and in partial factors, which Mcr does not read): a
// flat bar on springs at k 0.7 and 0.884, a flat bar cantilever at k 0.608 and 1.025. The larger
// k never gives the larger Mcr.
TEST(LtbLengthFactor, ProjectFilesWithALargerFactorNeverGiveALargerMcr) {
    velkona::testing::Program program;
    const std::pair<const char*, const char*> pairs[] = {
        {"ltb-k-below-1-flatbar-k07.qdx", "ltb-k-below-1-flatbar-k0884.qdx"},
        {"ltb-k-above-1-flatbar-cantilever-k0608.qdx", "ltb-k-above-1-flatbar-cantilever-k1025.qdx"},
    };
    for (const auto& [smaller, larger] : pairs) {
        SCOPED_TRACE(larger);
        const auto held = Opened(program, smaller), less = Opened(program, larger);
        ASSERT_LT(held->member.LtbLengthFactor, less->member.LtbLengthFactor);
        ASSERT_GT(less->design.Mcr, 0);
        EXPECT_LE(less->design.Mcr, held->design.Mcr * (1 + 1e-9));
    }
}

// A cantilever's tip moment at k = 0.7, given in the loads table at x = L and as end forces:
// the same Mcr, resistance and utilisation.
TEST(LtbLengthFactor, CantileverTipMomentIsTheSameInEitherInputMode) {
    velkona::testing::Program program;
    const auto table = Opened(program, "tip-moment-k07-loads-table.qdx");
    const auto forces = Opened(program, "tip-moment-k07-end-forces.qdx");
    ASSERT_EQ(table->member.SupportCase, 4);
    EXPECT_NEAR(forces->design.Mcr, table->design.Mcr, 1e-6 * table->design.Mcr);
    EXPECT_NEAR(MbRd(*forces), MbRd(*table), 1e-6 * MbRd(*table));
    EXPECT_NEAR(forces->checks.MemberIRMax, table->checks.MemberIRMax, 1e-6 * table->checks.MemberIRMax);
}

namespace {

// UB 533x210x101 (h = 536.7 mm, Iz = 2690e4 mm4, It = 101e4 mm4, Iw = 1.81e12 mm6), L = 10.71 m,
// pinned at x = 0 and fixed at x = L, loads on the bottom flange (zg = -268.35 mm): two partial
// loads, a small moment and a small point load near the fixed end, and an axial force. Its
// diagram reads as a distributed load's toward one end and a point load's toward the other.
std::unique_ptr<Model> MixedShapeOnBottomFlange(const velkona::testing::Program& program, float k) {
    auto m = LtbMember(program, [](ProfileSelection& p, FamilyDimensions&) {
        p.ProfileType = kBritishI;
        p.BritishISeries = 1;
        p.RowUB = 45;
    }, 10.71f, 1, 3, k);
    Loads& l = m->loads;
    velkona::testing::OneAxialLoad(*m, 176.6f);
    const float partial[2][4] = {{0, 14.63f, 4.23f, 8.63f}, {18.47f, 0, 4.21f, 5.52f}};
    for (size_t i = 1; i <= 2; ++i) {
        l.PartialLoadQ1[i] = partial[i - 1][0];
        l.PartialLoadQ2[i] = partial[i - 1][1];
        l.PartialLoadX1[i] = partial[i - 1][2];
        l.PartialLoadX2[i] = partial[i - 1][3];
        l.PartialLoadDir[i] = 1;
        l.PartialLoadChecked[i] = true;
    }
    const float point[2][3] = {{-0.677f, 8.007f, 1}, {-0.936f, 8.602f, 0}};
    for (size_t i = 1; i <= 2; ++i) {
        l.PointLoad[i] = point[i - 1][0];
        l.PointLoadX[i] = point[i - 1][1];
        l.PointLoadIsMoment[i] = static_cast<int16_t>(point[i - 1][2]);
        l.PointLoadDir[i] = 1;
        l.PointLoadChecked[i] = true;
    }
    velkona::testing::CalculateOrFail(*m);
    return m;
}

}  // namespace

// Inside an interval between offered factors Mcr never rises either. The member above takes
// the rows of fixed-pinned ends (the mean of the pinned and fixed rows) of the distributed load
// or of the point load, whichever gives the smaller C1; their C1 cross at k = 0.6405 and C2
// steps there from the distributed load's to the point load's, which a stabilising load turns
// into a rise of Mcr.
// k = 0.64, distributed load: C1 = (1.012 + 1.2345)/2 = 1.1232, C2 = (0.3852 + 0.9068)/2 = 0.6460
// over kL = 6854.4 mm, G = E/2.6: pi^2 E Iz/(kL)^2 = 9.8696 x 210000 x 2690e4/6854.4^2 = 1.1867e6 N,
//   B = Iw/Iz + (kL)^2 G It/(pi^2 E Iz) = 67286 + 68744 = 136030 mm2, C2 zg = -173.35 mm,
//   Mcr = 1.1232 x 1.1867e6 x (sqrt(136030 + 173.35^2) + 173.35) = 1.1232 x 1.1867e6 x 580.88
//       = 774.3 kNm.
// k = 0.65, point load: C1 = (1.14 + 1.1261)/2 = 1.1331, C2 = (0.513 + 0.8806)/2 = 0.6968 over
// 6961.5 mm: 1.1505e6 N, B = 67286 + 70908 = 138194 mm2, C2 zg = -186.99 mm:
//   1.1331 x 1.1505e6 x (sqrt(138194 + 186.99^2) + 186.99) = 1.1331 x 1.1505e6 x 603.11 = 786.2 kNm,
// more than the member whose ends are held more at k = 0.64: k = 0.645, 0.65 and 0.66 take its
// 774.3 kNm and the window names k = 0.64. Just below the crossing the distributed load's rows
// still fall as k rises: their factors for k = 0.6404 give 774.2 kNm, less than the 774.3 kNm
// k = 0.645 takes. Between two factors of two decimals a typed factor takes what those two take
// in proportion to k: at k = 0.6404 the 774.3 kNm of both k = 0.64 and k = 0.65.
TEST(LtbLengthFactor, McrNeverRisesInsideAnIntervalOfOfferedFactors) {
    velkona::testing::Program program;
    NeverRises noRise;
    for (const float k : {0.5f, 0.56f, 0.6f, 0.63f, 0.64f, 0.6404f, 0.645f, 0.65f, 0.66f, 0.68f, 0.7f}) {
        SCOPED_TRACE(k);
        const auto m = MixedShapeOnBottomFlange(program, k);
        ASSERT_NEAR(m->geom.SecH, 536.7, 0.05);
        if (k >= 0.64f && k <= 0.66f) {
            EXPECT_NEAR(McrKnm(*m), 774.3, 0.002 * 774.3);
        }
        if (k == 0.6404f) {
            const std::vector<std::string> lines = CVipping::McrBasisLines(*m);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], "Mcr = 774.3 kNm: between the 774.3 kNm of the same member with k = 0.64 and the "
                                "774.3 kNm with k = 0.65, in proportion to k; the factors for k = 0.6404 give "
                                "774.2 kNm");
        }
        if (k == 0.65f) {
            EXPECT_NEAR(m->design.McrClosedForm / 1e6, 786.2, 0.002 * 786.2);
            const std::vector<std::string> lines = CVipping::McrBasisLines(*m);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].rfind("Mcr = 774.3 kNm: that of the same member with k = 0.64, whose ends are held "
                                     "more, below the 786.2 kNm that the factors for k = 0.65 give",
                                     0),
                      0u)
                << lines[0];
        }
        noRise.Expect(*m);
    }
}

// A welded single-symmetric I, class 4 in compression, restrained at mid-span, 17 kN axial, loads
// of both directions, Annex B (a member a sweep found), S355: +140.5 kNm in the segment 0 - L/2
// (the narrow top flange in compression), -208.1 kNm at the end of L/2 - L. Both signs are class
// 3: Wel,min fy = 3.07580E+6 x 355 = 1091.9 kNm. The interaction's My term takes the member's
// largest moment, paired with the chi_LT,mod that makes it the governing segment's utilisation
// (paired with the chi_LT,mod of a segment that does not carry it, the member's utilisation once
// fell as its ends were held less). At k = 1.81 the segment is 9.937 m: pi^2 E Iz / l^2 =
// 2520.6 kN, B = 33203 + 61609 = 94812 mm2, zj = -205.86 with the top flange in compression:
// Mcr = 2520.6E+3 (sqrt(94812 + 205.86^2) - 205.86) = 414.7 kNm, lambda_LT = sqrt(1091.9/414.7)
// = 1.6227, curve 0.76, lambda_LT,0 0.4, beta 0.75: chi_LT,mod = 0.3024, 140.5/(0.3024 x 1091.9)
// = 0.425, and the member's utilisation 17.0/1171.5 + 1.00 x 0.425 = 0.440. At k = 2 the segment
// is 10.966 m: 2069.9 kN, B = 108227 mm2, Mcr = 377.2 kNm, lambda_LT = 1.7015, chi_LT,mod =
// 0.2818: 0.456 in the same segment, which still governs (the hogging 208.1 kNm, whose
// compressed wide bottom flange gives zj = +205.86, stays below it), and 0.0145 + 0.456 = 0.471.
TEST(LtbLengthFactor, ALargerFactorNeverLowersTheMemberUtilisationBetweenRestraints) {
    velkona::testing::Program program;
    const auto held = Opened(program, "ltb-segments-mono-i-k181.qdx");
    auto less = std::make_unique<Model>(*held);
    less->member.LtbLengthFactor = 2;
    CControl::Calculate(*less);
    ASSERT_FALSE(less->display->velkona.ErrorVisible);
    ASSERT_EQ(held->analysis.MyDiagram, less->analysis.MyDiagram);
    EXPECT_EQ(held->member.LtbGoverningIndex, 0);
    EXPECT_EQ(less->member.LtbGoverningIndex, 0);
    EXPECT_NEAR(held->design.ChiLTmodMember, 0.3024, 0.001);
    EXPECT_EQ(held->design.LtbMomentSign, 1);
    EXPECT_NEAR(held->checks.MemberIRMax, 0.440, 0.001);
    EXPECT_NEAR(less->checks.MemberIRMax, 0.471, 0.001);
}

namespace {

// The welded single-symmetric I below, fixed at both ends, L = 10 m, with the loads on the
// given flange (1 top, 3 bottom): 1 kN/m upward, 18 kN downward at x = 4.5 m and 100 kN axial
// force; not yet calculated.
std::unique_ptr<Model> ClassFourMonoI(const velkona::testing::Program& program, float k, int16_t level) {
    auto m = LtbMember(program, [](ProfileSelection& p, FamilyDimensions& d) {
        p.ProfileType = kWeldedISingleSym;
        d.MonoIH = 600, d.MonoIB1 = 200, d.MonoIB2 = 400, d.MonoITw = 12, d.MonoITf1 = 20, d.MonoITf2 = 20;
    }, 10, 2, level, k);
    velkona::testing::OneUniformLoad(*m, -1);
    velkona::testing::OneAxialLoad(*m, 100);
    Loads& l = m->loads;
    l.PointLoad[1] = 18;
    l.PointLoadX[1] = 4.5f;
    l.PointLoadDir[1] = 1;
    l.PointLoadChecked[1] = true;
    return m;
}

}  // namespace

// Beyond forks (1 < k <= 2) the Mcr that scales the closed form by the ratio of two energy
// solutions may not rise either. A welded single-symmetric I of S355 (h = 600 mm, top flange
// 200 x 20, bottom flange 400 x 20, web 12 mm), fixed at both ends, L = 10 m, loads on the top
// flange taken as given: 1 kN/m upward and 18 kN downward at x = 4.5 m, with 100 kN axial force.
// The web, c/t = 560/12 = 46.7 > 42 eps = 42 x 0.814 = 34.2, is class 4 in compression: the
// centroid shifts, and the closed form (C1 = 1) at the shear centre takes what the load level
// does from the energy solutions, as their ratio. The closed form falls with k L (187.6 kNm at
// k = 1, 126.1 kNm at k = 2), but the ratio rises (35.9/187.6 = 0.19 to 38.9/126.1 = 0.31):
// k = 2 gave 38.9 kNm, more than the 35.9 kNm of k = 1, and every typed k between them took it
// as its floor, so the member's utilisation fell from 0.59 at k = 1 to 0.55 at k = 1.1. Ends
// held less never give the larger Mcr or resistance, nor the smaller utilisation.
TEST(LtbLengthFactor, BeyondForksTheEnergyRatioNeverRaisesMcr) {
    velkona::testing::Program program;
    NeverRises noRise;
    double utilisation = 0, mcrAtForks = 0;
    std::unique_ptr<Model> first;
    for (const float k : {1.0f, 1.05f, 1.1f, 1.13f, 1.2f, 1.5f, 1.75f, 2.0f}) {
        SCOPED_TRACE(k);
        auto m = ClassFourMonoI(program, k, 1);
        velkona::testing::CalculateOrFail(*m);
        ASSERT_EQ(m->design.ClassN, 4);
        if (first) {
            ASSERT_EQ(m->analysis.MyDiagram, first->analysis.MyDiagram);
            EXPECT_LE(McrKnm(*m), mcrAtForks * (1 + 1e-9));
            EXPECT_GE(m->checks.MemberIRMax, utilisation * (1 - 1e-9));
        } else {
            mcrAtForks = McrKnm(*m);
        }
        noRise.Expect(*m);
        utilisation = m->checks.MemberIRMax;
        if (!first) first = std::move(m);
    }
}

// The bound solves the factors beyond forks only where they can change the result, and the
// combinations of a recalculation share the energy solutions of the same diagram: the results
// are those of the bound that reads every factor and solves every solution anew, to the last
// bit. A UPE on springs (typed k 1.2086 beyond forks, 14 combinations of three diagrams, the
// bound lowering Mcr), the class 4 single-symmetric I above (its energy ratio rises beyond
// forks), the mixed-shape UB (whose rows cross below forks) and two single-symmetric I
// cantilevers (each factor's closed form read from the diagram's facts; files kept at k 1.97
// and 1.994), at factors of two and of more decimals on either side of forks.
TEST(LtbLengthFactor, TheBoundsShortcutsGiveTheFullBoundsAnswer) {
    velkona::testing::Program program;
    const auto upe = Opened(program, "ltb-typed-k-beyond-forks-upe.qdx");
    ASSERT_EQ(upe->design.McrEnergyMember, McrRoute::BetweenFactors);
    const std::unique_ptr<Model> bases[] = {std::make_unique<Model>(*upe), ClassFourMonoI(program, 1, 1),
                                            ClassFourMonoI(program, 1, 3), MixedShapeOnBottomFlange(program, 1),
                                            Opened(program, "mono-i-cantilever-typed-k199-59M.qdx"),
                                            Opened(program, "mono-i-cantilever-typed-k-passing-ir047-53M.qdx")};
    const float factors[] = {0.5f, 0.55f, 0.6404f, 0.7f, 0.7333f, 0.85f, 1.0f, 1.01f,
                             1.2f, 1.2086f, 1.25f, 1.3333f, 1.5f, 1.77f, 1.999f, 2.0f};
    int beyondLowered = 0, beyondOwn = 0, belowRaised = 0;
    for (const auto& base : bases) {
        for (const float k : factors) {
            const std::string what = "profile type " + std::to_string(base->profile.ProfileType) + ", level " +
                                     std::to_string(base->member.LoadLevel) + ", k = " + std::to_string(k);
            auto fast = std::make_unique<Model>(*base);
            fast->member.LtbLengthFactor = k;
            auto full = std::make_unique<Model>(*fast);
            CControl::Calculate(*fast);
            {
                const CVipping::FullLengthFactorBound every;
                CControl::Calculate(*full);
            }
            ASSERT_FALSE(fast->display->velkona.ErrorVisible) << what;
            const DesignValues &a = fast->design, &b = full->design;
            EXPECT_EQ(a.Mcr, b.Mcr) << what;
            EXPECT_EQ(a.McrClosedForm, b.McrClosedForm) << what;
            EXPECT_EQ(a.McrShearCentre, b.McrShearCentre) << what;
            EXPECT_EQ(a.McrEnergyMember, b.McrEnergyMember) << what;
            EXPECT_EQ(a.McrBoundFactor, b.McrBoundFactor) << what;
            EXPECT_EQ(a.McrBoundLow, b.McrBoundLow) << what;
            EXPECT_EQ(a.McrBoundHigh, b.McrBoundHigh) << what;
            EXPECT_EQ(a.ChiLTmod, b.ChiLTmod) << what;
            EXPECT_EQ(fast->checks.MemberIRMax, full->checks.MemberIRMax) << what;
            EXPECT_EQ(fast->analysis.CombGoverning, full->analysis.CombGoverning) << what;
            EXPECT_EQ(CVipping::McrBasisLines(*fast), CVipping::McrBasisLines(*full)) << what;
            if (k > 1 && k < 2) ++(a.McrEnergyMember == McrRoute::OtherFactor || a.McrEnergyMember == McrRoute::BetweenFactors ? beyondLowered : beyondOwn);
            if (k < 1 && a.McrEnergyMember == McrRoute::OtherFactor && a.McrBoundFactor > k) ++belowRaised;
        }
    }
    // Beyond forks both shortcuts were taken: where the factors below k lower its Mcr, and
    // where its own Mcr stands.
    EXPECT_GT(beyondLowered, 0);
    EXPECT_GT(beyondOwn, 0);
    // Below forks a larger factor's Mcr decided without the factors below k.
    EXPECT_GT(belowRaised, 0);
    RecordProperty("below forks raised", belowRaised);
    RecordProperty("beyond forks lowered", beyondLowered);
    RecordProperty("beyond forks own", beyondOwn);
}

// Where Mcr turns beyond forks the bound reads a few factors and shows the rest, not every
// factor of two decimals between forks and k: three single-symmetric I's from a search for
// the dearest members. The 37 m member at k = 2 falls from forks to a valley and rises to 2
// (1 278 energy solutions a recalculation when every factor up to 2 was read): in six of its
// ten combinations' diagrams the valley lies at k = 1.46, flat to a ten-thousandth over five
// steps, and the bound reads eleven factors of each (halving toward the valley read
// thirteen, some 200 solutions); the
// 3.75 m member on springs at k = 1.777 falls to a valley at k = 1.02 and rises past its own
// factor (912); the 42.7 m member at a typed k = 1.1635 drifts down by parts in a million, at
// the rounding by which a factor lowers the bound (1 648). Each gives what the bound that
// reads every factor gives, to the last bit (the 42.7 m member only by the sweeps: reading
// every factor of it takes seconds).
TEST(LtbLengthFactor, ABoundPastAValleySolvesAFewFactors) {
    velkona::testing::Program program;
    struct Case {
        const char* file;
        int most;  // energy solutions a recalculation
        bool full;
    };
    const Case cases[] = {{"mono-i-k2-37m-falls-to-a-valley-before-k2.qdx", 190, true},
                          {"mono-i-springs-k1777-valley-just-past-forks.qdx", 450, true},
                          {"mono-i-typed-k1164-42m-spring-end.qdx", 400, false}};
    for (const Case& c : cases) {
        const auto opened = Opened(program, c.file);
        ASSERT_FALSE(opened->display->velkona.ErrorVisible) << c.file;
        auto fast = std::make_unique<Model>(*opened);
        int solved = 0;
        {
            const CVipping::EnergySolutionCount count;
            CControl::Calculate(*fast);
            solved = count.Solved();
        }
        EXPECT_LE(solved, c.most) << c.file;
        RecordProperty(c.file, solved);
        if (!c.full) continue;
        auto full = std::make_unique<Model>(*opened);
        {
            const CVipping::FullLengthFactorBound every;
            CControl::Calculate(*full);
        }
        EXPECT_EQ(velkona::testing::Fingerprint(fast->design), velkona::testing::Fingerprint(full->design)) << c.file;
        EXPECT_EQ(fast->design.Mcr, full->design.Mcr) << c.file;
        EXPECT_EQ(fast->design.McrBoundFactor, full->design.McrBoundFactor) << c.file;
        EXPECT_EQ(fast->checks.MemberIRMax, full->checks.MemberIRMax) << c.file;
    }
}

// The closed forms of another factor read from the diagram's facts taken once are those the
// member's own calculation at that factor takes, to the last bit: the length-factor bound below
// forks shows the factors it does not solve by them. The new project's member on every support,
// a uniform load and a point load of either direction at each load level, the program's, typed
// and alternative moment factors, at factors of two decimals and with more from 0.5 to 2.
TEST(LtbLengthFactor, ClosedFormsFromTheDiagramsFactsAreTheFactorsOwn) {
    velkona::testing::Program program;
    auto m = program.NewProjectBasicLoads();
    std::uint32_t seed = 20261215;
    auto next = [&seed](double from, double to) {
        seed = seed * 1664525u + 1013904223u;
        return from + (to - from) * (seed >> 8) / 16777216.0;
    };
    int compared = 0;
    for (int i = 0; i < 40; ++i) {
        m->member.SupportCase = static_cast<int16_t>(static_cast<int>(next(0, 6)) % 6);
        m->member.LtbLengthFactor = 1;
        m->member.LoadLevel = static_cast<int16_t>(next(1, 4));
        m->member.ManualCFactors = next(0, 1) < 0.3;
        m->member.ManualC1 = static_cast<float>(next(1, 2.5));
        m->member.ManualC2 = static_cast<float>(next(0, 1));
        m->member.ManualC3 = static_cast<float>(next(0, 2));
        m->member.AltC1 = !m->member.ManualCFactors && next(0, 1) < 0.4;
        m->loads.UniformLoad[1] = static_cast<float>(next(-10, 20));
        m->loads.PointLoad[1] = static_cast<float>(next(-30, 30));
        m->loads.PointLoadX[1] = static_cast<float>(next(0, 1)) * m->member.MemberLength;
        m->loads.PointLoadDir[1] = 1;
        CControl::Calculate(*m);
        if (m->display->velkona.ErrorVisible || m->design.LtbCheckOnUsed != 1) continue;
        const CVipping::FactorsShared shared(*m);
        for (const float k : {0.5f, 0.55f, 0.6404f, 0.7f, 0.83f, 0.99f, 1.0f, 1.37f, 1.7777f, 2.0f}) {
            const CVipping::ClosedForms own = CVipping::ClosedFormsWithFactor(*m, k);
            const CVipping::ClosedForms read = CVipping::ClosedFormsWithFactor(*m, shared, k);
            EXPECT_EQ(own.withLevel, read.withLevel) << "member " << i << ", k = " << k;
            EXPECT_EQ(own.atCentre, read.atCentre) << "member " << i << ", k = " << k;
            ++compared;
        }
    }
    EXPECT_GT(compared, 100);
}
