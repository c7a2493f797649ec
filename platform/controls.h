#pragma once
// The standard controls, with the behaviour the windows rely on: setting an option button, a
// check box or a list's chosen entry from code runs its click handler exactly as the user's
// action does, and only when the value changes (a user's click on the option already chosen
// runs nothing either). Lists are filled without choosing an entry and without running the
// handler.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <functional>

class QMenu;

namespace velkona::platform {

using ClickHandler = std::function<void()>;

// Option button; the option buttons of one parent exclude each other.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption = {}, QWidget* parent = nullptr);
    bool value() const { return isChecked(); }
    // Selecting from code runs the click handler when the button was not selected.
    void setValue(bool on) { setChecked(on); }
    void setClickHandler(ClickHandler h) { click_ = std::move(h); }

private:
    ClickHandler click_;
};

// Option button drawn as a push button with a picture (the support-case buttons).
class PictureOptionButton : public QToolButton {
    Q_OBJECT
public:
    explicit PictureOptionButton(QWidget* parent = nullptr);
    bool value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }
    void setClickHandler(ClickHandler h) { click_ = std::move(h); }
    // A stock picture from the image registry (platform/images.h).
    void setPicture(const QString& name);

private:
    ClickHandler click_;
};

// Check box with the values 0 unchecked, 1 checked, 2 greyed.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption = {}, QWidget* parent = nullptr);
    int value() const;
    // From code: runs the click handler when the value changes (also from inside the
    // handler itself, nested).
    void setValue(int v);
    void setClickHandler(ClickHandler h) { click_ = std::move(h); }

private:
    ClickHandler click_;
};

// Drop-down list that accepts only its own entries.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    // Adds an entry without choosing it (the chosen index stays as it was, -1 when empty).
    void addEntry(const QString& text);
    // Removes all entries; the chosen index becomes -1 without running the handler.
    void clearEntries();
    // Makes the entries `texts`, without running the handler: a list that has them already
    // is left as it is (and keeps its choice); otherwise as clearEntries and addEntry.
    void setEntries(const QStringList& texts);
    int listIndex() const { return currentIndex(); }
    // From code: runs the click handler when the index changes.
    void setListIndex(int index) { setCurrentIndex(index); }
    void setClickHandler(ClickHandler h) { click_ = std::move(h); }
    // The list is never narrower than its longest entry needs, whatever its layout's stretch.
    void keepEntriesWhole();

private:
    void widenForEntries();

    ClickHandler click_;
    bool wholeEntries_ = false;
};

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    // Entries longer than the box's width wrap onto further rows, broken between words, instead
    // of running out of sight to the right (a list of lines to be read, not chosen among).
    void setLinesWrapped();
    void addEntry(const QString& text);
    void clearEntries();
    int listIndex() const { return currentRow(); }
    void setListIndex(int index) { setCurrentRow(index); }
    void setClickHandler(ClickHandler h) { click_ = std::move(h); }

private:
    ClickHandler click_;
};

// Command button, optionally with a stock picture.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption = {}, QWidget* parent = nullptr);
    void setPicture(const QString& name);
    void setClickHandler(ClickHandler h) { click_ = std::move(h); }

private:
    ClickHandler click_;
};

// Frame with a caption that groups controls (and makes option buttons exclusive).
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(const QString& caption = {}, QWidget* parent = nullptr)
        : QGroupBox(caption, parent) {}
};

// A label that shows its whole text in the room the layout gives it, never cut inside a word
// or a number: on one line when it fits, else on as many lines as its height holds, broken
// between words, after a "/" or at an "x" between two numbers (in that order of preference,
// each line as long as the others as far as it can); the face shrinks by half points, down
// to 1 point less than the label's own, only when no such lines fit. The tool tip holds
// the text.
class WholeTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit WholeTextLabel(QWidget* parent = nullptr);
    void setWholeText(const QString& text);
    const QString& wholeText() const { return whole_; }
    // The lines shown.
    const QStringList& lines() const { return lines_; }
    // How many times the lines were chosen: a text, room or face that did not change since the
    // last choice is not fitted again (a window's refresh sets its texts every time).
    int fitCount() const { return fits_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void fit();

    QString whole_;
    QStringList lines_;
    double base_ = 0;  // the label's own size, in points
    bool fitting_ = false;
    // What the lines shown were fitted for: the text, the room and the label's own face.
    QString fittedText_;
    QSize fittedRoom_;
    QFont fittedFace_;
    bool fitted_ = false;
    int fits_ = 0;
};

// Gives the focus to `target` when it can take it; nullptr leaves the focus where it is.
void MoveFocusTo(QWidget* target);

// Enter in `from` is consumed and moves the focus to what `target` returns (nullptr: the
// focus stays). For controls other than input boxes, which have their own.
void SetEnterTarget(QWidget* from, std::function<QWidget*()> target);

// Releasing the right mouse button over `w` pops `menu` up at the mouse position (also the
// keyboard's menu key); the control's own context menu no longer appears.
void AttachPopupMenu(QWidget* w, QMenu* menu);

}  // namespace velkona::platform
