#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "model/vberror.h"
#include "model/vbformat.h"

using namespace vb;

struct FormatCase {
    double value;
    const char* pattern;
    char sep;
    const char* expected;
};

TEST(VbFormat, PatternsRoundHalfAwayFromZeroOnDecimalDigits) {
    const FormatCase cases[] = {
        {2.675, "#0.00", '.', "2.68"},      // binary 2.67499.. still rounds up on its decimal digits
        {1.005, "#0.00", '.', "1.01"},
        {0.125, "0.00", '.', "0.13"},
        {-0.125, "0.00", '.', "-0.13"},
        {0.0, "#0.00", '.', "0.00"},
        {-0.004, "#0.00", '.', "0.00"},     // no negative zero
        {0.05, "##0.0", '.', "0.1"},
        {99.95, "##0.0", '.', "100.0"},
        {1234.5, "##0.0", '.', "1234.5"},
        {2.5, "#", '.', "3"},
        {0.4, "#", '.', ""},
        {5.0, "#000", '.', "005"},
        {235.0, "#000", '.', "235"},
        {42.0, "#00", '.', "42"},
        {3.0, "00", '.', "03"},
        {7.0, "#0 ", '.', "7 "},
        {1.2345, "0.000 m", '.', "1.235 m"},
        {3.14159, " 0.0", '.', " 3.1"},
        {1.5, "0.0#", '.', "1.5"},
        {1.256, "0.0#", '.', "1.26"},
        {2.0, "0.0##", '.', "2.0"},
        {0.0005, "#0.000", '.', "0.001"},
        {12345.0, "0.000E+0", '.', "1.235E+4"},
        {0.00012345, "0.000E+0", '.', "1.235E-4"},
        {0.0, "0.000E+0", '.', "0.000E+0"},
        {9.9996, "0.000E+0", '.', "1.000E+1"},
        {-2500.0, "0.00E+0", '.', "-2.50E+3"},
        {1.0, "0.000E+0", '.', "1.000E+0"},
        {2.5, "#0.00", ',', "2,50"},
        {-1234.567, "0.000E+0", ',', "-1,235E+3"},
        // an exponent of more places than a short text holds
        {1234.5, "0.0E+000000000000000000000000000000000000000000000", '.',
         "1.2E+000000000000000000000000000000000000000000003"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern, c.sep), c.expected) << c.value << " with " << c.pattern;
}

TEST(VbFormat, CInt16RoundsHalfToEvenAndOverflows) {
    const std::pair<double, int> ok[] = {{2.5, 2},         {3.5, 4},           {-2.5, -2}, {-3.5, -4}, {0.49, 0},
                                         {32767.4, 32767}, {-32768.5, -32768}, {1.5, 2},   {0.5, 0},   {-0.5, 0},
                                         {-0.51, -1},      {4.0, 4}};
    for (auto [x, want] : ok) EXPECT_EQ(CInt16(x), want) << x;
    // the same under another rounding mode of the processor
    const int mode = std::fegetround();
    std::fesetround(FE_UPWARD);
    for (auto [x, want] : ok) EXPECT_EQ(CInt16(x), want) << x << " rounding upward";
    std::fesetround(mode);
    for (double x : {32767.5, 40000.0, -32769.0, 1e20, -1e300, std::nan(""), HUGE_VAL}) {
        try {
            CInt16(x);
            ADD_FAILURE() << "no overflow for " << x;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), kOverflow);
        }
    }
    EXPECT_EQ(Int(-2.5), -3.0);
    EXPECT_EQ(Fix(-2.5), -2.0);
    EXPECT_EQ(Int(2.7), 2.0);
    EXPECT_EQ(Fix(2.7), 2.0);
}

TEST(VbFormat, SingleTextIsShortestUpToSevenDigits) {
    const std::tuple<float, char, const char*> cases[] = {
        {0.1f, '.', "0.1"},
        {100.0f, '.', "100"},
        {1.0f / 3.0f, '.', "0.3333333"},
        {12345678.0f, '.', "1.234568E+07"},
        {2.5f, ',', "2,5"},
        {-7.25f, '.', "-7.25"},
        {0.0001f, '.', "0.0001"},
        {7.8e-6f, '.', "7.8E-06"},
        {0.0f, '.', "0"},
        {3.4f, '.', "3.4"},
    };
    for (const auto& [v, sep, want] : cases) EXPECT_EQ(SingleText(v, sep), want) << v;
}

TEST(VbError, CheckedHelpersRaiseNumberedErrors) {
    EXPECT_THROW(Div(1.0, 0.0), VbError);
    EXPECT_THROW(Sqr(-1.0), VbError);
    EXPECT_THROW(ToSingle(1e300), VbError);
    EXPECT_THROW(Finite(std::nan("")), VbError);
    EXPECT_THROW(CheckIndex(9, 0, 8), VbError);
    EXPECT_DOUBLE_EQ(Div(1.0, 4.0), 0.25);
    try {
        Div(1.0, 0.0, "Member length must be greater than 0. ");
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), kDivisionByZero);
        EXPECT_EQ(e.cause(), "Member length must be greater than 0. ");
    }
    // A divisor that is there, a quotient too large: overflow, and the zero text is not given.
    try {
        Div(1e300, 1e-300, "Member length must be greater than 0. ");
        ADD_FAILURE() << "no overflow";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), kOverflow);
        EXPECT_EQ(e.cause(), "");
    }
}

// Away from a half, rounding on the (15) decimal digits and correct rounding of the binary
// value agree, so the C library's fixed notation is an independent reference there. With
// at most 11 digits before the rounding place, the 15-digit rounding moves the scaled value
// by less than 1e-3.
TEST(VbFormat, FixedPatternsAgreeWithCorrectRoundingAwayFromHalves) {
    std::mt19937_64 rng(12345);
    std::uniform_real_distribution<double> mant(-1.0, 1.0);
    std::uniform_int_distribution<int> expo(-4, 9), decs(0, 4);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        const double v = mant(rng) * std::pow(10.0, expo(rng));
        const int d = decs(rng);
        const double scaled = std::fabs(v) * std::pow(10.0, d);
        if (scaled >= 1e11 || std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-3 || std::round(scaled) == 0)
            continue;
        char ref[64];
        std::snprintf(ref, sizeof ref, "%.*f", d, v);
        const std::string pattern = d == 0 ? "0" : "0." + std::string(static_cast<size_t>(d), '0');
        ASSERT_EQ(Format(v, pattern, '.'), ref) << v << " with " << pattern;
        ++checked;
    }
    EXPECT_GT(checked, 10000);
}

// Format takes shortcuts for the patterns the program uses; they must give exactly the text
// of the path by decimal digits, for every value: ties on the last place (x.x5, x.xx5 ...)
// and their neighbours one ulp away, float-rounded values, signs, zeros, huge and tiny.
TEST(VbFormat, ShortcutsGiveTheTextOfTheDecimalDigitsPath) {
    const char* patterns[] = {"#0.0", "0.0",   "##0",  "##0.0",   "0.000E+0", "0.00",    "0.000",
                              "#0",   "#0.000", "00",  "#0.00",   "#00.0",    "#00",     "0.00E+0",
                              "#000", " 0.0",  "#",    "0.000 m", "0.0#",     "#0.000 m"};
    std::mt19937_64 rng(20261213);
    std::uniform_real_distribution<double> mant(1.0, 10.0);
    std::uniform_int_distribution<int> expo(-9, 14), digits(0, 6), kind(0, 5);
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1e-300, -1e-300, 1e300, 9.9995, 9.99949999999,
                                  0.05, 0.95, 99.95, 1e12, 999999999999.5, 4.9e-324, 1.7e308};
    for (int i = 0; i < 40000; ++i) {
        const int e = expo(rng);
        double v = mant(rng) * std::pow(10.0, e);
        switch (kind(rng)) {
            case 0: break;
            case 1: {  // a tie on a decimal place: d.dd..5 x 10^e
                const double step = std::pow(10.0, e - digits(rng));
                v = (std::floor(v / step) + 0.5) * step;
                break;
            }
            case 2: v = static_cast<float>(v); break;
            case 3: v = std::round(v * 1000.0) / 1000.0 + 0.0005; break;  // ties of the common places
            case 4: v = std::pow(10.0, e); break;                           // powers of ten
            default: v = std::round(v) + 0.5; break;
        }
        values.push_back(v);
    }
    const std::size_t base = values.size();
    for (std::size_t i = 0; i < base; ++i) {
        const double v = values[i];
        values.push_back(-v);
        values.push_back(std::nextafter(v, 0.0));
        values.push_back(std::nextafter(v, 2 * v + 1));
        values.push_back(static_cast<float>(v));
    }
    for (const char* pattern : patterns)
        for (double v : values)
            ASSERT_EQ(Format(v, pattern, ','), detail::FormatExact(v, pattern, ',')) << v << " with " << pattern;
}

// The forms that write into a string give Format's text, with the tail after it, whatever the
// string held; also for the values only the path by decimal digits formats, and non-finite ones.
TEST(VbFormat, FormatToAndAppendFormatGiveFormatsText) {
    const std::pair<double, const char*> cases[] = {
        {1234.5, "##0.0"},   {2.675, "#0.00"}, {-0.004, "#0.00"}, {83560000.0, "0.000E+0"}, {1e-300, "0.000E+0"},
        {1e15, "##0.0"},     {0.4, "#"},       {5.0, "#000"},     {1.256, "0.0#"},          {std::nan(""), "0.0"},
        {-HUGE_VAL, "0.0"}, {12.0, "#,##0"},  {1e20, "0.0000000"},
    };
    const char saved = DecimalSeparator();
    for (char sep : {'.', ','}) {
        SetDecimalSeparator(sep);
        for (const auto& [v, pattern] : cases) {
            const std::string text = Format(v, pattern, sep);
            std::string to = "an earlier text, longer than the new one";
            FormatTo(to, v, pattern, " kNm");
            EXPECT_EQ(to, text + " kNm") << v << " with " << pattern;
            FormatTo(to, v, pattern);
            EXPECT_EQ(to, text) << v << " with " << pattern;
            std::string appended = "M = ";
            AppendFormat(appended, v, pattern);
            EXPECT_EQ(appended, "M = " + text) << v << " with " << pattern;
        }
    }
    SetDecimalSeparator(saved);
}

// Patterns are known by their text, not by where it is stored: a pattern whose chars change
// in place, and long patterns that differ only in the middle, each format by their own text.
TEST(VbFormat, PatternsAreKnownByTheirWholeText) {
    std::string pattern = "0.00";
    EXPECT_EQ(Format(1.5, pattern, '.'), "1.50");
    pattern[3] = '#';
    EXPECT_EQ(Format(1.5, pattern, '.'), "1.5");
    const std::string a = "0.0 units of kind A here", b = "0.0 units of kind B here";
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Format(2.25, a, '.'), "2.3 units of kind A here");
        EXPECT_EQ(Format(2.25, b, '.'), "2.3 units of kind B here");
    }
    // short patterns, up to the length the key holds whole, that differ in one char
    const FormatCase shortOnes[] = {
        {0.25, "0", '.', "0"},          {0.25, "#", '.', ""},           {2.0, "0.0", '.', "2.0"},
        {2.0, "0.#", '.', "2."},        {2.0, "#0.00", '.', "2.00"},    {2.0, "#0.0#", '.', "2.0"},
        {2.0, "0.000 mm", '.', "2.000 mm"}, {2.0, "0.000 cm", '.', "2.000 cm"},
        {2.0, "x 0.00000000 y", '.', "x 2.00000000 y"}, {2.0, "x 0.00000000 z", '.', "x 2.00000000 z"},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& c : shortOnes) EXPECT_EQ(Format(c.value, c.pattern, c.sep), c.expected) << c.pattern;
}
