#pragma once
// The windows that only show information: the about box and the four reference windows
// (standard beams and mode shapes, psi-factors of the chosen annex, ULS load factors,
// moment-shape factors of lateral-torsional buckling). None changes the project; each is
// made once when opened and keeps what it showed then.
#include <QLabel>
#include <QWidget>

#include "ui/session.h"

namespace velkona::platform {
class PictureBox;
}

namespace velkona::ui {

class InfoVelkonaWindow : public QWidget {
    Q_OBJECT
public:
    explicit InfoVelkonaWindow(QWidget* owner = nullptr);
};

// Picks the annex's table when it is made: annexes 0..5 show the table sized to it (the
// window 2 % wider and 8 % higher than the picture); any other annex the bare window.
class InfoPsiWindow : public QWidget {
    Q_OBJECT
public:
    InfoPsiWindow(const Model& m, QWidget* owner = nullptr);
    platform::PictureBox* picture() const { return pic_; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    platform::PictureBox* pic_ = nullptr;
};

class InfoUlsWindow : public QWidget {
    Q_OBJECT
public:
    explicit InfoUlsWindow(QWidget* owner = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class InfoVippingWindow : public QWidget {
    Q_OBJECT
public:
    explicit InfoVippingWindow(QWidget* owner = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    AboutWindow(const Model& m, QWidget* owner = nullptr);

    // The program's version, set by the build.
    static QString versionLine();
    // The mail address of the mail link, set when the build is configured.
    static QString mailAddress();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void openLink(const QString& target);
    void underline(QLabel* label, bool on);

    QString helpStart_;
    QLabel *ab1_ = nullptr, *ab2_ = nullptr, *ab3_ = nullptr, *ab4_ = nullptr, *ab5_ = nullptr,
           *ab6_ = nullptr;
    QWidget* picture5_ = nullptr;
};

}  // namespace velkona::ui
