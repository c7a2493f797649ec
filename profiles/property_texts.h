#pragma once
// The property texts that the dialogs of I-like sections share: the same fields under the
// same names, whichever dialog record holds them; and dialog texts kept with the values they
// were written from.
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/model.h"
#include "model/vbformat.h"

namespace velkona {

// Dialog texts that are a function of the bytes of `Key` alone, kept with the key they were
// written from: a calculation that leaves every value of the key as it was (most inputs a user
// changes are loads, lengths and settings, not the section) copies them instead of formatting
// them again. Keys are compared by their bytes: equal bytes are equal values; a value written
// in other bytes (-0 for 0, padding) only costs one more formatting.
template <class Key, std::size_t N>
class KeptTexts {
    static_assert(std::is_trivially_copyable_v<Key>, "a key is compared by its bytes");

public:
    using Fields = std::array<std::string*, N>;
    // True when `fields` now hold the texts kept for `key`.
    bool CopyTo(const Key& key, const Fields& fields) const {
        if (!kept_ || std::memcmp(&key_, &key, sizeof key) != 0) return false;
        for (std::size_t i = 0; i < N; ++i) *fields[i] = texts_[i];
        return true;
    }
    // Keeps the texts just written into `fields` from `key`.
    void Keep(const Key& key, const Fields& fields) {
        std::memcpy(&key_, &key, sizeof key);
        for (std::size_t i = 0; i < N; ++i) texts_[i] = *fields[i];
        kept_ = true;
    }

private:
    bool kept_ = false;
    Key key_{};
    std::array<std::string, N> texts_;
};

template <class Record>
void ShowGrossPropertyTexts(const SectionProperties& p, Record& d) {
    constexpr std::string_view e = "0.000E+0";
    vb::FormatTo(d.Osta, p.Area, "##0", " mm2");
    vb::FormatTo(d.Ostaeff, p.Aeff, "##0", " mm2");
    vb::FormatTo(d.Ostix, p.It, e, " mm4");
    vb::FormatTo(d.Ostiy, p.Iy, e, " mm4");
    vb::FormatTo(d.Ostiz, p.Iz, e, " mm4");
    vb::FormatTo(d.Ostiw, p.Iw, e, " mm6");
    vb::FormatTo(d.Ostwely, p.Wely, e, " mm3");
    vb::FormatTo(d.Ostwelz, p.Welz, e, " mm3");
    vb::FormatTo(d.Ostwply, p.Wply, e, " mm3");
    vb::FormatTo(d.Ostwplz, p.Wplz, e, " mm3");
    vb::FormatTo(d.Ostg, p.MassPerMetre, "#0.0", " kg/m");
    vb::FormatTo(d.Ostf, p.SurfacePerMetre, "#0.000", " m2/m");
}

}  // namespace velkona
