#pragma once
// The "no buckling" option of a buckling length factor, and the member lines about such an
// axis. Holding buckling about one axis does not take that axis's interaction line away:
// EN 1993-1-1 6.3.3(4) asks for both expressions 6.61 and 6.62, and the line about an axis
// that cannot buckle keeps its bending terms with chi = 1 for that axis.
#include <string>
#include <string_view>

namespace velkona {

// The option stores the factor 0.001; any factor below 0.002 holds buckling about its axis.
inline constexpr double kNoBucklingBelow = 0.002;

// False for the "no buckling" option.
inline bool BucklesAbout(double factor) { return !(factor < kNoBucklingBelow); }

// The clause of an interaction line about `axis` ('y' or 'z') whose buckling is held, with
// `chi` the reduction factor its axial term takes: " (Ch 6.3.3)" becomes " (xy = 1; Ch 6.3.3)".
// A torsional-flexural mode that stands for the axis (6.3.1.4) is not held by the option and
// still reduces it: " (xTF = 0.44; Ch 6.3.3)". Short, to fit the results box beside the line.
std::string NoBucklingClause(std::string_view clause, char axis, double chi);

// The clause of an interaction line about `axis` whose buckling length factor is `factor`:
// `clause` itself where the axis buckles, NoBucklingClause's where its buckling is held.
inline std::string ClauseAbout(std::string_view clause, double factor, char axis, double chi) {
    return BucklesAbout(factor) ? std::string(clause) : NoBucklingClause(clause, axis, chi);
}

}  // namespace velkona
