// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "focus_rules.h"

#include "controls.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <algorithm>

namespace {

QWidget *resolveProxy(QWidget *widget)
{
    while (widget && widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

bool isUnselectedOptionOfSelectedGroup(QWidget *widget)
{
    auto *option = qobject_cast<OptionButton *>(widget);
    if (!option || option->isChecked())
        return false;
    const auto siblings = option->parentWidget()->findChildren<OptionButton *>(
        QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(siblings.begin(), siblings.end(),
                       [](const OptionButton *other) { return other->isChecked(); });
}

} // namespace

FocusRules::FocusRules(QWidget *form, QVector<QWidget *> tabStops)
    : QObject(form)
    , form_(form)
    , tabStops_(std::move(tabStops))
{
    for (qsizetype i = 1; i < tabStops_.size(); ++i)
        QWidget::setTabOrder(tabStops_[i - 1], tabStops_[i]);
}

void FocusRules::setValidator(QWidget *control, Validator validator)
{
    validators_[control] = std::move(validator);
}

bool FocusRules::canStop(QWidget *stop) const
{
    return stop->isVisibleTo(form_) && stop->isEnabled() && (stop->focusPolicy() & Qt::TabFocus)
        && !isUnselectedOptionOfSelectedGroup(stop);
}

QWidget *FocusRules::stopOf(QWidget *widget) const
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (tabStops_.contains(w))
            return w;
        if (w == form_)
            break;
    }
    return nullptr;
}

void FocusRules::giveFocus(QWidget *stop, Qt::FocusReason reason)
{
    stop->setFocus(reason);
    // The window may not be active yet, and then the focus-in comes later.
    if (auto *option = qobject_cast<OptionButton *>(stop))
        option->focusArrives();
}

void FocusRules::focusFirst()
{
    const auto first = std::find_if(tabStops_.begin(), tabStops_.end(),
                                    [this](QWidget *stop) { return canStop(stop); });
    if (first != tabStops_.end())
        giveFocus(*first, Qt::ActiveWindowFocusReason);
}

QWidget *FocusRules::focusFirstOf(const QVector<QWidget *> &controls)
{
    const auto first = std::find_if(tabStops_.begin(), tabStops_.end(), [&](QWidget *stop) {
        return controls.contains(stop) && canStop(stop);
    });
    if (first == tabStops_.end())
        return nullptr;
    giveFocus(*first, Qt::OtherFocusReason);
    return *first;
}

void FocusRules::focusNext(bool forward)
{
    const qsizetype count = tabStops_.size();
    if (count == 0)
        return;
    QWidget *current = stopOf(form_->focusWidget());
    qsizetype at = current ? tabStops_.indexOf(current) : (forward ? count - 1 : 0);
    for (qsizetype step = 0; step < count; ++step) {
        at = (at + (forward ? 1 : count - 1)) % count;
        QWidget *candidate = tabStops_[at];
        if (canStop(candidate)) {
            if (candidate != current && !validateLeaving(candidate))
                return;
            giveFocus(candidate, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool FocusRules::validateFocused()
{
    return validateLeaving(nullptr);
}

void FocusRules::moveInGroup(OptionButton *option, bool forward)
{
    QVector<QWidget *> group;
    for (QWidget *stop : tabStops_) {
        if (qobject_cast<OptionButton *>(stop) && stop->parentWidget() == option->parentWidget()
            && stop->isVisibleTo(form_) && stop->isEnabled())
            group.append(stop);
    }
    const qsizetype count = group.size();
    const qsizetype at = group.indexOf(option);
    if (count < 2 || at < 0)
        return;
    giveFocus(group[(at + (forward ? 1 : count - 1)) % count], Qt::OtherFocusReason);
}

QWidget *FocusRules::focusTargetAt(QPoint windowPos) const
{
    QWidget *hit = form_->childAt(windowPos);
    // The widget that a click gives the focus to: the first one up from the
    // widget under the mouse that takes the focus by clicking.
    for (QWidget *w = hit ? hit : form_; w; w = w->parentWidget()) {
        QWidget *target = resolveProxy(w);
        if (target->isEnabled() && (target->focusPolicy() & Qt::ClickFocus))
            return target;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// The control losing the focus is the form's own focus widget: while another
// window is active the application has none, and a click on this window must
// still validate the control it leaves.
bool FocusRules::validateLeaving(QWidget *target)
{
    QWidget *leaving = stopOf(form_->focusWidget());
    if (!leaving || leaving == stopOf(target))
        return true;
    const auto found = validators_.find(leaving);
    if (found == validators_.end())
        return true;

    // A composition still open in the control (an input method's preedit) goes
    // in first, as Qt would put it in when the focus moves: Validate judges the
    // text the control will keep.
    QGuiApplication::inputMethod()->commit();

    bool cancel = false;
    validating_ = true;
    found->second(cancel);
    validating_ = false;
    if (cancel && form_->focusWidget() != leaving)
        leaving->setFocus(Qt::OtherFocusReason);
    return !cancel;
}

bool FocusRules::mayPressAt(QPoint windowPos)
{
    if (validating_)
        return true;
    QWidget *target = focusTargetAt(windowPos);
    if (!target || stopOf(target) == stopOf(form_->focusWidget()))
        return true;
    return validateLeaving(target);
}
