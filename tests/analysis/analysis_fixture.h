#pragma once
// A member ready for a whole analysis, with load factors typed in by hand, and a scoped
// stand-in for the check dispatch.
#include <functional>
#include <memory>
#include <utility>

#include "analysis/cmoment.h"
#include "model/calculate_hook.h"
#include "model/model.h"

namespace analysistest {

// Pinned member of 4 m, E = 210000 N/mm2, Iy = 1e8 mm4, Iz = 5e7 mm4, loads mode, L/250.
inline std::unique_ptr<velkona::Model> MakeMember() {
    auto m = std::make_unique<velkona::Model>();
    m->member.MemberLength = 4;
    m->material.EModulus = 210000;
    m->props.Iy = 1e8f;
    m->props.IzDeflection = 5e7f;
    m->props.MassPerMetre = 42.4f;
    m->profile.ProfileType = 1;
    m->loads.LoadInputMode = 1;
    for (int i = 0; i <= 4; ++i) m->loads.UniformLoadDir[i] = 1;
    for (int i = 1; i <= 3; ++i) m->loads.PartialLoadDir[i] = 1;
    for (int i = 1; i <= 8; ++i) m->loads.PointLoadDir[i] = 1;
    auto& c = m->comb;
    c.GammaG610 = 1.35f;
    c.GammaQ1610 = 1.5f;
    c.GammaQ2610 = 1.5f;
    c.GammaG610a = 1.35f;
    c.GammaQ1610a = 1.5f;
    c.GammaQ2610a = 1.5f;
    c.GammaG610b = 1.35f;
    c.Xi = 0.85f;
    c.KFI = 1.1f;
    c.KfiText = 1.1;
    c.PsiQ1 = 0.7f;
    c.PsiQ2 = 0.6f;
    c.UlsFactorG = 1.2f;
    c.UlsFactorQ1 = 1.6f;
    c.UlsFactorQ2 = 1.4f;
    c.SlsFactorG = 1.0f;
    c.SlsFactorQ1 = 0.5f;
    c.SlsFactorQ2 = 0.3f;
    c.DeflectionLimit = 250;
    c.IRLimit = 1.0f;
    return m;
}

// The member of MakeMember, `length` m long, with the automatic stations, or with one
// calculation point at x = 0 (`calcPointAtStart`), which is where no point load stands.
inline std::unique_ptr<velkona::Model> MemberWithStations(float length, bool calcPointAtStart) {
    auto m = MakeMember();
    m->member.MemberLength = length;
    m->member.CalcPointsOn = calcPointAtStart ? 1 : 0;
    m->member.CalcPointsCount = 1;
    m->member.CalcPointX[1] = 0;
    return m;
}

// Installs a check dispatch for the life of a scope.
class ScopedCheckDispatch {
public:
    explicit ScopedCheckDispatch(velkona::CheckDispatchFn fn) : previous_(velkona::SetCheckDispatch(std::move(fn))) {}
    ~ScopedCheckDispatch() { velkona::SetCheckDispatch(std::move(previous_)); }
    ScopedCheckDispatch(const ScopedCheckDispatch&) = delete;
    ScopedCheckDispatch& operator=(const ScopedCheckDispatch&) = delete;

private:
    velkona::CheckDispatchFn previous_;
};

}  // namespace analysistest
