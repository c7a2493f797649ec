// The section check reads the extremes of the moment diagrams where they lie, also between
// the check stations every L/10 and beside the point loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "common/hand_member.h"
#include "common/program_fixture.h"
#include "model/display/display.h"
#include "model/profile_type.h"

namespace velkona {
namespace {

struct Case {
    const char* what;
    bool zPlane;          // the loads in z (My) or y (Mz)
    float q, p, a;        // uniform load (kN/m) and point load (kN) at a (m)
    double peak;          // kNm, by hand
    const char* at;       // the station of the peak, x/L
    double wpl;           // mm3, the plastic modulus of that plane
    double tolerance = 0.001;
};

// IPE 270 S235, L = 5 m pinned, "Basic loads", self-weight off, gammaM0 = 1.
// z: q = 20 kN/m down, P = 60 kN up at 2.0 m: V(0) = 20*5/2 - 60*3/5 = 14 kN; right of the load
// V = 14 - 20x + 60 = 0 at x = 3.7 m (0.74L); M = 14*3.7 - 20*3.7^2/2 + 60*1.7 = 16.9 kNm
// (the stations at 0.7L give 16.5). Wpl,y = 135*10.2*259.8 + 6.6*249.6^2/4 + 4 fillets
// (4 - pi)/4*15^2 at 124.8 - 3.35 mm = 484.0E3 mm3.
// y: q = 4 kN/m, P = 15 kN the other way at 1.0 m: V(0) = 10 - 15*4/5 = -2 kN; right of the
// load V = -2 - 4x + 15 = 0 at x = 3.25 m (0.65L, midway between stations); M = -2*3.25 -
// 4*3.25^2/2 + 15*2.25 = 6.125 kNm (the stations at 0.6L and 0.7L give 6.0, 2 % low).
// Wpl,z = 10.2*135^2/2 + 249.6*6.6^2/4 + 4 fillets 48.3 mm2 at 3.3 + 3.35 mm = 96.95E3 mm3.
// z, at a load: q = 20 kN/m and P = 30 kN, both down, P at 2.3 m: the shear changes sign at
// the load, M = 20*2.3*2.7/2 + 30*2.3*2.7/5 = 99.36 kNm, at the load itself (a station a
// thousandth of the distance beside it would give 0.05 % less): within 0.01 %.
const Case kCases[] = {
    {"IPE 270, z plane", true, 20, -60, 2.0f, 16.9, "(0.74L", 484.0e3},
    {"IPE 270, y plane", false, 4, -15, 1.0f, 6.125, "(0.65L", 96.95e3},
    {"IPE 270, z plane, at a point load", true, 20, 30, 2.3f, 99.36, "(0.46L", 484.0e3, 0.0001},
};

TEST(PeakStations, TheSectionCheckReadsThePeakBetweenStations) {
    testing::Program program;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        auto m = program.NewProjectBasicLoads();
        m->profile.ProfileType = kIPE;
        m->profile.RowIPE = 9;  // IPE 270
        m->material.SteelGrade = 0;  // S235
        testing::MakeHandMember(*m, 5);
        m->member.LtbCheckOn = 0;
        Loads& l = m->loads;
        l.SelfWeightOn = 0;
        l.UniformLoad[1] = c.q;
        l.UniformLoadDir[1] = c.zPlane ? 1 : 0;
        l.UniformLoadChecked[1] = true;
        l.PointLoad[1] = c.p;
        l.PointLoadX[1] = c.a;
        l.PointLoadDir[1] = c.zPlane ? 1 : 0;
        l.PointLoadChecked[1] = true;
        testing::CalculateWithoutErrorLine(*m);
        ASSERT_EQ(m->geom.SecH, 270);

        const AnalysisResults& a = m->analysis;
        double largest = 0;
        for (int k = 0; k <= a.LastStation; ++k)
            largest = std::max(largest, c.zPlane ? a.MyEdSt[k] : double(a.MzEdSt[k]));
        EXPECT_NEAR(largest, c.peak, c.tolerance * c.peak);
        EXPECT_NEAR(c.zPlane ? a.MyEdMax : a.MzEdMax, c.peak, c.tolerance * c.peak);
        // The governing section line: the moment alone, M/(Wpl fy), at the peak's station.
        const double ir = c.peak / (c.wpl * 235 / 1e6);
        EXPECT_NEAR(m->checks.SectionIRMax, ir, c.tolerance * ir);
        const ResultLine& moment = m->checks.SectionText1;  // no axial force: the first line
        EXPECT_NE(moment[4].find(c.at), std::string::npos) << moment[1] << moment[2] << moment[4];
    }
}

}  // namespace
}  // namespace velkona
