#pragma once
// The recent-file list of the File menu: the last four project files saved or opened, newest
// first. The list lives in the per-user settings store (it survives between runs); the menu
// items that show it are kept in the display record of the main window, each with its path.
#include <cstdint>
#include <string>

#include "model/model.h"
#include "model/settings_store.h"

namespace velkona::velkonabas {

inline constexpr const char* kRecentApp = kSettingsApp;
inline constexpr const char* kRecentSection = "Recent Files";
// Key of entry k (1..4): "RecentFile1" .. "RecentFile4"; entry 1 is the newest.
std::string RecentFileKey(int k);

// Shows the list in the menu items: nothing when entry 1 is empty; otherwise the separator
// and, for every key present, item k with the caption "k. path" and its path. Items once shown
// stay shown.
void LoadRecentFiles(Model& m, const SettingsStore& store);

// Records a saved file: entries 1..3 that are not empty move down one place (the old entry 4
// is lost), the path becomes entry 1. A file already listed is listed twice.
void AddRecentFile(Model& m, SettingsStore& store, const std::string& path);

// Records a file opened through the file dialog: when the path equals (exactly, case
// sensitive) the path of a shown menu item, the entries above that item move down one place;
// otherwise all move down as for a saved file. The path becomes entry 1.
void InsertRecentFile(Model& m, SettingsStore& store, const std::string& path);

// Records a file opened from menu item n (1..4): the entries above it move down one place and
// the path becomes entry 1. Entries move as they are, empty or not.
void PromoteRecentFile(Model& m, SettingsStore& store, const std::string& path, int16_t n);

// The path of menu item n (1..4) as it was shown; empty for an item never shown.
std::string RecentFilePath(const Model& m, int16_t n);

}  // namespace velkona::velkonabas
