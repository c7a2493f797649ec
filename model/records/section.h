#pragma once
// Section geometry and section properties of the current profile, filled by the families.
#include <array>
#include <cstdint>
#include <string>

namespace velkona {

struct SectionGeometry {
    float SecH = 0, SecD = 0, SecHw = 0, SecC = 0, SecR = 0, SecTf = 0, SecB = 0, SecTw = 0, SecTmax = 0,
          SecTf1 = 0, SecTf2 = 0, SecB1 = 0, SecB2 = 0;
    // closed sections: clear width of a b-wall between the h-walls (mm)
    float SecBInner = 0;
    // channels: centroid from the back of the web, and the tabulated shear-centre distance
    // less ys (their sum is the shear-centre offset y0)
    float SecYs = 0, SecYm = 0;
    // taper-flange channels (UNP, CH): toe radius r2 (mm)
    float SecR2 = 0;
    // Shear areas for Vz and Vy used by the resistances of I and channel sections (mm²).
    double Avz = 0, Avy = 0;
    // Sections with two compression sides: the width c of the top and of the bottom outstand
    // that the classification and the effective section test (plates with a stiffener: each
    // plate outstand, and the outstand of the stiffener's flange).
    float FlangeCTop = 0, FlangeCBot = 0;
    // Welded boxes: how far each flange projects beyond the outer face of a web (mm).
    float SecOverhang = 0;
};

struct SectionProperties {
    float Area = 0, ShearAreaY = 0, ShearAreaZ = 0, It = 0, Iw = 0, Iy = 0, Iz = 0, IzDeflection = 0, WyUsed = 0, WzUsed = 0,
          WyTop = 0, WyBottom = 0, MassPerMetre = 0, SurfacePerMetre = 0;
    float Aeff = 0;                    // mm2, effective area in uniform compression
    float Iu = 0, Iv = 0;              // mm4, angles: principal axes u (major), v (minor)
    float CentroidY = 0, CentroidZ = 0;  // mm, angles: centroid from the outer leg faces
    double Zs = 0;                     // mm, single-symmetric I: shear centre from centroid
    float EzElastic = 0;               // mm, elastic neutral axis (single-symmetric I, T)
    // mm, plastic neutral axis: above the underside for the single-symmetric I, below the top
    // fibre for the plates with a stiffener (each family reads only its own)
    float EzPlastic = 0;
    float WelyTop = 0, WelyBot = 0;    // mm3, elastic moduli to the top and to the bottom fibre
    double ZjTop = 0;                  // mm, mono-symmetry zj, top flange in compression
    float ZjBot = 0;                   // mm, mono-symmetry zj, bottom flange in compression
    double PsiFlangeTop = 0;           // single-symmetric I: flange ratio, top flange in compression
    float PsiFlangeBot = 0;            // single-symmetric I: flange ratio, bottom flange in compression
    float WebArea = 0, FlangeArea = 0;  // mm2, plate families: stiffener web and flange areas
    // Elastic and plastic moduli (mm³).
    float Wely = 0, Welz = 0, Wply = 0, Wplz = 0;
    // Class 4 effective section: effective moduli (mm³).
    double Weffy = 0;
    float Weffz = 0;
    // Flanges that differ: effective moduli about y to the top and to the bottom fibre, with the
    // top (..Top) or the bottom (..Bot) flange in compression (mm³).
    float WeffyTopTop = 0, WeffyBotTop = 0, WeffyTopBot = 0, WeffyBotBot = 0;
    // Angles: the angle of the major principal axis u from y, turned towards z (degrees);
    // distances of the three section points (1 tip of leg h, 2 heel, 3 tip of leg b) from
    // the v axis (U) and from the u axis (V), mm; elastic moduli about u and v at each point
    // (index 1..3) and their smallest values; moduli about z to the back of leg h and to
    // the tip of leg b (mm³).
    float AngleAlpha = 0;
    float AngleU1 = 0, AngleU2 = 0, AngleU3 = 0, AngleV1 = 0, AngleV2 = 0, AngleV3 = 0;
    std::array<float, 4> AngleWu{}, AngleWv{};
    float WuMin = 0, WvMin = 0, WzBack = 0, WzToe = 0;
};

// The modulus with which the stiffened plates' lateral-torsional buckling (Mcr, lambda_LT) reads
// the stiffener's buckling stress: that of the side the moment `moment` (kNm, signed)
// compresses, as its resistance takes it: WyBottom for a sagging moment (the plate in
// compression), WyTop otherwise.
inline double StiffenerModulus(const SectionProperties& p, double moment) { return moment > 0 ? p.WyBottom : p.WyTop; }

// The outline of the section figure, stored by each family's first routine and drawn by the
// figure routine: point i (1..OutlineCount, the last repeating the first) at
// (OutlinePt[i][0], OutlinePt[i][1]) = (x across the section, y up from the underside), mm.
struct SectionFigure {
    std::array<std::array<float, 2>, 81> OutlinePt{};  // points 0..80 (point 0 unused)
    int16_t OutlineCount = 0;
    int16_t FigOutlineSet = 0;
    // Sections of plate rectangles: the number of rectangles, rectangle k from point 2k-1 to
    // the opposite corner 2k (0: the points are one outline).
    int16_t FigKind = 0;
    float FigH = 0, FigB = 0;                 // overall height and width, mm
    float FigCentroidZ = 0, FigCentroidY = 0;  // y axis above the underside, z axis from the left edge
};

}  // namespace velkona
