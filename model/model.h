#pragma once
// The project model: the whole state of one design and of the running program.
// One instance lives for the whole run (owned by the application); tests make their own.
// Each record is a struct of its own; field names are those used throughout the program.
// Types: int16 -> int16_t, flag -> int16_t (0/1), bool -> bool, float32 -> float (values keep
// 32-bit precision when stored), float64 -> double, variant -> double, text -> std::string.
// Tables keep their index ranges: rows 1..n are arrays of n+1 with row 0 unused, unless a
// row 0 exists.
#include <array>
#include <cstdint>
#include <string>

#include "model/boxed.h"
#include "model/calc_report.h"
#include "model/records/analysis_results.h"
#include "model/records/check_results.h"
#include "model/records/design_values.h"
#include "model/records/profile_tables.h"
#include "model/records/section.h"

namespace velkona {

struct DisplayRecords;  // model/display/display.h

// Program state: program folder, title, locale and run flags.
struct ProgramState {
    std::string AppPath;
    std::string CurrentFolder;
    std::string UserConfigFolder;  // the user's settings folder: "Save as default" writes the setup file here, read first
    std::string TitleText;
    std::string AnnexShortName;
    int16_t DecimalCommaFlag = 0;
    bool CalcError = false;
    uint32_t AccentColor = 0;  // RGB(0, 85, 152) once the defaults are set
    int16_t FigureScaleMode = 0;
    CalcReport LastCalc;  // how far the last calculation got (the windows redraw from it)
};

struct ProjectIdentity {
    std::string ProjectFileName;
    std::string ProjectName;
    std::string Identification;
    double ProjectSpare1 = 0, ProjectSpare2 = 0, ProjectSpare4 = 0, ProjectSpare5 = 0;
    int16_t ProjectSpare3 = 0;
    float ProjectSpare6 = 0;

    bool operator==(const ProjectIdentity&) const = default;
};

// Which section the member has.
struct ProfileSelection {
    int16_t ProfileType = 0;
    int16_t RowHEA = 0, RowHEB = 0, RowHEM = 0, RowIPE = 0, RowUPE = 0, RowINP = 0, RowUNP = 0;
    int16_t RowSHS = 0, RowRHS = 0, RowCFSHS = 0, RowCFRHS = 0;
    int16_t RowLEqual = 0, RowLUnequal = 0;
    int16_t BritishISeries = 0;  // 1 UB, 2 UC, 3 UBP
    int16_t RowUB = 0, RowUC = 0, RowUBP = 0;
    int16_t RowJ = 0;
    int16_t BritishChannelSeries = 0;  // 1 PFC, 2 CH
    int16_t RowPFC = 0, RowCH = 0;
    int16_t PlateLIndex = 0;
    int16_t PlateBfIndex = 0;
    int16_t RhsOrientation = 0;
    int16_t TubeHotFinished = 0;
    int16_t AngleBolts = 0;
    int16_t NoClassUpgrade = 0;
    int16_t FlangeLoadOff = 0;
    int16_t BoxWeldOption = 0;
    bool TorsionSusceptible = false;

    bool operator==(const ProfileSelection&) const = default;
};

// Typed dimensions of every user-dimensioned family, all kept at once (mm).
struct FamilyDimensions {
    // 21 welded I, double symmetric
    float WeldIH = 0, WeldIB = 0, WeldITw = 0, WeldITf = 0;
    // 22 welded I, single symmetric
    float MonoIH = 0, MonoIB1 = 0, MonoIB2 = 0, MonoITw = 0, MonoITf1 = 0, MonoITf2 = 0;
    // 23 box, double symmetric (BoxWeldOption is in the profile selection)
    float BoxH = 0, BoxB = 0, BoxTw = 0, BoxTf = 0, BoxA = 0;
    // 24 HSQ, symmetric flanges
    float HsqH = 0, HsqB1 = 0, HsqB2 = 0, HsqTw = 0, HsqTf1 = 0, HsqTf2 = 0, HsqC = 0, MaxFlangeLoadPct = 0;
    // 25 HSQ, non-symmetric flanges
    float Hsq2H = 0, Hsq2B1 = 0, Hsq2B2 = 0, Hsq2Tw = 0, Hsq2Tf1 = 0, Hsq2Tf2 = 0, Hsq2C = 0;
    // 26 T section
    double TeeH = 0, TeeB = 0, TeeTw = 0;
    float TeeTf = 0;
    // 27 box, non-symmetric flanges
    double Box2H = 0, Box2B1 = 0, Box2B2 = 0, Box2Tw = 0, Box2Tf1 = 0, Box2Tf2 = 0;
    float Box2C = 0;
    // 28 flat bar
    float FlatbarH = 0, FlatbarT = 0;
    // 31 tube
    float TubeD = 0, TubeT = 0;
    // 41 general profile
    std::string GeneralName;
    int16_t GeneralClassN = 0, GeneralClassMy = 0, GeneralClassMz = 0;
    float GeneralA = 0, GeneralAy = 0, GeneralAz = 0, GeneralIx = 0, GeneralIy = 0, GeneralIz = 0,
          GeneralIw = 0, GeneralWely = 0, GeneralWelz = 0, GeneralWply = 0, GeneralWplz = 0;
    float GeneralThickness = 0;
    // 51 plate + flat bar
    double PlateFbH = 0, PlateFbB1 = 0, PlateFbTw = 0;
    float PlateFbTf1 = 0;
    // 52 plate + rolled angle (PlateLIndex is in the profile selection)
    double PlateLB1 = 0;
    float PlateLT1 = 0;
    // 53 plate + welded angle
    double PlateLwH = 0, PlateLwB1 = 0, PlateLwB2 = 0, PlateLwTw = 0, PlateLwTf1 = 0;
    float PlateLwTf2 = 0;
    // 54 plate + bulb flat (PlateBfIndex is in the profile selection)
    double PlateBfB1 = 0;
    float PlateBfT1 = 0;
    // 55 (no dialog; kept for the project file)
    double Plate55Value1 = 0, Plate55Value2 = 0, Plate55Value3 = 0;
    float Plate55Value4 = 0;
    double Plate55Value5 = 0, Plate55Value6 = 0;
    // 56 plate + T
    double PlateTH = 0, PlateTB1 = 0, PlateTB2 = 0, PlateTTw = 0, PlateTTf1 = 0;
    float PlateTTf2 = 0;

    bool operator==(const FamilyDimensions&) const = default;
};

struct Material {
    int16_t SteelGrade = 0;
    float Fy = 0;
    float EModulus = 0;
    float Epsilon = 0;
    float Fyd = 0;
    float Density = 0;
    std::array<std::string, 31> MaterialName{};
    std::array<std::array<float, 16>, 31> MaterialData{};
    int16_t MaterialCount = 0;

    bool operator==(const Material&) const = default;
};

// Support cases 3 (both ends) and 5 (one end) are spring-restrained: they have no natural
// frequencies and take a spring restraint in percent.
inline bool IsSpringSupport(int supportCase) { return supportCase == 3 || supportCase == 5; }

// Support case n (0..5): its name, and the flexural buckling length factor and option that
// choosing it gives a factor the user has not typed.
inline constexpr std::array<const char*, 6> kSupportCaseNames{"Pinned - pinned", "Fixed - pinned", "Fixed - fixed",
                                                            "Both ends spring restrained", "Cantilever",
                                                            "One end spring restrained"};
inline constexpr std::array<float, 6> kSupportBucklingFactor{1.0f, 0.7f, 0.5f, 1.0f, 2.0f, 1.0f};
inline constexpr std::array<int16_t, 6> kSupportBucklingOption{2, 3, 4, 2, 1, 2};

// Member and stability settings.
struct MemberSettings {
    float MemberLength = 0;
    int16_t SupportCase = 0;
    int16_t SpringRestraintPct = 0;
    float BucklingFactorY = 0, BucklingFactorZ = 0;
    int16_t BucklingOptionY = 0, BucklingOptionZ = 0;
    int16_t BucklingCurveY = 0, BucklingCurveZ = 0;
    int16_t LtbCheckOn = 0;
    int16_t LtbLengthOption = 0;
    float LtbLengthFactor = 0;
    int16_t LateralRestraintCount = 0;
    int16_t LtbGoverningIndex = 0;
    int16_t LtbMethod = 0;
    bool ManualCFactors = false;
    double ManualC1 = 0, ManualC2 = 0, ManualC3 = 0;
    bool AltC1 = false;
    int16_t LoadLevel = 0;
    double Za = 0;
    int16_t EndPostRigid = 0;
    int16_t WebStiffeners = 0;
    float StiffenerSpacing = 0;
    int16_t ModalAnalysisOn = 0;
    bool DeflectionCheckOn = false;
    int16_t CalcPointsOn = 0;
    int16_t CalcPointsCount = 0;
    int16_t CalcPointsRelative = 0;
    std::array<float, 4> CalcPointX{};  // rows 1..3

    bool operator==(const MemberSettings&) const = default;
};

// Loads (loads mode and end-force mode).
struct Loads {
    int16_t LoadInputMode = 0;
    float EndForceN = 0;
    std::array<float, 3> EndMy{}, EndMz{}, EndVy{}, EndVz{};  // rows 1..2

    std::array<float, 4> AxialLoad{}, AxialLoadCase{};  // rows 1..3
    std::array<bool, 4> AxialLoadChecked{};

    std::array<float, 5> UniformLoad{};  // rows 0..4, row 0 = self-weight
    std::array<int16_t, 5> UniformLoadCase{}, UniformLoadDir{};
    std::array<bool, 5> UniformLoadChecked{};

    std::array<float, 4> PartialLoadQ1{}, PartialLoadQ2{}, PartialLoadX1{}, PartialLoadX2{},
        PartialLoadCase{}, PartialLoadDir{};  // rows 1..3
    std::array<bool, 4> PartialLoadChecked{};

    std::array<float, 9> PointLoad{}, PointLoadX{};  // rows 1..8
    std::array<int16_t, 9> PointLoadIsMoment{}, PointLoadCase{}, PointLoadDir{};
    std::array<bool, 9> PointLoadChecked{};

    int16_t SelfWeightOn = 0;
    int16_t PointLoadXRelative = 0, PartialLoadXRelative = 0;

    // Load-plane flags of the project record; the new-project defaults clear them. Each
    // calculation writes them from the current loads (CInteraction::CurrentLoadPlanes, the
    // self-weight in z) before its checks; the diagram drivers show their boxes by them.
    int16_t HasLoadY = 0, HasLoadZ = 0;

    bool operator==(const Loads&) const = default;
};

// Whether lateral-torsional buckling takes the member's moment diagram as that of loads along
// it, with the support case, the moment-shape rows and the load level (the whole-member path,
// when there are no lateral restraints): always with the loads of the loads dialog, and for a
// cantilever also with end forces, whose force at the free end is a load applied there (the
// free end is no fork support).
inline bool LtbTakesLoadShape(const Loads& l, const MemberSettings& s) {
    return l.LoadInputMode == 1 || s.SupportCase == 4;
}

// National annex, partial and load factors, design options, combination texts.
struct LoadCombination {
    std::string AnnexCode;
    int16_t AnnexIndex = 0;
    std::array<std::string, 51> AnnexName{};
    int16_t AnnexUpper = 0;
    double GammaM0 = 0;
    float GammaM1 = 0;
    float Eta = 0;
    int16_t InteractionMethod = 0;
    float LambdaLT0Rolled = 0, LambdaLT0Welded = 0;
    double BetaRolled = 0, BetaWelded = 0;
    // lambdaLT,0 and beta as the setup file holds them. A project file does not store these
    // four, so a project of the user-defined annex takes them from here when it is opened,
    // whatever project was open before.
    float SetupLambdaLT0Rolled = 0, SetupLambdaLT0Welded = 0;
    double SetupBetaRolled = 0, SetupBetaWelded = 0;
    float UfLimit = 0;
    bool ElasticCheck = false, ConservativeControl = false, FlangeBuckling = false, WebBuckling = false;
    int16_t LoadCombination = 0;
    int16_t DeflectionLimit = 0;
    int16_t SafetyClass = 0;
    int16_t PsiIndexQ1 = 0, PsiIndexQ2 = 0;
    float PsiQ1 = 0, PsiQ2 = 0;
    float UlsFactorG = 0, UlsFactorQ1 = 0, UlsFactorQ2 = 0, SlsFactorG = 0, SlsFactorQ1 = 0, SlsFactorQ2 = 0;
    float GammaG610 = 0, GammaQ1610 = 0, GammaQ2610 = 0, GammaG610a = 0, GammaQ1610a = 0, GammaQ2610a = 0,
          GammaG610b = 0;
    float Xi = 0, KFI = 0;
    double KfiText = 0;
    // gamma_G,inf of Eq 6.10, 6.10a and 6.10b: the factor on the permanent loads where they
    // are favourable, set by the annex; neither xi nor a reliability factor applies to it.
    float GammaGInf = 1.0f;
    std::string LoadCombText610, LoadCombText610a, LoadCombText610b, LoadCombTextSls, UlsFactorText,
        SlsFactorText, BasicLoadText;
    float IRLimit = 0;

    bool operator==(const velkona::LoadCombination&) const = default;  // the type, not the member
};

struct Model {
    ProgramState state;
    ProjectIdentity project;
    ProfileSelection profile;
    ProfileTables tables;
    FamilyDimensions dims;
    SectionGeometry geom;
    SectionProperties props;
    SectionFigure figure;
    Material material;
    MemberSettings member;
    Loads loads;
    // The loads the last member analysis acted on: the user's loads restricted to what the
    // section type carries, with the self-weight row; every such row, whichever combination
    // governs (the load pictures draw them). The user's `loads` are never rewritten.
    Loads loadsUsed;
    // The rows of the combination whose checks run, or ran last (the governing one's after
    // the calculation): those of loadsUsed whose case it takes at a factor other than 0. The
    // moment-shape factors of lateral-torsional buckling read the moments applied here.
    Loads loadsCombined;
    LoadCombination comb;
    AnalysisResults analysis;
    DesignValues design;
    CheckResults checks;
    // What the engine leaves for the windows (model/display/display.h).
    Boxed<DisplayRecords> display;
};

}  // namespace velkona
