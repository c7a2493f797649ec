#pragma once
// The print dialog. Every print of the program asks through ChoosePrinter, so that tests can
// answer: a test installs a responder (ScopedPrintResponder) that sets the printer up (for
// example to write a PDF file) and answers instead of the modal dialog.
#include <functional>

class QPrinter;
class QWidget;

namespace velkona::platform {

// Shows the print dialog for `printer`; true when the user chose to print.
bool ChoosePrinter(QPrinter& printer, QWidget* parent);

using PrintResponder = std::function<bool(QPrinter&)>;

// While it lives, ChoosePrinter calls `responder` instead of showing the dialog.
class ScopedPrintResponder {
public:
    explicit ScopedPrintResponder(PrintResponder responder);
    ~ScopedPrintResponder();
    ScopedPrintResponder(const ScopedPrintResponder&) = delete;
    ScopedPrintResponder& operator=(const ScopedPrintResponder&) = delete;

private:
    PrintResponder previous_;
};

}  // namespace velkona::platform
