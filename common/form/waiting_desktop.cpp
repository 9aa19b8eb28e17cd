// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "waiting.h"

#include <QMenu>
#include <QMessageBox>

void openMenu(std::unique_ptr<QMenu> menu, QPoint globalPos)
{
    menu->exec(globalPos);
}

void openMessageBox(std::unique_ptr<QMessageBox> box, std::function<void()> closed)
{
    box->exec();
    closed();
}
