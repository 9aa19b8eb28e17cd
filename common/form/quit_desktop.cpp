// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "form.h"

#include <QCoreApplication>

void quitApplication()
{
    QCoreApplication::exit(0);
}
