#pragma once
// The tabulated moment-shape factors of lateral-torsional buckling: the base rows of the
// whole member by support and load (C1, C2, C3 at k = 1.0 and 0.5) and the end-moment table
// of a segment (C1 and C3 by the end-moment ratio psi). The calculation reads them to find
// the factors of a member; the information window shows them as they are.
namespace velkona::MomentShapeTables {

// Factors of one tabulated base row at k (straight line through the k = 1.0 and k = 0.5
// values, also outside 0.5..1.0).
struct ShapeFactors {
    double C1 = 0, C2 = 0, C3 = 0;
};
// Pinned ends under a uniform load (Pq) or a point load at mid-span (Pp), the point load
// between spring-restrained ends (PpSpring), fixed ends under either load (Fq, Fp).
enum class BaseRow { Pq, Pp, PpSpring, Fq, Fp };
ShapeFactors BaseRowFactors(BaseRow row, double k);

// C1 and C3 of a segment from the end-moment table: psi = Msmall/Mlarge (-1..1), the flange
// ratio psiF of a single-symmetric section, and k. Above k = 1, C3 is read at k = 1 and C1 is
// the smaller of the straight line in k and the reading at k = 1.
struct EndMomentFactors {
    double C1 = 0;
    float C3 = 0;
};
EndMomentFactors EndMomentTable(double psi, double psiF, double k);

}  // namespace velkona::MomentShapeTables
