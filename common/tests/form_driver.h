// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Driving a form as a user does, for the tests of both programs: clicks that go
// through the window (where the focus rules live), typing into a box, picks
// from a list by mouse and by keyboard, and a recorder in place of the message
// box.
#pragma once

#include "controls.h"
#include "message.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSizeF>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

// Records each message as "title|text", with "|information" for the icon.
struct MessageRecorder {
    QStringList messages;
    ScopedMessagePresenter scope{[this](const QString &text, const QString &title,
                                        MessageIcon icon) {
        messages << title + QLatin1Char('|') + text
                + (icon == MessageIcon::information ? QStringLiteral("|information") : QString());
    }};
};

// How long a test waits for a state it needs (a window active, a list or a
// dialog shown, a pick done) before it gives up: far beyond what any of them
// takes on a machine busy with other work, for a wait ends as soon as the
// state is there.
inline constexpr int stateTimeout = 30'000;

// A left click at `at` in `target` (its centre by default), sent to the window.
void clickThroughWindow(QWidget *form, QWidget *target, QPoint at = {});

// Clicks the entry of an open list as a user does: the pointer moves onto the
// entry, the list highlights it, and the click picks it. False when the entry
// was not highlighted or the list stayed open.
bool clickListEntry(QAbstractItemView *list, int row);

// Meets the next modal window that opens (a message box, a print preview)
// from inside its own event loop once it is shown, and gives it to `answer`,
// which closes it. It waits for the window, however long the machine takes to
// show it, for as long as it lives.
class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(QWidget *modal)> answer);
    bool answered() const { return answered_; }

private:
    QTimer poll_;
    bool answered_ = false;
};

// Types the text key by key into the target, a whole character a key: ASCII as
// its key, anything else (Chinese, full-width digits, an emoji) as the text of
// a key, as a keyboard layout or input method in direct mode sends it.
void typeKeys(QWidget *target, const QString &text);

// What an input method sends while the user composes: the composition shown in
// the control (a preedit, not yet its text), then the text committed.
void showComposition(QWidget *target, const QString &preedit);
void commitComposition(QWidget *target, const QString &text);

// Where a line edit lays out its text: inside its frame, less its text margins
// and the margin of two pixels across and one down that QLineEdit keeps (a
// text box's edit field keeps the same, and no text margins).
QSizeF lineEditRoom(const QLineEdit *edit);
QSizeF lineEditRoom(const LineField *field);

// Whether the platform draws text in real fonts. Qt's offscreen platform on
// Windows (under Wine too) has none: each character is a box as wide as the
// font is high, and no width can be measured.
bool platformHasFonts();

// Skips a test of text widths where the platform has no fonts to measure.
#define SKIP_WITHOUT_FONTS() \
    do { \
        if (!platformHasFonts()) \
            QSKIP("This platform draws no real fonts: no text width to measure."); \
    } while (false)

// The controls of the window whose caption or text does not show whole, each
// named with its text and the widths: a text box without the focus, measured
// against the room QLineEdit gives its text; a label against the part of it
// that no box covers; an option or a button against its contents; a frame's
// caption against the frame. Widths are measured in each control's own font.
QStringList textsNotShownWhole(QWidget *window);

// The controls of the window without the focus whose text neither shows whole
// nor is marked as cut: the text boxes, the lists' text fields and the labels.
// A text shows whole when it is no wider, in the control's font, than its room;
// it is marked when it is drawn at the narrowest stretch as a start of the text
// and an ellipsis within the room, and the control's tool tip and accessible
// value are the whole text. A box showing a shorter form of its figure is
// measured with that form, and its tool tip and accessible value must be the
// figure.
QStringList textsNeitherWholeNorMarked(QWidget *window);

// Passes when the list is empty, and tells what it holds when not.
#define VERIFY_NONE(list) \
    do { \
        const QStringList found_ = (list); \
        QVERIFY2(found_.isEmpty(), qPrintable(found_.join(QStringLiteral("; ")))); \
    } while (false)

// The controls of a frame whose place crosses the frame's border, which runs
// through the middle of the caption's line.
QStringList controlsAcrossFrameBorders(QWidget *window);

// What a context menu showed while it was open: its entries' texts (a
// separator as an empty text), which were enabled, and the names assistive
// technology reads for them.
struct MenuShown {
    QStringList entries;
    QList<bool> enabled;
    QStringList accessibleNames;
};

// Asks for a context menu by `open` (a right click, a key), reads the menu
// that opens, then sends it the keys (Escape by default, which closes it).
// Empty when no menu opened. Returns once the window that was active before is
// active again.
std::optional<MenuShown> readContextMenu(const std::function<void()> &open,
                                         const QList<Qt::Key> &keys = {Qt::Key_Escape});

// A control of the window by its name (and index in a control array), for the
// controls no form member holds; null when there is none.
template<class T>
T *controlNamed(QWidget *form, const char *name, int index = -1)
{
    for (T *control : form->findChildren<T *>(QString::fromUtf8(name))) {
        const QVariant at = control->property("index");
        if (at.isValid() ? at.toInt() == index : index < 0)
            return control;
    }
    return nullptr;
}

// A user at the form: every action goes where a user's would, the clicks
// through the window, the keys to the control that has the focus. Each action
// starts when the form is the active window, as a user's does (a menu or a
// message box that just closed gives the activation back a little later), and
// each wait is for a state, never for a time.
class FormDriver
{
public:
    explicit FormDriver(QWidget *form = nullptr)
        : form_(form)
    {
    }

    void click(QWidget *target, QPoint at = {}) const;
    // A click on the drop-down arrow at the right end of the box.
    void clickListArrow(ComboBox *box) const;
    // Clicks into the box and types the text over all it holds (an empty text
    // deletes it). False when the click did not give the box the focus.
    bool type(QWidget *box, const QString &text) const;
    // The same through an input method: the text composed, then committed.
    bool compose(QWidget *box, const QString &text) const;
    // Opens the list by its arrow and clicks the entry (clickListEntry). False
    // when the list did not open, or the entry was not picked.
    bool pickByMouse(ComboBox *box, int index) const;
    // Clicks into the box, empties its text and goes Down from no entry to the
    // entry.
    void pickByKeyboard(ComboBox *box, int index) const;
    void tab() const;
    void backtab() const;

private:
    void waitUntilActive() const;

    QWidget *form_;
};

// The form of one test: created with a recorder of its ends of the program,
// shown and active, with a user at it. Reaches the form's members by ->.
template<class F>
class FormUnderTest
{
public:
    // False when the window did not become active.
    bool open()
    {
        ended = 0;
        form_ = std::make_unique<F>([this] { ++ended; });
        form_->show();
        user = FormDriver(form_.get());
        return QTest::qWaitForWindowActive(form_.get(), stateTimeout);
    }
    void close() { form_.reset(); }

    F *get() const { return form_.get(); }
    F *operator->() const { return form_.get(); }

    FormDriver user;
    int ended = 0; // how often the form ended the program

private:
    std::unique_ptr<F> form_;
};
