#pragma once
// National annexes and the settings that follow from them: the annex table (code, index,
// display name), the EN 1993-1-1 parameters each annex fixes, the EN 1990 load-combination
// factors with their reliability factors, and the one-line texts that show each combination.
#include <cstdint>
#include <optional>
#include <string>

#include "model/model.h"

namespace velkona::SetupBas {

// Annex indices: 0 EU, 1 NO, 2 SW, 3 DK, 4 UK, 5 FI, 6 GE, 7 NK, 8 UD.
inline constexpr int16_t kAnnexCount = 9;
inline constexpr int16_t kAnnexUserDefined = 8;  // "EC3 - User defined"
inline constexpr int16_t kAnnexNorsok = 7;

// Index 0..8 of the two-letter code that equals `code` exactly (case-sensitive); no value when
// no code matches. Callers take `.value_or(0)`, so an unknown or empty code selects "EU".
std::optional<int16_t> AnnexIndexFromCode(const std::string& code);

// Two-letter code of indices 0..8; the empty text for any other index.
std::string AnnexCodeFromIndex(int16_t index);

// Display name of indices 0..8 ("EC3", "EC3 + NA/Norway", ...); the empty text otherwise.
std::string AnnexDisplayName(int16_t index);

// AnnexName(0..8) := the nine display names; AnnexUpper := 8.
void FillAnnexNames(Model& m);

// AnnexShortName := AnnexName(AnnexIndex) without its first three characters;
// TitleText := "Velkona EC3" followed by it. The window builds its caption from TitleText.
void RefreshAnnexTitle(Model& m);

// Sets λLT,0 and β (rolled and welded), γM0, γM1 and η from the annex table for indices
// 0..7; η follows Fy (1.2 up to 460 N/mm², else 1.0) except under UK (1.0). Under NORSOK it
// also sets LoadCombination to 4. Index 8 (user defined) and any other index change nothing.
void ApplyAnnexDefaults(Model& m, int16_t index);

// The user-defined annex's lambdaLT,0 and beta, which no project file holds: the setup file's
// values are kept aside when it is read or written, and a project of that annex takes them
// when it is opened.
void KeepSetupLtbParameters(Model& m);
void TakeSetupLtbParameters(Model& m);

// Sets η from the current Fy under the annexes whose η depends on the yield strength; no
// other field changes. The calculation calls it once Fy is final for the section, so that a
// calculation never uses the η of an earlier yield strength.
void ApplyFyDependentDefaults(Model& m);

// What the windows run after the steel grade was applied or a yield strength was typed:
// the annex defaults for the new Fy, then the calculation, then the setup dialog's texts.
// The calculation that follows a change of fy already uses the η of the new fy.
void YieldStrengthChanged(Model& m);

// Sets the factors of Eq 6.10, 6.10a and 6.10b, ξ, KFI and KfiText, and the texts of
// Eq 6.10, 6.10a, 6.10b and 6.14a for the annex `index` (0..8), the class, the method and the
// ψ factors. Any other index changes nothing. Must run again after every change of the
// annex, the class, the load-combination method or a ψ factor.
void ComputeLoadFactors(Model& m, int16_t index);

// BasicLoadText, UlsFactorText and SlsFactorText from the user-defined factors.
void BuildUserFactorTexts(Model& m);

// Builds the user-factor texts, then fills the setup dialog's display: the combination texts
// of the current method, the partial factors, the interaction-method option, λLT,0, β and η.
void ShowLoadFactorText(Model& m);

// Shows the class selector that fits the annex and the method (SW, DK, FI, and the
// Norwegian one for NO), with its caption and selected option; hides it otherwise.
void ShowClassCaptions(Model& m);

}  // namespace velkona::SetupBas
