// The calculation driver and the dispatch through the family registry, run with a
// stand-in family and stand-in steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/ccontrol.h"
#include "design/csection.h"
#include "design/profile_family.h"
#include "model/calculate_hook.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/setupbas.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"
#include "model/vberror.h"

using namespace velkona;

namespace {

using Log = std::vector<std::string>;

// A family that records its calls. Its section is an HE 300 B in S235; its member check
// computes the critical forces and, as the Annex A interaction routine does, flags an axial
// force at or beyond a critical force.
class StandInFamily : public ProfileFamily {
public:
    StandInFamily(Log& log, FamilyTraits traits = {}) : log_(log), traits_(traits) {}
    FamilyTraits Traits() const override { return traits_; }
    void SelectProfile(Model& m) override {
        log_.push_back("SelectProfile");
        m.geom.SecH = m.geom.SecB = 300;
        m.geom.SecTf = m.geom.SecTmax = 19;
        m.geom.SecTw = 11;
        m.props.Area = 14910;
        m.props.Iy = 25170e4f;
        m.props.Iz = m.props.IzDeflection = 8563e4f;
        m.props.It = 185e4f;
        m.props.Iw = 1688e9f;
        m.props.MassPerMetre = 117;
    }
    void CalcEffective(Model&) override { log_.push_back("CalcEffective"); }
    void CalcResistances(Model& m) override {
        log_.push_back("CalcResistances");
        m.design.ClassN = 1;
        m.design.NRkM1 = m.props.Area * m.material.Fy / m.comb.GammaM1 / 1000.0;
        if (resistances) resistances(m);
    }
    void SectionCheck(Model& m) override {
        log_.push_back("SectionCheck");
        if (sectionFault) throw *sectionFault;
        m.checks.SectionText1 = {"", "IR = NEd/NRd = ", "", "x", ""};
        m.checks.SectionIRMax = std::abs(m.analysis.NEd) / m.design.NRkM1;
    }
    void BucklingCheck(Model& m) override {
        log_.push_back("BucklingCheck");
        if (memberFault) throw *memberFault;
        if (!hasMemberCheck) return;
        CControl::BucklingCurves(m);
        CControl::CriticalForces(m);
        const double ned = m.analysis.NEd;
        if (ned >= m.design.NcrY || ned >= m.design.NcrZ) {
            m.state.CalcError = true;
            return;
        }
        m.checks.BucklingZText = {"", "IR = NEd/Nb,z,Rd = ", "", "x", ""};
        m.checks.MemberIRMax = ned / m.design.NbzRd;
    }
    void ShowDimensions(Model&) override { log_.push_back("ShowDimensions"); }
    void ShowProperties(Model&) override { log_.push_back("ShowProperties"); }

    std::unique_ptr<vb::VbError> sectionFault, memberFault;
    bool hasMemberCheck = true;
    std::function<void(Model&)> resistances;  // run last in CalcResistances

private:
    Log& log_;
    FamilyTraits traits_;
};

CControl::CalcSteps RecordingSteps(Log& log, double ned) {
    CControl::CalcSteps s;
    s.ApplySteelGrade = [&log](Model& m, int16_t) {
        log.push_back("material");
        m.material.Fy = 235;
    };
    s.AnalyseMember = [&log, ned](Model& m) {
        log.push_back("analysis");
        m.analysis.NEd = ned;
    };
    s.NaturalFrequencies = [&log](Model&) { log.push_back("frequencies"); };
    return s;
}

// HE 300 B column, S235, L = 8 m, Lcr,y = 8 m, Lcr,z = 5.6 m, loads mode.
Model Column(int16_t code) {
    Model m;
    m.profile.ProfileType = code;
    m.material.EModulus = 210000;
    m.comb.GammaM0 = m.comb.GammaM1 = 1.0f;
    m.comb.Eta = 1.0f;
    m.comb.LambdaLT0Rolled = m.comb.LambdaLT0Welded = 0.4f;
    m.comb.BetaRolled = m.comb.BetaWelded = 0.75;
    m.material.Fy = 235;  // a grade outside the (empty) table: the typed fy
    m.dims.MaxFlangeLoadPct = 50;
    m.member.MemberLength = 8;
    m.member.BucklingFactorY = 1.0f;
    m.member.BucklingFactorZ = 0.7f;
    m.member.LtbLengthFactor = 1.0f;
    m.member.LtbCheckOn = 1;
    m.member.LateralRestraintCount = 2;
    m.member.LtbMethod = 3;
    m.loads.LoadInputMode = 1;
    return m;
}

constexpr int16_t kCode = 2;  // a stand-in for HEB

}  // namespace

TEST(Calculate, RunsTheWholeOrderThroughTheRegistry) {
    Log log;
    ScopedFamily family(kCode, std::make_shared<StandInFamily>(log));
    CControl::ScopedSteps steps(RecordingSteps(log, 2000));
    Model m = Column(kCode);
    m.display->velkona.ErrorVisible = true;  // left by an earlier failed calculation
    const CalcReport report = CControl::Calculate(m);
    // The properties are shown again after the checks, with the resistances the checks took.
    const Log expected = {"SelectProfile", "material",       "CalcEffective", "CalcResistances",
                          "ShowDimensions", "ShowProperties", "analysis",      "SectionCheck",
                          "BucklingCheck",  "ShowProperties"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(report.reached, CalcStage::Checks);
    EXPECT_FALSE(report.failed);
    EXPECT_EQ(m.state.LastCalc.reached, CalcStage::Checks);
    EXPECT_FALSE(m.display->velkona.ErrorVisible);
    EXPECT_FALSE(m.state.CalcError);
    // HE 300 B, NEd = 2000 kN: Nb,z,Rd = 0.670 * 3503.9 = 2348 kN, utilisation 0.852 (0.5 %).
    EXPECT_NEAR(m.design.NbzRd, 2348, 2348 * 0.005);
    EXPECT_NEAR(m.checks.MemberIRMax, 0.852, 0.852 * 0.005);
    EXPECT_EQ(m.display->velkona.obcz, "c");

    log.clear();
    m.loads.LoadInputMode = 0;
    m.member.ModalAnalysisOn = 1;
    CControl::Calculate(m);
    const Log endForces = {"SelectProfile",  "material", "CalcEffective", "CalcResistances", "ShowDimensions",
                           "ShowProperties", "analysis", "SectionCheck",  "BucklingCheck",   "frequencies",
                           "ShowProperties"};
    EXPECT_EQ(log, endForces);
}

TEST(Calculate, AxialForceAtACriticalForceShowsTheAxialLabelAndSkipsTheRest) {
    for (double ned : {5657.0 * 1.01, 9000.0}) {  // beyond Ncr,z = 5657 kN; beyond Ncr,y = 8151 kN
        Log log;
        ScopedFamily family(kCode, std::make_shared<StandInFamily>(log));
        CControl::ScopedSteps steps(RecordingSteps(log, ned));
        Model m = Column(kCode);
        m.member.ModalAnalysisOn = 1;
        const CalcReport report = CControl::Calculate(m);
        EXPECT_TRUE(m.state.CalcError);
        EXPECT_TRUE(m.display->velkona.ErrorVisible);
        EXPECT_EQ(m.display->velkona.ErrorText, " Calculation Error. Axial load too big. Increase profile or reduce axial force ");
        EXPECT_EQ(log.back(), "BucklingCheck");  // no frequencies after it
        EXPECT_TRUE(report.failed);
        EXPECT_TRUE(report.axialForce);
        EXPECT_EQ(report.cause, m.display->velkona.ErrorText);
    }
}

TEST(Calculate, FaultsEndTheCalculationWithTheirCause) {
    Log log;
    auto standIn = std::make_shared<StandInFamily>(log);
    ScopedFamily family(kCode, standIn);
    CControl::ScopedSteps steps(RecordingSteps(log, 100));
    Model m = Column(kCode);

    standIn->sectionFault = std::make_unique<vb::VbError>(vb::kDivisionByZero, "Member length must be greater than 0. ");
    const CalcReport report = CControl::Calculate(m);
    EXPECT_TRUE(report.failed);
    EXPECT_FALSE(report.axialForce);
    EXPECT_EQ(report.reached, CalcStage::Analysis);  // the section check failed
    EXPECT_EQ(m.state.LastCalc.cause, " Calculation Error. Member length must be greater than 0. ");
    EXPECT_TRUE(m.display->velkona.ErrorVisible);
    EXPECT_EQ(m.display->velkona.ErrorText, " Calculation Error. Member length must be greater than 0. ");
    EXPECT_EQ(log.back(), "SectionCheck");
    EXPECT_FALSE(m.state.CalcError);

    // A fault that its routine gave no cause names the step and what to change.
    standIn->sectionFault = std::make_unique<vb::VbError>(vb::kOverflow);
    CControl::Calculate(m);
    EXPECT_EQ(m.display->velkona.ErrorText,
              " Calculation Error. Section check: a result too large to hold: reduce the loads or enlarge the section. ");

    // An axial force exactly at a critical force divides by zero: the axial text stands.
    standIn->sectionFault = std::make_unique<vb::VbError>(vb::kDivisionByZero, CControl::kAxialForceCause);
    CControl::Calculate(m);
    EXPECT_EQ(m.display->velkona.ErrorText, CControl::kErrorAxialForce);

    // A length factor of 0 (which would make a critical force of zero) is refused before any
    // step, as beyond its box's limit.
    standIn->sectionFault.reset();
    m.member.BucklingFactorZ = 0;
    CControl::Calculate(m);
    EXPECT_TRUE(m.display->velkona.ErrorVisible);
    EXPECT_EQ(m.display->velkona.ErrorText,
              " Calculation Error. Member: buckling length factor Z-axis = 0 must be at least 0.2. ");

    // The next good calculation hides the label again.
    m.member.BucklingFactorZ = 0.7f;
    EXPECT_FALSE(CControl::Calculate(m).failed);
    EXPECT_FALSE(m.display->velkona.ErrorVisible);
}

// A resistance or effective value that a family's section routines left negative ends the
// calculation before any check: the cause names the value and the section and says what to
// change, by whether an effective section left nothing or a plain resistance is wrong.
TEST(Calculate, ANegativeResistanceEndsTheCalculationWithACauseNamingTheSection) {
    struct Case {
        const char* name;
        std::function<void(Model&)> set;
        const char* cause;
    };
    const char* const effective = "its effective section leaves nothing: thicken its slender plates or make them narrower. ";
    const char* const resistance = "check the section's dimensions, fy and the setup's partial factors. ";
    const Case cases[] = {
        {"Weff,z", [](Model& m) { m.props.Weffz = -154430; }, effective},
        {"Meff,y,Rd", [](Model& m) { m.design.MeffyRd = -1; }, effective},
        {"Aeff", [](Model& m) { m.props.Aeff = -5; }, effective},
        {"Weff,y", [](Model& m) { m.design.twoFlange.WeffyMinBot = -2; }, effective},
        {"Mz,Rd", [](Model& m) { m.design.MzRd = -65.2f; }, resistance},
        {"Mz,Rk/gammaM1", [](Model& m) { m.design.MzRkM1 = -65.2; }, resistance},
        {"Vc,y,Rd", [](Model& m) { m.design.VcyRd = -1; }, resistance},
        {"My,Rd", [](Model& m) { m.design.twoFlange.MyRdTop = -3; }, resistance},
    };
    for (const Case& c : cases) {
        Log log;
        auto standIn = std::make_shared<StandInFamily>(log);
        standIn->resistances = [&c](Model& m) {
            m.display->velkona.obeam = "Box 3945x296x4.4x10.3";
            c.set(m);
        };
        ScopedFamily family(kCode, standIn);
        CControl::ScopedSteps steps(RecordingSteps(log, 100));
        Model m = Column(kCode);
        const CalcReport report = CControl::Calculate(m);
        EXPECT_TRUE(report.failed) << c.name;
        EXPECT_EQ(m.display->velkona.ErrorText, std::string(" Calculation Error. Section values: ") + c.name +
                                                    " of Box 3945x296x4.4x10.3 is negative: " + c.cause);
        EXPECT_EQ(std::count(log.begin(), log.end(), "SectionCheck"), 0) << c.name;
    }
}

// A fault without a cause in each step: the label names the step and what to change, never
// only the error's name.
TEST(Calculate, FaultsWithoutACauseNameTheirStep) {
    struct Case {
        const char* step;
        int number;
        const char* label;
    };
    const Case cases[] = {
        {"material", vb::kInvalidArgument,
         "Section values: the square root or logarithm of a number below zero: check the section's dimensions, fy "
         "and the setup's partial factors. "},
        {"analysis", vb::kOverflow,
         "Member analysis: a result too large to hold: reduce the loads, or check the member length, the supports "
         "and E. "},
        {"section check", vb::kDivisionByZero,
         "Section check: a divisor of zero: reduce the loads or enlarge the section. "},
        {"member check", vb::kOverflow,
         "Member check: a result too large to hold: reduce the loads or the buckling length factors, or enlarge the "
         "section. "},
        {"frequencies", vb::kOverflow,
         "Natural frequencies: a result too large to hold: check the member length, the section and the uniform "
         "loads, or switch the modal analysis off. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Log log;
        auto standIn = std::make_shared<StandInFamily>(log);
        ScopedFamily family(kCode, standIn);
        CControl::CalcSteps steps = RecordingSteps(log, 100);
        const std::string step = c.step;
        const int number = c.number;
        auto fault = [number] { throw vb::VbError(number); };
        if (step == "material") steps.ApplySteelGrade = [fault](Model&, int16_t) { fault(); };
        if (step == "analysis") steps.AnalyseMember = [fault](Model&) { fault(); };
        if (step == "section check") standIn->sectionFault = std::make_unique<vb::VbError>(number);
        if (step == "member check") standIn->memberFault = std::make_unique<vb::VbError>(number);
        if (step == "frequencies") steps.NaturalFrequencies = [fault](Model&) { fault(); };
        CControl::ScopedSteps scoped(steps);
        Model m = Column(kCode);
        m.member.ModalAnalysisOn = 1;
        CControl::Calculate(m);
        EXPECT_EQ(m.display->velkona.ErrorText, std::string(CControl::kErrorPrefix) + c.label);
        for (const char* generic : {"Overflow", "Invalid procedure call", "Division by zero"})
            EXPECT_EQ(m.display->velkona.ErrorText.find(generic), std::string::npos);
    }
}

TEST(Calculate, ProfileTypeWithoutFamilyEndsWithACause) {
    Log log;
    CControl::ScopedSteps steps(RecordingSteps(log, 100));
    Model m = Column(55);
    m.checks.SectionIRMax = 0.3;  // from an earlier section
    EXPECT_EQ(CControl::Calculate(m).reached, CalcStage::None);
    EXPECT_TRUE(m.display->velkona.ErrorVisible);
    EXPECT_EQ(m.display->velkona.ErrorText, " Calculation Error. Profile type 55 is not available. ");
    EXPECT_TRUE(log.empty());  // nothing analysed, checked or drawn on the old section
    EXPECT_THROW(CControl::RunChecks(m), vb::VbError);
}

TEST(Calculate, TheModelsSteelGradeIsTheDefaultMaterial) {
    Log log;
    ScopedFamily family(kCode, std::make_shared<StandInFamily>(log));
    CControl::CalcSteps withMaterial = RecordingSteps(log, 100);
    withMaterial.ApplySteelGrade = CControl::Steps().ApplySteelGrade;
    CControl::ScopedSteps steps(withMaterial);
    Model m = Column(kCode);
    m.comb.GammaM0 = 1.0;
    m.material.MaterialCount = 2;
    m.material.SteelGrade = 1;
    m.material.MaterialData[1][1] = 355;  // t <= 40 mm
    m.material.MaterialData[1][2] = 335;  // t > 40 mm
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    EXPECT_EQ(m.material.Fy, 355);  // the stand-in section's tf = 19 mm
    EXPECT_NEAR(m.material.Epsilon, 0.8136, 1e-4);
}

TEST(Calculate, RequiredStepsMissingEndWithACause) {
    Log log;
    ScopedFamily family(kCode, std::make_shared<StandInFamily>(log));
    CControl::CalcSteps noAnalysis = RecordingSteps(log, 100);
    noAnalysis.AnalyseMember = nullptr;
    CControl::ScopedSteps steps(noAnalysis);
    Model m = Column(kCode);
    CControl::Calculate(m);
    EXPECT_EQ(m.display->velkona.ErrorText, " Calculation Error. Member analysis is not available. ");
}

// The user's lateral-torsional buckling settings survive a section type without it; the
// calculation works on its own copies.
TEST(CalcSection, RestrictionsApplyToWorkingCopiesOnly) {
    Log log;
    FamilyTraits hollow;
    hollow.lateralTorsionalBuckling = false;
    hollow.torsionSusceptible = false;
    FamilyTraits channel;
    channel.generalCaseLtbOnly = true;
    auto iFamily = std::make_shared<StandInFamily>(log);
    ScopedFamily a(1, iFamily);
    ScopedFamily b(6, std::make_shared<StandInFamily>(log, hollow));
    ScopedFamily c(16, std::make_shared<StandInFamily>(log, channel));
    CControl::ScopedSteps steps(RecordingSteps(log, 0));
    Model m = Column(6);
    CSection::CalcSection(m, CControl::Steps().ApplySteelGrade);
    EXPECT_EQ(m.design.LtbCheckOnUsed, 0);
    EXPECT_EQ(m.design.LateralRestraintCountUsed, 0);
    EXPECT_FALSE(m.profile.TorsionSusceptible);
    EXPECT_EQ(m.member.LtbCheckOn, 1);
    EXPECT_EQ(m.member.LateralRestraintCount, 2);

    m.profile.ProfileType = 16;
    CSection::CalcSection(m, CControl::Steps().ApplySteelGrade);
    EXPECT_EQ(m.design.LtbMethodUsed, 2);
    EXPECT_EQ(m.member.LtbMethod, 3);
    EXPECT_TRUE(m.profile.TorsionSusceptible);

    m.profile.ProfileType = 1;  // back to an I section: the user's choices are in force again
    CSection::CalcSection(m, CControl::Steps().ApplySteelGrade);
    EXPECT_EQ(m.design.LtbCheckOnUsed, 1);
    EXPECT_EQ(m.design.LateralRestraintCountUsed, 2);
    EXPECT_EQ(m.design.LtbMethodUsed, 3);
}

TEST(RunChecks, CompressionOnlyMemberChecksSkipWithoutCompression) {
    FamilyTraits compressionOnly;
    compressionOnly.memberCheckNeedsCompression = true;
    for (double ned : {0.0, -50.0, 50.0}) {
        Log log;
        ScopedFamily family(31, std::make_shared<StandInFamily>(log, compressionOnly));
        CControl::ScopedSteps steps(RecordingSteps(log, ned));
        Model m = Column(31);
        m.checks.BucklingYText = {"", "stale", "", "", ""};
        m.checks.BucklingLtText = {"", "stale", "", "", ""};
        m.checks.MemberIRMax = 0.9;
        CControl::Calculate(m);
        SCOPED_TRACE(ned);
        EXPECT_FALSE(m.display->velkona.ErrorVisible);
        const bool checked = std::find(log.begin(), log.end(), "BucklingCheck") != log.end();
        EXPECT_EQ(checked, ned > 0);
        EXPECT_EQ(m.checks.BucklingYText[1], "");
        EXPECT_EQ(m.checks.BucklingLtText[1], "");
        if (!checked) {
            EXPECT_EQ(m.checks.MemberIRMax, 0.0);
        }
    }
}

TEST(RunChecks, ResetsTheShapeFactorsAndGoverningValues) {
    Log log;
    ScopedFamily family(kCode, std::make_shared<StandInFamily>(log));
    CControl::ScopedSteps steps(RecordingSteps(log, 0));
    Model m = Column(kCode);
    CSection::CalcSection(m, CControl::Steps().ApplySteelGrade);
    m.design.C1 = 1.3;
    m.design.C2 = 0.4;
    m.design.C3 = 0.5f;
    m.checks.MemberIRMax = 7;
    m.analysis.NEd = 0;
    CControl::RunChecks(m);
    EXPECT_EQ(m.design.C1, 0);
    EXPECT_EQ(m.design.C2, 0);
    EXPECT_EQ(m.design.C3, 0);
    EXPECT_EQ(m.checks.SectionIRMax, 0);
    EXPECT_EQ(m.checks.MemberIRMax, 0);
}

// An axial force that reaches the checks of a section type without an axial check (a given
// end force) joins the analysis's red line of ignored loads; the user's input stays.
TEST(RunChecks, AnAxialForceTheChecksIgnoreIsReported) {
    Log log;
    FamilyTraits hsq = StandardTraits(24);
    auto hsqFamily = std::make_shared<StandInFamily>(log, hsq);
    hsqFamily->hasMemberCheck = false;
    ScopedFamily a(24, hsqFamily);
    auto boxFamily = std::make_shared<StandInFamily>(log, StandardTraits(27));
    boxFamily->hasMemberCheck = false;
    ScopedFamily b(27, boxFamily);
    struct Case {
        int16_t code;
        double ned;
        const char* analysisLine;  // what the analysis reported
        const char* expected;
        double nedInChecks;
    } cases[] = {
        {24, 40, "", "Axial force: ", 0},
        {24, 40, "End forces Mz and Vy: ", "Axial force and end forces Mz and Vy: ", 0},
        {24, 0, "Axial loads: ", "Axial loads: ", 0},
        {24, 0, "", "", 0},
        {27, 40, "", "Axial force: ", 40},  // the box keeps the analysed force for its texts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.analysisLine);
        CControl::CalcSteps s = RecordingSteps(log, c.ned);
        s.AnalyseMember = [&c](Model& m) {
            m.analysis.NEd = c.ned;
            m.analysis.IgnoredLoadText = {};
            m.analysis.IgnoredLoadText[1] = c.analysisLine;
            m.analysis.IgnoredLoadColor = *c.analysisLine ? kColorExceeded : kColorWithinLimit;
        };
        CControl::ScopedSteps steps(s);
        Model m = Column(c.code);
        m.loads.LoadInputMode = 0;
        m.loads.EndForceN = static_cast<float>(c.ned);
        CControl::Calculate(m);
        ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
        EXPECT_EQ(m.analysis.IgnoredLoadText[1], c.expected);
        EXPECT_EQ(m.analysis.IgnoredLoadColor, *c.expected ? kColorExceeded : kColorWithinLimit);
        EXPECT_EQ(m.analysis.NEd, c.nedInChecks);
        EXPECT_EQ(m.loads.EndForceN, static_cast<float>(c.ned));
        CControl::RunChecks(m);  // once more, as under Eq 6.10a/b: said once
        EXPECT_EQ(m.analysis.IgnoredLoadText[1], c.expected);
    }
}

TEST(ShowSection, DimensionsThenPropertiesAndNothingWithoutFamily) {
    Log log;
    ScopedFamily family(kCode, std::make_shared<StandInFamily>(log));
    Model m = Column(kCode);
    CSection::ShowSection(m);
    EXPECT_EQ(log, (Log{"ShowDimensions", "ShowProperties"}));
    log.clear();
    m.profile.ProfileType = 55;
    EXPECT_NO_THROW(CSection::ShowSection(m));
    EXPECT_TRUE(log.empty());
}

TEST(Calculate, IsTheCalculationThatTheModelStarts) {
    CControl::InstallCalculateHook();
    Model m = Column(55);
    EXPECT_TRUE(RunCalculate(m).failed);
    SetCalculateHook({});
    EXPECT_TRUE(m.display->velkona.ErrorVisible);
    EXPECT_EQ(m.display->velkona.ErrorText, " Calculation Error. Profile type 55 is not available. ");
}

TEST(StandardTraits, RestrictionsBySectionType) {
    // endSupport: the web-stiffener and end-post input applies (the plates' shear checks
    // read it too). The flat bar's member check runs also without compression: its
    // lateral-torsional buckling line does not depend on NEd.
    struct Case {
        int16_t code;
        bool ltb, torsion, generalCase, axial, zeroAxial, needsCompression, endSupport;
    } cases[] = {
        {1, true, true, false, true, false, false, true},     {5, true, true, true, true, false, false, false},
        {16, true, true, true, true, false, false, false},    {103, true, true, true, true, false, false, false},
        {7, false, false, false, true, false, false, true},   {10, false, false, false, true, false, true, false},
        {22, true, true, false, true, false, false, true},    {23, false, false, false, true, false, false, true},
        {24, false, false, false, false, true, false, true},  {26, false, false, false, true, false, true, false},
        {27, false, false, false, false, false, false, true}, {28, true, true, true, true, false, false, false},
        {31, false, false, false, true, false, true, false},  {41, true, true, false, true, false, false, false},
        {54, true, true, true, false, true, false, true},    {102, true, true, false, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const FamilyTraits t = StandardTraits(c.code);
        EXPECT_EQ(t.lateralTorsionalBuckling, c.ltb);
        EXPECT_EQ(t.torsionSusceptible, c.torsion);
        EXPECT_EQ(t.generalCaseLtbOnly, c.generalCase);
        EXPECT_EQ(t.carriesAxialForce, c.axial);
        EXPECT_EQ(t.zeroAxialForceInChecks, c.zeroAxial);
        EXPECT_EQ(t.memberCheckNeedsCompression, c.needsCompression);
        EXPECT_EQ(t.endSupportInput, c.endSupport);
    }
}

// A whole recalculation of a new project (HEA chosen, served by the stand-in HE 300 B) with
// the program's own steel grade step and member analysis, under "EN 1990 Eq 6.10a/b".
TEST(Calculate, StandInProjectThroughTheMemberAnalysis) {
    Log log;
    ScopedFamily family(1, std::make_shared<StandInFamily>(log));
    SetCalculateHook({});
    Model m;
    SetupBas::FillAnnexNames(m);
    SetupBas::ApplySetupDefaults(m);  // EC3 recommended values, fy = 355 typed, E = 210000
    velkonabas::NewProject(m);
    m.comb.LoadCombination = 3;
    SetupBas::ComputeLoadFactors(m, 0);
    m.member.MemberLength = 8;
    m.member.BucklingFactorZ = 0.7f;
    m.loads.AxialLoad[1] = 1000;  // G
    m.loads.UniformLoad[1] = 0;
    m.member.ModalAnalysisOn = 1;

    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    // Eq 6.10a: 1.35 G = 1350 kN; Eq 6.10b: 0.85 * 1.35 G = 1147.5 kN; gamma_G,inf: 1.0 G =
    // 1000 kN, the same combination in both: three runs of the checks, 6.10a with 1.35 G
    // governs, and its own run leaves its results (no fourth run).
    EXPECT_EQ(m.analysis.CombGoverning, 1);
    EXPECT_NEAR(m.analysis.NEd, 1350, 0.01);
    EXPECT_EQ(std::count(log.begin(), log.end(), "SectionCheck"), 3);
    // Ncr,z = 5659 kN, lambda_z = sqrt(14910 * 355 / 5659e3) = 0.967, chi_z = 0.559 (curve c):
    // 1350 / (0.559 * 5293) = 0.456.
    EXPECT_NEAR(m.design.ChiZ, 0.559, 0.559 * 0.005);
    EXPECT_NEAR(m.checks.MemberIRMax, 0.456, 0.456 * 0.005);
    EXPECT_GT(m.analysis.ModalFreq[1], 0);

    // 5000 kN G: NEd = 6750 kN beyond Ncr,z under Eq 6.10a; Eq 6.10b is not tried.
    log.clear();
    m.loads.AxialLoad[1] = 5000;
    CControl::Calculate(m);
    EXPECT_TRUE(m.display->velkona.ErrorVisible);
    EXPECT_EQ(m.display->velkona.ErrorText, CControl::kErrorAxialForce);
    EXPECT_EQ(std::count(log.begin(), log.end(), "SectionCheck"), 1);
}
