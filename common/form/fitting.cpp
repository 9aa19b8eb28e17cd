// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "fitting.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

qsizetype textWork = 0;

} // namespace

qsizetype textWorkDone()
{
    return textWork;
}

void countTextWork(qsizetype characters)
{
    textWork += characters;
}

qreal widthAt(const QFont &font, int stretch, const QString &text)
{
    QFont narrowed = font;
    narrowed.setStretch(stretch);
    countTextWork(text.size());
    return QFontMetricsF(narrowed).horizontalAdvance(text);
}

namespace {

// The start of a text that decides how it shows in a room: all of a short
// text; of a long one (a pasted megabyte), a start that is wider than twice
// the room even at the narrowest stretch, for nothing after it can show.
// Measuring all of such a text would lay out every character of it, for each
// stretch tried and for each paint; its start is found in a few measurements.
QString decidingStart(const QFont &font, const QString &text, qreal room)
{
    for (qsizetype length = 256; length < text.size(); length *= 4) {
        // A pair of surrogates stays whole.
        const QString start
            = text.left(text.at(length - 1).isHighSurrogate() ? length + 1 : length);
        if (widthAt(font, narrowestStretch, start) > 2 * room)
            return start;
    }
    return text;
}

} // namespace

int fittingStretch(const QFont &font, const QString &whole, qreal room)
{
    const QString text = decidingStart(font, whole, room);
    countTextWork(text.size());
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

namespace {

bool sizedInPixels(const QFont &font)
{
    return font.pointSizeF() <= 0;
}

QFont ofSize(const QFont &font, qreal size)
{
    QFont sized = font;
    if (sizedInPixels(font))
        sized.setPixelSize(int(size));
    else
        sized.setPointSizeF(size);
    return sized;
}

} // namespace

qreal inkFittingSize(const QFont &font, const QString &text, qreal height, qreal ratio)
{
    const qreal natural = sizedInPixels(font) ? font.pixelSize() : font.pointSizeF();
    const qreal step = sizedInPixels(font) ? 1 : 0.25;
    // Measured as drawn: in device pixels, by the font at the ratio's size.
    const auto inkFits = [&](qreal size) {
        const QFont drawn = ofSize(font, size * ratio);
        countTextWork(text.size());
        return QFontMetricsF(drawn).tightBoundingRect(text).height() <= height * ratio;
    };
    if (text.isEmpty() || inkFits(natural))
        return natural;
    qreal size = std::ceil(natural / step) * step - step;
    for (; size > 0.7 * natural; size -= step) {
        if (inkFits(size))
            return size;
    }
    return size + step;
}

QString shownText(const QFont &font, const QString &whole, qreal room)
{
    const QString text = decidingStart(font, whole, room);
    const QFontMetricsF metrics(font);
    countTextWork(text.size());
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    countTextWork(text.size());
    return metrics.elidedText(text, Qt::ElideRight, room);
}

TextFit FontFitting::apply(QWidget *control, const QString &text, qreal room, bool focused,
                           qreal inkRoom)
{
    const QFont natural = QApplication::font(control);
    if (applying_)
        return fit_;
    const qreal ratio = control->devicePixelRatioF();
    if (fitted_ && text == text_ && room == room_ && inkRoom == inkRoom_ && ratio == ratio_
        && natural == natural_ && focused == focused_ && control->font() == held_)
        return fit_;
    TextFit fit;
    QFont sized = natural;
    if (!focused) {
        if (inkRoom > 0) {
            // Only the start that can show has ink to fit.
            const qreal size
                = inkFittingSize(natural, decidingStart(natural, text, room), inkRoom, ratio);
            if (size != (sizedInPixels(natural) ? natural.pixelSize() : natural.pointSizeF())) {
                fit.size = size;
                sized = ofSize(natural, size);
            }
        }
        const int stretch = fittingStretch(sized, text, room);
        fit.stretch = stretch > 0 ? stretch : narrowestStretch;
        fit.whole = stretch > 0;
    }
    // A font of which only the stretch (and the size) is set keeps everything
    // else of the control's natural font; a font of which nothing is set gives
    // it back.
    QFont font;
    if (fit.stretch < 100)
        font.setStretch(fit.stretch);
    if (fit.size > 0 && sizedInPixels(natural))
        font.setPixelSize(int(fit.size));
    else if (fit.size > 0)
        font.setPointSizeF(fit.size);
    fitted_ = true;
    text_ = text;
    room_ = room;
    inkRoom_ = inkRoom;
    ratio_ = ratio;
    natural_ = natural;
    focused_ = focused;
    fit_ = fit;
    applying_ = true;
    control->setFont(font);
    applying_ = false;
    held_ = control->font();
    return fit_;
}
