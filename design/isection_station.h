#pragma once
// The moment resistances of one check station reduced for its shear, worked out once for
// each class the station's rows ask for.
#include <array>
#include <cstdint>

#include "design/isection.h"
#include "model/model.h"

namespace velkona::isection {

// The rows of a station ask for the shear-reduced resistance about an axis again and again:
// each row for the class of its stresses, then every row of N + M once more for the class in
// bending alone, which is what the station leaves behind. A station of N, My and Mz asks about
// a dozen times for two or three classes.
//
// Why a class's answer may be taken again: a core's shear-reduced routine sets MV,Rd and the
// modulus used (WyUsed, WzUsed; a core that leaves the modulus alone leaves what was there, which
// no other step of a station's rows writes) and nothing else, from SectionClass and values that
// no step of one station's rows writes: the station's forces, the section's resistances,
// properties and settings (SectionCheckRoutines). The same class at the same station therefore
// gives the same two values, bit for bit, and any fault it raises it raises the first time,
// which ends the check. A class outside 1..4 is passed to the routine every time.
class StationBending {
public:
    // One station's answers: made afresh at every station, whose forces differ.
    StationBending(Model& m, const SectionCheckRoutines& core) : m_(m), core_(core) {}

    // SectionClass = cls, then MVyRd and WyUsed as core.shearReducedMomentY sets them.
    void Y(int16_t cls) { Take(cls, y_, core_.shearReducedMomentY, m_.design.MVyRd, m_.props.WyUsed); }
    // SectionClass = cls, then MVzRd and WzUsed as core.shearReducedMomentZ sets them.
    void Z(int16_t cls) { Take(cls, z_, core_.shearReducedMomentZ, m_.design.MVzRd, m_.props.WzUsed); }

private:
    // A class's answers, kept where its bit is set in `known`.
    struct Answers {
        std::uint8_t known = 0;
        std::array<double, 5> resistance;  // by class, 1..4
        std::array<float, 5> modulus;
    };

    void Take(int16_t cls, Answers& answers, void (*routine)(Model&), double& resistance, float& modulus) {
        m_.design.SectionClass = cls;
        if (cls < 1 || cls > 4) {
            routine(m_);
            return;
        }
        const auto c = static_cast<std::size_t>(cls);
        const auto bit = static_cast<std::uint8_t>(1u << c);
        if (answers.known & bit) {
            resistance = answers.resistance[c];
            modulus = answers.modulus[c];
            return;
        }
        routine(m_);
        answers.known |= bit;
        answers.resistance[c] = resistance;
        answers.modulus[c] = modulus;
    }

    Model& m_;
    const SectionCheckRoutines& core_;
    Answers y_, z_;
};

}  // namespace velkona::isection
