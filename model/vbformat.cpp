#include "model/vbformat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <array>
#include <bit>
#include <memory>
#include <string_view>

#include "model/vberror.h"

namespace vb {

namespace {
char g_decimalSeparator = '.';

// Scientific text with `decimals` digits after the point, independent of the C locale.
std::string Sci(double v, int decimals) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, decimals);
    return std::string(buf, r.ptr);
}

// The decimal digits of |value| to 15 significant digits: value = 0.d1d2...d15 x 10^exp10.
// Fixed buffers: formatting runs for every result line of every check station.
constexpr int kDigits = 15;
struct Decimal {
    char digits[kDigits];  // first non-zero unless the value is 0
    int exp10 = 0;         // value = 0.<digits> * 10^exp10
    bool zero = true;
};

void SetZero(Decimal& d) {
    std::memset(d.digits, '0', kDigits);
    d.exp10 = 0;
    d.zero = true;
}

Decimal ToDecimal(double value) {
    Decimal d;
    const double a = std::fabs(value);
    if (a == 0.0) {
        SetZero(d);
        return d;
    }
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, kDigits - 1);
    // d.dddddddddddddde+XX
    d.digits[0] = buf[0];
    std::memcpy(d.digits + 1, buf + 2, kDigits - 1);
    const char* e = buf + 1 + kDigits;  // the 'e'
    int ex = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, ex);
    d.exp10 = ex + 1;
    d.zero = false;
    return d;
}

// Keeps the first `keep` digits of d, rounding half away from zero; may carry into a new
// leading digit (then exp10 grows). keep < 0 leaves zero.
void RoundDigits(Decimal& d, int keep) {
    if (d.zero || keep >= kDigits) return;
    if (keep < 0) {
        SetZero(d);
        return;
    }
    const bool up = d.digits[keep] >= '5';
    std::memset(d.digits + keep, '0', static_cast<size_t>(kDigits - keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (d.digits[i] == '9') {
                d.digits[i] = '0';
            } else {
                ++d.digits[i];
                break;
            }
        }
        if (i < 0) {  // carried past the first digit: 0.999.. becomes 1.000..
            std::memmove(d.digits + 1, d.digits, kDigits - 1);
            d.digits[0] = '1';
            d.exp10 += 1;
        }
    }
    for (char c : d.digits)
        if (c != '0') return;
    SetZero(d);
}

// Digit at decimal place p (p = 0 units, 1 tens, -1 tenths) of a Decimal.
char DigitAt(const Decimal& d, int place) {
    if (d.zero) return '0';
    const int idx = d.exp10 - 1 - place;
    if (idx < 0 || idx >= kDigits) return '0';
    return d.digits[idx];
}

struct Pattern {
    std::string prefix, suffix;
    int minInt = 0;      // '0' placeholders before the point
    int intPlaces = 0;   // all placeholders before the point
    bool grouping = false;
    bool hasPoint = false;
    int minDec = 0, maxDec = 0;
    bool scientific = false;
    bool expAlwaysSign = false;
    int expMinDigits = 0;
    bool shortcut = false;  // the fast path of its kind may format it (see ShortcutApplies)
};

bool IsNumberChar(char c) { return c == '#' || c == '0' || c == '.' || c == ','; }

Pattern ParsePattern(const std::string& p) {
    Pattern r;
    size_t i = 0;
    while (i < p.size() && !(p[i] == '#' || p[i] == '0' || p[i] == '.')) r.prefix += p[i++];
    bool afterPoint = false;
    for (; i < p.size() && IsNumberChar(p[i]); ++i) {
        const char c = p[i];
        if (c == '.') {
            if (afterPoint) break;
            afterPoint = true;
            r.hasPoint = true;
        } else if (c == ',') {
            if (!afterPoint) r.grouping = true;
        } else if (!afterPoint) {
            ++r.intPlaces;
            if (c == '0') ++r.minInt;
        } else {
            ++r.maxDec;
            if (c == '0') r.minDec = r.maxDec;
        }
    }
    if (i + 1 < p.size() && (p[i] == 'E' || p[i] == 'e') && (p[i + 1] == '+' || p[i + 1] == '-')) {
        size_t j = i + 2;
        int places = 0, zeros = 0;
        while (j < p.size() && (p[j] == '0' || p[j] == '#')) {
            if (p[j] == '0') ++zeros;
            ++places;
            ++j;
        }
        if (places > 0) {
            r.scientific = true;
            r.expAlwaysSign = p[i + 1] == '+';
            r.expMinDigits = zeros;
            i = j;
        }
    }
    r.suffix = p.substr(i);
    return r;
}

std::string Group(const std::string& intDigits) {
    std::string out;
    const int n = static_cast<int>(intDigits.size());
    for (int k = 0; k < n; ++k) {
        out += intDigits[static_cast<size_t>(k)];
        const int left = n - 1 - k;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

std::string ShortestText(double v, int maxDigits, bool single, char sep) {
    if (v == 0.0) return "0";
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
    int p = 1;
    for (; p < maxDigits; ++p) {
        const std::string t = Sci(v, p - 1);
        double back = 0;
        std::from_chars(t.data(), t.data() + t.size(), back);
        if (single ? static_cast<float>(back) == static_cast<float>(v) : back == v) break;
    }
    std::string s = Sci(v, p - 1);
    const auto epos = s.find('e');
    const int e = std::atoi(s.c_str() + epos + 1);
    std::string mant = s.substr(0, epos);
    const bool neg = mant[0] == '-';
    if (neg) mant.erase(0, 1);
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    if (e >= maxDigits || e < -5) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += sep + digits.substr(1);
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        out += eb;
    } else if (e >= 0) {
        std::string ip = digits.substr(0, std::min<size_t>(digits.size(), static_cast<size_t>(e + 1)));
        while (static_cast<int>(ip.size()) < e + 1) ip += '0';
        out = ip;
        if (static_cast<int>(digits.size()) > e + 1) out += sep + digits.substr(static_cast<size_t>(e + 1));
    } else {
        out = "0";
        out += sep;
        out += std::string(static_cast<size_t>(-e - 1), '0') + digits;
    }
    return neg ? "-" + out : out;
}
}  // namespace

int16_t CInt16(double x) {
    if (!std::isfinite(x)) throw VbError(kOverflow);
    // Half to even, whatever the rounding mode: no rounding of a value beyond 32767.5 in
    // magnitude can come into range, and below it the fraction x - trunc(x) is exact.
    if (!(std::fabs(x) < 65536.0)) throw VbError(kOverflow);
    const double t = std::trunc(x);
    const double f = std::fabs(x - t);
    const long long i = static_cast<long long>(t);
    const long long r = f > 0.5 || (f == 0.5 && (i & 1) != 0) ? (x < 0 ? i - 1 : i + 1) : i;
    if (r < -32768 || r > 32767) throw VbError(kOverflow);
    return static_cast<int16_t>(r);
}

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

char DecimalSeparator() { return g_decimalSeparator; }
void SetDecimalSeparator(char sep) { g_decimalSeparator = sep; }

namespace {
// The program formats with a handful of fixed patterns, many times per recalculation: their
// parsed forms are kept in a small table addressed by a hash of the pattern text, so that a
// pattern seen before costs a few loads, one hash and one comparison.
//
// The key of a pattern of up to 16 chars is its length and two words that hold every char:
// the first and last eight (four, or three single chars, for shorter ones), read without a
// loop over the chars. A longer pattern is compared in full as well.
struct PatternKey {
    std::uint64_t first = 0, last = 0;
    std::size_t size = 0;
    bool operator==(const PatternKey&) const = default;
};

std::uint64_t Load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

std::uint32_t Load4(const char* p) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

[[gnu::always_inline]] inline PatternKey KeyOf(std::string_view pattern) {
    const char* p = pattern.data();
    const std::size_t n = pattern.size();
    PatternKey k;
    k.size = n;
    if (n >= 8) {
        k.first = Load8(p);
        k.last = Load8(p + n - 8);
    } else if (n >= 4) {
        k.first = Load4(p);
        k.last = Load4(p + n - 4);
    } else if (n > 0) {
        k.first = static_cast<unsigned char>(p[0]) | std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8 |
                  std::uint64_t{static_cast<unsigned char>(p[n - 1])} << 16;
    }
    return k;
}

struct PatternEntry {
    PatternKey key;
    std::string text;  // compared only for a pattern longer than its key
    Pattern parsed;
    bool used = false;
};

[[gnu::always_inline]] inline bool Matches(const PatternEntry& e, const PatternKey& key, std::string_view pattern) {
    return e.used && e.key == key && (key.size <= 16 || e.text == pattern);
}

// Open addressing: a pattern sits in the slot its hash names or, when that one is taken, in
// the next free one after it. Far more slots than the program has patterns keep the runs
// short; a table that still fills up starts again empty.
struct PatternTable {
    static constexpr std::size_t kSlots = 128;
    std::array<PatternEntry, kSlots> entries;
    std::size_t used = 0;
};

bool ShortcutApplies(const Pattern& p);

// A pattern not in its own slot: further on, or parsed into the first free slot.
[[gnu::noinline]] const Pattern& FindOrAdd(PatternTable& t, std::size_t slot, const PatternKey& key,
                                           std::string_view pattern) {
    constexpr std::size_t kMask = PatternTable::kSlots - 1;
    for (; t.entries[slot].used; slot = (slot + 1) & kMask)
        if (Matches(t.entries[slot], key, pattern)) return t.entries[slot].parsed;
    if (t.used == PatternTable::kSlots / 2) {
        for (PatternEntry& e : t.entries) e.used = false;
        t.used = 0;
    }
    PatternEntry& e = t.entries[slot];
    e.key = key;
    e.text.assign(pattern);
    e.parsed = ParsePattern(e.text);
    e.parsed.shortcut = ShortcutApplies(e.parsed);
    e.used = true;
    ++t.used;
    return e.parsed;
}

[[gnu::always_inline]] inline const Pattern& CachedPattern(std::string_view pattern) {
    thread_local PatternTable table;
    const PatternKey key = KeyOf(pattern);
    static_assert(PatternTable::kSlots == 128, "the slot is the hash's top seven bits");
    const std::size_t slot = ((key.first ^ (key.last * 0xC2B2AE3D27D4EB4Full) ^ key.size) * 0x9E3779B97F4A7C15ull) >> 57;
    const PatternEntry& e = table.entries[slot];
    if (Matches(e, key, pattern)) [[likely]]
        return e.parsed;
    return FindOrAdd(table, slot, key, pattern);
}

// The text being written: the sign and the pattern's prefix first, the number, then the
// suffix; in a buffer on the stack unless the pattern asks for more places than any double
// needs, so that the result is allocated once at most.
class NumberText {
public:
    NumberText(const Pattern& p, bool negative) : suffix_(p.suffix) {
        // integer digits of the largest double, or the pattern's '0' places, with a group
        // separator every three; the point, the decimals, an exponent, prefix and suffix
        const std::size_t need = 2 * static_cast<std::size_t>(std::max(p.minInt, p.intPlaces) + 320) +
                                 static_cast<std::size_t>(p.maxDec) + p.prefix.size() + p.suffix.size() + 32;
        if (need > sizeof small_) {
            large_ = std::make_unique<char[]>(need);
            buf_ = large_.get();
        }
        if (negative) Put('-');
        Put(p.prefix.data(), p.prefix.size());
        start_ = len_;
    }
    NumberText(const NumberText&) = delete;
    NumberText& operator=(const NumberText&) = delete;
    void Put(char c) { buf_[len_++] = c; }
    void Put(const char* p, std::size_t n) {
        std::memcpy(buf_ + len_, p, n);
        len_ += n;
    }
    void ClearNumber() { len_ = start_; }
    // Drops trailing '0's of the decimals down to `keep` of them (they start at `from`).
    void TrimZeros(std::size_t from, int keep) {
        while (len_ > from + static_cast<std::size_t>(keep) && buf_[len_ - 1] == '0') --len_;
    }
    std::size_t Size() const { return len_; }
    std::string Result() {
        Put(suffix_.data(), suffix_.size());
        return std::string(buf_, len_);
    }

private:
    char small_[1024];
    std::unique_ptr<char[]> large_;
    char* buf_ = small_;
    std::size_t len_ = 0, start_ = 0;
    std::string_view suffix_;
};

// Writes the decimal digits of n, at least `minDigits` of them (leading zeros).
void PutDigits(NumberText& t, unsigned long long n, int minDigits) {
    char d[24];
    int k = 0;
    while (n > 0) {
        d[k++] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    for (int z = k; z < minDigits; ++z) t.Put('0');
    while (k > 0) t.Put(d[--k]);
}

// Powers of ten that are exact doubles.
constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Rounds a scaled value to an integer as rounding its 15 decimal digits half away from zero
// would: when it is not close to a half, rounding it directly gives the same digits. The
// scaled value carries one rounding error at most (a product or quotient with an exact power
// of ten), far inside the tolerance. False when it is close to a half: the exact path decides.
bool RoundScaled(double scaled, unsigned long long& n) {
    // scaled is below 1e19 on both fast paths: truncating is its floor, and cheaper
    const unsigned long long whole = static_cast<unsigned long long>(scaled);
    const double frac = scaled - static_cast<double>(whole);  // exact: whole came from a double
    const double tol = std::max(1e-6, scaled * 1e-13);
    if (std::fabs(frac - 0.5) <= tol) return false;
    n = whole + (frac > 0.5 ? 1 : 0);
    return true;
}

// "00" "01" .. "99": two digits per division.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

constexpr unsigned long long kPow10U64[] = {1ull,
                                            10ull,
                                            100ull,
                                            1000ull,
                                            10000ull,
                                            100000ull,
                                            1000000ull,
                                            10000000ull,
                                            100000000ull,
                                            1000000000ull,
                                            10000000000ull,
                                            100000000000ull,
                                            1000000000000ull,
                                            10000000000000ull,
                                            100000000000000ull,
                                            1000000000000000ull,
                                            10000000000000000ull,
                                            100000000000000000ull,
                                            1000000000000000000ull,
                                            10000000000000000000ull};

// The number of decimal digits of n, 0 for 0: from its bit length, t = floor(bits log10 2)
// (1233/4096 is log10 2 from below), which is the count or one short of it.
int DigitCount(unsigned long long n) {
    if (n == 0) return 0;
    const int t = (std::bit_width(n) * 1233) >> 12;
    return t + (n >= kPow10U64[t] ? 1 : 0);
}

// The short texts of the fast paths, written on the stack: sign, prefix, number, suffix.
struct ShortText {
    char buf[96];
    std::size_t len = 0;
    void Put(char c) { buf[len++] = c; }
    void Put(const std::string& s) {  // most prefixes and suffixes are empty or a few chars
        for (char c : s) buf[len++] = c;
    }
    // `count` zeros, fewer than 40
    void PutZeros(int count) {
        if (count <= 0) return;
        std::memset(buf + len, '0', 40);  // one fixed-size store; the text overwrites the rest
        len += static_cast<std::size_t>(count);
    }
    // Writes the last `count` decimal digits of n (leading zeros included) to end the chars
    // before `end`; returns the digits of n before them.
    static unsigned long long WriteDigitsBefore(char* end, unsigned long long n, int count) {
        for (; count >= 2; count -= 2) {
            end -= 2;
            std::memcpy(end, &kDigitPairs[static_cast<std::size_t>(2 * (n % 100))], 2);
            n /= 100;
        }
        if (count == 1) {
            end[-1] = static_cast<char>('0' + n % 10);
            n /= 10;
        }
        return n;
    }
    // the decimal digits of n, at least `minDigits` of them (leading zeros)
    void PutDigits(unsigned long long n, int minDigits) {
        const int count = DigitCount(n);
        PutZeros(minDigits - count);
        len += static_cast<std::size_t>(count);
        WriteDigitsBefore(buf + len, n, count);
    }
    // n with the pattern's point before its last maxDec digits and `intDigits` digits before
    // the point (leading zeros included); trailing zeros of the decimals dropped down to minDec.
    // Each char is written once, at its place: no text is moved after it was written.
    void PutNumber(unsigned long long n, int intDigits, const Pattern& p, char sep) {
        char* const point = buf + len + intDigits;
        if (p.hasPoint) {
            char* const end = point + 1 + p.maxDec;
            n = WriteDigitsBefore(end, n, p.maxDec);
            *point = sep;
            len = static_cast<std::size_t>(end - buf);
            const std::size_t minLen = static_cast<std::size_t>(point - buf) + 1 + static_cast<std::size_t>(p.minDec);
            while (len > minLen && buf[len - 1] == '0') --len;
        } else {
            len = static_cast<std::size_t>(point - buf);  // no decimals either
        }
        WriteDigitsBefore(point, n, intDigits);
    }
};

// Whether a pattern's text fits a ShortText: its prefix, suffix and '0' places (of the number
// and of an exponent) are short.
bool FitsShortText(const Pattern& p) {
    return p.prefix.size() + p.suffix.size() + static_cast<std::size_t>(p.minInt) +
               static_cast<std::size_t>(p.expMinDigits) < 40;
}

// The patterns the fast paths take: fixed ones without grouping, exponent ones with one '0'
// before the point; six decimals at most, and a text that fits a ShortText.
bool ShortcutApplies(const Pattern& p) {
    const bool form = p.scientific ? p.intPlaces == 1 && p.minInt == 1 : !p.grouping;
    return form && p.maxDec <= 6 && FitsShortText(p);
}

// floor(log10(a)) for a normal double, give or take one (the callers check it): from the
// binary exponent, then one comparison with an exact power of ten.
int DecimalExponent(double a) {
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int e2 = static_cast<int>((bits >> 52) & 0x7FF) - 1023;  // 2^e2 <= a < 2^(e2+1)
    const int e = (e2 * 78913) >> 18;                              // floor(e2 log10 2)
    // log10(a) lies below (e2 + 1) log10 2: floor(log10(a)) is e or e + 1
    const int next = e + 1;
    if (next >= 0 && next <= 22) return a >= kExactPow10[next] ? next : e;
    if (next < 0 && next >= -22) return a * kExactPow10[-next] >= 1.0 ? next : e;
    return static_cast<int>(std::floor(std::log10(a)));
}

// Fixed-point patterns without the decimal string. Returns false when the fast path does
// not apply.
[[gnu::always_inline]] inline bool FastFixed(double value, const Pattern& p, char sep, ShortText& t) {
    const double a = std::fabs(value);
    if (!p.shortcut || !(a < 1e12)) return false;
    unsigned long long n = 0;
    if (!RoundScaled(a * kExactPow10[p.maxDec], n)) return false;
    // the integer digits are those of n before its last maxDec
    const int intDigits = std::max(DigitCount(n) - p.maxDec, 0);
    if (value < 0 && n != 0) t.Put('-');
    t.Put(p.prefix);
    t.PutZeros(p.minInt - intDigits);
    t.PutNumber(n, intDigits, p, sep);
    t.Put(p.suffix);
    return true;
}

// Exponent patterns with one '0' before the point ("0.000E+0"): the leading digit and the
// decimals as one integer of 1 + maxDec digits, the value scaled by an exact power of ten.
// Returns false when the fast path does not apply.
[[gnu::always_inline]] inline bool FastScientific(double value, const Pattern& p, char sep, ShortText& t) {
    const double a = std::fabs(value);
    if (!p.shortcut || !(a >= 1e-280 && a < 1e280)) return false;
    int e = DecimalExponent(a);  // a = m x 10^e, 1 <= m < 10, give or take one
    const int shift = p.maxDec - e;                      // scaled = a x 10^shift
    if (shift < -22 || shift > 22) return false;
    const double scaled = shift >= 0 ? a * kExactPow10[shift] : a / kExactPow10[-shift];
    unsigned long long n = 0;
    if (!RoundScaled(scaled, n)) return false;
    const unsigned long long scale = kPow10U64[p.maxDec];
    // the estimate of e may be one off: bring n to 1 + maxDec digits. A digit dropped here
    // would round again, so an n that needs it takes the exact path.
    if (n >= 10 * scale) {
        if (n != 10 * scale) return false;  // only the carry of a rounding 9.99.. up is exact
        n = scale;
        ++e;
    } else if (n < scale) {
        return false;
    }
    if (value < 0) t.Put('-');
    t.Put(p.prefix);
    t.PutNumber(n, 1, p, sep);
    t.Put('E');
    if (e < 0) t.Put('-');
    else if (p.expAlwaysSign) t.Put('+');
    t.PutDigits(static_cast<unsigned long long>(std::abs(e)), std::max(1, p.expMinDigits));
    t.Put(p.suffix);
    return true;
}

// The text of the fast paths, false when only the path by decimal digits gives it.
[[gnu::always_inline]] inline bool FastText(double value, const Pattern& p, char sep, ShortText& t) {
    return p.scientific ? FastScientific(value, p, sep, t) : FastFixed(value, p, sep, t);
}

std::string ScientificText(Decimal d, const Pattern& p, bool negative, char sep) {
    const int intDigits = std::max(1, p.intPlaces);
    int exponent = 0;
    if (!d.zero) {
        RoundDigits(d, intDigits + p.maxDec);
        if (!d.zero) exponent = d.exp10 - intDigits;
    }
    NumberText t(p, negative && !d.zero);
    bool anyNonZero = false;
    char ip[kDigits + 8];
    for (int k = 0; k < intDigits; ++k) {
        ip[k] = d.zero || k >= kDigits ? '0' : d.digits[k];
        anyNonZero = anyNonZero || ip[k] != '0';
    }
    if (p.minInt != 0 || anyNonZero) t.Put(ip, static_cast<std::size_t>(intDigits));
    if (p.hasPoint) {
        t.Put(sep);
        const std::size_t decimals = t.Size();
        for (int k = 0; k < p.maxDec; ++k) t.Put(d.zero || intDigits + k >= kDigits ? '0' : d.digits[intDigits + k]);
        t.TrimZeros(decimals, p.minDec);
    }
    t.Put('E');
    if (exponent < 0) t.Put('-');
    else if (p.expAlwaysSign) t.Put('+');
    PutDigits(t, static_cast<unsigned long long>(std::abs(exponent)), std::max(1, p.expMinDigits));
    return t.Result();
}

std::string FixedText(const Decimal& d, const Pattern& p, bool negative, char sep) {
    NumberText t(p, negative && !d.zero);
    // the integer digits, without leading zeros, then padded to the pattern's '0' places
    const int top = std::max(d.exp10 - 1, 0);
    int first = top;
    while (first >= 0 && DigitAt(d, first) == '0') --first;
    const int count = first + 1;
    for (int z = count; z < p.minInt; ++z) t.Put('0');
    for (int place = first; place >= 0; --place) {
        t.Put(DigitAt(d, place));
        if (p.grouping && place > 0 && place % 3 == 0) t.Put(',');
    }
    if (p.grouping && p.minInt > count) {
        // grouping of padded zeros: rebuild as the plain digits would be grouped
        std::string ip(static_cast<std::size_t>(p.minInt - count), '0');
        for (int place = first; place >= 0; --place) ip += DigitAt(d, place);
        ip = Group(ip);
        t.ClearNumber();
        t.Put(ip.data(), ip.size());
    }
    if (p.hasPoint) {
        t.Put(sep);
        const std::size_t decimals = t.Size();
        for (int k = 1; k <= p.maxDec; ++k) t.Put(DigitAt(d, -k));
        t.TrimZeros(decimals, p.minDec);
    }
    return t.Result();
}

}  // namespace

std::string Format(double value, std::string_view pattern, char sep) {
    if (std::isfinite(value)) {
        ShortText t;
        if (FastText(value, CachedPattern(pattern), sep, t)) return std::string(t.buf, t.len);
    }
    return detail::FormatExact(value, pattern, sep);
}

void FormatTo(std::string& out, double value, std::string_view pattern, std::string_view tail) {
    if (std::isfinite(value)) {
        ShortText t;
        if (FastText(value, CachedPattern(pattern), g_decimalSeparator, t) && tail.size() <= sizeof t.buf - t.len) {
            for (char c : tail) t.Put(c);  // a unit: a few chars, cheaper than a call
            out.assign(t.buf, t.len);
            return;
        }
    }
    std::string s = detail::FormatExact(value, pattern, g_decimalSeparator);
    s.append(tail);  // `tail` may be a part of `out`
    out = std::move(s);
}

void AppendFormat(std::string& out, double value, std::string_view pattern) {
    if (std::isfinite(value)) {
        ShortText t;
        if (FastText(value, CachedPattern(pattern), g_decimalSeparator, t)) {
            out.append(t.buf, t.len);
            return;
        }
    }
    out += detail::FormatExact(value, pattern, g_decimalSeparator);
}

std::string detail::FormatExact(double value, std::string_view pattern, char sep) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    const Pattern& p = CachedPattern(pattern);
    Decimal d = ToDecimal(value);
    if (p.scientific) return ScientificText(d, p, value < 0, sep);
    RoundDigits(d, d.exp10 + p.maxDec);
    return FixedText(d, p, value < 0, sep);
}

std::string Format(double value, std::string_view pattern) {
    return Format(value, pattern, g_decimalSeparator);
}

std::string SingleText(float value, char sep) { return ShortestText(value, 7, true, sep); }
std::string SingleText(float value) { return SingleText(value, g_decimalSeparator); }
std::string DoubleText(double value, char sep) { return ShortestText(value, 15, false, sep); }
std::string DoubleText(double value) { return DoubleText(value, g_decimalSeparator); }

}  // namespace vb

namespace vb {

namespace {

// True when the number written in `s` (known to be out of the double's range) is below
// its smallest magnitude rather than above its largest: the first non-zero digit stands
// below the units.
bool BelowDoubleRange(std::string_view s) {
    size_t i = 0;
    const size_t n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    bool nonZero = false;
    long integerDigits = 0, zerosAfterPoint = 0;
    for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i) {
        nonZero = nonZero || s[i] != '0';
        if (nonZero) ++integerDigits;
    }
    if (i < n && s[i] == '.') {
        for (++i; i < n && s[i] >= '0' && s[i] <= '9'; ++i) {
            if (!nonZero && s[i] == '0') ++zerosAfterPoint;
            nonZero = nonZero || s[i] != '0';
        }
    }
    long exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        const bool negative = i < n && s[i] == '-';
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i)
            exponent = std::min(exponent * 10 + (s[i] - '0'), 1000000L);
        if (negative) exponent = -exponent;
    }
    const long order = integerDigits > 0 ? integerDigits - 1 : -(zerosAfterPoint + 1);
    return order + exponent < 0;
}

}  // namespace

bool ReadDecimal(std::string_view text, double& value) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || text[0] == '+') return false;
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (r.ptr != text.data() + text.size()) return false;
    if (r.ec == std::errc::result_out_of_range && BelowDoubleRange(text)) {
        value = text[0] == '-' ? -0.0 : 0.0;
        return true;
    }
    if (r.ec != std::errc() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

}  // namespace vb
