// The energy solutions a recalculation keeps, and the scope of the full length-factor bound.
#include "design/cvipping_kept.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace velkona::CVipping {
namespace {

// Whether a FullLengthFactorBound lives.
thread_local int fullBound = 0;

// The energy solutions carried through on this thread (EnergySolutionCount).
thread_local long solvedCount = 0;

// The solutions kept while an EnergySolutionMemo lives: the inputs of each as bits, one after
// the other in `bits`, found by their hash in an open table of kSlots slots (a recalculation
// meets a few hundred solutions; a table half full starts anew, which only costs solving
// again).
constexpr std::size_t kSlots = 4096;
struct KeptSolution {
    std::uint64_t hash;
    std::size_t from, count;  // of its inputs in `bits`
    std::size_t slot;
    double factor;
    // A solution left unsolved under a ceiling (factor 0): the highest such ceiling, above
    // which it is proven; 0 for one solved.
    double provenAbove = 0;
};
struct SolutionMemo {
    int scopes = 0;
    std::vector<std::uint64_t> bits;
    std::vector<KeptSolution> kept;
    std::vector<std::int32_t> slots = std::vector<std::int32_t>(kSlots);  // index into `kept` + 1; 0: free
    // Frees the slots in use (not the whole table: most recalculations keep none).
    void Clear() {
        for (const KeptSolution& k : kept) slots[k.slot] = 0;
        bits.clear();
        kept.clear();
    }
};
thread_local SolutionMemo solutionMemo;

// The inputs of an energy solution as bits, in order: the same bits give the same solution.
struct InputBits {
    std::vector<std::uint64_t> words;

    InputBits(const EnergyBeam& b, double length, const EnergyDiagram& d, bool heldEnds) {
        words.reserve(10 + 3 * d.knots.size() + 2 * d.forces.size() + 4 * d.spreads.size());
        for (const double v : {b.EIz, b.EIw, b.GIt, b.zg, b.zjTop, b.zjBot, length})
            words.push_back(std::bit_cast<std::uint64_t>(v));
        words.push_back(heldEnds ? 1u : 0u);
        words.push_back(d.knots.size() | d.forces.size() << 16 | d.spreads.size() << 32);
        for (const EnergyKnot& k : d.knots)
            for (const double v : {k.at, k.left, k.right}) words.push_back(std::bit_cast<std::uint64_t>(v));
        for (const EnergyForce& f : d.forces)
            for (const double v : {f.at, f.load}) words.push_back(std::bit_cast<std::uint64_t>(v));
        for (const EnergySpread& q : d.spreads)
            for (const double v : {q.from, q.to, q.q0, q.q1}) words.push_back(std::bit_cast<std::uint64_t>(v));
    }

    std::size_t Count() const { return words.size(); }

    // A multiplicative hash of every word, each with its own odd multiplier: solutions with the
    // same hash are compared word by word, so the hash only has to set most inputs apart.
    std::uint64_t Hash() const {
        std::uint64_t h = 0, weight = 0x9e3779b97f4a7c15ull;
        for (const std::uint64_t v : words) {
            h += (v ^ (v >> 32)) * weight;
            weight += 0xbf58476d1ce4e5b8ull;  // even: the weights stay odd
        }
        return h ^ (h >> 31);
    }

    bool Equal(const std::uint64_t* stored) const {
        return std::memcmp(stored, words.data(), words.size() * sizeof(std::uint64_t)) == 0;
    }

    void AppendTo(std::vector<std::uint64_t>& bits) const { bits.insert(bits.end(), words.begin(), words.end()); }
};

}  // namespace

double KeptEnergyFactor(const EnergyBeam& b, double length, const EnergyDiagram& d, bool heldEnds, double ceiling) {
    const auto solve = [&] {
        const double factor = EnergyCriticalFactor(b, length, d, heldEnds, 1, ceiling);
        if (!(ceiling > 0 && factor == 0)) ++solvedCount;
        return factor;
    };
    SolutionMemo& memo = solutionMemo;
    if (memo.scopes == 0 || fullBound > 0) return solve();
    const InputBits inputs(b, length, d, heldEnds);
    const std::uint64_t hash = inputs.Hash();
    std::size_t slot = hash & (kSlots - 1);
    for (; memo.slots[slot] != 0; slot = (slot + 1) & (kSlots - 1)) {
        KeptSolution& k = memo.kept[static_cast<std::size_t>(memo.slots[slot] - 1)];
        if (k.hash != hash || k.count != inputs.Count() || !inputs.Equal(memo.bits.data() + k.from)) continue;
        if (k.provenAbove == 0) return k.factor;
        // Proven above a ceiling at least this one: Q positive definite at the higher shift is
        // so at every lower one, and the solver would prove it again and leave it unsolved
        // (were rounding to fail it, the factor it solved would lie above this ceiling all the
        // same, where the caller does not take it).
        if (ceiling > 0 && ceiling <= k.provenAbove) return 0;
        const double factor = solve();
        if (ceiling > 0 && factor == 0) {
            k.provenAbove = ceiling;
        } else {
            k.factor = factor;
            k.provenAbove = 0;
        }
        return factor;
    }
    // A solution kept answers a caller with a ceiling as well; one left unsolved under a
    // ceiling answers only callers with a ceiling no higher.
    const double factor = solve();
    const bool unsolved = ceiling > 0 && factor == 0;
    if (memo.kept.size() >= kSlots / 2) {
        memo.Clear();
        slot = hash & (kSlots - 1);
    }
    memo.kept.push_back({hash, memo.bits.size(), inputs.Count(), slot, factor, unsolved ? ceiling : 0.0});
    inputs.AppendTo(memo.bits);
    memo.slots[slot] = static_cast<std::int32_t>(memo.kept.size());
    return factor;
}

EnergySolutionMemo::EnergySolutionMemo() { ++solutionMemo.scopes; }

EnergySolutionMemo::~EnergySolutionMemo() {
    if (--solutionMemo.scopes == 0) solutionMemo.Clear();
}

FullLengthFactorBound::FullLengthFactorBound() { ++fullBound; }
FullLengthFactorBound::~FullLengthFactorBound() { --fullBound; }

bool EveryFactorRead() { return fullBound > 0; }

EnergySolutionCount::EnergySolutionCount() : start_(solvedCount) {}
int EnergySolutionCount::Solved() const { return static_cast<int>(solvedCount - start_); }

}  // namespace velkona::CVipping
