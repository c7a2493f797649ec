#pragma once
// Run-time faults of a calculation. The arithmetic of the original platform raised numbered
// errors (overflow, division by zero, type mismatch, subscript out of range) that the
// calculation relies on; plain C++ gives inf or NaN silently, so the checked helpers below
// raise them explicitly and the calculation driver catches them.
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vb {

enum ErrorNumber : int {
    kOverflow = 6,
    kSubscriptOutOfRange = 9,
    kDivisionByZero = 11,
    kTypeMismatch = 13,
    kFileNotFound = 53,
    kInputPastEnd = 62,
    kInvalidArgument = 5,  // square root of a negative, log of a non-positive, ...
};

class VbError : public std::runtime_error {
public:
    explicit VbError(int number, std::string cause = {})
        : std::runtime_error(cause.empty() ? defaultText(number) : cause),
          number_(number), cause_(std::move(cause)) {}
    int number() const noexcept { return number_; }
    // Short cause for the error label; empty when none was given.
    const std::string& cause() const noexcept { return cause_; }

    static std::string defaultText(int number) {
        switch (number) {
        case kOverflow: return "Overflow";
        case kSubscriptOutOfRange: return "Subscript out of range";
        case kDivisionByZero: return "Division by zero";
        case kTypeMismatch: return "Type mismatch";
        case kFileNotFound: return "File not found";
        case kInputPastEnd: return "Input past end of file";
        case kInvalidArgument: return "Invalid procedure call or argument";
        default: return "Run-time error " + std::to_string(number);
        }
    }

    // What happened, for a cause that names the step it happened in: never the bare name of
    // the error ("Overflow"), which tells the user neither where nor what to change.
    static std::string whatHappened(int number) {
        switch (number) {
        case kOverflow: return "a result too large to hold";
        case kDivisionByZero: return "a divisor of zero";
        case kInvalidArgument: return "the square root or logarithm of a number below zero";
        case kSubscriptOutOfRange: return "a row outside its table";
        case kTypeMismatch: return "a value of the wrong kind";
        default: return "run-time fault " + std::to_string(number);
        }
    }

private:
    int number_;
    std::string cause_;
};

// Checked arithmetic -----------------------------------------------------------------
// The checks run millions of times per second in the analysis and the checks: the raising
// is kept out of line, so that each helper stays a compare and a branch where it is used.

// Raises VbError(number, cause or "").
[[noreturn, gnu::cold, gnu::noinline]] inline void Raise(int number, const char* cause) {
    throw VbError(number, cause ? cause : "");
}

// a / b. A divisor of 0 raises division by zero with `zeroCause`, the text that names the
// divisor ("Bending resistance Mz,Rd is zero. "). A quotient that is not finite while the
// divisor is not 0 (a huge load over a resistance that is there) raises overflow without a
// cause: the driver then names its step and says that a result was too large to hold, never
// that the divisor is zero.
inline double Div(double a, double b, const char* zeroCause = nullptr) {
    if (b == 0.0) Raise(kDivisionByZero, zeroCause);
    const double r = a / b;
    if (!std::isfinite(r)) Raise(kOverflow, nullptr);
    return r;
}

// Square root, raising an error for a negative argument.
inline double Sqr(double x, const char* cause = nullptr) {
    if (!(x >= 0.0)) Raise(kInvalidArgument, cause);
    return std::sqrt(x);
}

// Natural logarithm, raising an error for a non-positive argument.
inline double Log(double x, const char* cause = nullptr) {
    if (!(x > 0.0)) Raise(kInvalidArgument, cause);
    return std::log(x);
}

// Raises overflow when x is inf or NaN; returns x otherwise. Used on the results of each
// calculation step so that no non-finite value is ever stored.
inline double Finite(double x, const char* cause = nullptr) {
    if (!std::isfinite(x)) Raise(kOverflow, cause);
    return x;
}

// Stores a double into a 32-bit float field, raising overflow when it does not fit.
inline float ToSingle(double x, const char* cause = nullptr) {
    const float f = static_cast<float>(x);
    if (!std::isfinite(f)) Raise(kOverflow, cause);
    return f;
}

// Index check for table access: raises subscript out of range outside lo..hi.
inline void CheckIndex(long i, long lo, long hi, const char* cause = nullptr) {
    if (i < lo || i > hi) Raise(kSubscriptOutOfRange, cause);
}

}  // namespace vb
