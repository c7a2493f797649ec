#include "ui/field_table.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "model/vberror.h"
#include "model/vbformat.h"
#include "model/velkonabas.h"
#include "platform/messages.h"

namespace velkona::ui {

using platform::LostFocusOutcome;

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A field that states no range of its own takes any number its type holds; a number beyond
// that is outside its range like any other, and the type's range is what the box says.
constexpr float kSingleLimit = 3.4e38f;
bool StatesNoRange(const NumberField& f) {
    return f.limitText.empty() || f.limitText == velkonabas::kInputMismatch;
}
std::string RangeText(const NumberField& f) {
    if (!StatesNoRange(f)) return f.limitText;
    return f.type == FieldType::Int16 ? " -32768 <= value <= 32767 " : " -3.4E+38 <= value <= 3.4E+38 ";
}

// Whether two values are the same in the field's type, bit for bit (0 and -0 differ).
bool SameBits(const NumberField& f, double a, double b) {
    if (f.type == FieldType::Int16) return a == b;
    return std::bit_cast<uint32_t>(static_cast<float>(a)) == std::bit_cast<uint32_t>(static_cast<float>(b));
}

}  // namespace

void FieldTable::add(NumberField f) {
    platform::InputBox* box = f.box;
    box->setSelectOnFocus(true);
    if (f.enter) box->setEnterTarget(f.enter);
    const size_t index = numbers_.size();
    numbers_.push_back(std::move(f));
    box->setLostFocusHandler([this, index] { return commit(numbers_[index]); });
}

void FieldTable::add(TextField f) {
    platform::InputBox* box = f.box;
    box->setSelectOnFocus(false);
    if (f.enter) box->setEnterTarget(f.enter);
    const size_t index = texts_.size();
    texts_.push_back(std::move(f));
    box->setLostFocusHandler([this, index] {
        const TextField& t = texts_[index];
        if (!t.box->isModified()) return LostFocusOutcome::Accepted;  // passed through
        const std::string text = t.box->text().toStdString();
        session_.changeInputs([&](Model& m) { t.field(m) = text; }, After::Nothing);
        return LostFocusOutcome::Accepted;
    });
}

std::optional<double> FieldTable::read(const NumberField& f) const {
    std::string text = f.box->text().toStdString();
    float parsed = 0;
    try {
        parsed = velkonabas::ParseNumber(session_.model(), text);
    } catch (const vb::VbError& e) {
        // Only text that is no number is a mismatch: a number too large for a single (the
        // parser's overflow) is a number outside the box's range, as a too small one is.
        platform::MsgBox(e.number() == vb::kOverflow ? Text(RangeText(f)) : QString(velkonabas::kInputMismatch));
        return std::nullopt;
    }
    double value = parsed;
    bool inside = true;
    if (f.type == FieldType::Int16) {
        try {
            value = vb::CInt16(parsed);
            inside = value >= f.min && value <= f.max;
        } catch (const vb::VbError&) {
            inside = false;  // too large for the field
        }
    } else {
        const float v = parsed;
        const float limit = StatesNoRange(f) ? kSingleLimit : std::numeric_limits<float>::max();
        inside = std::isfinite(v) && std::fabs(v) <= limit && v >= static_cast<float>(f.min) &&
                 v <= static_cast<float>(f.max);
    }
    if (!inside) {
        platform::MsgBox(Text(RangeText(f)));
        return std::nullopt;
    }
    if (f.relation) {
        const std::string broken = f.relation(session_.model(), value);
        if (!broken.empty()) {
            platform::MsgBox(Text(broken));
            return std::nullopt;
        }
    }
    return value;
}

LostFocusOutcome FieldTable::commit(const NumberField& f) {
    // A box the focus only passed through (Enter in the box before it, a click elsewhere)
    // holds the text the program gave it: nothing was typed, so nothing is stored, marked
    // typed or calculated. A refused text stays edited until it is corrected.
    if (!f.box->isModified()) return LostFocusOutcome::Accepted;
    const std::optional<double> value = read(f);
    if (!value) return LostFocusOutcome::Rejected;
    // The value already stored, to the bit, typed again: storing it may still change the
    // project (the support case's factor typed becomes a typed one), which the session finds out.
    const Model& m = session_.model();
    if (SameBits(f, *value, f.get(m)))
        session_.changeInputs([&](Model& model) { f.set(model, *value); }, f.after);
    else
        session_.change([&](Model& model) { f.set(model, *value); }, f.after);
    f.box->setText(Text(vb::Format(f.get(session_.model()), f.format)));
    return LostFocusOutcome::Accepted;
}

void FieldTable::commitTexts() {
    session_.change(
        [this](Model& m) {
            for (const TextField& t : texts_) t.field(m) = t.box->text().toStdString();
        },
        After::Nothing);
}

void FieldTable::show() const {
    const Model& m = session_.model();
    // The box the focus has just come to shows a value that the change moved (the webs' c
    // after a flange width), until the user types in it; then it is the user's text.
    for (const NumberField& f : numbers_) {
        const QString text = Text(vb::Format(f.get(m), f.format));
        if (!f.box->hasFocus()) {
            f.box->setText(text);
        } else if (!f.box->isModified() && f.box->text() != text) {
            f.box->setText(text);
            f.box->selectAll();
        }
    }
    for (const TextField& t : texts_)
        if (!t.box->hasFocus()) t.box->setText(Text(t.field(const_cast<Model&>(m))));
}

const NumberField* FieldTable::find(const QWidget* box) const {
    for (const NumberField& f : numbers_)
        if (f.box == box) return &f;
    return nullptr;
}

}  // namespace velkona::ui
