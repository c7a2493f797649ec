#include "ui/window_registry.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>

#include "platform/desktop.h"

namespace velkona::ui {

WindowRegistry::WindowRegistry(QWidget* owner) : QObject(owner), owner_(owner) {}

void WindowRegistry::define(const QString& kind, Factory make, Placement at) {
    factories_.insert(kind, std::move(make));
    if (at) placements_.insert(kind, std::move(at));
}

namespace {

// A widget's rectangle on the screen; an empty one for a widget not shown.
QRect OnScreen(const QWidget* w) {
    return w && w->isVisible() ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : QRect();
}

// The rectangle on the screen that holds every one of `parts` shown.
QRect OnScreen(const QList<const QWidget*>& parts) {
    QRect r;
    for (const QWidget* p : parts) r |= OnScreen(p);
    return r;
}

bool Covers(const QWidget* window, const QRect& part) { return platform::FramedGeometry(window).intersects(part); }

// A window of its owner, as the window system knows it: of a dialog's type, because that is
// what makes the X platform name the owner in the window's WM_TRANSIENT_FOR, by which a window
// manager keeps the window in front of its owner and minimises and restores it with it (a plain
// window with a parent is named no owner there). Its title bar keeps the buttons it had as a
// plain window; its minimise button minimises the owner with all its windows.
Qt::WindowFlags OwnedWindowFlags(Qt::WindowFlags flags) {
    return (flags & ~Qt::WindowType_Mask) | Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
}

}  // namespace

QWidget* WindowRegistry::show(const QString& kind, const QList<const QWidget*>& parts) {
    const QRect informs = OnScreen(parts);
    QWidget* w = find(kind);
    if (!w) {
        const auto it = factories_.constFind(kind);
        if (it == factories_.constEnd()) return nullptr;
        w = (*it)(owner_);
        if (!w) return nullptr;
        w->setParent(owner_, OwnedWindowFlags(w->windowFlags()));
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        w->setObjectName(kind);
        w->installEventFilter(this);
        open_.insert(kind, w);
        // Placed before it is shown: a window manager takes the place with the window.
        platform::SizeForShowing(w);
        place(kind, w, informs);
        platform::ShowWherePlaced(w, [this, kind, w, informs] { place(kind, w, informs); });
    } else {
        platform::KeepOnScreen(w);
        if (Covers(w, informs)) placeBeside(w, informs);
        if (w->isHidden()) platform::ShowWherePlaced(w);
    }
    w->raise();
    w->activateWindow();
    return w;
}

void WindowRegistry::place(const QString& kind, QWidget* w, const QRect& informs) {
    const auto own = placements_.constFind(kind);
    const QScreen* screen = (owner_ ? owner_ : w)->screen();
    if (own != placements_.constEnd() && screen) {
        const PlaceInputs in{screen->geometry(), screen->availableGeometry(),
                             owner_ ? platform::FramedGeometry(owner_) : QRect(), OnScreen(keepSeen_),
                             platform::FramedGeometry(w).size()};
        platform::MoveFrameTo(w, (*own)(in));
        return;
    }
    const auto at = places_.constFind(kind);
    if (at != places_.constEnd()) {
        w->setGeometry(QRect(*at, w->size()));
        platform::KeepOnScreen(w);
        if (!Covers(w, informs)) return;
    }
    placeBeside(w, informs);
}

void WindowRegistry::placeBeside(QWidget* w, const QRect& informs) {
    QList<QRect> others;
    for (const QPointer<QWidget>& o : std::as_const(open_))
        if (o && o != w && o->isVisible()) others << platform::FramedGeometry(o);
    QList<QRect> seen;
    if (informs.isValid()) seen << informs;
    seen << OnScreen(keepSeen_);
    platform::PlaceBeside(w, owner_, seen, others);
}

bool WindowRegistry::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Hide && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        if (w->isWindow() && open_.value(w->objectName()) == w) places_.insert(w->objectName(), w->geometry().topLeft());
    }
    return QObject::eventFilter(o, e);
}

QWidget* WindowRegistry::find(const QString& kind) const {
    const auto it = open_.constFind(kind);
    return it == open_.constEnd() ? nullptr : it->data();
}

void WindowRegistry::close(const QString& kind) {
    if (QWidget* w = find(kind)) {
        w->close();
        delete w;  // unloaded also when it was hidden
    }
    open_.remove(kind);
}

void WindowRegistry::closeProfileDialogs() {
    static const QRegularExpression profile(QStringLiteral("^p\\d{2,3}$"));
    const auto kinds = open_.keys();
    for (const QString& kind : kinds)
        if (profile.match(kind).hasMatch()) close(kind);
}

QString WindowRegistry::profileDialogName(int code) {
    return QStringLiteral("p%1").arg(code, 2, 10, QLatin1Char('0'));
}

namespace {

bool IsTransient(const QWidget* w) {
    return qobject_cast<const QMessageBox*>(w) || qobject_cast<const QFileDialog*>(w) ||
           (w->windowFlags() & Qt::Popup) == Qt::Popup;
}

// Follows the activations of the program's top-level windows to tell whether the window
// active now came from another window of the program. Qt announces the new window's
// activation before the old one's deactivation, so the window left is known only from the
// activations themselves; a window that was closed meanwhile (a dialog unloaded by its OK)
// still counts as a window of the program, unless it was a message box or a file dialog.
class ActivationTracker : public QObject {
public:
    static ActivationTracker& instance() {
        static ActivationTracker* t = [] {
            auto* tracker = new ActivationTracker;
            qApp->installEventFilter(tracker);
            return tracker;
        }();
        return *t;
    }
    // Whether the latest activation came from another, non-transient window of the program.
    bool fromProgram = false;

protected:
    // Application filters see the activation before the window's own filters do.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::WindowActivate || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow()) return false;
        if (w == current_) {
            fromProgram = false;  // back from another application
            return false;
        }
        fromProgram = current_ ? !IsTransient(current_) : (any_ && !currentTransient_);
        current_ = w;
        currentTransient_ = IsTransient(w);
        any_ = true;
        return false;
    }

private:
    QPointer<QWidget> current_;
    bool currentTransient_ = false;
    bool any_ = false;
};

class ActivationFilter : public QObject {
public:
    ActivationFilter(QWidget* window, std::function<void()> action)
        : QObject(window), window_(window), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != window_ || e->type() != QEvent::WindowActivate || running_) return false;
        if (!ActivationTracker::instance().fromProgram) return false;
        running_ = true;
        action_();
        running_ = false;
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> action_;
    bool running_ = false;
};

}  // namespace

void OnActivatedWithinProgram(QWidget* window, std::function<void()> action) {
    ActivationTracker::instance();
    window->installEventFilter(new ActivationFilter(window, std::move(action)));
}

}  // namespace velkona::ui
