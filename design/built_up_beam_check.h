#pragma once
// Bending and shear of built-up beams whose two flanges differ and that carry My and Vz
// only (HSQ beams, box with unequal flanges): the shear resistance of the two webs with
// shear buckling and the flanges' contribution, the bending resistance reduced for shear,
// and the cross-section check at every station.
//
// What the check reads: m.design.twoFlange (ClassMyTop/Bot, MyRdBot/Top, WebBucklingIgnored),
// m.design (VplzRd, VplzRdNoBuckling, MfRd, the stiffener values *Used), m.geom (SecHw,
// SecTw, SecB1, SecTf1, SecB2, SecTf2), m.material, m.comb (GammaM0, GammaM1, Eta,
// ElasticCheck, IRLimit), m.member.MemberLength and the station values of the analysis.
#include "model/model.h"

namespace velkona::builtup {

// True when the webs are slender enough to buckle in shear: 72 eps/eta <= hw/tw (Single).
bool WebProneToShearBuckling(const Model& m);

// Vc,z,Rd at the station whose moment is m.design.MyEd: the webs' buckling resistance plus
// the flanges' contribution (EN 1993-1-5 5.2, 5.4), or the plastic resistance of a stocky web.
// Writes VczRd, ShearTextTail and (for a slender web) Avz.
void ShearBucklingResistance(Model& m);

// MV,y,Rd (kNm) for class `cls` of the compressed side and the signed moment `myEd`, with
// the station's m.design.VzEd (EN 1993-1-1 6.2.8).
float ShearReducedMomentY(const Model& m, int cls, double myEd);

// Bending (line 1) and shear (line 3) at every station; line 2 emptied; SectionIRMax.
void SectionCheck(Model& m);

}  // namespace velkona::builtup
