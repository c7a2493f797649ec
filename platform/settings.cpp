#include "platform/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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

// Copies the files under `from` (sub-folders too, hidden files too) to the same places under
// `to`, leaving a file that is already there as it is, and those whose first folder or name is
// in `skip`. Returns how many it copied.
int CopyFilesMissingIn(const QString& from, const QString& to, const QStringList& skip) {
    int copied = 0;
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = QDir(from).relativeFilePath(file);
        if (skip.contains(rel.section('/', 0, 0))) continue;
        const QString target = to + "/" + rel;
        if (QFileInfo::exists(target)) continue;
        if (QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::copy(file, target)) ++copied;
    }
    return copied;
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

bool CarryOverSettings(const QString& configFolder) {
    const QString app = Q(kSettingsApp), interimApp = Q(kInterimSettingsApp);
    const QString folder = AppFolder(configFolder, app), interim = AppFolder(configFolder, interimApp);
    bool carried = false;
    // Earliest versions kept the user's setup file one folder deeper.
    const QString nested = folder + "/" + app;
    if (QFileInfo(nested).isDir()) carried = CopyFilesMissingIn(nested, folder, {}) > 0;

    QSettings own(IniFile(configFolder, app), QSettings::IniFormat);
    own.beginGroup(Q(velkonabas::kRecentSection));
    const bool hasList = !own.childKeys().isEmpty();
    own.endGroup();
    if (hasList || !QFileInfo(interim).isDir()) return carried;
    // The files first and the list last: a start stopped half-way finds no list and carries
    // over again what is still missing.
    const QStringList interimIni = {interimApp + ".ini", interimApp + ".ini.lock"};
    carried = CopyFilesMissingIn(interim, folder, interimIni) > 0 || carried;
    const QSettings from(IniFile(configFolder, interimApp), QSettings::IniFormat);
    for (const QString& key : from.allKeys()) {
        if (own.contains(key)) continue;
        own.setValue(key, from.value(key));
        carried = true;
    }
    own.sync();
    return carried;
}

}  // namespace velkona::platform
