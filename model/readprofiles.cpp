#include "model/readprofiles.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "model/fileio.h"

namespace velkona::readprofiles {

namespace {

template <auto Member>
TableView ViewOf(ProfileTables& t) {
    auto& table = t.*Member;
    using Row = typename std::remove_reference_t<decltype(table)>::value_type;
    TableView v;
    v.cells = table[0].data();
    v.rowStride = static_cast<int>(std::tuple_size_v<Row>);
    v.lastRow = static_cast<int>(table.size()) - 1;
    v.lastCol = v.rowStride - 1;
    return v;
}

namespace rows = table_rows;
const std::array<TableSpec, 21> kSpecs{{
    {"hea.dat", rows::HEA, 11, &ViewOf<&ProfileTables::TabHEA>},
    {"heb.dat", rows::HEB, 11, &ViewOf<&ProfileTables::TabHEB>},
    {"hem.dat", rows::HEM, 11, &ViewOf<&ProfileTables::TabHEM>},
    {"ipe.dat", rows::IPE, 10, &ViewOf<&ProfileTables::TabIPE>},
    {"upe.dat", rows::UPE, 14, &ViewOf<&ProfileTables::TabUPE>},
    {"shs.dat", rows::SHS, 6, &ViewOf<&ProfileTables::TabSHS>},
    {"rhs.dat", rows::RHS, 9, &ViewOf<&ProfileTables::TabRHS>},
    {"cfshs.dat", rows::CFSHS, 7, &ViewOf<&ProfileTables::TabCFSHS>},
    {"cfrhs.dat", rows::CFRHS, 9, &ViewOf<&ProfileTables::TabCFRHS>},
    {"l1.dat", rows::L1, 11, &ViewOf<&ProfileTables::TabL1>},
    {"l2.dat", rows::L2, 16, &ViewOf<&ProfileTables::TabL2>},
    {"inp.dat", rows::INP, 11, &ViewOf<&ProfileTables::TabINP>},
    {"unp.dat", rows::UNP, 15, &ViewOf<&ProfileTables::TabUNP>},
    {"l3.dat", rows::L3, 6, &ViewOf<&ProfileTables::TabL3>},
    {"hp.dat", rows::HP, 5, &ViewOf<&ProfileTables::TabHP>},
    {"ub.dat", rows::UB, 19, &ViewOf<&ProfileTables::TabUB>},
    {"ubp.dat", rows::UBP, 19, &ViewOf<&ProfileTables::TabUBP>},
    {"uc.dat", rows::UC, 19, &ViewOf<&ProfileTables::TabUC>},
    {"j.dat", rows::J, 19, &ViewOf<&ProfileTables::TabJ>},
    {"ch.dat", rows::CH, 22, &ViewOf<&ProfileTables::TabCH>},
    {"pfc.dat", rows::PFC, 21, &ViewOf<&ProfileTables::TabPFC>},
}};

float LittleEndianFloat(const char* p) {
    uint32_t bits = 0;
    for (int k = 3; k >= 0; --k) bits = (bits << 8) | static_cast<unsigned char>(p[k]);
    return std::bit_cast<float>(bits);
}

}  // namespace

const std::array<TableSpec, 21>& TableSpecs() { return kSpecs; }

TableStatus ReadTableFile(ProfileTables& tables, int index, const std::string& path) {
    const TableSpec& spec = kSpecs.at(static_cast<size_t>(index));
    std::string content;
    switch (fileio::ReadWholeFile(path, content)) {
    case fileio::ReadResult::Missing: return TableStatus::Missing;
    case fileio::ReadResult::Unreadable: return TableStatus::Unreadable;
    case fileio::ReadResult::Ok: break;
    }
    // A longer file contributes only its first rows x nf values.
    if (content.size() < static_cast<size_t>(spec.bytes())) return TableStatus::Short;
    const size_t count = static_cast<size_t>(spec.rows) * static_cast<size_t>(spec.nf);
    std::vector<float> values(count);
    for (size_t k = 0; k < count; ++k) {
        const float v = LittleEndianFloat(content.data() + 4 * k);
        // Dimensions and properties are finite and never negative.
        if (!std::isfinite(v) || v < 0.0f) return TableStatus::BadValue;
        values[k] = v;
    }
    const TableView view = spec.view(tables);
    for (int i = 0; i < spec.rows; ++i)
        for (int j = 1; j <= spec.nf; ++j)
            view.at(i, j) = values[static_cast<size_t>(i * spec.nf + j - 1)];
    return TableStatus::Ok;
}

TableStatus ReadTable(Model& m, int index) {
    const TableSpec& spec = kSpecs.at(static_cast<size_t>(index));
    return ReadTableFile(m.tables, index, fileio::JoinPath(m.state.AppPath, spec.fileName));
}

std::string StatusText(int index, TableStatus status, const std::string& folder) {
    const TableSpec& spec = kSpecs.at(static_cast<size_t>(index));
    const std::string name = std::string("\"") + spec.fileName + "\"";
    switch (status) {
    case TableStatus::Ok: return {};
    case TableStatus::Missing: return "Profile table " + name + " is missing in " + folder;
    case TableStatus::Unreadable: return "Profile table " + name + " could not be read";
    case TableStatus::Short:
        return "Profile table " + name + " is incomplete (it must hold " + std::to_string(spec.bytes()) +
               " bytes)";
    case TableStatus::BadValue: return "Profile table " + name + " holds a value that is no valid dimension";
    }
    return {};
}

std::vector<std::string> ReadAll(Model& m) {
    std::vector<std::string> problems;
    for (int k = 0; k < static_cast<int>(kSpecs.size()); ++k) {
        const TableStatus s = ReadTable(m, k);
        if (s != TableStatus::Ok) problems.push_back(StatusText(k, s, m.state.AppPath));
    }
    return problems;
}

TableStatus ReadHea(Model& m) { return ReadTable(m, 0); }
TableStatus ReadHeb(Model& m) { return ReadTable(m, 1); }
TableStatus ReadHem(Model& m) { return ReadTable(m, 2); }
TableStatus ReadIpe(Model& m) { return ReadTable(m, 3); }
TableStatus ReadUpe(Model& m) { return ReadTable(m, 4); }
TableStatus ReadShs(Model& m) { return ReadTable(m, 5); }
TableStatus ReadRhs(Model& m) { return ReadTable(m, 6); }
TableStatus ReadCfshs(Model& m) { return ReadTable(m, 7); }
TableStatus ReadCfrhs(Model& m) { return ReadTable(m, 8); }
TableStatus ReadL1(Model& m) { return ReadTable(m, 9); }
TableStatus ReadL2(Model& m) { return ReadTable(m, 10); }
TableStatus ReadInp(Model& m) { return ReadTable(m, 11); }
TableStatus ReadUnp(Model& m) { return ReadTable(m, 12); }
TableStatus ReadL3(Model& m) { return ReadTable(m, 13); }
TableStatus ReadHp(Model& m) { return ReadTable(m, 14); }
TableStatus ReadUb(Model& m) { return ReadTable(m, 15); }
TableStatus ReadUbp(Model& m) { return ReadTable(m, 16); }
TableStatus ReadUc(Model& m) { return ReadTable(m, 17); }
TableStatus ReadJ(Model& m) { return ReadTable(m, 18); }
TableStatus ReadCh(Model& m) { return ReadTable(m, 19); }
TableStatus ReadPfc(Model& m) { return ReadTable(m, 20); }

}  // namespace velkona::readprofiles
