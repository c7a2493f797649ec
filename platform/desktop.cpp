#include "platform/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QLayout>
#include <QPointer>
#include <QWindow>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <optional>
#include <QUrl>
#include <cmath>

namespace velkona::platform {

namespace {
ShellOpenResponder& Responder() {
    static ShellOpenResponder responder;
    return responder;
}
}  // namespace

ScopedShellOpenResponder::ScopedShellOpenResponder(ShellOpenResponder responder)
    : previous_(std::move(Responder())) {
    Responder() = std::move(responder);
}

ScopedShellOpenResponder::~ScopedShellOpenResponder() { Responder() = std::move(previous_); }

bool ShellOpen(const QString& target) {
    const QString t = target.trimmed();
    if (t.isEmpty()) return false;
    QUrl url(t, QUrl::StrictMode);
    // A path (absolute, or with a drive letter that QUrl would take for a scheme) is a file.
    if (!url.isValid() || url.scheme().size() <= 1 || QFileInfo(t).isAbsolute())
        url = QUrl::fromLocalFile(t);
    if (Responder()) return Responder()(url);
    return QDesktopServices::openUrl(url);
}

int LogicalDpiX() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<int>(std::lround(s->logicalDotsPerInchX())) : 96;
}

int LogicalDpiY() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<int>(std::lround(s->logicalDotsPerInchY())) : 96;
}

double TwipsPerPixelX() { return 1440.0 / LogicalDpiX(); }
double TwipsPerPixelY() { return 1440.0 / LogicalDpiY(); }

int TwipsToPixelsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }

QMargins WindowFrame(const QWidget* window) {
    static constexpr QMargins kLeast(4, 30, 4, 4);
    if (!window) return kLeast;
    // The native window's margins, asked of the window system: the widget learns of them
    // only when the window moves, which a window framed where it stands never does.
    const QWindow* handle = window->windowHandle();
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    const QMargins reported = handle ? handle->frameMargins()
                                     : QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                                outer.right() - inner.right(), outer.bottom() - inner.bottom());
    return {std::max(reported.left(), kLeast.left()), std::max(reported.top(), kLeast.top()),
            std::max(reported.right(), kLeast.right()), std::max(reported.bottom(), kLeast.bottom())};
}

namespace {

// The helper of type T that `parent` holds (helpers without meta-objects of their own, which
// findChild cannot tell apart).
template <class T>
T* Helper(const QObject* parent) {
    for (QObject* c : parent->children())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

void KeepInside(QWidget* window) {
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = WindowFrame(window);
    // The room inside the frame: the window's own (client) rectangle may lie only there.
    const QRect room = area.marginsRemoved(frame);
    QRect inner = window->geometry();
    inner.setSize(inner.size().boundedTo(room.size().expandedTo(window->minimumSize())));
    const int x = std::clamp(inner.x(), room.left(), std::max(room.left(), room.right() + 1 - inner.width()));
    const int y = std::clamp(inner.y(), room.top(), std::max(room.top(), room.bottom() + 1 - inner.height()));
    inner.moveTopLeft(QPoint(x, y));
    // The window's own rectangle, not its frame's: the frame the window system has yet to
    // add is then placed round it, not pushed below it.
    if (inner != window->geometry()) window->setGeometry(inner);
}

// A window shown but not mapped yet is placed with the least frame a window manager gives
// (WindowFrame); once it is mapped, with its real frame, it is kept whole on the screen
// again, and placed again (`placeAgain`, else back at `placed`) when it no longer stands
// where it was placed before it was shown.
class WhenMapped final : public QObject {
public:
    static WhenMapped* of(QWidget* window) {
        QWindow* handle = window->windowHandle();
        if (!handle || handle->isExposed()) return nullptr;
        auto* w = Helper<WhenMapped>(handle);
        return w ? w : new WhenMapped(window, handle);
    }
    // Where the window was placed before it was shown, and how to place it again.
    std::optional<QRect> placed;
    std::function<void()> placeAgain;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != parent() || e->type() != QEvent::Expose || !static_cast<QWindow*>(o)->isExposed()) return false;
        o->removeEventFilter(this);
        setParent(nullptr);
        deleteLater();
        if (!window_) return false;
        // Put elsewhere by the window manager, or of another size than it was placed with
        // (grown to its frames on showing): placed anew, now that it is managed.
        if (placed && window_->geometry() != *placed) {
            if (placeAgain) placeAgain();
            else window_->setGeometry(*placed);
        }
        KeepInside(window_);
        return false;
    }

private:
    WhenMapped(QWidget* window, QWindow* handle) : QObject(handle), window_(window) { handle->installEventFilter(this); }
    QPointer<QWidget> window_;
};

}  // namespace

void KeepOnScreen(QWidget* window) {
    KeepInside(window);
    if (window && window->isVisible()) WhenMapped::of(window);
}

QRect FramedGeometry(const QWidget* window) { return window->geometry().marginsAdded(WindowFrame(window)); }

namespace {

double Area(const QRect& r) { return r.isEmpty() ? 0.0 : double(r.width()) * double(r.height()); }

// The share of `r` that `by` covers.
double Covered(const QRect& r, const QRect& by) { return Area(r) > 0 ? Area(r.intersected(by)) / Area(r) : 0.0; }

}  // namespace

void MoveFrameTo(QWidget* window, QPoint frameTopLeft) {
    const QMargins frame = WindowFrame(window);
    // The window's own rectangle inside the frame (as KeepOnScreen places it).
    window->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window->size()));
    KeepOnScreen(window);
}

void PlaceBeside(QWidget* window, const QWidget* owner, const QList<QRect>& keepSeen, const QList<QRect>& others) {
    const QScreen* screen = owner ? owner->screen() : window->screen();
    if (!screen || !owner) return KeepOnScreen(window);
    const QRect area = screen->availableGeometry();
    const QSize size = FramedGeometry(window).size().boundedTo(area.size());
    const QRect main = FramedGeometry(owner);
    // Edges to lay the window against: the owner's sides, the screen's, the parts kept seen and
    // the other windows'. The owner's right and its top come first: of places alike, the
    // first is taken.
    QList<QRect> beside = {main};
    for (const QRect& r : keepSeen)
        if (r.isValid()) beside << r;
    beside << others;
    QList<int> xs{main.right() + 1, main.left() - size.width(), area.right() + 1 - size.width(), area.left()};
    QList<int> ys{main.top(), area.top(), area.bottom() + 1 - size.height(), main.bottom() + 1, main.top() - size.height()};
    for (const QRect& r : beside) {
        xs << r.right() + 1 << r.left() - size.width();
        ys << r.bottom() + 1 << r.top() - size.height();
    }
    QRect best;
    QList<double> bestSeen;
    double bestOthers = 0;
    for (const int x0 : xs)
        for (const int y0 : ys) {
            const int x = std::clamp(x0, area.left(), area.right() + 1 - size.width());
            const int y = std::clamp(y0, area.top(), area.bottom() + 1 - size.height());
            const QRect r(QPoint(x, y), size);
            QList<double> seen;
            for (const QRect& k : keepSeen) seen << Area(r.intersected(k));
            double covered = Covered(main, r);
            for (const QRect& o : others) covered += Covered(o, r);
            if (best.isNull() || seen < bestSeen || (seen == bestSeen && covered < bestOthers - 1e-9)) {
                best = r;
                bestSeen = seen;
                bestOthers = covered;
            }
        }
    MoveFrameTo(window, best.topLeft());
}

namespace {

class BodyScroller final : public QScrollArea {
public:
    explicit BodyScroller(QWidget* body) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setWidget(body);
    }
    QSize sizeHint() const override { return widget()->sizeHint() + QSize(barWidth(), 0); }
    // A body that shows or hides a part asks for another size: so does the scroll area, and
    // its window lays itself out for it at once, as it would for a body of its own.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == widget() && e->type() == QEvent::LayoutRequest && !isHidden()) {
            updateGeometry();
            QCoreApplication::sendPostedEvents(window(), QEvent::LayoutRequest);
        }
        return QScrollArea::eventFilter(o, e);
    }
    QSize minimumSizeHint() const override {
        const QSize body = widget()->minimumSizeHint();
        return {body.width() + barWidth(), std::min(body.height(), 120)};
    }

private:
    // A body taller than the screen will scroll: the window is wider by the bar than the
    // body, which keeps its width.
    int barWidth() const {
        const QScreen* s = screen();
        const QMargins frame = WindowFrame(window());
        // Less the window's frame and a row of buttons below the body.
        const int room = s ? s->availableGeometry().height() - frame.top() - frame.bottom() - 50 : INT_MAX;
        return widget()->sizeHint().height() > room ? verticalScrollBar()->sizeHint().width() : 0;
    }
};

// A window shown for the first time takes the size its body wants, as far as its screen
// holds it: the toolkit sizes a window that can shrink to two thirds of the screen at most.
// A window that sizes itself (it was resized before) keeps its size. Sized when it is
// shown, unless that was done before (SizeForShowing).
class WholeSize final : public QObject {
public:
    explicit WholeSize(QWidget* window) : QObject(window), window_(window) {}
    void apply() {
        if (!window_->testAttribute(Qt::WA_Resized)) {
            window_->resize(window_->sizeHint());
            KeepOnScreen(window_);
        }
        window_->removeEventFilter(this);
        setParent(nullptr);  // applied once
        deleteLater();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window_ && e->type() == QEvent::Show) apply();
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void ScrollBody(QWidget* window, QLayout* keepBelow) {
    QLayout* layout = window->layout();
    if (!layout) return;
    // The margins the layout has as a window's, kept inside the body.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(margins);
    if (keepBelow) {
        layout->removeItem(keepBelow);
        layout->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);
        keepBelow->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    }
    const int spacing = layout->spacing();
    auto* body = new QWidget;
    body->setObjectName("body");
    body->setLayout(layout);  // takes the layout, and its widgets, from the window
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(spacing);
    outer->addWidget(new BodyScroller(body));
    if (keepBelow) outer->addLayout(keepBelow);
    window->installEventFilter(new WholeSize(window));
}

void SizeForShowing(QWidget* window) {
    window->ensurePolished();
    if (QLayout* l = window->layout()) l->activate();
    // Polished, its parts ask for their sizes anew, each request going up one level of
    // layouts when the requests are handled (a delivery handles those made before it): so
    // many rounds as the window has levels, and the window follows its parts' sizes now.
    for (int level = 0; level < 12; ++level) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QEvent layout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(window, &layout);
    if (auto* whole = Helper<WholeSize>(window)) whole->apply();
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
}

void ShowWherePlaced(QWidget* window, const std::function<void()>& placeAgain) {
    const QRect placed = window->geometry();
    window->show();
    if (WhenMapped* mapped = WhenMapped::of(window)) {
        mapped->placed = placed;
        mapped->placeAgain = placeAgain;
    }
}

}  // namespace velkona::platform
