#include "fitting.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QWidget>

qreal widthAt(const QFont &font, int stretch, const QString &text)
{
    QFont narrowed = font;
    narrowed.setStretch(stretch);
    return QFontMetricsF(narrowed).horizontalAdvance(text);
}

int fittingStretch(const QFont &font, const QString &text, qreal room)
{
    if (QFontMetricsF(font).horizontalAdvance(text) <= room)
        return 100;
    for (int stretch = 99; stretch >= narrowestStretch; --stretch) {
        if (widthAt(font, stretch, text) <= room)
            return stretch;
    }
    return 0;
}

bool fitControlFont(QWidget *control, const QString &text, qreal room)
{
    // A font of which only the stretch is set keeps everything else of the
    // control's natural font; a font of which nothing is set gives it back.
    const int stretch = fittingStretch(QApplication::font(control), text, room);
    QFont font;
    if (stretch > 0 && stretch < 100)
        font.setStretch(stretch);
    control->setFont(font);
    return stretch > 0;
}
