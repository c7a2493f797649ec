// Runs a fixed number of recalculations of one benchmark member, for counting instructions
// per recalculation under callgrind (not timed):
//
//   recalc_driver MEMBER [COUNT]        (MEMBER: a name from bench_members.h; COUNT: 100)
//   valgrind --tool=callgrind --toggle-collect='velkona::CControl::Calculate*'
//            build/bin/recalc_driver Ipe300BeamColumn 100        (one command line)
//
// The instructions collected divided by COUNT + 1 (the first recalculation, which checks
// that the member calculates, is collected too) are the instructions per recalculation.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_members.h"
#include "model/display/display.h"

using namespace velkona;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: recalc_driver MEMBER [COUNT]\n");
        return 2;
    }
    const std::string name = argv[1];
    const int count = argc > 2 ? std::atoi(argv[2]) : 100;
    for (const auto& member : bench::Members()) {
        if (name != member.name) continue;
        CControl::ScopedSteps steps(testing::ProgramSteps());
        auto m = member.build();
        if (!m) {
            std::fprintf(stderr, "The setup file could not be read.\n");
            return 1;
        }
        CControl::Calculate(*m);
        if (m->display->velkona.ErrorVisible) {
            std::fprintf(stderr, "%s\n", m->display->velkona.ErrorText.c_str());
            return 1;
        }
        for (int i = 0; i < count; ++i) CControl::Calculate(*m);
        std::printf("%s: %d + 1 recalculations, member %.6g, section %.6g\n", member.name, count,
                    m->checks.MemberIRMax, m->checks.SectionIRMax);
        return 0;
    }
    std::fprintf(stderr, "No member %s.\n", name.c_str());
    return 2;
}
