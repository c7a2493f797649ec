#include <gtest/gtest.h>

#include "common/scoped_calculate_hook.h"
#include "model/calculate_hook.h"
#include "model/model.h"
#include "model/velkonabas.h"

using namespace velkona;
using velkona::testing_support::ScopedCalculateHook;

namespace {

// A model that holds a previous design: every field that New sets or keeps holds a value
// that New would not give it.
Model PreviousDesign() {
    Model m;
    m.project.ProjectFileName = "/home/user/old.qdx";
    m.project.ProjectName = "Old";
    m.project.Identification = "Old id";
    m.material.SteelGrade = 2;
    m.material.Fy = 275.0f;
    m.material.EModulus = 205000.0f;
    m.material.Density = 1.0f;
    m.profile.ProfileType = 26;
    m.profile.RhsOrientation = 0;
    m.profile.TubeHotFinished = 0;
    m.profile.RowHEA = 3;
    m.profile.RowLUnequal = 7;
    m.member.MemberLength = 12.0f;
    m.member.SupportCase = 4;
    m.member.Za = 123.0;
    m.member.CalcPointX = {9, 9, 9, 9};
    m.comb.AnnexIndex = 8;
    m.comb.GammaM0 = 1.3;
    m.comb.GammaM1 = 1.25f;
    m.comb.Eta = 1.1f;
    m.comb.LoadCombination = 3;
    m.comb.DeflectionLimit = 250;
    m.comb.IRLimit = 0.9f;
    m.comb.FlangeBuckling = true;
    m.comb.WebBuckling = true;
    m.loads.LoadInputMode = 0;
    m.loads.AxialLoad = {5, 5, 5, 5};
    m.loads.AxialLoadCase = {2, 2, 2, 2};
    m.loads.AxialLoadChecked = {true, false, true, true};
    m.loads.UniformLoad = {3.5f, 1, 2, 3, 4};
    m.loads.UniformLoadCase = {0, 2, 2, 2, 2};
    m.loads.UniformLoadDir = {1, 0, 0, 0, 0};
    m.loads.UniformLoadChecked = {true, false, true, true, true};
    m.loads.PartialLoadQ1 = {7, 7, 7, 7};
    m.loads.PartialLoadX2 = {7, 7, 7, 7};
    m.loads.PartialLoadCase = {1, 1, 1, 1};
    m.loads.PartialLoadDir = {0, 0, 0, 0};
    m.loads.PartialLoadChecked = {false, false, true, true};
    m.loads.PointLoad.fill(8);
    m.loads.PointLoadX.fill(2);
    m.loads.PointLoadIsMoment.fill(1);
    m.loads.PointLoadCase.fill(1);
    m.loads.PointLoadDir.fill(0);
    m.loads.PointLoadChecked.fill(true);
    m.loads.EndForceN = -3;
    m.loads.EndMz = {0, 4, 4};
    m.loads.HasLoadY = 1;
    m.dims.WeldIH = 1;
    m.dims.GeneralName = "Old profile";
    return m;
}

}  // namespace

// The calculation in the middle sees group 1 on the previous design; afterwards the model
// holds the new project's values.
TEST(NewProject, TwoGroupsAroundOneCalculation) {
    Model m = PreviousDesign();
    int runs = 0;
    ScopedCalculateHook hook([&](Model& mm) {
        ++runs;
        EXPECT_EQ(mm.project.ProjectFileName, "New File");
        EXPECT_EQ(mm.project.ProjectName, "Project");
        EXPECT_EQ(mm.project.Identification, "Test");
        EXPECT_EQ(mm.material.SteelGrade, 5);
        EXPECT_EQ(mm.comb.IRLimit, 1.0f);
        EXPECT_FALSE(mm.comb.FlangeBuckling);
        EXPECT_EQ(mm.profile.RhsOrientation, 1);
        EXPECT_EQ(mm.profile.TubeHotFinished, 1);
        // Group 2 is not yet applied: the previous member is calculated.
        EXPECT_EQ(mm.profile.ProfileType, 26);
        EXPECT_EQ(mm.member.MemberLength, 12.0f);
        EXPECT_EQ(mm.loads.AxialLoad[1], 5.0f);
    });
    velkonabas::NewProject(m);
    EXPECT_EQ(runs, 1);

    EXPECT_EQ(m.state.AccentColor, 0u + 85u * 256u + 152u * 65536u);  // RGB(0, 85, 152)
    EXPECT_EQ(m.project.ProjectSpare1, 1);
    EXPECT_EQ(m.project.ProjectSpare2, 1);
    EXPECT_EQ(m.project.ProjectSpare3, 1);
    EXPECT_EQ(m.project.ProjectSpare4, 1);
    EXPECT_EQ(m.project.ProjectSpare5, 1);
    EXPECT_EQ(m.project.ProjectSpare6, 1.0f);
}

TEST(NewProject, MemberSupportsAndOptions) {
    Model m = PreviousDesign();
    velkonabas::NewProject(m);  // no driver registered: no calculation
    const MemberSettings& s = m.member;
    const ProfileSelection& p = m.profile;
    EXPECT_EQ(s.EndPostRigid, 0);
    EXPECT_EQ(s.WebStiffeners, 0);
    EXPECT_EQ(s.SupportCase, 0);
    EXPECT_EQ(m.loads.LoadInputMode, 1);
    EXPECT_EQ(m.loads.SelfWeightOn, 0);
    EXPECT_EQ(m.loads.PointLoadXRelative, 0);
    EXPECT_EQ(m.loads.PartialLoadXRelative, 0);
    EXPECT_EQ(s.CalcPointsRelative, 0);
    EXPECT_EQ(s.LoadLevel, 1);
    EXPECT_EQ(s.LtbCheckOn, 1);
    EXPECT_TRUE(p.TorsionSusceptible);
    EXPECT_EQ(s.LtbLengthOption, 2);
    EXPECT_EQ(s.LateralRestraintCount, 0);
    EXPECT_EQ(s.LtbGoverningIndex, 0);
    EXPECT_FALSE(s.ManualCFactors);
    EXPECT_FALSE(s.AltC1);
    EXPECT_EQ(s.LtbMethod, 3);
    EXPECT_EQ(p.AngleBolts, 1);
    EXPECT_EQ(p.NoClassUpgrade, 1);
    EXPECT_EQ(p.FlangeLoadOff, 0);
    EXPECT_EQ(s.ModalAnalysisOn, 0);
    EXPECT_EQ(s.LtbLengthFactor, 1.0f);
    EXPECT_EQ(s.BucklingFactorY, 1.0f);
    EXPECT_EQ(s.BucklingFactorZ, 1.0f);
    EXPECT_EQ(s.ManualC1, 1.0);
    EXPECT_EQ(s.ManualC2, 1.0);
    EXPECT_EQ(s.ManualC3, 1.0);
    EXPECT_EQ(s.BucklingCurveY, 0);
    EXPECT_EQ(s.BucklingCurveZ, 0);
    EXPECT_EQ(s.BucklingOptionY, 2);
    EXPECT_EQ(s.BucklingOptionZ, 2);
    EXPECT_EQ(p.BoxWeldOption, 0);
    EXPECT_EQ(m.state.FigureScaleMode, 1);
    EXPECT_EQ(m.material.Density, 7850.0f);
    EXPECT_EQ(p.ProfileType, 1);
    EXPECT_EQ(m.loads.HasLoadY, 0);
    EXPECT_EQ(s.MemberLength, 5.0f);
    EXPECT_EQ(s.StiffenerSpacing, 2500.0f);
    EXPECT_EQ(s.SpringRestraintPct, 50);
    EXPECT_EQ(s.CalcPointsOn, 0);
    EXPECT_EQ(s.CalcPointsCount, 1);
    EXPECT_EQ(s.CalcPointX[1], 1.0f);
    EXPECT_EQ(s.CalcPointX[2], 2.0f);
    EXPECT_EQ(s.CalcPointX[3], 3.0f);

    // Selected rows and series.
    for (int16_t row : {p.RowHEA, p.RowHEB, p.RowHEM, p.RowIPE, p.RowUPE, p.RowUNP, p.RowUB, p.RowUC, p.RowUBP,
                        p.RowJ, p.RowPFC, p.RowCH})
        EXPECT_EQ(row, 10);
    EXPECT_EQ(p.RowINP, 11);
    for (int16_t row : {p.RowSHS, p.RowRHS, p.RowCFSHS, p.RowCFRHS, p.RowLEqual}) EXPECT_EQ(row, 50);
    EXPECT_EQ(p.RowLUnequal, 40);
    EXPECT_EQ(p.PlateLIndex, 5);
    EXPECT_EQ(p.PlateBfIndex, 5);
    EXPECT_EQ(p.BritishISeries, 1);
    EXPECT_EQ(p.BritishChannelSeries, 1);
}

TEST(NewProject, FamilyDimensions) {
    Model m = PreviousDesign();
    velkonabas::NewProject(m);
    const FamilyDimensions& d = m.dims;
    const std::pair<double, double> values[] = {
        {d.WeldIH, 600},    {d.WeldIB, 300},    {d.WeldITw, 12},     {d.WeldITf, 20},
        {d.MonoIH, 600},    {d.MonoIB1, 200},   {d.MonoIB2, 400},    {d.MonoITw, 12},
        {d.MonoITf1, 20},   {d.MonoITf2, 20},   {d.BoxH, 600},       {d.BoxB, 600},
        {d.BoxTw, 10},      {d.BoxTf, 20},      {d.BoxA, 50},        {d.HsqH, 300},
        {d.HsqB1, 300},     {d.HsqB2, 540},     {d.HsqTw, 6},        {d.HsqTf1, 25},
        {d.HsqTf2, 15},     {d.HsqC, 5},        {d.MaxFlangeLoadPct, 50}, {d.Hsq2H, 300},
        {d.Hsq2B1, 300},    {d.Hsq2B2, 430},    {d.Hsq2Tw, 6},       {d.Hsq2Tf1, 25},
        {d.Hsq2Tf2, 15},    {d.Hsq2C, 15},      {d.TeeH, 200},       {d.TeeB, 200},
        {d.TeeTw, 10},      {d.TeeTf, 10},      {d.Box2H, 600},      {d.Box2B1, 600},
        {d.Box2B2, 600},    {d.Box2Tw, 10},     {d.Box2Tf1, 20},     {d.Box2Tf2, 20},
        {d.Box2C, 25},      {d.FlatbarH, 150},  {d.FlatbarT, 12},    {d.TubeD, 300},
        {d.TubeT, 10},      {d.GeneralThickness, 12},                {d.GeneralA, 18720},
        {d.GeneralAy, 12000}, {d.GeneralAz, 6720},                  {d.GeneralIx, 1.923E+06f},
        {d.GeneralIy, 1.185E+09f}, {d.GeneralIz, 9.008E+07f},        {d.GeneralIw, 7.569E+12f},
        {d.GeneralWely, 3.951E+06f}, {d.GeneralWelz, 600500},        {d.GeneralWply, 4.421E+06f},
        {d.GeneralWplz, 920200}, {d.GeneralClassN, 3}, {d.GeneralClassMy, 1}, {d.GeneralClassMz, 1},
        {d.PlateFbH, 200},  {d.PlateFbB1, 600}, {d.PlateFbTw, 10},   {d.PlateFbTf1, 10},
        {d.PlateLB1, 600},  {d.PlateLT1, 10},   {d.PlateLwH, 300},   {d.PlateLwB1, 600},
        {d.PlateLwB2, 100}, {d.PlateLwTw, 11.5}, {d.PlateLwTf1, 10}, {d.PlateLwTf2, 16},
        {d.PlateBfB1, 600}, {d.PlateBfT1, 10},  {d.Plate55Value1, 250}, {d.Plate55Value2, 600},
        {d.Plate55Value3, 200}, {d.Plate55Value4, 8}, {d.Plate55Value5, 12}, {d.Plate55Value6, 50},
        {d.PlateTH, 580},   {d.PlateTB1, 300},  {d.PlateTB2, 300},   {d.PlateTTw, 12},
        {d.PlateTTf1, 20},  {d.PlateTTf2, 20},
    };
    for (size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(values[i].first, values[i].second) << "entry " << i;
    EXPECT_EQ(d.GeneralName, "General");
}

TEST(NewProject, LoadsAndEndForces) {
    Model m = PreviousDesign();
    velkonabas::NewProject(m);
    const Loads& l = m.loads;
    for (size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(l.AxialLoad[i], i == 1 ? 100.0f : 0.0f) << i;
        EXPECT_EQ(l.AxialLoadCase[i], 0.0f);
        EXPECT_EQ(l.AxialLoadChecked[i], i == 1);
        EXPECT_EQ(l.PartialLoadQ1[i], 0.0f);
        EXPECT_EQ(l.PartialLoadQ2[i], 0.0f);
        EXPECT_EQ(l.PartialLoadX1[i], 0.0f);
        EXPECT_EQ(l.PartialLoadX2[i], 0.0f);
        EXPECT_EQ(l.PartialLoadCase[i], 0.0f);
        EXPECT_EQ(l.PartialLoadDir[i], 1.0f);
        EXPECT_EQ(l.PartialLoadChecked[i], i == 1);
    }
    for (size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(l.UniformLoad[i], i == 1 ? 10.0f : 0.0f) << i;
        EXPECT_EQ(l.UniformLoadCase[i], 0);
        EXPECT_EQ(l.UniformLoadDir[i], 1);
        EXPECT_EQ(l.UniformLoadChecked[i], i == 1);
    }
    // Row 0 belongs to the self-weight: New leaves it.
    EXPECT_EQ(l.UniformLoad[0], 3.5f);
    EXPECT_TRUE(l.UniformLoadChecked[0]);
    for (size_t i = 1; i <= 8; ++i) {
        EXPECT_EQ(l.PointLoadIsMoment[i], 0) << i;
        EXPECT_EQ(l.PointLoad[i], 0.0f);
        EXPECT_EQ(l.PointLoadX[i], 0.0f);
        EXPECT_EQ(l.PointLoadCase[i], 0);
        EXPECT_EQ(l.PointLoadDir[i], 1);
        EXPECT_EQ(l.PointLoadChecked[i], i == 1);
    }
    EXPECT_EQ(l.EndForceN, 100.0f);
    EXPECT_EQ(l.EndMy[1], 100.0f);
    EXPECT_EQ(l.EndMy[2], 0.0f);
    EXPECT_EQ(l.EndMz[1], 0.0f);
    EXPECT_EQ(l.EndMz[2], 0.0f);
    EXPECT_EQ(l.EndVy[1], 0.0f);
    EXPECT_EQ(l.EndVy[2], 0.0f);
    EXPECT_EQ(l.EndVz[1], 50.0f);
    EXPECT_EQ(l.EndVz[2], 0.0f);
}

// New keeps the setup values (it does not reapply annex defaults), the material values and
// the lateral-torsional buckling load distance.
TEST(NewProject, KeepsSetupValuesMaterialAndZa) {
    Model m = PreviousDesign();
    velkonabas::NewProject(m);
    EXPECT_EQ(m.comb.AnnexIndex, 8);
    EXPECT_EQ(m.comb.GammaM0, 1.3);
    EXPECT_EQ(m.comb.GammaM1, 1.25f);
    EXPECT_EQ(m.comb.Eta, 1.1f);
    EXPECT_EQ(m.comb.LoadCombination, 3);
    EXPECT_EQ(m.comb.DeflectionLimit, 250);
    EXPECT_TRUE(m.comb.WebBuckling);
    EXPECT_EQ(m.comb.IRLimit, 1.0f);
    EXPECT_FALSE(m.comb.FlangeBuckling);
    EXPECT_EQ(m.material.Fy, 275.0f);
    EXPECT_EQ(m.material.EModulus, 205000.0f);
    EXPECT_EQ(m.member.Za, 123.0);
    EXPECT_EQ(m.member.CalcPointX[0], 9.0f);  // not a row
}
