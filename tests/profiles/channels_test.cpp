// The rolled channel families over the shipped tables: section properties against the
// catalogues, resistances against hand calculations, and what the dialogs show.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/hand_member.h"
#include "data/generator/section_outline.h"
#include "design/ccontrol.h"
#include "design/csection.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/material.h"
#include "model/model.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"
#include "model/vberror.h"
#include "profiles/rolled/channels.h"

namespace velkona {
namespace {

// A new project over the files beside the program: S355, gammaM0 = gammaM1 = 1.0, eta = 1.2.
Model Project() { return testing::ShippedProject(); }

// The section dispatch for one channel: row selection, material, effective section, classes
// and resistances.
Model Section(int16_t code, void (*choose)(Model&)) {
    Model m = Project();
    m.profile.ProfileType = code;
    choose(m);
    CSection::CalcSection(m, CControl::Steps().ApplySteelGrade);
    CSection::ShowSection(m);
    return m;
}

// Published section properties, in the catalogue's units, with the centroid ys from the back
// of the web and the distance y0 from the centroid to the shear centre (mm).
struct Catalogue {
    const char* name;
    int16_t code;
    void (*choose)(Model&);
    double h, b, tw, tf, r, A, Iy, Iz, Wely, Welz, Wply, Wplz, It, Iw, mass, surface, ys, y0;
};

// UPN 200 (catalogue: ys 20.1, ym 39.4 from the centroid; surface from the outline with the
// 8 deg flange slope); UPE 200 (catalogue, e0 = 30.5 mm from the web's centre line; ys and
// Wel,z = Iz / (b - ys) from the outline: web, flanges and root fillets); PFC 230x90x32
// (UK tables, e0 = 34.5 mm from the web's centre line; ys from the outline, which gives the
// tabulated Wel,z = 55.0 cm3).
const Catalogue kSections[] = {
    {"UPN 200", 16, [](Model& m) { m.profile.RowUNP = 6; }, 200, 75, 8.5, 11.5, 11.5, 32.2, 1910, 148, 191, 27.0, 228,
     51.8, 11.9, 9.07e-3, 25.3, 0.660, 20.1, 39.4},
    {"UPE 200", 5, [](Model& m) { m.profile.RowUPE = 6; }, 200, 80, 6, 11, 13, 29.0, 1910, 187, 191, 34.4, 220, 63.3,
     8.89, 11.0e-3, 22.8, 0.697, 25.6, 25.6 + 30.5 - 3.0},
    {"PFC 230x90x32", 103,
     [](Model& m) {
         m.profile.BritishChannelSeries = 1;
         m.profile.RowPFC = 9;
     },
     230, 90, 7.5, 14, 12, 41.0, 3520, 334, 306, 55.0, 355, 98.9, 19.3, 27.9e-3, 32.2, 0.795, 29.2, 29.2 + 34.5 - 3.75},
};

// Within the catalogue's rounding: half a unit of its last digit (three significant digits
// for the properties, 0.1 mm for the distances).
void ExpectRounded(double value, double catalogue, double unit, const std::string& what) {
    EXPECT_NEAR(value, catalogue, unit / 2 + 1e-9 * std::fabs(catalogue)) << what;
}

TEST(Channels, SectionPropertiesAreTheCatalogues) {
    for (const auto& s : kSections) {
        SCOPED_TRACE(s.name);
        const Model m = Section(s.code, s.choose);
        ASSERT_FALSE(m.state.CalcError);
        const auto& g = m.geom;
        const auto& p = m.props;
        EXPECT_EQ(g.SecH, float(s.h));
        EXPECT_EQ(g.SecB, float(s.b));
        EXPECT_EQ(g.SecTw, float(s.tw));
        EXPECT_EQ(g.SecTf, float(s.tf));
        EXPECT_EQ(g.SecR, float(s.r));
        ExpectRounded(p.Area / 100, s.A, 0.1, "A cm2");
        ExpectRounded(p.Iy / 1e4, s.Iy, 10, "Iy cm4");
        ExpectRounded(p.Iz / 1e4, s.Iz, 1, "Iz cm4");
        ExpectRounded(p.Wely / 1e3, s.Wely, 1, "Wel,y cm3");
        ExpectRounded(p.Welz / 1e3, s.Welz, 0.1, "Wel,z cm3");
        ExpectRounded(p.Wply / 1e3, s.Wply, 1, "Wpl,y cm3");
        ExpectRounded(p.Wplz / 1e3, s.Wplz, 0.1, "Wpl,z cm3");
        ExpectRounded(p.It / 1e4, s.It, 0.01 * (s.It < 10 ? 1 : 10), "It cm4");
        ExpectRounded(p.Iw / 1e12, s.Iw, s.Iw * 0.01, "Iw dm6");
        ExpectRounded(p.MassPerMetre, s.mass, 0.1, "mass kg/m");
        ExpectRounded(p.SurfacePerMetre, s.surface, 0.001, "surface m2/m");
        ExpectRounded(g.SecYs, s.ys, 0.1, "ys mm");
        ExpectRounded(double(g.SecYs) + g.SecYm, s.y0, 0.1, "centroid to shear centre mm");
        EXPECT_EQ(p.IzDeflection, p.Iz);
        // Table 5.2: flat web between the fillets, flange outstand beyond the fillet.
        EXPECT_FLOAT_EQ(g.SecD, float(s.h - 2 * (s.tf + s.r)));
        EXPECT_FLOAT_EQ(g.SecC, float(s.b - s.tw - s.r));
        EXPECT_EQ(g.SecTmax, float(s.tf));
        // The figure: 13 points, closed, the z axis ys from the back of the web.
        EXPECT_EQ(m.figure.OutlineCount, 13);
        EXPECT_EQ(m.figure.OutlinePt[13], m.figure.OutlinePt[1]);
        EXPECT_EQ(m.figure.FigCentroidY, g.SecYs);
        EXPECT_EQ(m.figure.FigCentroidZ, float(s.h / 2));
    }
}

// The British channel of `series` (1 PFC, 2 CH) at table row `row`, as the section dispatch
// makes it.
Model BritishChannel(int16_t series, int16_t row) {
    Model m = Project();
    m.profile.ProfileType = 103;
    m.profile.BritishChannelSeries = series;
    (series == 1 ? m.profile.RowPFC : m.profile.RowCH) = row;
    CSection::CalcSection(m, CControl::Steps().ApplySteelGrade);
    return m;
}

// The distance from the centroid to the shear centre of every PFC and CH row, against the
// thin-walled channel: e0 = 3 b'^2 tf / (6 b' tf + h' tw) from the web's centre line, with
// b' = b - tw/2 and h' = h - tf, on the far side of the web from the centroid, which lies ys
// from the back of the web (from the outline with root fillets, and for CH toe radii and the
// 5 degree flange slope): y0 = ys - tw/2 + e0. CH 76x38x7 (h 76.2, b 38.1, tw 5.1, tf 6.8):
// b' = 35.55, h' = 69.4, e0 = 3 x 35.55^2 x 6.8 / (6 x 35.55 x 6.8 + 69.4 x 5.1) = 25782 / 1804.3
// = 14.29 mm; ys = 11.34 mm; y0 = 11.34 - 2.55 + 14.29 = 23.08 mm (ys counted twice would give
// 34.4 mm).
TEST(Channels, EveryBritishChannelsShearCentreIsTheThinWalledChannels) {
    // The PFC catalogue's e0 (with the fillets) lies within 2.2 % of the thin-walled one on
    // every row; the CH table takes the thin-walled e0 itself.
    constexpr double kThinWalled = 0.03;
    const Model ch76 = BritishChannel(2, 0);
    ASSERT_EQ(ch76.display->velkona.obeam, "CH 76x38x7");
    EXPECT_NEAR(ch76.geom.SecYs, 11.34, 0.01);
    EXPECT_NEAR(double(ch76.geom.SecYs) + ch76.geom.SecYm, 23.08, 0.01);
    for (const int16_t series : {1, 2}) {
        const int rows = series == 1 ? 16 : 17;
        for (int16_t row = 0; row < rows; ++row) {
            const Model m = BritishChannel(series, row);
            const auto& g = m.geom;
            SCOPED_TRACE(m.display->velkona.obeam);
            ASSERT_FALSE(m.state.CalcError);
            const double h = g.SecH, b = g.SecB, tw = g.SecTw, tf = g.SecTf;
            const double bp = b - tw / 2, hp = h - tf;
            const double e0 = 3 * bp * bp * tf / (6 * bp * tf + hp * tw);
            const outline::Polygon shape = series == 1 ? outline::Channel(h, b, tw, tf, g.SecR)
                                                       : outline::Channel(h, b, tw, tf, g.SecR, g.SecR2, 5);
            const double ys = outline::ToProps(outline::Integrate(shape)).yc;
            const double y0 = ys - tw / 2 + e0;
            EXPECT_NEAR(double(g.SecYs) + g.SecYm, y0, kThinWalled * y0);
        }
    }
}

// Resistances by EN 1993-1-1 with fy = 355 N/mm2 and gammaM0 = 1.0, all three sections in
// class 1 (d/tw and c/tf below 33 eps and 9 eps, eps = 0.814): Nc,Rd = A fy; My,Rd and Mz,Rd
// plastic; Vz by 6.2.6(3)(b) for rolled channels, Av = A - 2 b tf + (tw + r) tf, and Vy on
// the flanges, Av = 2 b tf, each times fy / sqrt(3); the program's Vc,y,Rd takes the elastic
// shear flow of the flanges (peak 1.5 times the mean), two thirds of the plastic value.
// Values to 0.05 kN or kNm.
TEST(Channels, ResistancesAreTheHandCalculations) {
    struct Case {
        const Catalogue& s;
        double NcRd, MyRd, MzRd, VzRd, VyRd;
    };
    const double k = 355 / std::sqrt(3.0) / 1000;
    const Case cases[] = {
        {kSections[0], 3220 * 0.355, 228 * 0.355, 51.8 * 0.355, (3220 - 2 * 75 * 11.5 + 20 * 11.5) * k,
         2 * 75 * 11.5 * k},
        {kSections[1], 2900 * 0.355, 220 * 0.355, 63.3 * 0.355, (2900 - 2 * 80 * 11 + 19 * 11) * k, 2 * 80 * 11 * k},
        {kSections[2], 4100 * 0.355, 355 * 0.355, 98.9 * 0.355, (4100 - 2 * 90 * 14 + 19.5 * 14) * k,
         2 * 90 * 14 * k},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s.name);
        const Model m = Section(c.s.code, c.s.choose);
        const auto& v = m.design;
        EXPECT_EQ(m.material.Fy, 355.0f);
        EXPECT_EQ(v.ClassN, 1);
        EXPECT_EQ(v.ClassMy, 1);
        EXPECT_EQ(v.ClassMz, 1);
        EXPECT_NEAR(v.NcRd, c.NcRd, 0.05);
        EXPECT_NEAR(v.NplRd, c.NcRd, 0.05);
        EXPECT_NEAR(v.MyRd, c.MyRd, 0.05);
        EXPECT_NEAR(v.MzRd, c.MzRd, 0.05);
        EXPECT_NEAR(v.VczRd, c.VzRd, 0.05);
        EXPECT_NEAR(v.VplyRd, c.VyRd, 0.05);
        EXPECT_NEAR(v.VcyRd, c.VyRd * 2 / 3, 0.05);
        // Nothing slender: the effective section is the gross one.
        EXPECT_FLOAT_EQ(m.props.Aeff, m.props.Area);
        EXPECT_EQ(m.props.Weffy, m.props.Wely);
        EXPECT_EQ(m.props.Weffz, m.props.Welz);
    }
}

// A slender channel typed into the section: h 400, b 100, tw 3, tf 6, r 5, fy 355, with the
// gross A and Iy of its web, flanges and fillets. Hand calculation by EN 1993-1-5 4.4 from the
// rectangles that stay effective: flange outstand c/tf = 15.17, lambda 1.012, rho 0.8046;
// flat web d/tw = 126, lambda 2.726, rho 0.3372, Aeff = A - 2 c tf (1 - rho_f) - d tw (1 - rho_w)
// = 1407.4 mm2. Bending: the compressed flange reduced moves the neutral axis to 209.37 mm
// below the compressed face, psi = -0.9055, k = 21.52, lambda 1.175, rho 0.7674; the
// non-effective web zone from tf + r + 0.4 rho zc to z - 0.6 rho zc; the effective section's
// neutral axis 216.81 mm below the compressed face, Ieff = 5.5237e7 mm4, Weff,y = 254766 mm3.
void TypeSlenderChannel(Model& m) {
    auto& g = m.geom;
    g.SecH = 400;
    g.SecB = 100;
    g.SecTw = 3;
    g.SecTf = 6;
    g.SecR = 5;
    g.SecD = 400 - 12 - 10;
    g.SecC = 100 - 3 - 5;
    m.props.Area = 2374.7301f;
    m.props.Iy = 61576368.0f;
    m.props.Wely = 307882;  // Iy/(h/2) as a table would print it
    m.props.Welz = 12345;
    m.material.Fy = 355;
    m.material.Epsilon = float(std::sqrt(235.0 / 355));
}

TEST(ChannelEffectiveSection, SlenderChannelIsTheHandCalculation) {
    Model m;
    TypeSlenderChannel(m);
    p16bas::CalcEffective(m);
    EXPECT_NEAR(m.props.Aeff, 1407.37, 0.05);
    EXPECT_NEAR(m.props.Weffy, 254766, 254766 * 1e-5);
    EXPECT_EQ(m.props.Weffz, 12345.0f);

    // Flange and web buckling not taken into account: the gross section.
    m.comb.FlangeBuckling = true;
    m.comb.WebBuckling = true;
    p05bas::CalcEffective(m);
    EXPECT_EQ(m.props.Aeff, m.props.Area);
    EXPECT_EQ(m.props.Weffy, m.props.Wely);  // nothing lost: the elastic modulus itself

    // Only the flanges: the web alone reduced in compression, d tw (1 - 0.3372) off.
    m.comb.WebBuckling = false;
    p16bas::CalcEffective(m);
    EXPECT_NEAR(m.props.Aeff, 2374.73 - 378 * 3 * (1 - 0.3371782), 0.05);
}

// Just past the slenderness limits the reduction formulas give factors above 1 (1.0009 for
// an outstand at 0.7482, 1.0001 for a web at 0.6731): a part is never more than fully effective.
TEST(ChannelEffectiveSection, ReductionFactorsAreAtMostOne) {
    Model m;
    TypeSlenderChannel(m);
    const double eps = m.material.Epsilon;
    m.geom.SecC = float(0.7482 * 28.4 * eps * std::sqrt(0.43) * 6);  // flange lambda 0.7482
    m.geom.SecD = float(0.6731 * 28.4 * eps * 2 * 3);                // web lambda 0.6731
    p16bas::CalcEffective(m);
    EXPECT_EQ(m.props.Aeff, m.props.Area);
}

TEST(ChannelEffectiveSection, DegenerateSectionEndsTheCalculation) {
    Model m;
    TypeSlenderChannel(m);
    m.geom.SecTf = 0;
    EXPECT_THROW(p16bas::CalcEffective(m), vb::VbError);
    TypeSlenderChannel(m);
    m.geom.SecTw = 0;
    EXPECT_THROW(p16bas::CalcEffective(m), vb::VbError);
}

// The slender channel above with its centroid from the rectangles and fillets: web 400*3 at
// y = 1.5, flanges 2*97*6 at 51.5, fillets 2*(25 - 6.25 pi) = 10.73 at 3 + 0.2234*5 = 4.117,
// ys = 26.02 mm from the back of the web. In compression the outstands lose their tips,
// 2*92*6*(1 - 0.8046) = 215.72 mm2 centred 100 - 0.1954*92/2 = 91.01, and the web the middle
// of its flat part, 378*3*(1 - 0.3372) = 751.64 mm2 at 1.5: Aeff = 1407.37 and
// eN = (215.72*(26.02 - 91.01) + 751.64*(26.02 - 1.5))/1407.37 = +3.133 mm, toward the tips.
TEST(ChannelEffectiveSection, SlenderChannelCentroidShiftIsTheHandCalculation) {
    Model m;
    TypeSlenderChannel(m);
    m.geom.SecYs = 26.02f;
    const p16bas::Compression c = p16bas::InCompression(m);
    EXPECT_NEAR(c.rhoFlange, 0.8046, 5e-5);
    EXPECT_NEAR(c.rhoWeb, 0.3372, 5e-5);
    EXPECT_NEAR(c.aeff, 1407.37, 0.05);
    EXPECT_NEAR(c.eN, 3.133, 0.0005);
    // Flange and web buckling not taken into account: nothing shifts.
    m.comb.FlangeBuckling = true;
    m.comb.WebBuckling = true;
    EXPECT_EQ(0, p16bas::InCompression(m).eN);
}

// A slender stand-in channel in the UPE table's row 6, through the whole calculation: h 300,
// b 100, tw 6, tf 12, r 12, A 4117.8 mm2, ys 30.48 mm (rectangles and fillets), Iz 419.9 cm4,
// S460N (fy 460, eps 0.7148), pinned, L 3 m, NEd 500 kN, Annex B, gammaM0 = gammaM1 = 1.
// By hand: web d = 252, d/tw = 42 > 42 eps = 30.0: class 4, lambda_p = 42/(28.4*0.7148*2) =
// 1.0345, rho = (1.0345 - 0.22)/1.0345^2 = 0.7611, lost 252*6*0.2389 = 361.28 mm2 on the web's
// centre line; flange c/tf = 82/12 = 6.83: fully effective. Aeff = 3756.5, Nc,Rd = 1728.0 kN;
// eN = 361.28*(30.48 - 3)/3756.5 = 2.643 mm, dMz = 500*2.643e-3 = 1.32 kNm.
// Wel,z = 4199000/(100 - 30.48) = 60400 mm3, Mz,Rd = 27.8 kNm: the section line
// 500/1728.0 + 1.32/27.8 = 0.289 + 0.048 = 0.34.
// In tension the channel carries no shift moment.
TEST(ChannelEffectiveSection, ClassFourChannelInCompressionCarriesTheShiftMoment) {
    Model m = Project();
    m.profile.ProfileType = 5;
    m.profile.RowUPE = 6;
    m.tables.TabUPE[6] = {0, 300, 100, 6, 12, 12, 30.48f, 32, 4117.8f, 6144, 419.9f, 460, 80, 129.9f, 80};
    m.material.SteelGrade = 12;  // S460N/NL
    m.member.SupportCase = 0;
    m.member.MemberLength = 3;
    m.member.BucklingFactorY = 1;
    m.member.BucklingFactorZ = 1;
    m.comb.InteractionMethod = 2;
    auto& l = m.loads;
    testing::BasicLoadsOnly(m);
    testing::OneAxialLoad(m, 500);
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    ASSERT_EQ(1.0, m.comb.GammaM0);
    ASSERT_EQ(1.0f, m.comb.GammaM1);
    EXPECT_EQ(460.0f, m.material.Fy);
    EXPECT_EQ(4, m.design.ClassN);
    EXPECT_NEAR(3756.5, m.props.Aeff, 0.1);
    const auto& c = m.checks;
    EXPECT_EQ(c.SectionText2[1], "IR = NEd/NRd+Mz,Ed/Mz,Rd = ");
    EXPECT_EQ(c.SectionText2[2], "500.0/1728.0+1.3/27.8 = ");
    EXPECT_EQ(c.SectionText2[3], "0.34");
    // Member, about z: Ncr,z = pi^2*210000*4199000/3000^2 = 967.0 kN, lambda_z = 1.3368, curve
    // c: chi_z = 0.3737, Nb,z,Rd = 645.7 kN. dMz alone is a uniform moment, Cmz = 1. Under
    // N + dMz the channel is class 4 (its web, as in compression), so Table 6.7 takes Mz,Rk =
    // Weff,z fy = Wel,z fy = 27.8 kNm (the flange tips lose nothing) and Table B.1 its elastic
    // column: kzz = 1 + 0.6*1.3368*500/645.7 = 1.621, at most 1 + 0.6*500/645.7 = 1.465:
    // 500/645.7 + 1.465*1.321/27.8 = 0.774 + 0.070 = 0.84 (not the plastic Wpl,z fy = 36.8 with
    // kzz = 1 + 1.4*500/645.7 = 2.08 of a class 1 section).
    EXPECT_EQ(1.0, m.design.Cmz);
    EXPECT_EQ(c.BucklingZText[1], "IR = NEd/Nb,z,Rd +kzz*Mz,Ed/Mz,Rd ");
    EXPECT_EQ(c.BucklingZText[2], "500.0/645.7+1.46*1.3/27.8");
    EXPECT_EQ(c.BucklingZText[3], "0.84");
    EXPECT_NEAR(m.design.Kzz, 1.465, 0.0005);
    // The analysis keeps its own moments: there are none.
    EXPECT_EQ(0, m.analysis.MzEdGov);
    EXPECT_EQ(0, m.analysis.MzEdSt[0]);
    // Annex A: Cmz,0 of uniform moment, 1 + 0.2412*500/967.0 = 1.1247.
    m.comb.InteractionMethod = 1;
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    EXPECT_NEAR(m.design.Cmz0, 1.1247, 0.0001);
    EXPECT_EQ(c.BucklingZText[1], "IR = NEd/Nb,z,Rd +kzz*Mz,Ed/Mz,Rd ");

    l.AxialLoad[1] = -500;
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    EXPECT_EQ(c.SectionText1[1], "IR = NEd/NRd = ");
    EXPECT_EQ(c.SectionText2[1], "");
    EXPECT_EQ(c.BucklingZText[1], "");
}

TEST(Channels, DesignationsListsAndDimensionTexts) {
    Model unp = Section(16, [](Model& m) { m.profile.RowUNP = 6; });
    EXPECT_EQ(unp.display->velkona.obeam, "UNP200");
    const auto unpList = p16bas::FillList(unp);
    ASSERT_EQ(unpList.size(), 16u);
    EXPECT_EQ(unpList.front(), "UNP80");
    EXPECT_EQ(unpList.back(), "UNP400");
    const auto& d16 = unp.display->P16;
    EXPECT_EQ(d16.Sth, "200 mm");
    EXPECT_EQ(d16.Sttw, "8.5 mm");
    EXPECT_EQ(d16.Ste, "20.1 mm");
    EXPECT_EQ(d16.Stes, "19.3 mm");
    EXPECT_EQ(d16.Str1, "11.5 mm");
    EXPECT_EQ(d16.Str2, "6.0 mm");
    EXPECT_EQ(d16.Osta, "3220 mm2");
    EXPECT_EQ(d16.Osectionclass, "1/1/1");
    EXPECT_EQ(d16.Ostiw, "9.070E+9 mm6");
    // Taper flanges: the tips drawn at 0.6 tf.
    EXPECT_FLOAT_EQ(unp.figure.OutlinePt[3][1], 0.6f * 11.5f);

    Model upe = Section(5, [](Model& m) { m.profile.RowUPE = 0; });
    EXPECT_EQ(upe.display->velkona.obeam, "UPE80");
    EXPECT_EQ(p05bas::FillList(upe).size(), 14u);
    EXPECT_EQ(upe.display->P05.Sth, "80 mm");
    EXPECT_EQ(upe.display->P05.Str, "10.0 mm");
    EXPECT_EQ(upe.figure.OutlinePt[3][1], 7.0f);

    Model pfc = Section(103, [](Model& m) {
        m.profile.BritishChannelSeries = 1;
        m.profile.RowPFC = 9;
    });
    EXPECT_EQ(pfc.display->velkona.obeam, "PFC 230x90x32");
    const auto& d = pfc.display->P103;
    EXPECT_EQ(d.Sth, "230.0 mm");
    EXPECT_EQ(d.Ste, "29.2 mm");
    EXPECT_EQ(d.Lr1, "r =");
    EXPECT_FALSE(d.Lr2Visible);
    EXPECT_EQ(d.SeriesOption, 1);
    EXPECT_EQ(d.CboIndex, 9);
    EXPECT_EQ(d.Osectionclass, "1/1 N/My");
    EXPECT_EQ(p103bas::FillList(pfc).size(), 16u);

    Model ch = Section(103, [](Model& m) {
        m.profile.BritishChannelSeries = 2;
        m.profile.RowCH = 10;
    });
    EXPECT_EQ(ch.display->velkona.obeam, "CH 229x89x33");
    EXPECT_EQ(ch.geom.SecR2, 9.5f);
    EXPECT_EQ(ch.display->P103.Lr1, "r1 =");
    EXPECT_TRUE(ch.display->P103.Lr2Visible);
    EXPECT_EQ(ch.display->P103.Str2, "9.5 mm");
    const auto chList = p103bas::FillList(ch);
    ASSERT_EQ(chList.size(), 17u);
    EXPECT_EQ(chList.front(), "CH 76x38x7");
}

// A row outside the family's list (as a damaged project file can hold) or a series other than
// PFC and CH ends the calculation instead of designing whatever the section held before.
TEST(Channels, RowOrSeriesOutsideTheTablesEndsTheCalculation) {
    struct Case {
        int16_t code;
        void (*choose)(Model&);
    };
    const Case cases[] = {
        {5, [](Model& m) { m.profile.RowUPE = 14; }},
        {16, [](Model& m) { m.profile.RowUNP = -1; }},
        {103, [](Model& m) { m.profile.RowPFC = 16; }},
        {103,
         [](Model& m) {
             m.profile.BritishChannelSeries = 2;
             m.profile.RowCH = 17;
         }},
        {103, [](Model& m) { m.profile.BritishChannelSeries = 3; }},
    };
    for (const auto& c : cases) {
        Model m = Project();
        m.profile.ProfileType = c.code;
        c.choose(m);
        try {
            CSection::CalcSection(m, CControl::Steps().ApplySteelGrade);
            ADD_FAILURE() << c.code << " calculated";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::kSubscriptOutOfRange) << c.code << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace velkona
