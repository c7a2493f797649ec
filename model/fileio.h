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
// remove its temporary file. The next successful save of the same file removes such files in
// that folder: only names of exactly the form above, only plain files of this user, and only
// those that no other save is writing (a save holds its temporary file locked until the
// rename). A save never removes a file it did not write: names of the form earlier versions
// of the program used ("<name>.XXXXXX", visible) are never removed, as the user's own
// "beam.qdx.backup" or "beam.qdx.241231" might be one of them.
bool WriteFileAtomic(const std::string& path, const std::string& content);

// Joins a folder and a file name ("" folder gives the bare name).
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace velkona::fileio
