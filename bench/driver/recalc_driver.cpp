// Runs a fixed number of recalculations of one benchmark member, for counting instructions
// per recalculation under callgrind (not timed):
//
//   recalc_driver MEMBER [COUNT]        (MEMBER: a name from bench_members.h; COUNT: 100)
//   recalc_driver FILE.qdx [COUNT]      (a project file, opened as the program opens it)
//   recalc_driver random:SEED [COUNT]   (the seeded random member of bench/random_member.h)
//   valgrind --tool=callgrind --toggle-collect='velkona::CControl::Calculate*'
//            build/bin/recalc_driver Ipe300BeamColumn 100        (one command line)
//
// The instructions collected divided by COUNT + 1 (the first recalculation, which checks
// that the member calculates, is collected too) are the instructions per recalculation.
//
//   recalc_driver search:FROM:TO [SHOWN]
//
// times one recalculation (after a first) of each random member of seeds FROM to TO - 1 and
// prints the SHOWN (20) slowest, to be counted under callgrind one by one: a search for the
// members that cost most, not a measure.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench_members.h"
#include "model/display/display.h"
#include "random_member.h"

using namespace velkona;

namespace {

std::unique_ptr<Model> Built(const std::string& name) {
    if (name.ends_with(".qdx")) return bench::OpenedProject(name);
    if (name.starts_with("random:")) return bench::RandomMember(static_cast<std::uint32_t>(std::stoul(name.substr(7))));
    for (const auto& member : bench::Members())
        if (name == member.name) return member.build();
    return nullptr;
}

int Search(const std::string& range, int shown) {
    const std::size_t colon = range.find(':');
    const auto from = static_cast<std::uint32_t>(std::stoul(range.substr(0, colon)));
    const auto to = static_cast<std::uint32_t>(std::stoul(range.substr(colon + 1)));
    std::vector<std::pair<double, std::uint32_t>> slowest;
    for (std::uint32_t seed = from; seed < to; ++seed) {
        auto m = bench::RandomMember(seed);
        if (!m) return 1;
        CControl::Calculate(*m);
        const auto start = std::chrono::steady_clock::now();
        CControl::Calculate(*m);
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        slowest.emplace_back(took.count(), seed);
        std::sort(slowest.rbegin(), slowest.rend());
        if (slowest.size() > static_cast<std::size_t>(shown)) slowest.pop_back();
    }
    for (const auto& [us, seed] : slowest) std::printf("random:%u %.0f us\n", seed, us);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: recalc_driver MEMBER|FILE.qdx|random:SEED [COUNT] or search:FROM:TO [SHOWN]\n");
        return 2;
    }
    const std::string name = argv[1];
    CControl::ScopedSteps steps(testing::ProgramSteps());
    if (name.starts_with("search:")) return Search(name.substr(7), argc > 2 ? std::atoi(argv[2]) : 20);
    const int count = argc > 2 ? std::atoi(argv[2]) : 100;
    auto m = Built(name);
    if (!m) {
        std::fprintf(stderr, "No member %s, or its setup or file could not be read.\n", name.c_str());
        return 2;
    }
    CControl::Calculate(*m);
    if (m->display->velkona.ErrorVisible) {
        std::fprintf(stderr, "%s\n", m->display->velkona.ErrorText.c_str());
        return 1;
    }
    for (int i = 0; i < count; ++i) CControl::Calculate(*m);
    std::printf("%s: %d + 1 recalculations, member %.6g, section %.6g\n", name.c_str(), count, m->checks.MemberIRMax,
                m->checks.SectionIRMax);
    return 0;
}
