// Member analysis: check stations, point-load split and storage of the solved rows by plane.
#include "analysis/cmoment.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/cmoment_internal.h"
#include "model/member_ends.h"

namespace velkona::CMoment {

namespace {

constexpr int kMaxStation = 40;

void AppendStation(AnalysisResults& a, double xl, int8_t side = 0) {
    ++a.LastStation;
    vb::CheckIndex(a.LastStation, 0, kMaxStation, "Too many check stations. ");
    a.StationXL[static_cast<std::size_t>(a.LastStation)] = detail::Store(xl);
    a.StationSide[static_cast<std::size_t>(a.LastStation)] = side;
}

// Whether a point load that acts (not 0) on a support at that end of the member stands at x.
bool PointLoadOnSupportAt(const Model& m, float x) {
    const float L = m.member.MemberLength;
    for (std::size_t i = 1; i <= 8; ++i) {
        const float at = m.loads.PointLoadX[i];
        if (m.loads.PointLoad[i] != 0 && at == x && member_ends::OnSupport(m.member.SupportCase, at, L)) return true;
    }
    return false;
}

// Whether a point load that acts (not 0) stands at x with a side each way: inside the member,
// or on a support.
bool PointLoadAt(const Model& m, float x) {
    const double L = m.member.MemberLength;
    for (std::size_t i = 1; i <= 8; ++i) {
        const double at = m.loads.PointLoadX[i];
        if (m.loads.PointLoad[i] != 0 && at > 0 && at < L && detail::SameStation(x, at, L)) return true;
    }
    return PointLoadOnSupportAt(m, x);
}

// The diagram point x = j L/50 that stands at x within the rounding of x/L, or -1.
int DiagramPointAt(double x, double L) {
    const double j = std::round(50 * x / L);
    if (!(j >= 0 && j <= 50)) return -1;
    return detail::SameStation(detail::DiagramX(static_cast<int>(j), L), x, L) ? static_cast<int>(j) : -1;
}

// The inner diagram points at which a point load stands: the moment diagram (a moment) or the
// shear diagram (a force) steps there, and which side the point fell on was the rounding's
// choice. The combinations keep both sides.
void SetDiagramSteps(Model& m) {
    auto& a = m.analysis;
    a.DiagramSteps = 0;
    const float L = m.member.MemberLength;
    if (m.loads.LoadInputMode != 1 || !(L > 0)) return;
    const int16_t support = m.member.SupportCase;
    for (std::size_t i = 1; i <= 8; ++i) {
        const float x = m.loads.PointLoadX[i];
        if (m.loads.PointLoad[i] == 0 || !(x > 0 && x < L)) continue;
        const int j = DiagramPointAt(x, L);
        if (j < 1 || j > 49) continue;
        const auto begin = a.DiagramStepAt.begin(), end = begin + a.DiagramSteps;
        auto step = std::find_if(begin, end, [j](const AnalysisValues::DiagramStep& s) { return s.point == j; });
        if (step == end) {
            *step = {static_cast<int16_t>(j)};
            ++a.DiagramSteps;
        }
        const auto bit = static_cast<uint16_t>(1u << i);
        step->rows |= bit;
        // A force's solution leaves at the point the side its own rule gives (the springs'
        // blend that of the pinned case); a moment's leaves the side left of it.
        const detail::PointRigid rule{support == 3 || support == 5 ? 0 : support, 0, x, L, 0};
        if (m.loads.PointLoadIsMoment[i] == 0 && !rule.leftOf(detail::DiagramX(j, L))) step->heldRight |= bit;
    }
}

}  // namespace

void SetCheckStations(Model& m) {
    auto& a = m.analysis;
    const auto& mem = m.member;
    const float L = mem.MemberLength;
    a.PeakStations = 0;
    a.StationSide.fill(0);
    SetDiagramSteps(m);
    ClearResultLine(a.CalcPointBeyondEndText);
    a.CalcPointBeyondEndColor = kColorWithinLimit;
    if (mem.CalcPointsOn != 1) {
        a.LastStation = 10;
        for (int i = 0; i <= 10; ++i) a.StationXL[static_cast<std::size_t>(i)] = static_cast<float>(i / 10.0);
        // Two stations at every point-load row inside the member, one with the forces just left
        // of it and one with those just right of it (StationSide), so that the checks see both
        // sides of a jump in the shear or the moment, each at the load itself: a station beside
        // it reads each side short by the slope there times the distance (a force's shear under
        // a line load, a moment's wherever the shear is not 0), and where x/L held in 32 bits
        // no longer tells the load from a station beside it (near an end) or the load stands on
        // a diagram point, which side was read there was the rounding's choice, not the same in
        // a member and its mirror image. A point moment adds its pair too. A row that does not
        // act adds none: a row of value 0 (as a row of a case the combination takes at 0, which
        // the analysis has taken out of its loads), or a row beyond the member ends (a member
        // shortened after the loads were entered). The end forces are given at
        // the ends only: their stations are the automatic ones.
        // A load standing on a support has two sides there, as at a load inside the member: the
        // end's station holds the support's side (a force in the support's reaction, the share
        // of a moment that the support takes, in the end section between the load and the
        // support), a second station at the end the member's side, which the member carries
        // beside it. One station L/1000 inside holds what the member carries beside the load
        // at the cantilever's free end, and beside a load on a support as well.
        bool atEnd1 = false, atEnd2 = false;
        for (std::size_t i = 1; i <= 8 && m.loads.LoadInputMode == 1; ++i) {
            const float x = m.loads.PointLoadX[i];
            const bool beyondEnds = L > 0 && (x < 0 || x > L);
            if (m.loads.PointLoad[i] == 0) continue;
            if (x != 0.0f && x != L && !beyondEnds) {
                AppendStation(a, vb::Div(x, L, detail::kLengthCause), -1);
                AppendStation(a, vb::Div(x, L, detail::kLengthCause), +1);
            } else if (L > 0) {
                atEnd1 = atEnd1 || x == 0.0f;
                atEnd2 = atEnd2 || x == L;
            }
        }
        if (PointLoadOnSupportAt(m, 0.0f)) {
            a.StationSide[0] = -1;
            AppendStation(a, 0.0, +1);
        }
        if (PointLoadOnSupportAt(m, L)) {
            a.StationSide[10] = +1;
            AppendStation(a, 1.0, -1);
        }
        if (atEnd1) AppendStation(a, 0.001);
        if (atEnd2) AppendStation(a, 0.999);
        // A partial load no longer than the spacing of the diagram points acts between two of
        // them much as a force: the peak of the moment stands at it, where the cubic of the peak
        // search (AddPeakStations) through the points either side is far off, and the peak it
        // found moved with every other station. A station at each of its ends inside the
        // member makes the line load vary linearly between stations, where the cubic is exact.
        // (Across the end of a longer load the cubic is off by a few ten-thousandths of the
        // peak at most.)
        for (std::size_t i = 1; i <= 3 && m.loads.LoadInputMode == 1; ++i) {
            const float x1 = m.loads.PartialLoadX1[i], x2 = m.loads.PartialLoadX2[i];
            if ((m.loads.PartialLoadQ1[i] == 0 && m.loads.PartialLoadQ2[i] == 0) || std::fabs(x2 - x1) > L / 50) continue;
            for (const float x : {x1, x2})
                if (x > 0 && x < L) AppendStation(a, vb::Div(x, L, detail::kLengthCause));
        }
        return;
    }
    // The user's calculation points replace the automatic stations. A point beyond the end (the
    // member shortened after it was typed) is taken at the end, and a red line names it; the
    // stored point stays as typed until the loads dialog's OK moves it to the end.
    // A point at a point load inside the member, or on a support, is where the shear (a force)
    // or the moment (a point moment) jumps: the section there carries the values of both sides,
    // so the point is checked as two stations, one with each side's forces, and the worse
    // governs.
    const int count = (mem.CalcPointsCount == 1 || mem.CalcPointsCount == 2) ? mem.CalcPointsCount : 3;
    a.LastStation = -1;
    std::string beyond;
    for (int k = 0; k < count; ++k) {
        const float x = mem.CalcPointX[static_cast<std::size_t>(k + 1)];
        if (x > L) beyond += (beyond.empty() ? "x" : ", x") + std::to_string(k + 1);
        const float taken = member_ends::CalcPointOnMember(x, L);
        const double xl = vb::Div(taken, L, detail::kLengthCause);
        if (m.loads.LoadInputMode == 1 && PointLoadAt(m, taken)) {
            AppendStation(a, xl, -1);
            AppendStation(a, xl, +1);
        } else {
            AppendStation(a, xl);
        }
    }
    if (beyond.empty()) return;
    const char* head = beyond.size() > 2 ? "Calculation points " : "Calculation point ";
    a.CalcPointBeyondEndText = {"", head + beyond + ": ", "", "taken at the member end", " (beyond the member end)"};
    a.CalcPointBeyondEndColor = kColorExceeded;
}

void SplitPointLoads(Model& m) {
    // A row is a force or a moment, never both: the copy of the other kind is 0, so that a
    // row changed from a force to a moment no longer solves its old force.
    for (std::size_t i = 1; i <= 8; ++i) {
        const bool moment = m.loads.PointLoadIsMoment[i] != 0;
        m.analysis.PointForce[i] = moment ? 0.0f : m.loads.PointLoad[i];
        m.analysis.PointMoment[i] = moment ? m.loads.PointLoad[i] : 0.0f;
    }
}

namespace {

// The five work tables of one load kind.
template <std::size_t Rows>
struct WorkTables {
    const LoadTable<Rows>&WorkM, &WorkV, &WorkDefl, &WorkMSt, &WorkVSt;
};

// Whether the first n values are all +0 (a -0 is stored as it is).
bool AllZero(const std::array<float, 51>& v, std::size_t n) {
    std::uint32_t bits = 0;
    for (std::size_t j = 0; j < n; ++j) bits |= std::bit_cast<std::uint32_t>(v[j]);
    return bits == 0;
}

// The five work tables as the five plane tables of the row's plane hold them: moments and
// shears as they are, the deflection divided by the plane's I. Written in point order, so
// that a deflection out of range leaves what it always left: the points before it.
template <std::size_t Rows>
void CopyRow(const WorkTables<Rows>& w, const detail::RowTables<Rows>& t, std::size_t r, int last, double I) {
    for (std::size_t j = 0; j <= 50; ++j) {
        t.M[r][j] = w.WorkM[r][j];
        t.V[r][j] = w.WorkV[r][j];
        t.D[r][j] = detail::Store(w.WorkDefl[r][j] * detail::kDenomScale / I);
    }
    for (int k = 0; k <= last; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        t.MSt[r][kk] = w.WorkMSt[r][kk];
        t.VSt[r][kk] = w.WorkVSt[r][kk];
    }
}

template <std::size_t Rows>
void StoreRow(Model& m, const WorkTables<Rows>& w, const detail::PlaneTables<Rows>& b, int16_t row,
              int firstRow, int lastRow, int firstBit, bool zPlane, bool solved) {
    vb::CheckIndex(row, firstRow, lastRow);
    const auto r = static_cast<std::size_t>(row);
    auto& a = m.analysis;
    const int bit = firstBit + row;
    // The tables are not cleared between analyses (see AnalysisTables): the plane the row
    // does not load is set to 0 first, and the row's own plane is either written in full or
    // set to 0 before anything can fail.
    std::uint32_t& otherZero = zPlane ? a.ZeroYRows : a.ZeroZRows;
    detail::ClearRow(otherZero, bit, zPlane ? b.y() : b.z(), r);
    detail::MarkZero(otherZero, bit);
    std::uint32_t& ownZero = zPlane ? a.ZeroZRows : a.ZeroYRows;
    const detail::RowTables<Rows> own = zPlane ? b.z() : b.y();
    const auto empty = [&] {
        detail::ClearRow(ownZero, bit, own, r);
        detail::MarkZero(ownZero, bit);
    };

    const int last = a.LastStation;
    // The deflection is the work value divided by the second moment of area of the plane,
    // for every row of that plane, zero rows included.
    const double I = zPlane ? m.props.Iy : m.props.IzDeflection;
    if (last < -1 || last > kMaxStation || !(I > 0.0)) {
        empty();
        vb::CheckIndex(last, -1, kMaxStation, "Too many check stations. ");
        throw vb::VbError(vb::kDivisionByZero, zPlane ? "Second moment of area Iy must be greater than 0. "
                                                      : "Second moment of area Iz must be greater than 0. ");
    }
    // A row that holds nothing (cleared by its solution, every bit 0) stores zeros. A row
    // left unsolved is known to be such a row.
    if (!solved || (AllZero(w.WorkM[r], 51) && AllZero(w.WorkV[r], 51) && AllZero(w.WorkDefl[r], 51) &&
                    AllZero(w.WorkMSt[r], static_cast<std::size_t>(last + 1)) &&
                    AllZero(w.WorkVSt[r], static_cast<std::size_t>(last + 1)))) {
        empty();
        return;
    }
    // The points are all written; of the stations, those after the last hold 0. The
    // deflections are worked out in one plain loop and checked in another.
    std::array<float, 51> deflection;
    for (std::size_t j = 0; j <= 50; ++j)
        deflection[j] = static_cast<float>(w.WorkDefl[r][j] * detail::kDenomScale / I);
    std::uint32_t bits = 0;
    for (const float v : deflection) bits |= detail::NonFiniteBit(v);
    if (!detail::AllFinite(bits)) {
        // the row as it was always left: the points before the fault
        detail::ClearRow(ownZero, bit, own, r);
        CopyRow(w, own, r, last, I);
    }
    const bool wasZero = (ownZero & detail::RowBit(bit)) != 0;
    ownZero &= ~detail::RowBit(bit);
    own.M[r] = w.WorkM[r];
    own.V[r] = w.WorkV[r];
    own.D[r] = deflection;
    const auto stations = static_cast<std::size_t>(last + 1);
    std::copy_n(w.WorkMSt[r].begin(), stations, own.MSt[r].begin());
    std::copy_n(w.WorkVSt[r].begin(), stations, own.VSt[r].begin());
    if (!wasZero) {
        std::fill(own.MSt[r].begin() + last + 1, own.MSt[r].end(), 0.0f);
        std::fill(own.VSt[r].begin() + last + 1, own.VSt[r].end(), 0.0f);
    }
}

}  // namespace

void StoreUniformLoadResults(Model& m, int16_t row, bool solved) {
    auto& a = m.analysis;
    vb::CheckIndex(row, 0, 4);
    const WorkTables<5> w{a.WorkM, a.WorkV, a.WorkDefl, a.WorkMSt, a.WorkVSt};
    StoreRow(m, w, detail::UniformPlanes(a), row, 0, 4, detail::kUniformRowBit, m.loads.UniformLoadDir[static_cast<std::size_t>(row)] != 0, solved);
}

void StorePartialLoadResults(Model& m, int16_t row, bool solved) {
    auto& a = m.analysis;
    vb::CheckIndex(row, 1, 3);
    const WorkTables<5> w{a.TrapWorkM, a.TrapWorkV, a.TrapWorkDefl, a.TrapWorkMSt, a.TrapWorkVSt};
    StoreRow(m, w, detail::PartialPlanes(a), row, 1, 3, detail::kPartialRowBit, m.loads.PartialLoadDir[static_cast<std::size_t>(row)] != 0.0f, solved);
}

void StorePointForceResults(Model& m, int16_t row, bool solved) {
    auto& a = m.analysis;
    vb::CheckIndex(row, 1, 8);
    const WorkTables<9> w{a.ForceWorkM, a.ForceWorkV, a.ForceWorkDefl, a.ForceWorkMSt, a.ForceWorkVSt};
    StoreRow(m, w, detail::ForcePlanes(a), row, 1, 8, detail::kForceRowBit, m.loads.PointLoadDir[static_cast<std::size_t>(row)] != 0, solved);
}

void StorePointMomentResults(Model& m, int16_t row, bool solved) {
    auto& a = m.analysis;
    vb::CheckIndex(row, 1, 8);
    // A moment with a non-zero plane flag acts about y and gives My; flag 0 gives Mz.
    const WorkTables<9> w{a.MomentWorkM, a.MomentWorkV, a.MomentWorkDefl, a.MomentWorkMSt, a.MomentWorkVSt};
    StoreRow(m, w, detail::MomentPlanes(a), row, 1, 8, detail::kMomentRowBit, m.loads.PointLoadDir[static_cast<std::size_t>(row)] != 0, solved);
}

}  // namespace velkona::CMoment
