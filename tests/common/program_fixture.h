#pragma once
// A whole member through the real recalculation: the steps that start-up wires (material
// and member analysis), and new projects on the files the build puts beside the program.
#include <gtest/gtest.h>

#include <memory>

#include "analysis/cmoment.h"
#include "common/program_folder.h"
#include "design/ccontrol.h"
#include "model/material.h"
#include "model/model.h"
#include "model/setupbas.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"

namespace velkona::testing {

class Program {
public:
    Program() : steps_(Steps()) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // A new project on the shipped tables, material and setup files, without loads.
    std::unique_ptr<Model> NewProject() const {
        auto m = std::make_unique<Model>();
        m->state.AppPath = ProgramFolder();
        velkonabas::NewProject(*m);
        EXPECT_TRUE(SetupBas::InitSetup(*m).empty());
        Loads& l = m->loads;
        l.AxialLoad = {};
        l.UniformLoad = {};
        l.PartialLoadQ1 = {};
        l.PartialLoadQ2 = {};
        l.PointLoad = {};
        l.SelfWeightOn = 0;
        return m;
    }

    // The same with loads given in the loads table and taken as given ("Basic loads").
    std::unique_ptr<Model> NewProjectBasicLoads() const {
        auto m = NewProject();
        m->loads.LoadInputMode = 1;
        m->comb.LoadCombination = 5;
        return m;
    }

private:
    static CControl::CalcSteps Steps() {
        CControl::CalcSteps s;
        s.ApplySteelGrade = &velkonabas::ApplySteelGrade;
        s.AnalyseMember = &CMoment::AnalyseMember;
        return s;
    }
    CControl::ScopedSteps steps_;
};

}  // namespace velkona::testing
