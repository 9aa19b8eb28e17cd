// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "message.h"

#include "waiting.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace {

void showMessageBox(const QString &text, const QString &title, MessageIcon icon)
{
    QPointer<QWidget> focused = QApplication::focusWidget();
    QWidget *parent = focused ? focused->window() : QApplication::activeWindow();

    auto box = std::make_unique<QMessageBox>(
        icon == MessageIcon::information ? QMessageBox::Information : QMessageBox::NoIcon, title,
        text, QMessageBox::Ok, parent);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("确定"));

    // After the box closes no widget has the focus; the control that kept it
    // (a rejected input, the button that was pressed) gets it back.
    openDialog(std::move(box), [focused](int) {
        if (focused) {
            focused->activateWindow();
            focused->setFocus(Qt::OtherFocusReason);
        }
    });
}

MessagePresenter &presenter()
{
    static MessagePresenter current = showMessageBox;
    return current;
}

} // namespace

void showMessage(const QString &text, const QString &title, MessageIcon icon)
{
    presenter()(text, title, icon);
}

ScopedMessagePresenter::ScopedMessagePresenter(MessagePresenter replacement)
    : previous_(std::exchange(presenter(), std::move(replacement)))
{
}

ScopedMessagePresenter::~ScopedMessagePresenter()
{
    presenter() = std::move(previous_);
}
