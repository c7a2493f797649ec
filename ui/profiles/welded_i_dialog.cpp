#include "ui/profiles/welded_i_dialog.h"

#include "model/display/display.h"
#include "model/profile_type.h"

namespace velkona::ui {

namespace {

// A plate dimension of the model: format, lower limit and its message.
NumberField Dimension(float FamilyDimensions::*field, const char* format, double min, const char* limitText) {
    NumberField f{nullptr, format, FieldType::Single, min, 1e9, limitText};
    f.get = [field](const Model& m) { return double(m.dims.*field); };
    f.set = [field](Model& m, double v) { m.dims.*field = float(v); };
    return f;
}

}  // namespace

WeldedIDialog::WeldedIDialog(Session& session, QWidget* owner)
    : ProfileDialogFrame(session, kWeldedI, "I - double symetric", "p21i", FrameDesign{}, owner) {
    setObjectName("p21");
    addDimensionBox("isth", "h =", Dimension(&FamilyDimensions::WeldIH, "##0", 20, " h >= 20 "));
    addDimensionBox("istb1", "b =", Dimension(&FamilyDimensions::WeldIB, "##0", 5, " b >= 5 "));
    addDimensionBox("isttw", "tw =", Dimension(&FamilyDimensions::WeldITw, "##0.0", 0.1, " tw >= 0.1 "));
    addDimensionBox("isttf", "tf =", Dimension(&FamilyDimensions::WeldITf, "##0.0", 0.1, " tf >= 0.1 "));
    showRecord();
}

void WeldedIDialog::showRecord() { showProperties(session().model().display->P21); }

}  // namespace velkona::ui
