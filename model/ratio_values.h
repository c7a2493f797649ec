#pragma once
// The values of a ratio line, "a/b", "a/(chi*b)", "k*a/(chi*b)" and sums of them, shown with
// as many decimals as make the arithmetic of the shown values give the shown result (two
// decimals): "0.3/(0.00*1296.8) = 0.23" reads as wrong arithmetic. Every value keeps its own
// format (actions and resistances one decimal, factors two) where that already gives the
// result; otherwise the two kinds take the fewest more decimals in all that give it, the values
// of one kind in one precision: "600.0/(0.52*1569.4) = 0.73" (the values give 0.735) becomes
// "600.0/(0.522*1569.4)".
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velkona {

// One term "k*a/(chi*b)" of a line; k and chi shown only where the line names them. A term of
// the biaxial criteria is a power of a quotient, "(a/b)^e" or "[a/b]^e"; its exponent is a value
// of the factors' kind, shown with its own decimals (two, or one on the circular sections).
struct RatioTerm {
    double action = 0;      // a, as the line shows it (a magnitude or with its sign)
    double resistance = 0;  // b
    double factor = 1;      // k
    double chi = 1;         // the reduction factor on b
    bool showsFactor = false;
    bool showsChi = false;
    double exponent = 1;    // e, shown only with showsExponent
    bool showsExponent = false;
    bool squareBrackets = false;  // "[a/b]^e"
    int exponentDecimals = 2;
};

inline RatioTerm Quotient(double action, double resistance) { return {action, resistance}; }
inline RatioTerm QuotientWithChi(double action, double chi, double resistance) {
    return {action, resistance, 1, chi, false, true};
}
inline RatioTerm Powered(RatioTerm t, double exponent, int decimals = 2, bool squareBrackets = false) {
    t.exponent = exponent;
    t.showsExponent = true;
    t.exponentDecimals = decimals;
    t.squareBrackets = squareBrackets;
    return t;
}
inline RatioTerm Factored(double factor, RatioTerm t) {
    t.factor = factor;
    t.showsFactor = true;
    return t;
}

// The terms joined by `plus` ("+" or " + "), with the decimals that make the sum of the shown
// terms lie within half a unit of the last digit of `result` as shown with two decimals. A term
// whose action is shown with a minus is joined by that minus instead of "+" ("a/b-c/d": the
// section lines at a point sum signed stresses). A term whose divisor shows as 0 gives no sum; a
// line with a divisor of exactly 0 (no resistance left, which its result names as a text) keeps
// its own format, and a line that no number of decimals brings there (a result within about
// 1E-6 of a rounding boundary) keeps the most.
std::string RatioValues(std::span<const RatioTerm> terms, double result, std::string_view plus = "+");
inline std::string RatioValues(std::initializer_list<RatioTerm> terms, double result, std::string_view plus = "+") {
    return RatioValues(std::span<const RatioTerm>(terms.begin(), terms.size()), result, plus);
}

// One factor of a product line "a x b = c": its value and its own format, `decimals` decimals,
// in scientific notation ("0.000E+0") where `scientific`.
struct ProductFactor {
    double value = 0;
    int decimals = 1;
    bool scientific = false;
};

// The texts of the factors of a product line by the rule of the ratio lines: each factor in its
// own format where the product of the shown factors times `scale` (a change of units) shows as
// `result` does with `resultDecimals` decimals; otherwise with the fewest more decimals in all
// (up to twelve each, the earlier factors taking them first) that give it, and the most where
// none do.
std::vector<std::string> ProductValues(std::span<const ProductFactor> factors, double scale, double result,
                                       int resultDecimals);
inline std::vector<std::string> ProductValues(std::initializer_list<ProductFactor> factors, double scale,
                                              double result, int resultDecimals) {
    return ProductValues(std::span<const ProductFactor>(factors.begin(), factors.size()), scale, result,
                         resultDecimals);
}

}  // namespace velkona
