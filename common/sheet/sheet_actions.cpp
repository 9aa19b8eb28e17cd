// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "sheet_actions.h"

#include "sheet_info_dialog.h"
#include "waiting.h"

#include <QAction>
#include <QWidget>

// Gives a window the three sheet actions and holds the title block they share. Copying and
// printing both ask the provider for a fresh sheet through currentSheet(), which puts titleBlock_
// on it; nothing happens when the provider returns none. Both ways into the dialog, the action
// here and the print preview's callback, end in editTitleBlock(), so an accepted block reaches
// later copies and prints alike.
SheetActions::SheetActions(QWidget *window, Provider provider)
    : QObject(window)
    , window_(window)
    , provider_(std::move(provider))
    , copy_(new QAction(QString::fromUtf8("复制计算书"), window))
    , print_(new QAction(QString::fromUtf8("打印计算书…"), window))
    , info_(new QAction(QString::fromUtf8("计算书信息…"), window))
    , printing_(std::make_unique<SheetPrinting>(
          window, [this](QWidget *parent, std::function<void(const SheetTitleBlock &)> accepted) {
              editTitleBlock(parent, std::move(accepted));
          }))
{
    copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    for (QAction *action : {copy_, print_, info_}) {
        // A shortcut fires only once its action belongs to a widget, so addAction() below is
        // needed as well as the key.
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    connect(copy_, &QAction::triggered, this, &SheetActions::copySheet);
    connect(print_, &QAction::triggered, this, &SheetActions::printCurrentSheet);
    connect(info_, &QAction::triggered, this, [this] { editTitleBlock(window_); });
}

SheetActions::~SheetActions() = default;

// The title block's action stays enabled, since it needs no sheet.
void SheetActions::setAvailable(bool available)
{
    copy_->setEnabled(available);
    print_->setEnabled(available);
}

std::optional<CalculationSheet> SheetActions::currentSheet() const
{
    std::optional<CalculationSheet> sheet = provider_();
    // Replaces whatever title block the provider filled in.
    if (sheet)
        sheet->titleBlock = titleBlock_;
    return sheet;
}

void SheetActions::copySheet()
{
    if (const std::optional<CalculationSheet> sheet = currentSheet())
        copySheetToClipboard(*sheet);
}

void SheetActions::printCurrentSheet()
{
    if (const std::optional<CalculationSheet> sheet = currentSheet())
        printing_->print(*sheet);
}

void SheetActions::editTitleBlock(QWidget *parent,
                                  std::function<void(const SheetTitleBlock &block)> accepted)
{
    auto dialog = std::make_unique<SheetInfoDialog>(titleBlock_, parent);
    // Taken before the move empties `dialog`; the callback reads the fields through it, so the
    // dialog must still exist when the callback runs.
    const SheetInfoDialog *shown = dialog.get();
    openDialog(std::move(dialog), [this, shown, accepted = std::move(accepted)](int result) {
        if (result != QDialog::Accepted)
            return;
        titleBlock_ = shown->titleBlock();
        if (accepted)
            accepted(titleBlock_);
    });
}
