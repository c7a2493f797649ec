#pragma once
// The dialogs of the plates with a stiffener whose dimensions are all typed: p51 (flat bar),
// p53 (welded angle) and p56 (T-girder).
#include <QWidget>

#include "ui/session.h"

namespace velkona::ui {

// The dialog of the plate family `code` (51, 53 or 56).
QWidget* MakePlateDialog(Session& session, int16_t code, QWidget* owner);

}  // namespace velkona::ui
