#include "platform/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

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

// Copies the files under `from` (sub-folders too, hidden files too) to the same places under
// `to`, leaving a file that is already there as it is.
bool CopyFilesMissingIn(const QString& from, const QString& to, const QStringList& skip = {}) {
    bool ok = true;
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = QDir(from).relativeFilePath(file);
        if (skip.contains(rel.section('/', 0, 0))) continue;
        const QString target = to + "/" + rel;
        if (QFileInfo::exists(target)) continue;
        ok = QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::copy(file, target) && ok;
    }
    return ok;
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
    QSettings s(IniFile(configFolder_, Q(app)), QSettings::IniFormat);
    s.setValue(KeyPath(section, key), Q(value));
    s.sync();
}

void QtSettingsStore::DeleteSetting(const std::string& app, const std::string& section,
                                    const std::string& key) {
    QSettings s(IniFile(configFolder_, Q(app)), QSettings::IniFormat);
    s.remove(key.empty() ? Q(section) : KeyPath(section, key));
    s.sync();
}

QString SettingsFolder(const QString& configFolder) { return AppFolder(configFolder, Q(kSettingsApp)); }

bool CarryOverOldSettings(const QString& configFolder) {
    const QString app = Q(kSettingsApp), oldApp = Q(kOldSettingsApp);
    const QString target = AppFolder(configFolder, app), old = AppFolder(configFolder, oldApp);
    if (QFileInfo::exists(target) || !QFileInfo(old).isDir()) return false;

    // Made complete in a hidden folder beside it, then renamed to its name: a start that is
    // stopped half-way carries everything over at the next start.
    QTemporaryDir made(ConfigBase(configFolder) + "/." + app + ".carrying-XXXXXX");
    if (!made.isValid()) return false;
    {
        const QSettings from(IniFile(configFolder, oldApp), QSettings::IniFormat);
        QSettings to(made.path() + "/" + app + ".ini", QSettings::IniFormat);
        for (const QString& key : from.allKeys()) to.setValue(key, from.value(key));
        to.sync();
        if (to.status() != QSettings::NoError) return false;
    }
    // The per-user folder of earlier versions was a folder of the same name inside (the
    // user's setup file); anything else beside the INI file comes along too.
    bool ok = CopyFilesMissingIn(old + "/" + oldApp, made.path());
    ok = CopyFilesMissingIn(old, made.path(), {oldApp, oldApp + ".ini", oldApp + ".ini.lock"}) && ok;
    if (!ok || !QDir().rename(made.path(), target)) return false;  // another start may have made it first
    made.setAutoRemove(false);
    return true;
}

}  // namespace velkona::platform
