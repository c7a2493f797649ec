/*
 * Sets whether the member's end posts are rigid and whether the web has intermediate stiffeners
 * with a spacing a, and shows two capacity texts from the display model. The constructor builds
 * three frames and OK, and wires each control to write the model through session_.change. The
 * session calls refresh after every change, so the options, the visibility of the spacing row and
 * the texts always follow the model. The spacing box commits through fields_ with a field built
 * fresh on each commit. EndSupportInfo is a separate window showing one picture, and any click
 * closes it.
 */
#include "ui/dialogs/endstiff_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/display/display.h"
#include "model/vbformat.h"
#include "platform/controls.h"
#include "platform/input_box.h"
#include "ui/dialogs/stability_pictures.h"
#include "ui/limited_field.h"

namespace velkona::ui {

namespace {

// Sets the object name and returns the same pointer, so a widget can be created and named in one
// expression.
template <class T>
T* Named(T* w, const char* name) {
    w->setObjectName(name);
    return w;
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

EndstiffDialog::EndstiffDialog(Session& session, WindowRegistry& windows, QWidget* owner)
    : QWidget(owner, Qt::Window), session_(session), fields_(session) {
    setWindowTitle("End Supports/Web stiffener");
    auto* column = new QVBoxLayout(this);

    auto* frame1 = Named(new platform::Frame("End Support (EN 1993-1-5, ch 5.3)"), "Frame1");
    auto* f1 = new QGridLayout(frame1);
    oendstiff0_ = Named(new platform::OptionButton("Non-rigid end post"), "oendstiff0");
    oendstiff1_ = Named(new platform::OptionButton("Rigid end post"), "oendstiff1");
    oendstiff1_->setToolTip("Minimum two webstiffeners at the support");
    auto* help = Named(new platform::CommandButton, "Picture");
    help->setIcon(QIcon(pictures::Spectacles()));
    help->setIconSize(pictures::Spectacles().size());
    f1->addWidget(oendstiff0_, 0, 0);
    f1->addWidget(oendstiff1_, 1, 0);
    f1->addWidget(help, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    column->addWidget(frame1);

    auto* frame2 = Named(new platform::Frame("Vertical web stiffener "), "Frame2");
    auto* f2 = new QHBoxLayout(frame2);
    cwebstiff0_ = Named(new platform::PictureOptionButton, "cwebstiff0");
    cwebstiff1_ = Named(new platform::PictureOptionButton, "cwebstiff1");
    for (auto* b : {cwebstiff0_, cwebstiff1_}) {
        const QPixmap pm = pictures::Web(b == cwebstiff1_);
        b->setIcon(QIcon(pm));
        b->setIconSize(pm.size());
        f2->addWidget(b);
    }
    webA_ = Named(new QLabel("a ="), "web_a");
    iweba_ = Named(new platform::InputBox, "iweba");
    iweba_->setFixedWidth(64);
    iweba_->setAlignment(Qt::AlignRight);
    webamm_ = Named(new QLabel("mm"), "webamm");
    // refresh hides these three when there are no stiffeners; keeping their size while hidden
    // stops the frame from resizing at each toggle.
    for (QWidget* c : {static_cast<QWidget*>(webA_), static_cast<QWidget*>(iweba_), static_cast<QWidget*>(webamm_)}) {
        QSizePolicy keep = c->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        c->setSizePolicy(keep);
        f2->addWidget(c);
    }
    f2->addStretch();
    column->addWidget(frame2);

    // Two blanks before the parenthesis, as the frame has always been captioned.
    auto* frame3 = Named(new platform::Frame("Capacity  (EN 1993-1-5, ch 5.2-5.4)"), "Frame3");
    auto* f3 = new QVBoxLayout(frame3);
    ovrzd_ = Named(new QLabel, "ovrzd");
    ovbrzd_ = Named(new QLabel, "ovbrzd");
    f3->addWidget(ovrzd_);
    f3->addWidget(ovbrzd_);
    column->addWidget(frame3);

    auto* ok = Named(new platform::CommandButton("OK"), "Command1");
    column->addWidget(ok, 0, Qt::AlignHCenter);

    oendstiff0_->setClickHandler([this] { session_.change([](Model& m) { m.member.EndPostRigid = 0; }); });
    oendstiff1_->setClickHandler([this] { session_.change([](Model& m) { m.member.EndPostRigid = 1; }); });
    // Without stiffeners the spacing becomes the member length times 1000, to match the box's "mm"
    // unit: a length of 6.0 stores 6000.
    cwebstiff0_->setClickHandler([this] {
        session_.change([](Model& m) {
            m.member.WebStiffeners = 0;
            m.member.StiffenerSpacing = static_cast<float>(double(m.member.MemberLength) * 1000.0);
        });
    });
    // Choosing stiffeners also sets the rigid end post in the same change, then puts the focus in
    // the spacing box.
    cwebstiff1_->setClickHandler([this] {
        // Intermediate stiffeners need a rigid end post to anchor the tension field.
        session_.change([](Model& m) {
            m.member.EndPostRigid = 1;
            m.member.WebStiffeners = 1;
        });
        platform::MoveFocusTo(iweba_);
    });
    help->setClickHandler([&windows] { windows.show("infoendsupport"); });
    ok->setClickHandler([this] { close(); });
    iweba_->setSelectOnFocus(true);
    // The field is built anew at each commit, so its upper limit follows the member length at the
    // time of typing.
    iweba_->setLostFocusHandler([this] { return fields_.commit(spacingField()); });
    iweba_->setEnterTarget(cwebstiff1_);

    // Registered before the first refresh, so every later model change repaints this window.
    session_.addRefresher(this, [this] { refresh(); });
    refresh();
    adjustSize();
}

// The product is taken in double and narrowed to float exactly as the "no stiffeners" handler
// does. The spacing that handler stores therefore equals this maximum and passes the check.
NumberField EndstiffDialog::spacingField() const {
    NumberField f = LimitedField(iweba_, "#0", FieldType::Single, input_limits::kStiffenerSpacing);
    // The member length, the product in single precision, both limits included.
    f.max = static_cast<float>(double(session_.model().member.MemberLength) * 1000.0);
    f.get = [](const Model& m) { return double(m.member.StiffenerSpacing); };
    f.set = [](Model& m, double v) { m.member.StiffenerSpacing = static_cast<float>(v); };
    return f;
}

void EndstiffDialog::refresh() {
    const Model& m = session_.model();
    const EndstiffDisplay& d = m.display->endstiff;
    const MemberSettings& s = m.member;
    {
        // Blocks the buttons' signals while their state is set from the model, so showing a value
        // is not taken as a new choice.
        const QSignalBlocker q0(oendstiff0_), q1(oendstiff1_), q2(cwebstiff0_), q3(cwebstiff1_);
        (s.EndPostRigid != 0 ? oendstiff1_ : oendstiff0_)->setValue(true);
        (s.WebStiffeners != 0 ? cwebstiff1_ : cwebstiff0_)->setValue(true);
    }
    // A non-empty display text for the spacing takes precedence over the formatted stored value.
    const bool stiffened = s.WebStiffeners != 0;
    webA_->setVisible(stiffened);
    iweba_->setVisible(stiffened);
    webamm_->setVisible(stiffened);
    // A box with the focus may hold a refused text being corrected.
    if (!iweba_->hasFocus()) iweba_->setText(Text(d.iweba.empty() ? vb::Format(s.StiffenerSpacing, "#0") : d.iweba));
    ovrzd_->setText(Text(d.ovrzd));
    ovbrzd_->setText(Text(d.ovbrzd));
}


EndSupportInfo::EndSupportInfo(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle("End Support");
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel;
    picture->setPixmap(pictures::EndSupportHelp());
    // The picture lets mouse presses through to the window, where mousePressEvent closes it.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(picture);
}

// Accepts the press and closes, whatever button was used.
void EndSupportInfo::mousePressEvent(QMouseEvent* e) {
    e->accept();
    close();
}

}  // namespace velkona::ui
