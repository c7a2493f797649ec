// The main window after the user picks each section family from the profile menu and
// confirms its dialog with OK: the default member of every family is calculated without an
// error, no line shows a negative utilisation, and a picture of the main window is
// written for each (build/screens/velkona_<dialog>.png).
#include <gtest/gtest.h>

#include <QTest>

#include "program_window_fixture.h"

namespace {

using testutil::ProgramWindowTest;

struct FamilyChoice {
    const char* entry;  // menu entry
    const char* kind;   // its dialog
    int16_t code;       // profile type it makes current
};

class MainWindowFamiliesTest : public ProgramWindowTest {};

TEST_F(MainWindowFamiliesTest, EveryFamilyChosenFromTheMenuIsCalculatedAndShown) {
    const FamilyChoice choices[] = {
        {"mnup21", "p21", 21}, {"mnup22", "p22", 22}, {"mnup23", "p23", 23}, {"mnup27", "p27", 27},
        {"mnu26", "p26", 26},  {"mnup10", "p10", 10}, {"mnup11", "p11", 11}, {"mnup28", "p28", 28},
        {"mnup31", "p31", 31}, {"mnup41", "p41", 41},
    };
    for (const FamilyChoice& c : choices) {
        SCOPED_TRACE(c.kind);
        QWidget* d = open(c.entry, c.kind);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(m.profile.ProfileType, c.code);
        EXPECT_FALSE(m.state.LastCalc.failed) << m.state.LastCalc.cause;
        auto* ok = d->findChild<QWidget*>("Command1");
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
        QTest::qWait(20);
        EXPECT_EQ(w->windows().find(c.kind), nullptr);
        EXPECT_EQ(m.profile.ProfileType, c.code);
        EXPECT_FALSE(m.state.LastCalc.failed) << m.state.LastCalc.cause;
        // No line may show a negative utilisation (a factor that turned negative far outside
        // its formula's range once took the moment off a failing flat bar).
        const auto& k = m.checks;
        for (const auto* line : {&k.SectionText1, &k.SectionText2, &k.SectionText3, &k.BucklingYText,
                                 &k.BucklingZText, &k.BucklingLtText})
            EXPECT_EQ((*line)[3].find('-'), std::string::npos) << (*line)[2] << (*line)[3];
        screen(w.get(), QString("velkona_") + c.kind);
    }
}

}  // namespace
