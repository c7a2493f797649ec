#pragma once
// The I-section core shared by every rolled and welded I family and by the channels:
// classification by EN 1993-1-1 Table 5.2, the class 4 effective section of doubly
// symmetric I sections by EN 1993-1-5 4.4, the cross-section resistances, their reduction
// for shear (6.2.8) and axial force (6.2.9.1), the shear-buckling resistance of the web by
// EN 1993-1-5 section 5, and the cross-section check of 6.2 at every check station.
//
// The routines read and write the Model: section geometry and properties (m.geom,
// m.props), material, settings (m.comb, m.member), the design values (m.design) and the
// section control lines (m.checks). Run-time faults raise vb::VbError. The families call
// them as their own routines (namespace isection, the I-section core).
#include <cstdint>

#include "model/model.h"

namespace velkona::isection {

// The factor η of EN 1993-1-5 as the decimal the user typed (1.2, not the 32-bit 1.2000000477):
// the web slenderness limit 72ε/η must be exactly 60 at η = 1.2 and ε = 1.
double EtaValue(const Model& m);

// Class from a slenderness ratio and the limits of classes 1, 2 and 3; a ratio equal to a
// limit belongs to the lower class. Ratios and limits are compared in single precision.
int16_t ByLimits(float ratio, float lim1, float lim2, float lim3);

// Class 1..4 for axial force N (kN, compression positive) with bending M about y (kNm,
// magnitude). N and M may also be weights whose signs and zeroes select the pure cases,
// e.g. (10, 0) pure compression, (0, 10) pure bending. Sets ClassResult (web) and
// ClassifyWork (flange).
int16_t ClassifyY(Model& m, float N, float M);
// The same for bending about z.
int16_t ClassifyZ(Model& m, float N, float M);

// What a classification under compression and bending finds from the axial force and the
// section alone, kept for further moments under the same force (one check's stations). It is
// kept only after a classification that found it has ended without a fault: found again, the
// same values would raise nothing, so leaving them out changes neither a class nor a fault.
// Kept for one axis, for one section: a new section needs a new one.
struct AxialClassParts {
    bool known = false;
    float n = 0;  // the axial force, compared bit for bit
    float sN = 0, slenderness = 0, lim1 = 0, lim2 = 0;
    int16_t web = 0, flange = 0;  // 0: not found yet
};
// ClassifyY (ClassifyZ) taking and keeping in `kept` (may be null) what N alone gives.
int16_t ClassifyY(Model& m, float N, float M, AxialClassParts* kept);
int16_t ClassifyZ(Model& m, float N, float M, AxialClassParts* kept);

// Effective area and effective moduli of a doubly symmetric I section (Aeff, Weffy, Weffz);
// gross values for a section without slender parts.
void CalcEffective(Model& m);

// The plastic, elastic and effective moment resistances about both axes (kNm) for the
// design strength fyd (N/mm2).
void MomentResistances(Model& m, double fyd);

// Mz,Rd and the modulus behind it (WzUsed) by ClassMz: plastic for classes 1 and 2 unless
// elastic design is chosen, effective for class 4, elastic otherwise.
void MzResistanceByClass(Model& m);

// Classes in pure compression and bending, and every cross-section resistance. Runs after
// the effective section.
void CalcResistances(Model& m);

// Moment resistances at the current station reduced for shear (MVyRd, MVzRd) and then for
// axial force (MNyRd, MNzRd). The caller sets the station forces and SectionClass first.
void ShearReducedMomentY(Model& m);
void ShearReducedMomentZ(Model& m);
// Whether the station's shear Vz (Vy) reduces the moment resistance about y (z): only then does
// ShearReducedMomentY (Z) read the station; else its answer is that of the class alone.
bool ShearReducesY(const Model& m);
bool ShearReducesZ(const Model& m);
void AxialReducedMomentY(Model& m);
void AxialReducedMomentZ(Model& m);

// Whether the web buckles in shear before it yields (EN 1993-1-5 5.1): hw/tw above 72 eps/eta,
// both ratios in single precision.
bool WebBucklesInShear(const Model& m);

// Shear resistance of the web for Vz with shear buckling, stiffeners, end post and flange
// contribution (VczRd, ShearTextTail), and of the flanges for Vy (VcyRd).
void ShearBucklingResistance(Model& m);
// The same for the section alone, without moment and axial force: what the profile dialogs
// show before the checks have run. CalcResistances ends with it, so that no shear resistance
// of an earlier calculation is ever shown for the current section.
void SectionShearResistance(Model& m);

// The shear resistances for flanges that differ: `bf` x `tf` is the flange of the least
// axial resistance (its contribution to Vz), `area` both flanges' area (Vy, and Nf,Rd of the
// contribution); nEd (kN) and myEd (kNm, magnitude) act on the flanges. The I core passes
// its two equal flanges.
struct ShearFlanges {
    double bf, tf, area;
};
void ShearBucklingResistance(Model& m, double nEd, double myEd, const ShearFlanges& flanges);

// Cross-section checks of EN 1993-1-1 6.2 at every check station; writes the three section
// control lines, their utilisations and colours, and SectionIRMax.
void SectionCheck(Model& m);

// The routines a section core brings to the station check: the same rows and texts serve
// I sections and closed sections, which differ in their classification, their reduced
// resistances, their shear buckling and the exponents of the biaxial criterion.
struct SectionCheckRoutines {
    int16_t (*classifyY)(Model&, float, float);
    int16_t (*classifyZ)(Model&, float, float);
    // MVyRd and WyUsed (MVzRd and WzUsed) for SectionClass at the station, from nothing that a
    // station's rows write (StationBending takes a class's answer again; see shearReducesY).
    void (*shearReducedMomentY)(Model&);
    void (*shearReducedMomentZ)(Model&);
    void (*axialReducedMomentY)(Model&);
    void (*axialReducedMomentZ)(Model&);
    void (*shearBucklingResistance)(Model&);
    void (*biaxialExponents)(Model&);  // AlphaBiax, BetaBiax of 6.2.9.1(6) for the member's NEd
    // Sections whose flanges differ: MyEd keeps the station moment's sign (positive
    // compresses the top flange) and this sets ClassMy, the class in bending alone, for the
    // flange that the moment compresses. Null: MyEd holds the magnitude.
    // (Every routine comes before the flags: a routine given where a flag stands would turn
    // into `true` without a word, a flag given where a routine stands does not compile.)
    void (*signedMyClass)(Model&) = nullptr;
    // Circular hollow sections: the fixed exponents are printed "0.0", and the two terms of
    // the reduced N + My + Mz row are joined by " + ".
    bool circular = false;
    // Sections designed about y only (flat bar): moments about z and shears in y are not
    // looked at.
    bool strongAxisOnly = false;
    // The cause a moment row names when the shear has taken its resistance whole; null: the
    // plastic shear resistance's (" No moment resistance left: VEd >= Vpl,Rd").
    const char* noMomentCause = nullptr;
    // Whether shearBucklingResistance reads the station (its forces); where it does not, it
    // gives the same at every station and the check asks it once, at the first. Null: it reads
    // the station. Asked only after the routine has run there, so it raises nothing new.
    // (Routines after the flags: the families that give none keep their lists as they are.)
    bool (*shearReadsStation)(const Model&) = nullptr;
    // Whether shearReducedMomentY (Z) reads the station, whose shear reduces the resistance;
    // where it does not, its answer for a class is the same at every such station of the check.
    // Null: it reads the station.
    bool (*shearReducesY)(const Model&) = nullptr;
    bool (*shearReducesZ)(const Model&) = nullptr;
};
void SectionCheck(Model& m, const SectionCheckRoutines& core);

}  // namespace velkona::isection
