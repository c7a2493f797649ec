// Lateral-torsional buckling of the single-symmetric welded I: the critical moment with the
// section's own monosymmetry constant zj, and one modulus Wy for each sign of My in both
// lambda_LT = sqrt(Wy fy / Mcr) and Mb,Rd = chi_LT Wy fy / gammaM1 (EN 1993-1-1 6.3.2.1(3),
// 6.3.2.2(1)). Hand values: the closed form Mcr = C1 pi^2 E Iz / L^2 (sqrt(B + e^2) - e) with
// e = C2 zg - C3 zj, B = Iw/Iz + L^2 G It / (pi^2 E Iz), E = 210000, G = E/2.6; the section
// values and zj as in the welded I tests (MonoSymmetryConstantIsTheSectionIntegral).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/hand_member.h"
#include "design/ccontrol.h"
#include "design/ltb/cvipping.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/setupbas.h"

namespace velkona {
namespace {

struct Plates {
    float h, b1, tf1, b2, tf2, tw;
};

// A pinned single-symmetric I of `length` m, lateral-torsional buckling on over the whole
// length (k 1, no restraints), loads taken as given.
Model MonoI(const Plates& p, float length) {
    Model m = testing::ShippedProject();
    m.profile.ProfileType = kWeldedISingleSym;
    auto& s = m.dims;
    s.MonoIH = p.h, s.MonoIB1 = p.b1, s.MonoITf1 = p.tf1, s.MonoIB2 = p.b2, s.MonoITf2 = p.tf2, s.MonoITw = p.tw;
    m.member.SupportCase = 0;
    m.member.MemberLength = length;
    m.member.LtbCheckOn = 1;
    m.member.LtbLengthFactor = 1;
    m.member.LateralRestraintCount = 0;
    testing::BasicLoadsOnly(m);
    return m;
}

// An independent Rayleigh-Ritz solution of a fork-supported beam of length l (mm): u and phi
// as `terms` sine terms each, the stiffness Int(E Iz u''^2 + E Iw phi''^2 + G It phi'^2) and the
// work of the moment M(x) (N mm, sagging positive) and the load q(x) (N/mm, downwards) at zg
// above the shear centre, with the Wagner term, Int(2 M u'' phi + 2 M zjTop phi'^2 - q zg phi^2)
// (zjTop: zj with the top flange in compression, the section's own beta_y/2 on the axis z
// upward; a hogging moment takes it with its sign, the bottom flange's -zjTop). The trapezoid
// rule on `points` intervals, and the largest factor lambda on the moments and loads for which
// K + lambda G stays positive definite (Cholesky), by bisection. A Ritz solution lies above the
// beam's own critical factor, and comes down to it as terms are added. With `heldEnds` both
// ends are held against lateral bending and warping: u and phi as sin(pi x/l) sin(n pi x/l),
// which are 0 with their slopes at both ends.
struct RitzBeam {
    double EIz, EIw, GIt, zjTop, zg, length;
    bool heldEnds = false;
};

bool PositiveDefinite(std::vector<double> a, size_t n) {
    for (size_t j = 0; j < n; ++j) {
        double d = a[j * n + j];
        for (size_t k = 0; k < j; ++k) d -= a[j * n + k] * a[j * n + k];
        if (!(d > 0)) return false;
        d = std::sqrt(d);
        a[j * n + j] = d;
        for (size_t i = j + 1; i < n; ++i) {
            double s = a[i * n + j];
            for (size_t k = 0; k < j; ++k) s -= a[i * n + k] * a[j * n + k];
            a[i * n + j] = s / d;
        }
    }
    return true;
}

double RitzCriticalFactor(const RitzBeam& b, const std::function<double(double)>& moment,
                          const std::function<double(double)>& load, size_t terms = 8, int points = 800) {
    const size_t n = 2 * terms;
    std::vector<double> k(n * n), g(n * n);
    const double l = b.length, pi = 3.14159265358979323846;
    std::vector<double> s(terms), c(terms), d2(terms);
    for (int p = 0; p <= points; ++p) {
        const double x = l * p / points, w = l / points * (p == 0 || p == points ? 0.5 : 1);
        for (size_t i = 0; i < terms; ++i) {
            const double a = static_cast<double>(i + 1) * pi / l;
            s[i] = std::sin(a * x);
            c[i] = a * std::cos(a * x);
            d2[i] = -a * a * s[i];
            if (b.heldEnds) {  // times sin(a1 x): (s1 sn)' and (s1 sn)''
                const double a1 = pi / l, s1 = std::sin(a1 * x), c1 = std::cos(a1 * x);
                const double sn = s[i], cn = std::cos(a * x);
                s[i] = s1 * sn;
                c[i] = a1 * c1 * sn + a * s1 * cn;
                d2[i] = -(a1 * a1 + a * a) * s1 * sn + 2 * a1 * a * c1 * cn;
            }
        }
        const double mx = moment(x), q = load(x);
        for (size_t i = 0; i < terms; ++i)
            for (size_t j = 0; j < terms; ++j) {
                k[i * n + j] += w * b.EIz * d2[i] * d2[j];
                k[(terms + i) * n + terms + j] += w * (b.EIw * d2[i] * d2[j] + b.GIt * c[i] * c[j]);
                g[i * n + terms + j] += w * mx * d2[i] * s[j];
                g[(terms + j) * n + i] += w * mx * d2[i] * s[j];
                g[(terms + i) * n + terms + j] += w * (2 * mx * b.zjTop * c[i] * c[j] - q * b.zg * s[i] * s[j]);
            }
    }
    auto stable = [&](double lambda) {
        std::vector<double> a(n * n);
        for (size_t i = 0; i < n * n; ++i) a[i] = k[i] + lambda * g[i];
        return PositiveDefinite(a, n);
    };
    double lo = 0, hi = 1;
    while (stable(hi)) hi *= 2;
    for (int i = 0; i < 60; ++i) (stable((lo + hi) / 2) ? lo : hi) = (lo + hi) / 2;
    return lo;
}

// The critical moment of the pinned I 470x150/360x20x18/32 and of the I 800x120/500x17x9/37
// by the energy solution with the Wagner term: a Ritz solution lies above the member's own, so
// Mcr may not lie above it; the program's own series has more terms and lies a little below.
constexpr double kAboveRitz = 1e-3;  // relative: the diagram's 50 straight pieces against the curve
constexpr double kBelowRitz = 0.01;  // relative: 12 terms against 8, at most this much lower

}  // namespace

// I 600x360/200x12x15/20 (the wide top flange in compression), 8 m pinned, 30 kN/m downwards:
// C1 1.12, C2 0.45, C3 0.525. Iz = 7.17347E+7, It = 1.26377E+6, Iw = 3.68224E+12;
// pi^2 E Iz / L^2 = 2323.1 kN, B = 95270 mm2; zs = 157.133 above the centroid, zj = +171.829.
// By the load's height zg above the shear centre: at the centroid -157.133 (e = -160.92),
// 1324.4 kNm; at the shear centre 0, 1071.4 kNm; on the top flange 600 - 326.975 - 157.133 =
// 115.892, 908.2 kNm. An independent energy solution of the same beams (Rayleigh-Ritz, eight
// sine terms each for the lateral deflection and the twist, with the Wagner term 2 M zj phi'^2
// and the load height) gives 1340.6, 1079.3 and 911.5 kNm: the closed form with tabulated
// C1, C2, C3 lies within 1.5 % of it. The rule 0.4 (2 beta_f - 1) hs (zj = 146.3) gave 1273.9,
// 1027.4 and 869.8 kNm.
TEST(LtbMonoSymmetricI, CriticalMomentTakesTheSectionsOwnZj) {
    struct Case {
        int16_t level;
        float za;          // mm, typed height (level 4)
        double closed;     // kNm, the closed form by hand
        double energy;     // kNm, the energy solution
    };
    const Case cases[] = {{2, 0, 1324.38, 1340.6}, {4, 157.133f, 1071.40, 1079.3}, {1, 0, 908.20, 911.5}};
    constexpr double kClosedForm = 1e-3;  // relative: the hand values' digits and single-precision inputs
    constexpr double kEnergy = 0.05;      // relative: the tabulated C1, C2, C3 against the energy solution
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Model m = MonoI({600, 360, 15, 200, 20, 12}, 8);
        m.material.SteelGrade = testing::GradeNamed(m, "S275");
        m.member.LoadLevel = c.level;
        m.member.Za = c.za;
        testing::OneUniformLoad(m, 30);
        testing::CalculateOrFail(m);
        const double mcr = m.design.Mcr / 1e6;
        EXPECT_NEAR(mcr, c.closed, kClosedForm * c.closed);
        EXPECT_NEAR(mcr, c.energy, kEnergy * c.energy);
    }
}

// The closed form takes C3 by the shape of the diagram alone, whatever the flanges' ratio, and
// can lie above the energy solution with the Wagner term, which lies above the member's own
// critical moment: Mcr is at most that energy solution, on every path.
// I 470x150/360x20x18/32 (the narrow top flange in compression), 6 m pinned, 30 kN/m on the
// bottom flange: ez = 153.042, Iz = 1.29758E+8, It = 5.34376E+6, Iw = 9.63305E+11,
// zs = -119.643, zj = -174.111; pi^2 E Iz / L^2 = 7470.55 kN, B = 65198.9 mm2,
// zg = -153.042 + 119.643 = -33.399, e = 0.45 (-33.399) + 0.525 (174.111) = 76.379:
// the closed form 1.12 x 7470.55E+3 (sqrt(65198.9 + 76.379^2) - 76.379) = 1590.9 kNm, some 5 %
// above the Ritz solution of the same beam (1518.0 kNm). The alternative C1 of the program's
// own (1.134, from the diagram's quarter points) gives 1611.2 kNm and is bounded alike.
TEST(LtbMonoSymmetricI, UniformLoadCriticalMomentIsAtMostTheEnergySolution) {
    const double E = 210000, lmm = 6000, q = 30;
    const RitzBeam beam{E * 1.29758e8, E * 9.63305e11, E / 2.6 * 5.34376e6, -174.111, -33.399, lmm};
    const double ritz = RitzCriticalFactor(
                            beam, [&](double x) { return q * x * (lmm - x) / 2; }, [&](double) { return q; }) *
                        q * lmm * lmm / 8 / 1e6;
    for (const bool alternativeC1 : {false, true}) {
        SCOPED_TRACE(alternativeC1 ? "alternative C1" : "tabulated C1");
        Model m = MonoI({470, 150, 18, 360, 32, 20}, 6);
        m.member.LoadLevel = 3;
        m.member.AltC1 = alternativeC1;
        testing::OneUniformLoad(m, 30);
        testing::CalculateOrFail(m);
        const double mcr = m.design.Mcr / 1e6;
        EXPECT_LE(mcr, ritz * (1 + kAboveRitz)) << "C1 " << m.design.C1;
        EXPECT_GE(mcr, ritz * (1 - kBelowRitz));
    }
}

// I 800x120/500x17x9/37, 10 m pinned, +300 kNm at x = 0 and -75 kNm at x = L (psi = -0.25; the
// narrow top flange compressed by the larger moment, psi_f = -0.98): ez = 200.878,
// Iz = 3.87021E+8, It = 9.70613E+6, Iw = 7.79811E+11, zs = -179.774, zj = -306.919;
// pi^2 E Iz / L^2 = 8021.47 kN, B = 99747.2 mm2; the end-moment table's C1 2.06, C3 1.0:
// e = 306.919, Mcr = 2.06 x 8021.47E+3 (sqrt(99747.2 + 306.919^2) - 306.919) = 2205.6 kNm, some
// 38 % above the Ritz solution (1601.9 kNm): where the moment turns over, the broad bottom flange
// in compression stiffens the member far less than C3 = 1 says. Typed as end forces (the
// restraint-segment path) and in the loads table (the whole member) alike.
// With k = 0.5 (C1 2.15, C3 1.0 over 5 m: pi^2 E Iz / (k L)^2 = 32085.85 kN, B = 26448.0 mm2)
// the closed form gives 2788.6 kNm, some 30 % above the Ritz solution of the member with both
// ends held against lateral bending and warping (2146.6 kNm); with k = 0.7 (C1 2.114, C3 1.0)
// 2515.6 kNm. Ends held less than that buckle no later, so both are at most it.
TEST(LtbMonoSymmetricI, EndMomentsCriticalMomentIsAtMostTheEnergySolutionEitherWay) {
    const double E = 210000, lmm = 10000;
    struct Case {
        float k;
        double closed;  // kNm, the closed form by hand
        bool heldEnds;  // the bound: both ends held, else forks
    };
    for (const Case& c : {Case{1, 2205.6, false}, Case{0.5f, 2788.6, true}, Case{0.7f, 2515.6, true}}) {
        const RitzBeam beam{E * 3.87021e8, E * 7.79811e11, E / 2.6 * 9.70613e6, -306.919, 0, lmm, c.heldEnds};
        const double ritz =
            RitzCriticalFactor(
                beam, [&](double x) { return 300e6 * (1 - x / lmm) - 75e6 * x / lmm; }, [](double) { return 0.0; },
                12) *
            300;
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "k " << c.k << (typed ? ", end forces" : ", loads table"));
            Model m = MonoI({800, 120, 9, 500, 37, 17}, 10);
            m.member.LtbLengthFactor = c.k;
            if (typed) {
                testing::BasicEndForces(m, 0, 0);
                m.loads.EndMy[1] = 300;
                m.loads.EndMy[2] = -75;
            } else {
                for (size_t row : {size_t{1}, size_t{2}}) {
                    auto& l = m.loads;
                    l.PointLoad[row] = row == 1 ? 300 : 75;
                    l.PointLoadX[row] = row == 1 ? 0 : 10;
                    l.PointLoadIsMoment[row] = 1;
                    l.PointLoadDir[row] = 1;
                    l.PointLoadChecked[row] = true;
                }
            }
            testing::CalculateOrFail(m);
            ASSERT_NEAR(m.analysis.MyDiagram[0], 300, 1e-3);
            ASSERT_NEAR(m.analysis.MyDiagram[50], -75, 1e-3);
            ASSERT_EQ(m.design.LtbMomentSign, 1);
            const double mcr = m.design.Mcr / 1e6;
            EXPECT_LE(mcr, ritz * (1 + kAboveRitz)) << "the closed form gives " << c.closed << " kNm";
            EXPECT_GE(mcr, ritz * (1 - kBelowRitz));
            // The Mcr line says what it rests on, and the closed form it replaces.
            const std::vector<std::string> lines = CVipping::McrBasisLines(m);
            const std::string closed = "below the " + std::to_string(c.closed).substr(0, 6) + " kNm";
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                return line.find("Wagner term") != std::string::npos && line.find(closed) != std::string::npos;
            })) << closed;
        }
    }
}

// I 750x380/200x14x8/40, 4 m pinned, end moments -500 kNm (uniform hogging: the thick narrow
// bottom flange in compression, the smaller about the web). For a uniform moment the closed
// form is the exact solution (C1 = C3 = 1): Iz = 6.34085E+7, It = 4.97362E+6, Iw = 8.12933E+12,
// pi^2 E Iz / L^2 = 8213.8 kN, B = 177113 mm2, zj = -76.226:
// Mcr = 8213.8E+3 (sqrt(177113 + 76.226^2) - 76.226) = 2886.9 kNm. The rule
// 0.4 (2 beta_f - 1) hs, which sees only the flanges' stiffnesses about the web, gives
// zj = -56.9 and 3020.8 kNm, 4.6 % above the member's own.
TEST(LtbMonoSymmetricI, UniformMomentCriticalMomentIsTheExactOne) {
    Model m = MonoI({750, 380, 8, 200, 40, 14}, 4);
    m.material.SteelGrade = testing::GradeNamed(m, "S235");
    testing::BasicEndForces(m, 0, -500);
    testing::CalculateOrFail(m);
    constexpr double kHand = 1e-3;  // relative: the hand value's digits and single-precision inputs
    EXPECT_NEAR(m.design.Mcr / 1e6, 2886.91, kHand * 2886.91);
}

// I 600x300/400x12x12/20, S235 under the UK annex (fy 225 for the 20 mm flange, gammaM1 1,
// welded lambda_LT,0 0.2 and beta 1.0), elastic design, 8 m. Wel,min = Iy/(600 - 232.975) =
// 1.08491E+9/367.025 = 2.95595E+6 mm3 (the top fibre): Wel,min fy = 665.09 kNm for either sign.
// pi^2 E Iz / L^2 = 4331.4 kN, B = 84156 mm2, zj = +154.802 with the bottom flange in
// compression, -154.802 with the top one.
namespace {
Model UkMember() {
    Model m = MonoI({600, 300, 12, 400, 20, 12}, 8);
    m.comb.AnnexIndex = 4;  // UK
    SetupBas::ApplyAnnexDefaults(m, m.comb.AnnexIndex);
    m.comb.ElasticCheck = true;
    m.material.SteelGrade = testing::GradeNamed(m, "S235");
    return m;
}
}  // namespace

// Uniform hogging of 216 kNm (end moments, pinned): Mcr = 4331.4E+3 (sqrt(84156 + 154.802^2) +
// 154.802) = 2094.7 kNm; lambda_LT = sqrt(665.09/2094.7) = 0.5635, curve 0.49 (600/400), f = 1:
// Phi = 0.6998, chi_LT = 0.8068; 216/(0.8068*665.09) = 0.403. The modulus of the compressed
// bottom fibre (4.6568E+6) in lambda_LT alone gave 0.707 and 0.45.
// Fixed at both ends under 40.5 kN/m on the top flange: -216 kNm at the ends, +108 kNm at
// mid-span; C1 2.578, C2 1.562, C3 0.753, kc = 1/sqrt(2.578) = 0.6228, zg = 367.025 + 105.010 =
// 472.035. The diagram's Mcr at its largest moment (hogging): e = 1.562*472.035 -
// 0.753*154.802 = 620.75, the closed form 719.57 kNm, at most the energy solution of the beam
// between forks with the Wagner term (Ritz, twelve terms: some 0.4 % lower); with it
// lambda_LT = sqrt(665.09/Mcr) (0.9614 with the closed form), chi_LT = 0.5626, f = 0.8212,
// chi_LT,mod = 0.6851: 216/(0.6851*665.09) = 0.474 (with the bottom fibre's modulus in
// lambda_LT 0.67). The diagram buckles at one factor: the sagging moment reads Mcr x 108/216,
// lambda_LT = 1.36, chi_LT,mod about 0.41, 108/(0.41*665.09) = 0.40, and hogging governs. The
// closed form with the sagging sign's zj, as if the whole diagram sagged (e = 853.89, 535.23
// kNm at 216 kNm, 267.62 against 108 kNm: 0.558), describes another diagram.
TEST(LtbMonoSymmetricI, EachSignTakesOneModulusInSlendernessAndResistance) {
    constexpr double kHand = 2e-3;  // relative: the hand values' digits
    {
        Model m = UkMember();
        testing::BasicEndForces(m, 0, -216);
        testing::CalculateOrFail(m);
        ASSERT_FLOAT_EQ(m.material.Fy, 225);
        const auto& d = m.design;
        EXPECT_NEAR(d.Mcr / 1e6, 2094.7, kHand * 2094.7);
        EXPECT_NEAR(d.LambdaLT, 0.5635, kHand * 0.5635);
        EXPECT_NEAR(d.ChiLTmod, 0.8068, kHand * 0.8068);
        EXPECT_NEAR(d.MyRdLT, 665.09, kHand * 665.09);
        EXPECT_NEAR(m.checks.BucklingLtIR, 0.4025, kHand * 0.4025);
    }
    Model m = UkMember();
    m.member.SupportCase = 2;
    m.member.LoadLevel = 1;
    testing::OneUniformLoad(m, 40.5f);
    testing::CalculateOrFail(m);
    const auto& d = m.design;
    const auto& p = m.props;
    const double E = 210000, lmm = 8000, q = 40.5;
    const RitzBeam beam{E * p.Iz, E * p.Iw, E / 2.6 * p.It, -154.802, 472.035, lmm};
    const double ritz = RitzCriticalFactor(
                            beam, [&](double x) { return q * x * (lmm - x) / 2 - q * lmm * lmm / 12; },
                            [&](double) { return q; }, 12) *
                        216;
    EXPECT_LT(ritz, 719.57);
    // chi_LT,mod of the UK annex's welded values (lambda_LT,0 0.2, beta 1), curve 0.49, kc 0.6228.
    const double lambda = std::sqrt(665.09 / ritz);
    const double phi = 0.5 * (1 + 0.49 * (lambda - 0.2) + lambda * lambda);
    const double chi = 1 / (phi + std::sqrt(phi * phi - lambda * lambda));
    const double f = 1 - 0.5 * (1 - 0.6228) * (1 - 2 * (lambda - 0.8) * (lambda - 0.8));
    EXPECT_NEAR(chi / f, 0.6851, 0.01);
    EXPECT_EQ(d.LtbMomentSign, -1);
    EXPECT_NEAR(d.Mcr / 1e6, ritz, kBelowRitz * ritz);
    EXPECT_LE(d.Mcr / 1e6, ritz * (1 + kAboveRitz));
    EXPECT_NEAR(d.LambdaLT, lambda, kBelowRitz * lambda);
    EXPECT_NEAR(m.checks.BucklingLtIR, 216 / (chi / f * 665.09), kBelowRitz * 0.474);
}

// The new project's I 600x200/400x12x20/20, S275 (fy 275), 10 m pinned, 20 kN/m downwards:
// +250 kNm at mid-span, the narrow top flange (class 3) in compression. zs = -163.590,
// zj = -205.860; pi^2 E Iz / L^2 = 2488.8 kN, B = 95595 mm2. Wel,min = 3.07580E+6 (the top
// fibre), 845.85 kNm; curve 0.76 (600/200 > 2), lambda_LT,0 0.4, beta 0.75, kc = 1/sqrt(1.12).
// On the top flange: zg = 361.966 + 163.590 = 525.556, e = 0.45*525.556 + 0.525*205.860 =
// 344.577, the closed form 1.12*2488.8E+3 (sqrt(95595 + 344.577^2) - 344.577) = 329.98 kNm lies
// 0.6 % above the energy solution with the Wagner term (Ritz, twelve sine terms each for the
// lateral deflection and the twist: 328.01 kNm), which bounds it: Mcr = 328.01 kNm,
// lambda_LT = 1.6058, Phi = 1.9252, chi_LT = 0.3071, f = 1: 250/(0.3071*845.85) = 0.9625 (the
// closed form gave 0.9583).
// At the centroid: zg = 163.590, e = 181.692, the closed form 493.18 kNm, the energy solution
// 489.24 kNm: lambda_LT = 1.3149, chi_LT = 0.4055, f = 0.9871, chi_LT,mod = 0.4108: 0.7195 (the
// closed form gave 0.7155).
// A hogging moment of 0.001 kNm at the support (read against the diagram's Mcr, whose
// lambda_LT it makes huge: its line tends to M/Mcr = 0.76 or 0.51 with one modulus) leaves
// each so; with the bottom fibre's modulus in lambda_LT its line tended to 1.52 times that,
// 1.18 or 0.79, and governed.
TEST(LtbMonoSymmetricI, VanishingMomentOfTheOtherSignChangesNothing) {
    struct Case {
        int16_t level;
        double mcr;  // kNm
        double ir;
    };
    for (const Case& c : {Case{1, 328.01, 0.9625}, Case{2, 489.24, 0.7195}})
        for (const bool tiny : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.level << (tiny ? " with -0.001 kNm" : ""));
            Model m = MonoI({600, 200, 20, 400, 20, 12}, 10);
            m.material.SteelGrade = testing::GradeNamed(m, "S275");
            m.member.LoadLevel = c.level;
            testing::OneUniformLoad(m, 20);
            if (tiny) {
                auto& l = m.loads;
                l.PointLoad[1] = -0.001f;
                l.PointLoadX[1] = 0;
                l.PointLoadIsMoment[1] = 1;
                l.PointLoadDir[1] = 1;
                l.PointLoadChecked[1] = true;
            }
            testing::CalculateOrFail(m);
            constexpr double kHand = 1e-3;  // relative: the hand values' digits
            EXPECT_NEAR(m.design.Mcr / 1e6, c.mcr, kHand * c.mcr);
            EXPECT_NEAR(m.checks.BucklingLtIR, c.ir, kHand * c.ir);
            EXPECT_NEAR(m.checks.MemberIRMax, c.ir, kHand * c.ir);
        }
}

// A member whose sagging and hogging readings govern alike, and its mirror image. I
// 400x100/200x8x10/7 (the narrow top flange in compression under sagging), S275, 27 m pinned,
// 0.37 kN/m downwards and a hogging moment of 5 kNm at one end (at x = 0 as given, at x = L in
// the mirror image), C1 1, C2 0, C3 0.5 typed. Iz = 7.34425E+6, It = 1.27409E+5,
// Iw = 9.26552E+10, pi^2 E Iz / L^2 = 20.880 kN, B = 505456 mm2; zs = -117.342, zj = -145.149
// with the top flange in compression. Sagging peak: x = 14.0005 m, 31.2626 kNm;
// e = 0.5 * 145.149, Mcr = 20.880E+3 (sqrt(505456 + 72.574^2) - 72.574) = 13.4068 kNm; the
// hogging 5 kNm reads the same critical factor (its own zj gives 16.44 kNm at the peak, the
// higher). Both flanges' class leaves Wel,min = Iy/(400 - 157.887) = 5.35350E+5 mm3 for either
// sign: lambda_LT = 3.3138, where chi_LT (0.0936, curve 0.76) stands above 1/lambda_LT^2
// (0.0911), which bounds it; so does the hogging side's (lambda_LT 8.29). Each sign's line is
// then M/Mcr, 31.2626/13.4068 = 2.3318 for both: the larger moment's sign is shown, with its
// Mcr, in either image. Rounding named the hogging side in the mirror image, with the Mcr read
// against 5 kNm (2.144 kNm).
TEST(LtbMonoSymmetricI, SignsThatGovernAlikeShowTheLargerMomentInEitherImage) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirror image" : "as given");
        Model m = MonoI({400, 100, 8, 200, 10, 7}, 27);
        testing::MakeHandMember(m, 27);
        m.material.SteelGrade = testing::GradeNamed(m, "S275");
        m.member.LtbMethod = 3;
        m.member.ManualCFactors = true;
        m.member.ManualC1 = 1;
        m.member.ManualC2 = 0;
        m.member.ManualC3 = 0.5;
        testing::OneUniformLoad(m, 0.37f);
        auto& l = m.loads;
        l.PointLoad[1] = mirrored ? 5.0f : -5.0f;
        l.PointLoadX[1] = mirrored ? 27.0f : 0.0f;
        l.PointLoadIsMoment[1] = 1;
        l.PointLoadDir[1] = 1;
        l.PointLoadChecked[1] = true;
        testing::CalculateOrFail(m);
        constexpr double kHand = 1e-4;  // relative: the hand values' digits and single-precision inputs
        EXPECT_EQ(m.design.LtbMomentSign, 1);
        EXPECT_NEAR(m.design.Mcr / 1e6, 13.4068, kHand * 13.4068);
        EXPECT_NEAR(m.checks.BucklingLtIR, 2.3318, kHand * 2.3318);
    }
}

}  // namespace velkona
