#include "model/recentfiles.h"
#include "model/display/display.h"

namespace velkona::velkonabas {

namespace {

std::string Get(const SettingsStore& s, int k) {
    return s.GetSetting(kRecentApp, kRecentSection, RecentFileKey(k));
}

void Put(SettingsStore& s, int k, const std::string& value) {
    s.SaveSetting(kRecentApp, kRecentSection, RecentFileKey(k), value);
}

// Entries 1..n-1 move down one place, from the bottom up, as they are.
void MoveAbove(SettingsStore& s, int n) {
    for (int k = n - 1; k >= 1; --k) Put(s, k + 1, Get(s, k));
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
    for (int k = 3; k >= 1; --k) {
        const std::string v = Get(store, k);
        if (!v.empty()) Put(store, k + 1, v);
    }
    Put(store, 1, path);
}

void InsertRecentFile(Model& m, SettingsStore& store, const std::string& path) {
    int match = 0;
    for (int k = 1; k <= 4 && match == 0; ++k)
        if (m.display->velkona.RecentFileVisible[k] && m.display->velkona.RecentFilePath[k] == path) match = k;
    if (match == 0) {
        AddRecentFile(m, store, path);
        return;
    }
    MoveAbove(store, match);
    Put(store, 1, path);
}

void PromoteRecentFile(Model&, SettingsStore& store, const std::string& path, int16_t n) {
    if (n >= 2 && n <= 4) MoveAbove(store, n);
    Put(store, 1, path);
}

std::string RecentFilePath(const Model& m, int16_t n) {
    if (n < 1 || n > 4 || !m.display->velkona.RecentFileVisible[n]) return {};
    return m.display->velkona.RecentFilePath[n];
}

}  // namespace velkona::velkonabas
