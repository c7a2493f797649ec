/*
 * Tests the writing and reading of project files. Each test builds a Model, writes it with
 * WriteProject, SaveProjectAs or by hand as CR LF lines, then reads it back with ReadProject,
 * OpenProject or OpenRecentProject. The ProjectFile fixture gives each test its own empty folder,
 * and FillEveryFileField, the hand-file builders and the field macros fill files and compare them.
 * A version-120 file has 58 header lines, then either the 94 load-table lines or the 9 end forces,
 * then the profile type, that type's block and 13 tail lines; a newer file adds a marker and the
 * other mode's input. Failed reads and writes must leave the model, file name, recent list and
 * stored folder unchanged. Files in the older layout must open with the results of the project
 * they came from.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <limits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/program_setup.h"
#include "design/ccontrol.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/projectfile.h"
#include "model/recentfiles.h"
#include "model/settings_store.h"
#include "model/setupbas.h"
#include "model/vbformat.h"
#include "model/velkonabas.h"

namespace vk = velkona::velkonabas;
namespace fs = std::filesystem;
using velkona::MemorySettingsStore;
using velkona::Model;
using Status = vk::ProjectFileStatus;

namespace {

// Each test gets its own empty folder under the test temporary directory, and the folder is
// removed after the test. Every path a test writes goes through Path, so no test writes outside
// its folder.
class ProjectFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, so two tests in one run never share a
        // folder.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test runs that share the machine out of each other's folders.
        dir_ = fs::path(::testing::TempDir()) /
               (std::string("velkona_pf_") + std::to_string(::getpid()) + "_" + info->name());
        // Removes anything left under the same process id and test name, so Names sees only the
        // files this test creates.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // The names in the test's folder: a save leaves no temporary file behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        // Sorted so a test can compare against a fixed list, whatever order the directory iterator
        // gives.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

// Binary mode passes the CR LF pairs through unchanged. A missing file gives an empty string,
// because the stream fails and the iterator range is empty.
std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Binary mode stops the CR LF that Join writes from being translated. trunc replaces whatever an
// earlier case left at the same path.
void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
}

// Splits at each CR LF and drops any text after the last one. For example "a\r\nb" gives only
// {"a"}, so Join(Lines(t)) equals t only when every line of t, including the last, ends with CR
// LF.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t b = 0;
    for (size_t e; (e = text.find("\r\n", b)) != std::string::npos; b = e + 2) out.push_back(text.substr(b, e - b));
    return out;
}

// Ends every line with CR LF, including the last, as the writer does, so a joined list compares
// equal to a written file.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// Bit-for-bit equality of the stored values.
::testing::AssertionResult Same(float a, float b) {
    // Compares bit patterns, so -0.0f and 0.0f count as different and a change of one unit in the
    // last place is caught, even where printing both values would show the same digits.
    if (std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " != " << b;
}
::testing::AssertionResult Same(double a, double b) {
    if (std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " != " << b;
}
// Used for integers, bools and strings, where == is already exact.
template <class T>
::testing::AssertionResult Same(const T& a, const T& b) {
    if (a == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "values differ";
}

// Every field that the project file holds, by block.
#define HEADER_FIELDS(X)                                                                                     \
    X(project.ProjectName) X(project.Identification) X(comb.AnnexCode) X(comb.GammaM0) X(comb.GammaM1)      \
    X(comb.Eta) X(comb.InteractionMethod) X(material.SteelGrade) X(material.Fy) X(material.EModulus)        \
    X(comb.UfLimit) X(comb.ElasticCheck) X(comb.ConservativeControl) X(comb.FlangeBuckling)                 \
    X(comb.WebBuckling) X(comb.LoadCombination) X(comb.DeflectionLimit) X(comb.SafetyClass)                 \
    X(comb.PsiIndexQ1) X(comb.PsiIndexQ2) X(comb.UlsFactorG) X(comb.UlsFactorQ1) X(comb.UlsFactorQ2)        \
    X(comb.SlsFactorG) X(comb.SlsFactorQ1) X(comb.SlsFactorQ2) X(member.DeflectionCheckOn)                  \
    X(profile.RhsOrientation) X(member.EndPostRigid) X(member.WebStiffeners) X(member.BucklingCurveY)       \
    X(member.BucklingCurveZ) X(member.BucklingOptionY) X(member.BucklingOptionZ) X(profile.FlangeLoadOff)   \
    X(profile.AngleBolts) X(member.ModalAnalysisOn) X(member.SupportCase) X(member.SpringRestraintPct)      \
    X(loads.LoadInputMode) X(member.LoadLevel) X(member.LtbCheckOn) X(member.LtbLengthOption)               \
    X(member.LateralRestraintCount) X(member.LtbGoverningIndex) X(member.ManualCFactors) X(member.AltC1)    \
    X(member.LtbMethod) X(member.ManualC1) X(member.ManualC2) X(member.ManualC3) X(member.MemberLength)     \
    X(member.StiffenerSpacing) X(member.LtbLengthFactor) X(member.BucklingFactorY)                          \
    X(member.BucklingFactorZ) X(profile.ProfileType)
// The nine end forces in the file's order. The hand-file test confirms this order: N, then My, Vy,
// Mz and Vz, each at end 1 and end 2. Index 0 of each array is never used.
#define END_FORCE_FIELDS(X)                                                                                  \
    X(loads.EndForceN) X(loads.EndMy[1]) X(loads.EndMy[2]) X(loads.EndVy[1]) X(loads.EndVy[2])              \
    X(loads.EndMz[1]) X(loads.EndMz[2]) X(loads.EndVz[1]) X(loads.EndVz[2])
// The 13 lines after the profile block. kHandTail gives one value for each, in the same order.
#define TAIL_FIELDS(X)                                                                                       \
    X(loads.SelfWeightOn) X(member.CalcPointsOn) X(member.CalcPointsCount) X(member.CalcPointX[1])          \
    X(member.CalcPointX[2]) X(member.CalcPointX[3]) X(member.Za) X(project.ProjectSpare1)                   \
    X(project.ProjectSpare2) X(project.ProjectSpare3) X(project.ProjectSpare4) X(project.ProjectSpare5)     \
    X(project.ProjectSpare6)

// Compares every row of the axial, uniform, partial and point tables (3, 4, 3 and 8 rows), indexed
// from 1. The << i puts the failing row into the message.
void ExpectLoadTablesSame(const Model& a, const Model& b) {
    const auto &x = a.loads, &y = b.loads;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(Same(x.AxialLoad[i], y.AxialLoad[i])) << i;
        EXPECT_TRUE(Same(x.AxialLoadCase[i], y.AxialLoadCase[i])) << i;
        EXPECT_EQ(x.AxialLoadChecked[i], y.AxialLoadChecked[i]) << i;
        EXPECT_TRUE(Same(x.PartialLoadQ1[i], y.PartialLoadQ1[i])) << i;
        EXPECT_TRUE(Same(x.PartialLoadQ2[i], y.PartialLoadQ2[i])) << i;
        EXPECT_TRUE(Same(x.PartialLoadX1[i], y.PartialLoadX1[i])) << i;
        EXPECT_TRUE(Same(x.PartialLoadX2[i], y.PartialLoadX2[i])) << i;
        EXPECT_TRUE(Same(x.PartialLoadCase[i], y.PartialLoadCase[i])) << i;
        EXPECT_TRUE(Same(x.PartialLoadDir[i], y.PartialLoadDir[i])) << i;
        EXPECT_EQ(x.PartialLoadChecked[i], y.PartialLoadChecked[i]) << i;
    }
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(Same(x.UniformLoad[i], y.UniformLoad[i])) << i;
        EXPECT_EQ(x.UniformLoadCase[i], y.UniformLoadCase[i]) << i;
        EXPECT_EQ(x.UniformLoadDir[i], y.UniformLoadDir[i]) << i;
        EXPECT_EQ(x.UniformLoadChecked[i], y.UniformLoadChecked[i]) << i;
    }
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(x.PointLoadIsMoment[i], y.PointLoadIsMoment[i]) << i;
        EXPECT_TRUE(Same(x.PointLoad[i], y.PointLoad[i])) << i;
        EXPECT_TRUE(Same(x.PointLoadX[i], y.PointLoadX[i])) << i;
        EXPECT_EQ(x.PointLoadCase[i], y.PointLoadCase[i]) << i;
        EXPECT_EQ(x.PointLoadDir[i], y.PointLoadDir[i]) << i;
        EXPECT_EQ(x.PointLoadChecked[i], y.PointLoadChecked[i]) << i;
    }
}

// Expands to one EXPECT whose message is the field's own expression, so a failure names the field.
// The trailing semicolon lets the X-macros and the switch cases chain SAME_FIELD without
// separators.
#define SAME_FIELD(f) EXPECT_TRUE(Same(a.f, b.f)) << #f;

// The fields of the profile block of `type`.
void ExpectProfileBlockSame(const Model& a, const Model& b, int type) {
    // Compares only the block of the saved type, because a file holds the dimensions of that one
    // type. The case labels are the type codes listed in kAllTypes.
    switch (type) {
    case 1: SAME_FIELD(profile.RowHEA) break;
    case 2: SAME_FIELD(profile.RowHEB) break;
    case 3: SAME_FIELD(profile.RowHEM) break;
    case 4: SAME_FIELD(profile.RowIPE) break;
    case 5: SAME_FIELD(profile.RowUPE) break;
    case 6: SAME_FIELD(profile.RowSHS) break;
    case 7: SAME_FIELD(profile.RowRHS) break;
    case 8: SAME_FIELD(profile.RowCFSHS) break;
    case 9: SAME_FIELD(profile.RowCFRHS) break;
    case 10: SAME_FIELD(profile.RowLEqual) break;
    case 11: SAME_FIELD(profile.RowLUnequal) break;
    case 15: SAME_FIELD(profile.RowINP) break;
    case 16: SAME_FIELD(profile.RowUNP) break;
    case 21: SAME_FIELD(dims.WeldIH) SAME_FIELD(dims.WeldIB) SAME_FIELD(dims.WeldITw) SAME_FIELD(dims.WeldITf) break;
    case 22:
        SAME_FIELD(dims.MonoIH) SAME_FIELD(dims.MonoIB1) SAME_FIELD(dims.MonoIB2) SAME_FIELD(dims.MonoITw)
        SAME_FIELD(dims.MonoITf1) SAME_FIELD(dims.MonoITf2) break;
    case 23:
        SAME_FIELD(dims.BoxH) SAME_FIELD(dims.BoxB) SAME_FIELD(dims.BoxTw) SAME_FIELD(dims.BoxTf)
        SAME_FIELD(dims.BoxA) SAME_FIELD(profile.BoxWeldOption) break;
    case 24:
        SAME_FIELD(dims.HsqH) SAME_FIELD(dims.HsqB1) SAME_FIELD(dims.HsqB2) SAME_FIELD(dims.HsqTw)
        SAME_FIELD(dims.HsqTf1) SAME_FIELD(dims.HsqTf2) SAME_FIELD(dims.HsqC) SAME_FIELD(dims.MaxFlangeLoadPct)
        SAME_FIELD(profile.NoClassUpgrade) break;
    case 25:
        SAME_FIELD(dims.Hsq2H) SAME_FIELD(dims.Hsq2B1) SAME_FIELD(dims.Hsq2B2) SAME_FIELD(dims.Hsq2Tw)
        SAME_FIELD(dims.Hsq2Tf1) SAME_FIELD(dims.Hsq2Tf2) SAME_FIELD(dims.Hsq2C) SAME_FIELD(profile.NoClassUpgrade)
        break;
    case 26: SAME_FIELD(dims.TeeH) SAME_FIELD(dims.TeeB) SAME_FIELD(dims.TeeTw) SAME_FIELD(dims.TeeTf) break;
    case 27:
        SAME_FIELD(dims.Box2H) SAME_FIELD(dims.Box2B1) SAME_FIELD(dims.Box2B2) SAME_FIELD(dims.Box2Tw)
        SAME_FIELD(dims.Box2Tf1) SAME_FIELD(dims.Box2Tf2) SAME_FIELD(dims.Box2C) break;
    case 28: SAME_FIELD(dims.FlatbarH) SAME_FIELD(dims.FlatbarT) break;
    case 31: SAME_FIELD(dims.TubeD) SAME_FIELD(dims.TubeT) SAME_FIELD(profile.TubeHotFinished) break;
    case 41:
        SAME_FIELD(dims.GeneralName) SAME_FIELD(dims.GeneralClassN) SAME_FIELD(dims.GeneralClassMy)
        SAME_FIELD(dims.GeneralClassMz) SAME_FIELD(dims.GeneralA) SAME_FIELD(dims.GeneralAy)
        SAME_FIELD(dims.GeneralAz) SAME_FIELD(dims.GeneralIx) SAME_FIELD(dims.GeneralIy) SAME_FIELD(dims.GeneralIz)
        SAME_FIELD(dims.GeneralIw) SAME_FIELD(dims.GeneralWely) SAME_FIELD(dims.GeneralWelz)
        SAME_FIELD(dims.GeneralWply) SAME_FIELD(dims.GeneralWplz) break;
    case 51: SAME_FIELD(dims.PlateFbH) SAME_FIELD(dims.PlateFbB1) SAME_FIELD(dims.PlateFbTw) SAME_FIELD(dims.PlateFbTf1) break;
    case 52: SAME_FIELD(profile.PlateLIndex) SAME_FIELD(dims.PlateLB1) SAME_FIELD(dims.PlateLT1) break;
    case 53:
        SAME_FIELD(dims.PlateLwH) SAME_FIELD(dims.PlateLwB1) SAME_FIELD(dims.PlateLwB2) SAME_FIELD(dims.PlateLwTw)
        SAME_FIELD(dims.PlateLwTf1) SAME_FIELD(dims.PlateLwTf2) break;
    case 54: SAME_FIELD(profile.PlateBfIndex) SAME_FIELD(dims.PlateBfB1) SAME_FIELD(dims.PlateBfT1) break;
    case 55:
        SAME_FIELD(dims.Plate55Value1) SAME_FIELD(dims.Plate55Value2) SAME_FIELD(dims.Plate55Value3)
        SAME_FIELD(dims.Plate55Value4) SAME_FIELD(dims.Plate55Value5) SAME_FIELD(dims.Plate55Value6) break;
    case 56:
        SAME_FIELD(dims.PlateTH) SAME_FIELD(dims.PlateTB1) SAME_FIELD(dims.PlateTB2) SAME_FIELD(dims.PlateTTw)
        SAME_FIELD(dims.PlateTTf1) SAME_FIELD(dims.PlateTTf2) break;
    // Series 1, 2 and 3 select RowUB, RowUC and RowUBP. The round-trip loop saves each series
    // once, so each of the three rows is compared once.
    case 101:  // the row of the saved series only
        SAME_FIELD(profile.BritishISeries)
        if (a.profile.BritishISeries == 1) { SAME_FIELD(profile.RowUB) }
        if (a.profile.BritishISeries == 2) { SAME_FIELD(profile.RowUC) }
        if (a.profile.BritishISeries == 3) { SAME_FIELD(profile.RowUBP) }
        break;
    case 102: SAME_FIELD(profile.RowJ) break;
    case 103:
        SAME_FIELD(profile.BritishChannelSeries)
        if (a.profile.BritishChannelSeries == 1) { SAME_FIELD(profile.RowPFC) }
        if (a.profile.BritishChannelSeries == 2) { SAME_FIELD(profile.RowCH) }
        break;
    // Any code without a case ends the test, so adding a type to kAllTypes without a case here
    // cannot pass unnoticed.
    default: FAIL() << "unknown type " << type;
    }
}

// The 32 type codes the round-trip test saves, each with a case in ExpectProfileBlockSame. The
// failure test shows that 0 and 12 are refused on reading.
constexpr int kAllTypes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 15, 16, 21, 22, 23,
                             24, 25, 26, 27, 28, 31, 41, 51, 52, 53, 54, 55, 56, 101, 102, 103};

// A value that a 32-bit float holds only approximately, different for every call.
struct Values {
    // One counter per FillEveryFileField call, so each F or D call gives a new value. The first F
    // call returns 1/7 + 0.1, which goes to GammaM1 before 1 is added.
    int k = 0;
    // 1/7 has no finite binary form, so a float written with too few digits reads back with
    // different bits.
    float F() { return static_cast<float>(++k) / 7.0f + 0.1f; }
    // k/3 is not exact in binary either, and the added 1e-9 needs more digits than a float keeps,
    // so a double stored through a float would not come back bit for bit.
    double D() { return static_cast<double>(++k) / 3.0 + 1e-9; }
};

// Sets every field that the file holds to a value that no default has, within its range.
void FillEveryFileField(Model& m, int16_t type, int16_t loadMode, int16_t series = 1) {
    Values v;
    auto& c = m.comb;
    auto& s = m.member;
    auto& p = m.profile;
    auto& d = m.dims;
    auto& l = m.loads;
    // Quotes, a comma, a semicolon and letters outside ASCII, all of which the name line must
    // keep.
    m.project.ProjectName = "Hall 7, \"north\" gable; ÆØÅ æøå – grün";
    // The leading and trailing blanks must survive the write and the read unchanged.
    m.project.Identification = "  B-12 / rev. 3, column ";
    c.AnnexIndex = 8;  // user defined: the file's partial factors stay in force
    // A double with no short decimal form, so the writer must give it all its digits.
    c.GammaM0 = 1.0 / 0.93;
    c.GammaM1 = v.F() + 1;
    // Floats near 1.1 are about 1.19e-7 apart, and 1e-7 is more than half that step, so this value
    // is the float one step above 1.1f. A writer that rounds to seven digits would lose it.
    c.Eta = 1.1f + 1e-7f;
    c.InteractionMethod = 2;
    // 30 is accepted here, and the failure test shows 31 is refused.
    m.material.SteelGrade = 30;
    m.material.Fy = 355.123f;
    m.material.EModulus = 209999.98f;
    // A negative value, so the sign must survive the round trip.
    c.UfLimit = -v.F();
    c.ElasticCheck = true, c.ConservativeControl = true, c.FlangeBuckling = true, c.WebBuckling = true;
    c.LoadCombination = 5;
    // 32767 is the largest int16, the widest value an integer line must carry.
    c.DeflectionLimit = 32767;
    c.SafetyClass = 3;
    c.PsiIndexQ1 = 9, c.PsiIndexQ2 = 3;
    c.UlsFactorG = v.F(), c.UlsFactorQ1 = v.F(), c.UlsFactorQ2 = v.F();
    c.SlsFactorG = v.F(), c.SlsFactorQ1 = v.F(), c.SlsFactorQ2 = v.F();
    s.DeflectionCheckOn = true;
    p.RhsOrientation = 1;
    s.EndPostRigid = 1, s.WebStiffeners = 1;
    s.BucklingCurveY = 5, s.BucklingCurveZ = 4, s.BucklingOptionY = 6, s.BucklingOptionZ = 3;
    p.FlangeLoadOff = 1, p.AngleBolts = 2;
    s.ModalAnalysisOn = 1;
    s.SupportCase = 5, s.SpringRestraintPct = 37;
    l.LoadInputMode = loadMode;
    s.LoadLevel = 4, s.LtbCheckOn = 1, s.LtbLengthOption = 4, s.LateralRestraintCount = 6;
    s.LtbGoverningIndex = 5, s.ManualCFactors = true, s.AltC1 = true, s.LtbMethod = 2;
    // ManualC2 is negative and ManualC3 is the smallest positive double, so the double lines must
    // keep both the sign and every digit.
    s.ManualC1 = v.D(), s.ManualC2 = -v.D(), s.ManualC3 = 4.9e-324;  // a denormal too
    s.MemberLength = v.F(), s.StiffenerSpacing = v.F() * 1000, s.LtbLengthFactor = v.F();
    s.BucklingFactorY = 0.001f, s.BucklingFactorZ = v.F();

    // 3.4028235e38 is the largest finite float and 1.4e-45 (next line) the smallest positive one.
    // Both must come back exactly, and the first must not be printed in a form that reads as
    // infinity, which the reader refuses.
    l.EndForceN = 3.4028235e38f, l.EndMy = {0, -v.F(), v.F()}, l.EndVy = {0, v.F(), -v.F()};
    l.EndMz = {0, v.F(), v.F()}, l.EndVz = {0, -v.F(), 1.4e-45f};
    // The rows differ in case, checked state and direction, so a reader that swaps rows or columns
    // is caught. AxialLoadCase runs 0, 1, 2, and the failure test shows that 3 is refused.
    for (int i = 1; i <= 3; ++i) {
        l.AxialLoad[i] = -v.F(), l.AxialLoadCase[i] = static_cast<float>(i - 1), l.AxialLoadChecked[i] = i != 2;
        l.PartialLoadQ1[i] = v.F(), l.PartialLoadQ2[i] = -v.F(), l.PartialLoadX1[i] = v.F();
        l.PartialLoadX2[i] = v.F(), l.PartialLoadCase[i] = 2, l.PartialLoadDir[i] = static_cast<float>(i % 2);
        l.PartialLoadChecked[i] = true;
    }
    for (int i = 1; i <= 4; ++i) {
        l.UniformLoad[i] = v.F(), l.UniformLoadCase[i] = static_cast<int16_t>(i % 3);
        l.UniformLoadDir[i] = static_cast<int16_t>(i % 2), l.UniformLoadChecked[i] = true;
    }
    for (int i = 1; i <= 8; ++i) {
        l.PointLoadIsMoment[i] = static_cast<int16_t>(i % 2), l.PointLoad[i] = -v.F(), l.PointLoadX[i] = v.F();
        l.PointLoadCase[i] = static_cast<int16_t>(i % 3), l.PointLoadDir[i] = static_cast<int16_t>((i + 1) % 2);
        l.PointLoadChecked[i] = true;
    }

    // Every family gets a row and dimensions, not only the saved type, so the same fill serves
    // every pass of the round-trip loop.
    p.ProfileType = type;
    p.RowHEA = 23, p.RowHEB = 22, p.RowHEM = 21, p.RowIPE = 17, p.RowUPE = 13, p.RowSHS = 100, p.RowRHS = 157;
    p.RowCFSHS = 98, p.RowCFRHS = 115, p.RowLEqual = 59, p.RowLUnequal = 48, p.RowINP = 20, p.RowUNP = 15;
    p.BritishISeries = series, p.RowUB = 80, p.RowUC = 30, p.RowUBP = 16;
    // The channel series follows the loop's series: series 1 and 3 give 1 + 0 = 1 and series 2
    // gives 1 + 1 = 2, so both channel series are saved across the British-type passes.
    p.RowJ = 12, p.BritishChannelSeries = static_cast<int16_t>(1 + (series + 1) % 2), p.RowPFC = 15, p.RowCH = 16;
    p.PlateLIndex = 10, p.PlateBfIndex = 46, p.BoxWeldOption = 1, p.NoClassUpgrade = 0, p.TubeHotFinished = 0;
    // Each float dimension gets its own value, scaled by 100, so two dimensions read into each
    // other's places would not match.
    for (float* f : {&d.WeldIH, &d.WeldIB, &d.WeldITw, &d.WeldITf, &d.MonoIH, &d.MonoIB1, &d.MonoIB2, &d.MonoITw,
                     &d.MonoITf1, &d.MonoITf2, &d.BoxH, &d.BoxB, &d.BoxTw, &d.BoxTf, &d.BoxA, &d.HsqH, &d.HsqB1,
                     &d.HsqB2, &d.HsqTw, &d.HsqTf1, &d.HsqTf2, &d.HsqC, &d.MaxFlangeLoadPct, &d.Hsq2H, &d.Hsq2B1,
                     &d.Hsq2B2, &d.Hsq2Tw, &d.Hsq2Tf1, &d.Hsq2Tf2, &d.Hsq2C, &d.TeeTf, &d.Box2C, &d.FlatbarH,
                     &d.FlatbarT, &d.TubeD, &d.TubeT, &d.GeneralA, &d.GeneralAy, &d.GeneralAz, &d.GeneralIx,
                     &d.GeneralIy, &d.GeneralIz, &d.GeneralIw, &d.GeneralWely, &d.GeneralWelz, &d.GeneralWply,
                     &d.GeneralWplz, &d.PlateFbTf1, &d.PlateLT1, &d.PlateLwTf2, &d.PlateBfT1, &d.Plate55Value4,
                     &d.PlateTTf2})
        *f = v.F() * 100;
    // These dimensions are doubles in the model and take D, so a double that passed through a
    // float would not match.
    for (double* x : {&d.TeeH, &d.TeeB, &d.TeeTw, &d.Box2H, &d.Box2B1, &d.Box2B2, &d.Box2Tw, &d.Box2Tf1,
                      &d.Box2Tf2, &d.PlateFbH, &d.PlateFbB1, &d.PlateFbTw, &d.PlateLB1, &d.PlateLwH, &d.PlateLwB1,
                      &d.PlateLwB2, &d.PlateLwTw, &d.PlateLwTf1, &d.PlateBfB1, &d.Plate55Value1, &d.Plate55Value2,
                      &d.Plate55Value3, &d.Plate55Value5, &d.Plate55Value6, &d.PlateTH, &d.PlateTB1, &d.PlateTB2,
                      &d.PlateTTw, &d.PlateTTf1})
        *x = v.D() * 100;
    // An apostrophe and a comma, both of which the general name line keeps.
    d.GeneralName = "Welded 450x12, 'custom'";
    d.GeneralClassN = 4, d.GeneralClassMy = 3, d.GeneralClassMz = 2;

    l.SelfWeightOn = 1, s.CalcPointsOn = 1, s.CalcPointsCount = 3;
    s.CalcPointX = {0, v.F(), v.F(), v.F()};
    s.Za = -v.D();
    // Extreme values of each storage type: the largest finite double, the smallest int16 (-32768)
    // and the smallest normal float (1.17549435e-38, two lines down).
    m.project.ProjectSpare1 = 1.7976931348623157e308, m.project.ProjectSpare2 = v.D();
    m.project.ProjectSpare3 = -32768, m.project.ProjectSpare4 = v.D(), m.project.ProjectSpare5 = -v.D();
    m.project.ProjectSpare6 = 1.17549435e-38f;
}

// A hand-written file: header lines for `version`, the given load and profile lines, the tail.
std::vector<std::string> HandHeader(const std::string& version, const std::string& annex,
                                    const std::string& loadMode) {
    // Fixed values in the file's order, some in forms the writer itself does not produce: ".5"
    // without a leading zero, an empty line for a number, a leading blank and an exponent. Index
    // 29 repeats ConservativeControl and index 41 holds the load mode.
    return {version, "Hall 4, \"west\"", "", "\"" + annex + "\"", "1.5", "1.25", ".5", "2", "3", "355",
            "210000", "1", "#TRUE#", "#FALSE#", "#FALSE#", "#TRUE#", "0", "300", "2", "6", "4", "1.35",
            "1.5", "1.5", "1", "1", "1", "#TRUE#", "1",
            "#TRUE#",  // ConservativeControl again: this one stands
            "0", "1", "2", "3", "2", "3", "0", "2", "0", "1", "40", loadMode, "2", "1", "2", "3", "1",
            "#FALSE#", "#TRUE#", "2", "1.1", "", "-.5", " 6.5", "1.185E+03", "1", "0.7", "2"};
}

// The 13 tail lines: self weight on, calculation points on with count 2 at 1, 2 and 3, Za 150.5,
// then six spare values of 1.
const std::vector<std::string> kHandTail = {"1", "1", "2", "1", "2", "3", "150.5", "1", "1", "1", "1", "1", "1"};

// Always builds an end-force file (mode 0). The nine end forces 20, then 1 to 8, stand where a
// loads file has its 94 load lines, followed by the profile lines (the type code first) and the
// tail.
std::string HandFile(const std::string& version, const std::vector<std::string>& profile,
                     const std::string& annex = "UD") {
    std::vector<std::string> lines = HandHeader(version, annex, "0");
    for (const char* v : {"20", "1", "2", "3", "4", "5", "6", "7", "8"}) lines.push_back(v);  // end forces
    lines.insert(lines.end(), profile.begin(), profile.end());
    lines.insert(lines.end(), kHandTail.begin(), kHandTail.end());
    return Join(lines);
}

}  // namespace

// Saves and reads back each type under both load modes. The British types make a third pass so
// that each of their three series is saved once.
TEST_F(ProjectFile, EveryFieldOfEveryProfileTypeReadsBackBitForBit) {
    for (int type : kAllTypes) {
        // mode and series advance together. Every other type stops after mode 1; a British type
        // runs on to series 3, and mode % 2 gives it load modes 0, 1, 0.
        for (int16_t mode = 0, series = 1; mode <= 1 || (type >= 101 && series <= 3); ++mode, ++series) {
            SCOPED_TRACE("type " + std::to_string(type) + ", load mode " + std::to_string(mode % 2) +
                         ", series " + std::to_string(series));
            Model a;
            FillEveryFileField(a, static_cast<int16_t>(type), static_cast<int16_t>(mode % 2), series);
            const std::string path = Path("all.qdx");
            ASSERT_TRUE(vk::WriteProject(a, path).ok());

            Model b;
            // A marker value: ReadProject must not set the file name, which only OpenProject and
            // SaveProjectAs set.
            b.project.ProjectFileName = "unchanged";
            const auto r = vk::ReadProject(b, path);
            ASSERT_TRUE(r.ok()) << r.detail;
            // Every header and tail field, compared bit for bit.
            HEADER_FIELDS(SAME_FIELD)
            TAIL_FIELDS(SAME_FIELD)
            // The input of both modes, whichever is active.
            END_FORCE_FIELDS(SAME_FIELD)
            ExpectLoadTablesSame(a, b);
            ExpectProfileBlockSame(a, b, type);
            EXPECT_EQ(b.project.ProjectFileName, "unchanged");
            // AnnexIndex has no line of its own: 8 comes back through the annex code the write
            // derived from index 8.
            EXPECT_EQ(b.comb.AnnexIndex, 8);
            EXPECT_TRUE(Same(b.comb.PsiQ1, 1.0f));  // (9 + 1) * 0.1
            EXPECT_TRUE(Same(b.comb.PsiQ2, 0.4f));
        }
    }
}

// Writes while a comma is the decimal separator, then checks the raw lines: line ends, line count,
// the positions of the marker and the type, and how names are cleaned.
TEST_F(ProjectFile, LayoutAndNumberFormat) {
    Model m;
    FillEveryFileField(m, 24, 1);
    m.project.ProjectName = "Line\r\nbreak";
    // Index 6 is written as code GE, which the write also leaves in the model's AnnexCode.
    m.comb.AnnexIndex = 6;
    m.material.Fy = 2.5f;
    m.dims.GeneralName = "the \"best\" beam";
    vb::SetDecimalSeparator(',');  // the file keeps a point whatever the locale
    const std::string path = Path("layout.qdx");
    ASSERT_TRUE(vk::WriteProject(m, path).ok());
    // Restored at once, so the reads below and later tests use the point again.
    vb::SetDecimalSeparator('.');
    const std::string text = ReadAll(path);
    const auto lines = Lines(text);
    ASSERT_EQ(Join(lines), text);  // every line ends with CR LF
    // The version-120 layout with the loads, then the end forces behind their marker.
    ASSERT_EQ(lines.size(), 58u + 94 + 1 + 9 + 13 + 2 + 9);
    // The marker comes right after the tail of the version-120 layout. The line after it is 0, the
    // mode of the end forces that follow in a loads file.
    EXPECT_EQ(lines[58 + 94 + 1 + 9 + 13], "#OTHER INPUT MODE#");
    EXPECT_EQ(lines[58 + 94 + 1 + 9 + 13 + 1], "0");
    EXPECT_EQ(lines[0], "120");
    EXPECT_EQ(lines[1], "Linebreak");  // a raw line never breaks
    EXPECT_EQ(lines[3], "\"GE\"");     // the code of the annex in use
    EXPECT_EQ(m.comb.AnnexCode, "GE");
    EXPECT_EQ(lines[9], "2.5");
    EXPECT_EQ(lines[12], "#TRUE#");
    // In a loads-mode file the type line comes right after the 94 load lines.
    EXPECT_EQ(lines[58 + 94], "24");
    // Only the target file is left: the save leaves no temporary file.
    EXPECT_EQ(Names(), std::vector<std::string>{"layout.qdx"});

    // An end-force file now, so the general block starts after the 58 header lines, the 9 end
    // forces and the type line.
    FillEveryFileField(m, 41, 0);
    m.dims.GeneralName = "the \"best\"\n beam";
    ASSERT_TRUE(vk::WriteProject(m, path).ok());
    // Double quotes inside the name are written as apostrophes and the line break is dropped, so
    // the name stays on one quoted line.
    EXPECT_EQ(Lines(ReadAll(path))[58 + 9 + 1], "\"the 'best' beam\"");
    Model b;
    ASSERT_TRUE(vk::ReadProject(b, path).ok());
    EXPECT_EQ(b.dims.GeneralName, "the 'best' beam");
    EXPECT_EQ(b.project.ProjectName, "Hall 7, \"north\" gable; ÆØÅ æøå – grün");  // commas and quotes kept

    m.project.ProjectName.clear();  // an empty name is an empty line
    ASSERT_TRUE(vk::WriteProject(m, path).ok());
    EXPECT_EQ(Lines(ReadAll(path))[1], "");
    ASSERT_TRUE(vk::ReadProject(b, path).ok());
    EXPECT_EQ(b.project.ProjectName, "");
}

// A hand-typed version-120 file: checks how each number form is parsed, and that fields the file
// lacks take fixed values instead of the model's earlier ones.
TEST_F(ProjectFile, HandWrittenVersion120FileWithOlderNumberForms) {
    const std::string path = Path("v120.qdx");
    // Type 24 with H 400, B1 200, B2 210, Tw 8, Tf1 12, Tf2 14, C 30, MaxFlangeLoadPct 50 and
    // NoClassUpgrade 0.
    WriteAll(path, HandFile("120", {"24", "400", "200", "210", "8", "12", "14", "30", "50", "0"}));
    Model m;
    // What the file does not hold takes one fixed value, whatever the model held before:
    m.loads.UniformLoad[2] = 11;  // the load tables of an end-force file are empty
    m.dims.WeldIH = 777;          // other families' dimensions are the new project's
    const auto r = vk::ReadProject(m, path);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(m.project.ProjectName, "Hall 4, \"west\"");
    EXPECT_EQ(m.project.Identification, "");
    EXPECT_EQ(m.comb.Eta, 0.5f);                  // ".5"
    EXPECT_EQ(m.comb.LoadCombination, 0);         // no adaptation for 120
    EXPECT_TRUE(m.comb.ConservativeControl);      // line 30 assigns it again
    EXPECT_EQ(m.member.ManualC2, 0.0);            // empty line
    EXPECT_EQ(m.member.ManualC3, -0.5);           // "-.5"
    EXPECT_EQ(m.member.MemberLength, 6.5f);       // leading blank
    EXPECT_EQ(m.member.StiffenerSpacing, 1185.0f);
    EXPECT_EQ(m.loads.EndForceN, 20.0f);
    EXPECT_EQ(m.loads.EndVy[1], 3.0f);  // order: N, My 1 2, Vy 1 2, Mz 1 2, Vz 1 2
    EXPECT_EQ(m.loads.EndVz[2], 8.0f);
    EXPECT_EQ(m.loads.UniformLoad[2], 0.0f);
    // The read puts 600 here in place of the 777 set above, because the file has no welded-I
    // block.
    EXPECT_EQ(m.dims.WeldIH, 600.0f);
    EXPECT_EQ(m.dims.HsqB2, 210.0f);
    EXPECT_EQ(m.dims.MaxFlangeLoadPct, 50.0f);
    EXPECT_EQ(m.profile.NoClassUpgrade, 0);
    EXPECT_EQ(m.member.Za, 150.5);
    // The count line of the tail holds 2.
    EXPECT_EQ(m.member.CalcPointsCount, 2);
    // under "UD" the partial factors of the file stay
    EXPECT_EQ(m.comb.GammaM0, 1.5);
    EXPECT_EQ(m.comb.GammaM1, 1.25f);
    EXPECT_EQ(m.comb.AnnexIndex, 8);
}

// A loads-mode file built row by row. Each table's rows repeat one set of values, so the checks on
// the last rows show the block is read in the order axial, uniform, partial, point, and column by
// column within each row.
TEST_F(ProjectFile, HandWrittenLoadsBlockIsReadRowByRow) {
    std::vector<std::string> lines = HandHeader("120", "UD", "1");
    for (const char* axial : {"10", "-20", "10"})
        for (const char* v : {axial, "1", "#TRUE#"}) lines.push_back(v);
    for (int i = 1; i <= 4; ++i)
        for (const char* v : {"5", "2", "0", "#FALSE#"}) lines.push_back(v);
    for (int i = 1; i <= 3; ++i)
        for (const char* v : {"1", "2", "0.5", "1.5", "2", "0", "#TRUE#"}) lines.push_back(v);
    for (int i = 1; i <= 8; ++i)
        for (const char* v : {"1", "3.5", "2", "1", "0", "#TRUE#"}) lines.push_back(v);
    lines.push_back("0");  // a type without its own data
    lines.insert(lines.end(), kHandTail.begin(), kHandTail.end());
    const std::string path = Path("loads.qdx");
    WriteAll(path, Join(lines));
    Model m;
    m.loads.EndForceN = 99;
    const auto r = vk::ReadProject(m, path);
    ASSERT_EQ(r.status, Status::OutOfRange);  // profile type 0 is refused
    // Type 4 (IPE) with row 17 inserted as its one-line block, ahead of the tail.
    lines[58 + 94] = "4";
    lines.insert(lines.begin() + 58 + 94 + 1, "17");
    WriteAll(path, Join(lines));
    ASSERT_TRUE(vk::ReadProject(m, path).ok());
    const auto& l = m.loads;
    EXPECT_EQ(l.AxialLoad[2], -20.0f);
    EXPECT_EQ(l.AxialLoadCase[3], 1.0f);
    EXPECT_TRUE(l.AxialLoadChecked[1]);
    EXPECT_EQ(l.UniformLoad[4], 5.0f);
    EXPECT_EQ(l.UniformLoadCase[4], 2);
    EXPECT_EQ(l.UniformLoadDir[4], 0);
    EXPECT_FALSE(l.UniformLoadChecked[4]);
    EXPECT_EQ(l.PartialLoadQ2[3], 2.0f);
    EXPECT_EQ(l.PartialLoadX1[3], 0.5f);
    EXPECT_EQ(l.PartialLoadX2[3], 1.5f);
    EXPECT_EQ(l.PartialLoadCase[3], 2.0f);
    EXPECT_EQ(l.PartialLoadDir[3], 0.0f);
    EXPECT_EQ(l.PointLoadIsMoment[8], 1);
    EXPECT_EQ(l.PointLoad[8], 3.5f);
    EXPECT_EQ(l.PointLoadX[8], 2.0f);
    EXPECT_EQ(l.PointLoadCase[8], 1);
    EXPECT_EQ(l.PointLoadDir[8], 0);
    EXPECT_TRUE(l.PointLoadChecked[8]);
    EXPECT_EQ(l.EndForceN, 0.0f);  // end forces are not in a loads-mode file: none
    EXPECT_EQ(m.profile.RowIPE, 17);
    EXPECT_EQ(m.loads.SelfWeightOn, 1);
}

TEST_F(ProjectFile, OlderVersionsAreAdapted) {
    struct Case {
        std::string version;
        std::vector<std::string> profile;
        int16_t loadCombination;
        int16_t noClassUpgrade;
    };
    // Each case gives the version, the profile lines, and the LoadCombination and NoClassUpgrade
    // the read must produce. The hand file's LoadCombination line is 0, so a result of 1 can only
    // come from adapting version 118.
    const Case cases[] = {
        {"118", {"24", "400", "200", "210", "8", "12", "14", "30", "50"}, 1, 1},  // methods from Eq 6.10a
        {"119", {"25", "400", "200", "210", "8", "12", "14", "30"}, 0, 1},        // no NoClassUpgrade line
        {"119", {"21", "400", "200", "8", "12"}, 0, 1},  // other types: not in the file, the new project's
        {"121", {"25", "400", "200", "210", "8", "12", "14", "30", "0"}, 0, 0},  // newer: read as 120
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version + " type " + c.profile[0]);
        const std::string path = Path("old.qdx");
        WriteAll(path, HandFile(c.version, c.profile));
        Model m;
        const auto r = vk::ReadProject(m, path);
        ASSERT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ(m.comb.LoadCombination, c.loadCombination);
        EXPECT_EQ(m.profile.NoClassUpgrade, c.noClassUpgrade);
        EXPECT_EQ(m.member.Za, 150.5);  // the tail is read from the right place
        // The last tail line; it reads as 1 only if the profile block had the length that version
        // expects.
        EXPECT_EQ(m.project.ProjectSpare6, 1.0f);
    }
}

// With a standard annex, the factors in the file (1.5, 1.25 and .5) are replaced by the annex's
// own values.
TEST_F(ProjectFile, AnnexDefaultsReplaceTheFactorsOfTheFile) {
    const std::string path = Path("ge.qdx");
    WriteAll(path, HandFile("120", {"1", "7"}, "GE"));
    Model m;
    ASSERT_TRUE(vk::ReadProject(m, path).ok());
    EXPECT_EQ(m.comb.AnnexIndex, 6);
    // German annex: γM0 = γM1 = 1.0; η = 1.2 for fy = 355 N/mm² <= 460 (EN 1993-1-5, 5.1(2))
    EXPECT_EQ(m.comb.GammaM0, 1.0);
    EXPECT_EQ(m.comb.GammaM1, 1.0f);
    EXPECT_EQ(m.comb.Eta, 1.2f);
    EXPECT_EQ(m.comb.GammaG610, 1.35f);  // the load-combination factors are rebuilt
    EXPECT_EQ(m.comb.PsiQ1, 0.7f);       // (6 + 1) * 0.1
    EXPECT_EQ(m.profile.RowHEA, 7);
}

// An annex code outside the table ("XX", a lower-case "ge") is refused and named, as every
// other refused value of the file is: the project is not calculated under another annex than
// its file names. The empty code, which a file written for an index outside the table holds,
// reads as the first annex.
TEST_F(ProjectFile, AnAnnexCodeOutsideTheTableIsRefusedAndNamed) {
    const std::string path = Path("annex.qdx");
    // A lower-case ge is refused although GE is accepted elsewhere, so letter case counts in the
    // match.
    for (const std::string code : {"XX", "ge", "EU "}) {
        SCOPED_TRACE(code);
        WriteAll(path, HandFile("120", {"1", "7"}, code));
        Model m;
        m.comb.AnnexIndex = 3;
        const auto r = vk::ReadProject(m, path);
        EXPECT_EQ(r.status, Status::OutOfRange);
        EXPECT_EQ(r.detail, "line 4 (AnnexCode): \"" + code + "\" is outside its range");
        EXPECT_EQ(r.message, "Input file not compatible with this version \n" + r.detail);
        EXPECT_EQ(m.comb.AnnexIndex, 3);  // the model stays as it was
    }
    WriteAll(path, HandFile("120", {"1", "7"}, ""));
    Model m;
    m.comb.AnnexIndex = 3;
    const auto r = vk::ReadProject(m, path);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(m.comb.AnnexIndex, 0);
}

// lambdaLT,0 and beta are not in a project file. A project of the user-defined annex takes
// the setup file's values, not those a standard-annex project opened before it left.
TEST_F(ProjectFile, UserDefinedAnnexTakesTheSetupLtbParametersWhateverWasOpenBefore) {
    // Sets the setup's LTB values and keeps them, before any project is opened.
    Model m;
    m.comb.LambdaLT0Rolled = 0.3f;
    m.comb.BetaRolled = 0.9;
    m.comb.LambdaLT0Welded = 0.35f;
    m.comb.BetaWelded = 0.85;
    velkona::SetupBas::KeepSetupLtbParameters(m);  // as reading the setup file does

    const std::string standard = Path("ge.qdx"), user = Path("ud.qdx");
    WriteAll(standard, HandFile("120", {"1", "7"}, "GE"));
    WriteAll(user, HandFile("120", {"1", "7"}, "UD"));
    ASSERT_TRUE(vk::ReadProject(m, standard).ok());
    EXPECT_EQ(m.comb.LambdaLT0Rolled, 0.4f);  // the German annex's recommended values
    // Reading the UD file after the GE one must restore the kept setup values, not keep the 0.4
    // the German annex left.
    ASSERT_TRUE(vk::ReadProject(m, user).ok());
    EXPECT_EQ(m.comb.AnnexIndex, velkona::SetupBas::kAnnexUserDefined);
    EXPECT_EQ(m.comb.LambdaLT0Rolled, 0.3f);
    EXPECT_EQ(m.comb.BetaRolled, 0.9);
    EXPECT_EQ(m.comb.LambdaLT0Welded, 0.35f);
    EXPECT_EQ(m.comb.BetaWelded, 0.85);
}

// Bytes that are not valid UTF-8 are read in the western code page. A UTF-8 byte order mark at the
// start is skipped, and the rest is read as usual.
TEST_F(ProjectFile, ProjectFileEncodedInTheWesternCodePageIsRead) {
    const std::string path = Path("cp.qdx");
    std::string text = HandFile("120", {"1", "7"});
    text.replace(text.find("Hall 4"), 6, "Hall \xF8\x80");  // ø and € in the old code page
    WriteAll(path, text);
    Model m;
    ASSERT_TRUE(vk::ReadProject(m, path).ok());
    EXPECT_EQ(m.project.ProjectName, "Hall ø€, \"west\"");

    WriteAll(path, "\xEF\xBB\xBF" + HandFile("120", {"1", "7"}));  // saved by an editor with a mark
    ASSERT_TRUE(vk::ReadProject(m, path).ok());
    EXPECT_EQ(m.project.ProjectName, "Hall 4, \"west\"");
}

// For each broken file, OpenProject must fail with the given status and message and leave the
// model, its file name and the recent list exactly as they were.
TEST_F(ProjectFile, FailedReadsLeaveModelFileNameAndRecentListAsTheyWere) {
    Model good;
    FillEveryFileField(good, 41, 1);
    const std::string goodPath = Path("good.qdx");
    ASSERT_TRUE(vk::WriteProject(good, goodPath).ok());
    // The lines of a good loads-mode file with a general profile; each case below changes one
    // thing in it.
    const std::vector<std::string> lines = Lines(ReadAll(goodPath));

    struct Case {
        std::string name;
        std::string text;  // empty: no file at all
        Status status;
    };
    // With no text, the loop below writes no file, so this path does not exist when it is opened.
    std::vector<Case> cases = {{"missing", "", Status::NotFound}};
    // The version-120 layout of a loads file with a general profile; a file that ends there
    // is one written before the other mode's input was kept, and opens.
    const size_t v120 = 58 + 94 + 1 + 15 + 13;
    ASSERT_EQ(lines.at(v120), "#OTHER INPUT MODE#");
    // A file cut after n lines fails with PastEnd for every n except v120, where the version-120
    // layout is complete. n = 0 gives an empty file, which is still written because its status is
    // not NotFound.
    for (size_t n = 0; n < lines.size(); ++n)  // cut after every line
        if (n != v120)
            cases.push_back({"cut after " + std::to_string(n) + " lines",
                             Join(std::vector<std::string>(lines.begin(), lines.begin() + n)), Status::PastEnd});
    // A copy of the good lines with one line replaced, so each case has exactly one fault.
    auto with = [&](size_t line, const std::string& value) {
        auto l = lines;
        l[line] = value;
        return Join(l);
    };
    cases.push_back({"text for a float", with(9, "abc"), Status::TypeMismatch});
    cases.push_back({"number with text", with(53, "5.0 m"), Status::TypeMismatch});
    cases.push_back({"text for an int", with(17, "three"), Status::TypeMismatch});
    // 40000 is larger than 32767, so it cannot be an int16 and is a type mismatch, not a range
    // error.
    cases.push_back({"too large for int16", with(17, "40000"), Status::TypeMismatch});
    cases.push_back({"not finite", with(10, "inf"), Status::TypeMismatch});
    // 1E+39 is beyond the largest float, about 3.4E+38.
    cases.push_back({"float overflow", with(10, "1E+39"), Status::TypeMismatch});
    cases.push_back({"unknown profile type", with(58 + 94, "12"), Status::OutOfRange});
    cases.push_back({"profile type 0", with(58 + 94, "0"), Status::OutOfRange});
    cases.push_back({"support case", with(39, "6"), Status::OutOfRange});
    cases.push_back({"steel grade", with(8, "31"), Status::OutOfRange});
    // A value in the general section's block, five lines after its type line.
    cases.push_back({"negative dimension", with(58 + 94 + 1 + 5, "-10"), Status::OutOfRange});
    cases.push_back({"negative member length", with(53, "-5"), Status::OutOfRange});
    cases.push_back({"load case", with(58 + 1, "3"), Status::OutOfRange});
    // The count of calculation points, 11 lines before the marker. FillEveryFileField saves 3,
    // which is accepted; 4 is refused.
    cases.push_back({"calculation points", with(v120 - 11, "4"), Status::OutOfRange});
    // The line after the marker names the mode of the input that follows. In a loads file (mode 1)
    // only 0 is accepted, so both 1 and 2 are refused.
    cases.push_back({"other input of the active mode", with(v120 + 1, "1"), Status::OutOfRange});
    cases.push_back({"other input of no mode", with(v120 + 1, "2"), Status::OutOfRange});
    // v120 + 3 is the second end force, EndMy[1], after the mode line and N.
    cases.push_back({"text among the other input", with(v120 + 3, "80 kNm"), Status::TypeMismatch});

    // A row beyond its table.
    Model hea;
    FillEveryFileField(hea, 1, 0);
    ASSERT_TRUE(vk::WriteProject(hea, goodPath).ok());
    auto heaLines = Lines(ReadAll(goodPath));
    heaLines[58 + 9 + 1] = "24";  // HEA has rows 0..23
    cases.push_back({"row beyond the table", Join(heaLines), Status::OutOfRange});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path("bad.qdx");
        fs::remove(path);
        // Writes the case's text except in the missing-file case. The remove above clears the
        // previous case's file.
        if (!c.text.empty() || c.status != Status::NotFound) WriteAll(path, c.text);

        Model m;
        // This model differs from the good file in every field, so any field the failed read
        // touched would show in the byte comparison below.
        FillEveryFileField(m, 22, 0);
        m.project.ProjectFileName = Path("current.qdx");
        // A value that the read's rebuilding of the factors from the file would overwrite.
        m.comb.PsiQ1 = 0.123f;
        MemorySettingsStore store;
        // A single recent entry, so an open that added its path would create RecentFile2.
        vk::AddRecentFile(m, store, Path("current.qdx"));
        vk::LoadRecentFiles(m, store);
        const std::string before = Path("before.qdx");
        // The whole model, written before the open. The same write after the open must give the
        // same bytes.
        ASSERT_TRUE(vk::WriteProject(m, before).ok());

        const auto r = vk::OpenProject(m, store, path);
        EXPECT_EQ(r.status, c.status) << r.detail;
        if (c.status == Status::NotFound) EXPECT_EQ(r.message, "can't find file - " + path);
        else EXPECT_EQ(r.message, "Input file not compatible with this version \n" + r.detail);

        EXPECT_EQ(m.project.ProjectFileName, Path("current.qdx"));
        EXPECT_EQ(store.GetSetting("Velkona_ns", "Recent Files", "RecentFile1"), Path("current.qdx"));
        EXPECT_FALSE(store.HasSetting("Velkona_ns", "Recent Files", "RecentFile2"));
        EXPECT_EQ(m.comb.PsiQ1, 0.123f);  // step 6 did not run either
        const std::string after = Path("after.qdx");
        ASSERT_TRUE(vk::WriteProject(m, after).ok());
        EXPECT_EQ(ReadAll(after), ReadAll(before));
    }
}

// Success sets the file name, the title and the recent list. A recent file that has been removed
// fails without changing any of them.
TEST_F(ProjectFile, OpenAndSaveAsUpdateFileNameTitleAndRecentListOnlyOnSuccess) {
    Model m;
    FillEveryFileField(m, 4, 1);
    m.comb.AnnexIndex = 1;
    MemorySettingsStore store;
    // A name with blanks and an ampersand, kept exactly as given.
    const std::string a = Path("a & b.qdx");
    auto r = vk::SaveProjectAs(m, store, a);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(m.project.ProjectFileName, a);
    EXPECT_EQ(vk::RecentFilePath(m, 1), a);

    Model other;
    other.project.ProjectFileName = "New File";
    // Fills the annex names so the title can name the annex of index 1.
    velkona::SetupBas::FillAnnexNames(other);
    vk::LoadRecentFiles(other, store);
    r = vk::OpenProject(other, store, a);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(other.project.ProjectFileName, a);
    EXPECT_EQ(other.state.TitleText, "Velkona EC3 + NA/Norway");
    EXPECT_EQ(other.comb.GammaM0, 1.05);  // Norwegian annex defaults
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Recent Files", "RecentFile1"), a);
    // Opening the path that is already entry 1 does not add it a second time.
    EXPECT_FALSE(store.HasSetting("Velkona_ns", "Recent Files", "RecentFile2"));

    const std::string b = Path("b.qdx");
    ASSERT_TRUE(vk::SaveProjectAs(m, store, b).ok());
    vk::LoadRecentFiles(other, store);
    r = vk::OpenRecentProject(other, store, 2);  // item 2 is a
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(other.project.ProjectFileName, a);
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Recent Files", "RecentFile1"), a);
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Recent Files", "RecentFile2"), b);

    fs::remove(b);  // a recent file that has gone: nothing changes
    vk::LoadRecentFiles(other, store);
    r = vk::OpenRecentProject(other, store, 2);
    EXPECT_EQ(r.status, Status::NotFound);
    EXPECT_EQ(r.message, "can't find file - " + b);
    EXPECT_EQ(other.project.ProjectFileName, a);
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Recent Files", "RecentFile1"), a);
}

// A write that cannot complete returns WriteFailed with the path in its message and leaves any
// existing file as it was. SaveProjectAs then changes neither the file name nor the settings
// store.
TEST_F(ProjectFile, FailedWriteLeavesTheOldFileAndIsReported) {
    Model m;
    FillEveryFileField(m, 1, 1);
    m.project.ProjectFileName = Path("current.qdx");
    MemorySettingsStore store;
    const std::string path = Path("old.qdx");
    WriteAll(path, "old contents\r\n");
    // Only read permission is left, so the save cannot replace the file.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);  // read-only

    auto r = vk::SaveProjectAs(m, store, path);
    EXPECT_EQ(r.status, Status::WriteFailed);
    EXPECT_EQ(r.message, "can't save file - " + path);
    EXPECT_EQ(ReadAll(path), "old contents\r\n");
    EXPECT_EQ(m.project.ProjectFileName, Path("current.qdx"));
    // Nothing was stored: no recent entry and no folder.
    EXPECT_EQ(store.size(), 0u);

    const std::string nowhere = Path("no such folder/x.qdx");
    r = vk::WriteProject(m, nowhere);
    EXPECT_EQ(r.status, Status::WriteFailed);
    EXPECT_EQ(r.message, "can't save file - " + nowhere);

    const std::string folder = Path("a folder.qdx");  // the target is a folder: rename fails
    fs::create_directory(folder);
    r = vk::WriteProject(m, folder);
    EXPECT_EQ(r.status, Status::WriteFailed);
    EXPECT_TRUE(fs::is_directory(folder));
    // No temporary file is left beside the folder after the failed rename.
    EXPECT_EQ(Names(), (std::vector<std::string>{"a folder.qdx", "old.qdx"}));

    // Write permission is restored, so the next failure comes from the value alone.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    m.material.Fy = std::numeric_limits<float>::infinity();  // never written into a file
    r = vk::WriteProject(m, path);
    EXPECT_EQ(r.status, Status::WriteFailed);
    EXPECT_EQ(ReadAll(path), "old contents\r\n");
}

namespace {

// The two projects of the files in tests/model/data, which the version-120 writer wrote before
// a project file kept the input of both modes: the new project as shipped with loads typed
// (q = 12 kN/m G and 15 kN/m Q1 in z, 5 kN/m G in y, P = 20 kN G at 3 m), and one with end
// forces typed on an IPE 300.
void TypedLoads(Model& m) {
    // The loads-mode project: in these files case 0 is G and 1 is Q1, direction 1 is z and 0 is y.
    // Rows 1 and 2 carry the z loads, row 3 the y load, and point load 1 sits at 3 m.
    m.project.ProjectName = "Loads typed";
    m.project.Identification = "Beam B1";
    auto& l = m.loads;
    l.LoadInputMode = 1;
    l.UniformLoad[1] = 12, l.UniformLoadCase[1] = 0, l.UniformLoadDir[1] = 1;
    l.UniformLoad[2] = 15, l.UniformLoadCase[2] = 1, l.UniformLoadDir[2] = 1;
    l.UniformLoad[3] = 5, l.UniformLoadCase[3] = 0, l.UniformLoadDir[3] = 0;
    l.PointLoad[1] = 20, l.PointLoadX[1] = 3, l.PointLoadCase[1] = 0, l.PointLoadDir[1] = 1;
}

// IPE row 10 with support case 0 and end forces at both ends; the arrays are indexed from 1.
void TypedEndForces(Model& m) {
    m.project.ProjectName = "End forces typed";
    m.project.Identification = "Column C2";
    m.profile.ProfileType = velkona::kIPE;
    m.profile.RowIPE = 10;
    m.member.SupportCase = 0;
    auto& l = m.loads;
    l.LoadInputMode = 0;
    l.EndForceN = 150;
    l.EndMy = {0, 80, -40};
    l.EndVz = {0, 24, 24};
    l.EndMz = {0, 10, 0};
    l.EndVy = {0, 2, 2};
}

// A file of before opens with the input of its mode; the other mode takes the fixed input of
// a file that does not hold it: empty load tables, no end forces.
Model OpenedAsFileOfBefore(const Model& saved) {
    // Starts from the saved model, so every field the file holds in either mode matches the saved
    // one.
    Model m = saved;
    const velkona::Loads& s = saved.loads;
    // A loads-mode file of the older layout holds no end forces, so they read as zero; its load
    // tables stay.
    if (s.LoadInputMode == 1) {
        m.loads.EndForceN = 0;
        m.loads.EndMy = m.loads.EndMz = m.loads.EndVy = m.loads.EndVz = {};
        return m;
    }
    // An end-force file holds no load tables, so they take EmptyLoads. Then the fields the file
    // does hold are put back: the mode, SelfWeightOn from the tail, and the end forces.
    m.loads = vk::EmptyLoads();
    m.loads.LoadInputMode = s.LoadInputMode;
    m.loads.SelfWeightOn = s.SelfWeightOn;
    m.loads.EndForceN = s.EndForceN;
    m.loads.EndMy = s.EndMy, m.loads.EndMz = s.EndMz, m.loads.EndVy = s.EndVy, m.loads.EndVz = s.EndVz;
    return m;
}

// The six text lines of the section and buckling results, compared as one list to show that both
// projects give the same report.
std::vector<velkona::ResultLine> ResultLines(const Model& m) {
    const auto& c = m.checks;
    return {c.SectionText1, c.SectionText2, c.SectionText3, c.BucklingYText, c.BucklingZText, c.BucklingLtText};
}

}  // namespace

// For each data file in the older layout: read it into a different project and compare with the
// typed one, calculate both, then save again with other-mode input and check the old bytes are
// still a prefix.
TEST(ProjectFileOfBefore, OpensAsItsProjectAndANewFileOfItBeginsWithIt) {
    // Installs the program's calculation steps for this scope; Calculate below runs them.
    const velkona::CControl::ScopedSteps steps(velkona::testing::ProgramSteps());
    const struct {
        const char* file;
        void (*typed)(Model&);
        void (*otherMode)(Model&);  // input the file of before could not hold
        double myEdMax;             // kNm, by hand
    } cases[] = {
        // Eq 6.10, 5 m pinned: q = 1.35 x 12 + 1.5 x 15 = 38.7 kN/m, P = 1.35 x 20 = 27 kN at
        // 3 m: M(x) = 38.7 x (5 - x)/2 + 27 x 2/5 x for x <= 3, largest at x = 2.779 m; the
        // diagram's point x = 2.8 m (L/50 steps): 38.7 x 2.8 x 2.2/2 + 10.8 x 2.8 = 149.436.
        {"v120_loads.qdx", TypedLoads, [](Model& m) { m.loads.EndForceN = 33, m.loads.EndMy[2] = -7.5f; }, 149.436},
        // The end moments as given: 80 kNm at end 1, -40 kNm at end 2.
        {"v120_endforces.qdx", TypedEndForces,
         [](Model& m) { m.loads.UniformLoad[4] = 6.25f, m.loads.PointLoadX[8] = 1.5f; }, 80.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = std::string(VELKONA_TEST_DATA) + "/" + c.file;
        const std::string before = ReadAll(path);
        // An empty read means the data file was not found.
        ASSERT_FALSE(before.empty());

        std::vector<std::string> faults;
        auto saved = velkona::testing::NewProjectAsShipped(faults);
        ASSERT_TRUE(faults.empty());
        c.typed(*saved);
        auto opened = velkona::testing::NewProjectAsShipped(faults);
        // A project of type 56 in the other mode, so the read must overwrite each field the file
        // holds and reset each field it does not hold.
        FillEveryFileField(*opened, 56, static_cast<int16_t>(1 - saved->loads.LoadInputMode));  // another project
        ASSERT_TRUE(vk::ReadProject(*opened, path).ok());
        Model expected = OpenedAsFileOfBefore(*saved);
        // Compared as file text, which matches only if every field the file holds matches.
        EXPECT_EQ(vk::ProjectFileText(*opened), vk::ProjectFileText(expected));

        // The same results as the project it was written from.
        vk::ApplySteelGrade(*saved, saved->material.SteelGrade);
        vk::ApplySteelGrade(*opened, opened->material.SteelGrade);
        velkona::CControl::Calculate(*saved);
        velkona::CControl::Calculate(*opened);
        EXPECT_FALSE(opened->state.LastCalc.failed) << opened->state.LastCalc.cause;
        // Within 0.01 kNm of the hand-calculated value given with the case.
        EXPECT_NEAR(opened->analysis.MyEdMax, c.myEdMax, 0.01);
        EXPECT_EQ(opened->checks.SectionIRMax, saved->checks.SectionIRMax);
        EXPECT_EQ(opened->checks.MemberIRMax, saved->checks.MemberIRMax);
        EXPECT_EQ(ResultLines(*opened), ResultLines(*saved));

        // Saved again, with input of the other mode typed: the version-120 layout comes
        // first, exactly as before, so a reader of that layout reads the same project; the
        // other mode's input follows where such a reader stops.
        c.otherMode(*opened);
        const std::optional<std::string> now = vk::ProjectFileText(*opened);
        ASSERT_TRUE(now.has_value());
        // The old file's bytes are a prefix of the new text, so a reader of the version-120 layout
        // reaches the same tail.
        ASSERT_TRUE(now->starts_with(before));
        EXPECT_TRUE(now->substr(before.size()).starts_with("#OTHER INPUT MODE#\r\n"));
        Model back = *saved;
        // Read into a copy of the typed project and written again: the text must not change, so
        // the other mode's input survives the round trip.
        ASSERT_TRUE(vk::ReadProjectText(back, *now).ok());
        EXPECT_EQ(vk::ProjectFileText(back), now);
    }
}

// The project dialogs start where the user last opened or saved a project, also after a new
// start of the program; else in the user's documents folder, never in the program's folder.
TEST_F(ProjectFile, TheFolderLastUsedIsKeptForTheNextStart) {
    // A fresh store, with no folder kept yet.
    MemorySettingsStore store;
    const std::string documents = Path("Documents");
    for (const char* folder : {"Documents", "beams", "columns"}) fs::create_directories(Path(folder));
    EXPECT_EQ(vk::StartFolder(store, documents), documents);  // nothing used yet

    Model m;
    FillEveryFileField(m, 4, 1);
    ASSERT_TRUE(vk::SaveProjectAs(m, store, Path("beams/b1.qdx")).ok());
    // SaveProjectAs keeps the saved file's folder both in the model and in the store.
    EXPECT_EQ(m.state.CurrentFolder, Path("beams"));
    EXPECT_EQ(vk::StartFolder(store, documents), Path("beams"));

    ASSERT_TRUE(vk::WriteProject(m, Path("columns/c1.qdx")).ok());
    Model other;
    ASSERT_TRUE(vk::OpenProject(other, store, Path("columns/c1.qdx")).ok());
    EXPECT_EQ(other.state.CurrentFolder, Path("columns"));
    EXPECT_EQ(vk::StartFolder(store, documents), Path("columns"));

    vk::LoadRecentFiles(other, store);  // entry 1 columns/c1.qdx, entry 2 beams/b1.qdx
    ASSERT_TRUE(vk::OpenRecentProject(other, store, 2).ok());
    EXPECT_EQ(other.state.CurrentFolder, Path("beams"));
    EXPECT_EQ(vk::StartFolder(store, documents), Path("beams"));

    // What failed changes nothing.
    EXPECT_FALSE(vk::OpenProject(other, store, Path("columns/none.qdx")).ok());
    // Both fail: the first file does not exist and the second folder does not exist.
    EXPECT_FALSE(vk::SaveProjectAs(m, store, Path("no such folder/x.qdx")).ok());
    EXPECT_EQ(other.state.CurrentFolder, Path("beams"));
    EXPECT_EQ(vk::StartFolder(store, documents), Path("beams"));

    fs::remove_all(Path("beams"));  // a folder that has gone
    // A kept folder that no longer exists falls back to the documents folder.
    EXPECT_EQ(vk::StartFolder(store, documents), documents);
}
