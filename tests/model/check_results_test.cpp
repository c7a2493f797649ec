// The verdict of a result line: its tail and colour say whether the utilisation is within the
// limit, so that a red verdict never reads " < " its limit.
#include <gtest/gtest.h>

#include "model/records/check_results.h"
#include "model/vberror.h"
#include "model/vbformat.h"

using namespace velkona;

TEST(WriteVerdict, TailAndColourBySideOfTheLimit) {
    struct Case {
        double ir, limit;
        const char* clause;
        const char* tail;
        int16_t colour;
    };
    const Case cases[] = {
        {0.42, 1.0, "", " < 1.0", kColorWithinLimit},
        {1.0, 1.0, "", " < 1.0", kColorWithinLimit},  // at the limit it passes
        {1.09, 1.0, " (Ch 6.3.3)", " > 1.0 (Ch 6.3.3)", kColorExceeded},
        {0.95, 0.9, " (Ch 6.3.1)", " > 0.9 (Ch 6.3.1)", kColorExceeded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ir);
        ResultLine line{"", "IR = ", "1/2 = ", "0.50", " stale"};
        int16_t colour = 0;
        WriteVerdict(line, colour, c.ir, c.limit, c.clause);
        EXPECT_EQ(line[4], c.tail);
        EXPECT_EQ(colour, c.colour);
        EXPECT_EQ(line[1], "IR = ");  // the formula and values are the writer's
    }
}

// The limit is written with the decimal separator in use, also when the same limit was
// written just before with another one.
TEST(WriteVerdict, LimitFollowsTheDecimalSeparator) {
    const char saved = vb::DecimalSeparator();
    const std::pair<char, const char*> cases[] = {{'.', " < 1.0"}, {',', " < 1,0"}, {'.', " < 1.0"}};
    for (const auto& [separator, tail] : cases) {
        vb::SetDecimalSeparator(separator);
        ResultLine line{};
        int16_t colour = 0;
        WriteVerdict(line, colour, 0.5, 1.0);
        EXPECT_EQ(line[4], tail) << separator;
    }
    vb::SetDecimalSeparator(saved);
}

// A utilisation is a share of a resistance: a negative one (of a resistance below 0) is never
// written as a verdict, passing or not; the calculation ends with a cause instead.
TEST(WriteVerdict, ANegativeUtilisationIsRefused) {
    for (const double ir : {-0.38, -1e-9}) {
        ResultLine line{"", "IR = ", "27.7/-65.2 = ", "-0.38", ""};
        int16_t colour = 0;
        try {
            WriteVerdict(line, colour, ir, 1.0);
            ADD_FAILURE() << ir << " was written";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.cause(), "Result line: a utilisation is negative (a resistance below 0): check the section's dimensions and fy. ");
        }
        EXPECT_EQ(line[4], "") << ir;
        EXPECT_EQ(colour, 0) << ir;
    }
}
