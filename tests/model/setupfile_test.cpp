// The setup file: layout, round trip, the shipped defaults, and every way a read or a write
// can fail without touching the settings in force.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/program_folder.h"
#include "model/fileio.h"
#include "model/model.h"
#include "model/setupfile.h"

namespace velkona {
namespace {

using SetupBas::SetupReadResult;
using testing::ProgramFolder;
using testing::ScratchFolder;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Every field the file carries, for comparing two models.
std::string Settings(const Model& m) { return SetupBas::SetupFileText(m); }

Model Defaults() {
    Model m;
    SetupBas::ApplySetupDefaults(m);
    return m;
}

TEST(SetupFile, DefaultsAreTheRecommendedValuesAndEqualTheShippedFile) {
    const Model m = Defaults();
    EXPECT_EQ(m.comb.AnnexCode, "EU");
    EXPECT_EQ(m.comb.GammaM0, 1.0);
    EXPECT_EQ(m.comb.GammaM1, 1.0f);
    EXPECT_EQ(m.comb.Eta, 1.2f);
    EXPECT_EQ(m.comb.LambdaLT0Rolled, 0.4f);
    EXPECT_EQ(m.comb.BetaRolled, 0.75);
    EXPECT_EQ(m.material.SteelGrade, 5);
    EXPECT_EQ(m.material.Fy, 355.0f);
    EXPECT_EQ(m.material.EModulus, 210000.0f);
    EXPECT_EQ(Slurp(ProgramFolder() + "/VelkonaEC3Setup.dat"), SetupBas::SetupFileText(m));
}

TEST(SetupFile, LayoutLineByLine) {
    Model m = Defaults();
    m.comb.AnnexCode = "FI";
    m.comb.GammaM0 = 1.05;
    m.comb.ElasticCheck = true;
    m.comb.UlsFactorG = 1.15f;
    const std::string expected =
        "120\r\n\"FI\"\r\n1.05\r\n1\r\n1.2\r\n2\r\n0.4\r\n0.75\r\n0.4\r\n0.75\r\n5\r\n355\r\n210000\r\n1\r\n"
        "#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n0\r\n300\r\n2\r\n6\r\n6\r\n1.15\r\n1.5\r\n1.5\r\n1\r\n1\r\n1\r\n";
    EXPECT_EQ(SetupBas::SetupFileText(m), expected);
}

TEST(SetupFile, RoundTripKeepsEveryValue) {
    ScratchFolder dir;
    Model m = Defaults();
    m.comb.AnnexCode = "UD";
    m.comb.GammaM0 = 1.1;
    m.comb.GammaM1 = 1.3f;
    m.comb.Eta = 1.0f;
    m.comb.InteractionMethod = 1;
    m.comb.LambdaLT0Rolled = 0.2f;
    m.comb.BetaRolled = 1;
    m.comb.LambdaLT0Welded = 0.35f;
    m.comb.BetaWelded = 0.9;
    m.material.SteelGrade = 15;
    m.material.Fy = 412.5f;
    m.material.EModulus = 205000.0f;
    m.comb.ConservativeControl = true;
    m.comb.WebBuckling = true;
    m.comb.LoadCombination = 4;
    m.comb.DeflectionLimit = 250;
    m.comb.SafetyClass = 3;
    m.comb.PsiIndexQ1 = 9;
    m.comb.PsiIndexQ2 = 0;
    m.comb.UlsFactorQ2 = 1.05f;
    m.comb.SlsFactorQ1 = 0.7f;
    const std::string path = dir.file("VelkonaEC3Setup.dat");
    ASSERT_TRUE(SetupBas::WriteSetupFileTo(m, path));
    const std::string first = Slurp(path);
    ASSERT_TRUE(SetupBas::WriteSetupFileTo(m, path));
    EXPECT_EQ(Slurp(path), first);  // writing twice gives identical files

    Model back;
    ASSERT_EQ(SetupBas::ReadSetupFileFrom(back, path), SetupReadResult::Ok);
    EXPECT_EQ(Settings(back), Settings(m));
    EXPECT_EQ(back.comb.UlsFactorQ2, 1.05f);
    EXPECT_EQ(back.material.Fy, 412.5f);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.str()), {}), 1);  // no temporary file left
}

TEST(SetupFile, ReaderTakesTheLooserForms) {
    // Commas end values too, texts without quotes, numbers without a leading zero.
    Model m;
    ASSERT_TRUE(SetupBas::ParseSetupFile(
        m, "120,SW,1,1,1.2,1\n.4,.75,0.4,.75,3,275,210000,1,#FALSE#,#FALSE#,#TRUE#,#FALSE#,3,200,1,4,2,"
           "1.35,1.5,1.5,1,1,1"));
    EXPECT_EQ(m.comb.AnnexCode, "SW");
    EXPECT_EQ(m.comb.LambdaLT0Rolled, 0.4f);
    EXPECT_EQ(m.comb.BetaWelded, 0.75);
    EXPECT_TRUE(m.comb.FlangeBuckling);
    EXPECT_EQ(m.comb.PsiIndexQ1, 4);
}

TEST(SetupFile, MissingShortOrDamagedFileChangesNothing) {
    ScratchFolder dir;
    const std::string path = dir.file("VelkonaEC3Setup.dat");
    Model m = Defaults();
    const std::string before = Settings(m);
    EXPECT_EQ(SetupBas::ReadSetupFileFrom(m, path), SetupReadResult::Missing);

    Model other = Defaults();
    other.comb.AnnexCode = "NO";
    other.material.EModulus = 200000;
    const std::string good = SetupBas::SetupFileText(other);
    auto lines = [&](int n) {  // the first n lines of a good file
        size_t pos = 0;
        for (int k = 0; k < n; ++k) pos = good.find("\r\n", pos) + 2;
        return good.substr(0, pos);
    };
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const std::string damaged[] = {
        "",
        lines(10),                                    // short: ten lines
        lines(28),                                    // one line missing
        replaced("\"NO\"\r\n1\r\n", "\"NO\"\r\n3\r\n"),  // gamma M0 outside 0.5..1.5
        replaced("\r\n200000\r\n", "\r\n0\r\n"),      // E = 0
        replaced("\r\n200000\r\n", "\r\nabc\r\n"),    // no number
        replaced("\r\n355\r\n", "\r\n355,5\r\n"),     // a decimal comma shifts every value
        replaced("#FALSE#", "False"),                 // no boolean
        replaced("\r\n300\r\n", "\r\n99999\r\n"),     // beyond 16 bits
        replaced("\r\n2\r\n6\r\n", "\r\n7\r\n6\r\n"),  // no such class
    };
    for (const std::string& text : damaged) {
        Put(path, text);
        EXPECT_EQ(SetupBas::ReadSetupFileFrom(m, path), SetupReadResult::Invalid) << text;
        EXPECT_EQ(Settings(m), before) << text;
    }
    Put(path, good);
    EXPECT_EQ(SetupBas::ReadSetupFileFrom(m, path), SetupReadResult::Ok);
    EXPECT_EQ(m.material.EModulus, 200000.0f);
}

TEST(SetupFile, PerUserFileIsReadFirst) {
    ScratchFolder app, user;
    Model m;
    m.state.AppPath = app.str();
    m.state.UserConfigFolder = user.str();
    Model inApp = Defaults(), inUser = Defaults();
    inApp.material.Fy = 275;
    inUser.material.Fy = 460;
    ASSERT_TRUE(SetupBas::WriteSetupFileTo(inApp, app.file("VelkonaEC3Setup.dat")));
    EXPECT_EQ(SetupBas::ReadSetupFile(m), SetupReadResult::Ok);
    EXPECT_EQ(m.material.Fy, 275.0f);
    ASSERT_TRUE(SetupBas::WriteSetupFileTo(inUser, user.file("VelkonaEC3Setup.dat")));
    EXPECT_EQ(SetupBas::ReadSetupFile(m), SetupReadResult::Ok);
    EXPECT_EQ(m.material.Fy, 460.0f);
    EXPECT_EQ(SetupBas::SetupFilePath(m), user.file("VelkonaEC3Setup.dat"));
}

TEST(SetupFile, AFailedWriteKeepsTheOldFile) {
    ScratchFolder dir;
    const std::string path = dir.file("VelkonaEC3Setup.dat");
    Put(path, "old");
    // A read-only file is not replaced.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_FALSE(SetupBas::WriteSetupFileTo(Defaults(), path));
    EXPECT_EQ(Slurp(path), "old");
}

}  // namespace
}  // namespace velkona
