// The analysis driver: the one entry into the member analysis.
#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/cmoment.h"
#include "analysis/cmoment_internal.h"
#include "model/calculate_hook.h"
#include "model/check_texts.h"
#include "model/display/display.h"
#include "model/loadtables.h"
#include "model/profile_type_table.h"
#include "model/vbformat.h"

namespace velkona::CMoment {

namespace {

// The analysis acts on its own copy of the loads: for the length of one analysis the
// model's load tables hold that copy (the solution, store and combination routines read
// them there), and the user's tables are put back when it ends, also after a fault. The
// copy stays in Model::loadsUsed for the diagrams and the results: every row of it, as
// KeepAsUsed was given it, not the rows of the last combination formed. Only the
// self-weight row, which no user enters, is kept in the model's tables.
class WorkingLoads {
public:
    explicit WorkingLoads(Model& m) : m_(m), user_(m.loads) {}
    ~WorkingLoads() {
        Loads& w = m_.loads;
        user_.UniformLoad[0] = w.UniformLoad[0];
        user_.UniformLoadDir[0] = w.UniformLoadDir[0];
        user_.UniformLoadCase[0] = w.UniformLoadCase[0];
        user_.UniformLoadChecked[0] = w.UniformLoadChecked[0];
        m_.loadsUsed = used_ ? *used_ : w;
        m_.loads = std::move(user_);
    }
    WorkingLoads(const WorkingLoads&) = delete;
    WorkingLoads& operator=(const WorkingLoads&) = delete;
    const Loads& User() const { return user_; }
    // The working copy as a whole, before the combinations take their own rows of it.
    void KeepAsUsed(const Loads& every) { used_ = every; }

private:
    Model& m_;
    Loads user_;
    std::optional<Loads> used_;
};

// Loads mode: what the section type carries (the HSQ beams, the box with unequal flanges
// and the plates no axial load and no load in the y plane, the flat bar no load in the y
// plane; the T section is cleared by velkonabas::ClearLoads).
void RestrictLoads(Loads& l, const LoadsCarried& carried) {
    if (!carried.axialLoads)
        for (int i = 1; i <= 3; ++i) l.AxialLoad[i] = 0;
    if (!carried.yPlaneLoads) {
        for (int i = 1; i <= 4; ++i) {
            if (l.UniformLoadDir[i] == 0) l.UniformLoad[i] = 0;
            l.UniformLoadDir[i] = 1;
        }
        for (int i = 1; i <= 3; ++i) {
            if (l.PartialLoadDir[i] == 0.0f) {
                l.PartialLoadQ1[i] = l.PartialLoadQ2[i] = 0;
                l.PartialLoadDir[i] = 1.0f;
            }
        }
        for (int i = 1; i <= 8; ++i) {
            if (l.PointLoadDir[i] == 0) {
                l.PointLoadDir[i] = 1;
                l.PointLoad[i] = 0;
                l.PointLoadCase[i] = 0;
                l.PointLoadX[i] = 0;
            }
        }
    }
}

// End-force mode: the HSQ beams, the box with unequal flanges, the flat bar and the plates
// with a stiffener carry no Mz and Vy.
void RestrictEndForces(Loads& l, const LoadsCarried& carried) {
    for (int e = 1; e <= 2 && !carried.yPlaneEndForces; ++e) l.EndMz[e] = l.EndVy[e] = 0;
}

// The T section carries axial force only: no lateral load, self-weight, end moment or end
// shear acts on it, in either input mode.
void Restrict(Loads& l, const LoadsCarried& carried, bool loadsMode) {
    if (carried.axialForceOnly)
        velkonabas::ClearLoads(l);
    else if (loadsMode)
        RestrictLoads(l, carried);
    else
        RestrictEndForces(l, carried);
}

template <class A>
bool Differs(const A& a, const A& b, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (a[static_cast<std::size_t>(i)] != b[static_cast<std::size_t>(i)]) return true;
    return false;
}

// A load the user entered that the restriction took away is never dropped in silence: the
// results show this line in red.
void ReportDroppedLoads(Model& m, const Loads& user, const Loads& used) {
    auto& a = m.analysis;
    ClearResultLine(a.IgnoredLoadText);
    a.IgnoredLoadColor = kColorWithinLimit;
    const bool tee = TypeRules(m.profile.ProfileType).loads.axialForceOnly;
    std::string what;
    if (used.LoadInputMode == 1) {
        const bool axial = Differs(user.AxialLoad, used.AxialLoad, 1, 3);
        const bool lateral = Differs(user.UniformLoad, used.UniformLoad, 1, 4) ||
                             Differs(user.PartialLoadQ1, used.PartialLoadQ1, 1, 3) ||
                             Differs(user.PartialLoadQ2, used.PartialLoadQ2, 1, 3) ||
                             Differs(user.PointLoad, used.PointLoad, 1, 8) ||
                             (user.SelfWeightOn == 1 && used.SelfWeightOn != 1);
        const std::string lateralText = tee ? "lateral loads and self-weight" : "loads in the y plane";
        if (axial && lateral)
            what = "Axial loads and " + lateralText;
        else if (axial)
            what = "Axial loads";
        else if (lateral)
            what = tee ? "Lateral loads and self-weight" : "Loads in the y plane";
    } else {
        const bool dropped = Differs(user.EndMy, used.EndMy, 1, 2) || Differs(user.EndMz, used.EndMz, 1, 2) ||
                             Differs(user.EndVy, used.EndVy, 1, 2) || Differs(user.EndVz, used.EndVz, 1, 2);
        if (dropped) what = tee ? "End moments and shear forces" : "End forces Mz and Vy";
    }
    if (what.empty()) return;
    a.IgnoredLoadText = {"", what + ": ", "", "not taken into account", " (not carried by this section type)"};
    a.IgnoredLoadColor = kColorExceeded;
}

// The load cases of which the user typed a row (`user`) that the section type does not carry
// (`used`, the working copy restricted).
std::array<bool, 3> CasesNotCarried(const Loads& user, const Loads& used) {
    std::array<bool, 3> cases{};
    const auto mark = [&cases](double loadCase, bool dropped) {
        if (dropped && (loadCase == 0.0 || loadCase == 1.0 || loadCase == 2.0))
            cases[static_cast<std::size_t>(loadCase)] = true;
    };
    for (std::size_t i = 1; i <= 3; ++i) mark(user.AxialLoadCase[i], user.AxialLoad[i] != 0 && used.AxialLoad[i] == 0);
    for (std::size_t i = 1; i <= 4; ++i)
        mark(user.UniformLoadCase[i], user.UniformLoad[i] != 0 && used.UniformLoad[i] == 0);
    for (std::size_t i = 1; i <= 3; ++i)
        mark(user.PartialLoadCase[i], (user.PartialLoadQ1[i] != 0 || user.PartialLoadQ2[i] != 0) &&
                                          used.PartialLoadQ1[i] == 0 && used.PartialLoadQ2[i] == 0);
    for (std::size_t i = 1; i <= 8; ++i) mark(user.PointLoadCase[i], user.PointLoad[i] != 0 && used.PointLoad[i] == 0);
    return cases;
}

// A point load outside the member does not act on it. The calculation's limits check refuses
// a position before the start; one beyond the far end (a member shortened after the loads
// were entered) calculates, and the results name it. Partial loads are cut at the ends by
// their solution.
void DropPointLoadsBeyondMember(Loads& l, float L) {
    for (int i = 1; i <= 8; ++i)
        if (l.PointLoadX[i] < 0 || l.PointLoadX[i] > L) l.PointLoad[i] = 0;
}

// The loads of the working copy that lie beyond the member ends, named in one red line: a
// trapezoid that runs past an end acts up to it ("part of"), anything else beyond does not
// act. The user's tables keep them, so that lengthening the member brings them back. End
// forces have no such loads.
void ReportLoadsBeyondMember(Model& m, const Loads& l) {
    auto& a = m.analysis;
    ClearResultLine(a.BeyondEndText);
    a.BeyondEndColor = kColorWithinLimit;
    if (l.LoadInputMode != 1) return;
    const float L = m.member.MemberLength;
    std::string names;
    const auto name = [&names](const std::string& load) { names += (names.empty() ? "" : ", ") + load; };
    for (int i = 1; i <= 3; ++i) {
        if (l.PartialLoadQ1[i] == 0 && l.PartialLoadQ2[i] == 0) continue;
        const float lo = std::min(l.PartialLoadX1[i], l.PartialLoadX2[i]);
        const float hi = std::max(l.PartialLoadX1[i], l.PartialLoadX2[i]);
        if (!(lo < 0 || hi > L)) continue;
        const bool wholly = lo >= L || hi <= 0;
        name((wholly ? "" : "part of ") + std::string("trapezoidal load ") + std::to_string(i));
    }
    for (int i = 1; i <= 8; ++i)
        if (l.PointLoad[i] != 0 && (l.PointLoadX[i] < 0 || l.PointLoadX[i] > L)) name("point load " + std::to_string(i));
    if (names.empty()) return;
    names[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(names[0])));
    a.BeyondEndText = {"", names + ": ", "", "not taken into account", " (beyond the member end)"};
    a.BeyondEndColor = kColorExceeded;
}

void SetSelfWeightRow(Model& m) {
    Loads& l = m.loads;
    if (l.SelfWeightOn == 1) {
        l.UniformLoad[0] = detail::Store(m.props.MassPerMetre * 0.01);  // kg/m -> kN/m
        l.UniformLoadDir[0] = 1;
        l.UniformLoadCase[0] = 0;
        l.UniformLoadChecked[0] = true;
    } else {
        l.UniformLoadChecked[0] = false;
        l.UniformLoad[0] = 0;
    }
}

// The rows of the per-load tables in the order SolveAndStoreAll writes them: the solutions
// of the uniform rows 0..4, the partial rows 1..3, the point forces 1..8 and the point
// moments 1..8, then their storage by plane in the same order.
constexpr int kSolveSteps = 5 + 3 + 8 + 8;
constexpr int kSteps = 2 * kSolveSteps;

// The row bit of step `step` (see detail::kUniformRowBit), and whether it stores by plane.
int StepBit(int step) {
    const int s = step >= kSolveSteps ? step - kSolveSteps : step;
    return s < 5    ? detail::kUniformRowBit + s
           : s < 8  ? detail::kPartialRowBit + (s - 4)
           : s < 16 ? detail::kForceRowBit + (s - 7)
                    : detail::kMomentRowBit + (s - 15);
}

// The work row or the plane rows of row bit `bit` set to 0, and known to be.
void ClearRowOf(AnalysisResults& a, int bit, bool plane) {
    const auto clear = [&](const auto& work, const auto& planes, int first) {
        const auto r = static_cast<std::size_t>(bit - first);
        if (plane) {
            detail::ClearPlaneRow(a, bit, planes, r);
            detail::MarkZero(a.ZeroZRows, bit);
            detail::MarkZero(a.ZeroYRows, bit);
        } else {
            detail::ClearRow(a.ZeroWorkRows, bit, work, r);
            detail::MarkZero(a.ZeroWorkRows, bit);
        }
    };
    using detail::RowTables;
    if (bit < detail::kPartialRowBit)
        clear(RowTables<5>{a.WorkM, a.WorkV, a.WorkDefl, a.WorkMSt, a.WorkVSt}, detail::UniformPlanes(a),
              detail::kUniformRowBit);
    else if (bit < detail::kForceRowBit)
        clear(RowTables<5>{a.TrapWorkM, a.TrapWorkV, a.TrapWorkDefl, a.TrapWorkMSt, a.TrapWorkVSt},
              detail::PartialPlanes(a), detail::kPartialRowBit);
    else if (bit < detail::kMomentRowBit)
        clear(RowTables<9>{a.ForceWorkM, a.ForceWorkV, a.ForceWorkDefl, a.ForceWorkMSt, a.ForceWorkVSt},
              detail::ForcePlanes(a), detail::kForceRowBit);
    else
        clear(RowTables<9>{a.MomentWorkM, a.MomentWorkV, a.MomentWorkDefl, a.MomentWorkMSt, a.MomentWorkVSt},
              detail::MomentPlanes(a), detail::kMomentRowBit);
}

void ClearStep(AnalysisResults& a, int step) { ClearRowOf(a, StepBit(step), step >= kSolveSteps); }

void SolveAndStoreAll(Model& m) {
    auto& a = m.analysis;
    a.TablesSolved = true;
    // The point solutions write nothing for a support case they do not know: their rows
    // are this analysis's zeros.
    if (!detail::ValidSupportCase(m.member.SupportCase))
        for (int s = 8; s < kSolveSteps; ++s) ClearStep(a, s);
    int step = 0;
    // Which rows their solutions solved: an empty row is stored without being looked at.
    // A solution that finds no load has left its work row empty.
    std::array<bool, 5> uniform{};
    std::array<bool, 4> partial{};
    std::array<bool, 9> force{}, moment{};
    const auto at = [](int16_t i) { return static_cast<std::size_t>(i); };
    const auto solved = [&](bool loaded) {
        if (!loaded) detail::MarkZero(a.ZeroWorkRows, StepBit(step));
        return loaded;
    };
    try {
        for (int16_t i = 0; i <= 4; ++i, ++step)
            uniform[at(i)] = solved(SolveUniformLoad(m, i, m.loads.UniformLoad[at(i)]));
        for (int16_t i = 1; i <= 3; ++i, ++step) partial[at(i)] = solved(SolvePartialLoad(m, i));
        SplitPointLoads(m);
        for (int16_t i = 1; i <= 8; ++i, ++step) force[at(i)] = solved(SolvePointForce(m, i));
        for (int16_t i = 1; i <= 8; ++i, ++step) moment[at(i)] = solved(SolvePointMoment(m, i));
        for (int16_t i = 0; i <= 4; ++i, ++step) StoreUniformLoadResults(m, i, uniform[at(i)]);
        for (int16_t i = 1; i <= 3; ++i, ++step) StorePartialLoadResults(m, i, partial[at(i)]);
        for (int16_t i = 1; i <= 8; ++i, ++step) StorePointForceResults(m, i, force[at(i)]);
        for (int16_t i = 1; i <= 8; ++i, ++step) StorePointMomentResults(m, i, moment[at(i)]);
    } catch (...) {
        // Every step clears its own row before it can fail; the rows of the steps not
        // reached may still hold an earlier analysis's values.
        for (int s = step + 1; s < kSteps; ++s) ClearStep(a, s);
        throw;
    }
}

// What the check dispatch of one trial leaves behind: the design values and results of the
// checks, their texts or the writers of those it left for later, the section moduli the
// checks used (WyUsed, WzUsed, which the section check and the shear routines set station by
// station) and the analysis values the checks set (the axial force a section type without an
// axial check takes as 0, the governing moment of the lateral-torsional buckling segments and
// the segment that governs, the line of loads not taken into account). The governing trial's
// are put back and its texts written, so that its checks need not run again and nothing of
// another trial stays.
class CheckedTrial {
public:
    explicit CheckedTrial(const Model& m, CheckTexts texts = {})
        : design_(m.design), checks_(m.checks), props_(m.props), velkona_(m.display->velkona),
          vipping_(m.display->vipping), nEd_(m.analysis.NEd), myEdGov_(m.analysis.MyEdGov),
          ignored_(m.analysis.IgnoredLoadText), ignoredColor_(m.analysis.IgnoredLoadColor),
          ltbGoverningIndex_(m.member.LtbGoverningIndex), texts_(std::move(texts)) {}

    // Sets the results back to these, which stay (the start of the next trial): copied into
    // the model's own (a trial's results mostly fit where the last one's were, without new
    // memory).
    void CopyTo(Model& m) const {
        Assign(*this, m);
        texts_.WriteTo(m);
    }

    // Puts the results back over the analysis of the same combination formed again.
    void PutBack(Model& m) {
        Assign(std::move(*this), m);
        texts_.WriteTo(m);
    }

private:
    // The results of `t` (a copy, or moved) into the model.
    template <class T>
    static void Assign(T&& t, Model& m) {
        m.design = std::forward<T>(t).design_;
        m.checks = std::forward<T>(t).checks_;
        m.props = std::forward<T>(t).props_;
        m.display->velkona = std::forward<T>(t).velkona_;
        m.display->vipping = std::forward<T>(t).vipping_;
        m.analysis.NEd = t.nEd_;
        m.analysis.MyEdGov = t.myEdGov_;
        m.analysis.IgnoredLoadText = std::forward<T>(t).ignored_;
        m.analysis.IgnoredLoadColor = t.ignoredColor_;
        m.member.LtbGoverningIndex = t.ltbGoverningIndex_;
    }

    DesignValues design_;
    CheckResults checks_;
    SectionProperties props_;
    VelkonaDisplay velkona_;
    VippingDisplay vipping_;
    double nEd_;
    float myEdGov_;
    std::array<std::string, 5> ignored_;
    int16_t ignoredColor_;
    int16_t ltbGoverningIndex_;
    CheckTexts texts_;
};

// What a combination writes (the design diagrams, the stations with their values, the
// deflection lines and the design loads' largest deflections, NEd and QEdTotal) before the
// stations at its extremes are added, kept so that the governing trial's are put back.
class Combined {
public:
    void Take(const Model& m) {
        const AnalysisResults& a = m.analysis;
        loads_ = m.loads;
        caseFactor_ = a.CombinedCaseFactor, unfactored_ = a.CombinedUnfactored;
        stationXL_ = a.StationXL, lastStation_ = a.LastStation, peakStations_ = a.PeakStations;
        stationSide_ = a.StationSide, diagramSteps_ = a.DiagramSteps;
        my_ = a.MyDiagram, vz_ = a.VzDiagram, mz_ = a.MzDiagram, vy_ = a.VyDiagram, steps_ = a.DiagramStepAt;
        myEdSt_ = a.MyEdSt, vyEdSt_ = a.VyEdSt, vzEdSt_ = a.VzEdSt, mzEdSt_ = a.MzEdSt;
        deflY_ = a.DeflY, deflZ_ = a.DeflZ;
        deflYDesign_ = a.DeflYDesignAbs, deflZDesign_ = a.DeflZDesignAbs;
        nEd_ = a.NEd, qEdTotal_ = a.QEdTotal;
    }
    void PutBack(Model& m) const {
        AnalysisResults& a = m.analysis;
        m.loads = m.loadsCombined = loads_;
        a.CombinedCaseFactor = caseFactor_, a.CombinedUnfactored = unfactored_;
        a.StationXL = stationXL_, a.LastStation = lastStation_, a.PeakStations = peakStations_;
        a.StationSide = stationSide_, a.DiagramSteps = diagramSteps_;
        a.MyDiagram = my_, a.VzDiagram = vz_, a.MzDiagram = mz_, a.VyDiagram = vy_, a.DiagramStepAt = steps_;
        a.MyEdSt = myEdSt_, a.VyEdSt = vyEdSt_, a.VzEdSt = vzEdSt_, a.MzEdSt = mzEdSt_;
        a.DeflY = deflY_, a.DeflZ = deflZ_;
        a.DeflYDesignAbs = deflYDesign_, a.DeflZDesignAbs = deflZDesign_;
        a.NEd = nEd_, a.QEdTotal = qEdTotal_;
    }

private:
    Loads loads_;
    std::array<double, 3> caseFactor_{};
    bool unfactored_ = false;
    std::array<float, 41> stationXL_{};
    std::array<int8_t, 41> stationSide_{};
    int16_t lastStation_ = 0, peakStations_ = 0, diagramSteps_ = 0;
    std::array<float, 51> my_{}, vz_{}, mz_{}, vy_{};
    std::array<AnalysisValues::DiagramStep, 8> steps_{};
    std::array<double, 51> myEdSt_{}, vyEdSt_{}, vzEdSt_{};
    std::array<float, 51> mzEdSt_{};
    std::array<float, 51> deflY_{}, deflZ_{};
    float deflYDesign_ = 0, deflZDesign_ = 0;
    double nEd_ = 0, qEdTotal_ = 0;
};

// An expression of EN 1990: its number in CombGoverning (0 where it is the only one, 1 Eq
// 6.10a, 2 Eq 6.10b) and its factors.
struct Expression {
    int16_t number;
    detail::CaseFactors (*factors)(const LoadCombination&, PermanentLoads, VariableLoads);
};

// An expression with the permanent loads unfavourable or favourable and each variable load
// case leading, accompanying or left out: its factors, from which its design values are
// composed when its checks run.
struct Trial {
    // The expressions (by CombGoverning) and factors on G a trial counts for: more than its
    // own where combinations of identical factors were merged into it (PrepareTrials).
    struct StandsFor {
        std::array<bool, 3> expression{};
        std::array<bool, 2> g{};  // unfavourable, favourable
        void Add(const Trial& t) {
            expression[static_cast<std::size_t>(t.expression)] = true;
            g[t.g == PermanentLoads::Favourable ? 1 : 0] = true;
        }
    };

    int16_t expression = 0;  // CombGoverning: 0 a single expression, 1 Eq 6.10a, 2 Eq 6.10b
    PermanentLoads g = PermanentLoads::Unfavourable;
    VariableLoads q;  // as taken: a case without load is not taken
    int16_t leading = 0;  // QLeading
    detail::CaseFactors k;
    StandsFor standsFor;

    // Named as `t`, a combination of the same design values.
    void Relabel(const Trial& t) { expression = t.expression, g = t.g, q = t.q, leading = t.leading, k = t.k; }
};

// Of tied combinations whose other utilisations tie too (see Tiebreak): the permanent loads
// unfavourable before favourable, every variable load taken before one left out, Q1 leading
// before Q2, then Eq 6.10b before Eq 6.10a.
int TieRank(const Trial& t) {
    return (t.g == PermanentLoads::Unfavourable ? 16 : 0) + (t.q.q1 ? 4 : 0) + (t.q.q2 ? 4 : 0) +
           (t.q.q2Leads ? 0 : 2) + (t.expression == 2 ? 1 : 0);
}

// Utilisations within this many units in the last place of 32 bits of the largest are a
// tie. The checks work in 32 bits, and two combinations that govern by the same line give
// the same utilisation but for its rounding: a shear the same all along the member read at
// other points (where each combination's moments peak), a line summed in another order.
// Between the combinations of one member that noise stands out over the even spread of real
// differences up to 4 units (seeded sweeps of members and their mirror images, 9 000 of
// each section type); the mirror images name the same combination from a band of 2 on, and
// 4 covers what was measured. No result moves by more: 4 units are 2.4e-7 to 4.8e-7 of the
// utilisation, far below the two decimals it is shown to.
constexpr std::int32_t kTieUlps = 4;

// Whether utilisation v (never above `largest`) lies in the tie band of `largest`.
// Utilisations are never negative, and the bit patterns of non-negative floats count up
// with their values: their difference counts the units in the last place between them.
bool InTieBand(float v, float largest) {
    if (!(v >= 0.0f && largest >= v)) return v == largest;
    return std::bit_cast<std::int32_t>(largest) - std::bit_cast<std::int32_t>(v) <= kTieUlps;
}

// The combinations of each expression: G unfavourable and favourable; both variable cases
// with Q1 leading and with Q2 leading, each alone, and neither; in the order of TieRank.
constexpr std::array<std::pair<PermanentLoads, VariableLoads>, 10> kVariants{{
    {PermanentLoads::Unfavourable, {true, true, false}},
    {PermanentLoads::Unfavourable, {true, true, true}},
    {PermanentLoads::Favourable, {true, true, false}},
    {PermanentLoads::Favourable, {true, true, true}},
    {PermanentLoads::Unfavourable, {false, true}},
    {PermanentLoads::Unfavourable, {true, false}},
    {PermanentLoads::Favourable, {false, true}},
    {PermanentLoads::Favourable, {true, false}},
    {PermanentLoads::Unfavourable, {false, false}},
    {PermanentLoads::Favourable, {false, false}},
}};

// The variable cases of a variant as taken: a case without load is not taken (so that the
// other leads alone); nothing where the variant leaves out a case that holds no load (the
// variant that takes it is the same combination) or has Q2 lead where one case is not taken.
std::optional<VariableLoads> Taken(VariableLoads q, const std::array<bool, 3>& loaded) {
    if ((!q.q1 && !loaded[1]) || (!q.q2 && !loaded[2])) return std::nullopt;
    const VariableLoads taken{q.q1 && loaded[1], q.q2 && loaded[2], q.q2Leads};
    if (taken.q2Leads && !(taken.q1 && taken.q2)) return std::nullopt;
    return taken;
}

// The leading case of a combination of an expression (1 Q1, 2 Q2), or 0 where it takes no
// variable load or where the order of the variable loads changes no factor in it: with both
// cases taken, where Q1 leading and Q2 leading give the same factors (Eq 6.10a, or psi0 of 1
// on both); with one case alone, where it takes the factor it would take accompanying the
// other (Eq 6.10a, or its psi0 of 1).
int16_t Leading(const LoadCombination& c, detail::CaseFactors (*factors)(const LoadCombination&, PermanentLoads, VariableLoads),
                PermanentLoads g, VariableLoads q) {
    if (!q.q1 && !q.q2) return 0;
    const auto q1Leads = factors(c, g, {true, true, false}).f, q2Leads = factors(c, g, {true, true, true}).f;
    if (q.q1 && q.q2) return q1Leads == q2Leads ? 0 : q.q2Leads ? 2 : 1;
    const std::size_t lone = q.q1 ? 1 : 2;
    const auto& accompanying = lone == 1 ? q2Leads : q1Leads;
    return factors(c, g, q).f[lone] == accompanying[lone] ? 0 : static_cast<int16_t>(lone);
}

// The factors of a combination on the cases that hold a load: a case without load adds
// nothing whatever its factor, so two combinations that differ only there are one.
std::array<double, 3> LoadedFactors(const detail::CaseFactors& k, const std::array<bool, 3>& loaded) {
    std::array<double, 3> f{};
    for (std::size_t c = 0; c < 3; ++c) f[c] = loaded[c] ? k.f[c] : 0.0;
    return f;
}

// Every combination EN 1990 allows is checked and the worst governs: a load is favourable or
// not by what it does to the verification (the moment's shape, the load level, the class,
// the interaction factors, ...), which no design force tells beforehand. So each expression
// forms all of kVariants: G with gamma_G,sup and with gamma_G,inf, each with Q1 leading and
// Q2 accompanying, Q2 leading and Q1 accompanying, each alone and neither (Eq 6.10a: each at
// gamma_Q*psi0 or absent, where the two orders are one combination).
// Only combinations with identical factors on every loaded case are merged, and nothing else
// is left out. Proof that merging changes no result: the design values of a combination are
// a function of its factors on the loaded cases alone (Compose sums each case's lines times
// its factor; an unloaded case's lines and NEd are 0), and the checks read only the design
// values, the member and the loads, so two such combinations give the same utilisation to
// the bit; of results equal in both utilisations Tiebreak names the one of higher TieRank (the
// first of equal rank), and the merged trial carries the label of exactly that one, and
// counts for every expression and factor on G it stands for (IRMaxEq610a/b, IRMaxG...).
std::vector<Trial> PrepareTrials(const Model& m, const detail::CaseSums& sums, std::span<const Expression> expressions) {
    std::vector<Trial> trials;
    trials.reserve(expressions.size() * kVariants.size());
    std::vector<std::array<double, 3>> formed;  // LoadedFactors of each trial
    formed.reserve(trials.capacity());
    const auto& c = m.comb;
    for (const auto& [e, factors] : expressions) {
        for (const auto& [g, variant] : kVariants) {
            const std::optional<VariableLoads> taken = Taken(variant, sums.loaded);
            if (!taken) continue;
            const VariableLoads q = *taken;
            const detail::CaseFactors k = factors(c, g, q);
            Trial t{e, g, q, Leading(c, factors, g, q), k, {}};
            t.standsFor.Add(t);
            const std::array<double, 3> f = LoadedFactors(k, sums.loaded);
            const auto same = std::find(formed.begin(), formed.end(), f);
            if (same != formed.end()) {
                Trial& kept = trials[static_cast<std::size_t>(same - formed.begin())];
                kept.standsFor.Add(t);
                if (TieRank(t) > TieRank(kept)) kept.Relabel(t);
                continue;
            }
            formed.push_back(f);
            trials.push_back(std::move(t));
        }
    }
    return trials;
}

// Which variable case leads the governing combination and which accompanies it.
void SetLeading(AnalysisResults& a, const Trial& t) {
    a.QLeading = t.leading;
    a.QAccompanying = t.leading == 0 || !(t.q.q1 && t.q.q2) ? 0 : static_cast<int16_t>(3 - t.leading);
}

// The checks of the design values in place (a trial's, its peak stations added): maxima,
// governing moments, then the check dispatch. Only the governing trial's texts are shown: the
// checks leave theirs in `texts` for later. A trial whose checks fail ends the calculation
// with its results as they stand, and with the texts its checks gave up to there (false, or
// the fault thrown on).
bool RunTrialChecks(Model& m, CheckTexts& texts) {
    m.checks.SectionIRMax = 0;
    m.checks.MemberIRMax = 0;
    FindMaxima(m);
    SetGoverningMoments(m);
    try {
        const TextDeferral deferral(texts);
        RunCheckDispatch(m);
    } catch (...) {
        texts.WriteTo(m);
        throw;
    }
    if (m.state.CalcError) {
        texts.WriteTo(m);
        return false;
    }
    return true;
}

// What the checks of a trial give, as they are compared: the governing utilisation (the
// larger of the section's and the member's) and the other one, at 32 bits.
struct Utilisations {
    double ir = 0;  // the governing one as the checks give it
    float governing = 0, other = 0;
};

Utilisations UtilisationsOf(const CheckResults& c) {
    const bool member = c.MemberIRMax > c.SectionIRMax;
    const double ir = member ? c.MemberIRMax : c.SectionIRMax;
    return {ir, detail::Store(ir), detail::Store(member ? c.SectionIRMax : c.MemberIRMax)};
}

// Which trial is named, of those that ran (`results`, in the order of `trials`): of those in
// the tie band of the largest governing utilisation, `largest`, the one whose other
// utilisation is the largest, so that the one that did not govern is shown at its worst (a
// member line that a combination of the same section utilisation raises is what an engineer
// must see); of those whose other utilisations tie too (in the same band of the largest of
// them), the higher TieRank, the first of equal rank.
std::size_t Tiebreak(std::span<const Utilisations> results, float largest, const std::vector<Trial>& trials) {
    float largestOther = 0;
    for (const Utilisations& u : results)
        if (InTieBand(u.governing, largest)) largestOther = std::max(largestOther, u.other);
    std::size_t best = results.size();
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!InTieBand(results[i].governing, largest) || !InTieBand(results[i].other, largestOther)) continue;
        if (best == results.size() || TieRank(trials[i]) > TieRank(trials[best])) best = i;
    }
    return best;
}

// A tie is shown as one: an expression or a factor on G whose largest utilisation ties with
// the largest of all shows the utilisation of the combination named, so that none stands
// above the one that governs.
void ShowTiesAsOne(AnalysisResults& a, double& irA, double& irB, const Utilisations& named, float largest) {
    for (double* ir : {&irA, &irB})
        if (InTieBand(detail::Store(*ir), largest)) *ir = named.ir;
    for (float* ir : {&a.IRMaxGUnfavourable, &a.IRMaxGFavourable})
        if (InTieBand(*ir, largest)) *ir = named.governing;
}

// Trial t from the results the calculation started with, in place: its design values with
// the stations at their extremes (kept in `peaked`: the stations depend on its design values,
// the member and the loads only, so they are kept, not sought again), then its checks
// (RunTrialChecks).
bool RunTrial(Model& m, const detail::CaseSums& sums, const Trial& t, Combined& peaked, CheckTexts& texts) {
    detail::Compose(m, sums, t.k);
    AddPeakStations(m, detail::PointFactorsOf(m.loads, t.k.f));
    peaked.Take(m);
    return RunTrialChecks(m, texts);
}

// Trial t run again from the results the calculation started with, `start` (their last use:
// they are moved back), its results kept in place of those `governing` and `peaked` held.
// Seldom run (see SelectGoverning).
[[gnu::cold]] bool RunAgain(Model& m, CheckedTrial&& start, const detail::CaseSums& sums, const Trial& t,
                            std::optional<CheckedTrial>& governing, Combined& peaked) {
    start.PutBack(m);
    CheckTexts texts;
    if (!RunTrial(m, sums, t, peaked, texts)) return false;
    governing.emplace(m, std::move(texts));
    return true;
}

// Eq 6.10, 6.10a, 6.10b, 6.10a/b: each trial's design values with the stations at their
// extremes, maxima and governing moments, then the check dispatch; the trial with the largest
// governing utilisation governs, and of those that tie with it (InTieBand) the one Tiebreak
// names; its design values are the ones left, and the results of its checks are those of its
// own trial (kept in `governing`, to be put back when the analysis ends, its texts written
// then). Every trial starts from the results the calculation started with, never another
// trial's, so a trial run again gives the same results to the bit. Only the numbers of each
// trial are kept, and the results of the one named among those that ran so far: a trial can
// be named at the end without being named when it ran only where a later one took the
// largest utilisation out of the band of the one named then and left it in (two ties of
// rounding at once), and only then do its checks run again. Utilisations are compared at 32
// bits, so that equal results are a tie whatever precision the checks worked in. A single
// trial leaves its design values for the driver's checks. False when a trial ended with
// CalcError (the values of that trial stay).
bool SelectGoverning(Model& m, const detail::CaseSums& sums, std::span<const Expression> expressions,
                     std::optional<CheckedTrial>& governing) {
    auto& a = m.analysis;
    const std::vector<Trial> trials = PrepareTrials(m, sums, expressions);
    const auto n = trials.size();
    if (n == 1) {
        SetLeading(a, trials[0]);
        detail::Compose(m, sums, trials[0].k);
        AddPeakStations(m, detail::PointFactorsOf(m.loads, trials[0].k.f));
        return true;
    }
    a.TrialsChecked = true;
    // With no permanent load the factor on G changes nothing: no favourable G is tried.
    a.GFavourableTried = sums.loaded[0];
    CheckedTrial start(m);
    std::vector<Utilisations> results;
    results.reserve(n);
    float largest = 0;
    double irA = 0, irB = 0;
    std::size_t kept = n;  // the trial whose results `governing` and `keptPeaked` hold
    Combined peaked, keptPeaked;
    for (std::size_t i = 0; i < n; ++i) {
        const Trial& t = trials[i];
        if (i > 0) start.CopyTo(m);
        CheckTexts texts;
        if (!RunTrial(m, sums, t, peaked, texts)) return false;
        const Utilisations& u = results.emplace_back(UtilisationsOf(m.checks));
        if (t.standsFor.expression[1]) irA = std::max(irA, u.ir);
        if (t.standsFor.expression[2]) irB = std::max(irB, u.ir);
        if (t.standsFor.g[0]) a.IRMaxGUnfavourable = std::max(a.IRMaxGUnfavourable, u.governing);
        if (t.standsFor.g[1]) a.IRMaxGFavourable = std::max(a.IRMaxGFavourable, u.governing);
        if (i == 0 || u.governing > largest) largest = u.governing;
        if (InTieBand(u.governing, largest) && Tiebreak(results, largest, trials) == i) {
            kept = i;
            governing.emplace(m, std::move(texts));
            keptPeaked = peaked;
        }
    }
    const std::size_t named = Tiebreak(results, largest, trials);
    if (named != kept && !RunAgain(m, std::move(start), sums, trials[named], governing, keptPeaked)) return false;
    const Trial& chosen = trials[named];
    a.CombGoverning = chosen.expression;
    a.GFavourableGoverns = chosen.g == PermanentLoads::Favourable;
    a.Q1LeftOut = !chosen.q.q1 && sums.loaded[1];
    a.Q2LeftOut = !chosen.q.q2 && sums.loaded[2];
    SetLeading(a, chosen);
    ShowTiesAsOne(a, irA, irB, results[named], largest);
    if (expressions.size() > 1) {
        a.IRMaxEq610a = irA;
        a.IRMaxEq610b = detail::Store(irB);
    }
    keptPeaked.PutBack(m);
    return true;
}

// The characteristic combination of the deflection check as the deflection line names it:
// "G + 0.7*Q1 + Q2", the leading case at 1, the accompanying one at its psi0.
std::string ServiceabilityText(const LoadCombination& c, VariableLoads q) {
    const auto term = [&](bool taken, bool accompanies, float psi, const char* name) {
        if (!taken) return std::string();
        return " + " + (accompanies ? vb::Format(psi, "0.0#") + "*" : std::string()) + name;
    };
    const bool both = q.q1 && q.q2;
    return "G" + term(q.q1, both && q.q2Leads, c.PsiQ1, "Q1") + term(q.q2, both && !q.q2Leads, c.PsiQ2, "Q2");
}

// The characteristic combination (Eq 6.14a) of the variable cases q as the factors of its
// lines: G at 1, the leading case at 1, the accompanying one at its psi0 (whatever the
// expression of the design loads).
detail::CaseFactors CharacteristicFactors(const LoadCombination& c, PermanentLoads, VariableLoads q) {
    detail::CaseFactors k;
    k.f = detail::FactorsEq610(c, PermanentLoads::Unfavourable, q).s;
    return k;
}

// The deflection line of one plane (`line`) the characteristic combination checks: every
// combination of the variable cases (each leading in turn with the other at its psi0, each
// alone, neither) is formed, and the line with the largest deflection, of either sign, is the
// one checked; the variable cases left out of it are those the worst combination is without.
// Of equal deflections every load taken comes first, then Q1 leading. `name`: the
// combination, as ServiceabilityText names it.
void SetServiceabilityLine(const LoadCombination& comb, const detail::CaseSums& sums,
                           std::array<float, 51> detail::DesignLines::*line, std::array<float, 51>& out, bool& q1Out,
                           bool& q2Out, int16_t& leading, std::string& name) {
    double worst = -1;
    for (const auto& [g, variant] : kVariants) {
        const std::optional<VariableLoads> taken = Taken(variant, sums.loaded);
        if (g != PermanentLoads::Unfavourable || !taken) continue;
        const VariableLoads q = *taken;
        const detail::PointValues d = detail::CombinedLine(sums, CharacteristicFactors(comb, g, q).f, line);
        double largest = 0;
        for (const double v : d) largest = std::max(largest, std::fabs(v));
        if (largest <= worst) continue;
        worst = largest;
        for (std::size_t j = 0; j <= 50; ++j) out[j] = detail::Store(d[j]);
        q1Out = !q.q1 && sums.loaded[1], q2Out = !q.q2 && sums.loaded[2];
        leading = Leading(comb, &CharacteristicFactors, g, q);
        // Without a variable load there is nothing to choose: the line names none.
        name = sums.loaded[1] || sums.loaded[2] ? ServiceabilityText(comb, q) : std::string();
    }
}

// The deflection lines of the characteristic combination in each plane (SetServiceabilityLine).
// Returns the combination each plane's lines are of (z, y), as ServiceabilityText names it.
std::array<std::string, 2> SetServiceabilityLines(Model& m, const detail::CaseSums& sums) {
    auto& a = m.analysis;
    std::array<std::string, 2> names;
    SetServiceabilityLine(m.comb, sums, &detail::DesignLines::deflZ, a.DeflZ, a.DeflZQ1LeftOut, a.DeflZQ2LeftOut,
                          a.DeflZQLeading, names[0]);
    SetServiceabilityLine(m.comb, sums, &detail::DesignLines::deflY, a.DeflY, a.DeflYQ1LeftOut, a.DeflYQ2LeftOut,
                          a.DeflYQLeading, names[1]);
    return names;
}

}  // namespace

void AnalyseMember(Model& m) {
    // Set again when the checks of an expression are left in place.
    m.analysis.CombGoverning = 0;
    m.analysis.GFavourableTried = m.analysis.GFavourableGoverns = false;
    m.analysis.TrialsChecked = m.analysis.Q1LeftOut = m.analysis.Q2LeftOut = false;
    m.analysis.DeflZQ1LeftOut = m.analysis.DeflZQ2LeftOut = m.analysis.DeflYQ1LeftOut = m.analysis.DeflYQ2LeftOut = false;
    m.analysis.QLeading = m.analysis.QAccompanying = m.analysis.DeflZQLeading = m.analysis.DeflYQLeading = 0;
    m.analysis.IRMaxGUnfavourable = m.analysis.IRMaxGFavourable = 0;
    WorkingLoads working(m);
    Loads& l = m.loads;  // the working copy from here on
    Restrict(l, TypeRules(m.profile.ProfileType).loads, l.LoadInputMode == 1);
    ReportDroppedLoads(m, working.User(), l);
    ReportLoadsBeyondMember(m, l);
    const std::array<bool, 3> notCarried = CasesNotCarried(working.User(), l);
    if (l.LoadInputMode != 1) {
        m.loadsCombined = l;  // the end forces are the one combination
        SetCheckStations(m);
        InterpolateEndForces(m);
        DiagramsFromEndForces(m);
        m.analysis.NEd = l.EndForceN;
        SetGoverningMoments(m);
        return;
    }

    DropPointLoadsBeyondMember(l, m.member.MemberLength);
    SetSelfWeightRow(m);
    // The rows that take part in no combination of the design loads are solved for the
    // deflection lines alone: the stations, and everything the combinations and their checks
    // read from the rows, are those of the design loads, as if those rows were not there.
    const Loads every = l;
    const Loads design = detail::DesignLoads(every, m.comb);
    l = design;
    SetCheckStations(m);
    l = every;
    SolveAndStoreAll(m);
    const int16_t method = m.comb.LoadCombination;
    detail::CaseSums sums = method >= 0 && method <= 4 ? detail::SumCases(m) : detail::CaseSums{};
    sums.loads = &design;
    l = design;
    // The checks of the Eq 6.10a/b trials read the loads in force (the moment-shape factors
    // of lateral-torsional buckling): this analysis's, not the previous one's. Every row the
    // section carries stays the loads used, also one the governing combination takes at 0.
    m.loadsCombined = l;
    working.KeepAsUsed(every);

    std::optional<CheckedTrial> governing;
    std::array<std::string, 2> serviceability;  // the combination each deflection line checks
    static constexpr std::array<Expression, 1> kEq610{{{0, &detail::FactorsEq610}}},
                                               kEq610a{{{0, &detail::FactorsEq610a}}},
                                               kEq610b{{{0, &detail::FactorsEq610b}}};
    static constexpr std::array<Expression, 2> kEq610ab{{{1, &detail::FactorsEq610a}, {2, &detail::FactorsEq610b}}};
    if (method >= 0 && method <= 3) {
        const std::span<const Expression> expressions = method == 0   ? std::span<const Expression>(kEq610)
                                                        : method == 1 ? std::span<const Expression>(kEq610a)
                                                        : method == 2 ? std::span<const Expression>(kEq610b)
                                                                      : std::span<const Expression>(kEq610ab);
        // A case the user typed is an action whether or not the section carries its rows: it
        // leads in turn, its own loads dropped. A case that takes part in no combination of
        // the design loads leads none of them; the characteristic combination still takes it.
        const std::array<bool, 3> acting = CasesActing(m.comb);
        std::array<bool, 3> typed{};
        for (std::size_t c = 0; c < 3; ++c) {
            typed[c] = sums.loaded[c] || notCarried[c];
            sums.loaded[c] = typed[c] && acting[c];
        }
        if (!SelectGoverning(m, sums, expressions, governing)) return;
        sums.loaded = typed;
        serviceability = SetServiceabilityLines(m, sums);
    } else if (method == 4) {
        detail::ComposeUserFactors(m, sums);
    } else if (method == 5) {
        CombineUnfactored(m);
    }  // any other method: nothing combined, the design values keep what they held
    FindMaxima(m);
    DeflectionCheck(m);
    // Each deflection line names the characteristic combination it checks.
    for (const auto& [text, name] : {std::pair{&m.analysis.DeflZText, &serviceability[0]},
                                     std::pair{&m.analysis.DeflYText, &serviceability[1]}})
        if (!(*text)[1].empty() && !name->empty()) (*text)[4] += " (" + *name + ")";
    SetGoverningMoments(m);
    // Under Eq 6.10a/b the checks of the governing expression are left in place (the driver
    // sees CombGoverning set and does not run them).
    if (governing) governing->PutBack(m);
}

void ForgetUnsolvedTables(Model& m) {
    auto& a = m.analysis;
    constexpr std::uint32_t kAll = (std::uint32_t{1} << detail::kRowBits) - 1;
    if (a.TablesSolved || (a.ZeroWorkRows & a.ZeroZRows & a.ZeroYRows & kAll) == kAll) return;
    for (int bit = 0; bit < detail::kRowBits; ++bit) {
        ClearRowOf(a, bit, false);
        ClearRowOf(a, bit, true);
    }
}

}  // namespace velkona::CMoment
