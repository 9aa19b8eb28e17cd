// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "fitting.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <cmath>

qreal widthAt(const QFont &font, int stretch, const QString &text)
{
    QFont narrowed = font;
    narrowed.setStretch(stretch);
    return QFontMetricsF(narrowed).horizontalAdvance(text);
}

int fittingStretch(const QFont &font, const QString &text, qreal room)
{
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural <= room)
        return 100;
    // A stretch Qt synthesises narrows the text in proportion, and a condensed
    // face it takes instead is no narrower than the stretch it stands for; so
    // no stretch fits much above the one at which the natural width would
    // shrink into the room, and the measuring starts just above it (every
    // stretch it tries is measured, each font engine loaded for it costs).
    const int proportional = int(std::floor(100 * room / natural));
    for (int stretch = std::min(99, proportional + 2); stretch >= narrowestStretch; --stretch) {
        if (widthAt(font, stretch, text) <= room)
            return stretch;
    }
    return 0;
}

QString shownText(const QFont &font, const QString &text, qreal room)
{
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, room);
}

TextFit FontFitting::apply(QWidget *control, const QString &text, qreal room, bool focused)
{
    const QFont natural = QApplication::font(control);
    if (applying_)
        return fit_;
    if (fitted_ && text == text_ && room == room_ && natural == natural_ && focused == focused_
        && control->font() == held_)
        return fit_;
    TextFit fit;
    if (!focused) {
        const int stretch = fittingStretch(natural, text, room);
        fit = {stretch > 0 ? stretch : narrowestStretch, stretch > 0};
    }
    // A font of which only the stretch is set keeps everything else of the
    // control's natural font; a font of which nothing is set gives it back.
    QFont font;
    if (fit.stretch < 100)
        font.setStretch(fit.stretch);
    fitted_ = true;
    text_ = text;
    room_ = room;
    natural_ = natural;
    focused_ = focused;
    fit_ = fit;
    applying_ = true;
    control->setFont(font);
    applying_ = false;
    held_ = control->font();
    return fit_;
}
