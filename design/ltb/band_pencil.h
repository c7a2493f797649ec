#pragma once
// The lowest positive factor of a symmetric banded pencil Q(s) = K - s W - s^2 H (K positive
// definite, H positive semi-definite; an empty H is the linear pencil K - s W): banded Cholesky
// factorisations, whose success proves a shift below the lowest factor (Sylvester's law of
// inertia), inverse iteration and the Rayleigh functional, whose value is above it. Nothing here
// knows what the matrices stand for.
//
// The solver's templates are defined here so that the file that assembles the pencil compiles
// them beside its own loops; like the kernels in band_pencil.cpp, that file is built with
// contraction off (CMakeLists.txt), so that a factor is the same to the bit on every processor.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace velkona::BandPencil {

// Sets `count` doubles to 0 (band_pencil.cpp).
void Zero(double* a, std::size_t count);

// A symmetric band matrix: row i holds A(i, i - d), d = 0 .. B. A solution keeps its bands
// where they live (thread_local) and clears them for the next, so the rows are allocated once.
template <std::size_t B>
struct Band {
    using Row = std::array<double, B + 1>;
    std::vector<Row> r;
    std::size_t Size() const { return r.size(); }
    // The rows cleared as one block (all bits 0 is 0.0): by memset where it stores vectors of
    // its own, beyond that by Zero (see there).
    void Clear(std::size_t n) {
        Unlay();
        r.resize(n);
        constexpr std::size_t kZeroFrom = 2048;  // bytes
        if (n * sizeof(Row) < kZeroFrom) {
            if (n > 0) std::memset(r.data(), 0, n * sizeof(Row));
        } else {
            Zero(r.front().data(), n * (B + 1));
        }
    }
    void Add(std::size_t i, std::size_t j, double v) {
        if (i >= j) r[i][i - j] += v;
        else r[j][j - i] += v;
    }
    // A band of 7's rows read again by diagonals (Lay: A(i, i - d) at diagonals[d laid + i]) by
    // the kernels of a linear pencil, which would otherwise turn the rows every time they read
    // them. Laid once the rows are final; whoever writes a row after that lays again (or Unlay),
    // and the kernels read the rows where laid does not cover them.
    std::vector<double> diagonals;
    // And by columns for its factorisation: row j + d's entry d at columns[8 (7 + j) + d], j from
    // -7 (A(j + d, j), and what the first rows hold before the first column), 0 past the last row.
    std::vector<double> columns;
    std::size_t laid = 0;
    bool Laid() const { return laid != 0 && laid == r.size(); }
    void Unlay() { laid = 0; }
};

// A band of B, row by row: the Cholesky factor L of Q(s) (rows of B + 1: L(i, i - d)). Row i of
// L is kept at B + i: the B rows before the first stand for unknowns outside the matrix (0 off
// the diagonal, 1 on it). A band of 7 keeps columns instead (WideFactor): column j, L(j, j) and
// L(j + d, j), at B + j. Only FactorBand and SolveBand read it. A factor kept for pencils of
// several sizes holds the rows of the largest: only the first n + B (n + 7 columns) are read.
template <std::size_t B>
using Bands = std::vector<std::array<double, B + 1>>;

// x'Kx, x'Wx, x'Hx.
struct Forms {
    double k = 0, w = 0, h = 0;
};

// A held unknown's row and column are the unit's in K and 0 in G.
template <std::size_t B>
void Constrain(Band<B>& a, std::span<const std::size_t> held, double diagonal) {
    const std::size_t n = a.Size();
    for (const std::size_t i : held) {
        for (std::size_t d = 0; d <= B && d <= i; ++d) a.r[i][d] = 0;
        for (std::size_t d = 1; d <= B && i + d < n; ++d) a.r[i + d][d] = 0;
        a.r[i][0] = diagonal;
    }
}

// Whether Q(s) is positive definite, its Cholesky factor into l where it is.
template <std::size_t B>
bool FactorBand(const Band<B>& k, const Band<B>& w, const Band<B>& h, double s, Bands<B>& l);

// Solves L L' x = y in place (L as FactorBand keeps it).
template <std::size_t B>
void SolveBand(const Bands<B>& l, std::span<double> x);

// x'Kx, x'Wx, x'Hx in one pass over the bands.
template <std::size_t B>
Forms FormsOf(const Band<B>& k, const Band<B>& w, const Band<B>& h, std::span<const double> x);

// The Rayleigh functional: the positive root p of k - p w - p^2 h = 0 (k > 0, h >= 0), an upper
// bound of the lowest positive factor for every x with it; infinite where there is none.
double RayleighFunctional(const Forms& f);

// The critical factor is returned within kBracket (relative) below the discrete problem's: far
// below a discretisation's error and the rounding's far above (condition below 1e10).
constexpr double kBracket = 1e-6;
// A ceiling (LowestPencilFactor) is proven passed at this much above it: the factor solved lies
// within kBracket below the lowest, and the margin keeps it above the ceiling with room for the
// rounding of both factorisations.
constexpr double kCeilingMargin = 4 * kBracket;

// The lowest positive factor of Q (K positive definite), within kBracket below it; 0 where
// there is none. Starts from the start of least functional among `starts`; the first shift
// tried is four fifths of that functional, or `near` of it where the caller knows the start
// near the mode (FirstShift). A positive `ceiling` the caller needs the factor
// only below: where one factorisation proves it above, 0 is returned unsolved. Where `mode` is
// given, the last twist of the iteration (the lowest mode's, within the bracket's accuracy) is
// left there.
template <std::size_t B>
double LowestPencilFactor(const Band<B>& k, const Band<B>& w, const Band<B>& h,
                          std::span<const std::vector<double>> starts, double ceiling = 0,
                          std::vector<double>* mode = nullptr, double near = 0);

// The least Rayleigh functional of `starts` and of `rounds` steps of inverse iteration from the
// shift 0 from the least of them: an upper bound of the lowest factor (infinite where none does
// work).
template <std::size_t B>
double LeastFunctional(const Band<B>& k, const Band<B>& w, const Band<B>& h,
                       std::span<const std::vector<double>> starts, int rounds = 0,
                       std::vector<double>* least = nullptr);


// ---- the kernels (band_pencil.cpp): entry by entry, each the same products and sums on every
// processor, several entries a vector where the processor has them ----

// out = a - c (b + c e) over `count` entries, or a + c b where e is null.
void Combine(const double* __restrict a, const double* __restrict b, const double* __restrict e, double c,
             std::size_t count, double* __restrict out);
// L L' x = y in place for a band of 3 (L as FactorBand keeps it, from its first row); returns the
// solution's LargestSize.
double TwistSolve(const double* l, double* x, std::size_t n);
// x'Kx, x'Wx, x'Hx of a band of 3, all three matrices; and the same of x = y / by, x written as
// Divided writes it.
Forms TwistForms(const double* k, const double* w, const double* h, const double* x, std::size_t n);
Forms TwistScaledForms(const double* k, const double* w, const double* h, const double* y, double by, double* x,
                       std::size_t n);
// The largest |x(i)|.
double LargestSize(const double* x, std::size_t n);
// out(i) = y(i) / by, each a quotient of its own.
void Divided(const double* y, double by, std::size_t n, double* out);
// A band of 3 (rows of 4 at k + 4 i): the factor of K - s W - s^2 H into l (4 (n + 3) entries,
// see Bands), false where it is not positive definite; y = (W + c H) x (h null: W x).
bool TwistFactor(const double* k, const double* w, const double* h, double s, std::size_t n, double* l);
// Whether that Q is positive definite, the factor not kept.
bool TwistDefinite(const double* k, const double* w, const double* h, double s, std::size_t n);
void TwistPullOf(const double* w, const double* h, double c, const double* x, double* y, std::size_t n);
// An element's 4 x 4 symmetric block in the form rows r .. r + 3 of a band of 3 (at r + 4 i) hold
// it, three vectors of 4: row r + 3's (3, 3), (3, 2), (3, 1), (3, 0); row r + 2's (2, 2), (2, 1),
// (2, 0) and one unused; (1, 1), (1, 0), (0, 0) and one unused. A block is worked out and written
// in it a vector at a time.
constexpr std::size_t kRowsForm = 12;
// Adds a block in that form to rows r .. r + 3 of a band of 3, the elements in order: rows r and
// r + 1 hold the element before's, and the block's entries are added to them; rows r + 2 and
// r + 3 are met first, and written, each entry 0 + its part (the sum a cleared band would hold,
// to the bit), the one entry no element reaches 0.
void TwistRows(const double* e, double* r);
// The K, W and H of a run of elements, each entry worked out on its own from tables in that form
// (s the entry's scale: h, h^2 or h^3 as the pair (i, j) is (0 or 2, 0 or 2), mixed or (1 or 3,
// 1 or 3); h2 = h * h, h3 = h2 * h):
//   K = (kOver4 (1 / h2)^2 + kOver2 (1 / h2)) s,
//   H = (0 + Sum over r of mm[r] n[r]) s, mm the coefficients of square c(t)^2 as AssembleTwist
//       writes them,
//   W = (load0 n[0] + load1 n[1]) s, plus (f (0 + Sum over r of c[r] d1[r])) s where addD1,
// and each added to its rows as TwistRows does, the elements in order (element i's first row at
// kr + 8 i, and so for wr and hr). Where wr is null the run is one element, whose W is left in w
// (its form) for the caller to add to and write. The tables are finite (a coefficient of ±0 takes
// its products out of the sums).
struct TwistTerms {
    const double* n;       // 7 tables one after the other
    const double* d1;      // 4 tables
    const double* kOver4;  // a table each
    const double* kOver2;
    double square;
};
struct TwistElement {
    double c[4];
    double load0, load1, f, h;
};
void TwistBlocks(const TwistTerms& t, const TwistElement* e, std::size_t count, bool addD1, double* w, double* kr,
                 double* wr, double* hr);
// A band of 7 (the held ends' pencil; rows of 8 at a + 8 i): the factor of Q (rows of Q at
// q + 8 i, 7 rows more readable after the last) into columns c (8 (n + 7) entries, see Bands),
// false where Q is not positive definite; the solution of L L' x = y with it; x'Kx, x'Wx, x'Hx
// (h null: the linear pencil, x'Hx 0); y = A x.
bool WideFactor(const double* q, std::size_t n, double* c);
void WideSolve(const double* c, double* x, std::size_t n);
Forms WideForms(const double* k, const double* w, const double* h, const double* x, std::size_t n);
void WidePull(const double* a, const double* x, double* y, std::size_t n);
// The same from a band of 7 laid (Band::diagonals, `stride` its rows: the matrix's, x's n no
// more; Band::columns): x'Kx and x'Wx of the linear pencil (x'Hx 0); y = A x; the factor of
// K - s W. The same bits as from the rows.
void WideLay(const double* a, std::size_t n, double* diagonals, double* columns);
bool WideFactorLaid(const double* k, const double* w, double s, std::size_t n, double* c);
Forms WideFormsLaid(const double* k, const double* w, std::size_t stride, const double* x, std::size_t n);
void WidePullLaid(const double* a, std::size_t stride, const double* x, double* y, std::size_t n);

// Lays a band of 7 by diagonals and by columns (Band::diagonals, Band::columns) for the linear
// pencil's kernels.
void Lay(Band<7>& a);

// ---- the solver ----
constexpr std::size_t kBandOf3 = 3;
constexpr std::size_t kBandOf7 = 7;

// The entries of a band's rows, one after another.
template <std::size_t B>
const double* Entries(const Band<B>& a) {
    return a.r.empty() ? nullptr : a.r.front().data();
}

// Q(s) = K - s W - s^2 H into q (K - s W where H is empty: the held ends' linear pencil), B rows
// more kept after the last (what they hold is read only for entries past the matrix).
template <std::size_t B>
void FormQ(const Band<B>& k, const Band<B>& w, const Band<B>& h, double s, Band<B>& q) {
    q.r.resize(k.Size() + B);
    if (h.Size() == 0) Combine(Entries(k), Entries(w), nullptr, -s, k.Size() * (B + 1), q.r.front().data());
    else Combine(Entries(k), Entries(w), Entries(h), s, k.Size() * (B + 1), q.r.front().data());
}

template <std::size_t B>
bool FactorBand(const Band<B>& k, const Band<B>& w, const Band<B>& h, double s, Bands<B>& l) {
    const std::size_t n = k.Size();
    // The rows only grow: a factor kept for meshes of several sizes would otherwise clear the
    // rows it gains each time it grows again, rows that every factorisation writes before it
    // reads them. Only the first n + B rows are the factor's.
    if (l.size() < n + B) l.resize(n + B);
    if constexpr (B == kBandOf3) {
        if (h.Size() != 0) return TwistFactor(Entries(k), Entries(w), Entries(h), s, n, l.front().data());
    }
    if constexpr (B == kBandOf7) {
        if (h.Size() == 0 && k.Laid() && w.Laid())
            return WideFactorLaid(k.columns.data(), w.columns.data(), s, n, l.front().data());
    }
    thread_local Band<B> q;
    FormQ<B>(k, w, h, s, q);
    if constexpr (B == kBandOf7) return WideFactor(q.r.front().data(), n, l.front().data());
    for (std::size_t i = 0; i < B; ++i) {
        l[i].fill(0);
        l[i][0] = 1;
    }
    for (std::size_t i = 0; i < n; ++i) {
        std::array<double, B + 1>& li = l[B + i];
        const std::array<double, B + 1>& qi = q.r[i];
        // L(i, j) for j = i - B .. i - 1, then the pivot.
        for (std::size_t d = B; d >= 1; --d) {
            const std::array<double, B + 1>& lj = l[B + i - d];
            double v = qi[d];
            // Sum over m < j of L(i, m) L(j, m): m = i - e, e > d, and j - m = e - d <= B.
            for (std::size_t e = d + 1; e <= B; ++e) v -= li[e] * lj[e - d];
            li[d] = v / lj[0];
        }
        double pivot = qi[0];
        for (std::size_t d = 1; d <= B; ++d) pivot -= li[d] * li[d];
        if (!(pivot > 0)) return false;
        li[0] = std::sqrt(pivot);
    }
    return true;
}

// Whether Q(s) is positive definite, as FactorBand answers it, where the factor itself is not
// needed: a band of 3 keeps no rows; `scratch` may be written over.
template <std::size_t B>
bool Definite(const Band<B>& k, const Band<B>& w, const Band<B>& h, double s, Bands<B>& scratch) {
    if constexpr (B == kBandOf3) {
        if (h.Size() != 0) return TwistDefinite(Entries(k), Entries(w), Entries(h), s, k.Size());
    }
    return FactorBand<B>(k, w, h, s, scratch);
}

// Solves L L' x = y in place (L as FactorBand keeps it).
template <std::size_t B>
void SolveBand(const Bands<B>& l, std::span<double> x) {
    const std::size_t n = x.size();
    if constexpr (B == kBandOf7) {
        WideSolve(l.front().data(), x.data(), n);
        return;
    }
    if constexpr (B == kBandOf3) {
        if (n > 0) TwistSolve(l.front().data(), x.data(), n);
        return;
    }
    const auto forward = [&](std::size_t i, std::size_t reach) {
        const std::array<double, B + 1>& li = l[B + i];
        double v = x[i];
        for (std::size_t d = 1; d <= reach; ++d) v -= li[d] * x[i - d];
        x[i] = v / li[0];
    };
    for (std::size_t i = 0; i < n && i < B; ++i) forward(i, i);
    for (std::size_t i = B; i < n; ++i) forward(i, B);
    const auto back = [&](std::size_t i, std::size_t reach) {
        const std::array<double, B + 1>& li = l[B + i];
        const double v = x[i] / li[0];
        x[i] = v;
        for (std::size_t d = 1; d <= reach; ++d) x[i - d] -= li[d] * v;
    };
    for (std::size_t i = n; i-- > B;) back(i, B);
    for (std::size_t i = std::min(n, B); i-- > 0;) back(i, i);
}

// Solves L L' x = y in place (SolveBand) and returns the solution's LargestSize.
template <std::size_t B>
double SolveLargest(const Bands<B>& l, std::span<double> x) {
    if constexpr (B == kBandOf3) {
        return x.empty() ? 0.0 : TwistSolve(l.front().data(), x.data(), x.size());
    }
    SolveBand<B>(l, x);
    return LargestSize(x.data(), x.size());
}

// x'Kx, x'Wx, x'Hx in one pass over the bands.
template <bool kQuadratic, std::size_t B>
Forms FormsOfPencil(const Band<B>& k, const Band<B>& w, const Band<B>& h, std::span<const double> x) {
    Forms f;
    // Row i against the `reach` unknowns before it (all B of them past the first rows).
    const auto row = [&](std::size_t i, std::size_t reach) {
        double rk = k.r[i][0] * x[i], rw = w.r[i][0] * x[i], rh = 0;
        if constexpr (kQuadratic) rh = h.r[i][0] * x[i];
        for (std::size_t d = 1; d <= reach; ++d) {
            const double p = 2 * x[i - d];
            rk += k.r[i][d] * p;
            rw += w.r[i][d] * p;
            if constexpr (kQuadratic) rh += h.r[i][d] * p;
        }
        f.k += rk * x[i];
        f.w += rw * x[i];
        if constexpr (kQuadratic) f.h += rh * x[i];
    };
    const std::size_t n = x.size();
    for (std::size_t i = 0; i < n && i < B; ++i) row(i, i);
    for (std::size_t i = B; i < n; ++i) row(i, B);
    return f;
}

template <std::size_t B>
Forms FormsOf(const Band<B>& k, const Band<B>& w, const Band<B>& h, std::span<const double> x) {
    if constexpr (B == kBandOf3) {
        if (h.Size() != 0 && !x.empty()) return TwistForms(Entries(k), Entries(w), Entries(h), x.data(), x.size());
    }
    if constexpr (B == kBandOf7) {
        if (h.Size() == 0 && k.Laid() && w.Laid() && !x.empty())
            return WideFormsLaid(k.diagonals.data(), w.diagonals.data(), k.laid, x.data(), x.size());
        if (!x.empty()) return WideForms(Entries(k), Entries(w), Entries(h), x.data(), x.size());
    }
    return h.Size() == 0 ? FormsOfPencil<false>(k, w, h, x) : FormsOfPencil<true>(k, w, h, x);
}

// x = y / by entry by entry (Divided), and its forms (FormsOf); x as large as y.
template <std::size_t B>
Forms ScaledForms(const Band<B>& k, const Band<B>& w, const Band<B>& h, std::span<const double> y, double by,
                  std::span<double> x) {
    if constexpr (B == kBandOf3) {
        if (h.Size() != 0 && !y.empty())
            return TwistScaledForms(Entries(k), Entries(w), Entries(h), y.data(), by, x.data(), y.size());
    }
    Divided(y.data(), by, y.size(), x.data());
    return FormsOf<B>(k, w, h, x);
}

// y = (W + c H) x (W x where H is empty).
template <std::size_t B>
void Pull(const Band<B>& w, const Band<B>& h, double c, std::span<const double> x, std::span<double> y) {
    const std::size_t n = x.size();
    if constexpr (B == kBandOf3) {
        if (n > 0) TwistPullOf(Entries(w), h.Size() != 0 ? Entries(h) : nullptr, c, x.data(), y.data(), n);
        return;
    }
    if constexpr (B == kBandOf7) {
        if (h.Size() == 0 && w.Laid()) {
            if (n > 0) WidePullLaid(w.diagonals.data(), w.laid, x.data(), y.data(), n);
            return;
        }
    }
    thread_local Band<B> combined;
    const Band<B>* a = &w;
    if (h.Size() != 0) {
        combined.r.resize(w.Size());
        Combine(Entries(w), Entries(h), nullptr, c, w.Size() * (B + 1), combined.r.front().data());
        a = &combined;
    }
    if constexpr (B == kBandOf7) {
        if (n > 0) WidePull(Entries(*a), x.data(), y.data(), n);
        return;
    }
    const auto row = [&](std::size_t i, std::size_t reach) {
        const std::array<double, B + 1>& ai = a->r[i];
        double v = ai[0] * x[i];
        for (std::size_t d = 1; d <= reach; ++d) {
            v += ai[d] * x[i - d];
            y[i - d] += ai[d] * x[i];
        }
        y[i] = v;
    };
    for (std::size_t i = 0; i < n && i < B; ++i) row(i, i);
    for (std::size_t i = B; i < n; ++i) row(i, B);
}

// The start of the least Rayleigh functional into phi, and that functional (an upper end of
// the bracket, infinite where no start does work).
template <std::size_t B>
double LeastStart(const Band<B>& k, const Band<B>& w, const Band<B>& h, std::span<const std::vector<double>> starts,
                  std::vector<double>& phi) {
    double hi = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const double p = RayleighFunctional(FormsOf<B>(k, w, h, starts[i]));
        if (i == 0 || p < hi) {
            phi = starts[i];
            hi = p;
        }
    }
    return hi;
}

// The bracket's first lower end lo, its factorisation into `factor`: at four fifths of the
// start's functional hi, where the start is near the mode. K = Q(0) is positive definite (the
// sum of stiffnesses each positive definite with the ends held), and x'Q(s)x is concave in s
// (H >= 0), so Q is positive definite all the way from 0 to a shift where its factorisation
// succeeds. Where it fails there (the start is far from the mode; the failed shift is an upper
// end, hi), it steps down by the same fraction once more and then by its square (to 0.8, 0.64,
// 0.41 and 0.17 of the start's: a start twice the factor is met by the third, one five times
// it by the fourth, as the held ends' generic shapes often are), and then to 0: a shift near
// the factor makes the first round's twist far better than one at 0, where the iteration
// leans to a mode of the other sign as often as not. A caller that knows its start lies near
// the mode gives `near`, the fraction of its functional tried before all these: where that
// fails (the failed shift is an upper end), the steps go on from there.
// False where not even K factorises: no factor.
template <std::size_t B>
bool FirstShift(const Band<B>& k, const Band<B>& w, const Band<B>& h, Bands<B>& factor, double& lo, double& hi,
                double near) {
    constexpr double kFirstShift = 0.8;
    constexpr int kFirstTries = 4;
    if (near > 0 && std::isfinite(hi)) {
        const double s = near * hi;
        if (FactorBand<B>(k, w, h, s, factor)) {
            lo = s;
            return true;
        }
        hi = s;
    }
    double step = kFirstShift;
    for (int i = 0; i < kFirstTries && std::isfinite(hi); ++i) {
        const double s = step * hi;
        if (FactorBand<B>(k, w, h, s, factor)) {
            lo = s;
            return true;
        }
        hi = s;
        if (i > 0) step *= step;
    }
    return FactorBand<B>(k, w, h, 0, factor);
}

// The next shift to factorise inside the bracket (lo, hi) after a round that did not close it,
// the functional having moved by `moved` (relative) in the round: up to four such moves below hi
// where it moves little, else halfway; halfway too where the round was `lost` (the last shift
// failed, or the twist leans to another mode). A failed shift with nothing positive definite
// found above 0 says only that the factor lies below it, perhaps by orders of magnitude (a
// twist that a small flange's Wagner term makes wave at a factor of 7e-6, its start's
// functional 4): halving would take a factorisation for every binary digit of that distance, so
// once a halving has failed too (`fallen` counts those) the shift steps down by kDescent (the
// first halving stays: mostly the factor lies just below); from a bracket wider than kWide its
// middle is the geometric one. Either keeps the bracket proven; only the path changes.
inline double NextShift(double lo, double hi, double moved, bool lost, int& fallen) {
    double s = lost || moved > 0.1 ? (lo + hi) / 2 : hi * (1 - 4 * std::max(moved, kBracket));
    constexpr double kDescent = 1.0 / 16, kWide = 16;
    if (lost && lo == 0 && ++fallen > 1) s = hi * kDescent;
    else if (lost && hi > kWide * lo) s = std::sqrt(lo * hi);
    if (!(s > lo)) s = (lo + hi) / 2;
    return s;
}

// The lowest positive factor of Q (K positive definite), within kBracket below it; 0 where
// there is none. The bracket [lo, hi]: Q(lo) positive definite (a Cholesky factorisation says
// so), Q(hi) not (a twist with phi'Q(hi)phi <= 0, or a factorisation that fails). Each round
// improves the twist by inverse iteration with the shift lo, Q(lo)^-1 (W + (lo + hi) H) phi
// (Q(lambda) = Q(lo) - (lambda - lo)(W + (lambda + lo) H)), lowers hi to its Rayleigh
// functional, tries to close the bracket at hi (1 - kBracket), and else moves lo or hi to
// nine tenths of the way up: the bracket shrinks every round, and the twist's functional
// converges quadratically once lo is near. The path only decides the cost: the first shifts
// stepping down, a closing tried after the first round, a round more from the shift it has, a
// closing tried where the functional's last two falls say it has settled, each keeps lo proven
// and hi above the lowest factor, and what is returned is a shift whose
// factorisation succeeded at or above hi (1 - kBracket) (or the bisection's lo): within
// kBracket below the lowest factor, whichever way it came. An empty H is the linear pencil.
//
// A positive `ceiling` the caller needs the factor only below: Q positive definite at
// ceiling (1 + kCeilingMargin) proves the lowest factor above that (Q(0) = K is, x'Q(s)x is
// concave in s, so Q is positive definite all the way up), and the factor this would return
// (within kBracket below the lowest) above the ceiling, so 0 stands for it unsolved. Where
// the factorisation fails the factor is solved as without a ceiling, to the bit.
template <std::size_t B>
double LowestPencilFactor(const Band<B>& k, const Band<B>& w, const Band<B>& h,
                          std::span<const std::vector<double>> starts, double ceiling,
                          std::vector<double>* mode, double near) {
    constexpr int kRounds = 60;
    // Where the first round's functional fell by more than this, its closing mostly succeeds
    // (on the benchmark members 9 in 10, on the scenarios 7 in 10): one factorisation and a
    // round saved where it does, one factorisation lost where it does not.
    constexpr double kEarlyClose = 0.07;
    thread_local Bands<B> factor, trial;
    thread_local std::vector<double> y, phi;
    double lo = 0, hi = LeastStart<B>(k, w, h, starts, phi);
    const auto done = [&](double factorFound) {
        if (mode) *mode = phi;
        return factorFound;
    };
    // The ceiling: a start's functional at or below the shift tried there is an upper end at
    // or below it, so Q is not positive definite there, its factorisation would fail, and the
    // factor is solved as without a ceiling; else the factorisation decides. Either way the
    // same factorisations follow, from the same start.
    if (ceiling > 0) {
        const double tried = ceiling * (1 + kCeilingMargin);
        if (!(hi <= tried) && Definite<B>(k, w, h, tried, factor)) return done(0);
    }
    // The twist's functional before the round, and the relative fall of the round before (0:
    // none yet, which tries no closing; an infinite one, a fall from a start that did no work,
    // only tries a closing, which is returned only where its factorisation succeeds). Neither
    // leaves this function: they only choose which shift is factorised next.
    double last = hi, fellBefore = 0;
    y.resize(phi.size());
    if (!FirstShift<B>(k, w, h, factor, lo, hi, near)) return done(0);
    bool failed = false;  // the last shift tried was not positive definite
    int fallen = 0;       // the shifts that failed with nothing positive definite above 0
    // The last twist's functional did not lower hi: the iteration leans to another mode (one of
    // the other sign nearer the shift, on a pencil whose lowest factor lies orders of magnitude
    // below its start's). Another step from the same factorisation only leans it further, so
    // after a failed shift none is taken (`idle`): only a new lo can turn the twist.
    bool astray = false;
    double lastFunctional = hi;
    for (int round = 0; round < kRounds; ++round) {
        const double before = hi;
        const bool idle = failed && astray && std::isfinite(hi);
        Forms f{};
        double functionalNow = lastFunctional;
        if (!idle) {
            // The next twist.
            const double shiftSum = lo + (std::isfinite(hi) ? hi : lo);
            Pull<B>(w, h, shiftSum, phi, y);
            const double size = SolveLargest<B>(factor, y);
            if (!(size > 0) || !std::isfinite(size)) break;
            f = ScaledForms<B>(k, w, h, y, size, phi);
            functionalNow = RayleighFunctional(f);
            hi = std::min(hi, functionalNow);
        }
        astray = !(functionalNow < before);
        lastFunctional = functionalNow;
        // Inverse iteration from one shift lowers the functional's error e by a ratio r a
        // round, so the fall of a round is e (1 - r) of the error before it, the ratio of two
        // falls is r, and what is left after this round about fell^2 / fellBefore. Where that
        // lies within kSettled of the bracket, the closing is tried (a later shift only nearer
        // the factor makes r smaller still, the guess larger than what is left).
        constexpr double kSettled = 0.25;
        const double fell = (last - functionalNow) / functionalNow;
        const bool settled = !idle && fell >= 0 && fellBefore > 0 && fell * fell <= kSettled * kBracket * fellBefore;
        if (!idle && std::isfinite(functionalNow)) {
            fellBefore = fell;
            last = functionalNow;
        }
        double s;
        if (!std::isfinite(hi)) {
            // No twist does work yet: a larger shift, from the scale of the twist's own terms.
            s = lo > 0 ? 2 * lo : std::fabs(f.w) > 0 ? f.k / std::fabs(f.w) : 1;
            // A shift beyond the doubles means no factor: the bisection below answers 0.
            if (!std::isfinite(s)) break;
        } else {
            // Where the functional still moves by more than the bracket, the bracket cannot
            // close yet: the shift moves up to four such moves below it; where the last shift
            // failed (the twist leans to another mode), halfway.
            const double moved = std::isfinite(before) ? (before - hi) / hi : 1.0;
            // After a first round whose functional fell by more than kEarlyClose from the
            // start's, the first shift (four fifths of the start's) stood near the factor, and
            // the inverse iteration has mostly reached the bracket: the closing is tried at
            // once. The bracket is the same either way (a closing returned only where its
            // factorisation succeeds, a failed one lowers hi).
            const bool early = round == 0 && lo > 0 && moved > kEarlyClose;
            // The functional has stopped moving where the twist's lies at hi; one above it
            // (astray) has not reached it, and a closing just below a failed shift would fail.
            const bool still = moved <= kBracket && functionalNow <= hi * (1 + kBracket);
            if (still || early || settled) {
                const double closing = hi * (1 - kBracket);
                if (closing <= lo) return done(lo);
                if (Definite<B>(k, w, h, closing, trial)) return done(closing);
                hi = closing;  // not positive definite there
                // The early closing failed: the twist is near the bracket but not in it yet,
                // and one more round from the same shift (its factorisation kept) mostly
                // brings it there.
                if (early) continue;
            }
            // A twist astray says no more of where the factor lies than a failed shift: both
            // move the shift as a failure does.
            s = NextShift(lo, hi, moved, failed || astray, fallen);
        }
        if (FactorBand<B>(k, w, h, s, trial)) {
            lo = s;
            std::swap(factor, trial);
            failed = false;
        } else {
            hi = std::min(hi, s);
            failed = true;
        }
        if (lo > 1e300) return done(0);
    }
    // Bisection, by factorisations alone.
    if (!std::isfinite(hi)) return done(0);
    while (hi - lo > kBracket * hi) {
        const double mid = (lo + hi) / 2;
        (Definite<B>(k, w, h, mid, trial) ? lo : hi) = mid;
    }
    return done(lo);
}


template <std::size_t B>
double LeastFunctional(const Band<B>& k, const Band<B>& w, const Band<B>& h,
                       std::span<const std::vector<double>> starts, int rounds, std::vector<double>* leastTwist) {
    thread_local std::vector<double> x, y;
    thread_local Bands<B> factor;
    double least = LeastStart<B>(k, w, h, starts, x);
    if (leastTwist) *leastTwist = x;
    if (rounds <= 0 || !FactorBand<B>(k, w, h, 0, factor)) return least;
    y.resize(x.size());
    for (int round = 0; round < rounds; ++round) {
        // Q(0)^-1 (W + p H) x, p the functional so far: inverse iteration from the shift 0, which
        // K alone makes positive definite (Q(p) = K - p (W + p H)).
        Pull<B>(w, h, std::isfinite(least) ? least : 0.0, x, y);
        const double size = SolveLargest<B>(factor, y);
        if (!(size > 0) || !std::isfinite(size)) break;
        const double functional = RayleighFunctional(ScaledForms<B>(k, w, h, y, size, x));
        if (functional < least) {
            least = functional;
            if (leastTwist) *leastTwist = x;
        }
    }
    return least;
}

}  // namespace velkona::BandPencil
