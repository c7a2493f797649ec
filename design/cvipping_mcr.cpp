// Elastic critical moment Mcr for lateral-torsional buckling (N mm).
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "design/ccontrol.h"
#include "design/cvipping.h"
#include "model/profile_type_table.h"
#include "model/vberror.h"

namespace velkona::CVipping {
namespace {

using CControl::kPi;
const char* const kZeroLength = "Lateral-torsional buckling length must be greater than 0. ";
const char* const kZeroIz = "Iz must be greater than 0. ";

McrRule McrOf(const Model& m) { return TypeRules(m.profile.ProfileType).mcr; }

struct Stiffness {
    double E, G, Iz, It, Iw;
};

Stiffness StiffnessOf(const Model& m, bool generalTyped) {
    const double E = m.material.EModulus;
    const auto& p = m.props;
    if (generalTyped)
        return {E, E / 2.6, m.dims.GeneralIz, m.dims.GeneralIx, m.dims.GeneralIw};
    return {E, E / 2.6, p.Iz, p.It, p.Iw};
}

// pi^2 E Iz / L^2 and the base term B = L^2 G It / (pi^2 E Iz) + Iw / Iz.
struct McrTerms {
    double euler, B;
};

McrTerms Terms(const Stiffness& s, double lmm) {
    const double piEIz = kPi * kPi * s.E * s.Iz;
    const double lmm2 = lmm * lmm;
    return {vb::Div(piEIz, lmm2, kZeroLength),
            vb::Div(lmm2 * s.G * s.It, piEIz, kZeroIz) + vb::Div(s.Iw, s.Iz, kZeroIz)};
}

// Critical stress of the stiffener of a plate family times the top modulus.
double PlateMcr(const Model& m, double lmm) {
    const auto& g = m.geom;
    const auto& p = m.props;
    const double E = m.material.EModulus, G = E / 2.6;
    double sigma;
    if (McrOf(m) == McrRule::PlateFlatBar) {
        const double hw = vb::Div(g.SecHw, lmm, kZeroLength);
        sigma = G * std::pow(vb::Div(g.SecTw, g.SecH, "Section height must be greater than 0. "), 2) *
                (1 + 2 * hw * hw);
    } else {
        const double aw = p.WebArea, af = p.FlangeArea;
        const double ratio = vb::Div(g.SecTw, static_cast<double>(g.SecH) - g.SecTf);
        const double flange = vb::Div(g.SecTf2, g.SecTw);
        sigma = G * ratio * ratio * vb::Div(flange * flange * af + aw, 3 * af + aw) +
                vb::Div(kPi * kPi * E * p.Iz, (aw / 3 + af) * lmm * lmm, kZeroLength);
    }
    return sigma * p.WyTop;
}

}  // namespace

LoadHeights LoadLevelHeights(const Model& m) {
    // The general profile is loaded at its shear centre; the plates take no load level.
    const McrRule rule = McrOf(m);
    if (rule != McrRule::ThreeFactor && rule != McrRule::MonoSymmetricI) return {};
    const bool mono = rule == McrRule::MonoSymmetricI;
    const double h = m.geom.SecH, ez = m.props.EzElastic;
    LoadHeights r;
    switch (m.member.LoadLevel) {
    case 1: r.za = mono ? h - ez : h / 2; break;
    case 2: r.za = 0; break;
    case 3: r.za = mono ? -ez : -h / 2; break;
    default: r.za = m.member.Za; break;  // the typed za
    }
    r.zg = mono ? r.za - m.props.Zs : r.za;
    return r;
}

TransverseLoad TransverseLoadBetween(const Model& m, int j1, int j2, bool wholeMember, double zg) {
    TransverseLoad t;
    if (j2 - j1 < 1) return t;
    vb::CheckIndex(j1, 0, 50, "Segment out of range. ");
    vb::CheckIndex(j2, 0, 50, "Segment out of range. ");
    // The loads that make the diagram, downwards positive for sagging positive, times the
    // spacing of the points (only their signs and ratios matter): P(j) = -(M(j+1) - 2 M(j) +
    // M(j-1)), as the energy solution takes them. At a cantilever's free end (x = L) the
    // diagram's last slope is the load there, which the free end carries beyond it.
    const auto& dg = m.analysis.MyDiagram;
    auto at = [&](int j) { return static_cast<double>(dg[static_cast<size_t>(j)]); };
    double down = 0, up = 0, mMax = 0;
    auto add = [&](double p) { (p > 0 ? down : up) += std::fabs(p); };
    for (int j = j1; j <= j2; ++j) mMax = std::max(mMax, std::fabs(at(j)));
    for (int j = j1 + 1; j < j2; ++j) add(-(at(j + 1) - 2 * at(j) + at(j - 1)));
    if (wholeMember && m.member.SupportCase == 4 && j2 == 50) add(at(50) - at(49));
    // Below this the diagram is straight to the digits it is stored with.
    if (down + up <= 1e-4 * mMax || mMax == 0) return t;
    // A moment applied in the z plane makes a pair of opposite steps in the diagram, which
    // are not loads of both directions. Given end forces apply none along the member.
    bool appliedMoment = false;
    const Loads& l = m.loadsUsed;
    for (size_t i = 1; i <= 8 && m.loads.LoadInputMode == 1; ++i)
        if (l.PointLoadIsMoment[i] != 0 && l.PointLoadDir[i] != 0 && l.PointLoad[i] != 0) appliedMoment = true;
    const double resultant = down - up;
    if (appliedMoment) {
        if (std::fabs(resultant) > 1e-4 * mMax) t.sense = resultant > 0 ? 1 : -1;
        return t;
    }
    t.bothWays = std::min(down, up) > 0.01 * std::max(down, up);
    t.balanced = std::fabs(resultant) <= 0.05 * (down + up);
    if (t.balanced)
        t.sense = zg >= 0 ? 1 : -1;
    else
        t.sense = resultant > 0 ? 1 : -1;
    return t;
}

void CriticalMoment(Model& m) {
    const McrRule rule = McrOf(m);
    const auto& mem = m.member;
    auto& d = m.design;

    // Level of the load: za above the centroid, zg above the shear centre. They are working
    // values: the user's load level and typed za stay as entered.
    const LoadHeights lh = LoadLevelHeights(m);
    d.ZaUsed = lh.za;
    d.Zg = lh.zg;
    // The load level acts through the loads' direction: a load acting toward the shear
    // centre from where it is applied destabilises (C2 zg > 0), away from it stabilises.
    const TransverseLoad load = TransverseLoadBetween(m, 0, 50, true, lh.zg);
    d.LoadSense = static_cast<int16_t>(load.sense);
    d.LoadBothWays = static_cast<int16_t>(load.balanced ? 2 : load.bothWays ? 1 : 0);
    d.LoadLevelUsed = 1;
    const double zg = EffectiveZg(lh.zg, load.sense);

    d.LtbLength = vb::ToSingle(static_cast<double>(mem.LtbLengthFactor) * mem.MemberLength);
    const double lmm = d.LtbLength * 1000.0;

    double mcr;
    switch (rule) {
    case McrRule::ThreeFactor:
    case McrRule::ThreeFactorTyped: {
        const McrTerms t = Terms(StiffnessOf(m, rule == McrRule::ThreeFactorTyped), lmm);
        const double c2zg = d.C2 * zg;
        mcr = d.C1 * t.euler * (vb::Sqr(t.B + c2zg * c2zg) - c2zg);
        break;
    }
    case McrRule::MonoSymmetricI: {
        const McrTerms t = Terms(StiffnessOf(m, false), lmm);
        const double zj = m.analysis.MyEdGov > 0 ? m.props.ZjTop : m.props.ZjBot;
        const double e = d.C2 * zg - d.C3 * zj;
        mcr = d.C1 * t.euler * (vb::Sqr(t.B + e * e) - e);
        break;
    }
    case McrRule::PlateFlatBar:
    case McrRule::PlateStiffener: mcr = PlateMcr(m, lmm); break;
    default: throw vb::VbError(vb::kInvalidArgument, "No lateral-torsional buckling check for this section. ");
    }
    d.SegmentMcr[0] = vb::Finite(mcr);
    d.McrSegment = d.SegmentMcr[0];
}

double SegmentCriticalMoment(const Model& m, double c1, float c3, double mDesign) {
    const double lmm = m.design.LtbLength * 1000.0;
    double mcr;
    switch (McrOf(m)) {
    case McrRule::ThreeFactor:
    case McrRule::ThreeFactorTyped: {
        // The general profile's property step has put its typed values into Iz, It, Iw.
        const McrTerms t = Terms(StiffnessOf(m, false), lmm);
        mcr = c1 * t.euler * vb::Sqr(t.B);
        break;
    }
    case McrRule::MonoSymmetricI: {
        const McrTerms t = Terms(StiffnessOf(m, false), lmm);
        const double c3zj = c3 * (mDesign > 0 ? m.props.ZjTop : m.props.ZjBot);
        mcr = c1 * t.euler * (vb::Sqr(t.B + c3zj * c3zj) + c3zj);
        break;
    }
    case McrRule::PlateFlatBar:
    case McrRule::PlateStiffener: mcr = PlateMcr(m, lmm); break;
    default: throw vb::VbError(vb::kInvalidArgument, "No lateral-torsional buckling check for this section. ");
    }
    return vb::Finite(mcr);
}

double SegmentLoadLevelMcr(const Model& m, int j1, int j2) {
    const McrRule rule = McrOf(m);
    if (rule == McrRule::ThreeFactorTyped) return 0;  // loaded at its shear centre
    const LoadHeights lh = LoadLevelHeights(m);
    if (lh.zg == 0 || j2 <= j1) return 0;
    vb::CheckIndex(j1, 0, 50, "Segment out of range. ");
    vb::CheckIndex(j2, 0, 50, "Segment out of range. ");

    // The segment's own diagram; with no load inside it (a straight diagram) the load level
    // does no work and the closed form stands.
    const auto& diagram = m.analysis.MyDiagram;
    std::array<double, 51> moments{};
    double mMax = 0;
    bool loaded = false;
    for (int j = j1; j <= j2; ++j) {
        const double v = diagram[static_cast<size_t>(j)] * 1e6;  // N mm
        moments[static_cast<size_t>(j - j1)] = v;
        mMax = std::max(mMax, std::fabs(v));
    }
    for (int j = j1 + 1; j < j2 && mMax > 0; ++j) {
        const double chord = moments[0] + (moments[static_cast<size_t>(j2 - j1)] - moments[0]) * (j - j1) / (j2 - j1);
        if (std::fabs(moments[static_cast<size_t>(j - j1)] - chord) > 1e-3 * mMax) loaded = true;
    }
    if (!loaded) return 0;

    const Stiffness s = StiffnessOf(m, false);
    EnergyBeam b;
    b.EIz = s.E * s.Iz;
    b.EIw = s.E * s.Iw;
    b.GIt = s.G * s.It;
    b.zg = lh.zg;
    if (rule == McrRule::MonoSymmetricI) {
        b.zjTop = m.props.ZjTop;
        b.zjBot = m.props.ZjBot;
    }
    // Over the segment's buckling length k l: a k below 1 shortens the fork-supported beam
    // with the same diagram, as the closed form does.
    const double lmm = m.design.LtbLength * 1000.0;
    const double factor =
        EnergyCriticalFactor(b, lmm, std::span<const double>(moments.data(), static_cast<size_t>(j2 - j1 + 1)));
    return factor > 0 ? vb::Finite(factor * mMax) : 0;
}

}  // namespace velkona::CVipping
