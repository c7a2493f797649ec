#pragma once
// Analysis results: design diagrams, check stations, station forces, extremes,
// moment-shape values and deflection check.
#include <array>
#include <cstdint>
#include <string>

namespace velkona {

struct AnalysisResults {
    double NEd = 0;  // constant along the member, positive in compression
};

}  // namespace velkona
