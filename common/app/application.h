// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// What starts either program's application, before its form is created.
#pragma once

class QCoreApplication;

// Names the program's desktop entry (its id, as the menu and the window system
// know it), lets the toolkit speak Chinese and prepares what the platform
// lacks (platform.h).
void prepareApplication(const char *desktopFileName);

// Loads Qt's own Simplified-Chinese texts (context menus of the text boxes,
// the message box button), so that the toolkit speaks the programs' language.
// False when the translation is not installed; the texts then stay English.
bool installToolkitTranslation(QCoreApplication &application);
