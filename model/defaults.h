#pragma once
// Records set back to their defaults at the start of every calculation.

namespace velkona {

// Copies a default record over `r`: no temporary is built, zeroed and taken apart on every
// calculation, and the record's texts keep their buffers.
template <class Record>
void ResetToDefaults(Record& r) {
    static const Record defaults{};
    r = defaults;
}

}  // namespace velkona
