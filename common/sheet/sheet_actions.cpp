// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "sheet_actions.h"

#include "sheet_info_dialog.h"

#include <QAction>
#include <QWidget>

SheetActions::SheetActions(QWidget *window, Provider provider)
    : QObject(window)
    , window_(window)
    , provider_(std::move(provider))
    , copy_(new QAction(QString::fromUtf8("复制计算书"), window))
    , print_(new QAction(QString::fromUtf8("打印计算书…"), window))
    , info_(new QAction(QString::fromUtf8("计算书信息…"), window))
    , printing_(std::make_unique<SheetPrinting>(
          window, [this](QWidget *parent) { return editTitleBlock(parent); }))
{
    copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    for (QAction *action : {copy_, print_, info_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    connect(copy_, &QAction::triggered, this, &SheetActions::copySheet);
    connect(print_, &QAction::triggered, this, &SheetActions::printCurrentSheet);
    connect(info_, &QAction::triggered, this, [this] { editTitleBlock(window_); });
}

SheetActions::~SheetActions() = default;

void SheetActions::setAvailable(bool available)
{
    copy_->setEnabled(available);
    print_->setEnabled(available);
}

std::optional<CalculationSheet> SheetActions::currentSheet() const
{
    std::optional<CalculationSheet> sheet = provider_();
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

std::optional<SheetTitleBlock> SheetActions::editTitleBlock(QWidget *parent)
{
    SheetInfoDialog dialog(titleBlock_, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    titleBlock_ = dialog.titleBlock();
    return titleBlock_;
}
