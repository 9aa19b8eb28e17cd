// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The found window driven as a user drives it: typing, Tab, clicks through the
// window, picks from the lists by mouse and by keyboard.
#include "exact.h"
#include "form_driver.h"
#include "found_form.h"
#include "text_helpers.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <cstring>

namespace {

QString textOf(QWidget *control)
{
    if (auto *combo = qobject_cast<ComboBox *>(control))
        return combo->text();
    return qobject_cast<TextBox *>(control)->text();
}

QString tip(const char *text)
{
    return QStringLiteral("提示|") + QString::fromUtf8(text);
}

} // namespace

class FoundFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stateAfterLoading();
    void windowLayout();
    void tabCycle();
    void codeChangeResetsClass();
    void soilClassByMouseAndKeyboard();
    void rejectedTextKeepsFocusAndButtonDoesNothing_data();
    void rejectedTextKeepsFocusAndButtonDoesNothing();
    void acceptedInputs_data();
    void acceptedInputs();
    void widthIsLimitedButShownAsTyped();
    void depthPickIsRaisedToD0();
    void fkFollowsEachKeystroke();
    void everyCaptionShowsWhole();
    void resultShowsWhole_data();
    void resultShowsWhole();
    void textTooLongForTheBoxShowsItsStart();
    void fkFollowsTheCommittedCompositionOnly();
    void wheelStepsAsUpDownAfterTyping();
    void unitWeightBoundHoldsForTheStoredValue();
    void oneTextOneNumber_data();
    void oneTextOneNumber();
    void listEntriesReadUnderEveryLocale_data();
    void listEntriesReadUnderEveryLocale();
    void figureTooWideShowsAShorterForm_data();
    void figureTooWideShowsAShorterForm();
    void boxesSayHowTheirTextIsTaken_data();
    void boxesSayHowTheirTextIsTaken();
    void fOutsideTheDoubleRange();
    void classPickWithoutCodeChangesNothing_data();
    void classPickWithoutCodeChangesNothing();
    void exitClosesAndReturnEnds();
    void sheetMenuOpensByMouseAndKeys_data();
    void sheetMenuOpensByMouseAndKeys();
    void sheetCopiedByKeyboardFromTheMenu();
    void sheetTakesTheFocusedControlsValidateFirst();
    void sheetPrintPreviewOpens();
    void enterOnReturnWhenShownEndsProgram();

private:
    void typeInto(QWidget *box, const QString &text) { QVERIFY(form.user.type(box, text)); }
    void pickByMouse(ComboBox *box, int index) { QVERIFY(form.user.pickByMouse(box, index)); }
    QString focusName() const { return QApplication::focusWidget()->objectName(); }

    FormUnderTest<FoundForm> form;
};

void FoundFormTest::initTestCase()
{
    // A combo box ignores a release within the double-click time after its list
    // opened; a short time keeps the picks by mouse quick.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(100);
}

void FoundFormTest::init()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QVERIFY(form.open());
}

void FoundFormTest::cleanup()
{
    form.close();
}

void FoundFormTest::stateAfterLoading()
{
    const BearingInputs &in = form->inputs();
    COMPARE_EXACT(in.etaB, 0.0);
    COMPARE_EXACT(in.etaD, 1.0);
    COMPARE_EXACT(in.gamma, 18.0);
    COMPARE_EXACT(in.gamma0, 20.0);
    COMPARE_EXACT(in.b, 2.0);
    COMPARE_EXACT(in.d, 1.5);
    COMPARE_EXACT(in.d0, 0.5);
    COMPARE_EXACT(in.fk, 120.0);

    QCOMPARE(form->SelCode->listIndex(), 0);
    QCOMPARE(form->SelCode->text(), QStringLiteral("《建筑地基基础设计规范GB7-89》"));
    QCOMPARE(form->SelSubsoil->listIndex(), 0);
    QCOMPARE(form->SelSubsoil->text(), QStringLiteral("淤泥和淤泥质土fk<50kPa"));
    QCOMPARE(form->CurrFomul->text(), QStringLiteral("f=fk+ηbγ(b-3)+ηdγ0(d-0.5)"));
    QCOMPARE(form->altab->text(), QStringLiteral("0.0"));
    QCOMPARE(form->altad->text(), QStringLiteral("1.0"));
    QCOMPARE(form->f->text(), QStringLiteral("140.0"));
    QCOMPARE(form->dwidth->text(), QStringLiteral("2.0"));
    QCOMPARE(form->depth->text(), QStringLiteral("1.5"));
    QCOMPARE(form->fk->text(), QStringLiteral("120"));
    QCOMPARE(form->unitr->text(), QStringLiteral("18"));
    QCOMPARE(form->unitr0->text(), QStringLiteral("20"));
    QCOMPARE(form->dwidth->listIndex(), -1);
    QCOMPARE(form->fk->listIndex(), -1);
    QCOMPARE(QApplication::focusWidget(), form->return_);

    QCOMPARE(form->SelSubsoil->count(), 9);
    QCOMPARE(form->SelSubsoil->itemDataAt(8), 9);
    QCOMPARE(form->SelCode->itemDataAt(1), 2);
    QCOMPARE(form->fk->count(), 13);
    QCOMPARE(form->fk->itemText(12), QStringLiteral("500"));
    QCOMPARE(form->dwidth->itemDataAt(3), 0);
}

void FoundFormTest::windowLayout()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Bearvane"));
    QCOMPARE(form->size(), QSize(452, 202));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!form->windowIcon().isNull());
    QCOMPARE(form->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});

    // Inside the frame, places count from the frame's outer corner.
    const auto *factors = controlNamed<QGroupBox>(form.get(), "factors");
    QVERIFY(factors);
    QCOMPARE(factors->geometry(), QRect(56, 56, 393, 113));
    QCOMPARE(form->f->geometry(), QRect(336, 88, 41, 20));
    QCOMPARE(form->f->parentWidget(), factors);
    QCOMPARE(controlNamed<TextBox>(form.get(), "Company")->geometry(), QRect(8, 181, 313, 12));
    QCOMPARE(form->Label1.at(3)->text(), QStringLiteral("γ0(kN/m3)"));
    QCOMPARE(form->Label1.at(3)->geometry(), QRect(288, 56, 65, 17));
    QCOMPARE(controlNamed<QLabel>(form.get(), "formu")->text(), QStringLiteral("Bearvane公式： "));
    QCOMPARE(form->unitr->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(form->f->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QVERIFY(!form->f->hasFrame());
    const QAccessible::State fState = QAccessible::queryAccessibleInterface(form->f)->state();
    QVERIFY(fState.editable && !fState.readOnly);

    // The picture strip shows the bitmap from its top-left corner, unscaled.
    QCOMPARE(form->Picture1->geometry(), QRect(0, 0, 49, 169));
    QCOMPARE(form->Picture1->image().size(), QSize(531, 325));
    const QImage shown = form->Picture1->grab().toImage();
    const QImage bitmap = form->Picture1->image().convertToFormat(shown.format());
    QCOMPARE(shown.pixel(0, 0), bitmap.pixel(0, 0));
    QCOMPARE(shown.pixel(48, 168), bitmap.pixel(48, 168));
    QCOMPARE(shown.pixel(20, 100), bitmap.pixel(20, 100));
}

void FoundFormTest::tabCycle()
{
    const QStringList cycle{"exit",  "fk",     "dwidth",  "depth",   "Picture1",   "f",
                            "unitr", "unitr0", "SelCode", "Company", "SelSubsoil", "return"};
    QStringList forward;
    for (int i = 0; i < cycle.size(); ++i) {
        form.user.tab();
        forward << focusName();
    }
    QCOMPARE(forward, cycle);

    QTest::keyClick(form->return_, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("SelSubsoil"));

    // The picture box takes the focus and ignores keys; Tab goes on to f.
    form->Picture1->setFocus();
    QTest::keyClicks(form->Picture1, "12");
    QTest::keyClick(form->Picture1, Qt::Key_Return);
    QCOMPARE(form.ended, 0);
    form.user.tab();
    QCOMPARE(focusName(), QStringLiteral("f"));
}

void FoundFormTest::codeChangeResetsClass()
{
    MessageRecorder recorder;
    pickByMouse(form->SelSubsoil, 8);
    QCOMPARE(form->altab->text(), QStringLiteral("3.0"));
    QCOMPARE(form->altad->text(), QStringLiteral("4.4"));

    pickByMouse(form->SelCode, 1);
    QCOMPARE(form->CurrFomul->text(), QStringLiteral("f=fk+ηbγ(b-3)+ηdγ0(d-1.5)"));
    QCOMPARE(form->SelSubsoil->text(), QStringLiteral("选择基础持力层"));
    QCOMPARE(form->SelSubsoil->listIndex(), -1);
    QCOMPARE(form->altab->text(), QStringLiteral("0.0"));
    QCOMPARE(form->altad->text(), QStringLiteral("1.0"));
    COMPARE_EXACT(form->inputs().etaB, 0.0);
    COMPARE_EXACT(form->inputs().etaD, 1.0);
    COMPARE_EXACT(form->inputs().d0, 1.5);
    // d stays 1.5, so the depth term is 0 now: f = fk.
    QCOMPARE(form->f->text(), QStringLiteral("120.0"));

    // Under code 2 class 9 gives ηd 4.0 (4.4 under code 1).
    pickByMouse(form->SelSubsoil, 8);
    QCOMPARE(form->altad->text(), QStringLiteral("4.0"));
    COMPARE_EXACT(form->inputs().etaD, 4.0);
    QVERIFY(recorder.messages.isEmpty());
}

void FoundFormTest::soilClassByMouseAndKeyboard()
{
    MessageRecorder recorder;
    form->SelSubsoil->setFocus();
    QTest::keyClick(form->SelSubsoil, Qt::Key_Down);
    QCOMPARE(form->SelSubsoil->text(), QStringLiteral("淤泥和淤泥质土fk≥50kPa"));
    QCOMPARE(form->altad->text(), QStringLiteral("1.1"));
    COMPARE_EXACT(form->inputs().etaD, 1.1);
    // f = 120 + 1.1 × 20 × 1.0
    QCOMPARE(form->f->text(), QStringLiteral("142.0"));

    pickByMouse(form->SelSubsoil, 5);
    QCOMPARE(form->altab->text(), QStringLiteral("0.3"));
    QCOMPARE(form->altad->text(), QStringLiteral("1.6"));
    QCOMPARE(form->f->text(), QStringLiteral("152.0"));
    QVERIFY(recorder.messages.isEmpty());
}

void FoundFormTest::rejectedTextKeepsFocusAndButtonDoesNothing_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("leaveBy");

    const QString width = tip("基础宽应为数值且大于0！");
    const QString depth = tip("基础埋深应为数值且大于最小埋深！");
    const QString gamma = tip("IQ=20，需要补点智慧哟！");
    const QString gamma0 = tip("要求一个>10的数！");
    // clang-format off
    QTest::newRow("width abc, Tab") << "dwidth" << "abc" << width << "tab";
    QTest::newRow("width empty, exit pressed") << "dwidth" << "" << width << "exit";
    QTest::newRow("width nan, return pressed") << "dwidth" << "nan" << width << "return";
    QTest::newRow("width 1e400, Shift+Tab") << "dwidth" << "1e400" << width << "backtab";
    QTest::newRow("depth below d0, click on f") << "depth" << "0.4" << depth << "f";
    QTest::newRow("depth inf, list arrow of fk") << "depth" << "inf" << depth << "fkArrow";
    QTest::newRow("gamma negative") << "unitr" << "-0.1" << gamma << "exit";
    QTest::newRow("gamma 12abc: bound passes, not numeric") << "unitr" << "12abc" << gamma << "tab";
    QTest::newRow("gamma beyond the double range") << "unitr" << "1e400" << gamma << "tab";
    QTest::newRow("gamma0 9.9") << "unitr0" << "9.9" << gamma0 << "return";
    QTest::newRow("gamma0 beyond the double range") << "unitr0" << "-1e999" << gamma0 << "tab";
    QTest::newRow("gamma0 empty") << "unitr0" << "" << gamma0 << "SelCode";
    // A number is read one way: its leading number and its value agree.
    QTest::newRow("gamma: ideographic space before -5") << "unitr" << "\u3000-5" << gamma << "tab";
    QTest::newRow("gamma: minus sign U+2212") << "unitr" << "\u22125" << gamma << "exit";
    QTest::newRow("gamma0: ideographic space before 20") << "unitr0" << "\u300020" << gamma0 << "tab";
    QTest::newRow("gamma0: full-width digits") << "unitr0" << "\uff12\uff10" << gamma0 << "tab";
    QTest::newRow("width: full-width digits") << "dwidth" << "\uff14" << width << "tab";
    // clang-format on
}

void FoundFormTest::rejectedTextKeepsFocusAndButtonDoesNothing()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, leaveBy);

    MessageRecorder recorder;
    QWidget *control = form->findChild<QWidget *>(box);
    typeInto(control, typed);
    const BearingInputs before = form->inputs();
    const QString fBefore = form->f->text();

    if (leaveBy == QLatin1String("tab"))
        form.user.tab();
    else if (leaveBy == QLatin1String("backtab"))
        QTest::keyClick(control, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (leaveBy == QLatin1String("fkArrow"))
        form.user.clickListArrow(form->fk);
    else
        form.user.click(form->findChild<QWidget *>(leaveBy));

    QCOMPARE(recorder.messages, QStringList{message});
    QCOMPARE(QApplication::focusWidget(), control);
    QCOMPARE(textOf(control), typed);
    QVERIFY(form->isVisible());
    QCOMPARE(form.ended, 0);
    QVERIFY(!form->fk->view()->isVisible());
    // The stored values stay the last accepted ones, and f still shows the
    // value they give. A rejected width or depth runs Calculate all the same,
    // which limits the width 2.0 stored at the start to 3; a rejected unit
    // weight runs nothing else.
    const BearingInputs &after = form->inputs();
    COMPARE_EXACT(after.gamma, before.gamma);
    COMPARE_EXACT(after.gamma0, before.gamma0);
    COMPARE_EXACT(after.d, before.d);
    COMPARE_EXACT(after.fk, before.fk);
    const bool recalculates = box == QLatin1String("dwidth") || box == QLatin1String("depth");
    COMPARE_EXACT(before.b, 2.0);
    COMPARE_EXACT(after.b, recalculates ? 3.0 : 2.0);
    QCOMPARE(form->f->text(), fBefore);
}

void FoundFormTest::acceptedInputs_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownF");

    // clang-format off
    QTest::newRow("width -1 accepted, limited to 3") << "dwidth" << "-1" << "140.0";
    QTest::newRow("width 0 accepted") << "dwidth" << "0" << "140.0";
    QTest::newRow("depth equal to d0") << "depth" << "0.5" << "120.0";
    QTest::newRow("depth 3.5") << "depth" << "3.5" << "180.0";
    QTest::newRow("gamma 0 accepted") << "unitr" << "0" << "140.0";
    QTest::newRow("gamma0 10 accepted") << "unitr0" << "10" << "130.0";
    QTest::newRow("gamma0 with blanks") << "unitr0" << " 25 " << "145.0";
    // clang-format on
}

void FoundFormTest::acceptedInputs()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shownF);

    MessageRecorder recorder;
    QWidget *control = form->findChild<QWidget *>(box);
    typeInto(control, typed);
    form.user.tab();
    QVERIFY(recorder.messages.isEmpty());
    QVERIFY(QApplication::focusWidget() != control);
    QCOMPARE(form->f->text(), shownF);
    COMPARE_EXACT(form->inputs().b, 3.0);
}

void FoundFormTest::widthIsLimitedButShownAsTyped()
{
    MessageRecorder recorder;
    pickByMouse(form->SelSubsoil, 8); // ηb 3.0
    typeInto(form->dwidth, QStringLiteral("7"));
    form.user.tab();
    COMPARE_EXACT(form->inputs().b, 6.0);
    QCOMPARE(form->dwidth->text(), QStringLiteral("7"));
    // 120 + 3.0 × 18 × 3 + 4.4 × 20 × 1.0
    QCOMPARE(form->f->text(), QStringLiteral("370.0"));

    form->dwidth->setFocus();
    QTest::keyClick(form->dwidth, Qt::Key_Down);
    QCOMPARE(form->dwidth->text(), QStringLiteral("1.0"));
    COMPARE_EXACT(form->inputs().b, 3.0);
    QCOMPARE(form->f->text(), QStringLiteral("208.0"));
    QVERIFY(recorder.messages.isEmpty());
}

void FoundFormTest::depthPickIsRaisedToD0()
{
    MessageRecorder recorder;
    pickByMouse(form->SelCode, 1);
    pickByMouse(form->depth, 0); // "1.0" under d0 1.5
    COMPARE_EXACT(form->inputs().d, 1.5);
    QCOMPARE(form->depth->text(), QStringLiteral("1.0"));
    QVERIFY(recorder.messages.isEmpty());

    // Leaving the depth now rejects its text, which still reads 1.0.
    form.user.tab();
    QCOMPARE(recorder.messages, QStringList{tip("基础埋深应为数值且大于最小埋深！")});
    QCOMPARE(QApplication::focusWidget(), form->depth);
}

void FoundFormTest::fkFollowsEachKeystroke()
{
    MessageRecorder recorder;
    form.user.click(form->fk);
    QTest::keyClick(form->fk, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form->fk, Qt::Key_Delete);
    // Emptied: fk counts 0, f is the depth term alone.
    COMPARE_EXACT(form->inputs().fk, 0.0);
    QCOMPARE(form->f->text(), QStringLiteral("20.0"));

    QStringList shown;
    for (const char key : QByteArray("1500")) {
        QTest::keyClick(form->fk, key);
        shown << form->f->text();
    }
    QCOMPARE(shown, (QStringList{"21.0", "35.0", "170.0", "1,520.0"}));
    QTest::keyClicks(form->fk, "x");
    QCOMPARE(form->f->text(), QStringLiteral("20.0"));
    QTest::keyClick(form->fk, Qt::Key_Backspace);
    QCOMPARE(form->f->text(), QStringLiteral("1,520.0"));
    for (const char *notANumber : {"inf", "nan", "1e400"}) {
        QTest::keyClick(form->fk, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form->fk, notANumber);
        COMPARE_EXACT(form->inputs().fk, 0.0);
    }
    QCOMPARE(form->fk->listIndex(), -1);
    QVERIFY(recorder.messages.isEmpty());

    pickByMouse(form->fk, 9);
    QCOMPARE(form->fk->text(), QStringLiteral("240"));
    QCOMPARE(form->f->text(), QStringLiteral("260.0"));
}

// Every caption is whole: narrowed where it is wider than the part of its
// control that shows, and no control lies across the frame's border.
void FoundFormTest::everyCaptionShowsWhole()
{
    SKIP_WITHOUT_FONTS();
    VERIFY_NONE(textsNotShownWhole(form.get()));
    VERIFY_NONE(controlsAcrossFrameBorders(form.get()));
    // The caption that a neighbour's border would touch keeps clear of it.
    const auto *gamma0 = controlNamed<QLabel>(form.get(), "Label1", 3);
    QVERIFY(gamma0->x() + gamma0->contentsRect().left() >= form->depth->geometry().right() + 1);
}

// f shows whole, narrowed where it must be, every value up to 9,999.9.
void FoundFormTest::resultShowsWhole_data()
{
    QTest::addColumn<QString>("typedFk");
    QTest::addColumn<QString>("shownF");
    QTest::newRow("fk 1000") << "1000"
                             << "1,020.0";
    QTest::newRow("fk 1234.5") << "1234.5"
                               << "1,254.5";
    QTest::newRow("f 9,999.9, the widest below 10,000") << "9979.9"
                                                        << "9,999.9";
    QTest::newRow("negative") << "-999"
                              << "-979.0";
}

void FoundFormTest::resultShowsWhole()
{
    SKIP_WITHOUT_FONTS();
    QFETCH(QString, typedFk);
    QFETCH(QString, shownF);
    typeInto(form->fk, typedFk);
    QCOMPARE(form->f->text(), shownF);
    VERIFY_NONE(textsNotShownWhole(form.get()));
    QVERIFY(form->f->toolTip().isEmpty());
    // Typing in f itself, it is an ordinary edit field in the window's font.
    form.user.click(form->f);
    QCOMPARE(form->f->font(), QApplication::font(form->f));
}

// A figure too wide for the box, even narrowed, keeps its magnitude: the box
// shows it without grouping, or in exponent form with the digits that fit, and
// holds the figure itself, which its tool tip and accessible value give. What
// fits depends on the font: DejaVu Sans under C.UTF-8, WenQuanYi Micro Hei
// under zh_CN.UTF-8 (the tests' default fonts).
void FoundFormTest::figureTooWideShowsAShorterForm_data()
{
    QTest::addColumn<QString>("typedFk");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("shownUnderC");
    QTest::addColumn<QString>("shownUnderChinese");
    QTest::newRow("f 10,249.0") << "10229"
                                << "10,249.0"
                                << "10249.0"
                                << "10,249.0";
    QTest::newRow("f 100,000.0") << "99980"
                                 << "100,000.0"
                                 << "1E+05"
                                 << "100000.0";
    QTest::newRow("f -99,979.0") << "-99999"
                                 << "-99,979.0"
                                 << "-1E+05"
                                 << "-99,979.0";
    QTest::newRow("f 1,234,567.8") << "1234547.8"
                                   << "1,234,567.8"
                                   << "1E+06"
                                   << "1.23E+06";
    QTest::newRow("f 1,000,000,000,000,020.0") << "1e15"
                                               << "1,000,000,000,000,020.0"
                                               << "1E+15"
                                               << "1E+15";
}

void FoundFormTest::figureTooWideShowsAShorterForm()
{
    SKIP_WITHOUT_FONTS();
    QFETCH(QString, typedFk);
    QFETCH(QString, figure);
    QFETCH(QString, shownUnderC);
    QFETCH(QString, shownUnderChinese);
    // The font is the language's the test runs under (LANG), whatever locale
    // the figures are written in.
    const bool chinese = qEnvironmentVariable("LANG").startsWith(QLatin1String("zh"));
    typeInto(form->fk, typedFk);
    form.user.tab();
    QCOMPARE(form->f->text(), figure);
    QCOMPARE(form->f->form(), chinese ? shownUnderChinese : shownUnderC);
    QVERIFY(form->f->fit().whole);
    const QString tip = form->f->form() == figure ? QString() : figure;
    QCOMPARE(form->f->toolTip(), tip);
    QCOMPARE(QAccessible::queryAccessibleInterface(form->f)->text(QAccessible::Value), figure);
    // With the focus the box is an edit field holding the figure.
    form.user.click(form->f);
    QCOMPARE(form->f->form(), figure);
    QCOMPARE(form->f->font(), QApplication::font(form->f));
}

// Where the figure takes a box's text otherwise than it reads, the box says so
// in its tool tip and its accessible description, and says nothing otherwise:
// fk's text that is no number counts as 0, a width beyond 3 to 6 m as the
// nearer limit, a depth below the d0 of a code picked after it as it is.
// Steps: "type NAME TEXT" (then Tab), "pick NAME INDEX"; the notes expected
// of fk, dwidth and depth after them.
void FoundFormTest::boxesSayHowTheirTextIsTaken_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("notes");

    const QString zero = QStringLiteral("不是数值，按 0 计");
    QTest::newRow("as it opens: b 2.0 counts as 3")
        << QStringList{} << QStringList{"", "按 3 m 计算", ""};
    QTest::newRow("fk 1,200: two numbers")
        << QStringList{"type fk 1,200"} << QStringList{zero, "按 3 m 计算", ""};
    QTest::newRow("fk in full-width digits")
        << QStringList{"type fk １５０"} << QStringList{zero, "按 3 m 计算", ""};
    QTest::newRow("fk with its unit")
        << QStringList{"type fk 150kPa"} << QStringList{zero, "按 3 m 计算", ""};
    QTest::newRow("fk emptied") << QStringList{"type fk "} << QStringList{zero, "按 3 m 计算", ""};
    QTest::newRow("fk 1,200, then 150")
        << QStringList{"type fk 1,200", "type fk 150"} << QStringList{"", "按 3 m 计算", ""};
    QTest::newRow("b 7 counts as 6")
        << QStringList{"type dwidth 7"} << QStringList{"", "按 6 m 计算", ""};
    QTest::newRow("b -1 counts as 3")
        << QStringList{"type dwidth -1"} << QStringList{"", "按 3 m 计算", ""};
    QTest::newRow("b 4 and b 6 as they read")
        << QStringList{"type dwidth 4", "type fk 130", "type dwidth 6"} << QStringList{"", "", ""};
    QTest::newRow("b 7, then 5.0 picked")
        << QStringList{"type dwidth 7", "pick dwidth 6"} << QStringList{"", "", ""};
    QTest::newRow("b abc rejected: the width before it")
        << QStringList{"type dwidth 4", "type dwidth abc"} << QStringList{"", "", ""};
    QTest::newRow("d 1.0, then the code with d0 1.5")
        << QStringList{"type dwidth 4", "type depth 1.0", "pick SelCode 1"}
        << QStringList{"", "", "小于最小埋深 d0"};
    QTest::newRow("d below d0 entered again")
        << QStringList{"type dwidth 4", "type depth 1.0", "pick SelCode 1", "type depth 1.5"}
        << QStringList{"", "", ""};
    QTest::newRow("d below d0, then the first code again")
        << QStringList{"type dwidth 4", "type depth 1.0", "pick SelCode 1", "pick SelCode 0"}
        << QStringList{"", "", ""};
}

void FoundFormTest::boxesSayHowTheirTextIsTaken()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, notes);
    MessageRecorder recorder;
    for (const QString &step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        auto *control = form->findChild<QWidget *>(words.value(1));
        QVERIFY2(control, qPrintable(step));
        if (words[0] == QLatin1String("type")) {
            typeInto(control, words.mid(2).join(QLatin1Char(' ')));
            form.user.tab();
            // A rejected text keeps the focus: its message closed, it is left as it is.
            if (!recorder.messages.isEmpty())
                recorder.messages.clear();
        } else {
            pickByMouse(qobject_cast<ComboBox *>(control), words.value(2).toInt());
        }
    }
    const QList<ComboBox *> boxes{form->fk, form->dwidth, form->depth};
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const QString &note = notes[i];
        // The note follows the whole text where that does not show (on a
        // platform without fonts, every text); without a note Qt describes a
        // control by its tool tip.
        QStringList tip;
        if (!boxes[i]->textLine()->fit().whole)
            tip << boxes[i]->text();
        if (!note.isEmpty())
            tip << note;
        QCOMPARE(boxes[i]->toolTip(), tip.join(QLatin1Char('\n')));
        QCOMPARE(QAccessible::queryAccessibleInterface(boxes[i])->text(QAccessible::Description),
                 note.isEmpty() ? boxes[i]->toolTip() : note);
    }
}

// A text that does not fit even narrowed shows from its start, and its tool tip
// and accessible value carry the whole text.
void FoundFormTest::textTooLongForTheBoxShowsItsStart()
{
    SKIP_WITHOUT_FONTS();
    typeInto(form->f, QStringLiteral("123456789012345678"));
    form.user.tab();
    QCOMPARE(form->f->cursorPosition(), 0);
    QCOMPARE(form->f->toolTip(), QStringLiteral("123456789012345678"));
    QCOMPARE(QAccessible::queryAccessibleInterface(form->f)->text(QAccessible::Value),
             QStringLiteral("123456789012345678"));
    typeInto(form->fk, QStringLiteral("130"));
    QVERIFY(form->f->toolTip().isEmpty());
}

// An input method shows its composition in the box before it commits it: f
// follows the committed text only.
void FoundFormTest::fkFollowsTheCommittedCompositionOnly()
{
    MessageRecorder recorder;
    form.user.click(form->fk);
    QTest::keyClick(form->fk, Qt::Key_End);
    showComposition(form->fk, QStringLiteral("0"));
    QCOMPARE(form->fk->text(), QStringLiteral("120"));
    COMPARE_EXACT(form->inputs().fk, 120.0);
    QCOMPARE(form->f->text(), QStringLiteral("140.0"));
    commitComposition(form->fk, QStringLiteral("0"));
    COMPARE_EXACT(form->inputs().fk, 1200.0);
    QCOMPARE(form->f->text(), QStringLiteral("1,220.0"));

    // A composition left open goes in as the focus leaves, and counts.
    QTest::keyClick(form->fk, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form->fk, Qt::Key_Delete);
    showComposition(form->fk, QStringLiteral("300"));
    COMPARE_EXACT(form->inputs().fk, 0.0);
    form.user.tab();
    QCOMPARE(form->fk->text(), QStringLiteral("300"));
    COMPARE_EXACT(form->inputs().fk, 300.0);
    QCOMPARE(form->f->text(), QStringLiteral("320.0"));
    QVERIFY(recorder.messages.isEmpty());
}

// Pick 200, type 150 over it: the box has no entry, and the wheel, as Down,
// starts again from the first one.
void FoundFormTest::wheelStepsAsUpDownAfterTyping()
{
    pickByMouse(form->fk, 8);
    QCOMPARE(form->fk->text(), QStringLiteral("200"));
    typeInto(form->fk, QStringLiteral("150"));
    const QPoint centre = form->fk->rect().center();
    QWheelEvent wheel(centre, form->fk->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->fk, &wheel);
    QCOMPARE(form->fk->text(), QStringLiteral("80"));
    COMPARE_EXACT(form->inputs().fk, 80.0);
}

// Under de_DE "-0,5" leads with -0, which is not below 0, but its value -0.5 is:
// the bound holds for the stored value too.
void FoundFormTest::unitWeightBoundHoldsForTheStoredValue()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MessageRecorder recorder;
    typeInto(form->unitr, QStringLiteral("-0,5"));
    form.user.tab();
    QCOMPARE(recorder.messages, QStringList{tip("IQ=20，需要补点智慧哟！")});
    QCOMPARE(QApplication::focusWidget(), form->unitr);
    COMPARE_EXACT(form->inputs().gamma, 18.0);

    typeInto(form->unitr, QStringLiteral("0,5"));
    form.user.tab();
    QCOMPARE(recorder.messages.size(), 1);
    COMPARE_EXACT(form->inputs().gamma, 0.5);
}

void FoundFormTest::oneTextOneNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<double>("stored");

    const QString gamma0 = QStringLiteral("要求一个>10的数！");
    const QString width = QStringLiteral("基础宽应为数值且大于0！");
    const QString depth = QStringLiteral("基础埋深应为数值且大于最小埋深！");
    // A text read as two numbers, ten thousand and ten, is rejected whichever
    // lies above the bound; the stored value stays (b limited to 3, as Calculate
    // leaves it).
    // clang-format off
    QTest::newRow("de_DE γ0 10.000: 10000 or 10") << "de_DE" << "unitr0" << "10.000" << gamma0 << 20.0;
    QTest::newRow("de_DE γ0 1.500: 1500 or 1.5") << "de_DE" << "unitr0" << "1.500" << gamma0 << 20.0;
    QTest::newRow("de_DE γ0 9.999: 9999 or 9.999") << "de_DE" << "unitr0" << "9.999" << gamma0 << 20.0;
    QTest::newRow("de_DE γ0 1.234,5: 1234.5 or 1.234") << "de_DE" << "unitr0" << "1.234,5" << gamma0 << 20.0;
    QTest::newRow("zh_CN γ0 10,000: 10000 or 10") << "zh_CN" << "unitr0" << "10,000" << gamma0 << 20.0;
    QTest::newRow("en_US γ 1,000: 1000 or 1") << "en_US" << "unitr" << "1,000" << QStringLiteral("IQ=20，需要补点智慧哟！") << 18.0;
    QTest::newRow("de_DE d 1.500: 1500 m or 1.5 m") << "de_DE" << "depth" << "1.500" << depth << 1.5;
    QTest::newRow("zh_CN d 10,000") << "zh_CN" << "depth" << "10,000" << depth << 1.5;
    QTest::newRow("de_DE b 5.000") << "de_DE" << "dwidth" << "5.000" << width << 3.0;
    QTest::newRow("de_DE fk 1.500: no message, 0") << "de_DE" << "fk" << "1.500" << "" << 0.0;
    // Texts both readings agree on, as before.
    QTest::newRow("de_DE γ0 12,5") << "de_DE" << "unitr0" << "12,5" << "" << 12.5;
    QTest::newRow("de_DE γ0 10.5 in the plain form") << "de_DE" << "unitr0" << "10.5" << "" << 10.5;
    QTest::newRow("zh_CN γ0 10.000") << "zh_CN" << "unitr0" << "10.000" << "" << 10.0;
    QTest::newRow("de_DE d 1,5") << "de_DE" << "depth" << "1,5" << "" << 1.5;
    QTest::newRow("de_DE b 4,5") << "de_DE" << "dwidth" << "4,5" << "" << 4.5;
    QTest::newRow("de_DE fk 150,5") << "de_DE" << "fk" << "150,5" << "" << 150.5;
    // clang-format on
}

// Each box stores a text's number only when the text means one number.
void FoundFormTest::oneTextOneNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(double, stored);
    QLocale::setDefault(QLocale(locale));

    MessageRecorder recorder;
    QWidget *control = form->findChild<QWidget *>(box);
    typeInto(control, typed);
    form.user.tab();
    QCOMPARE(recorder.messages,
             message.isEmpty() ? QStringList() : QStringList{tip(message.toUtf8().constData())});
    QCOMPARE(QApplication::focusWidget() == control, !message.isEmpty());
    const BearingInputs in = form->inputs();
    const double value = box == QLatin1String("unitr0") ? in.gamma0
        : box == QLatin1String("unitr")                 ? in.gamma
        : box == QLatin1String("depth")                 ? in.d
        : box == QLatin1String("dwidth")                ? in.b
                                                        : in.fk;
    COMPARE_EXACT(value, stored);
}

void FoundFormTest::listEntriesReadUnderEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expectedF");
    // clang-format off
    QTest::newRow("C") << "C" << "168.0";
    QTest::newRow("en_US") << "en_US" << "168.0";
    QTest::newRow("de_DE: 1.5 is 1.5, never 15") << "de_DE" << "168,0";
    // clang-format on
}

void FoundFormTest::listEntriesReadUnderEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, expectedF);
    QLocale::setDefault(QLocale(locale));

    MessageRecorder recorder;
    pickByMouse(form->SelSubsoil, 8); // ηb 3.0, ηd 4.4
    pickByMouse(form->depth, 1); // "1.5"
    COMPARE_EXACT(form->inputs().d, 1.5);
    pickByMouse(form->dwidth, 1); // "1.5"
    COMPARE_EXACT(form->inputs().b, 3.0);
    pickByMouse(form->fk, 0); // "80"
    COMPARE_EXACT(form->inputs().fk, 80.0);
    // 80 + 4.4 × 20 × 1.0, shown in the locale's form
    QCOMPARE(form->f->text(), expectedF);

    // The initial texts pass their Validate untouched under every locale.
    form->dwidth->setFocus();
    form->dwidth->setText(QStringLiteral("2.0"));
    form.user.tab();
    form.user.tab();
    QVERIFY(recorder.messages.isEmpty());
    COMPARE_EXACT(form->inputs().b, 3.0);
    COMPARE_EXACT(form->inputs().d, 1.5);
}

void FoundFormTest::fOutsideTheDoubleRange()
{
    MessageRecorder recorder;
    typeInto(form->unitr0, QStringLiteral("1e200"));
    form.user.tab();
    typeInto(form->depth, QStringLiteral("1e200"));
    form.user.tab();
    QVERIFY(recorder.messages.isEmpty());
    QCOMPARE(form->f->text(), QStringLiteral("超范围"));

    // 1.5E+200 is a double: its figure of some two hundred digits stays the
    // box's text, and the box shows it in exponent form.
    typeInto(form->depth, QStringLiteral("2"));
    form.user.tab();
    QCOMPARE(form->f->text(), formatFixed(1.5e200, 1));
    SKIP_WITHOUT_FONTS();
    QVERIFY(form->f->form().endsWith(QStringLiteral("E+200")));
    QVERIFY(form->f->fit().whole);
    typeInto(form->depth, QStringLiteral("1.5"));
    form.user.tab();
    typeInto(form->unitr0, QStringLiteral("20"));
    form.user.tab();
    QCOMPARE(form->f->text(), QStringLiteral("140.0"));
}

// With the code list's text typed over no code is selected: a soil class
// picked then, by mouse or by keyboard, shows the code's message and changes
// no coefficient and no f, although the list shows the class picked.
void FoundFormTest::classPickWithoutCodeChangesNothing_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<QString>("codeText");
    QTest::addColumn<int>("index");
    QTest::newRow("by mouse, the code's text typed over") << true << "x" << 8;
    // Down from no entry reaches the first: one pick.
    QTest::newRow("by keyboard, the code's text emptied") << false << "" << 0;
}

void FoundFormTest::classPickWithoutCodeChangesNothing()
{
    QFETCH(bool, byMouse);
    QFETCH(QString, codeText);
    QFETCH(int, index);

    MessageRecorder recorder;
    pickByMouse(form->SelSubsoil, 5); // e(Il)<0.85粘土: ηb 0.3, ηd 1.6
    typeInto(form->dwidth, QStringLiteral("5"));
    form.user.tab();
    QCOMPARE(form->f->text(), QStringLiteral("162.8"));
    QVERIFY(recorder.messages.isEmpty());

    typeInto(form->SelCode, codeText);
    QCOMPARE(form->SelCode->listIndex(), -1);
    if (byMouse)
        pickByMouse(form->SelSubsoil, index);
    else
        form.user.pickByKeyboard(form->SelSubsoil, index);
    QCOMPARE(form->SelSubsoil->listIndex(), index);
    QCOMPARE(recorder.messages, QStringList{QStringLiteral("提示|请选择一种规范！")});
    QCOMPARE(form->altab->text(), QStringLiteral("0.3"));
    QCOMPARE(form->altad->text(), QStringLiteral("1.6"));
    COMPARE_EXACT(form->inputs().etaB, 0.3);
    COMPARE_EXACT(form->inputs().etaD, 1.6);
    QCOMPARE(form->f->text(), QStringLiteral("162.8"));
    QCOMPARE(form->SelCode->text(), codeText);
}

void FoundFormTest::exitClosesAndReturnEnds()
{
    form.user.click(form->return_);
    QCOMPARE(form.ended, 1);
    QVERIFY(form->isVisible());

    form.user.click(form->exit);
    QVERIFY(!form->isVisible());
    QCOMPARE(form.ended, 1);
}

void FoundFormTest::enterOnReturnWhenShownEndsProgram()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form.ended, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(form.ended, 2);
}

// The context menu of the window, of a label and of each box: the entries of
// the sheet, after a box's standard entries.
void FoundFormTest::sheetMenuOpensByMouseAndKeys_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("at");
    QTest::addColumn<bool>("box");
    QTest::newRow("right click on a label") << "right click"
                                            << "standard" << false;
    QTest::newRow("right click on a free place of the window") << "right click"
                                                               << "" << false;
    QTest::newRow("right click on a frame's free place") << "right click"
                                                         << "factors" << false;
    QTest::newRow("right click in a text box") << "right click"
                                               << "unitr" << true;
    QTest::newRow("right click in a list's text") << "right click"
                                                  << "fk" << true;
    QTest::newRow("Menu key in a list") << "Menu"
                                        << "depth" << true;
    QTest::newRow("Shift+F10 in a text box") << "Shift+F10"
                                             << "unitr0" << true;
    QTest::newRow("Shift+F10 on a button") << "Shift+F10"
                                           << "return" << false;
}

void FoundFormTest::sheetMenuOpensByMouseAndKeys()
{
    QFETCH(QString, how);
    QFETCH(QString, at);
    QFETCH(bool, box);
    QWidget *target = at.isEmpty() ? form.get() : form->findChild<QWidget *>(at);
    QVERIFY(target);
    const std::optional<MenuShown> menu = readContextMenu([&] {
        if (how == QLatin1String("right click")) {
            // A free place: the window's top right corner, right of the list of codes.
            const QPoint place = at.isEmpty()    ? QPoint(form->width() - 2, 2)
                : at == QLatin1String("factors") ? QPoint(target->width() - 4, target->height() - 4)
                                                 : target->rect().center();
            QTest::mouseClick(form->windowHandle(), Qt::RightButton, {},
                              target->mapTo(form.get(), place));
        } else {
            target->setFocus();
            QTest::keyClick(target, how == QLatin1String("Menu") ? Qt::Key_Menu : Qt::Key_F10,
                            how == QLatin1String("Menu") ? Qt::NoModifier : Qt::ShiftModifier);
        }
    });
    QVERIFY2(menu, "no menu opened");
    const QStringList sheetEntries{QStringLiteral("复制计算书"), QStringLiteral("打印计算书…"),
                                   QStringLiteral("计算书信息…")};
    QCOMPARE(menu->entries.mid(menu->entries.size() - 3), sheetEntries);
    QCOMPARE(menu->accessibleNames.mid(menu->accessibleNames.size() - 3), sheetEntries);
    QCOMPARE(menu->enabled.mid(menu->enabled.size() - 3), (QList<bool>{true, true, true}));
    if (box) {
        // The box's own entries first, then a separator.
        auto *combo = qobject_cast<ComboBox *>(target);
        const std::unique_ptr<QMenu> standard(
            combo ? combo->lineEdit()->createStandardContextMenu()
                  : qobject_cast<TextBox *>(target)->createStandardContextMenu());
        QStringList standardEntries;
        for (const QAction *action : standard->actions())
            standardEntries << (action->isSeparator() ? QString() : action->text());
        QVERIFY(standardEntries.size() > 3);
        QCOMPARE(menu->entries, standardEntries + QStringList{QString()} + sheetEntries);
    } else {
        QCOMPARE(menu->entries.size(), 3);
    }
}

void FoundFormTest::sheetCopiedByKeyboardFromTheMenu()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    form->return_->setFocus();
    const std::optional<MenuShown> menu
        = readContextMenu([&] { QTest::keyClick(form->return_, Qt::Key_F10, Qt::ShiftModifier); },
                          {Qt::Key_Down, Qt::Key_Return});
    QVERIFY(menu);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied->hasHtml());
    QVERIFY(copied->hasText());
    const QString text = copied->text();
    QVERIFY(text.startsWith(QStringLiteral("地基承载力设计值计算书\n")));
    QVERIFY(text.contains(QStringLiteral("《建筑地基基础设计规范GB7-89》")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("地基承载力设计值 f +140.0 kPa"))));
    QVERIFY(copied->html().contains(QStringLiteral(">140.0 kPa</td>")));
}

// Asking for the sheet is like leaving the focused control: a rejected text
// shows its message and makes no sheet; an accepted one is stored first.
void FoundFormTest::sheetTakesTheFocusedControlsValidateFirst()
{
    MessageRecorder recorder;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    typeInto(form->dwidth, QStringLiteral("abc"));
    QTest::keyClick(form->dwidth, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(recorder.messages, QStringList{tip("基础宽应为数值且大于0！")});
    QCOMPARE(QApplication::focusWidget(), form->dwidth);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    typeInto(form->dwidth, QStringLiteral("7"));
    QTest::keyClick(form->dwidth, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(recorder.messages.size(), 1);
    COMPARE_EXACT(form->inputs().b, 6.0);
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("基础宽度 b（输入） +7 m\n"))));
    QVERIFY(
        text.contains(QRegularExpression(QStringLiteral("基础宽度 b（计算） +6 m +宽度修正只计"))));
    // The sheet says what the window shows.
    QCOMPARE(form->f->text(), QStringLiteral("140.0"));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("地基承载力设计值 f +140.0 kPa"))));
}

// The preview opens with its title, as tall as the screen allows with a whole
// page in view, and with every tool of its bar shown, Print included (none
// behind the bar's overflow button).
void FoundFormTest::sheetPrintPreviewOpens()
{
    QString title;
    QSize size;
    bool wholePage = false;
    QStringList hiddenTools;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget()));
        QWidget *preview = QApplication::activeModalWidget();
        title = preview->windowTitle();
        size = preview->size();
        const auto *pages = preview->findChild<QPrintPreviewWidget *>();
        wholePage = pages && pages->zoomMode() == QPrintPreviewWidget::FitInView;
        const auto *tools = preview->findChild<QToolBar *>();
        QVERIFY(tools);
        for (QAction *action : tools->actions()) {
            const QWidget *tool = tools->widgetForAction(action);
            if (!action->isSeparator() && !(tool && tool->isVisible()))
                hiddenTools << action->text();
        }
        preview->close();
    });
    QTest::keyClick(form->return_, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(title, QStringLiteral("地基承载力设计值计算书"));
    const QRect screen = form->screen()->availableGeometry();
    QVERIFY2(size.height() >= screen.height() * 8 / 10, qPrintable(QString::number(size.height())));
    QVERIFY(size.width() <= screen.width());
    QVERIFY(wholePage);
    QCOMPARE(hiddenTools, QStringList());
}

QTEST_MAIN(FoundFormTest)
#include "test_found_form.moc"
