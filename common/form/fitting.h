// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Texts shown whole. A caption or a text wider than the room its control
// gives it is drawn in the control's font narrowed just enough to fit: the
// largest whole stretch (QFont::setStretch) from 100 down to 70 at which its
// width, measured with QFontMetricsF of that very font, fits the room. Qt
// synthesises a stretch or takes a real condensed face where one is installed,
// so a width is always measured, never assumed; it need not even shrink
// steadily with the stretch (DejaVu Sans Condensed, taken from 92 down, is
// wider than the regular face synthesised to the same stretch). A text too wide
// even at 70 is drawn at 70 from its start and cut with an ellipsis, so that a
// part of a number never passes for the whole.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

inline constexpr int narrowestStretch = 70;

// How many characters the form layer has given Qt to measure or lay out so
// far, in the fitting here and in the edit fields: the work of showing texts,
// which is to stay within what can show however long a text is.
qsizetype textWorkDone();
void countTextWork(qsizetype characters);

// The largest stretch from 100 down to 70 at which the text in `font` is at
// most `room` pixels wide; 0 when it is wider even at 70. The measuring starts
// two above the stretch at which the natural width would shrink into the room
// in proportion: a synthesised stretch narrows in proportion, and a condensed
// face is no narrower than its stretch, so none above fits, and each stretch
// tried loads a font engine, which start-up feels.
int fittingStretch(const QFont &font, const QString &text, qreal room);

// The width of the text in the font at the stretch.
qreal widthAt(const QFont &font, int stretch, const QString &text);

// The font's size, in its own unit (points, or pixels for a font sized in
// pixels), at which the text's ink is at most `height` pixels high: the natural
// size where it is, else the largest quarter step below it that is, down to 70
// percent of the natural size (the smallest, where none is). A line lower than
// the font's ink (the credit line of found, 12 pixels high, against the 14 of
// Noto Sans CJK's ideographs at 9 points) shows its text whole that way.
// Measured in device pixels, `ratio` to a pixel of `height`.
qreal inkFittingSize(const QFont &font, const QString &text, qreal height, qreal ratio = 1);

// How a control shows its text: the stretch of its font, and whether the text
// shows whole; one that does not is drawn at the narrowest stretch and cut.
// `size` is the font's size where the text's ink needs a smaller one than the
// natural font's, else 0.
struct TextFit {
    int stretch = 100;
    bool whole = true;
    qreal size = 0;
};

// The text as a control draws it in the room: the whole text where it fits,
// else its start and an ellipsis, together no wider than the room.
QString shownText(const QFont &font, const QString &text, qreal room);

// Keeps a control's font fitted to its text. Without the focus the control
// shows its text in its natural font (it keeps no font of its own) where the
// text fits as it is, narrowed where that fits, and at the narrowest stretch,
// cut, where nothing fits; with an ink height (`inkRoom`, 0 for none) the font
// is first made smaller where the text's ink is taller than that. With the
// focus it is an ordinary edit field in its natural font. The outcome is measured again whenever anything that decides
// it differs from the last time: the text, the room, the natural font, the
// focus, or the font the control holds now (a control may ask again while the
// font it is given is being set: it gets the fit being applied).
class FontFitting
{
public:
    TextFit apply(QWidget *control, const QString &text, qreal room, bool focused = false,
                  qreal inkRoom = 0);
    const TextFit &fit() const { return fit_; }

private:
    bool fitted_ = false;
    bool applying_ = false;
    QString text_;
    qreal room_ = 0;
    qreal inkRoom_ = 0;
    qreal ratio_ = 1;
    QFont natural_;
    bool focused_ = false;
    QFont held_;
    TextFit fit_;
};
