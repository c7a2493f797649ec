// Drives the real main window offscreen, for whole-process measures and instruction counts
// (not timed itself):
//
//   window_driver empty              an empty Qt main window, shown and painted, then exits
//   window_driver start              the program started as app/main.cpp starts it, its window
//                                    shown and painted, then exits; prints the resident memory
//   window_driver enter MEMBER [N]   then MEMBER (a name from bench_members.h) put into the
//                                    project and N (default 20) lengths typed into the length
//                                    box, each with Enter and the window repainted
//   window_driver windows            after start, every window the main window opens, once,
//                                    each closed before the next opens (as a user goes through
//                                    them); prints the resident memory then and its peak
//   window_driver windows-together   after start, every window the main window opens, all
//                                    left open together; prints the resident memory then, and
//                                    how much of it the shown picture boxes' buffers and the
//                                    windows' backing stores (4 bytes a pixel of each window)
//                                    take
//
// Each resident memory printed comes with the heap in use (malloc's own count, large blocks
// included) and the free memory inside the heap.
//
// With VELKONA_BENCH_END_AT_PAINT=1, `empty` and `start` end the process at once after the
// paint (no teardown, no exit work of the libraries), for timing the start alone.
//
// With VELKONA_BENCH_SMAPS=FILE each resident memory printed is also written to FILE as the
// process's memory map (/proc/self/smaps), for seeing what the memory is made of.
//
// Instructions per Enter (one command line):
//   QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind
//       --toggle-collect='velkona::bench::EnterLength*' build/bin/window_driver enter Ipe300BeamColumn 20
// and divide by N; 'velkona::bench::FocusLength*' collects the focus put back into the box
// before each length (the box that the Enter moved the focus to loses it then).
#include <QApplication>
#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/picture_box.h"
#include "platform/settings.h"
#include "window_harness.h"

namespace velkona::bench {

// Kept out of line so that callgrind can collect each by name.
[[gnu::noinline]] void FocusLength(Program& p) { p.focusLength(); }
[[gnu::noinline]] void EnterLength(Program& p, const char* length) { p.enterLength(length); }

}  // namespace velkona::bench

using namespace velkona;

namespace {

// Prints the resident memory, and copies the memory map where VELKONA_BENCH_SMAPS asks.
void PrintMemory(const char* when) {
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%s: VmRSS %ld KiB, VmHWM %ld KiB; heap in use %zu KiB, free in it %zu KiB\n", when,
                bench::StatusKiB("VmRSS"), bench::StatusKiB("VmHWM"), (heap.uordblks + heap.hblkhd) / 1024,
                heap.fordblks / 1024);
    const char* file = std::getenv("VELKONA_BENCH_SMAPS");
    if (!file) return;
    std::FILE* in = std::fopen("/proc/self/smaps", "r");
    std::FILE* out = std::fopen(file, "w");
    char buf[4096];
    size_t n;
    while (in && out && (n = std::fread(buf, 1, sizeof buf, in)) > 0) std::fwrite(buf, 1, n, out);
    if (in) std::fclose(in);
    if (out) std::fclose(out);
}

// What the shown windows' own pictures hold, beside the backing stores Qt keeps for them.
void PrintShownAreas() {
    qint64 buffers = 0, stores = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        stores += qint64(w->width()) * w->height() * 4;
        for (auto* box : w->findChildren<platform::PictureBox*>())
            if (box->isVisible()) buffers += box->heldBytes();
    }
    std::printf("shown picture boxes hold %lld KiB, windows' areas at 4 bytes a pixel %lld KiB\n",
                static_cast<long long>(buffers / 1024), static_cast<long long>(stores / 1024));
}

// With VELKONA_BENCH_END_AT_PAINT set, the process ends as soon as its window is painted,
// without taking the window down or the libraries' exit work: a whole-process time is then
// the time to the painted window alone.
void EndAtPaintWhenAsked() {
    if (!std::getenv("VELKONA_BENCH_END_AT_PAINT")) return;
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_driver empty|start|enter MEMBER [N]|windows|windows-together\n");
        return 2;
    }
    QApplication app(argc, argv);
    // The program's own name, as main() sets it (settings folder, picture cache).
    QApplication::setApplicationName(velkona::kSettingsApp);
    const std::string mode = argv[1];
    if (mode == "empty") {
        auto w = bench::EmptyWindow();
        PrintMemory("empty window");
        EndAtPaintWhenAsked();
        return 0;
    }
    bench::Program p(std::make_unique<platform::QtSettingsStore>());
    PrintMemory("after start");
    if (mode == "start") {
        PrintShownAreas();
        EndAtPaintWhenAsked();
        return 0;
    }
    if (mode == "windows") {
        const int n = p.openEveryWindow(true);
        PrintMemory((std::to_string(n) + " windows opened and closed, one after the other").c_str());
        return 0;
    }
    if (mode == "windows-together") {
        const int n = p.openEveryWindow();
        PrintMemory((std::to_string(n) + " windows open together").c_str());
        PrintShownAreas();
        return 0;
    }
    if (mode == "enter" && argc >= 3) {
        const std::string name = argv[2];
        const int count = argc > 3 ? std::atoi(argv[3]) : 20;
        for (const auto& member : bench::Members()) {
            if (name != member.name) continue;
            if (!p.load(member)) {
                std::fprintf(stderr, "%s does not calculate.\n", member.name);
                return 1;
            }
            for (int i = 0; i < count; ++i) {
                bench::FocusLength(p);
                bench::EnterLength(p, i % 2 ? "6.5" : "5.5");
            }
            std::printf("%s: %d lengths entered, member %.6g\n", member.name, count, p.model.checks.MemberIRMax);
            return 0;
        }
        std::fprintf(stderr, "No member %s.\n", name.c_str());
        return 2;
    }
    std::fprintf(stderr, "usage: window_driver empty|start|enter MEMBER [N]|windows|windows-together\n");
    return 2;
}
