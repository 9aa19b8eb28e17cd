// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The Kelvane window as a screen reader reads it: every input and every result
// named by the caption beside it, also where the layout switches a caption, and
// the options and buttons by their captions.
#include "accessibility_check.h"
#include "form1.h"
#include "form_driver.h"

#include <QAccessible>
#include <QTest>

// Checks the names that assistive technology gets from the window, in two parts. The table from
// captions() pairs controls with the caption and role expected of them, and the slot then changes
// the layout and reads the names again. Both work on the form held by the base class, so the slot
// ends by putting the rectangular option back.
class Form1AccessibilityTest : public FormAccessibilityTest<Form1>
{
    Q_OBJECT

protected:
    QList<CaptionRow> captions() const override
    {
        // txth and txtb stand here with their rectangular captions. The flange boxes txthi and
        // txtbi are listed too, although only the T layout shows them.
        return {
            {"optjx", "矩形构件", QAccessible::RadioButton},
            {"opttx", "T型构件", QAccessible::RadioButton},
            {"cbohnt", "混凝土标号", QAccessible::ComboBox},
            {"txth", "构件高度(m)", QAccessible::EditableText},
            {"cbogj", "钢筋等级", QAccessible::ComboBox},
            {"txtb", "构件宽度(m)", QAccessible::EditableText},
            {"txtagl", "受拉钢筋面积(cm2)", QAccessible::EditableText},
            {"txthi", "翼缘高度(m)", QAccessible::EditableText},
            {"txtagy", "受压钢筋面积(cm2)", QAccessible::EditableText},
            {"txtbi", "翼缘宽度(m)", QAccessible::EditableText},
            {"txtbcl", "受拉保护层厚(cm)", QAccessible::EditableText},
            {"txtmj", "最大弯距(KN.m)", QAccessible::EditableText},
            {"txtbcy", "受压保护层厚(cm)", QAccessible::EditableText},
            {"txtysh", "混凝土应力", QAccessible::EditableText},
            {"txtysgy", "受压钢筋应力", QAccessible::EditableText},
            {"txtysgl", "受拉钢筋应力", QAccessible::EditableText},
            {"txtjg", "计算结果", QAccessible::EditableText},
            {"cmdrun", "运  行", QAccessible::Button},
            {"cmdexit", "退  出", QAccessible::Button},
        };
    }

private slots:
    void namesFollowTheLayoutSwitch();
};

// A name read once and kept would go stale here: txth must change from 构件高度(m) to 梁肋高度(m), while
// txthi keeps its caption.
void Form1AccessibilityTest::namesFollowTheLayoutSwitch()
{
    QTest::keyClick(form->optjx, Qt::Key_Right);
    QVERIFY(form->opttx->isChecked());
    QCOMPARE(accessibleName(form->txth), QStringLiteral("梁肋高度(m)"));
    QCOMPARE(accessibleName(form->txtb), QStringLiteral("梁肋宽度(m)"));
    QCOMPARE(labelledBy(form->txth), QStringLiteral("梁肋高度(m)"));
    QCOMPARE(accessibleName(form->txthi), QStringLiteral("翼缘高度(m)"));

    // The way back is by mouse, so both input routes are covered, and the rectangular captions
    // must return.
    form.user.click(form->optjx);
    QVERIFY(form->optjx->isChecked());
    QCOMPARE(accessibleName(form->txth), QStringLiteral("构件高度(m)"));
    QCOMPARE(accessibleName(form->txtb), QStringLiteral("构件宽度(m)"));
}

QTEST_MAIN(Form1AccessibilityTest)
#include "test_form1_accessibility.moc"
