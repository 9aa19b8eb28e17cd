// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Where a calculation sheet goes when the user copies or prints it, the one
// part of the sheet's actions that differs between the desktop and the
// browser: sheet_output_desktop.cpp puts it on the system's clipboard and
// shows Qt's print preview; sheet_output_web.cpp puts it on the browser's
// clipboard and opens it as a page of its own with the browser's print dialog.
#pragma once

#include "calculation_sheet.h"

#include <functional>
#include <memory>

class QWidget;

// The sheet on the clipboard, as HTML and as plain text.
void copySheetToClipboard(const CalculationSheet &sheet);

// The printing of a window's sheets, printed or saved as a PDF as the user
// chooses. On the desktop the print system is touched only when the preview
// first opens; the window keeps that one preview and shows it again, with the
// sheet of the moment: a new preview each time would leave its toolbar's icons
// behind in Qt's pixmap cache. The preview's tool bar has "计算书信息…", which
// opens the title block's dialog (the editor's) over the preview and shows the
// sheet again with the block the user accepted.
class SheetPrinting
{
public:
    // Opens the title block's dialog over `parent`; `accepted` runs with the
    // block once the user has accepted it (waiting.h).
    using TitleBlockEditor = std::function<void(
        QWidget *parent, std::function<void(const SheetTitleBlock &block)> accepted)>;

    SheetPrinting(QWidget *window, TitleBlockEditor editor);
    ~SheetPrinting();
    SheetPrinting(const SheetPrinting &) = delete;
    SheetPrinting &operator=(const SheetPrinting &) = delete;

    void print(const CalculationSheet &sheet);

private:
    struct State; // the platform's
    std::unique_ptr<State> state_;
};
