#include "model/recentfiles.h"
#include "model/display/display.h"

namespace velkona::velkonabas {

namespace {

std::string Get(const SettingsStore& s, int k) {
    return s.GetSetting(kRecentApp, kRecentSection, RecentFileKey(k));
}

// Writes `path` as entry 1 of the list as the store holds it when the change reads it: entries
// 1..above-1 move down one place as they are, or with `above` 0 the entries 1..3 that are not
// empty (entry 4 is lost). The list is read and written under one lock, so that a file another
// running copy records in between is moved down, not overwritten; and the keys are written
// as one, so that a change stopped part way (a kill, a full disk) leaves the old list or the
// new one, never a mixture of both.
void ChangeList(SettingsStore& store, const std::string& path, int above) {
    store.ChangeSettings(kRecentApp, kRecentSection, [&](const SettingsStore& s) {
        SettingsStore::Values values;
        const auto put = [&](int k, const std::string& value) { values.emplace_back(RecentFileKey(k), value); };
        for (int k = (above == 0 ? 4 : above) - 1; k >= 1; --k)
            if (std::string v = Get(s, k); above != 0 || !v.empty()) put(k + 1, v);
        put(1, path);
        return values;
    });
}

}  // namespace

std::string RecentFileKey(int k) { return "RecentFile" + std::to_string(k); }

void LoadRecentFiles(Model& m, const SettingsStore& store) {
    if (Get(store, 1).empty()) return;
    VelkonaDisplay& d = m.display->velkona;
    for (int k = 1; k <= 4; ++k) {
        if (!store.HasSetting(kRecentApp, kRecentSection, RecentFileKey(k))) continue;
        const std::string path = Get(store, k);
        d.RecentFileVisible[0] = true;
        d.RecentFileCaption[k] = std::to_string(k) + ". " + path;
        d.RecentFilePath[k] = path;
        d.RecentFileVisible[k] = true;
    }
}

void AddRecentFile(Model&, SettingsStore& store, const std::string& path) {
    ChangeList(store, path, 0);
}

void InsertRecentFile(Model& m, SettingsStore& store, const std::string& path) {
    int match = 0;
    for (int k = 1; k <= 4 && match == 0; ++k)
        if (m.display->velkona.RecentFileVisible[k] && m.display->velkona.RecentFilePath[k] == path) match = k;
    if (match == 0) {
        AddRecentFile(m, store, path);
        return;
    }
    ChangeList(store, path, match);
}

void PromoteRecentFile(Model&, SettingsStore& store, const std::string& path, int16_t n) {
    ChangeList(store, path, n >= 2 && n <= 4 ? n : 1);
}

std::string RecentFilePath(const Model& m, int16_t n) {
    if (n < 1 || n > 4 || !m.display->velkona.RecentFileVisible[n]) return {};
    return m.display->velkona.RecentFilePath[n];
}

}  // namespace velkona::velkonabas
