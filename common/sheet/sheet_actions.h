// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The calculation sheet's two actions in a window: "复制计算书" (Ctrl+Shift+C)
// puts the sheet on the clipboard, as HTML (a table that keeps its layout when
// pasted into a word processor) and as plain text; "打印计算书…" (Ctrl+P)
// opens a print preview, from which the user prints it or, through the print
// dialog, saves it as a PDF; in the browser the browser's own clipboard and
// print dialog serve (sheet_output.h). Nothing is written anywhere else.
//
// Both are in the window's context menu, which a right click on a free place
// of the window or on a label opens, as do the Menu key and Shift+F10; the
// text boxes' and lists' own context menus list them after their standard
// entries. The print system is touched only when the preview opens.
#pragma once

#include "calculation_sheet.h"

#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QLineEdit;
class QMenu;
class QPrinter;
class QWidget;

class SheetActions : public QObject
{
public:
    // The sheet of this moment, or none when it cannot be made now (the
    // provider has told the user why).
    using Provider = std::function<std::optional<CalculationSheet>()>;

    SheetActions(QWidget *window, Provider provider);
    ~SheetActions() override;

    QAction *copyAction() const { return copy_; }
    QAction *printAction() const { return print_; }

    // Whether there is a sheet at all; without one both entries are disabled.
    void setAvailable(bool available);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copySheet();
    void printCurrentSheet();
    // The menu for a context-menu request at the widget: a box's own menu with
    // the two entries after its standard ones, or the window's; null where the
    // request passes on to the widget's container.
    QMenu *menuFor(QWidget *widget);

    QWidget *window_;
    Provider provider_;
    QAction *copy_;
    QAction *print_;
    ulong keyboardMenuTime_ = 0;
};

// Prints the sheet, A4, in the default font (the desktop's preview and a test's
// PDF).
void printSheet(const CalculationSheet &sheet, QPrinter *printer);
