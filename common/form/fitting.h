// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Texts shown whole. A caption or a result wider than the room its control
// gives it is drawn in the control's font narrowed just enough to fit: the
// largest whole stretch (QFont::setStretch) from 100 down to 70 at which its
// width, measured with QFontMetricsF of that very font, fits the room. Qt
// synthesises a stretch or takes a real condensed face where one is installed,
// so a width is always measured, never assumed; it need not even shrink
// steadily with the stretch (DejaVu Sans Condensed, taken from 92 down, is
// wider than the regular face synthesised to the same stretch).
#pragma once

#include <QFont>
#include <QString>

class QWidget;

inline constexpr int narrowestStretch = 70;

// The largest stretch from 100 down to 70 at which the text in `font` is at
// most `room` pixels wide; 0 when it is wider even at 70. The measuring starts
// two above the stretch at which the natural width would shrink into the room
// in proportion: a synthesised stretch narrows in proportion, and a condensed
// face is no narrower than its stretch, so none above fits, and each stretch
// tried loads a font engine, which start-up feels.
int fittingStretch(const QFont &font, const QString &text, qreal room);

// The width of the text in the font at the stretch.
qreal widthAt(const QFont &font, int stretch, const QString &text);

// Gives the control the font in which the text fits the room: its own natural
// font (it keeps no font of its own) where the text fits as it is or fits no
// stretch at all, else that font narrowed. True when the text fits.
bool fitControlFont(QWidget *control, const QString &text, qreal room);
