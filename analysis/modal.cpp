// Natural frequencies: f_n = c_n * sqrt(E*I / (m * L^4)).
#include "analysis/modal.h"

#include <array>
#include <cmath>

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
    return "Mode " + std::to_string(n) + ": " + vb::Format(f, "#0.00") + " Hz/" + vb::Format(period, "#0.00") + "s";
}

}  // namespace

float MassPerLength(const Model& m) {
    const auto& q = m.loads.UniformLoad;
    const float s = q[1] + q[2] + q[3] + q[4];
    return static_cast<float>(s * 102.0 + m.props.MassPerMetre);
}

void NaturalFrequencies(Model& m) {
    auto& a = m.analysis;
    auto& d = m.display->modalns;
    a.ModalMass = MassPerLength(m);
    const double L = m.member.MemberLength;
    const double stiffness = static_cast<double>(m.material.EModulus) * m.props.Iy * 1e-6;  // N*m^2
    std::array<double, 3> c{};
    bool computable = Coefficients(m.member.SupportCase, c) && a.ModalMass > 0 && stiffness > 0 && L > 0;
    if (computable) {
        const double k = std::sqrt(stiffness / (L * L * L * L * a.ModalMass));
        for (int n = 1; n <= 3; ++n) a.ModalFreq[n] = static_cast<float>(c[n - 1] * k);
        // A frequency outside the float range (absurd input) is not shown either.
        for (int n = 1; n <= 3; ++n) computable = computable && std::isfinite(a.ModalFreq[n]) && a.ModalFreq[n] > 0;
    }
    a.ModalValid = computable;
    if (!computable) {
        a.ModalFreq = {};
        d.massa.clear();
        d.mod1.clear();
        d.mod2.clear();
        d.mod3.clear();
        d.Picture1 = -1;
        return;
    }
    d.Picture1 = m.member.SupportCase;
    d.massa = "Mass: m = " + vb::Format(a.ModalMass, "#0") + " kg/m";
    d.mod1 = ModeText(1, a.ModalFreq[1]);
    d.mod2 = ModeText(2, a.ModalFreq[2]);
    d.mod3 = ModeText(3, a.ModalFreq[3]);
}

}  // namespace velkona::Modal
