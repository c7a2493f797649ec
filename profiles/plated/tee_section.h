#pragma once
// The welded T strut (code 26): a flange plate b x tf on a stem tw x (h - tf), symmetric
// about z, carrying axial force only. Its compression check includes torsional-flexural
// buckling; a class 4 stem or flange shifts the centroid of the effective section, and the
// moment NEd*eN that the shift causes is checked with the axial force (section and member,
// by Method 1 or Method 2): toward the flange it compresses the stem tip, toward the tip
// the flange.
#include "design/profile_family.h"
#include "model/model.h"

namespace velkona {

// What the T needs beyond the shared records: its effective section and the bending values
// of the class 4 shift moment.
struct TeeValues {
    double zs = 0;         // mm, centroid above the stem tip
    double wplY = 0;       // mm3
    double welyTop = 0, welyBot = 0;  // mm3, to the flange top and to the stem tip
    double ezPlastic = 0;  // mm, plastic neutral axis below the flange top
    int16_t classStem = 0, classFlange = 0;
    double rhoStem = 1, rhoFlange = 1;
    double eN = 0;         // mm, shift of the effective centroid toward the flange
    double psi = 0, rhoBending = 1;   // the stem under the moment alone, tip compressed
    double weffYMin = 0;   // mm3, effective modulus under that moment (to the tip)
    double myRd = 0;       // kNm, Weff,y,min fy / gammaM0
    // The section under the moment alone with the flange compressed (the sense of NEd*eN when
    // the flange loses more than the stem, eN < 0): the flange as in compression, the stem an
    // outstand compressed at its root.
    double psiFlangeSide = 0, rhoStemFlangeSide = 1;
    double weffYMinFlange = 0, myRdFlange = 0;  // mm3, kNm
    // The modulus and resistance in the sense in which NEd*eN bends the section.
    bool flangeCompressed() const { return eN < 0; }
    double weffShift() const { return flangeCompressed() ? weffYMinFlange : weffYMin; }
    double myRdShift() const { return flangeCompressed() ? myRdFlange : myRd; }
};

namespace p26bas {
void CalcProperties(Model& m);
void CalcResistances(Model& m);
void SectionCheck(Model& m);
void BucklingCheck(Model& m);
void ShowDimensions(Model& m);
void ShowProperties(Model& m);
// The T's section values from its dimensions, fy and the buckling options alone.
TeeValues Design(const Model& m);
// Lateral-torsional buckling of the T under NEd*eN (6.3.2.2, alpha_LT 0.76) over the
// torsional length Lt (m): zj (mm, positive toward the compressed side: the stem tip, or the
// flange when eN < 0), Mcr (kNm) and chi_LT.
struct TeeLtb {
    double zj = 0, mcr = 0, lambda = 0, chi = 1;
};
TeeLtb Ltb(const Model& m, const TeeValues& t, double lt);
}  // namespace p26bas

void RegisterTeeSection(FamilyRegistry& registry);

}  // namespace velkona
