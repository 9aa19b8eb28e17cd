// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The baseline window of a program's start-up: bench_plain_window found, or
// bench_plain_window Kelvane.
#include "form1_window.h"
#include "found_window.h"
#include "plain_window.h"

#include <QApplication>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool kelvane = argc > 1 && std::strcmp(argv[1], "Kelvane") == 0;
    QWidget window;
    buildPlainWindow(window, kelvane ? form1Window : foundWindow,
                     kelvane ? specsOf(form1Controls()) : specsOf(foundControls()));
    window.show();
    return QApplication::exec();
}
