// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "form.h"

#include <QApplication>

// In the browser the program's event loop is the page's and never returns:
// ending it breaks the program. Closing its windows ends it for the user; the
// page is told when the last one closes (platform_web.cpp).
void quitApplication()
{
    QApplication::closeAllWindows();
}
