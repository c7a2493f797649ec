#pragma once
// The profile tables, one fixed-size table of 32-bit rows per table file, filled at start-up.
// Each table is indexed (row, column): rows from 0, columns from 1 (column 0 is never used).
// The arrays may have more rows and columns than their files fill; those cells stay 0.
#include <array>
#include <cstddef>

namespace velkona {

// A table with rows 0..LastRow and columns 0..LastCol.
// Rows of each table file, as read; each family's list offers them all (rows 0 .. n - 1),
// except the UBP list, which offers the first 17 of its 18 rows.
namespace table_rows {
inline constexpr int HEA = 24, HEB = 24, HEM = 24, IPE = 18, UPE = 14, SHS = 101, RHS = 158, CFSHS = 99,
                     CFRHS = 116, L1 = 60, L2 = 49, INP = 21, UNP = 16, L3 = 11, HP = 47, UB = 81, UBP = 18,
                     UC = 31, J = 13, CH = 17, PFC = 16;
inline constexpr int UBPListed = 17;
}  // namespace table_rows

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
