#include "ui/main/startup.h"

#include <QLocale>

#include "design/ccontrol.h"
#include "model/setupbas.h"
#include "model/velkonabas.h"

namespace velkona::ui {

void StartUp(Model& m, const QString& appPath) {
    m.state.AppPath = appPath.toStdString();
    m.state.CurrentFolder = m.state.AppPath;
    // The locale's text of 1.1 with one decimal decides the decimal separator once.
    velkonabas::DetectDecimalSeparator(m, QLocale::system().toString(1.1, 'f', 1).toStdString());
    // Every recalculation that the model's routines start runs the calculation driver.
    CControl::InstallCalculateHook();
    // The new project runs its first calculation (on the still empty model) between its two
    // groups of defaults.
    velkonabas::NewProject(m);
    // Annex names and the title that follows from the annex; the caption is built from it.
    SetupBas::FillAnnexNames(m);
    SetupBas::RefreshAnnexTitle(m);
}

}  // namespace velkona::ui
