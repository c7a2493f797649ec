#pragma once
// What the engine leaves for the main window (velkona) to show; fields are named after the
// window's controls.
#include <array>
#include <string>

namespace velkona {

struct VelkonaDisplay {
    // Error label (txtError): shown when a calculation ends in an error.
    bool ErrorVisible = false;
    std::string ErrorText;

    // Buckling-curve labels: the curve letters in use.
    std::string obcy, obcz;

    // Yield-strength box: Fy as "#000", set with the steel grade.
    std::string ifyk;

    // Profile label: the designation of the chosen section.
    std::string obeam;

    // File menu, recent files (mnurecentfile): item 0 is the separator, items 1..4 the files,
    // newest first. The path of each item is kept beside its caption, so that the path is
    // never taken back from the caption (a path with "&" would lose it). Items start hidden
    // and are never hidden again while the program runs.
    std::array<bool, 5> RecentFileVisible{};
    std::array<std::string, 5> RecentFileCaption{"-", "oldfile1", "oldfile2", "oldfile3", "oldfile4"};
    std::array<std::string, 5> RecentFilePath{};
};

}  // namespace velkona
