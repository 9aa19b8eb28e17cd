// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "platform.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

// Qt in the browser has no system fonts: it brings DejaVu Sans, and the
// program brings the part of WenQuanYi Micro Hei that holds every Chinese
// character it can show or an engineer may type (tools/web/font-subset). The
// default font is that of a Chinese Debian desktop: WenQuanYi Micro Hei at 9
// points, for Latin letters too, and DejaVu Sans for what it lacks. Qt's
// Chinese texts come from the program's resources, where its qt.conf points.
void preparePlatform()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/wqy-microhei-subset.ttf"));
    QFont font(QStringLiteral("WenQuanYi Micro Hei"), 9);
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("DejaVu Sans")});
    QGuiApplication::setFont(font);
}
