#include <gtest/gtest.h>

#include <type_traits>

#include "model/display/display.h"
#include "model/model.h"

using namespace velkona;

// The widths of the stored fields matter: 32-bit float fields keep 32-bit precision,
// codes and counts are 16-bit, and the tables keep their index ranges.
TEST(ModelTypes, FieldWidthsAndIndexRanges) {
    Model m;
    static_assert(std::is_same_v<decltype(m.material.Fy), float>);
    static_assert(std::is_same_v<decltype(m.material.EModulus), float>);
    static_assert(std::is_same_v<decltype(m.member.MemberLength), float>);
    static_assert(std::is_same_v<decltype(m.member.ManualC1), double>);
    static_assert(std::is_same_v<decltype(m.member.Za), double>);
    static_assert(std::is_same_v<decltype(m.comb.GammaM0), double>);
    static_assert(std::is_same_v<decltype(m.comb.GammaM1), float>);
    static_assert(std::is_same_v<decltype(m.comb.BetaRolled), double>);
    static_assert(std::is_same_v<decltype(m.comb.KfiText), double>);
    static_assert(std::is_same_v<decltype(m.comb.KFI), float>);
    static_assert(std::is_same_v<decltype(m.dims.TeeH), double>);
    static_assert(std::is_same_v<decltype(m.dims.TeeTf), float>);
    static_assert(std::is_same_v<decltype(m.profile.ProfileType), int16_t>);
    static_assert(std::is_same_v<decltype(m.member.SupportCase), int16_t>);
    static_assert(std::is_same_v<decltype(m.loads.PartialLoadCase)::value_type, float>);
    static_assert(std::is_same_v<decltype(m.loads.PointLoadCase)::value_type, int16_t>);
    static_assert(std::is_same_v<decltype(m.member.LtbCheckOn), int16_t>);
    static_assert(std::is_same_v<decltype(m.member.ManualCFactors), bool>);
    EXPECT_EQ(m.loads.UniformLoad.size(), 5u);  // rows 0..4, row 0 the self-weight
    EXPECT_EQ(m.loads.PointLoad.size(), 9u);    // rows 1..8
    EXPECT_EQ(m.loads.AxialLoad.size(), 4u);    // rows 1..3
    EXPECT_EQ(m.loads.EndMy.size(), 3u);        // rows 1..2
    EXPECT_EQ(m.material.MaterialData.size(), 31u);
    EXPECT_EQ(m.material.MaterialData[0].size(), 16u);
    EXPECT_EQ(m.comb.AnnexName.size(), 51u);
    // Every field starts zero, empty or false.
    EXPECT_EQ(m.material.Fy, 0.0f);
    EXPECT_TRUE(m.project.ProjectFileName.empty());
}

TEST(ModelTypes, Float32FieldsKeep32BitPrecision) {
    Model m;
    const double typed = 0.1;
    m.member.MemberLength = static_cast<float>(typed);
    EXPECT_NE(static_cast<double>(m.member.MemberLength), typed);
    EXPECT_EQ(m.member.MemberLength, 0.1f);
}

// The display records live in their own box: a copied model (an undo copy, a test's base
// project) owns its own records, and a moved-from model still has some.
TEST(ModelTypes, DisplayRecordsAreCopiedWithTheModel) {
    Model a;
    a.display->velkona.ErrorText = "first";
    a.display->P01.Ostg = "42";
    Model b = a;
    b.display->velkona.ErrorText = "second";
    EXPECT_EQ(a.display->velkona.ErrorText, "first");
    EXPECT_EQ(b.display->P01.Ostg, "42");
    a = b;
    EXPECT_EQ(a.display->velkona.ErrorText, "second");
    Model c = std::move(b);
    EXPECT_EQ(c.display->velkona.ErrorText, "second");
    b.display->vipping.ombrd = "still usable";  // NOLINT(bugprone-use-after-move): a box is never null
    EXPECT_EQ(b.display->vipping.ombrd, "still usable");
}
