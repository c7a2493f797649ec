// Times one whole recalculation (CControl::Calculate) of an IPE beam-column with every load
// kind in both planes and the lateral-torsional buckling check, under "EN 1990 Eq 6.10a/b"
// (the check dispatch runs three times per recalculation).
#include <benchmark/benchmark.h>

#include <memory>

#include "analysis/cmoment.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/material.h"
#include "model/model.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"

#include <filesystem>

using namespace velkona;

namespace {

// Builds the benchmark member from scratch. AppPath is taken from the folder of the running
// executable, read through /proc/self/exe (Linux only), and is set before NewProject and InitSetup
// run. The member is then set up, and every load table is filled with fixed values.
std::unique_ptr<Model> BeamColumn() {
    auto m = std::make_unique<Model>();
    m->state.AppPath = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    velkonabas::NewProject(*m);
    SetupBas::InitSetup(*m);
    m->profile.ProfileType = 4;  // IPE
    m->profile.RowIPE = 10;      // IPE 300
    m->material.SteelGrade = 5;  // S355
    m->member.MemberLength = 5;
    m->member.SupportCase = 0;
    m->member.LtbCheckOn = 1;
    m->member.LateralRestraintCount = 0;
    m->member.LoadLevel = 1;
    m->comb.LoadCombination = 3;  // EN 1990 Eq 6.10a/b
    m->comb.InteractionMethod = 1;
    Loads& l = m->loads;
    l.LoadInputMode = 1;
    l.SelfWeightOn = 1;
    l.AxialLoad[1] = 40;
    l.AxialLoad[2] = 20;
    l.AxialLoadCase[2] = 1;
    // Uniform rows 1 to 3 act in direction 1 and row 4 in direction 0. The cases cycle 1, 2, 0
    // through i % 3; for example i = 3 gives a load of 1.5 in case 0.
    for (int i = 1; i <= 4; ++i) {
        l.UniformLoad[i] = 0.5f * i;
        l.UniformLoadCase[i] = static_cast<int16_t>(i % 3);
        l.UniformLoadDir[i] = static_cast<int16_t>(i == 4 ? 0 : 1);
    }
    for (int i = 1; i <= 3; ++i) {
        l.PartialLoadQ1[i] = 0.4f * i;
        l.PartialLoadQ2[i] = 0.8f * i;
        l.PartialLoadX1[i] = 0.5f * i;
        l.PartialLoadX2[i] = 0.5f * i + 2;
        l.PartialLoadCase[i] = static_cast<float>(i % 3);
        l.PartialLoadDir[i] = i == 3 ? 0.0f : 1.0f;
    }
    // Rows 4 and 8 are moments of 2.0. The others are forces of 0.6*i at x = 0.6*i, so row 7 sits
    // at 4.2 m on the 5 m member.
    for (int i = 1; i <= 8; ++i) {
        l.PointLoad[i] = i % 4 == 0 ? 2.0f : 0.6f * i;
        l.PointLoadX[i] = 0.6f * i;
        l.PointLoadIsMoment[i] = static_cast<int16_t>(i % 4 == 0);
        l.PointLoadCase[i] = static_cast<int16_t>(i % 3);
        l.PointLoadDir[i] = static_cast<int16_t>(i % 3 == 0 ? 0 : 1);
    }
    return m;
}

void BM_CalculateBeamColumn(benchmark::State& state) {
    CControl::CalcSteps steps;
    steps.ApplySteelGrade = &velkonabas::ApplySteelGrade;
    steps.AnalyseMember = &CMoment::AnalyseMember;
    CControl::ScopedSteps scoped(steps);
    auto m = BeamColumn();
    // This first calculation is not timed. If it raises an error, the benchmark is skipped with
    // that text rather than timing a failing run.
    CControl::Calculate(*m);
    if (m->display->velkona.ErrorVisible) {
        state.SkipWithError(m->display->velkona.ErrorText.c_str());
        return;
    }
    for (auto _ : state) {
        CControl::Calculate(*m);
        benchmark::DoNotOptimize(m->checks.MemberIRMax);
    }
    // These counters report the interaction ratios of the last run, so a change in results shows
    // beside the time.
    state.counters["MemberIR"] = m->checks.MemberIRMax;
    state.counters["SectionIR"] = m->checks.SectionIRMax;
}
BENCHMARK(BM_CalculateBeamColumn);

}  // namespace
