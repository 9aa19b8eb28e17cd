// The found window as a screen reader reads it: every input and every result
// named by the caption beside it, the buttons by their captions, and the
// values shown in labels readable under their names.
#include "found_form.h"

#include "accessible_names.h"

#include <QAccessible>
#include <QTest>

class FoundAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsAreNamedByTheirCaptions_data();
    void controlsAreNamedByTheirCaptions();
    void everyBoxHasItsOwnLabel();
    void valueDisplaysKeepTheirNamesAsTheirValuesChange();
    void valueDisplayTextCanBeReadByCharacter();

private:
    FoundForm *form = nullptr;
};

void FoundAccessibilityTest::init()
{
    form = new FoundForm([] {});
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void FoundAccessibilityTest::cleanup()
{
    delete form;
    form = nullptr;
}

void FoundAccessibilityTest::controlsAreNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QAccessible::Role>("role");

    const auto row = [](const char *control, const char *caption, QAccessible::Role role) {
        QTest::newRow(control) << QString::fromUtf8(control) << QString::fromUtf8(caption) << role;
    };
    row("SelCode", "地基承载力使用规范：", QAccessible::ComboBox);
    row("CurrFomul", "Bearvane公式： ", QAccessible::StaticText);
    row("dwidth", "b(m)", QAccessible::ComboBox);
    row("unitr", "γ(kN/m3)", QAccessible::EditableText);
    row("altab", "ηb:", QAccessible::StaticText);
    row("altad", "ηd:", QAccessible::StaticText);
    row("depth", "d(m)", QAccessible::ComboBox);
    row("unitr0", "γ0(kN/m3)", QAccessible::EditableText);
    row("fk", "标准值fk(kPa):", QAccessible::ComboBox);
    row("f", "地基承载力设计值f(kPa):", QAccessible::EditableText);
    row("return", "返回", QAccessible::Button);
    row("exit", "退出", QAccessible::Button);
}

void FoundAccessibilityTest::controlsAreNamedByTheirCaptions()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QAccessible::Role, role);

    QWidget *widget = form->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(accessibleOf(widget)->role(), role);
    if (role == QAccessible::Button) {
        QCOMPARE(accessibleName(widget), caption);
        return;
    }
    // The caption reaches every paired control as the label that labels it.
    QCOMPARE(labelledBy(widget), caption);
    // On Linux Qt names a combo box by the text it shows, as AT-SPI expects, and
    // a screen reader announces the caption from the relation above; every other
    // control carries the caption as its name.
    if (role != QAccessible::ComboBox)
        QCOMPARE(accessibleName(widget), caption);
}

void FoundAccessibilityTest::everyBoxHasItsOwnLabel()
{
    // The soil-class list is captioned by its frame alone, and the credit line
    // by nothing; every other box has a label of its own.
    const QList<QWidget *> unlabelled{form->SelSubsoil, form->Company};
    for (QWidget *box : form->findChildren<QWidget *>()) {
        const bool isBox = qobject_cast<ComboBox *>(box)
            || (qobject_cast<QLineEdit *>(box) && !qobject_cast<ComboBox *>(box->parentWidget()));
        if (!isBox || unlabelled.contains(box))
            continue;
        QVERIFY2(qobject_cast<QLabel *>(labellingObject(box)), qPrintable(box->objectName()));
    }
    QCOMPARE(labellingObject(form->SelSubsoil), form->factors);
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
