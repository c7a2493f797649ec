#include <QApplication>

#include "model/model.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "ui/main/startup.h"
#include "ui/main/velkona_window.h"
#include "ui/session.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The settings live in the user's configuration folder under the program's name
    // (platform/settings.h); the same name keeps the picture cache apart from other programs'.
    QApplication::setApplicationName(velkona::kSettingsApp);

    // The one project model of the run, and the way the windows change it.
    static velkona::Model model;
    static velkona::platform::QtSettingsStore store;
    const auto problems = velkona::ui::StartUp(model, QApplication::applicationDirPath());
    velkona::ui::Session session(model, store);

    velkona::ui::VelkonaWindow window(session);
    window.show();
    if (!problems.empty()) {
        QString text;
        for (const auto& p : problems) text += QString::fromStdString(p) + "\n";
        velkona::platform::MsgBox(text + "\nSections of a missing table read as 0.",
                                  velkona::platform::MsgStyle::Exclamation, "Velkona EC3");
    }
    return app.exec();
}
