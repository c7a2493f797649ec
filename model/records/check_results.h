#pragma once
// Check results: result lines of every group of checks and the governing utilisations.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velkona {

// One result line: element 0 stays empty; 1 the formula, 2 the values, 3 the utilisation,
// 4 the limit, position and clause. A line is printed only when element 1 is not empty.
using ResultLine = std::array<std::string, 5>;

// Empties a result line: it is then not printed.
inline void ClearResultLine(ResultLine& line) {
    for (auto& item : line) item.clear();
}

// Verdict colours of the result lines (palette indices).
inline constexpr int16_t kColorWithinLimit = 2;
inline constexpr int16_t kColorExceeded = 4;

// The verdict of a result line: element 4 becomes " < " and the limit ("0.0") when the
// utilisation `ir` is within it, " > " and the limit when it exceeds it, followed by `tail`
// (position, clause); `color` takes the verdict's colour. A utilisation below 0 (or not a
// number) is a share of a resistance below 0: it is never written, and raises vb::VbError.
void WriteVerdict(ResultLine& line, int16_t& color, double ir, double limit, std::string_view tail = {});

// The two halves of WriteVerdict, for a check whose texts may be written later than its
// numbers (model/check_texts.h): the colour, which refuses a negative utilisation as
// WriteVerdict does, and element 4, which is not written for a negative one.
int16_t VerdictColor(double ir, double limit);
void WriteVerdictText(ResultLine& line, double ir, double limit, std::string_view tail = {});

// A member line whose utilisation (element 3) brings its own " = " (the angles' lines): the
// results do not close its values with another one.
inline bool UtilisationHasEquals(const ResultLine& line) { return line[3].rfind(" = ", 0) == 0; }

struct CheckResults {
    double SectionIRMax = 0;
    double MemberIRMax = 0;

    ResultLine SectionText1{}, SectionText2{}, SectionText3{};
    int16_t SectionColor1 = 0, SectionColor2 = 0, SectionColor3 = 0;
    float SectionIR1 = 0, SectionIR2 = 0, SectionIR3 = 0;  // governing utilisation of each line
    ResultLine BucklingYText{}, BucklingZText{}, BucklingLtText{};
    int16_t BucklingYColor = 0, BucklingZColor = 0, BucklingLtColor = 0;
    // The utilisations of the member lines of the I-section core's member check (0: no line).
    double BucklingYIR = 0, BucklingZIR = 0, BucklingLtIR = 0;

};

}  // namespace velkona
