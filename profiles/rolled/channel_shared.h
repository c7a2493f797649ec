#pragma once
// What the rolled channel families share: the values every channel derives from its
// dimensions and the 13-point channel outline of the section figure.
#include "model/model.h"

namespace velkona::channel {

// IzDeflection = Iz; the web height between the flanges hw = h - 2tf, the flat web depth
// d = h - 2(tf + r), the flange outstand beyond the root fillet c = b - tw - r and the
// governing thickness. The shear areas of the rolled I sections are not written: the
// resistances take a channel's shear areas from its dimensions.
void DeriveChannelValues(Model& m);

// Wel,z = Iz / (b - ys): the flange tips are the fibres farthest from the z axis.
void ElasticModulusZ(Model& m);

// The closed 13-point outline with the back of the web on x = 0, the flanges pointing to
// x = b and y up from the underside; each root fillet through one middle point 0.3 r from
// both faces. `tip` is the flange thickness drawn at the tips (tf, or 0.6 tf for taper
// flanges). The z axis of the figure lies ys from the back of the web.
void ChannelOutline(Model& m, float tip);

}  // namespace velkona::channel
