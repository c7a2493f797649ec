#pragma once
// What the engine leaves for the setup dialog (setup) to show; fields are named after the
// dialog's controls.
#include <cstdint>
#include <string>
#include <vector>

namespace velkona {

struct SetupDisplay {
    // The combination texts of the current method (list lstCombination).
    std::vector<std::string> lstCombination;
    // Texts of the annex-dependent boxes.
    std::string igammam0, igammam1, ilamdaLT0, ibeta, ilamdaLT0w, ibetaw, ineta;
    // Selected interaction-method option: 1 rbtnMethod1, 2 rbtnMethod2 (0: not set yet).
    int16_t MethodOption = 0;
    // Class selector: frameSclass (options rbtnSafetyClass1..3) and frameSclassNorway
    // (rbtnSafetyNorwayClass1, rbtnSafetyNorwayClass24), shown in the place of frameSclass.
    bool frameSclassVisible = false;
    bool frameSclassNorwayVisible = false;
    std::string frameSclassCaption;
    int16_t SafetyClassOption = 0;   // 1..3 selected (0: not set yet)
    int16_t SafetyNorwayOption = 0;  // 1 class 1, 2 classes 2-4 (0: not set yet)
};

}  // namespace velkona
