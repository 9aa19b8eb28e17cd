// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// A user who does anything at all to a window, chosen by a seeded generator:
// the events of the soak tests of both programs. Each event is one user action:
// a random text typed into the focused control (list entries, numbers, locale
// forms, garbage, numbers beyond the double range), or the same composed through
// an input method (a preedit, then its commit, at once or as the focus leaves),
// Tab or Shift+Tab, another key, a click or double click anywhere on any control
// through the window, a pick from a list by mouse or by keyboard. A list left
// open is finished with a click on an entry, Down and Enter, or Escape, within
// the same event.
#pragma once

#include "controls.h"
#include "form_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QRandomGenerator>
#include <QStyleHints>
#include <QTest>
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
    bool byKeyboard = false; // keys only, all to the control that had the focus
    bool tab = false; // Tab or Shift+Tab
};

class RandomUser : public QObject
{
public:
    // The user of `form`; the same seed gives the same events. The user comes
    // back to the favourite controls (a Run button, a list) more often than to
    // others.
    RandomUser(QWidget *form, quint64 seed, QList<QWidget *> favourites = {})
        : form_(form)
        , random_(seed)
        , favourites_(std::move(favourites))
    {
        QCoreApplication::instance()->installEventFilter(this);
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
        const int roll = below(100);
        if (!composition_.isEmpty())
            event = moveFromComposition();
        else if (roll < 21)
            event = typeText();
        else if (roll < 28)
            event = compose();
        else if (roll < 42)
            event = tab();
        else if (roll < 52)
            event = otherKey();
        else if (roll < 74)
            event = click(false);
        else if (roll < 77)
            event = click(true);
        else if (roll < 86)
            event = pickByMouse();
        else if (roll < 92 || favourites_.isEmpty())
            event = pickByKeyboard();
        else
            event = clickFavourite();
        // The window system's answers (activation of an opened list, a repaint)
        // come before the user's next key, as they do on a desktop.
        QCoreApplication::processEvents();
        if (QApplication::activePopupWidget()) {
            event.what += finishPopup();
            event.byKeyboard = false;
            QCoreApplication::processEvents();
        }
        return event;
    }

    // The composition an input method shows in the focused control and has not
    // committed yet; it goes in at the end of the control's text.
    const QString &openComposition() const { return composition_; }

private:
    int below(int n) { return static_cast<int>(random_.bounded(n)); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod
            && !static_cast<QInputMethodEvent *>(event)->commitString().isEmpty())
            composition_.clear();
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
        return {
            QStringLiteral("type%1 \"%2\" into %3")
                .arg(replace ? QStringLiteral(" over") : QString(), text.left(40), nameOf(target)),
            true};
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
        return {QStringLiteral("compose%1 \"%2\" in %3%4")
                    .arg(replace ? QStringLiteral(" over") : QString(), text.left(40),
                         nameOf(target),
                         leaveOpen ? QStringLiteral(", left open") : QStringLiteral(", committed")),
                true};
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
        event.byKeyboard = true;
        return event;
    }

    UserEvent tab()
    {
        QWidget *target = focused();
        if (below(2)) {
            QTest::keyClick(target, Qt::Key_Tab);
            return {QStringLiteral("Tab from %1").arg(nameOf(target)), true, true};
        }
        QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
        return {QStringLiteral("Shift+Tab from %1").arg(nameOf(target)), true, true};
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
        return {QStringLiteral("%1 on %2").arg(QLatin1String(name), nameOf(target)), true};
    }

    UserEvent click(bool twice)
    {
        QList<QWidget *> shown;
        for (QWidget *w : std::as_const(controls_))
            if (w->isVisible())
                shown << w;
        QWidget *target = shown.at(below(int(shown.size())));
        const QPoint at(below(target->width()), below(target->height()));
        const QPoint inWindow = target->mapTo(form_, at);
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, inWindow);
        if (twice) {
            // The second click at the first one's time makes a double click; the
            // window system's answers to the first come before it.
            QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval + 1;
            QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, inWindow);
        }
        return {QStringLiteral("%1 on %2 at %3,%4")
                    .arg(twice ? QStringLiteral("double click") : QStringLiteral("click"),
                         nameOf(target))
                    .arg(at.x())
                    .arg(at.y())};
    }

    // A click on a favourite control; on a combo box, on its list arrow.
    UserEvent clickFavourite()
    {
        QWidget *target = favourites_.at(below(int(favourites_.size())));
        if (qobject_cast<ComboBox *>(target)) {
            clickThroughWindow(form_, target, QPoint(target->width() - 4, target->height() / 2));
            return {QStringLiteral("list arrow of %1").arg(nameOf(target))};
        }
        clickThroughWindow(form_, target);
        return {QStringLiteral("click on %1").arg(nameOf(target))};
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
        return {QStringLiteral("list arrow of %1").arg(nameOf(box))};
    }

    UserEvent pickByKeyboard()
    {
        QWidget *target = focused();
        if (below(2)) {
            QTest::keyClick(target, Qt::Key_Down, Qt::AltModifier);
            return {QStringLiteral("Alt+Down on %1").arg(nameOf(target))};
        }
        const bool up = below(2);
        QTest::keyClick(target, up ? Qt::Key_Up : Qt::Key_Down);
        return {QStringLiteral("%1 on %2")
                    .arg(up ? QStringLiteral("Up") : QStringLiteral("Down"), nameOf(target)),
                true};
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
            // Until a timer of the double-click time has fired after the list
            // opened, a release counts as the end of the opening click.
            QTest::qWait(QApplication::doubleClickInterval() + 20);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(row, 0)).center());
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
    QList<QWidget *> controls_;
    QStringList entries_;
    QString composition_;
};
