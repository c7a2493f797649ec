// The mirror rule of the load level: a seeded sweep of random members of every section type
// that is symmetric about its y axis and takes a load level, with random transverse loads in
// the z plane. Reversing every transverse load and swapping the load level between the
// flanges (a typed za changes sign) turns the member upside down: a load that acted toward
// the shear centre still does, so the lateral-torsional buckling result (Mcr, chi_LT,mod and
// the utilisation) and the member's utilisation stay the same. And a point load added exactly
// at a support does no work as the section twists: Mcr and the word stay the same.
// A second sweep over such members and the single-symmetric I: a larger lateral-torsional
// buckling length factor, offered or typed, never raises Mcr nor the resistance and never lowers
// the utilisation under the same diagram (between restraints the member's utilisation too), and
// end moments alone, typed as end forces or applied in the loads table, give the same Mcr and no
// word that the load level did anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/material.h"
#include "model/model.h"
#include "model/profile_type_table.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Random;

constexpr std::uint32_t kSeed = 20261213;
constexpr int kPerFamily = 200;

// A member with a load level: no self-weight (it would not turn round), transverse loads in
// the z plane only, with both signs.
void RandomLoadedMember(Model& m, int16_t code, Random& r) {
    testing::RandomRow(m, code, r);
    MemberSettings& s = m.member;
    s.MemberLength = r.Real(1, 12);
    s.SupportCase = static_cast<int16_t>(r.Int(0, 5));
    s.SpringRestraintPct = static_cast<int16_t>(r.Int(0, 100));
    s.LtbCheckOn = 1;
    s.LtbLengthFactor = r.Pick({0.5f, 0.7f, 1.0f, 2.0f});
    s.LateralRestraintCount = static_cast<int16_t>(r.Chance(0.6) ? 0 : r.Int(1, 3));
    s.LtbMethod = static_cast<int16_t>(r.Int(2, 3));
    s.ManualCFactors = r.Chance(0.15);
    s.ManualC1 = r.Real(1, 2.5);
    s.ManualC2 = r.Real(0, 1);
    s.AltC1 = r.Chance(0.2);
    s.LoadLevel = r.Pick<int16_t>({1, 1, 3, 3, 4});
    s.Za = r.Real(-300, 300);

    Loads& l = m.loads;
    l.AxialLoad = {};
    l.UniformLoad = {};
    l.PartialLoadQ1 = {};
    l.PartialLoadQ2 = {};
    l.PointLoad = {};
    l.LoadInputMode = 1;
    l.SelfWeightOn = 0;
    l.AxialLoad[1] = r.Chance(0.5) ? 0.0f : r.Real(0, 300);
    l.AxialLoadChecked[1] = true;
    const float L = s.MemberLength;
    for (int i = 1; i <= 2; ++i) {
        l.UniformLoad[i] = r.Load(15) * (r.Chance(0.4) ? -1 : 1);
        l.UniformLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.UniformLoadDir[i] = 1;
        l.UniformLoadChecked[i] = true;
        l.PartialLoadQ1[i] = r.Load(20);
        l.PartialLoadQ2[i] = r.Load(20);
        l.PartialLoadX1[i] = r.Real(0, 0.5 * L);
        l.PartialLoadX2[i] = r.Real(0.5 * L, L);
        l.PartialLoadCase[i] = static_cast<float>(r.Int(0, 2));
        l.PartialLoadDir[i] = 1;
        l.PartialLoadChecked[i] = true;
    }
    for (int i = 1; i <= 3; ++i) {
        l.PointLoad[i] = r.Load(60) * (r.Chance(0.4) ? -1 : 1);
        l.PointLoadX[i] = r.Real(0, L);
        l.PointLoadIsMoment[i] = static_cast<int16_t>(r.Chance(0.15));
        l.PointLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.PointLoadDir[i] = 1;
        l.PointLoadChecked[i] = true;
    }
    m.comb.LoadCombination = static_cast<int16_t>(r.Int(0, 5));
    m.comb.InteractionMethod = static_cast<int16_t>(r.Int(1, 2));
}

// The member upside down: every transverse load reversed, the load level on the other flange.
Model Mirrored(const Model& m) {
    Model u = m;
    Loads& l = u.loads;
    for (int i = 1; i <= 4; ++i) l.UniformLoad[i] = -l.UniformLoad[i];
    for (int i = 1; i <= 3; ++i) {
        l.PartialLoadQ1[i] = -l.PartialLoadQ1[i];
        l.PartialLoadQ2[i] = -l.PartialLoadQ2[i];
    }
    for (int i = 1; i <= 8; ++i) l.PointLoad[i] = -l.PointLoad[i];
    MemberSettings& s = u.member;
    if (s.LoadLevel == 1 || s.LoadLevel == 3) s.LoadLevel = static_cast<int16_t>(4 - s.LoadLevel);
    s.Za = -s.Za;
    return u;
}

// The member with a point load of either direction added at a support (a cantilever's is at
// x = 0), in a row the random member leaves empty.
Model WithLoadAtSupport(const Model& m, Random& r) {
    Model s = m;
    Loads& l = s.loads;
    const bool end = s.member.SupportCase != 4 && r.Chance(0.5);
    l.PointLoad[4] = r.Real(5, 80) * (r.Chance(0.5) ? -1 : 1);
    l.PointLoadX[4] = end ? s.member.MemberLength : 0.0f;
    l.PointLoadIsMoment[4] = 0;
    l.PointLoadCase[4] = static_cast<int16_t>(r.Int(0, 2));
    l.PointLoadDir[4] = 1;
    l.PointLoadChecked[4] = true;
    return s;
}

// What the windows say the load level does ("destabilising", ...).
std::string Effect(const Model& m) {
    const std::string& text = m.display->vipping.loadeffect;
    const size_t colon = text.rfind(": ");
    return colon == std::string::npos ? std::string() : text.substr(colon + 2);
}

double LtbUtilisation(const Model& m) {
    const DesignValues& d = m.design;
    return std::fabs(m.analysis.MyEdGov) / (d.ChiLTmod * d.MyRdLT);
}

::testing::AssertionResult Same(const char* what, double a, double b, double tol) {
    if (std::fabs(a - b) <= tol * std::max(std::fabs(a), std::fabs(b)) + 1e-9) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": " << a << " upright, " << b << " upside down";
}

// The section types whose Mcr is the three-factor closed form with a load level, and with
// `mono` the single-symmetric I too.
std::vector<int16_t> ThreeFactorCodes(bool mono = false) {
    std::vector<int16_t> codes;
    for (const int16_t code : Families().Codes())
        if (TypeRules(code).mcr == McrRule::ThreeFactor || (mono && TypeRules(code).mcr == McrRule::MonoSymmetricI))
            codes.push_back(code);
    return codes;
}

TEST(LtbMirror, ReversedLoadsOnTheOtherFlangeGiveTheSameResult) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    const std::vector<int16_t> codes = ThreeFactorCodes();
    ASSERT_FALSE(codes.empty());

    Random r(kSeed);
    const int perFamily = testing::SweepSize(kPerFamily);
    int compared = 0, withLoadLevel = 0;
    auto upright = std::make_unique<Model>(*start);
    for (int k = 0; k < perFamily; ++k) {
        for (const int16_t code : codes) {
            *upright = *start;
            RandomLoadedMember(*upright, code, r);
            auto turned = std::make_unique<Model>(Mirrored(*upright));
            auto supported = std::make_unique<Model>(WithLoadAtSupport(*upright, r));
            CControl::Calculate(*upright);
            CControl::Calculate(*turned);
            CControl::Calculate(*supported);
            const std::string what = "profile type " + std::to_string(code) + ", project " + std::to_string(k);
            const bool failedUpright = upright->display->velkona.ErrorVisible;
            ASSERT_EQ(failedUpright, turned->display->velkona.ErrorVisible) << what;
            ASSERT_EQ(failedUpright, supported->display->velkona.ErrorVisible) << what;
            if (failedUpright || upright->design.LtbCheckOnUsed != 1 || !(upright->design.Mcr > 0)) continue;
            ++compared;
            if (upright->design.LoadSense != 0 || upright->design.LoadBothWays != 0) ++withLoadLevel;
            const DesignValues &a = upright->design, &b = turned->design;
            EXPECT_EQ(a.LoadSense, -b.LoadSense) << what;
            EXPECT_EQ(Effect(*upright), Effect(*turned)) << what;
            EXPECT_TRUE(Same("Mcr", a.Mcr, b.Mcr, 1e-4)) << what;
            EXPECT_TRUE(Same("chi_LT,mod", a.ChiLTmod, b.ChiLTmod, 1e-4)) << what;
            EXPECT_TRUE(Same("LTB utilisation", LtbUtilisation(*upright), LtbUtilisation(*turned), 1e-4)) << what;
            EXPECT_TRUE(Same("member utilisation", upright->checks.MemberIRMax, turned->checks.MemberIRMax, 1e-4))
                << what;
            // The load adds to the reaction, which the shear check reads at the support: that
            // may make another expression, the permanent loads taken favourable, another variable
            // load leading or one left out govern with a diagram of its own. Under the same one no
            // point of the diagram changes beyond its rounding. The extremes between its points
            // are found by a cubic through the stations either side, exact where the line load
            // between them varies linearly; a partial load acts as 20 point forces, and the
            // station L/1000 inside the support that the load adds, a knot of that cubic, moves
            // such an extreme by up to a few ten-thousandths of the largest moment (at most
            // 1.0e-4 of it in sweeps 400 times this one's size).
            const AnalysisResults &ua = upright->analysis, &sa = supported->analysis;
            if (ua.CombGoverning == sa.CombGoverning && ua.GFavourableGoverns == sa.GFavourableGoverns &&
                ua.Q1LeftOut == sa.Q1LeftOut && ua.Q2LeftOut == sa.Q2LeftOut && ua.QLeading == sa.QLeading) {
                const double largest = std::max(ua.MyEdAbsMax, 1e-9);
                for (size_t j = 0; j <= 50; ++j)
                    EXPECT_NEAR(ua.MyDiagram[j], sa.MyDiagram[j], 1e-6 * largest) << what << ", point " << j;
                EXPECT_NEAR(ua.MyEdMin, sa.MyEdMin, 5e-4 * largest) << what << ", load at a support";
                EXPECT_NEAR(ua.MyEdMax, sa.MyEdMax, 5e-4 * largest) << what << ", load at a support";
                EXPECT_TRUE(Same("Mcr with a load at a support", a.Mcr, supported->design.Mcr, 1e-5)) << what;
                EXPECT_EQ(Effect(*upright), Effect(*supported)) << what << ", load at a support";
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
    // Most members are compared, and most of those with a load the load level acts on.
    EXPECT_GT(compared, perFamily * static_cast<int>(codes.size()) / 2);
    EXPECT_GT(withLoadLevel, compared / 2);
    RecordProperty("compared", compared);
}

// Share within which the two ways of typing the same end moments give the same utilisation:
// the diagram and the moments read from it are kept in 32 bits (a few parts in 1e7 seen).
constexpr double kRoutesRounding = 1e-5;

// The length factors the LTB window offers, in increasing order.
constexpr float kFactors[] = {0.5f, 0.7f, 1.0f, 2.0f};

// The member with the moments at its ends only, in the loads table at x = 0 and x = L, and the
// program's own moment factors (typed end forces take no typed or alternative C1).
Model WithEndMomentsOnly(const Model& m, Random& r) {
    Model e = m;
    e.member.ManualCFactors = false;
    e.member.AltC1 = false;
    Loads& l = e.loads;
    l.UniformLoad = {};
    l.PartialLoadQ1 = {};
    l.PartialLoadQ2 = {};
    l.PointLoad = {};
    const bool cantilever = e.member.SupportCase == 4;
    const float tip = r.Real(-80, 80);
    const float moments[2] = {cantilever ? 0.0f : r.Real(-80, 80), tip};
    for (size_t i = 1; i <= 2; ++i) {
        l.PointLoad[i] = moments[i - 1];
        l.PointLoadX[i] = i == 1 ? 0.0f : e.member.MemberLength;
        l.PointLoadIsMoment[i] = 1;
        l.PointLoadCase[i] = 0;
        l.PointLoadDir[i] = 1;
        l.PointLoadChecked[i] = true;
    }
    return e;
}

// The same moments typed as end forces: the end values of the diagram the loads table made,
// with the same axial force.
Model AsEndForces(const Model& loadsTable) {
    Model e = loadsTable;
    Loads& l = e.loads;
    l.LoadInputMode = 0;
    l.EndForceN = static_cast<float>(loadsTable.analysis.NEd);
    l.EndMy = {0, loadsTable.analysis.MyDiagram[0], loadsTable.analysis.MyDiagram[50]};
    if (e.member.SupportCase == 4) l.EndMy[2] = l.EndMy[1];  // the free end's, inside it
    l.EndMz = {};
    l.EndVy = {};
    l.EndVz = {};
    e.comb.LoadCombination = 5;
    return e;
}

// Whether the diagram is the straight line between its end values (end moments only, as the
// end forces give it), to the digits it is stored with. A cantilever's last point holds what
// lies beyond the moment at its free end, 0.
bool Straight(const std::array<float, 51>& d, bool cantilever) {
    const int last = cantilever ? 49 : 50;
    double largest = 0;
    for (const float v : d) largest = std::max(largest, std::fabs(double(v)));
    for (int j = 0; j <= last; ++j)
        if (std::fabs(d[size_t(j)] - (d[0] + (double(d[size_t(last)]) - d[0]) * j / last)) > 1e-4 * largest)
            return false;
    return true;
}

TEST(LtbLengthAndEndMoments, LargerFactorNeverRaisesMcrAndEndMomentsAreTheSameInEitherMode) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    const std::vector<int16_t> codes = ThreeFactorCodes(true);

    Random r(kSeed + 1);
    int lengthsCompared = 0, modesCompared = 0;
    auto member = std::make_unique<Model>(*start);
    for (int k = 0; k < testing::SweepSize(kPerFamily / 2); ++k) {
        for (const int16_t code : codes) {
            *member = *start;
            RandomLoadedMember(*member, code, r);
            const std::string what = "profile type " + std::to_string(code) + ", project " + std::to_string(k);
            // The factors the window offers and three typed ones, in increasing order. The
            // governing combination may change with the factor (it is the most utilised one);
            // the results are compared under the same diagram. Between restraints the governing
            // segment may change too: there each segment's Mcr is compared, and the utilisation.
            std::vector<float> factors(std::begin(kFactors), std::end(kFactors));
            for (int i = 0; i < 3; ++i) factors.push_back(r.Real(kFactors[0], kFactors[3]));
            std::sort(factors.begin(), factors.end());
            std::unique_ptr<Model> shorter;
            for (const float factor : factors) {
                auto m = std::make_unique<Model>(*member);
                m->member.LtbLengthFactor = factor;
                CControl::Calculate(*m);
                if (m->display->velkona.ErrorVisible || m->design.LtbCheckOnUsed != 1) break;
                if (shorter && m->analysis.MyDiagram == shorter->analysis.MyDiagram) {
                    ++lengthsCompared;
                    const DesignValues &d = m->design, &held = shorter->design;
                    const std::string at = what + ", k = " + std::to_string(shorter->member.LtbLengthFactor) +
                                           " and " + std::to_string(factor);
                    // The Mcr shown is the governing segment's: another segment, with its own
                    // moment, may come to govern with a larger one. So may the other sign of a
                    // member whose flanges differ: its Mcr is the diagram's read against its own
                    // moment.
                    const bool sameSign = d.LtbMomentSign == held.LtbMomentSign;
                    if (m->member.LtbGoverningIndex == shorter->member.LtbGoverningIndex && sameSign)
                        EXPECT_LE(d.Mcr, held.Mcr * (1 + 1e-6)) << at;
                    for (int i = 0; i <= d.LateralRestraintCountUsed && sameSign; ++i)
                        EXPECT_LE(d.SegmentMcr[size_t(i)], held.SegmentMcr[size_t(i)] * (1 + 1e-6)) << at;
                    if (d.LateralRestraintCountUsed == 0 && d.MyRdLT == held.MyRdLT && sameSign)
                        EXPECT_LE(d.ChiLTmod * d.MyRdLT, held.ChiLTmod * held.MyRdLT * (1 + 1e-6)) << at;
                    // A class 4 single-symmetric I in compression bends about its shifted
                    // centroid: its line adds NEd eN to My,Ed, which MyEdGov does not keep after
                    // the check. The member's utilisation holds the line's.
                    const bool shifted = TypeRules(code).mcr == McrRule::MonoSymmetricI && d.ClassN == 4 &&
                                         m->analysis.NEd > 0;
                    if (!shifted) EXPECT_GE(LtbUtilisation(*m), LtbUtilisation(*shorter) * (1 - 1e-6)) << at;
                    // Between restraints another segment may come to govern; the member's
                    // utilisation never falls for that. Annex A's Table A.1 takes another Cmy
                    // once lambda_0 passes its limit (toward 1, from a Cmy,0 above 1 too):
                    // there the member is compared under one expression only.
                    if (d.LateralRestraintCountUsed > 0 && (m->comb.InteractionMethod == 2 || d.Cmy == held.Cmy))
                        EXPECT_GE(m->checks.MemberIRMax, shorter->checks.MemberIRMax * (1 - 1e-6))
                            << at << ", governing segment " << shorter->member.LtbGoverningIndex << " then "
                            << m->member.LtbGoverningIndex;
                }
                shorter = std::move(m);
            }

            auto table = std::make_unique<Model>(WithEndMomentsOnly(*member, r));
            CControl::Calculate(*table);
            // A fixed end takes a moment standing on it whole: with both ends fixed the member
            // bends nothing and has no end moments to type.
            if (table->display->velkona.ErrorVisible || table->design.LtbCheckOnUsed != 1 ||
                !(table->design.Mcr > 0) || !(table->analysis.MyEdAbsMax > 0) ||
                !Straight(table->analysis.MyDiagram, table->member.SupportCase == 4))
                continue;
            auto typed = std::make_unique<Model>(AsEndForces(*table));
            CControl::Calculate(*typed);
            ASSERT_FALSE(typed->display->velkona.ErrorVisible) << what;
            ++modesCompared;
            const std::string routes = what + ", end moments as end forces and in the loads table, support " +
                                       std::to_string(table->member.SupportCase) + ", k = " +
                                       std::to_string(table->member.LtbLengthFactor);
            EXPECT_NEAR(typed->design.Mcr, table->design.Mcr, 1e-4 * table->design.Mcr) << routes;
            // The same check: the same sign governs (a single-symmetric I reads both), with the
            // same utilisation to the rounding of moments kept in 32 bits.
            EXPECT_EQ(typed->design.LtbMomentSign, table->design.LtbMomentSign) << routes;
            EXPECT_NEAR(typed->checks.BucklingLtIR, table->checks.BucklingLtIR, kRoutesRounding * table->checks.BucklingLtIR)
                << routes;
            EXPECT_NEAR(typed->checks.MemberIRMax, table->checks.MemberIRMax, kRoutesRounding * table->checks.MemberIRMax)
                << routes;
            for (const Model* m : {table.get(), typed.get()}) {
                const std::string word = Effect(*m);
                EXPECT_TRUE(word.empty() || word == "no effect") << what << ": " << m->display->vipping.loadeffect;
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
    RecordProperty("lengths compared", lengthsCompared);
    RecordProperty("modes compared", modesCompared);
}

}  // namespace
}  // namespace velkona
