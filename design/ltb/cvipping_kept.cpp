// The energy solutions a recalculation keeps, and the scope of the full length-factor bound.
#include "design/ltb/cvipping_kept.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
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
    // With both ends held, the factor solved beside such a proof from the pencil it built (0:
    // none; `solvedBeside`): the length-factor bound below forks asks the held ends' solution
    // that the member's own bound only proved above its ceiling, and the pencil is not built
    // twice.
    double unbounded = 0;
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

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// An energy solution's inputs as words, in order: the section, the length and the ends as
// their bits, the counts, then every place as its bits and every moment and load as `value`
// makes it of its bits (the solution's own key: the bits; the scaled key: cut). They are
// written into `words`, a buffer that keeps its room from call to call: a recalculation asks
// for a kept solution some hundred times.
template <class Value>
void InputWords(std::vector<std::uint64_t>& words, const EnergyBeam& b, double length, const EnergyDiagram& d,
                bool heldEnds, const Value& value) {
    words.resize(9 + 3 * d.knots.size() + 2 * d.forces.size() + 4 * d.spreads.size());
    std::uint64_t* w = words.data();
    for (const double v : {b.EIz, b.EIw, b.GIt, b.zg, b.zjTop, b.zjBot, length}) *w++ = Bits(v);
    *w++ = heldEnds ? 1u : 0u;
    *w++ = d.knots.size() | d.forces.size() << 16 | d.spreads.size() << 32;
    for (const EnergyKnot& k : d.knots) {
        *w++ = Bits(k.at);
        *w++ = value(k.left);
        *w++ = value(k.right);
    }
    for (const EnergyForce& f : d.forces) {
        *w++ = Bits(f.at);
        *w++ = value(f.load);
    }
    for (const EnergySpread& q : d.spreads) {
        *w++ = Bits(q.from);
        *w++ = Bits(q.to);
        *w++ = value(q.q0);
        *w++ = value(q.q1);
    }
}

// The inputs of an energy solution as bits, in order: the same bits give the same solution.
struct InputBits {
    std::vector<std::uint64_t>& words;

    InputBits(const EnergyBeam& b, double length, const EnergyDiagram& d, bool heldEnds) : words(Buffer()) {
        InputWords(words, b, length, d, heldEnds, [](double v) { return Bits(v); });
    }

    static std::vector<std::uint64_t>& Buffer() {
        thread_local std::vector<std::uint64_t> buffer;
        return buffer;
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

// A ceiling's proof carried to diagrams that are a multiple of the one proven.
//
// A diagram c times another (every knot, force and load, c > 0) has the same critical Mcr,
// the factor times its largest moment: the energy's lateral-bending and load terms are linear
// in the diagram and the eliminated bending term quadratic, so its pencil at the shift s / c
// is the other's at s. The combinations of a recalculation often are such multiples (one
// case's loads under its factors of the two EN 1990 expressions on a member with pinned ends),
// and the closed form that is their ceiling, being the diagram's shape's, is the same for both:
// the second asks what the first has proven.
//
// The key is the diagram over its largest value, each value's mantissa cut to kScaledBits:
// two diagrams with one key agree to 2^-kScaledBits of each value (c d's values over its
// largest are d's to a few roundings, which the cut keeps equal unless one lies on its edge:
// then the keys differ and the second is solved as without the key). A proof is carried only
// to a ceiling at most kScaledSlack (relative, in the scale-free product of the ceiling factor
// and the diagram's largest value) above the one proven. Both are far within the margin the
// solver proves a ceiling with (kCeilingMargin, 4e-6 of the shift): the proof holds Q positive
// definite at 1 + 4e-6 times the ceiling, and so (x'Q(s)x concave in s, K positive definite at
// 0) at least about 2e-6 K at the ceiling itself, which a change of the loads' work by a few
// parts in 1e13 does not undo. LtbScaledProof holds the carried answers to the solver's own on
// scaled random diagrams with ceilings up to the edge of its proof.
constexpr int kScaledBits = 44;
constexpr double kScaledSlack = 1e-12;

struct ScaledKey {
    std::vector<std::uint64_t>& words = Buffer();  // empty: none
    double scale = 0;  // the diagram's largest value

    static std::vector<std::uint64_t>& Buffer() {
        thread_local std::vector<std::uint64_t> buffer;
        return buffer;
    }

    ScaledKey(const EnergyBeam& b, double length, const EnergyDiagram& d, bool heldEnds) {
        words.clear();
        for (const EnergyKnot& k : d.knots) scale = std::max({scale, std::fabs(k.left), std::fabs(k.right)});
        for (const EnergyForce& f : d.forces) scale = std::max(scale, std::fabs(f.load));
        for (const EnergySpread& q : d.spreads) scale = std::max({scale, std::fabs(q.q0), std::fabs(q.q1)});
        if (!(scale > 0) || !std::isfinite(scale)) return;
        const auto cut = [&](double v) {
            constexpr std::uint64_t kMask = ~((std::uint64_t{1} << (52 - kScaledBits)) - 1);
            return Bits(v / scale) & kMask;
        };
        InputWords(words, b, length, d, heldEnds, cut);
    }
    bool Usable() const { return !words.empty(); }
};

// The scaled proofs kept while an EnergySolutionMemo lives: each key's words and the highest
// ceiling proven for it, as the scale-free product of the ceiling factor and the diagram's
// scale.
struct ScaledProof {
    std::vector<std::uint64_t> words;
    double provenAbove;
};
thread_local std::vector<ScaledProof> scaledProofs;
// A recalculation proves a few dozen ceilings at most; past this many no more are kept.
constexpr std::size_t kScaledProofs = 256;

ScaledProof* FindScaled(const ScaledKey& key) {
    for (ScaledProof& p : scaledProofs)
        if (p.words == key.words) return &p;
    return nullptr;
}

}  // namespace

double KeptEnergyFactor(const EnergyBeam& b, double length, const EnergyDiagram& d, bool heldEnds, double ceiling,
                        bool solvedBeside) {
    double unbounded = 0;
    const auto solve = [&](bool keep) {
        const double factor =
            EnergyCriticalFactor(b, length, d, heldEnds, 1, ceiling, keep && solvedBeside ? &unbounded : nullptr);
        if (!(ceiling > 0 && factor == 0) || unbounded > 0) ++solvedCount;
        return factor;
    };
    SolutionMemo& memo = solutionMemo;
    if (memo.scopes == 0 || fullBound > 0) return solve(false);
    // A ceiling proven for a multiple of this diagram (see ScaledKey).
    std::optional<ScaledKey> scaled;
    if (ceiling > 0) {
        scaled.emplace(b, length, d, heldEnds);
        if (scaled->Usable())
            if (const ScaledProof* p = FindScaled(*scaled); p && ceiling * scaled->scale <= p->provenAbove * (1 + kScaledSlack))
                return 0;
    }
    const auto keepScaled = [&](double factor) {
        if (!(ceiling > 0 && factor == 0) || !scaled || !scaled->Usable()) return;
        const double proven = ceiling * scaled->scale;
        if (ScaledProof* p = FindScaled(*scaled)) {
            p->provenAbove = std::max(p->provenAbove, proven);
        } else if (scaledProofs.size() < kScaledProofs) {
            scaledProofs.push_back({scaled->words, proven});
        }
    };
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
        // Asked without a ceiling, the factor solved beside the proof is what a solution would
        // give, to the last bit.
        if (!(ceiling > 0) && k.unbounded > 0) {
            k.factor = k.unbounded;
            k.provenAbove = 0;
            return k.factor;
        }
        const double factor = solve(true);
        keepScaled(factor);
        if (ceiling > 0 && factor == 0) {
            k.provenAbove = ceiling;
            if (unbounded > 0) k.unbounded = unbounded;
        } else {
            k.factor = factor;
            k.provenAbove = 0;
        }
        return factor;
    }
    // A solution kept answers a caller with a ceiling as well; one left unsolved under a
    // ceiling answers only callers with a ceiling no higher.
    const double factor = solve(true);
    keepScaled(factor);
    const bool unsolved = ceiling > 0 && factor == 0;
    if (memo.kept.size() >= kSlots / 2) {
        memo.Clear();
        slot = hash & (kSlots - 1);
    }
    memo.kept.push_back({hash, memo.bits.size(), inputs.Count(), slot, factor, unsolved ? ceiling : 0.0,
                         unsolved ? unbounded : 0.0});
    inputs.AppendTo(memo.bits);
    memo.slots[slot] = static_cast<std::int32_t>(memo.kept.size());
    return factor;
}

EnergySolutionMemo::EnergySolutionMemo() { ++solutionMemo.scopes; }

EnergySolutionMemo::~EnergySolutionMemo() {
    if (--solutionMemo.scopes == 0) {
        solutionMemo.Clear();
        scaledProofs.clear();
    }
}

FullLengthFactorBound::FullLengthFactorBound() { ++fullBound; }
FullLengthFactorBound::~FullLengthFactorBound() { --fullBound; }

bool EveryFactorRead() { return fullBound > 0; }

EnergySolutionCount::EnergySolutionCount() : start_(solvedCount) {}
int EnergySolutionCount::Solved() const { return static_cast<int>(solvedCount - start_); }

}  // namespace velkona::CVipping
