// The material file and the steel grade: the shipped grades against EN 10025, reading rules,
// and the values the grade gives.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "common/program_folder.h"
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
    EXPECT_EQ(m.display.VelkonaIfyk, "355");
}

TEST(MaterialFile, LastRowAndGradesOutsideKeepTheTypedFy) {
    Model m = WithShippedGrades();
    for (int16_t g : {int16_t{15}, int16_t{16}, int16_t{-1}}) {
        m.material.Fy = 95;
        velkonabas::ApplySteelGrade(m, g);
        EXPECT_EQ(m.material.Fy, 95) << g;
        EXPECT_EQ(m.display.VelkonaIfyk, "095");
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
    EXPECT_THROW(velkonabas::ApplySteelGrade(m, 0), vb::VbError);  // no grades, Fy 0
    m.material.Fy = 355;
    m.comb.GammaM0 = 0;
    EXPECT_THROW(velkonabas::ApplySteelGrade(m, 0), vb::VbError);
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
