// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// A user who does anything at all to a window, chosen by a seeded generator:
// the events of the soak tests of both programs. Each event is one user action:
// a random text typed into the focused control (list entries, numbers, locale
// forms, garbage, numbers beyond the double range), or the same composed through
// an input method (a preedit, then its commit, at once or as the focus leaves),
// Tab or Shift+Tab, another key, a click or double click anywhere on any control
// through the window, a pick from a list by mouse or by keyboard, a context menu
// (a right click, the Menu key, Shift+F10), the calculation sheet copied
// (Ctrl+Shift+C) or its print preview opened (Ctrl+P). A list left open is
// finished with a click on an entry, Down and Enter, or Escape, within the same
// event; so is whatever opens in its own event loop: a context menu gets an
// entry or Escape, a print preview is closed, a message box is read and closed
// by Enter, Space, Escape or a click on its button.
#pragma once

#include "controls.h"
#include "form_driver.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <utility>

// A control's name, or for a part of one (the list of a combo box) its class
// and the control it belongs to.
inline QString nameOf(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    return QLatin1String(widget->metaObject()->className()) + QStringLiteral(" in ")
        + nameOf(widget->parentWidget());
}

// One user action and how it was done.
struct UserEvent {
    QString what;
    // The control the user's keys or edits went to: the focused one for keys,
    // the one a composition was open in, the box whose context menu edited it.
    // Null when the event edited nothing by hand (a click, a pick from a list).
    QWidget *keysTo = nullptr;
    bool tab = false; // Tab or Shift+Tab
    // The control the event went to: the one under the pointer for a click or
    // a right click through the window (a box that lies over a label, not the
    // label), the focused one for keys and compositions; the window where no
    // control is.
    QWidget *receiver = nullptr;
};

class RandomUser : public QObject
{
public:
    // The user of `form`, whose choices come from `random`: the same generator
    // gives the same events. The user comes back to the favourite controls (a
    // Run button, a list) more often than to others.
    RandomUser(QWidget *form, const QRandomGenerator &random, QList<QWidget *> favourites = {})
        : form_(form)
        , random_(random)
        , favourites_(std::move(favourites))
    {
        QCoreApplication::instance()->installEventFilter(this);
        // What opens in an event loop of its own is met from this timer, which
        // fires inside that loop.
        watcher_.setInterval(5);
        connect(&watcher_, &QTimer::timeout, this, &RandomUser::meetModal);
        watcher_.start();
        for (QWidget *w : form->findChildren<QWidget *>()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                controls_ << w;
            if (auto *combo = qobject_cast<ComboBox *>(w))
                for (int i = 0; i < combo->count(); ++i)
                    entries_ << combo->itemText(i);
        }
    }

    // Performs one event and tells what it was.
    UserEvent act()
    {
        UserEvent event;
        const bool composing = !composition_.isEmpty();
        const int roll = below(100);
        if (composing)
            event = moveFromComposition();
        else if (!favourites_.isEmpty() && below(100) < favouriteShare_)
            event = clickFavourite();
        else if (roll < 20)
            event = typeText();
        else if (roll < 27)
            event = compose();
        else if (roll < 41)
            event = tab();
        else if (roll < 51)
            event = otherKey();
        else if (roll < 71)
            event = click(false);
        else if (roll < 74)
            event = click(true);
        else if (roll < 83)
            event = pickByMouse();
        else if (roll < 89)
            event = pickByKeyboard();
        else if (roll < 95)
            event = contextMenu();
        else if (roll < 99)
            event = copySheet();
        else
            event = previewSheet();
        // The window system's answers (activation of an opened list, a repaint)
        // come before the user's next key, as they do on a desktop.
        QCoreApplication::processEvents();
        giveActivationBack();
        if (QApplication::activePopupWidget()) {
            event.what += finishPopup();
            // The list's pick is no edit by hand; the keys of a composition
            // committed on the way went to the control it was open in.
            if (!composing)
                event.keysTo = nullptr;
            QCoreApplication::processEvents();
        }
        if (menuEdited_)
            event.keysTo = menuEdited_;
        menuEdited_ = nullptr;
        event.what += modalTrail_;
        modalTrail_.clear();
        return event;
    }

    // The composition an input method shows in the focused control and has not
    // committed yet; it goes in at the end of the control's text.
    const QString &openComposition() const { return composition_; }

    // The message boxes the user read and closed, each as "title|text", with
    // "|information" for the icon (as MessageRecorder records them).
    const QStringList &messageBoxes() const { return messageBoxes_; }

    // The share of events, in percent, that go to a favourite control.
    void setFavouriteShare(int percent) { favouriteShare_ = percent; }

private:
    int below(int n) { return static_cast<int>(random_.bounded(n)); }

    // The offscreen platform activates every window it shows, a menu too, and
    // none (or still the hidden one) when it hides it again; a desktop's window
    // manager gives the activation back to the window the menu or dialog
    // belonged to.
    void giveActivationBack()
    {
        const QWindow *active = QGuiApplication::focusWindow();
        if ((active && active->isVisible()) || !form_->isVisible())
            return;
        form_->activateWindow();
        QCoreApplication::processEvents();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod
            && !static_cast<QInputMethodEvent *>(event)->commitString().isEmpty())
            composition_.clear();
        // A window shown again (the print preview is kept between showings) is
        // met afresh.
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow())
            watched->setProperty("soakMet", QVariant());
        return false;
    }

    QWidget *focused() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : form_;
    }

    QString randomText()
    {
        static const QStringList odd{
            "",        " ",      "nan",  "inf",   "-inf",  "1e400",  "-1e309", "1e308",
            "9e307",   "1e-320", "0x10", "12abc", "1 000", "1,5",    "0,3",    "1.520,0",
            "1,520.0", "+5",     "−5",   "１２",  "基础",  "😀",      ".",      "-",
            "e5",      "1e",     "0.6m", "20cm2", "1e200", "-1e200", "1E+15",  "4.9e-324"};
        static const QString pool = QStringLiteral(
            "0123456789.,+-eE "
            "abcxyz!@#$%^&*()_=[]{};:'\"<>/?\\|~`，。．·ηγ号级Ⅰ中文–—\u00a0\u3000");
        switch (below(6)) {
        case 0:
            return entries_.at(below(int(entries_.size())));
        case 1:
            return odd.at(below(int(odd.size())));
        case 2: {
            QString number = QString::number(below(1000));
            if (below(2))
                number += QLatin1Char('.') + QString::number(below(1000));
            return below(10) ? number : QLatin1Char('-') + number;
        }
        case 3:
            // Around the end of the double range, written out: 1E+300 to beyond 1E+308.
            return below(2) ? QString(300 + below(20), QLatin1Char('9'))
                            : QLatin1Char('1') + QString(300 + below(20), QLatin1Char('0'));
        case 4: {
            QString garbage;
            for (int i = 1 + below(12); i > 0; --i)
                garbage += pool.at(below(int(pool.size())));
            return garbage;
        }
        default:
            return QString::number(1 + below(9)) + QLatin1Char('e')
                + QString::number(below(801) - 400);
        }
    }

    // Types the text key by key into the control that has the focus; a blank may
    // press a button, and the keys after it go nowhere else.
    void type(QWidget *target, const QString &text)
    {
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            typeKeys(target, text.mid(i, length));
            i += length;
            QCoreApplication::processEvents();
            if (QApplication::focusWidget() != target || !form_->isVisible())
                return;
        }
    }

    UserEvent typeText()
    {
        QWidget *target = focused();
        const bool replace = below(2);
        const QString text = randomText();
        if (replace)
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        type(target, text);
        return {.what = QStringLiteral("type%1 \"%2\" into %3")
                            .arg(replace ? QStringLiteral(" over") : QString(), text.left(40),
                                 nameOf(target)),
                .keysTo = target,
                .receiver = target};
    }

    // A text composed through an input method: shown as a preedit at the end of
    // the control's text (or in place of all of it), then committed at once, or
    // left open for the next event.
    UserEvent compose()
    {
        QWidget *target = focused();
        if (!target->testAttribute(Qt::WA_InputMethodEnabled))
            return typeText();
        const bool replace = below(2);
        if (replace) {
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(target, Qt::Key_Delete);
        } else {
            QTest::keyClick(target, Qt::Key_End);
        }
        QString text = randomText();
        if (text.isEmpty())
            text = QStringLiteral("２０");
        showComposition(target, text);
        const bool leaveOpen = below(2);
        if (leaveOpen)
            composition_ = text;
        else
            commitComposition(target, text);
        return {
            .what
            = QStringLiteral("compose%1 \"%2\" in %3%4")
                  .arg(replace ? QStringLiteral(" over") : QString(), text.left(40), nameOf(target),
                       leaveOpen ? QStringLiteral(", left open") : QStringLiteral(", committed")),
            .keysTo = target,
            .receiver = target};
    }

    // With a composition open the user moves on, by Tab or Shift+Tab or a click:
    // the input method commits the composition as the focus leaves. Where the
    // focus stays, the user commits it.
    UserEvent moveFromComposition()
    {
        QWidget *target = focused();
        UserEvent event = below(2) ? tab() : click(false);
        QCoreApplication::processEvents();
        if (!composition_.isEmpty() && QApplication::focusWidget() == target) {
            commitComposition(target, composition_);
            event.what += QStringLiteral(", composition committed");
        }
        composition_.clear();
        // The keys of the composition went to the control it was open in.
        event.keysTo = target;
        return event;
    }

    UserEvent tab()
    {
        QWidget *target = focused();
        if (below(2)) {
            QTest::keyClick(target, Qt::Key_Tab);
            return {.what = QStringLiteral("Tab from %1").arg(nameOf(target)),
                    .keysTo = target,
                    .tab = true,
                    .receiver = target};
        }
        QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
        return {.what = QStringLiteral("Shift+Tab from %1").arg(nameOf(target)),
                .keysTo = target,
                .tab = true,
                .receiver = target};
    }

    UserEvent otherKey()
    {
        static const std::array<std::pair<Qt::Key, const char *>, 13> keys{{
            {Qt::Key_Return, "Enter"},
            {Qt::Key_Enter, "keypad Enter"},
            {Qt::Key_Space, "Space"},
            {Qt::Key_Up, "Up"},
            {Qt::Key_Down, "Down"},
            {Qt::Key_Left, "Left"},
            {Qt::Key_Right, "Right"},
            {Qt::Key_Backspace, "Backspace"},
            {Qt::Key_Delete, "Delete"},
            {Qt::Key_Home, "Home"},
            {Qt::Key_End, "End"},
            {Qt::Key_Escape, "Escape"},
            {Qt::Key_PageDown, "PageDown"},
        }};
        QWidget *target = focused();
        const auto &[key, name] = keys.at(below(int(keys.size())));
        QTest::keyClick(target, key);
        return {.what = QStringLiteral("%1 on %2").arg(QLatin1String(name), nameOf(target)),
                .keysTo = target,
                .receiver = target};
    }

    // The innermost named control at a point of the window (a list's line
    // edit belongs to the list); the window itself where there is none.
    QWidget *controlAt(QPoint inWindow) const
    {
        QWidget *widget = form_->childAt(inWindow);
        while (widget && !controls_.contains(widget))
            widget = widget->parentWidget();
        return widget ? widget : form_;
    }

    QWidget *randomShownControl()
    {
        QList<QWidget *> shown;
        for (QWidget *w : std::as_const(controls_))
            if (w->isVisible())
                shown << w;
        return shown.at(below(int(shown.size())));
    }

    UserEvent click(bool twice)
    {
        QWidget *target = randomShownControl();
        const QPoint at(below(target->width()), below(target->height()));
        const QPoint inWindow = target->mapTo(form_, at);
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, inWindow);
        if (twice) {
            // The second click at the first one's time makes a double click; the
            // window system's answers to the first come before it.
            QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval + 1;
            QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, inWindow);
        }
        return {.what = QStringLiteral("%1 on %2 at %3,%4")
                            .arg(twice ? QStringLiteral("double click") : QStringLiteral("click"),
                                 nameOf(target))
                            .arg(at.x())
                            .arg(at.y()),
                .receiver = controlAt(inWindow)};
    }

    // A click on a favourite control; on a combo box, on its list arrow.
    UserEvent clickFavourite()
    {
        QWidget *target = favourites_.at(below(int(favourites_.size())));
        if (qobject_cast<ComboBox *>(target)) {
            clickThroughWindow(form_, target, QPoint(target->width() - 4, target->height() / 2));
            return {.what = QStringLiteral("list arrow of %1").arg(nameOf(target)),
                    .receiver = target};
        }
        clickThroughWindow(form_, target);
        return {.what = QStringLiteral("click on %1").arg(nameOf(target)), .receiver = target};
    }

    ComboBox *randomCombo()
    {
        QList<ComboBox *> combos;
        for (QWidget *w : std::as_const(controls_))
            if (auto *combo = qobject_cast<ComboBox *>(w); combo && combo->isVisible())
                combos << combo;
        return combos.at(below(int(combos.size())));
    }

    UserEvent pickByMouse()
    {
        ComboBox *box = randomCombo();
        clickThroughWindow(form_, box, QPoint(box->width() - 4, box->height() / 2));
        return {.what = QStringLiteral("list arrow of %1").arg(nameOf(box)), .receiver = box};
    }

    UserEvent pickByKeyboard()
    {
        QWidget *target = focused();
        if (below(2)) {
            QTest::keyClick(target, Qt::Key_Down, Qt::AltModifier);
            return {.what = QStringLiteral("Alt+Down on %1").arg(nameOf(target)),
                    .receiver = target};
        }
        const bool up = below(2);
        QTest::keyClick(target, up ? Qt::Key_Up : Qt::Key_Down);
        return {.what
                = QStringLiteral("%1 on %2")
                      .arg(up ? QStringLiteral("Up") : QStringLiteral("Down"), nameOf(target)),
                .keysTo = target,
                .receiver = target};
    }

    // A context menu: a right click on any control through the window, or the
    // Menu key or Shift+F10 in the focused one. An entry the menu runs on its
    // box (paste, cut, undo) edits that box.
    UserEvent contextMenu()
    {
        const int how = below(3);
        if (how == 0) {
            QWidget *target = randomShownControl();
            const QPoint at(below(target->width()), below(target->height()));
            const QPoint inWindow = target->mapTo(form_, at);
            // The menu is that of the control under the pointer: a box inside a
            // frame, not the frame.
            QWidget *receiver = controlAt(inWindow);
            menuOf_ = receiver;
            QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {}, inWindow);
            menuOf_ = nullptr;
            return {.what = QStringLiteral("right click on %1 at %2,%3")
                                .arg(nameOf(target))
                                .arg(at.x())
                                .arg(at.y()),
                    .receiver = receiver};
        }
        QWidget *target = focused();
        menuOf_ = target;
        if (how == 1)
            QTest::keyClick(target, Qt::Key_Menu);
        else
            QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
        menuOf_ = nullptr;
        return {.what
                = QStringLiteral("%1 on %2")
                      .arg(how == 1 ? QStringLiteral("Menu key") : QStringLiteral("Shift+F10"),
                           nameOf(target)),
                .receiver = target};
    }

    UserEvent copySheet()
    {
        QWidget *target = focused();
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        return {.what = QStringLiteral("Ctrl+Shift+C on %1").arg(nameOf(target)),
                .receiver = target};
    }

    UserEvent previewSheet()
    {
        QWidget *target = focused();
        QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier);
        return {.what = QStringLiteral("Ctrl+P on %1").arg(nameOf(target)), .receiver = target};
    }

    // Met once each: a context menu, a print preview, a message box, open in
    // their own event loops.
    void meetModal()
    {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            if (firstMeeting(menu))
                chooseFromMenu(menu);
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (!firstMeeting(modal)) {
            // Closed already and not gone yet; nothing more to choose.
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            closeMessageBox(box);
        } else if (qobject_cast<QPrintPreviewDialog *>(modal)) {
            const bool byKey = below(2);
            modalTrail_ += byKey ? QStringLiteral(", preview closed by Escape")
                                 : QStringLiteral(", preview closed");
            if (byKey)
                QTest::keyClick(modal, Qt::Key_Escape);
            else
                modal->close();
        } else {
            modalTrail_ += QStringLiteral(", Escape on a dialog");
            QTest::keyClick(modal, Qt::Key_Escape);
        }
    }

    // True the first time a window that opened is met.
    static bool firstMeeting(QWidget *window)
    {
        if (window->property("soakMet").toBool())
            return false;
        window->setProperty("soakMet", true);
        return true;
    }

    void chooseFromMenu(QMenu *menu)
    {
        QList<QAction *> enabled;
        for (QAction *action : menu->actions())
            if (!action->isSeparator() && action->isEnabled() && action->isVisible())
                enabled << action;
        if (enabled.isEmpty() || below(4) == 0) {
            modalTrail_ += QStringLiteral(", Escape in the menu");
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        QAction *action = enabled.at(below(int(enabled.size())));
        modalTrail_ += QStringLiteral(", menu entry \"%1\"").arg(action->text());
        // An edit entry (the box's own, not the window's sheet entries) edits
        // the box the menu opened on; a list's line edit belongs to the list.
        if (action->parent() != form_)
            menuEdited_ = menuOf_;
        menu->setActiveAction(action);
        // The entry runs from the menu's own loop, not from this timer, which
        // must fire again inside whatever the entry opens (a print preview).
        QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); });
    }

    void closeMessageBox(QMessageBox *box)
    {
        messageBoxes_ << box->windowTitle() + QLatin1Char('|') + box->text()
                + (box->icon() == QMessageBox::Information ? QStringLiteral("|information")
                                                           : QString());
        QAbstractButton *ok = box->buttons().value(0);
        switch (below(4)) {
        case 0:
            modalTrail_ += QStringLiteral(", message closed by Enter");
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case 1:
            modalTrail_ += QStringLiteral(", message closed by Space");
            QTest::keyClick(ok, Qt::Key_Space);
            break;
        case 2:
            modalTrail_ += QStringLiteral(", message closed by Escape");
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        default:
            modalTrail_ += QStringLiteral(", message closed by a click on its button");
            QTest::mouseClick(ok, Qt::LeftButton);
        }
    }

    // An open list: an entry clicked, an entry reached by Down and Enter, or Escape.
    QString finishPopup()
    {
        QWidget *popup = QApplication::activePopupWidget();
        ComboBox *box = nullptr;
        for (QWidget *w : std::as_const(controls_))
            if (auto *combo = qobject_cast<ComboBox *>(w);
                combo && combo->view()->window() == popup)
                box = combo;
        if (!box) {
            QTest::keyClick(popup, Qt::Key_Escape);
            return QStringLiteral(", Escape on a popup");
        }
        QAbstractItemView *list = box->view();
        QString what;
        switch (below(3)) {
        case 0: {
            QList<int> shown;
            for (int row = 0; row < box->count(); ++row)
                if (list->viewport()->rect().contains(
                        list->visualRect(list->model()->index(row, 0)).center()))
                    shown << row;
            const int row = shown.at(below(int(shown.size())));
            clickListEntry(list, row);
            what = QStringLiteral(", click on entry %1").arg(row);
            break;
        }
        case 1: {
            const int downs = below(box->count() + 1);
            for (int i = 0; i < downs; ++i) {
                QTest::keyClick(list, Qt::Key_Down);
                QCoreApplication::processEvents();
            }
            QTest::keyClick(list, Qt::Key_Return);
            what = QStringLiteral(", Down ×%1 and Enter in the list").arg(downs);
            break;
        }
        default:
            QTest::keyClick(list, Qt::Key_Escape);
            what = QStringLiteral(", Escape in the list");
        }
        // Enter with no entry highlighted leaves the list open: the user gives up.
        if (QApplication::activePopupWidget() == popup) {
            QTest::keyClick(list, Qt::Key_Escape);
            what += QStringLiteral(", Escape");
        }
        return what;
    }

    QWidget *form_;
    QRandomGenerator random_;
    QList<QWidget *> favourites_;
    int favouriteShare_ = 8;
    QList<QWidget *> controls_;
    QStringList entries_;
    QString composition_;
    QTimer watcher_;
    QWidget *menuOf_ = nullptr; // the control a context menu is opening on
    QWidget *menuEdited_ = nullptr; // the control a menu entry was chosen for
    QString modalTrail_; // what was done in the menus and dialogs of this event
    QStringList messageBoxes_;
};
