#pragma once
// The lowest positive factor of a symmetric banded pencil Q(s) = K - s W - s^2 H (K positive
// definite, H positive semi-definite; an empty H is the linear pencil K - s W): banded Cholesky
// factorisations, whose success proves a shift below the lowest factor (Sylvester's law of
// inertia), inverse iteration and the Rayleigh functional, whose value is above it. Nothing here
// knows what the matrices stand for.
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

namespace velkona::BandPencil {

// A symmetric band matrix: row i holds A(i, i - d), d = 0 .. B. A solution keeps its bands
// where they live (thread_local) and clears them for the next, so the rows are allocated once.
template <std::size_t B>
struct Band {
    using Row = std::array<double, B + 1>;
    std::vector<Row> r;
    std::size_t Size() const { return r.size(); }
    // All bits 0 is 0.0: the rows cleared as one block.
    void Clear(std::size_t n) {
        r.resize(n);
        if (n > 0) std::memset(r.data(), 0, n * sizeof(Row));
    }
    void Add(std::size_t i, std::size_t j, double v) {
        if (i >= j) r[i][i - j] += v;
        else r[j][j - i] += v;
    }
};

// A band of B, row by row: the Cholesky factor L of Q(s) (rows of B + 1: L(i, i - d)). Row i of
// L is kept at B + i: the B rows before the first stand for unknowns outside the matrix (0 off
// the diagonal, 1 on it).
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
// tried is `firstShift` of that functional. A positive `ceiling` the caller needs the factor
// only below: where one factorisation proves it above, 0 is returned unsolved. Where `mode` is
// given, the last twist of the iteration (the lowest mode's, within the bracket's accuracy) is
// left there.
template <std::size_t B>
double LowestPencilFactor(const Band<B>& k, const Band<B>& w, const Band<B>& h,
                          std::span<const std::vector<double>> starts, double ceiling = 0, double firstShift = 0.8,
                          std::vector<double>* mode = nullptr);

// The least Rayleigh functional of `starts` and of `rounds` steps of inverse iteration from the
// shift 0 from the least of them: an upper bound of the lowest factor (infinite where none does
// work).
template <std::size_t B>
double LeastFunctional(const Band<B>& k, const Band<B>& w, const Band<B>& h,
                       std::span<const std::vector<double>> starts, int rounds = 0);

}  // namespace velkona::BandPencil
