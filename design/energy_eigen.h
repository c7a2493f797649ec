#pragma once
// The one eigenvalue the energy critical moment needs: the largest of the symmetric matrix
// of the sine-series solution. Two routes: the blocks' own (fast, gives an answer only when
// it can prove it) and the full reduction (always answers), which the caller falls back to.
#include <array>

namespace velkona::energy_eigen {

constexpr int kTerms = 12;
constexpr int kSize = 2 * kTerms;

using Matrix = std::array<std::array<double, kSize>, kSize>;
using Block = std::array<std::array<double, kTerms>, kTerms>;
using Half = std::array<double, kTerms>;

// Largest eigenvalue of the symmetric matrix a (destroyed), by Householder reduction to
// tridiagonal form and bisection on the Sturm sequence, to the last bits of the double.
double LargestEigenvalue(Matrix& a);

// The Cholesky factor L (lower, in place: the entries above the diagonal are left as they
// were) of a symmetric matrix; false when it is not positive definite.
bool CholeskyFactor(Matrix& k);

// The Cholesky factor L (lower, in place, above the diagonal left as it was) of a symmetric
// matrix that is positive semi-definite but for rounding: a pivot at or below flat times the
// largest diagonal entry, which only rounding leaves there, makes its column 0, so that L L'
// differs from the matrix by no more than that.
void SemiDefiniteFactor(Block& a, double flat);

// Largest eigenvalue mu of K v = (1/mu) G v, K symmetric positive definite and G symmetric,
// given K and its factor L (K = L L'): that of L^-1 G L^-T.
bool LargestEigenvalueOfFactoredPencil(const Matrix& k, const Matrix& l, const Matrix& g, double& mu);

// Largest eigenvalue of G = [0 C; C' W] (C and W kTerms x kTerms, W symmetric to the bit: its
// rows are read as its columns) without reducing G, by the Lanczos process and an upper bound
// proven by a Cholesky factorisation; false when the bounds it can prove do not enclose it to
// 1e-13 relative. Where `twist` is given it takes the second half y of the eigenvector.
bool LargestEigenvalueOfBlocks(const Block& c, const Block& w, double& mu, Half* twist = nullptr);

// The same from the top Ritz vector of a few Lanczos steps (from the blocks' own start) by
// LargestEigenvalueFrom, with h = C'C: false where that does not prove its answer, and the
// caller takes LargestEigenvalueOfBlocks.
bool LargestEigenvalueOfBlocksShort(const Block& c, const Block& w, const Block& h, double& mu);

// The same largest eigenvalue mu of G with C'C = H, that is the largest root of
// mu^2 y - mu W y - H y = 0, from a twist y, by the Rayleigh functional's inverse iteration and
// the same proven upper bound: false where it does not converge to a value proven to 1e-13
// relative (a start nearer another root). y becomes the twist it converged to.
bool LargestEigenvalueFrom(const Block& w, const Block& h, Half& y, double& mu);

}  // namespace velkona::energy_eigen
