#include <QApplication>
#include <QMessageBox>

#include "model/model.h"
#include "ui/main/startup.h"
#include "ui/main/velkona_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velkona_ns");
    QApplication::setOrganizationName("Velkona_ns");

    // The one project model of the run.
    static velkona::Model model;
    const auto problems = velkona::ui::StartUp(model, QApplication::applicationDirPath());

    velkona::ui::VelkonaWindow window(model);
    window.show();
    if (!problems.empty()) {
        QString text;
        for (const auto& p : problems) text += QString::fromStdString(p) + "\n";
        QMessageBox::warning(&window, "Velkona EC3", text + "\nSections of a missing table read as 0.");
    }
    return app.exec();
}
