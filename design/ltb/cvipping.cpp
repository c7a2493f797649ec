// Lateral-torsional buckling driver: the whole member or its segments between lateral
// restraints, and the texts of the lateral-torsional buckling dialog.
#include "design/ltb/cvipping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "analysis/cmoment.h"
#include "design/ltb/cvipping_kbound.h"
#include "design/ltb/cvipping_stretch.h"
#include "design/shift_moment.h"
#include "model/check_texts.h"
#include "model/defaults.h"
#include "model/display/display.h"
#include "model/input_limits.h"
#include "model/member_ends.h"
#include "model/profile_type_table.h"
#include "model/ratio_values.h"
#include "model/vberror.h"
#include "model/vbformat.h"

namespace velkona::CVipping {
namespace {

// Sections whose flanges differ keep one My resistance for each sign of My.
bool HasTwoSides(const Model& m) { return TypeRules(m.profile.ProfileType).twoSidedMyResistance; }

void ReductionFactor(Model& m, float M) {
    if (m.design.LtbMethodUsed == 2)
        ChiLtGeneral(m, M);
    else
        ChiLtRolled(m, M);
}

// Whether k is the factor just above one of those the LTB window offers, which the bound of a
// typed factor reads as the limit of the interval above the offered one.
bool JustAboveOfferedFactor(float k) {
    const auto& f = input_limits::kLtbOptionFactors;
    return std::any_of(f.begin() + 1, f.end(), [k](float offered) { return std::nextafter(offered, 4.0f) == k; });
}

// The name of the modulus with which a plate with a stiffener reads its stiffener's buckling
// stress (StiffenerModulus), as the plate window names it: the resistance of the side the
// moment compresses takes Wpl,y in class 1 and 2 (unless the elastic check is chosen), the
// smaller effective modulus of that side in class 4 (its compression side named, as the
// window's columns are), else the smaller elastic modulus.
std::string StiffenerModulusName(const Model& m, bool plateInCompression) {
    const DesignValues& d = m.design;
    const int16_t cls = plateInCompression ? d.ClassMyTop : d.ClassMyBot;
    if (cls <= 2 && !m.comb.ElasticCheck) return "Wpl,y";
    if (cls == 4) {
        const float top = plateInCompression ? d.WeffyTopTop : d.WeffyTopBot;
        const float bottom = plateInCompression ? d.WeffyBotTop : d.WeffyBotBot;
        return std::string(top < bottom ? "Weff,yt" : "Weff,yb") +
               (plateInCompression ? " (top flange in compression)" : " (bottom flange in compression)");
    }
    return m.props.WelyBot < m.props.WelyTop ? "Wel,yb" : "Wel,yt";
}

// The basis of Mcr into the dialog's record, a line per step.
void WriteMcrBasis(Model& m) {
    std::string& text = m.display->vipping.mcrbasis;
    text.clear();
    for (const std::string& line : McrBasisLines(m)) text += (text.empty() ? "" : "\n") + line;
}

// Where the load acts, which way and its effect as one text; empty without a load level.
std::string EffectText(const LoadLevelEffect& e) {
    if (e.where.empty()) return {};
    return e.where + (e.direction.empty() ? "" : ", " + e.direction) + ": " + e.word;
}

// What the load level does to Mcr into the dialog's record, whole and in its two parts.
void WriteLoadEffect(Model& m) {
    auto& v = m.display->vipping;
    const LoadLevelEffect e = LoadLevelEffectOf(m);
    v.loadeffect = EffectText(e);
    const std::size_t comma = e.word.find(',');
    v.loadeffectword = e.word.substr(0, comma);
    v.loadeffectbasis.clear();
    if (e.where.empty()) return;
    v.loadeffectbasis = e.where + (e.direction.empty() ? "" : ", " + e.direction) +
                        (comma == std::string::npos ? "" : e.word.substr(comma));
}

// The C3 text of the dialog into `out`.
void WriteC3Text(const Model& m, std::string& out) {
    if (TypeRules(m.profile.ProfileType).mcr == McrRule::MonoSymmetricI)
        vb::FormatTo(out, m.design.C3, "0.000");
    else
        out = "N/A";
}

// Whether CalcLtb takes the whole member (else the segment path).
bool WholeMemberPath(const Model& m) {
    return LtbTakesLoadShape(m.loads, m.member) && m.design.LateralRestraintCountUsed == 0;
}

// Whether a ShearCentreDeferral lives.
thread_local int deferShearCentre = 0;

// The sign of My that a MomentSignReading reads (0: none lives).
thread_local int readSign = 0;

// Whether Mcr is the stiffener's buckling stress times the compressed side's modulus, which no
// moment diagram enters.
bool StressMcr(McrRule rule) { return rule == McrRule::PlateFlatBar || rule == McrRule::PlateStiffener; }

// Whether a sign's reading that takes the closed form with its own zj (no energy solution
// bounds it: OneCriticalFactorForBothSigns) takes at least the diagram's one critical factor
// between forks (k = 1) too: for 0.5 < k < 1 on a single-symmetric I with the program's own
// factors, no cantilever. Ends held more than forks buckle no sooner, and so a larger factor
// never raises Mcr.
bool FloorAtForks(const Model& m) {
    const float k = m.member.LtbLengthFactor;
    return TypeRules(m.profile.ProfileType).mcr == McrRule::MonoSymmetricI && !m.member.ManualCFactors &&
           m.member.SupportCase != 4 && k > 0.5f && k < 1;
}

// Rounding of the moments the check stations hold: a moment stored at 32 bits against the
// diagram's own value of it.
constexpr double kStationRounding = 1e-6;

// Whether a place x/L = xl stands inside the stretch `s`, by the one rule of places
// (member_ends::SamePlace): a place inside the member, however near a support, is inside the
// segment that ends there; at a segment's end inside the member, within the rounding of x/L, it
// is at the end, whose value is the segment's own side (LtbMomentAt), which a station or a
// diagram point there need not hold.
bool StationInside(double xl, Stretch s) {
    return xl > s.from && xl < s.to && !member_ends::SamePlace(xl, s.from, 1.0) &&
           !member_ends::SamePlace(xl, s.to, 1.0);
}

// The moments at the start and end of the stretch `s` (kNm), each the segment's own side of a
// moment applied there; 0 on a member that bends nothing (BendsNothing).
std::array<float, 2> EndMoments(bool bends, Stretch s, const LtbMomentReader& moments) {
    if (!bends) return {0, 0};
    return {static_cast<float>(moments.At(s.from, 1)), static_cast<float>(moments.At(s.to, -1))};
}

// Every moment the member carries in the stretch `s` of the diagram that lateral-torsional
// buckling reads, as see(x/L, moment, exact): its start and end `ends` (EndMoments) and the
// diagram's points strictly inside (exact); then, as values the points may hold already to
// within kStationRounding, the check stations inside (StationInside), both sides of each step
// the diagram keeps at a point inside and both sides of each point load standing inside (a
// force's are one). A peak
// under a point load between two of the diagram's points lies only on a station or at the load,
// and a point moment's smaller side only in its step or beside it, so the points alone can read
// the largest moment low by the slope over up to half a point's spacing. A restraint between two
// points is read at its own place, so that no moment is read by the segment beside its own. A
// member that bends nothing (BendsNothing) has only its zero diagram: its stations hold rounding.
template <class See>
void EachMomentBetween(const Model& m, bool bends, Stretch s, const std::array<float, 2>& ends,
                       const LtbMomentReader& moments, See see) {
    see(s.from, ends[0], true);
    if (!bends) {
        see(s.to, ends[1], true);
        return;
    }
    const std::array<float, 51>& diagram = moments.Points();
    for (int j = static_cast<int>(std::floor(50 * s.from)); j <= 50; ++j) {
        const double xl = j / 50.0;
        if (xl >= s.to) break;
        if (StationInside(xl, s)) see(xl, diagram[static_cast<size_t>(j)], true);
    }
    see(s.to, ends[1], true);
    const auto& a = m.analysis;
    const int last = CMoment::LastMemberStation(m);
    for (int k = 0; k <= last; ++k) {
        const double xl = a.StationXL[static_cast<size_t>(k)];
        if (StationInside(xl, s)) see(xl, static_cast<float>(a.MyEdSt[static_cast<size_t>(k)]), false);
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(a.DiagramSteps); ++i) {
        const auto& step = a.DiagramStepAt[i];
        const double xl = step.point / 50.0;
        if (!StationInside(xl, s)) continue;
        see(xl, step.myLeft, false);
        see(xl, step.myRight, false);
    }
    const Loads& l = m.loadsCombined;
    const double length = m.member.MemberLength;
    if (m.loads.LoadInputMode != 1 || !(length > 0)) return;
    for (std::size_t r = 1; r <= 8; ++r) {
        if (l.PointLoad[r] == 0) continue;
        const double xl = l.PointLoadX[r] / length;
        if (!StationInside(xl, s)) continue;
        see(xl, static_cast<float>(moments.At(xl, -1)), false);
        if (l.PointLoadIsMoment[r] != 0) see(xl, static_cast<float>(moments.At(xl, 1)), false);
    }
}

// Whether `v` (see EachMomentBetween) is larger in magnitude than `held`.
bool LargerMoment(float v, bool exact, float held) {
    const double margin = exact ? 0.0 : kStationRounding * std::fabs(held);
    return std::fabs(v) > std::fabs(held) + margin;
}

// The largest moment of `sign` (with its sign) in the stretch `s` (EachMomentBetween, the
// diagram read by `moments`), 0 where none has that sign.
float LargestOfSignBetween(const Model& m, bool bends, Stretch s, int sign, const LtbMomentReader& moments) {
    float best = 0;
    EachMomentBetween(m, bends, s, EndMoments(bends, s, moments), moments, [&](double, float v, bool exact) {
        if (sign * v > 0 && LargerMoment(v, exact, best)) best = v;
    });
    return best;
}

// The moment of the sign read in the stretch `s`: the segment's design moment mDesign where it
// has that sign (or no sign is read), else the largest of that sign in the segment, 0 where it
// has none.
float SegmentMomentRead(const Model& m, bool bends, Stretch s, float mDesign, const LtbMomentReader& moments) {
    if (readSign == 0 || readSign * mDesign > 0) return mDesign;
    return LargestOfSignBetween(m, bends, s, readSign, moments);
}

// The critical moment `mcr` (N mm) of a diagram or segment whose largest moment is `peak`,
// read against its moment `moment` of another sign: the critical factor mcr/|peak| times
// |moment|, with the Wagner term of the sign read where that gives the lower Mcr
// (mcrOtherZj: the same closed form with the zj of that sign; 0 where zj does not enter).
// Also returns the ratio |moment|/|peak| (1 where the moment is the peak).
struct SignRead {
    double mcr, ratio, peakMcr = 0, ownZj = 0;
};
SignRead ReadAgainst(double mcr, double mcrOtherZj, float peak, float moment) {
    if (moment == peak || moment == 0 || peak == 0) return {mcr, 1.0};
    SignRead r{mcr, std::fabs(static_cast<double>(moment) / peak), mcr};
    if (mcrOtherZj > 0 && mcrOtherZj < mcr) r.ownZj = mcr = mcrOtherZj;
    r.mcr = vb::Finite(mcr * r.ratio);
    return r;
}

// The whole member's Mcr against `moment`, where the member's largest moment is `peak`
// (MomentSignReading); without one, or where the moment is the peak, CriticalMoment's.
void SignCriticalMoment(Model& m, float peak, float moment) {
    auto& a = m.analysis;
    if (moment == peak || moment == 0 || peak == 0) {
        CriticalMoment(m);
        return;
    }
    // The closed form picks zj (and the plates their modulus) by the sign of MyEdGov.
    const auto criticalAt = [&m, &a, peak](float signed_) {
        a.MyEdGov = signed_;
        CriticalMoment(m);
        a.MyEdGov = peak;
    };
    const McrRule rule = TypeRules(m.profile.ProfileType).mcr;
    if (StressMcr(rule)) {
        criticalAt(moment);
        return;
    }
    // One critical factor for the diagram: its Mcr at the largest moment, with the zj of that
    // moment's sign and its bounds, over that moment. Where no energy solution bounds the
    // other sign's reading, that takes the closed form with its own zj where that is lower.
    auto& d = m.design;
    double otherZj = 0;
    // What the reading with the other zj rests on, for its line.
    McrRoute route = McrRoute::ClosedForm;
    float factor = 0;
    double closedForm = 0;
    if (rule == McrRule::MonoSymmetricI && !OneCriticalFactorForBothSigns(m)) {
        criticalAt(moment);
        otherZj = d.SegmentMcr[0];
        route = d.McrEnergyMember;
        factor = d.McrBoundFactor;
        closedForm = route == McrRoute::ClosedForm ? 0 : d.McrClosedForm;
    }
    criticalAt(peak);
    // The floor between forks matters only where the other zj's closed form is taken.
    if (otherZj > 0 && otherZj < d.SegmentMcr[0] && FloorAtForks(m)) {
        a.MyEdGov = peak;
        const double floor = McrWithFactor(m, 1.0f);
        if (floor > otherZj) {
            if (closedForm == 0) closedForm = otherZj;
            route = McrRoute::OtherFactor;
            factor = 1;
            otherZj = floor;
        }
    }
    const SignRead r = ReadAgainst(d.SegmentMcr[0], otherZj, peak, moment);
    d.SegmentMcr[0] = d.McrSegment = r.mcr;
    d.McrSignRatio = r.ratio;
    d.McrPeak = r.peakMcr;
    d.McrSignOwnZj = r.ownZj;
    const bool ownZj = r.ownZj > 0;
    d.McrSignOwnZjRoute = ownZj ? route : McrRoute::ClosedForm;
    d.McrSignOwnZjFactor = ownZj ? factor : 0;
    d.McrSignOwnZjClosedForm = ownZj ? closedForm : 0;
}

// What the load level did in the governing segment (the stretch `s`, closed form `closedForm`,
// the energy solution with the load level `withLevel`), against the same loads at the shear
// centre; a raise above the closed form is not counted.
void ShearCentreEffect(Model& m, Stretch s, double closedForm, double withLevel) {
    auto& d = m.design;
    const double atCentre = SegmentLoadLevelMcr(m, s, true);
    if (atCentre > 0) {
        d.McrShearCentre = std::min(closedForm, atCentre);
        d.LoadLevelSign = static_cast<int16_t>(LoadLevelSignOf(withLevel, atCentre));
        d.LoadLevelNotCounted = d.LoadLevelSign > 0 && d.Mcr <= d.McrShearCentre;
    }
}

// The load level of the governing segment (the stretch `s`, closed form `closedForm`, its
// load-level solution `level`), which only the texts read: the loads inside it as the energy
// solution takes them (each with its own direction), LoadLevelUsed, and what it did
// (ShearCentreEffect). A load-level solution left unsolved above the closed form decided no
// Mcr and is solved here for these texts only.
void GoverningLoadLevel(Model& m, Stretch s, double closedForm, const LoadLevelSolution& level) {
    auto& d = m.design;
    const TransverseLoad load = TransverseLoadBetween(m, s, false);
    d.LoadSense = static_cast<int16_t>(load.sense);
    d.LoadBothWays = load.bothWays;
    const double withLevel = level.unsolved ? SegmentLoadLevelMcr(m, s) : level.mcr;
    d.LoadLevelUsed = withLevel > 0;
    if (withLevel > 0) ShearCentreEffect(m, s, closedForm, withLevel);
}

// GoverningLoadLevel left for the governing combination (McrSegmentWaiting), on the diagram its
// check read: with the shift moment it carried then, which the check has taken off again.
void FinishSegmentLoadLevel(Model& m) {
    auto& d = m.design;
    std::optional<ShiftMomentScope> shift;
    if (d.McrLoadLevelShift != 0) shift.emplace(m, Axis::y, d.McrLoadLevelShift);
    // The governing segment's closed form is McrClosedForm, kept with it.
    GoverningLoadLevel(m, SegmentStretch(m.member.LtbGoverningIndex, d.LateralRestraintCountUsed), d.McrClosedForm,
                       {d.McrLoadLevelPending, d.McrSegmentWaiting == 2});
}

// One segment's lateral-torsional buckling values, kept until the governing one is known
// (every field is set for each segment the member has; C1, C3 and Mcr are the design record's
// SegmentC1, SegmentC3 and SegmentMcr).
struct SegmentResult {
    Stretch stretch;
    double ir;         // |My,Ed| / (chi_LT,mod My,Rk/gammaM1)
    float mDesign;     // kNm, signed
    float resistance;  // My,Rk/gammaM1 of the side the moment compresses, kNm
    double tableC1, closedForm;
    LoadLevelSolution level;  // the load-level solution under the closed form
    double signRatio;  // McrSignRatio of the segment
    double peakMcr, ownZj;  // McrPeak and McrSignOwnZj of the segment
    double liftedOwnZj;     // the closed form with its own zj that the floor at forks lifted (else 0)
    bool bent;
    bool wagnerBound;  // Mcr is the energy solution of the segment (SegmentEnergyBound)
    float kc, fMod, lambdaLT;
    double chiLTmod, chiLT;
};

// Segment `s` (its factors `f`, design moment mDesign and Mcr `mcr`, N mm; its diagram read by `moments`;
// forksMcr() its Mcr between forks where FloorAtForks, else 0) read for the sign of a
// MomentSignReading: returns the segment's moment of that sign (0 where
// it has none) and turns mcr and s.signRatio into that moment's.
template <class ForksMcr>
float ReadSegmentSign(const Model& m, McrRule rule, bool bends, SegmentResult& s, const EndMomentFactors& f,
                      float mDesign, const LtbMomentReader& moments, ForksMcr forksMcr, double& mcr) {
    const float mRead = SegmentMomentRead(m, bends, s.stretch, mDesign, moments);
    if (mRead == mDesign) return mRead;
    if (StressMcr(rule)) {
        mcr = SegmentCriticalMoment(m, f.C1, f.C3, mRead);
        return mRead;
    }
    const bool ownZj = rule == McrRule::MonoSymmetricI && !OneCriticalFactorForBothSigns(m);
    double otherZj = ownZj ? SegmentCriticalMoment(m, f.C1, f.C3, mRead) : 0.0;
    double lifted = 0;
    if (otherZj > 0 && otherZj < mcr) {
        const double floor = forksMcr();
        if (floor > otherZj) lifted = std::exchange(otherZj, floor);
    }
    const SignRead r = ReadAgainst(mcr, otherZj, mDesign, mRead);
    mcr = r.mcr;
    s.signRatio = r.ratio;
    s.peakMcr = r.peakMcr;
    s.ownZj = r.ownZj;
    s.liftedOwnZj = r.ownZj > 0 ? lifted : 0;
    return mRead;
}

// The segment's energy bound (`energy`, SegmentEnergyBound) below `mcr` (its ceiling), where
// `level` is its load-level solution under the closed form and mcr at most that solution. Between
// forks (k >= 1) the bound is the fork-supported beam of the buckling length with the
// stretch's diagram and its loads at their level: the load-level solution's very problem (the
// same diagram, length, height and Wagner term), which gives the same factor to the bit or,
// under a ceiling it lies above, 0. So where that solution was taken (mcr is at most it) or
// left unsolved under this ceiling, the bound does not lie below mcr, and it is not solved
// again; only where the load level does no work does it bound anything.
double BoundBelow(const Model& m, StretchSolutions& energy, double mcr, const LoadLevelSolution& level) {
    if (m.member.LtbLengthFactor >= 1 && (level.unsolved || level.mcr > 0)) return 0;
    return energy.Bound(mcr);
}

// The Mcr of the segment whose energy solutions are `energy` between forks (k = 1) with the
// factors `forks` read there, bounded as at its own factor; the model is left as it was.
double SegmentMcrAtForks(Model& m, StretchSolutions& energy, const EndMomentFactors& forks, float mDesign) {
    auto& d = m.design;
    const float k = m.member.LtbLengthFactor, length = d.LtbLength;
    m.member.LtbLengthFactor = 1;
    d.LtbLength = vb::ToSingle(static_cast<double>(m.member.MemberLength) / (d.LateralRestraintCountUsed + 1));
    double mcr = SegmentCriticalMoment(m, forks.C1, forks.C3, mDesign);
    // Only a solution or bound below mcr acts: mcr is its ceiling.
    const LoadLevelSolution level = energy.LoadLevel(mcr);
    if (level.mcr > 0) mcr = std::min(mcr, level.mcr);
    if (const double bound = BoundBelow(m, energy, mcr, level); bound > 0) mcr = std::min(mcr, bound);
    m.member.LtbLengthFactor = k;
    d.LtbLength = length;
    return mcr;
}

// CalcLtb reading the moments of `sign`, the member's largest moment being `peak`; returns
// |My,Ed|/(chi_LT My,Rd) of that sign.
double LtbRatioOfSign(Model& m, float peak, int sign) {
    const MomentSignReading reading(sign);
    m.analysis.MyEdGov = peak;
    CalcLtb(m);
    const DesignValues& d = m.design;
    return std::fabs(vb::Div(m.analysis.MyEdGov, d.ChiLTmod * d.MyRdLT, "Lateral-torsional buckling resistance is 0. "));
}

// Whether two values of segments differ by rounding only.
bool Alike(double a, double b, double tolerance) {
    return std::fabs(a - b) <= tolerance * std::max(std::fabs(a), std::fabs(b));
}

// The segment that governs: the one with the largest utilisation `best`. Segments whose
// utilisations differ by rounding only govern alike (both sides of a restraint at the peak
// moment with chi_LT = 1, a segment and its mirror image), and rounding must not choose among
// them: the one with the lowest chi_LT,mod governs, then the one with the lowest Mcr, nearest
// to buckling, and only of segments alike in these too the later one. The rule reads the
// segments' values and not their order, so a member and its mirror image show the same
// segment's C1, kc and Mcr.
int GoverningSegment(const std::array<SegmentResult, 7>& segments, const std::array<double, 7>& mcr, int n,
                     double best) {
    constexpr double kSameValue = 1e-4;
    const double tie = best * (1 - 1e-6);
    int g = -1;
    for (int i = 0; i <= n; ++i) {
        const SegmentResult& s = segments[static_cast<size_t>(i)];
        if (!(s.ir >= tie)) continue;
        if (g >= 0) {
            const SegmentResult& held = segments[static_cast<size_t>(g)];
            if (!Alike(s.chiLTmod, held.chiLTmod, kSameValue)) {
                if (s.chiLTmod > held.chiLTmod) continue;
            } else if (!Alike(mcr[size_t(i)], mcr[size_t(g)], kSameValue) && mcr[size_t(i)] > mcr[size_t(g)]) {
                continue;
            }
        }
        g = i;
    }
    return g < 0 ? n : g;  // no utilisation is a number: the calculation's checks report it
}

// chi_LT,mod for the interaction's My term, which takes the member's largest moment: that of
// the segment carrying it (of two sharing it at a restraint, the more utilised). Where another
// segment, `g`, governs lateral-torsional buckling (a smaller moment, a lower chi_LT,mod), that
// chi is lowered by the ratio of the two segments' utilisations, so that the term reads the
// governing segment's utilisation `best`; pairing the largest moment with the governing
// segment's own chi_LT,mod would join a moment and a buckling length that do not meet, and a
// member whose ends are held less could then show the smaller utilisation as another segment
// comes to govern.
double MemberSegmentChi(const std::array<SegmentResult, 7>& segments, int n, int g, double best) {
    int carrying = g;
    float largest = std::fabs(segments[static_cast<size_t>(g)].mDesign);
    for (int i = 0; i <= n; ++i) {
        const float moment = std::fabs(segments[static_cast<size_t>(i)].mDesign);
        if (moment > largest || (moment == largest && segments[static_cast<size_t>(i)].ir >
                                                          segments[static_cast<size_t>(carrying)].ir)) {
            carrying = i;
            largest = moment;
        }
    }
    const SegmentResult& c = segments[static_cast<size_t>(carrying)];
    if (carrying == g || !(best > 0)) return segments[static_cast<size_t>(g)].chiLTmod;
    return c.chiLTmod * c.ir / best;
}

}  // namespace

Stretch SegmentStretch(int i, int n) {
    vb::CheckIndex(n, 0, 6, "Lateral restraints must be 0 to 6. ");
    vb::CheckIndex(i, 0, n, "Segment out of range. ");
    return {static_cast<double>(i) / (n + 1), static_cast<double>(i + 1) / (n + 1)};
}

SegmentMoments SegmentMomentsOf(const Model& m, Stretch s) { return SegmentMomentsOf(m, s, LtbMomentReader(m)); }

SegmentMoments SegmentMomentsOf(const Model& m, Stretch s, const LtbMomentReader& moments) {
    const bool bends = moments.Bends();
    const std::array<float, 2> ends = EndMoments(bends, s, moments);
    SegmentMoments sm;
    sm.start = ends[0];
    sm.end = ends[1];
    const float mLarge = std::fabs(sm.end) > std::fabs(sm.start) ? sm.end : sm.start;
    const float mSmall = std::fabs(sm.end) > std::fabs(sm.start) ? sm.start : sm.end;
    sm.psi = mLarge == 0 ? 0.0 : static_cast<double>(mSmall) / mLarge;
    // The segment's design moment is the largest |My| anywhere in it. When that lies inside the
    // segment the end moments do not describe the diagram, and their ratio could give a C1 far
    // above the true one; uniform moment (psi = 1) is the safe side. The diagram is curved where
    // it leaves the chord between the end moments by more than 1 % of that moment.
    sm.design = mLarge;
    double offChord = 0;
    const double width = s.to - s.from;
    EachMomentBetween(m, bends, s, ends, moments, [&](double xl, float v, bool exact) {
        if (LargerMoment(v, exact, sm.design)) {
            sm.design = v;
            sm.psi = 1.0;
        }
        const double chord = sm.start + (static_cast<double>(sm.end) - sm.start) * (xl - s.from) / width;
        offChord = std::max(offChord, std::fabs(v - chord));
    });
    sm.curved = sm.design != 0 && offChord > 0.01 * std::fabs(sm.design);
    return sm;
}

float SegmentDesignMoment(const Model& m, Stretch s, const LtbMomentReader& moments) {
    const bool bends = moments.Bends();
    const std::array<float, 2> ends = EndMoments(bends, s, moments);
    float design = std::fabs(ends[1]) > std::fabs(ends[0]) ? ends[1] : ends[0];
    EachMomentBetween(m, bends, s, ends, moments, [&](double, float v, bool exact) {
        if (LargerMoment(v, exact, design)) design = v;
    });
    return design;
}

MomentSignReading::MomentSignReading(int sign) { readSign = sign; }
MomentSignReading::~MomentSignReading() { readSign = 0; }

int MomentSignRead() { return readSign; }

int BucklingMomentSign(const Model& m) { return StressMcr(TypeRules(m.profile.ProfileType).mcr) ? -1 : 0; }

std::string NoBucklingMomentText(const Model& m) {
    const int sign = BucklingMomentSign(m);
    if (sign == 0 || SignedExtreme(m, sign) != 0) return {};
    return "No lateral-torsional buckling: no hogging moment compresses the stiffener's free edge";
}

MomentSigns MomentSignsToRead(const Model& m) {
    if (const int only = BucklingMomentSign(m)) return {1, {only, 0}};
    if (!HasTwoSides(m)) return {};
    const int first = m.analysis.MyEdGov < 0 ? -1 : 1;
    if (!(SignedExtreme(m, -first) * -first > 0)) return {};
    return {2, {first, -first}};
}

double SignedExtreme(const Model& m, int sign) {
    const float gov = m.analysis.MyEdGov;
    if (sign * gov > 0) return gov;
    const LtbMomentReader moments(m);
    return moments.Bends() ? LargestOfSignBetween(m, true, Stretch{0, 1}, sign, moments) : 0.0;
}

void NameGoverningSign(std::array<std::string, 5>& line, int sign) {
    if (sign == 0) return;
    if (line[4].empty()) return;
    line[4] += sign > 0 ? "; sagging governs" : "; hogging governs";
}

ShearCentreDeferral::ShearCentreDeferral() { ++deferShearCentre; }
ShearCentreDeferral::~ShearCentreDeferral() { --deferShearCentre; }

bool ShearCentreDeferred(const Model& m) { return deferShearCentre > 0 && m.design.ShiftMy == 0; }

void FinishShearCentre(Model& m) {
    auto& d = m.design;
    const bool segment = d.McrSegmentWaiting != 0;
    if (!(d.McrLoadLevelPending > 0) && !segment) return;
    if (segment)
        FinishSegmentLoadLevel(m);
    else
        FinishMemberShearCentre(m);
    d.McrLoadLevelPending = 0;
    d.McrSegmentWaiting = 0;
    d.McrLoadLevelShift = 0;
    WriteLoadEffect(m);
    // The segment's basis names which way its loads act.
    if (segment) WriteMcrBasis(m);
}

void CalcLtb(Model& m) {
    m.design.McrSignRatio = 1;
    m.design.McrPeak = m.design.McrSignOwnZj = m.design.McrSignOwnZjClosedForm = 0;
    m.design.McrSignOwnZjRoute = McrRoute::ClosedForm;
    m.design.McrSignOwnZjFactor = 0;
    m.design.LtbMomentSign = static_cast<int16_t>(readSign);
    if (WholeMemberPath(m)) {
        const float peak = m.analysis.MyEdGov;
        const float moment = readSign == 0 ? peak : static_cast<float>(SignedExtreme(m, readSign));
        MomentFactors(m);
        SignCriticalMoment(m, peak, moment);
        m.analysis.MyEdGov = moment;
        ReductionFactor(m, moment);
        FormatLtbResult(m);
    } else {
        CalcLtbSegments(m);
    }
}

int CalcLtbEachSign(Model& m) {
    const MomentSigns signs = MomentSignsToRead(m);
    const float peak = m.analysis.MyEdGov;
    if (signs.count == 1) {
        if (signs.sign[0] == 0)
            CalcLtb(m);
        else
            LtbRatioOfSign(m, peak, signs.sign[0]);
        return 0;
    }
    const double first = LtbRatioOfSign(m, peak, signs.sign[0]);
    if (LtbRatioOfSign(m, peak, signs.sign[1]) > first) return signs.sign[1];
    LtbRatioOfSign(m, peak, signs.sign[0]);
    return signs.sign[0];
}

namespace {

// Segment i of the n + 1 between restraints into `s` (its stretch, moments, factors, Mcr and
// utilisation s.ir), its C1, C3 and Mcr into the design record, `moments` the diagram read
// once for every segment.
void ReadSegment(Model& m, const LtbMomentReader& moments, int i, int n, SegmentResult& s) {
    const double k = m.member.LtbLengthFactor;
    auto& d = m.design;
    const ProfileTypeRules& rules = TypeRules(m.profile.ProfileType);
    const bool twoSides = rules.twoSidedMyResistance;
    const bool bends = moments.Bends();
    s.stretch = SegmentStretch(i, n);
    const SegmentMoments sm = SegmentMomentsOf(m, s.stretch, moments);
    const float m1 = sm.start, m2 = sm.end, mDesign = sm.design;
    const double psi = sm.psi;

    const double psiF =
        (static_cast<double>(m1) + m2) / 2 > 0 ? m.props.PsiFlangeTop : static_cast<double>(m.props.PsiFlangeBot);
    EndMomentFactors f = EndMomentTable(psi, psiF, k);
    const double tableC1 = f.C1;
    // The table holds straight diagrams between end moments. A load inside the segment
    // bends its diagram, and a diagram rising along a parabola from zero to its peak (a
    // uniform load with a restraint at the peak) is far fuller than the straight line of
    // the same end moments: its C1 is about 1.3, not 1.77. The closed form for the
    // segment's own diagram caps the table value there.
    const bool curved = sm.curved;
    const std::array<double, 5> quarters = curved ? QuarterPoints(m, s.stretch, m1, m2, moments) : std::array<double, 5>{};
    auto shapeC1At = [&](double factor, double table) {
        return curved ? std::min(table, GeneralShapeC1(mDesign, quarters, factor)) : table;
    };
    f.C1 = shapeC1At(k, f.C1);
    const double shapeC1 = f.C1;
    f.C1 = ShiftMomentC1(m, f.C1);
    // kc describes the segment's diagram, whatever holds its ends: its C1 read as between
    // forks (k = 1).
    const double c1Forks = k == 1 ? f.C1 : ShiftMomentC1(m, shapeC1At(1, EndMomentTable(psi, psiF, 1).C1));
    d.SegmentC1[static_cast<size_t>(i)] = f.C1;
    d.SegmentC3[static_cast<size_t>(i)] = f.C3;
    double mcr = SegmentCriticalMoment(m, f.C1, f.C3, mDesign);
    const double closedForm = mcr;
    // The closed form has no load-level term: a load inside the segment above the shear
    // centre lowers Mcr (about 10 % on the top flange of a rolled I), below it raises it.
    // The energy solution of the segment's own diagram and loads may only lower it: the
    // closed form is its ceiling. Above that it decides nothing but the governing
    // segment's texts, and is left unsolved (GoverningLoadLevel).
    // Its diagram read once for all its solutions, from the loads and diagram in hand.
    StretchSolutions energy(m, s.stretch, moments, mDesign);
    s.level = energy.LoadLevel(closedForm);
    if (s.level.mcr > 0) mcr = std::min(mcr, s.level.mcr);
    // The closed form of a diagram the end-moment table was not made for, and the
    // single-symmetric I's with its Wagner term, may lie above the energy solution of the
    // segment's own diagram and loads, which bounds it.
    // Only a bound below mcr acts (nothing else of it is kept): mcr is its ceiling.
    const double boundMcr = BoundBelow(m, energy, mcr, s.level);
    s.wagnerBound = boundMcr > 0 && boundMcr < mcr;
    if (s.wagnerBound) mcr = boundMcr;
    // The moment of the sign read (MomentSignReading), else the design moment.
    float mRead = mDesign;
    s.signRatio = 1;
    s.peakMcr = s.ownZj = s.liftedOwnZj = 0;
    if (readSign != 0) {
        const auto forksMcr = [&] {
            const EndMomentFactors forks{c1Forks, EndMomentTable(psi, psiF, 1).C3};
            return FloorAtForks(m) ? SegmentMcrAtForks(m, energy, forks, mDesign) : 0.0;
        };
        mRead = ReadSegmentSign(m, rules.mcr, bends, s, f, mDesign, moments, forksMcr, mcr);
    }
    d.SegmentMcr[static_cast<size_t>(i)] = mcr;
    d.McrSegment = d.SegmentMcr[static_cast<size_t>(i)];
    d.Kc = vb::ToSingle(vb::Div(1.0, vb::Sqr(c1Forks)));

    const float mSide = mRead != 0 ? mRead : mDesign;  // a segment without the sign read keeps its own
    ReductionFactor(m, mSide);

    s.resistance = vb::ToSingle(twoSides ? (mSide > 0 ? d.MyRkM1Bot : d.MyRkM1Top) : d.MyRkM1);
    s.ir = std::fabs(vb::Div(mRead, d.ChiLTmod * s.resistance, "Lateral-torsional buckling resistance is 0. "));
    s.mDesign = mRead;
    s.tableC1 = tableC1;
    // What that Mcr rests on, for the windows that explain it.
    s.bent = shapeC1 < tableC1 && f.C1 == shapeC1;
    s.closedForm = closedForm;
    s.kc = d.Kc;
    s.fMod = d.FMod;
    s.lambdaLT = d.LambdaLT;
    s.chiLTmod = d.ChiLTmod;
    s.chiLT = d.ChiLT;
}

// The governing segment g of the n + 1 read (their largest utilisation `best`) into the design
// record, and its load level's effect (or what it waits for).
void TakeGoverningSegment(Model& m, const std::array<SegmentResult, 7>& segments, int n, int g, double best) {
    auto& d = m.design;
    const SegmentResult& gov = segments[static_cast<size_t>(g)];
    d.ChiLTmodMember = MemberSegmentChi(segments, n, g, best);
    m.analysis.MyEdGov = gov.mDesign;
    d.MyRdLT = gov.resistance;
    d.C1 = d.SegmentC1[static_cast<size_t>(g)];
    d.C3 = d.SegmentC3[static_cast<size_t>(g)];
    m.member.LtbGoverningIndex = static_cast<int16_t>(g);
    d.Mcr = d.SegmentMcr[static_cast<size_t>(g)];
    d.McrTableC1 = gov.tableC1;
    d.McrBentSegment = gov.bent;
    d.McrClosedForm = gov.closedForm;
    d.McrSignRatio = gov.signRatio;
    d.McrPeak = gov.peakMcr;
    d.McrSignOwnZj = gov.ownZj;
    d.McrSignOwnZjClosedForm = gov.liftedOwnZj;
    d.McrSignOwnZjRoute = gov.liftedOwnZj > 0 ? McrRoute::OtherFactor : McrRoute::ClosedForm;
    d.McrSignOwnZjFactor = gov.liftedOwnZj > 0 ? 1.0f : 0.0f;
    d.McrLoadLevel = !gov.wagnerBound && (gov.signRatio != 1 ? gov.peakMcr : d.Mcr) < gov.closedForm;

    // The load level of the governing segment: the loads inside it, as the energy solution
    // takes them (each with its own direction); with loads the whole member carries only.
    // What it did is the energy solution's against the same loads at the shear centre; a
    // raise above the closed form is not counted.
    d.McrEnergyMember = gov.wagnerBound ? McrRoute::EnergyBound : McrRoute::ClosedForm;
    d.LoadLevelSign = 0;
    d.LoadLevelNotCounted = 0;
    d.McrShearCentre = d.Mcr;
    d.McrLoadLevelPending = 0;
    d.McrSegmentWaiting = 0;
    d.McrLoadLevelShift = 0;
    if (LtbTakesLoadShape(m.loads, m.member)) {
        if (deferShearCentre > 0) {
            // Only the governing combination's texts read it: it waits for that one.
            d.LoadSense = d.LoadBothWays = 0;
            d.LoadLevelUsed = gov.level.mcr > 0;
            d.McrLoadLevelPending = gov.level.mcr;
            d.McrSegmentWaiting = gov.level.unsolved ? 2 : 1;
            d.McrLoadLevelShift = d.ShiftMy;
        } else {
            GoverningLoadLevel(m, gov.stretch, gov.closedForm, gov.level);
        }
    }
    d.Kc = gov.kc;
    d.FMod = gov.fMod;
    d.LambdaLT = gov.lambdaLT;
    d.ChiLTmod = gov.chiLTmod;
    d.ChiLT = gov.chiLT;

}

}  // namespace

void CalcLtbSegments(Model& m) {
    const int n = m.design.LateralRestraintCountUsed;
    vb::CheckIndex(n, 0, 6, "Lateral restraints must be 0 to 6. ");
    auto& d = m.design;
    d.LtbLength = vb::ToSingle(static_cast<double>(m.member.LtbLengthFactor) * m.member.MemberLength / (n + 1));

    std::array<SegmentResult, 7> segments;
    double best = 0;
    const LtbMomentReader moments(m);  // the diagram of every segment, read once
    for (int i = 0; i <= n; ++i) {
        SegmentResult& s = segments[static_cast<size_t>(i)];
        ReadSegment(m, moments, i, n, s);
        best = std::max(best, s.ir);
    }
    TakeGoverningSegment(m, segments, n, GoverningSegment(segments, d.SegmentMcr, n, best), best);
    FormatSegmentResult(m);
}

void FormatLtbResult(Model& m) {
    auto& d = m.design;
    if (HasTwoSides(m))
        d.MyRdLT = m.analysis.MyEdGov > 0 ? d.MyRkM1Bot : d.MyRkM1Top;
    else if (FindTypeRules(m.profile.ProfileType))
        d.MyRdLT = d.MyRkM1;
    d.Mcr = d.SegmentMcr[0];

    WriteText(m, [ombrd = d.ChiLTmod * d.MyRdLT, za = d.ZaUsed, c1 = d.C1, c2 = d.C2](Model& mm) {
        auto& v = mm.display->vipping;
        vb::FormatTo(v.ombrd, ombrd, "0.0", " kNm");
        v.beampartVisible = false;
        WriteMcrBasis(mm);
        WriteLoadEffect(mm);
        vb::FormatTo(v.iza, za, "#0");
        vb::FormatTo(v.ic1, c1, "0.000");
        vb::FormatTo(v.ic2, c2, "0.000");
        WriteC3Text(mm, v.ic3);
    });
}

void ClearLtbResult(Model& m) {
    ResetToDefaults(m.display->vipping);
}

namespace {

// What the reading of `sign` ("sagging", "hogging") with its own zj rests on, where the sign
// read takes it (McrSignOwnZj): the closed form with that zj, or the route that replaced it,
// named with the value it replaced (on the segment path only the floor at forks replaces
// it). The floor at forks is named as such.
std::string OwnZjBasis(const Model& m, const std::string& sign) {
    const DesignValues& d = m.design;
    const std::string closed = "the closed form with the zj of the " + sign + " moment";
    if (d.McrSignOwnZjClosedForm <= 0) return closed;
    const std::string replaced = vb::Format(d.McrSignOwnZjClosedForm / 1e6, "0.0") + " kNm of " + closed +
                                 " and the factors for k = " + vb::Format(m.member.LtbLengthFactor, "0.00##");
    const float factor = d.McrSignOwnZjFactor;
    const std::string part = d.LateralRestraintCountUsed > 0 ? "segment" : "member";
    switch (d.McrSignOwnZjRoute) {
    case McrRoute::OtherFactor:
        if (factor == 1)
            return "the floor at forks, the Mcr of the same " + part + " between forks (k = 1), whose ends are held less, above the " +
                   replaced;
        return "the Mcr of the same member with k = " + vb::Format(factor, "0.00") + ", whose ends are held " +
               (factor > m.member.LtbLengthFactor ? "less, above the " : "more, below the ") + replaced;
    case McrRoute::BetweenFactors:
        return "the Mcr of the same member between k = " + vb::Format(factor, "0.00") + " and " +
               vb::Format(factor + 0.01f, "0.00") + " in proportion to k, against the " + replaced;
    case McrRoute::EnergyBound:
        return "the energy solution of the member with its loads at their level and the Wagner term, below the " + replaced;
    case McrRoute::LevelRatio:
    case McrRoute::HeldEndsLevelRatio:
        return "the " + replaced + " at the shear centre times the load level's ratio of energy solutions";
    default:
        return "the energy solution of the member with each load at its own place and direction, against the " + replaced;
    }
}

// The line of a sign's reading: the critical factor of the whole diagram (its Mcr at its
// largest moment, or the closed form with the zj of the sign read where that is lower and no
// energy solution bounds it, or the floor at forks that lifted that closed form, each named
// as what it is) times that sign's largest moment over the largest. The operands
// take the fewest decimals (one at least, twelve at most) whose product shows as the result does.
std::string SignReadingLine(const Model& m) {
    const DesignValues& d = m.design;
    const double moment = std::fabs(m.analysis.MyEdGov), peak = moment / d.McrSignRatio;
    const double factorMcr = (d.McrSignOwnZj > 0 ? d.McrSignOwnZj : d.McrPeak) / 1e6;
    const std::string sign = m.analysis.MyEdGov > 0 ? "sagging" : "hogging";
    const std::string result = vb::Format(d.Mcr / 1e6, "0.0");
    std::string pattern = "0.0", mcrText, momentText, peakText;
    for (int decimals = 1; decimals <= 12; ++decimals, pattern += "0") {
        mcrText = vb::Format(factorMcr, pattern);
        momentText = vb::Format(moment, pattern);
        peakText = vb::Format(peak, pattern);
        // The values shown, read back with the separator they are shown with.
        const char sep = vb::DecimalSeparator();
        const double shownMcr = std::stod(vb::Format(factorMcr, pattern, '.')), shownMoment = std::stod(vb::Format(moment, pattern, '.'));
        const double divisor = std::stod(vb::Format(peak, pattern, '.'));
        if (divisor != 0 && vb::Format(shownMcr * shownMoment / divisor, "0.0", sep) == result) break;
    }
    const std::string basis =
        d.McrSignOwnZj > 0 ? OwnZjBasis(m, sign) + ", lower than the whole diagram's Mcr at its largest moment (" +
                                 vb::Format(d.McrPeak / 1e6, "0.0") + " kNm), read against its " + sign + " moment"
                           : "the critical factor of the whole diagram, its Mcr at its largest moment, read against its " +
                                 sign + " moment";
    return "Mcr = " + mcrText + " kNm x " + momentText + "/" + peakText + " = " + result + " kNm: " + basis;
}

// Whether transverse loads enter the energy solution of the governing stretch: end moments
// alone put none on the member.
bool LoadsEnter(const Model& m) {
    const DesignValues& d = m.design;
    return LtbTakesLoadShape(m.loads, m.member) && (d.LoadSense != 0 || d.LoadBothWays != 0);
}

// The moment factors that enter the closed form with the load level: C1 always; C2 where a
// load acts at a height off the shear centre (the whole member's closed form only: the
// segments' has no load-level term; loads of both directions off a cantilever take none);
// C3 with the zj of the single-symmetric section's compressed flange.
std::string ClosedFormFactors(const Model& m) {
    const DesignValues& d = m.design;
    const bool bothWaysCantilever = d.LoadBothWays != 0 && m.member.SupportCase == 4;
    const bool c2 = WholeMemberPath(m) && d.Zg != 0 && (d.LoadSense != 0 || bothWaysCantilever);
    const double zj = m.analysis.MyEdGov > 0 ? m.props.ZjTop : m.props.ZjBot;
    const bool c3 = TypeRules(m.profile.ProfileType).mcr == McrRule::MonoSymmetricI && zj != 0;
    if (c2 && c3) return "C1, C2 and C3";
    if (c2) return "C1 and C2";
    if (c3) return "C1 and C3";
    return "C1";
}

// The energy solution that bounds Mcr, named with what enters it: the ends held where k is
// below 1, the loads at their level where there are any, the Wagner term of the
// single-symmetric section.
std::string EnergySolutionName(const Model& m) {
    std::string name = std::string("the energy solution of the ") +
                       (m.design.LateralRestraintCountUsed > 0 ? "segment" : "member");
    const bool held = m.member.LtbLengthFactor < 1;
    if (held) name += " with both ends held against lateral bending and warping";
    const bool loads = LoadsEnter(m), wagner = TypeRules(m.profile.ProfileType).mcr == McrRule::MonoSymmetricI;
    if (!loads && !wagner) return name;
    name += held ? ", with " : " with ";
    if (loads) name += "its loads at their level";
    if (loads && wagner) name += " and ";
    if (wagner) name += "the Wagner term of the single-symmetric section";
    return name;
}

}  // namespace

std::vector<std::string> McrBasisLines(const Model& m) {
    const DesignValues& d = m.design;
    std::vector<std::string> lines;
    // The plates with a stiffener: the stiffener's torsional buckling stress, no moment factor,
    // read against the largest hogging moment, the only one that compresses its free edge.
    const McrRule rule = TypeRules(m.profile.ProfileType).mcr;
    if (StressMcr(rule)) {
        if (const std::string none = NoBucklingMomentText(m); !none.empty()) return {none};
        lines.push_back("The largest hogging moment, the one that compresses the stiffener's free edge");
        const bool plate = m.analysis.MyEdGov > 0;
        const double w = StiffenerModulus(m.props, m.analysis.MyEdGov);
        if (d.Mcr > 0 && w > 0) {
            // The stress (N/mm2) times the modulus (mm3) in kNm, shown as they give the result.
            const auto shown = ProductValues({{d.Mcr / w, 1}, {w, 3, true}}, 1e-6, d.Mcr / 1e6, 1);
            lines.push_back("Mcr = sigma,cr x " + StiffenerModulusName(m, plate) + " = " + shown[0] + " N/mm2 x " +
                            shown[1] + " mm3 = " + vb::Format(d.Mcr / 1e6, "0.0") +
                            " kNm: the torsional buckling stress of the stiffener, no C1");
        }
        return lines;
    }
    if (d.LtbMomentSign != 0)
        lines.push_back(std::string("Moments of both signs, each with its own resistance, modulus and Mcr: the ") +
                        (d.LtbMomentSign > 0 ? "sagging" : "hogging") + " moment governs");
    // The diagram's own Mcr, at its largest moment, where it is read against a moment of the
    // other sign.
    const double mcrPeak = d.McrSignRatio != 1 ? d.McrPeak : d.Mcr;
    if (d.McrBentSegment != 0)
        lines.push_back("C1 = " + vb::Format(d.C1, "0.000") +
                        ": closed form for the segment's own moment diagram, which a load inside it bends "
                        "(the end-moment table gives " +
                        vb::Format(d.McrTableC1, "0.000") + ")");
    if (d.McrEnergyMember == McrRoute::OtherFactor && d.McrClosedForm > 0)
        lines.push_back("Mcr = " + vb::Format(mcrPeak / 1e6, "0.0") + " kNm: that of the same member with k " +
                        (JustAboveOfferedFactor(d.McrBoundFactor) ? "just above " : "= ") +
                        vb::Format(d.McrBoundFactor, "0.00") + ", whose ends are held " +
                        (d.McrBoundFactor > m.member.LtbLengthFactor ? "less" : "more") +
                        (mcrPeak > d.McrClosedForm ? ", above the " : ", below the ") +
                        vb::Format(d.McrClosedForm / 1e6, "0.0") + " kNm that the factors for k = " +
                        vb::Format(m.member.LtbLengthFactor, "0.00") + " give");
    if (d.McrEnergyMember == McrRoute::EnergyBound && d.McrClosedForm > 0) {
        const std::string route =
            d.McrCapRoute == McrRoute::LevelRatio || d.McrCapRoute == McrRoute::HeldEndsLevelRatio
                ? "of the closed form at the shear centre times the load level's ratio of energy solutions"
            : d.McrCapRoute == McrRoute::RaiseNotCounted ? "of the closed form at the shear centre (a raise by the load level not counted)"
                                                         : "of the closed form with " + ClosedFormFactors(m);
        lines.push_back("Mcr = " + vb::Format(mcrPeak / 1e6, "0.0") + " kNm: " + EnergySolutionName(m) + ", below the " +
                        vb::Format(d.McrClosedForm / 1e6, "0.0") + " kNm " + route);
    }
    if (d.McrEnergyMember == McrRoute::BetweenFactors && d.McrClosedForm > 0)
        lines.push_back("Mcr = " + vb::Format(mcrPeak / 1e6, "0.0") + " kNm: between the " +
                        vb::Format(d.McrBoundLow / 1e6, "0.0") + " kNm of the same member with k = " +
                        vb::Format(d.McrBoundFactor, "0.00") + " and the " + vb::Format(d.McrBoundHigh / 1e6, "0.0") +
                        " kNm with k = " + vb::Format(d.McrBoundFactor + 0.01f, "0.00") +
                        ", in proportion to k; the factors for k = " + vb::Format(m.member.LtbLengthFactor, "0.00##") +
                        " give " + vb::Format(d.McrClosedForm / 1e6, "0.0") + " kNm");
    if (d.McrLoadLevel != 0 && d.McrClosedForm > 0) {
        const double ratio = mcrPeak / d.McrClosedForm;
        const double zg = LoadLevelHeights(m).zg;
        const std::string way = d.LoadBothWays != 0
                                    ? "loads acting both ways"
                                    : std::string("acting ") + (d.LoadSense < 0 ? "upward" : "downward");
        const char* basis =
            d.McrEnergyMember == McrRoute::ClosedForm ? ", by the energy solution of the segment"
            : d.McrEnergyMember == McrRoute::EnergySolution
                ? ", by the energy solution of the member with each load at its own place and direction"
            : d.McrEnergyMember == McrRoute::HeldEndsEnergySolution
                ? ", by the energy solution of the member with both ends held against lateral bending and "
                  "warping, each load at its own place and direction"
            : d.McrEnergyMember == McrRoute::HeldEndsLevelRatio
                ? ", the ratio by the energy solution of the member with both ends held against lateral "
                  "bending and warping, each load at its own place and direction, against the loads at the "
                  "shear centre"
                : ", the ratio by the energy solution of the member with each load at its own place and "
                  "direction, against the loads at the shear centre";
        const auto shown = ProductValues({{ratio, 4}, {d.McrClosedForm / 1e6, 1}}, 1, mcrPeak / 1e6, 1);
        lines.push_back("Load " + vb::Format(std::fabs(zg), "#0") + (zg >= 0 ? " mm above" : " mm below") +
                        " the shear centre, " + way + ": Mcr = " + shown[0] + " x " + shown[1] +
                        " kNm (closed form) = " +
                        vb::Format(mcrPeak / 1e6, "0.0") + " kNm" + basis + "; C1,eff = " +
                        vb::Format(d.C1 * ratio, "0.0000"));
    }
    if (d.McrSignRatio != 1) lines.push_back(SignReadingLine(m));
    return lines;
}

LoadLevelEffect LoadLevelEffectOf(const Model& m) {
    const DesignValues& d = m.design;
    const McrRule rule = TypeRules(m.profile.ProfileType).mcr;
    if (!LtbTakesLoadShape(m.loads, m.member) || !(d.Mcr > 0)) return {};
    if (rule != McrRule::ThreeFactor && rule != McrRule::MonoSymmetricI) return {};
    const bool segments = d.LateralRestraintCountUsed > 0;
    const LoadHeights lh = LoadLevelHeights(m);
    LoadLevelEffect e;
    const auto distance = [](double z, const char* from) {
        return vb::Format(std::fabs(z), "#0") + (z > 0 ? " mm above " : " mm below ") + from;
    };
    switch (m.member.LoadLevel) {
    case 1: e.where = "load on the top flange"; break;
    case 2: e.where = "load at the centroid"; break;
    case 3: e.where = "load on the bottom flange"; break;
    default: e.where = lh.za == 0 ? "load at the centroid" : "load " + distance(lh.za, "the centroid"); break;
    }
    if (lh.zg == 0) {
        e.where += rule == McrRule::MonoSymmetricI ? ", at the shear centre" : " (the shear centre)";
        e.word = "no effect";
        return e;
    }
    if (rule == McrRule::MonoSymmetricI) e.where += ", " + distance(lh.zg, "the shear centre");
    if (d.LoadSense == 0 && d.LoadBothWays == 0) {
        e.direction = segments ? "no load inside the governing segment" : "no transverse load";
        e.word = "no effect";
        return e;
    }
    if (d.LoadBothWays == 0)
        e.direction = std::string("acting ") + (d.LoadSense > 0 ? "downward" : "upward");
    else if (!segments && m.member.SupportCase == 4)
        e.direction = "loads acting both ways, on a cantilever taken on the safe side";
    else
        e.direction = "loads acting both ways";
    // What the load level did to Mcr against the same loads at the shear centre.
    e.word = d.LoadLevelSign < 0 ? "destabilising" : d.LoadLevelSign > 0 ? "stabilising" : "no effect";
    if (d.LoadLevelNotCounted != 0)
        e.word += d.LoadLevelNotCounted == 2 ? ", not counted with k below 1" : ", not counted between restraints";
    return e;
}

std::string LoadLevelEffectText(const Model& m) { return EffectText(LoadLevelEffectOf(m)); }

std::string SegmentText(int g, int n) {
    const std::string parts = "L/" + std::to_string(n + 1);
    if (g == 0) return "0 - " + parts;
    if (g == n) return std::to_string(n) + parts + " - L";
    return std::to_string(g) + parts + " - " + std::to_string(g + 1) + parts;
}

void FormatSegmentResult(Model& m) {
    const int n = m.design.LateralRestraintCountUsed;
    const int g = m.member.LtbGoverningIndex;
    vb::CheckIndex(g, 0, n, "Governing segment out of range. ");
    const auto& d = m.design;
    WriteText(m, [n, g, ombrd = d.ChiLTmod * d.MyRdLT, c1 = d.C1](Model& mm) {
        auto& v = mm.display->vipping;
        v.beampartVisible = n != 0;
        std::string& text = mm.design.LtbSegmentText[static_cast<size_t>(g)];
        text = SegmentText(g, n);
        vb::AssignText(v.beampart, g == 0 ? " (" : "(", text, ')');

        vb::FormatTo(v.ombrd, ombrd, " 0.0", " kNm");
        vb::FormatTo(v.ic1, c1, "0.000");
        v.ic2 = "N/A";
        WriteC3Text(mm, v.ic3);
        WriteMcrBasis(mm);
        WriteLoadEffect(mm);
    });
}

}  // namespace velkona::CVipping
