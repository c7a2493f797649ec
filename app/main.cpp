#include <QApplication>

#include "model/model.h"
#include "ui/main/startup.h"
#include "ui/main/velkona_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velkona_ns");
    QApplication::setOrganizationName("Velkona_ns");

    // The one project model of the run.
    static velkona::Model model;
    velkona::ui::StartUp(model, QApplication::applicationDirPath());

    velkona::ui::VelkonaWindow window(model);
    window.show();
    return app.exec();
}
