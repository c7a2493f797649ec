#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "gui_test_util.h"
#include "platform/input_box.h"
#include "platform/messages.h"

using namespace velkona::platform;

namespace {

// A window with three input boxes a, b, c in this focus order, shown and active.
struct BoxWindow {
    QWidget window;
    InputBox* a = new InputBox;
    InputBox* b = new InputBox;
    InputBox* c = new InputBox;

    BoxWindow() {
        auto* l = new QVBoxLayout(&window);
        l->addWidget(a);
        l->addWidget(b);
        l->addWidget(c);
        a->setText("235");
        b->setText("5.000");
        c->setText("1.00");
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        a->setFocus(Qt::OtherFocusReason);
        QTest::qWait(0);
    }
};

}  // namespace

TEST(InputBox, GreenWithTextSelectedOnFocusAndWhiteWhenLeft) {
    BoxWindow w;
    // Focus by mouse: the click must not undo the selection of the whole text.
    QTest::mouseClick(w.b, Qt::LeftButton, {}, QPoint(5, w.b->height() / 2));
    QTest::qWait(0);
    ASSERT_TRUE(w.b->hasFocus());
    EXPECT_TRUE(w.b->isHighlighted());
    EXPECT_EQ(w.b->selectedText(), QString("5.000"));
    const QImage shot = w.b->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 8, shot.height() / 2), QColor(0, 255, 0));
    EXPECT_FALSE(w.a->isHighlighted());

    QTest::keyClicks(w.b, "7,5");  // replaces the selected text
    EXPECT_EQ(w.b->text(), QString("7,5"));
    QTest::keyClick(&w.window, Qt::Key_Tab);
    EXPECT_TRUE(w.c->hasFocus());
    EXPECT_FALSE(w.b->isHighlighted());
    const QImage after = w.b->grab().toImage();
    EXPECT_EQ(after.pixelColor(after.width() - 8, after.height() / 2), QColor(255, 255, 255));

    // A name box turns green without selecting its text.
    w.a->setSelectOnFocus(false);
    w.a->setFocus(Qt::OtherFocusReason);
    QTest::qWait(0);
    EXPECT_TRUE(w.a->isHighlighted());
    EXPECT_TRUE(w.a->selectedText().isEmpty());
}

// A box hidden while it has the focus (a section change hides it) has been left: it turns white
// without running its handler, and shown again it is white while another box has the focus.
TEST(InputBox, HiddenWithTheFocusItTurnsWhiteWithoutItsHandler) {
    BoxWindow w;
    int handled = 0;
    w.a->setLostFocusHandler([&] {
        ++handled;
        return LostFocusOutcome::Accepted;
    });
    ASSERT_TRUE(w.a->hasFocus());
    ASSERT_TRUE(w.a->isHighlighted());
    w.a->hide();
    QTest::qWait(0);
    EXPECT_FALSE(w.a->hasFocus());
    EXPECT_FALSE(w.a->isHighlighted());
    EXPECT_EQ(handled, 0);
    w.a->show();
    QTest::qWait(0);
    EXPECT_FALSE(w.a->hasFocus());
    EXPECT_FALSE(w.a->isHighlighted());
    const QImage shot = w.a->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 8, shot.height() / 2), QColor(255, 255, 255));
}

TEST(InputBox, EnterMovesTheFocusToItsTargetAndNeverReachesTheBox) {
    BoxWindow w;
    QPushButton defaultButton("OK", &w.window);
    int pressed = 0;
    QObject::connect(&defaultButton, &QPushButton::clicked, [&] { ++pressed; });
    int lostA = 0;
    w.a->setLostFocusHandler([&] {
        ++lostA;
        return LostFocusOutcome::Accepted;
    });

    w.a->setEnterTarget(w.c);
    QTest::keyClick(w.a, Qt::Key_Return);
    EXPECT_TRUE(w.c->hasFocus());
    EXPECT_EQ(lostA, 1);  // moving on is leaving the box

    w.c->setEnterTarget([]() -> QWidget* { return nullptr; });  // Enter does nothing here
    QTest::keyClick(w.c, Qt::Key_Enter);
    EXPECT_TRUE(w.c->hasFocus());

    w.b->setFocus(Qt::OtherFocusReason);  // no target: the next control in the tab order
    QTest::keyClick(w.b, Qt::Key_Return);
    EXPECT_TRUE(w.c->hasFocus());
    EXPECT_EQ(pressed, 0);
}

TEST(InputBox, RejectedValueShowsOneMessageAndReturnsTheFocusOnce) {
    BoxWindow w;
    RecordingResponder answers;
    ScopedMessageResponder scope(answers);
    // Both a and b hold values outside their limits: the classic trap where each box sends
    // the focus back to itself and the two handlers chase each other.
    int handledA = 0, handledB = 0;
    w.a->setLostFocusHandler([&] {
        ++handledA;
        MsgBox(" 50 <= fyk <= 2000 ");
        return LostFocusOutcome::Rejected;
    });
    w.b->setLostFocusHandler([&] {
        ++handledB;
        MsgBox(" Buckling length factor Y-axis >= 0.2 ");
        return LostFocusOutcome::Rejected;
    });

    QTest::keyClick(&w.window, Qt::Key_Tab);  // a -> b
    QTest::qWait(0);
    EXPECT_EQ(handledA, 1);
    EXPECT_EQ(handledB, 0);
    EXPECT_EQ(answers.texts(), QStringList{" 50 <= fyk <= 2000 "});
    EXPECT_EQ(answers.requests().front().style, MsgStyle::Exclamation);
    EXPECT_TRUE(w.a->hasFocus());
    EXPECT_TRUE(w.a->isHighlighted());  // a rejected value leaves the box green
    EXPECT_EQ(w.a->selectedText(), QString("235"));
    EXPECT_FALSE(w.b->isHighlighted());

    // Once corrected, a lets the focus go; then b's own handler runs when b is left.
    w.a->setLostFocusHandler([&] {
        ++handledA;
        return LostFocusOutcome::Accepted;
    });
    QTest::keyClick(&w.window, Qt::Key_Tab);
    EXPECT_TRUE(w.b->hasFocus());
    EXPECT_FALSE(w.a->isHighlighted());
    QTest::keyClick(&w.window, Qt::Key_Tab);
    EXPECT_EQ(handledB, 1);
    EXPECT_TRUE(w.b->hasFocus());
    EXPECT_EQ(answers.requests().size(), 2u);
}

TEST(InputBox, KeptValueStaysGreenButLetsTheFocusGo) {
    BoxWindow w;
    w.a->setLostFocusHandler([] { return LostFocusOutcome::Kept; });
    QTest::keyClick(&w.window, Qt::Key_Tab);
    EXPECT_TRUE(w.b->hasFocus());
    EXPECT_TRUE(w.a->isHighlighted());
}

TEST(InputBox, SwitchingToAnotherWindowIsNotLeavingTheBox) {
    BoxWindow w;
    int handled = 0;
    w.a->setLostFocusHandler([&] {
        ++handled;
        return LostFocusOutcome::Accepted;
    });
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(w.a->isHighlighted());
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    EXPECT_EQ(QApplication::focusWidget(), w.a);
    EXPECT_EQ(handled, 0);
}

TEST(InputBox, RejectionWithARealMessageBoxReturnsTheFocusOnce) {
    BoxWindow w;
    int handledA = 0, handledB = 0, shown = 0;
    w.a->setLostFocusHandler([&] {
        ++handledA;
        testutil::WhenModal<QMessageBox>([&](QMessageBox* box) {
            ++shown;
            box->button(QMessageBox::Ok)->click();
        });
        MsgBox(" 50 <= fyk <= 2000 ");
        return LostFocusOutcome::Rejected;
    });
    w.b->setLostFocusHandler([&] {
        ++handledB;
        MsgBox("b");  // would show a second box, which nobody answers
        return LostFocusOutcome::Rejected;
    });
    QTest::mouseClick(w.b, Qt::LeftButton, {}, QPoint(5, w.b->height() / 2));
    // The message box took the activation; the window gets it back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w.window; }));
    QTest::qWait(0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(handledA, 1);
    EXPECT_EQ(handledB, 0);
    EXPECT_EQ(QApplication::focusWidget(), w.a);
    EXPECT_TRUE(w.a->isHighlighted());
    EXPECT_EQ(w.a->selectedText(), QString("235"));
}
