#pragma once
// Member analysis: internal forces and deflections of the member in closed form.
//
// Every load row is solved on its own for the support case into the work tables of its
// load kind (moment, shear, deflection work value at the 51 diagram points x = j*L/50,
// moment and shear at the check stations); the store routines then copy each row into the
// per-load tables of the load's plane and turn the deflection work value into millimetres.
//
// Conventions shared by all solutions: x in m from end 1; moments sagging positive;
// V = dM/dx (V(0) is the reaction at end 1, V(L) minus the reaction at end 2), except for
// the cantilever, whose shear is reported as -dM/dx (minus the load between x and the free
// end); deflections positive in the load direction. Support cases: 0 pinned-pinned,
// 1 pinned at x = 0 / fixed at x = L, 2 fixed-fixed, 3 both ends spring-restrained (blend
// of 0 and 2), 4 cantilever fixed at x = 0, 5 pinned / spring at x = L (blend of 0 and 1).
//
// Faults (zero or negative length or modulus, zero second moment of area, a value out of
// range) raise vb::VbError with a short cause; nothing non-finite is ever stored.
#include <cstdint>

#include "model/model.h"

namespace velkona::CMoment {

// Sets StationXL and LastStation: the automatic stations x/L = 0, 0.1, .., 1.0 plus a pair
// just before and after every point-load row off the member ends, or the user's
// calculation points only (CalcPointsOn = 1). Runs first in every analysis.
void SetCheckStations(Model& m);

// Closed-form solution of the full-length uniform line load q (kN/m) of uniform row
// 0..4 (row 0 = self-weight) into row `row` of WorkM, WorkV, WorkDefl, WorkMSt, WorkVSt.
void SolveUniformLoad(Model& m, int16_t row, float q);

// Copies each point-load row 1..8 into PointForce or PointMoment by its kind.
void SplitPointLoads(Model& m);

// Closed-form solution of the point force PointForce(row) at PointLoadX(row) into row
// `row` (1..8) of ForceWorkM, ForceWorkV, ForceWorkDefl, ForceWorkMSt, ForceWorkVSt.
void SolvePointForce(Model& m, int16_t row);

// Copy one solved row into the plane tables of its load's plane (z: My, Vz, Dz, MySt,
// VzSt; y: Mz, Vy, Dy, MzSt, VySt), with the deflection in mm = work value * 1e-12 / I,
// I = Iy for the z plane and IzDeflection for the y plane. The other plane's row is 0.
void StoreUniformLoadResults(Model& m, int16_t row);   // rows 0..4, plane UniformLoadDir
void StorePartialLoadResults(Model& m, int16_t row);   // rows 1..3, plane PartialLoadDir
void StorePointForceResults(Model& m, int16_t row);    // rows 1..8, plane PointLoadDir
void StorePointMomentResults(Model& m, int16_t row);   // rows 1..8, plane PointLoadDir

}  // namespace velkona::CMoment
