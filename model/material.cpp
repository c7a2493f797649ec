#include "model/material.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "model/display/display.h"
#include "model/fileio.h"
#include "model/input_limits.h"
#include "model/setupbas.h"
#include "model/vberror.h"
#include "model/vbformat.h"

namespace velkona::velkonabas {

namespace {

// A yield strength written with a point, whatever the user's locale. Blanks around it are
// allowed; anything else makes the field unusable.
bool ParseYield(const std::string& field, float& out) {
    const auto first = field.find_first_not_of(" ");
    if (first == std::string::npos) return false;
    const auto last = field.find_last_not_of(" ");
    std::string s = field.substr(first, last - first + 1);
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    // The range the yield strength box accepts.
    if (!(v >= 50.0 && v <= 2000.0)) return false;
    out = static_cast<float>(v);
    return true;
}

// A thickness limit of a step: a plain positive number of millimetres, written with a point.
bool ParseThickness(const std::string& text, float& out) {
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    if (!(v > 0.0 && v <= 1000.0)) return false;
    out = static_cast<float>(v);
    return true;
}

// The product-standard steps of one line: the further fields written "t:fy", each the yield
// strength up to and including thickness t, thicknesses ascending. Fields without a colon are
// notes and are skipped. The steps are taken only as a whole: one that does not read, or a
// thickness that does not rise, leaves the line without steps, so that a damaged file falls
// back to the two columns rather than to a step table with a hole in it. Steps after the
// sixth do not fit the row and are merged into it.
void ReadSteps(const std::vector<std::string>& fields, std::array<float, 16>& row) {
    for (int c = kFirstStepColumn; c < kFirstStepColumn + 2 * kMaxYieldSteps; ++c) row[static_cast<size_t>(c)] = 0;
    std::array<float, 2 * kMaxYieldSteps> steps{};
    int n = 0;
    for (size_t f = 3; f < fields.size(); ++f) {
        const std::string& field = fields[f];
        const auto colon = field.find(':');
        if (colon == std::string::npos) continue;
        float t = 0, fy = 0;
        if (!ParseThickness(field.substr(0, colon), t) || !ParseYield(field.substr(colon + 1), fy)) return;
        if (n > 0 && !(t > steps[static_cast<size_t>(2 * n - 2)])) return;
        if (n == kMaxYieldSteps) {
            // No room for another pair: the sixth step reaches to this thickness with the lowest
            // fy it now spans, which is safe for every thickness it covers.
            steps[2 * kMaxYieldSteps - 2] = t;
            steps[2 * kMaxYieldSteps - 1] = std::min(steps[2 * kMaxYieldSteps - 1], fy);
            continue;
        }
        steps[static_cast<size_t>(2 * n)] = t;
        steps[static_cast<size_t>(2 * n + 1)] = fy;
        ++n;
    }
    for (int i = 0; i < 2 * n; ++i) row[static_cast<size_t>(kFirstStepColumn + i)] = steps[static_cast<size_t>(i)];
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        if (line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::string ReadMaterialFileFrom(Model& m, const std::string& path) {
    std::string content;
    const auto result = fileio::ReadWholeFile(path, content);
    if (result != fileio::ReadResult::Ok) {
        m.material.MaterialCount = -1;
        return result == fileio::ReadResult::Missing ? "can't find file - " + path : "can't read file - " + path;
    }
    // Fill a scratch copy; cells that a line cannot give keep what they held.
    auto names = m.material.MaterialName;
    auto data = m.material.MaterialData;
    const std::vector<std::string> lines = SplitLines(content);
    int n = 0;
    for (const std::string& line : lines) {
        if (n >= kMaterialRows) break;
        std::vector<std::string> fields;
        size_t start = 0;
        for (;;) {
            const size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        const auto row = static_cast<size_t>(n);
        names[row] = fields[0];
        float fy = 0;
        if (fields.size() > 1 && ParseYield(fields[1], fy)) data[row][1] = fy;
        if (fields.size() > 2 && ParseYield(fields[2], fy)) data[row][2] = fy;
        ReadSteps(fields, data[row]);
        ++n;
    }
    m.material.MaterialName = names;
    m.material.MaterialData = data;
    m.material.MaterialCount = static_cast<int16_t>(n - 1);
    return {};
}

std::string ReadMaterialFile(Model& m) {
    return ReadMaterialFileFrom(m, fileio::JoinPath(m.state.AppPath, kMaterialFileName));
}

float YieldStrengthForThickness(const Model& m, int16_t grade, float t) {
    const auto& row = m.material.MaterialData[static_cast<size_t>(grade)];
    const float twoSteps = t <= 40.0f ? row[1] : row[2];
    if (m.comb.AnnexIndex != kAnnexProductStandardFy) return twoSteps;
    float last = 0;
    for (int i = 0; i < kMaxYieldSteps; ++i) {
        const float limit = row[static_cast<size_t>(kFirstStepColumn + 2 * i)];
        if (!(limit > 0.0f)) break;
        last = row[static_cast<size_t>(kFirstStepColumn + 2 * i + 1)];
        if (t <= limit) return last;
    }
    if (last == 0.0f) return twoSteps;  // a grade without steps
    // Thicker than the last step the file lists: fy only falls with thickness in the product
    // standards, so the last step's value bounds it from above; the two columns may be lower.
    return twoSteps > 0.0f && twoSteps < last ? twoSteps : last;
}

void ApplySteelGrade(Model& m, int16_t grade) {
    Material& mat = m.material;
    if (grade >= 0 && grade < mat.MaterialCount && grade < kMaterialRows)
        mat.Fy = YieldStrengthForThickness(m, grade, m.geom.SecTmax);
    // eta follows fy under most annexes: the calculation that uses this fy uses its eta too.
    SetupBas::ApplyFyDependentDefaults(m);
    // A typed fy or a gammaM0 beyond its box (from a file) derives nothing: opening the file
    // must not fail here, and the calculation refuses the value with its limit before any
    // step reads fyd or epsilon.
    const bool fyBeyond =
        input_limits::TypedYieldStrength(mat) && !input_limits::Within(mat.Fy, input_limits::kYieldStrength);
    if (fyBeyond || !input_limits::Within(m.comb.GammaM0, input_limits::kGammaM0)) {
        mat.Fyd = mat.Epsilon = 0;
        vb::FormatTo(m.display->velkona.ifyk, mat.Fy, "#000");
        return;
    }
    mat.Fyd = vb::ToSingle(vb::Div(static_cast<double>(mat.Fy), m.comb.GammaM0, "Partial factor gammaM0 must be greater than 0. "));
    mat.Epsilon = vb::ToSingle(vb::Sqr(vb::Div(235.0, static_cast<double>(mat.Fy), "Yield strength is 0. ")));
    vb::FormatTo(m.display->velkona.ifyk, mat.Fy, "#000");
}

}  // namespace velkona::velkonabas
