// Reading a control back the way assistive technology reads it: through Qt's
// accessibility interface, not through the widget.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

inline QAccessibleInterface *accessibleOf(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control);
}

inline QString accessibleName(QWidget *control)
{
    return accessibleOf(control)->text(QAccessible::Name);
}

inline QString accessibleValue(QWidget *control)
{
    return accessibleOf(control)->text(QAccessible::Value);
}

// The name of the first control that labels this one (its paired label comes
// before the frame around it), or a null string when nothing labels it.
inline QString labelledBy(QWidget *control)
{
    const auto labels = accessibleOf(control)->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
}

// The object of the first label relation.
inline QObject *labellingObject(QWidget *control)
{
    const auto labels = accessibleOf(control)->relations(QAccessible::Label);
    return labels.isEmpty() ? nullptr : labels.first().first->object();
}
