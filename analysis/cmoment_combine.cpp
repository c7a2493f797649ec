// Load combinations: every load row from the plane tables, with the factor of its load case.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <type_traits>

#include "analysis/cmoment.h"
#include "analysis/cmoment_internal.h"

namespace velkona::CMoment {

namespace {

// The combined forces along the member in each plane, beyond a double's range.
constexpr const char* kZLoadsCause =
    "Member analysis: the shear force Vz or the moment My is too large to compute: reduce the loads in the z plane. ";
constexpr const char* kYLoadsCause =
    "Member analysis: the shear force Vy or the moment Mz is too large to compute: reduce the loads in the y plane. ";

// Factors of one method: ULS (f) for the design forces, NEd and QEdTotal; SLS (s) for the
// deflection lines; by load case 0 G, 1 Q1, 2 Q2.
struct Factors {
    std::array<double, 3> f{}, s{};
    bool tickedRowsOnly = false;  // "Basic loads": the ticked rows of any case, factor 1
};

// Load case of a row as a factor index, or -1 for a row that no factored method takes.
int CaseIndex(double c) {
    if (c == 0.0) return 0;
    if (c == 1.0) return 1;
    if (c == 2.0) return 2;
    return -1;
}

struct RowFactors {
    bool take = false;
    double f = 0, s = 0;
};

// A row whose case takes neither factor adds only zeros: it is passed over.
RowFactors ForRow(const Factors& fs, double loadCase, bool ticked) {
    if (fs.tickedRowsOnly) return {ticked, 1.0, 1.0};
    const int c = CaseIndex(loadCase);
    if (c < 0) return {};
    const double f = fs.f[static_cast<std::size_t>(c)], s = fs.s[static_cast<std::size_t>(c)];
    return {f != 0 || s != 0, f, s};
}

void Add(float& out, double v) { out = detail::Store(out + v); }

// sum[j] = out[j] + f * in[j], j < n, in the arithmetic of the one-by-one sums below (a
// 32-bit result for a float out, 64 bits for a double); whether every sum is finite.
template <class T>
bool Sums(const std::array<T, 51>& out, double f, const std::array<float, 51>& in, std::size_t n,
          std::array<T, 51>& sum) {
    decltype(detail::NonFiniteBit(T{})) bits = 0;  // the finite test in the same loop, without a branch
    for (std::size_t j = 0; j < n; ++j) {
        sum[j] = static_cast<T>(out[j] + f * in[j]);
        bits |= detail::NonFiniteBit(sum[j]);
    }
    return detail::AllFinite(bits);
}

// The sums of one plane (shear, moment and deflection lines, station shears and moments)
// formed first and stored only when all are in range; false (nothing stored) otherwise.
template <class MSt>
[[gnu::target_clones("avx2", "default")]] bool AddPlaneAtOnce(std::array<float, 51>& v, std::array<float, 51>& mo, std::array<float, 51>& d,
                    std::array<double, 51>& vSt, std::array<MSt, 51>& mSt, const std::array<float, 51>& tV,
                    const std::array<float, 51>& tM, const std::array<float, 51>& tD,
                    const std::array<float, 51>& tVSt, const std::array<float, 51>& tMSt, const RowFactors& rf,
                    std::size_t st) {
    std::array<float, 51> nv, nm, nd;
    std::array<double, 51> nvSt;
    std::array<MSt, 51> nmSt;
    if (!(Sums(v, rf.f, tV, 51, nv) && Sums(mo, rf.f, tM, 51, nm) && Sums(d, rf.s, tD, 51, nd) &&
          Sums(vSt, rf.f, tVSt, st, nvSt) && Sums(mSt, rf.f, tMSt, st, nmSt)))
        return false;
    v = nv, mo = nm, d = nd;
    std::copy_n(nvSt.begin(), st, vSt.begin());
    std::copy_n(nmSt.begin(), st, mSt.begin());
    return true;
}

// AddRow with every sum of the row formed first, so that the loops run without a test per
// value; false (nothing stored) when a sum is out of range.
template <std::size_t Rows>
bool AddRowAtOnce(AnalysisResults& a, const detail::PlaneTables<Rows>& t, std::size_t i, bool zPlane,
                  const RowFactors& rf) {
    const auto st = static_cast<std::size_t>(a.LastStation + 1);
    if (zPlane)
        return AddPlaneAtOnce(a.VzDiagram, a.MyDiagram, a.DeflZ, a.VzEdSt, a.MyEdSt, t.Vz[i], t.My[i], t.Dz[i],
                              t.VzSt[i], t.MySt[i], rf, st);
    return AddPlaneAtOnce(a.VyDiagram, a.MzDiagram, a.DeflY, a.VyEdSt, a.MzEdSt, t.Vy[i], t.Mz[i], t.Dy[i],
                          t.VySt[i], t.MzSt[i], rf, st);
}

// Adds row i of one block of plane tables into the design values. A sum out of range raises
// the fault at the first such value, with the values before it added (AddRowAtOnce first).
template <std::size_t Rows>
void AddRow(AnalysisResults& a, const detail::PlaneTables<Rows>& t, std::size_t i, bool zPlane, const RowFactors& rf) {
    if (AddRowAtOnce(a, t, i, zPlane, rf)) return;
    const int last = a.LastStation;
    if (zPlane) {
        for (std::size_t j = 0; j <= 50; ++j) {
            Add(a.VzDiagram[j], rf.f * t.Vz[i][j]);
            Add(a.MyDiagram[j], rf.f * t.My[i][j]);
            Add(a.DeflZ[j], rf.s * t.Dz[i][j]);
        }
        for (int k = 0; k <= last; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            a.VzEdSt[kk] = vb::Finite(a.VzEdSt[kk] + rf.f * t.VzSt[i][kk], kZLoadsCause);
            a.MyEdSt[kk] = vb::Finite(a.MyEdSt[kk] + rf.f * t.MySt[i][kk], kZLoadsCause);
        }
    } else {
        for (std::size_t j = 0; j <= 50; ++j) {
            Add(a.VyDiagram[j], rf.f * t.Vy[i][j]);
            Add(a.MzDiagram[j], rf.f * t.Mz[i][j]);
            Add(a.DeflY[j], rf.s * t.Dy[i][j]);
        }
        for (int k = 0; k <= last; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            a.VyEdSt[kk] = vb::Finite(a.VyEdSt[kk] + rf.f * t.VySt[i][kk], kYLoadsCause);
            Add(a.MzEdSt[kk], rf.f * t.MzSt[i][kk]);
        }
    }
}

// The side of a step of larger magnitude; on equal magnitudes (to the rounding of the values)
// the larger value, so that a member and its mirror image hold the same.
float LargerSide(float left, float right) {
    const double l = std::fabs(left), r = std::fabs(right), rounding = 1e-6 * std::max(l, r);
    if (r > l + rounding) return right;
    if (l > r + rounding) return left;
    return std::max(left, right);
}

// The sides of a step of `step` at a point whose value holds the side right of the loads
// `heldRight` (the part of the step it already has) and left of the others.
void SetStep(float& point, double heldRight, double step, float& left, float& right) {
    left = detail::Store(point - heldRight);
    right = detail::Store(left + step);
    point = LargerSide(left, right);
}

// The diagrams step at the points where a point load stands (DiagramSteps): the moment diagram
// by the sum of the moments there, the shear diagram by that of the forces, each with its
// factor (factorOf(row)). The moments' solutions leave there the side left of them, the forces'
// the side their own rule gives (DiagramStep::heldRight). Each such point keeps both sides and
// holds the larger; a diagram that no load there steps has the point's value on both sides.
template <class FactorOf>
void StepDiagrams(Model& m, FactorOf factorOf) {
    auto& a = m.analysis;
    const Loads& l = m.loads;
    // The shear right of a force less that left of it, per unit of force: the cantilever's
    // shear is -dM/dx.
    const double forceStep = m.member.SupportCase == 4 ? 1.0 : -1.0;
    for (std::size_t s = 0; s < static_cast<std::size_t>(a.DiagramSteps); ++s) {
        auto& step = a.DiagramStepAt[s];
        // By diagram: My, Mz, Vz, Vy; the step, the part of it the point holds, whether a load steps it.
        std::array<double, 4> sum{}, held{};
        std::array<bool, 4> stepped{};
        for (unsigned rows = step.rows; rows != 0; rows &= rows - 1) {
            const auto i = static_cast<std::size_t>(std::countr_zero(rows));
            const bool force = l.PointLoadIsMoment[i] == 0;
            const std::size_t d = (force ? 2 : 0) + (l.PointLoadDir[i] != 0 ? 0 : 1);
            const double v = force ? factorOf(i) * forceStep * a.PointForce[i] : factorOf(i) * a.PointMoment[i];
            sum[d] += v;
            if ((step.heldRight >> i) & 1u) held[d] += v;
            stepped[d] = true;
        }
        const auto j = static_cast<std::size_t>(step.point);
        const std::array<std::array<float, 51>*, 4> diagrams{&a.MyDiagram, &a.MzDiagram, &a.VzDiagram, &a.VyDiagram};
        const std::array<float*, 4> lefts{&step.myLeft, &step.mzLeft, &step.vzLeft, &step.vyLeft};
        const std::array<float*, 4> rights{&step.myRight, &step.mzRight, &step.vzRight, &step.vyRight};
        for (std::size_t d = 0; d < 4; ++d) {
            float& point = (*diagrams[d])[j];
            if (stepped[d])
                SetStep(point, held[d], sum[d], *lefts[d], *rights[d]);
            else
                *lefts[d] = *rights[d] = point;
        }
    }
}

// The deflection lines of the design loads, each row with its ULS factor: the checks read
// their largest value with the design moments (Cm,0), whatever the serviceability factors.
struct DesignDeflections {
    std::array<double, 51> z{}, y{};
    void Add(bool zPlane, const std::array<float, 51>& d, double f) {
        auto& line = zPlane ? z : y;
        for (std::size_t j = 0; j <= 50; ++j) line[j] += f * d[j];
    }
    void Store(AnalysisResults& a) const {
        a.DeflZDesignAbs = detail::LargestMagnitude(z);
        a.DeflYDesignAbs = detail::LargestMagnitude(y);
    }
};

// A row that holds nothing adds only zeros (an exact 0 leaves every sum as it is): it is
// passed over. Whether some row with a load was taken. The steps of the diagrams at point
// moments and the stations at the extremes of the diagrams are added where `peaks` is set
// (a combination's own design values, not a load case summed for composing).
bool Combine(Model& m, const Factors& fs, bool peaks = true) {
    auto& a = m.analysis;
    const auto& l = m.loads;
    // The stations at the extremes of an earlier combination are not this one's.
    DropPeakStations(m);
    vb::CheckIndex(a.LastStation, -1, 50, "Too many check stations. ");
    a.VzDiagram.fill(0);
    a.VyDiagram.fill(0);
    a.MyDiagram.fill(0);
    a.MzDiagram.fill(0);
    a.MzEdSt.fill(0);
    a.DeflY.fill(0);
    a.DeflZ.fill(0);
    a.VzEdSt.fill(0);
    a.VyEdSt.fill(0);
    a.MyEdSt.fill(0);
    a.QEdTotal = 0;
    a.NEd = 0;

    DesignDeflections design;
    const auto add = [&](const auto& t, std::size_t i, bool zPlane, const RowFactors& rf) {
        AddRow(a, t, i, zPlane, rf);
        design.Add(zPlane, zPlane ? t.Dz[i] : t.Dy[i], rf.f);
    };
    bool loaded = false;
    for (std::size_t i = 1; i <= 3; ++i) {
        const RowFactors rf = ForRow(fs, l.AxialLoadCase[i], l.AxialLoadChecked[i]);
        loaded = loaded || (rf.take && l.AxialLoad[i] != 0.0f);
        if (rf.take)
            a.NEd = vb::Finite(a.NEd + rf.f * l.AxialLoad[i],
                               "Member analysis: the axial force NEd is too large to compute: reduce the axial loads. ");
    }

    const auto uniform = detail::UniformPlanes(a);
    for (std::size_t i = 0; i <= 4; ++i) {
        const RowFactors rf = ForRow(fs, l.UniformLoadCase[i], l.UniformLoadChecked[i]);
        if (!rf.take) continue;
        a.QEdTotal = vb::Finite(a.QEdTotal + rf.f * l.UniformLoad[i],
                                "Member analysis: the sum of the uniform loads is too large to compute: reduce the uniform loads. ");
        if (l.UniformLoad[i] == 0.0f) continue;
        loaded = true;
        add(uniform, i, l.UniformLoadDir[i] != 0, rf);
    }

    const auto trap = detail::PartialPlanes(a);
    for (std::size_t i = 1; i <= 3; ++i) {
        const RowFactors rf = ForRow(fs, l.PartialLoadCase[i], l.PartialLoadChecked[i]);
        if (!rf.take || (l.PartialLoadQ1[i] == 0.0f && l.PartialLoadQ2[i] == 0.0f)) continue;
        loaded = true;
        add(trap, i, l.PartialLoadDir[i] != 0.0f, rf);
    }

    // A point row counts only from the block of its kind.
    const auto force = detail::ForcePlanes(a);
    const auto moment = detail::MomentPlanes(a);
    for (std::size_t i = 1; i <= 8; ++i) {
        const RowFactors rf = ForRow(fs, l.PointLoadCase[i], l.PointLoadChecked[i]);
        if (!rf.take || l.PointLoad[i] == 0.0f) continue;
        loaded = true;
        add(l.PointLoadIsMoment[i] != 0 ? moment : force, i, l.PointLoadDir[i] != 0, rf);
    }
    design.Store(a);
    if (peaks) {
        PointFactors factors{};
        for (std::size_t i = 1; i <= 8; ++i) {
            const RowFactors rf = ForRow(fs, l.PointLoadCase[i], l.PointLoadChecked[i]);
            factors[i] = rf.take ? rf.f : 0.0;
        }
        StepDiagrams(m, [&](std::size_t i) { return factors[i]; });
        AddPeakStations(m, factors);
    }
    return loaded;
}

// Whether case c (1 Q1, 2 Q2) accompanies the other, leading one: both are taken and the
// other leads. A case alone leads.
bool Accompanies(VariableLoads q, int c) { return q.q1 && q.q2 && (c == 1) == q.q2Leads; }

// Characteristic combination of Eq 6.10, 6.10a and 6.10b (Eq 6.14a): G, the leading variable
// case at 1 and the accompanying one at its psi0.
std::array<double, 3> Sls614a(const LoadCombination& c, VariableLoads q) {
    return {1.0, q.q1 ? (Accompanies(q, 1) ? double(c.PsiQ1) : 1.0) : 0.0,
            q.q2 ? (Accompanies(q, 2) ? double(c.PsiQ2) : 1.0) : 0.0};
}

// The ULS factor on G: the expression's own where the permanent loads are unfavourable.
double FactorOnG(const LoadCombination& c, PermanentLoads g, double unfavourable) {
    return g == PermanentLoads::Favourable ? double(c.GammaGInf) : unfavourable;
}

// The factors of Q1 and Q2 from their partial factors: the leading case's as it is, the
// accompanying one's times its psi0; a case not taken 0.
void VariableFactors(detail::CaseFactors& k, const LoadCombination& c, VariableLoads q, double q1, double q2) {
    k.f[1] = q.q1 ? q1 * (Accompanies(q, 1) ? double(c.PsiQ1) : 1.0) : 0.0;
    k.f[2] = q.q2 ? q2 * (Accompanies(q, 2) ? double(c.PsiQ2) : 1.0) : 0.0;
}

// A combination's factors held as 32-bit numbers, as the partial factors they are formed
// from and the user's typed factors are: a combination of an expression and the same factors
// typed as "ULS/SLS" then compose the same case lines with the same factors, and are one
// combination with one result. (A product with a 64-bit KfiText, or with Eq 6.10b's 1.5 and
// a psi0, moves by at most half a unit in the last of 24 bits.) The characteristic
// combination's factors, 1 and psi0, are 32-bit numbers already. The checked conversion, not
// a plain cast: GCC 12 at -O3 left two of three cast products in this loop unrounded.
detail::CaseFactors Held(detail::CaseFactors k) {
    for (double& f : k.f) f = detail::Store(f);
    return k;
}

}  // namespace

namespace detail {

CaseFactors FactorsEq610(const LoadCombination& c, PermanentLoads g, VariableLoads q) {
    CaseFactors k;
    k.f[0] = FactorOnG(c, g, double(c.GammaG610) * c.KfiText);
    VariableFactors(k, c, q, double(c.GammaQ1610) * c.KFI, double(c.GammaQ2610) * c.KFI);
    k.s = Sls614a(c, q);
    return Held(k);
}

CaseFactors FactorsEq610a(const LoadCombination& c, PermanentLoads g, VariableLoads q) {
    CaseFactors k;
    k.f[0] = FactorOnG(c, g, double(c.GammaG610a) * c.KfiText);
    // Every variable load takes psi0 in Eq 6.10a, the leading one too.
    k.f[1] = q.q1 ? double(c.GammaQ1610a) * c.KFI * c.PsiQ1 : 0.0;
    k.f[2] = q.q2 ? double(c.GammaQ2610a) * c.KFI * c.PsiQ2 : 0.0;
    k.s = Sls614a(c, q);
    return Held(k);
}

CaseFactors FactorsEq610b(const LoadCombination& c, PermanentLoads g, VariableLoads q) {
    CaseFactors k;
    // The variable loads take 1.5 whatever the annex; xi reduces the permanent loads only.
    k.f[0] = FactorOnG(c, g, double(c.Xi) * c.KfiText * c.GammaG610b);
    VariableFactors(k, c, q, 1.5 * c.KFI, 1.5 * c.KFI);
    k.s = Sls614a(c, q);
    return Held(k);
}

CaseSums SumCases(Model& m) {
    CaseSums sums;
    auto& a = m.analysis;
    for (std::size_t c = 0; c < 3; ++c) {
        Factors fs;
        fs.f[c] = fs.s[c] = 1.0;
        sums.loaded[c] = Combine(m, fs, false);
        DesignLines& d = sums.lines[c];
        d.my = a.MyDiagram, d.vz = a.VzDiagram, d.mz = a.MzDiagram, d.vy = a.VyDiagram;
        d.deflY = a.DeflY, d.deflZ = a.DeflZ;
        d.myEdSt = a.MyEdSt, d.vyEdSt = a.VyEdSt, d.vzEdSt = a.VzEdSt, d.mzEdSt = a.MzEdSt;
        d.nEd = a.NEd, d.qEdTotal = a.QEdTotal;
    }
    sums.loads = &m.loads;
    sums.stations = {a.StationXL, a.LastStation};
    return sums;
}

namespace {

// `l` without the rows of which acts(load case, ticked) is false. The self-weight row stays.
template <class Acts>
Loads RowsThatAct(const Loads& l, Acts acts) {
    Loads d = l;
    for (std::size_t i = 1; i <= 3; ++i)
        if (!acts(d.AxialLoadCase[i], d.AxialLoadChecked[i])) d.AxialLoad[i] = 0;
    for (std::size_t i = 1; i <= 4; ++i)
        if (!acts(d.UniformLoadCase[i], d.UniformLoadChecked[i])) d.UniformLoad[i] = 0;
    for (std::size_t i = 1; i <= 3; ++i)
        if (!acts(d.PartialLoadCase[i], d.PartialLoadChecked[i])) d.PartialLoadQ1[i] = d.PartialLoadQ2[i] = 0;
    // A point row that does not act stands nowhere either: its position places no station.
    for (std::size_t i = 1; i <= 8; ++i)
        if (!acts(d.PointLoadCase[i], d.PointLoadChecked[i])) d.PointLoad[i] = d.PointLoadX[i] = 0;
    return d;
}

// The index in `from` of each station of the analysis, a combination's own: those of a part of
// the rows of `from`, so the same stations in the same order with some left out. Each is the
// next of `from` at the same place, whose side it has where a row of the combination stands
// there (a pair at a load, in order). Where the sides differ (an end station whose load on the
// support the combination leaves out), no row of the combination stands there, and its rows
// read the same on either side.
std::array<std::size_t, 41> StationsIn(const AnalysisResults& a, const CaseSums::Stations& from) {
    std::array<std::size_t, 41> at{};
    int next = 0;
    for (int k = 0; k <= a.LastStation; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        while (next <= from.last && from.xl[static_cast<std::size_t>(next)] != a.StationXL[kk]) ++next;
        vb::CheckIndex(next, 0, from.last, "Check station outside the member. ");
        at[kk] = static_cast<std::size_t>(next++);
    }
    return at;
}

}  // namespace

Loads DesignLoads(const Loads& l, const LoadCombination& c) {
    const std::array<bool, 3> acting = CasesActing(c);
    return RowsThatAct(l, [&](double loadCase, bool ticked) { return RowActs(c, acting, loadCase, ticked); });
}

namespace {

// out[j] = sum of k[c] * lines of case c, j < n, rounded as every result is stored. The sums
// are formed first and stored in one loop when all are in range (the usual case, without a
// test per value; StoreLines for the 32-bit lines); otherwise one by one, so that the fault
// is raised at the first.
template <class T, class Get>
void ComposeLine(std::array<T, 51>& out, const CaseSums& sums, const std::array<double, 3>& k, std::size_t n, Get get,
                 const char* cause, const std::size_t* at = nullptr) {
    const auto& g = get(sums.lines[0]);
    const auto& q1 = get(sums.lines[1]);
    const auto& q2 = get(sums.lines[2]);
    PointValues v;
    if (at)
        for (std::size_t j = 0; j < n; ++j) v[j] = k[0] * g[at[j]] + k[1] * q1[at[j]] + k[2] * q2[at[j]];
    else
        for (std::size_t j = 0; j < n; ++j) v[j] = k[0] * g[j] + k[1] * q1[j] + k[2] * q2[j];
    if constexpr (std::is_same_v<T, float>) {
        StoreLines(0, static_cast<int>(n) - 1, Line{out, v});
    } else {
        std::uint64_t bits = 0;
        for (std::size_t j = 0; j < n; ++j) bits |= NonFiniteBit(v[j]);
        if (AllFinite(bits))
            std::copy_n(v.begin(), n, out.begin());
        else
            for (std::size_t j = 0; j < n; ++j) out[j] = vb::Finite(v[j], cause);
    }
    for (std::size_t j = n; j < 51; ++j) out[j] = 0;
}

}  // namespace

PointFactors PointFactorsOf(const Loads& l, const std::array<double, 3>& f) {
    PointFactors factors{};
    for (std::size_t i = 1; i <= 8; ++i) {
        const int c = CaseIndex(l.PointLoadCase[i]);
        factors[i] = c < 0 ? 0.0 : f[static_cast<std::size_t>(c)];
    }
    return factors;
}

void Compose(Model& m, const CaseSums& sums, const CaseFactors& k) {
    auto& a = m.analysis;
    const auto& f = k.f;
    m.loads = RowsThatAct(*sums.loads, [&f](double loadCase, bool) {
        const int c = CaseIndex(loadCase);
        return c >= 0 && f[static_cast<std::size_t>(c)] != 0;
    });
    m.loadsCombined = m.loads;
    a.CombinedCaseFactor = f;
    a.CombinedUnfactored = false;
    SetCheckStations(m);
    vb::CheckIndex(a.LastStation, -1, sums.stations.last, "Too many check stations. ");
    const std::array<std::size_t, 41> at = StationsIn(a, sums.stations);
    const auto st = static_cast<std::size_t>(a.LastStation + 1);
    ComposeLine(a.MyDiagram, sums, f, 51, [](const DesignLines& d) -> const auto& { return d.my; }, kZLoadsCause);
    ComposeLine(a.VzDiagram, sums, f, 51, [](const DesignLines& d) -> const auto& { return d.vz; }, kZLoadsCause);
    ComposeLine(a.MzDiagram, sums, f, 51, [](const DesignLines& d) -> const auto& { return d.mz; }, kYLoadsCause);
    ComposeLine(a.VyDiagram, sums, f, 51, [](const DesignLines& d) -> const auto& { return d.vy; }, kYLoadsCause);
    ComposeLine(a.DeflZ, sums, k.s, 51, [](const DesignLines& d) -> const auto& { return d.deflZ; }, kZLoadsCause);
    ComposeLine(a.DeflY, sums, k.s, 51, [](const DesignLines& d) -> const auto& { return d.deflY; }, kYLoadsCause);
    ComposeLine(a.MyEdSt, sums, f, st, [](const DesignLines& d) -> const auto& { return d.myEdSt; }, kZLoadsCause, at.data());
    ComposeLine(a.VzEdSt, sums, f, st, [](const DesignLines& d) -> const auto& { return d.vzEdSt; }, kZLoadsCause, at.data());
    ComposeLine(a.VyEdSt, sums, f, st, [](const DesignLines& d) -> const auto& { return d.vyEdSt; }, kYLoadsCause, at.data());
    ComposeLine(a.MzEdSt, sums, f, st, [](const DesignLines& d) -> const auto& { return d.mzEdSt; }, kYLoadsCause, at.data());
    const auto sum = [&](double DesignLines::*v) {
        return f[0] * sums.lines[0].*v + f[1] * sums.lines[1].*v + f[2] * sums.lines[2].*v;
    };
    const auto largest = [&](std::array<float, 51> DesignLines::*line) {
        return LargestMagnitude(CombinedLine(sums, f, line));
    };
    const PointFactors factors = PointFactorsOf(m.loads, f);
    StepDiagrams(m, [&](std::size_t i) { return factors[i]; });
    a.DeflZDesignAbs = largest(&DesignLines::deflZ);
    a.DeflYDesignAbs = largest(&DesignLines::deflY);
    a.NEd = vb::Finite(sum(&DesignLines::nEd), "Member analysis: the axial force NEd is too large to compute: reduce the axial loads. ");
    a.QEdTotal = vb::Finite(sum(&DesignLines::qEdTotal),
                            "Member analysis: the sum of the uniform loads is too large to compute: reduce the uniform loads. ");
}

}  // namespace detail

// The user's factors are factors by load case, as those of an expression: the combination is
// composed from the case lines as the expressions' are (Compose), not summed row by row, whose
// other rounding could part two results of the same factors (a diagram read for its loads'
// directions from its second differences, a class or formula at its limit).
void detail::ComposeUserFactors(Model& m, const CaseSums& sums) {
    const auto& c = m.comb;
    CaseFactors k;
    k.f = {c.UlsFactorG, c.UlsFactorQ1, c.UlsFactorQ2};
    k.s = {c.SlsFactorG, c.SlsFactorQ1, c.SlsFactorQ2};
    Compose(m, sums, k);
    AddPeakStations(m, PointFactorsOf(m.loads, k.f));
}

void CombineUserFactors(Model& m) { detail::ComposeUserFactors(m, detail::SumCases(m)); }

std::array<bool, 3> CasesActing(const LoadCombination& c) {
    std::array<bool, 3> acts{};
    // A case alone takes the factor it takes leading the other, so the two orders with G either
    // way give every factor an expression forms.
    const auto see = [&](detail::CaseFactors (*factors)(const LoadCombination&, PermanentLoads, VariableLoads)) {
        for (const PermanentLoads g : {PermanentLoads::Unfavourable, PermanentLoads::Favourable})
            for (const bool q2Leads : {false, true}) {
                const detail::CaseFactors k = factors(c, g, {true, true, q2Leads});
                for (std::size_t i = 0; i < 3; ++i) acts[i] = acts[i] || k.f[i] != 0;
            }
    };
    switch (c.LoadCombination) {
    case 0: see(&detail::FactorsEq610); break;
    case 1: see(&detail::FactorsEq610a); break;
    case 2: see(&detail::FactorsEq610b); break;
    case 3:
        see(&detail::FactorsEq610a);
        see(&detail::FactorsEq610b);
        break;
    case 4: acts = {c.UlsFactorG != 0, c.UlsFactorQ1 != 0, c.UlsFactorQ2 != 0}; break;
    default: acts = {true, true, true}; break;
    }
    return acts;
}

bool RowActs(const LoadCombination& c, const std::array<bool, 3>& acting, double loadCase, bool ticked) {
    if (c.LoadCombination == 5) return ticked;
    const int i = CaseIndex(loadCase);
    if (i < 0) return c.LoadCombination < 0 || c.LoadCombination > 4;
    return acting[static_cast<std::size_t>(i)];
}

bool RowActs(const LoadCombination& c, double loadCase, bool ticked) {
    return RowActs(c, CasesActing(c), loadCase, ticked);
}

void CombineUnfactored(Model& m) {
    Factors fs;
    fs.tickedRowsOnly = true;
    m.analysis.CombinedUnfactored = true;
    Combine(m, fs);
}

}  // namespace velkona::CMoment
