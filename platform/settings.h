#pragma once
// The per-user settings store of the program over QSettings: one INI file per application
// name (for "Velkona_ns": <user configuration folder>/Velkona_ns/Velkona_ns.ini), sections
// as groups. Tests redirect it with QSettings::setPath(QSettings::IniFormat,
// QSettings::UserScope, <temporary folder>).
#include "model/settings_store.h"

namespace velkona::platform {

class QtSettingsStore : public velkona::SettingsStore {
public:
    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key,
                           const std::string& defaultValue = {}) const override;
    bool HasSetting(const std::string& app, const std::string& section,
                    const std::string& key) const override;
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;
    void DeleteSetting(const std::string& app, const std::string& section,
                       const std::string& key = {}) override;
};

}  // namespace velkona::platform
