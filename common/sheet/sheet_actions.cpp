// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "sheet_actions.h"

#include <QAction>
#include <QWidget>

SheetActions::SheetActions(QWidget *window, Provider provider)
    : QObject(window)
    , window_(window)
    , provider_(std::move(provider))
    , copy_(new QAction(QString::fromUtf8("复制计算书"), window))
    , print_(new QAction(QString::fromUtf8("打印计算书…"), window))
    , printing_(std::make_unique<SheetPrinting>(window))
{
    copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    for (QAction *action : {copy_, print_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    connect(copy_, &QAction::triggered, this, &SheetActions::copySheet);
    connect(print_, &QAction::triggered, this, &SheetActions::printCurrentSheet);
}

SheetActions::~SheetActions() = default;

void SheetActions::setAvailable(bool available)
{
    copy_->setEnabled(available);
    print_->setEnabled(available);
}

void SheetActions::copySheet()
{
    if (const std::optional<CalculationSheet> sheet = provider_())
        copySheetToClipboard(*sheet);
}

void SheetActions::printCurrentSheet()
{
    if (const std::optional<CalculationSheet> sheet = provider_())
        printing_->print(*sheet);
}
