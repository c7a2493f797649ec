#include "platform/settings.h"

#include <QSettings>

namespace velkona::platform {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Section and key names may hold blanks ("Recent Files"); QSettings keeps them as written.
QString KeyPath(const std::string& section, const std::string& key) {
    return Q(section) + QLatin1Char('/') + Q(key);
}

QSettings Open(const std::string& app) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, Q(app), Q(app));
}

}  // namespace

std::string QtSettingsStore::GetSetting(const std::string& app, const std::string& section,
                                        const std::string& key,
                                        const std::string& defaultValue) const {
    const QSettings s = Open(app);
    const QVariant v = s.value(KeyPath(section, key));
    return v.isValid() ? v.toString().toStdString() : defaultValue;
}

bool QtSettingsStore::HasSetting(const std::string& app, const std::string& section,
                                 const std::string& key) const {
    return Open(app).contains(KeyPath(section, key));
}

void QtSettingsStore::SaveSetting(const std::string& app, const std::string& section,
                                  const std::string& key, const std::string& value) {
    QSettings s = Open(app);
    s.setValue(KeyPath(section, key), Q(value));
    s.sync();
}

void QtSettingsStore::DeleteSetting(const std::string& app, const std::string& section,
                                    const std::string& key) {
    QSettings s = Open(app);
    s.remove(key.empty() ? Q(section) : KeyPath(section, key));
    s.sync();
}

}  // namespace velkona::platform
