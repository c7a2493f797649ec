// What the lateral-torsional buckling check records about the basis of its Mcr where that is
// not the closed form with the C1 it shows, checked on whole members against hand values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "common/hand_member.h"
#include "design/csection.h"
#include "design/ltb/cvipping.h"
#include "graphics/text/detailed_results.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "model/vbformat.h"

namespace velkona {
namespace {

using testing::CalculateOrFail;
using testing::ShippedProject;

constexpr double kPi = 3.14159265358979;

// IPE 300 (catalogue): Iz 603.8e4 mm4, It 20.12e4 mm4, Iw 125.9e9 mm6; E = 210000, G = E/2.6.
constexpr double kE = 210000, kG = kE / 2.6, kIz = 603.8e4, kIt = 20.12e4, kIw = 125.9e9;

// Closed form without a load-level term over a fork-supported length L (mm), N mm:
// Mcr = C1 pi^2 E Iz / L^2 sqrt(Iw/Iz + L^2 G It / (pi^2 E Iz)).
double ClosedForm(double c1, double L) {
    const double euler = kPi * kPi * kE * kIz / (L * L);
    return c1 * euler * std::sqrt(kIw / kIz + L * L * kG * kIt / (kPi * kPi * kE * kIz));
}

// The new project's member (10 kN/m on the top flange, pinned ends) as an IPE 300 over 6 m
// with one lateral restraint at mid-span.
Model OneRestraintIpe300(int16_t loadLevel) {
    Model m = ShippedProject();
    m.profile.ProfileType = kIPE;
    m.profile.RowIPE = 10;
    m.member.MemberLength = 6;
    m.member.LtbCheckOn = 1;
    m.member.LateralRestraintCount = 1;
    m.member.LoadLevel = loadLevel;
    return m;
}

TEST(McrBasis, OneRestraintWithTheLoadOnTheTopFlange) {
    Model m = OneRestraintIpe300(1);
    CalculateOrFail(m);
    const DesignValues& d = m.design;
    ASSERT_EQ(m.member.LtbGoverningIndex, 1);  // L/2 - L (a tie goes to the later segment)

    // The segment L/2 - L carries half of the parabola: from Mmax at the restraint to 0 at
    // the support. End moments Mmax and 0 (psi = 0): the table gives C1 = 1.77. The load
    // inside the segment bends the diagram; its values at the quarter points are
    // 1, 15/16, 3/4, 7/16, 0 of Mmax, and the closed form with k = 1 gives
    // C1 = 1/sqrt((1 + 5 (15/16)^2 + 10 (3/4)^2 + 5 (7/16)^2) / 21) = 1/sqrt(0.57031) = 1.3242,
    // which is used: between its points the diagram is the load's own parabola.
    const double a1 = (1 + 5 * std::pow(15.0 / 16, 2) + 10 * 0.5625 + 5 * std::pow(7.0 / 16, 2)) / 21;
    EXPECT_NEAR(1 / std::sqrt(a1), 1.3242, 5e-5);
    EXPECT_NEAR(d.C1, 1.3242, 0.002);
    EXPECT_NEAR(d.McrTableC1, 1.77, 1e-9);
    EXPECT_EQ(d.McrBentSegment, 1);

    // Closed form over L = 3000 mm: pi^2 E Iz / L^2 = 1390.5 kN, sqrt(Iw/Iz + L^2 G It/(pi^2 E Iz))
    // = sqrt(20851 + 11687) = 180.38 mm, so Mcr = 1.325 x 1390.5e3 x 180.38 = 332.3 kNm.
    EXPECT_NEAR(ClosedForm(1.325, 3000) / 1e6, 332.3, 0.1);
    EXPECT_NEAR(d.McrClosedForm / 1e6, ClosedForm(d.C1, 3000) / 1e6, 0.005 * 332.3);
    // The load on the top flange, 150 mm above the shear centre, lowers it by the energy
    // solution of the segment to about 300 kNm (299.8 kNm for It = 19.9e4 mm4, the energy
    // method's own test); the governing Mcr is that one.
    EXPECT_EQ(d.McrLoadLevel, 1);
    EXPECT_NEAR(d.Mcr / 1e6, 300.4, 0.015 * 300.4);
    EXPECT_LT(d.Mcr, 0.95 * d.McrClosedForm);

    // The windows say so, with numbers a hand calculation repeats: 0.9043 x 332.2 = 300.41,
    // shown 300.4; C1,eff = 300.4/332.2 x 1.324 = 1.1973 gives Mcr by the closed form again.
    const std::vector<std::string> lines = CVipping::McrBasisLines(m);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "C1 = 1.324: closed form for the segment's own moment diagram, which a load inside it bends "
              "(the end-moment table gives 1.770)");
    EXPECT_EQ(lines[1],
              "Load 150 mm above the shear centre, acting downward: Mcr = 0.9043 x 332.2 kNm (closed form) = 300.4 kNm, by the "
              "energy solution of the segment; C1,eff = 1.1975");
    EXPECT_EQ(m.display->vipping.mcrbasis, lines[0] + "\n" + lines[1]);
}

TEST(McrBasis, ClosedFormCasesRecordNoStep) {
    // Load at the centroid (the shear centre of the doubly symmetric I): no load-level step,
    // Mcr is the closed form with the C1 shown.
    Model centroid = OneRestraintIpe300(2);
    CalculateOrFail(centroid);
    EXPECT_EQ(centroid.design.McrLoadLevel, 0);
    EXPECT_EQ(centroid.design.McrBentSegment, 1);
    EXPECT_DOUBLE_EQ(centroid.design.Mcr, centroid.design.McrClosedForm);
    EXPECT_EQ(CVipping::McrBasisLines(centroid).size(), 1u);  // the bent segment's C1 only

    // Without restraints the whole member takes the three-factor formula: nothing recorded.
    Model whole = OneRestraintIpe300(1);
    whole.member.LateralRestraintCount = 0;
    CalculateOrFail(whole);
    EXPECT_EQ(whole.design.McrLoadLevel, 0);
    EXPECT_EQ(whole.design.McrBentSegment, 0);
    EXPECT_EQ(whole.design.McrTableC1, 0);
    EXPECT_TRUE(CVipping::McrBasisLines(whole).empty());
    EXPECT_TRUE(whole.display->vipping.mcrbasis.empty());
}

// A plate with a flat-bar stiffener (the new project's: plate 600 x 10, flat bar 200 x 10,
// L = 5 m) under its loads turned upward, hogging: Mcr is the stiffener's torsional buckling
// stress times the modulus of the side the moment compresses (the flat bar's: WyTop, that of
// its resistance), sigma,cr = G (tw/H)^2 (1 + 2 (hw/L)^2) = 80769 x (10/210)^2 x (1 + 2 x
// (200/5000)^2) = 183.150 x 1.0032 = 183.7 N/mm2, no C1 in it, read against the largest
// hogging moment. Under the loads as they are (sagging) the basis says why there is no Mcr.
TEST(McrBasis, PlateStiffenerTakesItsTorsionalBucklingStress) {
    Model m = ShippedProject();
    m.profile.ProfileType = kPlateFlatBar;
    m.member.LtbCheckOn = 1;
    CalculateOrFail(m);
    ASSERT_GT(m.analysis.MyEdGov, 0);
    const std::string none = "No lateral-torsional buckling: no hogging moment compresses the stiffener's free edge";
    EXPECT_EQ(CVipping::McrBasisLines(m), std::vector<std::string>{none});
    EXPECT_EQ(m.display->vipping.mcrbasis, none);

    for (auto& q : m.loads.UniformLoad) q = -q;
    for (auto& p : m.loads.PointLoad) p = -p;
    CalculateOrFail(m);
    const double sigma = 210000 / 2.6 * std::pow(10.0 / 210, 2) * (1 + 2 * std::pow(200.0 / 5000, 2));
    EXPECT_NEAR(sigma, 183.74, 0.005);
    ASSERT_LT(m.analysis.MyEdGov, 0);
    ASSERT_GT(m.props.WyTop, 0);
    EXPECT_NEAR(m.design.Mcr / m.props.WyTop, sigma, 1e-3 * sigma);
    const std::vector<std::string> lines = CVipping::McrBasisLines(m);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "The largest hogging moment, the one that compresses the stiffener's free edge");
    EXPECT_EQ(lines[1].rfind("Mcr = sigma,cr x Weff,yb (bottom flange in compression) = 183.7", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("the torsional buckling stress of the stiffener, no C1"), std::string::npos);
    EXPECT_EQ(m.display->vipping.mcrbasis, lines[0] + "\n" + lines[1]);
    const auto rows = detailed::DetailedRows(m);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().cells, (std::array<std::string, 4>{" sigma,cr", "183.736", " N/mm2", " stiffener (Mcr)"}));
}

// Every stiffened plate's Mcr line shows a stress and a modulus whose product (N mm, in kNm)
// shows as its result does: the new project's plates under its loads turned upward (hogging).
// The T stiffener's 2146.1 kNm read "485.5 N/mm2 x 4.421E+6 mm3", which gives 2146.4.
TEST(McrBasis, EveryPlatesMcrLineGivesItsShownResult) {
    for (const int16_t type : {kPlateFlatBar, kPlateRolledAngle, kPlateWeldedAngle, kPlateBulbFlat, kPlateTGirder}) {
        SCOPED_TRACE(type);
        Model m = ShippedProject();
        m.profile.ProfileType = type;
        m.member.LtbCheckOn = 1;
        for (auto& q : m.loads.UniformLoad) q = -q;
        for (auto& p : m.loads.PointLoad) p = -p;
        CalculateOrFail(m);
        const std::vector<std::string> lines = CVipping::McrBasisLines(m);
        ASSERT_EQ(lines.size(), 2u);
        const std::string& line = lines[1];
        const std::size_t times = line.find(" N/mm2 x "), mm3 = line.find(" mm3 = "), knm = line.find(" kNm");
        ASSERT_TRUE(times != std::string::npos && mm3 != std::string::npos && knm != std::string::npos) << line;
        const std::size_t values = line.rfind(" = ", times) + 3;
        const double stress = std::stod(line.substr(values, times - values));
        const double modulus = std::stod(line.substr(times + 9, mm3 - times - 9));
        const std::string result = line.substr(mm3 + 7, knm - mm3 - 7);
        EXPECT_EQ(vb::Format(stress * modulus / 1e6, "0.0"), result) << line;
        EXPECT_EQ(result, vb::Format(m.design.Mcr / 1e6, "0.0"));
        if (type == kPlateTGirder) EXPECT_EQ(result, "2146.1");
    }
}

// The plate's Mcr line names the modulus it multiplies as the plate window names the value it
// shows: that of the side the hogging moment compresses, the stiffener's, by the class of that
// side. Plate 600 x 10 with a flat bar 200 x 10, S355 (eps = 0.814): the flat bar (c/t = 20 >
// 14 eps = 11.4) is class 4 with its tip in compression: the smaller effective modulus of that
// side, to the fibre farther from the centroid, the bar's tip ("yb"). Plate 300 x 20 with a flat
// bar 100 x 12 under the elastic check: the smaller elastic modulus, to the bar's tip (Wel,yb).
TEST(McrBasis, PlateModulusIsNamedAsThePlateWindowNamesIt) {
    struct Case {
        const char* what;
        bool stocky, elastic;
        const char* name;
        std::string PlateDialogDisplay::*shown;
    };
    const Case cases[] = {
        {"bar in compression", false, false, "Weff,yb (bottom flange in compression)", &PlateDialogDisplay::Ostweffy1b},
        {"stocky, elastic check", true, true, "Wel,yb", &PlateDialogDisplay::Ostwelyb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = ShippedProject();
        m.profile.ProfileType = kPlateFlatBar;
        m.member.LtbCheckOn = 1;
        if (c.stocky) m.dims.PlateFbH = 100, m.dims.PlateFbB1 = 300, m.dims.PlateFbTw = 12, m.dims.PlateFbTf1 = 20;
        m.comb.ElasticCheck = c.elastic;
        testing::BasicLoadsOnly(m);
        testing::OneUniformLoad(m, -10);  // upward: hogging, the bar's tip in compression
        CalculateOrFail(m);
        CSection::ShowSection(m);
        const std::vector<std::string> lines = CVipping::McrBasisLines(m);
        ASSERT_EQ(lines.size(), 2u);
        const std::string named = std::string("Mcr = sigma,cr x ") + c.name + " = ";
        EXPECT_EQ(lines[1].rfind(named, 0), 0u) << lines[1];
        // "... N/mm2 x 1.214E+5 mm3 = ...": the value the plate window shows under that name.
        const std::string value = m.display->P51.*c.shown;
        EXPECT_NE(lines[1].find(" N/mm2 x " + value + " = "), std::string::npos) << lines[1] << " | " << value;
    }
}

// The worked example of the theory manual, recomputed from its own formulas and numbers: each
// result it states is what its inputs give to the digits shown, and what the program shows for
// the same member.
TEST(McrBasis, TheTheoryManualsWorkedExample) {
    std::ifstream file(testing::ProgramFolder() + "/help/theory.html");
    ASSERT_TRUE(file.good());
    const std::string html((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t begin = html.find("<pre id=\"mcr-example\">");
    ASSERT_NE(begin, std::string::npos);
    const std::string example = html.substr(begin, html.find("</pre>", begin) - begin);
    // The number after the last " = " of the line that starts with `name` (its first
    // occurrence, or the `nth`).
    auto value = [&](const std::string& name, int nth = 0) {
        size_t at = 0;
        for (int i = 0; i <= nth; ++i) {
            at = example.find("\n" + name + " ", at + 1);
            if (at == std::string::npos) {
                ADD_FAILURE() << "no line " << name;
                return 0.0;
            }
        }
        const std::string line = example.substr(at + 1, example.find('\n', at + 1) - at - 1);
        return std::stod(line.substr(line.rfind(" = ") + 3));
    };
    auto shown = [](double v, const char* pattern) { return vb::Format(v, pattern); };

    const double Iz = value("Iz"), It = value("It"), Iw = value("Iw"), E = value("E"), L = value("L");
    const double G = E / 2.6;
    EXPECT_EQ(shown(G, "0"), shown(value("G"), "0"));
    // The segment's diagram at its ends and quarter points: the parabola 4s(1 - s) of the
    // whole span, over its peak at j = 25 (x = j L/50), read at j = 25, 31.25, 37.5, 43.75
    // and 50.
    auto parabola = [](double j) { return 4 * (j / 50) * (1 - j / 50); };
    // Between the points the diagram is the uniform load's own parabola.
    auto read = [&](double j) { return parabola(j); };
    const std::array<double, 5> q{read(25), read(31.25), read(37.5), read(43.75), read(50)};
    EXPECT_NE(example.find("M/Mmax = " + shown(q[0], "0") + ", " + shown(q[1], "0.0000") + ", " +
                           shown(q[2], "0.0000") + ", " + shown(q[3], "0.0000") + ", " + shown(q[4], "0")),
              std::string::npos);
    // C1 of the bent segment, k = 1: 1/sqrt(A1).
    const double a1 = (q[0] * q[0] + 5 * q[1] * q[1] + 10 * q[2] * q[2] + 5 * q[3] * q[3]) / 21;
    EXPECT_EQ(shown(a1, "0.00000"), shown(value("A1"), "0.00000"));
    const double c1 = value("C1", 0 + 1);  // the line "C1 = ..." after "C1 table"
    EXPECT_EQ(shown(1 / std::sqrt(a1), "0.000"), shown(c1, "0.000"));
    // The closed form with the shown C1.
    const double euler = kPi * kPi * E * Iz / (L * L);
    const double root = std::sqrt(Iw / Iz + L * L * G * It / (kPi * kPi * E * Iz));
    EXPECT_EQ(shown(euler / 1000, "0.0"), shown(value("pi^2"), "0.0"));
    EXPECT_EQ(shown(root, "0.00"), shown(value("sqrt(20851"), "0.00"));
    const double mcrCf = c1 * euler * root / 1e6;
    EXPECT_EQ(shown(mcrCf, "0.0"), shown(value("Mcr,cf"), "0.0"));
    // The load-level step as the ratio of the shown values and as the effective C1.
    const double ratio = value("Mcr/Mcr,cf");
    const double mcr = value("Mcr", 0);
    EXPECT_EQ(shown(ratio * value("Mcr,cf"), "0.0"), shown(mcr, "0.0"));
    EXPECT_EQ(shown(ratio * c1, "0.000"), shown(value("C1,eff"), "0.000"));
    EXPECT_EQ(shown(value("C1,eff") * euler * root / 1e6, "0.0"), shown(mcr, "0.0"));
    EXPECT_EQ(shown(mcr, "0.0"), "300.3");

    // The program, on the same member, shows these very numbers.
    Model m = OneRestraintIpe300(1);
    CalculateOrFail(m);
    const DesignValues& d = m.design;
    EXPECT_EQ(shown(m.props.Iz, "0.000E+0"), "6.038E+6");
    EXPECT_EQ(shown(m.props.It, "0.000E+0"), "2.012E+5");
    EXPECT_EQ(shown(m.props.Iw, "0.000E+0"), "1.259E+11");
    EXPECT_EQ(shown(Iz, "0.000E+0"), "6.038E+6");
    EXPECT_EQ(shown(It, "0.000E+0"), "2.012E+5");
    EXPECT_EQ(shown(Iw, "0.000E+0"), "1.259E+11");
    EXPECT_EQ(shown(d.McrTableC1, "0.000"), shown(value("C1 table"), "0.000"));
    EXPECT_EQ(shown(d.C1, "0.000"), shown(c1, "0.000"));
    // The section's values shown to four digits move the closed form and Mcr by up to 0.1 kNm.
    EXPECT_NEAR(d.McrClosedForm / 1e6, mcrCf, 0.1);
    EXPECT_EQ(shown(d.Mcr / d.McrClosedForm, "0.0000"), shown(ratio, "0.0000"));
    EXPECT_NEAR(d.Mcr / 1e6, mcr, 0.1);
    EXPECT_EQ(shown(CVipping::LoadLevelHeights(m).zg, "0"), shown(value("zg"), "0"));
}

}  // namespace
}  // namespace velkona
