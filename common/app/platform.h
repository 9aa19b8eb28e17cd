// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// What a platform lacks that the programs need before their form is created:
// nothing on the desktop (platform_desktop.cpp), where the system has the
// fonts and Qt's translations; in the browser (platform_web.cpp) the fonts
// built into the program and the desktop's default font.
#pragma once

class QSize;

void preparePlatform();

// Called once the program's window is shown, with the size it was given: on
// the desktop nothing; in the browser, where Qt shows the window over the
// whole page with its controls at the top left, the page learns that size.
void windowShown(QSize size);
