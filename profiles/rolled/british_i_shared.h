#pragma once
// What the British I families (UB, UC, UBP and the joists) share: their tables carry every
// property, the mass and the painting surface, in one layout.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "model/display/profile_dialog.h"
#include "model/model.h"

namespace velkona::british_i {

using BritishTable = std::array<float, 20>;

struct BritishSeries {
    const char* text;      // designation text, with its trailing blank
    const char* name;      // for causes
    const char* fileName;
    int lastListed;
};

// "UB " & 457 & "x" & 191 & "x" & 67, each number in its shortest form.
std::string Designation(const char* text, const BritishTable& c);

// Columns 4 to 19 of a British I table row into the section, with their scales, and the
// designation into the main window's profile label.
void CopyBritishRow(Model& m, const BritishTable& c, const BritishSeries& s);

// The dimension labels of both British I dialogs: "#0.0" mm.
void BritishDimensions(const Model& m, ProfileDialogDisplay& d);

// The designations of rows 0..lastListed of a series.
template <std::size_t Rows>
std::vector<std::string> BritishList(const std::array<BritishTable, Rows>& table, const BritishSeries& s) {
    std::vector<std::string> list;
    for (int row = 0; row <= s.lastListed && static_cast<std::size_t>(row) < Rows; ++row)
        list.push_back(Designation(s.text, table[row]));
    return list;
}

}  // namespace velkona::british_i
