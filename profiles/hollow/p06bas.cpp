// The design core of closed rectangular sections: classes, effective section, resistances,
// shear buckling and the section and member checks.
#include <algorithm>
#include <cmath>

#include "design/cmember.h"
#include "design/isection.h"
#include "design/shear_reduction.h"
#include "model/profile_type.h"
#include "model/vberror.h"
#include "profiles/hollow/hollow.h"

namespace velkona::p06bas {

namespace {

float F(double x) { return vb::ToSingle(x); }

// The walls of one bending axis: `grad` carry the stress gradient, `flat` the uniform stress.
struct Wall {
    double c, t;  // flat width and thickness
};

int16_t ByLimits(double ct, double l1, double l2, double l3) {
    if (ct <= l1) return 1;
    if (ct <= l2) return 2;
    if (ct <= l3) return 3;
    return 4;
}

// Internal parts of Table 5.2 in uniform compression.
int16_t UniformClass(double ct, double eps) { return ByLimits(ct, 33 * eps, 38 * eps, 42 * eps); }

// Class of the walls of one axis. The plastic neutral axis of the two walls with the
// gradient (flat width c each) gives the compressed fraction alpha of their flat width; the
// elastic stresses at the ends of the flat width give psi.
int16_t Classify(Model& m, float N, float M, Wall grad, Wall flat, double I) {
    const double eps = m.material.Epsilon, fy = m.material.Fy;
    const double area = m.props.Area;
    const double sigmaM = std::fabs(vb::Div(double(M) * 1e6, I, "Second moment of area is 0. ") * grad.c / 2);
    const double sigmaN = vb::Div(double(N) * 1000, area, "Section area is 0. ");
    const double s1 = sigmaN + sigmaM, s2 = sigmaN - sigmaM;
    const double ct = vb::Div(grad.c, grad.t, "Wall thickness is 0. ");

    int16_t gradClass = 1;
    if (M == 0) {
        gradClass = N > 0 ? UniformClass(ct, eps) : int16_t{1};
    } else if (N == 0) {
        gradClass = ByLimits(ct, 72 * eps, 83 * eps, 124 * eps);
    } else if (s1 > 0) {
        const double r = vb::Div(std::fabs(double(N)) * 1000, 2 * grad.c * grad.t * fy, "Wall area is 0. ");
        const double alpha = N > 0 ? 0.5 * (1 + std::min(r, 1.0)) : 0.5 * (1 - r);
        if (alpha > 0) {
            const double psi = vb::Div(s2, s1);
            const double l3 = psi > -1 ? 42 * eps / (0.67 + 0.33 * psi) : 62 * eps * (1 - psi) * std::sqrt(-psi);
            if (alpha > 0.5)
                gradClass = ByLimits(ct, 396 * eps / (13 * alpha - 1), 456 * eps / (13 * alpha - 1), l3);
            else
                gradClass = ByLimits(ct, 36 * eps / alpha, 41.5 * eps / alpha, l3);
        }
    }
    const int16_t flatClass =
        s1 <= 0 ? int16_t{1} : UniformClass(vb::Div(flat.c, flat.t, "Wall thickness is 0. "), eps);
    return std::max(gradClass, flatClass);
}

Wall HWall(const Model& m) { return {m.geom.SecD, m.geom.SecTw}; }
Wall BWall(const Model& m) { return {m.geom.SecC, m.geom.SecTf}; }

// Reduction factor of an internal wall in uniform compression (k_sigma = 4).
double UniformRho(double c, double t, double eps) {
    const double lp = vb::Div(c / t, 28.4 * eps * 2, "Wall thickness is 0. ");
    return lp <= 0.673 ? 1.0 : (lp - 0.22) / (lp * lp);
}

// Effective modulus for the compressed face of one bending axis (EN 1993-1-5 4.3, 4.4): depth
// h, gross I; the compressed wall `comp` with factor rhoF, its mid-plane `compAt` from the
// compressed face (the box's webs stand in by the overhang); the two walls with the gradient
// `web`, whose flat width lies in the middle of the depth. The gradient walls' psi follows from
// the section with the reduced compressed wall and their gross area (4.4(3)).
double EffectiveModulus(double area, double h, double I, Wall comp, double compAt, double rhoF, Wall web, bool webOff,
                        double eps) {
    const double lostArea = comp.c * (1 - rhoF) * comp.t;
    const double a1 = area - lostArea;
    const double z1 = vb::Div(area * h / 2 - lostArea * compAt, a1, "Effective area is 0. ");
    // Compressed length of the gradient walls' flat width, which starts (h - c)/2 from the face.
    const double start = (h - web.c) / 2;
    const double x = z1 - start;
    const double psi = vb::Div(x - web.c, x, "Compressed wall length is 0. ");
    double k;
    if (psi >= 0)
        k = 8.2 / (1.05 + psi);
    else if (psi < -1)
        k = 5.98 * (1 - psi) * (1 - psi);
    else
        k = 7.81 - 6.29 * psi + 9.78 * psi * psi;
    const double lp = vb::Div(web.c / web.t, 28.4 * eps * std::sqrt(k));
    double rhoW = 1;
    const char* beyond = "Effective section: the reduced compressed wall reaches past the neutral axis; "
                         "the walls are too thick for the depth: enlarge h or thin the walls. ";
    if (!webOff && lp > 0.5 + vb::Sqr(0.085 - 0.055 * psi, beyond))
        rhoW = std::min(1.0, (lp - 0.055 * (3 + psi)) / (lp * lp));
    // Table 4.1: the compressed width bc (the whole flat width while psi >= 0) keeps be1 at its
    // compressed edge and be2 at its other end; the width L between them is lost.
    const double bc = psi >= 0 ? web.c : x;
    const double beff = rhoW * bc;
    const double be1 = psi >= 0 ? 2 / (5 - psi) * beff : 0.4 * beff;
    const double L = bc - beff;
    const double zL = start + be1 + L / 2;
    const double lostWebs = 2 * web.t * L;
    const double a2 = a1 - lostWebs;
    const double z2 = vb::Div(area * h / 2 - lostWebs * zL - lostArea * compAt, a2, "Effective area is 0. ");
    // Second moments about the compressed face, less the lost parts' own and their offsets.
    const double i0 = I + area * h * h / 4 - (2 * web.t * L * L * L / 12 + lostWebs * zL * zL) -
                      (lostArea * comp.t * comp.t / 12 + lostArea * compAt * compAt);
    return vb::Finite(vb::Div(i0 - a2 * z2 * z2, z2, "Effective section is empty. "));
}

bool IsBox(const Model& m) { return m.profile.ProfileType == kBox; }

// Shear areas: a hollow section by 6.2.6(3), the box by its walls.
double AreaZ(const Model& m) {
    const auto& g = m.geom;
    return IsBox(m) ? 2.0 * g.SecHw * g.SecTw : vb::Div(double(m.props.Area) * g.SecH, double(g.SecB) + g.SecH);
}
double AreaY(const Model& m) {
    const auto& g = m.geom;
    return IsBox(m) ? 2.0 * g.SecBInner * g.SecTf : vb::Div(double(m.props.Area) * g.SecB, double(g.SecB) + g.SecH);
}

// The walls d x t are slender in shear: d/t >= 72 eps/eta, both in single precision.
bool SlenderInShear(double d, double t, double eps, double eta) {
    return F(vb::Div(d, t, "Wall thickness is 0. ")) >= F(vb::Div(72 * eps, eta, "Factor eta must be greater than 0. "));
}

// Shear resistance of two walls d x t with shear area av (kN), with shear buckling where the
// walls are slender and the stiffeners and end post of the member; `slender` tells which.
double WallShear(Model& m, double d, double t, double av, bool& slender) {
    const auto& dv = m.design;
    const double eps = m.material.Epsilon, fy = m.material.Fy;
    const double eta = isection::EtaValue(m);
    const double g0 = m.comb.GammaM0, g1 = m.comb.GammaM1;
    const double sqrt3 = std::sqrt(3.0);
    slender = SlenderInShear(d, t, eps, eta);
    if (!slender) return vb::Finite(vb::Div(av * fy, sqrt3 * g0, "Partial factor gammaM0 must be greater than 0. ") / 1000);
    double lw;
    if (dv.WebStiffenersUsed == 0) {
        lw = vb::Div(d, 86.4 * t * eps);
    } else {
        const double a = dv.StiffenerSpacingUsed;
        const double da = vb::Div(d, a, "Stiffener spacing must be greater than 0. ");
        const double k = F(a / d) >= 1 ? 5.34 + 4.00 * da * da : 4.00 + 5.34 * da * da;
        lw = vb::Div(d, 37.4 * t * eps * std::sqrt(k));
    }
    double chi;
    if (lw < 0.83 / eta)
        chi = eta;
    else if (dv.EndPostRigidUsed == 0 || lw < 1.08)
        chi = 0.83 / lw;
    else
        chi = 1.37 / (0.7 + lw);
    chi = F(chi);
    const double v = vb::Div(chi * av * fy, sqrt3 * g1, "Partial factor gammaM1 must be greater than 0. ") / 1000;
    const double cap = 2 * eta * fy * d * t / (sqrt3 * g1) / 1000;
    return vb::Finite(std::min(v, cap));
}

// The moment resistance of the class in SectionClass about one axis, less rho times the
// modulus of the two walls (d x t) that carry the shear.
double ShearReduced(const Model& m, double vEd, double vplRd, double d, double t, double plastic, double elastic,
                    double effective, float& wUsed, float wpl, float wel, float weff, double cap) {
    const double fyd = vb::Div(m.material.Fy, m.comb.GammaM0, "Partial factor gammaM0 must be greater than 0. ");
    const double rho = ShearRho(vEd, vplRd, "Shear resistance is 0. ");
    const int16_t cls = m.design.SectionClass;
    double r;
    if (cls <= 2 && !m.comb.ElasticCheck) {
        wUsed = wpl;
        r = ShearReducedResistance(plastic, rho, 2 * t * d * d / 4 * fyd / 1e6);
    } else if (cls == 4) {
        wUsed = weff;
        r = ShearReducedResistance(effective, rho, 2 * t * d * d / 6 * fyd / 1e6);
    } else {
        wUsed = wel;
        r = ShearReducedResistance(elastic, rho, 2 * t * d * d / 6 * fyd / 1e6);
    }
    return std::min(r, cap);
}

// 6.2.9.1(5): M(1 - n)/(1 - 0.5 a), never above M; a of the walls other than the bending webs.
double AxialReduced(const Model& m, double mv, double otherWalls) {
    const auto& d = m.design;
    const double n = std::fabs(vb::Div(m.analysis.NEd, d.NplRd, "Axial resistance is 0. "));
    const double area = m.props.Area;
    const double a = std::min(0.5, vb::Div(area - otherWalls, area, "Section area is 0. "));
    return std::min(mv, mv * (1 - n) / (1 - 0.5 * a));
}

// 6.2.9.1(6) for rectangular hollow sections: alpha = beta = 1.66/(1 - 1.13 n^2), at most 6.
void HollowExponents(Model& m) {
    auto& d = m.design;
    const double n = vb::Div(m.analysis.NEd, d.NplRd, "Axial resistance is 0. ");
    const double den = 1 - 1.13 * n * n;
    const double alpha = den <= 0 ? 6.0 : std::min(6.0, 1.66 / den);
    d.AlphaBiax = F(alpha);
    d.BetaBiax = d.AlphaBiax;
}

// The resistance of `cls` for bending without shear: plastic, elastic or effective (kNm).
double ClassResistance(const Model& m, int16_t cls, double plastic, double elastic, double effective) {
    if (cls <= 2 && !m.comb.ElasticCheck) return plastic;
    return cls == 4 ? effective : elastic;
}

}  // namespace

int16_t ClassifyY(Model& m, float N, float M) { return Classify(m, N, M, HWall(m), BWall(m), m.props.Iy); }
int16_t ClassifyZ(Model& m, float N, float M) { return Classify(m, N, M, BWall(m), HWall(m), m.props.Iz); }

void CalcEffective(Model& m) {
    const auto& g = m.geom;
    auto& p = m.props;
    const double eps = m.material.Epsilon;
    const bool flangeOff = m.comb.FlangeBuckling, webOff = m.comb.WebBuckling;
    const double rhoB = flangeOff ? 1.0 : UniformRho(g.SecC, g.SecTf, eps);
    const double rhoH = UniformRho(g.SecD, g.SecTw, eps);
    const double rhoHFlange = flangeOff ? 1.0 : rhoH;
    const double rhoHWeb = webOff ? 1.0 : rhoH;
    p.Aeff = F(p.Area - 2.0 * g.SecC * g.SecTf * (1 - rhoB) - 2.0 * g.SecD * g.SecTw * (1 - rhoHWeb));
    // About y the b-walls lie at the faces; about z the h-walls stand in by the box's overhang.
    p.Weffy = EffectiveModulus(p.Area, g.SecH, p.Iy, BWall(m), g.SecTf / 2.0, rhoB, HWall(m), webOff, eps);
    p.Weffz = F(EffectiveModulus(p.Area, g.SecB, p.Iz, HWall(m), g.SecOverhang + g.SecTw / 2.0, rhoHFlange, BWall(m),
                                 webOff, eps));
}

void CalcResistances(Model& m) {
    auto& g = m.geom;
    auto& p = m.props;
    auto& d = m.design;
    const double fy = m.material.Fy;
    const double fyd = vb::Div(fy, m.comb.GammaM0, "Partial factor gammaM0 must be greater than 0. ");
    const double m0m1 = vb::Div(m.comb.GammaM0, m.comb.GammaM1, "Partial factor gammaM1 must be greater than 0. ");

    isection::MomentResistances(m, fyd);

    d.ClassN = ClassifyY(m, 10, 0);
    d.ClassMy = ClassifyY(m, 0, 10);
    d.ClassMz = ClassifyZ(m, 0, 10);

    d.NplRd = vb::Finite(p.Area * fyd / 1000);
    d.NcRd = d.ClassN == 4 ? vb::Finite(p.Aeff * fyd / 1000) : d.NplRd;

    d.MyRd = ClassResistance(m, d.ClassMy, d.MplyRd, d.MelyRd, d.MeffyRd);
    p.WyUsed = d.MyRd == d.MplyRd ? p.Wply : d.MyRd == d.MeffyRd ? F(p.Weffy) : p.Wely;
    d.MzRd = F(ClassResistance(m, d.ClassMz, d.MplzRd, d.MelzRd, d.MeffzRd));
    p.WzUsed = d.MzRd == d.MplzRd ? p.Wplz : d.MzRd == d.MeffzRd ? p.Weffz : p.Welz;
    d.MyRkM1 = vb::Finite(d.MyRd * m0m1);
    d.MzRkM1 = vb::Finite(d.MzRd * m0m1);
    d.NRkM1 = vb::Finite(d.NcRd * m0m1);

    // Plastic shear resistances, with the unstiffened shear buckling of slender walls (a
    // non-rigid end post), for the reduction of the moments by shear (6.2.8).
    const double eps = m.material.Epsilon, eta = isection::EtaValue(m);
    const double sqrt3 = std::sqrt(3.0);
    auto plasticShear = [&](double dw, double t, double av) {
        if (!SlenderInShear(dw, t, eps, eta)) return vb::Finite(av * fyd / sqrt3 / 1000);
        const double lw = vb::Div(dw, 86.4 * t * eps);
        const double chi = F(lw < 0.83 / eta ? eta : 0.83 / lw);
        return vb::Finite(vb::Div(chi * av * fy, sqrt3 * m.comb.GammaM1) / 1000);
    };
    g.Avz = AreaZ(m);
    g.Avy = AreaY(m);
    d.VplzRd = plasticShear(g.SecHw, g.SecTw, g.Avz);
    d.VplyRd = plasticShear(g.SecBInner, g.SecTf, g.Avy);
    d.VplzRdNoBuckling = F(g.Avz * fyd / sqrt3 / 1000);
    p.ShearAreaZ = F(g.Avz);
    p.ShearAreaY = F(g.Avy);

    // The shear resistances shown with the section belong to it, not to an earlier run.
    ShearBucklingResistance(m);
}

void ShearReducedMomentY(Model& m) {
    auto& d = m.design;
    const auto& g = m.geom;
    auto& p = m.props;
    d.MVyRd = ShearReduced(m, d.VzEd, d.VplzRd, g.SecHw, g.SecTw, d.MplyRd, d.MelyRd, d.MeffyRd, p.WyUsed, p.Wply,
                           p.Wely, F(p.Weffy), d.MyRd);
}

void ShearReducedMomentZ(Model& m) {
    auto& d = m.design;
    const auto& g = m.geom;
    auto& p = m.props;
    d.MVzRd = ShearReduced(m, d.VyEd, d.VplyRd, g.SecBInner, g.SecTf, d.MplzRd, d.MelzRd, d.MeffzRd, p.WzUsed,
                           p.Wplz, p.Welz, p.Weffz, d.MzRd);
}

// aw = (A - 2 b tf)/A: what is left of the section without the b-walls; af likewise.
void AxialReducedMomentY(Model& m) {
    const auto& g = m.geom;
    m.design.MNyRd = AxialReduced(m, m.design.MVyRd, 2.0 * g.SecB * g.SecTf);
}

void AxialReducedMomentZ(Model& m) {
    const auto& g = m.geom;
    m.design.MNzRd = F(AxialReduced(m, m.design.MVzRd, 2.0 * g.SecH * g.SecTw));
}

void ShearBucklingResistance(Model& m) {
    auto& d = m.design;
    auto& g = m.geom;
    bool slenderH = false, slenderB = false;
    g.Avz = AreaZ(m);
    g.Avy = AreaY(m);
    d.VczRd = F(WallShear(m, g.SecHw, g.SecTw, g.Avz, slenderH));
    d.VcyRd = WallShear(m, g.SecBInner, g.SecTf, g.Avy, slenderB);
    d.ShearTextTail = slenderH ? " Support stiffener recommended)" : ")";
    if (m.comb.WebBuckling) {
        const double fyd = vb::Div(m.material.Fy, m.comb.GammaM0, "Partial factor gammaM0 must be greater than 0. ");
        d.VczRd = F(g.Avz * fyd / std::sqrt(3.0) / 1000);
        d.VcyRd = g.Avy * fyd / std::sqrt(3.0) / 1000;
    }
}

void SectionCheck(Model& m) {
    static constexpr isection::SectionCheckRoutines kClosedCore{
        ClassifyY, ClassifyZ, ShearReducedMomentY, ShearReducedMomentZ, AxialReducedMomentY, AxialReducedMomentZ,
        ShearBucklingResistance, HollowExponents};
    isection::SectionCheck(m, kClosedCore);
}

void BucklingCheck(Model& m) {
    // The bending terms take the resistance of the class that the member's N and M give
    // together when it is worse than the class in pure bending (6.3.3(2): the section's
    // resistances by its class under the acting forces).
    auto& d = m.design;
    const double nEd = m.analysis.NEd;
    const int16_t classMy = d.ClassMy, classMz = d.ClassMz;
    const double myRk = d.MyRkM1, mzRk = d.MzRkM1;
    const double m0m1 = vb::Div(m.comb.GammaM0, m.comb.GammaM1, "Partial factor gammaM1 must be greater than 0. ");
    if (nEd != 0 && m.analysis.MyEdMember != 0) {
        d.ClassMy = std::max(classMy, ClassifyY(m, F(nEd), F(std::fabs(m.analysis.MyEdMember))));
        d.MyRkM1 = ClassResistance(m, d.ClassMy, d.MplyRd, d.MelyRd, d.MeffyRd) * m0m1;
    }
    if (nEd != 0 && m.analysis.MzEdGov != 0) {
        d.ClassMz = std::max(classMz, ClassifyZ(m, F(nEd), F(m.analysis.MzEdGov)));
        d.MzRkM1 = ClassResistance(m, d.ClassMz, d.MplzRd, d.MelzRd, d.MeffzRd) * m0m1;
    }
    auto restore = [&] {
        d.ClassMy = classMy;
        d.ClassMz = classMz;
        d.MyRkM1 = myRk;
        d.MzRkM1 = mzRk;
    };
    try {
        isection::BucklingCheck(m, true);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

}  // namespace velkona::p06bas
