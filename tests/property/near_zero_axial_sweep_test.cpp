// The member lines near zero axial force and about an axis whose buckling is held: seeded
// sweeps of random members of every registered section type, bent about one or both axes.
// A compression or a tension of 1E-3 kN gives the lines of the member without axial force
// (continuity at N = 0 from both sides), and an axis switched to "no buckling" keeps its
// interaction line with chi = 1 for that axis (EN 1993-1-1 6.3.3(4) asks for both lines).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "common/result_lines.h"
#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/vbformat.h"
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Random;

constexpr int kPerFamily = 60;
constexpr float kNoBucklingOption = 0.001f;

// A shown utilisation has two decimals: two values within this of each other may show one
// last digit apart.
constexpr double kShownStep = 0.01 + 1e-9;

// Two parts of the member check move with a small force faster than its own terms do, both
// within rounding: Cmy of Table A.1 reaches its limit 1 at NEd = 0 as 1/(1 + aLT sqrt(eps_y))
// with eps_y ~ My/NEd, like sqrt(NEd) (the sweep measured 1.9e-4 of the member utilisation);
// and a class 4 section's effective modulus under N + M is formed with the stress ratio of
// the force (measured 2.4e-3). This bound is twice the larger, of the member utilisation.
constexpr double kNearZeroDrift = 5e-3;

// Random members as the tension sweep draws them, now and then with an axis whose buckling
// is held.
void RandomMember(Model& m, int16_t code, Random& r) {
    testing::RandomMemberWithoutAxialForce(m, code, r);
    if (r.Chance(0.3)) m.member.BucklingFactorY = kNoBucklingOption;
    if (r.Chance(0.3)) m.member.BucklingFactorZ = kNoBucklingOption;
    // Elastic design takes the plastic columns of Tables A.1 and B.1 for a class 1 or 2
    // section without axial force and the elastic ones once a compression makes it class 3:
    // left out here until the columns follow the elastic design.
    m.comb.ElasticCheck = false;
}

bool Calculated(Model& m) {
    CControl::Calculate(m);
    return !m.display->velkona.ErrorVisible;
}

std::string Names(const Model& m) {
    std::string s;
    for (const auto& n : testing::CheckLinesOf(m))
        if (n.member && !(*n.line)[3].empty()) s += std::string(n.name) + "; ";
    return s;
}

// How far a force `n` may move a member line of utilisation `ir` with the same classes: its
// own axial term NEd/Nb,Rd (both buckling resistances bound it) and a share of its bending
// terms: the interaction factors move with NEd through NEd/Ncr and npl lambda^2 (Cyy to Czz of
// Table A.1), both at most NEd/Nb,Rd (Nb,Rd <= Ncr, chi lambda^2 <= 1), with coefficients whose
// sum stays below 3; and the drift of the parts that move faster (above).
double ChangeBound(const Model& m, double n, double ir) {
    const auto& d = m.design;
    const double own = n == 0 ? 0.0 : std::fabs(n) / std::min<double>({d.NbyRd, d.NbzRd, d.NRkM1});
    return own * (1 + 3 * ir) + kNearZeroDrift * ir;
}

// Whether the member check took the same classes (Table 5.2) with and without the force. A
// compression, however small, classifies a part that it compresses as in compression: a web
// bent about z is then in uniform compression, which EN 1993-1-1 5.5.2(10) does not relax
// for the member check, so its class may rise (never fall) and its line with it.
// So too a section of class 4 under the compression, whose effective centroid it may shift
// (the single-symmetric I, the channel, the T), carries a shift moment, however small, and its
// lateral-torsional buckling takes C1 = 1 with it (a rule of its own, on the safe side): its
// line may rise, never fall.
bool SameMemberClasses(const Model& a, const Model& b) {
    return a.design.ClassMyMember == b.design.ClassMyMember && a.design.ClassMzMember == b.design.ClassMzMember &&
           a.design.ClassN != 4 && b.design.ClassN != 4;
}

// Adding a compression of 1E-3 kN, or a tension of 1E-3 kN, keeps every member line of the
// member without axial force and lowers none (within the rounding of its two shown decimals).
// With the same classes each line and the member utilisation change by no more than the
// line's own axial term and its share in the factors (ChangeBound); a tension, not counted,
// changes nothing.
TEST(NearZeroAxialSweep, ASmallAxialForceKeepsEveryMemberLine) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(20270214);
    int compared = 0, heldAxis = 0, sameClasses = 0;
    auto without = std::make_unique<Model>(*start);
    auto with = std::make_unique<Model>(*start);
    for (int k = 0; k < kPerFamily; ++k) {
        for (const int16_t code : Families().Codes()) {
            *without = *start;
            RandomMember(*without, code, r);
            if (!Calculated(*without) || !(without->checks.MemberIRMax > 0)) continue;
            for (const float n : {1e-3f, -1e-3f}) {
                testing::SameMember(*with, *start, *without);
                testing::AddAxialForce(*with, n, r);
                const bool calculated = Calculated(*with);
                const std::string what = "profile type " + std::to_string(code) + ", project " + std::to_string(k) +
                                         ", NEd " + vb::DoubleText(with->analysis.NEd) + ", Annex " +
                                         (with->comb.InteractionMethod == 1 ? "A" : "B");
                ASSERT_TRUE(calculated) << what << ": " << with->display->velkona.ErrorText;
                ++compared;
                const bool same = SameMemberClasses(*with, *without);
                sameClasses += same;
                const auto before = testing::CheckLinesOf(*without), after = testing::CheckLinesOf(*with);
                for (std::size_t i = 0; i < before.size(); ++i) {
                    const ResultLine &b = *before[i].line, &a = *after[i].line;
                    if (!before[i].member || b[3].empty()) continue;
                    const std::string both = what + ", " + before[i].name + ": " + testing::Whole(b) + " | " + testing::Whole(a);
                    ASSERT_FALSE(a[3].empty()) << both;
                    const double tolerance = kShownStep + ChangeBound(*with, with->analysis.NEd, testing::Shown(b));
                    EXPECT_GE(testing::Shown(a), testing::Shown(b) - tolerance) << both;
                    if (same) EXPECT_NEAR(testing::Shown(a), testing::Shown(b), tolerance) << both;
                }
                const double irWithout = without->checks.MemberIRMax, irWith = with->checks.MemberIRMax;
                const double bound = ChangeBound(*with, with->analysis.NEd, irWithout);
                EXPECT_GE(irWith, irWithout - bound) << what;
                if (same && Names(*with) == Names(*without)) EXPECT_NEAR(irWith, irWithout, bound) << what << ": " << Names(*with);
                const auto& s = without->member;
                if (s.BucklingFactorY == kNoBucklingOption || s.BucklingFactorZ == kNoBucklingOption) ++heldAxis;
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
    EXPECT_GT(heldAxis, compared / 5);
    EXPECT_GT(sameClasses, compared / 2);
    RecordProperty("compared", compared);
    RecordProperty("held_axis", heldAxis);
    RecordProperty("same_classes", sameClasses);
}

// The line about `axis` of a member in compression and bending, switched to "no buckling"
// about it: the line stays, with the terms of the line of the buckling axis (its formula), its
// axial term divided by NRk/gammaM1 (chi = 1; a torsional-flexural mode that stands for the
// axis keeps its chi and the line says so), and it takes part in the member utilisation.
void ExpectHeldLine(const Model& buckling, const Model& held, char axis, const std::string& what) {
    const bool y = axis == 'y';
    const ResultLine& b = y ? buckling.checks.BucklingYText : buckling.checks.BucklingZText;
    const ResultLine& h = y ? held.checks.BucklingYText : held.checks.BucklingZText;
    const std::string both = what + ", axis " + axis + ": " + testing::Whole(b) + " | " + testing::Whole(h);
    ASSERT_FALSE(h[3].empty()) << both;
    EXPECT_EQ(h[1], b[1]) << both;
    const std::string held1 = std::string(" (x") + axis + " = 1; ";
    const std::string heldTF = " (xTF = ";
    const bool chiOne = h[4].find(held1) != std::string::npos;
    EXPECT_TRUE(chiOne || h[4].find(heldTF) != std::string::npos) << both;
    if (chiOne) {
        // Element 2 begins "NEd/Nb,Rd+": Nb,Rd = NRk/gammaM1.
        const std::string& v = h[2];
        const std::size_t slash = v.find('/'), plus = v.find('+');
        ASSERT_NE(slash, std::string::npos) << both;
        // Shown with the decimals that give the line's result: NRk/gammaM1 within half a unit
        // of its last shown digit.
        const std::string shown = v.substr(slash + 1, plus - slash - 1);
        const std::size_t dot = shown.find('.');
        const int decimals = dot == std::string::npos ? 0 : static_cast<int>(shown.size() - dot - 1);
        EXPECT_NEAR(std::stod(shown), held.design.NRkM1, 0.5 * std::pow(10.0, -decimals) + 1e-9) << both;
    }
    EXPECT_GE(held.checks.MemberIRMax, testing::Shown(h) - 0.005) << both;
}

TEST(NearZeroAxialSweep, AnAxisWithoutBucklingKeepsItsLineWithChiOne) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(20270215);
    int compared = 0;
    auto buckling = std::make_unique<Model>(*start);
    auto held = std::make_unique<Model>(*start);
    for (int k = 0; k < kPerFamily; ++k) {
        for (const int16_t code : Families().Codes()) {
            *buckling = *start;
            testing::RandomMemberWithoutAxialForce(*buckling, code, r);
            testing::AddAxialForce(*buckling, r.Real(0.5, 200), r);
            const char axis = r.Chance(0.5) ? 'y' : 'z';
            if (!Calculated(*buckling)) continue;
            const ResultLine& line = axis == 'y' ? buckling->checks.BucklingYText : buckling->checks.BucklingZText;
            // Lines with bending terms only (a compression without bending keeps its own rules).
            if (line[1].find("*M") == std::string::npos) continue;
            testing::SameMember(*held, *start, *buckling);
            (axis == 'y' ? held->member.BucklingFactorY : held->member.BucklingFactorZ) = kNoBucklingOption;
            const std::string what = "profile type " + std::to_string(code) + ", project " + std::to_string(k);
            ASSERT_TRUE(Calculated(*held)) << what << ": " << held->display->velkona.ErrorText;
            ++compared;
            ExpectHeldLine(*buckling, *held, axis, what);
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_GT(compared, 200);
    RecordProperty("compared", compared);
}

}  // namespace
}  // namespace velkona
