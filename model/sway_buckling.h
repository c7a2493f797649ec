#pragma once
// Sway buckling modes: the member checks by Method 2 (Annex B) and the results that show their
// factors read the same rule.

namespace velkona {

// About an axis whose buckling mode sways Table B.3 takes Cm = 0.9. The sway is only inferred
// from the buckling length factor, so a diagram that asks for more keeps its own factor: the
// larger of the two is taken.
inline constexpr double kSwayCm = 0.9;

// Whether the buckling mode with this buckling length factor is a sway mode: a member held
// against sway has 0.5 <= k <= 1, a factor above 1 (the cantilever's 2.0, a column of a sway
// frame) says its ends translate. The "no buckling" option's 0.001 is no sway.
constexpr bool SwayBucklingMode(double k) { return k > 1; }

}  // namespace velkona
