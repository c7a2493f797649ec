#pragma once
// pi as every formula of the program uses it: the 32-bit value, widened to double (2 *
// kPiSingle is then exactly the 32-bit 2 pi). Named apart from a test's exact pi.
namespace velkona {

inline constexpr double kPiSingle = static_cast<double>(3.1415927f);

}  // namespace velkona
