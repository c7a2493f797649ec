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
// The steps' words: interval, place and jump of each (at most 8 applied moments).
struct StepBits {
    std::array<std::uint64_t, 3 * 8> words{};
    std::size_t count = 0;
    explicit StepBits(std::span<const EnergyStep> steps) {
        for (const EnergyStep& s : steps) {
            if (count + 3 > words.size()) break;
            words[count++] = static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.interval));
            words[count++] = std::bit_cast<std::uint64_t>(s.at);
            words[count++] = std::bit_cast<std::uint64_t>(s.jump);
        }
    }
};

struct InputBits {
    std::array<std::uint64_t, 11> head;
    std::span<const double> moments, kinks;
    StepBits steps;

    InputBits(const EnergyBeam& b, double length, std::span<const double> m, std::span<const double> k,
              std::span<const EnergyStep> st, bool heldEnds)
        : head{std::bit_cast<std::uint64_t>(b.EIz), std::bit_cast<std::uint64_t>(b.EIw),
               std::bit_cast<std::uint64_t>(b.GIt), std::bit_cast<std::uint64_t>(b.zg),
               std::bit_cast<std::uint64_t>(b.zjTop), std::bit_cast<std::uint64_t>(b.zjBot),
               std::bit_cast<std::uint64_t>(length), heldEnds ? 1u : 0u, m.size(), k.size(), st.size()},
          moments(m),
          kinks(k),
          steps(st) {}

    std::size_t Count() const { return head.size() + moments.size() + kinks.size() + steps.count; }

    // A multiplicative hash of the head and of every fourth moment and load, each word with
    // its own odd multiplier: solutions with the same hash are compared word by word, so the
    // hash only has to set most different inputs apart, which every diagram point does.
    std::uint64_t Hash() const {
        std::uint64_t h = 0, weight = 0x9e3779b97f4a7c15ull;
        auto add = [&](std::uint64_t v) {
            h += (v ^ (v >> 32)) * weight;
            weight += 0xbf58476d1ce4e5b8ull;  // even: the weights stay odd
        };
        for (const std::uint64_t v : head) add(v);
        for (std::size_t i = 0; i < moments.size(); i += 4) add(std::bit_cast<std::uint64_t>(moments[i]));
        for (std::size_t i = 0; i < kinks.size(); i += 4) add(std::bit_cast<std::uint64_t>(kinks[i]));
        for (std::size_t i = 0; i < steps.count; ++i) add(steps.words[i]);
        return h ^ (h >> 31);
    }

    bool Equal(const std::uint64_t* stored) const {
        return std::memcmp(stored, head.data(), sizeof head) == 0 &&
               std::memcmp(stored + head.size(), moments.data(), moments.size_bytes()) == 0 &&
               std::memcmp(stored + head.size() + moments.size(), kinks.data(), kinks.size_bytes()) == 0 &&
               std::memcmp(stored + head.size() + moments.size() + kinks.size(), steps.words.data(),
                           steps.count * sizeof(std::uint64_t)) == 0;
    }

    void AppendTo(std::vector<std::uint64_t>& bits) const {
        const std::size_t from = bits.size();
        bits.resize(from + Count());
        std::memcpy(bits.data() + from, head.data(), sizeof head);
        std::memcpy(bits.data() + from + head.size(), moments.data(), moments.size_bytes());
        std::memcpy(bits.data() + from + head.size() + moments.size(), kinks.data(), kinks.size_bytes());
        std::memcpy(bits.data() + from + head.size() + moments.size() + kinks.size(), steps.words.data(),
                    steps.count * sizeof(std::uint64_t));
    }
};

double SolvedFactor(const EnergyBeam& b, double length, std::span<const double> moments,
                    std::span<const double> kinks, std::span<const EnergyStep> steps, bool heldEnds) {
    return heldEnds ? EnergyCriticalFactorHeldEnds(b, length, moments, kinks, steps)
                    : EnergyCriticalFactor(b, length, moments, kinks, steps);
}

}  // namespace

double KeptEnergyFactor(const EnergyBeam& b, double length, std::span<const double> moments,
                        std::span<const double> kinks, std::span<const EnergyStep> steps, bool heldEnds) {
    SolutionMemo& memo = solutionMemo;
    if (memo.scopes == 0 || fullBound > 0 || steps.size() > 8)
        return SolvedFactor(b, length, moments, kinks, steps, heldEnds);
    const InputBits inputs(b, length, moments, kinks, steps, heldEnds);
    const std::uint64_t hash = inputs.Hash();
    std::size_t slot = hash & (kSlots - 1);
    for (; memo.slots[slot] != 0; slot = (slot + 1) & (kSlots - 1)) {
        const KeptSolution& k = memo.kept[static_cast<std::size_t>(memo.slots[slot] - 1)];
        if (k.hash == hash && k.count == inputs.Count() && inputs.Equal(memo.bits.data() + k.from)) return k.factor;
    }
    const double factor = SolvedFactor(b, length, moments, kinks, steps, heldEnds);
    if (memo.kept.size() >= kSlots / 2) {
        memo.Clear();
        slot = hash & (kSlots - 1);
    }
    memo.kept.push_back({hash, memo.bits.size(), inputs.Count(), slot, factor});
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

}  // namespace velkona::CVipping
