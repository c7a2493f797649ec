#pragma once
// The per-user settings store of the program over QSettings: one INI file per application
// name in a folder of that name in the user's configuration folder (for "Velkona_ns":
// ~/.config/Velkona_ns/Velkona_ns.ini, or under $XDG_CONFIG_HOME), sections as groups. The
// program's settings folder also holds the user's setup file, beside the INI file. Tests give the store a
// configuration folder of their own, or set XDG_CONFIG_HOME.
#include <QString>

#include "model/settings_store.h"

namespace velkona::platform {

// Each write takes a lock of its own beside the INI file ("<name>.ini.change.lock") and then,
// just before QSettings takes it, QSettings' lock of the INI file. A lock a live copy holds is
// waited for; one that a copy killed while it made the lock left naming no process is taken
// over once it has named none for about a second (as RemoveStaleSettingsFiles does at the
// start), also where that happens while this copy waits, instead of QLockFile's half-minute
// wait.
class QtSettingsStore : public velkona::SettingsStore {
public:
    // `configFolder`: the folder that holds the applications' settings folders; empty: the
    // user's configuration folder, as it is at each access.
    explicit QtSettingsStore(QString configFolder = {}) : configFolder_(std::move(configFolder)) {}

    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key,
                           const std::string& defaultValue = {}) const override;
    bool HasSetting(const std::string& app, const std::string& section,
                    const std::string& key) const override;
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;
    // One QSettings write of the whole INI file, through a temporary file renamed over it: the
    // write of a change, which holds the change lock for it (ChangeSettings).
    void SaveSettings(const std::string& app, const std::string& section, const Values& values) override;
    // Under the change lock, which every running copy takes for such a change (and for any
    // other write); QSettings' own lock covers its write alone.
    void ChangeSettings(const std::string& app, const std::string& section, const Change& change) override;
    void DeleteSetting(const std::string& app, const std::string& section,
                       const std::string& key = {}) override;

private:
    QString configFolder_;
};

// The folder of the program's settings (kSettingsApp) in `configFolder` (empty: the user's
// configuration folder): its INI file and the user's setup file.
QString SettingsFolder(const QString& configFolder = {});

// Takes over the locks of the program's store (kSettingsApp) in `configFolder` (empty: the
// user's configuration folder), QSettings' and the one a change of the list takes, that a write
// stopped part way (a kill, a power cut) left naming no process or a process that has ended,
// and lets them go, so that the next write is not held back. It touches no other
// file: the temporary files "<name>.ini.XXXXXX" that QSettings writes beside the INI file and
// renames over it stay where a stopped write left them, since nothing tells them from a user's
// file named alike. A lock that a running copy of the program holds (it writes) is left alone.
// Returns how many locks naming no process it removed (0 to 2).
int RemoveStaleSettingsFiles(const QString& configFolder = {});

// Carries over what other versions kept elsewhere, so that nothing saved with them is lost:
// - the files of the folder inside the settings folder that earliest versions kept the user's
//   setup file in, where the settings folder lacks them.
// - once, the interim folder (kInterimSettingsApp), when there is one. Where its INI file was
//   saved after the program's (a version that kept its settings under the program's name ran
//   before the interim one), its values replace the program's, the recent-file list whole;
//   otherwise only the values that the program's INI file lacks come over, the recent-file list
//   only where the program's holds none. Each file beside it (the user's setup file and any
//   other) comes over where the settings folder lacks it or holds an older one; copies keep the
//   time the file was saved. A mark in the program's INI file ends this: later starts do not
//   read that folder again.
// The folders carried from are left as they were. Returns true when it carried anything over.
bool CarryOverSettings(const QString& configFolder = {});

}  // namespace velkona::platform
