// Drives the real main window offscreen, for whole-process measures and instruction counts
// (not timed itself):
//
//   window_driver empty              an empty Qt main window, shown and painted, then exits
//   window_driver start              the program started as app/main.cpp starts it, its window
//                                    shown and painted, then exits; prints the resident memory
//   window_driver enter MEMBER [N]   then MEMBER (a name from bench_members.h, or a project
//                                    file FILE.qdx opened as the program opens it) put into the
//                                    project and N (default 20) lengths typed into the length
//                                    box, each with Enter and the window repainted (a file's
//                                    member takes its own length and that length + 0.01 m)
//   window_driver windows            after start, every window the main window opens, once,
//                                    each closed before the next opens (as a user goes through
//                                    them); prints the resident memory then and its peak
//   window_driver pictures DIR [N]   after start, the benchmark members and N (default 120)
//                                    seeded random members of every family one after the
//                                    other, each put into the project and, for the benchmark
//                                    members, two lengths entered; after each, the window as
//                                    its backing store shows it (DIR/NNN_window.png) and
//                                    every shown picture box's drawing painted afresh
//                                    (DIR/NNN_<box>.png): two builds that draw alike write
//                                    identical files (compare with cmp)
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
#include <QDir>
#include <QScreen>
#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "design/profile_family.h"
#include "model/vbformat.h"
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

// A member of family `code` that draws much of what the main window can draw: any length and
// support, lateral-torsional buckling with or without restraints, loads of both signs in both
// planes (point moments and partial loads among them), or the end forces.
class RandomMembers {
public:
    explicit RandomMembers(unsigned seed) : rng_(seed) {}

    std::unique_ptr<Model> make(int16_t code) {
        auto m = bench::NewProject();
        m->profile.ProfileType = code;
        const int rows = static_cast<int>(Families().Get(code).FillList(*m).size());
        const auto row = static_cast<int16_t>(rows > 0 ? whole(0, rows - 1) : 0);
        for (int16_t* f : {&m->profile.RowHEA, &m->profile.RowHEB, &m->profile.RowHEM, &m->profile.RowIPE,
                           &m->profile.RowUPE, &m->profile.RowINP, &m->profile.RowUNP, &m->profile.RowSHS,
                           &m->profile.RowRHS, &m->profile.RowCFSHS, &m->profile.RowCFRHS, &m->profile.RowLEqual,
                           &m->profile.RowLUnequal, &m->profile.RowUB, &m->profile.RowUC, &m->profile.RowUBP,
                           &m->profile.RowJ, &m->profile.RowPFC, &m->profile.RowCH, &m->profile.PlateLIndex,
                           &m->profile.PlateBfIndex})
            *f = row;
        MemberSettings& s = m->member;
        s.MemberLength = real(0.8, 14);
        s.SupportCase = static_cast<int16_t>(whole(0, 5));
        s.LtbCheckOn = static_cast<int16_t>(whole(0, 1));
        s.LateralRestraintCount = static_cast<int16_t>(chance(0.6) ? 0 : whole(1, 4));
        s.LoadLevel = static_cast<int16_t>(whole(1, 3));
        s.DeflectionCheckOn = chance(0.5);
        Loads& l = m->loads;
        l = Loads{};
        l.LoadInputMode = static_cast<int16_t>(chance(0.8));
        l.SelfWeightOn = static_cast<int16_t>(whole(0, 1));
        l.EndForceN = load(400);
        for (size_t e = 1; e <= 2; ++e) {
            l.EndMy[e] = load(150);
            l.EndMz[e] = load(40);
            l.EndVz[e] = load(80);
            l.EndVy[e] = load(20);
        }
        for (size_t i = 1; i <= 3; ++i) {
            l.AxialLoad[i] = load(300);
            l.AxialLoadCase[i] = static_cast<float>(whole(0, 2));
            l.UniformLoad[i] = load(12);
            l.UniformLoadCase[i] = static_cast<int16_t>(whole(0, 2));
            l.UniformLoadDir[i] = static_cast<int16_t>(whole(0, 1));
            l.PartialLoadQ1[i] = load(15);
            l.PartialLoadQ2[i] = load(15);
            l.PartialLoadX1[i] = real(0, s.MemberLength);
            l.PartialLoadX2[i] = real(0, s.MemberLength);
            l.PartialLoadCase[i] = static_cast<float>(whole(0, 2));
            l.PartialLoadDir[i] = static_cast<float>(whole(0, 1));
        }
        for (size_t i = 1; i <= 8; ++i) {
            if (chance(0.5)) continue;
            l.PointLoad[i] = load(40);
            l.PointLoadX[i] = real(0, s.MemberLength);
            l.PointLoadIsMoment[i] = static_cast<int16_t>(chance(0.3));
            l.PointLoadCase[i] = static_cast<int16_t>(whole(0, 2));
            l.PointLoadDir[i] = static_cast<int16_t>(whole(0, 1));
        }
        m->comb.LoadCombination = static_cast<int16_t>(whole(1, 3));
        return m;
    }

private:
    int whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float real(double lo, double hi) { return static_cast<float>(std::uniform_real_distribution<double>(lo, hi)(rng_)); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    float load(double scale) { return chance(0.5) ? 0.0f : real(-0.4 * scale, scale); }

    std::mt19937 rng_;
};

// What the window shows after member `k`: its backing store, and each shown picture box's
// drawing painted afresh.
void SavePictures(const bench::Program& p, const QString& dir, int k) {
    const QString stem = QString("%1/%2_").arg(dir).arg(k, 3, 10, QChar('0'));
    p.window->screen()->grabWindow(p.window->winId()).save(stem + "window.png");
    for (auto* box : p.window->findChildren<platform::PictureBox*>())
        if (box->isVisible()) box->image().save(stem + box->objectName() + ".png");
}

int WritePictures(bench::Program& p, const QString& dir, int randomCount) {
    QDir().mkpath(dir);
    QApplication::setCursorFlashTime(0);  // a text cursor that blinks would show by the clock
    int k = 0;
    for (const auto& member : bench::Members()) {
        if (!p.load(member)) continue;
        SavePictures(p, dir, k++);
        for (const char* length : {"5.5", "6.5"}) {
            bench::FocusLength(p);
            bench::EnterLength(p, length);
            SavePictures(p, dir, k++);
        }
    }
    RandomMembers random(20240611);
    const std::vector<int16_t> codes = Families().Codes();
    for (int i = 0; i < randomCount; ++i) {
        const auto built = random.make(codes[size_t(i) % codes.size()]);
        p.session->change([&](Model& m) {
            m.profile = built->profile;
            m.member = built->member;
            m.loads = built->loads;
            m.comb = built->comb;
        });
        // A member may show what the one before showed: no paint to wait for then.
        for (int pass = 0; pass < 3; ++pass) bench::Drain();
        SavePictures(p, dir, k++);
    }
    std::printf("%d windows written to %s\n", k, qPrintable(dir));
    return 0;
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
    if (mode == "pictures" && argc >= 3) return WritePictures(p, argv[2], argc > 3 ? std::atoi(argv[3]) : 120);
    if (mode == "windows-together") {
        const int n = p.openEveryWindow();
        PrintMemory((std::to_string(n) + " windows open together").c_str());
        PrintShownAreas();
        return 0;
    }
    if (mode == "enter" && argc >= 3) {
        const std::string name = argv[2];
        const int count = argc > 3 ? std::atoi(argv[3]) : 20;
        if (name.ends_with(".qdx")) {
            if (!p.load(bench::OpenedProject(name))) {
                std::fprintf(stderr, "%s does not open or calculate.\n", name.c_str());
                return 1;
            }
            const float own = p.model.member.MemberLength;
            const std::string lengths[] = {vb::Format(own + 0.01, "0.00", '.'), vb::Format(own, "0.00", '.')};
            for (int i = 0; i < count; ++i) {
                bench::FocusLength(p);
                bench::EnterLength(p, lengths[i % 2].c_str());
            }
            std::printf("%s: %d lengths entered, member %.6g\n", name.c_str(), count, p.model.checks.MemberIRMax);
            return 0;
        }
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
