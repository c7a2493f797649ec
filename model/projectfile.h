#pragma once
// The project file ("*.qdx"): one design as plain text, one value per line, lines ended by
// CR LF, numbers with a point whatever the locale. Written always as version 120; files of
// versions 118 and 119 are read and adapted.
//
// The version-120 layout holds the loads of the active input mode only. So that nothing the
// user typed is lost, the input of the other mode (the end forces, or the load tables) follows
// after the layout's last line, behind the marker line kOtherInputMarker and the mode of the
// block; the block has the lines the layout gives that mode. A reader of the version-120
// layout stops before it and reads the active mode's project, as from a file written before.
//
// Reading is all or nothing: the file is read into a scratch copy of the model, its values are
// checked against their ranges (those the windows can store, so that a saved file always opens
// again), and the model takes them only when the whole file was read.
// Writing goes to a temporary file of its own in the same folder, flushed to the disk and
// renamed over the old file (fileio::WriteFileAtomic), so a failed or interrupted save leaves
// the old file as it was; a read-only file is not replaced. Failures come back as a result with the message
// the window shows; nothing here shows anything.
#include <cstdint>
#include <optional>
#include <string>

#include "model/model.h"
#include "model/settings_store.h"

namespace velkona::velkonabas {

inline constexpr int16_t kProjectFileVersion = 120;
inline constexpr const char* kNewFileName = "New File";
inline constexpr const char* kNotCompatibleMessage = "Input file not compatible with this version ";
inline constexpr const char* kOtherInputMarker = "#OTHER INPUT MODE#";

enum class ProjectFileStatus {
    Ok,
    NotFound,      // "can't find file - " + name
    ReadFailed,    // the file exists but cannot be read: "can't read file - " + name
    PastEnd,       // the file ends before the layout does
    TypeMismatch,  // text where a number stands, a number too large for its field
    OutOfRange,    // a code, row, count or dimension outside what the program can use
    WriteFailed,   // "can't save file - " + path
};

struct ProjectFileResult {
    ProjectFileStatus status = ProjectFileStatus::Ok;
    // The text the window shows (exclamation icon); empty on success. A file refused for what
    // it holds (it ends early, a value of the wrong kind or outside its range) gives
    // kNotCompatibleMessage and, on a line of its own, the detail.
    std::string message;
    std::string detail;  // where and why: "line 4 (AnnexCode): "XX" is outside its range"
    bool ok() const { return status == ProjectFileStatus::Ok; }
};

// Writes the model to `path` as a version-120 file, with the other input mode's block. AnnexCode is taken from AnnexIndex. On
// failure the old file (if any) and the model are unchanged. Does not touch ProjectFileName,
// the title or the recent-file list.
ProjectFileResult WriteProject(Model& m, const std::string& path);

// The text of the project file of the model (what WriteProject writes); nothing when a
// field holds no finite value (its name into `nonFinite`). Sets AnnexCode from AnnexIndex.
std::optional<std::string> ProjectFileText(Model& m, std::string* nonFinite = nullptr);

// Reads `path` into the model: the fields the file holds are replaced, the input of both load
// modes and the active one among them; every other input of the project (the other mode's
// loads of a file written before it kept them, the rows, dimensions and options of the other
// profile types) takes one fixed value, that of a new project with empty load tables and no
// end forces, so that a file gives the same project whatever was open before. Then ψ, the
// annex index, the annex defaults and the load-combination factors are rebuilt. A damaged
// block of the other mode fails the whole read. On failure the model is unchanged. Does not
// touch ProjectFileName.
// The caller then applies the steel grade, refreshes the windows and recalculates.
ProjectFileResult ReadProject(Model& m, const std::string& path);

// The same from the bytes of a file.
ProjectFileResult ReadProjectText(Model& m, std::string bytes);

// What the File menu's Open does with the chosen path, up to the calculation: reads the file;
// when it is another file than the one open, and only when the read succeeded, it becomes
// ProjectFileName, the title is rebuilt and the file is recorded in the recent-file list.
ProjectFileResult OpenProject(Model& m, SettingsStore& store, const std::string& path);

// Opening recent file n (1..4) from the File menu: reads the file of that menu item (its path
// as kept, never parsed from the caption); only when the read succeeded it becomes
// ProjectFileName, the title is rebuilt and the file moves to the top of the list.
ProjectFileResult OpenRecentProject(Model& m, SettingsStore& store, int16_t n);

// The folder the project file dialogs open in when the program starts: the folder of the
// project last opened or saved (kept in the settings store) while it exists, else
// `documents`, the user's documents folder. Open, opening a recent file and Save As set
// CurrentFolder to the folder of their file and keep it there when they succeed.
std::string StartFolder(const SettingsStore& store, const std::string& documents);

// Save As with the chosen path: writes the file; only when that succeeded the path becomes
// ProjectFileName and is recorded in the recent-file list. The window takes the project name
// and identification from its boxes first and rebuilds its caption after.
ProjectFileResult SaveProjectAs(Model& m, SettingsStore& store, const std::string& path);

}  // namespace velkona::velkonabas
