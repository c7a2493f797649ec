#include "model/material.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "model/fileio.h"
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

void ApplySteelGrade(Model& m, int16_t grade) {
    Material& mat = m.material;
    if (grade >= 0 && grade < mat.MaterialCount && grade < kMaterialRows) {
        const auto row = static_cast<size_t>(grade);
        mat.Fy = m.geom.SecTmax <= 40.0f ? mat.MaterialData[row][1] : mat.MaterialData[row][2];
    }
    // eta follows fy under most annexes: the calculation that uses this fy uses its eta too.
    SetupBas::ApplyFyDependentDefaults(m);
    mat.Fyd = vb::ToSingle(vb::Div(static_cast<double>(mat.Fy), m.comb.GammaM0, "Yield strength or gamma M0 is 0. "));
    mat.Epsilon = vb::ToSingle(vb::Sqr(vb::Div(235.0, static_cast<double>(mat.Fy), "Yield strength is 0. ")));
    m.display.VelkonaIfyk = vb::Format(mat.Fy, "#000");
}

}  // namespace velkona::velkonabas
