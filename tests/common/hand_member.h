#pragma once
// The member the hand calculations of the section tests assume: a new project on the shipped
// files, partial factors 1, pinned at both ends with buckling lengths equal to its length, and
// the few load settings those calculations use. What a test sets beyond these it sets itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/program_setup.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/model.h"

namespace velkona::testing {

// A new project on the shipped tables, material and setup files, with its own loads; the
// setup file must read without a fault.
inline Model ShippedProject() {
    Model m;
    m.state.AppPath = ProgramFolder();
    velkonabas::NewProject(m);
    EXPECT_TRUE(SetupBas::InitSetup(m).empty());
    return m;
}

// The index of the steel grade of that name in the material file (a failure and 0 when the
// file has none of that name).
inline int16_t GradeNamed(const Model& m, const std::string& name) {
    for (int16_t i = 0; i < int16_t(m.material.MaterialName.size()); ++i)
        if (m.material.MaterialName[i] == name) return i;
    ADD_FAILURE() << "no steel grade " << name;
    return 0;
}

// gammaM0 = gammaM1 = 1, simply supported, `length` m long, buckling lengths equal to the
// length about both axes: resistances are then the characteristic ones and Ncr = pi^2 E I / L^2.
inline void MakeHandMember(Model& m, float length) {
    m.comb.GammaM0 = 1;
    m.comb.GammaM1 = 1;
    m.member.SupportCase = 0;
    m.member.MemberLength = length;
    m.member.BucklingFactorY = 1;
    m.member.BucklingFactorZ = 1;
}

// Loads given in the loads table and taken as given ("Basic loads"), the table emptied and
// the self-weight off.
inline void BasicLoadsOnly(Model& m) {
    m.loads.LoadInputMode = 1;
    RemoveLoads(m.loads);
    m.comb.LoadCombination = 5;
}

// One permanent uniform load q in the z plane, in the first row of the loads table.
inline void OneUniformLoad(Model& m, float q) {
    auto& l = m.loads;
    l.UniformLoad[1] = q;
    l.UniformLoadDir[1] = 1;
    l.UniformLoadChecked[1] = true;
}

// One permanent axial load n in the first row of the loads table.
inline void OneAxialLoad(Model& m, float n) {
    m.loads.AxialLoad[1] = n;
    m.loads.AxialLoadChecked[1] = true;
}

// End forces typed in the end-force input, the same at both ends (constant along the member);
// the shears are left as they stand.
inline void EndForces(Model& m, float n, float my, float mz = 0) {
    auto& l = m.loads;
    l.LoadInputMode = 0;
    l.EndForceN = n;
    l.EndMy[1] = l.EndMy[2] = my;
    l.EndMz[1] = l.EndMz[2] = mz;
}

// The same, taken as given ("Basic loads").
inline void BasicEndForces(Model& m, float n, float my, float mz = 0) {
    m.comb.LoadCombination = 5;
    EndForces(m, n, my, mz);
}

// End forces as EndForces, without shear at either end.
inline void EndForcesWithoutShear(Model& m, float n, float my, float mz = 0) {
    EndForces(m, n, my, mz);
    m.loads.EndVy = {};
    m.loads.EndVz = {};
}

// The whole recalculation, which must not report itself failed.
inline void CalculateOrFail(Model& m) {
    const CalcReport r = CControl::Calculate(m);
    ASSERT_FALSE(r.failed) << r.cause;
}

// The whole recalculation, which must not show the main window's error line.
inline void CalculateWithoutErrorLine(Model& m) {
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
}

}  // namespace velkona::testing
