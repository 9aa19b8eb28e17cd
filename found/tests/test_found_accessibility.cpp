// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The found window as a screen reader reads it: every input and every result
// named by the caption beside it, the buttons by their captions, and the
// values shown in labels readable under their names.
#include "accessibility_check.h"
#include "form_driver.h"
#include "found_form.h"

#include <QAccessible>
#include <QTest>

class FoundAccessibilityTest : public FormAccessibilityTest<FoundForm>
{
    Q_OBJECT

protected:
    QList<CaptionRow> captions() const override
    {
        return {
            {"SelCode", "地基承载力使用规范：", QAccessible::ComboBox},
            {"CurrFomul", "Bearvane公式： ", QAccessible::StaticText},
            {"dwidth", "b(m)", QAccessible::ComboBox},
            {"unitr", "γ(kN/m3)", QAccessible::EditableText},
            {"altab", "ηb:", QAccessible::StaticText},
            {"altad", "ηd:", QAccessible::StaticText},
            {"depth", "d(m)", QAccessible::ComboBox},
            {"unitr0", "γ0(kN/m3)", QAccessible::EditableText},
            {"fk", "标准值fk(kPa):", QAccessible::ComboBox},
            {"f", "地基承载力设计值f(kPa):", QAccessible::EditableText},
            {"return", "返回", QAccessible::Button},
            {"exit", "退出", QAccessible::Button},
        };
    }
    // The soil-class list is captioned by its frame alone, and the credit line
    // by nothing.
    QList<QWidget *> unlabelledBoxes() const override
    {
        return {form->SelSubsoil, controlNamed<TextBox>(form.get(), "Company")};
    }

private slots:
    void soilClassListIsLabelledByItsFrame();
    void valueDisplaysKeepTheirNamesAsTheirValuesChange();
    void valueDisplayTextCanBeReadByCharacter();
};

void FoundAccessibilityTest::soilClassListIsLabelledByItsFrame()
{
    QCOMPARE(labellingObject(form->SelSubsoil), controlNamed<QGroupBox>(form.get(), "factors"));
}

void FoundAccessibilityTest::valueDisplaysKeepTheirNamesAsTheirValuesChange()
{
    QCOMPARE(accessibleValue(form->altab), QStringLiteral("0.0"));
    QCOMPARE(accessibleValue(form->f), QStringLiteral("140.0"));
    QCOMPARE(accessibleValue(form->CurrFomul), QStringLiteral("f=fk+ηbγ(b-3)+ηdγ0(d-0.5)"));

    form->SelCode->setListIndex(1);
    form->SelSubsoil->setListIndex(form->SelSubsoil->count() - 1);
    QCOMPARE(accessibleValue(form->altab), form->altab->text());
    QCOMPARE(accessibleValue(form->altad), form->altad->text());
    QCOMPARE(accessibleValue(form->CurrFomul), form->CurrFomul->text());
    QCOMPARE(accessibleValue(form->f), form->f->text());
    QVERIFY(form->f->text() != QStringLiteral("140.0"));
    QVERIFY(form->altad->text() != QStringLiteral("1.0"));

    QCOMPARE(accessibleName(form->altab), QStringLiteral("ηb:"));
    QCOMPARE(accessibleName(form->altad), QStringLiteral("ηd:"));
    QCOMPARE(accessibleName(form->CurrFomul), QStringLiteral("Bearvane公式： "));
    QCOMPARE(accessibleName(form->f), QStringLiteral("地基承载力设计值f(kPa):"));
}

void FoundAccessibilityTest::valueDisplayTextCanBeReadByCharacter()
{
    QAccessibleTextInterface *text = accessibleOf(form->CurrFomul)->textInterface();
    QVERIFY(text);
    const QString formula = form->CurrFomul->text();
    QCOMPARE(text->characterCount(), formula.size());
    QCOMPARE(text->text(0, text->characterCount()), formula);
    QCOMPARE(text->text(3, 5), formula.mid(3, 2));
    QVERIFY(accessibleOf(form->CurrFomul)->state().readOnly);

    // Each character's place on the screen leads back to that character, from
    // left to right along the label.
    int previousLeft = -1;
    for (int offset = 0; offset < formula.size(); ++offset) {
        const QRect place = text->characterRect(offset);
        QVERIFY(place.isValid());
        QVERIFY(place.left() > previousLeft);
        previousLeft = place.left();
        QCOMPARE(text->offsetAtPoint(place.center()), offset);
    }
    QVERIFY(text->characterRect(formula.size()).isNull());
    const QPoint pastTheEnd = form->CurrFomul->mapToGlobal(
        QPoint(form->CurrFomul->fontMetrics().horizontalAdvance(formula) + 2, 2));
    QCOMPARE(text->offsetAtPoint(pastTheEnd), -1);
}

QTEST_MAIN(FoundAccessibilityTest)
#include "test_found_accessibility.moc"
