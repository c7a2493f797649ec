// The critical moment of I members under line loads of opposite directions that nearly cancel:
// a uniform load against a trapezoid over the member, at the load level's height. The analysis
// takes a trapezoid as the forces of 20 strips, whose fixed-end moments lie 1/800 above the
// load's own; the energy solution reads the loads' own statics between the ends, so its end
// moments must be those of the same loads, or it solves a diagram that is no beam's: where the
// loads nearly cancel, the strips' share of the end moments is a large part of the net moment
// (the factor read 9 % above the member's). Mcr is the critical factor of the loads times their
// largest moment, or times the analysis's design moment where that is the smaller (the check
// reads the analysis's moment, and the factor is what it may take against it).
//
// The exact values: the tests' own elements (common/fe_ltb.h) on the loads' statics with the
// supports' end moments by compatibility (fe::MemberStretchOf), and those given with the files
// (an independent finite-element solution at 64 and 128 elements and a second code at 100 and
// 200, converged to the digits given).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/fe_ltb_program.h"
#include "design/ccontrol.h"
#include "design_data.h"
#include "model/display/display.h"
#include "model/profile_type.h"

namespace velkona {
namespace {

using testing::OpenedDesignData;
using testing::Program;
namespace fe = testing::fe;

// Above: the energy solution answers for half a percent of the exact critical factor (it lay
// 1.4e-4 above these members' elements).
constexpr double kConverged = 0.005;
// Below: the program's solution is a Ritz one, at or above the converged factor, and the
// elements' 64 divisions stand within 2e-4 above it.
constexpr double kBelow = 1e-3;

// A single-symmetric I 729 (top 191 x 12.6, bottom 430 x 19.2, web 9.5), 14.89 m fixed at both
// ends, k 1, at the centroid: -50 kN/m and a trapezoid 59.66 to 42.12 kN/m over the member.
constexpr const char* kCentroid = "mono-k1-fixed-udl-up-trapezoid-down-centroid-x1093.qdx";
// The same section fixed, k 1.2, on the bottom flange: -28.34 kN/m, a trapezoid 38.0 to
// 20.46 kN/m and a moment of -23.1 kNm at 12.818 m.
constexpr const char* kBottomK12 = "mono-k12-fixed-udl-up-trapezoid-down-forks-x1069.qdx";

// The program's Mcr (kNm) of the whole member as it reads its largest moment (fe::ProgramFactor),
// and that moment's size.
struct Reading {
    double mcr = 0, moment = 0;
};
Reading ProgramReading(const Model& m) {
    const double moment = std::fabs(fe::ProgramPeak(m));
    return {fe::ProgramFactor(m) * moment, moment};
}

// The elements' critical factor of the route (64 divisions) and the loads' largest |M| (kNm).
struct Exact {
    double factor = 0, peak = 0;
};
Exact ExactOf(const Model& m) {
    const fe::Stretch member = fe::MemberStretchOf(m);
    return {fe::RouteFactor(fe::SectionOf(m), member, m.member.LtbLengthFactor), member.PeakMoment() / 1e6};
}

// The two files: the elements meet the values given with them, and the program's Mcr is the
// given factor times the loads' own peak (1 097.29 and 1 664.03 kNm before: x 1.124 and x 1.087).
// Both analyses' moments lie above the loads' own (their strips), so the check's factor, Mcr over
// the analysis's -50.228 and -54.815 kNm, lies below the elements' by as much (19.44 and 27.94).
TEST(LtbCancellingLoads, ProjectFilesReadTheExactCriticalMoment) {
    struct Given {
        const char* file;
        double factor;       // the elements' critical factor, given with the file
        double left, right;  // kNm: the end moments of the fixed ends by statics
        double ir;           // the LTB utilisation with the exact Mcr
    };
    // The end moments of the fixed ends under the net load w1 -> w2 (kN/m) over L by hand:
    // -(3 w1 + 2 w2) L^2 / 60 and -(2 w1 + 3 w2) L^2 / 60, and with a moment M0 at a (b = L - a)
    // M0 b (2a - b) / L^2 and -M0 a (2b - a) / L^2 more: 14.89 m, 9.66 -> -7.88 kN/m, and in the
    // second file -23.1 kNm at 12.818 m. The utilisations: the file's own lines with these Mcr.
    const Given given[] = {{kCentroid, 19.992, -48.851, 15.963, 0.0938},
                           {kBottomK12, 28.388, -53.938, 4.379, 0.0829}};
    const Program program;
    for (const Given& g : given) {
        SCOPED_TRACE(g.file);
        const auto m = OpenedDesignData(program, g.file);
        const fe::Stretch member = fe::MemberStretchOf(*m);
        EXPECT_NEAR(member.mLeft / 1e6, g.left, 1e-3);
        EXPECT_NEAR(member.mRight / 1e6, g.right, 1e-3);
        const Exact e = ExactOf(*m);
        EXPECT_NEAR(e.factor, g.factor, 1e-3);
        const double exact = g.factor * e.peak;
        EXPECT_LE(m->design.Mcr / 1e6, exact * (1 + kConverged));
        EXPECT_GE(m->design.Mcr / 1e6, exact * (1 - kBelow));
        // The analysis's moment lies above the loads' own (the strips' ends).
        EXPECT_GT(std::fabs(m->analysis.MyEdGov), e.peak);
        EXPECT_NEAR(m->checks.BucklingLtIR, g.ir, 1e-4);
    }
}

struct Case {
    int16_t code;     // kWeldedISingleSym or kWeldedI
    bool wideBelow;   // the single-symmetric I's larger flange below
    int16_t support;  // 0 pinned, 1 propped, 2 fixed, 3 springs at both ends (60 %), 5 at one (40 %)
    float k;
    int16_t level;  // 1 top flange, 2 centroid, 3 bottom flange
    float sign;     // 1: the uniform load up and the trapezoid down; -1 the other way
    float uniform;  // kN/m: 50 leaves the trapezoid's ends the larger, 52 the uniform load's
};

// The centroid file's member with the case's section, supports, factor, level and loads.
void Build(Model& m, const Case& c) {
    auto& d = m.dims;
    m.profile.ProfileType = c.code;
    if (c.code == kWeldedI) {
        d.WeldIH = 729, d.WeldIB = 300, d.WeldITw = 9.5f, d.WeldITf = 16;
    } else {
        d.MonoIH = 729, d.MonoITw = 9.5f;
        d.MonoIB1 = c.wideBelow ? 191 : 430, d.MonoITf1 = c.wideBelow ? 12.6f : 19.2f;
        d.MonoIB2 = c.wideBelow ? 430 : 191, d.MonoITf2 = c.wideBelow ? 19.2f : 12.6f;
    }
    m.member.SupportCase = c.support;
    m.member.SpringRestraintPct = c.support == 3 ? 60 : c.support == 5 ? 40 : 0;
    m.member.LtbLengthFactor = c.k;
    m.member.LoadLevel = c.level;
    Loads& l = m.loads;
    l.UniformLoad[1] = -c.uniform * c.sign;
    l.PartialLoadQ1[1] = 59.66f * c.sign;
    l.PartialLoadQ2[1] = 42.12f * c.sign;
}

std::string Name(const Case& c) {
    return std::string(c.code == kWeldedI ? "doubly symmetric" : c.wideBelow ? "wide flange below" : "wide flange above") +
           ", support " + std::to_string(c.support) + ", k " + std::to_string(c.k) + ", level " + std::to_string(c.level) +
           ", sign " + std::to_string(c.sign) + ", uniform " + std::to_string(c.uniform);
}

// Single-symmetric I's of either flange order and a doubly symmetric one, a uniform load against
// a full-length trapezoid of either direction, the trapezoid's ends or the uniform load's the
// larger, on every support but the cantilever, k 1 to 2, on either flange or at the centroid.
// Mcr is the elements' factor times the smaller of the loads' peak and the analysis's moment:
// within kConverged above and kBelow below it. Where the analysis's moment is the smaller (the
// strips' ends below the loads' own) Mcr lies below the loads' exact Mcr by as much: up to 3.5 %
// here. A doubly symmetric I loaded at its shear centre takes the closed form with the diagram's
// C1 (up to 36 % below these diagrams' exact value), which the energy solution bounds from above
// only. Before the energy solution's ends were the loads' own, readings lay up to 12.4 % above
// the exact Mcr and 9 % below.
TEST(LtbCancellingLoads, UniformLoadAgainstATrapezoidReadsTheExactCriticalMoment) {
    const Program program;
    const auto base = OpenedDesignData(program, kCentroid);
    int analysisSmaller = 0, loadsSmaller = 0;
    for (const auto& [code, wideBelow] : {std::pair{kWeldedISingleSym, true}, {kWeldedISingleSym, false}, {kWeldedI, true}})
        for (const int16_t support : {0, 1, 2, 3, 5})
            for (const float k : {1.0f, 1.4f, 2.0f})
                for (const int16_t level : {1, 2, 3})
                    for (const float sign : {1.0f, -1.0f})
                        for (const float uniform : {50.0f, 52.0f}) {
                            const Case c{static_cast<int16_t>(code), wideBelow, support, k, level, sign, uniform};
                            SCOPED_TRACE(Name(c));
                            Model m = *base;
                            Build(m, c);
                            CControl::Calculate(m);
                            ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.state.LastCalc.cause;
                            const Exact e = ExactOf(m);
                            const Reading r = ProgramReading(m);
                            (r.moment < e.peak ? analysisSmaller : loadsSmaller) += 1;
                            const double expected = e.factor * std::min(r.moment, e.peak);
                            EXPECT_LE(r.mcr, expected * (1 + kConverged));
                            // Only a doubly symmetric I at its shear centre takes the closed form.
                            const bool closedForm = m.design.McrEnergyMember == McrRoute::ClosedForm;
                            EXPECT_TRUE(!closedForm || (c.code == kWeldedI && c.level == 2));
                            if (!closedForm) {
                                EXPECT_GE(r.mcr, expected * (1 - kBelow));
                            }
                        }
    // Both sides of the reading are met.
    EXPECT_GT(analysisSmaller, 100);
    EXPECT_GT(loadsSmaller, 100);
}

}  // namespace
}  // namespace velkona
