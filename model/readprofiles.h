#pragma once
// The 21 profile tables beside the program: binary files of little-endian 32-bit floats,
// `nf` values a row, a fixed number of rows, no header. Each reader reads its whole file and
// fills its table only when the file holds every row: a missing, short or damaged file leaves
// the table as it was (all 0 at start-up) and is reported, so that a section is never built
// from a half-read table.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"

namespace velkona::readprofiles {

// Where one table lives in the model: its cells with the row stride of the array.
struct TableView {
    float* cells = nullptr;
    int rowStride = 0;  // columns of the array, column 0 included
    int lastRow = 0;
    int lastCol = 0;
    float& at(int row, int col) const { return cells[row * rowStride + col]; }
};

// One table file: name, rows and values a row as the program reads them.
struct TableSpec {
    const char* fileName;
    int rows;
    int nf;
    TableView (*view)(ProfileTables&);
    int bytes() const { return rows * nf * 4; }
};

// The 21 tables in reading order: hea, heb, hem, ipe, upe, shs, rhs, cfshs, cfrhs, l1, l2,
// inp, unp, l3, hp, ub, ubp, uc, j, ch, pfc.
const std::array<TableSpec, 21>& TableSpecs();

enum class TableStatus { Ok, Missing, Unreadable, Short, BadValue };

// Reads table `index` (0..20 in the order above) from the program folder `m.state.AppPath`.
TableStatus ReadTable(Model& m, int index);
// The same from an explicit file (tests, tools).
TableStatus ReadTableFile(ProfileTables& tables, int index, const std::string& path);

// The user-facing text for a table that could not be read; empty for Ok.
std::string StatusText(int index, TableStatus status, const std::string& folder);

// Reads all 21 tables; returns one text per table that could not be read (empty when all
// were read).
std::vector<std::string> ReadAll(Model& m);

TableStatus ReadHea(Model& m);
TableStatus ReadHeb(Model& m);
TableStatus ReadHem(Model& m);
TableStatus ReadIpe(Model& m);
TableStatus ReadUpe(Model& m);
TableStatus ReadShs(Model& m);
TableStatus ReadRhs(Model& m);
TableStatus ReadCfshs(Model& m);
TableStatus ReadCfrhs(Model& m);
TableStatus ReadL1(Model& m);
TableStatus ReadL2(Model& m);
TableStatus ReadInp(Model& m);
TableStatus ReadUnp(Model& m);
TableStatus ReadL3(Model& m);
TableStatus ReadHp(Model& m);
TableStatus ReadUb(Model& m);
TableStatus ReadUbp(Model& m);
TableStatus ReadUc(Model& m);
TableStatus ReadJ(Model& m);
TableStatus ReadCh(Model& m);
TableStatus ReadPfc(Model& m);

}  // namespace velkona::readprofiles
