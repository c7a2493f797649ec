#pragma once
// Design values: classes, resistances, critical forces, buckling and interaction factors,
// lateral-torsional buckling values.
#include <array>
#include <cstdint>
#include <string>

#include "model/records/two_flange.h"

namespace velkona {

// The route by which the elastic critical moment Mcr of the member (or of its governing
// segment) was taken.
enum class McrRoute : int16_t {
    // The closed form with C1, C2 and C3 (the load level's term by C2 zg).
    ClosedForm = 0,
    // Loads of both directions at a level: the energy solution of the member's diagram with
    // each load at its own place, direction and level, between forks over k L.
    EnergySolution = 1,
    // The closed form at the shear centre times the load level's ratio of the member's energy
    // solutions with the loads at their level and at the shear centre, between forks over k L.
    LevelRatio = 2,
    // That of the same member with the length factor McrBoundFactor: ends held less (above the
    // closed form McrClosedForm of its own factor) or more (below it).
    OtherFactor = 3,
    // As EnergySolution and LevelRatio with both ends held against lateral bending and warping
    // (k = 0.5).
    HeldEndsEnergySolution = 4,
    HeldEndsLevelRatio = 5,
    // Between McrBoundLow and McrBoundHigh, the Mcr of the factors of two decimals
    // McrBoundFactor and the next, in proportion to the typed factor.
    BetweenFactors = 6,
    // The energy solution of the diagram with its loads at their level (with the Wagner term of
    // the single-symmetric I), below the closed form McrClosedForm of the route McrCapRoute:
    // every I, channel and flat bar, whole member or governing segment.
    EnergyBound = 7,
    // The closed form at the shear centre with the load level's raise not counted (loads of
    // both directions, 0.5 < k < 1); only as the route an energy bound lowered.
    RaiseNotCounted = 8,
};

struct DesignValues {
    // ---- classes and the member resistances the stability checks divide by -------------
    int16_t ClassN = 0;   // cross-section class in pure compression, 1..4
    double NRkM1 = 0;     // kN, compression resistance / gammaM1
    double MyRkM1 = 0;    // kNm, My,Rk / gammaM1
    // kNm, My,Rk / gammaM1 of sections whose flanges differ: sagging (top flange in
    // compression) and hogging My
    double MyRkM1Bot = 0, MyRkM1Top = 0;
    double MzRkM1 = 0;    // kNm, Mz,Rk / gammaM1

    // ---- restrictions by profile type, applied to working copies ------------------------
    // The section dispatch derives these from the user's settings and the family on every
    // calculation; the user's own settings (MemberSettings) are never rewritten, so that a
    // choice survives a visit to a section type without lateral-torsional buckling.
    int16_t LtbCheckOnUsed = 0;             // 1 = the lateral-torsional buckling check runs
    // Web stiffeners and rigid end post as the shear check uses them: the user's settings for
    // the section types that take them, 0 for the others (the user's values stay as entered).
    int16_t WebStiffenersUsed = 0, EndPostRigidUsed = 0;
    // mm, the stiffener spacing the shear check uses: the user's, at most the member length.
    float StiffenerSpacingUsed = 0;
    int16_t LateralRestraintCountUsed = 0;  // restraints that divide the member, 0..6
    int16_t LtbMethodUsed = 0;              // 2 general case (6.3.2.2), 3 rolled/welded (6.3.2.3)

    // ---- flexural buckling curves (chosen or by Table 6.2) -------------------------------
    std::string CurveY, CurveZ;  // "a0", "a", "b", "c", "d"
    double AlphaY = 0;           // imperfection factor about y
    float AlphaZ = 0;            // imperfection factor about z (kept in single precision)

    // ---- critical forces (kN), slendernesses, reduction factors, buckling resistances ----
    double NcrY = 0, NcrZ = 0;
    double LambdaY = 0, LambdaZ = 0, LambdaMax = 0;
    double ChiY = 0, ChiZ = 0;
    double NbyRd = 0, NbzRd = 0;
    // angles about their principal axes (v minor, u major)
    double NcrV = 0, LambdaV = 0, ChiV = 0, NbvRd = 0;
    double NcrU = 0, LambdaU = 0;
    float NbuRd = 0;
    // torsional and torsional-flexural buckling
    double NcrT = 0;
    float NcrTF = 0;        // 1e25 where the section has no torsional-flexural mode
    float TorsionalLength = 0;  // m, torsional buckling length of the member used for NcrT

    // ---- equivalent uniform moment factors and interaction factors (6.3.3) ----------------
    double Cmy0 = 0, Cmz0 = 0;  // Annex A, Table A.2
    double Cmy = 0, Cmz = 0;
    float CmLT = 0;
    double CmU0 = 0, CmV0 = 0;  // angles about u and v
    // Annex A, Table A.1 auxiliary terms
    double ALT = 0, EpsilonY = 0, MuY = 0, MuZ = 0, WyFactor = 0;
    float WzFactor = 0;
    double NplFactor = 0, BLT = 0, CLT = 0, DLT = 0, ELT = 0;
    double Cyy = 0, Cyz = 0, Czy = 0;
    float Czz = 0;
    double Kyy = 0, Kyz = 0, Kzy = 0;
    float Kzz = 0;
    double Kvv = 0;  // angles: about v
    float Kvu = 0;
    // angles: deflections along and moments about the principal axes (set by the angle check)
    float DeflUAbs = 0, DeflVAbs = 0;  // mm
    float MuEd = 0, MvEd = 0;          // kNm

    // ---- lateral-torsional buckling ---------------------------------------------------------
    float LtbLength = 0;       // m, k*L/(n+1), or the segment length of the LTB check
    double Mcr0 = 0;           // N*mm, elastic critical moment under uniform moment
    float LambdaLT0Used = 0;   // uniform-moment slenderness of Annex A, sqrt(My,Rk/Mcr0)
    double C1 = 0, C2 = 0;     // moment-shape factors
    float C3 = 0, Kc = 0;
    double Mcr = 0;            // N*mm
    float LambdaLT = 0, FMod = 0;
    double ChiLT = 0, ChiLTmod = 0;
    // chi_LT,mod that the interaction (6.61, 6.62) pairs with the member's largest My where that
    // moment lies in another segment than the one that governs lateral-torsional buckling; 0:
    // ChiLTmod
    double ChiLTmodMember = 0;
    double MyRdLT = 0;         // kNm
    // Where lateral-torsional buckling reads the moment of one sign (MomentSignReading) that is
    // not the sign of the diagram's largest moment: |that moment| / |the largest|, by which the
    // critical factor of the whole diagram is read against it; 1 otherwise.
    double McrSignRatio = 1;
    // Where McrSignRatio is not 1: the diagram's (segment's) Mcr at its largest moment, N*mm,
    // and, where the sign read took the closed form with its own zj because that was lower and
    // no energy solution bounds it, that closed form (else 0).
    double McrPeak = 0, McrSignOwnZj = 0;
    // Where McrSignOwnZj is taken (the whole member): the route of that reading with the zj of
    // the sign read (the floor at forks that lifted it, 0.5 < k < 1, is OtherFactor with the
    // factor 1), that route's other length factor (McrBoundFactor), and the Mcr that the moment
    // factors of the member's own factor give with that zj (N*mm), which the route replaced (0
    // where the route is the closed form itself).
    McrRoute McrSignOwnZjRoute = McrRoute::ClosedForm;
    float McrSignOwnZjFactor = 0;
    double McrSignOwnZjClosedForm = 0;
    // The sign of My that lateral-torsional buckling read (1 sagging, -1 hogging) where it read
    // each sign of a member that carries both; 0: one reading, of the larger moment.
    int16_t LtbMomentSign = 0;
    double McrSegment = 0;     // N*mm, critical moment of the member or segment in hand
    double ZaUsed = 0;         // mm, load level above the centroid used by the LTB check
    double Zg = 0;             // mm, load level above the shear centre
    // The transverse load the load level applies to (over the member, or over the governing
    // segment on the segment path): LoadSense 1 downwards, -1 upwards, 0 none or both ways;
    // LoadBothWays 1 when loads of both directions act.
    int16_t LoadSense = 0, LoadBothWays = 0;
    // 1: the load level's term entered Mcr (always on the whole-member path; on the segment
    // path where a load acts inside the governing segment).
    int16_t LoadLevelUsed = 0;
    // What the load level did to Mcr against the same loads at the shear centre: -1 lowered
    // (destabilising), 1 raised (stabilising), 0 nothing; LoadLevelNotCounted where a raise is
    // not counted: 1 between restraints, 2 over a whole member with k below 1. McrShearCentre
    // (N*mm) is that Mcr with the loads at the shear centre.
    int16_t LoadLevelSign = 0, LoadLevelNotCounted = 0;
    double McrShearCentre = 0;
    // N*mm, the governing segment's (on the whole-member path the member's) Mcr with the load
    // level by the energy solution while the same loads' solution at the shear centre, which
    // only the texts show, waits for the governing combination (CVipping::ShearCentreDeferral);
    // 0 when none waits.
    double McrLoadLevelPending = 0;
    // On the segment path what only the governing segment's texts read of its load level
    // waits likewise (the loads' sense, what the load level did): 1 with its load-level
    // solution in McrLoadLevelPending (0: none), 2 with that solution itself left unsolved (it
    // lies above the segment's closed form, which Mcr then is); 0 nothing waits.
    // McrLoadLevelShift (kNm): the shift moment the diagram carried when they were left.
    int16_t McrSegmentWaiting = 0;
    double McrLoadLevelShift = 0;
    std::array<double, 7> SegmentC1{};
    std::array<float, 7> SegmentC3{};
    std::array<double, 7> SegmentMcr{};  // N*mm; entry 0 also the whole-member value
    std::array<std::string, 7> LtbSegmentText{};
    // What the governing segment's Mcr rests on where it is not the closed form with the C1
    // shown (the segment path; all 0 on the whole-member path):
    double McrTableC1 = 0;        // C1 of the end-moment table for the segment's end moments
    int16_t McrBentSegment = 0;   // 1: a load inside the segment bends its diagram, and the
                                  // closed-form C1 of that diagram, lower than the table's, is used
    double McrClosedForm = 0;     // N*mm, the closed form with C1, before the load-level step
    int16_t McrLoadLevel = 0;     // 1: the load level's Mcr is the energy solution's
    // The route the whole member's Mcr took (on the segment path the governing segment's):
    // see McrRoute.
    McrRoute McrEnergyMember = McrRoute::ClosedForm;
    // Where McrEnergyMember is EnergyBound: the route whose Mcr the energy solution lowered
    // (McrClosedForm): ClosedForm, LevelRatio, HeldEndsLevelRatio or RaiseNotCounted.
    McrRoute McrCapRoute = McrRoute::ClosedForm;
    float McrBoundFactor = 0;
    double McrBoundLow = 0, McrBoundHigh = 0;

    // Classification and cross-section resistances of I and channel sections (kN, kNm).
    int16_t ClassMy = 0, ClassMz = 0;
    // The classes that decided My,Rk and Mz,Rk of the member check (EN 1993-1-1 Table 6.7):
    // the worse of the class in bending alone and the class under the member's N + M; 0 where
    // the section type's member check does not classify.
    int16_t ClassMyMember = 0, ClassMzMember = 0;
    // kNm, My,Rk/gammaM1 and Mz,Rk/gammaM1 of those classes while the member check runs (its
    // interaction terms), 0 outside it: the lateral-torsional buckling line and chi_LT keep
    // the modulus of the class in bending alone.
    double MyRkM1Member = 0, MzRkM1Member = 0;
    int16_t ClassResult = 0, ClassifyWork = 0;  // web and flange class of the latest classification
    double MfRd = 0;
    double MplyRd = 0, MelyRd = 0, MeffyRd = 0;
    float MplzRd = 0, MelzRd = 0, MeffzRd = 0;
    double NplRd = 0, NcRd = 0;
    double MyRd = 0;
    float MzRd = 0;
    double VplzRd = 0;
    float VplzRdNoBuckling = 0;
    double VplyRd = 0;
    // Resistances at the check station being evaluated.
    double MVyRd = 0, MVzRd = 0, MNyRd = 0;
    float MNzRd = 0;
    float VczRd = 0;
    double VcyRd = 0;
    std::string ShearTextTail;
    // Station values of the section check.
    float MyEd = 0, MzEd = 0;
    double VyEd = 0, VzEd = 0;
    int16_t SectionClass = 0;
    double NRd = 0;
    float AlphaBiax = 0, BetaBiax = 0;
    int16_t ClassNMy = 0, ClassNMz = 0;

    // Sections whose two flanges differ (HSQ beams, box with unequal flanges).
    TwoFlangeValues twoFlange;
    // Sections with two compression sides (mm³, kNm): side T has the top flange (a plate
    // family's plate) in compression under a positive My, side B the bottom flange. Side T
    // owns ClassMyTop, WeffyMinTop, MeffyRdTop and, with them, MyRdBot (WyBottom, MyRkM1Bot);
    // side B owns ClassMyBot, WeffyMinBot, MeffyRdBot and MyRdTop (WyTop, MyRkM1Top).
    // WeffyTopTop / WeffyBotTop: side T's effective moduli to the top and the bottom fibre;
    // WeffyTopBot / WeffyBotBot: side B's.
    float WeffyTopTop = 0, WeffyBotTop = 0, WeffyTopBot = 0, WeffyBotBot = 0;
    float WeffyMinTop = 0, WeffyMinBot = 0;
    int16_t ClassMyTop = 0, ClassMyBot = 0;
    double MeffyRdTop = 0, MeffyRdBot = 0;
    double MyRdTop = 0, MyRdBot = 0;

    // kNm: the moment NEd*eN of the axial force about the shifted centroid of a class 4
    // section in compression that the checks of this run add to My and Mz (0: none). The
    // member check then takes the equivalent uniform moment factors of that axis as for
    // uniform moment (design/shift_moment.h).
    double ShiftMy = 0, ShiftMz = 0;
    // Angles (kNm): resistances about u and v for the stress at each section point (index
    // 1..3) and for the smallest moduli, about z to the back of leg h and to the tip of leg b,
    // and about y and z for the smallest elastic moduli (all divided by gammaM0).
    std::array<double, 4> MuRdPoint{};
    std::array<float, 4> MvRdPoint{};
    double MuRd = 0;
    float MvRd = 0;
    double MzRdBack = 0;
    float MzRdToe = 0;
    double AngleMyRd = 0;
    float AngleMzRd = 0;
};

}  // namespace velkona
