#pragma once
// The names of the stock pictures that the windows show, in one place, so that a window takes
// its picture by a constant and a test can walk them all (each must be a real picture).
#include <array>
#include <string_view>
#include <vector>

namespace velkona::platform::pictures {

// Clears a figure box: white, nothing drawn.
inline constexpr std::string_view kBlank = "pic_blank";

// The dimensioned section figures of the profile dialogs (227 x 228): blue the rolled, hollow
// and angle sections, yellow the welded ones, grey and orange the plates with a stiffener,
// magenta the British sections; pic41 is the general profile (blue).
inline constexpr std::array<std::string_view, 40> kSectionFigures = {
    "pic01",  "pic02",  "pic03",    "pic04",  "pic05",  "pic06",  "pic07",  "pic07_90",
    "pic08",  "pic09",  "pic09_90", "pic10",  "pic11",  "pic15",  "pic16",  "pic21",
    "pic22",  "pic22a", "pic23",    "pic23a", "pic23b", "pic23c", "pic24",  "pic25",
    "pic26",  "pic27",  "pic28",    "pic31",  "pic41",  "pic51",  "pic52",  "pic53",
    "pic54",  "pic56",  "picub",    "picuc",  "picubp", "picj",   "picpfc", "picch"};

// The picture buttons of the main window's profile tab pages (48 x 48), each named after its
// button; the button of the plate with a bulb flat (code 54) has the picture "p54i".
inline constexpr std::array<std::string_view, 31> kProfileButtons = {
    // "Rolled"
    "p01i", "p02i", "p03i", "p04i", "p15i", "p05i", "p16i", "p06i", "p07i", "p08i", "p09i",
    "p10i", "p11i",
    // "Welded"
    "p21i", "p22i", "p23i", "p27i", "p24i", "p25i", "p26i",
    // "Stiff Plate"
    "p56i", "p52i", "p53i", "p54i", "p51i",
    // "Other"
    "p31i", "p28i", "p41i",
    // "British"
    "p101i", "p102i", "p103i"};

// The profile picture of the input panel's button (64 x 64), by profile type and options.
inline constexpr std::array<std::string_view, 34> kInputPanelProfiles = {
    "pic_hea",  "pic_ipe",   "pic_upe",  "pic_shs",   "pic_rhs",   "pic_rhsw", "pic_l10",
    "pic_l11",  "pic_inp",   "pic_unp",  "pic_it",    "pic_ib",    "pic_box_1", "pic_hsq1",
    "pic_hsq1L", "pic_hsq2", "pic_hsq2L", "pic_t",    "pic_box2",  "pic_fb",   "pic_tube",
    "pic_i",    "pic_51s",   "pic_52s",  "pic_53s",   "pic_54s",   "pic_55s",  "pic_56s",
    "pic_ub",   "pic_uc",    "pic_ubp",  "pic_j",     "pic_pfc",   "pic_ch"};

// The welded box's input-panel picture with the webs flush with the flange edges (64 x 64),
// and the weld pictures of its dialog: the small one of the weld frame and the explanation.
inline constexpr std::array<std::string_view, 3> kWeldedBox = {"pic_box_0", "pic_weld", "pic_weld_info"};

// The support-case buttons, support0 to support5 for the cases 0 to 5 (60 x 34).
inline constexpr std::array<std::string_view, 6> kSupports = {
    "support0", "support1", "support2", "support3", "support4", "support5"};

// The buckling-length pictures (40 x 60): factors 2.0, 1.0, 0.7, 0.5, no buckling (a red
// cross) and a factor typed by hand; both axes' dialogs and buttons use these.
inline constexpr std::array<std::string_view, 6> kBuckling = {
    "bucklingy1", "bucklingy2", "bucklingy3", "bucklingy4", "bucklingy5", "bucklingy6"};

// The load-level pictures of lateral-torsional buckling (56 x 60): load on the top flange,
// at the centroid, on the bottom flange, at the distance za, acting downward; the _22 set for
// the single-symmetric I, the _u set for channels; each with an _up twin for a load acting
// upward.
inline constexpr std::array<std::string_view, 4> kLoadLevels = {
    "pic_loadlevel_1", "pic_loadlevel_2", "pic_loadlevel_3", "pic_loadlevel_4"};
inline constexpr std::array<std::string_view, 4> kLoadLevelsMono = {
    "pic_loadlevel_1_22", "pic_loadlevel_2_22", "pic_loadlevel_3_22", "pic_loadlevel_4_22"};
inline constexpr std::array<std::string_view, 4> kLoadLevelsChannel = {
    "pic_loadlevel_1_u", "pic_loadlevel_2_u", "pic_loadlevel_3_u", "pic_loadlevel_4_u"};
inline constexpr std::array<std::string_view, 12> kLoadLevelsUp = {
    "pic_loadlevel_1_up",    "pic_loadlevel_2_up",    "pic_loadlevel_3_up",    "pic_loadlevel_4_up",
    "pic_loadlevel_1_22_up", "pic_loadlevel_2_22_up", "pic_loadlevel_3_22_up", "pic_loadlevel_4_22_up",
    "pic_loadlevel_1_u_up",  "pic_loadlevel_2_u_up",  "pic_loadlevel_3_u_up",  "pic_loadlevel_4_u_up"};

// Every name above.
inline std::vector<std::string_view> All() {
    std::vector<std::string_view> all{kBlank};
    auto add = [&all](const auto& list) { all.insert(all.end(), list.begin(), list.end()); };
    add(kSectionFigures);
    add(kProfileButtons);
    add(kInputPanelProfiles);
    add(kSupports);
    add(kBuckling);
    add(kLoadLevels);
    add(kLoadLevelsMono);
    add(kLoadLevelsChannel);
    add(kLoadLevelsUp);
    add(kWeldedBox);
    return all;
}

}  // namespace velkona::platform::pictures
