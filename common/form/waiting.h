// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// How a menu or a dialog waits for the user. On the desktop each runs its own
// event loop until it closes, and the caller goes on after that
// (waiting_desktop.cpp). In the browser no event loop can wait inside another,
// the program's own being the page's: each opens and returns at once, and
// what is to follow its closing runs when it closes (waiting_web.cpp). Either
// way a dialog takes every key and click until it closes.
#pragma once

#include <QPoint>

#include <functional>
#include <memory>

class QDialog;
class QMenu;

// Opens the menu at the place, for a pick or until it is dismissed.
void openMenu(std::unique_ptr<QMenu> menu, QPoint globalPos);

// Opens the dialog, modal; `closed` runs with its result once it has closed,
// while the dialog is still there to be read.
void openDialog(std::unique_ptr<QDialog> dialog, std::function<void(int result)> closed);
