#pragma once
// The profile tables, one fixed-size table of 32-bit rows per table file, filled at start-up.
#include <array>
#include <cstdint>

namespace velkona {

struct ProfileTables {
};

}  // namespace velkona
