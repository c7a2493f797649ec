#include <gtest/gtest.h>

#include "model/settings_store.h"

TEST(MemorySettingsStore, KeysBySectionWithDefaultsAndDeletion) {
    velkona::MemorySettingsStore s;
    EXPECT_EQ(s.GetSetting("Velkona_ns", "Recent Files", "RecentFile1"), "");
    EXPECT_EQ(s.GetSetting("Velkona_ns", "Recent Files", "RecentFile1", "none"), "none");
    EXPECT_FALSE(s.HasSetting("Velkona_ns", "Recent Files", "RecentFile1"));

    s.SaveSetting("Velkona_ns", "Recent Files", "RecentFile1", "/home/a/b1.qdx");
    s.SaveSetting("Velkona_ns", "Recent Files", "RecentFile2", "");
    s.SaveSetting("Velkona_ns", "Other", "RecentFile1", "kept");
    EXPECT_EQ(s.GetSetting("Velkona_ns", "Recent Files", "RecentFile1"), "/home/a/b1.qdx");
    EXPECT_TRUE(s.HasSetting("Velkona_ns", "Recent Files", "RecentFile2"));  // empty but present
    EXPECT_FALSE(s.HasSetting("Other_app", "Recent Files", "RecentFile1"));

    s.DeleteSetting("Velkona_ns", "Recent Files", "RecentFile2");
    EXPECT_FALSE(s.HasSetting("Velkona_ns", "Recent Files", "RecentFile2"));
    s.DeleteSetting("Velkona_ns", "Recent Files");  // whole section
    EXPECT_FALSE(s.HasSetting("Velkona_ns", "Recent Files", "RecentFile1"));
    EXPECT_EQ(s.GetSetting("Velkona_ns", "Other", "RecentFile1"), "kept");
    s.DeleteSetting("Velkona_ns", "Nothing", "here");  // harmless
    EXPECT_EQ(s.size(), 1u);
}
