// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The Kelvane window driven as a user drives it.
#include "form1.h"
#include "form_driver.h"
#include "message.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

const QString failureMessage = QStringLiteral("问题提示|请检查输入的原始数据后再试试|information");

} // namespace

class Form1Test : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingLayoutAndFocus();
    void windowSettings();
    void tabCycle_data();
    void tabCycle();
    void arrowsSwitchTheLayout();
    void workedSections_data();
    void workedSections();
    void figureTooWideShowsAShorterForm_data();
    void figureTooWideShowsAShorterForm();
    void failures_data();
    void failures();
    void focusAfterTheRealMessage();
    void emptySteelGradeFails();
    void everyCaptionShowsWhole_data();
    void everyCaptionShowsWhole();
    void stressesShowWhole_data();
    void stressesShowWhole();
    void composedGradeBehavesAsTyped();
    void sheetIsTheLastSuccessfulRuns();
    void sheetMenuOfABox();
    void failedRunKeepsEarlierOutputs();
    void switchingLayoutKeepsOutputsAndHiddenTexts();
    void enterRunsOnlyOnTheRunButton();
    void exitEndsTheProgram();
    void resizingMovesNoControl();

private:
    void type(QWidget *box, const QString &text) { QVERIFY(form.user.type(box, text)); }
    void pickGrade(ComboBox *box, int index);
    QStringList outputs() const;
    // The boxes of the first worked section (0.6 × 0.3 m, 20 and 5 cm2, covers
    // of 4 cm, 100 kN·m), set from code, its tensile area as given.
    void putWorkedRectangular(const char *tensileArea);
    // A control no member of the form holds.
    QWidget *named(const char *name) const { return controlNamed<QWidget>(form.get(), name); }

    FormUnderTest<Form1> form;
};

void Form1Test::init()
{
    QVERIFY(form.open());
}

void Form1Test::cleanup()
{
    form.close();
}

// Picks by keyboard: Down from no entry reaches the first one.
void Form1Test::pickGrade(ComboBox *box, int index)
{
    form.user.pickByKeyboard(box, index);
    QCOMPARE(box->listIndex(), index);
}

void Form1Test::putWorkedRectangular(const char *tensileArea)
{
    for (auto [box, text] : {std::pair{form->txth, "0.6"},
                             {form->txtb, "0.3"},
                             {form->txtagl, tensileArea},
                             {form->txtagy, "5"},
                             {form->txtbcl, "4"},
                             {form->txtbcy, "4"},
                             {form->txtmj, "100"}})
        box->setText(QString::fromUtf8(text));
}

QStringList Form1Test::outputs() const
{
    return {form->txtysh->text(), form->txtysgl->text(), form->txtysgy->text(),
            form->txtjg->text()};
}

void Form1Test::openingLayoutAndFocus()
{
    QCOMPARE(QApplication::focusWidget(), form->optjx);
    QVERIFY(form->optjx->isChecked());
    QVERIFY(!form->opttx->isChecked());
    QVERIFY(!form->txthi->isVisible());
    QVERIFY(!form->txtbi->isVisible());
    QVERIFY(named("Label5")->isVisible());
    QVERIFY(named("Label6")->isVisible());
    QCOMPARE(form->lblh->text(), QStringLiteral("构件高度(m)"));
    QCOMPARE(form->lblb->text(), QStringLiteral("构件宽度(m)"));

    QStringList concrete, steel;
    for (int i = 0; i < form->cbohnt->count(); ++i)
        concrete << form->cbohnt->itemText(i);
    for (int i = 0; i < form->cbogj->count(); ++i)
        steel << form->cbogj->itemText(i);
    QCOMPARE(concrete, (QStringList{"15号", "20号", "25号", "30号", "40号", "50号"}));
    QCOMPARE(steel, (QStringList{"Ⅰ级", "Ⅱ级", "Ⅲ级", "5号"}));
    QCOMPARE(form->cbohnt->listIndex(), -1);
    QCOMPARE(form->cbohnt->text(), QString());
    QCOMPARE(form->cbogj->text(), QString());
    QCOMPARE(outputs(), (QStringList{"", "", "", ""}));
}

void Form1Test::windowSettings()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Durvane"));
    QCOMPARE(form->size(), QSize(355, 303));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->minimumSize() != form->maximumSize());
    QList<QSize> iconSizes = form->windowIcon().availableSizes();
    std::sort(iconSizes.begin(), iconSizes.end(),
              [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(iconSizes, (QList<QSize>{QSize(16, 16), QSize(32, 32)}));

    QCOMPARE(form->cmdrun->text(), QStringLiteral("运  行"));
    QCOMPARE(form->cmdexit->text(), QStringLiteral("退  出"));
    QCOMPARE(form->cmdrun->geometry(), QRect(176, 272, 81, 25));
    QCOMPARE(named("Frame2")->geometry(), QRect(0, 192, 353, 65));
    QCOMPARE(form->txtjg->geometry(), QRect(280, 40, 65, 18));
    QCOMPARE(form->txtjg->parentWidget(), named("Frame2"));
    // Labels lie beneath the boxes they run under.
    const QObjectList &children = named("Frame1")->children();
    QVERIFY(children.indexOf(named("Label9")) < children.indexOf(form->txtmj));
    QVERIFY(children.indexOf(named("Label7")) < children.indexOf(form->txtagl));
    QVERIFY(!form->cmdrun->isDefault() && !form->cmdexit->isDefault());
}

void Form1Test::tabCycle_data()
{
    QTest::addColumn<bool>("tee");
    QTest::addColumn<QStringList>("cycle");
    const QStringList before{"cbohnt", "cbogj",  "txtagl", "txtagy",
                             "txtbcl", "txtbcy", "txth",   "txtb"};
    const QStringList after{"txtmj", "cmdrun", "cmdexit", "txtysh", "txtysgl", "txtjg", "txtysgy"};
    QTest::newRow("rectangular: flange boxes skipped")
        << false << before + after + QStringList{"optjx"};
    QTest::newRow("T-section: entered at the selected option")
        << true << before + QStringList{"txthi", "txtbi"} + after + QStringList{"opttx"};
}

void Form1Test::tabCycle()
{
    QFETCH(bool, tee);
    QFETCH(QStringList, cycle);
    if (tee)
        form.user.click(form->opttx);

    QStringList forward;
    for (qsizetype i = 0; i < cycle.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forward, cycle);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtysgy"));
}

void Form1Test::arrowsSwitchTheLayout()
{
    QTest::keyClick(form->optjx, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), form->opttx);
    QVERIFY(form->opttx->isChecked());
    QVERIFY(form->txthi->isVisible() && form->txtbi->isVisible());
    QCOMPARE(form->lblh->text(), QStringLiteral("梁肋高度(m)"));
    QCOMPARE(form->lblb->text(), QStringLiteral("梁肋宽度(m)"));

    QTest::keyClick(form->opttx, Qt::Key_Left);
    QVERIFY(form->optjx->isChecked());
    QVERIFY(!form->txthi->isVisible());
    QCOMPARE(form->lblh->text(), QStringLiteral("构件高度(m)"));

    QTest::keyClick(form->optjx, Qt::Key_Down);
    QVERIFY(form->opttx->isChecked());
    QTest::keyClick(form->opttx, Qt::Key_Down);
    QVERIFY(form->optjx->isChecked());
    QVERIFY(!form->txthi->isVisible());
}

void Form1Test::workedSections_data()
{
    QTest::addColumn<bool>("tee");
    QTest::addColumn<int>("concrete");
    QTest::addColumn<int>("steel");
    QTest::addColumn<QStringList>("inputs"); // h, b, hi, bi, agl, agy, bcl, bcy, mj
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("rectangular, 20号, Ⅱ级")
        << false << 1 << 1 << QStringList{"0.6", "0.3", "", "", "20", "5", "4", "4", "100"}
        << QStringList{" 5817.509", " 101000.466", " 46805.414", "通过！"};
    QTest::newRow("T-section, flange case, Ⅲ级")
        << true << 1 << 2 << QStringList{"0.8", "0.2", "0.15", "1.5", "20", "", "5", "", "300"}
        << QStringList{" 4394.935", " 212135.585", " 0", "未通过！"};
    QTest::newRow("T-section, web case; the compressive boxes have no effect")
        << true << 1 << 2 << QStringList{"0.9", "0.25", "0.10", "0.8", "40", "99", "6", "2", "500"}
        << QStringList{" 8070.359", " 161669.561", " 0", "通过！"};
    QTest::newRow("text after the numbers is ignored")
        << false << 1 << 1 << QStringList{" 0.6m", "0.3 m", "", "", "20cm2", "5", "4", "4", "100kN"}
        << QStringList{" 5817.509", " 101000.466", " 46805.414", "通过！"};
    // No compressive steel: no compressive stress, whatever the compressive cover.
    QTest::newRow("empty compressive boxes: no compressive steel")
        << false << 1 << 1 << QStringList{"0.6", "0.3", "", "", "20", "", "4", "", "100"}
        << QStringList{" 6359.801", " 102361.151", " 0", "通过！"};
    QTest::newRow("a compressive area of 0, its cover below the tensile steel")
        << false << 1 << 1 << QStringList{"0.6", "0.3", "", "", "20", "0", "4", "57", "100"}
        << QStringList{" 6359.801", " 102361.151", " 0", "通过！"};
    QTest::newRow("a compressive area of -0")
        << false << 1 << 1 << QStringList{"0.6", "0.3", "", "", "20", "-0", "4", "4", "100"}
        << QStringList{" 6359.801", " 102361.151", " 0", "通过！"};
    // 50号 and Ⅰ级: at the cover 0 the stress of a compressive bar would be
    // 140036.146, above the allowable 135000.
    QTest::newRow("50号, Ⅰ级, no compressive steel passes")
        << false << 5 << 0 << QStringList{"0.6", "0.3", "", "", "100", "", "4", "", "400"}
        << QStringList{" 17504.518", " 89647.699", " 0", "通过！"};
    QTest::newRow("a compressive bar at the tensile steel, a' = h - a")
        << false << 1 << 1 << QStringList{"0.6", "0.3", "", "", "20", "5", "4", "56", "100"}
        << QStringList{" 5924.95", " 82949.308", "-82949.309", "通过！"};
    QTest::newRow("T-section, flange narrower than the rib")
        << true << 1 << 1 << QStringList{"0.6", "0.3", "0.1", "0.2", "20", "", "4", "", "100"}
        << QStringList{" 7707.474", " 105952.742", " 0", "通过！"};
    // Stresses too long for their boxes hold their figures; the boxes show them
    // in a shorter form (figureTooWideShowsAShorterForm).
    QTest::newRow("stresses too long for their boxes")
        << false << 1 << 1 << QStringList{"0.6", "0.3", "", "", "20", "", "4", "", "1e200"}
        << QStringList{" 6.35980146735454E+201", " 1.0236115159036E+203", " 0", "未通过！"};
    QTest::newRow("a moment of -0 reads as 0")
        << false << 1 << 1 << QStringList{"0.6", "0.3", "", "", "20", "5", "4", "4", "-0"}
        << QStringList{" 0", " 0", " 0", "通过！"};
    // A box the section does not use plays no part, even with a number beyond
    // the double range: the hidden flange boxes of a rectangle, the compressive
    // steel of a T.
    QTest::newRow("numbers beyond the double range in the hidden flange boxes")
        << false << 1 << 1
        << QStringList{"0.6", "0.3", "1e400", "-1e309", "20", "5", "4", "4", "100"}
        << QStringList{" 5817.509", " 101000.466", " 46805.414", "通过！"};
    QTest::newRow("numbers cut by separators in the hidden flange boxes")
        << false << 1 << 1 << QStringList{"0.6", "0.3", "0,1", "1 500", "20", "5", "4", "4", "100"}
        << QStringList{" 5817.509", " 101000.466", " 46805.414", "通过！"};
    QTest::newRow("T-section: a number beyond the double range in the compressive area")
        << true << 1 << 2 << QStringList{"0.8", "0.2", "0.15", "1.5", "20", "1e400", "5", "", "300"}
        << QStringList{" 4394.935", " 212135.585", " 0", "未通过！"};
    QTest::newRow("T-section: a negative compressive area is not used")
        << true << 1 << 2 << QStringList{"0.8", "0.2", "0.15", "1.5", "20", "-5", "5", "abc", "300"}
        << QStringList{" 4394.935", " 212135.585", " 0", "未通过！"};
}

void Form1Test::workedSections()
{
    QFETCH(bool, tee);
    QFETCH(int, concrete);
    QFETCH(int, steel);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);

    MessageRecorder recorder;
    // The flange boxes are typed into while they are shown.
    form.user.click(form->opttx);
    pickGrade(form->cbohnt, concrete);
    pickGrade(form->cbogj, steel);
    const QList<TextBox *> boxes{form->txth,   form->txtb,   form->txthi,
                                 form->txtbi,  form->txtagl, form->txtagy,
                                 form->txtbcl, form->txtbcy, form->txtmj};
    for (qsizetype i = 0; i < boxes.size(); ++i)
        type(boxes[i], inputs[i]);
    if (!tee)
        form.user.click(form->optjx);
    form.user.click(form->cmdrun);
    QVERIFY(recorder.messages.isEmpty());
    QCOMPARE(outputs(), expected);
    // A long result shows from its start (" 101000.4…"), not scrolled to its end.
    for (const TextBox *box : {form->txtysh, form->txtysgl, form->txtysgy, form->txtjg})
        QCOMPARE(box->cursorPosition(), 0);
}

// A stress too wide for its box, even narrowed, keeps its magnitude: the box
// shows it in exponent form with the digits that fit, and holds the figure
// itself, which its tool tip and accessible value give. What fits depends on
// the font: DejaVu Sans under C.UTF-8, WenQuanYi Micro Hei under zh_CN.UTF-8.
// The first worked section, its moment raised.
void Form1Test::figureTooWideShowsAShorterForm_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("figure"); // of the tensile steel stress
    QTest::addColumn<QString>("shownUnderC");
    QTest::addColumn<QString>("shownUnderChinese");
    QTest::newRow("σs 1010004.66, whole") << "1000"
                                          << " 1010004.66"
                                          << " 1010004.66"
                                          << " 1010004.66";
    QTest::newRow("σs 101000466.077") << "100000"
                                      << " 101000466.077"
                                      << " 1.01E+08"
                                      << " 1.010005E+08";
    QTest::newRow("σs 1.01000466077368E+203") << "1e200"
                                              << " 1.01000466077368E+203"
                                              << " 1.01E+203"
                                              << " 1.01E+203";
}

void Form1Test::figureTooWideShowsAShorterForm()
{
    SKIP_WITHOUT_FONTS();
    QFETCH(QString, moment);
    QFETCH(QString, figure);
    QFETCH(QString, shownUnderC);
    QFETCH(QString, shownUnderChinese);
    const bool chinese = qEnvironmentVariable("LANG").startsWith(QLatin1String("zh"));
    MessageRecorder recorder;
    pickGrade(form->cbohnt, 1);
    pickGrade(form->cbogj, 1);
    putWorkedRectangular("20");
    form->txtmj->setText(moment);
    form.user.click(form->cmdrun);
    QVERIFY(recorder.messages.isEmpty());
    QCOMPARE(form->txtysgl->text(), figure);
    QCOMPARE(form->txtysgl->form(), chinese ? shownUnderChinese : shownUnderC);
    QVERIFY(form->txtysgl->fit().whole);
    QCOMPARE(form->txtysgl->toolTip(), form->txtysgl->form() == figure ? QString() : figure);
    QCOMPARE(QAccessible::queryAccessibleInterface(form->txtysgl)->text(QAccessible::Value),
             figure);
}

// A Run that fails shows the one message, writes nothing and puts the focus
// on the first input at fault in tab order, its text selected; with none at
// fault (a failure of the arithmetic) or none that can take the focus, the
// focus stays on the Run button.
void Form1Test::failures_data()
{
    QTest::addColumn<bool>("tee");
    QTest::addColumn<QString>("concrete");
    QTest::addColumn<QStringList>("inputs"); // h, b, hi, bi, agl, agy, bcl, bcy, mj
    QTest::addColumn<QString>("focus");

    const QStringList good{"0.6", "0.3", "0.1", "1.5", "20", "5", "4", "4", "100"};
    const auto with = [&](std::initializer_list<std::pair<int, const char *>> changes) {
        QStringList changed = good;
        for (auto [index, text] : changes)
            changed[index] = QString::fromUtf8(text);
        return changed;
    };
    const QString c20 = QStringLiteral("20号");
    QTest::newRow("no concrete grade") << false << "" << good << "cbohnt";
    QTest::newRow("concrete grade 20 without 号") << false << "20" << good << "cbohnt";
    QTest::newRow("width 0,3: a number cut by a comma")
        << false << c20 << with({{1, "0,3"}}) << "txtb";
    QTest::newRow("T-section: rib width 0 in the web case")
        << true << c20 << with({{1, "0"}, {2, "0.05"}, {3, "0.3"}}) << "txtb";
    QTest::newRow("empty width") << false << c20 << with({{1, ""}}) << "txtb";
    QTest::newRow("flange width 0, which the computation divides by")
        << true << c20 << with({{3, "0"}}) << "txtbi";
    QTest::newRow("T-section: both widths 0, the flange width blamed, not the rib")
        << true << c20 << with({{1, "0"}, {3, "0"}}) << "txtbi";
    QTest::newRow("cover larger than the height: the cover, before the height")
        << false << c20 << with({{6, "70"}}) << "txtbcl";
    QTest::newRow("too large for a double in a visible box")
        << false << c20 << with({{8, "1e400"}}) << "txtmj";
    QTest::newRow("too large for a double in a hidden box, beside an empty moment")
        << false << c20 << with({{3, "1e400"}, {8, ""}}) << "txtmj";
    QTest::newRow("product beyond the range: the arithmetic fails")
        << false << c20 << with({{8, "1e306"}}) << "cmdrun";
    // A typing slip is no section: none of these passes as one.
    QTest::newRow("full-width digits in the height")
        << false << c20 << with({{0, "０.６"}}) << "txth";
    QTest::newRow("full-width digits in the moment")
        << false << c20 << with({{8, "１００"}}) << "txtmj";
    QTest::newRow("empty moment") << false << c20 << with({{8, ""}}) << "txtmj";
    QTest::newRow("blank height") << false << c20 << with({{0, "  "}}) << "txth";
    QTest::newRow("no number at the start of the tensile area")
        << false << c20 << with({{4, "cm2 20"}}) << "txtagl";
    QTest::newRow("blank compressive cover") << false << c20 << with({{7, " "}}) << "txtbcy";
    QTest::newRow("negative moment") << false << c20 << with({{8, "-100"}}) << "txtmj";
    QTest::newRow("negative compressive area") << false << c20 << with({{5, "-5"}}) << "txtagy";
    QTest::newRow("tensile cover at the member's height")
        << false << c20 << with({{6, "60"}}) << "txtbcl";
    // One text, one number: a number that a separator cuts while digits
    // follow is no number, and its box alone is at fault (a height 0,6 read
    // as 0 would put the cover above it).
    QTest::newRow("height 0,6: the height, not the cover")
        << false << c20 << with({{0, "0,6"}}) << "txth";
    QTest::newRow("moment 1,000 is not 1") << false << c20 << with({{8, "1,000"}}) << "txtmj";
    QTest::newRow("moment 1 000 is not 1") << false << c20 << with({{8, "1 000"}}) << "txtmj";
    QTest::newRow("moment 1,000kN") << false << c20 << with({{8, "1,000kN"}}) << "txtmj";
    QTest::newRow("moment with a full-width comma")
        << false << c20 << with({{8, "1，000"}}) << "txtmj";
    QTest::newRow("tensile area 12,5") << false << c20 << with({{4, "12,5"}}) << "txtagl";
    QTest::newRow("tensile cover 4.5.1") << false << c20 << with({{6, "4.5.1"}}) << "txtbcl";
    QTest::newRow("compressive area 1/2") << false << c20 << with({{5, "1/2"}}) << "txtagy";
    QTest::newRow("T-section: flange height 0,1") << true << c20 << with({{2, "0,1"}}) << "txthi";
    QTest::newRow("compressive bar below the tensile steel")
        << false << c20 << with({{7, "57"}}) << "txtbcy";
    QTest::newRow("T-section: empty flange height") << true << c20 << with({{2, ""}}) << "txthi";
    QTest::newRow("T-section: negative flange width")
        << true << c20 << with({{3, "-1.5"}}) << "txtbi";
    QTest::newRow("the first at fault in tab order, not in reading order")
        << false << c20 << with({{0, ""}, {7, "-4"}, {8, "x"}}) << "txtbcy";
    QTest::newRow("the concrete grade comes before every box")
        << false << "20号 " << with({{4, ""}, {8, "-1"}}) << "cbohnt";
}

void Form1Test::failures()
{
    QFETCH(bool, tee);
    QFETCH(QString, concrete);
    QFETCH(QStringList, inputs);
    QFETCH(QString, focus);

    MessageRecorder recorder;
    // The flange boxes are typed into while they are shown.
    form.user.click(form->opttx);
    const QList<TextBox *> boxes{form->txth,   form->txtb,   form->txthi,
                                 form->txtbi,  form->txtagl, form->txtagy,
                                 form->txtbcl, form->txtbcy, form->txtmj};
    for (qsizetype i = 0; i < boxes.size(); ++i)
        type(boxes[i], inputs[i]);
    if (!tee)
        form.user.click(form->optjx);
    QVERIFY(form.user.type(form->cbohnt, concrete));
    pickGrade(form->cbogj, 1);
    form.user.click(form->cmdrun);

    QCOMPARE(recorder.messages, QStringList{failureMessage});
    QCOMPARE(outputs(), (QStringList{"", "", "", ""}));
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    if (focus != QStringLiteral("cmdrun")) {
        const auto wholeSelected = [](const auto *edit) {
            QVERIFY(edit);
            QCOMPARE(edit->selectedText(), edit->text());
            QCOMPARE(edit->selectionStart(), edit->text().isEmpty() ? -1 : 0);
        };
        if (auto *list = qobject_cast<ComboBox *>(QApplication::focusWidget()))
            wholeSelected(list->lineEdit());
        else
            wholeSelected(qobject_cast<TextBox *>(QApplication::focusWidget()));
    }
}

// Closing the real message box gives the window back its focus: on the input
// at fault, not on the Run button that had it before the message.
void Form1Test::focusAfterTheRealMessage()
{
    pickGrade(form->cbohnt, 1);
    pickGrade(form->cbogj, 1);
    putWorkedRectangular("20");
    type(form->txtmj, QStringLiteral("-100"));
    QString shown;
    const ModalAnswer answer([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            modal->close();
            return;
        }
        shown = box->windowTitle() + QLatin1Char('|') + box->text();
        box->buttons().first()->click();
    });
    form.user.click(form->cmdrun);
    QVERIFY(answer.answered());
    QCOMPARE(shown, QStringLiteral("问题提示|请检查输入的原始数据后再试试"));
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTRY_COMPARE(QApplication::focusWidget(), form->txtmj);
    QCOMPARE(form->txtmj->selectedText(), QStringLiteral("-100"));
}

void Form1Test::emptySteelGradeFails()
{
    MessageRecorder recorder;
    pickGrade(form->cbohnt, 1);
    putWorkedRectangular("20");
    form.user.click(form->cmdrun);
    QVERIFY(recorder.messages.isEmpty());
    QCOMPARE(outputs(), (QStringList{" 5817.509", " 101000.466", " 46805.414", "未通过！"}));
}

// Every caption is whole in both layouts, and no control lies across the
// border of either frame.
void Form1Test::everyCaptionShowsWhole_data()
{
    QTest::addColumn<bool>("tee");
    QTest::newRow("rectangular") << false;
    QTest::newRow("T-section") << true;
}

void Form1Test::everyCaptionShowsWhole()
{
    SKIP_WITHOUT_FONTS();
    QFETCH(bool, tee);
    if (tee)
        form.user.click(form->opttx);
    VERIFY_NONE(textsNotShownWhole(form.get()));
    VERIFY_NONE(controlsAcrossFrameBorders(form.get()));
}

// Every stress from -999999.999 to 999999.999 shows whole in its box, as
// formatGeneral writes it, blank or sign included.
void Form1Test::stressesShowWhole_data()
{
    QTest::addColumn<QString>("stress");
    QTest::newRow("the widest positive") << " 999999.999";
    QTest::newRow("the widest negative") << "-999999.999";
    QTest::newRow("the first worked example's tensile steel") << " 101000.466";
    QTest::newRow("above the allowables") << " 212135.585";
}

void Form1Test::stressesShowWhole()
{
    SKIP_WITHOUT_FONTS();
    QFETCH(QString, stress);
    for (TextBox *box : {form->txtysh, form->txtysgl, form->txtysgy})
        box->setText(stress);
    VERIFY_NONE(textsNotShownWhole(form.get()));
}

// A grade name comes from an input method: committed into the list's text it
// behaves as if typed; a composition still open is not yet the name.
void Form1Test::composedGradeBehavesAsTyped()
{
    MessageRecorder recorder;
    putWorkedRectangular("20");
    QVERIFY(form.user.compose(form->cbohnt, QStringLiteral("20号")));
    QVERIFY(form.user.compose(form->cbogj, QStringLiteral("Ⅱ级")));
    QCOMPARE(form->cbohnt->text(), QStringLiteral("20号"));
    form.user.click(form->cmdrun);
    QVERIFY(recorder.messages.isEmpty());
    QCOMPARE(outputs(), (QStringList{" 5817.509", " 101000.466", " 46805.414", "通过！"}));
}

void Form1Test::failedRunKeepsEarlierOutputs()
{
    MessageRecorder recorder;
    pickGrade(form->cbohnt, 1);
    pickGrade(form->cbogj, 1);
    putWorkedRectangular("20");
    form.user.click(form->cmdrun);
    const QStringList good{" 5817.509", " 101000.466", " 46805.414", "通过！"};
    QCOMPARE(outputs(), good);

    type(form->txtb, QStringLiteral("0"));
    form.user.click(form->cmdrun);
    QCOMPARE(recorder.messages, QStringList{failureMessage});
    QCOMPARE(outputs(), good);

    // A grade typed with an added blank matches no row.
    form->cbohnt->setText(QStringLiteral("20号 "));
    type(form->txtb, QStringLiteral("0.3"));
    form.user.click(form->cmdrun);
    QCOMPARE(recorder.messages.size(), 2);
    QCOMPARE(outputs(), good);

    // The same name typed exactly behaves as picked.
    form->cbohnt->setText(QStringLiteral("20号"));
    form.user.click(form->cmdrun);
    QCOMPARE(recorder.messages.size(), 2);
    QCOMPARE(outputs(), good);
}

void Form1Test::switchingLayoutKeepsOutputsAndHiddenTexts()
{
    MessageRecorder recorder;
    form->txtysh->setText(QStringLiteral("typed by hand"));
    form.user.click(form->opttx);
    type(form->txthi, QStringLiteral("0.15"));
    type(form->txtbi, QStringLiteral("1.5"));
    form.user.click(form->optjx);
    QVERIFY(!form->txthi->isVisible());
    QCOMPARE(form->txthi->text(), QStringLiteral("0.15"));
    QCOMPARE(form->txtbi->text(), QStringLiteral("1.5"));
    QCOMPARE(form->txtysh->text(), QStringLiteral("typed by hand"));
    form.user.click(form->opttx);
    QCOMPARE(form->txtbi->text(), QStringLiteral("1.5"));
    QVERIFY(recorder.messages.isEmpty());
}

void Form1Test::enterRunsOnlyOnTheRunButton()
{
    MessageRecorder recorder;
    type(form->txtmj, QStringLiteral("100"));
    QTest::keyClick(form->txtmj, Qt::Key_Return);
    QVERIFY(recorder.messages.isEmpty());

    // Before any grade is chosen the concrete lookup fails: Run shows the message.
    QTest::keyClick(form->txtmj, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->cmdrun);
    QTest::keyClick(form->cmdrun, Qt::Key_Return);
    QCOMPARE(recorder.messages, QStringList{failureMessage});
    QCOMPARE(outputs(), (QStringList{"", "", "", ""}));
}

void Form1Test::exitEndsTheProgram()
{
    MessageRecorder recorder;
    form.user.click(form->cmdrun);
    form.user.click(form->cmdexit);
    QCOMPARE(form.ended, 1);
}

void Form1Test::resizingMovesNoControl()
{
    const QRect run = form->cmdrun->geometry();
    const QRect frame = named("Frame1")->geometry();
    form->resize(700, 500);
    QTRY_COMPARE(form->size(), QSize(700, 500));
    QCOMPARE(form->cmdrun->geometry(), run);
    QCOMPARE(named("Frame1")->geometry(), frame);
    form->resize(200, 150);
    QTRY_COMPARE(form->size(), QSize(200, 150));
    QCOMPARE(form->cmdrun->geometry(), run);
}

// Before the first successful Run there is no sheet: its copy and print
// entries are disabled (its title block may be filled in already). After it, the sheet is that Run's, also after a failed Run and
// whatever has been typed since.
void Form1Test::sheetIsTheLastSuccessfulRuns()
{
    MessageRecorder recorder;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const auto openByRightClick = [this] {
        QWidget *label = named("Label1");
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {},
                          label->mapTo(form.get(), label->rect().center()));
    };
    std::optional<MenuShown> menu = readContextMenu(openByRightClick);
    QVERIFY(menu);
    QCOMPARE(menu->entries, (QStringList{"复制计算书", "打印计算书…", "计算书信息…"}));
    QCOMPARE(menu->enabled, (QList<bool>{false, false, true}));
    QTest::keyClick(form->optjx, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    pickGrade(form->cbohnt, 1);
    pickGrade(form->cbogj, 1);
    putWorkedRectangular("20cm2");
    form.user.click(form->cmdrun);
    menu = readContextMenu(openByRightClick);
    QVERIFY(menu);
    QCOMPARE(menu->enabled, (QList<bool>{true, true, true}));

    // A failed Run, and another height typed: the sheet stays the first Run's.
    type(form->txtb, QStringLiteral("0"));
    form.user.click(form->cmdrun);
    QCOMPARE(recorder.messages, QStringList{failureMessage});
    type(form->txth, QStringLiteral("0.9"));
    QTest::keyClick(form->txth, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY(text.startsWith(QStringLiteral("施工阶段应力验算计算书\n")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("构件高度 h +0\\.6 m\n"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("构件宽度 b +0\\.3 m\n"))));
    QVERIFY(text.contains(QStringLiteral("输入“20cm2”，读作 20")));
    QVERIFY(text.contains(QRegularExpression(
        QStringLiteral("σs 验算 +101000.466 kPa ≤ 185000 kPa  向下取整至 0.001 kPa\n"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("验算结果 +通过！"))));
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());

    // The window's inputs are no longer the Run's: the sheet says so at its
    // head, with the time of the Run; typed back as they were, it does not.
    // Under the title, the title block (six lines) and a blank line, the
    // program's line, the build's and the time.
    const QStringList head = text.split(QLatin1Char('\n')).mid(0, 13);
    QVERIFY2(
        head.at(12).startsWith(QStringLiteral("注意：窗口中的输入已与本计算书不同。本计算书是 ")),
        qPrintable(head.join('|')));
    QVERIFY(head.at(12).contains(head.at(11).mid(QStringLiteral("计算时间：").size())));
    type(form->txth, QStringLiteral("0.6"));
    type(form->txtb, QStringLiteral("0.3"));
    QTest::keyClick(form->txth, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).at(12), QString());
}

void Form1Test::sheetMenuOfABox()
{
    const std::optional<MenuShown> menu = readContextMenu([this] {
        form->txtmj->setFocus();
        QTest::keyClick(form->txtmj, Qt::Key_Menu);
    });
    QVERIFY(menu);
    QVERIFY(menu->entries.size() > 3);
    QCOMPARE(menu->entries.mid(menu->entries.size() - 4),
             (QStringList{QString(), "复制计算书", "打印计算书…", "计算书信息…"}));
    QCOMPARE(menu->enabled.mid(menu->enabled.size() - 3), (QList<bool>{false, false, true}));
}

QTEST_MAIN(Form1Test)
#include "test_form1.moc"
