#pragma once
// A whole member through the real recalculation: the steps that start-up wires (material
// and member analysis), and new projects on the files the build puts beside the program.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/program_setup.h"

namespace velkona::testing {

class Program {
public:
    Program() : steps_(ProgramSteps()) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // A new project on the shipped tables, material and setup files, without loads.
    std::unique_ptr<Model> NewProject() const {
        std::vector<std::string> faults;
        auto m = NewProjectAsShipped(faults);
        EXPECT_TRUE(faults.empty());
        RemoveLoads(m->loads);
        return m;
    }

    // The same under the national annex `annex` (its defaults and load factors), combining
    // the loads by `combination`.
    std::unique_ptr<Model> NewProjectUnderAnnex(int16_t annex, int16_t combination) const {
        auto m = NewProject();
        m->comb.AnnexIndex = annex;
        m->comb.LoadCombination = combination;
        SetupBas::ApplyAnnexDefaults(*m, annex);
        SetupBas::ComputeLoadFactors(*m, annex);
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
    CControl::ScopedSteps steps_;
};

}  // namespace velkona::testing
