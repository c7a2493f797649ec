// Classification of the single-symmetric welded I by EN 1993-1-1 Table 5.2: the web as an
// internal part, each flange as an outstand. The flanges differ, so which flange is
// compressed and how much of the web is compressed follow from the sign of My and from the
// axial force.
#include <algorithm>
#include <cmath>

#include "design/isection.h"
#include "model/vberror.h"
#include "profiles/welded/welded_i.h"

namespace velkona::p22bas {

namespace {

using isection::ByLimits;

// An outstand flange in uniform compression.
int16_t OutstandInCompression(double ct, double eps) { return ByLimits(ct, 9 * eps, 10 * eps, 14 * eps); }

double Slenderness(const Model& m, bool top) {
    const auto& g = m.geom;
    return top ? vb::Div(g.FlangeCTop, g.SecTf1) : vb::Div(g.FlangeCBot, g.SecTf2);
}

// The more slender flange: the top one only when its c/t is strictly larger.
double MoreSlenderFlange(const Model& m) {
    const double top = Slenderness(m, true), bot = Slenderness(m, false);
    return top > bot ? top : bot;
}

int16_t WebInCompression(const Model& m) {
    const double eps = m.material.Epsilon;
    return ByLimits(vb::Div(m.geom.SecD, m.geom.SecTw), 33 * eps, 38 * eps, 42 * eps);
}

}  // namespace

int16_t ClassifyY(const Model& m, float N, float M) {
    const auto& g = m.geom;
    const auto& p = m.props;
    const double eps = m.material.Epsilon, fy = m.material.Fy;
    if (M == 0) {
        if (N <= 0) return 1;
        return std::max(WebInCompression(m), OutstandInCompression(MoreSlenderFlange(m), eps));
    }
    const double h = g.SecH, a = g.SecR, tf1 = g.SecTf1, tf2 = g.SecTf2, ez = p.EzElastic;
    const double d = g.SecD, tw = g.SecTw;
    // Elastic stresses, tension positive, at the ends of d and at the flanges' mid-planes.
    const double sN = vb::Div(N * 1000.0, p.Area);
    const auto stress = [&](double z) { return -vb::Div(M * 1e6, p.Iy) * (z - ez) - sN; };
    const double sTop = stress(h - tf1 - a), sBot = stress(tf2 + a);

    int16_t web = 1;
    const double sc = M > 0 ? sTop : sBot;  // the end that bending compresses
    const double so = M > 0 ? sBot : sTop;
    // Compressed length of d in pure bending, from the plastic axis, then the axial band.
    const double bent = M > 0 ? (h - tf1 - a) - p.EzPlastic : p.EzPlastic - (tf2 + a);
    const double alpha =
        std::min(1.0, (std::clamp(bent, 0.0, d) + vb::Div(N * 1000.0, 2 * tw * fy)) / d);
    if (alpha > 0 && std::min(sc, so) < 0) {
        const double dtw = d / tw;
        const double psi = sc < 0 ? so / sc : sc / so;  // the more compressed end carries sigma_1
        double l1, l2;
        if (alpha > 0.5) {
            l1 = 396 * eps / (13 * alpha - 1);
            l2 = 456 * eps / (13 * alpha - 1);
        } else {
            l1 = 36 * eps / alpha;
            l2 = 41.5 * eps / alpha;
        }
        const double l3 = psi > -1 ? 42 * eps / (0.67 + 0.33 * psi) : 62 * eps * (1 - psi) * std::sqrt(-psi);
        web = ByLimits(dtw, l1, l2, l3);
    }
    // Every flange the stresses compress, the one bending compresses first among them.
    int16_t flange = 1;
    if (stress(h - tf1 / 2) < 0) flange = std::max(flange, OutstandInCompression(Slenderness(m, true), eps));
    if (stress(tf2 / 2) < 0) flange = std::max(flange, OutstandInCompression(Slenderness(m, false), eps));
    return std::max(web, flange);
}

int16_t ClassifyZ(const Model& m, float N, float M) {
    const double eps = m.material.Epsilon;
    if (M == 0) {
        if (N <= 0) return 1;
        return std::max(WebInCompression(m), OutstandInCompression(MoreSlenderFlange(m), eps));
    }
    // Bending about z: the web on the neutral axis; the flange tip compressed, zero stress at
    // the web (k_sigma = 0.57 for psi = 0).
    const int16_t bending = ByLimits(MoreSlenderFlange(m), 9 * eps, 10 * eps, 21 * eps * std::sqrt(0.57));
    if (N > 0) return std::max(bending, ClassifyZ(m, N, 0));
    return bending;
}

}  // namespace velkona::p22bas
