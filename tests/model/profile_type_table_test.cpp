// The table of rules by profile type: every type has its row, and rules that different parts
// of the program read separately agree with each other and with the type groups.
#include <gtest/gtest.h>

#include "model/profile_type_table.h"

using namespace velkona;

namespace {

constexpr int16_t kAllTypes[] = {kHEA,   kHEB,        kHEM,     kIPE,          kUPE,
                                 kSHS,   kRHS,        kCFSHS,   kCFRHS,        kLEqual,
                                 kLUnequal, kINP,     kUNP,     kWeldedI,      kWeldedISingleSym,
                                 kBox,   kHSQ,        kHSQNonSym, kTee,        kBoxNonSym,
                                 kFlatBar, kTube,     kGeneral, kPlateFlatBar, kPlateRolledAngle,
                                 kPlateWeldedAngle, kPlateBulbFlat, kPlateTGirder, kBritishI, kBritishJ,
                                 kBritishChannel};

}  // namespace

TEST(ProfileTypeTable, EveryTypeHasItsOwnRow) {
    static_assert(std::size(kAllTypes) == 31);
    for (int16_t code : kAllTypes) {
        SCOPED_TRACE(code);
        const ProfileTypeRules* row = FindTypeRules(code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->code, code);
    }
    EXPECT_NE(FindTypeRules(kPlateNoDialog), nullptr);  // kept by project files
    for (int16_t unknown : {0, 12, 29, 1055, 104}) EXPECT_EQ(FindTypeRules(unknown), nullptr);
    EXPECT_EQ(TypeRules(104).code, 0);
    EXPECT_EQ(TypeRules(104).curve, CurveRule::None);
}

// The analysis restricts the loads by the row's loads, the checks by its traits, the
// lateral-torsional buckling routines by its Mcr rule: they must describe the same section.
TEST(ProfileTypeTable, RulesOfOneTypeAgree) {
    for (int16_t code : kAllTypes) {
        SCOPED_TRACE(code);
        const ProfileTypeRules& r = TypeRules(code);
        EXPECT_EQ(r.traits.carriesAxialForce, r.loads.axialLoads);
        EXPECT_EQ(r.traits.lateralTorsionalBuckling, r.mcr != McrRule::None);
        EXPECT_EQ(r.traits.lateralTorsionalBuckling, r.ltbGeneral != LtbGeneralCurve::None);
        EXPECT_EQ(IsAngle(code), r.torsion == TorsionRule::Angle);
        EXPECT_EQ(IsChannel(code), r.torsion == TorsionRule::Channel);
        // A section outside 6.3.2.3 is checked, and its method named, by the general case.
        if (r.traits.lateralTorsionalBuckling)
            EXPECT_EQ(r.traits.generalCaseLtbOnly, r.ltbSpecial == LtbSpecialCase::General);
        // Only the stiffened plates take the check by the sign of their mid-span moment.
        EXPECT_EQ(r.traits.ltbCheckWhenMidSpanHogs, r.mcr == McrRule::PlateFlatBar || r.mcr == McrRule::PlateStiffener);
        EXPECT_EQ(IsRolledI(code), r.curve == CurveRule::RolledI);
        if (IsHollow(code)) {
            EXPECT_FALSE(r.traits.torsionSusceptible);
        }
        // A member check buckles the member by a curve or the stiffener of a plate by its Mcr.
        EXPECT_EQ(r.traits.hasMemberCheck, r.curve != CurveRule::None || r.mcr != McrRule::None);
        // Only the sections the analysis keeps in one plane lack a buckling-curve rule.
        if (r.curve == CurveRule::None) {
            EXPECT_FALSE(r.loads.yPlaneLoads);
        }
    }
}
