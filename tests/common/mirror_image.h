#pragma once
// The mirror image of a member on supports that are their own mirror image: every load at
// L - x (a partial load's ends and intensities exchanged, a point moment reversed, since the
// moment it adds from left to right is then passed from right to left) and the calculation
// points at L - x.
#include "model/model.h"

namespace velkona::testing {

inline Model MirrorImage(const Model& m) {
    Model u = m;
    const float L = u.member.MemberLength;
    Loads& l = u.loads;
    for (int i = 1; i <= 3; ++i) {
        l.PartialLoadX1[i] = L - m.loads.PartialLoadX2[i];
        l.PartialLoadX2[i] = L - m.loads.PartialLoadX1[i];
        l.PartialLoadQ1[i] = m.loads.PartialLoadQ2[i];
        l.PartialLoadQ2[i] = m.loads.PartialLoadQ1[i];
    }
    for (int i = 1; i <= 8; ++i) {
        l.PointLoadX[i] = L - l.PointLoadX[i];  // a row of value 0 places its stations too
        if (l.PointLoadIsMoment[i] != 0) l.PointLoad[i] = -l.PointLoad[i];
    }
    for (int i = 1; i <= 3; ++i) u.member.CalcPointX[i] = L - u.member.CalcPointX[i];
    return u;
}

}  // namespace velkona::testing
