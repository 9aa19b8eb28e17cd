// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "platform.h"

#include <emscripten.h>

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSize>
#include <QStringList>

// Qt in the browser has no system fonts: it brings DejaVu Sans, and the
// program brings the part of WenQuanYi Micro Hei that holds every Chinese
// character it can show or an engineer may type (tools/web/font-subset). The
// default font is that of a Chinese Debian desktop: WenQuanYi Micro Hei at 9
// points, for Latin letters too, and DejaVu Sans for what it lacks. Qt's
// Chinese texts come from the program's resources, where its qt.conf points.
//
// The program's event loop is the page's and cannot end; when the last window
// closes (退出, 返回), the program stays loaded and the page says that it has
// ended, by the event "programended".
void preparePlatform()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed,
                     [] { EM_ASM(window.dispatchEvent(new Event("programended"))); });
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/wqy-microhei-subset.ttf"));
    QFont font(QStringLiteral("WenQuanYi Micro Hei"), 9);
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("DejaVu Sans")});
    QGuiApplication::setFont(font);
}

namespace {

// clang-format off
EM_JS(void, tellWindowShown, (int width, int height), {
    window.dispatchEvent(new CustomEvent("programwindow", {detail: {width: width, height: height}}));
});
// clang-format on

} // namespace

// The page fits its view to the window (a phone's screen shows it zoomed out),
// by the event "programwindow" with the window's size.
void windowShown(QSize size)
{
    tellWindowShown(size.width(), size.height());
}
