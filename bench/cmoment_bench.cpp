// Times the closed-form member solutions: 4 uniform loads and 8 point forces on a
// spring-restrained member (the blended case does the most work), at all 51 diagram points
// and the 26 check stations that eight interior point forces give; and a whole member
// analysis with every load row filled (3 axial, self-weight and 4 uniform, 3 partial,
// 8 point rows solved as forces and as moments: 27 rows).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "analysis/cmoment.h"
#include "model/calculate_hook.h"
#include "model/model.h"

using namespace velkona;

namespace {

std::unique_ptr<Model> LoadedMember() {
    auto m = std::make_unique<Model>();
    m->member.MemberLength = 7.5f;
    m->material.EModulus = 210000.0f;
    m->member.SupportCase = 3;
    m->member.SpringRestraintPct = 40;
    m->props.Iy = 8.36e7f;
    m->props.IzDeflection = 6.04e6f;
    for (int i = 1; i <= 4; ++i) {
        m->loads.UniformLoad[i] = 2.5f * i;
        m->loads.UniformLoadDir[i] = static_cast<int16_t>(i % 2);
    }
    for (int i = 1; i <= 8; ++i) {
        m->loads.PointLoad[i] = 3.0f * i;
        m->loads.PointLoadX[i] = 0.8f * i;
        m->loads.PointLoadDir[i] = static_cast<int16_t>(i % 2);
    }
    return m;
}

void SolveAll(Model& m) {
    CMoment::SetCheckStations(m);
    for (int16_t i = 1; i <= 4; ++i) CMoment::SolveUniformLoad(m, i, m.loads.UniformLoad[i]);
    CMoment::SplitPointLoads(m);
    for (int16_t i = 1; i <= 8; ++i) CMoment::SolvePointForce(m, i);
}

void BM_SolveUniformAndPointForces(benchmark::State& state) {
    auto m = LoadedMember();
    for (auto _ : state) {
        SolveAll(*m);
        benchmark::DoNotOptimize(m->analysis.ForceWorkDefl[8][25]);
    }
}
BENCHMARK(BM_SolveUniformAndPointForces);

void BM_SolveAndStoreByPlane(benchmark::State& state) {
    auto m = LoadedMember();
    for (auto _ : state) {
        SolveAll(*m);
        for (int16_t i = 1; i <= 4; ++i) CMoment::StoreUniformLoadResults(*m, i);
        for (int16_t i = 1; i <= 8; ++i) CMoment::StorePointForceResults(*m, i);
        benchmark::DoNotOptimize(m->analysis.ForceDz[8][25]);
    }
}
BENCHMARK(BM_SolveAndStoreByPlane);

// Every row of the load tables in use, on the same member.
std::unique_ptr<Model> FullyLoadedMember() {
    auto m = LoadedMember();
    auto& l = m->loads;
    l.LoadInputMode = 1;
    m->profile.ProfileType = 1;
    m->props.MassPerMetre = 42.4f;
    l.SelfWeightOn = 1;
    for (int i = 1; i <= 3; ++i) {
        l.AxialLoad[i] = 50.0f * i;
        l.AxialLoadCase[i] = static_cast<float>(i - 1);
        l.PartialLoadX1[i] = 0.5f * i;
        l.PartialLoadX2[i] = 2.0f + 1.5f * i;
        l.PartialLoadQ1[i] = 2.0f * i;
        l.PartialLoadQ2[i] = 1.0f + i;
        l.PartialLoadDir[i] = static_cast<float>(i % 2);
        l.PartialLoadCase[i] = static_cast<float>(i - 1);
    }
    for (int i = 1; i <= 8; ++i) {
        l.PointLoadIsMoment[i] = static_cast<int16_t>(i > 4);
        l.PointLoadCase[i] = static_cast<int16_t>(i % 3);
    }
    auto& c = m->comb;
    c.GammaG610 = c.GammaG610a = c.GammaG610b = 1.35f;
    c.GammaQ1610 = c.GammaQ2610 = c.GammaQ1610a = c.GammaQ2610a = 1.5f;
    c.Xi = 0.85f;
    c.KFI = 1.0f;
    c.KfiText = 1.0;
    c.PsiQ1 = 0.7f;
    c.PsiQ2 = 0.7f;
    c.DeflectionLimit = 300;
    c.IRLimit = 1.0f;
    return m;
}

void BM_AnalyseMemberEq610(benchmark::State& state) {
    auto m = FullyLoadedMember();
    m->comb.LoadCombination = 0;
    for (auto _ : state) {
        CMoment::AnalyseMember(*m);
        benchmark::DoNotOptimize(m->analysis.MyEdGov);
    }
}
BENCHMARK(BM_AnalyseMemberEq610);

// Eq 6.10a/b runs the combination three times and the check dispatch twice; the checks
// are a trivial stand-in here, so this times the analysis's own share.
void BM_AnalyseMemberEq610ab(benchmark::State& state) {
    auto m = FullyLoadedMember();
    m->comb.LoadCombination = 3;
    CheckDispatchFn previous =
        SetCheckDispatch([](Model& mm) { mm.checks.SectionIRMax = std::abs(mm.analysis.MyEdGov) / 100; });
    for (auto _ : state) {
        CMoment::AnalyseMember(*m);
        benchmark::DoNotOptimize(m->analysis.MyEdGov);
    }
    SetCheckDispatch(std::move(previous));
}
BENCHMARK(BM_AnalyseMemberEq610ab);

}  // namespace
