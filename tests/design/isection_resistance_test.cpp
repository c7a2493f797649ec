// Classification, effective section and resistances of I and channel sections, checked
// against hand calculations by EN 1993-1-1 and EN 1993-1-5 and against published design
// tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "design/isection.h"
#include "design/isection_fixture.h"
#include "model/profile_type.h"

using namespace velkona;
using velkona::testing::CatalogueI;
using velkona::testing::TypeSection;

namespace {

void Calculate(Model& m) {
    isection::CalcEffective(m);
    isection::CalcResistances(m);
}

// Rectangles of an idealised plated section: y across (0 at the left tips), z downwards
// (0 at the top fibre).
struct Rect {
    double y0, y1, z0, z1;
    double area() const { return (y1 - y0) * (z1 - z0); }
};
struct Props {
    double A, yc, zc, Iy, Iz;  // Iy about the horizontal centroidal axis, Iz about the vertical
};
Props Sum(const std::vector<Rect>& parts) {
    Props p{};
    for (const auto& r : parts) {
        p.A += r.area();
        p.yc += r.area() * (r.y0 + r.y1) / 2;
        p.zc += r.area() * (r.z0 + r.z1) / 2;
    }
    p.yc /= p.A;
    p.zc /= p.A;
    for (const auto& r : parts) {
        const double w = r.y1 - r.y0, t = r.z1 - r.z0;
        const double dy = (r.y0 + r.y1) / 2 - p.yc, dz = (r.z0 + r.z1) / 2 - p.zc;
        p.Iy += w * t * t * t / 12 + r.area() * dz * dz;
        p.Iz += t * w * w * w / 12 + r.area() * dy * dy;
    }
    return p;
}

}  // namespace

// γM0 = 1: Npl = A·fy, Mpl = Wpl·fy, Vpl,z = Av·fy/√3 with Av = A − 2btf + (tw + 2r)tf.
// IPE 300 S235: Av = 5381 − 3210 + 37.1·10.7 = 2567.97 mm².
// HEA 200 S355: Av = 5383 − 4000 + 42.5·10 = 1808 mm².
TEST(ISectionResistances, PlasticResistancesOfRolledSectionsMatchHandCalculation) {
    struct Case {
        const CatalogueI* section;
        float fy;
        double npl, mply, mplz, vplz;
        int classN, classMy, classMz;
    };
    const Case cases[] = {
        {&velkona::testing::kIPE300, 235, 1264.535, 147.674, 29.422, 348.415, 2, 1, 1},
        {&velkona::testing::kHEA200, 355, 1910.965, 152.4725, 72.349, 370.566, 2, 2, 2},
    };
    for (const auto& c : cases) {
        Model m;
        TypeSection(m, *c.section, c.fy);
        Calculate(m);
        const auto& d = m.design;
        SCOPED_TRACE(c.section->h);
        EXPECT_NEAR(d.NplRd, c.npl, c.npl * 5e-5);
        EXPECT_NEAR(d.NcRd, c.npl, c.npl * 5e-5);
        EXPECT_NEAR(d.MplyRd, c.mply, c.mply * 5e-5);
        EXPECT_NEAR(d.MyRd, c.mply, c.mply * 5e-5);
        EXPECT_NEAR(d.MplzRd, c.mplz, c.mplz * 5e-5);
        EXPECT_NEAR(d.MzRd, c.mplz, c.mplz * 5e-5);
        EXPECT_NEAR(d.VplzRd, c.vplz, c.vplz * 5e-5);
        EXPECT_NEAR(d.VplzRdNoBuckling, c.vplz, c.vplz * 5e-5);
        EXPECT_EQ(d.ClassN, c.classN);
        EXPECT_EQ(d.ClassMy, c.classMy);
        EXPECT_EQ(d.ClassMz, c.classMz);
        // Stocky section: the effective section is the gross one, and its moduli the
        // catalogue's elastic ones (not Iy/(h/2) worked out again, 557066.7 for the IPE 300).
        EXPECT_FLOAT_EQ(m.props.Aeff, c.section->A);
        EXPECT_EQ(m.props.Weffy, c.section->Wely);
        EXPECT_EQ(m.props.Weffz, c.section->Welz);
    }
}

// Elastic design of a class 1 section uses the elastic modulus; the shear area of a rolled
// section is never taken below η·hw·tw.
TEST(ISectionResistances, ElasticOptionAndShearAreaFloor) {
    Model m;
    TypeSection(m, velkona::testing::kIPE300, 235);
    m.comb.ElasticCheck = true;
    Calculate(m);
    EXPECT_NEAR(m.design.MyRd, 557100 * 235 / 1e6, 1e-3);
    EXPECT_FLOAT_EQ(m.props.WyUsed, 557100);
    EXPECT_NEAR(m.design.MzRd, 80500 * 235 / 1e6, 1e-3);

    // A thin-flanged rolled shape whose flange-based area falls below η·hw·tw.
    Model t;
    TypeSection(t, {1, 300, 100, 9, 6, 0, 3000, 40000000, 1000000, 266667, 20000, 300000, 30000}, 235);
    Calculate(t);
    EXPECT_NEAR(t.geom.Avz, 1.2 * 288 * 9, 1e-6);  // A − 2btf + tw·tf = 1854 < 3110.4
}

// A channel about z: the plastic axis lies near the web, at the flanges' roots, so the flanges
// that carry Vy lose far more than the 2 b^2 tf/4 of an I, whose axis halves them. Plated
// channel 200x80x6x11 (no fillets), fy 235, rho 0.25, distances from the web's back.
// Plastic: areas 6*200 = 1200 at [0, 6], 22 per mm beyond; half of 2828 at 6 + 214/22 = 15.727,
// Wpl,z = 1200*12.727 + 22*(9.727^2 + 64.273^2)/2 = 61754, 14.512 kNm. Flanges at 0.75 fy:
// 1068 + 99 at [0, 6], 16.5 per mm beyond, half of 2388 at 6 + 27/16.5 = 7.636,
// W = 1167*4.636 + 16.5*(1.636^2 + 72.364^2)/2 = 48634: 11.429 kNm (the I form
// 14.512 - 0.25*2*80^2*11/4*235e-6 = 12.444).
// Elastic: zc = (1068*3 + 1760*40)/2828 = 26.027, Iz = 1.8518E+6, Wel,z = Iz/53.973 = 34310,
// 8.063 kNm; flanges 0.75 thick (A 2388): zc = (1068*3 + 99*3 + 1221*43)/2388 = 23.452,
// Iz = 1.51540E+6, Wel = Iz/56.548 = 26799: 6.298 kNm (the I form
// 8.063 - 0.25*2*80^2*11/6*235e-6 = 6.684).
TEST(ISectionResistances, ChannelFlangesLoseMoreAboutZThanHalvedFlanges) {
    Model m;
    TypeSection(m, {kUPE, 200, 80, 6, 11, 0, 2828, 1.8554863e7f, 1851801, 185549, 34310, 213846, 61754}, 235);
    Calculate(m);
    auto& d = m.design;
    d.VyEd = 0.75 * d.VplyRd;  // rho = 0.25
    for (const auto& [cls, mv] : {std::pair{1, 11.429}, std::pair{3, 6.298}}) {
        d.SectionClass = static_cast<int16_t>(cls);
        isection::ShearReducedMomentZ(m);
        EXPECT_NEAR(d.MVzRd, mv, 0.005 * mv) << cls;
    }
}

// UBP 356x368x174, fy = 345 N/mm², γM0 = 1: the published axial-reduced moment
// resistances MN,y,Rd and MN,z,Rd of the design tables, within 1 %.
TEST(ISectionResistances, AxialReducedMomentsOfBearingPileMatchPublishedTable) {
    Model m;
    TypeSection(m, velkona::testing::kUBP356x368x174, 345);
    Calculate(m);
    ASSERT_EQ(m.design.ClassMy, 2);  // plastic resistance applies
    ASSERT_EQ(m.design.ClassMz, 2);
    m.design.SectionClass = 2;
    isection::ShearReducedMomentY(m);  // no shear: MV = Mpl
    isection::ShearReducedMomentZ(m);
    struct Case {
        double n, mny, mnz;  // kNm, 0 = not tabulated
    };
    const Case cases[] = {{0.2, 1040, 0}, {0.5, 648, 475}, {0.8, 0, 254}, {0.9, 130, 0}};
    for (const auto& c : cases) {
        m.analysis.NEd = c.n * m.design.NplRd;
        isection::AxialReducedMomentY(m);
        isection::AxialReducedMomentZ(m);
        SCOPED_TRACE(c.n);
        if (c.mny > 0) {
            EXPECT_NEAR(m.design.MNyRd, c.mny, c.mny * 0.01);
        }
        if (c.mnz > 0) {
            EXPECT_NEAR(m.design.MNzRd, c.mnz, c.mnz * 0.01);
        }
    }
    // Tension reduces the same way.
    m.analysis.NEd = -0.5 * m.design.NplRd;
    isection::AxialReducedMomentY(m);
    EXPECT_NEAR(m.design.MNyRd, 648, 6.48);
}

// Small axial forces leave the plastic moment unreduced (6.2.9.1(4)); a channel has no
// plastic N-M rule and reduces linearly.
TEST(ISectionResistances, AxialReductionThresholdsAndChannels) {
    Model m;
    TypeSection(m, velkona::testing::kIPE300, 235);
    Calculate(m);
    m.design.SectionClass = 1;
    isection::ShearReducedMomentY(m);
    isection::ShearReducedMomentZ(m);
    // 0.5·hw·tw·fy = 0.5·278.6·7.1·235 = 232.4 kN and 0.25·Npl = 316.1 kN.
    m.analysis.NEd = 230;
    isection::AxialReducedMomentY(m);
    EXPECT_DOUBLE_EQ(m.design.MNyRd, m.design.MVyRd);
    // n = 400/1264.535 = 0.31632, a = (5381 − 3210)/5381 = 0.40346:
    // MN,y = 147.674·(1 − n)/(1 − 0.5a) = 126.475 kNm.
    m.analysis.NEd = 400;
    isection::AxialReducedMomentY(m);
    EXPECT_NEAR(m.design.MNyRd, 126.475, 0.01);
    // About z nothing is lost while n ≤ a = (5381 − 3210)/5381 = 0.403.
    m.analysis.NEd = 0.4 * m.design.NplRd;
    isection::AxialReducedMomentZ(m);
    EXPECT_FLOAT_EQ(m.design.MNzRd, static_cast<float>(m.design.MVzRd));
    m.analysis.NEd = m.design.NplRd;
    isection::AxialReducedMomentZ(m);
    EXPECT_NEAR(m.design.MNzRd, 0, 1e-4);

    m.profile.ProfileType = 16;  // channel
    m.analysis.NEd = 0.2 * m.design.NplRd;
    isection::AxialReducedMomentY(m);
    isection::AxialReducedMomentZ(m);
    EXPECT_NEAR(m.design.MNyRd, 0.8 * m.design.MVyRd, 1e-9);
    EXPECT_NEAR(m.design.MNzRd, 0.8 * m.design.MVzRd, 1e-4);
}

// Shear reduction of 6.2.8: none up to half the plastic shear resistance; full shear takes
// the whole web (plastic: hw²tw/4) or both flanges (about z: 2·b²tf/6 elastic, 2·b²tf/4 plastic).
TEST(ISectionResistances, ShearReducedMoments) {
    Model m;
    TypeSection(m, velkona::testing::kIPE300, 235);
    Calculate(m);
    auto& d = m.design;
    d.SectionClass = 1;
    d.VzEd = 0.5 * d.VplzRd;
    isection::ShearReducedMomentY(m);
    EXPECT_DOUBLE_EQ(d.MVyRd, d.MyRd);
    d.VzEd = 1.3 * d.VplzRd;  // ρ stays 1
    isection::ShearReducedMomentY(m);
    EXPECT_NEAR(d.MVyRd, 147.674 - 278.6 * 278.6 * 7.1 * 235 / 4 / 1e6, 1e-3);
    EXPECT_FLOAT_EQ(m.props.WyUsed, 628400);
    d.VzEd = 0.75 * d.VplzRd;  // ρ = 0.25
    isection::ShearReducedMomentY(m);
    EXPECT_NEAR(d.MVyRd, 147.674 - 0.25 * 278.6 * 278.6 * 7.1 * 235 / 4 / 1e6, 1e-3);

    d.SectionClass = 3;
    d.VyEd = d.VplyRd;
    isection::ShearReducedMomentZ(m);
    // Both flanges carry Vy: the elastic modulus loses 2·b²tf/6 at ρ = 1 (nearly all of Welz).
    EXPECT_NEAR(d.MVzRd, 80500 * 235 / 1e6 - 2 * 150.0 * 150 * 10.7 * 235 / 6 / 1e6, 1e-3);
    EXPECT_FLOAT_EQ(m.props.WzUsed, 80500);
    d.SectionClass = 1;
    isection::ShearReducedMomentZ(m);
    EXPECT_NEAR(d.MVzRd, 29.422 - 2 * 150.0 * 150 * 10.7 * 235 / 4 / 1e6, 1e-3);
}

// Welded I section with a slender web in S355: h = 1040, b = 300, tf = 20, tw = 8 mm,
// no weld allowance (d = hw = 1000 mm), A = 20000 mm².
// Web in compression: d/tw = 125 > 42ε = 34.2, class 4.
// EN 1993-1-5 4.4: λp = 125/(28.4·0.81362·√4) = 2.70484, ρ = (λp − 0.22)/λp² = 0.33964;
// flanges c/tf = 146/20 = 7.3: λp = 0.4818 ≤ 0.748, fully effective.
// Aeff = 20000 − (1 − 0.33964)·1000·8 = 14717.1 mm², Nc,Rd = 5224.6 kN.
TEST(ISectionEffective, SlenderWebInCompressionIsClass4WithEffectiveArea) {
    Model m;
    const CatalogueI welded{21, 1040, 300, 8, 20, 0, 20000, 3788266667.0f, 90042667.0f,
                            7285128, 600284, 8120000, 916000};
    TypeSection(m, welded, 355);
    Calculate(m);
    EXPECT_EQ(m.design.ClassN, 4);
    EXPECT_NEAR(m.props.Aeff, 14717.1, 0.2);
    EXPECT_NEAR(m.design.NcRd, 5224.57, 0.1);
    EXPECT_NEAR(m.design.NplRd, 7100.0, 0.01);
    EXPECT_NEAR(m.design.NRkM1, m.design.NcRd, 1e-9);

    // The options that disregard plate buckling give the gross section back.
    m.comb.WebBuckling = true;
    m.comb.FlangeBuckling = true;
    isection::CalcEffective(m);
    EXPECT_FLOAT_EQ(m.props.Aeff, 20000);
    EXPECT_NEAR(m.props.Weffy, 3788266667.0 / 520, 1.0);
}

// Welded I section with slender flanges in S235 (ε = 1): h = 500, b = 400, tf = 10, tw = 10,
// no weld allowance; c = 195 mm, c/tf = 19.5, web d/tw = 48.
// The effective moduli are checked against the effective section summed from rectangles.
TEST(ISectionEffective, SlenderFlangesGiveEffectiveModuliOfTheReducedSection) {
    const double h = 500, b = 400, tf = 10, tw = 10, c = 195;
    const std::vector<Rect> gross{{0, b, 0, tf}, {c, c + tw, tf, h - tf}, {0, b, h - tf, h}};
    const Props g = Sum(gross);
    Model m;
    TypeSection(m, {21, 500, 400, 10, 10, 0, static_cast<float>(g.A), static_cast<float>(g.Iy),
                    static_cast<float>(g.Iz), 0, 0, 0, 0},
                235);
    isection::CalcEffective(m);

    // Compression flange about y (kσ = 0.43): λp = 19.5/(28.4·√0.43) = 1.04706,
    // ρ = (λp − 0.188)/λp² = 0.78357; the tips of the top flange are lost.
    const double lpY = 19.5 / (28.4 * std::sqrt(0.43));
    const double rhoY = (lpY - 0.188) / (lpY * lpY);
    const double lostY = (1 - rhoY) * c;
    const Props ey = Sum({{lostY, b - lostY, 0, tf}, {c, c + tw, tf, h - tf}, {0, b, h - tf, h}});
    EXPECT_NEAR(m.props.Weffy, ey.Iy / ey.zc, ey.Iy / ey.zc * 1e-5);
    EXPECT_GT(ey.zc, h / 2);  // the axis moves away from the compression flange
    // In compression the web is slender too: λp = 48/(28.4·2) = 0.84507, ρ = 0.87527.
    const double lpW = 48 / (28.4 * 2);
    const double rhoW = (lpW - 0.22) / (lpW * lpW);
    EXPECT_NEAR(m.props.Aeff, g.A - 4 * c * tf * (1 - rhoY) - (1 - rhoW) * 480 * tw, 0.05);

    // Bending about z (kσ = 0.57): the outstands on the compressed side lose their tips.
    // Weff is taken to the compressed tips, the fibre farthest from the shifted axis.
    const double lpZ = 19.5 / (28.4 * std::sqrt(0.57));
    const double rhoZ = (lpZ - 0.188) / (lpZ * lpZ);
    const double lostZ = (1 - rhoZ) * c;
    const Props ez = Sum({{0, b - lostZ, 0, tf}, {c, c + tw, tf, h - tf}, {0, b - lostZ, h - tf, h}});
    const double weffz = ez.Iz / (b - ez.yc);
    EXPECT_NEAR(m.props.Weffz, weffz, weffz * 1e-5);
    EXPECT_LT(m.props.Weffz, g.Iz / (b / 2));
}

// Web in bending, S235, stocky flanges: h = 1280, b = 300, tf = 20, tw = 10, d = hw = 1240
// (d/tw = 124). The neutral axis stays at mid-depth: ψ = −1, kσ = 23.88,
// λp = 124/(28.4·√23.88) = 0.89349 > 0.874, ρ = (λp − 0.11)/λp² = 0.98143. The ineffective
// zone (1 − ρ)·620 lies between 0.4·ρ·620 below the flange and 0.6·ρ·620 above the axis.
TEST(ISectionEffective, SlenderWebInBendingLosesAZoneOfTheCompressedWeb) {
    const double h = 1280, b = 300, tf = 20, tw = 10, dc = 620;
    const std::vector<Rect> gross{{0, b, 0, tf}, {145, 145 + tw, tf, h - tf}, {0, b, h - tf, h}};
    const Props g = Sum(gross);
    Model m;
    TypeSection(m, {21, 1280, 300, 10, 20, 0, static_cast<float>(g.A), static_cast<float>(g.Iy),
                    static_cast<float>(g.Iz), 0, 0, 0, 0},
                235);
    isection::CalcEffective(m);
    const double lp = 124 / (28.4 * std::sqrt(23.88));
    const double rho = (lp - 0.11) / (lp * lp);
    const Props e = Sum({{0, b, 0, tf},
                         {145, 145 + tw, tf, tf + 0.4 * rho * dc},
                         {145, 145 + tw, h / 2 - 0.6 * rho * dc, h - tf},
                         {0, b, h - tf, h}});
    EXPECT_NEAR(rho, 0.9814, 1e-4);
    EXPECT_NEAR(m.props.Weffy, e.Iy / e.zc, e.Iy / e.zc * 1e-5);
    EXPECT_LT(m.props.Weffy, g.Iy / (h / 2));
}

// Class limits of EN 1993-1-1 Table 5.2, each limit belonging to the lower class (ε = 1).
TEST(ISectionClassify, LimitsOfTable52) {
    Model m;
    // Web with d/tw set by d; stocky flanges (c/tf = 5).
    TypeSection(m, {21, 800, 100, 10, 10, 0, 10000, 1e9f, 2e6f, 0, 0, 0, 0}, 235);
    m.geom.SecC = 50;
    struct Case {
        float d, N, M;
        int cls;
    };
    const Case web[] = {
        {720, 0, 10, 1},   {721, 0, 10, 2},   {830, 0, 10, 2},   {831, 0, 10, 3},
        {1240, 0, 10, 3},  {1241, 0, 10, 4},  {330, 10, 0, 1},   {331, 10, 0, 2},
        {420, 10, 0, 3},   {421, 10, 0, 4},   {2000, -10, 0, 1},  // tension: no buckling
    };
    for (const auto& c : web) {
        m.geom.SecD = c.d;
        SCOPED_TRACE(c.d);
        EXPECT_EQ(isection::ClassifyY(m, c.N, c.M), c.cls);
        EXPECT_EQ(m.design.ClassResult, c.cls);
        EXPECT_EQ(m.design.ClassifyWork, 1);
    }

    // Flanges about z in pure bending: class 3 up to 21ε·√0.57 = 15.85ε.
    m.geom.SecD = 100;
    const std::pair<float, int> flange[] = {{9.0f, 1}, {9.1f, 2}, {10.0f, 2}, {15.8f, 3}, {15.9f, 4}};
    for (const auto& [ctf, cls] : flange) {
        m.geom.SecC = ctf * m.geom.SecTf;
        SCOPED_TRACE(ctf);
        EXPECT_EQ(isection::ClassifyZ(m, 0, 10), cls);
        EXPECT_EQ(m.design.ClassResult, 1);
        // Bending about y loads the whole compression flange: class 3 up to 14ε.
        EXPECT_EQ(isection::ClassifyY(m, 0, 10), ctf <= 14 ? std::min(cls, 3) : 4);
    }
}

// Tension with bending about y: a web whose tension reaches hw·tw·fy is class 1; otherwise a
// large moment (ψ < −1) takes the class 3 limit 62ε(1 − ψ)√(−ψ), about 430ε at ψ = −3.
TEST(ISectionClassify, TensionWithBending) {
    Model m;
    // h = 1000, tf = 10, A = 10000, Iy = 1e9: N = −100 kN gives σN = −10 N/mm²; a moment of
    // 40.816 kNm gives σM = 20 N/mm² at the web ends, so ψ = (20 + 10)/(−20 + 10) = −3.
    TypeSection(m, {21, 1000, 100, 2.5f, 10, 0, 10000, 1e9f, 2e6f, 0, 0, 0, 0}, 235);
    m.geom.SecC = 50;
    m.geom.SecD = 980;  // d/tw = 392 < 429.5: class 3 (plastic limits 36ε/α, 41.5ε/α ≈ 100)
    EXPECT_EQ(isection::ClassifyY(m, -100, 40.816327f), 3);
    m.geom.SecTw = 2.2f;  // d/tw = 445.5: class 4
    EXPECT_EQ(isection::ClassifyY(m, -100, 40.816327f), 4);
    // hw·tw·fy = 980·2.2·235 = 506.7 kN: a tension of 510 kN yields the whole web.
    EXPECT_EQ(isection::ClassifyY(m, -510, 40.816327f), 1);
}

// What a classification keeps of the axial force for further moments gives every class that a
// classification without it gives, web and flange, when the force changes between calls and
// when a moment leaves the kept case (none, or a tension between).
TEST(ISectionClassify, KeptAxialPartsGiveTheClassesOfAFreshClassification) {
    Model m;
    // d/tw = 45 and c/tf = 13: the web's and the outstands' classes change with the moment.
    TypeSection(m, {21, 500, 280, 10, 10, 0, 10000, 4e8f, 3e7f, 0, 0, 0, 0}, 235);
    m.geom.SecD = 450;
    m.geom.SecC = 130;
    const std::pair<float, float> forces[] = {
        {300, 5},    {300, 60},  {300, 400}, {300, 60},  {1500, 60}, {1500, 2},  {300, 0},
        {300, 2},    {-200, 90}, {300, 400}, {0, 300},   {3000, 1},  {3000, 900}, {40, 900},
        {40, 0.5f},  {300, 5},
    };
    for (const auto classify : {+[](Model& mm, float n, float mo, isection::AxialClassParts* k) { return isection::ClassifyY(mm, n, mo, k); },
                                +[](Model& mm, float n, float mo, isection::AxialClassParts* k) { return isection::ClassifyZ(mm, n, mo, k); }}) {
        isection::AxialClassParts kept;
        std::vector<int> classes;
        for (const auto& [n, moment] : forces) {
            SCOPED_TRACE(::testing::Message() << "N " << n << ", M " << moment);
            const int16_t fresh = classify(m, n, moment, nullptr);
            const int16_t web = m.design.ClassResult, flange = m.design.ClassifyWork;
            m.design.ClassResult = m.design.ClassifyWork = 0;
            EXPECT_EQ(classify(m, n, moment, &kept), fresh);
            EXPECT_EQ(m.design.ClassResult, web);
            EXPECT_EQ(m.design.ClassifyWork, flange);
            classes.push_back(fresh);
        }
        // The moments and forces do move the classes: the kept parts are put to the test.
        EXPECT_NE(*std::min_element(classes.begin(), classes.end()), *std::max_element(classes.begin(), classes.end()));
    }
}

// Shear buckling of the web by EN 1993-1-5 5.2-5.4, S235, η = 1.2, welded I section with
// hw = 1000, tw = 8, b = 300, tf = 20 (hw/tw = 125 > 72ε/η = 60).
TEST(ISectionShear, ShearBucklingWithEndPostStiffenersAndFlanges) {
    Model m;
    TypeSection(m, {21, 1040, 300, 8, 20, 0, 20000, 3788266667.0f, 90042667.0f, 7285128, 600284, 8120000,
                    916000},
                235);
    auto& d = m.design;
    d.MyEd = 5000;  // station values left by an earlier calculation
    m.analysis.NEd = 9000;
    Calculate(m);
    EXPECT_NEAR(d.MfRd, 1438.2, 1e-6);
    // The section's own resistance, without moment or axial force, for the profile dialogs
    // (values below).
    EXPECT_NEAR(d.VczRd, 643.284, 0.01);
    EXPECT_EQ(d.ShearTextTail, " Support stiffener recommended)");
    d.MyEd = 0;
    m.analysis.NEd = 0;

    // No stiffeners, non-rigid end post, L = 5 m: λw = 1000/(86.4·8) = 1.44676,
    // χw = 0.83/λw = 0.57370, Vbw = 622.70 kN; flanges: c = 5000·(0.25 + 1.6·300·20²/(8·1000²))
    // = 1370 mm, Vbf = 300·20²·235/1370 = 20.58 kN; Vb = 643.28 kN.
    m.member.StiffenerSpacing = 1000;  // a spacing without stiffeners chosen is not a panel
    isection::ShearBucklingResistance(m);
    EXPECT_NEAR(d.VczRd, 643.284, 0.01);
    EXPECT_EQ(d.ShearTextTail, " Support stiffener recommended)");
    EXPECT_NEAR(m.geom.Avz, 8000, 1e-9);

    // Stiffeners at a = hw = 1000: kτ = 9.34, λw = 1000/(37.4·8·√9.34) = 1.09362; rigid end
    // post, λw ≥ 1.08: χw = 1.37/(0.7 + λw) = 0.76382, Vbw = 829.06 kN; c = 274 mm,
    // Vbf = 102.92 kN; Vb = 931.98 kN. A non-rigid end post gives χw = 0.83/λw: 926.70 kN.
    // (as the section dispatch passes them on for an I section)
    m.design.WebStiffenersUsed = 1;
    m.design.EndPostRigidUsed = 1;
    m.design.StiffenerSpacingUsed = 1000;
    isection::ShearBucklingResistance(m);
    EXPECT_NEAR(d.VczRd, 931.984, 0.01);
    m.design.EndPostRigidUsed = 0;
    isection::ShearBucklingResistance(m);
    EXPECT_NEAR(d.VczRd, 926.698, 0.01);

    // A moment beyond the flanges' reduced plastic moment leaves the web alone; so does an
    // axial force that uses up the flanges (MfRd itself stays).
    d.MyEd = 1500;
    isection::ShearBucklingResistance(m);
    EXPECT_NEAR(d.VczRd, 926.698 - 102.920, 0.01);
    d.MyEd = 0;
    m.analysis.NEd = 3000;  // Nf,Rd = 2·300·20·235 = 2820 kN
    isection::ShearBucklingResistance(m);
    EXPECT_NEAR(d.VczRd, 926.698 - 102.920, 0.01);
    EXPECT_NEAR(d.MfRd, 1438.2, 1e-6);

    // Disregarding web buckling gives the plastic resistance, the advice stays.
    m.comb.WebBuckling = true;
    isection::ShearBucklingResistance(m);
    EXPECT_FLOAT_EQ(d.VczRd, d.VplzRdNoBuckling);
    EXPECT_NEAR(d.VplzRdNoBuckling, 8000 * 235 / std::sqrt(3.0) / 1000, 1e-3);
    EXPECT_EQ(d.ShearTextTail, " Support stiffener recommended)");

    // Vy on the flanges: two thirds of 2·b·tf·fy/√3.
    EXPECT_NEAR(d.VcyRd, 2.0 / 3 * 12000 * 235 / std::sqrt(3.0) / 1000, 1e-6);
}

// The slenderness limit 72ε/η = 60 at S235 and η = 1.2 belongs to the stocky side.
TEST(ISectionShear, SlendernessLimitOfTheWeb) {
    for (const auto& [tw, buckles] : {std::pair{10.0f, false}, std::pair{600.0f / 61, true}}) {
        Model m;
        TypeSection(m, {21, 640, 300, tw, 20, 0, 20000, 2e9f, 9e7f, 6e6f, 6e5f, 7e6f, 9e5f}, 235);
        Calculate(m);
        isection::ShearBucklingResistance(m);
        SCOPED_TRACE(tw);
        EXPECT_EQ(m.design.ShearTextTail, buckles ? " Support stiffener recommended)" : ")");
        if (!buckles) {
            EXPECT_FLOAT_EQ(m.design.VczRd, static_cast<float>(m.design.VplzRd));
            EXPECT_NEAR(m.design.VplzRd, 1.2 * 600 * 10 * 235 / std::sqrt(3.0) / 1000, 1e-6);
        }
    }
}
