// Input that leaves the project as it is: a box whose text reads as the value already stored,
// left with Enter or by a click elsewhere, stores nothing, calculates nothing and redraws no
// window; input that changes the project, even only beside the typed value, still does.
#include "input_dialog_fixture.h"

using namespace velkona;

namespace {

class UnchangedInputTest : public testutil::InputDialogTest {
protected:
    void SetUp() override {
        InputDialogTest::SetUp();
        session->addRefresher(main.get(), [this] { ++refreshes; });
        dialog = main.get();  // the boxes of the main window, until a test opens a dialog
    }
    int refreshes = 0;
};

TEST_F(UnchangedInputTest, StoredValueTypedAgainCalculatesAndRedrawsNothing) {
    // Enter moves on to the buckling factor box, which the focus only passes through; a
    // typed factor here, so that nothing beside the length could differ.
    session->change([](Model& model) { model.member.BucklingOptionY = 6; });
    analyses = refreshes = 0;
    // The new project's length is 5 m, shown "5.000"; each text reads as 5.0f.
    for (const char* same : {"5", "5.000", "5,0", "05.0"}) {
        SCOPED_TRACE(same);
        typeEnter("il", same);
        EXPECT_EQ(analyses, 0);
        EXPECT_EQ(refreshes, 0);
        EXPECT_EQ(text("il"), "5.000");
        EXPECT_FLOAT_EQ(m.member.MemberLength, 5.0f);
    }
    // A value that differs calculates once.
    typeEnter("il", "5.5");
    EXPECT_EQ(analyses, 1);
    EXPECT_FLOAT_EQ(m.member.MemberLength, 5.5f);
}

TEST_F(UnchangedInputTest, FocusLeavingAnUnchangedBoxCalculatesNothing) {
    focus("il");
    focus("iproj");  // the length box loses the focus as it is
    focus("il");     // the name box too
    EXPECT_EQ(analyses, 0);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(UnchangedInputTest, SameFactorTypedOverASupportCaseFactorStillBecomesTyped) {
    // The support case's factor, typed: the value is the same, but the factor now counts as
    // typed (it stays when the support case changes), so the project changed.
    const float before = m.member.BucklingFactorY;
    ASSERT_LT(m.member.BucklingOptionY, 5);
    typeEnter("ibly", QString::number(double(before), 'f', 2));
    EXPECT_EQ(m.member.BucklingOptionY, 6);
    EXPECT_FLOAT_EQ(m.member.BucklingFactorY, before);
    EXPECT_EQ(analyses, 1);
}

TEST_F(UnchangedInputTest, SameNameStoresNothingAndANewOneIsStored) {
    typeEnter("iproj", "");
    EXPECT_EQ(refreshes, 0);
    typeEnter("iproj", "Hall 2");
    EXPECT_EQ(m.project.ProjectName, "Hall 2");
    EXPECT_EQ(analyses, 0);  // names are never calculated
    EXPECT_GE(refreshes, 1);
}

TEST_F(UnchangedInputTest, SameLoadInTheLoadsDialogCalculatesNothing) {
    open("Loading");
    const int opened = analyses;
    typeEnter("iq_1", "10");  // the new project's load, shown "10.0"
    EXPECT_EQ(analyses, opened);
    EXPECT_EQ(text("iq_1"), "10.0");
    typeEnter("iq_1", "12");
    EXPECT_EQ(analyses, opened + 1);
}

}  // namespace
