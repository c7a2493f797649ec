#include "platform/controls.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <climits>
#include <functional>
#include <vector>

#include "platform/images.h"

namespace velkona::platform {

namespace {

void RunOnSelection(QAbstractButton* b, const ClickHandler* handler) {
    QObject::connect(b, &QAbstractButton::toggled, b, [handler](bool on) {
        if (on && *handler) (*handler)();
    });
}

class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, std::function<QWidget*()> target)
        : QObject(parent), target_(std::move(target)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        MoveFocusTo(target_ ? target_() : nullptr);
        return true;
    }

private:
    std::function<QWidget*()> target_;
};

class PopupFilter : public QObject {
public:
    PopupFilter(QObject* parent, QMenu* menu) : QObject(parent), menu_(menu) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (!menu_) return false;
        if (e->type() == QEvent::ContextMenu) {
            auto* ce = static_cast<QContextMenuEvent*>(e);
            if (ce->reason() == QContextMenuEvent::Keyboard) menu_->popup(ce->globalPos());
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() != Qt::RightButton) return false;
            menu_->popup(me->globalPosition().toPoint());
            return true;
        }
        return false;
    }

private:
    QPointer<QMenu> menu_;
};

}  // namespace

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    RunOnSelection(this, &click_);
}

PictureOptionButton::PictureOptionButton(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);
    setAutoExclusive(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    RunOnSelection(this, &click_);
}

void PictureOptionButton::setPicture(const QString& name) {
    const QPixmap pm = Image(name);
    setIcon(QIcon(pm));
    setIconSize(pm.size());
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    connect(this, &QCheckBox::stateChanged, this, [this](int) {
        if (click_) click_();
    });
}

int CheckBox::value() const {
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValue(int v) {
    if (v == value()) return;  // Qt repaints a check box set to its own state
    if (v == 2) setTristate(true);
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (click_) click_();
    });
}

void ComboBox::addEntry(const QString& text) {
    const QSignalBlocker block(this);
    const int before = currentIndex();
    addItem(text);
    setCurrentIndex(before);
    widenForEntries();
}

void ComboBox::keepEntriesWhole() {
    wholeEntries_ = true;
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    widenForEntries();
}

void ComboBox::widenForEntries() {
    if (wholeEntries_) setMinimumWidth(sizeHint().width());
}

void ComboBox::clearEntries() {
    const QSignalBlocker block(this);
    clear();
    widenForEntries();
}

void ComboBox::setEntries(const QStringList& texts) {
    bool same = count() == texts.size();
    for (int i = 0; same && i < count(); ++i) same = itemText(i) == texts[i];
    if (same) return;
    // All at once: a list kept whole measures its entries once, not after each one.
    const QSignalBlocker block(this);
    clear();
    addItems(texts);
    setCurrentIndex(-1);  // none chosen, as when added one by one
    widenForEntries();
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (click_) click_();
    });
}

void ListBox::setLinesWrapped() {
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
}

void ListBox::addEntry(const QString& text) {
    const QSignalBlocker block(this);
    addItem(text);
}

void ListBox::clearEntries() {
    const QSignalBlocker block(this);
    clear();
}

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (click_) click_();
    });
}

void CommandButton::setPicture(const QString& name) {
    const QPixmap pm = Image(name);
    setIcon(QIcon(pm));
    setIconSize(pm.size());
}

void MoveFocusTo(QWidget* target) {
    if (target && target->isVisible() && target->isEnabled() &&
        target->focusPolicy() != Qt::NoFocus)
        target->setFocus(Qt::OtherFocusReason);
}

void SetEnterTarget(QWidget* from, std::function<QWidget*()> target) {
    from->installEventFilter(new EnterFilter(from, std::move(target)));
}

void AttachPopupMenu(QWidget* w, QMenu* menu) {
    w->installEventFilter(new PopupFilter(w, menu));
}

}  // namespace velkona::platform

namespace velkona::platform {

namespace {

// Where a designation may break: after a blank (which the break takes), after a "/", or
// after an "x" between two digits; the rank orders them from the most to the least natural.
struct Break {
    int at;    // the first character of the next line (blanks at either end of a line go)
    int rank;  // 0 blank, 1 slash, 2 times
};

std::vector<Break> BreaksOf(const QString& t) {
    std::vector<Break> breaks;
    for (int i = 0; i + 1 < t.size(); ++i) {
        if (t[i] == ' ' && t[i + 1] != ' ' && !t.left(i).trimmed().isEmpty()) {
            breaks.push_back({i + 1, 0});
        } else if (t[i] == '/') {
            breaks.push_back({i + 1, 1});
        } else if (t[i] == 'x' && i > 0 && t[i - 1].isDigit() && t[i + 1].isDigit()) {
            breaks.push_back({i + 1, 2});
        }
    }
    return breaks;
}

// The best lines of `t` for `count` lines no wider than `room`, broken at breaks of rank
// `rank` at most: the least natural break used as natural as can be, then the widest line as
// narrow as can be; empty when none fit.
QStringList BestLines(const QString& t, int count, int room, const QFontMetrics& metrics, int rank) {
    std::vector<Break> breaks = BreaksOf(t);
    std::erase_if(breaks, [rank](const Break& b) { return b.rank > rank; });
    QStringList best;
    std::pair<int, int> bestScore{INT_MAX, INT_MAX};
    std::vector<std::size_t> chosen;
    const auto consider = [&] {
        QStringList lines;
        int from = 0, rank = 0, widest = 0;
        for (std::size_t k : chosen) {
            const Break& b = breaks[k];
            lines << t.mid(from, b.at - from).trimmed();
            from = b.at;
            rank = std::max(rank, b.rank);
        }
        lines << t.mid(from).trimmed();
        for (const QString& l : lines) {
            // The width the label's own drawing takes, which may round up from the advance.
            if (metrics.elidedText(l, Qt::ElideRight, room) != l) return;
            widest = std::max(widest, metrics.horizontalAdvance(l));
        }
        const std::pair<int, int> score{rank, widest};
        if (score < bestScore) {
            bestScore = score;
            best = lines;
        }
    };
    const std::function<void(std::size_t)> choose = [&](std::size_t first) {
        if (static_cast<int>(chosen.size()) == count - 1) return consider();
        for (std::size_t k = first; k < breaks.size(); ++k) {
            chosen.push_back(k);
            choose(k + 1);
            chosen.pop_back();
        }
    };
    choose(0);
    return best;
}

}  // namespace

WholeTextLabel::WholeTextLabel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void WholeTextLabel::setWholeText(const QString& text) {
    if (fitted_ && text == whole_) return;  // the same text in the same room: the same lines
    whole_ = text;
    setToolTip(text);
    fit();
}

void WholeTextLabel::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    fit();
}

void WholeTextLabel::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    // A face set from outside becomes the label's own size.
    if (e->type() == QEvent::FontChange && !fitting_) {
        base_ = 0;
        fit();
    }
}

void WholeTextLabel::fit() {
    if (fitting_) return;
    QFont f = font();
    if (base_ <= 0) base_ = f.pointSizeF();
    const QRect room = contentsRect();
    // The choice of lines reads only the text, the room and the face at the label's own size.
    QFont face = f;
    face.setPointSizeF(base_);
    if (fitted_ && whole_ == fittedText_ && room.size() == fittedRoom_ && face == fittedFace_) return;
    fitting_ = true;
    ++fits_;
    QStringList lines;
    // Readable sizes on one or two lines first, then on more lines as the height holds
    // them; smaller faces only when the label is too small for any breaking.
    // A more natural break goes before a larger face.
    const auto tryLines = [&](double largest, double smallest, int fewest, int most) {
        for (int rank = 0; rank <= 2 && lines.isEmpty(); ++rank)
            for (double size = largest; size >= smallest - 1e-9 && lines.isEmpty(); size -= 0.5) {
                f.setPointSizeF(size);
                const QFontMetrics metrics(f);
                const int fits = std::min(most, std::max(1, room.height() / std::max(1, metrics.lineSpacing())));
                for (int count = fewest; count <= fits && lines.isEmpty(); ++count)
                    lines = BestLines(whole_, count, room.width(), metrics, rank);
            }
    };
    tryLines(base_, base_ - 1, 1, 2);
    tryLines(base_, base_ - 1, 3, INT_MAX);
    tryLines(base_ - 1.5, 6, 1, INT_MAX);
    if (lines.isEmpty()) lines << whole_;  // no room at all: shown as far as it goes
    if (f != font()) setFont(f);
    lines_ = lines;
    setText(lines.join('\n'));
    fittedText_ = whole_;
    fittedRoom_ = room.size();
    fittedFace_ = face;
    fitted_ = true;
    fitting_ = false;
}

}  // namespace velkona::platform
