// The analysis driver: the one entry into the member analysis.
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "analysis/cmoment.h"
#include "analysis/cmoment_internal.h"
#include "model/calculate_hook.h"
#include "model/display/display.h"
#include "model/loadtables.h"
#include "model/profile_type_table.h"

namespace velkona::CMoment {

namespace {

// The analysis acts on its own copy of the loads: for the length of one analysis the
// model's load tables hold that copy (the solution, store and combination routines read
// them there), and the user's tables are put back when it ends, also after a fault. The
// copy stays in Model::loadsUsed for the diagrams and the results. Only the self-weight
// row, which no user enters, is kept in the model's tables.
class WorkingLoads {
public:
    explicit WorkingLoads(Model& m) : m_(m), user_(m.loads) {}
    ~WorkingLoads() {
        Loads& w = m_.loads;
        user_.UniformLoad[0] = w.UniformLoad[0];
        user_.UniformLoadDir[0] = w.UniformLoadDir[0];
        user_.UniformLoadCase[0] = w.UniformLoadCase[0];
        user_.UniformLoadChecked[0] = w.UniformLoadChecked[0];
        m_.loadsUsed = w;
        m_.loads = std::move(user_);
    }
    WorkingLoads(const WorkingLoads&) = delete;
    WorkingLoads& operator=(const WorkingLoads&) = delete;
    const Loads& User() const { return user_; }

private:
    Model& m_;
    Loads user_;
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
// checks, their texts, and the analysis values the checks set (the axial force a section
// type without an axial check takes as 0, the governing moment of the lateral-torsional
// buckling segments and the segment that governs, the line of loads not taken into
// account). The governing expression's are put back, so that its checks need not run a
// third time.
class CheckedTrial {
public:
    explicit CheckedTrial(const Model& m)
        : design_(m.design), checks_(m.checks), velkona_(m.display->velkona), vipping_(m.display->vipping),
          nEd_(m.analysis.NEd), myEdGov_(m.analysis.MyEdGov), ignored_(m.analysis.IgnoredLoadText),
          ignoredColor_(m.analysis.IgnoredLoadColor), ltbGoverningIndex_(m.member.LtbGoverningIndex) {}

    // Sets the results back to these, which stay (the start of the next trial).
    void CopyTo(Model& m) const {
        CheckedTrial copy(*this);
        copy.PutBack(m);
    }

    // Puts the results back over the analysis of the same expression run again.
    void PutBack(Model& m) {
        m.design = std::move(design_);
        m.checks = std::move(checks_);
        m.display->velkona = std::move(velkona_);
        m.display->vipping = std::move(vipping_);
        m.analysis.NEd = nEd_;
        m.analysis.MyEdGov = myEdGov_;
        m.analysis.IgnoredLoadText = std::move(ignored_);
        m.analysis.IgnoredLoadColor = ignoredColor_;
        m.member.LtbGoverningIndex = ltbGoverningIndex_;
    }

private:
    DesignValues design_;
    CheckResults checks_;
    VelkonaDisplay velkona_;
    VippingDisplay vipping_;
    double nEd_;
    float myEdGov_;
    std::array<std::string, 5> ignored_;
    int16_t ignoredColor_;
    int16_t ltbGoverningIndex_;
};

// What a combination writes (the design diagrams, the stations with their values, the
// deflection lines, NEd and QEdTotal), kept from each trial so that the governing
// expression's are put back instead of combined a third time.
class Combined {
    template <class T>
    static bool Between(T v, T bound) {
        return bound >= 0 ? v >= 0 && v <= bound : v <= 0 && v >= bound;
    }

public:
    void Take(const AnalysisResults& a) {
        stationXL_ = a.StationXL, lastStation_ = a.LastStation, peakStations_ = a.PeakStations;
        my_ = a.MyDiagram, vz_ = a.VzDiagram, mz_ = a.MzDiagram, vy_ = a.VyDiagram;
        myEdSt_ = a.MyEdSt, vyEdSt_ = a.VyEdSt, vzEdSt_ = a.VzEdSt, mzEdSt_ = a.MzEdSt;
        deflY_ = a.DeflY, deflZ_ = a.DeflZ;
        nEd_ = a.NEd, qEdTotal_ = a.QEdTotal;
    }
    // Whether every kept design value lies between 0 and the one in `a` (both ends included):
    // of the same sign and no larger. Compared at the diagram points and at the stations the
    // solutions evaluated, which both hold at the same places; the stations at the extremes
    // of each combination lie where its own diagrams have them, so they are not compared.
    bool LiesWithin(const AnalysisResults& a) const {
        const auto within = [](const auto& kept, const auto& bound, std::size_t n) {
            for (std::size_t j = 0; j < n; ++j)
                if (!Between(kept[j], bound[j])) return false;
            return true;
        };
        const std::size_t stations = static_cast<std::size_t>(std::max(0, lastStation_ - peakStations_ + 1));
        return within(my_, a.MyDiagram, 51) && within(vz_, a.VzDiagram, 51) && within(mz_, a.MzDiagram, 51) &&
               within(vy_, a.VyDiagram, 51) && within(myEdSt_, a.MyEdSt, stations) &&
               within(vyEdSt_, a.VyEdSt, stations) && within(vzEdSt_, a.VzEdSt, stations) &&
               within(mzEdSt_, a.MzEdSt, stations) && Between(nEd_, a.NEd) && Between(qEdTotal_, a.QEdTotal);
    }
    void PutBack(AnalysisResults& a) const {
        a.StationXL = stationXL_, a.LastStation = lastStation_, a.PeakStations = peakStations_;
        a.MyDiagram = my_, a.VzDiagram = vz_, a.MzDiagram = mz_, a.VyDiagram = vy_;
        a.MyEdSt = myEdSt_, a.VyEdSt = vyEdSt_, a.VzEdSt = vzEdSt_, a.MzEdSt = mzEdSt_;
        a.DeflY = deflY_, a.DeflZ = deflZ_;
        a.NEd = nEd_, a.QEdTotal = qEdTotal_;
    }

private:
    std::array<float, 41> stationXL_{};
    int16_t lastStation_ = 0, peakStations_ = 0;
    std::array<float, 51> my_{}, vz_{}, mz_{}, vy_{};
    std::array<double, 51> myEdSt_{}, vyEdSt_{}, vzEdSt_{};
    std::array<float, 51> mzEdSt_{};
    std::array<float, 51> deflY_{}, deflZ_{};
    double nEd_ = 0, qEdTotal_ = 0;
};

// An expression of EN 1990: its number in CombGoverning (0 where it is the only one, 1 Eq
// 6.10a, 2 Eq 6.10b) and its combination.
struct Expression {
    int16_t number;
    void (*combine)(Model&, PermanentLoads);
};

// An expression with the permanent loads unfavourable or favourable: its design values,
// kept so that the governing one's are put back instead of combined again.
struct Trial {
    int16_t expression = 0;  // CombGoverning: 0 a single expression, 1 Eq 6.10a, 2 Eq 6.10b
    CMoment::PermanentLoads g = CMoment::PermanentLoads::Unfavourable;
    Combined combined;
};

// Whether a utilisation beats the best so far: the larger governs; of equal ones the
// permanent loads unfavourable before favourable, then Eq 6.10b before Eq 6.10a.
int TieRank(const Trial& t) { return (t.g == CMoment::PermanentLoads::Unfavourable ? 2 : 0) + (t.expression == 2 ? 1 : 0); }

// The design values of each expression with G unfavourable, and with G favourable where
// that is not bounded by them: a favourable trial runs only when some design value (a
// moment, a shear or NEd anywhere along the member) is larger with gamma_G,inf or changes
// its sign, that is where the permanent loads relieve the variable ones somewhere. Where
// every value with gamma_G,inf lies between 0 and its value with G unfavourable, no check
// can give more (each grows with the magnitudes of the forces of one sign), and that trial
// is left out. Returns the number of trials in `trials`.
int PrepareTrials(Model& m, std::span<const Expression> expressions, std::array<Trial, 4>& trials) {
    int n = 0;
    for (const auto& [e, combine] : expressions) {
        Trial& favourable = trials[static_cast<std::size_t>(n)];
        favourable.expression = e;
        favourable.g = PermanentLoads::Favourable;
        combine(m, PermanentLoads::Favourable);
        favourable.combined.Take(m.analysis);
        combine(m, PermanentLoads::Unfavourable);
        // The unfavourable values stay in the design values when the favourable are bounded.
        const bool bounded = favourable.combined.LiesWithin(m.analysis);
        if (!bounded) trials[static_cast<std::size_t>(n + 1)] = std::move(favourable);
        Trial& unfavourable = trials[static_cast<std::size_t>(n)];
        unfavourable.expression = e;
        unfavourable.g = PermanentLoads::Unfavourable;
        unfavourable.combined.Take(m.analysis);
        n += bounded ? 1 : 2;
    }
    return n;
}

// Eq 6.10, 6.10a, 6.10b, 6.10a/b: each trial's design values, maxima and governing moments,
// then the check dispatch; the trial with the larger governing utilisation governs (see
// TieRank); its design values are the ones left, and the results of its checks are those of
// its own trial (kept in `governing`, to be put back when the analysis ends), so no check
// runs again. Every trial starts from the results the calculation started with, never
// another trial's. Utilisations are compared at 32 bits, so that equal results are a tie
// whatever precision the checks worked in. A single expression with no favourable trial
// leaves its design values for the driver's checks. False when a trial ended with CalcError
// (the values of that trial stay).
bool SelectGoverning(Model& m, std::span<const Expression> expressions, std::optional<CheckedTrial>& governing) {
    auto& a = m.analysis;
    const auto& c = m.checks;
    std::array<Trial, 4> trials;
    const int n = PrepareTrials(m, expressions, trials);
    if (n == 1) return true;
    a.GFavourableTried = n > static_cast<int>(expressions.size());
    const CheckedTrial start(m);
    int best = -1;
    float bestIr = 0;
    double irA = 0, irB = 0;
    for (int i = 0; i < n; ++i) {
        const Trial& t = trials[static_cast<std::size_t>(i)];
        if (i > 0) start.CopyTo(m);
        t.combined.PutBack(a);
        m.checks.SectionIRMax = 0;
        m.checks.MemberIRMax = 0;
        FindMaxima(m);
        SetGoverningMoments(m);
        RunCheckDispatch(m);
        if (m.state.CalcError) return false;
        const double ir = c.MemberIRMax > c.SectionIRMax ? c.MemberIRMax : c.SectionIRMax;
        const float ir32 = detail::Store(ir);
        (t.expression == 1 ? irA : irB) = std::max(t.expression == 1 ? irA : irB, ir);
        float& byG = t.g == PermanentLoads::Favourable ? a.IRMaxGFavourable : a.IRMaxGUnfavourable;
        byG = std::max(byG, ir32);
        if (best < 0 || ir32 > bestIr ||
            (ir32 == bestIr && TieRank(t) > TieRank(trials[static_cast<std::size_t>(best)]))) {
            best = i;
            bestIr = ir32;
            governing.emplace(m);
        }
    }
    const Trial& chosen = trials[static_cast<std::size_t>(best)];
    a.CombGoverning = chosen.expression;
    a.GFavourableGoverns = chosen.g == PermanentLoads::Favourable;
    if (expressions.size() > 1) {
        a.IRMaxEq610a = irA;
        a.IRMaxEq610b = detail::Store(irB);
    }
    chosen.combined.PutBack(a);
    return true;
}

}  // namespace

void AnalyseMember(Model& m) {
    // Set again when the checks of an expression are left in place.
    m.analysis.CombGoverning = 0;
    m.analysis.GFavourableTried = m.analysis.GFavourableGoverns = false;
    m.analysis.IRMaxGUnfavourable = m.analysis.IRMaxGFavourable = 0;
    SetCheckStations(m);
    WorkingLoads working(m);
    Loads& l = m.loads;  // the working copy from here on
    Restrict(l, TypeRules(m.profile.ProfileType).loads, l.LoadInputMode == 1);
    ReportDroppedLoads(m, working.User(), l);
    ReportLoadsBeyondMember(m, l);
    if (l.LoadInputMode != 1) {
        InterpolateEndForces(m);
        DiagramsFromEndForces(m);
        m.analysis.NEd = l.EndForceN;
        SetGoverningMoments(m);
        return;
    }

    DropPointLoadsBeyondMember(l, m.member.MemberLength);
    SetSelfWeightRow(m);
    SolveAndStoreAll(m);
    // The checks of the Eq 6.10a/b trials read the loads in force (the moment-shape factors
    // of lateral-torsional buckling): this analysis's, not the previous one's.
    m.loadsUsed = l;

    std::optional<CheckedTrial> governing;
    static constexpr std::array<Expression, 1> kEq610{{{0, &CombineEq610}}}, kEq610a{{{0, &CombineEq610a}}},
                                               kEq610b{{{0, &CombineEq610b}}};
    static constexpr std::array<Expression, 2> kEq610ab{{{1, &CombineEq610a}, {2, &CombineEq610b}}};
    switch (m.comb.LoadCombination) {
    case 0:
        if (!SelectGoverning(m, kEq610, governing)) return;
        break;
    case 1:
        if (!SelectGoverning(m, kEq610a, governing)) return;
        break;
    case 2:
        if (!SelectGoverning(m, kEq610b, governing)) return;
        break;
    case 3:
        if (!SelectGoverning(m, kEq610ab, governing)) return;
        break;
    case 4: CombineUserFactors(m); break;
    case 5: CombineUnfactored(m); break;
    default: break;  // nothing combined: the design values keep what they held
    }
    FindMaxima(m);
    DeflectionCheck(m);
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
