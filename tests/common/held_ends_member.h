#pragma once
// Uniform moment on a pinned member checked by Annex A, and the IPE 300 whose Mcr0 and member
// lines the tests hold to hand values with both ends held against lateral bending and warping.
#include <cstdint>

#include "model/model.h"
#include "model/profile_type.h"

namespace testutil {

// Equal end moments about y (kNm, sagging positive) and about z, with the axial force NEd (kN),
// on a pinned member checked by Annex A with the lateral-torsional buckling factor k and n
// lateral restraints.
inline void UniformMoment(velkona::Model& m, float nEd, float my, float mz, float k, int16_t n) {
    m.member.SupportCase = 0;
    m.member.LtbCheckOn = 1;
    m.member.LtbLengthFactor = k;
    m.member.LateralRestraintCount = n;
    m.comb.InteractionMethod = 1;
    m.loads.LoadInputMode = 0;
    m.loads.EndForceN = nEd;
    m.loads.EndMy[1] = m.loads.EndMy[2] = my;
    m.loads.EndMz[1] = m.loads.EndMz[2] = mz;
}

// IPE 300 (row 10 of its table), S235, over 8 m, Lz = 4 m (kz = 0.5), both ends held
// (k = 0.5), My 50 and Mz 12 kNm uniform, no axial force, lateral-torsional buckling by the
// general case; n lateral restraints.
inline void HeldEndsIpe300(velkona::Model& m, int16_t n) {
    m.profile.ProfileType = velkona::kIPE;
    m.profile.RowIPE = 10;
    m.material.SteelGrade = 0;  // S235
    m.member.LtbMethod = 2;
    m.member.MemberLength = 8;
    m.member.BucklingFactorY = 1.0f;
    m.member.BucklingFactorZ = 0.5f;
    UniformMoment(m, 0, 50, 12, 0.5f, n);
}

}  // namespace testutil
