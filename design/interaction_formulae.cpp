#include "design/interaction_formulae.h"

#include <algorithm>
#include <cmath>

#include "design/pi.h"
#include "model/profile_type.h"
#include "model/vberror.h"

namespace velkona::interaction {

// ---- Annex A ----------------------------------------------------------------------

double CmZeroLinear(double psi, double NEd, double Ncr) {
    return 0.79 + 0.21 * psi + 0.36 * (psi - 0.33) * vb::Div(NEd, Ncr);
}

double CmZeroFromDiagram(const DiagramShape& s, double NEd, double Ncr, double E, double memberLength) {
    const double n = vb::Div(NEd, Ncr);
    if (s.end1 == 0.0 && s.end2 == 0.0) {
        return s.uniformShape ? 1.0 + 0.03 * n : 1.0 - 0.18 * n;
    }
    if (s.linearShape) return CmZeroLinear(s.psi, NEd, Ncr);
    // General diagram: delta_x is the largest deflection, M the largest moment (Table A.2).
    const double lengthMm = memberLength * 1000.0;
    const double ratio =
        vb::Div(kPiSingle * kPiSingle * E * s.secondMoment * std::fabs(s.deflAbs), lengthMm * lengthMm * s.momentAbsMax * 1e6);
    return 1.0 + (ratio - 1.0) * n;
}

AnnexAResult AnnexA(const AnnexAInput& in) {
    AnnexAResult r;

    // 1. aLT = 1 - It/Iy, not negative.
    double aLT = static_cast<float>(1.0 - vb::Div(in.It, in.Iy));
    if (aLT < 0) aLT = 0;
    r.ALT = aLT;

    // 2. epsilon_y with the elastic modulus (effective for class 4) and the gross area. A
    //    moment without axial force makes it unbounded: Cmy (step 7) then takes its limit, the
    //    value a compression tending to 0 gives, so that a small compression never raises a
    //    member line above that of the member without it by more than its own terms. The
    //    value kept for the display is 0.
    const double myAbs = std::fabs(in.MyEd);
    const bool epsilonUnbounded = in.NEd == 0 && myAbs != 0;
    if (in.NEd != 0) {
        const double W = in.ClassMy > 3 ? in.Weffy : in.Wely;
        r.EpsilonY = vb::Div(vb::Div(myAbs * 1000.0 * in.Area, in.NEd), W);
    } else {
        r.EpsilonY = 0;
    }

    // 3. C1 from the correction factor kc.
    const double C1 = vb::Div(1.0, in.Kc * in.Kc);

    // 4. Without torsional deformation the uniform-moment slenderness plays no part.
    r.LambdaLT0 = in.TorsionSusceptible ? in.LambdaLT0 : 0.0;
    const double l0 = r.LambdaLT0;

    // 5. Axial force reaching an elastic critical force: the member cannot be checked (at
    //    equality the amplification 1/(1 - NEd/Ncr) is unbounded).
    if (in.NEd >= in.NcrTF || in.NEd >= in.NcrY || in.NEd >= in.NcrZ) {
        r.CalcError = true;
        return r;
    }

    const double nY = vb::Div(in.NEd, in.NcrY);
    const double nZ = vb::Div(in.NEd, in.NcrZ);
    const double nTF = vb::Div(in.NEd, in.NcrTF);

    // 6./7. Equivalent uniform moment factors; the lambda_0 limit takes Ncr,TF, while CmLT
    // takes the torsional critical force Ncr,T (Table A.1).
    // lambda_0,lim = 0.2 sqrt(C1) ((1 - NEd/Ncr,z)(1 - NEd/Ncr,TF))^(1/4)
    const double limit = 0.2 * std::sqrt(C1) * std::sqrt(vb::Sqr((1.0 - nZ) * (1.0 - nTF)));
    if (l0 <= limit) {
        r.Cmy = in.Cmy0;
        r.Cmz = in.Cmz0;
        r.CmLT = 1.0f;
    } else {
        if (in.NEd > in.NcrT) {
            // Torsional buckling comes before the flexural modes tested above.
            r.CalcError = true;
            return r;
        }
        const double nT = vb::Div(in.NEd, in.NcrT);
        const double se = vb::Sqr(r.EpsilonY) * aLT;
        // sqrt(eps) aLT/(1 + sqrt(eps) aLT) tends to 1 as eps grows without bound (aLT > 0).
        const double share = epsilonUnbounded ? (aLT > 0 ? 1.0 : 0.0) : se / (1.0 + se);
        r.Cmy = in.Cmy0 + (1.0 - in.Cmy0) * share;
        r.Cmz = in.Cmz0;
        double cmlt = vb::Div(r.Cmy * r.Cmy * aLT, vb::Sqr((1.0 - nZ) * (1.0 - nT)));
        if (cmlt < 1.0) cmlt = 1.0;
        r.CmLT = vb::ToSingle(cmlt);
    }

    // 8. mu_y, mu_z.
    r.MuY = vb::Div(1.0 - nY, 1.0 - in.ChiY * nY);
    r.MuZ = vb::Div(1.0 - nZ, 1.0 - in.ChiZ * nZ);

    // 9. Plastic-to-elastic modulus ratios, at most 1.5.
    const double wy = std::min(vb::Div(in.Wply, in.Wely), 1.5);
    const float wz = static_cast<float>(std::min(vb::Div(in.Wplz, in.Welz), 1.5));
    r.WyFactor = wy;
    r.WzFactor = wz;

    // 10. npl.
    const double npl = vb::Div(in.NEd, in.NRkM1);  // npl = NEd / (NRk / gammaM1)
    r.NplFactor = npl;

    const double lmax = in.LambdaMax;
    const double lz4 = std::pow(in.LambdaZ, 4);
    const double myTerm = vb::Div(myAbs, in.ChiLT * in.MplyRd);  // My,Ed / (chi_LT Mpl,y,Rd)
    const double mzTerm = vb::Div(in.MzEd, in.MplzRd);           // Mz,Ed / Mpl,z,Rd

    // 11./12. Cyy.
    r.BLT = 0.5 * aLT * l0 * l0 * myTerm * mzTerm;
    const double cmy2 = r.Cmy * r.Cmy;
    const double cmz2 = r.Cmz * r.Cmz;
    r.Cyy = 1.0 + (wy - 1.0) * ((2.0 - 1.6 / wy * cmy2 * lmax - 1.6 / wy * cmy2 * lmax * lmax) * npl - r.BLT);
    r.Cyy = std::max(r.Cyy, vb::Div(in.Wely, in.Wply));

    // 13./14. Cyz.
    r.CLT = vb::Div(10.0 * aLT * l0 * l0, 5.0 + lz4) * vb::Div(myTerm, r.Cmy);
    r.Cyz = 1.0 + (wz - 1.0) * ((2.0 - vb::Div(14.0 * cmz2 * lmax * lmax, std::pow(wz, 5))) * npl - r.CLT);
    r.Cyz = std::max(r.Cyz, 0.6 * std::sqrt(vb::Div(wz, wy)) * vb::Div(in.Welz, in.Wplz));

    // 15./16. Czy.
    r.DLT = vb::Div(2.0 * aLT * l0, 0.1 + lz4) * vb::Div(myTerm, r.Cmy) * vb::Div(mzTerm, r.Cmz);
    r.Czy = 1.0 + (wy - 1.0) * ((2.0 - vb::Div(14.0 * cmy2 * lmax * lmax, std::pow(wy, 5))) * npl - r.DLT);
    r.Czy = std::max(r.Czy, 0.6 * std::sqrt(vb::Div(wy, wz)) * vb::Div(in.Wely, in.Wply));

    // 17./18. Czz.
    r.ELT = vb::Div(1.7 * aLT * l0, 0.1 + lz4) * vb::Div(myTerm, r.Cmy);
    double czz = 1.0 + (wz - 1.0) * ((2.0 - 1.6 / wz * cmz2 * lmax - 1.6 / wz * cmz2 * lmax * lmax - r.ELT) * npl);
    czz = std::max(czz, vb::Div(in.Welz, in.Wplz));
    r.Czz = vb::ToSingle(czz);

    // 19. Interaction factors: the y column by the class for My, the z column by that for Mz.
    const double cmlt = r.CmLT;
    const double ampY = vb::Div(1.0, 1.0 - nY);
    const double ampZ = vb::Div(1.0, 1.0 - nZ);
    if (in.ClassMy > 2) {
        r.Kyy = r.Cmy * cmlt * r.MuY * ampY;
        r.Kzy = r.Cmy * cmlt * r.MuZ * ampY;
    } else {
        r.Kyy = vb::Div(r.Cmy * cmlt * r.MuY * ampY, r.Cyy);
        r.Kzy = vb::Div(r.Cmy * cmlt * r.MuZ * ampY, r.Czy) * 0.6 * std::sqrt(vb::Div(wy, wz));
    }
    double kzz;
    if (in.ClassMz > 2) {
        r.Kyz = r.Cmz * r.MuY * ampZ;
        kzz = r.Cmz * r.MuZ * ampZ;
    } else {
        r.Kyz = vb::Div(r.Cmz * r.MuY * ampZ, r.Cyz) * 0.6 * std::sqrt(vb::Div(wz, wy));
        kzz = vb::Div(r.Cmz * r.MuZ * ampZ, r.Czz);
    }
    r.Kzz = vb::ToSingle(kzz);
    vb::Finite(r.Kyy);
    vb::Finite(r.Kzy);
    vb::Finite(r.Kyz);
    return r;
}

// ---- Annex B ----------------------------------------------------------------------

double CmLinear(double psi) { return std::max(0.6 + 0.4 * psi, 0.4); }

double CmTableB3(const MomentShapeB& s) {
    double cm;
    if (s.spanGoverns) {
        // Span moment Ms governs: alpha_h = Mh/Ms.
        const double ah = s.alphaH;
        const double f = (ah < 0 && s.psi < 0) ? ah * (1.0 + 2.0 * s.psi) : ah;
        cm = s.uniformShape ? 0.95 + 0.05 * f : 0.90 + 0.10 * f;
    } else {
        // End moment Mh governs: alpha_s = Ms/Mh.
        const double as = s.alphaS;
        if (as >= 0) {
            cm = 0.2 + 0.8 * as;
        } else if (s.psi >= 0) {
            cm = s.uniformShape ? 0.1 - 0.8 * as : -0.8 * as;
        } else {
            cm = s.uniformShape ? 0.1 * (1.0 - s.psi) - 0.8 * as : -0.2 * s.psi - 0.8 * as;
        }
        cm = std::max(cm, 0.4);
    }
    if (s.linearShape) cm = CmLinear(s.psi);
    return cm;
}

namespace {

// a at most the bound b; the bound is compared and stored as a 32-bit value.
double AtMost(double a, double bound) {
    const float b = static_cast<float>(bound);
    return a > b ? static_cast<double>(b) : a;
}
double AtLeast(double a, double bound) {
    const float b = static_cast<float>(bound);
    return a < b ? static_cast<double>(b) : a;
}

// NEd/Nb,Rd within the range of Tables B.1 and B.2, which are written for a member that
// resists its axial force (NEd <= Nb,Rd). Beyond it the expressions leave their range (kzz of
// a stocky I turns negative past nz = 1/(0.6 - 2 lambda_z)); the factors are taken at n = 1,
// where they are at least 0.4 Cm, and the member line is exceeded through its axial term.
double WithinTable(double n) { return std::min(n, 1.0); }

}  // namespace

AnnexBFactors AnnexB(const AnnexBInput& in) {
    AnnexBFactors k;
    const double ny = WithinTable(vb::Div(in.NEd, in.NbyRd, "Buckling resistance Nb,y,Rd is zero. "));
    const double nz = WithinTable(vb::Div(in.NEd, in.NbzRd, "Buckling resistance Nb,z,Rd is zero. "));
    // Angles are designed elastically whatever class a routine reports for them.
    const bool elastic = in.ClassMy > 2 || IsAngle(in.ProfileType);

    if (elastic) {
        k.Kyy = AnnexBElastic(in.Cmy, in.NEd, in.LambdaY, in.NbyRd);
    } else {
        k.Kyy = AtMost(in.Cmy * (1.0 + (in.LambdaY - 0.2) * ny), in.Cmy * (1.0 + 0.8 * ny));
    }

    if (in.LtbCheckOn) {
        const double c = elastic ? 0.05 : 0.1;
        const double d = vb::Div(c, in.CmLT - 0.25);
        // With nz at most 1 and CmLT at least 0.4 the second form is at least 1/3.
        k.Kzy = AtLeast(1.0 - d * in.LambdaZ * nz, 1.0 - d * nz);
    } else {
        k.Kzy = (elastic ? 0.8 : 0.6) * k.Kyy;
    }

    double kzz;
    if (elastic) {
        kzz = AnnexBElastic(in.Cmz, in.NEd, in.LambdaZ, in.NbzRd);
        k.Kzz = static_cast<float>(kzz);
        k.Kyz = k.Kzz;
    } else {
        if (IsHollow(in.ProfileType)) {
            kzz = AtMost(in.Cmz * (1.0 + (in.LambdaZ - 0.2) * nz), in.Cmz * (1.0 + 0.8 * nz));
        } else {
            kzz = AtMost(in.Cmz * (1.0 + (2.0 * in.LambdaZ - 0.6) * nz), in.Cmz * (1.0 + 1.4 * nz));
        }
        k.Kzz = static_cast<float>(kzz);
        k.Kyz = 0.6 * k.Kzz;
    }
    return k;
}

double AnnexBElastic(double Cm, double NEd, double lambda, double NbRd) {
    const double n = WithinTable(vb::Div(NEd, NbRd, "Buckling resistance Nb,Rd is zero. "));
    return AtMost(Cm * (1.0 + 0.6 * lambda * n), Cm * (1.0 + 0.6 * n));
}

}  // namespace velkona::interaction
