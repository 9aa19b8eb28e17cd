// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// A single-line edit field that keeps its text whole however long it is (no
// length limit: a pasted megabyte stays a megabyte) and does the work of a
// line edit only for what can show. Qt's line edit (QLineEdit) lays out all of
// its text at every change and measures it at every paint, and records undo a
// character at a time: a megabyte costs it a fifth of a second a paint and
// some 50 MB. This field lays out, measures and draws one slice of the text,
// at most sliceReach characters either side of the cursor, found without
// measuring the rest; a text of up to twice that is laid out whole. Its text,
// cursor, selection and undo history are a LineText (line_text.h).
//
// It looks and edits as Qt's line edit does, key for key:
// - the cursor, blinking; a click places it, a drag or Shift with the cursor
//   keys selects, a double click selects a word, a third click all; Home, End,
//   Ctrl with the arrows by words, Backspace and Delete (with Ctrl, by words),
//   the platform's keys for select all, copy, cut, paste, undo and redo (Ctrl+A,
//   C, X, V, Z, Y, Ctrl+Shift+Z), typing over a selection; Enter is left to the
//   window;
// - the selection copied to the X11 selection clipboard, which a middle click
//   pastes; text dropped onto it put in at the drop;
// - scrolling that keeps the cursor in view; Tab into it selects all;
// - an input method's composition shown in place (with the input method's
//   formats) and committed; what an input method asks for works on the text
//   round the cursor, imReach either side (the surrounding text, the cursor
//   and anchor within it, the text before and after the cursor), and so do
//   the words, sentences and characters assistive technology asks for;
// - its standard context menu, the entries of Qt's line edit in their
//   translations (QLineEdit's);
// - assistive technology reads it as an editable text (named by its label, its
//   value and text with cursor and selection, editable).
// It keeps no text margins, echo modes, masks, validators or completers.
#pragma once

#include "line_text.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QTextLayout>
#include <QWidget>

#include <optional>

class QMenu;
class QStyleOptionFrame;

// Characters either side of the cursor that the field lays out.
inline constexpr qsizetype sliceReach = 512;
// Characters either side of the cursor that an input method gets.
inline constexpr qsizetype imReach = 512;

class LineField : public QWidget
{
    Q_OBJECT

public:
    explicit LineField(QWidget *parent = nullptr);

    QString text() const { return text_.text(); }
    // Sets the text from code: the cursor at its end, the undo history cleared;
    // an open composition is dropped.
    void setText(const QString &text);

    qsizetype cursorPosition() const { return text_.cursor(); }
    void setCursorPosition(qsizetype position);
    // The cursor position nearest the point (in the field's coordinates).
    qsizetype cursorPositionAt(const QPoint &point) const;

    bool hasSelectedText() const { return text_.hasSelection(); }
    QString selectedText() const { return text_.selectedText(); }
    // -1, and 0, where nothing is selected.
    qsizetype selectionStart() const;
    qsizetype selectionLength() const;
    // As QLineEdit::setSelection: `length` characters from `start`, the cursor at
    // the end that `length` reaches.
    void setSelection(qsizetype start, qsizetype length);

    bool isUndoAvailable() const { return text_.canUndo(); }
    bool isRedoAvailable() const { return text_.canRedo(); }

    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    bool hasFrame() const { return frame_; }
    void setFrame(bool frame);

    // The rectangle round the cursor, as QLineEdit::cursorRect.
    QRect cursorRect() const;
    // Where the character at the offset is drawn; empty where it does not show.
    QRect characterRect(qsizetype offset) const;

    // The context menu of Qt's line edit, for the caller to show and delete.
    QMenu *createStandardContextMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

public slots:
    void selectAll();
    void deselect();
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();

signals:
    void textChanged(const QString &text);
    // Only for changes the user makes.
    void textEdited(const QString &text);
    void cursorPositionChanged(qsizetype oldPosition, qsizetype newPosition);
    void selectionChanged();

protected:
    void initStyleOption(QStyleOptionFrame *option) const;
    // Where the text is drawn: the panel's contents.
    QRect contentsArea() const;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The cursor and selection before an operation, to tell what it changed.
    struct Before {
        qsizetype cursor;
        qsizetype anchor;
    };
    Before before() const { return {text_.cursor(), text_.anchor()}; }
    // Tells the world what an operation changed: the text (by the user where
    // `edited`), the cursor, the selection.
    void finish(const Before &before, const std::optional<TextReplacement> &change,
                bool edited = true);
    void announceChange(const TextReplacement &change);

    // The editing operations of the keys, as Qt's line edit names them.
    void handleKey(QKeyEvent *event);
    void moveTo(qsizetype position, bool mark);
    void step(bool mark, int steps);
    void wordForward(bool mark);
    void wordBackward(bool mark);
    void insert(const QString &text, LineText::EditKind kind);
    void backspace();
    void del();
    void deleteSelected();
    void selectWordAt(qsizetype position);
    void paste(QClipboard::Mode mode);
    void copyTo(QClipboard::Mode mode) const;
    void commitComposition();
    bool composing() const { return !preedit_.isEmpty(); }
    bool acceptsAsText(const QKeyEvent *event) const;
    void overrideShortcut(QKeyEvent *event) const;
    bool sendMouseToInputMethod(QMouseEvent *event);
    void showInputPanel(Qt::MouseButton button, bool clickCausedFocus);

    void setCursorVisible(bool visible);
    void setBlinking(bool enabled);
    // With the focus: the cursor blinking, and shown unless the style hides
    // it beside a selection or a composition.
    void startShowingCursor();
    void restartBlinking();

    // The direction of the text as a paragraph (from its first strong
    // character, looked for in its first 2 × sliceReach), or as a key set it.
    Qt::LayoutDirection textDirection() const;

    // The view: the slice of the text laid out, and how far its line is
    // scrolled. A change of the text, the cursor, the composition, the font or
    // the size makes it stale; it is brought up to date when it is drawn or
    // asked for a place.
    void viewChanged(bool relayout);
    void keepView(const std::optional<TextReplacement> &change) const;
    void ensureView() const;
    void layOut(qsizetype cursor) const;
    void scrollToCursor() const;
    bool sliceHolds(qsizetype position) const;
    qsizetype layoutPosition(qsizetype position) const;
    qsizetype textPosition(qsizetype layoutPosition) const;
    qreal xOf(qsizetype layoutPosition) const;
    // The contents, and the line within them on which the text is drawn.
    QRect lineRect() const;
    // Where a point of the line's layout lies in the field: the layout's origin.
    QPoint layoutOrigin() const;
    QRect rectAround(qsizetype layoutPosition) const;
    qsizetype positionAtX(int x) const;
    // The range of the text an input method gets round the cursor.
    std::pair<qsizetype, qsizetype> surroundingRange() const;

    LineText text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool frame_ = true;
    Qt::LayoutDirection direction_ = Qt::LayoutDirectionAuto;

    // The composition an input method shows at the cursor.
    QString preedit_;
    qsizetype preeditCursor_ = 0;
    bool hideCursor_ = false;
    QList<QTextLayout::FormatRange> preeditFormats_;

    // The view.
    mutable QTextLayout layout_;
    mutable bool layoutValid_ = false;
    mutable bool scrollValid_ = false;
    mutable qsizetype sliceStart_ = 0;
    mutable qsizetype sliceEnd_ = 0;
    // Where the composition stood in the slice laid out.
    mutable qsizetype sliceCursor_ = 0;
    mutable QString slicePreedit_;
    mutable int ascent_ = 0;
    mutable int inkHeight_ = 0;
    mutable int hscroll_ = 0;
    // A place of the text to keep where it shows on the line when the slice is
    // laid out again: its position and its x on the line; where the slice
    // starts where it did and nothing before it changed, the scroll is kept.
    struct Kept {
        qsizetype position = 0;
        int x = 0;
        qsizetype sliceStart = 0;
        bool sameOrigin = true;
    };
    mutable std::optional<Kept> kept_;

    // The cursor's blinking, and the mouse.
    QBasicTimer blinkTimer_;
    bool blinkEnabled_ = false;
    bool blinkOn_ = false;
    bool cursorVisible_ = false;
    QBasicTimer tripleClickTimer_;
    QPoint tripleClick_;
    QPoint mousePressPos_;
    bool clickCausedFocus_ = false;
    int mouseYThreshold_ = 0;
};
