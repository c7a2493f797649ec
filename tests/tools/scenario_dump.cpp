// Test tool, not part of the product: runs a large fixed set of members through the real
// recalculation and writes every result as text, so that a change meant to keep the results
// can be checked by comparing the text before and after it.
//
//   scenario_dump [out.txt]            (default: standard output)
//   scenario_dump out.txt FILE.qdx...  (the project files' results after the scenarios')
//
// It reads the profile tables, the material file and the setup file from its own folder
// (the build puts them there). Usage for a before/after comparison:
//
//   git stash / checkout the commit before the change;  cmake --build build --target scenario_dump
//   build/bin/scenario_dump /tmp/before.txt
//   back to the change;                                  cmake --build build --target scenario_dump
//   build/bin/scenario_dump /tmp/after.txt
//   cmp /tmp/before.txt /tmp/after.txt                   (must be identical)
//
// The scenarios are drawn deterministically (own generator, no library randomness) over the
// landed profile types and sampled table rows, the six support cases, the load kinds and
// end forces, the national annexes, the combination methods, the interaction methods and the
// lateral-torsional buckling options; a few types without a family show the error path.
// Every field of the result records and every display record is written; floats and doubles
// with enough digits to round-trip, the large per-load work tables as one checksum each.
// Not run by ctest: it takes a while and compares nothing by itself.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "common/program_setup.h"
#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/material.h"
#include "model/model.h"
#include "model/projectfile.h"
#include "model/setupbas.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"

using namespace velkona;

namespace {

// ---- writing values ----------------------------------------------------------------------

void PutText(std::ostream& o, const std::string& name, const std::string& v) { o << name << " = \"" << v << "\"\n"; }

// Declares the writer ahead of the helpers; its definition below picks the output form from the
// value's type at compile time.
template <class T>
void Put(std::ostream& o, const std::string& name, const T& v);

// Turns one scalar into its text. Float and double use `snprintf` with enough significant digits
// to read back the same value, so two dumps differ only where a value really differs.
template <class T>
std::string Number(const T& v) {
    // Big enough for any `%.17g` result, which is at most about 25 characters.
    char buf[64];
    // Bool is tested before the integer branch; otherwise it would print as 1 or 0.
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "true" : "false";
    } else if constexpr (std::is_same_v<T, float>) {
        // Nine significant digits are enough to round-trip any float. The float is widened to
        // double only because `snprintf` takes doubles through its variadic arguments.
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
        return buf;
    } else if constexpr (std::is_same_v<T, double>) {
        // Seventeen significant digits are enough to round-trip any double.
        std::snprintf(buf, sizeof buf, "%.17g", v);
        return buf;
    } else {
        // Every other type (integers of any width, chars, enums) goes through `long long`, so an
        // `int16_t` or a char prints as a decimal number, never as a character. A type that cannot
        // be cast this way does not compile.
        return std::to_string(static_cast<long long>(v));
    }
}

// Matches only `std::array`, so `Put` can tell a fixed array from a scalar. A `std::vector` of
// numbers is not matched and falls through to `Number`.
template <class T>
struct IsArray : std::false_type {};
// The partial specialisation that answers true for any `std::array<T, N>`, whatever its element
// type and size.
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// Writes one named value as `name = value` lines. Strings are quoted, string lists are indexed,
// number arrays go on one line, and other arrays recurse per element. The line order follows the
// call order, so the callers fix the layout of the dump.
template <class T>
void Put(std::ostream& o, const std::string& name, const T& v) {
    // Strings come first so they never reach `Number`.
    if constexpr (std::is_same_v<T, std::string>) {
        PutText(o, name, v);
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        // The size line comes first, so a list that grows or shrinks shows up even when its first
        // entries match.
        o << name << ".size = " << v.size() << "\n";
        // Each entry is named with its index, for example `name[0] = "…"`, so a diff points at the
        // exact entry.
        for (std::size_t i = 0; i < v.size(); ++i) PutText(o, name + "[" + std::to_string(i) + "]", v[i]);
    } else if constexpr (IsArray<T>::value) {
        using E = typename T::value_type;
        // Arrays of numbers are kept compact; arrays of anything else are split by element.
        if constexpr (std::is_arithmetic_v<E>) {
            // One line per array of numbers.
            o << name << " =";
            // Each element uses the same formatting as a scalar. For example, a `std::array<float,
            // 3>` of 1, 2.5 and 0 gives `name = 1 2.5 0`.
            for (const auto& e : v) o << " " << Number(e);
            o << "\n";
        } else {
            // Recursion handles arrays of strings and arrays of arrays: each element gets its own
            // `[i]` suffix and is written by whichever branch fits it.
            for (std::size_t i = 0; i < v.size(); ++i) Put(o, name + "[" + std::to_string(i) + "]", v[i]);
        }
    } else {
        // Scalars end here; any type that neither `Put` nor `Number` handles is a compile error
        // rather than a silent omission.
        o << name << " = " << Number(v) << "\n";
    }
}

// A checksum of a large table of floats (FNV-1a over the bytes of each value). A zero counts
// as +0 whatever its sign: a row that holds nothing may be cleared instead of solved, and the
// sign of a zero is no result.
template <class T>
void Hash(std::ostream& o, const std::string& name, const T& table) {
    // The table's byte size must be a whole number of floats. The loop reads `sizeof(T)` bytes
    // from `data()`, so `T` has to be a contiguous array such as `std::array<float, N>`.
    static_assert(sizeof(T) % sizeof(float) == 0);
    // The standard 64-bit FNV offset basis. Together with the FNV prime below, each table gets its
    // well-known FNV-1a hash.
    uint64_t h = 1469598103934665603ull;
    // The bytes are read through `unsigned char`, and each float is copied out with `memcpy`, so
    // no float is read through a misaligned or mistyped pointer.
    const auto* p = reinterpret_cast<const unsigned char*>(table.data());
    // Steps one float at a time, so every value can be normalised before its bytes enter the hash.
    for (std::size_t i = 0; i < sizeof(T); i += sizeof(float)) {
        float v;
        std::memcpy(&v, p + i, sizeof v);
        // −0 compares equal to 0, so this line replaces it with +0. A cleared row and a solved row
        // of zeros then hash alike.
        if (v == 0.0f) v = 0.0f;
        unsigned char bytes[sizeof(float)];
        std::memcpy(bytes, &v, sizeof v);
        // FNV-1a order: each byte is XORed in first, then multiplied by the prime.
        for (unsigned char b : bytes) {
            h ^= b;
            h *= 1099511628211ull;
        }
    }
    // Switches back to decimal after the hex checksum. Otherwise the following size lines and
    // scenario numbers written with `<<` would come out in hex.
    o << name << " # " << std::hex << h << std::dec << "\n";
}

// Writes the display record of one profile dialog under the prefix `p`, one line per field in a
// fixed order. The same order must be kept on both sides of a comparison, or every line after a
// moved field differs.
void PutDialog(std::ostream& o, const std::string& p, const ProfileDialogDisplay& d) {
    // Each call adds the field name to the dialog's prefix, for example `display.P01.CboIndex`.
    Put(o, p + ".CboIndex", d.CboIndex);
    Put(o, p + ".SeriesOption", d.SeriesOption);
    Put(o, p + ".Sth", d.Sth);
    Put(o, p + ".Stb", d.Stb);
    Put(o, p + ".Sttw", d.Sttw);
    Put(o, p + ".Sttf", d.Sttf);
    Put(o, p + ".Str", d.Str);
    Put(o, p + ".Str1", d.Str1);
    Put(o, p + ".Str2", d.Str2);
    Put(o, p + ".Ste", d.Ste);
    Put(o, p + ".Stes", d.Stes);
    Put(o, p + ".Lr1", d.Lr1);
    Put(o, p + ".Lr2Visible", d.Lr2Visible);
    Put(o, p + ".Ostg", d.Ostg);
    Put(o, p + ".Ostf", d.Ostf);
    Put(o, p + ".Osta", d.Osta);
    Put(o, p + ".Ostix", d.Ostix);
    Put(o, p + ".Ostiy", d.Ostiy);
    Put(o, p + ".Ostiz", d.Ostiz);
    Put(o, p + ".Ostwely", d.Ostwely);
    Put(o, p + ".Ostwelz", d.Ostwelz);
    Put(o, p + ".Ostwply", d.Ostwply);
    Put(o, p + ".Ostwplz", d.Ostwplz);
    Put(o, p + ".Ostiw", d.Ostiw);
    Put(o, p + ".Ostaeff", d.Ostaeff);
    Put(o, p + ".Ostweffy", d.Ostweffy);
    Put(o, p + ".Ostweffz", d.Ostweffz);
    Put(o, p + ".Osectionclass", d.Osectionclass);
    Put(o, p + ".Ontd", d.Ontd);
    Put(o, p + ".Oncd", d.Oncd);
    Put(o, p + ".Ovyd", d.Ovyd);
    Put(o, p + ".Ovzd", d.Ovzd);
    Put(o, p + ".Omyd", d.Omyd);
    Put(o, p + ".Omzd", d.Omzd);
}

// Writes every field of the model's result records, group by group, each named `group.Field`.
// Adding, removing or reordering a line changes the text itself. A before/after comparison is only
// meaningful when both builds run the same version of this function.
void PutRecords(std::ostream& o, const Model& m) {
    // ProgramState
    Put(o, "state.TitleText", m.state.TitleText);
    Put(o, "state.AnnexShortName", m.state.AnnexShortName);
    Put(o, "state.DecimalCommaFlag", m.state.DecimalCommaFlag);
    Put(o, "state.CalcError", m.state.CalcError);
    Put(o, "state.AccentColor", m.state.AccentColor);
    Put(o, "state.FigureScaleMode", m.state.FigureScaleMode);
    // ProjectIdentity
    Put(o, "project.ProjectFileName", m.project.ProjectFileName);
    Put(o, "project.ProjectName", m.project.ProjectName);
    Put(o, "project.Identification", m.project.Identification);
    Put(o, "project.ProjectSpare1", m.project.ProjectSpare1);
    Put(o, "project.ProjectSpare2", m.project.ProjectSpare2);
    Put(o, "project.ProjectSpare4", m.project.ProjectSpare4);
    Put(o, "project.ProjectSpare5", m.project.ProjectSpare5);
    Put(o, "project.ProjectSpare3", m.project.ProjectSpare3);
    Put(o, "project.ProjectSpare6", m.project.ProjectSpare6);
    // ProfileSelection
    Put(o, "profile.ProfileType", m.profile.ProfileType);
    Put(o, "profile.RowHEA", m.profile.RowHEA);
    Put(o, "profile.RowHEB", m.profile.RowHEB);
    Put(o, "profile.RowHEM", m.profile.RowHEM);
    Put(o, "profile.RowIPE", m.profile.RowIPE);
    Put(o, "profile.RowUPE", m.profile.RowUPE);
    Put(o, "profile.RowINP", m.profile.RowINP);
    Put(o, "profile.RowUNP", m.profile.RowUNP);
    Put(o, "profile.RowSHS", m.profile.RowSHS);
    Put(o, "profile.RowRHS", m.profile.RowRHS);
    Put(o, "profile.RowCFSHS", m.profile.RowCFSHS);
    Put(o, "profile.RowCFRHS", m.profile.RowCFRHS);
    Put(o, "profile.RowLEqual", m.profile.RowLEqual);
    Put(o, "profile.RowLUnequal", m.profile.RowLUnequal);
    Put(o, "profile.BritishISeries", m.profile.BritishISeries);
    Put(o, "profile.RowUB", m.profile.RowUB);
    Put(o, "profile.RowUC", m.profile.RowUC);
    Put(o, "profile.RowUBP", m.profile.RowUBP);
    Put(o, "profile.RowJ", m.profile.RowJ);
    Put(o, "profile.BritishChannelSeries", m.profile.BritishChannelSeries);
    Put(o, "profile.RowPFC", m.profile.RowPFC);
    Put(o, "profile.RowCH", m.profile.RowCH);
    Put(o, "profile.PlateLIndex", m.profile.PlateLIndex);
    Put(o, "profile.PlateBfIndex", m.profile.PlateBfIndex);
    Put(o, "profile.RhsOrientation", m.profile.RhsOrientation);
    Put(o, "profile.TubeHotFinished", m.profile.TubeHotFinished);
    Put(o, "profile.AngleBolts", m.profile.AngleBolts);
    Put(o, "profile.NoClassUpgrade", m.profile.NoClassUpgrade);
    Put(o, "profile.FlangeLoadOff", m.profile.FlangeLoadOff);
    Put(o, "profile.BoxWeldOption", m.profile.BoxWeldOption);
    Put(o, "profile.TorsionSusceptible", m.profile.TorsionSusceptible);
    // FamilyDimensions
    Put(o, "dims.WeldIH", m.dims.WeldIH);
    Put(o, "dims.WeldIB", m.dims.WeldIB);
    Put(o, "dims.WeldITw", m.dims.WeldITw);
    Put(o, "dims.WeldITf", m.dims.WeldITf);
    Put(o, "dims.MonoIH", m.dims.MonoIH);
    Put(o, "dims.MonoIB1", m.dims.MonoIB1);
    Put(o, "dims.MonoIB2", m.dims.MonoIB2);
    Put(o, "dims.MonoITw", m.dims.MonoITw);
    Put(o, "dims.MonoITf1", m.dims.MonoITf1);
    Put(o, "dims.MonoITf2", m.dims.MonoITf2);
    Put(o, "dims.BoxH", m.dims.BoxH);
    Put(o, "dims.BoxB", m.dims.BoxB);
    Put(o, "dims.BoxTw", m.dims.BoxTw);
    Put(o, "dims.BoxTf", m.dims.BoxTf);
    Put(o, "dims.BoxA", m.dims.BoxA);
    Put(o, "dims.HsqH", m.dims.HsqH);
    Put(o, "dims.HsqB1", m.dims.HsqB1);
    Put(o, "dims.HsqB2", m.dims.HsqB2);
    Put(o, "dims.HsqTw", m.dims.HsqTw);
    Put(o, "dims.HsqTf1", m.dims.HsqTf1);
    Put(o, "dims.HsqTf2", m.dims.HsqTf2);
    Put(o, "dims.HsqC", m.dims.HsqC);
    Put(o, "dims.MaxFlangeLoadPct", m.dims.MaxFlangeLoadPct);
    Put(o, "dims.Hsq2H", m.dims.Hsq2H);
    Put(o, "dims.Hsq2B1", m.dims.Hsq2B1);
    Put(o, "dims.Hsq2B2", m.dims.Hsq2B2);
    Put(o, "dims.Hsq2Tw", m.dims.Hsq2Tw);
    Put(o, "dims.Hsq2Tf1", m.dims.Hsq2Tf1);
    Put(o, "dims.Hsq2Tf2", m.dims.Hsq2Tf2);
    Put(o, "dims.Hsq2C", m.dims.Hsq2C);
    Put(o, "dims.TeeH", m.dims.TeeH);
    Put(o, "dims.TeeB", m.dims.TeeB);
    Put(o, "dims.TeeTw", m.dims.TeeTw);
    Put(o, "dims.TeeTf", m.dims.TeeTf);
    Put(o, "dims.Box2H", m.dims.Box2H);
    Put(o, "dims.Box2B1", m.dims.Box2B1);
    Put(o, "dims.Box2B2", m.dims.Box2B2);
    Put(o, "dims.Box2Tw", m.dims.Box2Tw);
    Put(o, "dims.Box2Tf1", m.dims.Box2Tf1);
    Put(o, "dims.Box2Tf2", m.dims.Box2Tf2);
    Put(o, "dims.Box2C", m.dims.Box2C);
    Put(o, "dims.FlatbarH", m.dims.FlatbarH);
    Put(o, "dims.FlatbarT", m.dims.FlatbarT);
    Put(o, "dims.TubeD", m.dims.TubeD);
    Put(o, "dims.TubeT", m.dims.TubeT);
    Put(o, "dims.GeneralName", m.dims.GeneralName);
    Put(o, "dims.GeneralClassN", m.dims.GeneralClassN);
    Put(o, "dims.GeneralClassMy", m.dims.GeneralClassMy);
    Put(o, "dims.GeneralClassMz", m.dims.GeneralClassMz);
    Put(o, "dims.GeneralA", m.dims.GeneralA);
    Put(o, "dims.GeneralAy", m.dims.GeneralAy);
    Put(o, "dims.GeneralAz", m.dims.GeneralAz);
    Put(o, "dims.GeneralIx", m.dims.GeneralIx);
    Put(o, "dims.GeneralIy", m.dims.GeneralIy);
    Put(o, "dims.GeneralIz", m.dims.GeneralIz);
    Put(o, "dims.GeneralIw", m.dims.GeneralIw);
    Put(o, "dims.GeneralWely", m.dims.GeneralWely);
    Put(o, "dims.GeneralWelz", m.dims.GeneralWelz);
    Put(o, "dims.GeneralWply", m.dims.GeneralWply);
    Put(o, "dims.GeneralWplz", m.dims.GeneralWplz);
    Put(o, "dims.GeneralThickness", m.dims.GeneralThickness);
    Put(o, "dims.PlateFbH", m.dims.PlateFbH);
    Put(o, "dims.PlateFbB1", m.dims.PlateFbB1);
    Put(o, "dims.PlateFbTw", m.dims.PlateFbTw);
    Put(o, "dims.PlateFbTf1", m.dims.PlateFbTf1);
    Put(o, "dims.PlateLB1", m.dims.PlateLB1);
    Put(o, "dims.PlateLT1", m.dims.PlateLT1);
    Put(o, "dims.PlateLwH", m.dims.PlateLwH);
    Put(o, "dims.PlateLwB1", m.dims.PlateLwB1);
    Put(o, "dims.PlateLwB2", m.dims.PlateLwB2);
    Put(o, "dims.PlateLwTw", m.dims.PlateLwTw);
    Put(o, "dims.PlateLwTf1", m.dims.PlateLwTf1);
    Put(o, "dims.PlateLwTf2", m.dims.PlateLwTf2);
    Put(o, "dims.PlateBfB1", m.dims.PlateBfB1);
    Put(o, "dims.PlateBfT1", m.dims.PlateBfT1);
    Put(o, "dims.Plate55Value1", m.dims.Plate55Value1);
    Put(o, "dims.Plate55Value2", m.dims.Plate55Value2);
    Put(o, "dims.Plate55Value3", m.dims.Plate55Value3);
    Put(o, "dims.Plate55Value4", m.dims.Plate55Value4);
    Put(o, "dims.Plate55Value5", m.dims.Plate55Value5);
    Put(o, "dims.Plate55Value6", m.dims.Plate55Value6);
    Put(o, "dims.PlateTH", m.dims.PlateTH);
    Put(o, "dims.PlateTB1", m.dims.PlateTB1);
    Put(o, "dims.PlateTB2", m.dims.PlateTB2);
    Put(o, "dims.PlateTTw", m.dims.PlateTTw);
    Put(o, "dims.PlateTTf1", m.dims.PlateTTf1);
    Put(o, "dims.PlateTTf2", m.dims.PlateTTf2);
    // SectionGeometry
    Put(o, "geom.SecH", m.geom.SecH);
    Put(o, "geom.SecD", m.geom.SecD);
    Put(o, "geom.SecHw", m.geom.SecHw);
    Put(o, "geom.SecC", m.geom.SecC);
    Put(o, "geom.SecR", m.geom.SecR);
    Put(o, "geom.SecTf", m.geom.SecTf);
    Put(o, "geom.SecB", m.geom.SecB);
    Put(o, "geom.SecTw", m.geom.SecTw);
    Put(o, "geom.SecTmax", m.geom.SecTmax);
    Put(o, "geom.SecTf1", m.geom.SecTf1);
    Put(o, "geom.SecTf2", m.geom.SecTf2);
    Put(o, "geom.SecB1", m.geom.SecB1);
    Put(o, "geom.SecB2", m.geom.SecB2);
    Put(o, "geom.SecYs", m.geom.SecYs);
    Put(o, "geom.SecYm", m.geom.SecYm);
    Put(o, "geom.SecR2", m.geom.SecR2);
    Put(o, "geom.Avz", m.geom.Avz);
    Put(o, "geom.Avy", m.geom.Avy);
    // SectionProperties
    Put(o, "props.Area", m.props.Area);
    Put(o, "props.ShearAreaY", m.props.ShearAreaY);
    Put(o, "props.ShearAreaZ", m.props.ShearAreaZ);
    Put(o, "props.It", m.props.It);
    Put(o, "props.Iw", m.props.Iw);
    Put(o, "props.Iy", m.props.Iy);
    Put(o, "props.Iz", m.props.Iz);
    Put(o, "props.IzDeflection", m.props.IzDeflection);
    Put(o, "props.WyUsed", m.props.WyUsed);
    Put(o, "props.WzUsed", m.props.WzUsed);
    Put(o, "props.WyTop", m.props.WyTop);
    Put(o, "props.WyBottom", m.props.WyBottom);
    Put(o, "props.MassPerMetre", m.props.MassPerMetre);
    Put(o, "props.SurfacePerMetre", m.props.SurfacePerMetre);
    Put(o, "props.Aeff", m.props.Aeff);
    Put(o, "props.Iu", m.props.Iu);
    Put(o, "props.Iv", m.props.Iv);
    Put(o, "props.CentroidY", m.props.CentroidY);
    Put(o, "props.CentroidZ", m.props.CentroidZ);
    Put(o, "props.Zs", m.props.Zs);
    Put(o, "props.EzElastic", m.props.EzElastic);
    Put(o, "props.ZjTop", m.props.ZjTop);
    Put(o, "props.ZjBot", m.props.ZjBot);
    Put(o, "props.PsiFlangeTop", m.props.PsiFlangeTop);
    Put(o, "props.PsiFlangeBot", m.props.PsiFlangeBot);
    Put(o, "props.WebArea", m.props.WebArea);
    Put(o, "props.FlangeArea", m.props.FlangeArea);
    Put(o, "props.Wely", m.props.Wely);
    Put(o, "props.Welz", m.props.Welz);
    Put(o, "props.Wply", m.props.Wply);
    Put(o, "props.Wplz", m.props.Wplz);
    Put(o, "props.Weffy", m.props.Weffy);
    Put(o, "props.Weffz", m.props.Weffz);
    // SectionFigure
    Put(o, "figure.OutlinePt", m.figure.OutlinePt);
    Put(o, "figure.OutlineCount", m.figure.OutlineCount);
    Put(o, "figure.FigOutlineSet", m.figure.FigOutlineSet);
    Put(o, "figure.FigH", m.figure.FigH);
    Put(o, "figure.FigB", m.figure.FigB);
    Put(o, "figure.FigCentroidZ", m.figure.FigCentroidZ);
    Put(o, "figure.FigCentroidY", m.figure.FigCentroidY);
    // Material
    Put(o, "material.SteelGrade", m.material.SteelGrade);
    Put(o, "material.Fy", m.material.Fy);
    Put(o, "material.EModulus", m.material.EModulus);
    Put(o, "material.Epsilon", m.material.Epsilon);
    Put(o, "material.Fyd", m.material.Fyd);
    Put(o, "material.Density", m.material.Density);
    Put(o, "material.MaterialCount", m.material.MaterialCount);
    // MemberSettings
    Put(o, "member.MemberLength", m.member.MemberLength);
    Put(o, "member.SupportCase", m.member.SupportCase);
    Put(o, "member.SpringRestraintPct", m.member.SpringRestraintPct);
    Put(o, "member.BucklingFactorY", m.member.BucklingFactorY);
    Put(o, "member.BucklingFactorZ", m.member.BucklingFactorZ);
    Put(o, "member.BucklingOptionY", m.member.BucklingOptionY);
    Put(o, "member.BucklingOptionZ", m.member.BucklingOptionZ);
    Put(o, "member.BucklingCurveY", m.member.BucklingCurveY);
    Put(o, "member.BucklingCurveZ", m.member.BucklingCurveZ);
    Put(o, "member.LtbCheckOn", m.member.LtbCheckOn);
    Put(o, "member.LtbLengthOption", m.member.LtbLengthOption);
    Put(o, "member.LtbLengthFactor", m.member.LtbLengthFactor);
    Put(o, "member.LateralRestraintCount", m.member.LateralRestraintCount);
    Put(o, "member.LtbGoverningIndex", m.member.LtbGoverningIndex);
    Put(o, "member.LtbMethod", m.member.LtbMethod);
    Put(o, "member.ManualCFactors", m.member.ManualCFactors);
    Put(o, "member.ManualC1", m.member.ManualC1);
    Put(o, "member.ManualC2", m.member.ManualC2);
    Put(o, "member.ManualC3", m.member.ManualC3);
    Put(o, "member.AltC1", m.member.AltC1);
    Put(o, "member.LoadLevel", m.member.LoadLevel);
    Put(o, "member.Za", m.member.Za);
    Put(o, "member.EndPostRigid", m.member.EndPostRigid);
    Put(o, "member.WebStiffeners", m.member.WebStiffeners);
    Put(o, "member.StiffenerSpacing", m.member.StiffenerSpacing);
    Put(o, "member.ModalAnalysisOn", m.member.ModalAnalysisOn);
    Put(o, "member.DeflectionCheckOn", m.member.DeflectionCheckOn);
    Put(o, "member.CalcPointsOn", m.member.CalcPointsOn);
    Put(o, "member.CalcPointsCount", m.member.CalcPointsCount);
    Put(o, "member.CalcPointsRelative", m.member.CalcPointsRelative);
    Put(o, "member.CalcPointX", m.member.CalcPointX);
    // Loads
    Put(o, "loads.LoadInputMode", m.loads.LoadInputMode);
    Put(o, "loads.EndForceN", m.loads.EndForceN);
    Put(o, "loads.EndMy", m.loads.EndMy);
    Put(o, "loads.EndMz", m.loads.EndMz);
    Put(o, "loads.EndVy", m.loads.EndVy);
    Put(o, "loads.EndVz", m.loads.EndVz);
    Put(o, "loads.AxialLoad", m.loads.AxialLoad);
    Put(o, "loads.AxialLoadCase", m.loads.AxialLoadCase);
    Put(o, "loads.AxialLoadChecked", m.loads.AxialLoadChecked);
    Put(o, "loads.UniformLoad", m.loads.UniformLoad);
    Put(o, "loads.UniformLoadCase", m.loads.UniformLoadCase);
    Put(o, "loads.UniformLoadDir", m.loads.UniformLoadDir);
    Put(o, "loads.UniformLoadChecked", m.loads.UniformLoadChecked);
    Put(o, "loads.PartialLoadQ1", m.loads.PartialLoadQ1);
    Put(o, "loads.PartialLoadQ2", m.loads.PartialLoadQ2);
    Put(o, "loads.PartialLoadX1", m.loads.PartialLoadX1);
    Put(o, "loads.PartialLoadX2", m.loads.PartialLoadX2);
    Put(o, "loads.PartialLoadCase", m.loads.PartialLoadCase);
    Put(o, "loads.PartialLoadDir", m.loads.PartialLoadDir);
    Put(o, "loads.PartialLoadChecked", m.loads.PartialLoadChecked);
    Put(o, "loads.PointLoad", m.loads.PointLoad);
    Put(o, "loads.PointLoadX", m.loads.PointLoadX);
    Put(o, "loads.PointLoadIsMoment", m.loads.PointLoadIsMoment);
    Put(o, "loads.PointLoadCase", m.loads.PointLoadCase);
    Put(o, "loads.PointLoadDir", m.loads.PointLoadDir);
    Put(o, "loads.PointLoadChecked", m.loads.PointLoadChecked);
    Put(o, "loads.SelfWeightOn", m.loads.SelfWeightOn);
    Put(o, "loads.PointLoadXRelative", m.loads.PointLoadXRelative);
    Put(o, "loads.PartialLoadXRelative", m.loads.PartialLoadXRelative);
    Put(o, "loads.HasLoadY", m.loads.HasLoadY);
    Put(o, "loads.HasLoadZ", m.loads.HasLoadZ);
    // Loads
    Put(o, "loadsUsed.LoadInputMode", m.loadsUsed.LoadInputMode);
    Put(o, "loadsUsed.EndForceN", m.loadsUsed.EndForceN);
    Put(o, "loadsUsed.EndMy", m.loadsUsed.EndMy);
    Put(o, "loadsUsed.EndMz", m.loadsUsed.EndMz);
    Put(o, "loadsUsed.EndVy", m.loadsUsed.EndVy);
    Put(o, "loadsUsed.EndVz", m.loadsUsed.EndVz);
    Put(o, "loadsUsed.AxialLoad", m.loadsUsed.AxialLoad);
    Put(o, "loadsUsed.AxialLoadCase", m.loadsUsed.AxialLoadCase);
    Put(o, "loadsUsed.AxialLoadChecked", m.loadsUsed.AxialLoadChecked);
    Put(o, "loadsUsed.UniformLoad", m.loadsUsed.UniformLoad);
    Put(o, "loadsUsed.UniformLoadCase", m.loadsUsed.UniformLoadCase);
    Put(o, "loadsUsed.UniformLoadDir", m.loadsUsed.UniformLoadDir);
    Put(o, "loadsUsed.UniformLoadChecked", m.loadsUsed.UniformLoadChecked);
    Put(o, "loadsUsed.PartialLoadQ1", m.loadsUsed.PartialLoadQ1);
    Put(o, "loadsUsed.PartialLoadQ2", m.loadsUsed.PartialLoadQ2);
    Put(o, "loadsUsed.PartialLoadX1", m.loadsUsed.PartialLoadX1);
    Put(o, "loadsUsed.PartialLoadX2", m.loadsUsed.PartialLoadX2);
    Put(o, "loadsUsed.PartialLoadCase", m.loadsUsed.PartialLoadCase);
    Put(o, "loadsUsed.PartialLoadDir", m.loadsUsed.PartialLoadDir);
    Put(o, "loadsUsed.PartialLoadChecked", m.loadsUsed.PartialLoadChecked);
    Put(o, "loadsUsed.PointLoad", m.loadsUsed.PointLoad);
    Put(o, "loadsUsed.PointLoadX", m.loadsUsed.PointLoadX);
    Put(o, "loadsUsed.PointLoadIsMoment", m.loadsUsed.PointLoadIsMoment);
    Put(o, "loadsUsed.PointLoadCase", m.loadsUsed.PointLoadCase);
    Put(o, "loadsUsed.PointLoadDir", m.loadsUsed.PointLoadDir);
    Put(o, "loadsUsed.PointLoadChecked", m.loadsUsed.PointLoadChecked);
    Put(o, "loadsUsed.SelfWeightOn", m.loadsUsed.SelfWeightOn);
    Put(o, "loadsUsed.PointLoadXRelative", m.loadsUsed.PointLoadXRelative);
    Put(o, "loadsUsed.PartialLoadXRelative", m.loadsUsed.PartialLoadXRelative);
    Put(o, "loadsUsed.HasLoadY", m.loadsUsed.HasLoadY);
    Put(o, "loadsUsed.HasLoadZ", m.loadsUsed.HasLoadZ);
    // LoadCombination
    Put(o, "comb.AnnexCode", m.comb.AnnexCode);
    Put(o, "comb.AnnexIndex", m.comb.AnnexIndex);
    Put(o, "comb.AnnexName", m.comb.AnnexName);
    Put(o, "comb.AnnexUpper", m.comb.AnnexUpper);
    Put(o, "comb.GammaM0", m.comb.GammaM0);
    Put(o, "comb.GammaM1", m.comb.GammaM1);
    Put(o, "comb.Eta", m.comb.Eta);
    Put(o, "comb.InteractionMethod", m.comb.InteractionMethod);
    Put(o, "comb.LambdaLT0Rolled", m.comb.LambdaLT0Rolled);
    Put(o, "comb.LambdaLT0Welded", m.comb.LambdaLT0Welded);
    Put(o, "comb.BetaRolled", m.comb.BetaRolled);
    Put(o, "comb.BetaWelded", m.comb.BetaWelded);
    Put(o, "comb.UfLimit", m.comb.UfLimit);
    Put(o, "comb.ElasticCheck", m.comb.ElasticCheck);
    Put(o, "comb.ConservativeControl", m.comb.ConservativeControl);
    Put(o, "comb.FlangeBuckling", m.comb.FlangeBuckling);
    Put(o, "comb.WebBuckling", m.comb.WebBuckling);
    Put(o, "comb.LoadCombination", m.comb.LoadCombination);
    Put(o, "comb.DeflectionLimit", m.comb.DeflectionLimit);
    Put(o, "comb.SafetyClass", m.comb.SafetyClass);
    Put(o, "comb.PsiIndexQ1", m.comb.PsiIndexQ1);
    Put(o, "comb.PsiIndexQ2", m.comb.PsiIndexQ2);
    Put(o, "comb.PsiQ1", m.comb.PsiQ1);
    Put(o, "comb.PsiQ2", m.comb.PsiQ2);
    Put(o, "comb.UlsFactorG", m.comb.UlsFactorG);
    Put(o, "comb.UlsFactorQ1", m.comb.UlsFactorQ1);
    Put(o, "comb.UlsFactorQ2", m.comb.UlsFactorQ2);
    Put(o, "comb.SlsFactorG", m.comb.SlsFactorG);
    Put(o, "comb.SlsFactorQ1", m.comb.SlsFactorQ1);
    Put(o, "comb.SlsFactorQ2", m.comb.SlsFactorQ2);
    Put(o, "comb.GammaG610", m.comb.GammaG610);
    Put(o, "comb.GammaQ1610", m.comb.GammaQ1610);
    Put(o, "comb.GammaQ2610", m.comb.GammaQ2610);
    Put(o, "comb.GammaG610a", m.comb.GammaG610a);
    Put(o, "comb.GammaQ1610a", m.comb.GammaQ1610a);
    Put(o, "comb.GammaQ2610a", m.comb.GammaQ2610a);
    Put(o, "comb.GammaG610b", m.comb.GammaG610b);
    Put(o, "comb.Xi", m.comb.Xi);
    Put(o, "comb.KFI", m.comb.KFI);
    Put(o, "comb.KfiText", m.comb.KfiText);
    Put(o, "comb.LoadCombText610", m.comb.LoadCombText610);
    Put(o, "comb.LoadCombText610a", m.comb.LoadCombText610a);
    Put(o, "comb.LoadCombText610b", m.comb.LoadCombText610b);
    Put(o, "comb.LoadCombTextSls", m.comb.LoadCombTextSls);
    Put(o, "comb.UlsFactorText", m.comb.UlsFactorText);
    Put(o, "comb.SlsFactorText", m.comb.SlsFactorText);
    Put(o, "comb.BasicLoadText", m.comb.BasicLoadText);
    Put(o, "comb.IRLimit", m.comb.IRLimit);
    // AnalysisResults
    Put(o, "analysis.StationXL", m.analysis.StationXL);
    Put(o, "analysis.LastStation", m.analysis.LastStation);
    Put(o, "analysis.MyDiagram", m.analysis.MyDiagram);
    Put(o, "analysis.VzDiagram", m.analysis.VzDiagram);
    Put(o, "analysis.MzDiagram", m.analysis.MzDiagram);
    Put(o, "analysis.VyDiagram", m.analysis.VyDiagram);
    Put(o, "analysis.MyEdSt", m.analysis.MyEdSt);
    Put(o, "analysis.VyEdSt", m.analysis.VyEdSt);
    Put(o, "analysis.VzEdSt", m.analysis.VzEdSt);
    Put(o, "analysis.MzEdSt", m.analysis.MzEdSt);
    Put(o, "analysis.DeflY", m.analysis.DeflY);
    Put(o, "analysis.DeflZ", m.analysis.DeflZ);
    Put(o, "analysis.NEd", m.analysis.NEd);
    Put(o, "analysis.QEdTotal", m.analysis.QEdTotal);
    Put(o, "analysis.MyEdGov", m.analysis.MyEdGov);
    Put(o, "analysis.MyEdMember", m.analysis.MyEdMember);
    Put(o, "analysis.MzEdGov", m.analysis.MzEdGov);
    Put(o, "analysis.CombGoverning", m.analysis.CombGoverning);
    Put(o, "analysis.MyEdMax", m.analysis.MyEdMax);
    Put(o, "analysis.MyEdMin", m.analysis.MyEdMin);
    Put(o, "analysis.MyEdAbsMax", m.analysis.MyEdAbsMax);
    Put(o, "analysis.MyEnd1", m.analysis.MyEnd1);
    Put(o, "analysis.MyMid", m.analysis.MyMid);
    Put(o, "analysis.MyEnd2", m.analysis.MyEnd2);
    Put(o, "analysis.MyUniformShape", m.analysis.MyUniformShape);
    Put(o, "analysis.MzEdMax", m.analysis.MzEdMax);
    Put(o, "analysis.MzEdMin", m.analysis.MzEdMin);
    Put(o, "analysis.VyEdMax", m.analysis.VyEdMax);
    Put(o, "analysis.VyEdMin", m.analysis.VyEdMin);
    Put(o, "analysis.VzEdMax", m.analysis.VzEdMax);
    Put(o, "analysis.VzEdMin", m.analysis.VzEdMin);
    Put(o, "analysis.MyEdMaxX", m.analysis.MyEdMaxX);
    Put(o, "analysis.MyEdMinX", m.analysis.MyEdMinX);
    Put(o, "analysis.MzEdMaxX", m.analysis.MzEdMaxX);
    Put(o, "analysis.MzEdMinX", m.analysis.MzEdMinX);
    Put(o, "analysis.VyEdMaxX", m.analysis.VyEdMaxX);
    Put(o, "analysis.VyEdMinX", m.analysis.VyEdMinX);
    Put(o, "analysis.VzEdMaxX", m.analysis.VzEdMaxX);
    Put(o, "analysis.VzEdMinX", m.analysis.VzEdMinX);
    Put(o, "analysis.DeflYMax", m.analysis.DeflYMax);
    Put(o, "analysis.DeflZMax", m.analysis.DeflZMax);
    Put(o, "analysis.DeflYMin", m.analysis.DeflYMin);
    Put(o, "analysis.DeflZMin", m.analysis.DeflZMin);
    Put(o, "analysis.DeflYAbs", m.analysis.DeflYAbs);
    Put(o, "analysis.DeflZAbs", m.analysis.DeflZAbs);
    Put(o, "analysis.DeflYDesignAbs", m.analysis.DeflYDesignAbs);
    Put(o, "analysis.DeflZDesignAbs", m.analysis.DeflZDesignAbs);
    Put(o, "analysis.MzEdAbsMax", m.analysis.MzEdAbsMax);
    Put(o, "analysis.MzEnd1", m.analysis.MzEnd1);
    Put(o, "analysis.MzMid", m.analysis.MzMid);
    Put(o, "analysis.MzEnd2", m.analysis.MzEnd2);
    Put(o, "analysis.MyZeroXL1", m.analysis.MyZeroXL1);
    Put(o, "analysis.MyZeroXL2", m.analysis.MyZeroXL2);
    Put(o, "analysis.MzZeroXL1", m.analysis.MzZeroXL1);
    Put(o, "analysis.MzZeroXL2", m.analysis.MzZeroXL2);
    Put(o, "analysis.PsiMy", m.analysis.PsiMy);
    Put(o, "analysis.PsiMz", m.analysis.PsiMz);
    Put(o, "analysis.MyLinearShape", m.analysis.MyLinearShape);
    Put(o, "analysis.MzLinearShape", m.analysis.MzLinearShape);
    Put(o, "analysis.MySpanGoverns", m.analysis.MySpanGoverns);
    Put(o, "analysis.MzSpanGoverns", m.analysis.MzSpanGoverns);
    Put(o, "analysis.MzUniformShape", m.analysis.MzUniformShape);
    Put(o, "analysis.AlphaSMy", m.analysis.AlphaSMy);
    Put(o, "analysis.AlphaSMz", m.analysis.AlphaSMz);
    Put(o, "analysis.AlphaHMy", m.analysis.AlphaHMy);
    Put(o, "analysis.AlphaHMz", m.analysis.AlphaHMz);
    Put(o, "analysis.DeflZText", m.analysis.DeflZText);
    Put(o, "analysis.DeflYText", m.analysis.DeflYText);
    Put(o, "analysis.DeflZColor", m.analysis.DeflZColor);
    Put(o, "analysis.DeflYColor", m.analysis.DeflYColor);
    // The governing utilisations of the two alternative combination equations, kept apart from the
    // combined maximum.
    Put(o, "analysis.IRMaxEq610a", m.analysis.IRMaxEq610a);
    Put(o, "analysis.IRMaxEq610b", m.analysis.IRMaxEq610b);
    Put(o, "analysis.IgnoredLoadText", m.analysis.IgnoredLoadText);
    Put(o, "analysis.IgnoredLoadColor", m.analysis.IgnoredLoadColor);
    Put(o, "analysis.ModalMass", m.analysis.ModalMass);
    Put(o, "analysis.ModalFreq", m.analysis.ModalFreq);
    Put(o, "analysis.ModalValid", m.analysis.ModalValid);
    Put(o, "analysis.PointForce", m.analysis.PointForce);
    Put(o, "analysis.PointMoment", m.analysis.PointMoment);
    // From here on each per-load work table is reduced to one FNV-1a line. A changed checksum
    // shows that some value in the table changed, not which one or by how much.
    Hash(o, "analysis.WorkM", m.analysis.WorkM);
    Hash(o, "analysis.WorkV", m.analysis.WorkV);
    Hash(o, "analysis.WorkDefl", m.analysis.WorkDefl);
    Hash(o, "analysis.WorkMSt", m.analysis.WorkMSt);
    Hash(o, "analysis.WorkVSt", m.analysis.WorkVSt);
    Hash(o, "analysis.TrapWorkM", m.analysis.TrapWorkM);
    Hash(o, "analysis.TrapWorkV", m.analysis.TrapWorkV);
    Hash(o, "analysis.TrapWorkDefl", m.analysis.TrapWorkDefl);
    Hash(o, "analysis.TrapWorkMSt", m.analysis.TrapWorkMSt);
    Hash(o, "analysis.TrapWorkVSt", m.analysis.TrapWorkVSt);
    Hash(o, "analysis.ForceWorkM", m.analysis.ForceWorkM);
    Hash(o, "analysis.ForceWorkV", m.analysis.ForceWorkV);
    Hash(o, "analysis.ForceWorkDefl", m.analysis.ForceWorkDefl);
    Hash(o, "analysis.ForceWorkMSt", m.analysis.ForceWorkMSt);
    Hash(o, "analysis.ForceWorkVSt", m.analysis.ForceWorkVSt);
    Hash(o, "analysis.MomentWorkM", m.analysis.MomentWorkM);
    Hash(o, "analysis.MomentWorkV", m.analysis.MomentWorkV);
    Hash(o, "analysis.MomentWorkDefl", m.analysis.MomentWorkDefl);
    Hash(o, "analysis.MomentWorkMSt", m.analysis.MomentWorkMSt);
    Hash(o, "analysis.MomentWorkVSt", m.analysis.MomentWorkVSt);
    // The per-kind tables of uniform, trapezoidal, point-force and point-moment loads are hashed
    // the same way, each about both axes.
    Hash(o, "analysis.UniformMy", m.analysis.UniformMy);
    Hash(o, "analysis.UniformVz", m.analysis.UniformVz);
    Hash(o, "analysis.UniformDz", m.analysis.UniformDz);
    Hash(o, "analysis.UniformMySt", m.analysis.UniformMySt);
    Hash(o, "analysis.UniformVzSt", m.analysis.UniformVzSt);
    Hash(o, "analysis.UniformMz", m.analysis.UniformMz);
    Hash(o, "analysis.UniformVy", m.analysis.UniformVy);
    Hash(o, "analysis.UniformDy", m.analysis.UniformDy);
    Hash(o, "analysis.UniformMzSt", m.analysis.UniformMzSt);
    Hash(o, "analysis.UniformVySt", m.analysis.UniformVySt);
    Hash(o, "analysis.TrapMy", m.analysis.TrapMy);
    Hash(o, "analysis.TrapVz", m.analysis.TrapVz);
    Hash(o, "analysis.TrapDz", m.analysis.TrapDz);
    Hash(o, "analysis.TrapMySt", m.analysis.TrapMySt);
    Hash(o, "analysis.TrapVzSt", m.analysis.TrapVzSt);
    Hash(o, "analysis.TrapMz", m.analysis.TrapMz);
    Hash(o, "analysis.TrapVy", m.analysis.TrapVy);
    Hash(o, "analysis.TrapDy", m.analysis.TrapDy);
    Hash(o, "analysis.TrapMzSt", m.analysis.TrapMzSt);
    Hash(o, "analysis.TrapVySt", m.analysis.TrapVySt);
    Hash(o, "analysis.ForceMy", m.analysis.ForceMy);
    Hash(o, "analysis.ForceVz", m.analysis.ForceVz);
    Hash(o, "analysis.ForceDz", m.analysis.ForceDz);
    Hash(o, "analysis.ForceMySt", m.analysis.ForceMySt);
    Hash(o, "analysis.ForceVzSt", m.analysis.ForceVzSt);
    Hash(o, "analysis.ForceMz", m.analysis.ForceMz);
    Hash(o, "analysis.ForceVy", m.analysis.ForceVy);
    Hash(o, "analysis.ForceDy", m.analysis.ForceDy);
    Hash(o, "analysis.ForceMzSt", m.analysis.ForceMzSt);
    Hash(o, "analysis.ForceVySt", m.analysis.ForceVySt);
    Hash(o, "analysis.MomentMy", m.analysis.MomentMy);
    Hash(o, "analysis.MomentVz", m.analysis.MomentVz);
    Hash(o, "analysis.MomentDz", m.analysis.MomentDz);
    Hash(o, "analysis.MomentMySt", m.analysis.MomentMySt);
    Hash(o, "analysis.MomentVzSt", m.analysis.MomentVzSt);
    Hash(o, "analysis.MomentMz", m.analysis.MomentMz);
    Hash(o, "analysis.MomentVy", m.analysis.MomentVy);
    Hash(o, "analysis.MomentDy", m.analysis.MomentDy);
    Hash(o, "analysis.MomentMzSt", m.analysis.MomentMzSt);
    Hash(o, "analysis.MomentVySt", m.analysis.MomentVySt);
    // DesignValues
    Put(o, "design.ClassN", m.design.ClassN);
    Put(o, "design.NRkM1", m.design.NRkM1);
    Put(o, "design.MyRkM1", m.design.MyRkM1);
    Put(o, "design.MyRkM1Bot", m.design.MyRkM1Bot);
    Put(o, "design.MyRkM1Top", m.design.MyRkM1Top);
    Put(o, "design.MzRkM1", m.design.MzRkM1);
    Put(o, "design.LtbCheckOnUsed", m.design.LtbCheckOnUsed);
    Put(o, "design.LateralRestraintCountUsed", m.design.LateralRestraintCountUsed);
    Put(o, "design.LtbMethodUsed", m.design.LtbMethodUsed);
    Put(o, "design.CurveY", m.design.CurveY);
    Put(o, "design.CurveZ", m.design.CurveZ);
    Put(o, "design.AlphaY", m.design.AlphaY);
    Put(o, "design.AlphaZ", m.design.AlphaZ);
    Put(o, "design.NcrY", m.design.NcrY);
    Put(o, "design.NcrZ", m.design.NcrZ);
    Put(o, "design.LambdaY", m.design.LambdaY);
    Put(o, "design.LambdaZ", m.design.LambdaZ);
    Put(o, "design.LambdaMax", m.design.LambdaMax);
    Put(o, "design.ChiY", m.design.ChiY);
    Put(o, "design.ChiZ", m.design.ChiZ);
    Put(o, "design.NbyRd", m.design.NbyRd);
    Put(o, "design.NbzRd", m.design.NbzRd);
    Put(o, "design.NcrV", m.design.NcrV);
    Put(o, "design.LambdaV", m.design.LambdaV);
    Put(o, "design.ChiV", m.design.ChiV);
    Put(o, "design.NbvRd", m.design.NbvRd);
    Put(o, "design.NcrU", m.design.NcrU);
    Put(o, "design.LambdaU", m.design.LambdaU);
    Put(o, "design.NbuRd", m.design.NbuRd);
    Put(o, "design.NcrT", m.design.NcrT);
    Put(o, "design.NcrTF", m.design.NcrTF);
    Put(o, "design.TorsionalLength", m.design.TorsionalLength);
    Put(o, "design.Cmy0", m.design.Cmy0);
    Put(o, "design.Cmz0", m.design.Cmz0);
    Put(o, "design.Cmy", m.design.Cmy);
    Put(o, "design.Cmz", m.design.Cmz);
    Put(o, "design.CmLT", m.design.CmLT);
    Put(o, "design.CmU0", m.design.CmU0);
    Put(o, "design.CmV0", m.design.CmV0);
    Put(o, "design.ALT", m.design.ALT);
    Put(o, "design.EpsilonY", m.design.EpsilonY);
    Put(o, "design.MuY", m.design.MuY);
    Put(o, "design.MuZ", m.design.MuZ);
    Put(o, "design.WyFactor", m.design.WyFactor);
    Put(o, "design.WzFactor", m.design.WzFactor);
    Put(o, "design.NplFactor", m.design.NplFactor);
    Put(o, "design.BLT", m.design.BLT);
    Put(o, "design.CLT", m.design.CLT);
    Put(o, "design.DLT", m.design.DLT);
    Put(o, "design.ELT", m.design.ELT);
    // The interaction factors of both methods are written whichever method the scenario chose, so
    // values left from the other method also appear in the dump.
    Put(o, "design.Cyy", m.design.Cyy);
    Put(o, "design.Cyz", m.design.Cyz);
    Put(o, "design.Czy", m.design.Czy);
    Put(o, "design.Czz", m.design.Czz);
    Put(o, "design.Kyy", m.design.Kyy);
    Put(o, "design.Kyz", m.design.Kyz);
    Put(o, "design.Kzy", m.design.Kzy);
    Put(o, "design.Kzz", m.design.Kzz);
    Put(o, "design.Kvv", m.design.Kvv);
    Put(o, "design.Kvu", m.design.Kvu);
    Put(o, "design.DeflUAbs", m.design.DeflUAbs);
    Put(o, "design.DeflVAbs", m.design.DeflVAbs);
    Put(o, "design.MuEd", m.design.MuEd);
    Put(o, "design.MvEd", m.design.MvEd);
    Put(o, "design.LtbLength", m.design.LtbLength);
    Put(o, "design.Mcr0", m.design.Mcr0);
    Put(o, "design.LambdaLT0Used", m.design.LambdaLT0Used);
    Put(o, "design.C1", m.design.C1);
    Put(o, "design.C2", m.design.C2);
    Put(o, "design.C3", m.design.C3);
    Put(o, "design.Kc", m.design.Kc);
    Put(o, "design.Mcr", m.design.Mcr);
    Put(o, "design.LambdaLT", m.design.LambdaLT);
    Put(o, "design.FMod", m.design.FMod);
    Put(o, "design.ChiLT", m.design.ChiLT);
    Put(o, "design.ChiLTmod", m.design.ChiLTmod);
    Put(o, "design.MyRdLT", m.design.MyRdLT);
    Put(o, "design.McrSegment", m.design.McrSegment);
    Put(o, "design.ZaUsed", m.design.ZaUsed);
    Put(o, "design.Zg", m.design.Zg);
    Put(o, "design.SegmentC1", m.design.SegmentC1);
    Put(o, "design.SegmentC3", m.design.SegmentC3);
    Put(o, "design.SegmentMcr", m.design.SegmentMcr);
    Put(o, "design.LtbSegmentText", m.design.LtbSegmentText);
    Put(o, "design.ClassMy", m.design.ClassMy);
    Put(o, "design.ClassMz", m.design.ClassMz);
    Put(o, "design.ClassResult", m.design.ClassResult);
    Put(o, "design.ClassifyWork", m.design.ClassifyWork);
    Put(o, "design.MfRd", m.design.MfRd);
    Put(o, "design.MplyRd", m.design.MplyRd);
    Put(o, "design.MelyRd", m.design.MelyRd);
    Put(o, "design.MeffyRd", m.design.MeffyRd);
    Put(o, "design.MplzRd", m.design.MplzRd);
    Put(o, "design.MelzRd", m.design.MelzRd);
    Put(o, "design.MeffzRd", m.design.MeffzRd);
    Put(o, "design.NplRd", m.design.NplRd);
    Put(o, "design.NcRd", m.design.NcRd);
    Put(o, "design.MyRd", m.design.MyRd);
    Put(o, "design.MzRd", m.design.MzRd);
    Put(o, "design.VplzRd", m.design.VplzRd);
    Put(o, "design.VplzRdNoBuckling", m.design.VplzRdNoBuckling);
    Put(o, "design.VplyRd", m.design.VplyRd);
    Put(o, "design.MVyRd", m.design.MVyRd);
    Put(o, "design.MVzRd", m.design.MVzRd);
    Put(o, "design.MNyRd", m.design.MNyRd);
    Put(o, "design.MNzRd", m.design.MNzRd);
    Put(o, "design.VczRd", m.design.VczRd);
    Put(o, "design.VcyRd", m.design.VcyRd);
    Put(o, "design.ShearTextTail", m.design.ShearTextTail);
    Put(o, "design.MyEd", m.design.MyEd);
    Put(o, "design.MzEd", m.design.MzEd);
    Put(o, "design.VyEd", m.design.VyEd);
    Put(o, "design.VzEd", m.design.VzEd);
    Put(o, "design.SectionClass", m.design.SectionClass);
    Put(o, "design.NRd", m.design.NRd);
    Put(o, "design.AlphaBiax", m.design.AlphaBiax);
    Put(o, "design.BetaBiax", m.design.BetaBiax);
    Put(o, "design.ClassNMy", m.design.ClassNMy);
    Put(o, "design.ClassNMz", m.design.ClassNMz);
    // CheckResults
    Put(o, "checks.SectionIRMax", m.checks.SectionIRMax);
    Put(o, "checks.MemberIRMax", m.checks.MemberIRMax);
    Put(o, "checks.SectionText1", m.checks.SectionText1);
    Put(o, "checks.SectionText2", m.checks.SectionText2);
    Put(o, "checks.SectionText3", m.checks.SectionText3);
    Put(o, "checks.SectionColor1", m.checks.SectionColor1);
    Put(o, "checks.SectionColor2", m.checks.SectionColor2);
    Put(o, "checks.SectionColor3", m.checks.SectionColor3);
    Put(o, "checks.SectionIR1", m.checks.SectionIR1);
    Put(o, "checks.SectionIR2", m.checks.SectionIR2);
    Put(o, "checks.SectionIR3", m.checks.SectionIR3);
    // A text list: `Put` writes each of its texts on its own quoted, indexed line.
    Put(o, "checks.BucklingYText", m.checks.BucklingYText);
    Put(o, "checks.BucklingZText", m.checks.BucklingZText);
    Put(o, "checks.BucklingLtText", m.checks.BucklingLtText);
    Put(o, "checks.BucklingYColor", m.checks.BucklingYColor);
    Put(o, "checks.BucklingZColor", m.checks.BucklingZColor);
    Put(o, "checks.BucklingLtColor", m.checks.BucklingLtColor);
}

// Writes the display records the calculation fills for the windows. `m.display` is dereferenced
// without a check, so the model must carry its display record.
void PutDisplay(std::ostream& o, const Model& m) {
    // For the types without a family, the error flag and text show the error path here.
    Put(o, "display.ErrorVisible", m.display->velkona.ErrorVisible);
    Put(o, "display.ErrorText", m.display->velkona.ErrorText);
    // Fields of the setup window's display record.
    Put(o, "display.SetupLstCombination", m.display->setup.lstCombination);
    Put(o, "display.SetupIgammam0", m.display->setup.igammam0);
    Put(o, "display.SetupIgammam1", m.display->setup.igammam1);
    Put(o, "display.SetupIlamdaLT0", m.display->setup.ilamdaLT0);
    Put(o, "display.SetupIbeta", m.display->setup.ibeta);
    Put(o, "display.SetupIlamdaLT0w", m.display->setup.ilamdaLT0w);
    Put(o, "display.SetupIbetaw", m.display->setup.ibetaw);
    Put(o, "display.SetupIneta", m.display->setup.ineta);
    Put(o, "display.SetupMethodOption", m.display->setup.MethodOption);
    Put(o, "display.SetupFrameSclassVisible", m.display->setup.frameSclassVisible);
    Put(o, "display.SetupFrameSclassNorwayVisible", m.display->setup.frameSclassNorwayVisible);
    Put(o, "display.SetupFrameSclassCaption", m.display->setup.frameSclassCaption);
    Put(o, "display.SetupSafetyClassOption", m.display->setup.SafetyClassOption);
    Put(o, "display.SetupSafetyNorwayOption", m.display->setup.SafetyNorwayOption);
    Put(o, "display.VelkonaObcy", m.display->velkona.obcy);
    Put(o, "display.VelkonaObcz", m.display->velkona.obcz);
    // Fields of the modal analysis window's display record.
    Put(o, "display.ModalNsMassa", m.display->modalns.massa);
    Put(o, "display.ModalNsMod1", m.display->modalns.mod1);
    Put(o, "display.ModalNsMod2", m.display->modalns.mod2);
    Put(o, "display.ModalNsMod3", m.display->modalns.mod3);
    Put(o, "display.ModalNsPicture1", m.display->modalns.Picture1);
    // Fields of the lateral-torsional buckling window's display record.
    Put(o, "display.VippingOmbrd", m.display->vipping.ombrd);
    Put(o, "display.VippingBeampart", m.display->vipping.beampart);
    Put(o, "display.VippingBeampartVisible", m.display->vipping.beampartVisible);
    Put(o, "display.VippingIc1", m.display->vipping.ic1);
    Put(o, "display.VippingIc2", m.display->vipping.ic2);
    Put(o, "display.VippingIc3", m.display->vipping.ic3);
    Put(o, "display.VippingIza", m.display->vipping.iza);
    Put(o, "display.VelkonaIfyk", m.display->velkona.ifyk);
    Put(o, "display.VelkonaObeam", m.display->velkona.obeam);
    // Exactly ten dialog records are written. Their numbers match the types in `Profiles()` (1 to
    // 5, 15, 16 and 101 to 103), the table families the scenarios use.
    PutDialog(o, "display.P01", m.display->P01);
    PutDialog(o, "display.P02", m.display->P02);
    PutDialog(o, "display.P03", m.display->P03);
    PutDialog(o, "display.P04", m.display->P04);
    PutDialog(o, "display.P05", m.display->P05);
    PutDialog(o, "display.P15", m.display->P15);
    PutDialog(o, "display.P16", m.display->P16);
    PutDialog(o, "display.P101", m.display->P101);
    PutDialog(o, "display.P102", m.display->P102);
    PutDialog(o, "display.P103", m.display->P103);
    // The recent-file fields close the dump of each scenario.
    Put(o, "display.VelkonaRecentFileVisible", m.display->velkona.RecentFileVisible);
    Put(o, "display.VelkonaRecentFileCaption", m.display->velkona.RecentFileCaption);
    Put(o, "display.VelkonaRecentFilePath", m.display->velkona.RecentFilePath);
}

// ---- the scenarios -----------------------------------------------------------------------

// A small linear congruential generator: the same numbers on every machine and library.
class Draw {
public:
    // The seed is multiplied by an odd constant and offset, so neighbouring scenario numbers start
    // from different states. Seed 0 does not start from state 0.
    explicit Draw(uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
    // Returns a number in 0..n-1. `n` must be positive: `Int(0)` would divide by zero.
    int Int(int n) {
        // One step of a linear congruential generator modulo 2^32. Unsigned overflow wraps by
        // definition, so every machine gives the same sequence.
        s_ = s_ * 1664525u + 1013904223u;
        // The lowest 8 bits are dropped before the modulo because the low bits of a
        // power-of-two-modulus generator repeat with short periods.
        return static_cast<int>((s_ >> 8) % static_cast<uint32_t>(n));
    }
    // Uses exactly one draw. The list must not be empty. Integer lists such as `{0, 25, 50, 100}`
    // become floats here and are cast back by the caller.
    float Pick(std::initializer_list<float> v) { return *(v.begin() + Int(static_cast<int>(v.size()))); }

private:
    // The only state; a copy of `Draw` would repeat the same numbers.
    uint32_t s_;
};

// A profile choice: the type and the way to choose a row.
struct Profile {
    // The profile type code written to `ProfileType`.
    int16_t type;
    // Selects the UB, UC or UBP row (type 101) or the PFC or CH row (type 103); the other types
    // leave it 0.
    int16_t series;  // British series selector (0: none)
    // Row counts must be positive because they go straight to `Draw::Int`.
    int16_t rows;    // rows to sample (0..rows-1)
};

// The table families the scenarios cycle through, in a fixed order. `Scenario` picks entry `i %
// 13`, so inserting an entry changes the profile of almost every scenario.
const std::vector<Profile>& Profiles() {
    // Type 101 appears three times, once per series (81, 31 and 18 rows), and type 103 twice, so
    // each series is sampled in its own right.
    static const std::vector<Profile> p{
        {1, 0, 24}, {2, 0, 24}, {3, 0, 24}, {4, 0, 18}, {5, 0, 14}, {15, 0, 21}, {16, 0, 16},
        {101, 1, 81}, {101, 2, 31}, {101, 3, 18}, {102, 0, 13}, {103, 1, 16}, {103, 2, 17},
    };
    // Built once on first use and shared by the list dump and every scenario.
    return p;
}

// Sets the profile type and writes `row` into that family's row field only; a type not in the
// switch gets just its type.
void ChooseRow(Model& m, const Profile& p, int16_t row) {
    auto& s = m.profile;
    s.ProfileType = p.type;
    // Each case writes its own family's row field; the other families' rows keep their values.
    switch (p.type) {
    case 1: s.RowHEA = row; break;
    case 2: s.RowHEB = row; break;
    case 3: s.RowHEM = row; break;
    case 4: s.RowIPE = row; break;
    case 5: s.RowUPE = row; break;
    case 15: s.RowINP = row; break;
    case 16: s.RowUNP = row; break;
    case 101:
        s.BritishISeries = p.series;
        (p.series == 1 ? s.RowUB : p.series == 2 ? s.RowUC : s.RowUBP) = row;
        break;
    case 102: s.RowJ = row; break;
    case 103:
        s.BritishChannelSeries = p.series;
        (p.series == 1 ? s.RowPFC : s.RowCH) = row;
        break;
    // Unknown types set no row.
    default: break;
    }
}

// Clears the load values, their checked flags and self-weight. It leaves the load cases,
// directions, positions, end forces and input mode as the base project had them; `SetLoads` sets
// those for the rows it uses.
void ClearLoads(Loads& l) {
    l.AxialLoad = {};
    l.AxialLoadChecked = {};
    l.UniformLoad = {};
    l.UniformLoadChecked = {};
    l.PartialLoadQ1 = {};
    l.PartialLoadQ2 = {};
    l.PartialLoadChecked = {};
    l.PointLoad = {};
    l.PointLoadChecked = {};
    // Self-weight is off unless a kind turns it back on (kinds 0 and 5).
    l.SelfWeightOn = 0;
}

// Loads of one of six kinds, scaled by `f`.
std::string SetLoads(Model& m, Draw& d, int kind, float f) {
    // Writes straight into the model's load table. The chosen kind's rows are filled starting from
    // index 1.
    Loads& l = m.loads;
    ClearLoads(l);
    // Read after `MemberLength` is drawn, so the load positions scale with the member; `Scenario`
    // must call this last.
    const float L = m.member.MemberLength;
    // Load-table mode for every kind except the end forces, which switch to 0 below.
    l.LoadInputMode = 1;
    switch (kind) {
    case 0:  // axial and uniform in z, G and Q1
        // Comma expressions set value, case and checked flag of one row in one statement. Case 0
        // is G and case 1 is Q1, as the case label says.
        l.AxialLoad[1] = 300 * f, l.AxialLoadCase[1] = 0, l.AxialLoadChecked[1] = true;
        l.AxialLoad[2] = 200 * f, l.AxialLoadCase[2] = 1, l.AxialLoadChecked[2] = true;
        // Direction 1 is the z direction, as the label of this case says.
        l.UniformLoad[1] = 8 * f, l.UniformLoadCase[1] = 0, l.UniformLoadDir[1] = 1, l.UniformLoadChecked[1] = true;
        l.UniformLoad[2] = 12 * f, l.UniformLoadCase[2] = 1, l.UniformLoadDir[2] = 1, l.UniformLoadChecked[2] = true;
        l.SelfWeightOn = 1;
        return "axial+uniform z";
    case 1:  // biaxial: uniform y, point force z, partial load z
        // Direction 0 is the y direction, which makes this kind biaxial.
        l.UniformLoad[1] = 3 * f, l.UniformLoadCase[1] = 1, l.UniformLoadDir[1] = 0, l.UniformLoadChecked[1] = true;
        l.UniformLoad[3] = 5 * f, l.UniformLoadCase[3] = 2, l.UniformLoadDir[3] = 1, l.UniformLoadChecked[3] = true;
        // The point force sits at 30 %, 50 % or 80 % of the length; this is the kind's only draw.
        l.PointLoad[1] = 40 * f, l.PointLoadX[1] = L * d.Pick({0.3f, 0.5f, 0.8f}), l.PointLoadIsMoment[1] = 0,
        l.PointLoadCase[1] = 1, l.PointLoadDir[1] = 1, l.PointLoadChecked[1] = true;
        // A trapezoidal load from 0.2 L to 0.7 L, for example from 1 m to 3.5 m on a 5 m member.
        l.PartialLoadQ1[1] = 10 * f, l.PartialLoadQ2[1] = 20 * f, l.PartialLoadX1[1] = 0.2f * L,
        l.PartialLoadX2[1] = 0.7f * L, l.PartialLoadCase[1] = 0, l.PartialLoadDir[1] = 1, l.PartialLoadChecked[1] = true;
        l.AxialLoad[1] = 50 * f, l.AxialLoadCase[1] = 2, l.AxialLoadChecked[1] = true;
        return "biaxial point partial";
    case 2:  // point moments and a tension force
        l.PointLoad[1] = 30 * f, l.PointLoadX[1] = 0, l.PointLoadIsMoment[1] = 1, l.PointLoadCase[1] = 0,
        l.PointLoadDir[1] = 1, l.PointLoadChecked[1] = true;
        l.PointLoad[2] = -15 * f, l.PointLoadX[2] = L, l.PointLoadIsMoment[2] = 1, l.PointLoadCase[2] = 1,
        l.PointLoadDir[2] = 1, l.PointLoadChecked[2] = true;
        l.PointLoad[3] = 5 * f, l.PointLoadX[3] = L / 2, l.PointLoadIsMoment[3] = 1, l.PointLoadCase[3] = 1,
        l.PointLoadDir[3] = 0, l.PointLoadChecked[3] = true;
        // The negative axial load is the tension of this kind, in case G.
        l.AxialLoad[1] = -150 * f, l.AxialLoadCase[1] = 0, l.AxialLoadChecked[1] = true;
        return "point moments, tension";
    case 3:  // end forces
        // End-force input: the table rows stay cleared and only these end values are set.
        l.LoadInputMode = 0;
        // The axial end force may be zero, a compression, or the tension −80 × f.
        l.EndForceN = d.Pick({0.0f, 150.0f, -80.0f, 600.0f}) * f;
        // The second end moment is drawn, so the moment diagram runs from double to zero to
        // reversed curvature.
        l.EndMy[1] = 40 * f, l.EndMy[2] = d.Pick({-40.0f, 0.0f, 20.0f, 40.0f}) * f;
        l.EndMz[1] = d.Pick({0.0f, 5.0f}) * f, l.EndMz[2] = -3 * f;
        l.EndVy[1] = 2 * f, l.EndVy[2] = 2 * f;
        l.EndVz[1] = 20 * f, l.EndVz[2] = -10 * f;
        return "end forces";
    case 4:  // pure compression
        l.AxialLoad[1] = 800 * f, l.AxialLoadCase[1] = 0, l.AxialLoadChecked[1] = true;
        // The second compression counts in half the scenarios; its value and case are set either
        // way.
        l.AxialLoad[3] = 400 * f, l.AxialLoadCase[3] = 1, l.AxialLoadChecked[3] = d.Int(2) == 0;
        return "compression";
    // `kind` 5 and any larger value land here; `Scenario` only passes 0..5.
    default:  // self-weight and several point forces in both planes
        l.SelfWeightOn = 1;
        // For example, with f = 1 the rows are 15, 20, 25 and 30 kN at 0.15, 0.30, 0.45 and 0.60
        // L. Their cases are 1, 2, 0, 1 and their directions z, y, z, y. Row 3 is left unchecked.
        for (int r = 1; r <= 4; ++r) {
            l.PointLoad[r] = (10.0f + 5 * r) * f;
            l.PointLoadX[r] = L * (0.15f * r);
            l.PointLoadIsMoment[r] = 0;
            l.PointLoadCase[r] = static_cast<int16_t>(r % 3);
            l.PointLoadDir[r] = static_cast<int16_t>(r % 2);
            l.PointLoadChecked[r] = r != 3;
        }
        // A uniform load in y, in load case 2.
        l.UniformLoad[4] = 2 * f, l.UniformLoadCase[4] = 2, l.UniformLoadDir[4] = 0, l.UniformLoadChecked[4] = true;
        return "self-weight, points";
    }
}

// Fills model `m` as scenario `i` and returns a one-line description for the dump header.
// Everything depends only on `i` and the base model. Adding or moving a draw shifts every later
// draw of that scenario, so the dump code must not change between the two builds being compared.
std::string Scenario(Model& m, int i) {
    // Each scenario seeds its own generator, so a scenario's numbers do not depend on the ones
    // before it.
    Draw d(static_cast<uint32_t>(i));
    const auto& profiles = Profiles();
    std::string what;
    // A few members of types without a family: the error path.
    static const int16_t kNoFamily[] = {6, 10, 21, 24, 26, 28, 31, 41, 51, 99};
    // One scenario in 97 uses a type without a family: i = 96, 193, 290 and so on, 24 of the 2400.
    // The index `(i / 97) % 10` walks the list, so i = 96 gives type 6 and i = 193 gives type 10.
    if (i % 97 == 96) {
        // No row is drawn on this path, so every later draw of the scenario shifts by one against
        // a normal scenario.
        m.profile.ProfileType = kNoFamily[(i / 97) % 10];
        what = "type " + std::to_string(m.profile.ProfileType) + " without a family";
    } else {
        // For example, i = 30 picks entry 4, UPE with 14 rows, and draws its row from 0..13.
        const Profile& p = profiles[static_cast<std::size_t>(i) % profiles.size()];
        const int16_t row = static_cast<int16_t>(d.Int(p.rows));
        ChooseRow(m, p, row);
        what = "type " + std::to_string(p.type) + "/" + std::to_string(p.series) + " row " + std::to_string(row);
    }
    auto& mb = m.member;
    // The support case comes from `i`, not the generator, and changes every 13 scenarios. One full
    // turn of the 13 profiles and 6 supports takes 78 scenarios; i = 30 gets support 2.
    mb.SupportCase = static_cast<int16_t>((i / static_cast<int>(profiles.size())) % 6);
    // The list's integer values come back as floats and are cast to the percent field.
    mb.SpringRestraintPct = static_cast<int16_t>(d.Pick({0, 25, 50, 100}));
    mb.MemberLength = d.Pick({1.2f, 3.0f, 5.0f, 7.5f, 12.0f});
    // The steel grade is an index 0..5.
    m.material.SteelGrade = static_cast<int16_t>(d.Int(6));
    mb.BucklingFactorY = d.Pick({1.0f, 0.7f, 2.0f, 0.5f});
    mb.BucklingFactorZ = d.Pick({1.0f, 0.7f, 0.5f});
    // Buckling options are drawn in 0..4.
    mb.BucklingOptionY = static_cast<int16_t>(d.Int(5));
    mb.BucklingOptionZ = static_cast<int16_t>(d.Int(5));
    // One time in three a curve 0..5 is drawn, otherwise 0. This line uses one or two draws, so
    // every later value of the scenario depends on the branch taken.
    mb.BucklingCurveY = static_cast<int16_t>(d.Int(3) == 0 ? d.Int(6) : 0);
    mb.BucklingCurveZ = static_cast<int16_t>(d.Int(3) == 0 ? d.Int(6) : 0);
    // Lateral-torsional buckling is on in three scenarios of four.
    mb.LtbCheckOn = static_cast<int16_t>(d.Int(4) != 0);
    // Length option 1 or 2.
    mb.LtbLengthOption = static_cast<int16_t>(1 + d.Int(2));
    mb.LtbLengthFactor = d.Pick({1.0f, 0.7f, 0.5f});
    // 0 is listed twice, so two scenarios in five have no lateral restraint.
    mb.LateralRestraintCount = static_cast<int16_t>(d.Pick({0, 0, 1, 2, 3}));
    // Method 2 or 3.
    mb.LtbMethod = static_cast<int16_t>(2 + d.Int(2));
    mb.ManualCFactors = d.Int(6) == 0;
    // The manual C factors are always set, whether or not `ManualCFactors` was drawn on.
    mb.ManualC1 = 1.13, mb.ManualC2 = 0.45, mb.ManualC3 = 0.52;
    mb.AltC1 = d.Int(3) == 0;
    // Load level 1, 2 or 3.
    mb.LoadLevel = static_cast<int16_t>(1 + d.Int(3));
    mb.Za = d.Pick({0.0f, 50.0f, -80.0f});
    mb.ModalAnalysisOn = static_cast<int16_t>(d.Int(4) == 0);
    mb.DeflectionCheckOn = d.Int(2) == 0;
    mb.WebStiffeners = static_cast<int16_t>(d.Int(3) == 0);
    mb.StiffenerSpacing = 1.0f;
    // Draws 0 or 1.
    mb.EndPostRigid = static_cast<int16_t>(d.Int(2));
    // One scenario in eight turns on two calculation points.
    if (d.Int(8) == 0) {
        mb.CalcPointsOn = 1;
        mb.CalcPointsCount = 2;
        mb.CalcPointsRelative = 1;
        // Relative positions (`CalcPointsRelative` is 1) in rows 1 and 2, at a quarter and at six
        // tenths of the member.
        mb.CalcPointX[1] = 0.25f, mb.CalcPointX[2] = 0.6f;
    }

    auto& c = m.comb;
    // One of nine annex indices.
    const int16_t annex = static_cast<int16_t>(d.Int(9));
    c.AnnexIndex = annex;
    // The code is set first so it matches the index, and the annex defaults are applied before the
    // options below. The drawn choices then overwrite the defaults, not the reverse.
    c.AnnexCode = SetupBas::AnnexCodeFromIndex(annex);
    SetupBas::ApplyAnnexDefaults(m, annex);
    // Taken from `i`: each combination method covers 7 consecutive scenarios before the next one.
    // i = 30 gets method 4.
    c.LoadCombination = static_cast<int16_t>((i / 7) % 6);
    // Interaction method 1 or 2.
    c.InteractionMethod = static_cast<int16_t>(1 + d.Int(2));
    c.SafetyClass = static_cast<int16_t>(1 + d.Int(3));
    // Psi indices are drawn in 0..9.
    c.PsiIndexQ1 = static_cast<int16_t>(d.Int(10));
    c.PsiIndexQ2 = static_cast<int16_t>(d.Int(10));
    c.WebBuckling = d.Int(3) == 0;
    c.FlangeBuckling = d.Int(3) == 0;
    c.ElasticCheck = d.Int(5) == 0;
    c.ConservativeControl = d.Int(5) == 0;
    // Comes after every combination setting, so whatever of them it reads has its final value.
    SetupBas::ComputeLoadFactors(m, annex);

    // The load kind changes every 3 scenarios; i = 30 gives kind 4, pure compression.
    const int kind = (i / 3) % 6;
    // The scale multiplies every load of the kind, from light (0.2) to far beyond resistance (12).
    const float scale = d.Pick({0.2f, 1.0f, 3.0f, 12.0f});
    // The other fields in this expression are set before `SetLoads` runs and it does not change
    // them, so the unspecified order of evaluating the `+` operands does not matter.
    what += ", support " + std::to_string(mb.SupportCase) + ", annex " + std::to_string(annex) + ", method " +
            std::to_string(c.LoadCombination) + ", " + SetLoads(m, d, kind, scale);
    return what;
}

}  // namespace

// With no arguments the dump goes to standard output. The second and later arguments are project
// files whose results follow the scenarios.
int main(int argc, char** argv) {
    std::ofstream file;
    if (argc > 1) file.open(argv[1]);
    // One stream reference for both targets, so all writing below is the same for a file and the
    // console.
    std::ostream& o = argc > 1 ? static_cast<std::ostream&>(file) : std::cout;

    // The base project every scenario and file starts from; it is never calculated itself.
    Model base;
    // The program folder, taken from the Linux `/proc/self/exe` link. The profile tables, material
    // file and setup file are read from it.
    base.state.AppPath = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    base.state.CurrentFolder = base.state.AppPath;
    velkonabas::DetectDecimalSeparator(base, "1.1");
    // Installed once, before the first `CControl::Calculate` below.
    CControl::InstallCalculateHook();
    velkonabas::NewProject(base);
    // Setup problems go to standard error, so they never mix into a dump written to standard
    // output.
    for (const std::string& problem : SetupBas::InitSetup(base)) std::cerr << problem << "\n";

    // The lists of the table families.
    for (const Profile& p : Profiles()) {
        // A copy per family, so choosing row 0 here leaves the base untouched.
        Model m = base;
        ChooseRow(m, p, 0);
        // Types without a family give a null pointer and write no list. The two 101 series entries
        // and the two 103 series entries each write their own list, because `ChooseRow` set the
        // series.
        if (ProfileFamily* f = Families().Find(p.type)) Put(o, "list " + std::to_string(p.type) + "/" + std::to_string(p.series), f->FillList(m));
    }

    // The number of scenarios must be the same in both runs. Changing it changes the dump's
    // length, not the earlier scenarios.
    constexpr int kScenarios = 2400;
    for (int i = 0; i < kScenarios; ++i) {
        // A fresh copy of the base for each scenario, so no setting or result carries over from
        // one scenario to the next.
        auto m = std::make_unique<Model>(base);
        const std::string what = Scenario(*m, i);
        // The header goes out before the calculation, so a run that stops shows the scenario it
        // stopped in.
        o << "#### " << i << ": " << what << "\n";
        // The program's real calculation, the same call the windows use.
        CControl::Calculate(*m);
        PutRecords(o, *m);
        PutDisplay(o, *m);
    }
    // Project files named after the output: each opened over a new project with its load
    // table emptied, as the program opens one.
    for (int f = 2; f < argc; ++f) {
        // Each file also starts from a fresh copy of the base.
        auto m = std::make_unique<Model>(base);
        // The load table is emptied first, so rows the file does not store do not keep the new
        // project's loads.
        testing::RemoveLoads(m->loads);
        // Only the file name goes into the header, so the same file read from different folders
        // gives the same text.
        o << "#### file " << std::filesystem::path(argv[f]).filename().string() << "\n";
        // A file that cannot be read leaves only "not read" after its header, and the next file
        // follows.
        if (!velkonabas::ReadProject(*m, argv[f]).ok()) {
            o << "not read\n";
            continue;
        }
        // The steel grade read from the file is applied again, so the material values follow it
        // before the calculation.
        velkonabas::ApplySteelGrade(*m, m->material.SteelGrade);
        CControl::Calculate(*m);
        PutRecords(o, *m);
        PutDisplay(o, *m);
    }
    return 0;
}
