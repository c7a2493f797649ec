/*
 * Sends every printer choice to a responder when one is installed, otherwise to a modal print
 * dialog that also offers printing to a file.
 */
#include "platform/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace velkona::platform {
namespace {
PrintResponder& Responder() {
    static PrintResponder r;
    return r;
}
}  // namespace

bool ChoosePrinter(QPrinter& printer, QWidget* parent) {
    if (Responder()) return Responder()(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

// Keeping the previous responder lets nested scopes restore each other in reverse order.
ScopedPrintResponder::ScopedPrintResponder(PrintResponder responder) : previous_(Responder()) {
    Responder() = std::move(responder);
}

ScopedPrintResponder::~ScopedPrintResponder() { Responder() = std::move(previous_); }

}  // namespace velkona::platform
