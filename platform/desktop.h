#pragma once
// Services of the desktop: opening a link or a document with the user's default program,
// and the screen's resolution.
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QUrl>
#include <functional>

class QLayout;
class QWidget;

namespace velkona::platform {

// Opens a web address ("https://..."), a mail link ("mailto:...") or a local file with the
// desktop's default program. Returns false when the desktop could not open it; the caller
// reports that.
bool ShellOpen(const QString& target);

using ShellOpenResponder = std::function<bool(const QUrl&)>;

// While it lives, ShellOpen hands what it would open to `responder` and returns its answer
// instead of asking the desktop (tests: a desktop that opens nothing).
class ScopedShellOpenResponder {
public:
    explicit ScopedShellOpenResponder(ShellOpenResponder responder);
    ~ScopedShellOpenResponder();
    ScopedShellOpenResponder(const ScopedShellOpenResponder&) = delete;
    ScopedShellOpenResponder& operator=(const ScopedShellOpenResponder&) = delete;

private:
    ShellOpenResponder previous_;
};

// Logical pixels per inch of the primary screen (96 without a screen).
int LogicalDpiX();
int LogicalDpiY();
// Twips (1/1440 inch) per pixel of the primary screen.
double TwipsPerPixelX();
double TwipsPerPixelY();
// Window sizes and positions given in twips, as pixels of the primary screen.
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);

// The frame that a window manager puts round a top-level window: what the window system
// reports, and never less than a title bar of 30 pixels and a border of 4 on the other
// sides. A window is framed only after it is first shown, and until then the system
// reports no frame at all: a window fitted to the bare screen would lose its bottom edge
// (its buttons) under the screen's edge once the title bar comes.
QMargins WindowFrame(const QWidget* window);

// Places a top-level window, with its frame (WindowFrame), wholly in the available
// area of its screen: first made smaller where it is larger than that area (not below its
// minimum size), then moved in by as little as it takes.
void KeepOnScreen(QWidget* window);

// The rectangle a top-level window takes on the screen with its frame (WindowFrame).
QRect FramedGeometry(const QWidget* window);

// Places a top-level window with the top-left corner of its frame (WindowFrame) at
// `frameTopLeft`, then wholly on the screen (KeepOnScreen).
void MoveFrameTo(QWidget* window, QPoint frameTopLeft);

// Gives a top-level window not shown yet the size that showing it would give it (polished,
// laid out, as large as its body wants where it scrolls it), so that it can be placed before
// it is shown.
void SizeForShowing(QWidget* window);

// Shows a hidden top-level window where it was placed, and keeps it there. A window manager
// places a newly mapped window by its own rules unless the window comes with its place:
// moved only after it is shown, a window stands where the window manager put it in some
// starts and where the program put it in others. Placed before it is shown, the window's
// place goes with it. Once it is mapped, a window that stands elsewhere or has grown on
// showing is placed again, by `placeAgain` where given, else where it was; and kept whole on
// the screen with the frame it really has.
void ShowWherePlaced(QWidget* window, const std::function<void()>& placeAgain = {});

// Places a top-level window for the first time where the user still sees what it is
// opened for: beside `owner` where the screen has room, otherwise against the side of the
// screen with the most room, always wholly on the screen (KeepOnScreen). Of the places that
// give, it takes the one that covers least of the first rectangle of `keepSeen` (parts of the
// program's windows, global coordinates, the most important first), of those the one that
// covers least of the second, and so on; then least of the owner and of the frames in `others`
// (the program's other open windows) together, each counted as the share of it covered.
void PlaceBeside(QWidget* window, const QWidget* owner, const QList<QRect>& keepSeen, const QList<QRect>& others);

// Moves what the layout of `window` holds into a scroll area that fills the window: as large
// as the body wants, so that a window whose screen has room looks as it did, and scrolling
// when the window is made smaller than that (a window taller than a small screen).
// `keepBelow`, one of the layout's own rows (the OK button's), stays under the scroll area
// where it is always seen.
void ScrollBody(QWidget* window, QLayout* keepBelow = nullptr);

}  // namespace velkona::platform
