#pragma once
// The real main window driven offscreen, for the window benchmarks and the window driver:
// the program as it starts, a benchmark member put into it, an accepted length typed into the
// length box, and an empty Qt window beside it for comparison. Nothing here is timed; the
// callers time or count.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bench_members.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/settings_store.h"
#include "platform/input_box.h"
#include "platform/messages.h"
#include "ui/main/startup.h"
#include "ui/main/velkona_window.h"
#include "ui/session.h"

namespace velkona::bench {

// Counts the paint events of one window's widgets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window_)
            ++paints_;
        return false;
    }

private:
    QWidget* window_;
    int paints_ = 0;
};

// Runs the event loop until the window has painted after this call and nothing is pending.
inline void UntilPainted(QWidget* window) {
    PaintCounter counter(window);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    while (counter.paints() == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Runs what is pending without waiting for a paint.
inline void Drain() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// An empty Qt main window, shown and painted.
inline std::unique_ptr<QMainWindow> EmptyWindow() {
    auto w = std::make_unique<QMainWindow>();
    w->resize(1024, 741);
    w->show();
    UntilPainted(w.get());
    return w;
}

// The resident memory of this process (VmRSS), and its peak (VmHWM), in KiB.
inline long StatusKiB(const char* field) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kib = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') kib = std::atol(line + n + 1);
    std::fclose(f);
    return kib;
}

// The program as app/main.cpp starts it, with its window shown and painted.
struct Program {
    explicit Program(std::unique_ptr<SettingsStore> settings) : store(std::move(settings)) {
        faults = ui::StartUp(model, QApplication::applicationDirPath());
        session = std::make_unique<ui::Session>(model, *store);
        window = std::make_unique<ui::VelkonaWindow>(*session);
        window->show();
        window->activateWindow();  // the focus moves between its boxes only when it is active
        UntilPainted(window.get());
        if (!QTest::qWaitForWindowActive(window.get())) std::fprintf(stderr, "The main window is not active.\n");
    }
    ~Program() {
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->hide();  // no question on the way out
    }

    // Puts the inputs of a benchmark member into the project, as opening its file would.
    bool load(const Member& member) { return load(member.build()); }
    // The same for a member already built (a project file opened: OpenedProject).
    bool load(std::unique_ptr<Model> b) {
        if (!b) return false;
        session->change([&](Model& m) {
            m.profile = b->profile;
            m.dims = b->dims;
            m.member = b->member;
            m.loads = b->loads;
            m.comb = b->comb;
        });
        window->showMainData();
        UntilPainted(window.get());
        return !model.display->velkona.ErrorVisible;
    }

    platform::InputBox* lengthBox() const { return window->findChild<platform::InputBox*>("il"); }

    // The focus into the length box with its text selected, as a click does.
    void focusLength() {
        platform::InputBox* box = lengthBox();
        box->setFocus(Qt::MouseFocusReason);
        Drain();
        box->selectAll();
    }
    // Types `length` and Enter, then lets the window repaint.
    void enterLength(const char* length) {
        platform::InputBox* box = lengthBox();
        QTest::keyClicks(box, length);
        QTest::keyClick(box, Qt::Key_Return);
        UntilPainted(window.get());
    }

    // Opens every window the main window can open, one after the other; with `closeEach`
    // each is closed again (as its close button does) before the next one opens, otherwise
    // all stay open together.
    int openEveryWindow(bool closeEach = false) {
        int opened = 0;
        auto open = [&](const QString& kind) {
            if (!window->windows().defined(kind)) return;
            if (QWidget* w = window->windows().show(kind)) {
                ++opened;
                UntilPainted(w);
                if (std::getenv("VELKONA_BENCH_TRACE"))
                    std::printf("%s: VmRSS %ld KiB\n", qPrintable(kind), StatusKiB("VmRSS"));
                if (closeEach) {
                    w->close();
                    Drain();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    Drain();
                }
            }
        };
        for (int code = 1; code <= 110; ++code) open(ui::WindowRegistry::profileDialogName(code));
        for (const char* kind : {"Loading", "endforce", "setup", "detailedresult", "about", "InfoVELKONA",
                                 "InfoPsi", "InfoULS", "InfoVipping", "bucklingy", "bucklingz", "chpoints",
                                 "endstiff", "infoendsupport", "vipping", "Modal_ns"})
            open(kind);
        return opened;
    }

    std::unique_ptr<SettingsStore> store;
    Model model;
    std::vector<std::string> faults;
    std::unique_ptr<ui::Session> session;
    std::unique_ptr<ui::VelkonaWindow> window;
    // Message boxes are answered OK without showing.
    platform::ScopedMessageResponder quiet{[](const platform::MessageRequest&) { return platform::MsgResult::Ok; }};
};

}  // namespace velkona::bench
