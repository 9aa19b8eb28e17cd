// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "application.h"
#include "platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

// The application object must exist by now: its instance is dereferenced here and becomes the
// translator's parent.
void prepareApplication(const char *desktopFileName)
{
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopFileName));
    installToolkitTranslation(*QCoreApplication::instance());
    preparePlatform();
}

void showProgramWindow(QWidget &window)
{
    // Read before show(), which in the browser stretches the window over the whole page.
    const QSize size = window.size();
    window.show();
    windowShown(size);
}

bool installToolkitTranslation(QCoreApplication &application)
{
    // Owned by the application, since Qt keeps just a pointer to an installed translator and does
    // not delete it.
    auto *translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
