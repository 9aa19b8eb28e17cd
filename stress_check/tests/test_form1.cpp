// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The Kelvane window driven as a user drives it.
#include "form1.h"
#include "form_driver.h"
#include "message.h"

#include <QAbstractItemView>
#include <QClipboard>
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
    void failures_data();
    void failures();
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
    void type(QLineEdit *box, const QString &text) { QVERIFY(form.user.type(box, text)); }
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
    QTest::addColumn<int>("steel");
    QTest::addColumn<QStringList>("inputs"); // h, b, hi, bi, agl, agy, bcl, bcy, mj
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("rectangular, 20号, Ⅱ级")
        << false << 1 << QStringList{"0.6", "0.3", "", "", "20", "5", "4", "4", "100"}
        << QStringList{" 5817.509", " 101000.466", " 46805.414", "通过！"};
    QTest::newRow("T-section, flange case, Ⅲ级")
        << true << 2 << QStringList{"0.8", "0.2", "0.15", "1.5", "20", "", "5", "", "300"}
        << QStringList{" 4394.935", " 212135.585", " 0", "未通过！"};
    QTest::newRow("T-section, web case; the compressive boxes have no effect")
        << true << 2 << QStringList{"0.9", "0.25", "0.10", "0.8", "40", "99", "6", "2", "500"}
        << QStringList{" 8070.359", " 161669.561", " 0", "通过！"};
    QTest::newRow("text after the numbers is ignored")
        << false << 1 << QStringList{" 0.6m", "0.3 m", "", "", "20cm2", "5", "4", "4", "100kN"}
        << QStringList{" 5817.509", " 101000.466", " 46805.414", "通过！"};
    QTest::newRow("empty compressive boxes: no compressive steel")
        << false << 1 << QStringList{"0.6", "0.3", "", "", "20", "", "4", "", "100"}
        << QStringList{" 6359.801", " 102361.151", " 63598.014", "通过！"};
    QTest::newRow("a moment of -0 reads as 0")
        << false << 1 << QStringList{"0.6", "0.3", "", "", "20", "5", "4", "4", "-0"}
        << QStringList{" 0", " 0", " 0", "通过！"};
    QTest::newRow("T-section: a negative compressive area is not used")
        << true << 2 << QStringList{"0.8", "0.2", "0.15", "1.5", "20", "-5", "5", "abc", "300"}
        << QStringList{" 4394.935", " 212135.585", " 0", "未通过！"};
}

void Form1Test::workedSections()
{
    QFETCH(bool, tee);
    QFETCH(int, steel);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);

    MessageRecorder recorder;
    if (tee)
        form.user.click(form->opttx);
    pickGrade(form->cbohnt, 1); // 20号: n 10, 9000 kPa
    pickGrade(form->cbogj, steel);
    const QList<QLineEdit *> boxes{form->txth,   form->txtb,   form->txthi,
                                   form->txtbi,  form->txtagl, form->txtagy,
                                   form->txtbcl, form->txtbcy, form->txtmj};
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        if (boxes[i]->isVisible())
            type(boxes[i], inputs[i]);
    }
    form.user.click(form->cmdrun);
    QVERIFY(recorder.messages.isEmpty());
    QCOMPARE(outputs(), expected);
    // A long result shows from its start (" 101000.4…"), not scrolled to its end.
    for (const TextBox *box : {form->txtysh, form->txtysgl, form->txtysgy, form->txtjg})
        QCOMPARE(box->cursorPosition(), 0);
}

void Form1Test::failures_data()
{
    QTest::addColumn<bool>("tee");
    QTest::addColumn<int>("concrete");
    QTest::addColumn<QStringList>("inputs"); // h, b, hi, bi, agl, agy, bcl, bcy, mj

    const QStringList good{"0.6", "0.3", "0.1", "1.5", "20", "5", "4", "4", "100"};
    auto with = [&](int index, const char *text) {
        QStringList changed = good;
        changed[index] = QString::fromUtf8(text);
        return changed;
    };
    QTest::newRow("no concrete grade") << false << -1 << good;
    QTest::newRow("width 0,3 reads as 0") << false << 1 << with(1, "0,3");
    QTest::newRow("empty width") << false << 1 << with(1, "");
    QTest::newRow("flange width 0") << true << 1 << with(3, "0");
    QTest::newRow("cover larger than the height") << false << 1 << with(6, "70");
    QTest::newRow("too large for a double in a visible box") << false << 1 << with(8, "1e400");
    QTest::newRow("too large for a double in a hidden box") << false << 1 << with(3, "-1e309");
    QTest::newRow("product beyond the range") << false << 1 << with(8, "1e306");
    // A typing slip is no section: none of these passes as one.
    QTest::newRow("full-width digits in the height") << false << 1 << with(0, "０.６");
    QTest::newRow("full-width digits in the moment") << false << 1 << with(8, "１００");
    QTest::newRow("empty moment") << false << 1 << with(8, "");
    QTest::newRow("blank height") << false << 1 << with(0, "  ");
    QTest::newRow("no number at the start of the tensile area") << false << 1 << with(4, "cm2 20");
    QTest::newRow("blank compressive cover") << false << 1 << with(7, " ");
    QTest::newRow("negative moment") << false << 1 << with(8, "-100");
    QTest::newRow("negative compressive area") << false << 1 << with(5, "-5");
    QTest::newRow("tensile cover at the member's height") << false << 1 << with(6, "60");
    QTest::newRow("a height of 0,6 reads as 0: no room for the cover")
        << false << 1 << with(0, "0,6");
    QTest::newRow("T-section: empty flange height") << true << 1 << with(2, "");
    QTest::newRow("T-section: negative flange width") << true << 1 << with(3, "-1.5");
}

void Form1Test::failures()
{
    QFETCH(bool, tee);
    QFETCH(int, concrete);
    QFETCH(QStringList, inputs);

    MessageRecorder recorder;
    if (tee)
        form.user.click(form->opttx);
    if (concrete >= 0)
        pickGrade(form->cbohnt, concrete);
    pickGrade(form->cbogj, 1);
    const QList<QLineEdit *> boxes{form->txth,   form->txtb,   form->txthi,
                                   form->txtbi,  form->txtagl, form->txtagy,
                                   form->txtbcl, form->txtbcy, form->txtmj};
    for (qsizetype i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(inputs[i]);
    form->cmdrun->setFocus();
    QTest::keyClick(form->cmdrun, Qt::Key_Space);
    QCOMPARE(recorder.messages, QStringList{failureMessage});
    QCOMPARE(outputs(), (QStringList{"", "", "", ""}));
    QCOMPARE(QApplication::focusWidget(), form->cmdrun);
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

// Before the first successful Run there is no sheet: both entries are
// disabled. After it, the sheet is that Run's, also after a failed Run and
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
    QCOMPARE(menu->entries, (QStringList{"复制计算书", "打印计算书…"}));
    QCOMPARE(menu->enabled, (QList<bool>{false, false}));
    QTest::keyClick(form->optjx, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    pickGrade(form->cbohnt, 1);
    pickGrade(form->cbogj, 1);
    putWorkedRectangular("20cm2");
    form.user.click(form->cmdrun);
    menu = readContextMenu(openByRightClick);
    QVERIFY(menu);
    QCOMPARE(menu->enabled, (QList<bool>{true, true}));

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
    QVERIFY(text.contains(
        QRegularExpression(QStringLiteral(" +101000.466 kPa ≤ 185000 kPa  向下取整至 0.001 kPa\n"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("验算结果 +通过！"))));
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());

    // The window's inputs are no longer the Run's: the sheet says so at its
    // head, with the time of the Run; typed back as they were, it does not.
    const QStringList head = text.split(QLatin1Char('\n')).mid(0, 5);
    QVERIFY2(
        head.at(4).startsWith(QStringLiteral("注意：窗口中的输入已与本计算书不同。本计算书是 ")),
        qPrintable(head.join('|')));
    QVERIFY(head.at(4).contains(head.at(3).mid(QStringLiteral("计算时间：").size())));
    type(form->txth, QStringLiteral("0.6"));
    type(form->txtb, QStringLiteral("0.3"));
    QTest::keyClick(form->txth, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).at(4), QString());
}

void Form1Test::sheetMenuOfABox()
{
    const std::optional<MenuShown> menu = readContextMenu([this] {
        form->txtmj->setFocus();
        QTest::keyClick(form->txtmj, Qt::Key_Menu);
    });
    QVERIFY(menu);
    QVERIFY(menu->entries.size() > 3);
    QCOMPARE(menu->entries.mid(menu->entries.size() - 3),
             (QStringList{QString(), "复制计算书", "打印计算书…"}));
    QCOMPARE(menu->enabled.mid(menu->enabled.size() - 2), (QList<bool>{false, false}));
}

QTEST_MAIN(Form1Test)
#include "test_form1.moc"
