#include "model/ratio_values.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/vbformat.h"

namespace velkona {

namespace {

// "0" ... with 0 to 14 decimals, by the number of decimals.
constexpr std::string_view kPatterns[] = {"0",          "0.0",          "0.00",          "0.000",
                                          "0.0000",     "0.00000",      "0.000000",      "0.0000000",
                                          "0.00000000", "0.000000000",  "0.0000000000",  "0.00000000000",
                                          "0.000000000000", "0.0000000000000", "0.00000000000000"};
constexpr int kActionDecimals = 1;  // actions and resistances: one decimal, the lines' own format
constexpr int kFactorDecimals = 2;  // factors and reduction factors: two
// Twelve more decimals of each kind bring the shown arithmetic within about 1E-6 of its own
// value even for a resistance of a few ten-thousandths under a result in the hundred
// thousands (a section whose shear leaves almost no moment resistance): only a result that
// close to a rounding boundary, beyond the 32-bit rounding of the result, keeps them all.
constexpr int kMostExtra = 12;
constexpr double kHalfStep = 0.005;  // half a unit of the result's two decimals
constexpr double kTie = 1e-9;        // a decimal tie read in binary may fall either side
// A utilisation is kept as a 32-bit number: its last shown digits carry that rounding, which
// the shown values need not follow (a result in the thousands at a rounding boundary).
constexpr double kSingleRounding = 0x1p-23;

// The powers of ten of the decimals, each exact in a double.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};

// How far from a half the scaled value must lie for its rounding not to depend on the decimal
// digits the format reads, as the format's own fast path takes it: the product value x 10^d is
// off by one rounding of a double, and the format's 15 significant digits by 1e-15 of it.
constexpr double kClearOfHalf = 1e-6;
constexpr double kClearOfHalfRelative = 1e-13;
constexpr double kScaledExactBelow = 1e15;

// `value` as it shows with `decimals` decimals, read back. The format rounds half away from zero
// to n units of the last decimal, and reading back gives the double nearest n/10^d, which the
// division of the exact integer n by the exact 10^d also gives; so where value x 10^d lies
// clear of a half, n is std::round of it, and the text is formatted and read only near a half.
// Every line asks this many times while it looks for its decimals.
double AsShown(double value, int decimals) {
    const double power = kPowersOfTen[decimals];
    const double scaled = value * power;
    if (std::abs(scaled) < kScaledExactBelow) {
        const double fraction = std::abs(scaled - std::trunc(scaled));
        const double clear = std::max(kClearOfHalf, std::abs(scaled) * kClearOfHalfRelative);
        if (std::abs(fraction - 0.5) > clear) return std::round(scaled) / power;
    }
    double shown = 0;
    vb::ReadDecimal(vb::Format(value, kPatterns[decimals], '.'), shown);
    return shown;
}

// The decimals beyond their own format of the line's two kinds of values: the actions and
// resistances (kN, kNm, mm) and the factors (k, chi).
struct Extra {
    int values = 0, factors = 0;
};

// Whether the terms shown with `extra` more decimals sum to `result` as shown.
bool GivesResult(std::span<const RatioTerm> terms, double shownResult, Extra extra) {
    const int value = kActionDecimals + extra.values, factor = kFactorDecimals + extra.factors;
    double sum = 0;
    for (const RatioTerm& t : terms) {
        const double divisor = AsShown(t.resistance, value) * (t.showsChi ? AsShown(t.chi, factor) : 1.0);
        if (divisor == 0) return false;
        const double quotient = AsShown(t.action, value) / divisor;
        const double term = t.showsExponent ? std::pow(quotient, AsShown(t.exponent, t.exponentDecimals + extra.factors)) : quotient;
        sum += (t.showsFactor ? AsShown(t.factor, factor) : 1.0) * term;
    }
    return std::abs(std::abs(sum) - shownResult) <= kHalfStep + kTie + shownResult * kSingleRounding;
}

// The term, joined to what stands before it by `plus` or, for an action shown with a minus
// (a rounded "-0.0" shows as "0.0" and takes the plus), by that minus.
void AppendTerm(std::string& out, const RatioTerm& t, Extra extra, std::string_view plus) {
    const std::string_view value = kPatterns[kActionDecimals + extra.values];
    const std::string_view factor = kPatterns[kFactorDecimals + extra.factors];
    const std::string action = vb::Format(t.action + 0.0, value);
    if (!out.empty() && !(plus == "+" && !t.showsFactor && !t.showsExponent && action.front() == '-')) out.append(plus);
    if (t.showsFactor) vb::AppendText(out, vb::Number{t.factor, factor}, '*');
    if (t.showsExponent) out.push_back(t.squareBrackets ? '[' : '(');
    vb::AppendText(out, action, '/');
    if (t.showsChi)
        vb::AppendText(out, '(', vb::Number{t.chi, factor}, '*', vb::Number{t.resistance, value}, ')');
    else
        vb::AppendFormat(out, t.resistance, value);
    if (t.showsExponent)
        vb::AppendText(out, t.squareBrackets ? ']' : ')', '^', vb::Number{t.exponent, kPatterns[t.exponentDecimals + extra.factors]});
}

}  // namespace

namespace {

// The most decimals a product factor takes beyond its own: twelve, within the patterns' 14.
int MostExtraOf(const ProductFactor& f) {
    constexpr int kMostDecimals = static_cast<int>(std::size(kPatterns)) - 1;
    return std::clamp(kMostDecimals - f.decimals, 0, kMostExtra);
}

// The pattern of a product factor with `extra` more decimals.
std::string ProductPattern(const ProductFactor& f, int extra) {
    std::string pattern(kPatterns[f.decimals + extra]);
    if (f.scientific) pattern += "E+0";
    return pattern;
}

// A product factor as it shows with `extra` more decimals, read back.
double ShownFactor(const ProductFactor& f, int extra) {
    if (!f.scientific) return AsShown(f.value, f.decimals + extra);
    double shown = 0;
    vb::ReadDecimal(vb::Format(f.value, ProductPattern(f, extra), '.'), shown);
    return shown;
}

// Whether the factors shown with `extra` more decimals each give the shown result.
bool ProductGivesResult(std::span<const ProductFactor> factors, std::span<const int> extra, double scale,
                        double shownResult, int resultDecimals) {
    double product = scale;
    for (std::size_t i = 0; i < factors.size(); ++i) product *= ShownFactor(factors[i], extra[i]);
    // Strictly inside the half step: a product of the shown decimals at the half itself reads
    // (rounded half away from zero) as the next result up or down, whichever way its binary
    // value falls.
    const double half = 0.5 / kPowersOfTen[resultDecimals];
    return std::abs(product - shownResult) < half * (1 - kTie);
}

// The first way, earlier factors first, to share `total` more decimals among the factors from
// `i` on (each at most kMostExtra) that gives the shown result.
bool ShareDecimals(std::span<const ProductFactor> factors, std::vector<int>& extra, std::size_t i, int total,
                   double scale, double shownResult, int resultDecimals) {
    if (i + 1 == factors.size()) {
        if (total > MostExtraOf(factors[i])) return false;
        extra[i] = total;
        return ProductGivesResult(factors, extra, scale, shownResult, resultDecimals);
    }
    for (int e = std::min(total, MostExtraOf(factors[i])); e >= 0; --e) {
        extra[i] = e;
        if (ShareDecimals(factors, extra, i + 1, total - e, scale, shownResult, resultDecimals)) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> ProductValues(std::span<const ProductFactor> factors, double scale, double result,
                                       int resultDecimals) {
    std::vector<int> extra(factors.size());
    int most = 0;
    for (std::size_t i = 0; i < factors.size(); ++i) most += extra[i] = MostExtraOf(factors[i]);
    if (!factors.empty()) {
        const double shownResult = AsShown(result, resultDecimals);
        std::vector<int> tried(factors.size(), 0);
        for (int total = 0; total <= most; ++total)
            if (ShareDecimals(factors, tried, 0, total, scale, shownResult, resultDecimals)) {
                extra = tried;
                break;
            }
    }
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < factors.size(); ++i)
        texts.push_back(vb::Format(factors[i].value, ProductPattern(factors[i], extra[i])));
    return texts;
}

std::string RatioValues(std::span<const RatioTerm> terms, double result, std::string_view plus) {
    const double shownResult = std::abs(AsShown(result, 2));
    const bool factors = std::any_of(terms.begin(), terms.end(), [](const RatioTerm& t) { return t.showsFactor || t.showsChi || t.showsExponent; });
    // The fewest decimals in all that give the result; of as many, those with more on the
    // factors, whose two decimals are the coarsest of a line.
    // No decimals make a sum of a divisor of 0: such a line shows its own format.
    const bool noResistance = std::any_of(terms.begin(), terms.end(), [](const RatioTerm& t) {
        return t.resistance == 0 || (t.showsChi && t.chi == 0);
    });
    Extra extra{kMostExtra, factors ? kMostExtra : 0};
    if (noResistance) extra = {};
    bool found = noResistance;
    for (int total = 0; total <= 2 * kMostExtra && !found; ++total) {
        for (int f = factors ? std::min(total, kMostExtra) : 0; f >= 0 && !found; --f) {
            const Extra tried{total - f, f};
            if (tried.values > kMostExtra) break;
            if (GivesResult(terms, shownResult, tried)) {
                extra = tried;
                found = true;
            }
        }
    }
    std::string out;
    for (const RatioTerm& t : terms) AppendTerm(out, t, extra, plus);
    return out;
}

}  // namespace velkona
