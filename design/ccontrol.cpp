// The calculation driver: the one entry point of all design work.
#include <cmath>
#include <exception>
#include <string>

#include "design/ccontrol.h"
#include "design/csection.h"
#include "design/profile_family.h"
#include "model/calculate_hook.h"
#include "model/material.h"
#include "model/vberror.h"

namespace velkona::CControl {

namespace {

void RunIfInstalled(const std::function<void(Model&)>& step, Model& m) {
    if (step) step(m);
}

void ClearLine(ResultLine& line) {
    for (int i = 1; i <= 4; ++i) line[i].clear();
}

void ClearMemberLines(Model& m) {
    ClearLine(m.checks.BucklingYText);
    ClearLine(m.checks.BucklingZText);
    ClearLine(m.checks.BucklingLtText);
}

bool AnyNonZero(const auto& values, size_t first, size_t last) {
    for (size_t i = first; i <= last; ++i)
        if (values[i] != 0) return true;
    return false;
}

// Whether the user entered an axial force (loads or given end force).
bool UserAxialForce(const Model& m) {
    const auto& l = m.loads;
    if (l.LoadInputMode == 1) return AnyNonZero(l.AxialLoad, 1, 3);
    return l.EndForceN != 0;
}

// Whether the user entered a load that bends or shears the member.
bool UserLateralLoads(const Model& m) {
    const auto& l = m.loads;
    if (l.LoadInputMode == 1)
        return AnyNonZero(l.UniformLoad, 1, 4) || AnyNonZero(l.PartialLoadQ1, 1, 3) ||
               AnyNonZero(l.PartialLoadQ2, 1, 3) || AnyNonZero(l.PointLoad, 1, 8) || l.SelfWeightOn == 1;
    return AnyNonZero(l.EndMy, 1, 2) || AnyNonZero(l.EndMz, 1, 2) || AnyNonZero(l.EndVy, 1, 2) ||
           AnyNonZero(l.EndVz, 1, 2);
}

// A load that the section type cannot carry is never dropped silently: the results show
// a red line for it.
void ReportIgnoredLoads(Model& m, const FamilyTraits& traits, double analysedNEd) {
    auto& c = m.checks;
    c.IgnoredLoadText = {};
    c.IgnoredLoadColor = kColorWithinLimit;
    if (!traits.carriesAxialForce && (UserAxialForce(m) || analysedNEd != 0)) {
        c.IgnoredLoadText = {"", "Axial force NEd: ", "", "not taken into account",
                             " (no axial check for this section type)"};
        c.IgnoredLoadColor = kColorExceeded;
    } else if (traits.lateralLoadsIgnored && UserLateralLoads(m)) {
        c.IgnoredLoadText = {"", "Lateral loads: ", "", "not taken into account",
                             " (the T section carries axial force only)"};
        c.IgnoredLoadColor = kColorExceeded;
    }
}

std::string CauseOf(const vb::VbError& e) {
    if (!e.cause().empty()) return e.cause();
    return vb::VbError::defaultText(e.number()) + ". ";
}

void ShowError(Model& m, const std::string& text) {
    m.display.ErrorText = text;
    m.display.ErrorVisible = true;
}

}  // namespace

CalcSteps& Steps() {
    static CalcSteps steps = [] {
        CalcSteps s;
        s.ApplySteelGrade = &velkonabas::ApplySteelGrade;
        return s;
    }();
    return steps;
}

void RunChecks(Model& m) {
    auto& d = m.design;
    auto& c = m.checks;
    d.C1 = 0;
    d.C2 = 0;
    d.C3 = 0;
    c.SectionIRMax = 0;
    // Every run recomputes the member results from the current design forces: a family
    // without a member check (or one skipped without compression) shows none, not an
    // earlier section's.
    c.MemberIRMax = 0;
    ClearMemberLines(m);

    ProfileFamily& family = Families().Get(m.profile.ProfileType);
    const FamilyTraits traits = family.Traits();
    const double analysedNEd = m.analysis.NEd;
    if (traits.zeroAxialForceInChecks) m.analysis.NEd = 0;

    family.SectionCheck(m);
    if (!traits.memberCheckNeedsCompression || m.analysis.NEd > 0) family.BucklingCheck(m);
    ReportIgnoredLoads(m, traits, analysedNEd);

    vb::Finite(c.SectionIRMax, "Section utilisation is not a number. ");
    vb::Finite(c.MemberIRMax, "Member utilisation is not a number. ");
}

void Calculate(Model& m) {
    m.state.CalcError = false;
    m.display.ErrorVisible = false;
    const CalcSteps& steps = Steps();
    std::string failure;
    try {
        CSection::CalcSection(m);
        CSection::ShowSection(m);
        RunIfInstalled(steps.DrawSectionFigure, m);
        if (!steps.AnalyseMember) throw vb::VbError(vb::kInvalidArgument, "Member analysis is not available. ");
        steps.AnalyseMember(m);
        if (!m.state.CalcError) RunChecks(m);
        if (!m.state.CalcError) {
            RunIfInstalled(m.loads.LoadInputMode == 1 ? steps.DrawLoadDiagrams : steps.DrawEndForceDiagrams, m);
            if (m.member.ModalAnalysisOn == 1) RunIfInstalled(steps.NaturalFrequencies, m);
            RunIfInstalled(steps.ShowShearResult, m);
            RunIfInstalled(steps.ShowResultsText, m);
            RunIfInstalled(steps.RefreshInputPanel, m);
            return;
        }
    } catch (const vb::VbError& e) {
        failure = CauseOf(e);
    } catch (const std::exception& e) {
        failure = std::string(e.what()) + ". ";
    }
    // The axial force at or beyond a critical force keeps its own text, also when it ended
    // in a fault (an axial force exactly at a critical force divides by zero).
    ShowError(m, m.state.CalcError ? std::string(kErrorAxialForce) : kErrorPrefix + failure);
}

void InstallCalculateHook() { SetCalculateHook(&Calculate); }

}  // namespace velkona::CControl
