#pragma once
// What the rolled I and H families share: access to a table row with its checks, the values
// every I section derives from its dimensions, and the 21-point outline of the figure.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/model.h"
#include "model/vberror.h"

namespace velkona::rolled_i {

// The selected row `row` of a table whose list holds rows 0..lastListed. A row outside the
// list ends the calculation with a cause naming the series.
template <std::size_t Rows, std::size_t Cols>
const std::array<float, Cols>& ListedRow(const std::array<std::array<float, Cols>, Rows>& table, int16_t row,
                                         int lastListed, const std::string& series) {
    static_assert(Rows > 0);
    if (row < 0 || row > lastListed || static_cast<std::size_t>(row) >= Rows)
        throw vb::VbError(vb::kSubscriptOutOfRange,
                          "Profile " + series + ": no size number " + std::to_string(row) + " in the table. ");
    return table[static_cast<std::size_t>(row)];
}

// Ends the calculation with a cause when the dimensions of a row are not all positive: the
// table file was missing or damaged, so its rows hold zeros.
void RequireDimensions(float h, float b, float tw, float tf, float area, const std::string& series,
                       const char* fileName);

// IzDeflection, the shear areas 2 b tf and (h - 2tf) tw, the web height between the flanges
// hw, the flat web depth d = h - 2(r + tf) and the governing thickness; the flange outstand
// SecC is the family's own.
void DeriveIValues(Model& m);

// Wely = Iy / (h/2) and Welz = Iz / (b/2).
void ElasticModuli(Model& m);

// The closed 21-point outline of an I section, starting at the bottom left corner and running
// along the underside first; each root fillet through one middle point 0.3 r from both faces.
// `tip` is the thickness of the flange at its tips (tf, or 0.6 tf for taper flanges).
void IOutline(Model& m, float h, float b, float tw, float tf, float r, float tip);

}  // namespace velkona::rolled_i
