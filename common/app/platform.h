// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// What a platform lacks that the programs need before their form is created:
// nothing on the desktop (platform_desktop.cpp), where the system has the
// fonts and Qt's translations; in the browser (platform_web.cpp) the fonts
// built into the program and the desktop's default font.
#pragma once

void preparePlatform();
