// A line's values read as the arithmetic they show: a seeded sweep of random members of every
// registered section type, bent about one or both axes by loads of either sign, each
// calculated without axial force, with a compression and with a tension. Every line whose
// values are plain quotients, "a/b = " or a sum of them "a/b+c/d+... = ", shows an action's
// magnitude over a positive resistance, and the result it shows is that sum within the
// rounding of the shown digits. A resistance is a magnitude everywhere, so the action beside
// it is one too; which way an action goes the diagrams show.
//
// The angles' lines at a point (their tail names it) sum the terms of the stress there, each
// with its own sign, and show the sum's magnitude: there the resistances are positive and the
// result is |a/b+c/d+...| within rounding.
//
// Every such line, of the section (tension, compression, bending, shear and their sums) and of
// the member (flexural buckling, the interaction lines, lateral-torsional buckling), and the
// deflection lines say more: the arithmetic of the values as shown gives the result as shown,
// so that a reader who works them out finds what the line says.
//
// A divisor may be a factor times a resistance, "a/(chi*b)", and a quotient may carry a factor,
// "k*a/b" (the interaction lines). The section lines of the biaxial criteria sum powers of
// quotients, "[a/b]^alfa+(c/d)^beta": their shown arithmetic gives their result too. Only those
// forms are evaluated: other brackets or any other sign is left out, as is a line whose result
// is a text (no moment resistance left).
//
// Size: VELKONA_SWEEP_SCALE=n runs n times as many members (the same first ones).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "common/result_lines.h"
#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/model.h"
#include "property/random_draws.h"
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Random;

constexpr std::uint32_t kSeed = 20261215;
constexpr int kPerFamily = 40;

// Half a unit of the last shown digit of a result (two decimals): the rounding it carries.
constexpr double kResultHalfStep = 0.005;
// Double arithmetic on the shown texts' own values; far below any shown digit.
constexpr double kArithmetic = 1e-9;
// A utilisation kept as a 32-bit float is its quotient rounded to 24 bits: a result in the
// thousands (a deflection of metres) carries that rounding in its second decimal already.
constexpr double kSingleRounding = 0x1p-23;
// The biaxial lines' powers give their shown result to two decimals below this result.
constexpr double kArithmeticShownBelow = 1000;

struct Quotient {
    std::string action;  // as shown
    double a = 0, halfA = 0;  // its value and half a unit of its last shown digit
    double k = 1, halfK = 0;  // the factor on the quotient as shown ("k*a/b"; 1 without one)
    double b = 0;  // the divisor as shown (a factor times a resistance: their product)
    double bLow = 0, bHigh = 0;  // the divisor's bounds from the rounding of its shown values
    bool signedDivisor = false;  // a value of the divisor shown with a minus
    bool factored = false;  // "(k*b)"
};

// A number shown as `text`, and half a unit of its last digit.
struct Shown {
    double value = 0, half = 0;
};
Shown Read(const std::string& text) {
    const std::size_t dot = text.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    return {std::stod(text), 0.5 * std::pow(10.0, -decimals)};
}

// A shown number without its sign, and a divisor: "b" or "(k*b)".
const std::string kNumber = R"(\d+(?:\.\d+)?)";
const std::string kDivisor = "(?:(-?" + kNumber + ")|\\((" + kNumber + ")\\*(-?" + kNumber + ")\\))";
const std::string kFactor = "(?:(" + kNumber + ")\\*)?";

// The quotients of a values text "a/b+c/(k*d)-e/f... = " (some families' member lines leave
// the " = " to the results), each action with the sign it is shown with; none when the text
// has any other form.
std::optional<std::vector<Quotient>> PlainQuotients(const std::string& values) {
    static const std::regex whole("^" + kFactor + "-?" + kNumber + "/" + kDivisor + "(?:[+-]" + kFactor + kNumber + "/" +
                                  kDivisor + ")*(?: = )?$");
    static const std::regex term("([+-]?)" + kFactor + "(-?" + kNumber + ")/" + kDivisor);
    if (!std::regex_match(values, whole)) return std::nullopt;
    std::vector<Quotient> found;
    for (auto it = std::sregex_iterator(values.begin(), values.end(), term); it != std::sregex_iterator(); ++it) {
        const std::smatch& t = *it;
        Quotient q;
        q.action = t[1].str() + t[3].str();
        const Shown a = Read(q.action);
        q.a = a.value;
        q.halfA = a.half;
        if (t[2].matched) {
            const Shown k = Read(t[2]);
            q.k = k.value;
            q.halfK = k.half;
        }
        q.signedDivisor = t[4].str().rfind('-', 0) == 0 || t[6].str().rfind('-', 0) == 0;
        if (t[4].matched) {
            const Shown b = Read(t[4]);
            q.b = b.value;
            q.bLow = b.value - b.half;
            q.bHigh = b.value + b.half;
        } else {  // a factor times a resistance
            q.factored = true;
            const Shown k = Read(t[5]), b = Read(t[6]);
            q.b = k.value * b.value;
            q.bLow = (k.value - k.half) * (b.value - b.half);
            q.bHigh = (k.value + k.half) * (b.value + b.half);
        }
        found.push_back(q);
    }
    return found;
}

// The sum of the powers of a biaxial line "[a/b]^e+(c/d)^f = " (or "(a/b)^e + (c/d)^f = ") as
// its values show them, the lowest and highest sums that the rounding of their shown digits
// allows, and the largest exponent; none when the text has another form or a divisor shows
// as 0.
struct Powers {
    double sum = 0, low = 0, high = 0, largestExponent = 1;
};
std::optional<Powers> ShownSumOfPowers(const std::string& values) {
    static const std::string power = "[\\[(](" + kNumber + ")/(" + kNumber + ")[\\])]\\^(" + kNumber + ")";
    static const std::regex whole("^" + power + "(?: ?\\+ ?" + power + ")*(?: = )?$");
    static const std::regex term(power);
    if (!std::regex_match(values, whole)) return std::nullopt;
    Powers p;
    for (auto it = std::sregex_iterator(values.begin(), values.end(), term); it != std::sregex_iterator(); ++it) {
        const Shown a = Read((*it)[1]), b = Read((*it)[2]), e = Read((*it)[3]);
        if (!(b.value - b.half > 0)) return std::nullopt;
        p.sum += std::pow(a.value / b.value, e.value);
        double low = std::numeric_limits<double>::infinity(), high = 0;
        for (const double x : {a.value - a.half, a.value + a.half})
            for (const double y : {b.value - b.half, b.value + b.half})
                for (const double z : {e.value - e.half, e.value + e.half}) {
                    low = std::min(low, std::pow(std::max(x, 0.0) / y, z));
                    high = std::max(high, std::pow(std::max(x, 0.0) / y, z));
                }
        p.low += low;
        p.high += high;
        p.largestExponent = std::max(p.largestExponent, e.value);
    }
    return p;
}

// Two shown numbers with nothing between them ("18.00.0"): a joining sign left out.
const std::regex kRunTogether(R"(\d\.\d+\.\d)");

// Whether every bracket of a values text closes one it opened, in order: "a/(k*b)" and
// "[a/b]^alfa" do, "a/b)" does not.
bool BracketsPair(const std::string& values) {
    std::string open;
    for (const char ch : values) {
        if (ch == '(' || ch == '[') open.push_back(ch == '(' ? ')' : ']');
        if (ch == ')' || ch == ']') {
            if (open.empty() || open.back() != ch) return false;
            open.pop_back();
        }
    }
    return open.empty();
}

// The shown result as a number; none when it is a text.
std::optional<double> ShownNumber(const ResultLine& l) {
    static const std::regex number(R"(^(?: = )?(-?\d+(?:\.\d+)?)$)");
    std::smatch match;
    if (!std::regex_match(l[3], match, number)) return std::nullopt;
    return std::stod(match[1]);
}

// The lowest and highest sum of k*a/b the shown quotients allow, each value anywhere within
// half a unit of its last shown digit (b > 0).
struct Bounds {
    double low = 0, high = 0;
};
Bounds SumBounds(const std::vector<Quotient>& quotients) {
    Bounds s;
    for (const Quotient& q : quotients) {
        double low = std::numeric_limits<double>::infinity(), high = -low;
        for (const double k : {q.k - q.halfK, q.k + q.halfK})
            for (const double a : {q.a - q.halfA, q.a + q.halfA})
                for (const double b : {q.bLow, q.bHigh}) {
                    low = std::min(low, k * a / b);
                    high = std::max(high, k * a / b);
                }
        s.low += low;
        s.high += high;
    }
    return s;
}

// The sum of k*a/b of the values as shown.
double ShownSum(const std::vector<Quotient>& quotients) {
    double sum = 0;
    for (const Quotient& q : quotients) sum += q.k * q.a / q.b;
    return sum;
}

// Whether `shown` (two decimals) can be the magnitude of a sum within `s`. The values of a line
// whose result lies at a rounding boundary show up to ten decimals, so close that the 32-bit
// rounding of the shown result counts as it does in ExpectShownArithmetic.
bool ShowsMagnitudeOf(double shown, Bounds s) {
    const double tolerance = kResultHalfStep + kArithmetic + shown * kSingleRounding;
    const double low = shown - tolerance, high = shown + tolerance;
    const double magnitudeLow = s.low > 0 ? s.low : s.high < 0 ? -s.high : 0.0;
    const double magnitudeHigh = std::max(std::fabs(s.low), std::fabs(s.high));
    return high >= magnitudeLow && low <= magnitudeHigh;
}

// The shown result of a line is the arithmetic of its shown values (its magnitude), to half a
// unit of the result's last digit.
void ExpectShownArithmetic(const std::vector<Quotient>& quotients, double shown, const std::string& line) {
    for (const Quotient& q : quotients) ASSERT_GT(q.b, 0) << line;
    EXPECT_NEAR(std::fabs(ShownSum(quotients)), shown, kResultHalfStep + kArithmetic + shown * kSingleRounding) << line;
}

// A deflection line's shown result is the quotient of its shown values; none when the line is
// empty.
void ExpectDeflectionQuotient(const ResultLine& l, const std::string& what) {
    if (l[1].empty()) return;
    const auto quotients = PlainQuotients(l[2]);
    const auto shown = ShownNumber(l);
    ASSERT_TRUE(quotients && quotients->size() == 1 && shown) << what << ": " << testing::Whole(l);
    ExpectShownArithmetic(*quotients, *shown, what + ": " + testing::Whole(l));
}

TEST(ShownQuotientSweep, AQuotientShowsMagnitudesAndItsResult) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(kSeed);
    int checked = 0, withAxial = 0, sums = 0, factored = 0, interactions = 0, ltb = 0, biaxial = 0;
    auto m = std::make_unique<Model>(*start);
    const int perFamily = testing::SweepSize(kPerFamily);
    for (int k = 0; k < perFamily; ++k) {
        for (const int16_t code : Families().Codes()) {
            const float size = r.Pick({0.5f, r.Real(1, 50), r.Real(50, 800)});
            for (const float n : {0.0f, size, -size}) {
                *m = *start;
                testing::RandomMemberWithoutAxialForce(*m, code, r);
                if (n != 0) testing::AddAxialForce(*m, n, r);
                m->member.DeflectionCheckOn = true;
                CControl::Calculate(*m);
                if (m->display->velkona.ErrorVisible) continue;
                const std::string what = "profile type " + std::to_string(code) + ", project " + std::to_string(k) +
                                         ", NEd " + std::to_string(m->analysis.NEd);
                ExpectDeflectionQuotient(m->analysis.DeflZText, what + ", deflection z");
                ExpectDeflectionQuotient(m->analysis.DeflYText, what + ", deflection y");
                if (::testing::Test::HasFailure()) return;
                for (const testing::NamedLine& named : testing::CheckLinesOf(*m)) {
                    const ResultLine& l = *named.line;
                    EXPECT_FALSE(std::regex_search(l[2], kRunTogether)) << what << ", " << named.name << ": " << testing::Whole(l);
                    EXPECT_TRUE(BracketsPair(l[2])) << what << ", " << named.name << ": " << testing::Whole(l);
                    const auto quotients = PlainQuotients(l[2]);
                    const auto shown = ShownNumber(l);
                    const std::string line = what + ", " + named.name + ": " + testing::Whole(l);
                    if (const auto powers = ShownSumOfPowers(l[2]); powers && shown) {
                        // A quotient's 32-bit rounding, raised to the power, counts e times.
                        const double single = *shown * kSingleRounding * (1 + powers->largestExponent);
                        EXPECT_TRUE(ShowsMagnitudeOf(*shown, {powers->low, powers->high})) << line;
                        // A section a thousand times overloaded may have a resistance of a
                        // few millionths, whose digits no line shows enough of to give its
                        // result to two decimals after a power: there the bounds above hold.
                        if (*shown < kArithmeticShownBelow)
                            EXPECT_NEAR(powers->sum, *shown, kResultHalfStep + kArithmetic + single) << line;
                        ++biaxial;
                    }
                    if (!quotients || !shown) continue;
                    const bool atPoint = l[4].find("point: ") != std::string::npos;
                    bool positiveDivisors = true;
                    for (const Quotient& q : *quotients) {
                        if (!atPoint) EXPECT_NE(q.action.front(), '-') << line;
                        EXPECT_FALSE(q.signedDivisor) << line;
                        positiveDivisors = positiveDivisors && q.bLow > 0;
                    }
                    if (!positiveDivisors) continue;
                    EXPECT_TRUE(ShowsMagnitudeOf(*shown, SumBounds(*quotients))) << line;
                    ExpectShownArithmetic(*quotients, *shown, line);
                    ++checked;
                    withAxial += n != 0;
                    sums += quotients->size() > 1;
                    factored += quotients->front().factored;
                    interactions += named.member && quotients->size() > 1;
                    ltb += l[1].find("xLT*My,Rd) = ") != std::string::npos;
                    if (::testing::Test::HasFailure()) return;
                }
            }
        }
    }
    // The sweep reaches many lines, with axial force and sums among them.
    EXPECT_GT(checked, 1000);
    EXPECT_GT(withAxial, checked / 3);
    EXPECT_GT(sums, checked / 20);
    EXPECT_GT(factored, checked / 50);
    EXPECT_GT(interactions, checked / 50);
    EXPECT_GT(ltb, checked / 50);
    EXPECT_GT(biaxial, checked / 100);
    RecordProperty("checked", checked);
    RecordProperty("with_axial", withAxial);
    RecordProperty("sums", sums);
    RecordProperty("factored", factored);
    RecordProperty("interactions", interactions);
    RecordProperty("ltb", ltb);
    RecordProperty("biaxial", biaxial);
}

}  // namespace
}  // namespace velkona
