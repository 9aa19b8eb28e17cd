// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "platform.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <cstring>

// Qt in the browser has no system fonts: it brings DejaVu Sans, and the
// program brings the part of WenQuanYi Micro Hei that holds every character
// it can show (tools/web/font-subset), with which its window is drawn. The
// hanzi an engineer may type or paste besides, the rest of GB 2312's first
// level, come in a font of their own beside the program on the site, loaded
// once the window is up, so that the page need not wait for it. The default
// font is that of a Chinese Debian desktop: WenQuanYi Micro Hei at 9 points,
// for Latin letters too, and DejaVu Sans for what both lack. Qt's Chinese texts
// come from the program's resources, where its qt.conf points.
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
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("WenQuanYi Micro Hei GB2312"), QStringLiteral("DejaVu Sans")});
    QGuiApplication::setFont(font);
}

namespace {

// clang-format off
EM_JS(void, tellWindowShown, (int width, int height), {
    window.dispatchEvent(new CustomEvent("programwindow", {detail: {width: width, height: height}}));
});

// Where the page says the font of the typed hanzi is, in UTF-8.
EM_JS(int, typedFontAddressSize, (), {
    return lengthBytesUTF8(window.typedFont || "");
});
EM_JS(void, copyTypedFontAddress, (char *address, int room), {
    stringToUTF8(window.typedFont || "", address, room);
});
// clang-format on

// The font of the typed hanzi, from where the page says it is (its name holds
// its content). Boxes that show some already draw them anew. Without it, as
// when the site is missing it, such a hanzi shows as an empty box.
void loadTypedFont()
{
    QByteArray address(typedFontAddressSize(), '\0');
    if (address.isEmpty())
        return;
    copyTypedFontAddress(address.data(), static_cast<int>(address.size()) + 1);
    emscripten_fetch_attr_t request;
    emscripten_fetch_attr_init(&request);
    std::strcpy(request.requestMethod, "GET");
    request.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    request.onsuccess = [](emscripten_fetch_t *fetched) {
        QFontDatabase::addApplicationFontFromData(
            QByteArray(fetched->data, static_cast<qsizetype>(fetched->numBytes)));
        emscripten_fetch_close(fetched);
        for (QWidget *widget : QApplication::allWidgets())
            widget->update();
    };
    request.onerror = [](emscripten_fetch_t *fetched) { emscripten_fetch_close(fetched); };
    emscripten_fetch(&request, address.constData());
}

} // namespace

// The page fits its view to the window (a phone's screen shows it zoomed out),
// by the event "programwindow" with the window's size; then the typed hanzi's
// font comes.
void windowShown(QSize size)
{
    tellWindowShown(size.width(), size.height());
    loadTypedFont();
}
