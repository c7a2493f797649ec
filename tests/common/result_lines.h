#pragma once
// The result lines of a calculation as the results text shows them, for tests that judge what
// every line says whatever the section type.
#include <string>
#include <vector>

#include "model/model.h"

namespace velkona::testing {

struct NamedLine {
    const char* name;
    const ResultLine* line;
    bool member;  // a member line (counts in MemberIRMax)
};

// The three section lines and the three member lines.
inline std::vector<NamedLine> CheckLinesOf(const Model& m) {
    const auto& c = m.checks;
    return {{"section 1", &c.SectionText1, false}, {"section 2", &c.SectionText2, false},
            {"section 3", &c.SectionText3, false}, {"member y", &c.BucklingYText, true},
            {"member z", &c.BucklingZText, true},  {"member LT", &c.BucklingLtText, true}};
}

// The line as one text.
inline std::string Whole(const ResultLine& l) { return l[1] + l[2] + l[3] + l[4]; }

// The utilisation a line shows (0 for an empty line); some families put " = " before it.
inline double Shown(const ResultLine& l) {
    const std::string& u = l[3];
    if (u.empty()) return 0.0;
    return std::stod(u.substr(u.rfind(" = ", 0) == 0 ? 3 : 0));
}

// The lines that show a negative utilisation, or a resistance (a divisor "/-") below 0: a
// utilisation is a share of a resistance and is never negative.
inline std::vector<std::string> NegativeLines(const Model& m) {
    std::vector<std::string> found;
    for (const NamedLine& n : CheckLinesOf(m)) {
        const ResultLine& l = *n.line;
        if (l[1].empty()) continue;
        const std::string& u = l[3];
        const std::string number = u.substr(u.rfind(" = ", 0) == 0 ? 3 : 0);
        if (number.rfind('-', 0) == 0 || l[2].find("/-") != std::string::npos)
            found.push_back(std::string(n.name) + ": " + Whole(l));
    }
    return found;
}

}  // namespace velkona::testing
