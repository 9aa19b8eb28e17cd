// The Kelvane window as a screen reader reads it: every input and every result
// named by the caption beside it, also where the layout switches a caption, and
// the options and buttons by their captions.
#include "form1.h"

#include "accessible_names.h"
#include "form_driver.h"

#include <QAccessible>
#include <QTest>

class Form1AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsAreNamedByTheirCaptions_data();
    void controlsAreNamedByTheirCaptions();
    void everyBoxHasItsOwnLabel();
    void namesFollowTheLayoutSwitch();

private:
    Form1 *form = nullptr;
};

void Form1AccessibilityTest::init()
{
    form = new Form1([] {});
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void Form1AccessibilityTest::cleanup()
{
    delete form;
    form = nullptr;
}

void Form1AccessibilityTest::controlsAreNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QAccessible::Role>("role");

    const auto row = [](const char *control, const char *caption, QAccessible::Role role) {
        QTest::newRow(control) << QString::fromUtf8(control) << QString::fromUtf8(caption) << role;
    };
    row("optjx", "矩形构件", QAccessible::RadioButton);
    row("opttx", "T型构件", QAccessible::RadioButton);
    row("cbohnt", "混凝土标号", QAccessible::ComboBox);
    row("txth", "构件高度(m)", QAccessible::EditableText);
    row("cbogj", "钢筋等级", QAccessible::ComboBox);
    row("txtb", "构件宽度(m)", QAccessible::EditableText);
    row("txtagl", "受拉钢筋面积(cm2)", QAccessible::EditableText);
    row("txthi", "翼缘高度(m)", QAccessible::EditableText);
    row("txtagy", "受压钢筋面积(cm2)", QAccessible::EditableText);
    row("txtbi", "翼缘宽度(m)", QAccessible::EditableText);
    row("txtbcl", "受拉保护层厚(cm)", QAccessible::EditableText);
    row("txtmj", "最大弯距(KN.m)", QAccessible::EditableText);
    row("txtbcy", "受压保护层厚(cm)", QAccessible::EditableText);
    row("txtysh", "混凝土应力", QAccessible::EditableText);
    row("txtysgy", "受压钢筋应力", QAccessible::EditableText);
    row("txtysgl", "受拉钢筋应力", QAccessible::EditableText);
    row("txtjg", "计算结果", QAccessible::EditableText);
    row("cmdrun", "运  行", QAccessible::Button);
    row("cmdexit", "退  出", QAccessible::Button);
}

void Form1AccessibilityTest::controlsAreNamedByTheirCaptions()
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
    // On Linux Qt names a combo box by the text it shows, as AT-SPI expects;
    // its caption reaches the screen reader through the relation above.
    if (role != QAccessible::ComboBox)
        QCOMPARE(accessibleName(widget), caption);
}

void Form1AccessibilityTest::everyBoxHasItsOwnLabel()
{
    for (QWidget *box : form->findChildren<QWidget *>()) {
        const bool isBox = qobject_cast<ComboBox *>(box)
            || (qobject_cast<QLineEdit *>(box) && !qobject_cast<ComboBox *>(box->parentWidget()));
        if (isBox)
            QVERIFY2(qobject_cast<QLabel *>(labellingObject(box)), qPrintable(box->objectName()));
    }
}

void Form1AccessibilityTest::namesFollowTheLayoutSwitch()
{
    QTest::keyClick(form->optjx, Qt::Key_Right);
    QVERIFY(form->opttx->isChecked());
    QCOMPARE(accessibleName(form->txth), QStringLiteral("梁肋高度(m)"));
    QCOMPARE(accessibleName(form->txtb), QStringLiteral("梁肋宽度(m)"));
    QCOMPARE(labelledBy(form->txth), QStringLiteral("梁肋高度(m)"));
    QCOMPARE(accessibleName(form->txthi), QStringLiteral("翼缘高度(m)"));

    clickThroughWindow(form, form->optjx);
    QVERIFY(form->optjx->isChecked());
    QCOMPARE(accessibleName(form->txth), QStringLiteral("构件高度(m)"));
    QCOMPARE(accessibleName(form->txtb), QStringLiteral("构件宽度(m)"));
}

QTEST_MAIN(Form1AccessibilityTest)
#include "test_form1_accessibility.moc"
