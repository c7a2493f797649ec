#include "design/shift_moment.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "analysis/cmoment.h"
#include "design/interaction_formulae.h"
#include "model/vberror.h"

namespace velkona {

namespace {

// The value moved by d away from 0 (0 counts as positive): |v| + |d| with v's sign.
double Away(double v, double d) { return v < 0 ? v - std::fabs(d) : v + std::fabs(d); }

// The larger magnitude of two signed values, with its sign (the first on a tie).
double LargerMagnitude(double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// The largest and smallest My the member carries. MyEdMax and MyEdMin start from 0, which a
// diagram of one sign that never reaches it has at no section: there the member's own largest
// (or smallest) value stands in, from its diagram, its stations and both sides of its steps.
// A station on the support's side of a moment standing on a support holds what the support
// takes, not the member (its extremes leave it out too).
std::pair<double, double> CarriedExtremes(const Model& m) {
    const AnalysisResults& a = m.analysis;
    double hi = a.MyDiagram[0], lo = hi;
    auto see = [&](double v) {
        hi = std::max(hi, v);
        lo = std::min(lo, v);
    };
    const int last = CMoment::MomentAtFreeEnd(m, true) ? 49 : 50;
    for (int j = 0; j <= last; ++j) see(a.MyDiagram[static_cast<size_t>(j)]);
    if (m.loads.LoadInputMode == 1) {
        for (int k = 0; k <= CMoment::LastMemberStation(m); ++k)
            if (!CMoment::SupportSideStation(a, k)) see(a.MyEdSt[static_cast<size_t>(k)]);
        for (int s = 0; s < a.DiagramSteps; ++s) {
            see(a.DiagramStepAt[static_cast<size_t>(s)].myLeft);
            see(a.DiagramStepAt[static_cast<size_t>(s)].myRight);
        }
    }
    return {hi < 0 ? hi : a.MyEdMax, lo > 0 ? static_cast<double>(static_cast<float>(lo)) : double(a.MyEdMin)};
}

// AddShiftMoment; returns the shift of the My diagram (0 for z).
double Add(Model& m, Axis axis, double deltaMkNm, ShiftSense sense) {
    const double dM = vb::Finite(deltaMkNm, "Shift moment is not a number. ");
    if (dM == 0) return 0;
    AnalysisResults& a = m.analysis;
    vb::CheckIndex(a.LastStation, 0, 40, "Check station outside the member. ");
    const bool adverse = sense == ShiftSense::Adverse;
    auto shifted = [&](double v) { return adverse ? Away(v, dM) : v + dM; };
    const int last = CMoment::LastMemberStation(m);  // the peaks the member reads move with the stations
    if (axis == Axis::z) {
        for (int j = 0; j <= last; ++j)
            a.MzEdSt[static_cast<size_t>(j)] = vb::ToSingle(shifted(a.MzEdSt[static_cast<size_t>(j)]));
        const double gov = adverse ? std::fabs(a.MzEdGov) + std::fabs(dM)
                                   : std::max(std::fabs(a.MzEdMax + dM), std::fabs(a.MzEdMin + dM));
        a.MzEdGov = vb::ToSingle(gov);
        m.design.ShiftMz = dM;
        return 0;
    }
    const auto [carriedMax, carriedMin] = CarriedExtremes(m);
    for (int j = 0; j <= last; ++j) a.MyEdSt[static_cast<size_t>(j)] = shifted(a.MyEdSt[static_cast<size_t>(j)]);
    // The diagram moves as a whole (the lateral-torsional buckling segments read it); an
    // adverse shift takes the sense that raises the governing moment.
    const double diagramShift = adverse ? Away(a.MyEdMember, dM) - a.MyEdMember : dM;
    for (float& v : a.MyDiagram) v = vb::ToSingle(v + diagramShift);
    // Both sides of a step are the diagram's too (a segment ending there reads its own side).
    for (std::size_t s = 0; s < static_cast<std::size_t>(a.DiagramSteps); ++s) {
        auto& step = a.DiagramStepAt[s];
        step.myLeft = vb::ToSingle(step.myLeft + diagramShift);
        step.myRight = vb::ToSingle(step.myRight + diagramShift);
    }
    a.MyEdMember = adverse ? Away(a.MyEdMember, dM)
                           : LargerMagnitude(a.MyEdMember + dM, LargerMagnitude(carriedMax + dM, carriedMin + dM));
    a.MyEdGov = vb::ToSingle(a.MyEdMember);
    m.design.ShiftMy = dM;
    return diagramShift;
}

}  // namespace

double CentroidShift(double grossArea, double grossCentre, std::initializer_list<LostPart> lost) {
    double area = grossArea, moment = grossArea * grossCentre;
    for (const LostPart& p : lost) {
        area -= p.area;
        moment -= p.area * p.centre;
    }
    return vb::Div(moment, area, "Effective area is zero. ") - grossCentre;
}

double ShiftMoment(double nEdKN, double eNmm) { return nEdKN > 0 ? nEdKN * eNmm / 1000 : 0.0; }

void AddShiftMoment(Model& m, Axis axis, double deltaMkNm, ShiftSense sense) { Add(m, axis, deltaMkNm, sense); }

ShiftMomentScope::ShiftMomentScope(Model& m, Axis axis, double deltaMkNm, ShiftSense sense)
    : m_(m), axis_(axis) {
    const AnalysisResults& a = m.analysis;
    if (axis == Axis::y) {
        stations_ = a.MyEdSt;
    } else {
        for (size_t j = 0; j < stations_.size(); ++j) stations_[j] = a.MzEdSt[j];
    }
    diagram_ = a.MyDiagram;
    steps_ = a.DiagramStepAt;
    myMember_ = a.MyEdMember;
    myGov_ = a.MyEdGov;
    mzGov_ = a.MzEdGov;
    shiftMy_ = m.design.ShiftMy;
    shiftMz_ = m.design.ShiftMz;
    diagramShift_ = Add(m, axis, deltaMkNm, sense);
    myGovShifted_ = m.analysis.MyEdGov;
}

ShiftMomentScope::~ShiftMomentScope() {
    AnalysisResults& a = m_.analysis;
    if (axis_ == Axis::y) {
        a.MyEdSt = stations_;
        // The segments of lateral-torsional buckling may have chosen their own governing
        // moment from the shifted diagram: it goes back without the shift.
        a.MyEdGov = a.MyEdGov != myGovShifted_ ? vb::ToSingle(a.MyEdGov - diagramShift_) : myGov_;
        a.MyDiagram = diagram_;
        a.DiagramStepAt = steps_;
        a.MyEdMember = myMember_;
    } else {
        for (size_t j = 0; j < stations_.size(); ++j) a.MzEdSt[j] = static_cast<float>(stations_[j]);
        a.MzEdGov = mzGov_;
    }
    m_.design.ShiftMy = shiftMy_;
    m_.design.ShiftMz = shiftMz_;
}

void BoundShiftMomentFactors(Model& m) {
    DesignValues& d = m.design;
    const double NEd = m.analysis.NEd;
    if (m.comb.InteractionMethod == 1) {
        if (d.ShiftMy != 0) d.Cmy0 = std::max(d.Cmy0, vb::Finite(interaction::CmZeroLinear(1, NEd, d.NcrY)));
        if (d.ShiftMz != 0) d.Cmz0 = std::max(d.Cmz0, vb::Finite(interaction::CmZeroLinear(1, NEd, d.NcrZ)));
        return;
    }
    if (d.ShiftMy != 0) {
        d.Cmy = 1;
        d.CmLT = 1;
    }
    if (d.ShiftMz != 0) d.Cmz = 1;
}

double ShiftMomentC1(const Model& m, double c1) { return m.design.ShiftMy != 0 ? 1.0 : c1; }

}  // namespace velkona
