// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The focus rules of a form that Qt does not have built in:
//
// - Validate: before the focus leaves a control that has a Validate handler (by
//   Tab, Shift+Tab or a mouse press on another control), the handler runs; when
//   it sets its cancel flag the focus stays and the press or key does nothing
//   else (a pressed button's Click does not run, a combo box's list does not
//   open). An input method's open composition is committed first, so that
//   Validate sees the text the control keeps. Qt cannot cancel a focus change
//   once it has happened, so the form asks first: for Tab and Shift+Tab from
//   its focusNextPrevChild, for a mouse press from a filter on its window,
//   which sees the press before Qt moves the focus.
// - Tab order: Tab and Shift+Tab visit the tab stops in their order, skipping
//   hidden and disabled ones; an exclusive group of option buttons is one stop,
//   entered at its selected option; the arrow keys move round the group,
//   selecting the option they reach.
// - A newly shown window gives the focus to its first tab stop.
#pragma once

#include <QObject>
#include <QVector>
#include <QWidget>

#include <functional>
#include <map>

class OptionButton;

class FocusRules : public QObject
{
    Q_OBJECT

public:
    using Validator = std::function<void(bool &cancel)>;

    FocusRules(QWidget *form, QVector<QWidget *> tabStops);

    void setValidator(QWidget *control, Validator validator);

    // Gives the focus to the first tab stop that can take it.
    void focusFirst();
    // Moves the focus to the next (or previous) stop, as Tab (Shift+Tab) does.
    void focusNext(bool forward);
    // Gives the focus to the first of the controls, in tab order, that can take
    // it, and tells which; null when none can.
    QWidget *focusFirstOf(const QVector<QWidget *> &controls);

    // Runs the Validate handler of the control holding the focus, as when the
    // focus is about to leave it: for a request that takes every input as
    // accepted (a calculation sheet). True when it accepts or has none; when it
    // rejects, its message has shown and the control keeps the focus.
    bool validateFocused();

    // A mouse press at this place of the window is about to move the focus:
    // false when the control it leaves rejects its text, and the press must
    // then do nothing else.
    bool mayPressAt(QPoint windowPos);

    // Moves from the option to the next (or previous) one of its group, as the
    // arrow keys do.
    void moveInGroup(OptionButton *option, bool forward);

private:
    bool canStop(QWidget *stop) const;
    QWidget *stopOf(QWidget *widget) const;
    QWidget *focusTargetAt(QPoint windowPos) const;
    // Runs the Validate handler of the control holding the focus, if it has one,
    // before the focus goes to `target`. True when the move may go ahead.
    bool validateLeaving(QWidget *target);
    void giveFocus(QWidget *stop, Qt::FocusReason reason);

    QWidget *form_;
    QVector<QWidget *> tabStops_;
    std::map<QWidget *, Validator> validators_;
    bool validating_ = false;
};
