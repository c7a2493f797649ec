// Lateral-torsional buckling and the member lines of sections whose flanges differ, under
// moments of both signs: each sign is read with its own resistance, modulus, zj and Mcr, and
// the worse governs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "common/hand_member.h"
#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "design/csection.h"
#include "design/design_data.h"
#include "model/display/display.h"
#include "model/input_limits.h"
#include "model/material.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/profile_type_table.h"
#include "model/projectfile.h"

using namespace velkona;

namespace {

using Line = std::array<std::string, 5>;

// A project file of this folder's data, opened and calculated.
constexpr auto Opened = &velkona::testing::OpenedDesignData;

}  // namespace

// Plate with a bulb flat, 1.11 m, k 0.7, carrying -113.2 ... +110.3 kNm in one combination and
// up to -119.4 kNm hogging in another. The plates' Mcr is the stiffener's torsional buckling
// stress times the compressed side's modulus, so lambda_LT = sqrt(fy/sigma_cr) and chi_LT = 0.60;
// the bulb buckles only where a hogging moment compresses its free edge, against the resistance
// of its side, 377.0 kNm: the combination with the largest hogging moment governs,
// 119.4/(0.60*377.0) = 0.53. The sagging 110.3 kNm puts the bulb in tension and is not read
// (against the plate side's 128.0 kNm it would give 1.44).
TEST(LtbMomentSigns, BulbFlatReadsOnlyItsHoggingMoment) {
    velkona::testing::Program program;
    const auto m = Opened(program, "bulbflat-moments-both-signs.qdx");
    const Line& t = m->checks.BucklingLtText;
    EXPECT_EQ(t[2], "119.4/(0.60*377.0) = ");
    EXPECT_EQ(t[3], "0.53");
    EXPECT_EQ(t[4], " < 1.0 (Ch 6.3.2); hogging moment");
    EXPECT_NEAR(m->checks.MemberIRMax, 119.4 / (0.60 * 377.0), 0.01);
}

// Plate 600x10 with a flat bar 200x10, S235, 2 m pinned, q 10 kN/m upward: hogging, 5.0 kNm,
// the flat bar's free edge in compression. Its torsional buckling stress G (tw/H)^2 (1 + 2
// (hw/L)^2) = 80769*(10/210)^2*1.02 = 186.81 N/mm2; Mcr is that stress times the modulus of the
// bar's side (WyTop, the hogging side's), lambda_LT = sqrt(235/186.81) = 1.1216; curve 0.76:
// Phi = 0.5 (1 + 0.76*0.9216 + 1.2580) = 1.4792, chi_LT = 1/(1.4792 + sqrt(1.4792^2 - 1.2580))
// = 0.4092; the resistance is the bar side's My,Rk (MyRkM1Top), as in the section check.
TEST(LtbMomentSigns, StiffenerSideTakesItsOwnModulusAndResistance) {
    Model m = velkona::testing::ShippedProject();
    m.material.SteelGrade = 0;  // S235
    m.profile.ProfileType = kPlateFlatBar;
    m.member.SupportCase = 0;
    m.member.LtbCheckOn = 1;
    m.member.LateralRestraintCount = 0;
    m.member.LtbLengthFactor = 1;
    m.member.MemberLength = 2;
    velkona::testing::BasicLoadsOnly(m);
    velkona::testing::OneUniformLoad(m, -10);
    velkona::testing::CalculateOrFail(m);
    ASSERT_FLOAT_EQ(m.material.Fy, 235.0f);
    const auto& d = m.design;
    EXPECT_NEAR(m.analysis.MyEdGov, -5.0, 1e-4);
    EXPECT_NEAR(d.Mcr / m.props.WyTop, 186.81, 0.01);
    EXPECT_NEAR(d.LambdaLT, 1.1216, 1e-4);
    EXPECT_NEAR(d.ChiLTmod, 0.4092, 1e-4);
    EXPECT_NEAR(d.MyRdLT, d.MyRkM1Top, 1e-9);
    EXPECT_NE(m.display->vipping.mcrbasis.find("Mcr = sigma,cr x Weff,yb (bottom flange in compression) = 186.8"),
              std::string::npos)
        << m.display->vipping.mcrbasis;
}

// The new project with a plate 600x10 and a flat bar 200x10 (S355, 5 m pinned, its own loads):
// the design load sags everywhere (qL^2/8 = 42.2 kNm at mid-span), so the flat bar's free edge
// is in tension over the whole length and cannot buckle: the member's utilisation is its
// section check's, 42.2/43.1 = 0.98, and the stability line says why there is none.
// Fixed at both ends the same load hogs at the ends, qL^2/12 = 42.1875*8/12 = 28.125 kNm (and
// sags qL^2/24 = 14.06 at mid-span): the check reads 28.125 kNm against the flat bar's side.
// Its slenderness needs no modulus, lambda_LT = sqrt(fy/sigma_cr) with sigma_cr = G (tw/H)^2
// (1 + 2 (hw/L)^2) = 80769.2*(10/210)^2*(1 + 2*(200/5000)^2) = 183.74 N/mm2: lambda_LT =
// sqrt(355/183.74) = 1.3900; curve 0.76: Phi = 0.5 (1 + 0.76*1.1900 + 1.9321) = 1.9183,
// chi_LT = 1/(1.9183 + sqrt(1.9183^2 - 1.9321)) = 0.30862; the resistance is the one the
// section check reads the hogging moment at the end against.
TEST(LtbMomentSigns, APlateThatOnlySagsHasNoStabilityLineAndFixedEndsReadTheirHogging) {
    velkona::testing::Program program;
    auto m = Opened(program, "plate-flat-bar-sagging-ltb-line-fails-317.qdx");
    ASSERT_EQ(m->profile.ProfileType, kPlateFlatBar);
    const Line& t = m->checks.BucklingLtText;
    EXPECT_EQ(m->checks.SectionText1[2] + m->checks.SectionText1[3], "42.2/43.1 = 0.98");
    EXPECT_EQ(t[1], "No lateral-torsional buckling: no hogging moment compresses the stiffener's free edge");
    EXPECT_EQ(m->checks.BucklingLtColor, kColorWithinLimit);
    EXPECT_EQ(m->checks.MemberIRMax, 0);
    EXPECT_NEAR(std::max(m->checks.SectionIRMax, m->checks.MemberIRMax), 42.1875 / 43.1, 0.005);

    m->member.SupportCase = 2;
    CControl::Calculate(*m);
    ASSERT_FALSE(m->display->velkona.ErrorVisible) << m->state.LastCalc.cause;
    const auto& d = m->design;
    EXPECT_NEAR(m->analysis.MyEdGov, -28.125, 1e-3);
    EXPECT_NEAR(d.LambdaLT, 1.3900, 1e-4);
    EXPECT_NEAR(d.ChiLTmod, 0.30862, 1e-5);
    EXPECT_NEAR(d.Mcr / (1e6 * d.MyRkM1Top * m->comb.GammaM1 / m->material.Fy), 183.74, 0.01);
    // The section line at the end reads the same moment against the same resistance.
    EXPECT_EQ(m->checks.SectionText1[2].rfind("28.1", 0), 0u) << m->checks.SectionText1[2];
    const double sectionResistance = 28.125 / m->checks.SectionIR1;
    EXPECT_NEAR(d.MyRdLT * m->comb.GammaM1 / m->comb.GammaM0, sectionResistance, 1e-3 * sectionResistance);
    EXPECT_NEAR(m->checks.MemberIRMax, 28.125 / (0.30862 * d.MyRdLT), 1e-4 * m->checks.MemberIRMax);
    EXPECT_EQ(t[4], " > 1.0 (Ch 6.3.2); hogging moment");
}

// The plate with a rolled angle as a 5 m cantilever saved with its box unticked (the hand
// calculation in full: tests/gui/main_window_test.cpp), opened and calculated without a
// window: the whole member hogs, so the stiffener's check runs, 168.75/(0.2250*340.94) =
// 2.2000 with Mcr = 120.12 N/mm2 * 9.604E+5 mm3 = 115.37 kNm; the user's box stays as saved.
TEST(LtbMomentSigns, AHoggingPlateIsCheckedWhateverItsBoxHolds) {
    velkona::testing::Program program;
    const auto m = Opened(program, "plate-angle-cantilever-hogging-box-off.qdx");
    ASSERT_EQ(m->profile.ProfileType, kPlateRolledAngle);
    EXPECT_EQ(m->member.LtbCheckOn, 0);
    EXPECT_EQ(m->design.LtbCheckOnUsed, 1);
    EXPECT_NEAR(m->props.Wply, 9.604e5, 0.001e5);
    EXPECT_NEAR(m->design.Mcr / m->props.Wply, 120.12, 0.01);
    EXPECT_NEAR(m->design.Mcr / 1e6, 115.37, 0.01);
    EXPECT_NEAR(m->design.ChiLTmod, 0.2250, 1e-4);
    EXPECT_NEAR(m->checks.MemberIRMax, 2.2000, 5e-4);
    const Line& t = m->checks.BucklingLtText;
    EXPECT_EQ(t[2] + t[3], "168.8/(0.225*341.0) = 2.20");
    EXPECT_EQ(t[4], " > 1.0 (Ch 6.3.2); hogging moment");
}

// The same cantilever unticked (k stored 0.001) with each length option a file may hold: the
// required check takes the factor the window's buttons give a cantilever, its free tip's 2.0
// or the held tip's 1.0, never one it does not offer (option 4, k 0.5, read 0.88 before).
// Over 5 m (option 2, or 5 of older files): sigma,cr = G (tw/(H - tf))^2 ((tf2/tw)^2 Af + Aw)
// / (3 Af + Aw) + pi^2 E Iz / ((Aw/3 + Af) L^2) = 80769.2 x (11.5/300)^2 x (1.3913^2 x 1600
// + 3266)/8066 + pi^2 x 210000 x 3.4361E+6/(2688.67 x 5000^2) = 93.63 + 105.95 = 199.58 N/mm2,
// Mcr = 199.58 x 9.604E+5 = 191.68 kNm, lambda_LT = sqrt(340.95/191.68) = 1.3337; curve d:
// Phi = 0.5 (1 + 0.76 x 1.1337 + 1.7788) = 1.8202, chi_LT = 0.32692; 168.75/(0.32692 x 340.95)
// = 1.5139. Over 10 m (k 2.0): 2.2000 as above.
TEST(LtbMomentSigns, ARequiredCheckTakesAFactorItsSupportOffers) {
    velkona::testing::Program program;
    const auto opened = Opened(program, "plate-angle-cantilever-box-off-option-k05-required-check-088.qdx");
    ASSERT_EQ(opened->member.SupportCase, 4);
    ASSERT_EQ(opened->member.LtbLengthOption, 4);
    ASSERT_EQ(opened->member.LtbLengthFactor, 0.001f);
    struct Case {
        int16_t option;
        double ltbLength, ir;  // m, the member's utilisation by hand
        const char* line;
    } cases[] = {
        {1, 10, 2.2000, "168.8/(0.225*341.0) = 2.20"}, {2, 5, 1.5139, "168.8/(0.327*341.0) = 1.51"},
        {3, 10, 2.2000, "168.8/(0.225*341.0) = 2.20"}, {4, 10, 2.2000, "168.8/(0.225*341.0) = 2.20"},
        {5, 5, 1.5139, "168.8/(0.327*341.0) = 1.51"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        Model m = *opened;
        m.member.LtbLengthOption = c.option;
        CControl::Calculate(m);
        ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.state.LastCalc.cause;
        EXPECT_EQ(m.design.LtbCheckOnUsed, 1);
        EXPECT_FLOAT_EQ(m.design.LtbLength, static_cast<float>(c.ltbLength));
        EXPECT_NEAR(m.checks.MemberIRMax, c.ir, 5e-4);
        EXPECT_EQ(m.checks.BucklingLtText[2] + m.checks.BucklingLtText[3], c.line);
        EXPECT_EQ(m.member.LtbLengthFactor, 0.001f);  // the user's settings stay as saved
        EXPECT_EQ(m.member.LtbLengthOption, c.option);
    }
}

// Every length option a stored setting may name (a file holds 1 to 5; 5 of older files is
// k = 1.0), on every support, with the box unticked: the factor a required check takes is one
// its support's buttons offer, the option's own where it offers that option (option 5 as 2),
// else the support's own first, the cantilever's free tip 2.0 and 1.0 for the others, as
// choosing the support in the window gives. A factor the user typed (the box ticked, or a
// factor at or above the box's least kept while unticked) stands as stored.
TEST(LtbMomentSigns, EveryStoredOptionGivesAFactorItsSupportOffers) {
    const FamilyTraits plate = TypeRules(kPlateRolledAngle).traits;
    const float offered[6][7] = {
        // option 0    1     2     3     4     5     6
        {1.0f, 1.0f, 1.0f, 0.7f, 0.5f, 1.0f, 1.0f},  // pinned - pinned
        {1.0f, 1.0f, 1.0f, 0.7f, 0.5f, 1.0f, 1.0f},  // fixed - pinned
        {1.0f, 1.0f, 1.0f, 0.7f, 0.5f, 1.0f, 1.0f},  // fixed - fixed
        {1.0f, 1.0f, 1.0f, 0.7f, 0.5f, 1.0f, 1.0f},  // both ends spring restrained
        {2.0f, 2.0f, 1.0f, 2.0f, 2.0f, 1.0f, 2.0f},  // cantilever
        {1.0f, 1.0f, 1.0f, 0.7f, 0.5f, 1.0f, 1.0f},  // fixed - spring restrained
    };
    for (int16_t support = 0; support <= 5; ++support)
        for (int16_t option = 0; option <= 6; ++option) {
            SCOPED_TRACE("support " + std::to_string(support) + ", option " + std::to_string(option));
            MemberSettings s;
            s.SupportCase = support;
            s.LtbCheckOn = 0;
            s.LtbLengthFactor = 0.001f;
            s.LtbLengthOption = option;
            const float k = CSection::LtbLengthFactorUsed(s, plate);
            EXPECT_EQ(k, offered[support][option]);
            bool offeredByButton = false;
            for (int n = 1; n <= 4; ++n)
                offeredByButton |= input_limits::OffersLtbOption(support, n) && input_limits::kLtbOptionFactors[size_t(n)] == k;
            EXPECT_TRUE(offeredByButton) << k;
            s.LtbLengthFactor = 0.85f;  // kept from before the box was unticked
            EXPECT_EQ(CSection::LtbLengthFactorUsed(s, plate), 0.85f);
            s.LtbCheckOn = 1;
            s.LtbLengthFactor = 1.3f;
            EXPECT_EQ(CSection::LtbLengthFactorUsed(s, plate), 1.3f);
        }
}

// Property: a single-symmetric welded I turned over (its flanges swapped) with every load
// reversed is the same member: the same section and member utilisations, line by line. Random
// members under end forces (compression, end moments of either sign, lateral restraints) and
// under a uniform load at the centroid on fixed or pinned ends.
TEST(LtbMomentSigns, SingleSymmetricITurnedOverWithLoadsReversedGivesTheSameLines) {
    std::mt19937 rng(74);
    const auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const auto round = [](double v, double step) { return static_cast<float>(std::round(v / step) * step); };
    for (int trial = 0; trial < 40; ++trial) {
        Model m = velkona::testing::ShippedProject();
        m.profile.ProfileType = kWeldedISingleSym;
        m.material.SteelGrade = 0;
        velkona::testing::MakeHandMember(m, round(uniform(1, 10), 0.1));
        m.comb.LoadCombination = 5;
        m.member.LtbCheckOn = 1;
        m.member.LtbLengthFactor = 1;
        m.member.WebStiffeners = 0;
        m.loads.SelfWeightOn = 0;
        auto& s = m.dims;
        s.MonoIH = round(uniform(250, 900), 10);
        s.MonoIB1 = round(uniform(120, 400), 10);
        s.MonoIB2 = round(uniform(120, 400), 10);
        s.MonoITw = round(uniform(6, 16), 1);
        s.MonoITf1 = round(uniform(8, 25), 1);
        s.MonoITf2 = round(uniform(8, 25), 1);
        const bool endForces = trial % 2 == 0;
        const float n = trial % 4 == 0 ? round(uniform(0, 800), 10) : 0.0f;
        const float m1 = round(uniform(-400, 400), 1), m2 = round(uniform(-400, 400), 1);
        const float q = round(uniform(-60, 60), 1);
        const auto load = [&](Model& mm, float sign) {
            if (endForces) {
                velkona::testing::EndForcesWithoutShear(mm, n, 0);
                mm.loads.EndMy[1] = sign * m1;
                mm.loads.EndMy[2] = sign * m2;
                mm.member.LateralRestraintCount = static_cast<int16_t>(trial % 3);
            } else {
                velkona::testing::BasicLoadsOnly(mm);
                velkona::testing::OneUniformLoad(mm, sign * q);
                mm.member.SupportCase = static_cast<int16_t>(trial % 3 == 0 ? 0 : 3);
                mm.member.LoadLevel = 2;
                mm.member.LateralRestraintCount = 0;
            }
        };
        load(m, 1);
        Model turned = m;
        std::swap(turned.dims.MonoIB1, turned.dims.MonoIB2);
        std::swap(turned.dims.MonoITf1, turned.dims.MonoITf2);
        load(turned, -1);
        const CalcReport r1 = CControl::Calculate(m);
        const CalcReport r2 = CControl::Calculate(turned);
        SCOPED_TRACE(::testing::Message() << "trial " << trial << " h " << s.MonoIH << " b " << s.MonoIB1 << "/"
                                        << s.MonoIB2 << " tw " << s.MonoITw << " tf " << s.MonoITf1 << "/"
                                        << s.MonoITf2 << " L " << m.member.MemberLength << " N " << n << " M "
                                        << m1 << "/" << m2 << " q " << q << (endForces ? " end forces" : " loads"));
        ASSERT_EQ(r1.failed, r2.failed);
        if (r1.failed) continue;
        const auto& a = m.checks;
        const auto& b = turned.checks;
        constexpr double kRounding = 1e-5;  // single-precision moments and sums of terms
        const auto same = [&](double x, double y) { EXPECT_NEAR(x, y, kRounding * std::max(1.0, std::fabs(x))); };
        same(a.SectionIRMax, b.SectionIRMax);
        same(a.MemberIRMax, b.MemberIRMax);
        same(a.BucklingLtIR, b.BucklingLtIR);
        same(a.BucklingYIR, b.BucklingYIR);
        same(a.BucklingZIR, b.BucklingZIR);
    }
}

// The moment lateral-torsional buckling reads is the member's own wherever it peaks: here under
// point loads between two of the diagram's points. Plate 600x10 with a flat bar 200x10, S235,
// 2 m pinned, 24 kN downwards at 0.62 m and 22 kN upwards at 1.38 m (x/L = 0.31 and 0.69,
// each between points 0.02 L apart). By hand, the reaction at x = 0 is
// (24*1.38 - 22*0.62)/2 = 9.74 kN: M(0.62) = 9.74*0.62 = +6.039 kNm (sagging, the larger),
// M(1.38) = -7.74*0.62 = -4.799 kNm (hogging; the diagram's points beside it, 1.36 and 1.40 m,
// give only -4.514 and -4.644). The plates' Mcr is a stress times the compressed side's
// modulus, so chi_LT is the same for both signs, and hogging, which compresses the flat bar's
// free edge, governs against its smaller resistance with its moment 4.799 kNm: read as the
// sign without the member's largest moment, and with a restraint at mid-span as the second
// segment's own largest moment.
TEST(LtbMomentSigns, MomentsArePeaksBetweenDiagramPoints) {
    for (const int16_t restraints : {0, 1}) {
        SCOPED_TRACE(restraints);
        Model m = velkona::testing::ShippedProject();
        m.material.SteelGrade = 0;  // S235
        m.profile.ProfileType = kPlateFlatBar;
        m.member.SupportCase = 0;
        m.member.LtbCheckOn = 1;
        m.member.LateralRestraintCount = restraints;
        m.member.LtbLengthFactor = 1;
        m.member.MemberLength = 2;
        velkona::testing::BasicLoadsOnly(m);
        auto& l = m.loads;
        const std::array<std::pair<float, float>, 2> loads{{{24, 0.62f}, {-22, 1.38f}}};
        for (std::size_t i = 0; i < loads.size(); ++i) {
            l.PointLoad[i + 1] = loads[i].first;
            l.PointLoadX[i + 1] = loads[i].second;
            l.PointLoadDir[i + 1] = 1;
            l.PointLoadChecked[i + 1] = true;
        }
        velkona::testing::CalculateOrFail(m);
        const auto& d = m.design;
        EXPECT_EQ(d.LtbMomentSign, -1);
        const double hogging = 4.799;
        EXPECT_NEAR(m.analysis.MyEdGov, -hogging, 0.001);  // the moment the buckling line reads
        EXPECT_NEAR(m.checks.MemberIRMax, hogging / (d.ChiLTmod * d.MyRdLT), 1e-3 * m.checks.MemberIRMax);
        EXPECT_EQ(m.checks.BucklingLtText[2].rfind("4.8/(", 0), 0u) << m.checks.BucklingLtText[2];
    }
}
