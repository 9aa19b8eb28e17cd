// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "form.h"

#include "controls.h"
#include "waiting.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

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
    // The window's handle exists from the first show on; installing again is
    // no second filter.
    windowHandle()->installEventFilter(this);
    if (!shownBefore_) {
        shownBefore_ = true;
        // Show the focus mark from the start, not only after the first key.
        setAttribute(Qt::WA_KeyboardFocusChange);
        focusRules_->focusFirst();
    }
}

#ifndef Q_OS_WASM
namespace {

// The states in which a window fills more than its own size.
constexpr Qt::WindowStates filling = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace
#endif

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // In the browser there is no window manager: Qt lays the window out on
    // the page's canvas (at its top left, filling it), and that stays.
#ifndef Q_OS_WASM
    if (event->type() != QEvent::WindowStateChange || !(windowState() & filling))
        return;
    // Once the change is done: the window manager sees the window's answer
    // after its own request.
    QMetaObject::invokeMethod(
        this, [this] { setWindowState(windowState() & ~filling); }, Qt::QueuedConnection);
#endif
}

bool Form::focusNextPrevChild(bool next)
{
    focusRules_->focusNext(next);
    return true;
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // The keys a control left to its window. The arrow keys move round a group
    // of options.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    auto *option = qobject_cast<OptionButton *>(focusWidget());
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (option && plain) {
            focusRules_->moveInGroup(option,
                                     event->key() == Qt::Key_Down || event->key() == Qt::Key_Right);
            return;
        }
        break;
    case Qt::Key_Menu:
    case Qt::Key_F10: {
        // The Menu key asks for the context menu; so does Shift+F10. Some
        // window systems (Windows among them) ask for the menu themselves on
        // this key, with a context-menu request to the window that carries the
        // key's timestamp, and still deliver the key press; eventFilter notes
        // that timestamp. A key press with the same timestamp has been
        // answered, and opening the menu again would open a second one.
        const Qt::KeyboardModifiers asking
            = event->key() == Qt::Key_Menu ? Qt::NoModifier : Qt::ShiftModifier;
        if (event->modifiers() != asking)
            break;
        if (keyboardMenuTime_ == 0 || event->timestamp() != keyboardMenuTime_) {
            QWidget *widget = focusWidget() ? focusWidget() : this;
            const QPoint centre = widget->rect().center();
            QContextMenuEvent request(QContextMenuEvent::Keyboard, centre,
                                      widget->mapToGlobal(centre));
            QApplication::sendEvent(widget, &request);
        }
        return;
    }
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void Form::contextMenuEvent(QContextMenuEvent *event)
{
    if (actions().isEmpty()) {
        event->ignore();
        return;
    }
    auto menu = std::make_unique<QMenu>(this);
    menu->addActions(actions());
    openMenu(std::move(menu), event->globalPos());
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != windowHandle())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return !focusRules_->mayPressAt(static_cast<QMouseEvent *>(event)->position().toPoint());
    case QEvent::ContextMenu:
        if (const auto *request = static_cast<QContextMenuEvent *>(event);
            request->reason() == QContextMenuEvent::Keyboard)
            keyboardMenuTime_ = request->timestamp();
        return false;
    default:
        return false;
    }
}
