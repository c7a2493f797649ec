// The values of a ratio line give its result as shown: each case's expected text worked by
// hand (the shown values' arithmetic beside it).
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velkona
