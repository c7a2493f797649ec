#pragma once
// What the engine leaves for the windows to show: where a calculation sets the text of a
// window's control, it writes it here (named after the window and the control) and the window
// shows it when it is refreshed. The engine never touches a widget.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velkona {

// A table family's profile dialog (p01 HEA .. p103 PFC/CH): the value labels that the
// family's display routines write, the current entry of the size list and the marked series.
struct ProfileDialogTexts {
    int16_t CboIndex = -1;     // current entry of the size list cbo (-1: none)
    int16_t SeriesOption = 0;  // p101/p103: marked series button prof1..prof3 (0: none)
    // Dimensions (and the channels' et, es, r1, r2; lr1 the caption of the r1 row).
    std::string Sth, Stb, Sttw, Sttf, Str, Str1, Str2, Ste, Stes, Lr1;
    bool Lr2Visible = true;  // p103: the r2 row (lr2, str2) is shown for CH only
    // Mass and surface per metre.
    std::string Ostg, Ostf;
    // Section properties.
    std::string Osta, Ostix, Ostiy, Ostiz, Ostwely, Ostwelz, Ostwply, Ostwplz, Ostiw, Ostaeff, Ostweffy,
        Ostweffz;
    // Classes and resistances.
    std::string Osectionclass, Ontd, Oncd, Ovyd, Ovzd, Omyd, Omzd;
};

struct DisplayRecords {
    // Main window error label (txtError): shown when a calculation ends in an error.
    bool ErrorVisible = false;
    std::string ErrorText;

    // Setup dialog (setup). The combination texts of the current method (list lstCombination).
    std::vector<std::string> SetupLstCombination;
    // Texts of the annex-dependent boxes igammam0, igammam1, ilamdaLT0, ibeta, ilamdaLT0w,
    // ibetaw and ineta.
    std::string SetupIgammam0, SetupIgammam1, SetupIlamdaLT0, SetupIbeta, SetupIlamdaLT0w, SetupIbetaw,
        SetupIneta;
    // Selected interaction-method option: 1 rbtnMethod1, 2 rbtnMethod2 (0: not set yet).
    int16_t SetupMethodOption = 0;
    // Class selector: frameSclass (options rbtnSafetyClass1..3) and frameSclassNorway
    // (rbtnSafetyNorwayClass1, rbtnSafetyNorwayClass24), shown in the place of frameSclass.
    bool SetupFrameSclassVisible = false;
    bool SetupFrameSclassNorwayVisible = false;
    std::string SetupFrameSclassCaption;
    int16_t SetupSafetyClassOption = 0;   // 1..3 selected (0: not set yet)
    int16_t SetupSafetyNorwayOption = 0;  // 1 class 1, 2 classes 2-4 (0: not set yet)

    // Main window buckling-curve labels (obcy, obcz): the curve letters in use.
    std::string VelkonaObcy, VelkonaObcz;

    // Natural-frequency window (Modal_ns): the labels massa, mod1..mod3 and the support case
    // whose mode-shape strip Picture1 shows (-1: the design-time strip without supports).
    std::string ModalNsMassa, ModalNsMod1, ModalNsMod2, ModalNsMod3;
    int16_t ModalNsPicture1 = -1;

    // Lateral-torsional buckling dialog (vipping): Md,Rb, governing segment, C1..C3, za.
    std::string VippingOmbrd;
    std::string VippingBeampart;
    bool VippingBeampartVisible = false;
    std::string VippingIc1, VippingIc2, VippingIc3, VippingIza;

    // Main window yield-strength box (ifyk): Fy as "#000", set with the steel grade.
    std::string VelkonaIfyk;

    // Main window profile label (obeam): the designation of the chosen section.
    std::string VelkonaObeam;
    // The profile dialogs of the table families.
    ProfileDialogTexts P01, P02, P03, P04, P05, P15, P16, P101, P102, P103;

    // Main window File menu, recent files (mnurecentfile): item 0 is the separator, items 1..4
    // the files, newest first. The path of each item is kept beside its caption, so that the
    // path is never taken back from the caption (a path with "&" would lose it). Items start
    // hidden and are never hidden again while the program runs.
    std::array<bool, 5> VelkonaRecentFileVisible{};
    std::array<std::string, 5> VelkonaRecentFileCaption{"-", "oldfile1", "oldfile2", "oldfile3", "oldfile4"};
    std::array<std::string, 5> VelkonaRecentFilePath{};
};

}  // namespace velkona
