// The values of a ratio line give its result as shown: each case's expected text worked by
// hand (the shown values' arithmetic beside it).
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "model/ratio_values.h"

namespace velkona {
namespace {

struct Case {
    const char* what;
    std::vector<RatioTerm> terms;
    double result;
    const char* shown;
};

TEST(RatioValues, ShowTheDecimalsThatGiveTheShownResult) {
    const std::vector<Case> cases = {
        // 107.7/(0.61*1050.2) = 0.168: its own format gives 0.17 already.
        {"a line its format serves", {QuotientWithChi(107.7, 0.6085, 1050.2)}, 107.7 / (0.6085 * 1050.2),
         "107.7/(0.61*1050.2)"},
        // 0.2984/(0.00123*1296.8) = 0.187 shows 0.19; "0.3/(0.00*1296.8)" divides by 0 and
        // "0.3/(0.001*1296.8)" gives 0.231 (the factor's rounding, 40 %, outweighs the
        // action's, 17 %): 0.3/(0.0012*1296.8) = 0.193.
        {"a reduction factor below 0.005", {QuotientWithChi(0.2984, 0.00123, 1296.8)}, 0.2984 / (0.00123 * 1296.8),
         "0.3/(0.0012*1296.8)"},
        // 50/299.8 + 0.954*100/(0.654*223.1) = 0.1668 + 0.6538 = 0.8206 shows 0.82, and with
        // the own formats 0.1668 + 0.95*100/(0.65*223.1) = 0.8219: one format serves.
        {"an interaction line its format serves",
         {Quotient(50, 299.8), Factored(0.954, QuotientWithChi(100, 0.654, 223.1))},
         50 / 299.8 + 0.954 * 100 / (0.654 * 223.1),
         "50.0/299.8+0.95*100.0/(0.65*223.1)"},
        // 50/299.8 + 0.9546*100/(0.6464*223.1) = 0.1668 + 0.6619 = 0.8287 shows 0.83, where
        // 0.95*100.0/(0.65*223.1) gives 0.8219; the factors carry the rounding (0.5 % each,
        // the actions and resistances 0.05 %): 0.955*100.0/(0.646*223.1) gives 0.1668 + 0.6626
        // = 0.8294.
        {"an interaction line that takes a decimal",
         {Quotient(50, 299.8), Factored(0.9546, QuotientWithChi(100, 0.6464, 223.1))},
         50 / 299.8 + 0.9546 * 100 / (0.6464 * 223.1),
         "50.0/299.8+0.955*100.0/(0.646*223.1)"},
        // 0.32/2.67 = 0.1199 where 0.3/2.7 = 0.111 (the deflection line of an IPE 80): the
        // values of one kind take their decimals together.
        {"a small deflection", {Quotient(0.3166, 2.6667)}, 0.3166 / 2.6667, "0.32/2.67"},
    };
    for (const Case& c : cases) EXPECT_EQ(RatioValues(c.terms, c.result), c.shown) << c.what;
}

TEST(RatioValues, SpacedSumsKeepTheirSign) {
    const std::vector<RatioTerm> terms = {Quotient(10, 100), Factored(1.0, Quotient(20, 100))};
    EXPECT_EQ(RatioValues(terms, 0.3, " + "), "10.0/100.0 + 1.00*20.0/100.0");
}

// The section lines at a point sum signed terms and show the magnitude: a term shown with a
// minus is joined by it, a negative term that rounds to "0.0" by a plus. L 150x90x10:
// -150/545.2 - 10/25.05 - 0.02/16.8 = -0.2751 - 0.3992 - 0.0012 = -0.6755 shows 0.68; with one
// decimal -0.2751 - 0.3984 - 0 = -0.6735 would read 0.67, so the values take a second:
// -0.2751 - 0.3992 - 0.0012 = -0.6755.
TEST(RatioValues, SignedTermsAreJoinedByTheirOwnMinus) {
    const double result = -150 / 545.2 - 10 / 25.05 - 0.02 / 16.8;
    EXPECT_EQ(RatioValues({Quotient(-150, 545.2), Quotient(-10, 25.05), Quotient(-0.02, 16.8)}, result),
              "-150.00/545.20-10.00/25.05-0.02/16.80");
    EXPECT_EQ(RatioValues({Quotient(-150, 545.2), Quotient(-10, 25.05), Quotient(-0.02, 16.8)}, -0.6735),
              "-150.0/545.2-10.0/25.1+0.0/16.8");
}

// A moment whose resistance the shear has taken whole shows no number as its result ("no
// MV,Rd"): its values keep their own format, no decimals can make a quotient of 0.
TEST(RatioValues, NoResistanceKeepsTheOwnFormat) {
    EXPECT_EQ(RatioValues({Quotient(16.84, 0)}, 1e6), "16.8/0.0");
}

// The factors of a product line "a x b = c" by the same rule: their own formats where those give
// the shown result, else the fewest more decimals, the earlier factor first.
TEST(ProductValues, ShowTheDecimalsThatGiveTheShownResult) {
    struct Product {
        const char* what;
        std::vector<ProductFactor> factors;
        double scale, result;
        std::vector<std::string> shown;
    };
    const std::vector<Product> cases = {
        // 183.736 N/mm2 x 121445 mm3 = 22.314 kNm shows 22.3; 183.7 x 1.214E+5 = 22.301: the own
        // formats serve.
        {"a stress and a modulus their formats serve", {{183.736, 1}, {121445, 3, true}}, 1e-6, 183.736 * 121445 / 1e6,
         {"183.7", "1.214E+5"}},
        // 2146.14 kNm over 4420800 mm3 is 485.4642 N/mm2. 485.5 x 4.421E+6 = 2146.40; one
        // decimal more: 485.46 x 4.421E+6 = 2146.22, 485.5 x 4.4208E+6 = 2146.30; two:
        // 485.464 x 4.421E+6 = 2146.24, 485.46 x 4.4208E+6 = 2146.12, which shows 2146.1.
        {"a T stiffener's stress and modulus", {{2146.14e6 / 4420800, 1}, {4420800, 3, true}}, 1e-6, 2146.14,
         {"485.46", "4.4208E+6"}},
        // 300.5/332.3 = 0.90430: 0.9043 x 332.3 = 300.50 shows 300.5, the own formats serve.
        {"a ratio times a closed form", {{300.5 / 332.3, 4}, {332.3, 1}}, 1, 300.5, {"0.9043", "332.3"}},
    };
    for (const Product& c : cases) EXPECT_EQ(ProductValues(c.factors, c.scale, c.result, 1), c.shown) << c.what;
}

// Property: for random stresses and moduli over the ranges the plates give, the shown factors'
// product shows as the result does (read back independently: the texts parsed and the product
// rounded half away from zero to one decimal).
TEST(ProductValues, TheShownFactorsGiveTheShownResult) {
    std::mt19937 rng(87);
    std::uniform_real_distribution<double> stress(1, 2000), exponent(3, 8);
    for (int i = 0; i < 20000; ++i) {
        const double sigma = stress(rng), w = std::pow(10.0, exponent(rng));
        const double result = sigma * w / 1e6;
        const std::vector<std::string> shown = ProductValues({{sigma, 1}, {w, 3, true}}, 1e-6, result, 1);
        const double product = std::stod(shown[0]) * std::stod(shown[1]) / 1e6;
        const auto oneDecimal = [](double v) { return std::floor(v * 10 + 0.5) / 10; };
        ASSERT_EQ(oneDecimal(product), oneDecimal(result)) << sigma << " x " << w << ": " << shown[0] << " x " << shown[1];
    }
}

}  // namespace
}  // namespace velkona
