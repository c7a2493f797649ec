#pragma once
// The texts of the checks, formed from the numbers the checks leave. The member analysis runs
// the checks of every combination it tries and keeps only the governing one's results; the
// texts of the others would be formatted for nothing. While a TextDeferral lives, WriteText
// keeps each text's writer (with the numbers it formats) in the deferral's list instead of
// running it, and the analysis runs the governing combination's list once, on its results.
// Outside a deferral a text is written at once, where the check stands.
#include <functional>
#include <utility>
#include <vector>

namespace velkona {

struct Model;

// Writers of texts, kept in the order the checks gave them.
class CheckTexts {
public:
    using Writer = std::function<void(Model&)>;

    void Keep(Writer writer) { writers_.push_back(std::move(writer)); }
    // Runs the writers on `m` in the order they were kept.
    void WriteTo(Model& m) const;
    bool Empty() const { return writers_.empty(); }

private:
    std::vector<Writer> writers_;
};

// While one lives, WriteText keeps the writers in `into`; deferrals nest (the innermost keeps).
class TextDeferral {
public:
    explicit TextDeferral(CheckTexts& into);
    ~TextDeferral();
    TextDeferral(const TextDeferral&) = delete;
    TextDeferral& operator=(const TextDeferral&) = delete;

private:
    CheckTexts* previous_;
};

// The list of the deferral that lives, or null.
CheckTexts* DeferredTexts();

// Writes a text of a check on `m`: `writer(m)` at once, or kept by the TextDeferral that lives.
// The writer takes the numbers it formats with it (by value) and writes only texts: when kept,
// it runs after the checks of other combinations, on the governing one's results.
template <class Writer>
void WriteText(Model& m, Writer&& writer) {
    if (CheckTexts* kept = DeferredTexts())
        kept->Keep(std::forward<Writer>(writer));
    else
        writer(m);
}

}  // namespace velkona
