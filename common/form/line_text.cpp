// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "line_text.h"

#include <QTextBoundaryFinder>

namespace {

// These code points lie above U+FFFF, so each indicator takes two code units; the run count in
// `windowRound` relies on that when it steps back by 2.
bool isRegionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// `i` may be the last index, where the size check answers false before the next unit is read, but
// it must not be negative.
bool startsPair(const QString &text, qsizetype i)
{
    return i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate();
}

// A surrogate without its partner comes back as its own value, so broken text still yields a code
// point. `i` must be below the text's size.
char32_t codePointAt(const QString &text, qsizetype i)
{
    return startsPair(text, i) ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                               : char32_t(text.at(i).unicode());
}

// The code point that ends just before `i`, and where it starts.
std::pair<char32_t, qsizetype> codePointBefore(const QString &text, qsizetype i)
{
    // The caller passes `i` of at least 1, since the fallback reads the unit at `i - 1`.
    if (i >= 2 && startsPair(text, i - 2))
        return {codePointAt(text, i - 2), i - 2};
    return {text.at(i - 1).unicode(), i - 1};
}

// The window of the text read round a position: from graphemeReach before it,
// moved back off the second half of a pair of surrogates, and within a run of
// flags to an even count of indicators from the run's start (a run pairs them
// from there), to graphemeReach after it.
std::pair<qsizetype, qsizetype> windowRound(const QString &text, qsizetype position)
{
    qsizetype start = std::max<qsizetype>(0, position - graphemeReach);
    if (start > 0 && startsPair(text, start - 1))
        --start;
    // In a text of flags alone, position 302 gives start 46 with 23 indicators before it. That odd
    // count means 46 is the second half of a flag, so the start moves to 44. Without this the
    // finder would pair the indicators one off and report boundaries inside flags.
    if (start > 0 && start < text.size() && isRegionalIndicator(codePointAt(text, start))) {
        qsizetype before = 0;
        for (qsizetype i = start; i > 0;) {
            const auto [c, at] = codePointBefore(text, i);
            if (!isRegionalIndicator(c))
                break;
            ++before;
            i = at;
        }
        if (before % 2 == 1)
            start -= 2;
    }
    qsizetype end = std::min(text.size(), position + graphemeReach);
    if (end > 0 && end < text.size() && startsPair(text, end - 1))
        ++end;
    return {start, end};
}

// The finder of cluster boundaries over the window round the position, set at
// the position, and the window's start.
struct WindowFinder {
    qsizetype start;
    qsizetype end;
    QTextBoundaryFinder finder;
};

WindowFinder finderAt(const QString &text, qsizetype position)
{
    const auto [start, end] = windowRound(text, position);
    // The finder works on a view of the text's own characters, not a copy, so the text must stay
    // alive and unchanged while the window is in use.
    WindowFinder window{start, end,
                        QTextBoundaryFinder(QTextBoundaryFinder::Grapheme,
                                            QStringView(text).sliced(start, end - start))};
    window.finder.setPosition(position - start);
    return window;
}

// Qt's line edit takes these for the ends of words, as much as blanks.
bool atWordSeparator(QChar c)
{
    // The underscore is not listed, so `foo_bar` counts as one word, while `foo-bar` stops at the
    // hyphen.
    switch (c.unicode()) {
    case '.':
    case ',':
    case '?':
    case '!':
    case '@':
    case '#':
    case '$':
    case ':':
    case ';':
    case '-':
    case '<':
    case '>':
    case '[':
    case ']':
    case '(':
    case ')':
    case '{':
    case '}':
    case '=':
    case '/':
    case '+':
    case '%':
    case '&':
    case '^':
    case '*':
    case '\'':
    case '"':
    case '`':
    case '~':
    case '|':
    case '\\':
        return true;
    default:
        return false;
    }
}

// A blank as Qt's line edit sees one: it lays out control characters and
// separators of lines and paragraphs as blanks.
bool isBlank(QChar c)
{
    return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
        || c == QChar::ObjectReplacementCharacter || c.isSpace();
}

} // namespace

// The finder counts from the window's start, so its answer is shifted back. At position 300 the
// window starts at 44 and the finder stands at 256; a cluster of two units gives 258, and so 302.
qsizetype nextGraphemeBoundary(const QString &text, qsizetype position)
{
    if (position >= text.size())
        return text.size();
    WindowFinder window = finderAt(text, std::max<qsizetype>(0, position));
    const qsizetype next = window.finder.toNextBoundary();
    return next < 0 ? window.end : window.start + next;
}

// From inside a cluster this gives that cluster's start, from a boundary the start of the cluster
// before it.
qsizetype previousGraphemeBoundary(const QString &text, qsizetype position)
{
    if (position <= 0)
        return 0;
    WindowFinder window = finderAt(text, std::min(position, text.size()));
    const qsizetype previous = window.finder.toPreviousBoundary();
    return previous < 0 ? window.start : window.start + previous;
}

qsizetype graphemeBoundaryAtOrBefore(const QString &text, qsizetype position)
{
    if (position <= 0)
        return 0;
    if (position >= text.size())
        return text.size();
    WindowFinder window = finderAt(text, position);
    if (window.finder.isAtBoundary())
        return position;
    const qsizetype previous = window.finder.toPreviousBoundary();
    return previous < 0 ? window.start : window.start + previous;
}

QString LineText::selectedText() const
{
    return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

void LineText::setText(const QString &text)
{
    text_ = text;
    // The steps hold offsets into the old text, so they go with it. `done_` must be reset along
    // with them, or `undo` would index an empty vector.
    cursor_ = anchor_ = text_.size();
    steps_.clear();
    done_ = 0;
    joinable_ = false;
}

// The position is clamped to the text but not moved off the middle of a pair or cluster, so
// callers pass a boundary. A move to the same place can drop the selection and still leave the run
// of typing open.
void LineText::moveCursor(qsizetype position, bool mark)
{
    position = std::clamp<qsizetype>(position, 0, size());
    if (position != cursor_)
        joinable_ = false;
    cursor_ = position;
    if (!mark)
        anchor_ = position;
}

void LineText::selectAll()
{
    if (!text_.isEmpty())
        joinable_ = false;
    anchor_ = 0;
    cursor_ = size();
}

// Either end may be the larger. `joinable_` is left alone, unlike in `moveCursor`, so the next
// edit can still join the last step.
void LineText::select(qsizetype anchor, qsizetype cursor)
{
    anchor_ = std::clamp<qsizetype>(anchor, 0, size());
    cursor_ = std::clamp<qsizetype>(cursor, 0, size());
}

std::optional<TextReplacement> LineText::insert(const QString &text, EditKind kind)
{
    return replace(selectionStart(), selectionEnd(), text, kind);
}

// The other edits go through here, so that each is recorded; `undo` and `redo` change the text
// directly, as they must not add steps.
std::optional<TextReplacement> LineText::replace(qsizetype start, qsizetype end,
                                                 const QString &text, EditKind kind)
{
    start = std::clamp<qsizetype>(start, 0, size());
    // The end is clamped against the clamped start, so a reversed range is not swapped but becomes
    // empty: from 5 to 2 means an insertion at 5.
    end = std::clamp<qsizetype>(end, start, size());
    // Leaving before `record` keeps the redo steps, the cursor and the selection as they are when
    // nothing would change.
    if (start == end && text.isEmpty())
        return std::nullopt;
    // The step is built before the text changes, while the removed characters and the old anchor
    // and cursor can still be read. The two zeros are filled in below.
    Step step{{start, text_.mid(start, end - start), text}, kind, anchor_, cursor_, 0, 0};
    // A text put in place of all the text is shared, not copied.
    if (start == 0 && end == size())
        text_ = text;
    else
        text_.replace(start, end - start, text);
    cursor_ = anchor_ = start + text.size();
    step.anchorAfter = step.cursorAfter = cursor_;
    // Copied out first, because the step is moved from on the next line.
    const TextReplacement change = step.change;
    record(std::move(step));
    return change;
}

std::optional<TextReplacement> LineText::backspace()
{
    if (hasSelection())
        return replace(selectionStart(), selectionEnd(), {}, EditKind::backspace);
    if (cursor_ == 0)
        return std::nullopt;
    const qsizetype from
        = cursor_ >= 2 && startsPair(text_, cursor_ - 2) ? cursor_ - 2 : cursor_ - 1;
    return replace(from, cursor_, {}, EditKind::backspace);
}

std::optional<TextReplacement> LineText::deleteForward()
{
    if (hasSelection())
        return replace(selectionStart(), selectionEnd(), {}, EditKind::forwardDelete);
    // At the text's end `nextCharacter` returns the cursor itself, and `replace` turns the empty
    // range into no change.
    return replace(cursor_, nextCharacter(cursor_), {}, EditKind::forwardDelete);
}

std::optional<TextReplacement> LineText::removeSelection()
{
    if (!hasSelection())
        return std::nullopt;
    return replace(selectionStart(), selectionEnd(), {}, EditKind::whole);
}

// An edit joins where it continues the last one. Typing `ab` at 3 ends at 5, so the next character
// must go in at 5. Backspace at 7 must be followed by a removal that ends at 7, while Delete stays
// at the same offset. Typing over a selection starts a new step, since it removes text, but the
// characters after it can join that step.
bool LineText::joins(const Step &last, const Step &next) const
{
    if (last.kind != next.kind)
        return false;
    const TextReplacement &before = last.change;
    const TextReplacement &now = next.change;
    switch (next.kind) {
    case EditKind::typing:
        return now.removed.isEmpty() && now.at == before.at + before.inserted.size();
    case EditKind::backspace:
        return now.inserted.isEmpty() && before.inserted.isEmpty()
            && now.at + now.removed.size() == before.at;
    case EditKind::forwardDelete:
        return now.inserted.isEmpty() && before.inserted.isEmpty() && now.at == before.at;
    case EditKind::whole:
        break;
    }
    return false;
}

void LineText::record(Step step)
{
    // A new edit discards the undone steps. After this the last element is the latest applied
    // step, which the join below depends on.
    steps_.erase(steps_.begin() + qsizetype(done_), steps_.end());
    if (joinable_ && done_ > 0 && joins(steps_.back(), step)) {
        Step &last = steps_.back();
        switch (step.kind) {
        case EditKind::typing:
            last.change.inserted += step.change.inserted;
            break;
        case EditKind::backspace:
            // Backspace eats leftwards: in `abc`, removing `c` at 2 and then `b` at 1 becomes one
            // step at 1 that removed `bc`.
            last.change.at = step.change.at;
            last.change.removed.prepend(step.change.removed);
            break;
        case EditKind::forwardDelete:
            last.change.removed += step.change.removed;
            break;
        case EditKind::whole:
            break;
        }
        // Only the state after the edit moves on. The anchor and cursor from before the run's
        // first edit stay, so one undo returns there.
        last.anchorAfter = step.anchorAfter;
        last.cursorAfter = step.cursorAfter;
    } else {
        steps_.push_back(std::move(step));
        ++done_;
    }
    joinable_ = steps_.back().kind != EditKind::whole;
}

std::optional<TextReplacement> LineText::undo()
{
    if (!canUndo())
        return std::nullopt;
    // `done_` counts the applied steps, so the one before it is the latest. It stays in the vector
    // for `redo`.
    const Step &step = steps_[--done_];
    const TextReplacement &change = step.change;
    // Here the inserted text is the whole text, so the removed one can be assigned and shared
    // instead of copied in.
    if (change.at == 0 && change.inserted.size() == size())
        text_ = change.removed;
    else
        text_.replace(change.at, change.inserted.size(), change.removed);
    anchor_ = step.anchorBefore;
    cursor_ = step.cursorBefore;
    joinable_ = false;
    // The two texts trade places, as the caller is told what this call did: it took out what the
    // edit had inserted.
    return TextReplacement{change.at, change.inserted, change.removed};
}

std::optional<TextReplacement> LineText::redo()
{
    if (!canRedo())
        return std::nullopt;
    const Step &step = steps_[done_++];
    const TextReplacement &change = step.change;
    if (change.at == 0 && change.removed.size() == size())
        text_ = change.inserted;
    else
        text_.replace(change.at, change.removed.size(), change.inserted);
    anchor_ = step.anchorAfter;
    cursor_ = step.cursorAfter;
    joinable_ = false;
    return change;
}

qsizetype LineText::nextCharacter(qsizetype position) const
{
    return nextGraphemeBoundary(text_, position);
}

qsizetype LineText::previousCharacter(qsizetype position) const
{
    return previousGraphemeBoundary(text_, position);
}

// In `foo, bar` the stops from 0 are 3, 5 and 8: the word, then the comma with its blank, then the
// last word. From a blank, just the blanks are passed.
qsizetype LineText::nextWord(qsizetype position) const
{
    const qsizetype length = size();
    qsizetype at = std::clamp<qsizetype>(position, 0, length);
    if (at < length && atWordSeparator(text_.at(at))) {
        while (at < length && atWordSeparator(text_.at(at)))
            ++at;
    } else {
        while (at < length && !isBlank(text_.at(at)) && !atWordSeparator(text_.at(at)))
            ++at;
    }
    while (at < length && isBlank(text_.at(at)))
        ++at;
    // A blank followed by a combining accent forms one cluster, and the scan stops between the
    // two. Going on to the cluster's end, not back, keeps the move forward.
    return graphemeBoundaryAtOrBefore(text_, at) == at ? at : nextGraphemeBoundary(text_, at);
}

// This mirrors `nextWord` but passes the blanks first, so it lands on the start of a word or
// punctuation run: from 8 in `foo, bar` the stops are 5, 3 and 0.
qsizetype LineText::previousWord(qsizetype position) const
{
    qsizetype at = std::clamp<qsizetype>(position, 0, size());
    while (at > 0 && isBlank(text_.at(at - 1)))
        --at;
    if (at > 0 && atWordSeparator(text_.at(at - 1))) {
        while (at > 0 && atWordSeparator(text_.at(at - 1)))
            --at;
    } else {
        while (at > 0 && !isBlank(text_.at(at - 1)) && !atWordSeparator(text_.at(at - 1)))
            --at;
    }
    return graphemeBoundaryAtOrBefore(text_, at);
}

std::pair<qsizetype, qsizetype> LineText::wordAt(qsizetype position) const
{
    position = std::clamp<qsizetype>(position, 0, size());
    // Looking back from one further on makes a position at a word's start pick that word: in `foo
    // bar`, 4 gives the range 4 to 7, where looking back from 4 itself would give `foo`.
    const qsizetype start = previousWord(std::min(position + 1, size()));
    qsizetype end = nextWord(start);
    // The trim stops at the position. In `foo` with three blanks and `bar`, position 4 gives 0 to
    // 4, which keeps one blank.
    while (end > position && text_.at(end - 1).isSpace())
        --end;
    return {start, end};
}
