#pragma once
// Number conversions and display formats used everywhere in the program.
//  - CInt16: conversion to a 16-bit integer, rounding half to even, overflow outside
//    -32768..32767.
//  - Int: floor; Fix: truncation toward zero.
//  - Format(value, pattern): numeric display patterns ("#0.00", "##0.0", "0.000E+0", "#000",
//    "0.0#", "#", ...), rounding half away from zero on the decimal digits of the value, with
//    the given decimal separator. Characters of the pattern that are not part of the number
//    (a unit, blanks) are copied as they stand.
//  - SingleText: the text of a 32-bit float, its shortest form with at most 7 significant
//    digits (designations, list texts).
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

int16_t CInt16(double x);
double Int(double x);
double Fix(double x);

// The decimal separator used by Format and SingleText when none is passed. Set once at
// start-up from the user's locale (see velkonabas::DetectDecimalSeparator).
char DecimalSeparator();
void SetDecimalSeparator(char sep);

std::string Format(double value, std::string_view pattern, char decimalSeparator);
std::string Format(double value, std::string_view pattern);

// Format(value, pattern) followed by `tail` (a unit, a clause), written into `out` in place of
// what it held: the text is built once, in the string's own buffer.
void FormatTo(std::string& out, double value, std::string_view pattern, std::string_view tail = {});
// Format(value, pattern) appended to `out`.
void AppendFormat(std::string& out, double value, std::string_view pattern);

// A number in a text being joined: its value and display pattern.
struct Number {
    double value;
    std::string_view pattern;
};

namespace detail {
inline void AppendPart(std::string& out, std::string_view text) { out.append(text); }
inline void AppendPart(std::string& out, char c) { out.push_back(c); }
inline void AppendPart(std::string& out, const Number& n) { AppendFormat(out, n.value, n.pattern); }
}  // namespace detail

// Appends texts, chars and Numbers to `out` in order, without a temporary string.
template <class... Parts>
void AppendText(std::string& out, const Parts&... parts) {
    (detail::AppendPart(out, parts), ...);
}

// `out` becomes the joined parts, in its own buffer; no part may be `out` itself.
template <class... Parts>
void AssignText(std::string& out, const Parts&... parts) {
    out.clear();
    (detail::AppendPart(out, parts), ...);
}

namespace detail {
// Format by the decimal digits alone, without the shortcuts Format takes for the common
// patterns; the shortcuts are checked against it.
std::string FormatExact(double value, std::string_view pattern, char decimalSeparator);
}  // namespace detail

std::string SingleText(float value, char decimalSeparator);
std::string SingleText(float value);

// Text of a 64-bit value as the platform's Str/CStr gives it: up to 15 significant digits.
std::string DoubleText(double value, char decimalSeparator);
std::string DoubleText(double value);

// Reads `text` as one decimal number with a point (optional sign, optional exponent), as the
// whole text. A value too small for a double reads as 0 with its sign (an underflow is no
// overflow); false, `value` untouched, for text that is no number or a value too large.
bool ReadDecimal(std::string_view text, double& value);

}  // namespace vb
