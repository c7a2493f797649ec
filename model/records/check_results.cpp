#include "model/records/check_results.h"

#include <cstring>

#include "model/vberror.h"
#include "model/vbformat.h"

namespace velkona {

namespace {

// The limit's text. It is the same number on every line of a calculation, so the text is kept
// with the value (its bits) and the decimal separator it was written for.
const std::string& LimitText(double limit) {
    struct Written {
        bool set = false;
        double value = 0;
        char separator = 0;
        std::string text;
    };
    thread_local Written last;
    const char separator = vb::DecimalSeparator();
    if (!last.set || std::memcmp(&last.value, &limit, sizeof limit) != 0 || last.separator != separator) {
        vb::FormatTo(last.text, limit, "0.0");
        last.value = limit;
        last.separator = separator;
        last.set = true;
    }
    return last.text;
}

}  // namespace

int16_t VerdictColor(double ir, double limit) {
    if (!(ir >= 0))
        throw vb::VbError(vb::kInvalidArgument,
                          "Result line: a utilisation is negative (a resistance below 0): check the section's dimensions and fy. ");
    return ir > limit ? kColorExceeded : kColorWithinLimit;
}

void WriteVerdictText(ResultLine& line, double ir, double limit, std::string_view tail) {
    if (!(ir >= 0)) return;
    vb::AssignText(line[4], ir > limit ? " > " : " < ", LimitText(limit), tail);
}

void WriteVerdict(ResultLine& line, int16_t& color, double ir, double limit, std::string_view tail) {
    const int16_t verdict = VerdictColor(ir, limit);
    WriteVerdictText(line, ir, limit, tail);
    color = verdict;
}

}  // namespace velkona
