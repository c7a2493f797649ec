#pragma once
// Helpers for the window tests: readable Qt values in gtest messages, and answering modal
// dialogs from a timer while the code under test waits in their event loop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QPaintEvent>
#include <QRadioButton>
#include <QTest>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join("|").toStdString() << ']';
}
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name(QColor::HexArgb).toStdString(); }
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << 'x' << s.height(); }

namespace testutil {

// The entries of `list` that a user cannot read whole where it stands: a row wider than the
// list's view (read only by scrolling sideways) or lying below its view, as "row: text".
inline QStringList EntriesNotShownWhole(const QListWidget* list) {
    QStringList cut;
    const QRect view = list->viewport()->rect();
    for (int i = 0; i < list->count(); ++i) {
        const QRect r = list->visualItemRect(list->item(i));
        if (!view.contains(r)) cut << QString::number(i) + ": " + list->item(i)->text();
    }
    if (list->horizontalScrollBar()->isVisible()) cut << "(scrolls sideways)";
    return cut;
}

// The pixels of exactly `colour` in `r` of `img` (the whole image without `r`).
inline int PixelsOf(const QImage& img, QColor colour, QRect r = {}) {
    r = r.isNull() ? img.rect() : r.intersected(img.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y).rgb() == colour.rgb()) ++n;
    return n;
}

// Counts the paint events of one widget, and the pixels of the regions they paint.
class Paints : public QObject {
public:
    explicit Paints(QWidget* w) { w->installEventFilter(this); }
    int count = 0;
    qint64 pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        ++count;
        for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) pixels += qint64(r.width()) * r.height();
        return false;
    }
};

// Calls `action` with the first modal widget of type T that becomes active, polling every
// 10 ms (gives up after 5 s so a test cannot hang).
template <class T>
void WhenModal(std::function<void(T*)> action) {
    auto* timer = new QTimer;
    auto* waited = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, action] {
        T* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w && ++*waited < 500) return;
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (w) action(w);
    });
    timer->start(10);
}

// The child of `parent` named `name`; a test failure when there is none.
template <class T = QWidget>
T* Child(const QWidget* parent, const char* name) {
    T* c = parent->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Types `t` into a box as a user does (the focus selects the whole text), then Enter.
inline void TypeEnter(QLineEdit* box, const QString& t) {
    box->setFocus(Qt::MouseFocusReason);
    QTest::qWait(0);
    box->selectAll();
    QTest::keyClicks(box, t);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::qWait(0);
}

// Clicks a button as a user does: check boxes and options on their mark, which sits at the
// left whatever the width, other buttons in the middle.
inline void Click(QAbstractButton* b) {
    const bool marked = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, marked ? QPoint(8, b->height() / 2) : b->rect().center());
    QTest::qWait(0);
}

}  // namespace testutil
