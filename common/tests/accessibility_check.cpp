// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "accessibility_check.h"

#include "controls.h"

#include <QLabel>
#include <QTest>

// Checks the controls of an open window against a table of captions and roles, taking the answers
// from Qt's accessibility interface. Qt Test calls init and cleanup around each data row, so every
// row gets its own window, shared through window_. Both lookups take the first label relation
// only, so further labellers go unnoticed.
QString labelledBy(QWidget *control)
{
    const auto labels = accessibleOf(control)->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
}

QObject *labellingObject(QWidget *control)
{
    const auto labels = accessibleOf(control)->relations(QAccessible::Label);
    return labels.isEmpty() ? nullptr : labels.first().first->object();
}

void AccessibilityTest::init()
{
    window_ = openWindow();
    QVERIFY(window_);
}

void AccessibilityTest::cleanup()
{
    closeWindow();
    window_ = nullptr;
}

void AccessibilityTest::controlsAreNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QAccessible::Role>("role");
    for (const CaptionRow &row : captions()) {
        // The control's object name doubles as the row's tag, so a failure report names the
        // control.
        QTest::newRow(row.control)
            << QString::fromUtf8(row.control) << QString::fromUtf8(row.caption) << row.role;
    }
}

void AccessibilityTest::controlsAreNamedByTheirCaptions()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QAccessible::Role, role);

    QWidget *widget = window_->findChild<QWidget *>(control);
    // Returns on a missing control, before accessibleOf is handed a null pointer.
    QVERIFY(widget);
    QCOMPARE(accessibleOf(widget)->role(), role);
    if (role == QAccessible::Button || role == QAccessible::RadioButton) {
        QCOMPARE(accessibleName(widget), caption);
        return;
    }
    QCOMPARE(labelledBy(widget), caption);
    if (role != QAccessible::ComboBox)
        QCOMPARE(accessibleName(widget), caption);
}

void AccessibilityTest::everyBoxHasItsOwnLabel()
{
    const QList<QWidget *> unlabelled = unlabelledBoxes();
    for (QWidget *box : window_->findChildren<QWidget *>()) {
        const bool isBox = qobject_cast<ComboBox *>(box) || qobject_cast<TextBox *>(box);
        if (!isBox || unlabelled.contains(box))
            continue;
        // The cast yields null both for a box without a label relation and for one whose first
        // labeller is no QLabel, such as a surrounding frame, so either fails.
        QVERIFY2(qobject_cast<QLabel *>(labellingObject(box)), qPrintable(box->objectName()));
    }
}
