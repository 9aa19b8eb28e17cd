// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "form.h"

#include <QApplication>
#include <QScreen>
#include <QShowEvent>

Form::Form(const WindowSettings &window, EndProgram endProgram)
    : endProgram_(std::move(endProgram))
{
    setObjectName(QString::fromUtf8(window.name));
    setWindowTitle(QString::fromUtf8(window.caption));
    setAttribute(Qt::WA_DeleteOnClose, false);

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    const QSize client(twips(window.clientWidth), twips(window.clientHeight));
    if (window.sizable) {
        setWindowFlags(flags | Qt::WindowMinimizeButtonHint);
        resize(client);
    } else {
        setWindowFlags(flags | Qt::MSWindowsFixedSizeDialogHint);
        setFixedSize(client);
        if (const QScreen *screen = QApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

void Form::createFocusRules(QVector<QWidget *> tabStops)
{
    focusRules_ = new FocusRules(this, std::move(tabStops));
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        // Show the focus mark from the start, not only after the first key.
        setAttribute(Qt::WA_KeyboardFocusChange);
        focusRules_->focusFirst();
    }
}

void quitApplication()
{
    QCoreApplication::exit(0);
}
