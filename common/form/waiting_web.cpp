// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "waiting.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>

// Each deletes itself once it has closed.

// The menu opens once the event that asked for it has been handled: after a
// mouse press that no control took (a right click on a label), Qt in the
// browser closes every menu then open.
void openMenu(std::unique_ptr<QMenu> menu, QPoint globalPos)
{
    QMenu *open = menu.release();
    open->setAttribute(Qt::WA_DeleteOnClose);
    QTimer::singleShot(0, open, [open, globalPos] { open->popup(globalPos); });
}

void openDialog(std::unique_ptr<QDialog> dialog, std::function<void(int result)> closed)
{
    QDialog *open = dialog.release();
    open->setAttribute(Qt::WA_DeleteOnClose);
    open->setWindowModality(Qt::ApplicationModal);
    // No window system gives the window under the dialog its keys again when
    // the dialog closes: the widget that had the focus gets it back.
    QObject::connect(open, &QDialog::finished, open,
                     [closed = std::move(closed),
                      focused = QPointer<QWidget>(QApplication::focusWidget())](int result) {
                         closed(result);
                         if (focused) {
                             focused->activateWindow();
                             focused->setFocus(Qt::OtherFocusReason);
                         }
                     });
    open->show();
    // Over the middle of the program's controls, which Qt shows at the top left
    // of a window as large as the page, rather than of the page, which may be
    // far larger (a phone's, zoomed out to the window's width, is twice as
    // tall as the controls).
    if (const QWidget *parent = open->parentWidget()) {
        const QWidget *window = parent->window();
        QRect frame = open->frameGeometry();
        frame.moveCenter(window->mapToGlobal(window->childrenRect().center()));
        if (const QScreen *screen = parent->screen()) {
            const QRect room = screen->availableGeometry();
            frame.moveLeft(
                std::max(room.left(), std::min(frame.left(), room.right() - frame.width())));
            frame.moveTop(
                std::max(room.top(), std::min(frame.top(), room.bottom() - frame.height())));
        }
        open->move(frame.topLeft());
    }
}
