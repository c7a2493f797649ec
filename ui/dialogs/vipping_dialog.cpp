#include "ui/dialogs/vipping_dialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "design/input_panel.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "model/profile_type_table.h"
#include "model/vbformat.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/input_box.h"
#include "ui/dialogs/stability_pictures.h"
#include "ui/limited_field.h"

namespace velkona::ui {

namespace {

template <class T>
T* Named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

// The length frame's width, 5085 twips at 96 pixels per inch.
constexpr int kFrame2Width = 339;

platform::CommandButton* HelpButton(const char* name) {
    auto* b = Named(new platform::CommandButton, name);
    const QPixmap pm = pictures::Spectacles();
    b->setIcon(QIcon(pm));
    b->setIconSize(pm.size());
    return b;
}

// Marks the button of `option` (1..4) in a group of picture options, or none.
void Mark(const std::array<platform::PictureOptionButton*, 5>& group, int option) {
    for (int n = 1; n <= 4; ++n) {
        const QSignalBlocker quiet(group[n]);
        group[n]->setAutoExclusive(false);
        group[n]->setChecked(n == option);
        group[n]->setAutoExclusive(true);
    }
}

// Whether moment factors enter the section's Mcr: where none does (a stiffened plate) the
// window shows no C1, C2, C3 and offers none to type.
bool TakesMomentFactors(const Model& m) { return velkona::TakesMomentFactors(TypeRules(m.profile.ProfileType).mcr); }

// Whether the hand-typed factors are offered: a loaded member without restraints whose Mcr
// takes them.
bool OffersTypedFactors(const Model& m) {
    return LtbTakesLoadShape(m.loads, m.member) && m.member.LateralRestraintCount == 0 && TakesMomentFactors(m);
}

}  // namespace

VippingDialog::VippingDialog(Session& session, WindowRegistry& windows, QWidget* owner)
    : QWidget(owner, Qt::Window), session_(session), windows_(windows), fields_(session) {
    setWindowTitle("Lateral Torsional Buckling parameters");
    build();
    addFields();
    session_.addRefresher(this, [this] { refresh(); });
    OnActivatedWithinProgram(this, [this] { activate(); });
    refresh();
    activate();
}

void VippingDialog::build() {
    auto* window = new QVBoxLayout(this);
    window->setSizeConstraint(QLayout::SetNoConstraint);  // the height follows the frames shown (fitHeight)
    window->setContentsMargins(6, 6, 6, 6);
    auto* outer = new QHBoxLayout;
    window->addLayout(outer);
    content_ = new QWidget;
    content_->setFixedWidth(kFrame2Width);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(content_, 0, Qt::AlignTop);
    outer->addStretch();

    // 1. Length.
    frame2_ = Named(new platform::Frame("Lateral torsional buckling length"), "Frame2");
    auto* f2 = new QGridLayout(frame2_);
    auto* lengths = new QHBoxLayout;
    for (int n = 1; n <= 4; ++n) {
        latbuckl_[n] = Named(new platform::PictureOptionButton, QString("latbuckl%1").arg(n));
        const QPixmap pm = pictures::LtbLength(n);
        latbuckl_[n]->setIcon(QIcon(pm));
        latbuckl_[n]->setIconSize(pm.size());
        lengths->addWidget(latbuckl_[n]);
    }
    lengths->addStretch();
    auto* command2 = HelpButton("Command2");
    lengths->addWidget(command2, 0, Qt::AlignTop);
    f2->addLayout(lengths, 0, 0);
    label0_ = Named(new QLabel, "Label0");
    label0_->setWordWrap(true);
    f2->addWidget(label0_, 1, 0);
    column->addWidget(frame2_);

    // 2. Restraints.
    auto* frame3 = Named(new platform::Frame("Lateral restraint points along compression flange"), "Frame3");
    auto* f3 = new QHBoxLayout(frame3);
    cbo_ = Named(new platform::ComboBox, "cbo");
    auto* command1 = HelpButton("Command1");
    f3->addWidget(cbo_);
    f3->addStretch();
    f3->addWidget(command1);
    column->addWidget(frame3);

    // 3. Load level.
    frameLoadlevel_ = Named(new platform::Frame("Loadlevel"), "Frame_loadlevel");
    auto* fl = new QGridLayout(frameLoadlevel_);
    auto* levels = new QHBoxLayout;
    for (int n = 1; n <= 4; ++n) {
        loadl_[n] = Named(new platform::PictureOptionButton, QString("loadl%1").arg(n));
        levels->addWidget(loadl_[n]);
    }
    levels->addStretch();
    fl->addLayout(levels, 0, 0);
    picZa_ = Named(new QWidget, "pic_za");
    auto* za = new QGridLayout(picZa_);
    za->setContentsMargins(0, 0, 0, 0);
    iza_ = Named(new platform::InputBox, "iza");
    iza_->setFixedWidth(56);
    iza_->setAlignment(Qt::AlignRight);
    za->addWidget(new QLabel("Za ="), 0, 0);
    za->addWidget(iza_, 0, 1);
    za->addWidget(new QLabel("mm"), 0, 2);
    za->addWidget(new QLabel("Za = distance from CoG"), 1, 0, 1, 4);
    za->setColumnStretch(3, 1);
    fl->addWidget(picZa_, 1, 0);
    label1_ = Named(new QLabel, "Label1");
    label1_->setWordWrap(true);
    fl->addWidget(label1_, 2, 0);
    column->addWidget(frameLoadlevel_);

    // 4. Resistance and moment factors.
    frmbd_ = Named(new platform::Frame("Lateral torsional bending/buckling capacity "), "frmbd");
    auto* fm = new QGridLayout(frmbd_);
    fm->addWidget(new QLabel("Md,Rb ="), 0, 0);
    ombrd_ = Named(new QLabel, "ombrd");
    fm->addWidget(ombrd_, 0, 1, 1, 2);
    beampart_ = Named(new QLabel, "beampart");
    fm->addWidget(beampart_, 1, 0, 1, 3);
    const char* cNames[] = {"C1 =", "C2 =", "C3 ="};
    platform::InputBox** boxes[] = {&ic1_, &ic2_, &ic3_};
    for (int i = 0; i < 3; ++i) {
        fm->addWidget(Named(new QLabel(cNames[i]), QString("c%1label").arg(i + 1)), 2 + i, 0);
        *boxes[i] = Named(new platform::InputBox, QString("ic%1").arg(i + 1));
        (*boxes[i])->setFixedWidth(56);
        (*boxes[i])->setAlignment(Qt::AlignRight);
        fm->addWidget(*boxes[i], 2 + i, 1);
    }
    framec_ = Named(new QWidget, "framec");
    auto* fc = new QGridLayout(framec_);
    fc->setContentsMargins(0, 0, 0, 0);
    cfactor_ = Named(new platform::CheckBox("Manual input of C-factors"), "Cfactor");
    c1factor_ = Named(new platform::CheckBox("Alternative calculation of C1"), "C1factor");
    c1factor_->setToolTip("Alternative calculation of C1 for the elastic critical moment (EN 1993-1-1)");
    auto* command3 = HelpButton("Command3");
    fc->addWidget(cfactor_, 0, 0);
    fc->addWidget(c1factor_, 1, 0);
    fc->addWidget(command3, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    auto* note = new QLabel("Only valid for loaded member and no restraints");
    note->setWordWrap(true);
    fc->addWidget(note, 2, 0, 1, 2);
    fm->addWidget(framec_, 5, 0, 1, 3);
    // What the load level does to Mcr: where the load acts, which way, destabilising or not.
    loadeffect_ = Named(new QLabel, "loadeffect");
    loadeffect_->setWordWrap(true);
    loadeffect_->hide();
    fm->addWidget(loadeffect_, 6, 0, 1, 3);
    // Why the governing Mcr is not the closed form with the C1 above, when it is not.
    mcrbasis_ = Named(new QLabel, "mcrbasis");
    mcrbasis_->setWordWrap(true);
    mcrbasis_->hide();
    fm->addWidget(mcrbasis_, 7, 0, 1, 3);
    fm->setColumnStretch(2, 1);
    column->addWidget(frmbd_);

    // 5. Curve method.
    auto* frLateralCase =
        Named(new platform::Frame("Lateral torsional buckling curves (ref ch 6.3.2.2/6.3.2.3)"), "frLateralCase");
    frLateralCase->setToolTip(" Valid for Double Symmetric Profiles ");
    auto* fcv = new QVBoxLayout(frLateralCase);
    curve2_ = Named(new platform::OptionButton("General Case (conservative, ch 6.3.2.2)"), "Curve2");
    curve2_->setToolTip(" Deeper slender beams ");
    curve3_ = Named(new platform::OptionButton("Rolled or welded I-sections (ch 6.3.2.3)"), "Curve3");
    fcv->addWidget(curve2_);
    fcv->addWidget(curve3_);
    column->addWidget(frLateralCase);

    // 6. OK, centred under the frames; a screen lower than the frames scrolls them, OK stays
    // below them.
    auto* ok = Named(new platform::CommandButton("OK"), "ok");
    auto* okPlace = new QWidget;
    okPlace->setFixedWidth(kFrame2Width);
    auto* okCentre = new QHBoxLayout(okPlace);
    okCentre->setContentsMargins(0, 0, 0, 0);
    okCentre->addWidget(ok, 0, Qt::AlignHCenter);
    auto* okRow = new QHBoxLayout;
    okRow->addWidget(okPlace);
    okRow->addStretch();
    window->addLayout(okRow);
    platform::ScrollBody(this, okRow);

    // 7. The help pictures, outside the layout, to the right of the frames when shown.
    picvipping_ = Named(new QLabel(this), "picvipping");
    picvipping_->setPixmap(pictures::LtbLengthHelp());
    piclateralrestraint_ = Named(new QLabel(this), "piclateralrestraint");
    piclateralrestraint_->setPixmap(pictures::LateralRestraintHelp());
    for (QLabel* p : {picvipping_, piclateralrestraint_}) {
        p->setFixedSize(p->pixmap().size());
        p->installEventFilter(this);
        p->hide();
    }

    // Handlers.
    for (int n = 1; n <= 4; ++n) {
        latbuckl_[n]->setClickHandler([this, n] {
            session_.change([n](Model& m) {
                m.member.LtbLengthOption = static_cast<int16_t>(n);
                m.member.LtbLengthFactor = input_limits::kLtbOptionFactors[static_cast<size_t>(n)];
            });
        });
        loadl_[n]->setClickHandler([this, n] {
            picZa_->setVisible(n == 4);
            session_.change([n](Model& m) { m.member.LoadLevel = static_cast<int16_t>(n); });
            if (n == 4) platform::MoveFocusTo(iza_);
        });
    }
    cbo_->setClickHandler([this] {
        const int i = cbo_->listIndex();
        if (i < 0) return;
        session_.change([i](Model& m) { m.member.LateralRestraintCount = static_cast<int16_t>(i); });
        restraintFrames();
    });
    curve2_->setClickHandler([this] { session_.change([](Model& m) { m.member.LtbMethod = 2; }); });
    curve3_->setClickHandler([this] { session_.change([](Model& m) { m.member.LtbMethod = 3; }); });
    cfactor_->setClickHandler([this] { manualFactorsClicked(); });
    c1factor_->setClickHandler([this] {
        const bool on = c1factor_->value() == 1;
        session_.change([on](Model& m) { m.member.AltC1 = on; });
    });
    command1->setClickHandler([this] { showHelp(piclateralrestraint_); });
    command2->setClickHandler([this] { showHelp(picvipping_); });
    command3->setClickHandler([this] {
        picvipping_->hide();
        piclateralrestraint_->hide();
        windows_.show("InfoVipping");
    });
    ok->setClickHandler([this] { close(); });
}

void VippingDialog::addFields() {
    NumberField za;
    za.box = iza_;
    za.format = "#00";  // every number is taken, negative ones too
    za.get = [](const Model& m) { return m.member.Za; };
    za.set = [](Model& m, double v) { m.member.Za = static_cast<float>(v); };
    za.enter = [this] { return static_cast<QWidget*>(loadl_[4]); };
    fields_.add(za);

    struct Factor {
        platform::InputBox* box;
        const input_limits::Range& range;
        double MemberSettings::*field;
        std::function<QWidget*()> enter;
    };
    const Factor factors[] = {
        {ic1_, input_limits::kManualC1, &MemberSettings::ManualC1, [this] { return static_cast<QWidget*>(ic2_); }},
        {ic2_, input_limits::kManualC2, &MemberSettings::ManualC2,
         [this]() -> QWidget* { return singleSymmetric() ? ic3_ : ic1_; }},
        {ic3_, input_limits::kManualC3, &MemberSettings::ManualC3, [this] { return static_cast<QWidget*>(ic1_); }},
    };
    for (const Factor& c : factors) {
        NumberField f = LimitedField(c.box, "#0.000", FieldType::Single, c.range);
        f.get = [field = c.field](const Model& m) { return m.member.*field; };
        f.set = [field = c.field](Model& m, double v) { m.member.*field = static_cast<float>(v); };
        f.enter = c.enter;
        fields_.add(f);
    }
}

bool VippingDialog::singleSymmetric() const { return session_.model().profile.ProfileType == kWeldedISingleSym; }

void VippingDialog::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    activate();
}

void VippingDialog::activate() {
    const Model& m = session_.model();
    const MemberSettings& s = m.member;
    const int16_t type = m.profile.ProfileType;

    // 1, 2: the base width from the length frame; no help picture.
    picvipping_->hide();
    piclateralrestraint_->hide();
    baseWidth_ = static_cast<int>(std::lround(1.04 * kFrame2Width));
    adjustSize();
    resize(baseWidth_, height());
    fitHeight();  // as high as the frames, as far as the screen holds it

    // 3, 4: the length options (refresh).

    // 5: load-level pictures of the section (an I, the single-symmetric I, a channel), their
    // arrows the way the last calculation's load acted.
    for (int16_t n = 1; n <= 4; ++n) loadl_[n]->setPicture(QString::fromStdString(velkonabas::LoadLevelPicture(m, n)));

    // 6: channels, the flat bar and the plates with a stiffener take the general case only:
    // shown marked, while the user's method stays stored for another section.
    const bool generalOnly = TypeRules(type).traits.generalCaseLtbOnly;
    curve3_->setEnabled(!generalOnly);
    {
        const QSignalBlocker q2(curve2_), q3(curve3_);
        (generalOnly || s.LtbMethod == 2 ? curve2_ : curve3_)->setValue(true);
    }

    // 7: exactly the seven entries, however often the window is activated.
    {
        const QSignalBlocker quiet(cbo_);
        cbo_->clearEntries();
        for (int i = 0; i <= 6; ++i) cbo_->addEntry(QString::number(i));
        cbo_->setListIndex(s.LateralRestraintCount);
    }

    // 8, 9: load level only for a loaded member without restraints.
    picZa_->setVisible(s.LoadLevel == 4);
    const bool loadShape = LtbTakesLoadShape(m.loads, s);
    const bool levels = type != kGeneral && s.LateralRestraintCount == 0 && loadShape;
    frameLoadlevel_->setVisible(levels);
    if (levels) Mark(loadl_, s.LoadLevel);

    // 10.
    label1_->setText("This has only influence if you have loading on the beam and that"
                     " lateral restraint points = 0 (C2-factor)");
    label0_->setText("k-factor is related to member length or the  length between restraint points ");

    // 11: hand-typed factors for a loaded member without restraints.
    framec_->hide();
    ic1_->setEnabled(false);
    ic2_->setEnabled(false);
    ic3_->setEnabled(false);
    if (OffersTypedFactors(m)) {
        framec_->show();
        const QSignalBlocker q1(c1factor_), q2(cfactor_);
        c1factor_->setValue(s.AltC1 ? 1 : 0);
        cfactor_->setValue(s.ManualCFactors ? 1 : 0);
        if (s.ManualCFactors) {
            ic1_->setEnabled(true);
            ic2_->setEnabled(true);
            ic3_->setEnabled(type == kWeldedISingleSym);
        }
    }
}

void VippingDialog::fitHeight() {
    // As high as the frames shown: the load level and the hand-typed factors come and go.
    // The content stands at the top in the height it asks for at its width.
    QLayout* l = layout();
    if (!l || fitting_) return;
    const QScopedValueRollback hold(fitting_, true);
    // The frames' own layouts first: a request of theirs still queued would leave their old
    // sizes in the hints read here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Each frame shown as high as it asks at the content's width, one under the other. The
    // column's and the window's own hints are not read: they follow the frames only once
    // their requests have gone up the window, and a window sized by hints not yet followed
    // keeps the height of frames since hidden as a blank band above OK, or is shown at one
    // height and grows at once.
    auto* column = static_cast<QBoxLayout*>(content_->layout());
    int frames = 0, shown = 0;
    for (int i = 0; i < column->count(); ++i) {
        const QWidget* f = column->itemAt(i)->widget();
        if (!f || f->isHidden()) continue;
        frames += f->hasHeightForWidth() ? f->heightForWidth(kFrame2Width) : f->sizeHint().height();
        ++shown;
    }
    frames += column->spacing() * std::max(0, shown - 1);
    // With the margins round the frames and the OK row below them.
    const QMargins body = content_->parentWidget()->layout()->contentsMargins(), outer = l->contentsMargins();
    int h = body.top() + frames + body.bottom() + outer.top() + outer.bottom();
    for (int i = 1; i < l->count(); ++i) h += l->spacing() + l->itemAt(i)->sizeHint().height();
    // No higher than the screen holds with the window's frame: the frames then scroll, and
    // the window is wider by the scroll bar (known here before the scroll area's hints are).
    int least = l->totalMinimumSize().width();
    if (const QScreen* s = screen()) {
        const QMargins frame = platform::WindowFrame(this);
        const int room = s->availableGeometry().height() - frame.top() - frame.bottom();
        const auto* scroller = qobject_cast<const QScrollArea*>(l->itemAt(0)->widget());
        if (h > room && scroller)
            least = std::max(least, body.left() + kFrame2Width + body.right() + outer.left() + outer.right() +
                                        scroller->verticalScrollBar()->sizeHint().width());
        h = std::min(h, room);
    }
    const int before = height();
    setMinimumSize(least, h);  // grows the window to h at once
    if (h != height()) resize(width(), h);
    if (height() != before && isVisible()) platform::KeepOnScreen(this);  // grown near the screen's bottom: moved up
}

bool VippingDialog::event(QEvent* e) {
    const bool done = QWidget::event(e);
    if (e->type() == QEvent::LayoutRequest) fitHeight();  // once the layouts know what they hold
    return done;
}

void VippingDialog::restraintFrames() {
    const Model& m = session_.model();
    const MemberSettings& s = m.member;
    // As on activation: a member of end forces (not a cantilever) has no load to place.
    if (s.LateralRestraintCount != 0 || !LtbTakesLoadShape(m.loads, s)) {
        frameLoadlevel_->hide();
        framec_->hide();
        ic1_->setEnabled(false);
        ic2_->setEnabled(false);
        ic3_->setEnabled(false);
        return;
    }
    frameLoadlevel_->show();
    framec_->setVisible(TakesMomentFactors(m));
    const QSignalBlocker quiet(cfactor_);
    cfactor_->setValue(s.ManualCFactors ? 1 : 0);
    ic1_->setEnabled(s.ManualCFactors);
    ic2_->setEnabled(s.ManualCFactors);
    ic3_->setEnabled(s.ManualCFactors && singleSymmetric());
}

void VippingDialog::manualFactorsClicked() {
    if (cfactor_->value() != 1) {
        ic1_->setEnabled(false);
        ic2_->setEnabled(false);
        ic3_->setEnabled(false);
        session_.change([](Model& m) { m.member.ManualCFactors = false; });
        return;
    }
    // The factors of the last calculation become the starting values, so the results stay
    // as they are; after a calculation without LTB (C1 = 0) the factors of a uniform moment.
    session_.change(
        [](Model& m) {
            auto& s = m.member;
            s.ManualCFactors = true;
            const auto& d = m.design;
            const bool computed = d.C1 != 0;
            s.ManualC1 = computed ? static_cast<float>(d.C1) : 1.0f;
            s.ManualC2 = computed ? static_cast<float>(d.C2) : 0.0f;
            s.ManualC3 = computed ? d.C3 : 0.0f;
        },
        After::Nothing);
    const bool loads = LtbTakesLoadShape(session_.model().loads, session_.model().member);
    ic1_->setEnabled(true);
    if (loads) ic2_->setEnabled(true);
    ic3_->setEnabled(singleSymmetric());
    for (auto* box : {ic1_, ic2_, ic3_}) {
        const NumberField* f = fields_.find(box);
        box->setText(Text(vb::Format(f->get(session_.model()), f->format)));
    }
    if (loads) platform::MoveFocusTo(ic1_);
}

void VippingDialog::refresh() {
    const Model& m = session_.model();
    const VippingDisplay& d = m.display->vipping;
    // A cantilever has k = 2.0 and 1.0 only, and no alternative C1; the options follow a
    // support chosen while the window is open. A factor that no shown option gives (a project
    // file can hold any) marks none, so that a click on any option mends it.
    const MemberSettings& s = m.member;
    for (int n = 1; n <= 4; ++n) latbuckl_[n]->setVisible(input_limits::OffersLtbOption(s.SupportCase, n));
    c1factor_->setEnabled(s.SupportCase != 4);
    const int option = s.LtbLengthOption;
    const bool given = input_limits::OffersLtbOption(s.SupportCase, option) &&
                       (s.LtbCheckOn == 0 ||
                        s.LtbLengthFactor == input_limits::kLtbOptionFactors[static_cast<size_t>(option)]);
    Mark(latbuckl_, given ? option : 0);
    // The restraints the calculation took, however they were changed while the window was open.
    if (cbo_->listIndex() != s.LateralRestraintCount) {
        const QSignalBlocker quiet(cbo_);
        cbo_->setListIndex(s.LateralRestraintCount);
    }
    ombrd_->setText(Text(d.ombrd));
    beampart_->setVisible(d.beampartVisible);
    beampart_->setText(Text(d.beampart));
    mcrbasis_->setText(Text(d.mcrbasis));
    mcrbasis_->setVisible(!d.mcrbasis.empty());
    // The text starts in lower case for the lines of the sheet and More Results.
    QString effect = Text(d.loadeffect);
    if (!effect.isEmpty()) effect = "Load level: " + effect;
    loadeffect_->setText(effect);
    loadeffect_->setVisible(!effect.isEmpty());
    // The factors used by the last calculation; without one that computed LTB the typed
    // factors while they are on, else nothing. A box being edited keeps its text.
    const std::pair<platform::InputBox*, const std::string*> shown[] = {{ic1_, &d.ic1}, {ic2_, &d.ic2}, {ic3_, &d.ic3}};
    const bool factors = TakesMomentFactors(m);
    for (int i = 0; i < 3; ++i) findChild<QLabel*>(QString("c%1label").arg(i + 1))->setVisible(factors);
    if (!factors) framec_->hide();
    else if (OffersTypedFactors(m)) framec_->show();
    for (const auto& [box, text] : shown) {
        box->setVisible(factors);
        if (box->hasFocus()) continue;
        const NumberField* typed = fields_.find(box);
        if (!text->empty()) box->setText(Text(*text));
        else if (m.member.ManualCFactors) box->setText(Text(vb::Format(typed->get(m), typed->format)));
        else box->clear();
    }
    if (!iza_->hasFocus()) iza_->setText(Text(d.iza.empty() ? vb::Format(m.member.Za, "#00") : d.iza));
}

void VippingDialog::showHelp(QLabel* picture) {
    const int w = picture->width();
    if (picture == piclateralrestraint_) {
        picvipping_->hide();
        resize(static_cast<int>(std::lround(baseWidth_ * 1.02 + w)), height());
    } else {
        piclateralrestraint_->hide();
        resize(static_cast<int>(std::lround((w + baseWidth_) * 1.02)), height());
    }
    picture->show();
    picture->raise();  // over the scrolled frames
    placeHelp();
}

void VippingDialog::hideHelp() {
    picvipping_->hide();
    piclateralrestraint_->hide();
    resize(baseWidth_, height());
}

void VippingDialog::placeHelp() {
    for (QLabel* p : {picvipping_, piclateralrestraint_})
        if (p->isVisible())
            p->move(static_cast<int>((width() - p->width()) * 0.97), (height() - p->height()) / 2);
}

void VippingDialog::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    placeHelp();
}

bool VippingDialog::eventFilter(QObject* o, QEvent* e) {
    if ((o == picvipping_ || o == piclateralrestraint_) && e->type() == QEvent::MouseButtonPress) {
        hideHelp();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace velkona::ui
