#pragma once
#include <QMainWindow>

#include "model/model.h"

namespace velkona::ui {

// The main window. It reads the model and calls the engine; the engine never touches it.
class VelkonaWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit VelkonaWindow(Model& model, QWidget* parent = nullptr);

    // Caption: TitleText, ": " and ProjectFileName joined.
    void refreshCaption();

private:
    Model& m_;
};

}  // namespace velkona::ui
