// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "application.h"
#include "found_form.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication("invalid.bearvane.found");
    FoundForm form;
    showProgramWindow(form);
    return QApplication::exec();
}
