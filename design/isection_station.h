#pragma once
// The moment resistances of the check stations reduced for their shear, worked out once for
// each class the rows ask for: at a station, or for the whole check where the shear reduces
// nothing.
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
// Why a class's answer may be taken again at a station: a core's shear-reduced routine sets
// MV,Rd and the modulus used (WyUsed, WzUsed; a core that leaves the modulus alone leaves what
// was there, which no other step of a station's rows writes) and nothing else, from
// SectionClass and values that no step of one station's rows writes: the station's forces, the
// section's resistances, properties and settings (SectionCheckRoutines). The same class at the
// same station therefore gives the same two values, bit for bit, and any fault it raises it
// raises the first time, which ends the check. A class outside 1..4 is passed to the routine
// every time.
//
// Why at another station: where the core says that the routine does not read the station
// (shearReducesY, shearReducesZ: its shear reduces nothing there), the routine's answer for a
// class is made of the class and of values no step of the check writes, and is the one it gave
// at any other such station of the check. Those answers are kept apart from the station's.
class StationBending {
public:
    // The answers of one check; each station begins with NextStation.
    StationBending(Model& m, const SectionCheckRoutines& core) : m_(m), core_(core) {}
    StationBending(const StationBending&) = delete;  // its axes point into it
    StationBending& operator=(const StationBending&) = delete;

    // A station whose forces are set: its own answers start afresh.
    void NextStation() {
        Start(y_, core_.shearReducesY);
        Start(z_, core_.shearReducesZ);
    }

    // SectionClass = cls, then MVyRd and WyUsed as core.shearReducedMomentY sets them.
    void Y(int16_t cls) { Take(cls, y_, core_.shearReducedMomentY, m_.design.MVyRd, m_.props.WyUsed); }
    // SectionClass = cls, then MVzRd and WzUsed as core.shearReducedMomentZ sets them.
    void Z(int16_t cls) { Take(cls, z_, core_.shearReducedMomentZ, m_.design.MVzRd, m_.props.WzUsed); }

private:
    // The answers by class, 1..4, kept where `known`.
    struct Answers {
        std::array<bool, 5> known{};
        std::array<double, 5> resistance;
        std::array<float, 5> modulus;
    };
    // The answers about one axis: the station's, and those where the shear reduces nothing.
    struct Axis {
        Answers station, unreduced;
        Answers* current = &station;  // this station's: where its shear reduces, its own
    };

    void Start(Axis& axis, bool (*reduces)(const Model&)) {
        axis.station.known = {};
        axis.current = !reduces || reduces(m_) ? &axis.station : &axis.unreduced;
    }

    // A known answer where there is one (most asks: kept short), else Ask.
    void Take(int16_t cls, Axis& axis, void (*routine)(Model&), double& resistance, float& modulus) {
        m_.design.SectionClass = cls;
        Answers& answers = *axis.current;
        const auto c = static_cast<unsigned>(cls);
        if (c - 1 < 4 && answers.known[c]) {
            resistance = answers.resistance[c];
            modulus = answers.modulus[c];
            return;
        }
        Ask(c, answers, routine, resistance, modulus);
    }

    // The routine's answer, kept for a class of 1..4.
    [[gnu::noinline]] void Ask(unsigned c, Answers& answers, void (*routine)(Model&), double& resistance, float& modulus) {
        routine(m_);
        if (c - 1 >= 4) return;
        answers.known[c] = true;
        answers.resistance[c] = resistance;
        answers.modulus[c] = modulus;
    }

    Model& m_;
    const SectionCheckRoutines& core_;
    Axis y_, z_;
};

}  // namespace velkona::isection
