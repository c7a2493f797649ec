// A check's text is written where the check stands, or, while a deferral lives, kept with its
// numbers and written when the kept list is written, in the order the check gave it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/check_texts.h"
#include "model/model.h"

using namespace velkona;

namespace {

// Appends `text` to the first section line's formula, with the number it was given.
void Append(Model& m, std::string text, int number) {
    WriteText(m, [text, number](Model& mm) { mm.checks.SectionText1[1] += text + std::to_string(number); });
}

}  // namespace

TEST(CheckTexts, WrittenAtOnceOrKeptInOrderUntilWritten) {
    auto m = std::make_unique<Model>();
    Append(*m, "a", 1);
    EXPECT_EQ(m->checks.SectionText1[1], "a1");

    CheckTexts outer, inner;
    {
        const TextDeferral deferOuter(outer);
        Append(*m, "b", 2);
        {
            const TextDeferral deferInner(inner);
            Append(*m, "x", 9);
        }
        Append(*m, "c", 3);  // the outer deferral keeps again once the inner one ends
    }
    EXPECT_EQ(m->checks.SectionText1[1], "a1");
    Append(*m, "d", 4);  // no deferral lives
    EXPECT_EQ(m->checks.SectionText1[1], "a1d4");

    m->checks.SectionText1[1].clear();
    outer.WriteTo(*m);
    EXPECT_EQ(m->checks.SectionText1[1], "b2c3");
    inner.WriteTo(*m);
    EXPECT_EQ(m->checks.SectionText1[1], "b2c3x9");
}
