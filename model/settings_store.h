#pragma once
// The per-user settings store: small texts kept between runs (the recent-file list), addressed
// by application, section and key. The program uses the QSettings store of the platform layer;
// engine code and its tests see only this interface, and tests use the in-memory store.
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace velkona {

// The application name under which the program keeps its settings, and so the name of the
// user's settings folder (the recent files, the last project folder, the user's setup file).
inline constexpr const char* kSettingsApp = "Velkona_ns";
// The name one version kept its settings under instead. What its folder holds is carried
// over once, where it is newer than the program's own settings or they lack it; that folder
// is never changed or removed.
inline constexpr const char* kInterimSettingsApp = "VelkonaEC3";

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text, or `defaultValue` when the key is missing.
    virtual std::string GetSetting(const std::string& app, const std::string& section,
                                   const std::string& key,
                                   const std::string& defaultValue = {}) const = 0;
    // Whether the key exists (an empty text stored under it counts as existing).
    virtual bool HasSetting(const std::string& app, const std::string& section,
                            const std::string& key) const = 0;
    virtual void SaveSetting(const std::string& app, const std::string& section,
                             const std::string& key, const std::string& value) = 0;
    // Stores every key and text of `values` in `section` as one write: a write that fails or
    // is stopped part way leaves all of them as they were, never some of them.
    using Values = std::vector<std::pair<std::string, std::string>>;
    virtual void SaveSettings(const std::string& app, const std::string& section, const Values& values) = 0;
    // Reads and writes as one change: `change` reads the store as it stands and returns what
    // to write in `section` (as SaveSettings writes it), and no other running copy of the
    // program changes the store between that read and the write. A list that is read, added
    // to and written back this way keeps what another copy wrote just before.
    using Change = std::function<Values(const SettingsStore&)>;
    virtual void ChangeSettings(const std::string& app, const std::string& section, const Change& change) = 0;
    // Removes one key, or the whole section when `key` is empty. Removing what does not
    // exist does nothing.
    virtual void DeleteSetting(const std::string& app, const std::string& section,
                               const std::string& key = {}) = 0;
};

// A store that lives in memory only: for tests and for runs that must not touch the user's
// settings.
class MemorySettingsStore : public SettingsStore {
public:
    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key,
                           const std::string& defaultValue = {}) const override;
    bool HasSetting(const std::string& app, const std::string& section,
                    const std::string& key) const override;
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;
    void SaveSettings(const std::string& app, const std::string& section, const Values& values) override;
    // One copy alone uses it: the read and the write follow each other.
    void ChangeSettings(const std::string& app, const std::string& section, const Change& change) override;
    void DeleteSetting(const std::string& app, const std::string& section,
                       const std::string& key = {}) override;

    // Number of keys held, over all applications and sections.
    std::size_t size() const { return values_.size(); }

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, std::string> values_;
};

}  // namespace velkona
