#pragma once
// The members whose results the main window's text and pictures are tested on, built through
// the real recalculation: the new project as the program starts it (HEA 300, S355, 5 m
// pinned, Eq 6.10, 10 kN/m and 100 kN permanent) and an IPE 300 beam-column with "Basic
// loads". Each in load mode or with the new project's end forces.
#include <gtest/gtest.h>

#include <memory>

#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/setupbas.h"
#include "model/velkonabas.h"

namespace velkona::testing {

class ResultsMembers {
public:
    // The new project with its own loads, as the program starts.
    std::unique_ptr<Model> DefaultProject() const {
        auto m = std::make_unique<Model>();
        m->state.AppPath = ProgramFolder();
        velkonabas::NewProject(*m);
        EXPECT_TRUE(SetupBas::InitSetup(*m).empty());
        return m;
    }

    // IPE 300, S235, 5 m pinned, Annex B, load at the centroid, "Basic loads": 20 kN/m in z
    // and 200 kN axial, both permanent.
    std::unique_ptr<Model> IpeBeamColumn() const {
        auto m = program_.NewProjectBasicLoads();
        m->profile.ProfileType = kIPE;
        m->profile.RowIPE = 10;  // IPE 300
        m->material.SteelGrade = 0;  // S235
        m->member.MemberLength = 5;
        m->member.SupportCase = 0;
        m->member.LoadLevel = 2;  // at the centroid
        m->comb.InteractionMethod = 2;
        Loads& l = m->loads;
        l.AxialLoad[1] = 200, l.AxialLoadCase[1] = 0, l.AxialLoadChecked[1] = true;
        l.UniformLoad[1] = 20, l.UniformLoadCase[1] = 0, l.UniformLoadDir[1] = 1, l.UniformLoadChecked[1] = true;
        l.EndForceN = 200;
        l.EndMy = {0, 50, -25};
        l.EndMz = {};
        l.EndVy = {};
        l.EndVz = {0, 15, 15};
        return m;
    }

    static void UseEndForces(Model& m) { m.loads.LoadInputMode = 0; }

    // The real recalculation, through its checks.
    static void Calculate(Model& m) {
        const CalcReport report = CControl::Calculate(m);
        ASSERT_FALSE(report.failed) << report.cause;
        ASSERT_EQ(report.reached, CalcStage::Checks);
    }

private:
    Program program_;
};

}  // namespace velkona::testing
