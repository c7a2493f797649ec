#include "platform/settings.h"

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include "model/recentfiles.h"

namespace velkona::platform {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Section and key names may hold blanks ("Recent Files"); QSettings keeps them as written.
QString KeyPath(const std::string& section, const std::string& key) {
    return Q(section) + QLatin1Char('/') + Q(key);
}

QString ConfigBase(const QString& configFolder) {
    return configFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                  : configFolder;
}

QString AppFolder(const QString& configFolder, const QString& app) { return ConfigBase(configFolder) + "/" + app; }

QString IniFile(const QString& configFolder, const QString& app) {
    return AppFolder(configFolder, app) + "/" + app + ".ini";
}

// The lock that a change of the store (a read and the write that follows it) takes. Its name
// starts like the INI file's own lock and temporary files, which carrying settings over skips.
QString ChangeLockFile(const QString& configFolder, const QString& app) {
    return IniFile(configFolder, app) + ".change.lock";
}

// Copies `file` to `target` through a temporary file renamed over it, with the modification
// time of `file`, so that a later start compares the copy by the time it was saved.
bool CopyKeepingTime(const QString& file, const QString& target) {
    QFile in(file);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !in.open(QIODevice::ReadOnly)) return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) != in.size() || !out.commit()) return false;
    QFile written(target);
    return written.open(QIODevice::ReadWrite) &&
           written.setFileTime(QFileInfo(file).lastModified(), QFileDevice::FileModificationTime);
}

// Whether `a` was saved after `b`.
bool SavedAfter(const QString& a, const QString& b) {
    return QFileInfo(a).lastModified() > QFileInfo(b).lastModified();
}

// Copies the files under `from` (sub-folders too, hidden files too) to the same places under
// `to`, skipping those whose first folder or name is in `skip` or starts with such a name and a
// dot (the lock and the temporary files of a settings write beside its INI file). A file
// already there is kept, unless `newer` and the file under `from` was saved after it. Returns
// how many it copied.
int CopyFilesInto(const QString& from, const QString& to, const QStringList& skip, bool newer) {
    int copied = 0;
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = QDir(from).relativeFilePath(file);
        const QString first = rel.section('/', 0, 0);
        if (std::any_of(skip.begin(), skip.end(),
                        [&](const QString& s) { return first == s || first.startsWith(s + '.'); }))
            continue;
        const QString target = to + "/" + rel;
        if (QFileInfo::exists(target) && !(newer && SavedAfter(file, target))) continue;
        if (CopyKeepingTime(file, target)) ++copied;
    }
    return copied;
}

// A lock file that has named no process for this long is a write's killed part way: a live
// write names its process as soon as it has made the lock.
constexpr qint64 kNamesNoProcessMs = 1000;
// How long the start watches a lock that names no process at the most: a lock made just
// before the watch began is old enough within it.
constexpr int kWatchMs = 2 * kNamesNoProcessMs;
// How often a write that waits for a lock tries it again: QLockFile's own wait grows to
// seconds between tries.
constexpr int kRetryMs = 100;

// Whether the file of `lock` names a process: its owner's (QLockFile itself takes over one
// naming a process of this host that has ended).
bool NamesProcess(const QLockFile& lock) {
    qint64 pid = 0;
    QString host, app;
    return lock.getLockInfo(&pid, &host, &app);
}

// Watches a lock file that names no process for whether it has done so for kNamesNoProcessMs:
// by the time it was last written (a lock found so) or, where that time lies ahead of this
// host's clock (a shared folder), by how long this copy has seen that file name none.
class EmptyLockWatch {
public:
    bool LongEnough(const QString& lockName) {
        const QDateTime written = QFileInfo(lockName).lastModified();
        if (!seen_.isValid() || written != written_) {
            written_ = written;
            seen_.start();
        }
        return written.msecsTo(QDateTime::currentDateTime()) >= kNamesNoProcessMs ||
               seen_.elapsed() >= kNamesNoProcessMs;
    }
    void Forget() { seen_.invalidate(); }

private:
    QDateTime written_;
    QElapsedTimer seen_;
};

enum class LiveLock { WaitFor, LeaveAlone };

// Takes `lock`, a lock of a settings file. One that names a live process is waited for (a
// write holds it for milliseconds), or left to it by the start; one naming an ended process
// QLockFile takes over itself. One that names no process is a copy's killed between making it
// and naming itself once it has stayed so for kNamesNoProcessMs: it is taken over, also where
// it is left so while this copy waits, instead of waiting the half minute after which
// QLockFile would. QLockFile removes it only where no live process holds the file (a holder
// keeps a lock on it), so a copy that has just made it keeps it. Where no lock can be made at
// all (a folder that cannot be written), it returns without it. Returns whether it took over
// one naming no process.
bool TakeLock(QLockFile& lock, LiveLock live) {
    EmptyLockWatch watch;
    QElapsedTimer waited;
    waited.start();
    bool tookOver = false;
    while (!lock.tryLock(kRetryMs) && lock.error() == QLockFile::LockFailedError) {
        if (NamesProcess(lock)) {
            if (live == LiveLock::LeaveAlone) break;
            watch.Forget();
        } else if (QFileInfo::exists(lock.fileName()) && watch.LongEnough(lock.fileName())) {
            tookOver = lock.removeStaleLockFile() || tookOver;
        }
        if (live == LiveLock::LeaveAlone && waited.elapsed() > kWatchMs) break;
    }
    return tookOver;
}

// Takes over the lock `lockName` of a settings file where it names no process (see TakeLock)
// and lets it go; a lock that names a live process is left to the write that holds it.
// Returns 1 where it took one over, else 0.
int TakeOverDeadLock(const QString& lockName) {
    if (!QFileInfo::exists(lockName)) return 0;
    QLockFile lock(lockName);
    return TakeLock(lock, LiveLock::LeaveAlone) ? 1 : 0;
}

// Holds the store's change lock (ChangeLockFile) while it lives, waiting for a copy that
// holds it. Where no lock can be made at all, the write goes on without it, as a lone copy's
// would: it then fails or succeeds as any other.
class ChangeLock {
public:
    ChangeLock(const QString& configFolder, const QString& app) : lock_(ChangeLockFile(configFolder, app)) {
        QDir().mkpath(AppFolder(configFolder, app));
        TakeLock(lock_, LiveLock::WaitFor);
    }

private:
    QLockFile lock_;
};

// Writes what `s` holds to its file. QSettings takes the file's own lock ("<file>.lock") for
// the write and waits half a minute for one that names no process; so this copy takes that
// lock first, as it takes the change lock, and lets it go just before. The program's writes
// hold the change lock meanwhile: no other copy of the program takes it in between.
void Sync(QSettings& s) {
    {
        QLockFile own(s.fileName() + ".lock");
        TakeLock(own, LiveLock::WaitFor);
    }
    s.sync();
}

// Whether `s` holds a recent-file list.
bool HasRecentList(QSettings& s) {
    s.beginGroup(Q(velkonabas::kRecentSection));
    const bool has = !s.childKeys().isEmpty();
    s.endGroup();
    return has;
}

}  // namespace

std::string QtSettingsStore::GetSetting(const std::string& app, const std::string& section,
                                        const std::string& key,
                                        const std::string& defaultValue) const {
    const QSettings s(IniFile(configFolder_, Q(app)), QSettings::IniFormat);
    const QVariant v = s.value(KeyPath(section, key));
    return v.isValid() ? v.toString().toStdString() : defaultValue;
}

bool QtSettingsStore::HasSetting(const std::string& app, const std::string& section,
                                 const std::string& key) const {
    return QSettings(IniFile(configFolder_, Q(app)), QSettings::IniFormat).contains(KeyPath(section, key));
}

void QtSettingsStore::SaveSetting(const std::string& app, const std::string& section,
                                  const std::string& key, const std::string& value) {
    const ChangeLock changing(configFolder_, Q(app));
    QSettings s(IniFile(configFolder_, Q(app)), QSettings::IniFormat);
    s.setValue(KeyPath(section, key), Q(value));
    Sync(s);
}

void QtSettingsStore::SaveSettings(const std::string& app, const std::string& section, const Values& values) {
    QSettings s(IniFile(configFolder_, Q(app)), QSettings::IniFormat);
    s.setAtomicSyncRequired(true);
    for (const auto& [key, value] : values) s.setValue(KeyPath(section, key), Q(value));
    Sync(s);
}

void QtSettingsStore::ChangeSettings(const std::string& app, const std::string& section, const Change& change) {
    const ChangeLock changing(configFolder_, Q(app));
    SaveSettings(app, section, change(*this));
}

void QtSettingsStore::DeleteSetting(const std::string& app, const std::string& section,
                                    const std::string& key) {
    const ChangeLock changing(configFolder_, Q(app));
    QSettings s(IniFile(configFolder_, Q(app)), QSettings::IniFormat);
    s.remove(key.empty() ? Q(section) : KeyPath(section, key));
    Sync(s);
}

QString SettingsFolder(const QString& configFolder) { return AppFolder(configFolder, Q(kSettingsApp)); }

int RemoveStaleSettingsFiles(const QString& configFolder) {
    const QString app = Q(kSettingsApp);
    if (!QDir(AppFolder(configFolder, app)).exists()) return 0;
    // QSettings takes this lock while it writes; the start takes over one that a killed write
    // left, as every write does. The temporary files that a killed write leaves beside the INI
    // file ("<name>.ini.XXXXXX") stay: nothing tells them from a user's file of the same name
    // form, and they are harmless.
    return TakeOverDeadLock(IniFile(configFolder, app) + ".lock") + TakeOverDeadLock(ChangeLockFile(configFolder, app));
}

bool CarryOverSettings(const QString& configFolder) {
    const QString app = Q(kSettingsApp), interimApp = Q(kInterimSettingsApp);
    const QString folder = AppFolder(configFolder, app), interim = AppFolder(configFolder, interimApp);
    bool carried = false;
    // Earliest versions kept the user's setup file one folder deeper.
    const QString nested = folder + "/" + app;
    if (QFileInfo(nested).isDir()) carried = CopyFilesInto(nested, folder, {}, false) > 0;

    const QString ownIni = IniFile(configFolder, app), interimIni = IniFile(configFolder, interimApp);
    QSettings own(ownIni, QSettings::IniFormat);
    // The mark that the interim folder was read, whatever came over: it is read once.
    const QString marker = QStringLiteral("Carried Over/") + interimApp;
    if (own.contains(marker) || !QFileInfo(interim).isDir()) return carried;
    // Judged before anything is written: the program's INI file as the user's last run left it.
    const bool ownList = HasRecentList(own);
    const bool newer = QFileInfo::exists(interimIni) && (!QFileInfo::exists(ownIni) || SavedAfter(interimIni, ownIni));
    // The files first and the values with the mark last, in one write: a start stopped half-way
    // finds no mark and carries over again what is still missing or older.
    carried = CopyFilesInto(interim, folder, {interimApp + ".ini"}, true) > 0 || carried;
    const QSettings from(interimIni, QSettings::IniFormat);
    // A recent-file list comes over whole or not at all, so that two lists never mix; any other
    // value where the interim one is newer or the program's INI file lacks it.
    const QString recent = Q(velkonabas::kRecentSection);
    const bool takeList = (newer || !ownList) && from.childGroups().contains(recent);
    if (takeList) own.remove(recent);
    for (const QString& key : from.allKeys()) {
        if (!(key.startsWith(recent + "/") ? takeList : newer || !own.contains(key))) continue;
        own.setValue(key, from.value(key));
        carried = true;
    }
    own.setValue(marker, QFileInfo(interimIni).lastModified().toString(Qt::ISODate));
    own.sync();
    return carried;
}

}  // namespace velkona::platform
