#include "design/no_buckling.h"

#include "model/vbformat.h"

namespace velkona {

std::string NoBucklingClause(std::string_view clause, char axis, double chi) {
    // The clause is " (...)": the note goes inside its brackets, before the clause's own text.
    constexpr std::string_view kOpen = " (";
    const std::string_view rest = clause.substr(0, kOpen.size()) == kOpen ? clause.substr(kOpen.size()) : clause;
    std::string out;
    if (chi >= 1) {
        vb::AssignText(out, " (x", axis, " = 1; ", rest);
    } else {
        vb::AssignText(out, " (xTF = ", vb::Number{chi, "0.00"}, "; ", rest);
    }
    return out;
}

}  // namespace velkona
