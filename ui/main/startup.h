#pragma once
#include <QString>

#include "model/model.h"

namespace velkona::ui {

// Start-up of the program's model: program folder, decimal separator of the user's locale,
// then the state of a new project and the title of the annex in force.
void StartUp(Model& m, const QString& appPath);

}  // namespace velkona::ui
