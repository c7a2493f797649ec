// Buckling curves, critical forces and flexural-buckling reduction factors (EN 1993-1-1
// 6.3.1 and Table 6.2), shared by every family's member check.
#include <algorithm>
#include <cmath>
#include <string>

#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/profile_type_table.h"
#include "model/vberror.h"

namespace velkona::CControl {

namespace {

// Table 6.2, rolled I sections. fy > 440 selects the S460 column; tf exactly 40 or 100 and
// h exactly 1.2 b take the row of the thinner or stockier section.
int16_t RolledICurve(const Model& m, bool aboutY) {
    const auto& g = m.geom;
    const bool s460 = m.material.Fy > 440.0f;
    const bool slender = g.SecH > static_cast<float>(1.2 * g.SecB);
    if (slender) {
        if (g.SecTf <= 40.0f) return s460 ? kCurveA0 : (aboutY ? kCurveA : kCurveB);
        return s460 ? kCurveA : (aboutY ? kCurveB : kCurveC);
    }
    if (g.SecTf <= 100.0f) return s460 ? kCurveA : (aboutY ? kCurveB : kCurveC);
    return s460 ? kCurveC : kCurveD;
}

int16_t HotFinishedCurve(const Model& m) { return m.material.Fy > 440.0f ? int16_t{kCurveA0} : int16_t{kCurveA}; }

int16_t AutomaticCurve(const Model& m, bool aboutY) {
    const int16_t code = m.profile.ProfileType;
    const auto& g = m.geom;
    switch (TypeRules(code).curve) {
    case CurveRule::RolledI: return RolledICurve(m, aboutY);
    case CurveRule::CurveC: return kCurveC;
    case CurveRule::HotFinished: return HotFinishedCurve(m);
    case CurveRule::CurveB: return kCurveB;
    case CurveRule::WeldedI: {
        const bool thick = g.SecTmax > 40.0f;
        if (aboutY) return thick ? kCurveC : kCurveB;
        return thick ? kCurveD : kCurveC;
    }
    case CurveRule::Box: {
        const float bt = static_cast<float>(vb::Div(g.SecB, g.SecTf, "Flange thickness must be greater than 0. "));
        const float ht = static_cast<float>(vb::Div(g.SecH, g.SecTw, "Web thickness must be greater than 0. "));
        return (bt >= 30.0f || ht >= 30.0f || m.profile.BoxWeldOption != 0) ? kCurveB : kCurveC;
    }
    case CurveRule::Tube: return m.profile.TubeHotFinished == 0 ? int16_t{kCurveC} : HotFinishedCurve(m);
    case CurveRule::None: break;
    }
    // A section type without a rule would leave the curve of an earlier section in force.
    throw vb::VbError(vb::kInvalidArgument,
                      "No buckling curve for profile type " + std::to_string(code) + ". ");
}

// Elastic critical force in kN: pi^2 E I / (k L)^2 with E in N/mm2, I in mm4, L in m.
double FlexuralNcr(const Model& m, double i, double k) {
    const double kl = static_cast<double>(k) * m.member.MemberLength * 1000.0;
    const double ncr = vb::Div(kPi * kPi * m.material.EModulus * i, kl * kl,
                               "Buckling length must be greater than 0. ") / 1000.0;
    return ncr;
}

// Relative slenderness sqrt(A fy / Ncr); the product A fy is held in 32 bits.
double Slenderness(double area, float fy, double ncrKn) {
    const float afy = static_cast<float>(area * fy);
    return vb::Sqr(vb::Div(afy, ncrKn * 1000.0, "Critical force is zero. "));
}

// Torsional-flexural buckling of an angle in its principal axes, the shear centre at the
// legs' mid-thickness corner (u0, v0 from the centroid). An equal angle is symmetric about u:
// torsion couples with buckling about u alone. An unequal angle couples all three modes: the
// lowest root of i0²(Nu - N)(Nv - N)(NT - N) - N²u0²(Nv - N) - N²v0²(Nu - N) = 0, which lies
// between 0 (where the cubic is positive) and the smallest of Nu, Nv, NT (where it is not).
// A lower chi of this mode, on the curve of the v axis and without the effective slenderness
// of bolted ends (which covers flexure only), stands for chi_v.
void AngleTorsionalFlexural(Model& m, double i0sq, double area) {
    auto& d = m.design;
    const auto& p = m.props;
    const double t2 = m.geom.SecTw / 2.0;
    const double dz = p.CentroidZ - t2, dy = p.CentroidY - t2;
    const double a = static_cast<float>(p.AngleAlpha * kPi / 180.0);
    const double u0 = dy * std::cos(a) + dz * std::sin(a);
    const double v0 = -dy * std::sin(a) + dz * std::cos(a);
    const double nu = d.NcrU, nv = d.NcrV, nt = d.NcrT;
    double ncrTF;
    if (m.profile.ProfileType == kLEqual) {
        const double beta = 1.0 - u0 * u0 / i0sq;
        const double sum = nu + nt;
        const double root = vb::Sqr(sum * sum - 4.0 * beta * nu * nt);
        ncrTF = vb::Div(sum - root, 2.0 * beta, "Torsional-flexural buckling: the shear centre lies at the polar radius of gyration (beta = 0). ");
    } else {
        auto f = [&](double n) {
            return i0sq * (nu - n) * (nv - n) * (nt - n) - n * n * u0 * u0 * (nv - n) - n * n * v0 * v0 * (nu - n);
        };
        double lo = 0, hi = std::min({nu, nv, nt});
        for (int i = 0; i < 200 && hi - lo > 1e-9 * hi; ++i) {
            const double mid = 0.5 * (lo + hi);
            (f(mid) > 0 ? lo : hi) = mid;
        }
        ncrTF = 0.5 * (lo + hi);
    }
    d.NcrTF = vb::ToSingle(ncrTF);
    const double lTF = Slenderness(area, m.material.Fy, d.NcrTF);
    const double chiTF = ReductionFactor(lTF, d.AlphaZ);
    if (chiTF < d.ChiV) {
        d.LambdaV = lTF;
        d.ChiV = chiTF;
        d.NbvRd = vb::Finite(chiTF * d.NRkM1);
    }
}

}  // namespace

const char* CurveLetter(int16_t curve) {
    switch (curve) {
    case kCurveA0: return "a0";
    case kCurveA: return "a";
    case kCurveB: return "b";
    case kCurveC: return "c";
    default: return "d";
    }
}

double CurveAlpha(int16_t curve) {
    switch (curve) {
    case kCurveA0: return kAlphaA0;
    case kCurveA: return kAlphaA;
    case kCurveB: return kAlphaB;
    case kCurveC: return kAlphaC;
    default: return kAlphaD;
    }
}

int16_t AutomaticCurveY(const Model& m) { return AutomaticCurve(m, true); }
int16_t AutomaticCurveZ(const Model& m) { return AutomaticCurve(m, false); }

double ReductionFactor(double lambda, double alpha) {
    if (!(lambda > 0.2)) return 1.0;
    const double phi = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);
    const double chi = 1.0 / (phi + vb::Sqr(phi * phi - lambda * lambda));
    return chi > 1.0 ? 1.0 : chi;
}

void BucklingCurves(Model& m) {
    auto& d = m.design;
    const int16_t y = m.member.BucklingCurveY != 0 ? m.member.BucklingCurveY : AutomaticCurveY(m);
    const int16_t z = m.member.BucklingCurveZ != 0 ? m.member.BucklingCurveZ : AutomaticCurveZ(m);
    d.CurveY = CurveLetter(y);
    d.AlphaY = CurveAlpha(y);
    d.CurveZ = CurveLetter(z);
    d.AlphaZ = static_cast<float>(CurveAlpha(z));
    m.display->velkona.obcy = d.CurveY;
    m.display->velkona.obcz = d.CurveZ;
}

void CriticalForces(Model& m) {
    auto& d = m.design;
    const auto& p = m.props;
    const TorsionRule torsion = TypeRules(m.profile.ProfileType).torsion;
    const bool angle = torsion == TorsionRule::Angle;
    const float fy = m.material.Fy;
    const double e = m.material.EModulus;

    // Flexural buckling about y and z.
    const double area = d.ClassN == 4 ? p.Aeff : p.Area;
    d.NcrY = FlexuralNcr(m, p.Iy, m.member.BucklingFactorY);
    d.NcrZ = FlexuralNcr(m, p.Iz, m.member.BucklingFactorZ);
    double ly = Slenderness(area, fy, d.NcrY);
    double lz = Slenderness(area, fy, d.NcrZ);
    const bool twoBolts = angle && m.profile.AngleBolts == 2;
    if (twoBolts) {  // effective slenderness of angles connected by two bolts (BB.1.2)
        ly = 0.5 + 0.7 * ly;
        lz = 0.5 + 0.7 * lz;
    }
    d.LambdaY = ly;
    d.LambdaZ = lz;
    d.ChiY = ReductionFactor(ly, d.AlphaY);
    d.ChiZ = ReductionFactor(lz, d.AlphaZ);
    d.NbyRd = vb::Finite(d.ChiY * d.NRkM1);
    d.NbzRd = vb::Finite(d.ChiZ * d.NRkM1);
    d.LambdaMax = ly > lz ? ly : lz;

    // Angles about their principal axes: v (minor) takes the z length factor, u the y one.
    if (angle) {
        d.NcrV = FlexuralNcr(m, p.Iv, m.member.BucklingFactorZ);
        d.NcrU = FlexuralNcr(m, p.Iu, m.member.BucklingFactorY);
        double lv = Slenderness(p.Area, fy, d.NcrV);
        double lu = Slenderness(p.Area, fy, d.NcrU);
        if (twoBolts) {
            lv = 0.35 + 0.7 * lv;
            lu = 0.35 + 0.7 * lu;
        }
        d.LambdaV = lv;
        d.LambdaU = lu;
        d.ChiV = ReductionFactor(lv, d.AlphaZ);
        const double chiU = ReductionFactor(lu, d.AlphaZ);
        d.NbvRd = vb::Finite(d.ChiV * d.NRkM1);
        d.NbuRd = vb::ToSingle(chiU * d.NRkM1);
    }

    // Torsional and torsional-flexural buckling. The torsional buckling length is the
    // member's own, k*L/(n+1), derived here: a length left by an earlier lateral-torsional
    // buckling calculation may belong to another section or segment.
    const double polarBase = vb::Div(static_cast<double>(p.Iy) + p.Iz, p.Area, "Area must be greater than 0. ");
    double i0sq = 0;
    bool hasCoupling = true;  // single-symmetric: torsion couples with one flexural mode
    double coupled = 0;       // the flexural Ncr that couples with torsion
    switch (torsion) {
    case TorsionRule::Channel: {
        const double y0 = static_cast<double>(m.geom.SecYs) + m.geom.SecYm;
        i0sq = y0 * y0 + polarBase;
        coupled = d.NcrY;
        break;
    }
    case TorsionRule::Angle: {
        // In the principal axes: the tables' Iu + Iv, rounded apart from Iy + Iz.
        const double t2 = m.geom.SecTw / 2.0;
        const double dz = p.CentroidZ - t2, dy = p.CentroidY - t2;
        i0sq = dz * dz + dy * dy +
               vb::Div(static_cast<double>(p.Iu) + p.Iv, p.Area, "Area must be greater than 0. ");
        break;
    }
    case TorsionRule::MonoSymmetricI:
    case TorsionRule::Tee: {
        // Both are symmetric about the web: the shear centre lies on the web's axis, so
        // torsion couples with buckling about z.
        const double z0 = torsion == TorsionRule::MonoSymmetricI ? p.Zs : p.EzElastic - m.geom.SecTf1 / 2.0;
        i0sq = z0 * z0 + polarBase;
        coupled = d.NcrZ;
        break;
    }
    case TorsionRule::DoublySymmetric:
        i0sq = polarBase;
        hasCoupling = false;
        break;
    case TorsionRule::None: return;
    }
    i0sq = static_cast<float>(i0sq);

    const double nRestraints = m.design.LateralRestraintCountUsed;
    d.TorsionalLength = vb::ToSingle(static_cast<double>(m.member.LtbLengthFactor) * m.member.MemberLength /
                                     (nRestraints + 1.0));
    const double lt = d.TorsionalLength * 1000.0;
    const double g = e / 2.6;
    const double warping = vb::Div(kPi * kPi * e * p.Iw, lt * lt, "Torsional buckling length must be greater than 0. ");
    d.NcrT = vb::Finite(vb::Div(1.0, i0sq, "Polar radius of gyration is zero. ") * (warping + g * p.It) / 1000.0);

    if (!hasCoupling) {
        d.NcrTF = 1e25f;
        return;
    }
    if (angle) {
        AngleTorsionalFlexural(m, i0sq, area);
        return;
    }
    const double beta = polarBase / i0sq;
    const double sum = coupled + d.NcrT;
    const double root = vb::Sqr(sum * sum - 4.0 * beta * coupled * d.NcrT);
    d.NcrTF = vb::ToSingle(vb::Div(1.0, 2.0 * beta) * (sum - root));

    // A short single-symmetric column can buckle in the torsional-flexural mode at a lower
    // force than about z (6.3.1.4): its chi, on the curve of the z axis, then stands for
    // chi_z in the compression and interaction checks. Angles replace chi_v (above).
    if (!angle && d.NcrTF < d.NcrZ) {
        const double lTF = Slenderness(area, fy, d.NcrTF);
        const double chiTF = ReductionFactor(lTF, d.AlphaZ);
        if (chiTF < d.ChiZ) {
            d.LambdaZ = lTF;
            d.ChiZ = chiTF;
            d.NbzRd = vb::Finite(chiTF * d.NRkM1);
            d.LambdaMax = std::max(d.LambdaY, d.LambdaZ);
        }
    }
}

}  // namespace velkona::CControl
