#include "model/fileio.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velkona::fileio {

namespace fs = std::filesystem;

ReadResult ReadWholeFile(const std::string& path, std::string& content) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec || !fs::exists(status)) return ReadResult::Missing;
    if (fs::is_directory(status)) return ReadResult::Unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadResult::Unreadable;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return ReadResult::Unreadable;
    content = std::move(buffer).str();
    return ReadResult::Ok;
}

namespace {

// Writes all of `content` to the open descriptor; false on any short or failed write.
bool WriteAll(int fd, const std::string& content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The file a save replaces: a symbolic link is followed to the file it names, so that the
// link stays and its target gets the new content.
fs::path SaveTarget(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path target = fs::weakly_canonical(path, ec);
    return ec ? path : target;
}

// The temporary file of a save of `name`: hidden, the program's own word and the six letters
// or digits that mkstemp puts for XXXXXX (".<name>.saving-XXXXXX"). The clean-up of left
// temporary files recognises exactly this form and nothing else.
constexpr std::string_view kTemporaryWord = ".saving-";
constexpr std::size_t kRandomPart = 6;

std::string TemporaryPattern(const std::string& name) {
    return "." + name + std::string(kTemporaryWord) + std::string(kRandomPart, 'X');
}

bool IsTemporaryNameOf(std::string_view entry, std::string_view name) {
    const std::size_t prefix = 1 + name.size() + kTemporaryWord.size();
    if (entry.size() != prefix + kRandomPart || entry[0] != '.' || entry.substr(1, name.size()) != name ||
        entry.substr(1 + name.size(), kTemporaryWord.size()) != kTemporaryWord)
        return false;
    for (const char c : entry.substr(prefix))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// Removes the temporary files of earlier saves of `name` that no save holds any more: plain
// files of this user that nobody has locked. The caller holds the folder locked exclusively,
// so no save is between creating its temporary file and locking it.
void RemoveLeftTemporaryFiles(int dir, const std::string& name) {
    const int scan = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (scan < 0) return;
    DIR* entries = ::fdopendir(scan);
    if (!entries) {
        ::close(scan);
        return;
    }
    while (const dirent* e = ::readdir(entries)) {
        if (!IsTemporaryNameOf(e->d_name, name)) continue;
        struct stat st {};
        if (::fstatat(dir, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        const int fd = ::openat(dir, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {};
        // A save that is still writing holds its file locked.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev &&
            opened.st_ino == st.st_ino)
            ::unlinkat(dir, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(entries);
}

// The folder of a save, open for its locks: saves take it shared while they create and lock
// their temporary file, the removal of left temporary files takes it exclusively.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    void Shared() { Lock(LOCK_SH); }
    // Never waits: when another save holds the folder, the clean-up is left to a later save.
    bool Exclusive() { return Lock(LOCK_EX | LOCK_NB); }
    void Unlock() { Lock(LOCK_UN); }
    int fd() const { return fd_; }

private:
    bool Lock(int how) {
        if (fd_ < 0) return false;
        while (::flock(fd_, how) != 0)
            if (errno != EINTR) return false;
        return true;
    }
    int fd_;
};

}  // namespace

bool WriteFileAtomic(const std::string& path, const std::string& content) {
    const fs::path target = SaveTarget(fs::path(path));
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // A read-only file (no write permission for anyone, or none for this user) is not
    // replaced behind the user's back; neither is anything that is no plain file.
    if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
        return false;

    // A name of its own in the target's folder, so that two programs saving the same file
    // never write into one temporary file, and the rename stays within one file system.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string();
    std::string temp = (folder / TemporaryPattern(name)).string();
    FolderLock lock(folder);
    lock.Shared();
    const int fd = ::mkstemp(temp.data());
    // Locked while this save writes it, so that another save never takes it for a left one.
    if (fd >= 0) ::flock(fd, LOCK_EX);
    lock.Unlock();
    if (fd < 0) return false;
    // The new file keeps the old one's permissions; a new file gets those of a file the
    // program creates (0666 less the user's mask).
    mode_t mode = old.st_mode & 07777;
    if (!exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // The content is on the disk before the rename makes it the file: a crash leaves either
    // the old or the new version, never an empty file. The file stays open (and locked)
    // until it has its name.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    ::close(fd);
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // What earlier saves of this file left when they were stopped before their rename.
    if (lock.Exclusive()) {
        RemoveLeftTemporaryFiles(lock.fd(), name);
        lock.Unlock();
    }
    // The rename itself (and the removals) are made durable with the folder.
    if (lock.fd() >= 0) ::fsync(lock.fd());
    return true;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return (fs::path(folder) / name).string();
}

}  // namespace velkona::fileio
