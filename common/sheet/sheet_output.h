// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Where a calculation sheet goes when the user copies or prints it, the one
// part of the sheet's actions that differs between the desktop and the
// browser: sheet_output_desktop.cpp puts it on the system's clipboard and opens
// Qt's print preview; sheet_output_web.cpp puts it on the browser's clipboard
// and opens it as a page of its own with the browser's print dialog.
#pragma once

#include "calculation_sheet.h"

class QWidget;

// The sheet on the clipboard, as HTML and as plain text.
void copySheetToClipboard(const CalculationSheet &sheet);

// The sheet printed, or saved as a PDF, as the user chooses, over the window.
void printSheetInteractively(const CalculationSheet &sheet, QWidget *window);
