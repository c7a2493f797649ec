#include "design/input_panel.h"

#include "design/csection.h"
#include "model/display/display.h"
#include "model/profile_type_table.h"
#include "model/vbformat.h"

namespace velkona {

namespace velkonabas {

namespace {

// Tab page of the profile picture buttons by profile type code: the codes are numbered by
// page (rolled below the welded ones, then the other sections, the plates, the British).
int16_t TabPage(int16_t type) {
    if (type < kWeldedI) return 0;         // Rolled
    if (type <= kBoxNonSym) return 1;      // Welded
    if (type < kPlateFlatBar) return 3;    // Other
    if (type < kBritishI) return 2;        // Stiff Plate
    return 4;                              // British
}

// Stock picture of the current profile for the large profile button; empty: unchanged.
std::string ProfilePicture(const Model& m) {
    const auto& p = m.profile;
    switch (p.ProfileType) {
    case kHEA: case kHEB: case kHEM: return "pic_hea";
    case kIPE: return "pic_ipe";
    case kUPE: return "pic_upe";
    case kSHS: case kCFSHS: return "pic_shs";
    case kRHS: case kCFRHS: return p.RhsOrientation == 1 ? "pic_rhs" : "pic_rhsw";
    case kLEqual: return "pic_l10";
    case kLUnequal: return "pic_l11";
    case kINP: return "pic_inp";
    case kUNP: return "pic_unp";
    case kWeldedI: return "pic_it";
    case kWeldedISingleSym: return m.dims.MonoIB1 > m.dims.MonoIB2 ? "pic_it" : "pic_ib";
    case kBox: return m.geom.SecOverhang == 0 ? "pic_box_0" : "pic_box_1";  // webs flush or set in
    case kHSQ: return p.FlangeLoadOff == 1 ? "pic_hsq1" : "pic_hsq1L";
    case kHSQNonSym: return p.FlangeLoadOff == 1 ? "pic_hsq2" : "pic_hsq2L";
    case kTee: return "pic_t";
    case kBoxNonSym: return "pic_box2";
    case kFlatBar: return "pic_fb";
    case kTube: return "pic_tube";
    case kGeneral: return "pic_i";
    case kPlateFlatBar: case kPlateRolledAngle: case kPlateWeldedAngle: case kPlateBulbFlat:
    case kPlateNoDialog: case kPlateTGirder:
        return "pic_" + std::to_string(p.ProfileType) + "s";
    case kBritishI:
        if (p.BritishISeries == 1) return "pic_ub";
        if (p.BritishISeries == 2) return "pic_uc";
        if (p.BritishISeries == 3) return "pic_ubp";
        return {};
    case kBritishJ: return "pic_j";
    case kBritishChannel:
        if (p.BritishChannelSeries == 1) return "pic_pfc";
        if (p.BritishChannelSeries == 2) return "pic_ch";
        return {};
    default: return {};
    }
}


// Stiffened plates: the calculation decides their lateral-torsional buckling from the sign
// of the moment, so the panel shows the check only while the member hogs.
bool IsStiffenedPlate(int16_t type) { return type >= kPlateFlatBar && type <= kPlateTGirder; }

}  // namespace

std::string BucklingPicture(float factor, int16_t option) {
    if (option == 5) return "bucklingy5";
    if (factor == 2.0f) return "bucklingy1";
    if (factor == 1.0f) return "bucklingy2";
    if (factor == 0.7f) return "bucklingy3";
    if (factor == 0.5f) return "bucklingy4";
    return "bucklingy6";
}

void AssignLoadLevelPicture(std::string& out, const Model& m, int16_t level) {
    const int16_t type = m.profile.ProfileType;
    const char* section = type == kWeldedISingleSym ? "_22" : IsChannel(type) ? "_u" : "";
    // The load's way as the lateral-torsional buckling check took it; downward without one.
    const char* way = m.design.LoadSense < 0 ? "_up" : "";
    vb::AssignText(out, "pic_loadlevel_", static_cast<char>('0' + (level >= 1 && level <= 4 ? level : 1)), section, way);
}

std::string LoadLevelPicture(const Model& m, int16_t level) {
    std::string name;
    AssignLoadLevelPicture(name, m, level);
    return name;
}

void ShowShearResult(Model& m) {
    VelkonaDisplay& d = m.display->velkona;
    auto& s = m.member;
    if (s.WebStiffeners == 1) {
        vb::AssignText(d.ia, "c/c=", vb::Number{m.design.StiffenerSpacingUsed, "#00"}, " mm");
        d.a_text = "Web stiffener";
    } else {
        d.ia = " ";
        d.a_text = " ";
    }
    d.obcy = m.design.CurveY;
    d.obcz = m.design.CurveZ;
    d.cbuttbucklingyPicture = BucklingPicture(s.BucklingFactorY, s.BucklingOptionY);
    d.cbuttbucklingzPicture = BucklingPicture(s.BucklingFactorZ, s.BucklingOptionZ);
    vb::AssignText(d.ik, "k = ", vb::Number{s.LtbLengthFactor, "#0.00"});
    d.zaa.clear();
    if (s.LoadLevel == 4) vb::AssignText(d.zaa, "Za = ", vb::Number{s.Za, "#0"}, " mm");
    d.ProfTabPage = TabPage(m.profile.ProfileType);

    // The stiffener dialog shows the user's spacing as entered (the check works with at most
    // the member length) and both shear resistances of this calculation.
    EndstiffDisplay& e = m.display->endstiff;
    vb::FormatTo(e.iweba, s.StiffenerSpacing, "#0");
    vb::AssignText(e.ovrzd, "Vpl,z,Rd = ", vb::Number{m.design.VplzRdNoBuckling, "#00.0"}, " kN (Plastic capacity)");
    vb::AssignText(e.ovbrzd, "Vb,z,Rd = ", vb::Number{m.design.VczRd, "#00.0"}, " kN (Actual capacity)");
    e.oendstiff = s.EndPostRigid != 0 ? 1 : 0;
}

void RefreshInputPanel(Model& m) {
    VelkonaDisplay& d = m.display->velkona;
    auto& s = m.member;
    const int16_t type = m.profile.ProfileType;
    const FamilyTraits traits = TypeRules(type).traits;

    // Buckling data only for a compressed member of a type that carries axial force.
    d.columnframeVisible = m.analysis.NEd > 0 && traits.carriesAxialForce;

    d.ispringVisible = IsSpringSupport(s.SupportCase);
    vb::FormatTo(d.ispring, s.SpringRestraintPct, "#0");

    d.ch_vippEnabled = true;
    if (IsStiffenedPlate(type)) {
        // A plate that hogs anywhere compresses its stiffener's outstand there: the box is
        // offered. Wherever the check runs (the user's setting, under sagging too, where its line
        // says why it does not act; or required, the mid-span moment hogging) its line is
        // shown, and so are the box and the input button of its window; the box is ticked as
        // the check runs, never more or less, and a required check cannot be unticked.
        const bool hogging = m.analysis.MyEdMin < 0, on = m.design.LtbCheckOnUsed == 1;
        d.ch_vippVisible = hogging || on;
        d.ch_vipp = on ? 1 : 0;
        d.ch_vippEnabled = !CSection::LtbCheckRequired(m, traits);
        d.pic_vippVisible = on;
        d.zaaVisible = d.pic_loadlevelVisible = false;
    } else if (traits.lateralTorsionalBuckling) {
        d.ch_vippVisible = true;
        d.ch_vipp = s.LtbCheckOn == 1 ? 1 : 0;
        d.pic_vippVisible = s.LtbCheckOn == 1;
        const bool unrestrained = s.LateralRestraintCount == 0;
        d.zaaVisible = s.LtbCheckOn == 1 && s.LoadLevel == 4 && unrestrained;
        d.pic_loadlevelVisible = s.LtbCheckOn == 1 && unrestrained;
    } else {
        d.ch_vipp = 0;
        d.ch_vippVisible = d.pic_vippVisible = false;
        d.zaaVisible = d.pic_loadlevelVisible = false;
    }

    AssignLoadLevelPicture(d.pic_loadlevelPicture, m, s.LoadLevel);
    vb::AssignText(d.zaa, "Za = ", vb::Number{s.Za, "#0"}, " mm");

    d.cbuttsupportEnabled = traits.endSupportInput;

    if (const std::string picture = ProfilePicture(m); !picture.empty()) d.cmdpicPicture = picture;
    if (type == kGeneral) d.obeam = "General profile";
}

}  // namespace velkonabas
}  // namespace velkona
