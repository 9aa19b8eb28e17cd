// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// What starts either program's application, before its form is created.
#pragma once

class QCoreApplication;
class QWidget;

// Names the program's desktop entry (its id, as the menu and the window system
// know it), lets the toolkit speak Chinese and prepares what the platform
// lacks (platform.h).
void prepareApplication(const char *desktopFileName);

// Shows the program's window; in the browser the page then fits its view to
// the window's size, so that a phone's narrow screen shows the whole window.
void showProgramWindow(QWidget &window);

// Loads Qt's own Simplified-Chinese texts (context menus of the text boxes,
// the message box button), so that the toolkit speaks the programs' language.
// False when the translation is not installed; the texts then stay English.
bool installToolkitTranslation(QCoreApplication &application);
