// Elastic critical moment of a beam or a segment between two lateral restraints by the energy
// method, with the loads away from the shear centre and the Wagner term of a single-symmetric I.
//
// The second variation of the total potential (Trahair, Flexural-Torsional Buckling of
// Structures, ch. 6; the background of the C1, C2 formula of EN 1993-1-1 6.3.2.2) is
//   U = 1/2 Int(E Iz u''^2 + E Iw phi''^2 + G It phi'^2) dx,
//   V = -Int M u'' phi dx + 1/2 Int q zg phi^2 dx + 1/2 Sum P zg phi(xp)^2
//       - Int |M| zj phi'^2 dx (the Wagner term of a single-symmetric I, zj = beta_y/2
//       of the compressed flange; 0 for a doubly symmetric one),
// with the loads q, P downwards and zg upwards, so that a load above the shear centre does
// work as the section twists, and buckling is U - lambda V stationary.
//
// The lateral displacement is taken out exactly. u enters only through 1/2 E Iz u''^2 +
// lambda M u'' phi, so for a given twist the least potential has u'' = -lambda M phi / E Iz
// wherever u'' is free: between forks it is free everywhere (a straight line added to u meets
// u = 0 at both ends); with both ends held (u' = 0 too) it must keep Int u'' = Int x u'' = 0,
// and the least u'' then leaves out of M phi its best fit a + b x. What is left is the twist
// alone, K - lambda W - lambda^2 H singular, with
//   K = Int(E Iw phi_m'' phi_n'' + G It phi_m' phi_n'),
//   W = Int q zg phi_m phi_n + Sum P zg phi_m phi_n - Int 2 |M| zj phi_m' phi_n',
//   H = Int M^2 phi_m phi_n / E Iz (held ends: less the fit's part).
// Taking u out this way matters where M steps (an applied moment): u'' then steps with it, which
// a series of sines for u reaches only as 1/N (12, 24, 40 terms: 7.7, 3.8, 2.3 % high on a
// member with two moments in its span), while the twist stays smooth and its series converges
// fast. It is still a Ritz upper bound: the twist is a series of kTerms shapes, and for each
// the exact lateral displacement is no worse than any other.
//
// Every integral is exact for the diagram as given: straight between its points, stepping
// where an applied moment stands (EnergyStep) at its own place, not across the interval. The
// shapes' products are sums of cos(j pi x / l), and the weights (M^2, |M| zj, M, x M) are
// polynomials of degree 2 at most on each piece between the points, the steps and the zeros of
// M, so each Int p cos(kx) is, piece by piece, [p sin/k + p' cos/k^2 - p'' sin/k^3]: summed
// over the pieces only the jumps of p, p', p'' at the piece ends remain, which are 0 wherever
// the diagram neither steps nor bends. The loads that make the diagram act at its points.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

#include "design/cvipping.h"
#include "design/energy_eigen.h"

#pragma GCC diagnostic ignored "-Wpsabi"

namespace velkona::CVipping {
namespace {

using namespace energy_eigen;

constexpr double kPi = 3.14159265358979323846;

// The products of the held-ends shapes (cosines up to index kTerms + 1) reach the cosine of
// index 2 kTerms + 2; those of the sines of the forks 2 kTerms.
constexpr int kCosines = 2 * kTerms + 3;
using Sums = std::array<double, kCosines>;

// cos(j t) and sin(j t), j = 0 .. kCosines - 1 (and a last lane of 0, so that the sums run
// in whole groups of four).
constexpr size_t kLanes = (kCosines + 3) / 4 * 4;
using Lanes = std::array<double, kLanes>;
struct Trig {
    Lanes c{}, s{};
};

// By the Chebyshev recurrence from cos t and sin t, for places off the points.
Trig TrigOf(double t) {
    Trig r{};
    const double c1 = std::cos(t), s1 = std::sin(t);
    r.c[0] = 1, r.s[0] = 0, r.c[1] = c1, r.s[1] = s1;
    for (size_t j = 2; j < kCosines; ++j) {
        r.c[j] = 2 * c1 * r.c[j - 1] - r.c[j - 2];
        r.s[j] = 2 * c1 * r.s[j - 1] - r.s[j - 2];
    }
    return r;
}

// At the points of `intervals` equal intervals, t = pi n / intervals, n = 0 .. intervals: kept
// for every number of intervals met (the diagram's 50 and a segment's fewer), each angle j n
// reduced to a whole turn first.
std::span<const Trig> PointTrig(int intervals) {
    constexpr int kKept = 50;
    thread_local std::array<std::vector<Trig>, kKept + 1> kept;
    thread_local std::vector<Trig> other;
    std::vector<Trig>& t = intervals > kKept ? other : kept[static_cast<size_t>(intervals)];
    if (intervals > kKept) t.clear();
    if (t.empty())
        for (int point = 0; point <= intervals; ++point) {
            Trig r{};
            for (size_t j = 0; j < kCosines; ++j) {
                const long turn = (static_cast<long>(j) * point) % (2L * intervals);
                r.c[j] = std::cos(kPi * static_cast<double>(turn) / intervals);
                r.s[j] = std::sin(kPi * static_cast<double>(turn) / intervals);
            }
            t.push_back(r);
        }
    return t;
}

// The weights the integrals take, M^2, the Wagner term's -2 |M| zj, M and x M (the last two
// for the held ends' fit only), are continuous with their slopes but at the points (where the
// slope of M turns), at the applied moments (where M steps) and at the zeros of M (where the
// Wagner term turns). Each jump there adds p sin, p' cos, p'' sin at the place, in `bySin`,
// `byCos`, `bySin2`, which Int p cos(kx) takes as -(bySin/k + byCos/k^2 - bySin2/k^3).
enum Weight { kSquare, kWagner, kMoment, kMomentX, kWeights };
struct Accumulated {
    std::array<Lanes, kWeights> bySin{}, byCos{}, bySin2{};
    std::array<double, kWeights> whole{};  // Int p (k = 0)
    Lanes height{};                        // Sum P zg cos(kx) over the points
};

// The sign of M just right of a place where it is m with slope s, and just left of it.
int SignRight(double m, double s) { return m > 0 ? 1 : m < 0 ? -1 : s > 0 ? 1 : s < 0 ? -1 : 0; }
int SignLeft(double m, double s) { return m > 0 ? 1 : m < 0 ? -1 : s > 0 ? -1 : s < 0 ? 1 : 0; }

struct Wagner {
    double top, bot;  // -2 zj of the top and of the bottom flange compressed
    double Of(int sign) const { return sign > 0 ? top : sign < 0 ? bot : 0; }
};

// The integrals of a piece on which M runs straight from m0 at x0 to m1 at x1 with one sign.
void AddWhole(Accumulated& acc, const Wagner& wz, double x0, double x1, double m0, double m1) {
    const double len = x1 - x0, mid = (m0 + m1) / 2;
    acc.whole[kSquare] += len * (m0 * m0 + m0 * m1 + m1 * m1) / 3;
    acc.whole[kWagner] += len * wz.Of(mid > 0 ? 1 : mid < 0 ? -1 : 0) * mid;
    acc.whole[kMoment] += len * mid;
    acc.whole[kMomentX] += len / 6 * (x0 * m0 + 4 * (x0 + x1) / 2 * mid + x1 * m1);
}

// The same where M may change sign within: split at its zero, whose turn of the Wagner term is
// a jump there.
void AddStraight(Accumulated& acc, const Wagner& wz, double a, double x0, double x1, double m0, double m1) {
    if (!((m0 > 0 && m1 < 0) || (m0 < 0 && m1 > 0))) return AddWhole(acc, wz, x0, x1, m0, m1);
    const double s = (m1 - m0) / (x1 - x0), zero = x0 - m0 / s;
    AddWhole(acc, wz, x0, zero, m0, 0);
    AddWhole(acc, wz, zero, x1, 0, m1);
    const double jump = (wz.Of(SignRight(0, s)) - wz.Of(SignLeft(0, s))) * s;
    if (jump == 0) return;
    const Trig t = TrigOf(a * zero);
    for (size_t j = 0; j < kLanes; ++j) acc.byCos[kWagner][j] += jump * t.c[j];
}

// A step of M from m0 to m1 at x, within a piece of slope s, M's sign turning from sign0 to
// sign1 (the signs just either side, which a zero M leaves to the pieces beside).
void AddStep(Accumulated& acc, const Wagner& wz, double a, double x, double m0, double m1, double s, int sign0,
             int sign1) {
    const double w0 = wz.Of(sign0), w1 = wz.Of(sign1);
    const double d = m1 - m0;
    const std::array<double, kWeights> p{m1 * m1 - m0 * m0, w1 * m1 - w0 * m0, d, x * d};
    const std::array<double, kWeights> p1{2 * s * d, (w1 - w0) * s, 0, d};
    const Trig t = TrigOf(a * x);
    for (size_t w = 0; w < kWeights; ++w)
        for (size_t j = 0; j < kLanes; ++j) {
            acc.bySin[w][j] += p[w] * t.s[j];
            acc.byCos[w][j] += p1[w] * t.c[j];
        }
}

// Every point's jumps (the slope of M turns there), in one pass that the vector unit takes
// four cosines at a time: the sums that the points alone reach.
struct PointJumps {
    double square1, square2, wagner1, moment1, momentX1, momentX2, load;
};

// Four doubles that the vector unit takes at once. They pass only within this file's inlined
// loops, so no call crosses the vector ABI GCC warns of.
using Quad = double __attribute__((vector_size(32)));
Quad LoadQuad(const double* p) {
    Quad q;
    std::memcpy(&q, p, sizeof q);
    return q;
}
void AddQuad(double* p, const Quad& q) {
    const Quad sum = LoadQuad(p) + q;
    std::memcpy(p, &sum, sizeof sum);
}

// Four cosines at a time over every point, the sums in registers; only the sums in use.
template <bool kHeld, bool kWagner, bool kHeight>
void AddPointsOf(Accumulated& acc, std::span<const Trig> trig, std::span<const PointJumps> jumps) {
    for (size_t q = 0; q < kLanes; q += 4) {
        Quad square1{}, square2{}, wagner1{}, load{}, moment1{}, momentX1{}, momentX2{};
        for (size_t n = 0; n < jumps.size(); ++n) {
            const PointJumps& p = jumps[n];
            const Quad c = LoadQuad(&trig[n].c[q]), s = LoadQuad(&trig[n].s[q]);
            square1 += p.square1 * c;
            square2 += p.square2 * s;
            if constexpr (kWagner) wagner1 += p.wagner1 * c;
            if constexpr (kHeight) load += p.load * c;
            if constexpr (kHeld) {
                moment1 += p.moment1 * c;
                momentX1 += p.momentX1 * c;
                momentX2 += p.momentX2 * s;
            }
        }
        AddQuad(&acc.byCos[kSquare][q], square1);
        AddQuad(&acc.bySin2[kSquare][q], square2);
        if constexpr (kWagner) AddQuad(&acc.byCos[kWagner][q], wagner1);
        if constexpr (kHeight) AddQuad(&acc.height[q], load);
        if constexpr (kHeld) {
            AddQuad(&acc.byCos[kMoment][q], moment1);
            AddQuad(&acc.byCos[kMomentX][q], momentX1);
            AddQuad(&acc.bySin2[kMomentX][q], momentX2);
        }
    }
}

[[gnu::target_clones("avx2", "default"), gnu::flatten]] void AddPoints(Accumulated& acc, int intervals,
                                                                      std::span<const PointJumps> jumps,
                                                                      bool heldEnds, bool wagner, bool height) {
    const std::span<const Trig> trig = PointTrig(intervals);
    const int which = (heldEnds ? 4 : 0) + (wagner ? 2 : 0) + (height ? 1 : 0);
    switch (which) {
    case 0: return AddPointsOf<false, false, false>(acc, trig, jumps);
    case 1: return AddPointsOf<false, false, true>(acc, trig, jumps);
    case 2: return AddPointsOf<false, true, false>(acc, trig, jumps);
    case 3: return AddPointsOf<false, true, true>(acc, trig, jumps);
    case 4: return AddPointsOf<true, false, false>(acc, trig, jumps);
    case 5: return AddPointsOf<true, false, true>(acc, trig, jumps);
    case 6: return AddPointsOf<true, true, false>(acc, trig, jumps);
    default: return AddPointsOf<true, true, true>(acc, trig, jumps);
    }
}

// Int_0^l p(x) cos(j pi x / l) dx, j = 0 .. kCosines - 1, of each weight over the diagram.
struct WeightSums {
    std::array<Sums, kWeights> w{};
    Sums height{};  // Sum P zg cos(j pi x / l) over the points
};

// The diagram is straight between its points, with slope rise/h, but where an applied moment
// steps it; the loads at the points are the kinks / h, or the turns of the slope.
[[gnu::target_clones("avx2", "default")]] WeightSums SumsOf(const EnergyBeam& b, double length,
                                                         std::span<const double> moments,
                  std::span<const double> kinks, std::span<const EnergyStep> steps, bool heldEnds) {
    const int intervals = static_cast<int>(moments.size()) - 1;
    const double h = length / intervals, a = kPi / length;
    const Wagner wz{-2 * b.zjTop, 2 * b.zjBot};
    Accumulated acc;
    std::array<double, 51> rise{};
    std::vector<double> riseMore;  // beyond 50 intervals
    if (intervals > 50) riseMore.resize(static_cast<size_t>(intervals));
    double* r = intervals > 50 ? riseMore.data() : rise.data();
    for (int i = 0; i < intervals; ++i) r[i] = moments[static_cast<size_t>(i) + 1] - moments[static_cast<size_t>(i)];
    for (const EnergyStep& st : steps) r[st.interval] -= st.jump;

    // Within the intervals: the integrals, the applied moments and the zeros of M. The Wagner
    // term's weight is alpha M + beta |M|, which is -2 zj M with zj of the flange compressed.
    const double alpha = b.zjBot - b.zjTop, beta = -(b.zjTop + b.zjBot);
    std::array<EnergyStep, 8> within{};
    std::array<bool, 50> hasStep{};
    std::vector<char> moreHasStep;
    if (intervals > 50) moreHasStep.resize(static_cast<size_t>(intervals));
    for (const EnergyStep& st : steps) {
        if (intervals > 50) moreHasStep[static_cast<size_t>(st.interval)] = 1;
        else hasStep[static_cast<size_t>(st.interval)] = true;
    }
    for (int i = 0; i < intervals; ++i) {
        const double s = r[i] / h, x0 = i * h;
        const double m0 = moments[static_cast<size_t>(i)], m1 = moments[static_cast<size_t>(i) + 1];
        const bool stepped = intervals > 50 ? moreHasStep[static_cast<size_t>(i)] != 0 : hasStep[static_cast<size_t>(i)];
        if (!stepped) {
            // Straight, the common case: Int |M| split at a zero of M, where |M|' turns by 2 |s|.
            const double mid = (m0 + m1) / 2;
            double absolute = h * std::fabs(mid);
            if ((m0 > 0 && m1 < 0) || (m0 < 0 && m1 > 0)) {
                absolute = h * (m0 * m0 + m1 * m1) / (2 * std::fabs(m1 - m0));
                const double zero = x0 - m0 / s, turn = beta * 2 * std::fabs(s);
                if (turn != 0) {
                    const Trig t = TrigOf(a * zero);
                    for (size_t j = 0; j < kLanes; ++j) acc.byCos[kWagner][j] += turn * t.c[j];
                }
            }
            acc.whole[kSquare] += h * (m0 * m0 + m0 * m1 + m1 * m1) / 3;
            acc.whole[kWagner] += alpha * h * mid + beta * absolute;
            if (heldEnds) {
                acc.whole[kMoment] += h * mid;
                acc.whole[kMomentX] += h / 6 * (x0 * m0 + 4 * (x0 + h / 2) * mid + (i + 1) * h * m1);
            }
            continue;
        }
        size_t count = 0;
        for (const EnergyStep& st : steps)
            if (st.interval == i && count < within.size()) within[count++] = st;
        for (size_t k = 1; k < count; ++k)  // in order along the interval
            for (size_t e = k; e > 0 && within[e].at < within[e - 1].at; --e) std::swap(within[e], within[e - 1]);
        // The sign of M just beside each step, as the points take it at the interval's ends.
        double from = x0, m = m0;
        int sign = SignRight(m, s);
        for (size_t k = 0; k <= count; ++k) {
            const double to = k < count ? x0 + std::clamp(within[k].at, 0.0, 1.0) * h : (i + 1) * h;
            const double end = m + s * (to - from);
            if (to > from) {
                AddStraight(acc, wz, a, from, to, m, end);
                sign = SignLeft(end, s);
            }
            from = std::max(from, to);
            m = end;
            if (k == count) break;
            const double stepped = m + within[k].jump;
            const int after = SignRight(stepped, s);
            AddStep(acc, wz, a, from, m, stepped, s, sign, after);
            m = stepped;
            sign = after;
        }
    }

    // At the points: the slope turns; |M|' by sign(M) times that, or where M is 0 by the sum of
    // the slopes' sizes (SignLeft, SignRight).
    std::array<PointJumps, 51> pointJumps{};
    std::vector<PointJumps> morePoints;
    if (intervals > 50) morePoints.resize(static_cast<size_t>(intervals) + 1);
    const std::span<PointJumps> jumps(intervals > 50 ? morePoints.data() : pointJumps.data(),
                                      static_cast<size_t>(intervals) + 1);
    double sl = 0;
    for (int n = 0; n <= intervals; ++n) {
        const auto nn = static_cast<size_t>(n);
        const double x = n * h, mn = moments[nn];
        const double ml = n > 0 ? mn : 0, mr = n < intervals ? mn : 0, sr = n < intervals ? r[n] / h : 0;
        const double absolute = mn > 0 ? sr - sl : mn < 0 ? sl - sr : std::fabs(sr) + std::fabs(sl);
        PointJumps& p = jumps[nn];
        p.square1 = 2 * (mr * sr - ml * sl);
        p.square2 = 2 * (sr * sr - sl * sl);
        p.wagner1 = alpha * (sr - sl) + beta * absolute;
        p.moment1 = sr - sl;
        p.momentX1 = (mr + x * sr) - (ml + x * sl);
        p.momentX2 = 2 * (sr - sl);
        if (n > 0 && n < intervals && b.zg != 0) p.load = (kinks.empty() ? r[n - 1] - r[n] : kinks[nn]) / h * b.zg;
        sl = sr;
    }
    AddPoints(acc, intervals, jumps, heldEnds, b.zjTop != 0 || b.zjBot != 0, b.zg != 0);

    WeightSums out;
    Sums inv{};  // 1 / k
    for (size_t j = 1; j < kCosines; ++j) inv[j] = 1 / (a * static_cast<double>(j));
    for (size_t w = 0; w < (heldEnds ? kWeights : kMoment); ++w) {
        out.w[w][0] = acc.whole[w];
        for (size_t j = 1; j < kCosines; ++j) {
            const double i1 = inv[j], i2 = i1 * i1;
            out.w[w][j] = -(acc.bySin[w][j] * i1 + acc.byCos[w][j] * i2 - acc.bySin2[w][j] * (i2 * i1));
        }
    }
    std::copy(acc.height.begin(), acc.height.begin() + kCosines, out.height.begin());
    return out;
}

// Int p cos(i x) cos(j x) and Int p sin(i x) sin(j x) from the sums of p.
double CosCos(const Sums& s, size_t i, size_t j) { return (s[i > j ? i - j : j - i] + s[i + j]) / 2; }
double SinSin(const Sums& s, size_t i, size_t j) { return (s[i > j ? i - j : j - i] - s[i + j]) / 2; }

// The twist problem in the scaled form the eigenvalue takes: K^-1/2 W K^-T/2 and K^-1/2 H K^-T/2.
struct Scaled {
    Block w{}, h{};
};

// With both ends held the shapes are sin(a x) sin((i + 1) a x) = (cos(i a x) - cos((i + 2) a x))/2,
// a = pi / l, 0 with their slope at both ends; their first derivatives (-i a sin(i a x) + (i + 2) a
// sin((i + 2) a x))/2 and second (-(i a)^2 cos(i a x) + ((i + 2) a)^2 cos((i + 2) a x))/2. The
// products of two of them, each two terms, from the sums.
struct HeldShapes {
    double a;
    // Int p f_r f_c, Int p f_r' f_c', Int p f_r'' f_c''.
    double FF(const Sums& s, size_t r, size_t c) const {
        return (CosCos(s, r, c) - CosCos(s, r, c + 2) - CosCos(s, r + 2, c) + CosCos(s, r + 2, c + 2)) / 4;
    }
    double F1F1(const Sums& s, size_t r, size_t c) const {
        const double pr = a * static_cast<double>(r), qr = pr + 2 * a;
        const double pc = a * static_cast<double>(c), qc = pc + 2 * a;
        return (pr * pc * SinSin(s, r, c) - pr * qc * SinSin(s, r, c + 2) - qr * pc * SinSin(s, r + 2, c) +
                qr * qc * SinSin(s, r + 2, c + 2)) /
               4;
    }
    double F2F2(const Sums& s, size_t r, size_t c) const {
        const double pr = a * static_cast<double>(r), qr = pr + 2 * a;
        const double pc = a * static_cast<double>(c), qc = pc + 2 * a;
        return (pr * pr * pc * pc * CosCos(s, r, c) - pr * pr * qc * qc * CosCos(s, r, c + 2) -
                qr * qr * pc * pc * CosCos(s, r + 2, c) + qr * qr * qc * qc * CosCos(s, r + 2, c + 2)) /
               4;
    }
    double F(const Sums& s, size_t r) const { return (s[r] - s[r + 2]) / 2; }
};

// The length enters a diagram's problem only through simple scalings. In x / l the diagram
// and its weights are the same at every length l (the moments at the points, the steps at
// their places), so that each Int_0^l p(x) cos(j pi x / l) dx is l times that over the unit
// length for M^2, |M| zj and M, l^2 times it for x M, and the loads P = kink / h, h = l / n,
// are 1 / l times those of the unit length. The twist problem's blocks are then
//   H = (l / E Iz) H0,  W = W0 / l,
// with H0 and W0 those of the unit length (forks: a = pi / l puts 1 / l^2 into W's Wagner
// term, whose integral gives l; held ends: F1F1 likewise, and the fit, u and v each l times
// their unit-length values, is l times its own), while K mixes EIw / l^3 and GIt / l and is
// made for each length. H0 and W0 are kept for each diagram met (KeptDiagram), so that each
// further length costs only the scaling and the eigenvalue.
struct Normalised {
    Block h{}, w{};
};

Normalised NormalisedProblem(const EnergyBeam& b, std::span<const double> moments, std::span<const double> kinks,
                             std::span<const EnergyStep> steps, bool heldEnds) {
    const WeightSums s = SumsOf(b, 1.0, moments, kinks, steps, heldEnds);
    Normalised out;
    if (!heldEnds) {
        // Between forks the shapes are sin((m + 1) pi x / l).
        for (size_t m = 0; m < kTerms; ++m)
            for (size_t n = m; n < kTerms; ++n) {
                const size_t i = m + 1, j = n + 1;
                const double km = kPi * static_cast<double>(i), kn = kPi * static_cast<double>(j);
                out.h[m][n] = out.h[n][m] = SinSin(s.w[kSquare], i, j);
                out.w[m][n] = out.w[n][m] = km * kn * CosCos(s.w[kWagner], i, j) + SinSin(s.height, i, j);
            }
        return out;
    }
    const HeldShapes sh{kPi};
    // The fit of M phi by a + b x: with u = Int M f_r and v = Int x M f_r / l, its part of
    // Int (M phi)^2 is (4 u u' - 6 (u v' + v u') + 12 v v') / l.
    std::array<double, kTerms> u{}, v{};
    for (size_t r = 0; r < kTerms; ++r) {
        u[r] = sh.F(s.w[kMoment], r);
        v[r] = sh.F(s.w[kMomentX], r);
    }
    for (size_t r = 0; r < kTerms; ++r)
        for (size_t c = 0; c <= r; ++c) {
            const double fit = 4 * u[r] * u[c] - 6 * (u[r] * v[c] + v[r] * u[c]) + 12 * v[r] * v[c];
            out.h[r][c] = out.h[c][r] = sh.FF(s.w[kSquare], r, c) - fit;
            out.w[r][c] = out.w[c][r] = sh.F1F1(s.w[kWagner], r, c) + sh.FF(s.height, r, c);
        }
    return out;
}

// Between forks the shapes are sin((m + 1) pi x / l): K is diagonal, and `scale` its
// 1 / sqrt of each term.
std::array<double, kTerms> ForkScale(const EnergyBeam& b, double length) {
    std::array<double, kTerms> scale{};
    const double a = kPi / length;
    for (size_t m = 0; m < kTerms; ++m) {
        const double k = a * static_cast<double>(m + 1), k2 = k * k;
        scale[m] = 1 / std::sqrt((b.EIw * k2 * k2 + b.GIt * k2) * length / 2);
    }
    return scale;
}

// Row by row, four terms at a time: each entry d (scale[m] scale[n]) f, whose product of the
// scales is the same either way round, so that the blocks stay symmetric to the bit.
Scaled ForkProblem(const EnergyBeam& b, double length, const Normalised& d, const std::array<double, kTerms>& scale) {
    Scaled out;
    const double fh = length / b.EIz, fw = 1 / length;
    for (size_t m = 0; m < kTerms; ++m)
        for (size_t q = 0; q < kTerms; q += 4) {
            const Quad both = scale[m] * LoadQuad(&scale[q]);
            const Quad h = LoadQuad(&d.h[m][q]) * both * fh, w = LoadQuad(&d.w[m][q]) * both * fw;
            std::memcpy(&out.h[m][q], &h, sizeof h);
            std::memcpy(&out.w[m][q], &w, sizeof w);
        }
    return out;
}

// The held ends' stiffness, Cholesky factor L (K = L L'): it depends on the beam and the length.
// Its inverse L^-1 (lower) is kept as its transpose, L^-T (upper), whose rows the products
// below run along.
struct HeldStiffness {
    double EIw = 0, GIt = 0, length = 0;
    Block factor{}, inverseT{};
    bool stiff = false;
};

HeldStiffness MakeHeldStiffness(const EnergyBeam& b, double length) {
    HeldStiffness k{b.EIw, b.GIt, length, {}, false};
    Sums one{};
    one[0] = length;  // Int cos(j pi x / l) over the length
    const HeldShapes sh{kPi / length};
    Matrix full{};
    for (size_t r = 0; r < kTerms; ++r)
        for (size_t c = 0; c <= r; ++c)
            full[r][c] = full[c][r] = b.EIw * sh.F2F2(one, r, c) + b.GIt * sh.F1F1(one, r, c);
    // The factor of the kTerms x kTerms block, by the eigen solver's Cholesky on the full matrix
    // with the rest the unit matrix.
    for (size_t r = kTerms; r < kSize; ++r) full[r][r] = 1;
    k.stiff = CholeskyFactor(full);
    for (size_t r = 0; r < kTerms; ++r)
        for (size_t c = 0; c <= r; ++c) k.factor[r][c] = full[r][c];
    // L^-1 column by column (L x = e_c), into the rows of L^-T.
    for (size_t c = 0; c < kTerms && k.stiff; ++c)
        for (size_t r = c; r < kTerms; ++r) {
            double v = r == c ? 1.0 : 0.0;
            for (size_t p = c; p < r; ++p) v -= k.factor[r][p] * k.inverseT[c][p];
            k.inverseT[c][r] = v / k.factor[r][r];
        }
    return k;
}

// The last held-ends stiffness met: the segments of a member share their length.
thread_local HeldStiffness lastHeld;

const HeldStiffness& HeldStiffnessFor(const EnergyBeam& b, double length) {
    if (lastHeld.length != length || lastHeld.EIw != b.EIw || lastHeld.GIt != b.GIt)
        lastHeld = MakeHeldStiffness(b, length);
    return lastHeld;
}

// L^-1 A L^-T of a symmetric A, symmetric to the bit, as two products with the kept inverse,
// row by row, four columns at a time: X = L^-1 A has rows sum_p L^-1[r][p] A[p], and
// X L^-T rows sum_p X[r][p] L^-T[p]. It equals the triangular solves' L^-1 A L^-T but for
// rounding, a few units of the last place of the entries, far below the 1e-13 to which the
// eigenvalue is proven.
[[gnu::target_clones("avx2", "default")]] Block Congruent(const Block& inverseT, const Block& a) {
    static_assert(kTerms == 12, "three quads a row");
    Block x{}, out{};
    for (size_t r = 0; r < kTerms; ++r) {
        Quad row[3]{};
        for (size_t p = 0; p <= r; ++p) {
            const double f = inverseT[p][r];
            for (size_t q = 0; q < 3; ++q) row[q] += f * LoadQuad(&a[p][4 * q]);
        }
        std::memcpy(x[r].data(), row, sizeof row);
    }
    for (size_t r = 0; r < kTerms; ++r) {
        Quad row[3]{};
        for (size_t p = 0; p < kTerms; ++p) {
            const double f = x[r][p];
            for (size_t q = p / 4; q < 3; ++q) row[q] += f * LoadQuad(&inverseT[p][4 * q]);
        }
        std::memcpy(out[r].data(), row, sizeof row);
    }
    for (size_t r = 0; r < kTerms; ++r)
        for (size_t c = r + 1; c < kTerms; ++c) out[r][c] = out[c][r] = (out[r][c] + out[c][r]) / 2;
    return out;
}

bool HeldProblem(const EnergyBeam& b, double length, const Normalised& d, Scaled& out) {
    const HeldStiffness& k = HeldStiffnessFor(b, length);
    if (!k.stiff) return false;
    Block h{}, w{};
    const double fh = length / b.EIz, fw = 1 / length;
    for (size_t r = 0; r < kTerms; ++r)
        for (size_t c = 0; c < kTerms; ++c) {
            h[r][c] = d.h[r][c] * fh;
            w[r][c] = d.w[r][c] * fw;
        }
    out.h = Congruent(k.inverseT, h);
    out.w = Congruent(k.inverseT, w);
    return true;
}

// H is positive semi-definite; rounding may leave a pivot of its factor a hair either side of 0
// where H is flat in a direction (a diagram that vanishes over much of the beam): such a
// pivot, at or below kFlat of the largest diagonal entry, is taken as 0, which moves H by no
// more than that.
constexpr double kFlat = 1e-14;

// The lowest positive lambda of K - lambda W - lambda^2 H singular: 1/mu of the largest
// eigenvalue mu of [0 C; C' W] with C'C = H (scaled), whose eigenvectors [x; y] have
// C y = mu x, C'x + W y = mu y, so H y = mu^2 y - mu W y. Each route answers only where it
// proves mu to 1e-13 relative, and the next is tried where it does not: the Rayleigh
// functional's iteration from a twist that falls off with the harmonic (mostly the lowest
// mode's, and two or three factorisations of a 12 x 12 matrix), from the twist of a few
// Lanczos steps, the Lanczos process to its end, and the full reduction of the 24 x 24 matrix.
double LowestFactor(const Scaled& p) {
    double mu = 0;
    Half y{};
    for (size_t i = 0; i < kTerms; ++i) y[i] = 1.0 / static_cast<double>((i + 1) * (i + 1));
    if (!LargestEigenvalueFrom(p.w, p.h, y, mu)) {
        Block l = p.h, c{};  // H = L L', C = L'
        SemiDefiniteFactor(l, kFlat);
        for (size_t m = 0; m < kTerms; ++m)
            for (size_t n = m; n < kTerms; ++n) c[m][n] = l[n][m];
        if (!LargestEigenvalueOfBlocksShort(c, p.w, p.h, mu) && !LargestEigenvalueOfBlocks(c, p.w, mu)) {
            Matrix g{};
            for (size_t m = 0; m < kTerms; ++m)
                for (size_t n = 0; n < kTerms; ++n) {
                    g[m][kTerms + n] = g[kTerms + n][m] = c[m][n];
                    g[kTerms + m][kTerms + n] = p.w[m][n];
                }
            mu = LargestEigenvalue(g);
        }
    }
    return mu > 0 && std::isfinite(mu) ? 1 / mu : 0;
}

bool Solvable(const EnergyBeam& b, double length, std::span<const double> moments, std::span<const double> kinks,
              std::span<const EnergyStep> steps) {
    const int intervals = static_cast<int>(moments.size()) - 1;
    if (intervals < 1 || !(length > 0) || !(b.EIz > 0) || !(b.GIt > 0 || b.EIw > 0)) return false;
    if (!kinks.empty() && kinks.size() != moments.size()) return false;
    for (const EnergyStep& s : steps)
        if (s.interval < 0 || s.interval >= intervals || !std::isfinite(s.jump) || !std::isfinite(s.at)) return false;
    return true;
}

// The diagrams met, each with its unit-length blocks, found by all their inputs as bits. The
// blocks are a function of those bits alone, computed by the same code whether they are kept or
// not, so a kept diagram gives every solution to the bit as a new one would: what was met
// before changes no result, only its cost. The bound over length factors solves a diagram at
// up to a hundred lengths, and the combinations of a recalculation share a few diagrams.
constexpr size_t kDiagrams = 32;

struct KeptDiagram {
    std::vector<std::uint64_t> key;
    std::uint64_t hash = 0;
    Normalised blocks;
};

struct KeptDiagrams {
    std::array<KeptDiagram, kDiagrams> diagrams{};
    size_t count = 0, next = 0;
    std::vector<std::uint64_t> key;  // the one being looked for
};
thread_local KeptDiagrams keptDiagrams;

template <class T>
std::uint64_t Bits(T v) {
    if constexpr (sizeof(T) == 8) return std::bit_cast<std::uint64_t>(v);
    else return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v));
}

KeptDiagram& DiagramOf(const EnergyBeam& b, std::span<const double> moments, std::span<const double> kinks,
                       std::span<const EnergyStep> steps, bool heldEnds) {
    KeptDiagrams& kept = keptDiagrams;
    std::vector<std::uint64_t>& key = kept.key;
    key.resize(10 + moments.size() + kinks.size() + 3 * steps.size());
    std::uint64_t* k = key.data();
    for (const double v : {b.EIz, b.EIw, b.GIt, b.zg, b.zjTop, b.zjBot}) *k++ = Bits(v);
    *k++ = heldEnds ? 1 : 0;
    *k++ = moments.size();
    *k++ = kinks.size();
    *k++ = steps.size();
    std::memcpy(k, moments.data(), moments.size_bytes());
    k += moments.size();
    std::memcpy(k, kinks.data(), kinks.size_bytes());
    k += kinks.size();
    for (const EnergyStep& st : steps) {
        *k++ = Bits(st.interval);
        *k++ = Bits(st.at);
        *k++ = Bits(st.jump);
    }
    // Every fourth word and the head: the hash only sets most diagrams apart, the words decide.
    std::uint64_t hash = key.size();
    for (size_t i = 0; i < key.size(); i += i < 10 ? 1 : 4) hash = (hash ^ key[i]) * 0x9e3779b97f4a7c15ull;
    for (size_t i = 0; i < kept.count; ++i) {
        KeptDiagram& d = kept.diagrams[i];
        if (d.hash == hash && d.key.size() == key.size() &&
            std::memcmp(d.key.data(), key.data(), key.size() * sizeof(std::uint64_t)) == 0)
            return d;
    }
    KeptDiagram& d = kept.diagrams[kept.next];
    kept.next = (kept.next + 1) % kDiagrams;
    kept.count = std::max(kept.count, kept.next == 0 ? kDiagrams : kept.next);
    d.key = key;
    d.hash = hash;
    d.blocks = NormalisedProblem(b, moments, kinks, steps, heldEnds);
    return d;
}

}  // namespace

double EnergyCriticalFactor(const EnergyBeam& b, double length, std::span<const double> moments,
                            std::span<const double> kinks, std::span<const EnergyStep> steps) {
    if (!Solvable(b, length, moments, kinks, steps)) return 0;
    const Normalised& d = DiagramOf(b, moments, kinks, steps, false).blocks;
    return LowestFactor(ForkProblem(b, length, d, ForkScale(b, length)));
}

double EnergyCriticalFactorHeldEnds(const EnergyBeam& b, double length, std::span<const double> moments,
                                    std::span<const double> kinks, std::span<const EnergyStep> steps) {
    if (!Solvable(b, length, moments, kinks, steps)) return 0;
    Scaled p;
    if (!HeldProblem(b, length, DiagramOf(b, moments, kinks, steps, true).blocks, p)) return 0;
    return LowestFactor(p);
}

EnergyTableScope::EnergyTableScope() = default;
EnergyTableScope::~EnergyTableScope() = default;

}  // namespace velkona::CVipping
