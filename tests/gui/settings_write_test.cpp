// The settings store under a kill: the recent-file list that a program killed while it writes
// the list leaves is the old list or the new one, and the next start takes over the lock that
// a stopped write left but removes no other file beside the settings: it cannot tell a
// temporary file that the write left from a user's file of the same name form.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "model/model.h"
#include "model/recentfiles.h"
#include "platform/settings.h"

namespace vk = velkona::velkonabas;
using velkona::platform::QtSettingsStore;

namespace {

std::string Entry(const QtSettingsStore& s, int k) {
    return s.GetSetting("Velkona_ns", "Recent Files", vk::RecentFileKey(k), "(none)");
}

std::string Path(long n) { return "/p/" + std::to_string(n); }

// Records /p/1 .. /p/4 as the program does, the newest first in the list.
void RecordFirstFour(QtSettingsStore& store) {
    velkona::Model m;
    for (long n = 1; n <= 4; ++n) vk::AddRecentFile(m, store, Path(n));
}

// The files of the program's settings folder, by name.
QStringList FilesIn(const QTemporaryDir& dir) {
    return QDir(dir.filePath("Velkona_ns")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace

// A child process saves files /p/n+1, /p/n+2, ... one after another until it is killed at a
// random moment after its first save. Every list it can leave whole is /p/N, /p/N-1, /p/N-2,
// /p/N-3 for some N; a list written one entry at a time is caught between two of them (an
// entry twice, the newest missing) by most kills. The start that follows each kill leaves the
// INI file, no lock, and at most the temporary files of stopped writes in the folder.
TEST(SettingsWrite, AListWriteKilledPartWayLeavesTheOldListOrTheNew) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        QtSettingsStore seed(dir.path());
        for (int k = 1; k <= 4; ++k) seed.SaveSetting("Velkona_ns", "Recent Files", vk::RecentFileKey(k), Path(1 - k));
    }
    std::mt19937 rng(62);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    long lastN = 0;
    int advanced = 0;
    for (int run = 0; run < 40; ++run) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(started[0]);
            try {
                QtSettingsStore store(dir.path());
                velkona::Model m;
                const long n = std::stol(Entry(store, 1).substr(3));
                vk::AddRecentFile(m, store, Path(n + 1));
                // Written once: the kill falls among the writes that follow.
                if (write(started[1], "w", 1) == 1)
                    for (long k = n + 2; k < n + 1000000; ++k) vk::AddRecentFile(m, store, Path(k));
            } catch (...) {
            }
            _exit(1);
        }
        close(started[1]);
        char byte = 0;
        const bool writing = read(started[0], &byte, 1) == 1;
        close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(writing && WIFSIGNALED(status)) << "the writer ended by itself";

        // The next start clears what the killed write left beside the list.
        velkona::platform::RemoveStaleSettingsFiles(dir.path());
        const QRegularExpression iniOrTemporary("^Velkona_ns\\.ini(\\.[A-Za-z0-9]{6})?$");
        const QStringList files = FilesIn(dir);
        EXPECT_TRUE(files.contains("Velkona_ns.ini")) << "run " << run;
        for (const QString& f : files)
            EXPECT_TRUE(iniOrTemporary.match(f).hasMatch()) << "run " << run << ": " << f.toStdString();
        const QtSettingsStore store(dir.path());
        const std::string first = Entry(store, 1);
        ASSERT_EQ(first.rfind("/p/", 0), 0u) << first;
        const long n = std::stol(first.substr(3));
        for (int k = 2; k <= 4; ++k)
            EXPECT_EQ(Entry(store, k), Path(n - k + 1)) << "run " << run << ": entry 1 is " << first;
        if (::testing::Test::HasFailure()) return;
        advanced += n > lastN;
        lastN = n;
    }
    // The lists judged were new ones each time, not the one before.
    EXPECT_EQ(advanced, 40);
}

// The start touches no file beside the INI file that it cannot tell is what its own stopped
// write left: a user's copies named like Qt's temporaries ("<name>.ini.XXXXXX", which
// QSettings writes and renames over the INI file) stay, and so do Qt's own leftovers, which are
// harmless. A lock file that names no process is taken over; while another copy of the
// program holds the store's lock (it writes), the start waits for it no longer than a second.
TEST(SettingsWrite, TheStartKeepsEveryFileBesideTheSettings) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtSettingsStore store(dir.path());
    store.SaveSetting("Velkona_ns", "Recent Files", "RecentFile1", "/p/1");
    const QString folder = dir.filePath("Velkona_ns");
    const QStringList kept = {"Velkona_ns.ini",        "Velkona_ns.ini.backup", "Velkona_ns.ini.config",
                              "Velkona_ns.ini.aB3dE9", "Velkona_ns.ini.old",    "setup.ini",
                              "VelkonaEC3.ini.aB3dE9"};
    for (const QString& name : kept.mid(1)) {
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Recent%20Files]\nRecentFile1=/p/half\n");
    }
    QStringList expected = kept;
    expected.sort();

    {
        QLockFile writer(folder + "/Velkona_ns.ini.lock");
        ASSERT_TRUE(writer.tryLock(0));
        EXPECT_EQ(velkona::platform::RemoveStaleSettingsFiles(dir.path()), 0);
        QStringList withLock = expected + QStringList{"Velkona_ns.ini.lock"};
        withLock.sort();
        EXPECT_EQ(FilesIn(dir), withLock);
    }

    // A lock file that names no process, a few seconds old: a write killed while it made the
    // lock left it, and it is taken over (and let go: no lock is left).
    {
        QFile lockFile(folder + "/Velkona_ns.ini.lock");
        ASSERT_TRUE(lockFile.open(QIODevice::WriteOnly));
        lockFile.close();
        ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
        ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(velkona::platform::RemoveStaleSettingsFiles(dir.path()), 1);
    EXPECT_EQ(FilesIn(dir), expected);
    EXPECT_EQ(QtSettingsStore(dir.path()).GetSetting("Velkona_ns", "Recent Files", "RecentFile1"), "/p/1");
    // A folder without the program's settings: nothing to do, and no folder made.
    QTemporaryDir empty;
    EXPECT_EQ(velkona::platform::RemoveStaleSettingsFiles(empty.path()), 0);
    EXPECT_FALSE(QDir(empty.filePath("Velkona_ns")).exists());
}

// A copy of the program killed between making the settings' lock and naming itself in it
// leaves an empty lock. A copy that is running takes it over before its next write, as the
// start does, once it has named no process for a second, instead of waiting the half minute
// after which QSettings would: a file recorded then is in the list at once, the list whole, and
// no lock is left. So too where the lock's time lies ahead of this host's clock (a shared folder
// whose server's clock runs ahead): it has stayed empty for a second all the same. (The bound on
// the time only guards against the half-minute wait.)
TEST(SettingsWrite, ARunningCopyTakesOverAnEmptyLockBeforeItWrites) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtSettingsStore store(dir.path());
    velkona::Model m;
    std::vector<std::string> recorded;
    const auto record = [&](const std::string& path) {
        vk::AddRecentFile(m, store, path);
        recorded.insert(recorded.begin(), path);
    };
    for (long n = 1; n <= 4; ++n) record(Path(n));
    const QString lockName = dir.filePath("Velkona_ns/Velkona_ns.ini.lock");
    for (const int ageS : {0, 5, -20}) {
        SCOPED_TRACE(ageS);
        {
            QFile lockFile(lockName);
            ASSERT_TRUE(lockFile.open(QIODevice::WriteOnly));
            lockFile.close();
            ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
            ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-ageS), QFileDevice::FileModificationTime));
        }
        QElapsedTimer took;
        took.start();
        record(Path(100 + ageS));
        EXPECT_LT(took.elapsed(), 10000);
        EXPECT_FALSE(QFileInfo::exists(lockName));
        const QtSettingsStore read(dir.path());
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(Entry(read, k), recorded[k - 1]) << "entry " << k;
    }
}

// A lock that a live copy of the program holds while it writes is waited for, QSettings' own
// and the one a change of the list takes alike, though it holds it longer than the second
// after which a lock naming no process is taken over: the write follows its release, and the
// list is whole.
TEST(SettingsWrite, ALockALiveCopyHoldsIsWaitedFor) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtSettingsStore store(dir.path());
    RecordFirstFour(store);
    velkona::Model m;
    long newest = 4;
    for (const char* lockFile : {"Velkona_ns.ini.lock", "Velkona_ns.ini.change.lock"}) {
        SCOPED_TRACE(lockFile);
        const QString lockName = dir.filePath("Velkona_ns/") + lockFile;
        int held[2];
        ASSERT_EQ(pipe(held), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(held[0]);
            QLockFile lock(lockName);
            if (lock.tryLock(0) && write(held[1], "h", 1) == 1) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                lock.unlock();
            }
            _exit(0);
        }
        close(held[1]);
        char byte = 0;
        ASSERT_EQ(read(held[0], &byte, 1), 1);
        close(held[0]);
        vk::AddRecentFile(m, store, Path(++newest));
        // The write ended after the holder let the lock go (it has ended by then, or is ending).
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        EXPECT_TRUE(ended == pid || (ended == 0 && !QFileInfo::exists(lockName)));
        if (ended == 0) waitpid(pid, &status, 0);
        const QtSettingsStore read(dir.path());
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(Entry(read, k), Path(newest + 1 - k));
    }
}

namespace {

// A forked copy of the program, killed where it still runs when the test ends.
class Copy {
public:
    template <class Body>
    explicit Copy(Body body) : pid_(fork()) {
        if (pid_ == 0) {
            int code = 1;
            try {
                code = body() ? 0 : 1;
            } catch (...) {
            }
            _exit(code);
        }
    }
    ~Copy() { Kill(); }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    bool started() const { return pid_ > 0; }
    // Kills it where it still runs (kill() with a pid of 0 would kill the test itself).
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        Wait();
    }
    // Its exit status, once it has ended.
    int Wait() {
        int status = -1;
        if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_) pid_ = 0;
        return status;
    }

private:
    pid_t pid_;
};

// A pipe from a copy to the test, its ends closed when the test ends.
struct Pipe {
    Pipe() { ok = pipe(fd) == 0; }
    ~Pipe() { close(fd[0]), close(fd[1]); }
    bool Tell(char c) { return write(fd[1], &c, 1) == 1; }
    // Whether the copy told something within `ms`.
    bool Told(int ms) {
        pollfd told{fd[0], POLLIN, 0};
        char byte = 0;
        return poll(&told, 1, ms) == 1 && read(fd[0], &byte, 1) == 1;
    }
    int fd[2] = {-1, -1};
    bool ok = false;
};

// A write that one copy makes while another holds a lock of the store: a recorded file, a change
// of the list, or the folder of a project opened, one key.
enum class Write { RecentFile, ProjectFolder };

struct HeldLock {
    const char* lockFile;  // in the program's settings folder
    Write write;
};

std::string WriteName(Write w) { return w == Write::RecentFile ? "RecentFile" : "ProjectFolder"; }

void PrintTo(const HeldLock& held, std::ostream* os) { *os << WriteName(held.write) << " under " << held.lockFile; }

class SettingsLockLeftEmpty : public ::testing::TestWithParam<HeldLock> {};

}  // namespace

// A copy of the program writes while another holds a lock of the store, and waits for it; then
// the holder is killed and leaves the lock empty, as a copy killed between making a lock and
// naming itself in it leaves it. The waiting copy takes the lock over once it has stayed empty
// for a second and writes, within a few seconds, not after the half minute that QLockFile waits
// for a lock naming no process: QSettings' own lock and the one a change takes alike. The list
// stays whole, and no lock is left. (The 5 s bound guards against that half-minute wait only.)
TEST_P(SettingsLockLeftEmpty, AWaitingCopyTakesItOverWithinSeconds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtSettingsStore store(dir.path());
    RecordFirstFour(store);
    const QString folder = dir.filePath("Velkona_ns");
    const QString lockName = folder + "/" + GetParam().lockFile;

    Pipe held, writing;
    ASSERT_TRUE(held.ok && writing.ok);
    Copy holder([&] {
        QLockFile lock(lockName);
        if (lock.tryLock(0) && held.Tell('h'))
            for (;;) pause();
        return false;
    });
    ASSERT_TRUE(holder.started());
    ASSERT_TRUE(held.Told(10000)) << "the holder took no lock";
    Copy writer([&] {
        velkona::Model m;
        if (!writing.Tell('b')) return false;
        if (GetParam().write == Write::RecentFile) vk::AddRecentFile(m, store, Path(5));
        else store.SaveSetting("Velkona_ns", "Folders", "ProjectFolder", "/p/folder");
        return writing.Tell('e');
    });
    ASSERT_TRUE(writer.started());
    ASSERT_TRUE(writing.Told(10000)) << "the writer did not begin";
    EXPECT_FALSE(writing.Told(300)) << "the write did not wait for the live copy's lock";

    // The lock emptied and its holder killed: what the waiting copy then finds is what a copy
    // killed between making the lock and naming itself leaves.
    ASSERT_TRUE(QFile::resize(lockName, 0));
    holder.Kill();
    QElapsedTimer took;
    took.start();
    const bool wrote = writing.Told(5000);
    if (!wrote) writer.Kill();
    const int status = writer.Wait();
    ASSERT_TRUE(wrote) << "the write still waited " << took.elapsed() << " ms after the lock was left empty";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const QtSettingsStore read(dir.path());
    const long newest = GetParam().write == Write::RecentFile ? 5 : 4;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Entry(read, k), Path(newest + 1 - k)) << "entry " << k;
    if (GetParam().write == Write::ProjectFolder) {
        EXPECT_EQ(read.GetSetting("Velkona_ns", "Folders", "ProjectFolder"), "/p/folder");
    }
    EXPECT_EQ(FilesIn(dir), QStringList{"Velkona_ns.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    SettingsWrite, SettingsLockLeftEmpty,
    ::testing::Values(HeldLock{"Velkona_ns.ini.change.lock", Write::RecentFile},
                      HeldLock{"Velkona_ns.ini.lock", Write::RecentFile},
                      HeldLock{"Velkona_ns.ini.change.lock", Write::ProjectFolder},
                      HeldLock{"Velkona_ns.ini.lock", Write::ProjectFolder}),
    [](const ::testing::TestParamInfo<HeldLock>& info) {
        return WriteName(info.param.write) +
               (QString(info.param.lockFile).contains("change") ? "UnderChangeLock" : "UnderQSettingsLock");
    });

namespace {

// A copy's store that notes each list it writes as its entry 1 and the entry 2 below it (the
// entry it moved down). Given a pipe to the other copy, it nudges that copy before each write,
// after the change has read the list, and lets it record a file, waiting for its answer up to
// kLetOtherWriteMs: where a change's read and write are apart, the other copy's file is
// written in between, every time.
class OtherCopyStore : public QtSettingsStore {
public:
    static constexpr int kLetOtherWriteMs = 300;
    OtherCopyStore(const QString& folder, int nudge, int answer) : QtSettingsStore(folder), nudge_(nudge), answer_(answer) {}
    void SaveSettings(const std::string& app, const std::string& section, const Values& values) override {
        if (nudge_ >= 0) {
            awaited_ += write(nudge_, "n", 1) == 1;
            pollfd answer{answer_, POLLIN, 0};
            if (poll(&answer, 1, kLetOtherWriteMs) == 1) TakeAnswer();
        }
        QtSettingsStore::SaveSettings(app, section, values);
        std::string first, second;
        for (const auto& [key, value] : values) {
            if (key == vk::RecentFileKey(1)) first = value;
            if (key == vk::RecentFileKey(2)) second = value;
        }
        written += first + " " + (second.empty() ? "-" : second) + "\n";
    }
    // The other copy's answers still awaited, once it could write.
    void TakeAnswers() {
        while (awaited_ > 0) TakeAnswer();
    }
    std::string written;  // one line "entry1 entry2" per list written

private:
    void TakeAnswer() {
        char byte = 0;
        awaited_ = read(answer_, &byte, 1) == 1 ? awaited_ - 1 : 0;
    }
    int nudge_, answer_;
    int awaited_ = 0;
};

constexpr int kRounds = 8;

// Copy a: records /a/1 .. /a/kRounds, nudging copy b at each. Copy b: records /b/n at each
// nudge and answers. Each writes what its lists held to `log`.
[[noreturn]] void RecordFiles(const QString& folder, char name, int nudge, int answer, const std::string& log) {
    int code = 1;
    try {
        OtherCopyStore store(folder, name == 'a' ? nudge : -1, answer);
        velkona::Model m;
        const auto record = [&](int n) { vk::AddRecentFile(m, store, "/" + std::string(1, name) + "/" + std::to_string(n)); };
        char byte = 0;
        for (int n = 1; n <= kRounds; ++n) {
            if (name == 'a') {
                record(n);
                store.TakeAnswers();
            } else if (read(nudge, &byte, 1) == 1) {
                record(n);
                if (write(answer, "d", 1) != 1) break;
            }
        }
        std::ofstream(log) << store.written;
        code = 0;
    } catch (...) {
    }
    _exit(code);
}

}  // namespace

// Two running copies record files at once: the second records one while the first changes
// the list. Each list written moves the entry 1 it found down one place: where the second
// copy's file was written between the first one's read and its write, that write puts its own
// file where the other's stood, and that file is never seen again. Every entry of both copies
// is therefore moved down by exactly one later list (the newest by none: it is entry 1 at the
// end), and the list on disk is the chain of the last four recorded.
TEST(SettingsWrite, TwoCopiesRecordingAtOnceLoseNoEntry) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int nudge[2], answer[2];
    ASSERT_EQ(pipe(nudge), 0);
    ASSERT_EQ(pipe(answer), 0);
    const std::array<char, 2> names{'a', 'b'};
    std::array<pid_t, 2> pids{};
    for (std::size_t i = 0; i < 2; ++i) {
        pids[i] = fork();
        ASSERT_GE(pids[i], 0);
        if (pids[i] == 0) {
            const bool a = names[i] == 'a';
            close(a ? nudge[0] : nudge[1]);
            close(a ? answer[1] : answer[0]);
            RecordFiles(dir.path(), names[i], a ? nudge[1] : nudge[0], a ? answer[0] : answer[1],
                        dir.filePath(QString(names[i])).toStdString());
        }
    }
    for (int* p : {nudge, answer}) close(p[0]), close(p[1]);
    for (const pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy failed";
    }

    std::map<std::string, std::string> movedBy;  // entry -> the file whose list moved it down
    std::set<std::string> recorded;
    for (const char name : names) {
        std::ifstream log(dir.filePath(QString(name)).toStdString());
        std::string first, second;
        while (log >> first >> second) {
            recorded.insert(first);
            if (second == "-") continue;
            EXPECT_TRUE(movedBy.emplace(second, first).second)
                << second << " moved down by both " << movedBy[second] << " and " << first;
        }
    }
    ASSERT_EQ(recorded.size(), 2u * kRounds);
    std::vector<std::string> lost;
    for (const std::string& entry : recorded)
        if (!movedBy.count(entry)) lost.push_back(entry);
    // Only the newest is moved down by no list: it heads the list on disk.
    ASSERT_EQ(lost.size(), 1u) << lost.size() - 1 << " entries lost";
    const QtSettingsStore store(dir.path());
    EXPECT_EQ(Entry(store, 1), lost.front());
    std::map<std::string, std::string> below;
    for (const auto& [entry, by] : movedBy) below[by] = entry;
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(Entry(store, k), below[Entry(store, k - 1)]) << "entry " << k;
}
