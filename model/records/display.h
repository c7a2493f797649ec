#pragma once
// What the engine leaves for the windows to show: where a calculation sets the text of a
// window's control, it writes it here (named after the window and the control) and the window
// shows it when it is refreshed. The engine never touches a widget.
#include <array>
#include <cstdint>
#include <string>

namespace velkona {

struct DisplayRecords {
    // Main window error label (txtError): shown when a calculation ends in an error.
    bool ErrorVisible = false;
    std::string ErrorText;
};

}  // namespace velkona
