#pragma once
// Values of the built-up sections whose two flanges differ (HSQ beams, box with unequal
// flanges): the bending values are kept for each direction of My. "Top" values belong to
// the top flange in compression (sagging My), "Bot" values to the bottom flange in
// compression; MyRdBot is the resistance with the TOP flange in compression and MyRdTop the
// one with the bottom flange in compression (named after the fibre in tension).
#include <cstdint>

namespace velkona {

struct TwoFlangeValues {
    // ---- section (mm, mm3) ------------------------------------------------------------------
    float EzPlastic = 0;                     // plastic neutral axis above the underside
    float WelyTop = 0, WelyBot = 0;          // elastic moduli to the top and bottom fibre
    float WplyTop = 0, WplyBot = 0;          // plastic moduli (effective for an upgraded web)
    float WeffyTopTop = 0, WeffyBotTop = 0;  // effective moduli, top flange in compression
    float WeffyTopBot = 0, WeffyBotBot = 0;  // effective moduli, bottom flange in compression
    float FlangeCTop = 0, FlangeCBot = 0;    // flange part widths the classes test
    float SecBInner = 0;                     // flange width between the webs
    float OutstandCBot = 0;                  // box with unequal flanges: bottom flange outstand
    // ---- classes and resistances (kNm) --------------------------------------------------------
    int16_t ClassMyTop = 0, ClassMyBot = 0;  // 1..4, 23 for an upgraded class 3 web ("3/2")
    double WeffyMinTop = 0, WeffyMinBot = 0;
    double MeffyRdTop = 0, MeffyRdBot = 0;
    // Resistances of the section alone, before any reduction for flange loading.
    double MyRdBotSection = 0, MyRdTopSection = 0;
    // Resistances the checks use: the section's times FlangeLoadFactor.
    double MyRdBot = 0, MyRdTop = 0;
    // ---- flange loading of the projecting bottom flange ---------------------------------------
    bool FlangeLoadOn = false;   // the family takes flange loading and the user asked for it
    float FlangeLoadFactor = 1;  // reduction of both bending resistances
    float FlangeLoadM = 0;       // N mm/mm, moment per unit length in the projecting flange
    float FlangeLoadMRd = 0;     // N mm/mm, its resistance
    // Web buckling left out of the shear check: the user's option, unless this calculation
    // upgraded a class 3 web (which takes the web's buckling into account). The user's
    // option itself is never changed.
    bool WebBucklingIgnored = false;
};

}  // namespace velkona
