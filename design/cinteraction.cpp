#include "design/cinteraction.h"

#include <algorithm>
#include <cmath>

#include "analysis/cmoment.h"
#include "design/ltb/cvipping.h"
#include "design/interaction_formulae.h"
#include "model/member_ends.h"
#include "model/model.h"
#include "model/profile_type_table.h"
#include "model/sway_buckling.h"
#include "model/vberror.h"

namespace velkona::CInteraction {

using namespace velkona::interaction;

namespace {

// Moment diagram about y (My, loads in the z plane) as the analysis left it.
DiagramShape ShapeMy(const Model& m) {
    const AnalysisResults& a = m.analysis;
    DiagramShape s;
    s.end1 = a.MyEnd1;
    s.end2 = a.MyEnd2;
    s.uniformShape = a.MyUniformShape != 0;
    s.linearShape = a.MyLinearShape != 0;
    s.psi = a.PsiMy;
    return s;
}

// Moment diagram about z (Mz, loads in the y plane).
DiagramShape ShapeMz(const Model& m) {
    const AnalysisResults& a = m.analysis;
    DiagramShape s;
    s.end1 = a.MzEnd1;
    s.end2 = a.MzEnd2;
    s.uniformShape = a.MzUniformShape != 0;
    s.linearShape = a.MzLinearShape != 0;
    s.psi = a.PsiMz;
    return s;
}

// Cm,i,0 of Table A.2 for one analysed diagram, with the member's largest deflection and
// moment in its plane, the second moment of area about its axis and its critical force. A
// diagram of mixed shape (distributed load toward one end, point loads toward the other)
// takes the larger of the two readings.
double CmZero(const Model& m, DiagramShape s, bool mixed, double deflAbs, double momentAbsMax,
              double secondMoment, double ncr) {
    s.deflAbs = deflAbs;
    s.momentAbsMax = momentAbsMax;
    s.secondMoment = secondMoment;
    const double E = m.material.EModulus, L = m.member.MemberLength, NEd = m.analysis.NEd;
    double cm = CmZeroFromDiagram(s, NEd, ncr, E, L);
    if (mixed) {
        s.uniformShape = !s.uniformShape;
        cm = std::max(cm, CmZeroFromDiagram(s, NEd, ncr, E, L));
    }
    return vb::Finite(cm);
}

// Cm of Table B.3; a diagram of mixed shape takes the larger of the two readings.
double CmB3(MomentShapeB s, bool mixed) {
    double cm = CmTableB3(s);
    if (mixed) {
        s.uniformShape = !s.uniformShape;
        cm = std::max(cm, CmTableB3(s));
    }
    return cm;
}

// Whether a load row of case `loadCase` takes part in some combination of the design loads:
// under "Basic loads" only the ticked rows do; a row of a case whose factor is 0 in every
// combination loads no plane.
bool RowTakesPart(const Model& m, const std::array<bool, 3>& acting, double loadCase, bool checked) {
    return CMoment::RowActs(m.comb, acting, loadCase, checked);
}

// Cmy and Cmz of a member that buckles about an axis in a sway mode: at least Table B.3's 0.9
// (model/sway_buckling.h says why not exactly). CmLT, set before from the diagram, stays: it
// concerns lateral-torsional buckling between restraints, not the sway of the ends.
void SwayMomentFactors(Model& m) {
    if (SwayBucklingMode(m.member.BucklingFactorY)) m.design.Cmy = std::max(m.design.Cmy, kSwayCm);
    if (SwayBucklingMode(m.member.BucklingFactorZ)) m.design.Cmz = std::max(m.design.Cmz, kSwayCm);
}

}  // namespace

namespace {

LoadPlanes UserLoadPlanes(const Model& m) {
    LoadPlanes p;
    const Loads& l = m.loads;
    if (l.LoadInputMode != 1) {
        p.y = l.EndMz[1] != 0 || l.EndMz[2] != 0 || l.EndVy[1] != 0 || l.EndVy[2] != 0;
        p.z = l.EndMy[1] != 0 || l.EndMy[2] != 0 || l.EndVz[1] != 0 || l.EndVz[2] != 0;
        return p;
    }
    auto mark = [&p](bool inZ) { (inZ ? p.z : p.y) = true; };
    // The self-weight acts in the z plane and shapes My like any distributed load.
    const std::array<bool, 3> acting = CMoment::CasesActing(m.comb);
    if (l.SelfWeightOn != 0 && RowTakesPart(m, acting, 0, true)) p.z = true;
    for (int i = 1; i <= 4; ++i) {
        if (l.UniformLoad[i] != 0 && RowTakesPart(m, acting, l.UniformLoadCase[i], l.UniformLoadChecked[i])) mark(l.UniformLoadDir[i] != 0);
    }
    for (int i = 1; i <= 3; ++i) {
        if ((l.PartialLoadQ1[i] != 0 || l.PartialLoadQ2[i] != 0) && RowTakesPart(m, acting, l.PartialLoadCase[i], l.PartialLoadChecked[i]))
            mark(l.PartialLoadDir[i] != 0);
    }
    for (int i = 1; i <= 8; ++i) {
        // A force in z and a moment My both load the z plane (direction non-zero). A force
        // standing on a support goes into it and loads no plane of the member.
        if (l.PointLoadIsMoment[i] == 0 && member_ends::OnSupport(m.member.SupportCase, l.PointLoadX[i], m.member.MemberLength))
            continue;
        if (l.PointLoad[i] != 0 && RowTakesPart(m, acting, l.PointLoadCase[i], l.PointLoadChecked[i])) mark(l.PointLoadDir[i] != 0);
    }
    return p;
}

}  // namespace

LoadPlanes CurrentLoadPlanes(const Model& m) {
    LoadPlanes p = UserLoadPlanes(m);
    // The loads in force: the analysis takes from its working copy what the section type
    // cannot carry (the user's loads stay as entered), and no plane is loaded by them.
    const ProfileTypeRules* rules = FindTypeRules(m.profile.ProfileType);
    if (!rules) return p;
    const LoadsCarried& carried = rules->loads;
    if (carried.axialForceOnly) return {};
    if (m.loads.LoadInputMode == 1 ? !carried.yPlaneLoads : !carried.yPlaneEndForces) p.y = false;
    return p;
}

// ---- Annex A ------------------------------------------------------------------------

void MomentFactorsMethod1(Model& m) {
    const AnalysisResults& a = m.analysis;
    m.design.Cmy0 = CmZero(m, ShapeMy(m), a.MyMixedShape != 0, a.DeflZDesignAbs, a.MyEdAbsMax, m.props.Iy, m.design.NcrY);
    m.design.Cmz0 = CmZero(m, ShapeMz(m), a.MzMixedShape != 0, a.DeflYDesignAbs, a.MzEdAbsMax, m.props.Iz, m.design.NcrZ);
}

void MomentFactorsLinear(Model& m) {
    const double NEd = m.analysis.NEd;
    m.design.Cmy0 = vb::Finite(CmZeroLinear(m.analysis.PsiMy, NEd, m.design.NcrY));
    m.design.Cmz0 = vb::Finite(CmZeroLinear(m.analysis.PsiMz, NEd, m.design.NcrZ));
}

void InteractionMethod1(Model& m) {
    DesignValues& d = m.design;
    const bool ltbRan = m.design.LtbCheckOnUsed == 1;

    AnnexAInput in;
    in.NEd = m.analysis.NEd;
    in.MyEd = m.analysis.MyEdMember;
    in.MzEd = std::fabs(m.analysis.MzEdGov);
    in.Cmy0 = d.Cmy0;
    in.Cmz0 = d.Cmz0;
    in.It = m.props.It;
    in.Iy = m.props.Iy;
    in.Area = m.props.Area;
    in.Wely = m.props.Wely;
    in.Weffy = m.props.Weffy;
    in.Wply = m.props.Wply;
    in.Welz = m.props.Welz;
    in.Wplz = m.props.Wplz;
    in.ClassMy = d.ClassMy;
    in.ClassMz = d.ClassMz;
    // kc and chi_LT come from the lateral-torsional buckling calculation of this run; without
    // it, uniform moment (kc = 1, the lowest lambda_0 limit) and chi_LT = 1 are taken rather
    // than values left by an earlier calculation.
    in.Kc = ltbRan ? d.Kc : 1.0;
    in.ChiLT = ltbRan ? CVipping::MemberChiLT(d) : 1.0;
    in.LambdaLT0 = d.LambdaLT0Used;
    in.TorsionSusceptible = m.profile.TorsionSusceptible;
    in.NcrY = d.NcrY;
    in.NcrZ = d.NcrZ;
    in.NcrT = d.NcrT;
    in.NcrTF = d.NcrTF;
    in.ChiY = d.ChiY;
    in.ChiZ = d.ChiZ;
    in.LambdaZ = d.LambdaZ;
    in.LambdaMax = d.LambdaMax;
    in.MplyRd = d.MplyRd;
    in.MplzRd = d.MplzRd;
    in.NRkM1 = d.NRkM1;

    const AnnexAResult r = AnnexA(in);
    d.ALT = r.ALT;
    d.EpsilonY = r.EpsilonY;
    d.LambdaLT0Used = static_cast<float>(r.LambdaLT0);
    if (r.CalcError) {
        m.state.CalcError = true;
        return;
    }
    d.Cmy = r.Cmy;
    d.Cmz = r.Cmz;
    d.CmLT = r.CmLT;
    d.MuY = r.MuY;
    d.MuZ = r.MuZ;
    d.WyFactor = r.WyFactor;
    d.WzFactor = r.WzFactor;
    d.NplFactor = r.NplFactor;
    d.BLT = r.BLT;
    d.CLT = r.CLT;
    d.DLT = r.DLT;
    d.ELT = r.ELT;
    d.Cyy = r.Cyy;
    d.Cyz = r.Cyz;
    d.Czy = r.Czy;
    d.Czz = r.Czz;
    d.Kyy = r.Kyy;
    d.Kyz = r.Kyz;
    d.Kzy = r.Kzy;
    d.Kzz = r.Kzz;
}

// ---- Annex B ------------------------------------------------------------------------

void MomentFactorsMethod2(Model& m) {
    const AnalysisResults& a = m.analysis;
    // The shape flags are worked on as copies: the analysis keeps its own.
    MomentShapeB y;
    y.uniformShape = a.MyUniformShape != 0;
    y.spanGoverns = a.MySpanGoverns != 0;
    y.linearShape = a.MyLinearShape != 0;
    y.alphaS = a.AlphaSMy;
    y.alphaH = a.AlphaHMy;
    y.psi = a.PsiMy;
    MomentShapeB z;
    z.uniformShape = a.MzUniformShape != 0;
    z.spanGoverns = a.MzSpanGoverns != 0;
    z.linearShape = a.MzLinearShape != 0;
    z.alphaS = a.AlphaSMz;
    z.alphaH = a.AlphaHMz;
    z.psi = a.PsiMz;

    // A plane without lateral load borrows the diagram shape of the other plane. The planes
    // are those of the current loads (self-weight included), not of an earlier drawing.
    bool yMixed = a.MyMixedShape != 0, zMixed = a.MzMixedShape != 0;
    const LoadPlanes planes = CurrentLoadPlanes(m);
    if (!planes.z) {
        y.linearShape = z.linearShape;
        y.spanGoverns = z.spanGoverns;
        y.uniformShape = z.uniformShape;
        yMixed = zMixed;
    }
    m.design.Cmy = vb::Finite(CmB3(y, yMixed));
    m.design.CmLT = m.profile.TorsionSusceptible ? static_cast<float>(m.design.Cmy) : 1.0f;
    if (!planes.y) {
        z.linearShape = y.linearShape;
        z.spanGoverns = y.spanGoverns;
        z.uniformShape = y.uniformShape;
        zMixed = yMixed;
    }
    m.design.Cmz = vb::Finite(CmB3(z, zMixed));
    SwayMomentFactors(m);
}

void MomentFactorsBasic(Model& m) {
    m.design.Cmy = CmLinear(m.analysis.PsiMy);
    m.design.Cmz = CmLinear(m.analysis.PsiMz);
    m.design.CmLT = static_cast<float>(m.design.Cmy);
    SwayMomentFactors(m);
}

void InteractionMethod2(Model& m) {
    DesignValues& d = m.design;
    AnnexBInput in;
    in.ProfileType = m.profile.ProfileType;
    // Table B.1 takes one class for the section: the worse of the classes about the axes
    // whose moments act (a section that Mz makes class 3 takes the elastic column also when
    // My leaves it class 1).
    in.ClassMy = d.ClassMy;
    if (m.analysis.MzEdGov != 0) in.ClassMy = std::max(d.ClassMy, d.ClassMz);
    in.LtbCheckOn = m.design.LtbCheckOnUsed != 0;
    in.NEd = m.analysis.NEd;
    in.LambdaY = d.LambdaY;
    in.LambdaZ = d.LambdaZ;
    in.NbyRd = d.NbyRd;
    in.NbzRd = d.NbzRd;
    in.Cmy = d.Cmy;
    in.Cmz = d.Cmz;
    in.CmLT = d.CmLT;
    const AnnexBFactors k = AnnexB(in);
    d.Kyy = vb::Finite(k.Kyy);
    d.Kyz = vb::Finite(k.Kyz);
    d.Kzy = vb::Finite(k.Kzy);
    d.Kzz = vb::ToSingle(k.Kzz);
}

// ---- Angles about their principal axes ---------------------------------------------

void MomentFactorsMethod1Principal(Model& m) {
    const DesignValues& d = m.design;
    const AnalysisResults& a = m.analysis;
    m.design.CmU0 = CmZero(m, ShapeMy(m), a.MyMixedShape != 0, d.DeflUAbs, d.MuEd, m.props.Iu, d.NcrU);
    m.design.CmV0 = CmZero(m, ShapeMz(m), a.MzMixedShape != 0, d.DeflVAbs, d.MvEd, m.props.Iv, d.NcrV);
}

void MomentFactorsLinearPrincipal(Model& m) {
    const double NEd = m.analysis.NEd;
    m.design.CmU0 = vb::Finite(CmZeroLinear(m.analysis.PsiMy, NEd, m.design.NcrU));
    m.design.CmV0 = vb::Finite(CmZeroLinear(m.analysis.PsiMz, NEd, m.design.NcrV));
}

void InteractionMethod1Principal(Model& m) {
    DesignValues& d = m.design;
    const double NEd = m.analysis.NEd;
    if (NEd >= d.NcrV || NEd >= d.NcrU) {
        m.state.CalcError = true;
        return;
    }
    d.LambdaLT0Used = 1.0f;
    d.CmLT = 1.0f;
    const double nV = vb::Div(NEd, d.NcrV);
    const double nU = vb::Div(NEd, d.NcrU);
    const double muV = static_cast<float>(vb::Div(1.0 - nV, 1.0 - d.ChiV * nV));
    d.Kvv = vb::Finite(vb::Div(d.CmV0 * muV, 1.0 - nV));
    // The Mu term of the check about v is amplified as the buckling about v is: its mu is
    // mu_v (as kzy takes mu_z in Table A.1), with Ncr,u for the moment's own axis.
    d.Kvu = vb::ToSingle(vb::Div(d.CmU0 * d.CmLT * muV, 1.0 - nU));
}

void InteractionMethod2Principal(Model& m) {
    DesignValues& d = m.design;
    const double NEd = m.analysis.NEd;
    d.Kvv = vb::Finite(AnnexBElastic(d.CmV0, NEd, d.LambdaV, d.NbvRd));
    // The Mu term of the check about v: kvu = 0.8 kuu, as kzy = 0.8 kyy of Table B.2 for a
    // class 3 member not susceptible to torsional deformation.
    const double kuu = AnnexBElastic(d.CmU0, NEd, d.LambdaU, d.NbuRd);
    d.Kvu = vb::ToSingle(0.8 * kuu);
}

}  // namespace velkona::CInteraction
