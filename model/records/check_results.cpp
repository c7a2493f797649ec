#include "model/records/check_results.h"

#include "model/vbformat.h"

namespace velkona {

void WriteVerdict(ResultLine& line, int16_t& color, double ir, double limit, std::string_view tail) {
    const bool exceeded = ir > limit;
    vb::AssignText(line[4], exceeded ? " > " : " < ", vb::Number{limit, "0.0"}, tail);
    color = exceeded ? kColorExceeded : kColorWithinLimit;
}

}  // namespace velkona
