// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// How a menu or a message box waits for the user. On the desktop each runs its
// own event loop until it closes, and the caller goes on after that
// (waiting_desktop.cpp). In the browser no event loop can wait inside another,
// the program's own being the page's: each opens and returns at once, and what
// is to follow its closing runs when it closes (waiting_web.cpp). Either way a
// message box takes every key and click until it closes.
#pragma once

#include <QPoint>

#include <functional>
#include <memory>

class QMenu;
class QMessageBox;

// Opens the menu at the place, for a pick or until it is dismissed.
void openMenu(std::unique_ptr<QMenu> menu, QPoint globalPos);

// Opens the box, modal; `closed` runs once it has closed.
void openMessageBox(std::unique_ptr<QMessageBox> box, std::function<void()> closed);
