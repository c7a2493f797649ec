#pragma once
// Check results: result lines of every group of checks and the governing utilisations.
#include <array>
#include <cstdint>
#include <string>

namespace velkona {

struct CheckResults {
    double SectionIRMax = 0;
    double MemberIRMax = 0;
};

}  // namespace velkona
