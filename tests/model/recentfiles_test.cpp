#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/display/display.h"
#include "model/model.h"
#include "model/recentfiles.h"
#include "model/settings_store.h"

namespace vk = velkona::velkonabas;
using velkona::MemorySettingsStore;
using velkona::Model;
using velkona::SettingsStore;

namespace {

std::vector<std::string> Entries(const MemorySettingsStore& s) {
    std::vector<std::string> out;
    for (int k = 1; k <= 4; ++k) out.push_back(s.GetSetting("Velkona_ns", "Recent Files", vk::RecentFileKey(k)));
    return out;
}

// Store with entries a..d (1 newest), shown in the menu.
void Seed(Model& m, MemorySettingsStore& s) {
    for (int k = 1; k <= 4; ++k)
        s.SaveSetting("Velkona_ns", "Recent Files", vk::RecentFileKey(k), std::string("/p/") + char('a' + k - 1));
    vk::LoadRecentFiles(m, s);
}

}  // namespace

TEST(RecentFiles, EmptyStoreShowsNothing) {
    Model m;
    MemorySettingsStore s;
    vk::LoadRecentFiles(m, s);
    for (int k = 0; k <= 4; ++k) EXPECT_FALSE(m.display->velkona.RecentFileVisible[k]) << k;
}

TEST(RecentFiles, SavesKeepTheLastFourNewestFirstAndShowThem) {
    Model m;
    MemorySettingsStore s;
    for (const char* p : {"/p/1.qdx", "/p/2.qdx", "/p/3.qdx", "/p/4.qdx", "/p/5.qdx"}) {
        vk::AddRecentFile(m, s, p);
        vk::LoadRecentFiles(m, s);
    }
    EXPECT_EQ(Entries(s), (std::vector<std::string>{"/p/5.qdx", "/p/4.qdx", "/p/3.qdx", "/p/2.qdx"}));
    EXPECT_EQ(s.size(), 4u);  // never more than the four keys
    EXPECT_TRUE(m.display->velkona.RecentFileVisible[0]);
    EXPECT_EQ(m.display->velkona.RecentFileCaption[1], "1. /p/5.qdx");
    EXPECT_EQ(m.display->velkona.RecentFileCaption[4], "4. /p/2.qdx");
    EXPECT_EQ(vk::RecentFilePath(m, 2), "/p/4.qdx");

    vk::AddRecentFile(m, s, "/p/5.qdx");  // the same file saved again is listed twice
    EXPECT_EQ(Entries(s)[0], "/p/5.qdx");
    EXPECT_EQ(Entries(s)[1], "/p/5.qdx");
}

TEST(RecentFiles, OpeningThroughTheDialogMovesAListedFileToTheTop) {
    struct Case {
        std::string path;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"/p/a", {"/p/a", "/p/b", "/p/c", "/p/d"}},
        {"/p/b", {"/p/b", "/p/a", "/p/c", "/p/d"}},
        {"/p/c", {"/p/c", "/p/a", "/p/b", "/p/d"}},
        {"/p/d", {"/p/d", "/p/a", "/p/b", "/p/c"}},
        {"/p/new", {"/p/new", "/p/a", "/p/b", "/p/c"}},
        {"/p/C", {"/p/C", "/p/a", "/p/b", "/p/c"}},  // letter case differs: a new entry
    };
    for (const Case& c : cases) {
        Model m;
        MemorySettingsStore s;
        Seed(m, s);
        vk::InsertRecentFile(m, s, c.path);
        EXPECT_EQ(Entries(s), c.expected) << c.path;
    }
}

TEST(RecentFiles, OpeningFromTheListPromotesThatItem) {
    const std::vector<std::vector<std::string>> expected = {
        {"/p/a", "/p/b", "/p/c", "/p/d"},
        {"/p/b", "/p/a", "/p/c", "/p/d"},
        {"/p/c", "/p/a", "/p/b", "/p/d"},
        {"/p/d", "/p/a", "/p/b", "/p/c"},
    };
    for (int16_t n = 1; n <= 4; ++n) {
        Model m;
        MemorySettingsStore s;
        Seed(m, s);
        vk::PromoteRecentFile(m, s, vk::RecentFilePath(m, n), n);
        EXPECT_EQ(Entries(s), expected[n - 1]) << n;
    }
}

TEST(RecentFiles, PathsAreKeptAsDataNotTakenFromCaptions) {
    Model m;
    MemorySettingsStore s;
    const std::string path = "/home/Tom & Jerry/beam & column.qdx";
    vk::AddRecentFile(m, s, path);
    vk::LoadRecentFiles(m, s);
    EXPECT_EQ(vk::RecentFilePath(m, 1), path);
    vk::InsertRecentFile(m, s, path);  // recognised as item 1: nothing moves, nothing doubles
    EXPECT_EQ(Entries(s), (std::vector<std::string>{path, "", "", ""}));
    EXPECT_EQ(vk::RecentFilePath(m, 2), "");  // an item never shown has no path
}

namespace {

// A store whose writes stop after a number of them, as a kill or a full disk stops the
// program: the write that does not happen throws and changes nothing.
class StoppingStore : public MemorySettingsStore {
public:
    void StopAfter(int writes) { left_ = writes; }
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override {
        Write();
        MemorySettingsStore::SaveSetting(app, section, key, value);
    }
    void SaveSettings(const std::string& app, const std::string& section, const Values& values) override {
        Write();
        MemorySettingsStore::SaveSettings(app, section, values);
    }
    void DeleteSetting(const std::string& app, const std::string& section, const std::string& key) override {
        Write();
        MemorySettingsStore::DeleteSetting(app, section, key);
    }

private:
    void Write() {
        if (left_-- <= 0) throw std::runtime_error("the write stopped");
    }
    int left_ = INT_MAX;
};

// What the store holds of the list: each of the four keys, missing or with its text.
std::vector<std::optional<std::string>> List(const SettingsStore& s) {
    std::vector<std::optional<std::string>> out;
    for (int k = 1; k <= 4; ++k) {
        const std::string key = vk::RecentFileKey(k);
        out.push_back(s.HasSetting("Velkona_ns", "Recent Files", key)
                          ? std::optional(s.GetSetting("Velkona_ns", "Recent Files", key))
                          : std::nullopt);
    }
    return out;
}

std::string Shown(const std::vector<std::optional<std::string>>& list) {
    std::string text;
    for (const auto& e : list) text += (e ? "\"" + *e + "\"" : std::string("(none)")) + " ";
    return text;
}

}  // namespace

// Every change of the list, stopped after each number of writes the store could take: the
// store then holds the list as it was or as the change makes it, never a mixture (an entry
// twice, the oldest lost, the new one missing).
TEST(RecentFiles, AChangeStoppedPartWayLeavesTheOldListOrTheNew) {
    using Change = std::function<void(Model&, SettingsStore&)>;
    const std::vector<std::pair<const char*, Change>> changes = {
        {"save", [](Model& m, SettingsStore& s) { vk::AddRecentFile(m, s, "/p/new"); }},
        {"open a listed file", [](Model& m, SettingsStore& s) { vk::InsertRecentFile(m, s, "/p/c"); }},
        {"open another file", [](Model& m, SettingsStore& s) { vk::InsertRecentFile(m, s, "/p/x"); }},
        {"open item 4", [](Model& m, SettingsStore& s) { vk::PromoteRecentFile(m, s, "/p/d", 4); }},
        {"open item 2", [](Model& m, SettingsStore& s) { vk::PromoteRecentFile(m, s, "/p/b", 2); }},
    };
    // A full list, and one with an empty entry and a missing key.
    const std::vector<std::vector<std::optional<std::string>>> starts = {
        {"/p/a", "/p/b", "/p/c", "/p/d"},
        {"/p/a", "", "/p/c", std::nullopt},
    };
    auto seed = [](Model& m, SettingsStore& s, const std::vector<std::optional<std::string>>& list) {
        for (int k = 1; k <= 4; ++k)
            if (list[k - 1]) s.SaveSetting("Velkona_ns", "Recent Files", vk::RecentFileKey(k), *list[k - 1]);
        vk::LoadRecentFiles(m, s);
    };
    for (const auto& start : starts) {
        for (const auto& [what, change] : changes) {
            Model whole;
            MemorySettingsStore done;
            seed(whole, done, start);
            change(whole, done);
            const auto changed = List(done);
            for (int writes = 0; writes <= 5; ++writes) {
                Model m;
                StoppingStore s;
                seed(m, s, start);
                s.StopAfter(writes);
                try {
                    change(m, s);
                } catch (const std::runtime_error&) {
                }
                const auto left = List(s);
                EXPECT_TRUE(left == start || left == changed)
                    << what << ", stopped after " << writes << " writes: " << Shown(left) << "; old " << Shown(start)
                    << "; new " << Shown(changed);
            }
        }
    }
}
