// Classification (EN 1993-1-1 Table 5.2) and cross-section resistances of I and channel
// sections.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>

#include "design/isection.h"
#include "model/profile_type.h"
#include "model/vberror.h"

namespace velkona::isection {

int16_t ByLimits(float ratio, float lim1, float lim2, float lim3) {
    if (ratio <= lim1) return 1;
    if (ratio <= lim2) return 2;
    if (ratio <= lim3) return 3;
    return 4;
}

namespace {

float F(double x) { return vb::ToSingle(x); }

int16_t Worse(Model& m, int16_t web, int16_t flange) {
    m.design.ClassResult = web;
    m.design.ClassifyWork = flange;
    return std::max(web, flange);
}

}  // namespace

double EtaValue(const Model& m) {
    // η lies between 1.0 and 1.2: six decimals keep every typed value.
    return std::round(double(m.comb.Eta) * 1e6) / 1e6;
}

bool WebBucklesInShear(const Model& m) {
    const double hw = m.geom.SecHw, tw = m.geom.SecTw, eps = m.material.Epsilon;
    const float slenderness = F(vb::Div(hw, tw));
    const float limit = F(vb::Div(72 * eps, EtaValue(m), "Factor eta must be greater than 0. "));
    return slenderness > limit;
}

namespace {

bool Holds(const AxialClassParts* kept, float n) {
    return kept && kept->known && std::bit_cast<uint32_t>(kept->n) == std::bit_cast<uint32_t>(n);
}

// The flanges under compression and bending about y, which bending does not change.
int16_t CompressedFlangeY(const Model& m) {
    const double eps = m.material.Epsilon;
    const float ctf = F(vb::Div(m.geom.SecC, m.geom.SecTf));
    return ByLimits(ctf, F(9 * eps), F(10 * eps), F(14 * eps));
}

}  // namespace

int16_t ClassifyY(Model& m, float N, float M) { return ClassifyY(m, N, M, nullptr); }

int16_t ClassifyY(Model& m, float N, float M, AxialClassParts* kept) {
    const auto& g = m.geom;
    const auto& p = m.props;
    const double eps = m.material.Epsilon;
    const double fy = m.material.Fy;
    if (!(N > 0 && M != 0)) kept = nullptr;  // kept for compression and bending only
    if (Holds(kept, N)) {
        // As below, with what N gives taken from the kept parts.
        const float sM = F(std::fabs(vb::Div(M * 1e6, p.Iy) * (g.SecH / 2.0 - g.SecTf)));
        const float s1 = -sM - kept->sN;
        const float s2 = sM - kept->sN;
        const double psi = vb::Div(s2, s1);
        const int16_t web = ByLimits(kept->slenderness, kept->lim1, kept->lim2, F(vb::Div(42 * eps, 0.67 + 0.33 * psi)));
        int16_t flange = 1;
        if (s1 < 0) {
            if (kept->flange == 0) kept->flange = CompressedFlangeY(m);
            flange = kept->flange;
        }
        return Worse(m, web, flange);
    }

    // Stresses, compression negative: the more compressed web end carries s1.
    const float sN = F(vb::Div(N * 1000.0, p.Area));
    const float sM = F(std::fabs(vb::Div(M * 1e6, p.Iy) * (g.SecH / 2.0 - g.SecTf)));
    const float s1 = -sM - sN;
    const float s2 = sM - sN;
    const float dtw = F(vb::Div(g.SecD, g.SecTw));

    int16_t web = 1;
    if (N < 0 && M == 0) {
        web = 1;
    } else if (N > 0 && M == 0) {
        web = ByLimits(dtw, F(33 * eps), F(38 * eps), F(42 * eps));
    } else if (N == 0 && M > 0) {
        web = ByLimits(dtw, F(72 * eps), F(83 * eps), F(124 * eps));
    } else if (N > 0 || (N == 0 && M < 0)) {
        // Compression and bending: the plastic neutral axis from the axial force, the
        // stress ratio from the elastic stresses. alpha of Table 5.2 is the compressed share
        // of the web's flat length c = d: the axial force takes a band N/(tw fy) about the
        // centroid, so alpha = (d/2 + N/(2 tw fy))/d. Dividing by the clear depth hw instead
        // would understate alpha and raise the class limits.
        double a = vb::Div(N * 1000.0, double(g.SecD) * g.SecTw * fy);
        a = std::min(a, 1.0);
        const double alpha = (1 + a) / 2;
        const double psi = vb::Div(s2, s1);
        const double k = 13 * alpha - 1;
        const float lim1 = F(vb::Div(396 * eps, k)), lim2 = F(vb::Div(456 * eps, k));
        web = ByLimits(dtw, lim1, lim2, F(vb::Div(42 * eps, 0.67 + 0.33 * psi)));
        if (kept) *kept = {false, N, sN, dtw, lim1, lim2, 0, 0};  // known once the flange is through
    } else if (N < 0) {
        // Tension and bending: the tension band about the centroid leaves (d/2 - N/(2 tw fy))
        // of the flat length d in compression.
        const double a = vb::Div(std::fabs(double(N)) * 1000.0, double(g.SecD) * g.SecTw * fy);
        if (a >= 1 || s1 >= 0) {
            // The web is wholly in tension, plastically or already elastically: nothing in
            // it can buckle.
            web = 1;
        } else {
            const double alpha = (1 - a) / 2;
            const double psi = vb::Div(s2, s1);
            if (dtw <= F(vb::Div(36 * eps, alpha))) {
                web = 1;
            } else if (dtw <= F(vb::Div(41.5 * eps, alpha))) {
                web = 2;
            } else if (psi > -1 && dtw <= F(vb::Div(42 * eps, 0.67 + 0.33 * psi))) {
                web = 3;
            } else if (psi <= -1 && dtw <= F(62 * eps * (1 - psi) * vb::Sqr(-psi))) {
                web = 3;
            } else {
                web = 4;
            }
        }
    }  // N = 0 and M = 0: no stress, class 1.

    int16_t flange = 1;
    if (s1 < 0) flange = CompressedFlangeY(m);
    if (kept) {
        kept->known = true;
        if (s1 < 0) kept->flange = flange;
    }
    return Worse(m, web, flange);
}

int16_t ClassifyZ(Model& m, float N, float M) { return ClassifyZ(m, N, M, nullptr); }

int16_t ClassifyZ(Model& m, float N, float M, AxialClassParts* kept) {
    const auto& g = m.geom;
    const auto& p = m.props;
    const double eps = m.material.Epsilon;
    const double fy = m.material.Fy;
    if (!(N > 0 && M != 0)) kept = nullptr;  // kept for compression and bending only
    // The outstand's stress ratio and its buckling factor, tip compressed.
    auto ksigmaOf = [](float s1, float s2) {
        const double psi = (s1 == 0) ? 0.0 : vb::Div(s2, s1);
        return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    };
    if (Holds(kept, N)) {
        // As below, with what N gives taken from the kept parts.
        const float sMz = F(std::fabs(vb::Div(M * 1e6, p.Iz) * (g.SecB / 2.0)));
        const float s1 = -sMz - kept->sN;
        const double ksigma = ksigmaOf(s1, -kept->sN);
        const int16_t flange = ByLimits(kept->slenderness, F(9 * eps), F(10 * eps), F(21 * eps * vb::Sqr(ksigma)));
        return Worse(m, kept->web, flange);
    }

    // Stresses, compression negative: s1 at the compressed flange tips, s2 at the web side
    // of the outstand.
    const float sN = F(vb::Div(N * 1000.0, p.Area));
    const float sMz = F(std::fabs(vb::Div(M * 1e6, p.Iz) * (g.SecB / 2.0)));
    const float s1 = -sMz - sN;
    const float s2 = -sN;
    const double ksigma = ksigmaOf(s1, s2);
    const float ctf = F(vb::Div(g.SecC, g.SecTf));
    const float dtw = F(vb::Div(g.SecD, g.SecTw));
    const float web33 = F(33 * eps), web38 = F(38 * eps), web42 = F(42 * eps);

    int16_t web = 1, flange = 1;
    if (N < 0 && M == 0) {
        web = 1;
        flange = 1;
    } else if (N > 0 && M == 0) {
        flange = ByLimits(ctf, F(9 * eps), F(10 * eps), F(14 * eps));
        web = ByLimits(dtw, web33, web38, web42);
    } else if (N == 0 && M != 0) {
        web = 1;
        flange = ByLimits(ctf, F(9 * eps), F(10 * eps), F(21 * eps * std::sqrt(0.57)));
    } else if (N > 0) {
        flange = ByLimits(ctf, F(9 * eps), F(10 * eps), F(21 * eps * vb::Sqr(ksigma)));
        web = ByLimits(dtw, web33, web38, web42);  // the web is in uniform compression
        if (kept) *kept = {true, N, sN, ctf, 0, 0, web, 0};  // the flange's slenderness
    } else if (N < 0) {
        web = 1;
        const float lim3 = F(21 * eps * vb::Sqr(ksigma));
        // Tension beyond what the web carries plastically moves the plastic neutral axis
        // into the flanges.
        const double e = std::fabs(double(N)) * 1000.0 - double(g.SecHw) * g.SecTw * fy;
        if (s1 >= 0) {
            flange = 1;  // no compression anywhere in the flanges
        } else if (e > 1) {
            const double alphaF = vb::Div(g.SecB / 2.0 - vb::Div(e, 4.0 * g.SecTf * fy), g.SecC);
            if (alphaF <= 0) {
                flange = 1;  // the whole flange yields in tension
            } else if (alphaF > 1) {
                flange = ByLimits(ctf, F(9 * eps), F(10 * eps), lim3);
            } else {
                flange = ByLimits(ctf, F(9 * eps / alphaF), F(10 * eps / alphaF), lim3);
            }
        } else {
            // The web carries the tension: the flanges are classified as in bending.
            flange = ByLimits(ctf, F(9 * eps), F(10 * eps), lim3);
        }
    }
    return Worse(m, web, flange);
}

void MomentResistances(Model& m, double fyd) {
    const auto& p = m.props;
    auto& d = m.design;
    d.MplyRd = vb::Finite(p.Wply * fyd / 1e6);
    d.MelyRd = vb::Finite(p.Wely * fyd / 1e6);
    d.MeffyRd = vb::Finite(p.Weffy * fyd / 1e6);
    d.MplzRd = F(p.Wplz * fyd / 1e6);
    d.MelzRd = F(p.Welz * fyd / 1e6);
    d.MeffzRd = F(p.Weffz * fyd / 1e6);
}

void MzResistanceByClass(Model& m) {
    auto& p = m.props;
    auto& d = m.design;
    if (d.ClassMz <= 2 && !m.comb.ElasticCheck) {
        d.MzRd = d.MplzRd;
        p.WzUsed = p.Wplz;
    } else if (d.ClassMz == 4) {
        d.MzRd = d.MeffzRd;
        p.WzUsed = p.Weffz;
    } else {
        d.MzRd = d.MelzRd;
        p.WzUsed = p.Welz;
    }
}

void CalcResistances(Model& m) {
    auto& g = m.geom;
    auto& p = m.props;
    auto& d = m.design;
    const double fy = m.material.Fy;
    const double eps = m.material.Epsilon;
    const double g0 = m.comb.GammaM0;
    const double g1 = m.comb.GammaM1;
    const double eta = EtaValue(m);
    const double fyd = vb::Div(fy, g0, "Partial factor gammaM0 must be greater than 0. ");
    const double sqrt3 = std::sqrt(3.0);

    d.MfRd = vb::Finite(double(g.SecB) * g.SecTf * (g.SecH - g.SecTf) * fyd / 1e6);
    MomentResistances(m, fyd);

    d.ClassN = ClassifyY(m, 10, 0);
    d.ClassMy = ClassifyY(m, 0, 10);
    d.ClassMz = ClassifyZ(m, 0, 10);

    d.NplRd = vb::Finite(p.Area * fyd / 1000);
    d.NcRd = (d.ClassN == 4) ? vb::Finite(p.Aeff * fyd / 1000) : d.NplRd;

    const bool elastic = m.comb.ElasticCheck;
    if (d.ClassMy <= 2 && !elastic) {
        d.MyRd = d.MplyRd;
        p.WyUsed = p.Wply;
    } else if (d.ClassMy == 4) {
        d.MyRd = d.MeffyRd;
        p.WyUsed = F(p.Weffy);
    } else {
        d.MyRd = d.MelyRd;
        p.WyUsed = p.Wely;
    }
    MzResistanceByClass(m);

    const double m0m1 = vb::Div(g0, g1, "Partial factor gammaM1 must be greater than 0. ");
    d.MyRkM1 = vb::Finite(d.MyRd * m0m1);
    d.MzRkM1 = vb::Finite(d.MzRd * m0m1);
    d.NRkM1 = vb::Finite(d.NcRd * m0m1);

    // Shear for Vz. A slender web buckles in shear before it yields.
    const double hw = g.SecHw, tw = g.SecTw;
    if (WebBucklesInShear(m)) {
        g.Avz = hw * tw;
        const double lambdaW = vb::Div(hw, 86.4 * tw * eps);
        const double chiW = (F(lambdaW) < F(0.83 / eta)) ? eta : 0.83 / lambdaW;
        d.VplzRd = vb::Finite(vb::Div(chiW * fy * g.Avz, sqrt3 * g1) / 1000);
    } else {
        const double rolledFlanges = p.Area - 2.0 * g.SecB * g.SecTf;
        const int16_t code = m.profile.ProfileType;
        if (IsRolledI(code)) {
            g.Avz = std::max(rolledFlanges + (tw + 2.0 * g.SecR) * g.SecTf, eta * hw * tw);
        } else if (IsChannel(code)) {
            g.Avz = rolledFlanges + (tw + double(g.SecR)) * g.SecTf;
        } else {
            // Welded I, and any section without a rolled-shape rule: the web alone.
            g.Avz = eta * hw * tw;
        }
        d.VplzRd = vb::Finite(g.Avz * fyd / sqrt3 / 1000);
    }
    d.VplzRdNoBuckling = F(g.Avz * fyd / sqrt3 / 1000);

    g.Avy = 2.0 * g.SecB * g.SecTf;
    d.VplyRd = vb::Finite(g.Avy * fyd / sqrt3 / 1000);

    SectionShearResistance(m);
}

}  // namespace velkona::isection
