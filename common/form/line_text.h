// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The text of a single-line edit field (line_field.h), kept whole however long
// it is, with its cursor, its selection and its undo history, and the places
// the editing keys move to, as Qt's line edit finds them.
//
// - A position is an index into the text in UTF-16 code units. The cursor and
//   the ends of the selection never fall inside a pair of surrogates, and the
//   cursor keys and Delete never split a grapheme cluster (a letter with its
//   accents, an emoji sequence, a flag); Backspace takes one character, as in
//   Qt, so that an accent can be taken back alone.
// - Finding a cluster's boundary reads only the characters round it
//   (graphemeReach either side, a run of flags back to its start), so that a
//   key's work does not grow with the text; a cluster longer than that, which
//   no script writes, is split where that window ends.
// - Undo takes back whole edits. An edit replaces one range of the text by
//   another text; a run of typed characters (or of characters composed by an
//   input method), of Backspace or of Delete presses at one place is one edit
//   until the cursor moves, a paste, a cut or a drop another. Each step holds
//   the texts it replaced (shared with the text where they are all of it), not
//   a record per character.
#pragma once

#include <QString>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// One change of the text: `removed`, which stood at `at`, replaced by `inserted`.
struct TextReplacement {
    qsizetype at = 0;
    QString removed;
    QString inserted;
};

// How far either side of a position the boundaries of its grapheme cluster
// are looked for.
inline constexpr qsizetype graphemeReach = 256;

// The boundaries of grapheme clusters next to a position: the first after it
// (the text's end at most) and the last before it (0 at least), and the
// position itself where it is one, else the boundary before it.
qsizetype nextGraphemeBoundary(const QString &text, qsizetype position);
qsizetype previousGraphemeBoundary(const QString &text, qsizetype position);
qsizetype graphemeBoundaryAtOrBefore(const QString &text, qsizetype position);

class LineText
{
public:
    // How an edit joins the one before it in the undo history.
    enum class EditKind {
        typing, // typed or composed at the cursor: a run of them is one edit
        backspace, // a run of Backspace presses is one edit
        forwardDelete, // a run of Delete presses is one edit
        whole, // an edit of its own (a paste, a cut, a drop, a deleted word)
    };

    const QString &text() const { return text_; }
    qsizetype size() const { return text_.size(); }
    qsizetype cursor() const { return cursor_; }
    // The other end of the selection; the cursor itself where none is selected.
    qsizetype anchor() const { return anchor_; }
    bool hasSelection() const { return anchor_ != cursor_; }
    qsizetype selectionStart() const { return std::min(anchor_, cursor_); }
    qsizetype selectionEnd() const { return std::max(anchor_, cursor_); }
    QString selectedText() const;
    bool allSelected() const
    {
        return !text_.isEmpty() && selectionStart() == 0 && selectionEnd() == size();
    }

    // A text set from code: the cursor at its end, nothing selected, no history.
    void setText(const QString &text);
    // Moves the cursor; with `mark` the selection runs from where it started to
    // the new place. A move to another place ends the edit being made.
    void moveCursor(qsizetype position, bool mark = false);
    void selectAll();
    // Sets the selection, from `anchor` to the cursor, as it stands within an
    // edit (an input method's): the edit goes on.
    void select(qsizetype anchor, qsizetype cursor);
    // Takes the next edit as one of its own in the undo history.
    void endEdit() { joinable_ = false; }

    // The edits. Each returns the change it made, or nothing where the text is
    // as it was. `insert` puts the text in place of the selection (at the
    // cursor where there is none) and the cursor after it.
    std::optional<TextReplacement> insert(const QString &text, EditKind kind);
    // Replaces the range from `start` to `end` and puts the cursor after the
    // text put in; the selection is dropped.
    std::optional<TextReplacement> replace(qsizetype start, qsizetype end, const QString &text,
                                           EditKind kind);
    // The selection, where there is one, else the character before the cursor
    // (a pair of surrogates together).
    std::optional<TextReplacement> backspace();
    // The selection, where there is one, else the cluster after the cursor.
    std::optional<TextReplacement> deleteForward();
    std::optional<TextReplacement> removeSelection();

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    std::optional<TextReplacement> undo();
    std::optional<TextReplacement> redo();

    // Where the cursor keys go from a position: by cluster, and by word as
    // Ctrl with an arrow does in Qt's line edit (over a run of punctuation, or
    // of other characters up to a blank or a punctuation mark, then over the
    // blanks after it), never into a cluster.
    qsizetype nextCharacter(qsizetype position) const;
    qsizetype previousCharacter(qsizetype position) const;
    qsizetype nextWord(qsizetype position) const;
    qsizetype previousWord(qsizetype position) const;
    // The word a double click at the position selects, without the blanks
    // after it: its start and end.
    std::pair<qsizetype, qsizetype> wordAt(qsizetype position) const;

private:
    struct Step {
        TextReplacement change;
        EditKind kind;
        qsizetype anchorBefore, cursorBefore, anchorAfter, cursorAfter;
    };

    bool joins(const Step &last, const Step &next) const;
    void record(Step step);

    QString text_;
    qsizetype cursor_ = 0;
    qsizetype anchor_ = 0;
    std::vector<Step> steps_;
    std::size_t done_ = 0;
    bool joinable_ = false;
};
