// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "fitting.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char *fittedProperty = "fittedTo";
constexpr const char *fitsProperty = "fits";

} // namespace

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

bool fitControlFont(QWidget *control, const QString &text, qreal room)
{
    // A control asked again with what it was last fitted to keeps its font.
    const QString key = text + QLatin1Char('\n') + QString::number(room);
    if (control->property(fittedProperty).toString() == key)
        return control->property(fitsProperty).toBool();
    // A font of which only the stretch is set keeps everything else of the
    // control's natural font; a font of which nothing is set gives it back.
    const int stretch = fittingStretch(QApplication::font(control), text, room);
    QFont font;
    if (stretch > 0 && stretch < 100)
        font.setStretch(stretch);
    control->setFont(font);
    control->setProperty(fittedProperty, key);
    control->setProperty(fitsProperty, stretch > 0);
    return stretch > 0;
}
