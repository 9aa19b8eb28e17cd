// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "application.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication("invalid.bearvane.kelvane");
    Form1 form;
    showProgramWindow(form);
    return QApplication::exec();
}
