// Check stations, the point-load split and the storage of solved rows by plane.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/beam_textbook.h"

using namespace velkona;

namespace {

bool RowIsZero(const std::array<float, 51>& row) {
    return std::all_of(row.begin(), row.end(), [](float v) { return v == 0.0f; });
}

}  // namespace

TEST(CheckStations, AutomaticGridAndPairsAroundPointLoads) {
    auto m = beamtest::MakeBeam(5, 210000, 0);
    const auto& a = m->analysis;
    EXPECT_EQ(a.LastStation, 10);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(a.StationXL[i], static_cast<float>(i / 10.0));

    // A pair at the load, one with each side's forces: between diagram points, on a diagram
    // point (x = 23 L/50) and on an automatic station (mid-span), whose points hold the side
    // that the rounding of x/L chose.
    m->loads.PointLoad[1] = 10;
    for (const float x : {2.33f, 2.3f, 2.5f}) {
        m->loads.PointLoadX[1] = x;
        CMoment::SetCheckStations(*m);
        EXPECT_EQ(a.LastStation, 12);
        EXPECT_EQ(a.StationXL[10], 1.0f);
        EXPECT_FLOAT_EQ(a.StationXL[11], x / 5);
        EXPECT_FLOAT_EQ(a.StationXL[12], x / 5);
        EXPECT_EQ(a.StationSide[11], -1);
        EXPECT_EQ(a.StationSide[12], +1);
    }

    // A row of value 0 acts nowhere and adds none, the ends add none, equal rows give equal
    // pairs, and the list stays unsorted.
    m->loads.PointLoad = {0, 5, 0, 0, 5, 5, 0, 0, 0};
    m->loads.PointLoadX = {0, 2.13f, 0.0f, 5.0f, 2.13f, 0.33f, 3.1f, 0, 0};
    CMoment::SetCheckStations(*m);
    ASSERT_EQ(a.LastStation, 16);
    EXPECT_FLOAT_EQ(a.StationXL[11], 2.13f / 5);
    EXPECT_EQ(a.StationXL[12], a.StationXL[11]);
    EXPECT_EQ(a.StationXL[13], a.StationXL[11]);
    EXPECT_EQ(a.StationXL[14], a.StationXL[11]);
    EXPECT_FLOAT_EQ(a.StationXL[15], 0.33f / 5);

    // Eight interior rows: 26 stations, never one past the support, also for a load within
    // 0.1 % of an end (x = 4.9975 m).
    m->loads.PointLoad.fill(5);
    for (int i = 1; i <= 8; ++i) m->loads.PointLoadX[i] = 0.5f * i + 0.05f;
    m->loads.PointLoadX[8] = 0.9995f * 5;
    CMoment::SetCheckStations(*m);
    EXPECT_EQ(a.LastStation, 26);
    EXPECT_FLOAT_EQ(a.StationXL[25], 0.9995f);
    EXPECT_FLOAT_EQ(a.StationXL[26], 0.9995f);
    EXPECT_EQ(a.StationSide[25], -1);
    EXPECT_EQ(a.StationSide[26], +1);
    EXPECT_FLOAT_EQ(a.StationXL[24], 3.55f / 5);
    EXPECT_EQ(a.StationSide[24], +1);

    // Loads standing on the supports have two sides there: the end stations hold the
    // support's side (left of a load at x = 0, right of one at x = L), a second station at each
    // loaded end the member's side, and one station L/1000 inside each loaded end what the
    // member carries beside it (once, whatever the number of loads).
    m->loads.PointLoad = {0, 10, 20, 30, 0, 0, 0, 0, 0};
    m->loads.PointLoadX = {0, 0.0f, 5.0f, 5.0f, 0, 0, 0, 0, 0};
    CMoment::SetCheckStations(*m);
    ASSERT_EQ(a.LastStation, 14);
    EXPECT_EQ(a.StationSide[0], -1);
    EXPECT_EQ(a.StationSide[10], +1);
    EXPECT_EQ(a.StationXL[11], 0.0f);
    EXPECT_EQ(a.StationSide[11], +1);
    EXPECT_EQ(a.StationXL[12], 1.0f);
    EXPECT_EQ(a.StationSide[12], -1);
    EXPECT_FLOAT_EQ(a.StationXL[13], 0.001f);
    EXPECT_FLOAT_EQ(a.StationXL[14], 0.999f);

    // The cantilever's free end is no support: a load there has its station L/1000 inside only.
    m->member.SupportCase = 4;
    m->loads.PointLoad = {0, 10, 0, 0, 0, 0, 0, 0, 0};
    m->loads.PointLoadX = {0, 5.0f, 0, 0, 0, 0, 0, 0, 0};
    CMoment::SetCheckStations(*m);
    ASSERT_EQ(a.LastStation, 11);
    EXPECT_EQ(a.StationSide[10], 0);
    EXPECT_FLOAT_EQ(a.StationXL[11], 0.999f);
}

TEST(CheckStations, UserCalculationPointsReplaceTheGrid) {
    auto m = beamtest::MakeBeam(4, 210000, 0);
    m->loads.PointLoadX[1] = 1.0f;  // ignored with user points
    m->member.CalcPointsOn = 1;
    m->member.CalcPointX = {0, 1.0f, 2.0f, 3.0f};
    struct Case { int16_t count, last; } const cases[] = {{1, 0}, {2, 1}, {3, 2}, {0, 2}, {4, 2}};
    for (const auto& c : cases) {
        m->member.CalcPointsCount = c.count;
        CMoment::SetCheckStations(*m);
        EXPECT_EQ(m->analysis.LastStation, c.last) << "count " << c.count;
        for (int k = 0; k <= c.last; ++k) EXPECT_FLOAT_EQ(m->analysis.StationXL[k], (k + 1) / 4.0f);
    }
}

TEST(SplitPointLoads, EachRowGoesToItsKindOnly) {
    auto owner = std::make_unique<Model>();
    Model& m = *owner;
    m.loads.PointLoad = {0, 5, 7, 0, 0, 0, 0, 0, 9};
    m.loads.PointLoadIsMoment = {0, 0, 1, 0, 0, 0, 0, 0, 1};
    m.analysis.PointForce[2] = 3.0f;  // from an earlier calculation, when row 2 was a force
    CMoment::SplitPointLoads(m);
    EXPECT_EQ(m.analysis.PointForce[1], 5.0f);
    EXPECT_EQ(m.analysis.PointMoment[2], 7.0f);
    EXPECT_EQ(m.analysis.PointForce[2], 0.0f);  // a moment row solves no force of its own
    EXPECT_EQ(m.analysis.PointMoment[8], 9.0f);
    EXPECT_EQ(m.analysis.PointMoment[1], 0.0f);
}

TEST(StoreByPlane, RowsGoToThePlaneOfTheirLoad) {
    auto m = beamtest::MakeBeam(5, 210000, 0);
    auto& a = m->analysis;
    m->props.Iy = 5e7f;
    m->props.IzDeflection = 2.5e7f;
    // A solved row with a deflection work value of 2.5e20 everywhere.
    auto fill = [](auto& t, int row, float v) { t[row].fill(v); };
    fill(a.WorkM, 1, 3.0f);
    fill(a.WorkV, 1, 4.0f);
    fill(a.WorkDefl, 1, 2.5e20f);
    fill(a.WorkMSt, 1, 5.0f);
    fill(a.WorkVSt, 1, 6.0f);

    m->loads.UniformLoadDir[1] = 1;  // z
    CMoment::StoreUniformLoadResults(*m, 1);
    EXPECT_EQ(a.UniformMy[1][7], 3.0f);
    EXPECT_EQ(a.UniformVz[1][7], 4.0f);
    EXPECT_FLOAT_EQ(a.UniformDz[1][7], 5.0f);  // 2.5e20 * 1e-12 / 5e7
    EXPECT_EQ(a.UniformMySt[1][10], 5.0f);
    EXPECT_EQ(a.UniformVzSt[1][10], 6.0f);
    EXPECT_EQ(a.UniformMySt[1][11], 0.0f);  // beyond LastStation
    for (const auto* t : {&a.UniformMz, &a.UniformVy, &a.UniformDy, &a.UniformMzSt, &a.UniformVySt})
        EXPECT_TRUE(RowIsZero((*t)[1]));

    m->loads.UniformLoadDir[1] = 0;  // y: the z row is cleared again
    CMoment::StoreUniformLoadResults(*m, 1);
    EXPECT_EQ(a.UniformMz[1][0], 3.0f);
    EXPECT_EQ(a.UniformVy[1][50], 4.0f);
    EXPECT_FLOAT_EQ(a.UniformDy[1][25], 10.0f);  // 2.5e20 * 1e-12 / 2.5e7
    EXPECT_EQ(a.UniformMzSt[1][0], 5.0f);
    EXPECT_EQ(a.UniformVySt[1][10], 6.0f);
    for (const auto* t : {&a.UniformMy, &a.UniformVz, &a.UniformDz, &a.UniformMySt, &a.UniformVzSt})
        EXPECT_TRUE(RowIsZero((*t)[1]));
}

TEST(StoreByPlane, EveryBlockUsesItsOwnTablesAndFlag) {
    auto m = beamtest::MakeBeam(5, 210000, 0);
    auto& a = m->analysis;
    m->props.Iy = 1e8f;
    m->props.IzDeflection = 1e8f;
    a.TrapWorkM[2].fill(1.0f);
    m->loads.PartialLoadDir[2] = 0.5f;  // anything but 0.0 is the z plane
    CMoment::StorePartialLoadResults(*m, 2);
    EXPECT_EQ(a.TrapMy[2][3], 1.0f);
    EXPECT_TRUE(RowIsZero(a.TrapMz[2]));

    a.ForceWorkM[8].fill(2.0f);
    a.ForceWorkVSt[8].fill(2.5f);
    m->loads.PointLoadDir[8] = 0;
    CMoment::StorePointForceResults(*m, 8);
    EXPECT_EQ(a.ForceMz[8][3], 2.0f);
    EXPECT_EQ(a.ForceVySt[8][3], 2.5f);
    EXPECT_TRUE(RowIsZero(a.ForceMy[8]));

    a.MomentWorkM[1].fill(-4.0f);
    m->loads.PointLoadDir[1] = 0;  // a moment about z gives Mz
    CMoment::StorePointMomentResults(*m, 1);
    EXPECT_EQ(a.MomentMz[1][49], -4.0f);
    m->loads.PointLoadDir[1] = 1;  // about y gives My
    CMoment::StorePointMomentResults(*m, 1);
    EXPECT_EQ(a.MomentMy[1][49], -4.0f);
    EXPECT_TRUE(RowIsZero(a.MomentMz[1]));
}
