#include "model/moment_shape_tables.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "model/vberror.h"

namespace velkona::MomentShapeTables {
namespace {

// One tabulated base row: each factor at k = 1.0 and at k = 0.5.
struct RowValues {
    double c1At1, c1At05, c2At1, c2At05, c3At1, c3At05;
};

RowValues Row(BaseRow row) {
    switch (row) {
    case BaseRow::Pq: return {1.12, 0.97, 0.45, 0.36, 0.525, 0.478};
    case BaseRow::Pp: return {1.35, 1.05, 0.59, 0.48, 0.411, 0.338};
    case BaseRow::PpSpring: return {1.35, 1.07, 0.59, 0.432, 0.411, 0.338};
    case BaseRow::Fq: return {2.578, 0.712, 1.562, 0.652, 0.753, 1.070};
    case BaseRow::Fp: return {1.565, 0.938, 1.267, 0.715, 2.645, 4.805};
    }
    return {};
}

// The tables end at k = 1. A longer buckling length (k = 2.0 kept on a support that is no
// cantilever) takes the factors of k = 1 over the length k L: that is the fork-supported beam
// of length k L with the member's diagram, whose Mcr falls with its length and so lies below
// the member's own at k = 1, on the safe side. The straight line beyond k = 1 has no basis
// and raises C1 for some rows; the end-moment C1 keeps it only where it is the smaller.
double TableK(double k) { return std::min(k, 1.0); }

// Straight line in k through the values at k = 1.0 and k = 0.5.
double OnK(double v1, double v05, double k) { return v1 - ((1.0 - TableK(k)) / 0.5) * (v1 - v05); }

// The end-moment ratios at the band ends of the segment table, from psi = 1 down to -1.
constexpr std::array<double, 9> kPsiNodes{1.0, 0.75, 0.5, 0.25, 0.0, -0.25, -0.5, -0.75, -1.0};
constexpr std::array<double, 9> kC1At1{1.00, 1.14, 1.31, 1.52, 1.77, 2.06, 2.35, 2.60, 2.60};
constexpr std::array<double, 9> kC1At05{1.05, 1.19, 1.37, 1.60, 1.86, 2.15, 2.42, 2.45, 2.45};

std::array<double, 9> C3At1(double psiF) {
    if (psiF <= 0) return {1, 1, 1, 1, 1, 1, 1, 1, -psiF};
    return {1, 1, 1, 1, 1, 0.85, 1.3 - 1.2 * psiF, 0.55 - psiF, -psiF};
}

std::array<double, 9> C3At05(double psiF) {
    if (psiF <= 0) return {1.019, 1.017, 1, 1, 1, 1, 0.95, 0.85, 0.125 - 0.7 * psiF};
    return {1.019, 1.017, 1, 1, 1, 0.65, 0.77 - psiF, 0.35 - psiF, -0.125 - 0.7 * psiF};
}

// Linear in psi within the band that holds psi; each band is closed at its lower end.
double InBand(const std::array<double, 9>& nodes, double psi) {
    size_t upper = 0;
    while (upper < 7 && psi < kPsiNodes[upper + 1]) ++upper;
    const double lower = kPsiNodes[upper + 1];
    const double t = (psi - lower) / 0.25;
    return nodes[upper + 1] + t * (nodes[upper] - nodes[upper + 1]);
}

}  // namespace

ShapeFactors BaseRowFactors(BaseRow row, double k) {
    const RowValues r = Row(row);
    return {OnK(r.c1At1, r.c1At05, k), OnK(r.c2At1, r.c2At05, k), OnK(r.c3At1, r.c3At05, k)};
}

EndMomentFactors EndMomentTable(double psi, double psiF, double k) {
    const double c1At1 = InBand(kC1At1, psi);
    const double c1At05 = InBand(kC1At05, psi);
    const double c3At1 = InBand(C3At1(psiF), psi);
    const double c3At05 = static_cast<float>(InBand(C3At05(psiF), psi));
    const double w = (TableK(k) - 0.5) / 0.5;
    EndMomentFactors r;
    // Beyond k = 1, C1 is the smaller of the table's straight line in k and the reading at k = 1
    // over the length k L: the line falls below that reading where C1 at k = 1 lies below C1 at
    // k = 0.5 (psi above about -0.58), and rises above it elsewhere.
    const double onLine = c1At05 + ((k - 0.5) / 0.5) * (c1At1 - c1At05);
    r.C1 = std::min(onLine, c1At05 + w * (c1At1 - c1At05));
    r.C3 = vb::ToSingle(c3At05 + w * (c3At1 - c3At05));
    return r;
}

}  // namespace velkona::MomentShapeTables
