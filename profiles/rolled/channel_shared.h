#pragma once
// What the rolled channel families share: the values every channel derives from its
// dimensions and the 13-point channel outline of the section figure.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "model/display/profile_dialog.h"
#include "model/model.h"
#include "model/vbformat.h"

namespace velkona::channel {

// IzDeflection = Iz; the web height between the flanges hw = h - 2tf, the flat web depth
// d = h - 2(tf + r), the flange outstand beyond the root fillet c = b - tw - r and the
// governing thickness. The shear areas of the rolled I sections are not written: the
// resistances take a channel's shear areas from its dimensions.
void DeriveChannelValues(Model& m);

// h, b, tw, tf and r from columns 1 to 5 of a continental channel table (UPE, UNP).
template <std::size_t Cols>
void CopyDimensions(Model& m, const std::array<float, Cols>& c) {
    static_assert(Cols > 5);
    auto& g = m.geom;
    g.SecH = c[1];
    g.SecB = c[2];
    g.SecTw = c[3];
    g.SecTf = c[4];
    g.SecR = c[5];
}

// Wel,z = Iz / (b - ys): the flange tips are the fibres farthest from the z axis.
void ElasticModulusZ(Model& m);

// The closed 13-point outline with the back of the web on x = 0, the flanges pointing to
// x = b and y up from the underside; each root fillet through one middle point 0.3 r from
// both faces. `tip` is the flange thickness drawn at the tips (tf, or 0.6 tf for taper
// flanges). The z axis of the figure lies ys from the back of the web.
void ChannelOutline(Model& m, float tip);

// The dimension labels that the UPE and UNP dialogs share: h and b as "##0"; tw, tf, ys (et)
// and ym (es) as "##0.0"; each followed by " mm".
void ContinentalDimensions(const Model& m, ProfileDialogDisplay& d);

// The size list of a continental series: the series text followed at once by h (column 1)
// in its shortest form, rows 0..lastListed ("UPE80").
template <std::size_t Rows, std::size_t Cols>
std::vector<std::string> HeightList(const char* text, const std::array<std::array<float, Cols>, Rows>& table,
                                    int lastListed) {
    std::vector<std::string> list;
    for (int row = 0; row <= lastListed && static_cast<std::size_t>(row) < Rows; ++row)
        list.push_back(text + vb::SingleText(table[static_cast<std::size_t>(row)][1]));
    return list;
}

}  // namespace velkona::channel
