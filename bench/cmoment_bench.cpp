// Times the closed-form member solutions: 4 uniform loads and 8 point forces on a
// spring-restrained member (the blended case does the most work), at all 51 diagram points
// and the 26 check stations that eight interior point forces give.
#include <benchmark/benchmark.h>

#include <memory>

#include "analysis/cmoment.h"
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

}  // namespace
