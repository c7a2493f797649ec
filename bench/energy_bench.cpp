// Times one energy solution of the critical moment, as a recalculation meets it: a segment
// between lateral restraints (12 intervals, load on the top flange) and a whole member (50
// intervals), between forks and with both ends held, on a single-symmetric section. The diagram
// is a uniform load's with an end moment and a moment applied inside an interval, so that the
// bending, the load level, the Wagner term and the step all take part. A diagram met before
// keeps its unit-length blocks, so each length costs only the scaling and the eigenvalue (as
// the bound over length factors meets it); the "new" runs change the diagram every time.
#include <benchmark/benchmark.h>

#include <array>
#include <span>

#include "design/ltb/cvipping.h"

using namespace velkona;

namespace {

// IPE 300: E Iz, E Iw, G It (N mm2, N mm4), load 150 mm above the shear centre.
CVipping::EnergyBeam Ipe300TopFlange() {
    CVipping::EnergyBeam b;
    b.EIz = 210000.0 * 603.8e4;
    b.EIw = 210000.0 * 126e9;
    b.GIt = 210000.0 / 2.6 * 19.9e4;
    b.zg = 150;
    b.zjTop = 40;
    b.zjBot = -25;
    return b;
}

template <bool kHeldEnds, bool kNewDiagram>
void BM_EnergyCriticalFactor(benchmark::State& state) {
    const auto intervals = static_cast<std::size_t>(state.range(0));
    std::array<double, 51> moments{};
    const double stepAt = 0.37, step = 20e6;
    for (std::size_t j = 0; j <= intervals; ++j) {
        const double t = static_cast<double>(j) / static_cast<double>(intervals);
        moments[j] = 80e6 * 4 * t * (1 - t) - 30e6 * (1 - t) + (t > stepAt ? step : 0.0);
    }
    const double place = stepAt * static_cast<double>(intervals);
    const std::array<CVipping::EnergyStep, 1> steps{{{static_cast<int>(place), place - static_cast<int>(place), step}}};
    std::array<double, 51> kinks{};
    for (std::size_t j = 1; j < intervals; ++j) kinks[j] = 8 * 80e6 / static_cast<double>(intervals * intervals);
    const std::span<const double> diagram(moments.data(), intervals + 1), loads(kinks.data(), intervals + 1);
    const CVipping::EnergyBeam beam = Ipe300TopFlange();
    const double length = 500.0 * static_cast<double>(intervals);
    const CVipping::EnergyTableScope tables;
    double scale = 1;
    for (auto _ : state) {
        if (kNewDiagram) {
            scale = scale < 1.5 ? scale * (1 + 1e-9) : 1;
            moments[0] = -30e6 * scale;
        }
        benchmark::DoNotOptimize(kHeldEnds ? CVipping::EnergyCriticalFactorHeldEnds(beam, length, diagram, loads, steps)
                                           : CVipping::EnergyCriticalFactor(beam, length, diagram, loads, steps));
    }
}
BENCHMARK(BM_EnergyCriticalFactor<false, false>)->Arg(12)->Arg(50);
BENCHMARK(BM_EnergyCriticalFactor<true, false>)->Arg(12)->Arg(50);
BENCHMARK(BM_EnergyCriticalFactor<false, true>)->Arg(12)->Arg(50);
BENCHMARK(BM_EnergyCriticalFactor<true, true>)->Arg(12)->Arg(50);

}  // namespace
