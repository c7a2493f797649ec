#pragma once
// Design values: classes, resistances, critical forces, buckling and interaction factors,
// lateral-torsional buckling values.
#include <array>
#include <cstdint>
#include <string>

namespace velkona {

struct DesignValues {
};

}  // namespace velkona
