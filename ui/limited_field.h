#pragma once
// A number box whose accepted range and limit text are those the calculation checks a stored
// value against (model/input_limits.h), so that a box and the check of a file's value never
// differ.
#include "model/input_limits.h"
#include "ui/field_table.h"

namespace velkona::ui {

inline NumberField LimitedField(platform::InputBox* box, const char* format, FieldType type,
                                const input_limits::Range& range) {
    NumberField f;
    f.box = box;
    f.format = format;
    f.type = type;
    f.min = range.min;
    f.max = range.max;
    f.limitText = range.text;
    return f;
}

}  // namespace velkona::ui
