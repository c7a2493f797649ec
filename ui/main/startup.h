#pragma once
#include <QString>
#include <string>
#include <vector>

#include "model/model.h"

namespace velkona::ui {

// Start-up of the program's model: program folder, decimal separator of the user's locale,
// then the state of a new project, the files beside the program (material, profile tables,
// setup) and the title of the annex in force. Returns one text per file that could not be
// read, for the user.
std::vector<std::string> StartUp(Model& m, const QString& appPath);

}  // namespace velkona::ui
