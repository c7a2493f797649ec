// Writes the files the program reads beside itself: the 21 profile tables (binary, little-
// endian 32-bit floats in the program's column order and units), the material file and the
// default setup file. Sources are the readable tables in data/; values that no catalogue gives,
// and those the catalogues themselves compute from the dimensions, are computed here (see
// data/README.md for each one).
//
//   velkona_datagen <data folder> <output folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/generator/section_outline.h"
#include "model/fileio.h"
#include "model/material.h"
#include "model/model.h"
#include "model/readprofiles.h"
#include "model/setupfile.h"

namespace {

using namespace velkona;
namespace ol = velkona::outline;

struct Csv {
    std::string name;
    std::map<std::string, size_t> column;
    std::vector<std::vector<std::string>> rows;

    bool has(size_t r, const std::string& col) const { return !cell(r, col).empty(); }
    const std::string& cell(size_t r, const std::string& col) const {
        const auto it = column.find(col);
        if (it == column.end()) throw std::runtime_error(name + ": no column " + col);
        static const std::string empty;
        return it->second < rows[r].size() ? rows[r][it->second] : empty;
    }
    double num(size_t r, const std::string& col) const {
        const std::string& s = cell(r, col);
        if (s.empty()) throw std::runtime_error(name + ": empty " + col + " in row " + std::to_string(r + 1));
        size_t used = 0;
        const double v = std::stod(s, &used);
        if (used != s.size()) throw std::runtime_error(name + ": bad number " + s);
        return v;
    }
};

std::vector<std::string> SplitComma(const std::string& line) {
    std::vector<std::string> f;
    std::string cur;
    for (char c : line) {
        if (c == ',') {
            f.push_back(cur);
            cur.clear();
        } else if (c != '\r') {
            cur += c;
        }
    }
    f.push_back(cur);
    return f;
}

Csv ReadCsv(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    Csv csv;
    csv.name = path;
    std::string line;
    std::getline(in, line);
    const auto header = SplitComma(line);
    for (size_t k = 0; k < header.size(); ++k) csv.column[header[k]] = k;
    while (std::getline(in, line)) {
        if (line.empty() || line == "\r") continue;
        csv.rows.push_back(SplitComma(line));
    }
    return csv;
}

using Row = std::vector<double>;

void WriteTable(const std::string& outDir, int index, const std::vector<Row>& rows) {
    const auto& spec = readprofiles::TableSpecs()[static_cast<size_t>(index)];
    if (static_cast<int>(rows.size()) != spec.rows)
        throw std::runtime_error(std::string(spec.fileName) + ": " + std::to_string(rows.size()) + " rows, needs " +
                                 std::to_string(spec.rows));
    std::string bytes;
    for (const Row& r : rows) {
        if (static_cast<int>(r.size()) != spec.nf) throw std::runtime_error(std::string(spec.fileName) + ": bad row width");
        for (double v : r) {
            const float f = static_cast<float>(v);
            if (!std::isfinite(f) || f < 0) throw std::runtime_error(std::string(spec.fileName) + ": bad value");
            uint32_t bits = 0;
            std::memcpy(&bits, &f, 4);
            for (int k = 0; k < 4; ++k) bytes += static_cast<char>((bits >> (8 * k)) & 0xFF);
        }
    }
    if (!fileio::WriteFileAtomic(fileio::JoinPath(outDir, spec.fileName), bytes))
        throw std::runtime_error(std::string("cannot write ") + spec.fileName);
}

// ---- computed properties -------------------------------------------------------------

// Mean of t^3 over a flange whose thickness runs linearly from tf + d to tf - d: a sloping
// flange is stiffer in torsion than a flat one of its mean thickness.
double MeanCube(double tf, double d) {
    const double t1 = tf + d, t2 = tf - d;
    return (t1 + t2) * (t1 * t1 + t2 * t2) / 4;
}

// Torsion constant of an I section with root fillets (the formula of the steel design tables,
// after El Darwish and Johnston), flange thickness tf at the middle of the outstand; for a
// sloping flange the flange term takes the mean of t^3.
double ISectionIt(double h, double b, double tw, double tf, double r, double slopeDeg) {
    const double m3 = MeanCube(tf, (b - tw) / 4 * std::tan(slopeDeg * ol::kPi / 180));
    const double a = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * r * tw / (tf * tf) -
                     0.0725 * tw * tw / (tf * tf);
    const double d = ((tf + r) * (tf + r) + tw * (r + tw / 4)) / (2 * r + tf);
    return 2.0 / 3 * b * m3 + (h - 2 * tf) * tw * tw * tw / 3 + 2 * a * std::pow(d, 4) - 0.42 * std::pow(tf, 4);
}

// Torsion and warping constants of a parallel-flange rolled I (HE, IPE) as the European
// producers' catalogues compute them from the dimensions: the two flanges (less 0.63 tf for
// their free ends), the web between the flanges, and the two web-flange junctions with their
// root fillets, whose inscribed-circle measure is alpha; the flanges alone warp about the
// centre lines h - tf apart.
double RolledIIt(double h, double b, double tw, double tf, double r) {
    const double alpha = ((r + tw / 2) * (r + tw / 2) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
    return 2.0 / 3 * (b - 0.63 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw / 3 +
           2 * (tw / tf) * (0.145 + 0.1 * r / tf) * std::pow(alpha, 4);
}
double RolledIIw(double h, double b, double tf) { return tf * b * b * b * (h - tf) * (h - tf) / 24; }

// Torsion constant of a channel with root fillets (same source); tf at b/2 from the back.
double ChannelIt(double h, double b, double tw, double tf, double r, double slopeDeg) {
    const double m3 = MeanCube(tf, b / 2 * std::tan(slopeDeg * ol::kPi / 180));
    const double a = -0.0908 + 0.2621 * tw / tf + 0.1231 * r / tf - 0.0752 * tw * r / (tf * tf) -
                     0.0945 * (tw / tf) * (tw / tf);
    const double d = 2 * ((3 * r + tw + tf) - std::sqrt(2 * (2 * r + tw) * (2 * r + tf)));
    return 2.0 / 3 * b * m3 + (h - 2 * tf) * tw * tw * tw / 3 + 2 * a * std::pow(d, 4) - 0.21 * std::pow(tf, 4);
}

// Thin-walled channel: shear centre from the web centre line, and warping constant, with the
// flange width b' = b - tw/2 and the distance of the flange centres h' = h - tf.
double ChannelE0(double h, double b, double tw, double tf) {
    const double bp = b - tw / 2, hp = h - tf;
    return 3 * bp * bp * tf / (6 * bp * tf + hp * tw);
}
double ChannelIw(double h, double b, double tw, double tf) {
    const double bp = b - tw / 2, hp = h - tf;
    return tf * bp * bp * bp * hp * hp / 12 * (3 * bp * tf + 2 * hp * tw) / (6 * bp * tf + hp * tw);
}

double WplY(const ol::Polygon& p) { return ol::PlasticModulusY({{p, 1.0}}); }
double WplZ(const ol::Polygon& p) { return ol::PlasticModulusY({{ol::SwapAxes(p), 1.0}}); }

// ---- the tables ----------------------------------------------------------------------

std::string g_in, g_out;

Csv Load(const std::string& name) { return ReadCsv(g_in + "/tables/" + name); }

void HeTable(const std::string& name, int index, bool sizeColumn) {
    const Csv c = Load(name);
    std::vector<Row> rows;
    for (size_t r = 0; r < c.rows.size(); ++r) {
        Row x;
        if (sizeColumn) x.push_back(c.num(r, "size"));
        for (const char* k : {"h_mm", "b_mm", "tf_mm", "tw_mm", "r_mm", "A_mm2"}) x.push_back(c.num(r, k));
        x.push_back(c.num(r, "Iy_mm4") / 1e6);
        x.push_back(c.num(r, "Iz_mm4") / 1e6);
        const double h = c.num(r, "h_mm"), b = c.num(r, "b_mm"), tf = c.num(r, "tf_mm");
        x.push_back(RolledIIt(h, b, c.num(r, "tw_mm"), tf, c.num(r, "r_mm")) / 1e6);  // 10^6 mm4
        x.push_back(RolledIIw(h, b, tf) / 1e9);                                        // 10^9 mm6
        rows.push_back(x);
    }
    WriteTable(g_out, index, rows);
}

void Upe() {
    const Csv c = Load("upe.csv");
    std::vector<Row> rows;
    for (size_t r = 0; r < c.rows.size(); ++r) {
        const double h = c.num(r, "h_mm"), b = c.num(r, "b_mm"), tw = c.num(r, "tw_mm"), tf = c.num(r, "tf_mm"),
                     rr = c.num(r, "r_mm");
        const double ys = ol::ToProps(ol::Integrate(ol::Channel(h, b, tw, tf, rr))).yc;
        // Shear centre from the centroid's reference as the program adds it to ys.
        const double ym = 10 * c.num(r, "e0_cm") - tw / 2;
        rows.push_back({h, b, tw, tf, rr, ys, ym, c.num(r, "A_cm2") * 100, c.num(r, "Iy_cm4"), c.num(r, "Iz_cm4"),
                        c.num(r, "Wpl_y_cm3"), c.num(r, "Wpl_z_cm3"), c.num(r, "It_cm4") * 10,
                        c.num(r, "Iw_dm6") * 1000});
    }
    WriteTable(g_out, 4, rows);
}

void Hollow(const std::string& name, int index, bool square, bool cold) {
    const Csv c = Load(name);
    std::vector<Row> rows;
    for (size_t r = 0; r < c.rows.size(); ++r) {
        const double t = c.num(r, "t_mm");
        if (square && !cold) {
            rows.push_back({c.num(r, "b_mm"), t, c.num(r, "A_cm2"), c.num(r, "I_cm4"), c.num(r, "Wpl_cm3"),
                            c.num(r, "It_cm4")});
        } else if (square) {
            const double h = c.num(r, "h_mm"), b = c.num(r, "b_mm");
            double A, I, W, It;
            if (c.has(r, "A_cm2")) {
                A = c.num(r, "A_cm2"), I = c.num(r, "I_cm4"), W = c.num(r, "Wpl_cm3"), It = c.num(r, "It_cm4");
            } else {  // a size of the standard's range that the catalogue lacks
                double ro, ri;
                ol::ColdCorners(t, ro, ri);
                const auto s = ol::HollowSection(h, b, t, ro, ri);
                const auto p = s.props();
                A = p.A / 100, I = p.Iy / 1e4, W = s.WplY() / 1e3, It = ol::HollowIt(h, b, t, ro, ri) / 1e4;
            }
            rows.push_back({h, b, t, A, I, W, It});
        } else {
            rows.push_back({c.num(r, "h_mm"), c.num(r, "b_mm"), t, c.num(r, "A_cm2"), c.num(r, "Iy_cm4"),
                            c.num(r, "Iz_cm4"), c.num(r, "Wpl_y_cm3"), c.num(r, "Wpl_z_cm3"), c.num(r, "It_cm4")});
        }
    }
    WriteTable(g_out, index, rows);
}

void EqualAngles() {
    const Csv c = Load("l1.csv");
    std::vector<Row> rows;
    for (size_t r = 0; r < c.rows.size(); ++r) {
        const double e = c.num(r, "e_cm") * 10;
        // Columns 6 and 7 are recomputed by the program from the dimensions; u2 = e sqrt(2).
        rows.push_back({c.num(r, "leg_mm"), c.num(r, "t_mm"), c.num(r, "r1_mm"), c.num(r, "A_cm2") * 100, e, 0.0, 0.0,
                        e * std::sqrt(2.0), c.num(r, "Iy_cm4"), c.num(r, "Iu_cm4"), c.num(r, "Iv_cm4")});
    }
    WriteTable(g_out, 9, rows);
}

void UnequalAngles() {
    const Csv c = Load("l2.csv");
    std::vector<Row> rows;
    for (size_t r = 0; r < c.rows.size(); ++r) {
        const double ez = c.num(r, "cy_cm") * 10, ey = c.num(r, "cz_cm") * 10, tanA = c.num(r, "tan_alpha");
        const double a = std::atan(tanA);
        const double u2 = ey * std::cos(a) + ez * std::sin(a);
        // Columns 8, 9 and 11 are recomputed by the program from the dimensions.
        rows.push_back({c.num(r, "h_mm"), c.num(r, "b_mm"), c.num(r, "t_mm"), c.num(r, "r1_mm"),
                        c.num(r, "A_cm2") * 100, ez, ey, 0.0, 0.0, u2, 0.0, tanA, c.num(r, "Iy_cm4"),
                        c.num(r, "Iz_cm4"), c.num(r, "Iu_cm4"), c.num(r, "Iv_cm4")});
    }
    WriteTable(g_out, 10, rows);
}

void Inp() {
    const Csv c = Load("inp.csv");
    std::vector<Row> rows;
    for (size_t r = 0; r < c.rows.size(); ++r) {
        const double h = c.num(r, "h_mm"), tf = c.num(r, "tf_mm"), iz = c.num(r, "Iz_cm4");
        // Warping constant of a doubly symmetric I: Iz (h - tf)^2 / 4.
        const double iw = iz * 1e4 * (h - tf) * (h - tf) / 4;
        rows.push_back({h, c.num(r, "b_mm"), tf, c.num(r, "tw_mm"), c.num(r, "A_cm2") / 10, c.num(r, "Iy_cm4") / 100,
                        c.num(r, "Wpl_y_cm3"), iz / 100, c.num(r, "Wpl_z_cm3"), c.num(r, "It_cm4") * 10, iw / 1e9});
    }
    WriteTable(g_out, 11, rows);
}

void Unp() {
    const Csv c = Load("unp.csv");
    std::vector<Row> rows;
    for (size_t r = 0; r < c.rows.size(); ++r)
        rows.push_back({c.num(r, "h_mm"), c.num(r, "b_mm"), c.num(r, "tw_mm"), c.num(r, "tf_mm"), c.num(r, "r1_mm"),
                        c.num(r, "r2_mm"), c.num(r, "ys_mm"), c.num(r, "ym_mm"), c.num(r, "A_cm2") * 100,
                        c.num(r, "Iy_cm4"), c.num(r, "Iz_cm4"), c.num(r, "It_cm4") / 100, c.num(r, "Iw_dm6") * 1000,
                        c.num(r, "Wpl_y_cm3"), c.num(r, "Wpl_z_cm3")});
    WriteTable(g_out, 12, rows);
}

void Stiffeners() {
    const Csv l3 = Load("l3.csv");
    std::vector<Row> rows;
    for (size_t r = 0; r < l3.rows.size(); ++r)
        rows.push_back({l3.num(r, "h_mm"), l3.num(r, "b_mm"), l3.num(r, "tw_mm"), l3.num(r, "tf_mm"),
                        l3.num(r, "r1_mm"), l3.num(r, "r2_mm")});
    WriteTable(g_out, 13, rows);
    const Csv hp = Load("hp.csv");
    rows.clear();
    for (size_t r = 0; r < hp.rows.size(); ++r)
        rows.push_back({hp.num(r, "h_mm"), hp.num(r, "t_mm"), hp.num(r, "c_mm"), hp.num(r, "r_mm"), hp.num(r, "A_cm2")});
    WriteTable(g_out, 14, rows);
}

const char* kBritishColumns[] = {"serial1", "serial2", "nominal_mass", "mass_kg_m", "h_mm", "b_mm", "tw_mm",
                                 "tf_mm", "r_mm", "A_cm2", "surface_m2_m", "Iy_cm4", "Wel_y_cm3", "Wpl_y_cm3",
                                 "Iz_cm4", "Wel_z_cm3", "Wpl_z_cm3", "It_cm4"};

Row BritishRow(const Csv& c, size_t r) {
    Row x;
    for (const char* k : kBritishColumns) x.push_back(c.num(r, k));
    x.push_back(c.num(r, "Iw_dm6") * 1000);
    return x;
}

void BritishI(const std::string& name, int index, int padTo) {
    const Csv c = Load(name);
    std::vector<Row> rows;
    for (size_t r = 0; r < c.rows.size(); ++r) rows.push_back(BritishRow(c, r));
    // The file may hold a row the series never lists; it is written as zeros.
    while (static_cast<int>(rows.size()) < padTo) rows.push_back(Row(19, 0.0));
    WriteTable(g_out, index, rows);
}

void Joists() {
    const Csv c = Load("j.csv");
    std::vector<Row> rows;
    for (size_t r = 0; r < c.rows.size(); ++r) {
        const double h = c.num(r, "h_mm"), b = c.num(r, "b_mm"), tw = c.num(r, "tw_mm"), tf = c.num(r, "tf_mm"),
                     r1 = c.num(r, "r1_mm"), r2 = c.num(r, "r2_mm"), slope = c.num(r, "slope_deg");
        const ol::Polygon poly = ol::ISection(h, b, tw, tf, r1, r2, slope);
        const ol::Props p = ol::ToProps(ol::Integrate(poly));
        const double surface = c.has(r, "surface_m2_m") ? c.num(r, "surface_m2_m") : p.perimeter / 1000;
        const double iw = p.Iz * (h - tf) * (h - tf) / 4;
        rows.push_back({c.num(r, "serial1"), c.num(r, "serial2"), c.num(r, "nominal_mass"), c.num(r, "mass_kg_m"), h, b,
                        tw, tf, r1, c.num(r, "A_cm2"), surface, p.Iy / 1e4, p.Iy / (h / 2) / 1e3, WplY(poly) / 1e3,
                        p.Iz / 1e4, p.Iz / (b / 2) / 1e3, WplZ(poly) / 1e3, ISectionIt(h, b, tw, tf, r1, slope) / 1e4,
                        iw / 1e9});
    }
    WriteTable(g_out, 18, rows);
}

void TaperChannels() {
    const Csv c = Load("ch.csv");
    std::vector<Row> rows;
    for (size_t r = 0; r < c.rows.size(); ++r) {
        const double h = c.num(r, "h_mm"), b = c.num(r, "b_mm"), tw = c.num(r, "tw_mm"), tf = c.num(r, "tf_mm"),
                     r1 = c.num(r, "r1_mm"), r2 = c.num(r, "r2_mm"), slope = c.num(r, "slope_deg");
        const ol::Polygon poly = ol::Channel(h, b, tw, tf, r1, r2, slope);
        const ol::Props p = ol::ToProps(ol::Integrate(poly));
        const double ys = p.yc;
        // Centroid to shear centre, as the PFC column holds it: the program takes ys from it
        // for the distance from the back of the web.
        const double y0 = ys - tw / 2 + ChannelE0(h, b, tw, tf);
        rows.push_back({c.num(r, "serial1"), c.num(r, "serial2"), c.num(r, "nominal_mass"), c.num(r, "mass_kg_m"), h, b,
                        tw, tf, r1, r2, c.num(r, "A_cm2"), p.perimeter / 1000, p.Iy / 1e4, p.Iy / (h / 2) / 1e3,
                        WplY(poly) / 1e3, p.Iz / 1e4, p.Iz / (b - ys) / 1e3, WplZ(poly) / 1e3,
                        ChannelIt(h, b, tw, tf, r1, slope) / 1e4, ChannelIw(h, b, tw, tf) / 1e9, ys / 10, y0 / 10});
    }
    WriteTable(g_out, 19, rows);
}

void Pfc() {
    const Csv c = Load("pfc.csv");
    std::vector<Row> rows;
    for (size_t r = 0; r < c.rows.size(); ++r) {
        Row x = BritishRow(c, r);
        const double h = c.num(r, "h_mm"), b = c.num(r, "b_mm"), tw = c.num(r, "tw_mm"), tf = c.num(r, "tf_mm"),
                     rr = c.num(r, "r_mm");
        const double ys = ol::ToProps(ol::Integrate(ol::Channel(h, b, tw, tf, rr))).yc;
        x.push_back(ys / 10);
        x.push_back((ys - tw / 2) / 10 + c.num(r, "e0_cm"));
        rows.push_back(x);
    }
    WriteTable(g_out, 20, rows);
}

void MaterialFile() {
    const Csv c = ReadCsv(g_in + "/materials.csv");
    std::string text;
    for (size_t r = 0; r < c.rows.size(); ++r) {
        const std::string& grade = c.cell(r, "grade");
        if (c.has(r, "fy_t_le_40")) {
            text += grade + "\t" + c.cell(r, "fy_t_le_40") + "\t" + c.cell(r, "fy_t_gt_40");
            // The product-standard steps "t:fy", blank-separated in the table, one TAB field each.
            std::istringstream steps(c.cell(r, "product_steps"));
            for (std::string step; steps >> step;) text += "\t" + step;
            text += "\r\n";
        } else {
            text += grade + "\r\n";  // the row for a typed yield strength
        }
    }
    if (c.rows.size() > static_cast<size_t>(velkonabas::kMaterialRows)) throw std::runtime_error("too many grades");
    const std::string path = fileio::JoinPath(g_out, velkonabas::kMaterialFileName);
    if (!fileio::WriteFileAtomic(path, text)) throw std::runtime_error("cannot write the material file");
    // Read it back as the program does: a step the reader refuses drops all steps of its grade.
    Model m;
    if (!velkonabas::ReadMaterialFileFrom(m, path).empty()) throw std::runtime_error("material file unreadable");
    for (size_t r = 0; r < c.rows.size(); ++r) {
        std::istringstream steps(c.cell(r, "product_steps"));
        int expected = 0;
        for (std::string step; steps >> step;) ++expected;
        int read = 0;
        while (read < velkonabas::kMaxYieldSteps &&
               m.material.MaterialData[r][static_cast<size_t>(velkonabas::kFirstStepColumn + 2 * read)] > 0)
            ++read;
        if (read != expected) throw std::runtime_error("materials.csv: bad product steps of " + c.cell(r, "grade"));
    }
}

void SetupFile() {
    Model m;
    SetupBas::ApplySetupDefaults(m);
    if (!SetupBas::WriteSetupFileTo(m, fileio::JoinPath(g_out, SetupBas::kSetupFileName)))
        throw std::runtime_error("cannot write the setup file");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velkona_datagen <data folder> <output folder>\n";
        return 2;
    }
    g_in = argv[1];
    g_out = argv[2];
    try {
        HeTable("hea.csv", 0, true);
        HeTable("heb.csv", 1, true);
        HeTable("hem.csv", 2, true);
        HeTable("ipe.csv", 3, false);
        Upe();
        Hollow("shs.csv", 5, true, false);
        Hollow("rhs.csv", 6, false, false);
        Hollow("cfshs.csv", 7, true, true);
        Hollow("cfrhs.csv", 8, false, true);
        EqualAngles();
        UnequalAngles();
        Inp();
        Unp();
        Stiffeners();
        BritishI("ub.csv", 15, 0);
        BritishI("ubp.csv", 16, 18);
        BritishI("uc.csv", 17, 0);
        Joists();
        TaperChannels();
        Pfc();
        MaterialFile();
        SetupFile();
    } catch (const std::exception& e) {
        std::cerr << "velkona_datagen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
