#pragma once
// The per-user settings store of the program over QSettings: one INI file per application
// name in a folder of that name in the user's configuration folder (for "VelkonaEC3":
// ~/.config/VelkonaEC3/VelkonaEC3.ini, or under $XDG_CONFIG_HOME), sections as groups. The
// program's settings folder also holds the user's setup file. Tests give the store a
// configuration folder of their own, or set XDG_CONFIG_HOME.
#include <QString>

#include "model/settings_store.h"

namespace velkona::platform {

class QtSettingsStore : public velkona::SettingsStore {
public:
    // `configFolder`: the folder that holds the applications' settings folders; empty: the
    // user's configuration folder, as it is at each access.
    explicit QtSettingsStore(QString configFolder = {}) : configFolder_(std::move(configFolder)) {}

    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key,
                           const std::string& defaultValue = {}) const override;
    bool HasSetting(const std::string& app, const std::string& section,
                    const std::string& key) const override;
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;
    void DeleteSetting(const std::string& app, const std::string& section,
                       const std::string& key = {}) override;

private:
    QString configFolder_;
};

// The folder of the program's settings (kSettingsApp) in `configFolder` (empty: the user's
// configuration folder): its INI file and the user's setup file.
QString SettingsFolder(const QString& configFolder = {});

// Carries the settings of earlier versions over to the program's settings folder, once: when
// that folder does not exist yet and the earlier folder (kOldSettingsApp) does. Every value of
// the earlier INI file (the recent files and any other) goes into the program's INI file, and
// the files of the earlier per-user folder (the user's setup file and any other) are copied
// beside it. The new folder appears whole or not at all; the earlier folder is left as it was.
// Returns true when it carried the settings over.
bool CarryOverOldSettings(const QString& configFolder = {});

}  // namespace velkona::platform
