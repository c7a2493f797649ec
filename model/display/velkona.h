#pragma once
// What the engine leaves for the main window (velkona) to show; fields are named after the
// window's controls.
#include <array>
#include <cstdint>
#include <string>

namespace velkona {

struct VelkonaDisplay {
    // Error label (txtError): shown when a calculation ends in an error.
    bool ErrorVisible = false;
    std::string ErrorText;

    // The input mode that the loads or end-force dialog last switched the member to (1 loads,
    // 0 end forces), -1 when none did since the project was made or opened: the results say
    // which input they come from while the member stays in that mode.
    int16_t InputModeChangedTo = -1;

    // Buckling-curve labels: the curve letters in use.
    std::string obcy, obcz;

    // Yield-strength box: Fy as "#000", set with the steel grade.
    std::string ifyk;

    // Profile label: the designation of the chosen section.
    std::string obeam;

    // Input panel after a successful calculation (velkonabas::ShowShearResult and
    // RefreshInputPanel). Pictures are names of the stock pictures (platform/image_names.h).
    std::string ia, a_text;                                    // web-stiffener spacing and its caption
    std::string cbuttbucklingyPicture, cbuttbucklingzPicture;  // "bucklingy1" .. "bucklingy6"
    std::string ik;                                            // "k = " and the LTB length factor
    std::string zaa;                                           // "Za = ... mm" (load level 4)
    bool zaaVisible = false;
    std::string pic_loadlevelPicture;
    bool pic_loadlevelVisible = false;
    int16_t ProfTabPage = 0;  // 0 Rolled, 1 Welded, 2 Stiff Plate, 3 Other, 4 British
    bool columnframeVisible = true;
    bool ispringVisible = false;
    std::string ispring;
    bool ch_vippVisible = true, pic_vippVisible = true;
    int16_t ch_vipp = 0;  // 1 ticked
    bool ch_vippEnabled = true;  // false where the check is required whatever the box holds
    bool cbuttsupportEnabled = true;
    std::string cmdpicPicture;
    std::array<std::string, 6> cbuttPicture{"support0", "support1", "support2",
                                            "support3", "support4", "support5"};

    // File menu, recent files (mnurecentfile): item 0 is the separator, items 1..4 the files,
    // newest first. The path of each item is kept beside its caption, so that the path is
    // never taken back from the caption (a path with "&" would lose it). Items start hidden
    // and are never hidden again while the program runs.
    std::array<bool, 5> RecentFileVisible{};
    std::array<std::string, 5> RecentFileCaption{"-", "oldfile1", "oldfile2", "oldfile3", "oldfile4"};
    std::array<std::string, 5> RecentFilePath{};
};

}  // namespace velkona
