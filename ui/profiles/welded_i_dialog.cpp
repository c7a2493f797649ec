#include "ui/profiles/welded_i_dialog.h"

#include "model/display/display.h"
#include "model/profile_type.h"

namespace velkona::ui {

WeldedIDialog::WeldedIDialog(Session& session, QWidget* owner)
    : ProfileDialogFrame(session, kWeldedI, "I - double symetric", "p21i", FrameDesign{}, owner) {
    setObjectName("p21");
    addDimensionBox("isth", "h =", DimensionField(&FamilyDimensions::WeldIH, "##0", 20, " h >= 20 "));
    addDimensionBox("istb1", "b =", DimensionField(&FamilyDimensions::WeldIB, "##0", 5, " b >= 5 "));
    addDimensionBox("isttw", "tw =", DimensionField(&FamilyDimensions::WeldITw, "##0.0", 0.1, " tw >= 0.1 "));
    addDimensionBox("isttf", "tf =", DimensionField(&FamilyDimensions::WeldITf, "##0.0", 0.1, " tf >= 0.1 "));
    showRecord();
}

void WeldedIDialog::showRecord() { showProperties(session().model().display->P21); }

}  // namespace velkona::ui
