// The class 4 effective section of the single-symmetric welded I by the effective widths of
// its plates: outstand flanges and the web as an internal part between the welds (flat depth
// d). The neutral axis moves once for the compressed flange and once for the web.
#include <cmath>

#include "design/shift_moment.h"
#include "model/vberror.h"
#include "profiles/welded/welded_i.h"

namespace velkona::p22bas {

namespace {

// Reduction factor of an outstand, at most 1.
double Outstand(double ct, double eps, double k) {
    const double lp = ct / (28.4 * eps * std::sqrt(k));
    if (!(lp > 0.748)) return 1;
    return std::min(1.0, (lp - 0.188) / (lp * lp));
}

struct BentWeb {
    double area, inertia, centroid;  // from the compressed edge of the section
};

// One side in compression. Depths are measured from the compressed edge: `far` is the
// distance of the gross centroid from it, tf, c and rho those of the compressed flange.
BentWeb Bending(const Model& m, double far, double tf, double c, double rhoF) {
    const auto& g = m.geom;
    const auto& p = m.props;
    const double A = p.Area, d = g.SecD, tw = g.SecTw, a = g.SecR, eps = m.material.Epsilon;
    const double lostF = (1 - rhoF) * c * tf;  // each of the two outstands
    double A1 = A - 2 * lostF;
    const double z1 = vb::Div(far * A - lostF * tf, A1);
    // The compressed part of d above the moved axis, at least 1 mm.
    double bc = z1 - tf - a;
    if (bc < 0) bc = 1;
    const double psi = -vb::Div(d - bc, bc);
    double k;
    if (psi > 0) k = 8.2 / (1.05 + psi);
    else if (psi >= -1) k = 7.81 - 6.29 * psi + 9.78 * psi * psi;
    else k = 5.98 * (1 - psi) * (1 - psi);
    const double lp = vb::Div(d / tw, 28.4 * eps * std::sqrt(k));
    double rho = 1;
    if (lp > 0.5 + std::sqrt(0.085 - 0.055 * psi)) rho = std::min(1.0, (lp - 0.055 * (3 + psi)) / (lp * lp));
    if (m.comb.WebBuckling) rho = 1;
    // The ineffective zone of the web: with a tension part (psi < 0) 0.6 of the effective
    // width of bc next to the axis; wholly compressed, the internal-element rule over d with
    // be1 = 2 beff/(5 - psi) at the compressed end.
    double hole, zh;
    if (psi < 0) {
        hole = (1 - rho) * bc;
        zh = z1 - 0.6 * rho * bc - hole / 2;
    } else {
        const double psiD = psi > 1 ? 1 : psi;
        const double beff = rho * d;
        hole = d - beff;
        zh = tf + a + 2 * beff / (5 - psiD) + hole / 2;
    }
    A1 -= hole * tw;
    const double z2 = vb::Div(far * A - hole * tw * zh - lostF * tf, A1);
    double I = far * far * A + p.Iy - tw * hole * hole * hole / 12 - hole * tw * zh * zh -
               2 * lostF * tf * tf / 12 - 2 * lostF * (tf / 2) * (tf / 2);
    I -= A1 * z2 * z2;
    return {A1, I, z2};
}

// Reduction factors in uniform compression: the flanges' outstands and the web.
struct InCompression {
    double top, bot, web;
};

InCompression CompressionReductions(const Model& m) {
    const auto& g = m.geom;
    const double eps = m.material.Epsilon;
    const double c1t = vb::Div(g.FlangeCTop, g.SecTf1), c2t = vb::Div(g.FlangeCBot, g.SecTf2);
    InCompression r{Outstand(c1t, eps, 0.43), Outstand(c2t, eps, 0.43), 1.0};
    if (m.comb.FlangeBuckling) r.top = r.bot = 1;
    const double lw = vb::Div(g.SecD / g.SecTw, 28.4 * eps * 2.0);
    if (lw > 0.673 && !m.comb.WebBuckling) r.web = std::min(1.0, (lw - 0.22) / (lw * lw));
    return r;
}

}  // namespace

double CompressionShift(const Model& m) {
    const auto& g = m.geom;
    const auto& p = m.props;
    const InCompression r = CompressionReductions(m);
    // The parts lost: the flanges' outstands at their mid-planes, the web's middle band of d
    // (both ends of a uniformly compressed internal part keep half the effective width).
    // Heights upward; the shift downward is positive.
    return -CentroidShift(p.Area, p.EzElastic,
                          {{2 * (1 - r.top) * g.FlangeCTop * g.SecTf1, double(g.SecH) - g.SecTf1 / 2.0},
                           {2 * (1 - r.bot) * g.FlangeCBot * g.SecTf2, g.SecTf2 / 2.0},
                           {(1 - r.web) * g.SecD * g.SecTw, double(g.SecTf2) + g.SecR + g.SecD / 2.0}});
}

void CalcEffective(Model& m) {
    const auto& g = m.geom;
    auto& p = m.props;
    const double eps = m.material.Epsilon;
    const InCompression r = CompressionReductions(m);
    const double rTop = r.top, rBot = r.bot, rw = r.web;
    const double c1t = vb::Div(g.FlangeCTop, g.SecTf1), c2t = vb::Div(g.FlangeCBot, g.SecTf2);
    p.Aeff = vb::ToSingle(p.Area - 2 * (1 - rTop) * g.FlangeCTop * g.SecTf1 - 2 * (1 - rBot) * g.FlangeCBot * g.SecTf2 -
                          (1 - rw) * g.SecD * g.SecTw);

    const double h = g.SecH, ez = p.EzElastic;
    const BentWeb top = Bending(m, h - ez, g.SecTf1, g.FlangeCTop, rTop);
    p.WeffyTopTop = vb::ToSingle(vb::Div(top.inertia, top.centroid));
    p.WeffyBotTop = vb::ToSingle(vb::Div(top.inertia, h - top.centroid));
    const BentWeb bot = Bending(m, ez, g.SecTf2, g.FlangeCBot, rBot);
    p.WeffyBotBot = vb::ToSingle(vb::Div(bot.inertia, bot.centroid));
    p.WeffyTopBot = vb::ToSingle(vb::Div(bot.inertia, h - bot.centroid));

    // About z: each flange an outstand with its tip compressed and zero stress at the web.
    double r1 = Outstand(c1t, eps, 0.57), r2 = Outstand(c2t, eps, 0.57);
    if (m.comb.FlangeBuckling) r1 = r2 = 1;
    const double b1 = g.SecB1 - (1 - r1) * g.FlangeCTop, b2 = g.SecB2 - (1 - r2) * g.FlangeCBot;
    const double iz = (g.SecTf1 * b1 * b1 * b1 + g.SecTf2 * b2 * b2 * b2) / 12;
    p.Weffz = vb::ToSingle(vb::Div(iz, (b1 > b2 ? b1 : b2) / 2));
}

}  // namespace velkona::p22bas
