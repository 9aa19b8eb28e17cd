// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Thousands of random user events through the Kelvane window, each followed by
// the rules that hold whatever the user does:
// - after a Run the four outputs show a fresh computation of the inputs on
//   screen, or, when that fails, what they showed as the Run began, and the one
//   message is shown once per Run; without a Run they stay as they were, but
//   for a box the user typed into;
// - after a failed Run the focus is on the first input at fault (runFaults)
//   that can take it, by the window's tab indexes, its text selected; with
//   none, on the Run button that ran it;
// - the layout follows the selected option (the flange boxes and the captions).
// The events are random_user.h's, the sheet's copy and print preview among
// them, with Run and the grade lists more often than other controls, from a
// worked section put back on screen and run every 50 events, so that most
// events meet a result. `退  出` is recorded, not carried out.
// Each row runs under one locale from its own seed, one of them through the
// real message boxes. A failure names the seed and the last events; SOAK_SEED=N
// runs every row from that seed, each row its own events, and SOAK_EVENTS=N
// sets the number of events (tools/soak).
#include "form1.h"
#include "form_driver.h"
#include "run_input.h"
#include "soak.h"
#include "text_helpers.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const QString failureMessage = QStringLiteral("问题提示|请检查输入的原始数据后再试试|information");

QList<TextBox *> outputBoxes(const Form1 &form)
{
    return {form.txtysh, form.txtysgl, form.txtysgy, form.txtjg};
}

QStringList outputs(const Form1 &form)
{
    QStringList shown;
    for (const TextBox *box : outputBoxes(form))
        shown << box->text();
    return shown;
}

// What Run shows for the inputs on screen: the section input a Run takes from
// them, its stresses worked out afresh by the core; empty when Run fails.
std::optional<QStringList> freshOutputs(const Form1 &form)
{
    const ScreenInputs screen = form.screenInputs();
    const std::optional<CheckedRun> run = checkSection(screen);
    if (!run)
        return std::nullopt;
    const std::optional<SectionResult> result = computeSectionStresses(run->input, screen.kind);
    if (!result)
        return std::nullopt;
    return QStringList{formatGeneral(result->ysh), formatGeneral(result->ysgl),
                       formatGeneral(result->ysgy),
                       result->passed ? QStringLiteral("通过！") : QStringLiteral("未通过！")};
}

// The tab index the window's description gives the control.
int tabIndexOf(const QWidget *control)
{
    for (const ControlRow<Form1Controls> &row : form1Controls()) {
        if (control->objectName() == QString::fromUtf8(row.spec.name))
            return row.spec.tabIndex;
    }
    return -1;
}

// The input a failed Run on the inputs on screen puts the focus on; null when
// no input at fault can take it.
QWidget *firstAtFault(const Form1 &form)
{
    const RunFaults faults = runFaults(form.screenInputs());
    const BoxFlags &boxes = faults.boxes;
    QList<QWidget *> atFault;
    if (faults.concrete)
        atFault << form.cbohnt;
    for (auto [box, isAtFault] : {std::pair{form.txth, boxes.h},
                                  {form.txtb, boxes.b},
                                  {form.txthi, boxes.hi},
                                  {form.txtbi, boxes.bi},
                                  {form.txtagl, boxes.agl},
                                  {form.txtagy, boxes.agy},
                                  {form.txtbcl, boxes.bcl},
                                  {form.txtbcy, boxes.bcy},
                                  {form.txtmj, boxes.mj}}) {
        if (isAtFault && box->isVisible())
            atFault << box;
    }
    const auto first
        = std::min_element(atFault.begin(), atFault.end(), [](const QWidget *a, const QWidget *b) {
              return tabIndexOf(a) < tabIndexOf(b);
          });
    return first == atFault.end() ? nullptr : *first;
}

// Whether the focused control's whole text is selected.
bool wholeTextSelected(QWidget *focused)
{
    if (auto *list = qobject_cast<ComboBox *>(focused))
        return list->lineEdit()->selectedText() == list->text();
    auto *box = qobject_cast<TextBox *>(focused);
    return box && box->selectedText() == box->text();
}

// Every so many events the user starts again from a section that computes
// (one of three in turn: rectangular, T with the axis in the flange, below it)
// and changes it from there.
constexpr int restartEvery = 50;

void putWorkedSection(Form1 &form, int which)
{
    static const std::array<std::array<const char *, 9>, 3> worked{{
        {"0.6", "0.3", "0.1", "1.5", "20", "5", "4", "4", "100"},
        {"0.8", "0.2", "0.15", "1.5", "20", "", "5", "", "300"},
        {"0.9", "0.25", "0.10", "0.8", "40", "99", "6", "2", "500"},
    }};
    const auto &texts = worked.at(std::size_t(which) % worked.size());
    (which % 3 == 0 ? form.optjx : form.opttx)->setChecked(true);
    form.cbohnt->setText(QStringLiteral("20号"));
    form.cbogj->setText(which % 3 == 0 ? QStringLiteral("Ⅱ级") : QStringLiteral("Ⅲ级"));
    const std::array<TextBox *, 9> boxes{form.txth,   form.txtb,   form.txthi,
                                         form.txtbi,  form.txtagl, form.txtagy,
                                         form.txtbcl, form.txtbcy, form.txtmj};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setText(QString::fromUtf8(texts.at(i)));
}

bool layoutFollowsOption(const Form1 &form)
{
    const bool tee = form.opttx->isChecked();
    return form.txthi->isVisible() == tee && form.txtbi->isVisible() == tee
        && form.lblh->text()
        == (tee ? QStringLiteral("梁肋高度(m)") : QStringLiteral("构件高度(m)"))
        && form.lblb->text()
        == (tee ? QStringLiteral("梁肋宽度(m)") : QStringLiteral("构件宽度(m)"));
}

} // namespace

class Form1SoakTest : public SoakTest
{
    Q_OBJECT

private slots:
    void randomEvents();
};

void Form1SoakTest::randomEvents()
{
    const SoakRow row = startSoakRow();
    FormUnderTest<Form1> opened;
    QVERIFY(opened.open());
    Form1 &form = *opened.get();
    int runs = 0;
    connect(form.cmdrun, &QPushButton::clicked, this, [&runs] { ++runs; });
    // What the outputs showed as the last Run began: a composition committed
    // into an output box by the click on Run is in them already.
    QStringList atRun;
    connect(form.cmdrun, &QPushButton::pressed, this, [&] { atRun = outputs(form); });

    Soak soak(&form, row, "Kelvane",
              {form.cmdrun, form.cmdrun, form.cmdrun, form.cbohnt, form.cbogj});
    soak.setFavouriteShare(15);
    int computed = 0;
    int failed = 0;
    // Events whose changes a later Run checked: every event up to a Run.
    int metByRun = 0;
    int lastRunAt = 0;
    while (soak.current() < soak.events()) {
        if (soak.current() % restartEvery == 0) {
            putWorkedSection(form, soak.current() / restartEvery);
            clickThroughWindow(&form, form.cmdrun);
        }
        const QStringList before = outputs(form);
        const int runsBefore = runs;
        const qsizetype messagesBefore = soak.messages().size();

        const UserEvent event = soak.act();
        const auto failure = [&](const char *rule) {
            return soak.failure(
                rule,
                QStringLiteral("Outputs before: %1\nOutputs as the last Run began: %2\n"
                               "Outputs now: %3")
                    .arg(before.join(QLatin1Char('|')), atRun.join(QLatin1Char('|')),
                         outputs(form).join(QLatin1Char('|'))));
        };

        if (!form.isVisible())
            QFAIL(failure("The window closed").constData());
        if (const char *rule = soak.commonRuleBroken())
            QFAIL(failure(rule).constData());
        if (!layoutFollowsOption(form))
            QFAIL(failure("The layout does not follow the selected option").constData());

        const QStringList shown = soak.messages().mid(messagesBefore);
        const QStringList now = outputs(form);
        const int newRuns = runs - runsBefore;
        if (newRuns > 0) {
            metByRun += soak.current() - lastRunAt;
            lastRunAt = soak.current();
            const std::optional<QStringList> fresh = freshOutputs(form);
            if (fresh ? now != *fresh : now != atRun)
                QFAIL(failure(fresh
                                  ? "Run does not show a fresh computation of the inputs on screen"
                                  : "A failed Run changed the outputs")
                          .constData());
            if (shown != (fresh ? QStringList() : QStringList(newRuns, failureMessage)))
                QFAIL(failure("Each failed Run shows the message once, and only a failed Run")
                          .constData());
            if (fresh) {
                ++computed;
                continue;
            }
            ++failed;
            QWidget *expected = firstAtFault(form);
            QWidget *focused = QApplication::focusWidget();
            if (expected ? focused != expected || !wholeTextSelected(focused)
                         : focused != form.cmdrun)
                QFAIL(failure(expected ? "A failed Run does not select the first input at fault"
                                       : "A failed Run with no input at fault to take the "
                                         "focus moved it")
                          .constData());
            continue;
        }
        if (!shown.isEmpty())
            QFAIL(failure("A message without a Run").constData());
        // Without a Run only the keys the user typed into an output box change it.
        for (qsizetype i = 0; i < now.size(); ++i) {
            const bool typedInto = event.keysTo == outputBoxes(form).at(i);
            if (now.at(i) != before.at(i) && !typedInto)
                QFAIL(failure("An output changed without a Run").constData());
        }
    }
    soak.report(
        QStringLiteral("%1 Runs that computed, %2 that failed, %3 events met by a later Run, "
                       "%4 ends by exit")
            .arg(computed)
            .arg(failed)
            .arg(metByRun)
            .arg(opened.ended));
}

SOAK_MAIN(Form1SoakTest)
#include "test_form1_soak.moc"
