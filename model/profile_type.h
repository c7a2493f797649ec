#pragma once
// The profile type codes, named once: the project file stores them, the family registry maps
// them to families, and the rules that differ by type are rows of one table by code
// (model/profile_type_table.h). ProfileSelection::ProfileType stays a 16-bit integer.
#include <cstdint>

namespace velkona {

enum ProfileTypeCode : int16_t {
    kHEA = 1,
    kHEB = 2,
    kHEM = 3,
    kIPE = 4,
    kUPE = 5,
    kSHS = 6,    // square hollow, hot-finished
    kRHS = 7,    // rectangular hollow, hot-finished
    kCFSHS = 8,  // square hollow, cold-formed
    kCFRHS = 9,  // rectangular hollow, cold-formed
    kLEqual = 10,
    kLUnequal = 11,
    kINP = 15,
    kUNP = 16,
    kWeldedI = 21,
    kWeldedISingleSym = 22,
    kBox = 23,
    kHSQ = 24,
    kHSQNonSym = 25,
    kTee = 26,
    kBoxNonSym = 27,
    kFlatBar = 28,
    kTube = 31,
    kGeneral = 41,
    kPlateFlatBar = 51,
    kPlateRolledAngle = 52,
    kPlateWeldedAngle = 53,
    kPlateBulbFlat = 54,
    kPlateTGirder = 56,
    kBritishI = 101,        // UB, UC, UBP
    kBritishJ = 102,        // joists
    kBritishChannel = 103,  // PFC, CH
};

// Groups of types that the design rules tell apart. One home for each test, so that a type
// added to a group is seen by every rule at once.

// Rolled I and H sections: HEA, HEB, HEM, IPE, INP, UB/UC/UBP, joists.
constexpr bool IsRolledI(int16_t code) {
    return code == kHEA || code == kHEB || code == kHEM || code == kIPE || code == kINP || code == kBritishI ||
           code == kBritishJ;
}

// Rolled channels: UPE, UNP, British PFC and CH.
constexpr bool IsChannel(int16_t code) { return code == kUPE || code == kUNP || code == kBritishChannel; }

// Angles: equal and unequal legs.
constexpr bool IsAngle(int16_t code) { return code == kLEqual || code == kLUnequal; }

// Hollow sections: square and rectangular, box, tube.
constexpr bool IsHollow(int16_t code) {
    return code == kSHS || code == kRHS || code == kCFSHS || code == kCFRHS || code == kBox || code == kTube;
}

}  // namespace velkona
