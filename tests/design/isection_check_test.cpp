// The cross-section check of I and channel sections: governing station, result lines and
// verdicts, on an IPE 300 in S235 (Npl,Rd = 1264.5 kN, Mpl,y,Rd = 147.674 kNm,
// Mpl,z,Rd = 29.422 kNm, Vpl,z,Rd = 348.4 kN with γM0 = 1).
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "design/isection.h"
#include "design/isection_fixture.h"
#include "design/isection_station.h"
#include "property/field_walk.h"
#include "model/vberror.h"

using namespace velkona;
using Line = std::array<std::string, 5>;

namespace {

// A catalogue section with its resistances and three stations, at x = 0, L/2 and L.
Model Checked(const velkona::testing::CatalogueI& section, float fy) {
    Model m;
    velkona::testing::TypeSection(m, section, fy);
    isection::CalcEffective(m);
    isection::CalcResistances(m);
    m.analysis.LastStation = 2;
    m.analysis.StationXL = {0.0f, 0.5f, 1.0f};
    return m;
}

Model Ipe300() { return Checked(velkona::testing::kIPE300, 235); }

}  // namespace

TEST(ISectionCheck, BendingAndShearLinesWithGoverningStation) {
    Model m = Ipe300();
    m.analysis.MyEdSt = {0, 123.4, 0};
    m.analysis.VzEdSt = {50, 0, -50};  // equal shear at both ends: the first station keeps it
    isection::SectionCheck(m);
    const auto& c = m.checks;
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = My,Ed/My,Rd = ", "123.4/147.7 = ", "0.84", " < 1.0 (0.50L; Ch 6.2.5)"}));
    EXPECT_EQ(c.SectionText2, (Line{"", "", "", "", ""}));
    EXPECT_EQ(c.SectionText3, (Line{"", "IR = Vz,Ed/Vz,Rd = ", "50.0/348.4 = ", "0.14", " < 1.0 (0.00L; Ch 6.2.6)"}));
    EXPECT_NEAR(c.SectionIR1, 123.4 / 147.674, 1e-6);
    EXPECT_EQ(c.SectionColor1, 2);
    EXPECT_DOUBLE_EQ(c.SectionIRMax, c.SectionIR1);
    EXPECT_EQ(c.SectionIR2, 0);

    // Beyond the limit the verdict reads " > " and the colour turns to 4; a second run
    // starts from clean lines.
    m.analysis.MyEdSt = {0, 200, 0};
    m.analysis.VzEdSt = {0, 0, 0};
    isection::SectionCheck(m);
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = My,Ed/My,Rd = ", "200.0/147.7 = ", "1.35", " > 1.0 (0.50L; Ch 6.2.5)"}));
    EXPECT_EQ(c.SectionColor1, 4);
    EXPECT_EQ(c.SectionText3[1], "");
    EXPECT_EQ(c.SectionIR3, 0);
}

TEST(ISectionCheck, TensionWithBendingUsesPlasticInteraction) {
    Model m = Ipe300();
    m.analysis.NEd = -200;
    m.analysis.MyEdSt = {0, 10, 0};
    isection::SectionCheck(m);
    const auto& c = m.checks;
    // The tension reads as its size over Nt,Rd: 200/1264.5 = 0.158.
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = NEd/NRd = ", "200.0/1264.5 = ", "0.16", " < 1.0 (Ch 6.2.3)"}));
    // |NEd| is below 0.25·Npl and 0.5·hw·tw·fy = 232.4 kN: no reduction of Mpl,y.
    EXPECT_EQ(c.SectionText2, (Line{"", "IR = My,Ed/MN,y,Rd = ", "10.0/147.7 = ", "0.07", " < 1.0 (0.50L; Ch 6.2.9)"}));
    EXPECT_DOUBLE_EQ(m.design.NRd, m.design.NplRd);
    EXPECT_FLOAT_EQ(m.design.BetaBiax, 1.0f);

    m.comb.ConservativeControl = true;
    isection::SectionCheck(m);
    EXPECT_EQ(c.SectionText2,
              (Line{"", "IR = NEd/NRd+My,Ed/My,Rd = ", "200.0/1264.5+10.0/147.7 = ", "0.23", " < 1.0 (0.50L; Ch 6.2.1/6.2.9)"}));
}

// After the check the moduli are again those of the class in bending alone, which the
// lateral-torsional buckling check reads (the W of lambda_LT): a row of N + My whose class a
// tension makes better leaves them so too. HEA 280 in S355: the flange, c/t = (280 - 8 - 2 x 24)/2
// /13 = 8.62 > 10 eps = 8.14, is class 3 in bending: Wel,y = 1013e3 mm3. At x = L, 300 kN tension
// with My = 2 kNm: sigma_N = 300e3/9726 = 30.8 N/mm2 is more than sigma_M = 2e6/136.7e6 x (135 -
// 13) = 1.8 N/mm2 at the flange's inner edge, nothing is in compression, class 1, and the row
// reads MN,y,Rd. Mz alike: Wel,z = 340.2e3 mm3, Mel,z,Rd = 340.2e3 x 355 = 120.8 kNm.
TEST(ISectionCheck, ARowUnderTensionLeavesTheModuliOfTheClassInBending) {
    Model m = Checked(velkona::testing::kHEA280, 355);
    m.analysis.NEd = -300;
    for (const bool biaxial : {false, true}) {
        SCOPED_TRACE(biaxial);
        m.analysis.MyEdSt = {0, 100, 2};
        m.analysis.MzEdSt = {0, biaxial ? 20.0f : 0.0f, biaxial ? 0.5f : 0.0f};
        isection::SectionCheck(m);
        EXPECT_EQ(m.design.ClassMy, 3);
        EXPECT_EQ(m.design.SectionClass, 3);
        EXPECT_FLOAT_EQ(m.props.WyUsed, 1013e3f);
        if (biaxial) EXPECT_NEAR(m.design.MVzRd, 120.8, 0.05);
    }
}

// Shear of exactly half the plastic resistance names the reduced resistance in the single
// bending line (≥) but not in the line with axial force (>); no reduction either way.
TEST(ISectionCheck, ShearLabelsAtHalfThePlasticShear) {
    Model m = Ipe300();
    m.analysis.NEd = 10;
    m.analysis.LastStation = 0;
    m.analysis.MyEdSt = {100};
    m.analysis.VzEdSt = {0.5 * m.design.VplzRd};
    isection::SectionCheck(m);
    const auto& c = m.checks;
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = My,Ed/MV,y,Rd = ", "100.0/147.7 = ", "0.68", " < 1.0 (0.00L; Ch 6.2.8)"}));
    EXPECT_EQ(c.SectionText2[1], "IR = My,Ed/MN,y,Rd = ");
    EXPECT_EQ(c.SectionText2[2], "100.0/147.7 = ");
}

// Biaxial bending without axial force: α = 2, β = 1 for I sections, α = β = 1 for channels,
// the linear sum under conservative control.
TEST(ISectionCheck, BiaxialBendingLine) {
    struct Case {
        int16_t code;
        bool conservative;
        Line line2;
    };
    const Case cases[] = {
        {4, false, {"", "IR = [My,Ed/My,Rd]^alfa + [Mz,Ed/Mz,Rd]^beta = ", "[50.0/100.0]^2.00+(10.0/30.0)^1.00 = ", "0.58", " < 1.0 (0.00L; Ch 6.2.5/6.2.9)"}},
        {16, false, {"", "IR = [My,Ed/My,Rd]^alfa + [Mz,Ed/Mz,Rd]^beta = ", "[50.0/100.0]^1.00+(10.0/30.0)^1.00 = ", "0.83", " < 1.0 (0.00L; Ch 6.2.5/6.2.9)"}},
        {4, true, {"", "IR = My,Ed/My,Rd + Mz,Ed/Mz,Rd = ", "50.0/100.0+10.0/30.0 = ", "0.83", " < 1.0 (0.00L; Ch 6.2.1)"}},
    };
    for (const auto& k : cases) {
        Model m = Ipe300();
        m.profile.ProfileType = k.code;
        m.comb.ConservativeControl = k.conservative;
        m.design.MplyRd = m.design.MyRd = 100;
        m.design.MplzRd = m.design.MzRd = 30;
        m.analysis.LastStation = 0;
        m.analysis.MyEdSt = {50};
        m.analysis.MzEdSt = {10};
        isection::SectionCheck(m);
        SCOPED_TRACE(k.code);
        EXPECT_EQ(m.checks.SectionText2, k.line2);
        EXPECT_EQ(m.checks.SectionText1[2], "50.0/100.0 = ");
        EXPECT_DOUBLE_EQ(m.checks.SectionIRMax, m.checks.SectionIR2);
    }
}

// An axial force at or beyond the plastic resistance leaves no reduced moment resistance:
// the line with axial force falls back to the linear sum and shows the exceedance.
TEST(ISectionCheck, AxialForceBeyondPlasticResistance) {
    Model m = Ipe300();
    m.analysis.NEd = -1.2 * m.design.NplRd;
    m.analysis.MyEdSt = {0, 10, 0};
    m.analysis.MzEdSt = {0, 2, 0};
    isection::SectionCheck(m);
    const auto& c = m.checks;
    EXPECT_EQ(c.SectionText2[1], "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ");
    EXPECT_GT(c.SectionIR2, 1.2f);
    EXPECT_EQ(c.SectionColor2, 4);
    EXPECT_EQ(c.SectionText1[4], " > 1.0 (Ch 6.2.3)");
}

// A slender web names the support stiffener in the shear line.
TEST(ISectionCheck, SlenderWebShearLine) {
    Model m;
    velkona::testing::TypeSection(
        m, {21, 1040, 300, 8, 20, 0, 20000, 3788266667.0f, 90042667.0f, 7285128, 600284, 8120000, 916000}, 235);
    isection::CalcEffective(m);
    isection::CalcResistances(m);
    m.analysis.LastStation = 0;
    m.analysis.StationXL = {0.0f};
    m.analysis.VzEdSt = {300};
    isection::SectionCheck(m);
    // Vb,Rd = 643.3 kN (web 622.7 kN and flanges 20.6 kN over L = 5 m).
    EXPECT_EQ(m.checks.SectionText3,
              (Line{"", "IR = Vz,Ed/Vz,Rd = ", "300.0/643.3 = ", "0.47", " < 1.0 (0.00L; Ch 6.2.6 Support stiffener recommended)"}));
}

// A zero resistance or partial factor ends the calculation through the error path instead
// of leaving an infinite utilisation.
TEST(ISectionCheck, FaultsRaiseInsteadOfStoringNonFiniteValues) {
    Model m = Ipe300();
    m.analysis.NEd = -10;
    m.design.NplRd = 0;
    EXPECT_THROW(isection::SectionCheck(m), vb::VbError);

    Model g = Ipe300();
    g.comb.GammaM0 = 0;
    try {
        isection::CalcResistances(g);
        ADD_FAILURE() << "no fault raised";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.cause(), "Partial factor gammaM0 must be greater than 0. ");
    }
}

// A moment resistance below 0 is not a resistance that the shear took whole: the check ends
// with a cause and shows no "no MV,Rd" line blaming the shear.
TEST(ISectionCheck, ANegativeMomentResistanceEndsTheCheckWithACause) {
    Model m = Ipe300();
    m.design.MplyRd = m.design.MyRd = -36.3;
    m.analysis.MyEdSt = {0, 28.8, 0};
    try {
        isection::SectionCheck(m);
        ADD_FAILURE() << "checked: " << m.checks.SectionText1[2] << m.checks.SectionText1[3] << m.checks.SectionText1[4];
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.cause(), "Section check: a moment resistance of the section is negative: check the section's dimensions and fy. ");
    }
}

// A station asks for the shear-reduced resistance of a class again and again, and StationBending
// answers from the first time; where the shear reduces nothing, from the first station of the
// check that asked. Against the routine itself, called every time: through one check of stations
// whose shear runs from none through exactly half of Vpl,Rd to beyond it, about each axis, for
// classes asked in any order (now and then one outside 1..4), rolled I sections of class 1 and 3
// in bending, a slender welded girder, a channel (its own bands about z) and elastic design, each
// answer leaves SectionClass, MV,Rd and the modulus used bit for bit as the routine leaves them.
TEST(ISectionCheck, AClassAskedAgainAtAStationIsAnsweredAsTheRoutineAnswers) {
    const isection::SectionCheckRoutines routines{isection::ClassifyY,           isection::ClassifyZ,
                                              isection::ShearReducedMomentY, isection::ShearReducedMomentZ,
                                              isection::AxialReducedMomentY, isection::AxialReducedMomentZ,
                                              isection::ShearBucklingResistance, nullptr};
    isection::SectionCheckRoutines core = routines;
    core.shearReducesY = isection::ShearReducesY;
    core.shearReducesZ = isection::ShearReducesZ;
    struct Section {
        const velkona::testing::CatalogueI* catalogue;
        float fy;
        int16_t code;
        bool elastic;
    };
    // A welded girder 1000 x 400 x 6 x 10 with slender web and flanges (d/tw = 163, c/tf = 19.7):
    // its effective moduli differ from the elastic ones about both axes.
    const velkona::testing::CatalogueI girder{21, 1000, 400, 6, 10, 0, 13880, 2430862667.0f, 106684307.0f, 4861725, 533422, 5400600, 808820};
    const Section sections[] = {{&velkona::testing::kIPE300, 235, 4, false},
                                {&girder, 355, 21, false},
                                {&velkona::testing::kHEA280, 355, 1, false},
                                {&velkona::testing::kIPE300, 235, 16, false},
                                {&velkona::testing::kHEA200, 275, 1, true}};
    std::mt19937 rng(20261214);
    const auto fraction = [&rng] {  // of Vpl,Rd: exactly 0, 1/2 or 1 now and then
        const std::uint32_t r = rng();
        return r % 8 == 0 ? 0.0 : r % 8 == 1 ? 0.5 : r % 8 == 2 ? 1.0 : 1.2 * (r >> 3) / double(1u << 29);
    };
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (const Section& s : sections) {
        SCOPED_TRACE(s.code);
        Model asked = Checked(*s.catalogue, s.fy);
        asked.profile.ProfileType = s.code;
        asked.comb.ElasticCheck = s.elastic;
        isection::StationBending bending(asked, core);
        for (int station = 0; station < 100; ++station) {
            asked.design.VzEd = fraction() * asked.design.VplzRd;
            asked.design.VyEd = fraction() * asked.design.VplyRd;
            bending.NextStation();
            Model routine = asked;
            for (int ask = 0; ask < 12; ++ask) {
                const std::uint32_t r = rng() % 32;
                const auto cls = static_cast<int16_t>(r == 0 ? 0 : r == 1 ? 5 : 1 + r % 4);
                const bool aboutY = rng() % 2 == 0;
                routine.design.SectionClass = cls;
                (aboutY ? isection::ShearReducedMomentY : isection::ShearReducedMomentZ)(routine);
                aboutY ? bending.Y(cls) : bending.Z(cls);
                ASSERT_EQ(asked.design.SectionClass, routine.design.SectionClass);
                ASSERT_EQ(bits(asked.design.MVyRd), bits(routine.design.MVyRd));
                ASSERT_EQ(bits(asked.design.MVzRd), bits(routine.design.MVzRd));
                ASSERT_EQ(std::bit_cast<std::uint32_t>(asked.props.WyUsed), std::bit_cast<std::uint32_t>(routine.props.WyUsed));
                ASSERT_EQ(std::bit_cast<std::uint32_t>(asked.props.WzUsed), std::bit_cast<std::uint32_t>(routine.props.WzUsed));
            }
        }
    }
}

// A web that does not buckle in shear gives the same shear resistance at every station, and the
// check asks for it at the first only. Against the check that asks at every station (the same
// routines, no shearReadsStation): over random members of random forces at up to eleven
// stations, a stocky rolled I, a slender girder whose flanges add to the web's resistance by the
// station's moment (asked at every station) with and without stiffeners, and that girder with
// shear buckling ignored, both checks leave the design values, the check results, the
// properties and the geometry bit for bit the same.
TEST(ISectionCheck, AShearResistanceOfNoStationIsAskedOnceAndGivesWhatEveryStationGets) {
    const auto exponents = [](Model& m) {
        m.design.AlphaBiax = 2;
        m.design.BetaBiax = 1;
    };
    const isection::SectionCheckRoutines everyStation{
        isection::ClassifyY,           isection::ClassifyZ,           isection::ShearReducedMomentY,
        isection::ShearReducedMomentZ, isection::AxialReducedMomentY, isection::AxialReducedMomentZ,
        isection::ShearBucklingResistance, exponents};
    isection::SectionCheckRoutines once = everyStation;
    once.shearReadsStation = isection::WebBucklesInShear;

    const velkona::testing::CatalogueI girder{21, 1040, 300, 8, 20, 0, 20000, 3788266667.0f, 90042667.0f, 7285128, 600284, 8120000, 916000};
    struct Section {
        const velkona::testing::CatalogueI* catalogue;
        int16_t stiffeners;
        bool shearBucklingIgnored;
    };
    const Section sections[] = {{&velkona::testing::kIPE300, 0, false}, {&girder, 0, false}, {&girder, 1, false}, {&girder, 0, true}};
    std::mt19937 rng(20261215);
    const auto real = [&rng](double lo, double hi) { return lo + (hi - lo) * (rng() / 4294967296.0); };
    for (const Section& s : sections) {
        SCOPED_TRACE(s.catalogue->h);
        Model m = Checked(*s.catalogue, 235);
        m.design.WebStiffenersUsed = s.stiffeners;
        m.design.StiffenerSpacingUsed = 1500;
        m.comb.WebBuckling = s.shearBucklingIgnored;
        for (int member = 0; member < 60; ++member) {
            auto& a = m.analysis;
            a.NEd = rng() % 3 == 0 ? 0.0 : real(-0.5, 0.5) * m.design.NplRd;
            a.LastStation = static_cast<int16_t>(rng() % 11);
            for (int j = 0; j <= a.LastStation; ++j) {
                const auto k = static_cast<std::size_t>(j);
                a.StationXL[k] = static_cast<float>(j / 10.0);
                a.MyEdSt[k] = static_cast<float>(real(-0.6, 0.6) * m.design.MplyRd);
                a.MzEdSt[k] = rng() % 2 == 0 ? 0.0f : static_cast<float>(real(-0.3, 0.3) * m.design.MplzRd);
                a.VzEdSt[k] = static_cast<float>(real(-0.8, 0.8) * m.design.VplzRd);
                a.VyEdSt[k] = static_cast<float>(real(-0.3, 0.3) * m.design.VplyRd);
            }
            Model asked = m;
            isection::SectionCheck(asked, once);
            isection::SectionCheck(m, everyStation);
            ASSERT_EQ(velkona::testing::Fingerprint(asked.design), velkona::testing::Fingerprint(m.design));
            ASSERT_EQ(velkona::testing::Fingerprint(asked.checks), velkona::testing::Fingerprint(m.checks));
            ASSERT_EQ(velkona::testing::Fingerprint(asked.props), velkona::testing::Fingerprint(m.props));
            ASSERT_EQ(velkona::testing::Fingerprint(asked.geom), velkona::testing::Fingerprint(m.geom));
        }
    }
}
