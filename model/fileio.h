#pragma once
// Whole-file reading and safe writing for the files the program keeps beside itself and for
// the user. A file is read completely before anything of it is used, and written to a
// temporary file in the same folder that is then renamed over the old one, so a failed
// write never leaves a half-written file behind.
#include <string>

namespace velkona::fileio {

enum class ReadResult { Ok, Missing, Unreadable };

// Reads the whole file into `content` (bytes as they stand). `content` is only replaced
// when the read succeeds.
ReadResult ReadWholeFile(const std::string& path, std::string& content);

// Writes `content` to `path` through a temporary file of a unique name in the same folder,
// flushed to the disk before it is renamed over the old file, with the old file's permissions.
// The temporary file is hidden and carries a word of the program's own and a random part
// (".<name>.saving-XXXXXX", six letters or digits; ".beam.qdx.saving-Ab12Cd" for "beam.qdx"),
// so that no file of the user shares its name by accident. A symbolic link keeps pointing
// where it did: its target is written. A file the user may not write is left as it is.
// Returns false, leaving any old file untouched and removing its own temporary file, when any
// step fails.
//
// A save that is stopped before its rename (the program killed, the machine off) cannot
// remove its temporary file. The next successful save of the same file removes, in that
// folder, every file whose name has exactly the form above for that file (".<name>.saving-"
// and six letters or digits), that is a plain file (not a link) owned by this user, and that
// nobody holds locked (a save holds its temporary file locked until the rename). Whoever
// wrote such a file, this program or not, it is removed: the form is what is recognised, not
// the writer. Any other name stays, also the form earlier versions of the program used
// ("<name>.XXXXXX", visible), as the user's own "beam.qdx.backup" or "beam.qdx.241231" might
// be one of them.
bool WriteFileAtomic(const std::string& path, const std::string& content);

// Joins a folder and a file name ("" folder gives the bare name).
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace velkona::fileio
