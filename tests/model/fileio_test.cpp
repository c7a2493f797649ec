// Saving a file: a whole old or a whole new version whatever happens, the file's permissions
// and symbolic links kept, a read-only file left alone.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/program_folder.h"
#include "model/fileio.h"
#include "model/model.h"
#include "model/projectfile.h"

namespace velkona {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

int Mode(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return static_cast<int>(st.st_mode & 07777);
}

std::size_t Entries(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(SaveFile, KeepsThePermissionsAndWritesTheTargetOfALink) {
    ScratchFolder dir;
    const std::string file = dir.file("project.qdx");
    Put(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);  // 0640
    ASSERT_TRUE(fileio::WriteFileAtomic(file, "new"));
    EXPECT_EQ(Slurp(file), "new");
    EXPECT_EQ(Mode(file), 0640);

    const std::string link = dir.file("link.qdx");
    fs::create_symlink(file, link);
    ASSERT_TRUE(fileio::WriteFileAtomic(link, "through the link"));
    EXPECT_TRUE(fs::is_symlink(link));  // still a link, not a plain file in its place
    EXPECT_EQ(Slurp(file), "through the link");
    EXPECT_EQ(Mode(file), 0640);
    EXPECT_EQ(Entries(dir.str()), 2u);  // no temporary file left behind
}

TEST(SaveFile, AReadOnlyFileIsNotReplacedAndTheSaveSaysSo) {
    ScratchFolder dir;
    const std::string path = dir.file("locked.qdx");
    Put(path, "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(fileio::WriteFileAtomic(path, "new"));

    Model m;
    m.loads.LoadInputMode = 1;
    m.profile.ProfileType = 1;
    m.comb.InteractionMethod = 1;
    const auto r = velkonabas::WriteProject(m, path);
    EXPECT_EQ(r.status, velkonabas::ProjectFileStatus::WriteFailed);
    EXPECT_EQ(r.message, "can't save file - " + path);
    EXPECT_EQ(Slurp(path), "old");
    EXPECT_EQ(Entries(dir.str()), 1u);
}

// Two programs saving the same file at once: each save has its own temporary file, so the
// file is always one whole version, never a mix or an empty file.
TEST(SaveFile, TwoWritersOfOneFileLeaveOneWholeVersion) {
    ScratchFolder dir;
    const std::string path = dir.file("shared.qdx");
    const std::string a(200000, 'a'), b(150000, 'b');
    Put(path, a);
    std::vector<std::string> seen;
    auto writer = [&path](const std::string& content) {
        for (int i = 0; i < 40; ++i) EXPECT_TRUE(fileio::WriteFileAtomic(path, content));
    };
    std::thread t1(writer, a), t2(writer, b);
    for (int i = 0; i < 200; ++i) seen.push_back(Slurp(path));
    t1.join();
    t2.join();
    seen.push_back(Slurp(path));
    for (const std::string& s : seen) EXPECT_TRUE(s == a || s == b) << "a file of " << s.size() << " bytes";
    EXPECT_EQ(Entries(dir.str()), 1u);
}

// A save killed between creating its temporary file and the rename leaves
// ".<file>.saving-XXXXXX" beside the file. The next save of the same file removes such files,
// and nothing else: not the names earlier versions used for their temporary files, which are
// as likely the user's own copies.
TEST(SaveFile, TheNextSaveRemovesWhatAnInterruptedSaveOfTheSameFileLeft) {
    ScratchFolder dir;
    const std::string path = dir.file("b1.qdx");
    Put(path, "old");
    const std::vector<std::string> leftovers = {".b1.qdx.saving-a1B2c3", ".b1.qdx.saving-ZZZZZZ",
                                                ".b1.qdx.saving-000000"};
    Put(dir.file(leftovers[0]), "");          // killed before it wrote
    Put(dir.file(leftovers[1]), "120\r\nHa");  // killed half-way
    Put(dir.file(leftovers[2]), "new");       // killed before the rename
    const std::vector<std::string> kept = {
        "b1.qdx.a1B2c3", "b1.qdx.ZZZZZZ", "b1.qdx.000000",  // the earlier form: never removed
        "b1.qdx.bak",
        "b1.qdx.saving-a1B2c3",      // not hidden
        ".b1.qdx.saving-abcde",      // five characters
        ".b1.qdx.saving-abcdefg",    // seven
        ".b1.qdx.saving-ab-d_f",     // characters the pattern never uses
        ".b1.qdx.Saving-abcdef",     // another word
        ".b1.qdx.saving_abcdef", ".b1.qdx.savingabcdef", ".b1.qdxsaving-abcdef", ".b1.qdx.saving-ABCDEF.x",
        "..b1.qdx.saving-abcdef", ".b2.qdx.saving-a1B2c3", ".xb1.qdx.saving-a1B2c3", ".b1.QDX.saving-a1B2c3",
    };
    for (const std::string& name : kept) Put(dir.file(name), "keep");
    fs::create_directory(dir.file(".b1.qdx.saving-Folder"));  // no file
    Put(dir.file("target"), "target");
    fs::create_symlink(dir.file("target"), dir.file(".b1.qdx.saving-Link00"));  // a link is not followed

    ASSERT_TRUE(fileio::WriteFileAtomic(path, "new"));
    EXPECT_EQ(Slurp(path), "new");
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(dir.file(name))) << name;
    for (const std::string& name : kept) EXPECT_EQ(Slurp(dir.file(name)), "keep") << name;
    EXPECT_TRUE(fs::is_directory(dir.file(".b1.qdx.saving-Folder")));
    EXPECT_TRUE(fs::is_symlink(dir.file(".b1.qdx.saving-Link00")));
    EXPECT_EQ(Slurp(dir.file("target")), "target");
    EXPECT_EQ(Entries(dir.str()), 1 + kept.size() + 3);
}

// The user's own copies beside a project, named like it with a point and an ending of six
// letters or digits or any other, are the user's: saving the project, new or over an old one,
// leaves every one of them as it was.
TEST(SaveFile, ASaveLeavesTheUsersCopiesOfTheFileInPlace) {
    ScratchFolder dir;
    const std::string path = dir.file("p.qdx");
    const std::vector<std::string> copies = {"p.qdx.backup", "p.qdx.241231", "p.qdx.v2copy", "p.qdx.ABC123",
                                             "p.qdx.old"};
    for (const std::string& name : copies) Put(dir.file(name), "copy " + name);
    ASSERT_TRUE(fileio::WriteFileAtomic(path, "first"));
    ASSERT_TRUE(fileio::WriteFileAtomic(path, "second"));
    EXPECT_EQ(Slurp(path), "second");
    // The project saved as the program saves it.
    Model m;
    m.loads.LoadInputMode = 1;
    m.profile.ProfileType = 1;
    m.comb.InteractionMethod = 1;
    ASSERT_EQ(velkonabas::WriteProject(m, path).status, velkonabas::ProjectFileStatus::Ok);
    EXPECT_NE(Slurp(path), "second");
    for (const std::string& name : copies) EXPECT_EQ(Slurp(dir.file(name)), "copy " + name) << name;
    EXPECT_EQ(Entries(dir.str()), 1 + copies.size());
}

// Saves killed at random moments of their work (creating the temporary file, writing it,
// flushing it, renaming it): the file is always one whole version, whatever a kill left
// beside it is a hidden temporary file of the save's own form, and the next save removes it.
TEST(SaveFile, SavesKilledAnywhereLeaveAWholeFileAndTheNextSaveCleansUp) {
    ScratchFolder dir;
    const std::string path = dir.file("killed.qdx");
    const std::string a(1 << 20, 'a'), b(3 << 18, 'b');
    Put(path, a);
    std::mt19937 random(20261213);  // a fixed seed: the same moments on every run
    std::uniform_int_distribution<int> starts(1, 3), pause(0, 15000);
    int leftSeen = 0;
    for (int round = 0; round < 200; ++round) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {  // saves without end, telling the parent as each one starts
            ::close(pipe[0]);
            for (int i = 0;; ++i) {
                if (::write(pipe[1], "s", 1) != 1) ::_exit(1);
                fileio::WriteFileAtomic(path, i % 2 ? a : b);
            }
        }
        ::close(pipe[1]);
        char c = 0;
        const int waitFor = starts(random);
        for (int started = 0; started < waitFor; ++started) ASSERT_EQ(::read(pipe[0], &c, 1), 1);
        // Somewhere within the save that has just started (or the next one).
        ::usleep(static_cast<useconds_t>(pause(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(pipe[0]);
        const std::string now = Slurp(path);
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": a file of " << now.size() << " bytes";
        for (const auto& entry : fs::directory_iterator(dir.str())) {
            const std::string name = entry.path().filename().string();
            if (name == "killed.qdx") continue;
            ++leftSeen;
            EXPECT_TRUE(name.starts_with(".killed.qdx.saving-") && name.size() == 25) << name;
        }
        ASSERT_TRUE(fileio::WriteFileAtomic(path, round % 2 ? a : b));
        ASSERT_EQ(Entries(dir.str()), 1u) << "round " << round;
    }
    // Some kills must have landed within a save's writing, or the test proved nothing.
    EXPECT_GT(leftSeen, 0);
}

// The temporary file of a save that is still running (in this or another program) is that
// save's: the other save holds it locked while it writes, and it is left alone.
TEST(SaveFile, ATemporaryFileThatASaveIsWritingIsLeftAlone) {
    ScratchFolder dir;
    const std::string path = dir.file("b1.qdx");
    const std::string busy = dir.file(".b1.qdx.saving-Busy12");
    Put(busy, "being written");
    const int fd = ::open(busy.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);  // as the writing save holds it

    ASSERT_TRUE(fileio::WriteFileAtomic(path, "new"));
    EXPECT_EQ(Slurp(busy), "being written");

    ::close(fd);  // that save was killed: its lock went with it
    ASSERT_TRUE(fileio::WriteFileAtomic(path, "newer"));
    EXPECT_FALSE(fs::exists(busy));
    EXPECT_EQ(Entries(dir.str()), 1u);
}

}  // namespace
}  // namespace velkona
