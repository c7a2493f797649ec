#pragma once
// The dialogs of the plates with a stiffener: p51 (flat bar), p52 (rolled angle from the
// list), p53 (welded angle), p54 (bulb flat from the list) and p56 (T-girder).
#include <QWidget>

#include "ui/session.h"

namespace velkona::ui {

// The dialog of the plate family `code` (51, 52, 53, 54 or 56).
QWidget* MakePlateDialog(Session& session, int16_t code, QWidget* owner);

}  // namespace velkona::ui
