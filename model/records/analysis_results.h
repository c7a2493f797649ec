#pragma once
// Analysis results: design diagrams, check stations, station forces, extremes,
// moment-shape values and deflection check; and the per-load tables from which the
// design values are combined.
#include <array>
#include <cstdint>
#include <string>

namespace velkona {

// One per-load table: rows are load rows, columns 0..50 are the diagram points
// x = j*L/50 or, for the station tables, the check stations 0..LastStation.
template <std::size_t Rows>
using LoadTable = std::array<std::array<float, 51>, Rows>;

// The values of one analysis (everything but the per-load tables below): small enough to
// be set back to zero at the start of every calculation.
struct AnalysisValues {
    // ---- check stations ----------------------------------------------------------------
    std::array<float, 41> StationXL{};  // x/L, indices 0..40, in the order they were set (not sorted)
    int16_t LastStation = 0;            // index of the last station in use
    // A user's calculation point at an interior point load is two stations at the same x: -1
    // holds the forces just left of the load, +1 those just right of it; 0 at every other station.
    std::array<int8_t, 41> StationSide{};
    // How many of the last stations the combination added at the extremes of its diagrams
    // (after those the solutions evaluated); each combination sets them anew.
    int16_t PeakStations = 0;

    // ---- design diagrams at x = j*L/50, j = 0..50 ---------------------------------------
    std::array<float, 51> MyDiagram{};  // kNm, from the z-plane loads, sagging positive
    std::array<float, 51> VzDiagram{};  // kN
    std::array<float, 51> MzDiagram{};  // kNm, from the y-plane loads, sagging positive
    std::array<float, 51> VyDiagram{};  // kN
    // A point moment standing on an inner diagram point (1..49, within the rounding of x/L)
    // steps the moment diagram there, a point force the shear diagram. The point holds the
    // side of the larger magnitude (on equal magnitudes the larger value); each step keeps both
    // sides, for the extremes, for a segment of lateral-torsional buckling that ends there and
    // for the shear of each interval beside it. DiagramSteps of them are in use.
    struct DiagramStep {
        int16_t point = 0;                                       // j
        uint16_t rows = 0;       // bit i: the point-load row i stands there
        uint16_t heldRight = 0;  // bit i: that row is a force whose solution left the side right of it there
        float myLeft = 0, myRight = 0, mzLeft = 0, mzRight = 0;  // kNm, just left and right of it
        float vzLeft = 0, vzRight = 0, vyLeft = 0, vyRight = 0;  // kN, the same
    };
    int16_t DiagramSteps = 0;
    std::array<DiagramStep, 8> DiagramStepAt{};
    // The factor of each load case (G, Q1, Q2) in the combination in hand, which the rows of
    // loadsCombined take; under "Basic loads" (CombinedUnfactored) every row there takes 1.
    std::array<double, 3> CombinedCaseFactor{};
    bool CombinedUnfactored = false;

    // ---- design values at the check stations 0..LastStation (0..50) ---------------------
    std::array<double, 51> MyEdSt{};  // kNm
    std::array<double, 51> VyEdSt{};  // kN
    std::array<double, 51> VzEdSt{};  // kN
    std::array<float, 51> MzEdSt{};   // kNm

    // ---- serviceability deflections at the diagram points, mm, positive with the load ----
    std::array<float, 51> DeflY{};
    std::array<float, 51> DeflZ{};

    double NEd = 0;        // kN, constant along the member, positive in compression
    double QEdTotal = 0;   // kN/m, design sum of the uniform line loads
    float MyEdGov = 0;     // kNm, governing My of the member checks, signed
    double MyEdMember = 0; // kNm, same value as MyEdGov
    float MzEdGov = 0;     // kNm, governing Mz of the member checks, magnitude
    int16_t CombGoverning = 0;  // Eq 6.10a/b selection: 1 = 6.10a governed, 2 = 6.10b

    // ---- extremes, end and mid-span values and shape of the My diagram -----------------
    double MyEdMax = 0;          // kNm, largest design My
    float MyEdMin = 0;           // kNm, smallest design My
    double MyEdAbsMax = 0;       // kNm, larger magnitude of the two
    double MyEnd1 = 0, MyMid = 0;  // kNm, My at x = 0 and x = L/2
    float MyEnd2 = 0;            // kNm, My at x = L
    int16_t MyUniformShape = 0;  // True (-1): diagram curved like that of a distributed load
                                 // toward at least one end

    // ---- the other extremes and moment-shape values (flags: True = -1, False = 0) -------
    double MzEdMax = 0;                            // kNm
    float MzEdMin = 0;                             // kNm
    float VyEdMax = 0, VyEdMin = 0, VzEdMax = 0, VzEdMin = 0;  // kN
    // positions of the extremes, x/L
    float MyEdMaxX = 0, MyEdMinX = 0, MzEdMaxX = 0, MzEdMinX = 0;
    float VyEdMaxX = 0, VyEdMinX = 0, VzEdMaxX = 0, VzEdMinX = 0;
    double DeflYMax = 0, DeflZMax = 0;             // mm
    float DeflYMin = 0, DeflZMin = 0;              // mm
    float DeflYAbs = 0, DeflZAbs = 0;              // mm, larger magnitude of max and min
    // mm, the largest deflection magnitude of the design (ULS) loads, whose moments the member
    // checks read: delta_x of Cm,0 (EN 1993-1-1 Table A.2) belongs to the same loads as M.
    float DeflYDesignAbs = 0, DeflZDesignAbs = 0;
    double MzEdAbsMax = 0;                         // kNm
    double MzEnd1 = 0, MzMid = 0;                  // kNm at x = 0 and x = L/2
    float MzEnd2 = 0;                              // kNm at x = L
    // zero crossings of the moment diagrams in the first and second half, x/L; 0 = none
    float MyZeroXL1 = 0, MyZeroXL2 = 0, MzZeroXL1 = 0, MzZeroXL2 = 0;
    double PsiMy = 0, PsiMz = 0;                   // end-moment ratio, -1..1
    int16_t MyLinearShape = 0, MzLinearShape = 0;  // mid-span moment on the line between the ends
    int16_t MySpanGoverns = 0, MzSpanGoverns = 0;  // |mid-span| above both end moments
    int16_t MzUniformShape = 0;
    // True (-1): the diagram reads curved toward one end and straight toward the other; the
    // factors read from its shape take the safer of the two readings.
    int16_t MyMixedShape = 0, MzMixedShape = 0;
    double AlphaSMy = 0, AlphaSMz = 0;             // Ms/Mh (span moment does not govern)
    float AlphaHMy = 0, AlphaHMz = 0;              // Mh/Ms (span moment governs)

    // ---- deflection check against L/n: result lines (items 1..4) and verdict colours ----
    std::array<std::string, 5> DeflZText{}, DeflYText{};
    int16_t DeflZColor = 0, DeflYColor = 0;  // 2 within the limit, 4 exceeded

    // ---- Eq 6.10a/b selection: governing utilisation of each expression ------------------
    double IRMaxEq610a = 0;
    float IRMaxEq610b = 0;

    // ---- every combination checked: under Eq 6.10, 6.10a, 6.10b and 6.10a/b the checks run
    // for every combination EN 1990 allows (G with gamma_G,sup and gamma_G,inf, each variable
    // case leading, accompanying or left out) and the worst governs. GFavourableTried: the
    // permanent loads hold a load, so gamma_G,inf was checked too. IRMaxG...: the governing
    // utilisation with each factor on G.
    bool GFavourableTried = false;
    bool GFavourableGoverns = false;
    float IRMaxGUnfavourable = 0, IRMaxGFavourable = 0;

    // TrialsChecked: the analysis ran the checks of more than one combination and left the
    // governing one's in place. Q1LeftOut, Q2LeftOut: the case holds a load and the worst
    // combination is the one without it. QLeading: the variable case that leads the governing
    // combination (1 Q1, 2 Q2; 0 where none does: no variable load, or where the order of the
    // variable loads changes no factor, as in Eq 6.10a, which takes psi0 on each). DeflZ..,
    // DeflY..: the same for the characteristic combination whose deflection each plane checks.
    bool TrialsChecked = false;
    bool Q1LeftOut = false, Q2LeftOut = false;
    int16_t QLeading = 0, QAccompanying = 0;  // QAccompanying: the case taken beside the leading one
    bool DeflZQ1LeftOut = false, DeflZQ2LeftOut = false, DeflYQ1LeftOut = false, DeflYQ2LeftOut = false;
    int16_t DeflZQLeading = 0, DeflYQLeading = 0;

    // ---- loads the analysis did not apply because the section type cannot carry them ----
    // The analysis restricts its own copy of the loads, never the user's tables; when that
    // drops a load the user entered, this line (shown in red, colour 4) says so. Item 1 is
    // empty when nothing was dropped.
    std::array<std::string, 5> IgnoredLoadText{};
    int16_t IgnoredLoadColor = 0;

    // ---- loads that lie beyond the member end (a member shortened after they were entered) --
    // The part beyond the end does not act; this line (in red) names each such load, "part of"
    // one that acts up to the end. Item 1 is empty when every load lies on the member.
    std::array<std::string, 5> BeyondEndText{};
    int16_t BeyondEndColor = 0;
    // The user's calculation points beyond the member end, taken at the end: this line (in red)
    // names them. Item 1 is empty when every point lies on the member.
    std::array<std::string, 5> CalcPointBeyondEndText{};
    int16_t CalcPointBeyondEndColor = 0;

    // ---- natural frequencies (bending about y) --------------------------------------------
    float ModalMass = 0;                // kg/m used in the last computation
    std::array<float, 4> ModalFreq{};   // Hz, modes 1..3
    bool ModalValid = false;            // false: not computed (spring support, no mass or stiffness)

    // ---- point-load copies handed to the point solutions (rows 1..8 used) ---------------
    std::array<float, 10> PointForce{};   // kN
    std::array<float, 10> PointMoment{};  // kNm

    // Whether this calculation's analysis wrote the per-load tables (see AnalysisTables).
    bool TablesSolved = false;
};

// The per-load tables, 86 KB: zeroing them at the start of every calculation cost as much
// as a whole small analysis. Instead the analysis writes every row it uses in full, and a
// calculation that does not write them (end forces, a failure before the solutions) clears
// the rows an earlier analysis left (CMoment::ForgetUnsolvedTables).
struct AnalysisTables {
    // Rows known to hold only +0, one bit per table row of each load kind (CMoment numbers
    // them): for its five work tables, its five z-plane tables and its five y-plane tables.
    // Most rows of a member are empty, and a row fills one plane only; clearing them again
    // on every recalculation wrote 3 KB per row: a row whose bit is set is left alone.
    // Whatever may write a row takes its bit away first. The bits say nothing about the
    // results: tables with the same values are the same tables whatever their bits are.
    std::uint32_t ZeroWorkRows = ~0u, ZeroZRows = ~0u, ZeroYRows = ~0u;

    // ---- work tables of the closed-form solutions ----------------------------------------
    // Per load kind: moment, shear and deflection work value at the diagram points, moment
    // and shear at the check stations. The deflection work value is the deflection in mm
    // times the second moment of area in mm^4 times 1e12; the store routines divide it by
    // the section's I of the load's plane.
    LoadTable<5> WorkM{}, WorkV{}, WorkDefl{}, WorkMSt{}, WorkVSt{};  // uniform loads, rows 0..4
    LoadTable<5> TrapWorkM{}, TrapWorkV{}, TrapWorkDefl{}, TrapWorkMSt{}, TrapWorkVSt{};  // partial, rows 1..3
    LoadTable<9> ForceWorkM{}, ForceWorkV{}, ForceWorkDefl{}, ForceWorkMSt{}, ForceWorkVSt{};  // rows 1..8
    LoadTable<9> MomentWorkM{}, MomentWorkV{}, MomentWorkDefl{}, MomentWorkMSt{}, MomentWorkVSt{};  // rows 1..8

    // ---- per-load plane tables -------------------------------------------------------------
    // z plane: My, Vz, Dz (mm) at the diagram points, MySt, VzSt at the stations;
    // y plane: Mz, Vy, Dy (mm) at the diagram points, MzSt, VySt at the stations.
    // A row fills only the tables of its own plane; those of the other plane hold 0.
    LoadTable<5> UniformMy{}, UniformVz{}, UniformDz{}, UniformMySt{}, UniformVzSt{};
    LoadTable<5> UniformMz{}, UniformVy{}, UniformDy{}, UniformMzSt{}, UniformVySt{};
    LoadTable<5> TrapMy{}, TrapVz{}, TrapDz{}, TrapMySt{}, TrapVzSt{};
    LoadTable<5> TrapMz{}, TrapVy{}, TrapDy{}, TrapMzSt{}, TrapVySt{};
    LoadTable<9> ForceMy{}, ForceVz{}, ForceDz{}, ForceMySt{}, ForceVzSt{};
    LoadTable<9> ForceMz{}, ForceVy{}, ForceDy{}, ForceMzSt{}, ForceVySt{};
    LoadTable<9> MomentMy{}, MomentVz{}, MomentDz{}, MomentMySt{}, MomentVzSt{};
    LoadTable<9> MomentMz{}, MomentVy{}, MomentDy{}, MomentMzSt{}, MomentVySt{};
};

// Everything the member analysis leaves; the values are reset with every calculation, the
// tables only when an analysis did not rewrite them.
struct AnalysisResults : AnalysisValues, AnalysisTables {
    using FirstPart = AnalysisValues;
    using SecondPart = AnalysisTables;
};

}  // namespace velkona
