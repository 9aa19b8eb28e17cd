// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The event and focus rules of the form layer, driven through a small window of
// each kind of control, as a user drives it: keys to the focus widget, mouse
// presses through the window.
#include "application.h"
#include "controls.h"
#include "fitting.h"
#include "form.h"
#include "form_driver.h"
#include "message.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

const WindowSettings testWindow{.name = "fixture",
                                .caption = "Fixture",
                                .clientWidth = 6000,
                                .clientHeight = 4500,
                                .sizable = true};

struct TestControls {
    TextBox *first = nullptr;
    ComboBox *combo = nullptr;
    ComboBox *other = nullptr;
    CommandButton *button = nullptr;
    OptionButton *optA = nullptr;
    OptionButton *optB = nullptr;
    TextBox *last = nullptr;
};

using C = TestControls;

// clang-format off
constexpr auto testControls = std::to_array<ControlRow<C>>({
    row<&C::first>      ("first",   onWindow,  120,  120, 1500, 300,  0),
    row<&C::combo>      ("combo",   onWindow,  120,  600, 1500, 300,  1),
    row<&C::other>      ("other",   onWindow, 1800,  600, 1500, 300,  2, "x"),
    row<&C::button>     ("button",  onWindow,  120, 1080, 1200, 375,  3, "按钮"),
    row<Label>         ("label",   onWindow, 1800, 1080, 1200, 255,  9, "标签"),
    row<Frame>      ("group",   onWindow,  120, 1560, 4000, 900, 10, "选项"),
    row<&C::optA>       ("optA",    "group",   120,  300, 1200, 255,  4, "甲"),
    row<&C::optB>       ("optB",    "group",  1800,  300, 1200, 255,  5, "乙"),
    row<TextBox>        ("hidden",  onWindow,  120, 2600, 1500, 300,  6),
    row<PictureBox>     ("picture", onWindow, 1800, 2600,  600, 600,  7),
    row<&C::last>       ("last",    onWindow,  120, 3300, 1500, 300,  8),
});
// clang-format on
static_assert(describesWindow(testControls));

// first rejects the text "bad" (Validate with cancel) and counts every Validate.
class TestForm : public Form, public TestControls
{
public:
    TestForm()
        : Form(testWindow, [this] { ++ended; })
    {
        createControls(testControls, static_cast<TestControls &>(*this));
        for (const char *entry : {"10", "20", "30"}) {
            combo->addEntry(QString::fromUtf8(entry), 0);
            other->addEntry(QString::fromUtf8(entry), 0);
        }
        focusRules().setValidator(first, [this](bool &cancel) {
            ++validations;
            if (first->text() == QLatin1String("bad")) {
                cancel = true;
                showMessage(QStringLiteral("不对"), QStringLiteral("提示"), MessageIcon::none);
            }
        });
    }

    QWidget *widget(const char *name) { return findChild<QWidget *>(QString::fromUtf8(name)); }

    int validations = 0;
    int ended = 0;
};

} // namespace

class FormLayerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstTabStopHasFocusWhenShown();
    void windowNeitherMaximisesNorFillsTheScreen_data();
    void windowNeitherMaximisesNorFillsTheScreen();
    void tabCycleSkipsHiddenAndUnselectedOptions_data();
    void tabCycleSkipsHiddenAndUnselectedOptions();
    void cancelledValidateKeepsFocus_data();
    void cancelledValidateKeepsFocus();
    void acceptedValidateLetsFocusGo();
    void clickOnLabelIsNoFocusChange();
    void clickOnFocusedControlDoesNotValidate();
    void cancelledValidateStopsOtherComboFromOpening();
    void enterAndSpacePressFocusedButton_data();
    void enterAndSpacePressFocusedButton();
    void comboTypingNeitherCompletesNorInserts();
    void comboTypedOverHasNoEntry();
    void comboListIndexFromCodeRaisesClick();
    void comboListIndexBeyondTheListSelectsNone_data();
    void comboListIndexBeyondTheListSelectsNone();
    void comboSetTextSelectsMatchingEntryOnly();
    void comboUpDownPick();
    void comboMousePickInList();
    void wheelOverUnfocusedComboChangesNothing();
    void wheelOnFocusedComboStepsAsUpDown();
    void optionSelectedByFocusAndArrows();
    void openCompositionIsValidatedWhenLeaving_data();
    void openCompositionIsValidatedWhenLeaving();
    void fittingStretchIsTheLargestThatFits_data();
    void fittingStretchIsTheLargestThatFits();
    void labelFitsWhenOnlyItsRoomChanges();
    void oneMenuKeyOpensOneMenu();
    void toolkitSpeaksChinese();
    void realMessageBox_data();
    void realMessageBox();

private:
    TestForm *form = nullptr;
};

void FormLayerTest::initTestCase()
{
    // A combo box ignores a release within the double-click time after its list
    // opened; a short time keeps the picks by mouse quick.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(100);
}

void FormLayerTest::init()
{
    form = new TestForm;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void FormLayerTest::cleanup()
{
    delete form;
    form = nullptr;
}

void FormLayerTest::firstTabStopHasFocusWhenShown()
{
    QCOMPARE(QApplication::focusWidget(), form->first);
}

// Whatever asks for it (a window manager that offers maximising to every
// sizable window), the window comes back at its size.
void FormLayerTest::windowNeitherMaximisesNorFillsTheScreen_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

void FormLayerTest::windowNeitherMaximisesNorFillsTheScreen()
{
    QFETCH(Qt::WindowState, state);
    const QRect before = form->geometry();
    form->setWindowState(state);
    QTRY_COMPARE(form->windowState(), Qt::WindowNoState);
    QTRY_COMPARE(form->geometry(), before);
}

void FormLayerTest::tabCycleSkipsHiddenAndUnselectedOptions_data()
{
    QTest::addColumn<bool>("hideOne");
    QTest::addColumn<QStringList>("forward");

    QTest::newRow("all shown, no option selected")
        << false
        << QStringList{"combo", "other", "button", "optA", "hidden", "picture", "last", "first"};
    QTest::newRow("hidden box skipped")
        << true << QStringList{"combo", "other", "button", "optA", "picture", "last", "first"};
}

void FormLayerTest::tabCycleSkipsHiddenAndUnselectedOptions()
{
    QFETCH(bool, hideOne);
    QFETCH(QStringList, forward);
    form->widget("hidden")->setVisible(!hideOne);

    // Before any option is selected, Tab stops at the first; that selects it, and
    // the group then is one stop, so optB is never visited by Tab.
    QStringList visited;
    for (qsizetype i = 0; i < forward.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, forward);
    QVERIFY(form->optA->isChecked());

    QStringList backward;
    for (qsizetype i = 0; i < forward.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << QApplication::focusWidget()->objectName();
    }
    QStringList expected = forward;
    std::reverse(expected.begin(), expected.end());
    expected.removeFirst();
    expected << forward.last();
    QCOMPARE(backward, expected);
}

void FormLayerTest::cancelledValidateKeepsFocus_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Tab") << "tab";
    QTest::newRow("Shift+Tab") << "backtab";
    QTest::newRow("click on a command button") << "button";
    QTest::newRow("click on a text box") << "last";
    QTest::newRow("click on an option") << "optB";
    QTest::newRow("click on a button while another window is active") << "inactive";
}

void FormLayerTest::cancelledValidateKeepsFocus()
{
    QFETCH(QString, how);
    MessageRecorder recorder;
    QSignalSpy buttonClicks(form->button, &QPushButton::clicked);
    QWidget *first = form->first;
    QTest::keyClicks(first, "bad");

    if (how == QLatin1String("tab"))
        QTest::keyClick(first, Qt::Key_Tab);
    else if (how == QLatin1String("backtab"))
        QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (how == QLatin1String("inactive")) {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget()->window() != form);
        clickThroughWindow(form, form->button);
    } else {
        clickThroughWindow(form, form->widget(qPrintable(how)));
    }

    QCOMPARE(recorder.messages, QStringList{"提示|不对"});
    QCOMPARE(form->focusWidget(), first);
    QCOMPARE(form->first->text(), QStringLiteral("bad"));
    QCOMPARE(buttonClicks.count(), 0);
    QVERIFY(!form->optB->isChecked());
}

void FormLayerTest::acceptedValidateLetsFocusGo()
{
    MessageRecorder recorder;
    QSignalSpy buttonClicks(form->button, &QPushButton::clicked);
    QTest::keyClicks(form->first, "good");
    clickThroughWindow(form, form->button);
    QCOMPARE(form->validations, 1);
    QCOMPARE(QApplication::focusWidget(), form->button);
    QCOMPARE(buttonClicks.count(), 1);
    QVERIFY(recorder.messages.isEmpty());
}

void FormLayerTest::clickOnLabelIsNoFocusChange()
{
    MessageRecorder recorder;
    QTest::keyClicks(form->first, "bad");
    clickThroughWindow(form, form->widget("label"));
    clickThroughWindow(form, form->widget("group"), QPoint(5, 5));
    QCOMPARE(form->validations, 0);
    QVERIFY(recorder.messages.isEmpty());
    QCOMPARE(QApplication::focusWidget(), form->first);
}

void FormLayerTest::clickOnFocusedControlDoesNotValidate()
{
    MessageRecorder recorder;
    QTest::keyClicks(form->first, "bad");
    clickThroughWindow(form, form->first);
    QCOMPARE(form->validations, 0);
    QCOMPARE(QApplication::focusWidget(), form->first);
}

void FormLayerTest::cancelledValidateStopsOtherComboFromOpening()
{
    MessageRecorder recorder;
    QTest::keyClicks(form->first, "bad");
    ComboBox *other = form->other;
    // The drop-down arrow sits at the right end of the box.
    clickThroughWindow(form, other, QPoint(other->width() - 5, other->height() / 2));
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY(!other->view()->isVisible());
    QCOMPARE(QApplication::focusWidget(), form->first);

    form->first->setText(QStringLiteral("good"));
    clickThroughWindow(form, other, QPoint(other->width() - 5, other->height() / 2));
    QVERIFY(other->view()->isVisible());
    other->hidePopup();
}

void FormLayerTest::enterAndSpacePressFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void FormLayerTest::enterAndSpacePressFocusedButton()
{
    QFETCH(int, key);
    QSignalSpy buttonClicks(form->button, &QPushButton::clicked);
    // Enter in a text box presses no button: neither button is a default.
    QTest::keyClick(form->first, Qt::Key_Return);
    QCOMPARE(buttonClicks.count(), 0);

    form->button->setFocus();
    QTest::keyClick(form->button, Qt::Key(key));
    QCOMPARE(buttonClicks.count(), 1);
}

void FormLayerTest::comboTypingNeitherCompletesNorInserts()
{
    ComboBox *combo = form->combo;
    QSignalSpy clicks(combo, &ComboBox::click);
    QSignalSpy changes(combo, &ComboBox::change);
    combo->setFocus();
    QTest::keyClicks(combo, "1");
    QCOMPARE(combo->text(), QStringLiteral("1"));
    QCOMPARE(changes.count(), 1);
    QTest::keyClick(combo, Qt::Key_Backspace);
    QTest::keyClicks(combo, "20");
    QCOMPARE(changes.count(), 4);
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->listIndex(), -1);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(combo->text(), QStringLiteral("20"));
}

void FormLayerTest::comboTypedOverHasNoEntry()
{
    ComboBox *combo = form->combo;
    combo->setListIndex(1);
    QCOMPARE(combo->text(), QStringLiteral("20"));
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, "2");
    QCOMPARE(combo->listIndex(), -1);
    QTest::keyClicks(combo, "0");
    QCOMPARE(combo->listIndex(), -1);
}

void FormLayerTest::comboListIndexFromCodeRaisesClick()
{
    ComboBox *combo = form->combo;
    QCOMPARE(combo->listIndex(), -1);
    QCOMPARE(combo->text(), QString());
    int indexSeenInClick = -2;
    connect(combo, &ComboBox::click, this, [&] { indexSeenInClick = combo->listIndex(); });
    combo->setListIndex(2);
    QCOMPARE(indexSeenInClick, 2);
    QCOMPARE(combo->text(), QStringLiteral("30"));
}

void FormLayerTest::comboListIndexBeyondTheListSelectsNone_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("the count of entries") << 3;
    QTest::newRow("beyond it") << 4;
    QTest::newRow("-1") << -1;
    QTest::newRow("below -1") << -2;
}

// An index outside the list selects no entry, clears the text and raises no
// Click.
void FormLayerTest::comboListIndexBeyondTheListSelectsNone()
{
    QFETCH(int, index);
    ComboBox *combo = form->combo;
    QCOMPARE(combo->count(), 3);
    combo->setListIndex(1);
    QSignalSpy clicks(combo, &ComboBox::click);
    combo->setListIndex(index);
    QCOMPARE(combo->listIndex(), -1);
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->text(), QString());
    QCOMPARE(clicks.count(), 0);
}

void FormLayerTest::comboSetTextSelectsMatchingEntryOnly()
{
    ComboBox *combo = form->combo;
    QSignalSpy clicks(combo, &ComboBox::click);
    combo->setListIndex(0);
    combo->setText(QStringLiteral("提示文字"));
    QCOMPARE(combo->listIndex(), -1);
    QCOMPARE(combo->text(), QStringLiteral("提示文字"));
    combo->setText(QStringLiteral("20"));
    QCOMPARE(combo->listIndex(), 1);
    QCOMPARE(clicks.count(), 1);
    // The box created with "x" shows it with no entry selected.
    QCOMPARE(form->other->text(), QStringLiteral("x"));
    QCOMPARE(form->other->listIndex(), -1);
}

void FormLayerTest::comboUpDownPick()
{
    ComboBox *combo = form->combo;
    QSignalSpy clicks(combo, &ComboBox::click);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->listIndex(), 0);
    QCOMPARE(combo->text(), QStringLiteral("10"));
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->listIndex(), 2);
    QCOMPARE(clicks.count(), 3);
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->text(), QStringLiteral("20"));
    QCOMPARE(clicks.count(), 4);

    // After typing over, Down starts again from the first entry.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, "7");
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->listIndex(), 0);
    QCOMPARE(clicks.count(), 5);
}

void FormLayerTest::comboMousePickInList()
{
    ComboBox *combo = form->combo;
    QSignalSpy clicks(combo, &ComboBox::click);
    clickThroughWindow(form, combo, QPoint(combo->width() - 5, combo->height() / 2));
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    QVERIFY(clickListEntry(list, 1));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(combo->listIndex(), 1);
    QCOMPARE(combo->text(), QStringLiteral("20"));
}

void FormLayerTest::wheelOverUnfocusedComboChangesNothing()
{
    ComboBox *other = form->other;
    other->setListIndex(0);
    QSignalSpy clicks(other, &ComboBox::click);
    const QPoint centre = other->rect().center();
    QWheelEvent wheel(centre, other->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(other, &wheel);
    QCOMPARE(other->listIndex(), 0);
    QCOMPARE(other->text(), QStringLiteral("10"));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(QApplication::focusWidget(), form->first);
    // A real (spontaneous) wheel event would give a box of Qt's default
    // WheelFocus the focus, past Validate; every control takes it by Tab and click only.
    for (QWidget *control : form->findChildren<QWidget *>()) {
        if (control->focusPolicy() != Qt::NoFocus && !control->focusProxy())
            QVERIFY2(control->focusPolicy() == Qt::StrongFocus, qPrintable(control->objectName()));
    }
}

void FormLayerTest::wheelOnFocusedComboStepsAsUpDown()
{
    ComboBox *combo = form->combo;
    const auto wheel = [combo](int delta) {
        const QPoint centre = combo->rect().center();
        QWheelEvent event(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &event);
    };
    combo->setFocus();
    combo->setListIndex(1);
    QSignalSpy clicks(combo, &ComboBox::click);

    // Typed over, the box has no entry; the wheel, as Down, starts again from the
    // first one (Qt's own wheel would step from the entry last shown, to "30").
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, "15");
    wheel(-120);
    QCOMPARE(combo->listIndex(), 0);
    QCOMPARE(combo->text(), QStringLiteral("10"));
    wheel(-120);
    QCOMPARE(combo->text(), QStringLiteral("20"));
    wheel(120);
    QCOMPARE(combo->text(), QStringLiteral("10"));
    // Above the first entry there is none.
    wheel(120);
    QCOMPARE(combo->listIndex(), 0);
    QCOMPARE(clicks.count(), 3);
}

void FormLayerTest::optionSelectedByFocusAndArrows()
{
    OptionButton *a = form->optA;
    OptionButton *b = form->optB;
    QSignalSpy clicksA(a, &OptionButton::click);
    QSignalSpy clicksB(b, &OptionButton::click);

    clickThroughWindow(form, b);
    QVERIFY(b->isChecked());
    QCOMPARE(clicksB.count(), 1);

    // Tab enters the group at its selected option.
    form->button->setFocus();
    QTest::keyClick(form->button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), b);

    QTest::keyClick(b, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), a);
    QVERIFY(a->isChecked() && !b->isChecked());
    QCOMPARE(clicksA.count(), 1);

    QTest::keyClick(a, Qt::Key_Right);
    QVERIFY(b->isChecked());
    QCOMPARE(clicksB.count(), 2);

    // Every arrow moves round the group, and past its end back to its start.
    QTest::keyClick(b, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), a);
    QVERIFY(a->isChecked());
    QTest::keyClick(a, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), b);
    QVERIFY(b->isChecked());
    QCOMPARE(clicksA.count(), 2);
    QCOMPARE(clicksB.count(), 3);

    // With Ctrl or Alt an arrow switches nothing, whichever way it points.
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier}) {
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
            QTest::keyClick(b, key, modifier);
            QCOMPARE(QApplication::focusWidget(), b);
            QVERIFY(b->isChecked());
        }
    }
    QCOMPARE(clicksA.count(), 2);
    QCOMPARE(clicksB.count(), 3);
}

// An input method commits its open composition when the focus moves; Validate
// sees the text with it, so what the control keeps is what was judged.
void FormLayerTest::openCompositionIsValidatedWhenLeaving_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("composed");
    QTest::addColumn<bool>("rejected");
    QTest::newRow("Tab, rejected") << "tab"
                                   << "bad" << true;
    QTest::newRow("click on the button, rejected") << "button"
                                                   << "bad" << true;
    QTest::newRow("Tab, accepted") << "tab"
                                   << "好" << false;
}

void FormLayerTest::openCompositionIsValidatedWhenLeaving()
{
    QFETCH(QString, how);
    QFETCH(QString, composed);
    QFETCH(bool, rejected);
    MessageRecorder recorder;
    QSignalSpy buttonClicks(form->button, &QPushButton::clicked);

    showComposition(form->first, composed);
    QCOMPARE(form->first->text(), QString());
    if (how == QLatin1String("tab"))
        QTest::keyClick(form->first, Qt::Key_Tab);
    else
        clickThroughWindow(form, form->button);

    QCOMPARE(form->first->text(), composed);
    QCOMPARE(form->validations, 1);
    QCOMPARE(recorder.messages, rejected ? QStringList{"提示|不对"} : QStringList());
    QCOMPARE(QApplication::focusWidget() == form->first, rejected);
    QCOMPARE(buttonClicks.count(), 0);
}

// The stretch found is the largest of all from 100 down to 70 whose width
// fits, as measuring every one of them tells: a text exactly as wide as its
// room is drawn at 100.
void FormLayerTest::fittingStretchIsTheLargestThatFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("share"); // of the natural width: the room
    const QStringList texts{"1,020.0", " 101000.466", "b(m)", "受拉保护层厚(cm)", "最大弯距(KN.m)"};
    for (const QString &text : texts) {
        for (const qreal share : {1.0, 0.97, 0.93, 0.9, 0.85, 0.78, 0.72, 0.6}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 in %2").arg(text).arg(share)))
                << text << share;
        }
    }
}

void FormLayerTest::fittingStretchIsTheLargestThatFits()
{
    QFETCH(QString, text);
    QFETCH(qreal, share);
    const QFont font = QApplication::font();
    const qreal room = QFontMetricsF(font).horizontalAdvance(text) * share;
    int largest = 0;
    for (int stretch = 100; stretch >= narrowestStretch && largest == 0; --stretch) {
        if (widthAt(font, stretch, text) <= room)
            largest = stretch;
    }
    QCOMPARE(fittingStretch(font, text, room), largest);
}

// A label's caption shows whole in the part of it that shows: narrowed when
// only that part, or only the label's size, shrinks, and natural again when
// the room comes back, the text unchanged throughout.
void FormLayerTest::labelFitsWhenOnlyItsRoomChanges()
{
    SKIP_WITHOUT_FONTS();
    const QString text = QString::fromUtf8("受拉保护层厚(cm)");
    auto *label = new Label(form);
    const qreal natural = QFontMetricsF(label->font()).horizontalAdvance(text);
    label->setGeometry(0, 0, qCeil(natural) + 20, 20);
    label->show();
    label->setText(text);
    const auto shownWhole = [label, &text] {
        return QFontMetricsF(label->font()).horizontalAdvance(text)
            <= label->contentsRect().width();
    };
    const auto narrowed = [label] {
        const int stretch = label->font().stretch();
        return stretch > 0 && stretch < 100;
    };
    QVERIFY(shownWhole());
    QVERIFY(!narrowed());

    label->setShownPart(0, qFloor(natural * 0.85));
    QVERIFY(shownWhole());
    QVERIFY(narrowed());
    label->setShownPart(0, label->width());
    QVERIFY(!narrowed());

    label->resize(qFloor(natural * 0.85), 20);
    QVERIFY(shownWhole());
    QVERIFY(narrowed());
    label->resize(qCeil(natural) + 20, 20);
    QVERIFY(shownWhole());
    QVERIFY(!narrowed());
}

// One press of the Menu key opens one menu: where the window system has asked
// for the context menu with this key (the same time stamp), the key itself
// opens no second one; a later press does.
void FormLayerTest::oneMenuKeyOpensOneMenu()
{
    form->first->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form->first);
    constexpr ulong pressed = 4242;
    const auto windowSystemAsks = [this] {
        const QPoint at = form->first->geometry().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, form->mapToGlobal(at));
        request.setTimestamp(pressed);
        QGuiApplication::sendEvent(form->windowHandle(), &request);
    };
    const auto menuKey = [this](ulong time) {
        return [this, time] {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
            key.setTimestamp(time);
            QApplication::sendEvent(form->first, &key);
        };
    };
    QVERIFY(readContextMenu(windowSystemAsks));
    QVERIFY(!readContextMenu(menuKey(pressed)));
    QVERIFY(readContextMenu(menuKey(pressed + 1)));
}

void FormLayerTest::toolkitSpeaksChinese()
{
    QVERIFY(installToolkitTranslation(*qApp));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("撤消(&U)"));
}

void FormLayerTest::realMessageBox_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("expectedIcon");
    QTest::newRow("no icon") << int(MessageIcon::none) << int(QMessageBox::NoIcon);
    QTest::newRow("information") << int(MessageIcon::information) << int(QMessageBox::Information);
}

void FormLayerTest::realMessageBox()
{
    QFETCH(int, icon);
    QFETCH(int, expectedIcon);
    QWidget *last = form->last;
    last->setFocus();

    QString title, text;
    int shownIcon = -1;
    QStringList buttons;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        shownIcon = box->icon();
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
        box->buttons().first()->click();
    });
    showMessage(QStringLiteral("请检查"), QStringLiteral("问题提示"), MessageIcon(icon));

    QCOMPARE(title, QStringLiteral("问题提示"));
    QCOMPARE(text, QStringLiteral("请检查"));
    QCOMPARE(shownIcon, expectedIcon);
    QCOMPARE(buttons, QStringList{"确定"});
    QTRY_COMPARE(QApplication::focusWidget(), last);
    QVERIFY(form->isActiveWindow());
}

QTEST_MAIN(FormLayerTest)
#include "test_form_layer.moc"
