// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Reading a window back the way assistive technology reads it, through Qt's
// accessibility interface rather than the widgets, and the checks both
// programs' windows pass: each control named by its caption, each box labelled
// by a label of its own.
#pragma once

#include "form_driver.h"

#include <QAccessible>
#include <QList>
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

// The accessibility test of a window. A program's test derives from it, opens
// its window and gives the table of its captions; it may add test functions of
// its own. Every test function runs on a window opened afresh.
class AccessibilityTest : public QObject
{
    Q_OBJECT

protected:
    // Creates the window, shows it and waits until it is active; null when it
    // did not become active.
    virtual QWidget *openWindow() = 0;
    virtual void closeWindow() = 0;
    virtual QList<CaptionRow> captions() const = 0;
    // The boxes that have no label of their own.
    virtual QList<QWidget *> unlabelledBoxes() const { return {}; }

private slots:
    void init();
    void cleanup();

    // A button or option carries its caption as its name; every other control
    // is labelled by its caption, and named by it too, but for a combo box,
    // which Qt on Linux names by the text it shows, as AT-SPI expects.
    void controlsAreNamedByTheirCaptions_data();
    void controlsAreNamedByTheirCaptions();
    // Every text box and combo box but the unlabelled ones has a label of its
    // own that labels it.
    void everyBoxHasItsOwnLabel();

private:
    QWidget *window_ = nullptr;
};

// The accessibility test of the form F: the window is F, opened afresh for each
// test function and reachable as `form`.
template<class F>
class FormAccessibilityTest : public AccessibilityTest
{
protected:
    QWidget *openWindow() override { return form.open() ? form.get() : nullptr; }
    void closeWindow() override { form.close(); }

    FormUnderTest<F> form;
};
