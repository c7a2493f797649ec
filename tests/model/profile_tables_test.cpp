// The shipped profile tables: sizes, reading, published values, and every row against its
// dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/program_folder.h"
#include "data/generator/section_outline.h"
#include "model/model.h"
#include "model/readprofiles.h"

namespace velkona {
namespace {

using readprofiles::TableSpecs;
using readprofiles::TableStatus;
using testing::ProgramFolder;
using testing::ScratchFolder;
namespace ol = outline;

Model ShippedTables() {
    Model m;
    m.state.AppPath = ProgramFolder();
    EXPECT_TRUE(readprofiles::ReadAll(m).empty());
    return m;
}

TEST(ProfileTables, ArraysHoldEveryFileRow) {
    Model m;
    for (const auto& spec : TableSpecs()) {
        const auto v = spec.view(m.tables);
        EXPECT_LE(spec.rows, v.lastRow + 1) << spec.fileName;
        EXPECT_LE(spec.nf, v.lastCol) << spec.fileName;
    }
}

TEST(ProfileTables, ShippedFilesHaveTheirExactSizes) {
    const std::pair<const char*, std::uintmax_t> expected[] = {
        {"hea.dat", 1056}, {"heb.dat", 1056}, {"hem.dat", 1056}, {"ipe.dat", 720},   {"upe.dat", 784},
        {"shs.dat", 2424}, {"rhs.dat", 5688}, {"cfshs.dat", 2772}, {"cfrhs.dat", 4176}, {"l1.dat", 2640},
        {"l2.dat", 3136},  {"inp.dat", 924},  {"unp.dat", 960},   {"l3.dat", 264},    {"hp.dat", 940},
        {"ub.dat", 6156},  {"ubp.dat", 1368}, {"uc.dat", 2356},   {"j.dat", 988},     {"ch.dat", 1496},
        {"pfc.dat", 1344}};
    for (const auto& [name, bytes] : expected)
        EXPECT_EQ(std::filesystem::file_size(ProgramFolder() + "/" + name), bytes) << name;
}

// Published catalogue values (EN 10365 / the design tables), in the tables' own units.
TEST(ProfileTables, PublishedSectionsReadBack) {
    const Model m = ShippedTables();
    const auto& t = m.tables;
    struct Case {
        const char* what;
        float got, expected, relTol;
    };
    const auto& hea = t.TabHEA[5];    // HEA 200
    const auto& ipe = t.TabIPE[10];   // IPE 300
    const auto& ub = t.TabUB[38];     // UB 457x191x67
    const auto& shs = t.TabSHS[32];   // SHS 100x100x5 hot-finished
    const auto& l1 = t.TabL1[36];     // L 100x100x10
    const Case cases[] = {
        {"HEA size", hea[1], 200, 0},       {"HEA h", hea[2], 190, 0},          {"HEA b", hea[3], 200, 0},
        {"HEA tf", hea[4], 10, 0},          {"HEA tw", hea[5], 6.5f, 0},        {"HEA r", hea[6], 18, 0},
        {"HEA A mm2", hea[7], 5383, 0.001f}, {"HEA Iy 1e6", hea[8], 36.92f, 0.001f}, {"HEA Iz 1e6", hea[9], 13.36f, 0.001f},
        {"HEA It 1e6", hea[10], 0.2098f, 0.001f}, {"HEA Iw 1e9", hea[11], 108.0f, 0.001f},
        {"IPE h", ipe[1], 300, 0},          {"IPE b", ipe[2], 150, 0},          {"IPE tf", ipe[3], 10.7f, 0},
        {"IPE tw", ipe[4], 7.1f, 0},        {"IPE r", ipe[5], 15, 0},           {"IPE A", ipe[6], 5381, 0.001f},
        {"IPE Iy", ipe[7], 83.56f, 0.001f}, {"IPE Iz", ipe[8], 6.038f, 0.001f}, {"IPE It", ipe[9], 0.2012f, 0.001f},
        {"IPE Iw", ipe[10], 125.9f, 0.001f},
        {"UB serial", ub[1], 457, 0},       {"UB serial2", ub[2], 191, 0},      {"UB mass", ub[4], 67.1f, 0},
        {"UB h", ub[5], 453.4f, 0},         {"UB b", ub[6], 189.9f, 0},         {"UB tw", ub[7], 8.5f, 0},
        {"UB tf", ub[8], 12.7f, 0},         {"UB A cm2", ub[10], 85.5f, 0.001f}, {"UB Iy cm4", ub[12], 29400, 0.001f},
        {"UB Wply", ub[14], 1470, 0.001f},  {"UB Iz cm4", ub[15], 1450, 0.001f}, {"UB It", ub[18], 37.1f, 0.001f},
        {"UB Iw 1e9", ub[19], 705, 0.001f},
        {"SHS b", shs[1], 100, 0},          {"SHS t", shs[2], 5, 0},            {"SHS A cm2", shs[3], 18.7f, 0.001f},
        {"SHS I cm4", shs[4], 279, 0.001f},
        {"L leg", l1[1], 100, 0},           {"L t", l1[2], 10, 0},              {"L r1", l1[3], 12, 0},
        {"L A mm2", l1[4], 1920, 0.001f},   {"L e mm", l1[5], 28.2f, 0.001f},   {"L u2 mm", l1[8], 39.88f, 0.001f},
        {"L Iy cm4", l1[9], 177, 0.001f},   {"L Iu", l1[10], 280, 0.001f},      {"L Iv", l1[11], 73, 0.001f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, c.expected * c.relTol + 1e-4) << c.what;
    // Column 0 and the rows beyond the file stay 0.
    EXPECT_EQ(t.TabHEA[5][0], 0.0f);
    EXPECT_EQ(t.TabHEA[24][2], 0.0f);
}

// Torsion and warping constants of HE and IPE as the producers' catalogues print them (cm4,
// 10^3 cm6): the catalogues round values computed from the dimensions, so the tables lie within
// half a unit of the last printed digit.
TEST(ProfileTables, RolledITorsionAndWarpingAsTheCataloguesPrintThem) {
    const Model m = ShippedTables();
    const auto& t = m.tables;
    struct Case {
        const char* name;
        const float* row;
        int itCol;
        double It, ItUnit, Iw, IwUnit;  // cm4, 10^3 cm6
    };
    const Case cases[] = {
        {"IPE 200", t.TabIPE[6].data(), 9, 6.98, 0.01, 12.99, 0.01},
        {"IPE 300", t.TabIPE[10].data(), 9, 20.12, 0.01, 125.9, 0.1},
        {"IPE 400", t.TabIPE[13].data(), 9, 51.08, 0.01, 490.0, 0.1},
        {"IPE 500", t.TabIPE[15].data(), 9, 89.29, 0.01, 1249, 1},
        {"HEA 200", t.TabHEA[5].data(), 10, 20.98, 0.01, 108.0, 0.1},
        {"HEB 300", t.TabHEB[10].data(), 10, 185.0, 0.1, 1688, 1},
    };
    for (const Case& c : cases) {
        // file units: It in 10^6 mm4 = 100 cm4, Iw in 10^9 mm6 = 10^3 cm6
        EXPECT_NEAR(c.row[c.itCol] * 100.0, c.It, c.ItUnit / 2) << "It of " << c.name;
        EXPECT_NEAR(c.row[c.itCol + 1], c.Iw, c.IwUnit / 2) << "Iw of " << c.name;
    }
}

TEST(ProfileTables, DefaultRowsAndListedRowsAreFilled) {
    const Model m = ShippedTables();
    for (const auto& spec : TableSpecs()) {
        const auto v = spec.view(const_cast<ProfileTables&>(m.tables));
        const int listed = std::string(spec.fileName) == "ubp.dat" ? 17 : spec.rows;
        for (int i = 0; i < listed; ++i) EXPECT_GT(v.at(i, 1), 0.0f) << spec.fileName << " row " << i;
    }
}

// Every tabulated A, Iy and Iz recomputed from the row's own dimensions (root and toe radii,
// flange slopes and corner radii of the standards). A row shifted by one value, a wrong unit
// or a typo differs by far more than 2 %.
struct Check {
    double A, Iy, Iz;  // tabulated, mm units (Iy, Iz < 0: not tabulated)
    ol::Props p;       // recomputed
};

template <typename Table>
void CheckRows(const char* name, const Table& t, int rows, const std::function<Check(const float*)>& row) {
    for (int i = 0; i < rows; ++i) {
        const float* r = t[static_cast<size_t>(i)].data();
        if (r[1] == 0.0f) continue;  // a row the series never lists
        const Check c = row(r);
        EXPECT_NEAR(c.p.A, c.A, 0.02 * c.A) << name << " row " << i << ": A";
        if (c.Iy > 0) {
            EXPECT_NEAR(c.p.Iy, c.Iy, 0.02 * c.Iy) << name << " row " << i << ": Iy";
        }
        if (c.Iz > 0) {
            EXPECT_NEAR(c.p.Iz, c.Iz, 0.02 * c.Iz) << name << " row " << i << ": Iz";
        }
    }
}

ol::Props Of(const ol::Polygon& p) { return ol::ToProps(ol::Integrate(p)); }

ol::Props Hollow(double h, double b, double t, bool cold) {
    double ro, ri;
    cold ? ol::ColdCorners(t, ro, ri) : ol::HotCorners(t, ro, ri);
    return ol::HollowSection(h, b, t, ro, ri).props();
}

TEST(ProfileTables, EveryRowAgreesWithItsDimensions) {
    const Model m = ShippedTables();
    const auto& t = m.tables;
    const double slope14 = std::atan(0.14) * 180 / ol::kPi;
    const double slope8pc = std::atan(0.08) * 180 / ol::kPi;
    for (const auto* he : {&t.TabHEA, &t.TabHEB, &t.TabHEM})
        CheckRows("HE", *he, 24, [](const float* r) {
            return Check{r[7], r[8] * 1e6, r[9] * 1e6, Of(ol::ISection(r[2], r[3], r[5], r[4], r[6]))};
        });
    CheckRows("IPE", t.TabIPE, 18, [](const float* r) {
        return Check{r[6], r[7] * 1e6, r[8] * 1e6, Of(ol::ISection(r[1], r[2], r[4], r[3], r[5]))};
    });
    CheckRows("UPE", t.TabUPE, 14, [](const float* r) {
        return Check{r[8], r[9] * 1e4, r[10] * 1e4, Of(ol::Channel(r[1], r[2], r[3], r[4], r[5]))};
    });
    CheckRows("INP", t.TabINP, 21, [&](const float* r) {
        // root radius tw, toe 0.6 tw, 14 % slope, tf at b/4 from the flange edge
        return Check{r[5] * 1e3, r[6] * 1e6, r[8] * 1e6,
                     Of(ol::ISection(r[1], r[2], r[4], r[3], r[4], 0.6 * r[4], slope14, r[2] / 4))};
    });
    CheckRows("UNP", t.TabUNP, 16, [&](const float* r) {  // 8 % slope up to UPN 300, 5 % above
        const double slope = r[1] <= 300 ? slope8pc : std::atan(0.05) * 180 / ol::kPi;
        return Check{r[9], r[10] * 1e4, r[11] * 1e4, Of(ol::Channel(r[1], r[2], r[3], r[4], r[5], r[6], slope))};
    });
    CheckRows("SHS", t.TabSHS, 101, [](const float* r) {
        return Check{r[3] * 100, r[4] * 1e4, -1, Hollow(r[1], r[1], r[2], false)};
    });
    CheckRows("CFSHS", t.TabCFSHS, 99, [](const float* r) {
        return Check{r[4] * 100, r[5] * 1e4, -1, Hollow(r[1], r[2], r[3], true)};
    });
    CheckRows("RHS", t.TabRHS, 158, [](const float* r) {
        return Check{r[4] * 100, r[5] * 1e4, r[6] * 1e4, Hollow(r[1], r[2], r[3], false)};
    });
    CheckRows("CFRHS", t.TabCFRHS, 116, [](const float* r) {
        return Check{r[4] * 100, r[5] * 1e4, r[6] * 1e4, Hollow(r[1], r[2], r[3], true)};
    });
    CheckRows("L1", t.TabL1, 60, [](const float* r) {  // toe radius r1/2
        const ol::Props p = Of(ol::Angle(r[1], r[1], r[2], r[2], r[3], r[3] / 2));
        EXPECT_NEAR(p.yc, r[5], 0.02 * r[5]) << "L1 e";
        return Check{r[4], r[9] * 1e4, -1, p};
    });
    CheckRows("L2", t.TabL2, 49, [](const float* r) {
        const ol::Props p = Of(ol::Angle(r[1], r[2], r[3], r[3], r[4], r[4] / 2));
        EXPECT_NEAR(p.zc, r[6], 0.02 * r[6]) << "L2 ez";
        EXPECT_NEAR(p.yc, r[7], 0.02 * r[7]) << "L2 ey";
        return Check{r[5], r[13] * 1e4, r[14] * 1e4, p};
    });
    const auto britishI = [](const float* r) {
        return Check{r[10] * 100, r[12] * 1e4, r[15] * 1e4, Of(ol::ISection(r[5], r[6], r[7], r[8], r[9]))};
    };
    CheckRows("UB", t.TabUB, 81, britishI);
    CheckRows("UC", t.TabUC, 31, britishI);
    CheckRows("UBP", t.TabUBP, 18, britishI);
    CheckRows("J", t.TabJ, 13, [](const float* r) {
        // 8 degree slope; Iz is left out: it hangs on the toe radius, which the file does not hold
        return Check{r[10] * 100, r[12] * 1e4, -1, Of(ol::ISection(r[5], r[6], r[7], r[8], r[9], r[9] / 2, 8))};
    });
    CheckRows("CH", t.TabCH, 17, [](const float* r) {  // 5 degree slope
        return Check{r[11] * 100, r[13] * 1e4, r[16] * 1e4, Of(ol::Channel(r[5], r[6], r[7], r[8], r[9], r[10], 5))};
    });
    CheckRows("PFC", t.TabPFC, 16, [](const float* r) {
        const ol::Props p = Of(ol::Channel(r[5], r[6], r[7], r[8], r[9]));
        return Check{r[10] * 100, r[12] * 1e4, r[15] * 1e4, p};
    });
}

// Warping and torsion constants against the thin-walled formulas of the design tables: a
// wrong unit or a value moved to the next column differs by a factor, not by these tolerances.
double WarpingI(double iz, double h, double tf) { return iz * (h - tf) * (h - tf) / 4; }
double TorsionI(double h, double b, double tw, double tf, double r) {
    const double a = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * r * tw / (tf * tf) -
                     0.0725 * tw * tw / (tf * tf);
    const double d = ((tf + r) * (tf + r) + tw * (r + tw / 4)) / (2 * r + tf);
    return 2.0 / 3 * b * tf * tf * tf + (h - 2 * tf) * tw * tw * tw / 3 + 2 * a * std::pow(d, 4) - 0.42 * std::pow(tf, 4);
}
// The producers' catalogue formulas for parallel-flange rolled I sections, which the HE and
// IPE tables hold exactly: flanges, web, and the two fillet junctions of inscribed measure alpha.
double CatalogueTorsionI(double h, double b, double tw, double tf, double r) {
    const double flanges = 2 * (b - 0.63 * tf) * std::pow(tf, 3) / 3;
    const double web = (h - 2 * tf) * std::pow(tw, 3) / 3;
    const double alpha = (std::pow(r + tw / 2, 2) + std::pow(r + tf, 2) - r * r) / (2 * r + tf);
    const double junctions = 2 * tw / tf * (0.145 + 0.1 * r / tf) * std::pow(alpha, 4);
    return flanges + web + junctions;
}
double CatalogueWarpingI(double h, double b, double tf) { return tf * std::pow(b, 3) * std::pow(h - tf, 2) / 24; }
double ChannelWarping(double h, double b, double tw, double tf) {
    const double bp = b - tw / 2, hp = h - tf;
    return tf * bp * bp * bp * hp * hp / 12 * (3 * bp * tf + 2 * hp * tw) / (6 * bp * tf + hp * tw);
}

TEST(ProfileTables, TorsionAndWarpingConstantsAgreeWithTheirFormulas) {
    const Model m = ShippedTables();
    const auto& t = m.tables;
    auto near = [](const char* what, int row, double got, double expected, double tol) {
        EXPECT_NEAR(got, expected, tol * expected) << what << " row " << row;
    };
    // HE and IPE: the catalogue formulas to float rounding, so that no row from another
    // source (whose values lie 1 to 4 % away) can pass; Iz (h - tf)^2 / 4 stays within 5 %.
    constexpr double kFloat = 1e-6;
    for (const auto* he : {&t.TabHEA, &t.TabHEB, &t.TabHEM})
        for (int i = 0; i < 24; ++i) {
            const auto& r = (*he)[static_cast<size_t>(i)];
            near("HE Iw", i, r[11] * 1e9, CatalogueWarpingI(r[2], r[3], r[4]), kFloat);
            near("HE It", i, r[10] * 1e6, CatalogueTorsionI(r[2], r[3], r[5], r[4], r[6]), kFloat);
            near("HE Iw thin-walled", i, r[11] * 1e9, WarpingI(r[9] * 1e6, r[2], r[4]), 0.05);
        }
    for (int i = 0; i < 18; ++i) {
        const auto& r = t.TabIPE[static_cast<size_t>(i)];
        near("IPE Iw", i, r[10] * 1e9, CatalogueWarpingI(r[1], r[2], r[3]), kFloat);
        near("IPE It", i, r[9] * 1e6, CatalogueTorsionI(r[1], r[2], r[4], r[3], r[5]), kFloat);
        near("IPE Iw thin-walled", i, r[10] * 1e9, WarpingI(r[8] * 1e6, r[1], r[3]), 0.05);
    }
    for (int i = 0; i < 21; ++i) {
        const auto& r = t.TabINP[static_cast<size_t>(i)];
        near("INP Iw", i, r[11] * 1e9, WarpingI(r[8] * 1e6, r[1], r[3]), 0.01);
    }
    const auto british = [&](const char* name, const auto& table, int rows) {
        for (int i = 0; i < rows; ++i) {
            const auto& r = table[static_cast<size_t>(i)];
            near(name, i, r[19] * 1e9, WarpingI(r[15] * 1e4, r[5], r[8]), 0.06);
            near(name, i, r[18] * 1e4, TorsionI(r[5], r[6], r[7], r[8], r[9]), 0.08);
        }
    };
    british("UB", t.TabUB, 81);
    british("UC", t.TabUC, 31);
    british("UBP", t.TabUBP, 17);
    for (int i = 0; i < 16; ++i) {
        const auto& r = t.TabPFC[static_cast<size_t>(i)];
        near("PFC Iw", i, r[19] * 1e9, ChannelWarping(r[5], r[6], r[7], r[8]), 0.08);
    }
    for (int i = 0; i < 14; ++i) {
        const auto& r = t.TabUPE[static_cast<size_t>(i)];
        near("UPE Iw", i, r[14] * 1e9, ChannelWarping(r[1], r[2], r[3], r[4]), 0.08);
    }
    for (int i = 0; i < 16; ++i) {
        const auto& r = t.TabUNP[static_cast<size_t>(i)];
        near("UNP Iw", i, r[13] * 1e9, ChannelWarping(r[1], r[2], r[3], r[4]), 0.15);  // sloping flanges
    }
}

// The principal second moments of an angle add up to those about the leg axes.
TEST(ProfileTables, AngleSecondMomentsAreConsistent) {
    const Model m = ShippedTables();
    for (int i = 0; i < 60; ++i) {
        const auto& r = m.tables.TabL1[static_cast<size_t>(i)];
        EXPECT_NEAR(r[10] + r[11], 2 * r[9], 0.01 * 2 * r[9]) << "L1 row " << i;
    }
    for (int i = 0; i < 49; ++i) {
        const auto& r = m.tables.TabL2[static_cast<size_t>(i)];
        EXPECT_NEAR(r[15] + r[16], r[13] + r[14], 0.01 * (r[13] + r[14])) << "L2 row " << i;
    }
}

// ---- reading ------------------------------------------------------------------------

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string FloatBytes(const std::vector<float>& v) {
    std::string s;
    for (float f : v) {
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        for (int k = 0; k < 4; ++k) s += static_cast<char>((bits >> (8 * k)) & 0xFF);
    }
    return s;
}

TEST(ProfileTables, ValuesAreTakenInSequenceLittleEndian) {
    ScratchFolder dir;
    std::vector<float> values(24 * 11);
    for (size_t k = 0; k < values.size(); ++k) values[k] = static_cast<float>(k) + 0.5f;
    values[7] = 2.5f;  // row 0, column 8 (Iy, x 10^6 mm4)
    WriteBytes(dir.file("hea.dat"), FloatBytes(values) + "extra bytes beyond the table");
    Model m;
    m.state.AppPath = dir.str();
    ASSERT_EQ(readprofiles::ReadHea(m), TableStatus::Ok);
    EXPECT_EQ(m.tables.TabHEA[0][8], 2.5f);
    EXPECT_EQ(m.tables.TabHEA[0][1], 0.5f);
    EXPECT_EQ(m.tables.TabHEA[1][1], 11.5f);    // 11 values a row
    EXPECT_EQ(m.tables.TabHEA[23][11], 263.5f);
    EXPECT_EQ(m.tables.TabHEA[0][0], 0.0f);
}

TEST(ProfileTables, LongerFileGivesOnlyItsFirstRows) {
    ScratchFolder dir;
    std::vector<float> values(20 * 19, 1.0f);
    values[18 * 19] = 99.0f;  // row 18 does not exist in the table
    WriteBytes(dir.file("ubp.dat"), FloatBytes(values));
    Model m;
    m.state.AppPath = dir.str();
    ASSERT_EQ(readprofiles::ReadUbp(m), TableStatus::Ok);
    EXPECT_EQ(m.tables.TabUBP[17][19], 1.0f);
}

TEST(ProfileTables, MissingShortOrDamagedFileLeavesTheTableAndIsReported) {
    ScratchFolder dir;
    Model m;
    m.state.AppPath = dir.str();
    m.tables.TabIPE[3][2] = 7.0f;  // stands for what was there before
    const ProfileTables before = m.tables;

    EXPECT_EQ(readprofiles::ReadIpe(m), TableStatus::Missing);
    WriteBytes(dir.file("ipe.dat"), FloatBytes(std::vector<float>(12 * 10, 3.0f)));  // 12 of 18 rows
    EXPECT_EQ(readprofiles::ReadIpe(m), TableStatus::Short);
    std::vector<float> bad(18 * 10, 3.0f);
    bad[25] = std::nanf("");
    WriteBytes(dir.file("ipe.dat"), FloatBytes(bad));
    EXPECT_EQ(readprofiles::ReadIpe(m), TableStatus::BadValue);
    bad[25] = -1.0f;
    WriteBytes(dir.file("ipe.dat"), FloatBytes(bad));
    EXPECT_EQ(readprofiles::ReadIpe(m), TableStatus::BadValue);
    EXPECT_EQ(std::memcmp(&before, &m.tables, sizeof(ProfileTables)), 0);

    // ReadAll reads every other file and names each one that failed.
    const auto problems = readprofiles::ReadAll(m);
    EXPECT_EQ(problems.size(), 21u);
    EXPECT_NE(problems[3].find("\"ipe.dat\" holds a value"), std::string::npos) << problems[3];
    EXPECT_NE(problems[13].find("\"l3.dat\" is missing"), std::string::npos) << problems[13];
}

}  // namespace
}  // namespace velkona
