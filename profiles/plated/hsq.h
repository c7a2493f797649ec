#pragma once
// HSQ beams: a wide bottom flange, two webs standing on it and a top flange between the
// webs; profile type 24 with the webs centred on the bottom flange, 25 with the bottom flange
// projecting by c on one side. Both carry My and Vz only. Their classification, resistances
// and flange loading are shared; the section check is the built-up beams' one
// (design/built_up_beam_check.h).
#include "design/profile_family.h"
#include "model/model.h"

namespace velkona {

struct HsqDialogDisplay;

namespace hsq {

// The dimensions of one HSQ section (mm); c is the projection of the bottom flange beyond the
// outer face of the first web.
struct Dimensions {
    float h = 0, c = 0, b1 = 0, b2 = 0, tw = 0, tf1 = 0, tf2 = 0;
};

Dimensions SymmetricDimensions(const Model& m);     // type 24: equal projections
Dimensions NonSymmetricDimensions(const Model& m);  // type 25: c as typed

// Whether both webs stand on the bottom flange (c >= 0, b1 + c + 2 tw <= b2), judged as the
// section's properties judge it; of the symmetric beam (`symmetric`) c follows from b1, b2
// and tw. The dialogs test a typed width with it.
bool WebsStandOnBottomFlange(Dimensions s, bool symmetric);

// Geometry, gross properties, plastic axis, designation and figure of type 24 or 25.
void CalcProperties(Model& m, int16_t code);
// Class 4 effective moduli for both directions (EN 1993-1-5 4.4); `outstands` is the number
// of projecting bottom-flange parts that FlangeCBot measures (2 for type 24, 1 for 25).
void CalcEffective(Model& m, int outstands);
// Class for one direction: top flange in compression when `topCompressed`.
int16_t ClassifyY(const Model& m, bool topCompressed);
// Plastic modulus of the section with an upgraded class 3 web (EN 1993-1-1 6.2.2.4).
float EffectiveWebPlasticModulus(const Model& m, bool topCompressed);
// Classes, bending resistances of both directions and the webs' shear resistance.
void CalcResistances(Model& m);
// The flange loading of the projecting bottom flange under this run's uniform load: the
// factor on both bending resistances. Run at the start of each section check.
void ApplyFlangeLoading(Model& m, int16_t code);
// The flange-loading line (line 2) of the section results, counted in SectionIRMax.
void WriteFlangeLoadingLine(Model& m);

void ShowDimensions(Model& m, int16_t code, HsqDialogDisplay& d);
void ShowProperties(Model& m, HsqDialogDisplay& d);

}  // namespace hsq

void RegisterHsqFamilies(FamilyRegistry& registry);

}  // namespace velkona
