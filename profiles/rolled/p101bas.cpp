// The British universal beams, columns and bearing piles (one dialog, three series). Their
// tables carry every property, the mass and the painting surface; the family copies them and
// derives only what the design core needs.
#include "model/display/display.h"
#include "model/material.h"
#include "model/vbformat.h"
#include "profiles/rolled/british_i_shared.h"
#include "profiles/rolled/rolled_i.h"
#include "profiles/rolled/rolled_i_shared.h"

namespace velkona {

namespace {

using namespace british_i;

const BritishSeries kUB{"UB ", "UB", "ub.dat", table_rows::UB - 1};
const BritishSeries kUC{"UC ", "UC", "uc.dat", table_rows::UC - 1};
const BritishSeries kUBP{"UBP ", "UBP", "ubp.dat", table_rows::UBPListed - 1};

// The series selector of the UB/UC/UBP dialog; any other value ends the calculation, since
// the section would otherwise be whatever the previous calculation left.
int16_t CheckedSeries(const Model& m) {
    const int16_t series = m.profile.BritishISeries;
    if (series < 1 || series > 3)
        throw vb::VbError(vb::kSubscriptOutOfRange,
                          "British profile series " + std::to_string(series) + " is not UB, UC or UBP. ");
    return series;
}

}  // namespace

namespace p101bas {

void SelectProfile(Model& m) {
    const auto& t = m.tables;
    const auto& s = m.profile;
    switch (CheckedSeries(m)) {
    case 1: CopyBritishRow(m, rolled_i::ListedRow(t.TabUB, s.RowUB, kUB.lastListed, kUB.name), kUB); break;
    case 2: CopyBritishRow(m, rolled_i::ListedRow(t.TabUC, s.RowUC, kUC.lastListed, kUC.name), kUC); break;
    default: CopyBritishRow(m, rolled_i::ListedRow(t.TabUBP, s.RowUBP, kUBP.lastListed, kUBP.name), kUBP); break;
    }
    rolled_i::DeriveIValues(m);
    // The flange outstand beyond the web and the root fillets, as EN 1993-1-1 Table 5.2
    // defines it for rolled sections (the half flange width would misclassify them).
    auto& g = m.geom;
    g.SecC = vb::ToSingle((double(g.SecB) - g.SecTw - 2.0 * g.SecR) / 2);
    velkonabas::ApplySteelGrade(m, m.material.SteelGrade);
    rolled_i::IOutline(m, g.SecH, g.SecB, g.SecTw, g.SecTf, g.SecR, g.SecTf);
}

std::vector<std::string> FillList(const Model& m) {
    const auto& t = m.tables;
    switch (m.profile.BritishISeries) {
    case 1: return BritishList(t.TabUB, kUB);
    case 2: return BritishList(t.TabUC, kUC);
    case 3: return BritishList(t.TabUBP, kUBP);
    default: return {};
    }
}

void ShowDimensions(Model& m) {
    auto& d = m.display->P101;
    BritishDimensions(m, d);
    const auto& s = m.profile;
    switch (s.BritishISeries) {
    case 1: d.SeriesOption = 1; d.CboIndex = s.RowUB; break;
    case 2: d.SeriesOption = 2; d.CboIndex = s.RowUC; break;
    case 3: d.SeriesOption = 3; d.CboIndex = s.RowUBP; break;
    default: break;
    }
}

}  // namespace p101bas


}  // namespace velkona
