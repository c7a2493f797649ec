// Elastic critical moment of a segment between two lateral restraints by the energy method,
// for a load applied away from the shear centre.
//
// The closed forms of the segment path hold the shape of the diagram in C1 but have no
// load-level term, so a load on the top flange of a restrained segment came out some 10 %
// too high. Here the segment is a fork-supported beam (u = phi = 0, warping free, at the
// restraints) with its own moment diagram and the loads that make that diagram acting at
// the height zg above the shear centre. The second variation of the total potential
// (Trahair, Flexural-Torsional Buckling of Structures, ch. 6; the background of the C1, C2
// formula of EN 1993-1-1 6.3.2.2) is
//   U = 1/2 Int(E Iz u''^2 + E Iw phi''^2 + G It phi'^2) dx,
//   V = -Int M u'' phi dx + 1/2 Int q zg phi^2 dx + 1/2 Sum P zg phi(xp)^2
//       - Int |M| zj phi'^2 dx (the Wagner term of a single-symmetric I, zj = beta_y/2
//       of the compressed flange; 0 for a doubly symmetric one),
// with the loads q, P downwards and zg upwards, so that a load above the shear centre
// does work as the section twists,
// and buckling is U - lambda V stationary. With the sine series u = Sum a_n sin(n pi x/l),
// phi = Sum b_n sin(n pi x/l) it becomes K v = lambda G v: K is diagonal, so its Cholesky
// factor is its square root, and the largest eigenvalue mu of K^-1/2 G K^-1/2 gives the lowest positive lambda = 1/mu. The sine series is a Ritz upper bound
// that has converged to well under 0.5 % with the terms used.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "design/cvipping.h"
#include "design/energy_eigen.h"

namespace velkona::CVipping {
namespace {

using namespace energy_eigen;

constexpr double kPi = 3.14159265358979323846;

// Products of two harmonics are sums of cosines: sin(a)sin(b) = (cos(a-b) - cos(a+b))/2 and
// cos(a)cos(b) = (cos(a-b) + cos(a+b))/2. So every entry of G is a combination of the
// weighted sums Sum weight * cos(j w) for j = 0..2 kTerms, gathered once per integration
// point instead of an n x n update per point.
constexpr int kCosines = 2 * kTerms + 1;
using CosineSums = std::array<double, kCosines>;
using Cosines = std::array<double, kCosines>;

// cos(j w), j = 0..2 kTerms, by the Chebyshev recurrence from cos(w).
Cosines CosinesOf(double w) {
    Cosines c{};
    const double c1 = std::cos(w);
    double prev = 1, cur = c1;
    c[0] = 1;
    c[1] = c1;
    for (int j = 2; j < kCosines; ++j) {
        const double next = 2 * c1 * cur - prev;
        prev = cur;
        cur = next;
        c[static_cast<size_t>(j)] = cur;
    }
    return c;
}

void AddCosines(const Cosines& c, double weight, CosineSums& sums) {
    if (weight == 0) return;
    for (size_t j = 0; j < kCosines; ++j) sums[j] += weight * c[j];
}

// The integration along a segment: the diagram is straight between its points, so 3-point
// Gauss on pieces of each interval, enough pieces that the highest harmonic products are
// integrated far below 0.1 %.
constexpr std::array<double, 3> kGaussX{-0.7745966692414834, 0.0, 0.7745966692414834};
constexpr std::array<double, 3> kGaussW{5.0 / 9, 8.0 / 9, 5.0 / 9};
int PiecesPerInterval(int intervals) { return std::max(1, (4 * kTerms + intervals - 1) / intervals); }

// The harmonics' wave numbers k = (n + 1) pi / l and K's inverse square root, of the lateral
// terms (sa) and of the twist terms (sb): they depend on the length and the stiffnesses only.
struct SeriesScales {
    double EIz = 0, EIw = 0, GIt = 0;  // of the beam they are for; EIz 0: none yet
    std::array<double, kTerms> k{}, sa{}, sb{};
};

SeriesScales MakeSeriesScales(const EnergyBeam& b, double length) {
    SeriesScales s{b.EIz, b.EIw, b.GIt, {}, {}, {}};
    for (size_t n = 0; n < kTerms; ++n) {
        s.k[n] = static_cast<double>(n + 1) * kPi / length;
        const double kn2 = s.k[n] * s.k[n];
        s.sa[n] = 1 / std::sqrt(b.EIz * kn2 * kn2 * length / 2);
        s.sb[n] = 1 / std::sqrt((b.EIw * kn2 * kn2 + b.GIt * kn2) * length / 2);
    }
    return s;
}

// The cosines at every integration point of a segment, which depend on its length and
// number of intervals only, and the scales of the last beam met over that length.
struct CosineTable {
    double length = 0;
    int intervals = 0;
    std::vector<Cosines> points;
    // The diagram is straight within an interval, M = m0 + (m1 - m0) t with t = local / h,
    // so its weighted sums over the interval's points are m0 level[i] + (m1 - m0) slope[i].
    std::vector<Cosines> level, slope;
    std::vector<Cosines> nodes;  // at the interval ends, where the loads act
    SeriesScales scales;
};

// The table's scales, made again where the beam is another than the last one's.
const SeriesScales& ScalesFor(CosineTable& t, const EnergyBeam& b) {
    SeriesScales& s = t.scales;
    if (s.EIz != b.EIz || s.EIw != b.EIw || s.GIt != b.GIt || s.EIz == 0) s = MakeSeriesScales(b, t.length);
    return s;
}

CosineTable MakeCosineTable(double length, int intervals) {
    CosineTable t{length, intervals, {}, {}, {}, {}, {}};
    const int pieces = PiecesPerInterval(intervals);
    const double h = length / intervals;
    const double dp = h / pieces;
    const auto count = static_cast<size_t>(intervals);
    t.points.reserve(count * static_cast<size_t>(pieces) * 3);
    t.level.assign(count, Cosines{});
    t.slope.assign(count, Cosines{});
    for (int i = 0; i < intervals; ++i)
        for (int p = 0; p < pieces; ++p)
            for (size_t gi = 0; gi < 3; ++gi) {
                const double local = (p + 0.5 + 0.5 * kGaussX[gi]) * dp;
                const double x = i * h + local;
                const Cosines& c = t.points.emplace_back(CosinesOf(kPi * x / length));
                const double w = 0.5 * dp * kGaussW[gi];
                AddCosines(c, w, t.level[static_cast<size_t>(i)]);
                AddCosines(c, w * local / h, t.slope[static_cast<size_t>(i)]);
            }
    t.nodes.reserve(count + 1);
    for (int j = 0; j <= intervals; ++j) t.nodes.push_back(CosinesOf(kPi * j * h / length));
    return t;
}

// The series of the beam whose ends are held against lateral bending and warping: shape
// functions sin(a x) sin((i + 1) a x) = (cos(i a x) - cos((i + 2) a x))/2, a = pi / l, which are 0
// with their slope at both ends. Their values and first and second derivatives at x.
constexpr auto kHeld = static_cast<size_t>(kTerms);
struct Shapes {
    std::array<double, kHeld> f, f1, f2;
};

Shapes ShapesAt(double a, double x) {
    Shapes sh{};
    for (size_t i = 0; i < kHeld; ++i) {
        const double p = static_cast<double>(i) * a, q = (static_cast<double>(i) + 2) * a;
        const double cp = std::cos(p * x), cq = std::cos(q * x), sp = std::sin(p * x), sq = std::sin(q * x);
        sh.f[i] = (cp - cq) / 2;
        sh.f1[i] = (-p * sp + q * sq) / 2;
        sh.f2[i] = (-p * p * cp + q * q * cq) / 2;
    }
    return sh;
}

// What the held-ends series of a member needs apart from its diagram: the shapes at the
// integration points (3-point Gauss on enough pieces of each interval) and at the inner
// interval ends, and the stiffness K = Int(E Iz u''^2 + E Iw phi''^2 + G It phi'^2) on [u
// terms, phi terms], kept as its Cholesky factor. They depend on the stiffnesses, the length
// and the intervals only, so a recalculation's combinations share them.
struct HeldEndsTable {
    double EIz = 0, EIw = 0, GIt = 0, length = 0;
    int intervals = 0, pieces = 0;
    std::vector<Shapes> points, nodes;  // nodes: the inner interval ends 1 .. intervals - 1
    std::vector<double> local, weight;  // of the points: place within the interval, Gauss weight
    Matrix stiffness{}, factor{};       // K and its Cholesky factor
    bool stiff = false;                 // K positive definite
};

// The tables met while an EnergyTableScope lives (one per recalculation), and the last few
// of the recalculations before: the segments of a member share their length, and the Eq
// 6.10a/b trials meet the same segments again.
struct TableStore {
    int scopes = 0;
    std::vector<CosineTable> tables;
    std::vector<HeldEndsTable> heldEnds;
};
thread_local TableStore tableStore;

CosineTable& CosineTableFor(double length, int intervals, CosineTable& own) {
    if (tableStore.scopes == 0) return own = MakeCosineTable(length, intervals);
    for (CosineTable& t : tableStore.tables)
        if (t.length == length && t.intervals == intervals) return t;
    return tableStore.tables.emplace_back(MakeCosineTable(length, intervals));
}

// The bending sums of the whole diagram: over each interval m0 level + (m1 - m0) slope.
[[gnu::target_clones("avx2", "default")]] void AddBendingSums(const CosineTable& table,
                                                             std::span<const double> moments, CosineSums& bend) {
    for (size_t i = 0; i + 1 < moments.size(); ++i) {
        const double m0 = moments[i], rise = moments[i + 1] - m0;
        const Cosines &level = table.level[i], &slope = table.slope[i];
        for (size_t j = 0; j < kCosines; ++j) bend[j] += m0 * level[j] + rise * slope[j];
    }
}

// The load-height sums: the loads that make the straight-sided diagram act at its inner
// points, P = -(M(j+1) - 2 M(j) + M(j-1)) / h, downwards positive for sagging positive, unless
// the caller gives them (kinks: P h), each at zg: weight P zg on the point's cosines.
[[gnu::target_clones("avx2", "default")]] void AddHeightSums(const CosineTable& table, std::span<const double> moments,
                                                            std::span<const double> kinks, double zg,
                                                            CosineSums& height) {
    const int intervals = static_cast<int>(moments.size()) - 1;
    const double h = table.length / intervals;
    for (int j = 1; j < intervals; ++j) {
        const auto jj = static_cast<size_t>(j);
        const double kink = kinks.empty() ? -(moments[jj + 1] - 2 * moments[jj] + moments[jj - 1]) : kinks[jj];
        const double p = kink / h;
        AddCosines(table.nodes[jj], p * zg, height);
    }
}

struct Sums {
    const CosineSums &bend, &wagner, &height;
};

// The blocks of G from the cosine sums: terms m, n (harmonics m + 1, n + 1) take the sums at
// the difference index |m - n| and the sum index m + n + 2. C couples the lateral terms with
// the twist terms, W is the twist block; K is diagonal, and both blocks are scaled by its
// inverse square root on both sides (sa, sb). Row m takes the difference sums from the
// mirrored sums below, kTerms - 1 - m on, so that every row is read straight along.
[[gnu::target_clones("avx2", "default")]] void AssembleBlocks(const Sums& s, const std::array<double, kTerms>& k,
                                                             const std::array<double, kTerms>& sa,
                                                             const std::array<double, kTerms>& sb,
                                                             Block& __restrict c, Block& __restrict w) {
    constexpr size_t last = kTerms - 1;
    std::array<double, 2 * kTerms - 1> bend{}, wagner{}, height{};  // at |t - last|
    for (size_t t = 0; t < bend.size(); ++t) {
        const size_t at = t > last ? t - last : last - t;
        bend[t] = s.bend[at];
        wagner[t] = s.wagner[at];
        height[t] = s.height[at];
    }
    for (size_t m = 0; m < kTerms; ++m) {
        const double kc = k[m] * k[m] * 0.5;
        const size_t dif = last - m, sum = m + 2;
        for (size_t n = 0; n < kTerms; ++n) {
            c[m][n] = kc * (bend[dif + n] - s.bend[sum + n]) * (sa[m] * sb[n]);
            w[m][n] = (k[m] * k[n] * 0.5 * (wagner[dif + n] + s.wagner[sum + n]) +
                       0.5 * (height[dif + n] - s.height[sum + n])) *
                      (sb[m] * sb[n]);
        }
    }
}

HeldEndsTable MakeHeldEndsTable(const EnergyBeam& b, double length, int intervals) {
    HeldEndsTable t;
    t.EIz = b.EIz, t.EIw = b.EIw, t.GIt = b.GIt, t.length = length, t.intervals = intervals;
    t.pieces = std::max(1, (4 * (kTerms + 2) + intervals - 1) / intervals);
    const double h = length / intervals, a = kPi / length, dp = h / t.pieces;
    const auto count = static_cast<size_t>(intervals * t.pieces) * 3;
    t.points.reserve(count);
    t.local.reserve(count);
    t.weight.reserve(count);
    Matrix& k = t.stiffness;
    for (int i = 0; i < intervals; ++i)
        for (int piece = 0; piece < t.pieces; ++piece)
            for (size_t gi = 0; gi < 3; ++gi) {
                const double local = (piece + 0.5 + 0.5 * kGaussX[gi]) * dp;
                const double w = 0.5 * dp * kGaussW[gi];
                const Shapes& sh = t.points.emplace_back(ShapesAt(a, i * h + local));
                t.local.push_back(local);
                t.weight.push_back(w);
                for (size_t r = 0; r < kHeld; ++r)
                    for (size_t c = 0; c < kHeld; ++c) {
                        const double curvature = sh.f2[r] * sh.f2[c];
                        k[r][c] += w * b.EIz * curvature;
                        k[kHeld + r][kHeld + c] += w * (b.EIw * curvature + b.GIt * sh.f1[r] * sh.f1[c]);
                    }
            }
    t.nodes.reserve(static_cast<size_t>(intervals));
    for (int j = 1; j < intervals; ++j) t.nodes.push_back(ShapesAt(a, j * h));
    t.factor = k;
    t.stiff = CholeskyFactor(t.factor);
    return t;
}

const HeldEndsTable& HeldEndsTableFor(const EnergyBeam& b, double length, int intervals, HeldEndsTable& own) {
    if (tableStore.scopes == 0) return own = MakeHeldEndsTable(b, length, intervals);
    for (const HeldEndsTable& t : tableStore.heldEnds)
        if (t.length == length && t.intervals == intervals && t.EIz == b.EIz && t.EIw == b.EIw && t.GIt == b.GIt)
            return t;
    return tableStore.heldEnds.emplace_back(MakeHeldEndsTable(b, length, intervals));
}

// The work of the moments on the held-ends series, point by point: -Int M u'' phi (the
// coupling block) and the Wagner term -Int 2 |M| zj phi'^2 of a single-symmetric section (the
// twist block; nothing for a doubly symmetric one), each row along at once.
[[gnu::target_clones("avx2", "default")]] void AddHeldEndsWork(const HeldEndsTable& t, const EnergyBeam& b,
                                                              std::span<const double> moments,
                                                              Matrix& __restrict g) {
    const double h = t.length / t.intervals;
    const bool wagnerTerm = b.zjTop != 0 || b.zjBot != 0;
    size_t point = 0;
    for (int i = 0; i < t.intervals; ++i) {
        const double m0 = moments[static_cast<size_t>(i)], m1 = moments[static_cast<size_t>(i) + 1];
        for (int piece = 0; piece < t.pieces; ++piece)
            for (size_t gi = 0; gi < 3; ++gi, ++point) {
                const double w = t.weight[point];
                const double mx = m0 + (m1 - m0) * t.local[point] / h;
                const double zj = mx > 0 ? b.zjTop : b.zjBot;
                const Shapes& sh = t.points[point];
                for (size_t r = 0; r < kHeld; ++r) {
                    const double bend = w * mx * sh.f2[r];
                    for (size_t c = 0; c < kHeld; ++c) g[r][kHeld + c] -= bend * sh.f[c];
                }
                if (!wagnerTerm) continue;
                for (size_t r = 0; r < kHeld; ++r) {
                    const double wagner = w * 2 * std::fabs(mx) * zj * sh.f1[r];
                    for (size_t c = 0; c < kHeld; ++c) g[kHeld + r][kHeld + c] -= wagner * sh.f1[c];
                }
            }
    }
}

}  // namespace

double EnergyCriticalFactor(const EnergyBeam& b, double length, std::span<const double> moments,
                            std::span<const double> kinks) {
    const int intervals = static_cast<int>(moments.size()) - 1;
    if (intervals < 1 || !(length > 0) || !(b.EIz > 0) || !(b.GIt > 0 || b.EIw > 0)) return 0;
    if (!kinks.empty() && kinks.size() != moments.size()) return 0;
    const double h = length / intervals;

    // G: a-b coupling from M u'' phi, b-b from the load height and the Wagner term, as
    // cosine sums: bending (weight M), Wagner (weight -2|M| zj) and load height (P zg).
    CosineSums bend{}, wagner{}, height{};

    CosineTable own;
    CosineTable& table = CosineTableFor(length, intervals, own);
    const int pieces = PiecesPerInterval(intervals);
    const double dp = h / pieces;
    const bool wagnerTerm = b.zjTop != 0 || b.zjBot != 0;
    AddBendingSums(table, moments, bend);
    size_t point = 0;
    for (int i = 0; i < intervals && wagnerTerm; ++i) {
        const auto ii = static_cast<size_t>(i);
        const double m0 = moments[ii], m1 = moments[ii + 1];
        // Weight -2 |M| zj: straight too where M keeps its sign over the interval.
        if (m0 >= 0 && m1 >= 0) {
            AddCosines(table.level[ii], -2 * b.zjTop * m0, wagner);
            AddCosines(table.slope[ii], -2 * b.zjTop * (m1 - m0), wagner);
            continue;
        }
        if (m0 <= 0 && m1 <= 0) {
            AddCosines(table.level[ii], 2 * b.zjBot * m0, wagner);
            AddCosines(table.slope[ii], 2 * b.zjBot * (m1 - m0), wagner);
            continue;
        }
        point = ii * static_cast<size_t>(pieces) * 3;
        for (int p = 0; p < pieces; ++p) {
            for (size_t gi = 0; gi < 3; ++gi, ++point) {
                const double local = (p + 0.5 + 0.5 * kGaussX[gi]) * dp;  // within the interval
                const double mx = m0 + (m1 - m0) * local / h;
                const double w = 0.5 * dp * kGaussW[gi];
                const double zj = mx > 0 ? b.zjTop : b.zjBot;
                AddCosines(table.points[point], -2 * std::fabs(mx) * zj * w, wagner);
            }
        }
    }
    if (b.zg != 0) AddHeightSums(table, moments, kinks, b.zg, height);
    Block c, w;
    const SeriesScales& scales = ScalesFor(table, b);
    AssembleBlocks(Sums{bend, wagner, height}, scales.k, scales.sa, scales.sb, c, w);
    double mu = 0;
    if (!LargestEigenvalueOfBlocks(c, w, mu)) {
        Matrix g{};
        for (int m = 0; m < kTerms; ++m)
            for (int n = 0; n < kTerms; ++n) {
                g[m][kTerms + n] = g[kTerms + n][m] = c[m][n];
                g[kTerms + m][kTerms + n] = w[m][n];
            }
        mu = LargestEigenvalue(g);
    }
    return mu > 0 && std::isfinite(mu) ? 1 / mu : 0;
}

double EnergyCriticalFactorHeldEnds(const EnergyBeam& b, double length, std::span<const double> moments,
                                    std::span<const double> kinks) {
    const int intervals = static_cast<int>(moments.size()) - 1;
    if (intervals < 1 || !(length > 0) || !(b.EIz > 0) || !(b.GIt > 0 || b.EIw > 0)) return 0;
    if (!kinks.empty() && kinks.size() != moments.size()) return 0;
    HeldEndsTable own;
    const HeldEndsTable& t = HeldEndsTableFor(b, length, intervals, own);
    if (!t.stiff) return 0;
    // G (the moments' and loads' work) on [u terms, phi terms].
    Matrix g{};
    AddHeldEndsWork(t, b, moments, g);
    if (b.zg != 0) {
        const double h = length / intervals;
        for (int j = 1; j < intervals; ++j) {
            const auto jj = static_cast<size_t>(j);
            const double kink =
                kinks.empty() ? -(moments[jj + 1] - 2 * moments[jj] + moments[jj - 1]) : kinks[jj];
            if (kink == 0) continue;
            const Shapes& sh = t.nodes[jj - 1];
            for (size_t r = 0; r < kHeld; ++r)
                for (size_t c = 0; c < kHeld; ++c) g[kHeld + r][kHeld + c] += kink / h * b.zg * sh.f[r] * sh.f[c];
        }
    }
    for (size_t r = 0; r < kHeld; ++r)
        for (size_t c = 0; c < kHeld; ++c) g[kHeld + c][r] = g[r][kHeld + c];
    // The largest eigenvalue mu of K^-1 G gives lambda = 1/mu.
    double mu = 0;
    if (!LargestEigenvalueOfFactoredPencil(t.stiffness, t.factor, g, mu)) return 0;
    return mu > 0 && std::isfinite(mu) ? 1 / mu : 0;
}

EnergyTableScope::EnergyTableScope() { ++tableStore.scopes; }

EnergyTableScope::~EnergyTableScope() {
    // The last few tables stay for the next recalculation, which mostly meets the same
    // segments again; a table depends on the segment's length and intervals (and a held-ends
    // one on the stiffnesses) only.
    constexpr size_t kKept = 8;
    if (--tableStore.scopes > 0) return;
    const auto keepLast = [](auto& tables) {
        if (tables.size() > kKept) tables.erase(tables.begin(), tables.end() - static_cast<std::ptrdiff_t>(kKept));
    };
    keepLast(tableStore.tables);
    keepLast(tableStore.heldEnds);
}

}  // namespace velkona::CVipping
