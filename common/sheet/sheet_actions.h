// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The calculation sheet's actions in a window: "复制计算书" (Ctrl+Shift+C)
// puts the sheet on the clipboard, as HTML (a table that keeps its layout when
// pasted into a word processor) and as plain text; "打印计算书…" (Ctrl+P)
// opens a print preview, from which the user prints it or, through the print
// dialog, saves it as a PDF; in the browser the browser's own clipboard and
// print dialog serve (sheet_output.h). "计算书信息…" opens the dialog of the
// sheet's title block (also on the print preview's tool bar): what the user
// types there goes into every sheet the window makes after it, for the life
// of the window. Nothing is written anywhere else.
//
// All three are actions of the window, and so in its context menu and after
// the standard entries of the boxes' own menus (Form).
#pragma once

#include "calculation_sheet.h"
#include "sheet_output.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QWidget;

class SheetActions : public QObject
{
    Q_OBJECT

public:
    // The sheet of this moment, or none when it cannot be made now (the
    // provider has told the user why).
    using Provider = std::function<std::optional<CalculationSheet>()>;

    SheetActions(QWidget *window, Provider provider);
    ~SheetActions() override;

    QAction *copyAction() const { return copy_; }
    QAction *printAction() const { return print_; }
    QAction *infoAction() const { return info_; }

    // Whether there is a sheet at all; without one the copy and print entries
    // are disabled.
    void setAvailable(bool available);

    const SheetTitleBlock &titleBlock() const { return titleBlock_; }

private:
    std::optional<CalculationSheet> currentSheet() const;
    void copySheet();
    void printCurrentSheet();
    // The title block dialog over `parent`; once the user has accepted it, the
    // block as the user left it is the window's, and goes to `accepted`.
    void editTitleBlock(QWidget *parent,
                        std::function<void(const SheetTitleBlock &block)> accepted = {});

    QWidget *window_;
    Provider provider_;
    QAction *copy_;
    QAction *print_;
    QAction *info_;
    SheetTitleBlock titleBlock_;
    std::unique_ptr<SheetPrinting> printing_;
};
