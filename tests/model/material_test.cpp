// The material file and the steel grade: the shipped grades against EN 10025, reading rules,
// and the values the grade gives.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "common/program_folder.h"
#include "model/display/display.h"
#include "model/material.h"
#include "model/model.h"
#include "model/vberror.h"

namespace velkona {
namespace {

using testing::ProgramFolder;
using testing::ScratchFolder;

Model WithShippedGrades() {
    Model m;
    m.state.AppPath = ProgramFolder();
    EXPECT_EQ(velkonabas::ReadMaterialFile(m), "");
    m.comb.GammaM0 = 1.0;
    return m;
}

// EN 10025-2..6 nominal yield strengths for t <= 40 mm and 40 < t <= 80 mm.
TEST(MaterialFile, ShippedGradesCarryTheStandardsYieldStrengths) {
    const Model m = WithShippedGrades();
    const auto& mat = m.material;
    EXPECT_EQ(mat.MaterialCount, 15);
    EXPECT_EQ(mat.MaterialName[5], "S355");  // the new-project grade
    EXPECT_EQ(mat.MaterialName[15], "User defined");
    struct Grade {
        const char* name;
        float upTo40, above40;
    };
    const Grade grades[] = {{"S235", 235, 215},     {"S275", 275, 255},         {"S355", 355, 335},
                            {"S450", 440, 410},     {"S355N/NL", 355, 335},    {"S420M/ML", 420, 390},
                            {"S460N/NL", 460, 430}, {"S460Q/QL/QL1", 460, 440}, {"S235W", 235, 215}};
    for (const Grade& g : grades) {
        int row = -1;
        for (int i = 0; i <= mat.MaterialCount; ++i)
            if (mat.MaterialName[static_cast<size_t>(i)] == g.name) row = i;
        ASSERT_GE(row, 0) << g.name;
        EXPECT_EQ(mat.MaterialData[static_cast<size_t>(row)][1], g.upTo40) << g.name;
        EXPECT_EQ(mat.MaterialData[static_cast<size_t>(row)][2], g.above40) << g.name;
    }
}

TEST(MaterialFile, SteelGradeTakesFyByThickness) {
    Model m = WithShippedGrades();
    struct Case {
        float tmax, fy;
    };
    for (const Case& c : {Case{10, 355}, Case{40, 355}, Case{40.5f, 335}, Case{80, 335}}) {
        m.geom.SecTmax = c.tmax;
        velkonabas::ApplySteelGrade(m, 5);
        EXPECT_EQ(m.material.Fy, c.fy) << c.tmax;
    }
    m.geom.SecTmax = 20;
    velkonabas::ApplySteelGrade(m, 5);
    m.comb.GammaM0 = 1.05;
    velkonabas::ApplySteelGrade(m, 5);
    EXPECT_NEAR(m.material.Fyd, 355 / 1.05, 1e-4);
    EXPECT_NEAR(m.material.Epsilon, std::sqrt(235.0 / 355.0), 1e-6);  // 0.8136
    EXPECT_EQ(m.display->velkona.ifyk, "355");
}

// The UK annex takes the product standard's steps; every other annex the two steps of
// EN 1993-1-1 Table 3.1. Values: EN 10025-2 Table 7 (S235, S275, S355, S450), EN 10025-3
// (S420N), EN 10025-6 (S460Q: t <= 50, 50 < t <= 100, 100 < t <= 150). A thickness on a
// limit takes the thinner step's value.
TEST(MaterialFile, UkAnnexTakesTheProductStandardSteps) {
    Model m = WithShippedGrades();
    constexpr int16_t kEU = 0, kUK = 4, kGE = 6;
    constexpr int16_t S235 = 0, S275 = 2, S355 = 5, S420N = 9, S450 = 11, S460Q = 14;
    ASSERT_EQ(m.material.MaterialName[S420N], "S420N/NL");
    ASSERT_EQ(m.material.MaterialName[S450], "S450");
    ASSERT_EQ(m.material.MaterialName[S460Q], "S460Q/QL/QL1");
    struct Case {
        int16_t annex, grade;
        float t, fy;
    };
    const Case cases[] = {
        {kUK, S355, 10, 355},   {kUK, S355, 16, 355},    {kUK, S355, 16.1f, 345}, {kUK, S355, 21.7f, 345},
        {kUK, S355, 40, 345},   {kUK, S355, 40.5f, 335}, {kUK, S355, 63, 335},    {kUK, S355, 63.5f, 325},
        {kUK, S355, 80, 325},   {kUK, S355, 90, 315},    {kUK, S355, 100, 315},   {kUK, S355, 120, 295},
        {kUK, S355, 150, 295},  {kUK, S275, 16, 275},    {kUK, S275, 20, 265},    {kUK, S275, 50, 255},
        {kUK, S275, 70, 245},   {kUK, S275, 100, 235},   {kUK, S275, 150, 225},   {kUK, S235, 12, 235},
        {kUK, S235, 30, 225},   {kUK, S235, 45, 215},    {kUK, S235, 75, 215},    {kUK, S235, 100, 215},
        {kUK, S235, 110, 195},  {kUK, S450, 16, 450},    {kUK, S450, 17, 430},    {kUK, S450, 63, 410},
        {kUK, S450, 80, 390},   {kUK, S450, 95, 380},    {kUK, S420N, 30, 400},   {kUK, S420N, 70, 370},
        {kUK, S460Q, 45, 460},  {kUK, S460Q, 50, 460},   {kUK, S460Q, 60, 440},   {kUK, S460Q, 120, 400},
        // Thicker than the last step: its value, unless the two columns give less.
        {kUK, S355, 200, 295},
        // Every other annex: Table 3.1, t <= 40 and t > 40.
        {kEU, S355, 21.7f, 355}, {kEU, S355, 40, 355},   {kEU, S355, 63, 335},    {kEU, S275, 20, 275},
        {kGE, S355, 21.7f, 355}, {kEU, S450, 10, 440},   {kEU, S460Q, 45, 440},
    };
    for (const Case& c : cases) {
        m.comb.AnnexIndex = c.annex;
        m.geom.SecTmax = c.t;
        velkonabas::ApplySteelGrade(m, c.grade);
        EXPECT_EQ(m.material.Fy, c.fy) << "annex " << c.annex << ", " << m.material.MaterialName[c.grade] << ", t "
                                       << c.t;
    }
    // The values that follow fy follow the step too.
    m.comb.AnnexIndex = kUK;
    m.geom.SecTmax = 21.7f;
    velkonabas::ApplySteelGrade(m, S355);
    EXPECT_NEAR(m.material.Fyd, 345.0, 1e-4);  // gamma M0 1.0
    EXPECT_NEAR(m.material.Epsilon, std::sqrt(235.0 / 345.0), 1e-6);
    EXPECT_EQ(m.display->velkona.ifyk, "345");
}

// Grades whose steps the shipped file gives only to 63 mm (EN 10025-4, -5): the steps up to
// there, the two columns beyond.
TEST(MaterialFile, PartialStepsFallBackToTheColumnsBeyondTheLastStep) {
    Model m = WithShippedGrades();
    m.comb.AnnexIndex = 4;
    int16_t row = -1;
    for (int16_t i = 0; i <= m.material.MaterialCount; ++i)
        if (m.material.MaterialName[static_cast<size_t>(i)] == "S355M/ML") row = i;
    ASSERT_GE(row, 0);
    struct Case {
        float t, fy;
    };
    for (const Case& c : {Case{16, 355}, Case{30, 345}, Case{63, 335}, Case{70, 335}}) {
        m.geom.SecTmax = c.t;
        velkonabas::ApplySteelGrade(m, row);
        EXPECT_EQ(m.material.Fy, c.fy) << c.t;
    }
}

TEST(MaterialFile, ProductStepsAreReadAsAWhole) {
    ScratchFolder dir;
    std::ofstream(dir.file("VelkonaECmat.dat"), std::ios::binary)
        << "Plain\t355\t335\r\n"                                    // no steps: the columns
        << "Noted\t355\t335\tnote\t16:355\tsee EN\t40:345\r\n"          // notes between steps
        << "Falling\t355\t335\t16:355\t12:345\r\n"                   // thickness not rising
        << "Bad\t355\t335\t16:355\t40:x\r\n"                         // a step that does not read
        << "Seven\t355\t335\t1:400\t2:390\t3:380\t4:370\t5:360\t6:350\t7:340\r\n"
        << "User";
    Model m;
    m.state.AppPath = dir.str();
    ASSERT_EQ(velkonabas::ReadMaterialFile(m), "");
    const auto& d = m.material.MaterialData;
    EXPECT_EQ(m.material.MaterialCount, 5);
    EXPECT_EQ(d[0][3], 0.0f);
    EXPECT_EQ(d[1][3], 16.0f);
    EXPECT_EQ(d[1][4], 355.0f);
    EXPECT_EQ(d[1][5], 40.0f);
    EXPECT_EQ(d[1][6], 345.0f);
    EXPECT_EQ(d[1][7], 0.0f);
    EXPECT_EQ(d[2][3], 0.0f);
    EXPECT_EQ(d[3][3], 0.0f);
    EXPECT_EQ(d[4][11], 5.0f);  // six steps fit the row; the seventh joins the sixth
    EXPECT_EQ(d[4][12], 360.0f);
    EXPECT_EQ(d[4][13], 7.0f);
    EXPECT_EQ(d[4][14], 340.0f);
    EXPECT_EQ(d[4][15], 0.0f);

    m.comb.GammaM0 = 1.0;
    m.comb.AnnexIndex = 4;
    struct Case {
        int16_t grade;
        float t, fy;
    };
    for (const Case& c : {Case{0, 20, 355}, Case{0, 41, 335}, Case{1, 20, 345}, Case{1, 50, 335}, Case{2, 20, 355},
                          Case{3, 20, 355}, Case{4, 5, 360}, Case{4, 6, 340}, Case{4, 8, 340}}) {
        m.geom.SecTmax = c.t;
        velkonabas::ApplySteelGrade(m, c.grade);
        EXPECT_EQ(m.material.Fy, c.fy) << c.grade << " " << c.t;
    }
}

TEST(MaterialFile, LastRowAndGradesOutsideKeepTheTypedFy) {
    Model m = WithShippedGrades();
    for (int16_t g : {int16_t{15}, int16_t{16}, int16_t{-1}}) {
        m.material.Fy = 95;
        velkonabas::ApplySteelGrade(m, g);
        EXPECT_EQ(m.material.Fy, 95) << g;
        EXPECT_EQ(m.display->velkona.ifyk, "095");
        EXPECT_NEAR(m.material.Epsilon, std::sqrt(235.0 / 95.0), 1e-6);
    }
}

TEST(MaterialFile, EtaFollowsTheFyOfTheSameCalculation) {
    Model m = WithShippedGrades();
    m.comb.AnnexIndex = 0;  // EU: eta 1.2 up to fy 460, else 1.0
    m.comb.Eta = 1.2f;
    m.material.Fy = 500;
    velkonabas::ApplySteelGrade(m, m.material.MaterialCount);  // typed fy
    EXPECT_EQ(m.comb.Eta, 1.0f);
    m.geom.SecTmax = 20;
    velkonabas::ApplySteelGrade(m, 5);
    EXPECT_EQ(m.comb.Eta, 1.2f);
    m.comb.AnnexIndex = 8;  // user defined: eta as typed
    m.comb.Eta = 1.1f;
    m.material.Fy = 500;
    velkonabas::ApplySteelGrade(m, m.material.MaterialCount);
    EXPECT_EQ(m.comb.Eta, 1.1f);
}

TEST(MaterialFile, ZeroFyOrGammaFailsToTheCaller) {
    Model m;
    m.comb.GammaM0 = 1.0;
    m.material.MaterialCount = 1;  // a grade whose row the file left empty: fy 0
    EXPECT_THROW(velkonabas::ApplySteelGrade(m, 0), vb::VbError);
}

// A typed fy or a gammaM0 beyond its box, as a project file can hold them: opening the file
// applies the grade, which derives nothing from them and does not fail (the calculation
// refuses them with their limits before fyd or epsilon is read).
TEST(MaterialFile, TypedFyOrGammaBeyondTheirBoxesDeriveNothing) {
    struct Case {
        float fy;
        double gammaM0;
    } const cases[] = {{0, 1.0}, {20, 1.0}, {1e30f, 1.0}, {355, 0}, {355, 1e-30}, {355, 1e30}};
    for (const Case& c : cases) {
        Model m;  // no grades: the fy is the typed one
        m.material.Fy = c.fy;
        m.comb.GammaM0 = c.gammaM0;
        m.material.Fyd = m.material.Epsilon = 7;  // left by an earlier project
        EXPECT_NO_THROW(velkonabas::ApplySteelGrade(m, 0)) << c.fy << " " << c.gammaM0;
        EXPECT_EQ(m.material.Fyd, 0);
        EXPECT_EQ(m.material.Epsilon, 0);
    }
}

TEST(MaterialFile, ReadingRules) {
    ScratchFolder dir;
    // Ten lines: a blank one, a name with blanks, a decimal comma (not a number in the file),
    // a line with one field, LF and CR LF line ends, further fields ignored.
    std::ofstream(dir.file("VelkonaECmat.dat"), std::ios::binary)
        << "S235\t235\t215\r\n"
        << "Grade with blanks\t300.5\t280.25\tnote\r\n"
        << "\r\n"
        << "Comma\t355,5\t335\n"
        << "OnlyName\r\n"
        << "S6\t6\t600\r\n"  // 6 is outside 50..2000: not taken
        << "S7\t700\t650\r\n"
        << "S8\t800\t750\r\n"
        << "S9\t900\t850\r\n"
        << "User";
    Model m;
    m.state.AppPath = dir.str();
    EXPECT_EQ(velkonabas::ReadMaterialFile(m), "");
    const auto& mat = m.material;
    EXPECT_EQ(mat.MaterialCount, 9);
    EXPECT_EQ(mat.MaterialName[1], "Grade with blanks");
    EXPECT_EQ(mat.MaterialData[1][1], 300.5f);
    EXPECT_EQ(mat.MaterialData[1][2], 280.25f);
    EXPECT_EQ(mat.MaterialName[2], "");
    EXPECT_EQ(mat.MaterialData[3][1], 0.0f);
    EXPECT_EQ(mat.MaterialData[3][2], 335.0f);
    EXPECT_EQ(mat.MaterialName[4], "OnlyName");
    EXPECT_EQ(mat.MaterialData[5][1], 0.0f);
    EXPECT_EQ(mat.MaterialData[5][2], 600.0f);
    EXPECT_EQ(mat.MaterialName[9], "User");
}

TEST(MaterialFile, AtMost31GradesAndAMissingFileLeavesNone) {
    ScratchFolder dir;
    {
        std::ofstream out(dir.file("VelkonaECmat.dat"), std::ios::binary);
        for (int i = 0; i < 40; ++i) out << "G" << i << "\t" << 200 + i << "\t" << 190 + i << "\r\n";
    }
    Model m;
    m.state.AppPath = dir.str();
    EXPECT_EQ(velkonabas::ReadMaterialFile(m), "");
    EXPECT_EQ(m.material.MaterialCount, 30);
    EXPECT_EQ(m.material.MaterialName[30], "G30");

    Model fresh;
    fresh.state.AppPath = dir.file("nowhere");
    EXPECT_NE(velkonabas::ReadMaterialFile(fresh).find("can't find file - "), std::string::npos);
    EXPECT_EQ(fresh.material.MaterialCount, -1);
}

}  // namespace
}  // namespace velkona
