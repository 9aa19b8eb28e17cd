// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "line_field.h"

#include "fitting.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextCharFormat>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

namespace {

// Qt's line edit keeps these between its contents and the line of its text.
constexpr int verticalMargin = 1;
constexpr int horizontalMargin = 2;

// A scroll that puts any place of a slice laid out afresh beyond the line's
// left (or right) edge: the cursor is then scrolled into view at that edge.
constexpr int farScroll = 1 << 28;

// The text as Qt's line edit lays it out: control characters, and the
// separators of lines and paragraphs, as blanks.
QString displayed(QStringView text)
{
    // Each character replaced gives exactly one blank, so an offset in the result is the same
    // offset in the text. layoutPosition and textPosition rest on that: dropping or doubling a
    // character here would shift the cursor and the selection. A tab (0x09) stays a tab.
    QString shown = text.toString();
    for (QChar &c : shown) {
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = QChar(0x20);
    }
    return shown;
}

// Whether a key's text goes into the text, as Qt's line edit takes it.
bool isTextInput(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    // Formatting characters (a joiner, a mark of direction), which some
    // keyboards type with Ctrl+Shift.
    if (c.category() == QChar::Other_Format)
        return true;
    // Ctrl and Ctrl+Shift type nothing; AltGr (Ctrl+Alt) does.
    if (event->modifiers() == Qt::ControlModifier
        || event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    // The first character decides for the whole text. A character beyond 16 bits comes as two
    // surrogates, and isPrint is false for a lone one, so a complete pair is let through by its
    // own test.
    return c.isPrint() || c.category() == QChar::Other_PrivateUse
        || (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// The platform's keys are Windows' (its Redo is Ctrl+Y): there the Right and
// Left keys move from the cursor also where text is selected.
bool windowsKeys()
{
    return QKeySequence::keyBindings(QKeySequence::Redo)
        .contains(QKeySequence(Qt::ControlModifier | Qt::Key_Y));
}

// A range of the text no further than `reach` from `position` either way,
// not splitting a pair of surrogates.
std::pair<qsizetype, qsizetype> rangeRound(const QString &text, qsizetype position, qsizetype reach)
{
    // With a text of 5000, a position of 1500 and a reach of 1024 the range is 476 to 2524. An end
    // that falls inside a surrogate pair moves outward, so the range can be one unit longer on
    // that side than the reach.
    qsizetype from = std::max<qsizetype>(0, position - reach);
    if (from > 0 && text.at(from).isLowSurrogate())
        --from;
    qsizetype to = std::min(text.size(), position + reach);
    if (to < text.size() && to > 0 && text.at(to).isLowSurrogate())
        ++to;
    return {from, to};
}

// The words, sentences and characters assistive technology asks for, found
// the way Qt finds them, in the text round the offset only: no real word or
// sentence is longer.
constexpr qsizetype accessibleReach = 1024;

// A text with no widget behind it, so that the boundary searches built into
// QAccessibleTextInterface, which read text() and characterCount(), can run over a piece of the
// field's text instead of the whole. The selection, cursor and geometry members are there because
// the interface demands them; they answer "nothing".
class WindowText : public QAccessibleTextInterface
{
public:
    explicit WindowText(QString text)
        : text_(std::move(text))
    {
    }

    QString text(int startOffset, int endOffset) const override
    {
        return text_.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(text_.size()); }
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString text_;
};

// What assistive technology sees of a LineField. It keeps no state of its own: questions and
// changes go straight to the field, so the two cannot drift apart. Reading by word or sentence
// goes through round(), which limits the text searched.
class LineFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface
{
public:
    explicit LineFieldAccessible(LineField *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(QString)"));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override
    {
        // An empty field falls through to QAccessibleWidget's answer for the value.
        if (which == QAccessible::Value && !field()->text().isEmpty())
            return field()->text();
        return QAccessibleWidget::text(which);
    }

    void setText(QAccessible::Text which, const QString &text) override
    {
        if (which == QAccessible::Value)
            field()->setText(text);
        else
            QAccessibleWidget::setText(which, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State current = QAccessibleWidget::state();
        current.editable = true;
        current.selectableText = true;
        return current;
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // The field has a single selection, with index 0; another index gives the empty range 0 to
        // 0. With nothing selected the field's selectionStart() is -1, and that is the start
        // reported.
        if (selectionIndex != 0)
            return;
        *startOffset = int(field()->selectionStart());
        *endOffset = *startOffset + int(field()->selectionLength());
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // The interface speaks of a start and an end, the field of a start and a signed length. An
        // end before the start gives a negative length, which the field accepts: 8 to 3 becomes
        // start 8, length -5.
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return int(field()->cursorPosition()); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        // Needed because mid() takes a length of -1 as "up to the end": the reversed range 5 to 4
        // would otherwise return the rest of the text.
        if (startOffset > endOffset)
            return {};
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }

    QRect characterRect(int offset) const override
    {
        const QRect place = field()->characterRect(offset);
        // The field answers in its own coordinates, the interface wants those of the screen. An
        // empty place, as for a character outside the part laid out, stays an empty rectangle and
        // is not moved to the screen.
        return place.isEmpty() ? QRect()
                               : QRect(field()->mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return int(field()->cursorPositionAt(field()->mapFromGlobal(point)));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The view follows the cursor, so moving the cursor is the way to scroll. The start comes
        // second, so the cursor ends there. An index past the end of the text is ignored by
        // setCursorPosition.
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override
    {
        return round(offset, type, startOffset, endOffset,
                     &QAccessibleTextInterface::textBeforeOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override
    {
        return round(offset, type, startOffset, endOffset, &QAccessibleTextInterface::textAtOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override
    {
        return round(offset, type, startOffset, endOffset,
                     &QAccessibleTextInterface::textAfterOffset);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        // The three editing calls build the new text as a whole and hand it to setText. They
        // therefore count as a change by program: textChanged is emitted, textEdited is not, and
        // the scroll starts again from zero.
        field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        field()->setText(field()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    using Boundary = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType,
                                                           int *, int *) const;

    // The cast holds because lineFieldAccessible creates this object for a LineField and passes
    // that field as its widget.
    LineField *field() const { return static_cast<LineField *>(widget()); }

    // Qt's own answer, over the text round the offset for characters, words
    // and sentences; over the whole text for lines (a scan for line breaks,
    // no more) and for the whole.
    QString round(int offset, QAccessible::TextBoundaryType type, int *startOffset, int *endOffset,
                  Boundary boundary) const
    {
        // -2 stands for the cursor and -1 for the end of the text. Both must become real offsets
        // here, because below the offset is shifted into a window of the text, where a negative
        // number would mean something else.
        if (offset == -2)
            offset = cursorPosition();
        if (offset == -1)
            offset = characterCount();
        if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary
            || type == QAccessible::NoBoundary) {
            const WindowText whole(field()->text());
            return (whole.*boundary)(offset, type, startOffset, endOffset);
        }
        // For offset 5000 in a text of 20000 the window runs from 3976 to 6024, and the offset
        // within it is 1024.
        const auto [from, to] = rangeRound(field()->text(), offset, accessibleReach);
        const WindowText window(field()->text().mid(from, to - from));
        const QString found = (window.*boundary)(offset - int(from), type, startOffset, endOffset);
        // The results count from the window's start and are moved back to the whole text: a word
        // found at 1020 in a window from 3976 starts at 4996. A negative result means that nothing
        // was found and has to stay negative, so it is not shifted.
        if (*startOffset >= 0)
            *startOffset += int(from);
        if (*endOffset >= 0)
            *endOffset += int(from);
        return found;
    }
};

QAccessibleInterface *lineFieldAccessible(const QString &className, QObject *object)
{
    // Qt asks its factories for the names of the object's class and its base classes in turn, so a
    // class derived from LineField arrives here as well when the name "LineField" comes up. A null
    // answer lets Qt go on asking. The interface returned belongs to Qt's accessibility cache.
    auto *field = qobject_cast<LineField *>(object);
    if (className != QLatin1String("LineField") || !field)
        return nullptr;
    return new LineFieldAccessible(field);
}

} // namespace

LineField::LineField(QWidget *parent)
    : QWidget(parent)
{
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(lineFieldAccessible);
    // One layout serves many questions (cursor places, mouse positions, drawing) until
    // viewChanged(true) drops it. Without the cache QTextLayout throws most of its shaping away
    // after endLayout and has to do it again.
    layout_.setCacheEnabled(true);
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    // Lets Qt join quickly typed characters into one key event; handleKey inserts the event's
    // whole text, not just one character.
    setAttribute(Qt::WA_KeyCompression);
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_MacShowFocusRect);
    // Windows' style marks the line edit under the pointer.
    setAttribute(Qt::WA_Hover);
    mouseYThreshold_ = QGuiApplication::styleHints()->mouseQuickSelectionThreshold();
}

// Replaces the whole text by program. An open composition goes first, since it belongs to a place
// in the old text. Dropping kept_ and the scroll makes the next view start afresh instead of
// holding on to a character of the old text. The change is announced here, without textEdited, so
// finish gets no change and reports just the moves of cursor and selection. Setting an equal text
// emits no textChanged.
void LineField::setText(const QString &text)
{
    if (composing()) {
        QGuiApplication::inputMethod()->reset();
        preedit_.clear();
        preeditFormats_.clear();
    }
    const Before was = before();
    const QString old = text_.text();
    text_.setText(text);
    hscroll_ = 0;
    kept_.reset();
    viewChanged(true);
    if (old != text) {
        if (QAccessible::isActive()) {
            QAccessibleTextUpdateEvent event(this, 0, old, text);
            event.setCursorPosition(int(text_.cursor()));
            QAccessible::updateAccessibility(&event);
        }
        emit textChanged(text_.text());
    }
    finish(was, std::nullopt);
    update();
}

// A position past the end is ignored, while a negative one counts as 0: in a text of 10, 11 does
// nothing and -3 goes to the start.
void LineField::setCursorPosition(qsizetype position)
{
    if (position <= text_.size())
        moveTo(std::max<qsizetype>(0, position), false);
}

qsizetype LineField::cursorPositionAt(const QPoint &point) const
{
    return positionAtX(point.x());
}

// -1 when nothing is selected, so that an empty selection differs from one that starts at 0.
qsizetype LineField::selectionStart() const
{
    return text_.hasSelection() ? text_.selectionStart() : -1;
}

qsizetype LineField::selectionLength() const
{
    return text_.selectionEnd() - text_.selectionStart();
}

// The sign of the length gives the direction. In a text of 10, start 8 with length 5 selects 8 to
// 10, and start 3 with length -5 selects from 3 back to 0. Length 0 places the cursor. A start
// outside the text leaves everything as it was, an open composition included, because the check
// comes before the commit.
void LineField::setSelection(qsizetype start, qsizetype length)
{
    if (start < 0 || start > text_.size())
        return;
    commitComposition();
    const Before was = before();
    if (length > 0)
        text_.select(start, std::min(start + length, text_.size()));
    else if (length < 0)
        text_.select(start, std::max<qsizetype>(start + length, 0));
    else
        text_.select(start, start);
    finish(was, std::nullopt);
    // finish sets the cursor's visibility when the selected range has changed. Selecting the same
    // range again changes nothing there, so the style's wish to hide the cursor over a selection
    // is applied here once more.
    QStyleOptionFrame option;
    initStyleOption(&option);
    if (hasSelectedText()
        && !style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this))
        setCursorVisible(false);
}

// The alignment affects where the line sits, not how it is shaped, so the layout stays valid and
// just the scroll is worked out again.
void LineField::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    viewChanged(false);
    update();
}

void LineField::setFrame(bool frame)
{
    frame_ = frame;
    viewChanged(false);
    update();
    // The style's size for the field depends on the frame's width, so the layout around the field
    // has to ask for its size hints again.
    updateGeometry();
}

// The place of the cursor in the field's coordinates. Within a composition preeditCursor_ counts
// from the composition's start, which is where layoutPosition puts the text's cursor, so the two
// add up. ensureView must come first: the slice may still be one that does not reach the cursor.
QRect LineField::cursorRect() const
{
    ensureView();
    return rectAround(layoutPosition(text_.cursor()) + (composing() ? preeditCursor_ : 0));
}

QRect LineField::characterRect(qsizetype offset) const
{
    ensureView();
    // Places outside the slice have no geometry, and laying the text out round them would move the
    // view, so they give an empty rectangle.
    if (offset < sliceStart_ || offset >= sliceEnd_)
        return {};
    // In right-to-left text the next character lies to the left, so `left` can be the larger of
    // the two; the smaller one and the absolute difference give a proper rectangle for both
    // directions.
    const qreal left = xOf(layoutPosition(offset));
    const qreal right = xOf(layoutPosition(text_.nextCharacter(offset)));
    const QPoint origin = layoutOrigin();
    const QRect line = lineRect();
    return QRect(origin.x() + qRound(std::min(left, right)), line.y(),
                 qRound(std::abs(right - left)), fontMetrics().height());
}

QMenu *LineField::createStandardContextMenu()
{
    // The entries are enabled by the state at this moment and do not follow later changes, so the
    // menu is to be made afresh for each showing. It is a child of the field; contextMenuEvent has
    // it deleted when it closes.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    // Qt's line edit names its entries, and their keys, so.
    const auto add = [menu](const char *text, const char *icon, bool enabled,
                            std::optional<QKeySequence::StandardKey> key) {
        // Translated in QLineEdit's context, so Qt's own translations serve the entries without
        // any of the program's.
        QString caption = QCoreApplication::translate("QLineEdit", text);
        // A menu shows what follows the tab as the entry's key. It is text and nothing more: no
        // shortcut is registered, and handleKey does the work when the key is pressed.
        if (key && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
            caption += QLatin1Char('\t') + QKeySequence(*key).toString(QKeySequence::NativeText);
        QAction *action = menu->addAction(caption);
        action->setEnabled(enabled);
        if (const QIcon themed = QIcon::fromTheme(QLatin1String(icon)); !themed.isNull())
            action->setIcon(themed);
        return action;
    };
    connect(add("&Undo", "edit-undo", isUndoAvailable(), QKeySequence::Undo), &QAction::triggered,
            this, &LineField::undo);
    connect(add("&Redo", "edit-redo", isRedoAvailable(), QKeySequence::Redo), &QAction::triggered,
            this, &LineField::redo);
    menu->addSeparator();
    connect(add("Cu&t", "edit-cut", hasSelectedText(), QKeySequence::Cut), &QAction::triggered,
            this, &LineField::cut);
    connect(add("&Copy", "edit-copy", hasSelectedText(), QKeySequence::Copy), &QAction::triggered,
            this, &LineField::copy);
    connect(add("&Paste", "edit-paste", !QGuiApplication::clipboard()->text().isEmpty(),
                QKeySequence::Paste),
            &QAction::triggered, this, qOverload<>(&LineField::paste));
    connect(add("Delete", "edit-delete", !text().isEmpty() && hasSelectedText(), std::nullopt),
            &QAction::triggered, this, &LineField::deleteSelected);
    menu->addSeparator();
    connect(add("Select All", "edit-select-all", !text().isEmpty() && !text_.allSelected(),
                QKeySequence::SelectAll),
            &QAction::triggered, this, &LineField::selectAll);
    return menu;
}

// Room for 17 letters x, and a height that also holds a small icon, before the style adds its
// frame. With a font 16 high, an x 7 wide and icons of 16, that is 7 * 17 + 4 = 123 by max(16,
// max(14, 14)) + 2 = 18.
QSize LineField::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const int height = std::max(metrics.height(), std::max(14, iconSize - 2)) + 2 * verticalMargin;
    const int width = metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * horizontalMargin;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

// The least useful width: the font's widest character, the margins and the frame.
QSize LineField::minimumSizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height() + std::max(2 * verticalMargin, metrics.leading());
    const int width = metrics.maxWidth() + 2 * horizontalMargin;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

// The piece of text shown to an input method instead of the whole, which may be long.
// ImSurroundingText, ImCursorPosition, ImAnchorPosition and ImCurrentSelection must share this
// range, as the positions count from its start, and inputMethodEvent adds the same start back to
// the places the input method selects.
std::pair<qsizetype, qsizetype> LineField::surroundingRange() const
{
    return rangeRound(text_.text(), text_.cursor(), imReach);
}

QVariant LineField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return inputMethodQuery(query, QVariant());
}

QVariant LineField::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const
{
    const QString &text = text_.text();
    const auto [from, to] = surroundingRange();
    const QPointF point = argument.toPointF();
    // A query may carry a point and then asks about the text position under it; without one, or
    // with the point (0, 0), the cursor is meant.
    const qsizetype at = point.isNull() ? text_.cursor() : positionAtX(qRound(point.x()));
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImAnchorRectangle:
        // The anchor of a long selection may lie outside the slice; the slice's nearer edge then
        // stands in for it.
        ensureView();
        return rectAround(layoutPosition(std::clamp(text_.anchor(), sliceStart_, sliceEnd_)));
    case Qt::ImFont:
        return font();
    case Qt::ImAbsolutePosition:
        // The one position here that counts from the start of the whole text. ImCursorPosition
        // below counts from the surrounding range: with a range from 4000 and the cursor at 4300
        // this answers 4300, that one 300.
        return int(at);
    case Qt::ImCursorPosition:
        return int(std::clamp(at, from, to) - from);
    case Qt::ImSurroundingText:
        return text.mid(from, to - from);
    case Qt::ImCurrentSelection: {
        const qsizetype start = std::clamp(text_.selectionStart(), from, to);
        return text.mid(start, std::clamp(text_.selectionEnd(), from, to) - start);
    }
    case Qt::ImMaximumTextLength:
        return QVariant();
    case Qt::ImAnchorPosition:
        return int(std::clamp(text_.anchor(), from, to) - from);
    case Qt::ImReadOnly:
        return false;
    case Qt::ImTextBeforeCursor: {
        // These two texts are cut round `at`, which may be a point's position far from the cursor,
        // so they take their own range and not the surrounding one.
        const qsizetype start = rangeRound(text, at, imReach).first;
        return text.mid(start, at - start);
    }
    case Qt::ImTextAfterCursor:
        return text.mid(at, rangeRound(text, at, imReach).second - at);
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void LineField::selectAll()
{
    // The composition is committed before before() is taken: the commit reports its own changes,
    // and finish then reports the selection alone.
    commitComposition();
    const Before was = before();
    text_.selectAll();
    finish(was, std::nullopt);
}

void LineField::deselect()
{
    const Before was = before();
    // Collapses the selection at the cursor, which stays where it is, so cursorPositionChanged is
    // not emitted.
    text_.select(text_.cursor(), text_.cursor());
    finish(was, std::nullopt);
}

void LineField::undo()
{
    // The input method lets go of its composition before the text under it changes. A field
    // without the focus leaves it alone, as it may be serving another control.
    if (hasFocus())
        QGuiApplication::inputMethod()->reset();
    const Before was = before();
    finish(was, text_.undo());
}

void LineField::redo()
{
    if (hasFocus())
        QGuiApplication::inputMethod()->reset();
    const Before was = before();
    finish(was, text_.redo());
}

void LineField::cut()
{
    if (!hasSelectedText())
        return;
    // Copying comes first, while the text to copy is still selected.
    copy();
    const Before was = before();
    finish(was, text_.removeSelection());
}

void LineField::copy() const
{
    copyTo(QClipboard::Clipboard);
}

void LineField::paste()
{
    paste(QClipboard::Clipboard);
}

void LineField::paste(QClipboard::Mode mode)
{
    const QString clip = QGuiApplication::clipboard()->text(mode);
    // An empty clipboard stops the paste just when nothing is selected; with a selection the empty
    // text is still handed to insert.
    if (clip.isEmpty() && !hasSelectedText())
        return;
    text_.endEdit();
    insert(clip, LineText::EditKind::whole);
}

void LineField::copyTo(QClipboard::Mode mode) const
{
    // Without a selection the clipboard keeps what it holds, so copying nothing does not wipe it.
    if (const QString selected = selectedText(); !selected.isEmpty())
        QGuiApplication::clipboard()->setText(selected, mode);
}

// The second half of an edit or move: the caller takes before(), changes text_, and calls this
// with the old state and the replacement, if there was one. From the difference it renews the
// view, tells assistive technology and emits the signals, text first, then selection, then cursor.
// A path that changes text_ without it leaves a stale layout on the screen and silent listeners.
void LineField::finish(const Before &was, const std::optional<TextReplacement> &change, bool edited)
{
    // Selections compare as ranges, whichever end the cursor is at: anchor 2 with cursor 5 and
    // anchor 5 with cursor 2 both give (2, 5). An empty selection gives (0, 0) wherever the cursor
    // stands, so a plain cursor move from 3 to 7 is no change of selection.
    const auto selectionOf = [](qsizetype anchor, qsizetype cursor) {
        return anchor == cursor
            ? std::pair<qsizetype, qsizetype>()
            : std::pair<qsizetype, qsizetype>(std::min(anchor, cursor), std::max(anchor, cursor));
    };
    const bool selectionMoved
        = selectionOf(was.anchor, was.cursor) != selectionOf(text_.anchor(), text_.cursor());
    const bool cursorMoved = was.cursor != text_.cursor();
    if (change) {
        // keepView reads the old layout, which viewChanged(true) then declares invalid, so the
        // order matters. Both come before the signals, so that a slot asking for a place in the
        // field gets the new view.
        keepView(change);
        viewChanged(true);
        announceChange(*change);
        if (edited)
            emit textEdited(text_.text());
        emit textChanged(text_.text());
    } else if (cursorMoved || selectionMoved) {
        // The layout stays usable after a move; ensureView makes a new one if the cursor has gone
        // too far from the middle of the slice.
        viewChanged(false);
    }
    if (selectionMoved) {
        if (!composing()) {
            QStyleOptionFrame option;
            initStyleOption(&option);
            // Over a selection the style decides whether the cursor shows; without one it shows
            // while the field has the focus.
            setCursorVisible(hasSelectedText() ? style()->styleHint(
                                 QStyle::SH_BlinkCursorWhenTextSelected, &option, this)
                                               : hasFocus());
        }
        emit selectionChanged();
        if (QAccessible::isActive()) {
            QAccessibleTextSelectionEvent event(this, int(selectionStart()),
                                                int(hasSelectedText() ? text_.selectionEnd() : -1));
            event.setCursorPosition(int(text_.cursor()));
            QAccessible::updateAccessibility(&event);
        }
    }
    if (cursorMoved) {
        emit cursorPositionChanged(was.cursor, text_.cursor());
        if (QAccessible::isActive() && !hasSelectedText()) {
            QAccessibleTextCursorEvent event(this, int(text_.cursor()));
            QAccessible::updateAccessibility(&event);
        }
    }
    if (change || cursorMoved || selectionMoved) {
        updateMicroFocus();
        update();
    }
}

void LineField::announceChange(const TextReplacement &change)
{
    if (!QAccessible::isActive())
        return;
    const int at = int(change.at);
    // The kind of event follows from which side is empty. Replacing "ab" by "" is a removal, "" by
    // "x" an insertion, and "ab" by "x" an update that carries both texts.
    if (change.removed.isEmpty()) {
        QAccessibleTextInsertEvent event(this, at, change.inserted);
        event.setCursorPosition(int(text_.cursor()));
        QAccessible::updateAccessibility(&event);
    } else if (change.inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, at, change.removed);
        event.setCursorPosition(int(text_.cursor()));
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, at, change.removed, change.inserted);
        event.setCursorPosition(int(text_.cursor()));
        QAccessible::updateAccessibility(&event);
    }
}

void LineField::moveTo(qsizetype position, bool mark)
{
    // A composition goes in first, and a place beyond it moves with it.
    const qsizetype at = text_.cursor();
    // The size before the commit is needed to see how much it added. With the cursor at 5 and 3
    // characters committed, a move to 9 becomes one to 12, while places up to 5 stay.
    const qsizetype size = text_.size();
    commitComposition();
    if (position > at)
        position += text_.size() - size;
    const Before was = before();
    text_.moveCursor(position, mark);
    finish(was, std::nullopt);
}

// Adds the steps up first and then moves once, so listeners hear of a single move. A positive
// count goes towards the text's end, a negative one towards its start, regardless of the direction
// of writing.
void LineField::step(bool mark, int steps)
{
    qsizetype at = text_.cursor();
    for (; steps > 0; --steps)
        at = text_.nextCharacter(at);
    for (; steps < 0; ++steps)
        at = text_.previousCharacter(at);
    moveTo(at, mark);
}

void LineField::wordForward(bool mark)
{
    moveTo(text_.nextWord(text_.cursor()), mark);
}

void LineField::wordBackward(bool mark)
{
    moveTo(text_.previousWord(text_.cursor()), mark);
}

void LineField::insert(const QString &text, LineText::EditKind kind)
{
    const Before was = before();
    finish(was, text_.insert(text, kind));
}

void LineField::backspace()
{
    const Before was = before();
    finish(was, text_.backspace());
}

void LineField::del()
{
    const Before was = before();
    finish(was, text_.deleteForward());
}

void LineField::deleteSelected()
{
    if (!hasSelectedText())
        return;
    if (hasFocus())
        QGuiApplication::inputMethod()->reset();
    const Before was = before();
    finish(was, text_.removeSelection());
}

// The first move sets the anchor at the word's start and the second extends to its end, so the
// cursor ends behind the word and Shift with a move key goes on from there.
void LineField::selectWordAt(qsizetype position)
{
    const auto [start, end] = text_.wordAt(position);
    moveTo(start, false);
    moveTo(end, true);
}

// After this call no composition is open, which is what callers that use text positions rely on.
// The commit comes back as an input method event, handled by inputMethodEvent, so the text, its
// size and the cursor may have changed on return.
void LineField::commitComposition()
{
    if (!composing())
        return;
    QGuiApplication::inputMethod()->commit();
    if (!composing())
        return;
    // The input method kept it: it is dropped.
    keepView(std::nullopt);
    preedit_.clear();
    preeditCursor_ = 0;
    preeditFormats_.clear();
    hideCursor_ = false;
    viewChanged(true);
    update();
}

// An explicit choice by the direction keys wins. An empty text may give LayoutDirectionAuto, so
// callers compare with RightToLeft and treat the rest as left to right. The look is limited to the
// text's beginning, which bounds the work and keeps the direction from changing as the slice moves
// through a long text.
Qt::LayoutDirection LineField::textDirection() const
{
    if (direction_ != Qt::LayoutDirectionAuto || text_.text().isEmpty())
        return direction_;
    return QStringView(text_.text()).left(2 * sliceReach).isRightToLeft() ? Qt::RightToLeft
                                                                          : Qt::LeftToRight;
}

void LineField::overrideShortcut(QKeyEvent *event) const
{
    // The keys the field takes before a shortcut of the window can.
    const auto matches = [event](std::initializer_list<QKeySequence::StandardKey> keys) {
        return std::any_of(keys.begin(), keys.end(),
                           [event](QKeySequence::StandardKey key) { return event->matches(key); });
    };
    if (matches({QKeySequence::Copy,
                 QKeySequence::MoveToNextWord,
                 QKeySequence::MoveToPreviousWord,
                 QKeySequence::MoveToStartOfLine,
                 QKeySequence::MoveToEndOfLine,
                 QKeySequence::MoveToStartOfDocument,
                 QKeySequence::MoveToEndOfDocument,
                 QKeySequence::SelectNextWord,
                 QKeySequence::SelectPreviousWord,
                 QKeySequence::SelectStartOfLine,
                 QKeySequence::SelectEndOfLine,
                 QKeySequence::SelectStartOfBlock,
                 QKeySequence::SelectEndOfBlock,
                 QKeySequence::SelectStartOfDocument,
                 QKeySequence::SelectAll,
                 QKeySequence::SelectEndOfDocument,
                 QKeySequence::Paste,
                 QKeySequence::Cut,
                 QKeySequence::Redo,
                 QKeySequence::Undo,
                 QKeySequence::DeleteCompleteLine})) {
        // Accepting a ShortcutOverride event makes Qt deliver the key as an ordinary key press
        // instead of firing a shortcut, so it comes back to handleKey.
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // With other modifiers, such as Ctrl or Alt, a key outside the list above stays free for the
    // window's shortcuts.
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier
        && modifiers != Qt::KeypadModifier)
        return;
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        event->accept();
        break;
    default:
        // Key codes below Key_Escape are those of characters, such as letters, digits and the
        // space; the special keys start there. A window shortcut on a bare letter therefore does
        // not swallow typing.
        if (event->key() < Qt::Key_Escape)
            event->accept();
        break;
    }
}

void LineField::keyPressEvent(QKeyEvent *event)
{
    handleKey(event);
    // The cursor shows steadily from the start of a new blink period after a key that did
    // something; a key left to the window does not disturb the rhythm.
    if (event->isAccepted())
        restartBlinking();
}

// Tries the platform's standard key bindings first, then the remaining Ctrl keys and Backspace,
// and marks what is left as unknown. An unknown key is typed if it has text to give, and otherwise
// ignored, so that it goes on to the parent, where Form::keyPressEvent may see it. The bindings
// have to come before the Ctrl branch, or that branch would catch them.
void LineField::handleKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        // Enter commits a composition and is left to the window.
        QInputMethod *inputMethod = QGuiApplication::inputMethod();
        inputMethod->commit();
        if (!(inputMethodHints() & Qt::ImhMultiLine))
            inputMethod->hide();
        event->ignore();
        return;
    }
    // The Right key moves to the right on the screen: in left-to-right text that is one character
    // on, in right-to-left text one character back. The word keys are swapped in the same way.
    const bool forward = textDirection() != Qt::RightToLeft;
    bool unknown = false;
    if (event == QKeySequence::Undo) {
        undo();
    } else if (event == QKeySequence::Redo) {
        redo();
    } else if (event == QKeySequence::SelectAll) {
        selectAll();
    } else if (event == QKeySequence::Copy) {
        copy();
    } else if (event == QKeySequence::Paste) {
        // Ctrl+Shift+Insert, a key of X11's, pastes the selection.
        const bool selection = event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
            && event->key() == Qt::Key_Insert;
        paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
    } else if (event == QKeySequence::Cut) {
        cut();
    } else if (event == QKeySequence::DeleteEndOfLine) {
        // The length given may reach past the end, as setSelection cuts it: with the cursor at 4
        // of 10 it selects 4 to min(14, 10) = 10. The text deleted goes to the clipboard first.
        setSelection(text_.cursor(), text_.size());
        copy();
        del();
    } else if (event == QKeySequence::MoveToStartOfLine
               || event == QKeySequence::MoveToStartOfBlock) {
        moveTo(0, false);
    } else if (event == QKeySequence::MoveToEndOfLine || event == QKeySequence::MoveToEndOfBlock) {
        moveTo(text_.size(), false);
    } else if (event == QKeySequence::SelectStartOfLine
               || event == QKeySequence::SelectStartOfBlock) {
        moveTo(0, true);
    } else if (event == QKeySequence::SelectEndOfLine || event == QKeySequence::SelectEndOfBlock) {
        moveTo(text_.size(), true);
    } else if (event == QKeySequence::MoveToNextChar) {
        // With 2 to 5 selected and the cursor at 2, Right drops the selection and goes to 5; with
        // Windows' keys it steps from the cursor, to 3.
        if (hasSelectedText() && !windowsKeys())
            moveTo(text_.selectionEnd(), false);
        else
            step(false, forward ? 1 : -1);
    } else if (event == QKeySequence::SelectNextChar) {
        step(true, forward ? 1 : -1);
    } else if (event == QKeySequence::MoveToPreviousChar) {
        if (hasSelectedText() && !windowsKeys())
            moveTo(text_.selectionStart(), false);
        else
            step(false, forward ? -1 : 1);
    } else if (event == QKeySequence::SelectPreviousChar) {
        step(true, forward ? -1 : 1);
    } else if (event == QKeySequence::MoveToNextWord) {
        forward ? wordForward(false) : wordBackward(false);
    } else if (event == QKeySequence::MoveToPreviousWord) {
        forward ? wordBackward(false) : wordForward(false);
    } else if (event == QKeySequence::SelectNextWord) {
        forward ? wordForward(true) : wordBackward(true);
    } else if (event == QKeySequence::SelectPreviousWord) {
        forward ? wordBackward(true) : wordForward(true);
    } else if (event == QKeySequence::Delete) {
        del();
    } else if (event == QKeySequence::DeleteEndOfWord) {
        wordForward(true);
        del();
    } else if (event == QKeySequence::DeleteStartOfWord) {
        wordBackward(true);
        // At the start of the text there is no word to select backwards, and del() without a
        // selection would take the character after the cursor.
        if (hasSelectedText())
            del();
    } else if (event == QKeySequence::DeleteCompleteLine) {
        setSelection(0, text_.size());
        copy();
        del();
    } else if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Backspace:
            wordBackward(true);
            del();
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Qt's line edit takes these for its completer, which this field has
            // not: they do nothing.
            break;
        default:
            unknown = true;
            break;
        }
    } else if (event->key() == Qt::Key_Backspace) {
        backspace();
    } else {
        unknown = true;
    }

    if (event->key() == Qt::Key_Direction_L || event->key() == Qt::Key_Direction_R) {
        // The direction is an option of the layout, so the text has to be laid out again. The key
        // is then known, and is neither typed nor passed on.
        direction_ = event->key() == Qt::Key_Direction_L ? Qt::LeftToRight : Qt::RightToLeft;
        viewChanged(true);
        update();
        unknown = false;
    }

    if (unknown && isTextInput(event)) {
        // Typing returns before the copy to the selection clipboard below, which is meant for the
        // keys that may have changed what is selected.
        insert(event->text(), LineText::EditKind::typing);
        event->accept();
        return;
    }
    if (unknown) {
        event->ignore();
        return;
    }
    // On platforms with a selection clipboard, as X11, the selected text is offered there at once.
    // copyTo leaves the clipboard as it is when nothing is selected.
    if (QGuiApplication::clipboard()->supportsSelection())
        copyTo(QClipboard::Selection);
    event->accept();
}

void LineField::keyReleaseEvent(QKeyEvent *)
{
    // Passed as a left click that did not bring the focus, so the style is not asked and the panel
    // depends on autoSipEnabled alone.
    showInputPanel(Qt::LeftButton, false);
    restartBlinking();
}

// True when the event lies on the open composition; the press and release handlers then leave the
// cursor alone. A press or a move there is merely claimed, and the release is passed to the input
// method as a click on that character.
bool LineField::sendMouseToInputMethod(QMouseEvent *event)
{
    if (!composing())
        return false;
    ensureView();
    // The composition starts in the layout at sliceCursor_ - sliceStart_. With a slice from 1000,
    // the cursor at 1010 and a composition of 4, layout position 12 is character 2 of it, while 9
    // (giving -1) and 15 (giving 5) lie outside.
    const qsizetype inComposition
        = layout_.lineAt(0).xToCursor(event->position().x() - layoutOrigin().x())
        - (sliceCursor_ - sliceStart_);
    if (inComposition < 0 || inComposition > preedit_.size())
        return false;
    if (event->type() == QEvent::MouseButtonRelease)
        QGuiApplication::inputMethod()->invokeAction(QInputMethod::Click, int(inComposition));
    return true;
}

void LineField::showInputPanel(Qt::MouseButton button, bool clickCausedFocus)
{
    if (button != Qt::LeftButton || !qApp->autoSipEnabled())
        return;
    const auto behaviour = QStyle::RequestSoftwareInputPanel(
        style()->styleHint(QStyle::SH_RequestSoftwareInputPanel));
    // The click that brought the focus opens the panel where the style asks for it on any click;
    // other styles want a further click on the field that already has the focus.
    if (!clickCausedFocus || behaviour == QStyle::RSIP_OnMouseClick)
        QGuiApplication::inputMethod()->show();
}

void LineField::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Kept before the early returns, since mouseMoveEvent measures a drag from here even when the
    // press lay on a composition. A right press moves nothing, so the context menu finds the
    // selection as it was.
    mousePressPos_ = at;
    if (sendMouseToInputMethod(event) || event->button() == Qt::RightButton)
        return;
    // A press soon after a double click and close to it is the third click. moveTo is skipped, as
    // it would drop the selection just made.
    if (tripleClickTimer_.isActive()
        && (at - tripleClick_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    moveTo(positionAtX(at.x()), event->modifiers().testFlag(Qt::ShiftModifier));
}

void LineField::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        // A drag well below the line selects to its end, well above to its start.
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        // With a threshold of 20 and a press at y 10, the jump starts at y 31. A threshold of 0
        // turns both jumps off, and the drag then follows x alone.
        if (mouseYThreshold_ > 0 && at.y() > mousePressPos_.y() + mouseYThreshold_) {
            moveTo(rightToLeft ? 0 : text_.size(), true);
        } else if (mouseYThreshold_ > 0 && at.y() + mouseYThreshold_ < mousePressPos_.y()) {
            moveTo(rightToLeft ? text_.size() : 0, true);
        } else if (composing()) {
            const qsizetype start = positionAtX(mousePressPos_.x());
            const qsizetype current = positionAtX(at.x());
            // setSelection commits the composition, so it is not called until the pointer has
            // reached another position: a small tremble during a click leaves the composition
            // open.
            if (start != current)
                setSelection(start, current - start);
        } else {
            moveTo(positionAtX(at.x()), true);
        }
    }
    sendMouseToInputMethod(event);
}

void LineField::mouseReleaseEvent(QMouseEvent *event)
{
    if (sendMouseToInputMethod(event))
        return;
    if (QGuiApplication::clipboard()->supportsSelection()) {
        if (event->button() == Qt::LeftButton) {
            copyTo(QClipboard::Selection);
        } else if (event->button() == Qt::MiddleButton) {
            // The selection is dropped first, so the text goes in at the cursor, which the press
            // has placed, and replaces nothing.
            deselect();
            paste(QClipboard::Selection);
        }
    }
    // A button let go outside the field opens no input panel.
    if (rect().contains(event->position().toPoint()))
        showInputPanel(event->button(), clickCausedFocus_);
    clickCausedFocus_ = false;
}

void LineField::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        sendMouseToInputMethod(event);
        return;
    }
    ensureView();
    // As Qt's line edit counts it: a place within or after a composition counts
    // its characters.
    qsizetype position
        = sliceStart_ + layout_.lineAt(0).xToCursor(event->position().x() - layoutOrigin().x());
    if (composing()) {
        // Taken before the commit, which moves the cursor and changes the size. Say the cursor is
        // at 10, the composition is 4 long and 3 characters are committed, so `grown` is 3. A
        // click at 12 lies inside and stays 12, within 10 to 13; a click at 20 lies behind and
        // becomes 20 + 3 - 4 = 19. If nothing was committed, a click inside becomes -1 and selects
        // no word.
        const qsizetype compositionAt = text_.cursor();
        const qsizetype inComposition = position - compositionAt;
        const qsizetype length = preedit_.size();
        const qsizetype size = text_.size();
        commitComposition();
        const qsizetype grown = text_.size() - size;
        if (inComposition >= 0 && inComposition <= length)
            position = grown == 0 ? -1 : std::clamp(position, compositionAt, compositionAt + grown);
        else if (position > compositionAt)
            position += grown - length;
    }
    if (position >= 0)
        selectWordAt(position);
    // A press during this interval, near this place, counts as the third click in mousePressEvent;
    // timerEvent stops the timer, which ends the chance.
    tripleClickTimer_.start(QApplication::doubleClickInterval(), this);
    tripleClick_ = event->position().toPoint();
}

void LineField::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason) {
        // Coming in by the keyboard selects the text, so that typing replaces it. A selection that
        // is already there is respected, and the input method is just told to ask again.
        if (!hasSelectedText())
            selectAll();
        else
            updateMicroFocus();
    } else if (reason == Qt::MouseFocusReason) {
        clickCausedFocus_ = true;
        updateMicroFocus();
    }
    startShowingCursor();
    update();
}

void LineField::focusOutEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // When another window becomes active or a popup opens, such as the field's own context menu,
    // the selection stays, because the menu's Cut and Copy work on it. Other losses of the focus
    // drop it.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        deselect();
    setCursorVisible(false);
    setBlinking(false);
    QWidget::focusOutEvent(event);
}

// Takes what the input method sends in a fixed order: the selection goes if text arrives, the
// committed text replaces its range, places to select are applied, and then the new composition
// with its cursor and formats takes the old one's place. The composition is kept outside text_ and
// shows in the layout alone until it is committed.
void LineField::inputMethodEvent(QInputMethodEvent *event)
{
    // Where the text an input method got round the cursor starts: the places
    // it selects are counted from there.
    const qsizetype surroundingStart = surroundingRange().first;
    // An event that brings neither committed text, nor a replacement, nor a different composition
    // does not count as input, so it does not cost the user the selection.
    const bool input = !event->commitString().isEmpty() || event->preeditString() != preedit_
        || event->replacementLength() > 0;
    if (input && hasSelectedText()) {
        const Before was = before();
        finish(was,
               text_.replace(text_.selectionStart(), text_.selectionEnd(), {},
                             LineText::EditKind::typing));
    }

    const Before was = before();
    const QString &commit = event->commitString();
    const qsizetype cursor = text_.cursor();
    // Where the cursor belongs if no text is committed. With the cursor at 10 and a replacement of
    // 2 characters from -3, characters 7 and 8 go and the cursor belongs at 10 - min(3, 2) = 8. A
    // replacement that starts behind the cursor does not move it.
    qsizetype after = cursor;
    if (event->replacementStart() <= 0)
        after += commit.size()
            - std::min<qsizetype>(-event->replacementStart(), event->replacementLength());
    const qsizetype at = std::max<qsizetype>(0, cursor + event->replacementStart());
    std::optional<TextReplacement> change;
    if (event->replacementLength() > 0 || !commit.isEmpty())
        change = text_.replace(at, at + event->replacementLength(), commit,
                               LineText::EditKind::typing);
    if (commit.isEmpty()) {
        const qsizetype placed = std::clamp<qsizetype>(after, 0, text_.size());
        if (placed != text_.cursor())
            text_.select(placed, placed);
    }
    const QList<QInputMethodEvent::Attribute> attributes = event->attributes();
    for (const QInputMethodEvent::Attribute &attribute : attributes) {
        if (attribute.type != QInputMethodEvent::Selection)
            continue;
        // Input methods count from the start of the surrounding text they were given. With that at
        // 500, a start of 20 and a length of 5 select 520 to 525; a length of 0 puts the cursor at
        // 520.
        const qsizetype start = surroundingStart + attribute.start;
        text_.select(attribute.length ? start : start + attribute.length, start + attribute.length);
    }

    const bool compositionChanged = event->preeditString() != preedit_ || !attributes.isEmpty();
    if (compositionChanged && !change)
        keepView(std::nullopt);
    preedit_ = event->preeditString();
    // Unless an attribute says otherwise the cursor stands behind the composition. A Cursor
    // attribute gives its place within the composition, and with a length of 0 it hides the
    // cursor.
    preeditCursor_ = preedit_.size();
    hideCursor_ = false;
    preeditFormats_.clear();
    for (const QInputMethodEvent::Attribute &attribute : attributes) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = attribute.start;
            hideCursor_ = !attribute.length;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format
                = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            // The ranges are stored counted from the composition's start; layOut adds the
            // composition's place in the slice, which can change between layouts.
            if (format.isValid())
                preeditFormats_.append({attribute.start, attribute.length, format});
        }
    }
    if (compositionChanged)
        viewChanged(true);
    finish(was, change);
    // The composition may change while the text, cursor and selection stay the same. finish then
    // repaints nothing, so the repaint and the news to the input method come from here.
    if (compositionChanged) {
        updateMicroFocus();
        update();
    }
}

bool LineField::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ContextMenu:
        // No menu over a composition.
        if (composing())
            return true;
        break;
    case QEvent::WindowActivate:
        // Put off until the events of the activation are done and the focus has settled. A field
        // that kept its selection while the window was inactive, but does not get the focus back,
        // drops it then.
        QTimer::singleShot(0, this, [this] {
            if (!hasFocus() && hasSelectedText())
                deselect();
        });
        break;
    case QEvent::ShortcutOverride:
        overrideShortcut(static_cast<QKeyEvent *>(event));
        break;
    case QEvent::Show:
        // The focus can be given while the field is still hidden; the cursor starts to show and
        // blink once the field appears.
        if (hasFocus())
            startShowingCursor();
        break;
    case QEvent::StyleChange:
        mouseYThreshold_ = QGuiApplication::styleHints()->mouseQuickSelectionThreshold();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void LineField::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ActivationChange:
        // Activating or leaving the window changes the look just when the palette's active and
        // inactive colours differ.
        if (!palette().isEqual(QPalette::Active, QPalette::Inactive))
            update();
        break;
    case QEvent::FontChange:
        // Has to come before viewChanged(true): it reads which character stands at the left edge
        // from the layout in the old font, so that the same one can stand there in the new font.
        keepView(std::nullopt);
        viewChanged(true);
        update();
        break;
    case QEvent::StyleChange:
        viewChanged(false);
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void LineField::resizeEvent(QResizeEvent *event)
{
    viewChanged(false);
    QWidget::resizeEvent(event);
}

void LineField::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == blinkTimer_.timerId()) {
        blinkOn_ = !blinkOn_;
        update(cursorRect());
    } else if (event->timerId() == tripleClickTimer_.timerId()) {
        tripleClickTimer_.stop();
    } else {
        QWidget::timerEvent(event);
    }
}

void LineField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // popup() returns at once, so the menu cannot be deleted here; it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LineField::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void LineField::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        return;
    event->acceptProposedAction();
    // The cursor follows the pointer to show where a drop would go in. It is made visible
    // directly, as the field need not have the focus during a drag.
    moveTo(positionAtX(event->position().toPoint().x()), false);
    cursorVisible_ = true;
    update();
}

void LineField::dragLeaveEvent(QDragLeaveEvent *)
{
    if (cursorVisible_) {
        cursorVisible_ = false;
        update();
    }
}

void LineField::dropEvent(QDropEvent *event)
{
    const QString dropped = event->mimeData()->text();
    // A null string means that the data holds no text, and the drop is refused; an empty but
    // present text is accepted.
    if (dropped.isNull()) {
        event->ignore();
        update();
        return;
    }
    moveTo(positionAtX(event->position().toPoint().x()), false);
    cursorVisible_ = false;
    event->acceptProposedAction();
    text_.endEdit();
    insert(dropped, LineText::EditKind::whole);
}

void LineField::startShowingCursor()
{
    setBlinking(true);
    QStyleOptionFrame option;
    initStyleOption(&option);
    // Over a selection or a composition the cursor appears just where the style wants it to blink
    // there.
    if ((!hasSelectedText() && !composing())
        || style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this))
        setCursorVisible(true);
}

void LineField::setCursorVisible(bool visible)
{
    if (cursorVisible_ == visible)
        return;
    cursorVisible_ = visible;
    update(cursorRect());
}

void LineField::setBlinking(bool enabled)
{
    if (blinkEnabled_ == enabled)
        return;
    blinkEnabled_ = enabled;
    restartBlinking();
}

void LineField::restartBlinking()
{
    blinkTimer_.stop();
    if (blinkEnabled_) {
        // The flash time covers one showing and one hiding, so the timer runs at half of it: 1000
        // ms toggles every 500. A flash time below 2 starts no timer, and as blinkOn_ is set
        // below, the cursor then stands still and visible.
        const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        if (flashTime >= 2)
            blinkTimer_.start(flashTime / 2, this);
    }
    blinkOn_ = true;
    update(cursorRect());
}

void LineField::initStyleOption(QStyleOptionFrame *option) const
{
    option->initFrom(this);
    option->rect = contentsRect();
    // Without a frame the width is 0, which is how the style learns to draw none and to leave no
    // room for it.
    option->lineWidth
        = frame_ ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this) : 0;
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    option->features = QStyleOptionFrame::None;
}

QRect LineField::contentsArea() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

void LineField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(contents);
    // Brings the slice, the layout and the scroll up to date; the members read below mean nothing
    // before that.
    ensureView();
    const QPalette &colours = palette();
    painter.setPen(colours.text().color());
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        // A selection may reach beyond the slice, and just the part inside can be drawn. With a
        // slice from 1000 to 3000 and no composition, a selection from 500 to 1200 is drawn as
        // layout positions 0 to 200; one wholly outside shrinks to nothing.
        const qsizetype start = std::clamp(text_.selectionStart(), sliceStart_, sliceEnd_);
        const qsizetype end = std::clamp(text_.selectionEnd(), sliceStart_, sliceEnd_);
        if (end > start) {
            QTextLayout::FormatRange selected;
            selected.start = int(layoutPosition(start));
            selected.length = int(layoutPosition(end)) - selected.start;
            selected.format.setBackground(colours.brush(QPalette::Highlight));
            selected.format.setForeground(colours.brush(QPalette::HighlightedText));
            selections.append(selected);
        }
    }
    const QPoint origin = layoutOrigin();
    layout_.draw(&painter, origin, selections, contents);
    if (cursorVisible_ && blinkOn_ && !hideCursor_)
        layout_.drawCursor(&painter, origin,
                           int(layoutPosition(text_.cursor()) + (composing() ? preeditCursor_ : 0)),
                           style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel));
}

// The view.

void LineField::viewChanged(bool relayout)
{
    // Just marks the view as out of date; ensureView does the work when something next asks for a
    // place or paints, so several changes in a row cost one layout. Without `relayout` the shaped
    // line is kept and the scroll alone is worked out anew.
    if (relayout)
        layoutValid_ = false;
    scrollValid_ = false;
}

// Remembers what stands at the line's left edge, so that the next layout, which may cover another
// slice, can put it back there and the text does not jump. layOut uses it once and then drops it.
// When the layout is already invalid, an earlier memory is carried on and adjusted, so several
// edits before one painting add up.
void LineField::keepView(const std::optional<TextReplacement> &change) const
{
    Kept kept;
    if (layoutValid_) {
        // The first character that shows, and where it shows on the line.
        const QTextLine line = layout_.lineAt(0);
        kept.position = textPosition(line.xToCursor(hscroll_, QTextLine::CursorOnCharacter));
        // The distance from the line's left edge, 0 or negative for a character that is partly cut
        // off: at x 98 with a scroll of 100 it is -2.
        kept.x = qRound(xOf(layoutPosition(kept.position))) - hscroll_;
        kept.sliceStart = sliceStart_;
    } else if (kept_) {
        kept = *kept_;
    } else {
        return;
    }
    if (change) {
        // Nothing before the change moves.
        kept.sameOrigin = kept.sameOrigin && change->at >= kept.sliceStart;
        // For 3 characters removed at 10 and 5 inserted, a kept position of 20 becomes 22, one of
        // 12, inside the removed text, falls back to 10, and one of 8 stays.
        const qsizetype removedEnd = change->at + change->removed.size();
        if (kept.position >= removedEnd)
            kept.position += change->inserted.size() - change->removed.size();
        else if (kept.position > change->at)
            kept.position = change->at;
    }
    kept_ = kept;
}

bool LineField::sliceHolds(qsizetype position) const
{
    // Within the slice, and a good way from those of its ends that are not the text's.
    constexpr qsizetype margin = sliceReach / 2;
    // Were the reach 1000, a slice from 4000 to 6000 inside a longer text would hold cursors from
    // 4500 to 5500. A new slice is cut with the cursor in its middle, so the cursor has to travel
    // about half the reach before the next layout, and stepping to and fro at one place does not
    // cause one after another.
    return position >= sliceStart_ && position <= sliceEnd_
        && (sliceStart_ == 0 || position - sliceStart_ >= margin)
        && (sliceEnd_ == text_.size() || sliceEnd_ - position >= margin);
}

// Must run before anything reads the slice, the layout or hscroll_. A layout is given up when the
// cursor nears the slice's edge, when the composition differs from the one laid out, or when the
// cursor has left the place where the composition was put. A new layout makes the old scroll
// worthless, so the scroll follows from it.
void LineField::ensureView() const
{
    const qsizetype cursor = text_.cursor();
    if (layoutValid_
        && (!sliceHolds(cursor) || slicePreedit_ != preedit_
            || (!preedit_.isEmpty() && sliceCursor_ != cursor))) {
        keepView(std::nullopt);
        layoutValid_ = false;
    }
    if (!layoutValid_) {
        layOut(cursor);
        scrollValid_ = false;
    }
    if (!scrollValid_) {
        scrollToCursor();
        scrollValid_ = true;
    }
}

// Lays out a slice of the text round the cursor, not the whole, so that the work stays bounded
// however long the text is. Short texts, up to twice the reach, are taken whole.
void LineField::layOut(qsizetype cursor) const
{
    const QString &text = text_.text();
    const qsizetype length = text.size();
    if (length <= 2 * sliceReach) {
        sliceStart_ = 0;
        sliceEnd_ = length;
    } else {
        // The cuts fall between whole characters as the reader sees them, so a letter is not
        // parted from its accent at the slice's edge.
        sliceStart_ = graphemeBoundaryAtOrBefore(text, cursor - sliceReach);
        sliceEnd_ = cursor + sliceReach >= length
            ? length
            : graphemeBoundaryAtOrBefore(text, cursor + sliceReach);
    }
    // Positions are converted with the cursor and composition this layout was made with, not the
    // present ones, which may have moved on while the layout is still in use.
    sliceCursor_ = cursor;
    slicePreedit_ = preedit_;
    const QString shown = displayed(QStringView(text).sliced(sliceStart_, sliceEnd_ - sliceStart_));
    layout_.clearLayout();
    layout_.setText(shown);
    layout_.setFont(font());
    QTextOption option = layout_.textOption();
    option.setTextDirection(textDirection());
    // Blanks at the end count towards the line's width; without this the cursor behind a typed
    // blank would lie beyond the width that scrollToCursor reckons with.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    if (preedit_.isEmpty()) {
        // layout_ is used again and again, so the composition of an earlier layout has to be taken
        // out.
        layout_.setPreeditArea(-1, QString());
    } else {
        const int at = int(cursor - sliceStart_);
        layout_.setPreeditArea(at, preedit_);
        for (QTextLayout::FormatRange format : preeditFormats_) {
            format.start += at;
            formats.append(format);
        }
    }
    layout_.setFormats(formats);
    layout_.beginLayout();
    const QTextLine line = layout_.createLine();
    layout_.endLayout();
    ascent_ = qRound(line.ascent());
    inkHeight_ = QFontMetrics(font()).boundingRect(shown + preedit_).height();
    countTextWork(2 * (shown.size() + preedit_.size()));
    layoutValid_ = true;

    if (kept_) {
        const auto [position, x, start, sameOrigin] = *kept_;
        if (sameOrigin && start == sliceStart_) {
            // The slice starts where it did, and nothing before the place
            // changed: the line stays scrolled as it was, as in Qt's line edit.
        } else if (position >= sliceStart_ && position <= sliceEnd_) {
            // Scrolls so that the kept character stands where it stood: if it now has x 340 and
            // was kept at -2, the scroll is 342. scrollToCursor then changes this if the cursor
            // would be out of view.
            hscroll_ = qRound(xOf(layoutPosition(position))) - x;
        } else {
            // The place kept lies outside the new slice: the cursor jumped,
            // forward or back, and shows at the line's edge it jumped to.
            const bool rightward = (cursor > position) == (textDirection() != Qt::RightToLeft);
            // The extreme value decides which branch of scrollToCursor applies: a scroll far to
            // the negative leaves the cursor beyond the right edge and brings it in there, a large
            // positive one brings it in at the left.
            hscroll_ = rightward ? -farScroll : farScroll;
        }
        kept_.reset();
    }
}

void LineField::scrollToCursor() const
{
    // As Qt's line edit scrolls: a text that fits is aligned; one that does not
    // keeps the cursor in view, and its end at the right edge where it has
    // scrolled past it. The slice's edges count as the text's where they are.
    const QTextLine line = layout_.lineAt(0);
    const int width = contentsArea().width() - 2 * horizontalMargin;
    const int cursorX
        = qRound(xOf(layoutPosition(text_.cursor()) + (composing() ? preeditCursor_ : 0)));
    // The extra pixel leaves room for the cursor behind the last character.
    const int widthUsed = qRound(line.naturalTextWidth()) + 1;
    const bool whole = sliceStart_ == 0 && sliceEnd_ == text_.size();
    const bool leftToRight = textDirection() != Qt::RightToLeft;
    // Where the slice ends but the text goes on, an empty space beside the line is no reason to
    // pull the scroll back, because that edge is not the end of the text. In right-to-left text
    // the slice's start lies on the right, so the two ends change places.
    const bool leftIsTextEdge
        = whole || (leftToRight ? sliceStart_ == 0 : sliceEnd_ == text_.size());
    const bool rightIsTextEdge
        = whole || (leftToRight ? sliceEnd_ == text_.size() : sliceStart_ == 0);
    const Qt::Alignment aligned = QStyle::visualAlignment(textDirection(), alignment_);
    if (whole && widthUsed <= width) {
        switch (int(aligned & ~(Qt::AlignAbsolute | Qt::AlignVertical_Mask))) {
        case Qt::AlignRight:
            hscroll_ = widthUsed - width + 1;
            break;
        case Qt::AlignHCenter:
            hscroll_ = (widthUsed - width) / 2;
            break;
        default:
            hscroll_ = 0;
            break;
        }
    } else if (cursorX - hscroll_ >= width) {
        // With a width of 200, a scroll of 100 and the cursor at 350, the scroll becomes 151 and
        // the cursor shows at 199, the last pixel of the line.
        hscroll_ = cursorX - width + 1;
    } else if (cursorX - hscroll_ < 0 && (hscroll_ < widthUsed || !whole)) {
        hscroll_ = cursorX;
    } else if (rightIsTextEdge && widthUsed - hscroll_ < width) {
        // After a deletion the text may end before the right edge, or have been scrolled away
        // altogether; its end is then drawn back to that edge. With 300 used, a width of 200 and a
        // scroll of 400, the scroll becomes 101.
        hscroll_ = widthUsed - width + 1;
    } else if (leftIsTextEdge) {
        hscroll_ = std::max(0, hscroll_);
    }
}

// From a place in the text to one in the layout, which also holds the composition. With a slice
// from 1000, the cursor at 1010 and a composition of 4, position 1005 is 5, 1010 is 10 and 1011 is
// 15. The cursor's own place maps to the composition's start, hence the callers that add
// preeditCursor_. Places outside the slice go to its nearer end.
qsizetype LineField::layoutPosition(qsizetype position) const
{
    const qsizetype inSlice = std::clamp(position, sliceStart_, sliceEnd_) - sliceStart_;
    return position > sliceCursor_ ? inSlice + slicePreedit_.size() : inSlice;
}

// The way back: with the same numbers, layout position 5 is 1005, 10 to 14, the whole composition,
// are 1010, and 15 is 1011. A click on a composition thus means the place in the text where it
// stands.
qsizetype LineField::textPosition(qsizetype layoutPosition) const
{
    const qsizetype compositionAt = sliceCursor_ - sliceStart_;
    if (layoutPosition <= compositionAt)
        return sliceStart_ + layoutPosition;
    if (layoutPosition < compositionAt + slicePreedit_.size())
        return sliceCursor_;
    return sliceStart_ + layoutPosition - slicePreedit_.size();
}

qreal LineField::xOf(qsizetype layoutPosition) const
{
    return layout_.lineAt(0).cursorToX(int(layoutPosition));
}

QRect LineField::lineRect() const
{
    const QRect contents = contentsArea();
    // Scripts from other fonts can be taller than the field's font; the larger height keeps them
    // inside the line.
    const int height = std::max(inkHeight_, fontMetrics().height());
    int top = 0;
    switch (int(QStyle::visualAlignment(textDirection(), alignment_) & Qt::AlignVertical_Mask)) {
    case Qt::AlignBottom:
        top = contents.y() + contents.height() - height - verticalMargin;
        break;
    case Qt::AlignTop:
        top = contents.y() + verticalMargin;
        break;
    default:
        // Centred, with an odd pixel going above the text: a height of 16 in contents of 21 starts
        // 3 down.
        top = contents.y() + (contents.height() - height + 1) / 2;
        break;
    }
    return QRect(contents.x() + horizontalMargin, top, contents.width() - 2 * horizontalMargin,
                 height);
}

// Where the layout's own (0, 0) lies in the field; adding it turns layout coordinates into the
// field's, subtracting it does the reverse. With an ascent of 18 in the layout and 14 in the font,
// the origin lies 4 above the line's top, so the baseline is at 14 either way.
QPoint LineField::layoutOrigin() const
{
    // The baseline stays where the font puts it whatever the fonts of the
    // text's scripts (the layout's ascent) make it.
    return lineRect().topLeft() - QPoint(hscroll_, ascent_ - fontMetrics().ascent());
}

QRect LineField::rectAround(qsizetype layoutPosition) const
{
    const int x = qRound(xOf(layoutPosition));
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth);
    const int height = int(layout_.lineAt(0).height() + 1);
    // Wider than the cursor itself: with a cursor 1 wide it takes 10 pixels, from 5 to the left of
    // the cursor's x. The blinking repaints this area.
    return QRect(x - 5, 0, width + 9, height).translated(layoutOrigin());
}

// Turns the x of a mouse or drag event into a place in the text, with the scroll taken into
// account. The height of the pointer plays no part, as there is just one line.
qsizetype LineField::positionAtX(int x) const
{
    ensureView();
    return textPosition(layout_.lineAt(0).xToCursor(x - layoutOrigin().x()));
}
