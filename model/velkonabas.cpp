#include "model/velkonabas.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "model/vberror.h"
#include "model/vbformat.h"

namespace velkona::velkonabas {

void DetectDecimalSeparator(Model& m, const std::string& oneDotOneInLocale) {
    m.state.DecimalCommaFlag = oneDotOneInLocale == "1.1" ? 0 : 1;
    vb::SetDecimalSeparator(m.state.DecimalCommaFlag == 0 ? '.' : ',');
}

namespace {
// One whole number: optional sign, digits with an optional fraction (at least one digit in
// all), optional exponent with optional sign and at least one digit. `sep` is the decimal
// separator of the text.
bool IsWholeNumber(const std::string& s, char sep) {
    size_t i = 0;
    const size_t n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < n && s[i] == sep) {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t ed = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++ed;
        if (ed == 0) return false;
    }
    return i == n;
}
}  // namespace

float ParseNumber(const Model& m, std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    std::string s = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    const bool comma = m.state.DecimalCommaFlag != 0;
    for (char& c : s) {
        if (comma && c == '.') c = ',';
        if (!comma && c == ',') c = '.';
    }
    text = s;
    if (s.empty()) return 0.0f;
    const char sep = comma ? ',' : '.';
    if (!IsWholeNumber(s, sep)) throw vb::VbError(vb::kTypeMismatch, kInputMismatch);
    std::string c = s;
    for (char& ch : c)
        if (ch == ',') ch = '.';
    if (c[0] == '+') c.erase(0, 1);  // from_chars takes no plus sign
    double v = 0;
    const auto r = std::from_chars(c.data(), c.data() + c.size(), v);
    if (r.ec == std::errc::result_out_of_range) throw vb::VbError(vb::kOverflow, kInputMismatch);
    const float f = static_cast<float>(v);
    if (!std::isfinite(f)) throw vb::VbError(vb::kOverflow, kInputMismatch);
    return f;
}

}  // namespace velkona::velkonabas
