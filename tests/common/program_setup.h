#pragma once
// A whole member as the program sets it up: the steps that start-up wires (material and
// member analysis), and new projects on the files the build puts beside the program. Free of
// the test framework, so that the benchmarks build their members as the tests do.
#include <memory>
#include <string>
#include <vector>

#include "analysis/cmoment.h"
#include "common/program_folder.h"
#include "design/ccontrol.h"
#include "model/material.h"
#include "model/model.h"
#include "model/setupbas.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"

namespace velkona::testing {

// The recalculation's steps as start-up wires them.
inline CControl::CalcSteps ProgramSteps() {
    CControl::CalcSteps s;
    s.ApplySteelGrade = &velkonabas::ApplySteelGrade;
    s.AnalyseMember = &CMoment::AnalyseMember;
    return s;
}

// A new project on the shipped tables, material and setup files, with the loads a new
// project starts with; `setupFaults` gets what reading the setup file reported (empty: none).
inline std::unique_ptr<Model> NewProjectAsShipped(std::vector<std::string>& setupFaults) {
    auto m = std::make_unique<Model>();
    m->state.AppPath = ProgramFolder();
    velkonabas::NewProject(*m);
    setupFaults = SetupBas::InitSetup(*m);
    return m;
}

// Empties the load table and takes the self-weight off.
inline void RemoveLoads(Loads& l) {
    l.AxialLoad = {};
    l.UniformLoad = {};
    l.PartialLoadQ1 = {};
    l.PartialLoadQ2 = {};
    l.PointLoad = {};
    l.SelfWeightOn = 0;
}

}  // namespace velkona::testing
