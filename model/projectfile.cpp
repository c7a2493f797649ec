#include "model/projectfile.h"

#include <charconv>
#include <filesystem>
#include <cmath>
#include <optional>
#include <string_view>

#include "model/fileio.h"
#include "model/profile_type_table.h"
#include "model/recentfiles.h"
#include "model/setupbas.h"
#include "model/vberror.h"
#include "model/vbformat.h"
#include "model/velkonabas.h"

namespace velkona::velkonabas {

namespace {

// ---- text encoding --------------------------------------------------------------------
// The model holds UTF-8 and files are written in UTF-8. Files of the older versions were
// written in the Windows western code page: a file that is not valid UTF-8 is read as such.

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        if (c < 0x80) extra = 0;
        else if (c >= 0xC2 && c <= 0xDF) extra = 1;
        else if (c >= 0xE0 && c <= 0xEF) extra = 2;
        else if (c >= 0xF0 && c <= 0xF4) extra = 3;
        else return false;
        if (i + extra >= s.size() && extra > 0) return false;  // cut short
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1252ToUtf8(std::string_view s) {
    // 0x80..0x9F of the code page; 0 where the code page has no character (kept as U+FFFD).
    static constexpr char16_t k80[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) out += ch;
        else if (c < 0xA0) AppendUtf8(out, k80[c - 0x80] ? k80[c - 0x80] : 0xFFFD);
        else AppendUtf8(out, c);
    }
    return out;
}

// ---- values -----------------------------------------------------------------------------

struct Failure {
    ProjectFileStatus status;
    std::string detail;
};

// One decimal number with a point: optional sign, digits with an optional fraction (one digit
// at least), optional exponent (E or D, as older files may hold).
bool IsDecimalNumber(std::string_view s) {
    size_t i = 0;
    const size_t n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t ed = 0;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++ed;
        if (ed == 0) return false;
    }
    return i == n;
}

// Converts a checked decimal number to T (float or double); false when it does not fit.
template <class T>
bool ConvertNumber(std::string_view s, T& out) {
    std::string t(s);
    for (char& c : t)
        if (c == 'd' || c == 'D') c = 'e';
    // A value too small for the field reads as 0 (an underflow is no overflow).
    double v = 0;
    if (!vb::ReadDecimal(t, v)) return false;
    const T r = static_cast<T>(v);
    if (!std::isfinite(r)) return false;
    out = r;
    return true;
}

// Shortest text that reads back as exactly the same value, exponent written as "E".
template <class T>
std::string NumberText(T v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

enum class Sign { Any, NonNegative, Positive };

bool SignOk(double v, Sign s) {
    switch (s) {
    case Sign::NonNegative: return v >= 0;
    case Sign::Positive: return v > 0;
    default: return true;
    }
}

// ---- reading ------------------------------------------------------------------------------
// Fields are read as the older program read them: a value field skips leading blanks, a
// quoted text ends at its closing quote, any other field ends at a comma or at the end of the
// line; a raw-text line is read whole. An empty field reads as 0, false or empty text.

class FieldReader {
public:
    static constexpr bool kReading = true;

    explicit FieldReader(std::string_view text) : s_(text) {}

    void Raw(std::string& v, const char* name) {
        Start(name);
        const size_t b = pos_;
        while (pos_ < s_.size() && s_[pos_] != '\r' && s_[pos_] != '\n') ++pos_;
        v.assign(s_.substr(b, pos_ - b));
        EndOfLine();
    }

    void Quoted(std::string& v, const char* name) { v = Field(name); }

    void Int(int16_t& v, const char* name, int lo = -32768, int hi = 32767) {
        const std::string f = Field(name);
        int16_t r = 0;
        if (f == "#TRUE#") r = -1;
        else if (f == "#FALSE#" || f.empty()) r = 0;
        else {
            double d = 0;
            if (quoted_ || !IsDecimalNumber(f) || !ConvertNumber(f, d)) Mismatch(name, f);
            try {
                r = vb::CInt16(d);
            } catch (const vb::VbError&) {
                Mismatch(name, f);
            }
        }
        if (r < lo || r > hi) OutOfRange(name, f);
        v = r;
    }

    void Float(float& v, const char* name, Sign sign = Sign::Any) { Number(v, name, sign); }
    void Double(double& v, const char* name, Sign sign = Sign::Any) { Number(v, name, sign); }

    // A code held as a float (load case, plane): one of 0, 1, ..., maxCode.
    void FloatCode(float& v, const char* name, int maxCode) {
        float r = 0;
        Number(r, name, Sign::NonNegative);
        if (r != std::floor(r) || r > static_cast<float>(maxCode)) OutOfRange(name, NumberText(r));
        v = r;
    }

    void Bool(bool& v, const char* name) {
        const std::string f = Field(name);
        if (f == "#TRUE#") v = true;
        else if (f == "#FALSE#" || f.empty()) v = false;
        else {
            double d = 0;
            if (quoted_ || !IsDecimalNumber(f) || !ConvertNumber(f, d)) Mismatch(name, f);
            v = d != 0;
        }
    }

    // A value read earlier that only now can be judged (after an adaptation).
    void Check(bool ok, const char* name, const std::string& text) {
        if (!ok) OutOfRange(name, text);
    }

    // Whether the next line is `line` and nothing else (it is not read).
    bool NextLineIs(std::string_view line) const {
        std::string_view rest = s_.substr(pos_);
        if (!rest.starts_with(line)) return false;
        rest.remove_prefix(line.size());
        return rest.empty() || rest.front() == '\r' || rest.front() == '\n';
    }

private:
    template <class T>
    void Number(T& v, const char* name, Sign sign) {
        const std::string f = Field(name);
        T r{};
        if (f == "#TRUE#") r = -1;
        else if (f == "#FALSE#" || f.empty()) r = 0;
        else if (quoted_ || !IsDecimalNumber(f) || !ConvertNumber(f, r)) Mismatch(name, f);
        if (!SignOk(r, sign)) OutOfRange(name, f);
        v = r;
    }

    void Start(const char* name) {
        if (pos_ >= s_.size())
            throw Failure{ProjectFileStatus::PastEnd,
                          "the file ends before " + std::string(name) + " (line " + std::to_string(line_) + ")"};
    }

    // Consumes one line end (CR LF, CR or LF) if one is next.
    void EndOfLine() {
        if (pos_ < s_.size() && s_[pos_] == '\r') ++pos_;
        if (pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
        ++line_;
    }

    void SkipBlanks() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    }

    std::string Field(const char* name) {
        Start(name);
        fieldLine_ = line_;
        SkipBlanks();
        std::string v;
        quoted_ = pos_ < s_.size() && s_[pos_] == '"';
        if (quoted_) {
            const size_t b = ++pos_;
            while (pos_ < s_.size() && s_[pos_] != '"') {
                if (s_[pos_] == '\n') ++line_;
                ++pos_;
            }
            v.assign(s_.substr(b, pos_ - b));
            if (pos_ < s_.size()) ++pos_;  // closing quote
            while (pos_ < s_.size() && s_[pos_] != ',' && s_[pos_] != '\r' && s_[pos_] != '\n') ++pos_;
        } else {
            const size_t b = pos_;
            while (pos_ < s_.size() && s_[pos_] != ',' && s_[pos_] != '\r' && s_[pos_] != '\n') ++pos_;
            v.assign(s_.substr(b, pos_ - b));
            while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.pop_back();
        }
        if (pos_ < s_.size() && s_[pos_] == ',') ++pos_;
        else EndOfLine();
        return v;
    }

    [[noreturn]] void Mismatch(const char* name, const std::string& text) {
        throw Failure{ProjectFileStatus::TypeMismatch, "line " + std::to_string(fieldLine_) + " (" + name +
                                                           "): \"" + text + "\" is not a value of its type"};
    }
    [[noreturn]] void OutOfRange(const char* name, const std::string& text) {
        throw Failure{ProjectFileStatus::OutOfRange, "line " + std::to_string(fieldLine_) + " (" + name +
                                                         "): " + text + " is outside its range"};
    }

    std::string_view s_;
    size_t pos_ = 0;
    int line_ = 1;
    int fieldLine_ = 1;
    bool quoted_ = false;
};

// ---- writing ------------------------------------------------------------------------------

class FieldWriter {
public:
    static constexpr bool kReading = false;

    // Line breaks would split the line: they are left out.
    void Raw(const std::string& v, const char*) { Line(WithoutLineBreaks(v)); }

    // The format has no escape for a double quote inside a quoted text: it is written as a
    // single quote, so that the file reads back.
    void Quoted(const std::string& v, const char*) {
        std::string t = WithoutLineBreaks(v);
        for (char& c : t)
            if (c == '"') c = '\'';
        Line("\"" + t + "\"");
    }

    void Int(int16_t v, const char*, int = 0, int = 0) { Line(std::to_string(v)); }
    void Float(float v, const char* name, Sign = Sign::Any) { Number(v, name); }
    void Double(double v, const char* name, Sign = Sign::Any) { Number(v, name); }
    void FloatCode(float v, const char* name, int) { Number(v, name); }
    void Bool(bool v, const char*) { Line(v ? "#TRUE#" : "#FALSE#"); }
    void Check(bool, const char*, const std::string&) {}

    const std::string& text() const { return out_; }
    // The first field that held no finite value (it cannot be written); empty when none.
    const std::string& nonFinite() const { return nonFinite_; }

private:
    template <class T>
    void Number(T v, const char* name) {
        if (!std::isfinite(v)) {
            if (nonFinite_.empty()) nonFinite_ = name;
            v = 0;
        }
        Line(NumberText(v));
    }
    static std::string WithoutLineBreaks(const std::string& v) {
        std::string t;
        t.reserve(v.size());
        for (char c : v)
            if (c != '\r' && c != '\n') t += c;
        return t;
    }
    void Line(const std::string& s) {
        out_ += s;
        out_ += "\r\n";
    }

    std::string out_;
    std::string nonFinite_;
};

// ---- the layout -----------------------------------------------------------------------------

constexpr int kMaxSteelGrade = 30;

bool KnownProfileType(int16_t t) { return FindTypeRules(t) != nullptr; }

// Number of rows in each profile list: a saved row is one of 0 .. count - 1.
namespace rows = table_rows;

// The loads of input mode `mode` (0 end forces, 1 the load tables); no lines for another mode.
template <class IO, class L>
void LoadBlock(IO& io, L& l, int16_t mode) {
    constexpr Sign NonNeg = Sign::NonNegative;
    if (mode == 0) {
        io.Float(l.EndForceN, "EndForceN");
        io.Float(l.EndMy[1], "EndMy(1)");
        io.Float(l.EndMy[2], "EndMy(2)");
        io.Float(l.EndVy[1], "EndVy(1)");
        io.Float(l.EndVy[2], "EndVy(2)");
        io.Float(l.EndMz[1], "EndMz(1)");
        io.Float(l.EndMz[2], "EndMz(2)");
        io.Float(l.EndVz[1], "EndVz(1)");
        io.Float(l.EndVz[2], "EndVz(2)");
    } else if (mode == 1) {
        for (int i = 1; i <= 3; ++i) {
            io.Float(l.AxialLoad[i], "AxialLoad");
            io.FloatCode(l.AxialLoadCase[i], "AxialLoadCase", 2);
            io.Bool(l.AxialLoadChecked[i], "AxialLoadChecked");
        }
        for (int i = 1; i <= 4; ++i) {
            io.Float(l.UniformLoad[i], "UniformLoad");
            io.Int(l.UniformLoadCase[i], "UniformLoadCase", 0, 2);
            io.Int(l.UniformLoadDir[i], "UniformLoadDir", 0, 1);
            io.Bool(l.UniformLoadChecked[i], "UniformLoadChecked");
        }
        for (int i = 1; i <= 3; ++i) {
            io.Float(l.PartialLoadQ1[i], "PartialLoadQ1");
            io.Float(l.PartialLoadQ2[i], "PartialLoadQ2");
            io.Float(l.PartialLoadX1[i], "PartialLoadX1", NonNeg);
            io.Float(l.PartialLoadX2[i], "PartialLoadX2", NonNeg);
            io.FloatCode(l.PartialLoadCase[i], "PartialLoadCase", 2);
            io.FloatCode(l.PartialLoadDir[i], "PartialLoadDir", 1);
            io.Bool(l.PartialLoadChecked[i], "PartialLoadChecked");
        }
        for (int i = 1; i <= 8; ++i) {
            io.Int(l.PointLoadIsMoment[i], "PointLoadIsMoment", 0, 1);
            io.Float(l.PointLoad[i], "PointLoad");
            io.Float(l.PointLoadX[i], "PointLoadX", NonNeg);
            io.Int(l.PointLoadCase[i], "PointLoadCase", 0, 2);
            io.Int(l.PointLoadDir[i], "PointLoadDir", 0, 1);
            io.Bool(l.PointLoadChecked[i], "PointLoadChecked");
        }
    }
}

// One layout for reading and writing, so that the two mirror each other field by field.
// `version` is read from line 1 (reading) or is 120 (writing); the adaptations of the older
// versions only ever apply when reading.
template <class IO, class M>
void Layout(IO& io, M& m, int16_t& version) {
    constexpr Sign Any = Sign::Any, NonNeg = Sign::NonNegative, Pos = Sign::Positive;
    auto& c = m.comb;
    auto& s = m.member;
    auto& p = m.profile;
    auto& d = m.dims;
    auto& l = m.loads;

    io.Int(version, "version");
    io.Raw(m.project.ProjectName, "ProjectName");
    io.Raw(m.project.Identification, "Identification");
    io.Quoted(c.AnnexCode, "AnnexCode");
    // A code outside the annex table is refused, not calculated under another annex; the
    // empty code (written for an index outside the table) reads as the first annex.
    io.Check(c.AnnexCode.empty() || SetupBas::AnnexIndexFromCode(c.AnnexCode).has_value(), "AnnexCode",
             "\"" + c.AnnexCode + "\"");
    io.Double(c.GammaM0, "GammaM0", Pos);
    io.Float(c.GammaM1, "GammaM1", Pos);
    io.Float(c.Eta, "Eta", Pos);
    io.Int(c.InteractionMethod, "InteractionMethod", 1, 2);
    io.Int(m.material.SteelGrade, "SteelGrade", 0, kMaxSteelGrade);
    io.Float(m.material.Fy, "Fy", Pos);
    io.Float(m.material.EModulus, "EModulus", Pos);
    io.Float(c.UfLimit, "UfLimit");
    io.Bool(c.ElasticCheck, "ElasticCheck");
    io.Bool(c.ConservativeControl, "ConservativeControl");
    io.Bool(c.FlangeBuckling, "FlangeBuckling");
    io.Bool(c.WebBuckling, "WebBuckling");
    io.Int(c.LoadCombination, "LoadCombination", -1, 5);
    if constexpr (IO::kReading) {
        // Older files numbered the methods from Eq 6.10a.
        if (version < 119) ++c.LoadCombination;
        io.Check(c.LoadCombination >= 0 && c.LoadCombination <= 5, "LoadCombination",
                 std::to_string(c.LoadCombination));
    }
    io.Int(c.DeflectionLimit, "DeflectionLimit", 1, 32767);
    io.Int(c.SafetyClass, "SafetyClass");
    io.Int(c.PsiIndexQ1, "PsiIndexQ1", 0, 9);
    io.Int(c.PsiIndexQ2, "PsiIndexQ2", 0, 9);
    io.Float(c.UlsFactorG, "UlsFactorG");
    io.Float(c.UlsFactorQ1, "UlsFactorQ1");
    io.Float(c.UlsFactorQ2, "UlsFactorQ2");
    io.Float(c.SlsFactorG, "SlsFactorG");
    io.Float(c.SlsFactorQ1, "SlsFactorQ1");
    io.Float(c.SlsFactorQ2, "SlsFactorQ2");
    io.Bool(s.DeflectionCheckOn, "DeflectionCheckOn");
    io.Int(p.RhsOrientation, "RhsOrientation");
    io.Bool(c.ConservativeControl, "ConservativeControl");
    io.Int(s.EndPostRigid, "EndPostRigid");
    io.Int(s.WebStiffeners, "WebStiffeners");
    io.Int(s.BucklingCurveY, "BucklingCurveY", 0, 5);
    io.Int(s.BucklingCurveZ, "BucklingCurveZ", 0, 5);
    io.Int(s.BucklingOptionY, "BucklingOptionY", 1, 6);
    io.Int(s.BucklingOptionZ, "BucklingOptionZ", 1, 6);
    io.Int(p.FlangeLoadOff, "FlangeLoadOff");
    io.Int(p.AngleBolts, "AngleBolts");
    io.Int(s.ModalAnalysisOn, "ModalAnalysisOn");
    io.Int(s.SupportCase, "SupportCase", 0, 5);
    io.Int(s.SpringRestraintPct, "SpringRestraintPct", 0, 100);
    io.Int(l.LoadInputMode, "LoadInputMode", 0, 1);
    io.Int(s.LoadLevel, "LoadLevel", 1, 4);
    io.Int(s.LtbCheckOn, "LtbCheckOn");
    io.Int(s.LtbLengthOption, "LtbLengthOption", 1, 5);
    io.Int(s.LateralRestraintCount, "LateralRestraintCount", 0, 6);
    io.Int(s.LtbGoverningIndex, "LtbGoverningIndex", 0, 6);
    io.Bool(s.ManualCFactors, "ManualCFactors");
    io.Bool(s.AltC1, "AltC1");
    io.Int(s.LtbMethod, "LtbMethod", 2, 3);
    io.Double(s.ManualC1, "ManualC1");
    io.Double(s.ManualC2, "ManualC2");
    io.Double(s.ManualC3, "ManualC3");
    io.Float(s.MemberLength, "MemberLength", NonNeg);
    io.Float(s.StiffenerSpacing, "StiffenerSpacing", NonNeg);
    io.Float(s.LtbLengthFactor, "LtbLengthFactor", NonNeg);
    io.Float(s.BucklingFactorY, "BucklingFactorY", Pos);
    io.Float(s.BucklingFactorZ, "BucklingFactorZ", Pos);

    // Loads of the current input mode.
    LoadBlock(io, l, l.LoadInputMode);

    // The current profile and its data.
    io.Int(p.ProfileType, "ProfileType");
    io.Check(KnownProfileType(p.ProfileType), "ProfileType", std::to_string(p.ProfileType));
    switch (p.ProfileType) {
    case kHEA: io.Int(p.RowHEA, "RowHEA", 0, rows::HEA - 1); break;
    case kHEB: io.Int(p.RowHEB, "RowHEB", 0, rows::HEB - 1); break;
    case kHEM: io.Int(p.RowHEM, "RowHEM", 0, rows::HEM - 1); break;
    case kIPE: io.Int(p.RowIPE, "RowIPE", 0, rows::IPE - 1); break;
    case kUPE: io.Int(p.RowUPE, "RowUPE", 0, rows::UPE - 1); break;
    case kSHS: io.Int(p.RowSHS, "RowSHS", 0, rows::SHS - 1); break;
    case kRHS: io.Int(p.RowRHS, "RowRHS", 0, rows::RHS - 1); break;
    case kCFSHS: io.Int(p.RowCFSHS, "RowCFSHS", 0, rows::CFSHS - 1); break;
    case kCFRHS: io.Int(p.RowCFRHS, "RowCFRHS", 0, rows::CFRHS - 1); break;
    case kLEqual: io.Int(p.RowLEqual, "RowLEqual", 0, rows::L1 - 1); break;
    case kLUnequal: io.Int(p.RowLUnequal, "RowLUnequal", 0, rows::L2 - 1); break;
    case kINP: io.Int(p.RowINP, "RowINP", 0, rows::INP - 1); break;
    case kUNP: io.Int(p.RowUNP, "RowUNP", 0, rows::UNP - 1); break;
    case kWeldedI:
        io.Float(d.WeldIH, "WeldIH", NonNeg);
        io.Float(d.WeldIB, "WeldIB", NonNeg);
        io.Float(d.WeldITw, "WeldITw", NonNeg);
        io.Float(d.WeldITf, "WeldITf", NonNeg);
        break;
    case kWeldedISingleSym:
        io.Float(d.MonoIH, "MonoIH", NonNeg);
        io.Float(d.MonoIB1, "MonoIB1", NonNeg);
        io.Float(d.MonoIB2, "MonoIB2", NonNeg);
        io.Float(d.MonoITw, "MonoITw", NonNeg);
        io.Float(d.MonoITf1, "MonoITf1", NonNeg);
        io.Float(d.MonoITf2, "MonoITf2", NonNeg);
        break;
    case kBox:
        io.Float(d.BoxH, "BoxH", NonNeg);
        io.Float(d.BoxB, "BoxB", NonNeg);
        io.Float(d.BoxTw, "BoxTw", NonNeg);
        io.Float(d.BoxTf, "BoxTf", NonNeg);
        io.Float(d.BoxA, "BoxA", NonNeg);
        io.Int(p.BoxWeldOption, "BoxWeldOption");
        break;
    case kHSQ:
        io.Float(d.HsqH, "HsqH", NonNeg);
        io.Float(d.HsqB1, "HsqB1", NonNeg);
        io.Float(d.HsqB2, "HsqB2", NonNeg);
        io.Float(d.HsqTw, "HsqTw", NonNeg);
        io.Float(d.HsqTf1, "HsqTf1", NonNeg);
        io.Float(d.HsqTf2, "HsqTf2", NonNeg);
        io.Float(d.HsqC, "HsqC", NonNeg);
        io.Float(d.MaxFlangeLoadPct, "MaxFlangeLoadPct", NonNeg);
        if (version >= 120) io.Int(p.NoClassUpgrade, "NoClassUpgrade");
        else if constexpr (IO::kReading) p.NoClassUpgrade = 1;
        break;
    case kHSQNonSym:
        io.Float(d.Hsq2H, "Hsq2H", NonNeg);
        io.Float(d.Hsq2B1, "Hsq2B1", NonNeg);
        io.Float(d.Hsq2B2, "Hsq2B2", NonNeg);
        io.Float(d.Hsq2Tw, "Hsq2Tw", NonNeg);
        io.Float(d.Hsq2Tf1, "Hsq2Tf1", NonNeg);
        io.Float(d.Hsq2Tf2, "Hsq2Tf2", NonNeg);
        io.Float(d.Hsq2C, "Hsq2C", NonNeg);
        if (version >= 120) io.Int(p.NoClassUpgrade, "NoClassUpgrade");
        else if constexpr (IO::kReading) p.NoClassUpgrade = 1;
        break;
    case kTee:
        io.Double(d.TeeH, "TeeH", NonNeg);
        io.Double(d.TeeB, "TeeB", NonNeg);
        io.Double(d.TeeTw, "TeeTw", NonNeg);
        io.Float(d.TeeTf, "TeeTf", NonNeg);
        break;
    case kBoxNonSym:
        io.Double(d.Box2H, "Box2H", NonNeg);
        io.Double(d.Box2B1, "Box2B1", NonNeg);
        io.Double(d.Box2B2, "Box2B2", NonNeg);
        io.Double(d.Box2Tw, "Box2Tw", NonNeg);
        io.Double(d.Box2Tf1, "Box2Tf1", NonNeg);
        io.Double(d.Box2Tf2, "Box2Tf2", NonNeg);
        io.Float(d.Box2C, "Box2C", NonNeg);
        break;
    case kFlatBar:
        io.Float(d.FlatbarH, "FlatbarH", NonNeg);
        io.Float(d.FlatbarT, "FlatbarT", NonNeg);
        break;
    case kTube:
        io.Float(d.TubeD, "TubeD", NonNeg);
        io.Float(d.TubeT, "TubeT", NonNeg);
        io.Int(p.TubeHotFinished, "TubeHotFinished");
        break;
    case kGeneral:
        io.Quoted(d.GeneralName, "GeneralName");
        io.Int(d.GeneralClassN, "GeneralClassN", 1, 4);
        io.Int(d.GeneralClassMy, "GeneralClassMy", 1, 4);
        io.Int(d.GeneralClassMz, "GeneralClassMz", 1, 4);
        io.Float(d.GeneralA, "GeneralA", NonNeg);
        io.Float(d.GeneralAy, "GeneralAy", NonNeg);
        io.Float(d.GeneralAz, "GeneralAz", NonNeg);
        io.Float(d.GeneralIx, "GeneralIx", NonNeg);
        io.Float(d.GeneralIy, "GeneralIy", NonNeg);
        io.Float(d.GeneralIz, "GeneralIz", NonNeg);
        io.Float(d.GeneralIw, "GeneralIw", NonNeg);
        io.Float(d.GeneralWely, "GeneralWely", NonNeg);
        io.Float(d.GeneralWelz, "GeneralWelz", NonNeg);
        io.Float(d.GeneralWply, "GeneralWply", NonNeg);
        io.Float(d.GeneralWplz, "GeneralWplz", NonNeg);
        break;
    case kPlateFlatBar:
        io.Double(d.PlateFbH, "PlateFbH", NonNeg);
        io.Double(d.PlateFbB1, "PlateFbB1", NonNeg);
        io.Double(d.PlateFbTw, "PlateFbTw", NonNeg);
        io.Float(d.PlateFbTf1, "PlateFbTf1", NonNeg);
        break;
    case kPlateRolledAngle:
        io.Int(p.PlateLIndex, "PlateLIndex", 0, rows::L3 - 1);
        io.Double(d.PlateLB1, "PlateLB1", NonNeg);
        io.Float(d.PlateLT1, "PlateLT1", NonNeg);
        break;
    case kPlateWeldedAngle:
        io.Double(d.PlateLwH, "PlateLwH", NonNeg);
        io.Double(d.PlateLwB1, "PlateLwB1", NonNeg);
        io.Double(d.PlateLwB2, "PlateLwB2", NonNeg);
        io.Double(d.PlateLwTw, "PlateLwTw", NonNeg);
        io.Double(d.PlateLwTf1, "PlateLwTf1", NonNeg);
        io.Float(d.PlateLwTf2, "PlateLwTf2", NonNeg);
        break;
    case kPlateBulbFlat:
        io.Int(p.PlateBfIndex, "PlateBfIndex", 0, rows::HP - 1);
        io.Double(d.PlateBfB1, "PlateBfB1", NonNeg);
        io.Float(d.PlateBfT1, "PlateBfT1", NonNeg);
        break;
    case kPlateNoDialog:
        io.Double(d.Plate55Value1, "Plate55Value1", Any);
        io.Double(d.Plate55Value2, "Plate55Value2", Any);
        io.Double(d.Plate55Value3, "Plate55Value3", Any);
        io.Float(d.Plate55Value4, "Plate55Value4", Any);
        io.Double(d.Plate55Value5, "Plate55Value5", Any);
        io.Double(d.Plate55Value6, "Plate55Value6", Any);
        break;
    case kPlateTGirder:
        io.Double(d.PlateTH, "PlateTH", NonNeg);
        io.Double(d.PlateTB1, "PlateTB1", NonNeg);
        io.Double(d.PlateTB2, "PlateTB2", NonNeg);
        io.Double(d.PlateTTw, "PlateTTw", NonNeg);
        io.Double(d.PlateTTf1, "PlateTTf1", NonNeg);
        io.Float(d.PlateTTf2, "PlateTTf2", NonNeg);
        break;
    case kBritishI:
        io.Int(p.BritishISeries, "BritishISeries", 1, 3);
        if (p.BritishISeries == 1) io.Int(p.RowUB, "RowUB", 0, rows::UB - 1);
        else if (p.BritishISeries == 2) io.Int(p.RowUC, "RowUC", 0, rows::UC - 1);
        else if (p.BritishISeries == 3) io.Int(p.RowUBP, "RowUBP", 0, rows::UBPListed - 1);
        break;
    case kBritishJ: io.Int(p.RowJ, "RowJ", 0, rows::J - 1); break;
    case kBritishChannel:
        io.Int(p.BritishChannelSeries, "BritishChannelSeries", 1, 2);
        if (p.BritishChannelSeries == 1) io.Int(p.RowPFC, "RowPFC", 0, rows::PFC - 1);
        else if (p.BritishChannelSeries == 2) io.Int(p.RowCH, "RowCH", 0, rows::CH - 1);
        break;
    default: break;
    }

    // Tail.
    io.Int(l.SelfWeightOn, "SelfWeightOn");
    io.Int(s.CalcPointsOn, "CalcPointsOn");
    io.Int(s.CalcPointsCount, "CalcPointsCount", 1, 3);
    io.Float(s.CalcPointX[1], "CalcPointX(1)", NonNeg);
    io.Float(s.CalcPointX[2], "CalcPointX(2)", NonNeg);
    io.Float(s.CalcPointX[3], "CalcPointX(3)", NonNeg);
    io.Double(s.Za, "Za");
    io.Double(m.project.ProjectSpare1, "ProjectSpare1");
    io.Double(m.project.ProjectSpare2, "ProjectSpare2");
    io.Int(m.project.ProjectSpare3, "ProjectSpare3");
    io.Double(m.project.ProjectSpare4, "ProjectSpare4");
    io.Double(m.project.ProjectSpare5, "ProjectSpare5");
    io.Float(m.project.ProjectSpare6, "ProjectSpare6");
}

// The input of the mode that is not active follows the version-120 layout, after its last
// line, where a reader of that layout stops: the marker line, the mode of the block, and the
// block as the layout writes it for that mode. A file without the marker (written before
// the block existed) holds no such input.
template <class IO, class M>
void OtherInputBlock(IO& io, M& m) {
    if constexpr (IO::kReading) {
        if (!io.NextLineIs(kOtherInputMarker)) return;
    }
    std::string marker = kOtherInputMarker;
    io.Raw(marker, "OtherInputMarker");
    int16_t mode = m.loads.LoadInputMode == 1 ? 0 : 1;
    io.Int(mode, "OtherInputMode", 0, 1);
    io.Check(mode != m.loads.LoadInputMode, "OtherInputMode", std::to_string(mode));
    LoadBlock(io, m.loads, mode);
}

// The inputs a project file may not hold (the loads of the other input mode in a file written
// before it kept them, the rows and dimensions of the other profile types, the options of one
// type) take these values before the file is read over them: those of a new project, with
// empty load tables and no end forces.
void FieldsNotInTheFile(Model& m) {
    m.loads = EmptyLoads();
    m.profile = NewProfileSelection();
    m.dims = NewDimensions();
    m.member.CalcPointsRelative = 0;
}

ProjectFileResult Fail(ProjectFileStatus status, std::string message, std::string detail) {
    return {status, std::move(message), std::move(detail)};
}

ProjectFileResult SaveFailed(const std::string& path, std::string detail) {
    return Fail(ProjectFileStatus::WriteFailed, "can't save file - " + path, std::move(detail));
}

}  // namespace

std::optional<std::string> ProjectFileText(Model& m, std::string* nonFinite) {
    std::string annexCode = SetupBas::AnnexCodeFromIndex(m.comb.AnnexIndex);
    std::swap(m.comb.AnnexCode, annexCode);
    FieldWriter w;
    int16_t version = kProjectFileVersion;
    Layout(w, static_cast<const Model&>(m), version);
    OtherInputBlock(w, static_cast<const Model&>(m));
    if (!w.nonFinite().empty()) {
        std::swap(m.comb.AnnexCode, annexCode);  // a file not written changes nothing
        if (nonFinite) *nonFinite = w.nonFinite();
        return std::nullopt;
    }
    return w.text();
}

ProjectFileResult WriteProject(Model& m, const std::string& path) {
    const std::string annexCode = m.comb.AnnexCode;
    std::string nonFinite;
    const std::optional<std::string> text = ProjectFileText(m, &nonFinite);
    if (!text) return SaveFailed(path, nonFinite + " holds no finite value");
    if (!fileio::WriteFileAtomic(path, *text)) {
        m.comb.AnnexCode = annexCode;
        return SaveFailed(path, "cannot write or replace the file");
    }
    return {};
}

ProjectFileResult ReadProject(Model& m, const std::string& path) {
    std::string bytes;
    switch (fileio::ReadWholeFile(path, bytes)) {
    case fileio::ReadResult::Ok: break;
    case fileio::ReadResult::Missing:
        return Fail(ProjectFileStatus::NotFound, "can't find file - " + path, "no such file");
    default: return Fail(ProjectFileStatus::ReadFailed, "can't read file - " + path, "cannot read the file");
    }
    return ReadProjectText(m, std::move(bytes));
}

ProjectFileResult ReadProjectText(Model& m, std::string bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);  // a byte-order mark from an editor
    const std::string text = IsValidUtf8(bytes) ? bytes : Cp1252ToUtf8(bytes);

    Model scratch = m;
    // A file means the same project whatever was open before: every input it does not hold
    // takes one fixed value first (the load tables of an end-force file are empty).
    FieldsNotInTheFile(scratch);
    try {
        FieldReader r(text);
        int16_t version = 0;
        Layout(r, scratch, version);
        OtherInputBlock(r, scratch);
    } catch (const Failure& f) {
        // The user is told what was refused, on a line of its own: the line of the file, the
        // field and the value.
        return Fail(f.status, std::string(kNotCompatibleMessage) + "\n" + f.detail, f.detail);
    }

    LoadCombination& c = scratch.comb;
    c.PsiQ1 = static_cast<float>((c.PsiIndexQ1 + 1) * 0.1);
    c.PsiQ2 = static_cast<float>((c.PsiIndexQ2 + 1) * 0.1);
    c.AnnexIndex = SetupBas::AnnexIndexFromCode(c.AnnexCode).value_or(0);
    SetupBas::ApplyAnnexDefaults(scratch, c.AnnexIndex);
    if (c.AnnexIndex == SetupBas::kAnnexUserDefined) SetupBas::TakeSetupLtbParameters(scratch);
    SetupBas::ComputeLoadFactors(scratch, c.AnnexIndex);
    m = std::move(scratch);
    return {};
}

namespace {

constexpr const char* kFolderSection = "Folders";
constexpr const char* kProjectFolderKey = "ProjectFolder";

// The folder of a project just opened or saved: the dialogs start there, in this run and the next.
void KeepFolderOf(Model& m, SettingsStore& store, const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    m.state.CurrentFolder = (ec ? std::filesystem::path(path) : absolute).parent_path().string();
    store.SaveSetting(kRecentApp, kFolderSection, kProjectFolderKey, m.state.CurrentFolder);
}

}  // namespace

std::string StartFolder(const SettingsStore& store, const std::string& documents) {
    const std::string kept = store.GetSetting(kRecentApp, kFolderSection, kProjectFolderKey);
    std::error_code ec;
    return !kept.empty() && std::filesystem::is_directory(kept, ec) ? kept : documents;
}

ProjectFileResult OpenProject(Model& m, SettingsStore& store, const std::string& path) {
    const bool sameFile = path == m.project.ProjectFileName;
    ProjectFileResult r = ReadProject(m, path);
    if (r.ok()) KeepFolderOf(m, store, path);
    if (!r.ok() || sameFile) return r;
    m.project.ProjectFileName = path;
    SetupBas::RefreshAnnexTitle(m);
    InsertRecentFile(m, store, path);
    LoadRecentFiles(m, store);
    return r;
}

ProjectFileResult OpenRecentProject(Model& m, SettingsStore& store, int16_t n) {
    const std::string path = RecentFilePath(m, n);
    ProjectFileResult r = ReadProject(m, path);
    if (!r.ok()) return r;
    m.project.ProjectFileName = path;
    KeepFolderOf(m, store, path);
    SetupBas::RefreshAnnexTitle(m);
    PromoteRecentFile(m, store, path, n);
    LoadRecentFiles(m, store);
    return r;
}

ProjectFileResult SaveProjectAs(Model& m, SettingsStore& store, const std::string& path) {
    ProjectFileResult r = WriteProject(m, path);
    if (!r.ok()) return r;
    m.project.ProjectFileName = path;
    KeepFolderOf(m, store, path);
    AddRecentFile(m, store, path);
    LoadRecentFiles(m, store);
    return r;
}

}  // namespace velkona::velkonabas
