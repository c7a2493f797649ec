#pragma once
// Helpers for the window tests: readable Qt values in gtest messages, and answering modal
// dialogs from a timer while the code under test waits in their event loop.
#include <QApplication>
#include <QColor>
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

namespace testutil {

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

}  // namespace testutil
