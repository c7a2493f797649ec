#pragma once
// The members whose recalculation the benchmarks time: built as the acceptance tests build
// theirs, on the shipped tables, material and setup files.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/program_setup.h"
#include "model/projectfile.h"

namespace velkona::bench {

// A new project as the program opens it (HEA 300, S355, L = 5 m, EN 1990 Eq 6.10, one
// axial load and one uniform load, the other rows empty).
inline std::unique_ptr<Model> NewProject() {
    std::vector<std::string> faults;
    auto m = testing::NewProjectAsShipped(faults);
    return faults.empty() ? std::move(m) : nullptr;
}

// IPE 300, S355, L = 6 m, pinned, every load kind in both planes (3 axial, self-weight and
// 4 uniform, 3 partial, 8 point rows of which 2 are moments), EN 1990 Eq 6.10a/b, the
// lateral-torsional buckling check with the load on the top flange and `restraints`
// lateral restraints (0: the whole member; else the energy critical moment per segment).
inline std::unique_ptr<Model> Ipe300BeamColumn(int16_t restraints) {
    auto m = NewProject();
    if (!m) return m;
    m->profile.ProfileType = 4;  // IPE
    m->profile.RowIPE = 10;      // IPE 300
    m->member.MemberLength = 6;
    m->member.SupportCase = 0;
    m->member.LtbCheckOn = 1;
    m->member.LateralRestraintCount = restraints;
    m->member.LoadLevel = 1;      // top flange
    m->comb.LoadCombination = 3;  // EN 1990 Eq 6.10a/b
    m->comb.InteractionMethod = 1;
    Loads& l = m->loads;
    l.LoadInputMode = 1;
    l.SelfWeightOn = 1;
    l.AxialLoad[1] = 40;
    l.AxialLoad[2] = 20;
    l.AxialLoadCase[2] = 1;
    for (std::size_t i = 1; i <= 4; ++i) {
        l.UniformLoad[i] = 0.5f * static_cast<float>(i);
        l.UniformLoadCase[i] = static_cast<int16_t>(i % 3);
        l.UniformLoadDir[i] = static_cast<int16_t>(i == 4 ? 0 : 1);
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        const auto f = static_cast<float>(i);
        l.PartialLoadQ1[i] = 0.4f * f;
        l.PartialLoadQ2[i] = 0.8f * f;
        l.PartialLoadX1[i] = 0.5f * f;
        l.PartialLoadX2[i] = 0.5f * f + 2;
        l.PartialLoadCase[i] = static_cast<float>(i % 3);
        l.PartialLoadDir[i] = i == 3 ? 0.0f : 1.0f;
    }
    for (std::size_t i = 1; i <= 8; ++i) {
        const auto f = static_cast<float>(i);
        l.PointLoad[i] = i % 4 == 0 ? 2.0f : 0.6f * f;
        l.PointLoadX[i] = 0.6f * f;
        l.PointLoadIsMoment[i] = static_cast<int16_t>(i % 4 == 0);
        l.PointLoadCase[i] = static_cast<int16_t>(i % 3);
        l.PointLoadDir[i] = static_cast<int16_t>(i % 3 == 0 ? 0 : 1);
    }
    return m;
}

// IPE 300 under the end forces a new project starts with (N = 100 kN, My = 100 kNm at one
// end, Vz = 50 kN).
inline std::unique_ptr<Model> Ipe300EndForces() {
    auto m = NewProject();
    if (!m) return m;
    m->profile.ProfileType = 4;
    m->profile.RowIPE = 10;
    m->loads.LoadInputMode = 0;
    return m;
}

// The new project's single-symmetric welded I (h 600, b1 200, b2 400, tw 12, tf 20/20) under
// the same end forces.
inline std::unique_ptr<Model> WeldedMonoIEndForces() {
    auto m = Ipe300EndForces();
    if (m) m->profile.ProfileType = 22;
    return m;
}

// The same member with loads of both directions over the span (the span loads downward, an
// uplift near each support): the whole member's Mcr by the energy solution.
inline std::unique_ptr<Model> Ipe300BothWays() {
    auto m = Ipe300BeamColumn(0);
    if (!m) return m;
    Loads& l = m->loads;
    l.PointLoad[1] = -12;
    l.PointLoad[7] = -12;
    l.PointLoadCase[1] = l.PointLoadCase[7] = 0;
    l.PointLoadDir[1] = l.PointLoadDir[7] = 1;
    return m;
}

// The same member with a typed LTB length factor k that the window does not offer: Mcr then
// never rises above that of any factor of two decimals between the offered one below k and k.
inline std::unique_ptr<Model> Ipe300BothWaysTypedK(float k) {
    auto m = Ipe300BothWays();
    if (m) m->member.LtbLengthFactor = k;
    return m;
}

// A project file opened as the program opens it; null when it cannot be read.
inline std::unique_ptr<Model> OpenedProject(const std::string& path) {
    auto m = NewProject();
    if (!m) return m;
    testing::RemoveLoads(m->loads);
    if (!velkonabas::ReadProject(*m, path).ok()) return nullptr;
    velkonabas::ApplySteelGrade(*m, m->material.SteelGrade);
    return m;
}

struct Member {
    const char* name;
    std::unique_ptr<Model> (*build)();
};

inline const std::vector<Member>& Members() {
    static const std::vector<Member> members = {
        {"NewProject", [] { return NewProject(); }},
        {"Ipe300BeamColumn", [] { return Ipe300BeamColumn(0); }},
        {"Ipe300BeamColumn3Restraints", [] { return Ipe300BeamColumn(3); }},
        {"Ipe300BothWays", [] { return Ipe300BothWays(); }},
        {"Ipe300EndForces", [] { return Ipe300EndForces(); }},
        {"WeldedMonoIEndForces", [] { return WeldedMonoIEndForces(); }},
        {"Ipe300BothWaysK085", [] { return Ipe300BothWaysTypedK(0.85f); }},
        {"Ipe300BothWaysK137", [] { return Ipe300BothWaysTypedK(1.37f); }},
    };
    return members;
}

}  // namespace velkona::bench
