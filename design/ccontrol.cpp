// The calculation driver: the one entry point of all design work.
#include <cctype>
#include <cmath>
#include <exception>
#include <string>

#include "analysis/cmoment.h"
#include "analysis/modal.h"
#include "design/ccontrol.h"
#include "design/cinteraction.h"
#include "design/csection.h"
#include "design/ltb/cvipping.h"
#include "design/ltb/cvipping_kbound.h"
#include "design/input_panel.h"
#include "design/profile_family.h"
#include "model/calculate_hook.h"
#include "model/defaults.h"
#include "model/display/display.h"
#include "model/input_limits.h"
#include "model/material.h"
#include "model/vberror.h"

namespace velkona::CControl {

namespace {

void ClearMemberLines(Model& m) {
    auto& c = m.checks;
    ClearResultLine(c.BucklingYText);
    ClearResultLine(c.BucklingZText);
    ClearResultLine(c.BucklingLtText);
    c.BucklingYColor = c.BucklingZColor = c.BucklingLtColor = 0;
}

// Every result of a calculation is derived from the current inputs in that calculation:
// nothing of the previous one (or of the project open before) is left for a step that
// does not set it, also when this calculation fails part way.
void ForgetPreviousResults(Model& m) {
    m.geom = SectionGeometry{};
    m.props = SectionProperties{};
    m.figure = SectionFigure{};
    m.loadsUsed = Loads{};
    m.loadsCombined = Loads{};
    ResetToDefaults(static_cast<AnalysisValues&>(m.analysis));  // the tables: CMoment::ForgetUnsolvedTables
    ResetToDefaults(m.design);
    ResetToDefaults(m.checks);
    CSection::ClearProfileDialogs(m);
    auto& shown = m.display->velkona;
    shown.obeam.clear();
    shown.obcy.clear();
    shown.obcz.clear();
    Modal::ClearFrequencies(m, "");
    CVipping::ClearLtbResult(m);
}

// The analysis reports the loads that its restrictions by section type took away. An axial
// force that reaches the checks of a section type without an axial check (a given end
// force) is added here: a member never shows as passing while a load was ignored.
void ReportIgnoredAxialForce(Model& m, const FamilyTraits& traits, double analysedNEd) {
    if (traits.carriesAxialForce || analysedNEd == 0) return;
    auto& line = m.analysis.IgnoredLoadText;
    if (line[1].rfind("Axial", 0) == 0) return;  // said already (the checks run once per expression)
    if (line[1].empty()) {
        line = {"", "Axial force: ", "", "not taken into account", " (not carried by this section type)"};
    } else {
        line[1][0] = static_cast<char>(std::tolower(static_cast<unsigned char>(line[1][0])));
        line[1] = "Axial force and " + line[1];
    }
    m.analysis.IgnoredLoadColor = kColorExceeded;
}

// The step of the calculation that runs: a fault that its routine gave no cause names the
// step and what to change. The checks also run inside the analysis (Eq 6.10a/b): they set it
// on entry and give it back when they end; a fault leaves it at the innermost step.
enum class Step { Inputs, Section, Analysis, SectionCheck, MemberCheck, Frequencies, Display };
thread_local Step currentStep = Step::Inputs;

class StepScope {
public:
    explicit StepScope(Step s) : previous_(currentStep) { currentStep = s; }
    void done() { currentStep = previous_; }

private:
    Step previous_;
};

std::string StepCause(Step step, const std::string& what) {
    switch (step) {
    case Step::Inputs:
    case Step::Section:
        return "Section values: " + what + ": check the section's dimensions, fy and the setup's partial factors. ";
    case Step::Analysis:
        return "Member analysis: " + what + ": reduce the loads, or check the member length, the supports and E. ";
    case Step::SectionCheck: return "Section check: " + what + ": reduce the loads or enlarge the section. ";
    case Step::MemberCheck:
        return "Member check: " + what + ": reduce the loads or the buckling length factors, or enlarge the section. ";
    case Step::Frequencies:
        return "Natural frequencies: " + what +
               ": check the member length, the section and the uniform loads, or switch the modal analysis off. ";
    case Step::Display: return "Result display: " + what + ": reduce the loads. ";
    }
    return what + ". ";
}

std::string CauseOf(const vb::VbError& e) {
    if (!e.cause().empty()) return e.cause();
    return StepCause(currentStep, vb::VbError::whatHappened(e.number()));
}

// A value beyond the limit of its box (from a project or setup file) ends the calculation with
// a cause that names it, before the section's resistances, the analysis or a check use it; the
// value stays stored for the user to mend in its window. Loads and calculation points beyond
// the member end are no such value: the analysis takes them as they act. The limits are
// judged right after the material step, so that fy, fyd and epsilon are always those of this
// project's section and grade, also when the calculation ends here.
CSection::MaterialStep CheckedMaterialStep(const CalcSteps& steps) {
    return [&steps](Model& m, int16_t grade) {
        if (!steps.ApplySteelGrade) throw vb::VbError(vb::kInvalidArgument, "Steel grades are not available. ");
        steps.ApplySteelGrade(m, grade);
        input_limits::Uses uses;
        if (ProfileFamily* family = Families().Find(m.profile.ProfileType))
            uses.webStiffeners = family->Traits().endSupportInput;
        currentStep = Step::Inputs;
        input_limits::Check(m, uses);
        currentStep = Step::Section;
    };
}

void ShowError(Model& m, const std::string& text) {
    m.display->velkona.ErrorText = text;
    m.display->velkona.ErrorVisible = true;
}

}  // namespace

CalcSteps& Steps() {
    static CalcSteps steps = [] {
        CalcSteps s;
        s.ApplySteelGrade = &velkonabas::ApplySteelGrade;
        s.AnalyseMember = &CMoment::AnalyseMember;
        s.NaturalFrequencies = &Modal::NaturalFrequencies;
        // Under "EN 1990 Eq 6.10a/b" the analysis runs the checks for each expression.
        SetCheckDispatch(&RunChecks);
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
    d.ChiLTmodMember = 0;
    c.SectionIRMax = 0;
    // Every run recomputes the member results from the current design forces: a family
    // without a member check (or one skipped without compression) shows none, not an
    // earlier section's.
    c.MemberIRMax = 0;
    ClearMemberLines(m);

    StepScope step(Step::SectionCheck);
    ProfileFamily& family = Families().Get(m.profile.ProfileType);
    const FamilyTraits traits = family.Traits();
    const double analysedNEd = m.analysis.NEd;
    if (traits.zeroAxialForceInChecks) m.analysis.NEd = 0;
    // A stiffened plate's check follows the moment at mid-span of the combination checked.
    m.design.LtbCheckOnUsed = CSection::LtbCheckUsed(m, traits);

    family.SectionCheck(m);
    currentStep = Step::MemberCheck;
    if (!traits.memberCheckNeedsCompression || m.analysis.NEd > 0) family.BucklingCheck(m);
    ReportIgnoredAxialForce(m, traits, analysedNEd);

    vb::Finite(c.SectionIRMax, "Section utilisation is not a number. ");
    vb::Finite(c.MemberIRMax, "Member utilisation is not a number. ");
    step.done();
}

namespace {

// The main window's panel follows the member of this calculation, also after an error, so
// that what it shows never depends on the project or calculation before (the buckling
// inputs stay at hand to correct an axial force that is too big).
void RefreshPanel(Model& m) {
    velkonabas::ShowShearResult(m);
    velkonabas::RefreshInputPanel(m);
}

}  // namespace

CalcReport Calculate(Model& m) {
    const CVipping::EnergyTableScope energyTables;
    const CVipping::EnergySolutionMemo energySolutions;
    const CSection::LtbLengthFactorScope ltbLength(m, TypeRules(m.profile.ProfileType).traits);
    m.state.CalcError = false;
    m.display->velkona.ErrorVisible = false;
    m.display->velkona.ErrorText.clear();
    ForgetPreviousResults(m);
    // The plane flags of this calculation's loads, written before any check reads them and
    // before anything can fail, so that no flag of an earlier calculation stays; the diagram
    // boxes are shown by them too.
    const CInteraction::LoadPlanes planes = CInteraction::CurrentLoadPlanes(m);
    m.loads.HasLoadY = planes.y ? 1 : 0;
    m.loads.HasLoadZ = planes.z ? 1 : 0;
    const CalcSteps& steps = Steps();
    CalcReport report;
    std::string failure;
    try {
        currentStep = Step::Section;
        CSection::CalcSection(m, CheckedMaterialStep(steps));
        CSection::ShowSection(m);
        report.reached = CalcStage::Section;
        if (!steps.AnalyseMember) throw vb::VbError(vb::kInvalidArgument, "Member analysis is not available. ");
        currentStep = Step::Analysis;
        m.design.McrLoadLevelPending = 0;
        m.design.McrSegmentWaiting = 0;
        m.design.McrLoadLevelShift = 0;
        {
            // Of the combinations whose checks the analysis runs, only the governing one's
            // texts are shown: what only they need is solved once, for it.
            const CVipping::ShearCentreDeferral deferral;
            steps.AnalyseMember(m);
        }
        CVipping::FinishShearCentre(m);
        report.reached = CalcStage::Analysis;
        if (!m.state.CalcError) {
            // Where the analysis ran the checks of more than one combination (Eq 6.10a/b, the
            // permanent loads favourable, a variable load left out) it has left the governing
            // one's in place.
            if (m.analysis.CombGoverning == 0 && !m.analysis.TrialsChecked) RunChecks(m);
            report.reached = CalcStage::Checks;
        }
        if (!m.state.CalcError) {
            // Spring supports have no natural frequencies: the step says so (the user's option
            // stays as set).
            currentStep = Step::Frequencies;
            if (m.member.ModalAnalysisOn == 1 && steps.NaturalFrequencies)
                steps.NaturalFrequencies(m);
            currentStep = Step::Display;
            CSection::ShowCheckedProperties(m);
            RefreshPanel(m);
            CMoment::ForgetUnsolvedTables(m);
            m.state.LastCalc = report;
            return report;
        }
    } catch (const vb::VbError& e) {
        failure = CauseOf(e);
        report.fault = e.number();
    } catch (const std::exception& e) {
        failure = std::string(e.what()) + ". ";
    }
    // The axial force at or beyond a critical force keeps its own text, also when it ended
    // in a fault (an axial force exactly at a critical force divides by zero).
    ShowError(m, m.state.CalcError ? std::string(kErrorAxialForce) : kErrorPrefix + failure);
    report.failed = true;
    report.axialForce = m.state.CalcError;
    report.cause = m.display->velkona.ErrorText;
    RefreshPanel(m);
    CMoment::ForgetUnsolvedTables(m);
    m.state.LastCalc = report;
    return report;
}

void InstallCalculateHook() {
    SetCalculateHook(&Calculate);
    SetCheckDispatch(&RunChecks);
}

}  // namespace velkona::CControl
