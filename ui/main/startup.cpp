#include "ui/main/startup.h"

#include <QLocale>

#include "model/velkonabas.h"

namespace velkona::ui {

void StartUp(Model& m, const QString& appPath) {
    m.state.AppPath = appPath.toStdString();
    m.state.CurrentFolder = m.state.AppPath;
    // The locale's text of 1.1 with one decimal decides the decimal separator once.
    velkonabas::DetectDecimalSeparator(m, QLocale::system().toString(1.1, 'f', 1).toStdString());
    m.project.ProjectFileName = "New File";
    m.state.TitleText = "Velkona EC3";
}

}  // namespace velkona::ui
