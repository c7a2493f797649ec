#include "ui/dialogs/modal_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "model/display/display.h"
#include "ui/dialogs/stability_pictures.h"

namespace velkona::ui {

namespace {

// Twips to pixels at the 96 pixels per inch the layout was drawn for.
int Px(int twips) { return twips / 15; }

QLabel* Label(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(Px(left), Px(top), Px(width), Px(height));
    // A click on a label closes the window like a click on its background.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

}  // namespace

ModalWindow::ModalWindow(Session& session, QWidget* owner) : QWidget(owner, Qt::Window), session_(session) {
    setWindowTitle("Modal analysis for q-loads (SLS)");
    picture_ = Label(this, "Picture1", 360, 315, 5655, 750);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Each mode under its panel, one step lower than the one before; the mass below, at the left.
    mod1_ = Label(this, "mod1", 405, 1125, 2400, 240);
    mod2_ = Label(this, "mod2", 2295, 1440, 2400, 240);
    mod3_ = Label(this, "mod3", 4140, 1755, 2400, 240);
    massa_ = Label(this, "massa", 405, 1980, 5000, 240);
    setFixedSize(Px(6600), Px(2500));

    // The calculation leaves the frequencies in the model whenever the option is on; the
    // window only shows them.
    session_.addRefresher(this, [this] { refresh(); });
    refresh();
}

void ModalWindow::mousePressEvent(QMouseEvent* e) {
    e->accept();
    close();
}

void ModalWindow::refresh() {
    const Model& m = session_.model();
    const ModalNsDisplay& d = m.display->modalns;
    const int strip = m.analysis.ModalValid ? d.Picture1 : -1;
    if (strip != shownStrip_) {
        picture_->setPixmap(pictures::ModeStrip(strip));
        shownStrip_ = strip;
    }
    // Without frequencies the headline comes first and the reason below it, where the first
    // mode stands otherwise.
    const bool valid = m.analysis.ModalValid;
    massa_->move(Px(405), Px(valid ? 1980 : 1125));
    mod1_->move(Px(405), Px(valid ? 1125 : 1440));
    if (!valid) {
        massa_->setText(kNoFrequencies);
        mod1_->setText(QString::fromStdString(d.massa));  // why, when the engine says so
        mod2_->clear();
        mod3_->clear();
        fitTexts();
        return;
    }
    massa_->setText(QString::fromStdString(d.massa));
    mod1_->setText(QString::fromStdString(d.mod1));
    mod2_->setText(QString::fromStdString(d.mod2));
    mod3_->setText(QString::fromStdString(d.mod3));
    fitTexts();
}

void ModalWindow::fitTexts() {
    // A short period takes more digits ("0.00953s"): each text gets the width it needs, and
    // the window grows to the right when the last mode's text would run past its edge.
    int right = Px(6600);
    for (QLabel* l : {mod1_, mod2_, mod3_, massa_}) {
        const int width = l->fontMetrics().horizontalAdvance(l->text()) + 4;
        l->resize(std::max(l->width(), width), l->height());
        right = std::max(right, l->x() + width + Px(405));
    }
    setFixedSize(right, Px(2500));
}

}  // namespace velkona::ui
