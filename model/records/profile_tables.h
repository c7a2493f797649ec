#pragma once
// The profile tables, one fixed-size table of 32-bit rows per table file, filled at start-up.
// Each table is indexed (row, column): rows from 0, columns from 1 (column 0 is never used).
// The arrays may have more rows and columns than their files fill; those cells stay 0.
#include <array>
#include <cstddef>

namespace velkona {

// A table with rows 0..LastRow and columns 0..LastCol.
template <std::size_t LastRow, std::size_t LastCol>
using ProfileTable = std::array<std::array<float, LastCol + 1>, LastRow + 1>;

struct ProfileTables {
    ProfileTable<28, 11> TabHEA{};
    ProfileTable<28, 11> TabHEB{};
    ProfileTable<28, 11> TabHEM{};
    ProfileTable<19, 11> TabIPE{};
    ProfileTable<15, 14> TabUPE{};
    ProfileTable<115, 7> TabSHS{};
    ProfileTable<165, 9> TabRHS{};
    ProfileTable<115, 7> TabCFSHS{};
    ProfileTable<145, 9> TabCFRHS{};
    ProfileTable<65, 12> TabL1{};
    ProfileTable<50, 16> TabL2{};
    ProfileTable<22, 12> TabINP{};
    ProfileTable<22, 15> TabUNP{};
    ProfileTable<12, 6> TabL3{};
    ProfileTable<47, 5> TabHP{};
    ProfileTable<85, 19> TabUB{};
    ProfileTable<17, 19> TabUBP{};
    ProfileTable<30, 19> TabUC{};
    ProfileTable<20, 19> TabJ{};
    ProfileTable<17, 22> TabCH{};
    ProfileTable<17, 21> TabPFC{};
};

}  // namespace velkona
