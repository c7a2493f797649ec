// Times one whole recalculation (CControl::Calculate), what the program runs after every
// accepted input, for the members of bench_members.h.
#include <benchmark/benchmark.h>

#include "bench_members.h"
#include "model/display/display.h"

using namespace velkona;

namespace {

void BM_Recalculate(benchmark::State& state, const bench::Member& member) {
    CControl::ScopedSteps steps(testing::ProgramSteps());
    auto m = member.build();
    if (!m) {
        state.SkipWithError("The setup file could not be read.");
        return;
    }
    CControl::Calculate(*m);
    if (m->display->velkona.ErrorVisible) {
        state.SkipWithError(m->display->velkona.ErrorText.c_str());
        return;
    }
    for (auto _ : state) {
        CControl::Calculate(*m);
        benchmark::DoNotOptimize(m->checks.MemberIRMax);
    }
    state.counters["MemberIR"] = m->checks.MemberIRMax;
    state.counters["SectionIR"] = m->checks.SectionIRMax;
}

// The new project with modal analysis on: the natural frequencies are part of every
// recalculation then.
const bench::Member kNewProjectWithFrequencies{"NewProjectWithFrequencies", [] {
    auto m = bench::Members().front().build();
    if (m) m->member.ModalAnalysisOn = 1;
    return m;
}};

const bool registered = [] {
    for (const auto& member : bench::Members())
        benchmark::RegisterBenchmark(("BM_Recalculate/" + std::string(member.name)).c_str(), BM_Recalculate,
                                     member);
    benchmark::RegisterBenchmark("BM_Recalculate/NewProjectWithFrequencies", BM_Recalculate,
                                 kNewProjectWithFrequencies);
    return true;
}();

}  // namespace
