// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "waiting.h"

#include <QDialog>
#include <QMenu>

void openMenu(std::unique_ptr<QMenu> menu, QPoint globalPos)
{
    menu->exec(globalPos);
}

void openDialog(std::unique_ptr<QDialog> dialog, std::function<void(int result)> closed)
{
    closed(dialog->exec());
}
