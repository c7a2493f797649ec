#include "model/recentfiles.h"
#include "model/display/display.h"

namespace velkona::velkonabas {

namespace {

std::string Get(const SettingsStore& s, int k) {
    return s.GetSetting(kRecentApp, kRecentSection, RecentFileKey(k));
}

// The keys that one change of the list writes, gathered while the store still holds the old
// list and then written as one: a change stopped part way (a kill, a full disk) leaves the
// old list or the new one, never a mixture of both.
class ListWrite {
public:
    void Put(int k, const std::string& value) { values_.emplace_back(RecentFileKey(k), value); }
    // Entries 1..n-1 move down one place, as they are.
    void MoveAbove(const SettingsStore& s, int n) {
        for (int k = n - 1; k >= 1; --k) Put(k + 1, Get(s, k));
    }
    void To(SettingsStore& s) const { s.SaveSettings(kRecentApp, kRecentSection, values_); }

private:
    SettingsStore::Values values_;
};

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
    ListWrite w;
    for (int k = 3; k >= 1; --k) {
        const std::string v = Get(store, k);
        if (!v.empty()) w.Put(k + 1, v);
    }
    w.Put(1, path);
    w.To(store);
}

void InsertRecentFile(Model& m, SettingsStore& store, const std::string& path) {
    int match = 0;
    for (int k = 1; k <= 4 && match == 0; ++k)
        if (m.display->velkona.RecentFileVisible[k] && m.display->velkona.RecentFilePath[k] == path) match = k;
    if (match == 0) {
        AddRecentFile(m, store, path);
        return;
    }
    ListWrite w;
    w.MoveAbove(store, match);
    w.Put(1, path);
    w.To(store);
}

void PromoteRecentFile(Model&, SettingsStore& store, const std::string& path, int16_t n) {
    ListWrite w;
    if (n >= 2 && n <= 4) w.MoveAbove(store, n);
    w.Put(1, path);
    w.To(store);
}

std::string RecentFilePath(const Model& m, int16_t n) {
    if (n < 1 || n > 4 || !m.display->velkona.RecentFileVisible[n]) return {};
    return m.display->velkona.RecentFilePath[n];
}

}  // namespace velkona::velkonabas
