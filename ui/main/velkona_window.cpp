#include "ui/main/velkona_window.h"

namespace velkona::ui {

VelkonaWindow::VelkonaWindow(Model& model, QWidget* parent) : QMainWindow(parent), m_(model) {
    setObjectName("velkona");
    resize(1024, 720);
    refreshCaption();
}

void VelkonaWindow::refreshCaption() {
    setWindowTitle(QString::fromStdString(m_.state.TitleText + ": " + m_.project.ProjectFileName));
}

}  // namespace velkona::ui
