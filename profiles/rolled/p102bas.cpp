// The British joists: one British I series with taper-flange tips in the figure.
#include "model/display/display.h"
#include "model/material.h"
#include "profiles/rolled/british_i_shared.h"
#include "profiles/rolled/rolled_i.h"
#include "profiles/rolled/rolled_i_shared.h"

namespace velkona::p102bas {

namespace {
using namespace british_i;
const BritishSeries kJ{"J ", "J", "j.dat", table_rows::J - 1};
}  // namespace

void SelectProfile(Model& m) {
    CopyBritishRow(m, rolled_i::ListedRow(m.tables.TabJ, m.profile.RowJ, kJ.lastListed, kJ.name), kJ);
    rolled_i::DeriveIValues(m);
    auto& g = m.geom;
    g.SecC = g.SecB / 2;
    velkonabas::ApplySteelGrade(m, m.material.SteelGrade);
    rolled_i::IOutline(m, g.SecH, g.SecB, g.SecTw, g.SecTf, g.SecR, 0.6f * g.SecTf);
}

std::vector<std::string> FillList(const Model& m) { return BritishList(m.tables.TabJ, kJ); }

void ShowDimensions(Model& m) { BritishDimensions(m, m.display->P102); }

}  // namespace velkona::p102bas
