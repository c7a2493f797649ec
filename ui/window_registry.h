#pragma once
// The windows that the main window opens: one instance per kind, created on first use from
// the factory defined for the kind, shown modeless with the main window as owner, brought to
// the front when already open, and unloaded when closed (the next use creates it anew).
// A window opens where the user still sees the owner's part kept seen (the main window's input
// panel) and the program's other open windows, as far as the screen allows
// (platform::PlaceBeside); opened again in the run, it opens where it was last. A kind defined
// with a place of its own (centred on the screen, by the main window, over its input panel)
// opens there each time it is created, moved whole onto the screen where that place leaves it.
#include <QHash>
#include <QList>
#include <QRect>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace velkona::ui {

class WindowRegistry : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*(QWidget* owner)>;

    // What a kind's own place is reckoned from, all in global coordinates: the screen's full
    // rectangle and the part of it that windows may take, the owner's and the part kept seen's
    // rectangles (the owner's with its frame), and the window's size with its frame.
    struct PlaceInputs {
        QRect screen;
        QRect available;
        QRect owner;
        QRect kept;
        QSize size;
    };
    // A kind's own place: the top-left corner of the window's frame.
    using Placement = std::function<QPoint(const PlaceInputs&)>;

    explicit WindowRegistry(QWidget* owner);

    // The part of the owner that the windows leave seen where they can.
    void keepSeen(QWidget* part) { keepSeen_ = part; }

    // Defines how a kind of window is made ("Loading", "setup", "p01", ...), and where it opens
    // when it has a place of its own.
    void define(const QString& kind, Factory make, Placement at = {});
    bool defined(const QString& kind) const { return factories_.contains(kind); }
    // Every kind defined, in no particular order.
    QStringList kinds() const { return factories_.keys(); }

    // Shows the window of `kind`, creating it when it is not loaded; nullptr for a kind
    // without a factory. `informs`, controls of the window that opens it (the boxes that a
    // window of information explains), are left in sight before everything else: a window
    // that would cover them, where it was or where it stands open, is placed anew.
    QWidget* show(const QString& kind, const QList<const QWidget*>& informs = {});
    // The loaded window of `kind`, or nullptr.
    QWidget* find(const QString& kind) const;
    // Unloads the window of `kind` when it is loaded.
    void close(const QString& kind);
    // Unloads every profile dialog ("p" followed by the type code).
    void closeProfileDialogs();

    // Profile dialog name of a type code: "p" and the code with at least two digits.
    static QString profileDialogName(int code);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void place(const QString& kind, QWidget* w, const QRect& informs);
    void placeBeside(QWidget* w, const QRect& informs);

    QWidget* owner_;
    QPointer<QWidget> keepSeen_;
    // Where each kind of window was when it was last hidden (its own rectangle's corner).
    QHash<QString, QPoint> places_;
    QHash<QString, Factory> factories_;
    QHash<QString, Placement> placements_;
    QHash<QString, QPointer<QWidget>> open_;
};

// Runs `action` when `window` becomes the active window coming from another window of the
// program (not on returning from another application, nor when a message box or a file
// dialog closes), never while it is already running.
void OnActivatedWithinProgram(QWidget* window, std::function<void()> action);

}  // namespace velkona::ui
