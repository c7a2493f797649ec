/*
 * Holds one constant row of rules for each profile type code and finds a row by its code. The
 * trait and load presets below state only the members that differ from the header's defaults, and
 * the 32 rows of kRows combine them with the buckling curve, torsion, Mcr and lateral-torsional
 * buckling rules of each type. A 256-entry index built at compile time maps a code to its row, so
 * a lookup reads one array entry instead of searching. FindTypeRules returns nullptr for a code no
 * row has, while TypeRules returns the empty default row in its place.
 */
#include "model/profile_type_table.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace velkona {

namespace {

using C = CurveRule;
using T = TorsionRule;
using M = McrRule;
using G = LtbGeneralCurve;
using S = LtbSpecialCase;

// Traits shared by several types.
constexpr FamilyTraits kOpenSection{};
// The general profile is typed in by its properties: no web for end supports.
constexpr FamilyTraits kTypedSection{.endSupportInput = false};
// Channels keep lateral-torsional buckling but only by the general case, and offer no end-support
// input. Designated initializers must name members in the declaration order of FamilyTraits, so a
// flag added to a preset goes in that order or the preset does not compile.
constexpr FamilyTraits kChannelSection{.generalCaseLtbOnly = true, .endSupportInput = false};
// Closed sections switch off lateral-torsional buckling and torsional susceptibility only; they
// keep the axial check, the member check and the end-support input.
constexpr FamilyTraits kClosedSection{.lateralTorsionalBuckling = false, .torsionSusceptible = false};
// Angles, T and tube: no lateral-torsional buckling, member check under compression only.
constexpr FamilyTraits kCompressionMember{.memberCheckNeedsCompression = true,
                                          .lateralTorsionalBuckling = false,
                                          .torsionSusceptible = false,
                                          .endSupportInput = false};
// HSQ presets drop the axial check, the member check and lateral-torsional buckling, and also zero
// NEd before the checks. Only that last flag separates this preset from the non-symmetric box
// preset below, which keeps the analysed NEd for its texts.
constexpr FamilyTraits kHsqSection{.carriesAxialForce = false,
                                   .zeroAxialForceInChecks = true,
                                   .hasMemberCheck = false,
                                   .lateralTorsionalBuckling = false,
                                   .torsionSusceptible = false};
// Like the HSQ preset, but zeroAxialForceInChecks stays false.
constexpr FamilyTraits kBoxNonSymSection{.carriesAxialForce = false,
                                         .hasMemberCheck = false,
                                         .lateralTorsionalBuckling = false,
                                         .torsionSusceptible = false};
// The flat bar is an open section with its own lateral-torsional buckling check, made also
// without compression (a tension force does not relieve it).
constexpr FamilyTraits kFlatBarSection{.generalCaseLtbOnly = true, .endSupportInput = false};
// Stiffened plates keep lateral-torsional buckling, as the default, and torsional susceptibility.
// Their check also runs when the mid-span moment hogs, and only by the general case; their
// end-support input stays offered.
constexpr FamilyTraits kPlateSection{.carriesAxialForce = false,
                                     .zeroAxialForceInChecks = true,
                                     .ltbCheckWhenMidSpanHogs = true,
                                     .generalCaseLtbOnly = true};

// Every member keeps its default: all axial rows, y-plane loads and y-plane end forces are
// carried, and axialForceOnly is false.
constexpr LoadsCarried kAllLoads{};
// Only z-plane loads survive the working copy: the axial rows, the y-plane line and point loads,
// and the end-force Mz and Vy are taken off.
constexpr LoadsCarried kZPlaneNoAxial{.axialLoads = false, .yPlaneLoads = false, .yPlaneEndForces = false};
constexpr LoadsCarried kZPlane{.yPlaneLoads = false, .yPlaneEndForces = false};
// A copy of kZPlaneNoAxial under its own name. The plate rows can be given their own load set here
// without changing the HSQ and non-symmetric box rows that use kZPlaneNoAxial.
constexpr LoadsCarried kPlateLoads = kZPlaneNoAxial;
// Only axialForceOnly changes; the other three flags stay true. The T row alone uses this preset.
constexpr LoadsCarried kAxialOnly{.axialForceOnly = true};

// clang-format off
constexpr std::array<ProfileTypeRules, 32> kRows{{
    // code                 name                           traits              loads           curve           torsion             Mcr                  general          6.3.2.3                 two-sided
    {kHEA,                 "HEA",                          kOpenSection,       kAllLoads,      C::RolledI,     T::DoublySymmetric, M::ThreeFactor,      G::RolledI,      S::Rolled,              false},
    {kHEB,                 "HEB",                          kOpenSection,       kAllLoads,      C::RolledI,     T::DoublySymmetric, M::ThreeFactor,      G::RolledI,      S::Rolled,              false},
    {kHEM,                 "HEM",                          kOpenSection,       kAllLoads,      C::RolledI,     T::DoublySymmetric, M::ThreeFactor,      G::RolledI,      S::Rolled,              false},
    {kIPE,                 "IPE",                          kOpenSection,       kAllLoads,      C::RolledI,     T::DoublySymmetric, M::ThreeFactor,      G::RolledI,      S::Rolled,              false},
    {kUPE,                 "UPE",                          kChannelSection,    kAllLoads,      C::CurveC,      T::Channel,         M::ThreeFactor,      G::CurveD,       S::General,             false},
    {kSHS,                 "SHS hot-finished",             kClosedSection,     kAllLoads,      C::HotFinished, T::DoublySymmetric, M::None,             G::None,         S::General,             false},
    {kRHS,                 "RHS hot-finished",             kClosedSection,     kAllLoads,      C::HotFinished, T::DoublySymmetric, M::None,             G::None,         S::General,             false},
    {kCFSHS,               "SHS cold-formed",              kClosedSection,     kAllLoads,      C::CurveC,      T::DoublySymmetric, M::None,             G::None,         S::General,             false},
    {kCFRHS,               "RHS cold-formed",              kClosedSection,     kAllLoads,      C::CurveC,      T::DoublySymmetric, M::None,             G::None,         S::General,             false},
    {kLEqual,              "L equal",                      kCompressionMember, kAllLoads,      C::CurveB,      T::Angle,           M::None,             G::None,         S::General,             false},
    {kLUnequal,            "L unequal",                    kCompressionMember, kAllLoads,      C::CurveB,      T::Angle,           M::None,             G::None,         S::General,             false},
    {kINP,                 "INP",                          kOpenSection,       kAllLoads,      C::RolledI,     T::DoublySymmetric, M::ThreeFactor,      G::RolledI,      S::Rolled,              false},
    {kUNP,                 "UNP",                          kChannelSection,    kAllLoads,      C::CurveC,      T::Channel,         M::ThreeFactor,      G::CurveD,       S::General,             false},
    {kWeldedI,             "welded I",                     kOpenSection,       kAllLoads,      C::WeldedI,     T::DoublySymmetric, M::ThreeFactor,      G::WeldedI,      S::Welded,              false},
    {kWeldedISingleSym,    "welded I single symmetric",    kOpenSection,       kAllLoads,      C::WeldedI,     T::MonoSymmetricI,  M::MonoSymmetricI,   G::MonoSymmetricI, S::MonoSymmetricWelded, true},
    {kBox,                 "box",                          kClosedSection,     kAllLoads,      C::Box,         T::DoublySymmetric, M::None,             G::None,         S::General,             false},
    {kHSQ,                 "HSQ",                          kHsqSection,        kZPlaneNoAxial, C::None,        T::DoublySymmetric, M::None,             G::None,         S::General,             true},
    {kHSQNonSym,           "HSQ non-symmetric",            kHsqSection,        kZPlaneNoAxial, C::None,        T::DoublySymmetric, M::None,             G::None,         S::General,             true},
    {kTee,                 "T",                            kCompressionMember, kAxialOnly,     C::CurveC,      T::Tee,             M::None,             G::None,         S::General,             false},
    {kBoxNonSym,           "box non-symmetric",            kBoxNonSymSection,  kZPlaneNoAxial, C::None,        T::DoublySymmetric, M::None,             G::None,         S::General,             true},
    {kFlatBar,             "flat bar",                     kFlatBarSection,    kZPlane,        C::CurveC,      T::DoublySymmetric, M::ThreeFactor,      G::CurveD,       S::General,             false},
    {kTube,                "tube",                         kCompressionMember, kAllLoads,      C::Tube,        T::DoublySymmetric, M::None,             G::None,         S::General,             false},
    {kGeneral,             "general profile",              kTypedSection,      kAllLoads,      C::WeldedI,     T::DoublySymmetric, M::ThreeFactorTyped, G::CurveD,       S::Welded,              false},
    {kPlateFlatBar,        "plate + flat bar",             kPlateSection,      kPlateLoads,    C::None,        T::DoublySymmetric, M::PlateFlatBar,     G::PlateFlatBar, S::General,             true},
    {kPlateRolledAngle,    "plate + rolled angle",         kPlateSection,      kPlateLoads,    C::None,        T::DoublySymmetric, M::PlateStiffener,   G::PlateStiffener, S::General,           true},
    {kPlateWeldedAngle,    "plate + welded angle",         kPlateSection,      kPlateLoads,    C::None,        T::DoublySymmetric, M::PlateStiffener,   G::PlateStiffener, S::General,           true},
    {kPlateBulbFlat,       "plate + bulb flat",            kPlateSection,      kPlateLoads,    C::None,        T::DoublySymmetric, M::PlateStiffener,   G::PlateStiffener, S::General,           true},
    {kPlateNoDialog,       "plate (no dialog)",            kPlateSection,      kPlateLoads,    C::None,        T::DoublySymmetric, M::PlateStiffener,   G::PlateStiffener, S::General,           true},
    {kPlateTGirder,        "plate + T-girder",             kPlateSection,      kPlateLoads,    C::None,        T::DoublySymmetric, M::PlateStiffener,   G::PlateStiffener, S::General,           true},
    {kBritishI,            "UB, UC, UBP",                  kOpenSection,       kAllLoads,      C::RolledI,     T::DoublySymmetric, M::ThreeFactor,      G::RolledI,      S::Rolled,              false},
    {kBritishJ,            "J",                            kOpenSection,       kAllLoads,      C::RolledI,     T::DoublySymmetric, M::ThreeFactor,      G::RolledI,      S::Rolled,              false},
    {kBritishChannel,      "PFC, CH",                      kChannelSection,    kAllLoads,      C::CurveC,      T::Channel,         M::ThreeFactor,      G::CurveD,       S::General,             false},
}};
// clang-format on

constexpr ProfileTypeRules kNoType{};

// Each code's row in kRows (-1: none), for the codes below kIndexed: the checks ask a type's
// rules for every factor and station they read, and a search through the rows cost more than
// the rule it found.
constexpr int16_t kIndexed = 256;
// kRowOf stores row indices as int8_t, with -1 for none, so the row count must fit the positive
// int8_t range. Past 127 rows this assertion stops the build instead of letting an index wrap to a
// negative value.
static_assert(kRows.size() <= 127);
// The immediately invoked constexpr lambda fixes the index at compile time. For example, kHSQ = 24
// is row 16, so at[24] = 16, and kPlateNoDialog = 55 maps to row 27. Unused codes such as 0 or 12
// stay -1.
constexpr std::array<int8_t, kIndexed> kRowOf = [] {
    std::array<int8_t, kIndexed> at{};
    at.fill(-1);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const int16_t code = kRows[i].code;
        // A code outside 0..255 gets no entry and is left to the search in FindTypeRules. A code
        // listed twice keeps its first row, the same row the linear search would return.
        if (code >= 0 && code < kIndexed && at[static_cast<std::size_t>(code)] < 0)
            at[static_cast<std::size_t>(code)] = static_cast<int8_t>(i);
    }
    return at;
}();

}  // namespace

// For a code in 0..255 one array read decides the result. A -1 entry means no row has that code,
// and no search follows, because every row whose code lies in that range was entered in the index.
const ProfileTypeRules* FindTypeRules(int16_t code) {
    if (code >= 0 && code < kIndexed) {
        const int8_t i = kRowOf[static_cast<std::size_t>(code)];
        return i < 0 ? nullptr : &kRows[static_cast<std::size_t>(i)];
    }
    // Only codes below 0 or from 256 up reach this loop, which returns the first row with a
    // matching code. Every code in kRows lies between 1 and 103, so the loop returns nullptr for
    // all of them.
    for (const ProfileTypeRules& row : kRows)
        if (row.code == code) return &row;
    return nullptr;
}

// The empty row lets callers read rules without a null test. Its code is 0, its name is empty, and
// its curve, torsion, Mcr and general-case rules are None. Its traits are the defaults, so
// lateralTorsionalBuckling is true even though mcr is None; a caller that needs to know whether a
// real type was found can test the returned row's code against 0.
const ProfileTypeRules& TypeRules(int16_t code) {
    const ProfileTypeRules* row = FindTypeRules(code);
    return row ? *row : kNoType;
}

}  // namespace velkona
