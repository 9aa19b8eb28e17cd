// Reading a window back the way assistive technology reads it, through Qt's
// accessibility interface rather than the widgets, and the checks both
// programs' windows pass: each control named by its caption, each box labelled
// by a label of its own.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QWidget>

#include <initializer_list>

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
QString labelledBy(QWidget *control);

// The object of the first label relation.
QObject *labellingObject(QWidget *control);

// The rows of a table of controls and their captions: the control's name, the
// caption a screen reader gives it and its role.
struct CaptionRow {
    const char *control;
    const char *caption;
    QAccessible::Role role;
};
void addCaptionRows(std::initializer_list<CaptionRow> rows);

// For the current row: the control has its role and its caption. A button or
// option carries its caption as its name; every other control is labelled by
// its caption, and named by it too, but for a combo box, which Qt on Linux
// names by the text it shows, as AT-SPI expects.
void checkNamedByCaption(QWidget *form);

// Every text box and combo box of the window but the unlabelled ones has a
// label of its own that labels it.
void checkEveryBoxLabelled(QWidget *form, const QList<QWidget *> &unlabelled = {});
