#include "model/settings_store.h"

namespace velkona {

std::string MemorySettingsStore::GetSetting(const std::string& app, const std::string& section,
                                            const std::string& key,
                                            const std::string& defaultValue) const {
    const auto it = values_.find(Key{app, section, key});
    return it == values_.end() ? defaultValue : it->second;
}

bool MemorySettingsStore::HasSetting(const std::string& app, const std::string& section,
                                     const std::string& key) const {
    return values_.count(Key{app, section, key}) != 0;
}

void MemorySettingsStore::SaveSetting(const std::string& app, const std::string& section,
                                      const std::string& key, const std::string& value) {
    values_[Key{app, section, key}] = value;
}

void MemorySettingsStore::SaveSettings(const std::string& app, const std::string& section, const Values& values) {
    auto changed = values_;
    for (const auto& [key, value] : values) changed[Key{app, section, key}] = value;
    values_.swap(changed);
}

void MemorySettingsStore::ChangeSettings(const std::string& app, const std::string& section, const Change& change) {
    SaveSettings(app, section, change(*this));
}

void MemorySettingsStore::DeleteSetting(const std::string& app, const std::string& section,
                                        const std::string& key) {
    if (!key.empty()) {
        values_.erase(Key{app, section, key});
        return;
    }
    for (auto it = values_.begin(); it != values_.end();) {
        if (std::get<0>(it->first) == app && std::get<1>(it->first) == section)
            it = values_.erase(it);
        else
            ++it;
    }
}

}  // namespace velkona
