#include "design/ltb/ltb_curve.h"

#include "design/ccontrol.h"
#include "model/profile_type_table.h"
#include "model/vberror.h"

namespace velkona::CVipping {
namespace {

using namespace CControl;

// The stockier curve up to h/b = 2 (the ratio in single precision, as the check takes it).
int16_t ByAspect(double h, double b, int16_t stocky, int16_t slender) {
    return vb::ToSingle(vb::Div(h, b, "Flange width must be greater than 0. ")) <= 2.0f ? stocky : slender;
}

}  // namespace

int16_t GeneralCaseCurve(const Model& m, float M) {
    const SectionGeometry& g = m.geom;
    switch (TypeRules(m.profile.ProfileType).ltbGeneral) {
    case LtbGeneralCurve::RolledI: return ByAspect(g.SecH, g.SecB, kCurveA, kCurveB);
    case LtbGeneralCurve::WeldedI: return ByAspect(g.SecH, g.SecB, kCurveC, kCurveD);
    case LtbGeneralCurve::CurveD:
    case LtbGeneralCurve::PlateFlatBar: return kCurveD;
    case LtbGeneralCurve::MonoSymmetricI: return ByAspect(g.SecH, M > 0 ? g.SecB1 : g.SecB2, kCurveC, kCurveD);
    case LtbGeneralCurve::PlateStiffener: return ByAspect(g.SecHw, g.SecB2, kCurveC, kCurveD);
    case LtbGeneralCurve::None: break;
    }
    return 0;
}

int16_t RolledCaseCurve(const Model& m, float M) {
    const SectionGeometry& g = m.geom;
    switch (TypeRules(m.profile.ProfileType).ltbSpecial) {
    case LtbSpecialCase::Rolled: return ByAspect(g.SecH, g.SecB, kCurveB, kCurveC);
    case LtbSpecialCase::Welded: return ByAspect(g.SecH, g.SecB, kCurveC, kCurveD);
    case LtbSpecialCase::MonoSymmetricWelded:
    case LtbSpecialCase::General: break;
    }
    return GeneralCaseCurve(m, M);
}

int16_t LtbCurve(const Model& m, float M) {
    return m.design.LtbMethodUsed == 2 ? GeneralCaseCurve(m, M) : RolledCaseCurve(m, M);
}

}  // namespace velkona::CVipping
