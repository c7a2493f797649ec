#pragma once
// An I or channel section typed from catalogue values, as a rolled or welded family leaves it
// in the Model, with γM0 = γM1 = 1.0, η = 1.2 and the utilisation limit 1.0.
#include <cmath>

#include "model/model.h"

namespace velkona::testing {

struct CatalogueI {
    int16_t code;
    float h, b, tw, tf, r;  // mm
    float A;                // mm²
    float Iy, Iz;           // mm⁴
    float Wely, Welz, Wply, Wplz;  // mm³
};

inline void TypeSection(Model& m, const CatalogueI& s, float fy) {
    m.profile.ProfileType = s.code;
    auto& g = m.geom;
    g.SecH = s.h;
    g.SecB = s.b;
    g.SecTw = s.tw;
    g.SecTf = s.tf;
    g.SecR = s.r;
    // Table 5.2 of EN 1993-1-1: web depth between the fillets, flange outstand from the fillet.
    g.SecHw = s.h - 2 * s.tf;
    g.SecD = s.h - 2 * s.tf - 2 * s.r;
    g.SecC = (s.b - s.tw - 2 * s.r) / 2;
    auto& p = m.props;
    p.Area = s.A;
    p.Iy = s.Iy;
    p.Iz = s.Iz;
    p.Wely = s.Wely;
    p.Welz = s.Welz;
    p.Wply = s.Wply;
    p.Wplz = s.Wplz;
    m.material.Fy = fy;
    m.material.Epsilon = static_cast<float>(std::sqrt(235.0 / fy));
    m.comb.GammaM0 = 1.0;
    m.comb.GammaM1 = 1.0f;
    m.comb.Eta = 1.2f;
    m.comb.IRLimit = 1.0f;
    m.member.MemberLength = 5.0f;
}

// Catalogue values (EN 10365 / SCI tables).
inline const CatalogueI kIPE300{4, 300, 150, 7.1f, 10.7f, 15, 5381, 83560000, 6038000, 557100, 80500, 628400, 125200};
inline const CatalogueI kHEA200{1, 190, 200, 6.5f, 10, 18, 5383, 36920000, 13360000, 388600, 133600, 429500, 203800};
inline const CatalogueI kHEA280{1, 270, 280, 8, 13, 24, 9726, 136700000, 47630000, 1013000, 340200, 1112000, 518100};
inline const CatalogueI kUBP356x368x174{101,   361.4f, 378.5f, 20.3f, 20.4f, 15.2f, 22100, 510000000,
                                        185000000, 2820000, 976000, 3190000, 1500000};

}  // namespace velkona::testing
