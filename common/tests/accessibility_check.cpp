#include "accessibility_check.h"

#include "controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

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

void addCaptionRows(std::initializer_list<CaptionRow> rows)
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QAccessible::Role>("role");
    for (const CaptionRow &row : rows) {
        QTest::newRow(row.control)
            << QString::fromUtf8(row.control) << QString::fromUtf8(row.caption) << row.role;
    }
}

void checkNamedByCaption(QWidget *form)
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QAccessible::Role, role);

    QWidget *widget = form->findChild<QWidget *>(control);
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

void checkEveryBoxLabelled(QWidget *form, const QList<QWidget *> &unlabelled)
{
    for (QWidget *box : form->findChildren<QWidget *>()) {
        const bool isBox = qobject_cast<ComboBox *>(box)
            || (qobject_cast<QLineEdit *>(box) && !qobject_cast<ComboBox *>(box->parentWidget()));
        if (!isBox || unlabelled.contains(box))
            continue;
        QVERIFY2(qobject_cast<QLabel *>(labellingObject(box)), qPrintable(box->objectName()));
    }
}
