#pragma once
// The input boxes of a window described as a table, the way every window of the program
// binds its boxes to the model: box, model field, display format, accepted range, limit
// text, what follows an accepted value, where Enter goes. One shared handler serves every
// numeric box: it parses the text (either decimal separator), refuses text that is no number
// ("Input string mismatch ") and values outside the limits, a number too large for its field
// among them (the limit text); the model keeps its last accepted value, the box keeps the
// text for correction and takes the focus back. Otherwise it stores the value through the
// session, which recalculates and refreshes. A box whose text the user did not change (the
// focus passed through it) stores nothing: a value counts as typed only when it was typed.
#include <QWidget>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/input_box.h"
#include "ui/session.h"

namespace velkona::ui {

enum class FieldType { Single, Int16 };

struct NumberField {
    platform::InputBox* box = nullptr;
    std::string format;  // display format of the stored value ("#0.000")
    FieldType type = FieldType::Single;
    // Accepted range, inclusive, compared in the field's own type (a typed 0.2 is 0.2f). An
    // infinite bound only means "no limit on this side": a typed value that is not finite, or
    // that a single cannot hold, is refused before the range is looked at, so no infinity or
    // NaN ever reaches the model.
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    // Shown for a value outside the range. A field that states none (empty, or the mismatch
    // text) takes what its type holds, a single up to 3.4E+38 either way, and says so.
    std::string limitText;
    std::function<double(const Model&)> get;
    // Stores an accepted value, with the field's extra steps (an option that follows it).
    std::function<void(Model&, double)> set;
    After after = After::Calculate;
    std::function<QWidget*()> enter;  // where Enter sends the focus; unset: the tab order
    // A limit that depends on other stored values, tested after the range: the text to show
    // when `value` breaks it, empty when it is accepted.
    std::function<std::string(const Model&, double value)> relation;
};

// A text box bound to a text field of the model (names): stored as typed, never calculated.
struct TextField {
    platform::InputBox* box = nullptr;
    std::function<std::string&(Model&)> field;
    std::function<QWidget*()> enter;
};

class FieldTable {
public:
    explicit FieldTable(Session& session) : session_(session) {}

    // Wires the box's focus, Enter and lost-focus handling.
    void add(NumberField f);
    void add(TextField f);

    // Reads the box of `f` as the field's type; shows the message and returns nothing when
    // the text is refused. Nothing is stored.
    std::optional<double> read(const NumberField& f) const;
    // Reads, stores and applies the value of the box of `f`, as its losing the focus does;
    // a box whose text the user did not change is accepted as it is, storing nothing.
    platform::LostFocusOutcome commit(const NumberField& f);
    // Takes the text boxes' texts into the model (before a save), without a calculation.
    void commitTexts();

    // Shows the model's values in every box, except a box that has the focus (it may hold a
    // refused text being corrected).
    void show() const;

    const NumberField* find(const QWidget* box) const;

private:
    Session& session_;
    std::vector<NumberField> numbers_;
    std::vector<TextField> texts_;
};

}  // namespace velkona::ui
