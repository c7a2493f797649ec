/*
 * Builds the setup window from three frames (national annex, load combinations, other setup) and a
 * button row, binds its number boxes to the model's combination and material values through a
 * FieldTable, and keeps its lists, options and check boxes in step with the model. On each
 * activation from within the program, fill rebuilds every list from the model; since Refill
 * chooses the stored entry, each list's handler then runs as for a user's choice and stores
 * through the session. refresh, registered with the session, redraws the combination text, the
 * class frames, the boxes and fy from the model. Every handler stores through session_.change; the
 * list handlers ask for a recalculation or an fy update.
 */
#include "ui/dialogs/setup_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "model/display/display.h"
#include "model/material.h"
#include "model/setupbas.h"
#include "model/setupfile.h"
#include "model/vberror.h"
#include "model/vbformat.h"
#include "model/velkonabas.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/input_box.h"
#include "platform/messages.h"
#include "ui/limited_field.h"

namespace velkona::ui {

using platform::CheckBox;
using platform::ComboBox;
using platform::CommandButton;
using platform::Frame;
using platform::InputBox;
using platform::ListBox;
using platform::OptionButton;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

template <class T>
T* Named(T* w, const char* name) {
    w->setObjectName(name);
    return w;
}

InputBox* Box(const char* name) {
    auto* b = Named(new InputBox, name);
    b->setFixedWidth(62);
    return b;
}

// The position of each text is the LoadCombination value stored in the model, so the order must
// follow the model's numbering.
constexpr const char* kCombinations[] = {"EN 1990 Eq 6.10",    "EN 1990 Eq 6.10a", "EN 1990 Eq 6.10b",
                                         "EN 1990 Eq 6.10a/b", "ULS/SLS",          "Basic loads"};
// Entry i stands for psi = (i + 1) * 0.1, the value psiChosen stores; index 2 is "0.3".
constexpr const char* kPsi[] = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
constexpr const char* kDoubleSymmetric = " Valid for Double Symmetric Profiles ";
// Indices of "ULS/SLS" and "Basic loads" in kCombinations.
constexpr int kUlsSls = 4, kBasicLoads = 5;

// Empties the list, gives it its entries and chooses `index`, which runs the list's handler
// as the user's choice does. An index outside the list (a file edited by hand) leaves the
// list without a choice.
void Refill(ComboBox* list, const std::vector<QString>& entries, int index) {
    list->clearEntries();
    for (const QString& e : entries) list->addEntry(e);
    // With the six combination entries, a stored 6 or -1 never calls setListIndex, so the handler
    // does not run.
    if (index >= 0 && index < list->count()) list->setListIndex(index);
}

template <size_t N>
std::vector<QString> Entries(const char* const (&texts)[N]) {
    // N is taken from the array, so the vector holds every text of it.
    return {std::begin(texts), std::end(texts)};
}

CommandButton* InfoButton(const char* name) {
    auto* b = Named(new CommandButton, name);
    // The style's information icon on a fixed 30 x 30 button.
    b->setIcon(b->style()->standardIcon(QStyle::SP_MessageBoxInformation));
    b->setFixedSize(30, 30);
    return b;
}

}  // namespace

SetupDialog::SetupDialog(Session& session, WindowRegistry& windows, QWidget* owner)
    : QWidget(owner, Qt::Window), session_(session), windows_(windows), owner_(owner), fields_(session) {
    setWindowTitle("Setup");
    build();
    buildFields();
    platform::ScrollBody(this, buttons_);  // a screen lower than the dialog scrolls all but the buttons
    session_.addRefresher(this, [this] { refresh(); });
    // fill runs when the window is activated within the program; the session's refreshes only run
    // refresh, which never rechooses list entries.
    OnActivatedWithinProgram(this, [this] { fill(); });
}

// ---- layout -------------------------------------------------------------------------------

void SetupDialog::build() {
    // The frames stand from top to bottom in the order they are added.
    auto* top = new QVBoxLayout(this);
    top->addWidget(buildAnnexFrame());
    top->addWidget(buildCombinationFrame());
    top->addWidget(buildOtherFrame());
    auto* buttons = new QHBoxLayout;
    // Kept so that ScrollBody can leave the button row out of the scrolled part.
    buttons_ = buttons;
    buttons->addStretch();
    auto* save = Named(new CommandButton("Save as default"), "Command2");
    auto* ok = Named(new CommandButton("OK"), "CmdOK");
    save->setMinimumWidth(110);
    ok->setMinimumWidth(80);
    save->setClickHandler([this] { saveAsDefault(); });
    // OK only closes the window: every value has been stored when it was accepted.
    ok->setClickHandler([this] { close(); });
    buttons->addWidget(save);
    buttons->addWidget(ok);
    top->addLayout(buttons);
}

QWidget* SetupDialog::buildAnnexFrame() {
    auto* frame = Named(new Frame("EN 1993-1-1 National Annex Settings"), "Frame6");
    auto* grid = new QGridLayout(frame);

    auto* left = new QVBoxLayout;
    cbo1993_ = Named(new ComboBox, "Cbo1993");
    cbo1993_->setMinimumWidth(170);
    left->addWidget(cbo1993_);
    auto* note = new QLabel("Parameters can only be changed when using EC3 - User defined");
    note->setWordWrap(true);
    left->addWidget(note);
    auto* method = Named(new Frame("Interaction factors (ref ch 6.3.3)"), "frameMethod");
    method->setToolTip(kDoubleSymmetric);
    auto* ml = new QVBoxLayout(method);
    rbtnMethod1_ = Named(new OptionButton("According to Method 1"), "rbtnMethod1");
    rbtnMethod2_ = Named(new OptionButton("According to Method 2"), "rbtnMethod2");
    ml->addWidget(rbtnMethod1_);
    ml->addWidget(rbtnMethod2_);
    left->addWidget(method);
    left->addStretch();
    // The left column, with the list, the note and the method frame, spans both grid rows; gamma
    // sits above eta in column 1.
    grid->addLayout(left, 0, 0, 2, 1);

    framegamma_ = Named(new Frame("Partial factors (ch 6.1)"), "framegamma");
    auto* gl = new QGridLayout(framegamma_);
    igammam0_ = Box("igammam0");
    igammam1_ = Box("igammam1");
    gl->addWidget(new QLabel("Section Control:   gm0 ="), 0, 0);
    gl->addWidget(igammam0_, 0, 1);
    gl->addWidget(new QLabel("Buckling Control:  gm1 ="), 1, 0);
    gl->addWidget(igammam1_, 1, 1);
    grid->addWidget(framegamma_, 0, 1);

    frameneta_ = Named(new Frame("Shear acc to 6.2.6 (3)"), "frameneta");
    auto* nl = new QGridLayout(frameneta_);
    ineta_ = Box("ineta");
    nl->addWidget(new QLabel("Factor  n ="), 0, 0);
    nl->addWidget(ineta_, 0, 1);
    nl->addWidget(new QLabel("See EN 1993-1-5, ch 5.1"), 1, 0, 1, 2);
    grid->addWidget(frameneta_, 1, 1);

    framelamdabeta_ = Named(new Frame("Parameters lamdaLT0 && beta"), "framelamdabeta");
    auto* ll = new QGridLayout(framelamdabeta_);
    ilamdaLT0_ = Box("ilamdaLT0");
    ibeta_ = Box("ibeta");
    ilamdaLT0w_ = Box("ilamdaLT0w");
    ibetaw_ = Box("ibetaw");
    // The tooltips only give recommended limits; the accepted ranges come from input_limits in
    // buildFields.
    ilamdaLT0_->setToolTip(" Recommended maximum value 0.4 ");
    ilamdaLT0w_->setToolTip(" Recommended maximum value 0.4 ");
    ibeta_->setToolTip(" Recommended minimum value 0.75 ");
    ibetaw_->setToolTip(" Recommended minimum value 0.75");
    // The heads stand on two lines, the kind of section above "I-section" (the line break
    // in place of the blanks between them: a wrapped head broke at the hyphen).
    const auto head = [](const char* name, const QString& text) {
        // simplified trims and collapses the blanks before the single blank left is replaced: "
        // Welded     I-section" becomes "Welded I-section" and then "Welded\nI-section".
        return Named(new QLabel(text.simplified().replace(' ', '\n')), name);
    };
    auto* rolled = head("rolledHead", "  Rolled I-section");
    auto* welded = head("weldedHead", "  Welded     I-section");
    ll->addWidget(rolled, 0, 1);
    ll->addWidget(welded, 0, 2);
    ll->addWidget(new QLabel("lamdaLT,0 ="), 1, 0);
    ll->addWidget(ilamdaLT0_, 1, 1);
    ll->addWidget(ilamdaLT0w_, 1, 2);
    ll->addWidget(new QLabel("beta ="), 2, 0);
    ll->addWidget(ibeta_, 2, 1);
    ll->addWidget(ibetaw_, 2, 2);
    ll->setRowStretch(3, 1);
    // The lambda/beta frame spans both rows at the right; only column 0 takes extra width.
    grid->addWidget(framelamdabeta_, 0, 2, 2, 1);
    grid->setColumnStretch(0, 1);
    return frame;
}

QWidget* SetupDialog::buildCombinationFrame() {
    auto* frame = Named(new Frame("Load Combinations"), "Frame5");
    auto* grid = new QGridLayout(frame);

    cboLoadComb_ = Named(new ComboBox, "CboLoadComb");
    cboLoadComb_->setMinimumWidth(150);
    grid->addWidget(cboLoadComb_, 0, 0, Qt::AlignLeft);

    frPsi_ = Named(new Frame("EN 1990 - Psi factors for Q-loads"), "frPsi");
    auto* pl = new QGridLayout(frPsi_);
    cboQ1_ = Named(new ComboBox, "Cbo_Q1_Psi1");
    cboQ2_ = Named(new ComboBox, "Cbo_Q2_Psi2");
    pl->addWidget(new QLabel("Q1 ="), 0, 0);
    pl->addWidget(cboQ1_, 0, 1);
    pl->addWidget(new QLabel("Main "), 0, 2);
    pl->addWidget(new QLabel("Q2 ="), 1, 0);
    pl->addWidget(cboQ2_, 1, 1);
    pl->addWidget(new QLabel("Secondary "), 1, 2);
    auto* psiInfo = InfoButton("Command3");
    // The psi info window is given both psi lists.
    psiInfo->setClickHandler([this] { windows_.show("InfoPsi", {cboQ1_, cboQ2_}); });
    pl->addWidget(psiInfo, 0, 3, 2, 1);
    pl->setColumnStretch(4, 1);

    frULS_ = Named(new Frame("ULS/SLS Loadfactors"), "frULS");
    auto* ul = new QGridLayout(frULS_);
    auto* uls = new QLabel("ULS");
    auto* sls = new QLabel("SLS");
    uls->setToolTip("Brott");
    sls->setToolTip("Bruk");
    ul->addWidget(uls, 0, 1, Qt::AlignCenter);
    ul->addWidget(sls, 0, 2, Qt::AlignCenter);
    const char* rows[] = {"Permanent (G) =", "Variable (Q1) =", "Variable (Q2) ="};
    const char* names[] = {"iLfULS_G", "iLfULS_Q1", "iLfULS_Q2", "iLfSLS_G", "iLfSLS_Q1", "iLfSLS_Q2"};
    for (int r = 0; r < 3; ++r) {
        ul->addWidget(new QLabel(rows[r]), r + 1, 0);
        // factors_ holds the ULS G, Q1 and Q2 boxes at 0 to 2 and the SLS ones at 3 to 5, the
        // order of factorFields in buildFields.
        factors_[r] = Box(names[r]);
        factors_[r + 3] = Box(names[r + 3]);
        ul->addWidget(factors_[r], r + 1, 1);
        ul->addWidget(factors_[r + 3], r + 1, 2);
    }
    auto* ulsInfo = InfoButton("Command1");
    ulsInfo->setClickHandler([this] { windows_.show("InfoULS"); });
    ul->addWidget(ulsInfo, 1, 3, 3, 1, Qt::AlignTop);
    ul->setColumnStretch(4, 1);

    // The two frames share one place; the method shows one of them or neither.
    grid->addWidget(frPsi_, 1, 0);
    grid->addWidget(frULS_, 1, 0);

    auto* right = new QVBoxLayout;
    auto* deflection = Named(new Frame("Deflection Control (SLS)"), "Frame8");
    auto* dl = new QHBoxLayout(deflection);
    idefLimit_ = Box("idef_limit");
    dl->addWidget(new QLabel("Deflection limit: L/"));
    dl->addWidget(idefLimit_);
    dl->addStretch();
    right->addWidget(deflection);

    // The Norwegian reliability class takes the place of the safety class.
    auto* classes = new QGridLayout;
    frameSclass_ = Named(new Frame("Safety Class (EN 1990)"), "frameSclass");
    auto* sl = new QHBoxLayout(frameSclass_);
    const char* classNames[] = {"rbtnSafetyClass1", "rbtnSafetyClass2", "rbtnSafetyClass3"};
    for (int k = 0; k < 3; ++k) {
        safetyClass_[k] = Named(new OptionButton(QString::number(k + 1)), classNames[k]);
        // The option numbered k + 1 stores SafetyClass k + 1, from 1 to 3.
        const auto value = static_cast<int16_t>(k + 1);
        safetyClass_[k]->setClickHandler([this, value] { classChosen(value); });
        sl->addWidget(safetyClass_[k]);
    }
    frameSclassNorway_ = Named(new Frame("Reliability Class (EN 1990)"), "frameSclassNorway");
    auto* nl = new QHBoxLayout(frameSclassNorway_);
    norwayClass1_ = Named(new OptionButton("1"), "rbtnSafetyNorwayClass1");
    norwayClass24_ = Named(new OptionButton("2-4"), "rbtnSafetyNorwayClass24");
    norwayClass1_->setClickHandler([this] { classChosen(1); });
    // The "2-4" option stores class 2; applyClassOption shows any Norwegian option other than 1 on
    // it.
    norwayClass24_->setClickHandler([this] { classChosen(2); });
    nl->addWidget(norwayClass1_);
    nl->addWidget(norwayClass24_);
    classes->addWidget(frameSclass_, 0, 0);
    classes->addWidget(frameSclassNorway_, 0, 0);
    // Both class frames start hidden; refresh shows them from the display's flags.
    frameSclass_->hide();
    frameSclassNorway_->hide();
    right->addLayout(classes);
    right->addStretch();
    grid->addLayout(right, 0, 1, 2, 1);

    lstCombination_ = Named(new ListBox, "lstCombination");
    // The list only shows the combination text: it takes no focus or selection, wraps its lines
    // and keeps a fixed height.
    lstCombination_->setFocusPolicy(Qt::NoFocus);
    lstCombination_->setSelectionMode(QAbstractItemView::NoSelection);
    lstCombination_->setLinesWrapped();
    lstCombination_->setFixedHeight(62);
    grid->addWidget(lstCombination_, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    return frame;
}

QWidget* SetupDialog::buildOtherFrame() {
    auto* frame = Named(new Frame("Other setup"), "Frame3");
    auto* row = new QHBoxLayout(frame);

    auto* material = Named(new Frame("Material  (MPa)"), "fr10");
    auto* ml = new QGridLayout(material);
    cbofyk_ = Named(new ComboBox, "cbofyk");
    cbofyk_->setMinimumWidth(110);
    ifyk_ = Box("ifyk");
    ie_ = Box("ie");
    ml->addWidget(cbofyk_, 0, 0, 1, 2);
    ml->addWidget(new QLabel("fyk ="), 1, 0);
    ml->addWidget(ifyk_, 1, 1);
    ml->addWidget(new QLabel(" E ="), 2, 0);
    ml->addWidget(ie_, 2, 1);
    row->addWidget(material);

    auto* checks = new QVBoxLayout;
    auto* section = Named(new Frame("Section Control (ref ch 6.2.1)"), "fr13");
    section->setToolTip(kDoubleSymmetric);
    auto* sl = new QVBoxLayout(section);
    checkElastic_ = Named(new CheckBox("Cross Section Class 1-2:  Elastic design"), "CheckElastic");
    checkConser_ = Named(new CheckBox("Conservative control for N+My-Mz "), "CheckConserControl");
    sl->addWidget(checkElastic_);
    sl->addWidget(checkConser_);
    checks->addWidget(section);
    auto* local = Named(new Frame("Section class 4: Local buckling of flange/web"), "fr15");
    auto* fl = new QVBoxLayout(local);
    checkFlange_ = Named(new CheckBox("Flange buckling not taken into account"), "CheckFlangebuck");
    checkWeb_ = Named(new CheckBox("Web buckling not taken into account"), "CheckWebbuck");
    fl->addWidget(checkFlange_);
    fl->addWidget(checkWeb_);
    checks->addWidget(local);
    row->addLayout(checks, 1);

    // UfLimit travels through the files; no one edits it here.
    frame1_ = Named(new Frame("Minor Axial Forces (N) and Moments (M)"), "Frame1");
    auto* ul = new QHBoxLayout(frame1_);
    iuflimit_ = Box("iuflimit");
    ul->addWidget(iuflimit_);
    row->addWidget(frame1_);
    // The frame stays hidden, yet fill and refresh still write the value into its box.
    frame1_->hide();
    return frame;
}

// ---- boxes --------------------------------------------------------------------------------

void SetupDialog::buildFields() {
    // Makes an Enter target that always answers the same widget.
    auto to = [](QWidget* w) { return [w] { return w; }; };
    using LC = LoadCombination;
    // A box of this window: its range and text are those of the calculation's check.
    auto add = [&](InputBox* box, const char* format, const input_limits::Range& range,
                   std::function<double(const Model&)> get, std::function<void(Model&, double)> set, After after,
                   QWidget* next) {
        // LimitedField sets the box's format, type and range; get, set, what follows and the Enter
        // target are added here.
        NumberField f = LimitedField(box, format, FieldType::Single, range);
        f.get = std::move(get);
        f.set = std::move(set);
        f.after = after;
        f.enter = to(next);
        fields_.add(std::move(f));
    };
    // For float fields of the combination: read widened to double, stored narrowed to float.
    auto single = [&](InputBox* box, const input_limits::Range& range, float LC::*field, QWidget* next) {
        add(box, "#0.00", range, [field](const Model& m) { return double(m.comb.*field); },
            [field](Model& m, double v) { m.comb.*field = float(v); }, After::Calculate, next);
    };
    // Values that hold any number; this window stores a 32-bit one.
    auto wide = [&](InputBox* box, const input_limits::Range& range, double LC::*field, QWidget* next) {
        // The value passes through float before it is stored, so 1.1 is kept as
        // 1.10000002384185791015625, the same as in a single field.
        add(box, "#0.00", range, [field](const Model& m) { return m.comb.*field; },
            [field](Model& m, double v) { m.comb.*field = double(float(v)); }, After::Calculate, next);
    };
    using namespace input_limits;
    // Enter runs gm0, gm1, eta, method 1, rolled lambda, rolled beta, welded lambda, welded beta
    // and then the grade list.
    wide(igammam0_, kGammaM0, &LC::GammaM0, igammam1_);
    single(igammam1_, kGammaM1, &LC::GammaM1, ineta_);
    single(ineta_, kEta, &LC::Eta, rbtnMethod1_);
    single(ilamdaLT0_, kLambdaLT0, &LC::LambdaLT0Rolled, ibeta_);
    wide(ibeta_, kBeta, &LC::BetaRolled, ilamdaLT0w_);
    single(ilamdaLT0w_, kLambdaLT0, &LC::LambdaLT0Welded, ibetaw_);
    wide(ibetaw_, kBeta, &LC::BetaWelded, cbofyk_);

    // A typed fy: eta follows it in the same recalculation.
    add(ifyk_, "#00", kYieldStrength, [](const Model& m) { return double(m.material.Fy); },
        [this](Model& m, double v) {
            m.material.Fy = float(v);
            // A typed fy is shown with at least two digits from now on; fill sets three, and a
            // listed grade clears the format.
            fyFormat_ = "#00";
        },
        After::YieldStrength, ie_);
    // E is shown with an exponent, as 2.10E+5.
    add(ie_, "0.00E+0", kEModulus, [](const Model& m) { return double(m.material.EModulus); },
        [](Model& m, double v) { m.material.EModulus = float(v); }, After::Calculate, cbo1993_);

    // The user's load factors; the combination texts follow them.
    float LC::*factorFields[] = {&LC::UlsFactorG, &LC::UlsFactorQ1, &LC::UlsFactorQ2,
                                 &LC::SlsFactorG, &LC::SlsFactorQ1, &LC::SlsFactorQ2};
    for (size_t k = 0; k < factors_.size(); ++k) {
        float LC::*field = factorFields[k];
        // Enter from the last SLS box goes on to the deflection limit.
        QWidget* next = k + 1 < factors_.size() ? static_cast<QWidget*>(factors_[k + 1]) : idefLimit_;
        add(factors_[k], "#0.00", kLoadFactor, [field](const Model& m) { return double(m.comb.*field); },
            [field](Model& m, double v) {
                m.comb.*field = float(v);
                // The combination text is recomputed inside the same change, before the
                // recalculation.
                SetupBas::ShowLoadFactorText(m);
            },
            After::Calculate, next);
    }
    // A 16-bit integer field; the value is cut to int16_t on storing.
    NumberField deflection = LimitedField(idefLimit_, "#0", FieldType::Int16, kDeflectionLimit);
    deflection.get = [](const Model& m) { return double(m.comb.DeflectionLimit); };
    deflection.set = [](Model& m, double v) { m.comb.DeflectionLimit = static_cast<int16_t>(v); };
    // Enter from the deflection limit goes to the grade list.
    deflection.enter = to(cbofyk_);
    fields_.add(std::move(deflection));

    // Lists, options and check boxes.
    cbo1993_->setClickHandler([this] { annexChosen(); });
    cbofyk_->setClickHandler([this] { gradeChosen(); });
    cboLoadComb_->setClickHandler([this] { combinationChosen(); });
    cboQ1_->setClickHandler([this] { psiChosen(1); });
    cboQ2_->setClickHandler([this] { psiChosen(2); });
    rbtnMethod1_->setClickHandler([this] { methodChosen(1); });
    rbtnMethod2_->setClickHandler([this] { methodChosen(2); });
    checkElastic_->setClickHandler([this] { optionTicked(&LoadCombination::ElasticCheck, checkElastic_); });
    checkConser_->setClickHandler(
        [this] { optionTicked(&LoadCombination::ConservativeControl, checkConser_); });
    checkFlange_->setClickHandler([this] { optionTicked(&LoadCombination::FlangeBuckling, checkFlange_); });
    checkWeb_->setClickHandler([this] { optionTicked(&LoadCombination::WebBuckling, checkWeb_); });

    platform::SetEnterTarget(cbo1993_, [this]() -> QWidget* {
        // Only a user-defined annex enables the gamma frame; otherwise Enter skips to the
        // combination list.
        return framegamma_->isEnabled() ? static_cast<QWidget*>(igammam0_) : cboLoadComb_;
    });
    platform::SetEnterTarget(cbofyk_, [this]() -> QWidget* { return ie_; });
    // The lambda box cannot take the focus under a fixed annex; Enter goes on to the grade.
    auto afterMethod = [this]() -> QWidget* {
        return ilamdaLT0_->isEnabled() ? static_cast<QWidget*>(ilamdaLT0_) : cbofyk_;
    };
    platform::SetEnterTarget(rbtnMethod1_, afterMethod);
    platform::SetEnterTarget(rbtnMethod2_, afterMethod);
}

// ---- activation and display ----------------------------------------------------------------

void SetupDialog::fill() {
    const Model& m = session_.model();
    const LoadCombination& c = m.comb;
    // Each Refill below runs its list's handler, which stores through the session: combination,
    // annex, grade, then Q1 and Q2.
    Refill(cboLoadComb_, Entries(kCombinations), c.LoadCombination);
    (c.InteractionMethod == 1 ? rbtnMethod1_ : rbtnMethod2_)->setValue(true);
    applyClassOption();
    // gradeChosen, run by the grade Refill below, clears this format unless the typed grade is
    // chosen, so "#000" lasts only for a typed fy.
    fyFormat_ = "#000";
    showFy();
    ie_->setText(Q(vb::Format(m.material.EModulus, "0.00E+0")));
    iuflimit_->setText(Q(vb::Format(c.UfLimit, "0.00")));
    checkConser_->setValue(c.ConservativeControl ? 1 : 0);
    checkElastic_->setValue(c.ElasticCheck ? 1 : 0);
    checkFlange_->setValue(c.FlangeBuckling ? 1 : 0);
    checkWeb_->setValue(c.WebBuckling ? 1 : 0);
    // Only the ULS/SLS entry, index 4, shows the factor frame; the psi frame follows when
    // combinationChosen runs.
    frULS_->setVisible(c.LoadCombination == kUlsSls);

    std::vector<QString> annexes;
    // AnnexUpper is inclusive and the last entry is the user-defined annex. Example: AnnexUpper 3
    // with four names gives entries 0 to 3; with three names only 0 to 2.
    for (int i = 0; i <= c.AnnexUpper && i < int(c.AnnexName.size()); ++i) annexes.push_back(Q(c.AnnexName[i]));
    Refill(cbo1993_, annexes, c.AnnexIndex);
    std::vector<QString> grades;
    // MaterialCount is inclusive; its entry is the typed fy, the one that enables the fy box in
    // gradeChosen.
    for (int i = 0; i <= m.material.MaterialCount && i < int(m.material.MaterialName.size()); ++i)
        grades.push_back(Q(m.material.MaterialName[i]));
    Refill(cbofyk_, grades, m.material.SteelGrade);
    idefLimit_->setText(Q(vb::Format(c.DeflectionLimit, "#0")));
    Refill(cboQ1_, Entries(kPsi), c.PsiIndexQ1);
    Refill(cboQ2_, Entries(kPsi), c.PsiIndexQ2);
    // Runs after the handlers' changes, so the texts shown are the ones they left.
    refresh();
}

void SetupDialog::refresh() {
    const Model& m = session_.model();
    const SetupDisplay& d = m.display->setup;
    // The combination text is rebuilt in full on each refresh.
    lstCombination_->clearEntries();
    for (const std::string& line : d.lstCombination) lstCombination_->addEntry(Q(line));
    frameSclass_->setVisible(d.frameSclassVisible);
    frameSclassNorway_->setVisible(d.frameSclassNorwayVisible);
    // The caption is set only for the frame being shown.
    if (d.frameSclassVisible) frameSclass_->setTitle(Q(d.frameSclassCaption));
    // Writes the model's values into the bound boxes.
    fields_.show();
    iuflimit_->setText(Q(vb::Format(m.comb.UfLimit, "0.00")));
    showFy();
}

void SetupDialog::showFy() {
    if (ifyk_->hasFocus()) return;  // it may hold a refused value being corrected
    const Material& mat = session_.model().material;
    // Without a format fy is shown as SingleText gives it; otherwise with the format set by fill
    // or by a typed value.
    ifyk_->setText(Q(fyFormat_.empty() ? vb::SingleText(mat.Fy) : vb::Format(mat.Fy, fyFormat_)));
}

void SetupDialog::applyClassOption() {
    const SetupDisplay& d = session_.model().display->setup;
    // A Norwegian option of 1 chooses "1"; any other value chooses "2-4".
    if (d.frameSclassNorwayVisible) (d.SafetyNorwayOption == 1 ? norwayClass1_ : norwayClass24_)->setValue(true);
    // A class outside 1 to 3 leaves the options as they were.
    if (d.frameSclassVisible && d.SafetyClassOption >= 1 && d.SafetyClassOption <= 3)
        safetyClass_[d.SafetyClassOption - 1]->setValue(true);
}

// ---- handlers -------------------------------------------------------------------------------

void SetupDialog::annexChosen() {
    const int i = cbo1993_->listIndex();
    // -1 when no entry is chosen.
    if (i < 0) return;
    session_.change(
        [i](Model& m) {
            m.comb.AnnexIndex = static_cast<int16_t>(i);
            SetupBas::RefreshAnnexTitle(m);
            SetupBas::ApplyAnnexDefaults(m, m.comb.AnnexIndex);
            SetupBas::ComputeLoadFactors(m, m.comb.AnnexIndex);
            SetupBas::ShowLoadFactorText(m);
            SetupBas::ShowClassCaptions(m);
        },
        After::Calculate);
    const Model& m = session_.model();
    // The owner's caption is rebuilt from the model after the change.
    if (owner_) owner_->setWindowTitle(Q(m.state.TitleText + ": " + m.project.ProjectFileName));
    // The last annex, index AnnexUpper, is user-defined; only then are gamma, lambda/beta and eta
    // editable.
    const bool userDefined = m.comb.AnnexIndex == m.comb.AnnexUpper;
    framegamma_->setEnabled(userDefined);
    framelamdabeta_->setEnabled(userDefined);
    frameneta_->setEnabled(userDefined);
    // Reads the class option from the display as the change left it.
    applyClassOption();
}

void SetupDialog::gradeChosen() {
    const int i = cbofyk_->listIndex();
    if (i < 0) return;
    // The last entry, index MaterialCount, is the typed fy: only then can the fy box be edited.
    const bool typed = i == session_.model().material.MaterialCount;
    ifyk_->setEnabled(typed);
    // With a listed grade, fy is shown through SingleText.
    if (!typed) fyFormat_.clear();
    // The annex defaults for the new fy come before the one recalculation; the main window's
    // grade list follows the model.
    session_.change(
        [i, typed](Model& m) {
            m.material.SteelGrade = static_cast<int16_t>(i);
            // A typed grade keeps the fy the model holds; only the index changes.
            if (!typed) velkonabas::ApplySteelGrade(m, static_cast<int16_t>(i));
        },
        After::YieldStrength);
}

void SetupDialog::combinationChosen() {
    const int i = cboLoadComb_->listIndex();
    if (i < 0) return;
    // Index 4 shows the ULS/SLS factors, 0 to 3 the psi factors, and "Basic loads", 5, neither.
    frULS_->setVisible(i == kUlsSls);
    frPsi_->setVisible(i < kUlsSls);
    session_.change(
        [i](Model& m) {
            m.comb.LoadCombination = static_cast<int16_t>(i);
            SetupBas::ComputeLoadFactors(m, m.comb.AnnexIndex);
            SetupBas::ShowClassCaptions(m);
            SetupBas::ShowLoadFactorText(m);
        },
        After::Calculate);
    // Reads the class option after the change has updated the display.
    applyClassOption();
}

void SetupDialog::psiChosen(int which) {
    const int i = (which == 1 ? cboQ1_ : cboQ2_)->listIndex();
    if (i < 0) return;
    session_.change(
        [i, which](Model& m) {
            LoadCombination& c = m.comb;
            (which == 1 ? c.PsiIndexQ1 : c.PsiIndexQ2) = static_cast<int16_t>(i);
            (which == 1 ? c.PsiQ1 : c.PsiQ2) = vb::ToSingle((i + 1) * 0.1);
            SetupBas::ComputeLoadFactors(m, c.AnnexIndex);
            SetupBas::ShowLoadFactorText(m);
        },
        After::Calculate);
}

void SetupDialog::methodChosen(int method) {
    // The change carries no After argument, unlike the list handlers.
    session_.change([method](Model& m) { m.comb.InteractionMethod = static_cast<int16_t>(method); });
}

void SetupDialog::classChosen(int16_t safetyClass) {
    session_.change([safetyClass](Model& m) {
        m.comb.SafetyClass = safetyClass;
        SetupBas::ComputeLoadFactors(m, m.comb.AnnexIndex);
        SetupBas::ShowLoadFactorText(m);
    });
}

void SetupDialog::optionTicked(bool LoadCombination::*field, CheckBox* box) {
    // Value 1 means ticked; any other value stores false.
    const bool on = box->value() == 1;
    session_.change([field, on](Model& m) { m.comb.*field = on; });
}

void SetupDialog::saveAsDefault() {
    const SetupBas::SetupWriteResult r = SetupBas::WriteSetupFile(session_.model());
    // A message appears only when writing fails; a successful save says nothing.
    if (!r.ok) platform::MsgBox(Q(r.message), platform::MsgStyle::Exclamation);
}

}  // namespace velkona::ui
