#include <gtest/gtest.h>

#include <optional>

#include "model/model.h"
#include "model/vberror.h"
#include "model/velkonabas.h"

using namespace velkona;

namespace {
struct ParseCase {
    int16_t commaFlag;
    const char* input;
    std::optional<float> value;  // nullopt: refused with a type mismatch
    const char* textAfter;
};
}  // namespace

TEST(ParseNumber, EitherSeparatorAndOnlyWholeNumbersInBothLocales) {
    const ParseCase cases[] = {
        {0, "2,5", 2.5f, "2.5"},
        {0, "   7.25", 7.25f, "7.25"},
        {0, "7.25  ", 7.25f, "7.25"},
        {0, "1e3", 1000.0f, "1e3"},
        {0, "-.5", -0.5f, "-.5"},
        {0, "+3", 3.0f, "+3"},
        {0, "", 0.0f, ""},
        {0, "   ", 0.0f, ""},
        {0, "0.1", 0.1f, "0.1"},
        {0, "12abc", std::nullopt, "12abc"},
        {0, "abc", std::nullopt, "abc"},
        {0, "1 000", std::nullopt, "1 000"},
        {0, "1,000.5", std::nullopt, "1.000.5"},
        {0, "-", std::nullopt, "-"},
        {0, "1e", std::nullopt, "1e"},
        // Too small for the field reads 0, however small: an underflow is no overflow.
        {0, "1e-46", 0.0f, "1e-46"},
        {0, "1e-400", 0.0f, "1e-400"},
        {0, "-0.0001e-399", -0.0f, "-0.0001e-399"},
        {1, "0,5e-99999", 0.0f, "0,5e-99999"},
        {1, "2.5", 2.5f, "2,5"},
        {1, "2,5", 2.5f, "2,5"},
        {1, " 0,1", 0.1f, "0,1"},
        {1, "", 0.0f, ""},
        {1, "abc", std::nullopt, "abc"},
        {1, "12abc", std::nullopt, "12abc"},
    };
    for (const auto& c : cases) {
        Model m;
        m.state.DecimalCommaFlag = c.commaFlag;
        std::string text = c.input;
        if (c.value) {
            float v = -999.0f;
            ASSERT_NO_THROW(v = velkonabas::ParseNumber(m, text)) << c.input;
            EXPECT_EQ(v, *c.value) << c.input;  // exactly the nearest float32
        } else {
            try {
                velkonabas::ParseNumber(m, text);
                ADD_FAILURE() << "accepted " << c.input;
            } catch (const vb::VbError& e) {
                EXPECT_EQ(e.number(), vb::kTypeMismatch);
                EXPECT_STREQ(e.what(), "Input string mismatch ");
            }
        }
        EXPECT_EQ(text, c.textAfter) << c.input;
    }
}

TEST(ParseNumber, DetectsDecimalSeparatorFromLocaleText) {
    Model m;
    velkonabas::DetectDecimalSeparator(m, "1,1");
    EXPECT_NE(m.state.DecimalCommaFlag, 0);
    velkonabas::DetectDecimalSeparator(m, "1.1");
    EXPECT_EQ(m.state.DecimalCommaFlag, 0);
}

TEST(ParseNumber, AValueTooLargeForTheFieldIsAnOverflow) {
    for (const char* input : {"1e39", "1e400", "-4e38"}) {
        Model m;
        std::string text = input;
        try {
            velkonabas::ParseNumber(m, text);
            ADD_FAILURE() << "accepted " << input;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::kOverflow) << input;
            EXPECT_STREQ(e.what(), "Input string mismatch ");
        }
    }
}
