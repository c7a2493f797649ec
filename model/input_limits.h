#pragma once
// The limits of the values that the boxes, lists and options of the windows bound, kept in
// one place: the boxes refuse a typed value outside them with their limit text, and a
// calculation refuses a stored one with a cause that names the value, what it holds and the
// limit. A stored value lies outside when a project or setup file holds it (a file can hold
// any number). The model keeps such a value, so that the user can mend it in its window.
//
// Values that no box bounds (the loads, the end forces, the typed load level za) have no
// entry: their size is judged where it is used. A load or a calculation point beyond the
// member end (the member shortened after it was entered) is not refused: the part of a load
// beyond does not act, a calculation point is taken at the end, and the results name them
// (the loads dialog's OK moves the stored points to the end).
#include <array>
#include <limits>
#include <string>

#include "model/model.h"

namespace velkona::input_limits {

// A box's accepted range, both bounds included, and the message it shows for a value outside.
struct Range {
    double min;
    double max;
    const char* text;
};

inline constexpr double kNoUpperLimit = std::numeric_limits<double>::infinity();  // takes any larger number

// The main window.
inline constexpr Range kYieldStrength{50, 2000, " 50 <= fyk <= 2000 "};
inline constexpr Range kMemberLength{0.1, 100, " 0.1 <= L <= 100 "};
inline constexpr Range kBucklingFactorY{0.2, kNoUpperLimit, " Buckling length factor Y-axis >= 0.2 "};
inline constexpr Range kBucklingFactorZ{0.2, kNoUpperLimit, " Buckling length factor Z-axis >= 0.2 "};
inline constexpr Range kSpringRestraint{0, 100, " 0 <= Spring restraint <= 100 "};
inline constexpr Range kDeflectionLimit{100, 1500, "100 <= Deflection <=1500 "};

// The setup window.
inline constexpr Range kGammaM0{0.5, 1.5, " 0.5 <= gammam0 <=1.5 "};
inline constexpr Range kGammaM1{0.5, 1.5, " 0.5 <= gammam1 <=1.5 "};
inline constexpr Range kEta{1.0, 1.2, " 1 <= neta <=1.2 "};
inline constexpr Range kLambdaLT0{0.1, 0.8, " 0.1 <= lamdaLT0 <= 0.8 "};
inline constexpr Range kBeta{0.1, 1, " 0.1 <= beta <= 1 "};
inline constexpr Range kEModulus{1000, kNoUpperLimit, " 1000 <= E-modulus "};
inline constexpr Range kLoadFactor{0, 4.0, " 0 < Loadfactor < 4.0 "};

// The lateral-torsional buckling window: the typed moment-shape factors, and the length
// factors that its options give (2.0, 1.0, 0.7, 0.5).
inline constexpr Range kManualC1{0.2, 4, " 0.2 <= C1i <= 4 "};
inline constexpr Range kManualC2{0, 4, " 0 <= C2i <= 4 "};
inline constexpr Range kManualC3{0, 4, " 0 <= C3i <= 4 "};
inline constexpr std::array<float, 5> kLtbOptionFactors{0, 2.0f, 1.0f, 0.7f, 0.5f};  // options 1 to 4
inline constexpr Range kLtbLengthFactor{0.5, 2.0, " 0.5 <= k <= 2 "};
static_assert(kLtbLengthFactor.min == kLtbOptionFactors[4] && kLtbLengthFactor.max == kLtbOptionFactors[1]);
// The options the window offers for support case `support`: k = 2.0 (the free tip) and 1.0
// for the cantilever (4), 1.0, 0.7 and 0.5 for every other support.
inline constexpr bool OffersLtbOption(int support, int option) {
    return support == 4 ? option == 1 || option == 2 : option >= 2 && option <= 4;
}
// The option the window marks for support `support` with option `option` stored (5, of older
// files, is k = 1.0 as 2), and its factor: that option where the support offers it, else the one
// choosing the support gives, the cantilever's free tip 2.0 and 1.0 for every other support.
inline constexpr int OfferedLtbOption(int support, int option) {
    if (option == 5) option = 2;
    return OffersLtbOption(support, option) ? option : support == 4 ? 1 : 2;
}
inline constexpr float OfferedLtbOptionFactor(int support, int option) {
    return kLtbOptionFactors[static_cast<size_t>(OfferedLtbOption(support, option))];
}

// The buckling length windows' option "5" (no buckling about this axis) stores this factor,
// below the box's 0.2.
inline constexpr float kNoBucklingFactor = 0.001f;

// The web stiffener window (the upper limit, the member length, is applied by the
// calculation, which takes a panel no longer than the member).
inline constexpr Range kStiffenerSpacing{100, kNoUpperLimit, " 100 < a < l "};

// The HSQ beam's share of the load on one flange, in percent.
inline constexpr Range kFlangeLoadPct{50, 90, " 50% <= Load on one flange <= 90% "};

// Whether `value` lies in `range`, compared in single precision as the boxes compare.
bool Within(double value, const Range& range);

// Whether the material's fy is the user's typed one (a grade outside the material table).
bool TypedYieldStrength(const Material& material);

// What the member's section type takes of the inputs that not every type uses (its traits):
// a value that the calculation leaves aside is not judged.
struct Uses {
    bool webStiffeners = true;
};

// The first stored value that breaks its limit, as the calculation's cause, for example
// "Member: L = 150 m must not exceed 100 m. "; empty when every value is within.
std::string FirstBreach(const Model& m, const Uses& uses = {});

// Ends the calculation (VbError) with FirstBreach's cause when there is one.
void Check(const Model& m, const Uses& uses = {});

}  // namespace velkona::input_limits
