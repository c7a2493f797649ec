#pragma once
// The windows that only show information: the about box and the four reference windows
// (standard beams and mode shapes, psi-factors of the chosen annex, ULS load factors,
// moment-shape factors of lateral-torsional buckling). None changes the project; the psi
// window follows the annex chosen while it is open, the others show fixed tables.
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

// Shows the table of the project's annex, and the new annex's when it changes while the
// window is open: annexes 0..5 show the table sized to it (the window 2 % wider and 8 %
// higher than the picture); any other annex the bare window.
class InfoPsiWindow : public QWidget {
    Q_OBJECT
public:
    InfoPsiWindow(Session& session, QWidget* owner = nullptr);
    platform::PictureBox* picture() const { return pic_; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void showAnnex();

    Session& session_;
    platform::PictureBox* pic_ = nullptr;
    int16_t annex_ = -1;  // the annex whose table is shown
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
