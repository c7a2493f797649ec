#pragma once
// Groups of profile type codes that the design rules tell apart. One home for each test, so
// that a family added to a group is seen by every rule at once.
#include <cstdint>

namespace velkona {

// Rolled I and H sections: HEA, HEB, HEM, IPE (1..4), INP (15), UB/UC/UBP (101), joists (102).
constexpr bool IsRolledI(int16_t code) {
    return (code >= 1 && code <= 4) || code == 15 || code == 101 || code == 102;
}

// Rolled channels: UPE (5), UNP (16), British PFC and CH (103).
constexpr bool IsChannel(int16_t code) { return code == 5 || code == 16 || code == 103; }

// Angles: equal (10) and unequal (11).
constexpr bool IsAngle(int16_t code) { return code == 10 || code == 11; }

// Hollow sections: square and rectangular (6..9), box (23), tube (31).
constexpr bool IsHollow(int16_t code) { return (code >= 6 && code <= 9) || code == 23 || code == 31; }

}  // namespace velkona
