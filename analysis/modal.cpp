// Natural frequencies: f_n = c_n * sqrt(E*I / (m * L^4)).
#include "analysis/modal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "model/display/display.h"
#include "model/vbformat.h"

namespace velkona::Modal {

namespace {

// Coefficients c_n = lambda_n^2 / (2*pi) of the first three modes by support case.
bool Coefficients(int16_t supportCase, std::array<double, 3>& c) {
    switch (supportCase) {
    case 0: c = {1.57, 6.28, 14.1}; return true;   // pinned - pinned
    case 1: c = {2.45, 7.95, 16.6}; return true;   // pinned - fixed
    case 2: c = {3.56, 9.82, 19.2}; return true;   // fixed - fixed
    case 4: c = {0.56, 3.51, 9.82}; return true;   // cantilever
    default: return false;                         // spring-restrained: no coefficients
    }
}

std::string ModeText(int n, float f) {
    const float period = static_cast<float>(1.0 / f);
    return "Mode " + std::to_string(n) + ": " + vb::Format(f, "#0.00") + " Hz/" + PeriodText(period) + "s";
}

}  // namespace

std::string PeriodText(double seconds) {
    // A stiff member's higher modes last a few milliseconds: two fixed decimals would read
    // 0.00 s. Three significant digits, decimals as many as that takes (and at least two).
    int decimals = 2;
    if (seconds > 0 && std::isfinite(seconds))
        decimals = std::clamp(2 - static_cast<int>(std::floor(std::log10(seconds))), 2, 9);
    return vb::Format(seconds, "#0." + std::string(static_cast<std::size_t>(decimals), '0'));
}

double MassPerLength(const Model& m) {
    double mass = m.props.MassPerMetre;
    // End forces carry no mass: the load tables are not in force in that mode.
    if (m.loads.LoadInputMode != 1) return mass;
    const auto& q = m.loads.UniformLoad;
    for (std::size_t i = 1; i <= 4; ++i) mass += q[i] * 102.0;
    return mass;
}

void ClearFrequencies(Model& m, const std::string& reason) {
    auto& a = m.analysis;
    auto& d = m.display->modalns;
    a.ModalValid = false;
    a.ModalMass = 0;
    a.ModalFreq = {};
    d = ModalNsDisplay{};
    d.massa = reason;
}

void NaturalFrequencies(Model& m) {
    auto& a = m.analysis;
    auto& d = m.display->modalns;
    const double mass = MassPerLength(m);
    // A mass beyond the float range is never stored: no frequencies, and the window says why.
    if (!(std::fabs(mass) <= std::numeric_limits<float>::max())) {
        ClearFrequencies(m, kMassOutOfRange);
        return;
    }
    a.ModalMass = static_cast<float>(mass);
    const double L = m.member.MemberLength;
    const double stiffness = static_cast<double>(m.material.EModulus) * m.props.Iy * 1e-6;  // N*m^2
    std::array<double, 3> c{};
    // Each case without frequencies names its reason, for the window and the sheet.
    std::string reason;
    if (!Coefficients(m.member.SupportCase, c)) reason = kSpringSupports;
    else if (!(a.ModalMass > 0))
        reason = "No downward mass: m = " + vb::Format(a.ModalMass, "#0") + " kg/m (own mass and uniform loads)";
    else if (!(stiffness > 0)) reason = "No bending stiffness: E*Iy must be greater than 0";
    else if (!(L > 0)) reason = "Member length must be greater than 0";
    if (reason.empty()) {
        const double k = std::sqrt(stiffness / (L * L * L * L * a.ModalMass));
        for (int n = 1; n <= 3; ++n) a.ModalFreq[n] = static_cast<float>(c[n - 1] * k);
        // A frequency outside the float range (absurd input) is not shown either.
        for (int n = 1; n <= 3; ++n)
            if (!(std::isfinite(a.ModalFreq[n]) && a.ModalFreq[n] > 0)) reason = kFrequencyOutOfRange;
    }
    if (!reason.empty()) {
        ClearFrequencies(m, reason);
        return;
    }
    a.ModalValid = true;
    d.Picture1 = m.member.SupportCase;
    d.massa = "Mass: m = " + vb::Format(a.ModalMass, "#0") + " kg/m";
    d.mod1 = ModeText(1, a.ModalFreq[1]);
    d.mod2 = ModeText(2, a.ModalFreq[2]);
    d.mod3 = ModeText(3, a.ModalFreq[3]);
}

}  // namespace velkona::Modal
