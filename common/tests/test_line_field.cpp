// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The edit field of the text boxes, driven as a user drives it: each row is a
// sequence of keys, clicks, drags and input-method events, done once to Qt's
// own line edit and once to the field, side by side in a window. After every
// step both hold the same text, cursor, selection and undo, answer an input
// method alike, put the cursor at the same place and look the same to the
// pixel; after the last, the row says what they hold. A text longer than the
// slice the field lays out scrolls, and looks, as the line edit laid out whole.
// Then what the line edit does not do: a megabyte kept whole with the work of
// every step bounded by what can show, undo by whole edits, the menu in
// Chinese, and what a screen reader reads.
#include "application.h"
#include "controls.h"
#include "fitting.h"
#include "form_driver.h"
#include "line_field.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyleHints>
#include <QTest>
#include <QTextCharFormat>

#include <limits>
#include <memory>

namespace {

// What an edit shows of itself after a step.
struct Seen {
    QString text;
    qsizetype cursor;
    QString selected;
    qsizetype selectionStart;
    bool undo;
    bool redo;
    QRect cursorRect;
    QString surrounding;
    int imCursor;
    int imAnchor;
    QImage look;

    // "text|cursor|selected": what a row expects after its last step.
    QString held() const { return QStringLiteral("%1|%2|%3").arg(text).arg(cursor).arg(selected); }
};

template<class Edit>
Seen seen(Edit *edit)
{
    // Qt's line edit scrolls when it paints: its look first, then its cursor.
    const QImage look = edit->grab().toImage();
    return {edit->text(),
            edit->cursorPosition(),
            edit->selectedText(),
            edit->selectionStart(),
            edit->isUndoAvailable(),
            edit->isRedoAvailable(),
            edit->inputMethodQuery(Qt::ImCursorRectangle).toRect(),
            edit->inputMethodQuery(Qt::ImSurroundingText).toString(),
            edit->inputMethodQuery(Qt::ImCursorPosition).toInt(),
            edit->inputMethodQuery(Qt::ImAnchorPosition).toInt(),
            look};
}

// Why two edits do not show the same; empty when they do.
QString difference(const Seen &line, const Seen &field)
{
    QStringList differ;
    if (line.held() != field.held())
        differ << QStringLiteral("held \"%1\" against \"%2\"").arg(line.held(), field.held());
    if (line.selectionStart != field.selectionStart)
        differ << QStringLiteral("selection start %1 against %2")
                      .arg(line.selectionStart)
                      .arg(field.selectionStart);
    if (line.undo != field.undo || line.redo != field.redo)
        differ << QStringLiteral("undo/redo %1/%2 against %3/%4")
                      .arg(line.undo)
                      .arg(line.redo)
                      .arg(field.undo)
                      .arg(field.redo);
    // Of a text longer than the slice the field lays out, each glyph lies a
    // fraction of a pixel from where all of the text laid out puts it: its
    // cursor within a pixel, its look not to the pixel.
    const bool whole = line.text.size() <= 2 * sliceReach;
    if (whole ? line.cursorRect != field.cursorRect
              : (line.cursorRect.topLeft() - field.cursorRect.topLeft()).manhattanLength() > 1)
        differ << QStringLiteral("cursor at %1,%2 against %3,%4")
                      .arg(line.cursorRect.x())
                      .arg(line.cursorRect.y())
                      .arg(field.cursorRect.x())
                      .arg(field.cursorRect.y());
    // Qt's line edit gives an input method all of its text; the field the text
    // round the cursor.
    if (line.text.size() <= imReach
        && (line.surrounding != field.surrounding || line.imCursor != field.imCursor
            || line.imAnchor != field.imAnchor))
        differ << QStringLiteral("input method gets %1 at %2/%3 against %4 at %5/%6")
                      .arg(line.surrounding.left(20))
                      .arg(line.imCursor)
                      .arg(line.imAnchor)
                      .arg(field.surrounding.left(20))
                      .arg(field.imCursor)
                      .arg(field.imAnchor);
    if (whole && line.look != field.look)
        differ << QStringLiteral("they look different");
    return differ.join(QStringLiteral("; "));
}

// A step: "type TEXT", "key KEYS" (as QKeySequence writes them: Ctrl+Shift+Left),
// "click X", "shift-click X", "double-click X", "drag X1 X2", "middle-click X"
// (X in pixels from the edit's left, or #N, within character N), "copy TEXT" (the text put on the
// clipboard, as another program puts it), "compose TEXT [CURSOR]" (an input
// method's composition, its cursor within it), "commit TEXT [START LENGTH]" (the
// input method's text, in place of LENGTH characters from START, counted from
// the cursor), "im-select START LENGTH" (the input method selects, counted in
// the text it got).
void doStep(QWidget *window, QWidget *edit, const QString &step)
{
    const qsizetype space = step.indexOf(QLatin1Char(' '));
    const QString what = step.left(space);
    const QString rest = space < 0 ? QString() : step.mid(space + 1);
    const QStringList words = rest.split(QLatin1Char(' '));
    // A place "#N" lies just within the character N of a text shown from its
    // start: behind the frame and the line's margin of two pixels.
    const auto at = [&](int index) {
        const QString place = words.at(index);
        int x = place.mid(1).toInt();
        if (place.startsWith(QLatin1Char('#'))) {
            const auto *line = qobject_cast<QLineEdit *>(edit);
            const QString text = line ? line->text() : static_cast<LineField *>(edit)->text();
            x = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2
                + qCeil(QFontMetricsF(edit->font()).horizontalAdvance(text.left(x))) + 1;
        } else {
            x = place.toInt();
        }
        return edit->mapTo(window, QPoint(x, 11));
    };
    QWindow *handle = window->windowHandle();
    if (what == QLatin1String("type")) {
        typeKeys(edit, rest);
    } else if (what == QLatin1String("key")) {
        const QKeyCombination key = QKeySequence::fromString(rest, QKeySequence::PortableText)[0];
        QTest::keyClick(edit, key.key(), key.keyboardModifiers());
    } else if (what == QLatin1String("click")) {
        QTest::mouseClick(handle, Qt::LeftButton, {}, at(0));
    } else if (what == QLatin1String("shift-click")) {
        QTest::mouseClick(handle, Qt::LeftButton, Qt::ShiftModifier, at(0));
    } else if (what == QLatin1String("double-click")) {
        QTest::mouseDClick(handle, Qt::LeftButton, {}, at(0));
    } else if (what == QLatin1String("drag")) {
        QTest::mousePress(handle, Qt::LeftButton, {}, at(0));
        QTest::mouseMove(handle, at(1));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at(1));
    } else if (what == QLatin1String("middle-click")) {
        QTest::mouseClick(handle, Qt::MiddleButton, {}, at(0));
    } else if (what == QLatin1String("copy")) {
        QGuiApplication::clipboard()->setText(rest);
    } else if (what == QLatin1String("compose")) {
        QList<QInputMethodEvent::Attribute> attributes;
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0,
                                                   int(words.at(0).size()), underlined);
        if (words.size() > 1)
            attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor,
                                                       words.at(1).toInt(), 1);
        QInputMethodEvent event(words.at(0), attributes);
        QApplication::sendEvent(edit, &event);
    } else if (what == QLatin1String("commit")) {
        QInputMethodEvent event;
        if (words.size() > 2)
            event.setCommitString(words.at(0), words.at(1).toInt(), words.at(2).toInt());
        else
            event.setCommitString(words.at(0));
        QApplication::sendEvent(edit, &event);
    } else if (what == QLatin1String("im-select")) {
        QInputMethodEvent event(
            QString(),
            {QInputMethodEvent::Attribute(QInputMethodEvent::Selection, words.at(0).toInt(),
                                          words.at(1).toInt())});
        QApplication::sendEvent(edit, &event);
    } else {
        QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }
}

// The work of showing texts that an action costs, in characters measured or laid out.
template<class Action>
qsizetype workOf(Action action)
{
    const qsizetype before = textWorkDone();
    action();
    return textWorkDone() - before;
}

constexpr qsizetype megabyte = 1'000'000;

QString numberOf(qsizetype length)
{
    return QStringLiteral("2.") + QString(length - 2, QLatin1Char('0'));
}

} // namespace

class LineFieldTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editsAsQtsLineEdit_data();
    void editsAsQtsLineEdit();
    void undoTakesBackWholeEdits();
    void megabyteStaysWholeAtBoundedWork_data();
    void megabyteStaysWholeAtBoundedWork();
    void inputMethodGetsTheTextRoundTheCursor();
    void menuIsTheLineEditsInChinese();
    void screenReaderReadsAndEditsIt();
};

void LineFieldTest::initTestCase()
{
    // A cursor that does not blink: both edits show it at every look.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    installToolkitTranslation(*qApp);
}

void LineFieldTest::editsAsQtsLineEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("held");

    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const QString flags = QString::fromUtf8("\U0001F1E8\U0001F1F3\U0001F1EF\U0001F1F5");
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString hundred = QStringLiteral("0123456789").repeated(10);
    // Longer than the slice the field lays out: it scrolls as a whole text.
    const QString long3000 = QStringLiteral("12.5 kN·m ").repeated(300);

    QTest::newRow("typed into an empty box") << "" << left << QStringList{"type 12.5"} << "12.5|4|";
    QTest::newRow("typed over what Ctrl+A selects")
        << "abc def" << left << QStringList{"key Ctrl+A", "type 7"} << "7|1|";
    QTest::newRow("Home, End and the arrows")
        << "abc def" << left
        << QStringList{"key Home", "key Right", "key Right", "key End", "key Left"} << "abc def|6|";
    QTest::newRow("Shift with the arrows and Home selects")
        << "abc def" << left
        << QStringList{"key Left", "key Shift+Left", "key Shift+Left", "key Shift+Right",
                       "key Shift+Home"}
        << "abc def|0|abc de";
    QTest::newRow("an arrow ends the selection")
        << "abc def" << left << QStringList{"key Shift+Left", "key Shift+Left", "key Left"}
        << "abc def|4|";
    QTest::newRow("Ctrl with the arrows goes by words")
        << "alpha beta.gamma  delta" << left
        << QStringList{"key Home",       "key Ctrl+Right", "key Ctrl+Right",      "key Ctrl+Right",
                       "key Ctrl+Right", "key Ctrl+Left",  "key Ctrl+Shift+Right"}
        << "alpha beta.gamma  delta|18|gamma  ";
    QTest::newRow("Backspace and Delete")
        << "abcdef" << left << QStringList{"key Home",      "key Delete", "key End",
                                           "key Backspace", "key Left",   "key Backspace"}
        << "bce|2|";
    QTest::newRow("Ctrl with Backspace and Delete goes by words")
        << "one two three" << left
        << QStringList{"key Ctrl+Backspace", "key Home", "key Ctrl+Delete"} << "two |0|";
    QTest::newRow("copied, pasted, cut")
        << "abc def" << left << QStringList{"key Home",   "key Shift+End", "key Ctrl+C",
                                            "key End",    "key Ctrl+V",    "key Ctrl+Shift+Left",
                                            "key Ctrl+X", "key Ctrl+V",    "key Ctrl+V"}
        << "abc defabc defdef|17|";
    QTest::newRow("another program's text pasted over a selection")
        << "0.6" << left << QStringList{"copy 1.25", "key Ctrl+A", "key Ctrl+V"} << "1.25|4|";
    QTest::newRow("typing undone and redone, Ctrl+Y and Ctrl+Shift+Z")
        << "" << left << QStringList{"type abc",   "key Left",   "type x",          "key Ctrl+Z",
                                     "key Ctrl+Z", "key Ctrl+Y", "key Ctrl+Shift+Z"}
        << "abxc|3|";
    QTest::newRow("a paste and the typing after it undone")
        << "0.6" << left << QStringList{"copy 123456", "key Ctrl+A", "key Ctrl+V",
                                        "type 7",      "key Ctrl+Z", "key Ctrl+Z"}
        << "0.6|3|0.6";
    QTest::newRow("Backspaces and Deletes undone")
        << "abcdef" << left
        << QStringList{"key Backspace", "key Backspace", "key Home",  "key Delete",
                       "key Delete",    "key Ctrl+Z",    "key Ctrl+Z"}
        << "abcdef|6|";
    QTest::newRow("Enter runs nothing and leaves the text")
        << "12" << left << QStringList{"key Return", "key Enter"} << "12|2|";
    QTest::newRow("a click places the cursor")
        << "0123456789" << left << QStringList{"click #4", "click 9", "click 105"}
        << "0123456789|10|";
    QTest::newRow("Shift with a click selects")
        << "0123456789" << left << QStringList{"click #1", "shift-click #5"} << "0123456789|5|1234";
    QTest::newRow("a drag selects")
        << "0123456789" << left << QStringList{"drag #5 #2"} << "0123456789|2|234";
    QTest::newRow("a double click selects a word, a third click all")
        << "alpha beta gamma" << left << QStringList{"double-click #7", "click #7"}
        << "alpha beta gamma|16|alpha beta gamma";
    QTest::newRow("a double click selects a word")
        << "alpha beta gamma" << left << QStringList{"double-click #7"}
        << "alpha beta gamma|10|beta";
    QTest::newRow("a middle click pastes the selection (X11)")
        << "abc" << left << QStringList{"key Shift+Left", "click 3", "middle-click #2"}
        << (QGuiApplication::clipboard()->supportsSelection() ? "abcc|3|" : "abc|2|");
    QTest::newRow("a long text scrolls to keep the cursor in view")
        << hundred << left
        << QStringList{"key Home",  "key Ctrl+Right", "key End",        "key Left", "click 3",
                       "click 100", "key End",        "key Shift+Home", "type 5"}
        << "5|1|";
    QTest::newRow("right-aligned, then scrolled")
        << "18" << right << QStringList{"key Home", "type 0.00000000000000000000000", "key End"}
        << "0.0000000000000000000000018|27|";
    QTest::newRow("a surrogate pair goes whole")
        << QString::fromUtf8("a\U0001F600b") << left
        << QStringList{"key Left", "key Shift+Left", "key Right", "key Backspace"} << "ab|1|";
    QTest::newRow("an accent stays with its letter, Backspace takes it alone")
        << QString::fromUtf8("e\u0301xe\u0301") << left
        << QStringList{"key Home", "key Right", "key Delete", "key End", "key Backspace"}
        << QString::fromUtf8("e\u0301e|3|");
    QTest::newRow("flags and an emoji family go whole")
        << flags + family << left
        << QStringList{"key Home", "key Right", "key Delete", "key Right", "key Left"}
        << flags.left(4) + family + QStringLiteral("|4|");
    QTest::newRow("a composition shown in place, then committed")
        << "12" << left << QStringList{"compose 你", "compose 你好 1", "commit 你好"}
        << "12你好|4|";
    QTest::newRow("a composition over a selection, committed in place of a character")
        << "abc" << left << QStringList{"key Shift+Left", "compose x", "commit yz -1 1"}
        << "ayz|3|";
    QTest::newRow("an input method selects")
        << "abcdef" << left << QStringList{"im-select 1 3"} << "abcdef|4|bcd";
    QTest::newRow("a click beside a composition drops it")
        << "ab" << left << QStringList{"compose xy", "click 3"} << "ab|0|";
    QTest::newRow("a long text: End, Home, words, a click, typing, cut and undone")
        << long3000 << left
        << QStringList{"key End",        "key Ctrl+Left", "key Ctrl+Left",
                       "key Shift+Home", "key Right",     "key Ctrl+Right",
                       "click 40",       "type 7",        "key Ctrl+Shift+Right",
                       "key Ctrl+X",     "key Ctrl+Z",    "key End",
                       "key Backspace",  "key Ctrl+Z",    "key Ctrl+Z",
                       "key End"}
        << long3000 + QStringLiteral("|3000|");
    QTest::newRow("a long right-aligned text: pasted, Home, End")
        << "18" << right
        << QStringList{"copy " + long3000, "key Ctrl+A", "key Ctrl+V", "key Home", "key End"}
        << long3000 + QStringLiteral("|3000|");
}

void LineFieldTest::editsAsQtsLineEdit()
{
    SKIP_WITHOUT_FONTS();
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(QStringList, steps);
    QFETCH(QString, held);

    QWidget window;
    window.resize(160, 44);
    auto *line = new QLineEdit(&window);
    line->setMaxLength(std::numeric_limits<int>::max());
    auto *field = new LineField(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The same steps to each, one of them shown at a time.
    const auto run = [&](auto *edit, QWidget *other) {
        other->hide();
        edit->show();
        edit->setGeometry(10, 10, 110, 22);
        edit->setAlignment(Qt::Alignment(alignment));
        edit->setText(text);
        edit->setFocus();
        // As the user sees it before the first step (a line edit scrolls when it paints).
        edit->grab();
        QGuiApplication::clipboard()->clear();
        QList<Seen> states;
        for (const QString &step : steps) {
            doStep(&window, edit, step);
            states << seen(edit);
        }
        return states;
    };
    const QList<Seen> asLine = run(line, field);
    const QList<Seen> asField = run(field, line);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString differ = difference(asLine.at(i), asField.at(i));
        QVERIFY2(differ.isEmpty(), qPrintable(steps.at(i) + QStringLiteral(": ") + differ));
    }
    QCOMPARE(asField.last().held(), held);
}

// A paste, a run of typing, of Backspace or of Delete presses is one step of
// undo; a step keeps what it took out, shared with the text it came from.
void LineFieldTest::undoTakesBackWholeEdits()
{
    LineText text;
    const QString pasted = numberOf(megabyte);
    text.setText(QStringLiteral("0.6"));
    text.selectAll();
    text.insert(pasted, LineText::EditKind::whole);
    QVERIFY(text.text().isSharedWith(pasted));
    for (const char *typed : {"1", "2", "3"})
        text.insert(QString::fromLatin1(typed), LineText::EditKind::typing);
    text.moveCursor(0);
    text.deleteForward();
    text.deleteForward();
    QCOMPARE(text.size(), megabyte + 1);
    QVERIFY(text.undo());
    QCOMPARE(text.text().left(2), QStringLiteral("2."));
    QVERIFY(text.undo());
    QCOMPARE(text.text(), pasted);
    const std::optional<TextReplacement> undone = text.undo();
    QCOMPARE(text.text(), QStringLiteral("0.6"));
    QVERIFY(text.allSelected());
    QVERIFY(!text.canUndo());
    // The paste's step holds the megabyte itself, not a copy of it.
    QVERIFY(undone && undone->removed.isSharedWith(pasted));
    QVERIFY(text.redo());
    QVERIFY(text.text().isSharedWith(pasted));
    QVERIFY(text.redo() && text.redo());
    QCOMPARE(text.text().right(4), QStringLiteral("0123"));
    QVERIFY(!text.canRedo());
}

// A megabyte in a text box stays whole through what a user does with it, and
// no step measures or lays out more than the box can show: the few hundred
// characters round the cursor, a few times over.
void LineFieldTest::megabyteStaysWholeAtBoundedWork_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("pasted over its text, Tab away and back")
        << QStringList{"copy", "key Ctrl+A", "key Ctrl+V", "tab", "backtab"};
    QTest::newRow("End, Home, words, typing, Backspace") << QStringList{
        "key End",       "key Home",      "key Ctrl+Right", "key Ctrl+Left", "type 7",
        "key Backspace", "key Shift+End", "key Delete",     "key Ctrl+Z"};
    QTest::newRow("clicks, a drag, a double click")
        << QStringList{"click 30", "drag 30 10", "double-click 20", "click 60"};
    QTest::newRow("composed, and asked for by the input method")
        << QStringList{"key End", "compose 你好", "commit 你好", "query"};
}

void LineFieldTest::megabyteStaysWholeAtBoundedWork()
{
    SKIP_WITHOUT_FONTS();
    QFETCH(QStringList, steps);
    QWidget window;
    window.resize(300, 80);
    auto *box = new TextBox(&window);
    box->setGeometry(10, 10, 65, 18);
    auto *other = new TextBox(&window);
    other->setGeometry(10, 40, 65, 18);
    const QString whole = numberOf(megabyte);
    box->setText(whole);
    const QString expected
        = steps.contains(QStringLiteral("commit 你好")) ? whole + QStringLiteral("你好") : whole;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());

    // A slice laid out and measured for each of a few places, and the fitting
    // of the start that can show.
    constexpr qsizetype bound = 16 * sliceReach;
    for (const QString &step : steps) {
        const qsizetype work = workOf([&] {
            if (step == QLatin1String("copy"))
                QGuiApplication::clipboard()->setText(whole);
            else if (step == QLatin1String("tab"))
                QTest::keyClick(box, Qt::Key_Tab);
            else if (step == QLatin1String("backtab"))
                QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
            else if (step == QLatin1String("query"))
                QVERIFY(box->inputMethodQuery(Qt::ImSurroundingText).toString().size()
                        <= 2 * imReach + 2);
            else
                doStep(&window, box, step);
            // Painted as the window paints it.
            window.grab();
        });
        QVERIFY2(work <= bound,
                 qPrintable(QStringLiteral("%1: %2 characters").arg(step).arg(work)));
    }
    QVERIFY(box->text() == expected);
}

// An input method gets the text round the cursor, with the cursor and the
// anchor within it, and selects within that text.
void LineFieldTest::inputMethodGetsTheTextRoundTheCursor()
{
    LineField field;
    const QString text = QStringLiteral("abcdefghij").repeated(1000);
    field.setText(text);
    field.setCursorPosition(5000);
    const QString surrounding = field.inputMethodQuery(Qt::ImSurroundingText).toString();
    QCOMPARE(surrounding, text.mid(5000 - imReach, 2 * imReach));
    QCOMPARE(field.inputMethodQuery(Qt::ImCursorPosition).toInt(), imReach);
    QCOMPARE(field.inputMethodQuery(Qt::ImAbsolutePosition).toInt(), 5000);
    QCOMPARE(field.inputMethodQuery(Qt::ImTextBeforeCursor).toString(),
             text.mid(5000 - imReach, imReach));
    QCOMPARE(field.inputMethodQuery(Qt::ImTextAfterCursor).toString(), text.mid(5000, imReach));
    QVERIFY(!field.inputMethodQuery(Qt::ImMaximumTextLength).isValid());

    // Selecting four characters from the cursor's place in that text.
    QInputMethodEvent select(
        QString(), {QInputMethodEvent::Attribute(QInputMethodEvent::Selection, imReach, 4)});
    QApplication::sendEvent(&field, &select);
    QCOMPARE(field.selectionStart(), 5000);
    QCOMPARE(field.selectedText(), text.mid(5000, 4));
    QCOMPARE(field.inputMethodQuery(Qt::ImCursorPosition).toInt(), imReach);
    QCOMPARE(field.inputMethodQuery(Qt::ImAnchorPosition).toInt(), imReach - 4);
    QCOMPARE(field.inputMethodQuery(Qt::ImCurrentSelection).toString(), text.mid(5000, 4));
}

// The standard menu is the line edit's, entry for entry and in every state:
// in Chinese where Qt's translation is installed.
void LineFieldTest::menuIsTheLineEditsInChinese()
{
    QLineEdit line;
    LineField field;
    const auto entries = [](QMenu *created) {
        const std::unique_ptr<QMenu> menu(created);
        QStringList shown;
        for (const QAction *action : menu->actions())
            shown << (action->isSeparator()
                          ? QStringLiteral("-")
                          : action->text() + (action->isEnabled() ? "" : " (off)"));
        return shown;
    };
    const auto same = [&] {
        QCOMPARE(entries(field.createStandardContextMenu()),
                 entries(line.createStandardContextMenu()));
    };
    QGuiApplication::clipboard()->clear();
    same();
    const std::initializer_list<QWidget *> edits{&line, &field};
    for (auto *edit : edits) {
        edit->show();
        edit->setFocus();
        typeKeys(edit, QStringLiteral("12"));
    }
    same();
    for (auto *edit : edits)
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    same();
    line.selectAll();
    field.selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("3"));
    line.undo();
    field.undo();
    same();
    if (QLocale().language() == QLocale::Chinese)
        QCOMPARE(entries(field.createStandardContextMenu()).first(),
                 QStringLiteral("撤消(&U)\tCtrl+Z (off)"));
}

// A screen reader reads the field as an editable text named by its label, its
// value the whole text, with the cursor and the selection, and edits it.
void LineFieldTest::screenReaderReadsAndEditsIt()
{
    QWidget window;
    auto *label = new QLabel(QStringLiteral("γ(kN/m3)"), &window);
    auto *field = new LineField(&window);
    label->setBuddy(field);
    field->setText(QStringLiteral("alpha beta"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("γ(kN/m3)"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("alpha beta"));
    QVERIFY(accessible->state().editable && !accessible->state().readOnly);

    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 10);
    QCOMPARE(text->cursorPosition(), 10);
    text->setSelection(0, 6, 10);
    QCOMPARE(field->selectedText(), QStringLiteral("beta"));
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    QCOMPARE(QPoint(start, end), QPoint(6, 10));
    QCOMPARE(text->textAtOffset(2, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("alpha"));
    QCOMPARE(QPoint(start, end), QPoint(0, 5));
    text->setCursorPosition(3);
    QCOMPARE(field->cursorPosition(), 3);
    QCOMPARE(text->selectionCount(), 0);
    QVERIFY(text->characterRect(1).left() > text->characterRect(0).left());
    QCOMPARE(text->offsetAtPoint(text->characterRect(4).center()), 4);

    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    QVERIFY(editable);
    editable->replaceText(0, 5, QStringLiteral("gamma"));
    editable->insertText(5, QStringLiteral("!"));
    editable->deleteText(6, 7);
    QCOMPARE(field->text(), QStringLiteral("gamma!beta"));

    // In a long text a word is found round its offset, not in all of the text.
    field->setText(QStringLiteral("word ").repeated(200'000));
    QCOMPARE(text->textAtOffset(500'002, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("word"));
    QCOMPARE(QPoint(start, end), QPoint(500'000, 500'004));
}

QTEST_MAIN(LineFieldTest)
#include "test_line_field.moc"
