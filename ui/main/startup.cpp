#include "ui/main/startup.h"

#include <QLocale>

#include "design/ccontrol.h"
#include "model/setupbas.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"
#include "platform/settings.h"

namespace velkona::ui {

std::vector<std::string> StartUp(Model& m, const QString& appPath) {
    m.state.AppPath = appPath.toStdString();
    // A lock left by a write of the settings stopped by a kill is taken over first; every other
    // file beside the settings stays, since a temporary cannot be told from a user's own copy.
    platform::RemoveStaleSettingsFiles();
    // What other versions saved elsewhere comes over to the settings folder (platform/settings.h).
    platform::CarryOverSettings();
    // "Save as default" writes the user's setup file into the settings folder, and a start reads
    // it from there first; the program folder's setup file is read when the user has none.
    m.state.UserConfigFolder = platform::SettingsFolder().toStdString();
    // The locale's text of 1.1 with one decimal decides the decimal separator once.
    velkonabas::DetectDecimalSeparator(m, QLocale::system().toString(1.1, 'f', 1).toStdString());
    // Every recalculation that the model's routines start runs the calculation driver.
    CControl::InstallCalculateHook();
    // The new project runs its first calculation (on the still empty model) between its two
    // groups of defaults.
    velkonabas::NewProject(m);
    // Material file, profile tables and setup file, then the annex names, the load factors
    // and the title that follow from them; the caption is built from the title.
    return SetupBas::InitSetup(m);
}

}  // namespace velkona::ui
