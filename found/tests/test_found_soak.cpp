// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Thousands of random user events through the found window, each followed by
// the rules that hold whatever the user does:
// - f holds the value the stored inputs give (or "超范围" beyond the double
//   range), unless the user has typed into f since the form last wrote it;
// - once anything was computed the stored width lies within 3..6 m (before
//   that it is the width the window opens with);
// - a control holding a rejected text keeps the focus, and Tab or Shift+Tab
//   away from it shows its rejection once; every message is the rejection of
//   the control the focus left or of the one the event went to;
// - a soil class picked while no code is selected (its text typed over) shows
//   "请选择一种规范！" and changes neither coefficient.
// The events are random_user.h's, the sheet's copy and print preview among
// them. `exit` closes the window: the soak shows it again and goes on; `return`
// is recorded, not carried out.
// Each row runs under one locale from its own seed, one of them through the
// real message boxes. A failure names the seed and the last events; SOAK_SEED=N
// runs every row from that seed, each row its own events, and SOAK_EVENTS=N
// sets the number of events (tools/soak).
#include "bearing_model.h"
#include "form_driver.h"
#include "found_form.h"
#include "soak.h"
#include "text_helpers.h"

#include <cmath>
#include <optional>

namespace {

// The message the control's Validate shows when the focus leaves it with the
// text it will hold then (its text and the composition still open in it);
// empty when that text passes or the control has no Validate.
QString rejection(const FoundForm &form, const QWidget *control, const QString &composition)
{
    const auto leaving = [&](const QString &text) { return text + composition; };
    if (control == form.dwidth)
        return isNumericText(leaving(form.dwidth->text()))
            ? QString()
            : QStringLiteral("基础宽应为数值且大于0！");
    if (control == form.depth) {
        const QString typed = leaving(form.depth->text());
        return isNumericText(typed) && toNumber(typed) >= form.inputs().d0
            ? QString()
            : QStringLiteral("基础埋深应为数值且大于最小埋深！");
    }
    // Both the leading number and the value lie at or above the bound.
    const auto unitWeight = [](const QString &typed, double bound, const char *message) {
        const std::optional<double> lead = leadingNumber(typed);
        return lead && *lead >= bound && isNumericText(typed) && toNumber(typed) >= bound
            ? QString()
            : QString::fromUtf8(message);
    };
    if (control == form.unitr)
        return unitWeight(leaving(form.unitr->text()), 0, "IQ=20，需要补点智慧哟！");
    if (control == form.unitr0)
        return unitWeight(leaving(form.unitr0->text()), 10, "要求一个>10的数！");
    return {};
}

// The text of f for the stored inputs; the form has limited the stored width
// already, or the rule below on the width fails.
QString expectedF(const BearingInputs &stored)
{
    BearingInputs limited = stored;
    limited.b = limitedWidth(stored.b);
    return designValueText(designValue(limited));
}

} // namespace

class FoundSoakTest : public SoakTest
{
    Q_OBJECT

private slots:
    void randomEvents();
};

void FoundSoakTest::randomEvents()
{
    const SoakRow row = startSoakRow();
    FormUnderTest<FoundForm> opened;
    QVERIFY(opened.open());
    FoundForm &form = *opened.get();

    Soak soak(&form, row, "found");
    int picksWithoutCode = 0;
    connect(form.SelSubsoil, &ComboBox::click, this, [&] {
        if (form.SelCode->listIndex() < 0)
            ++picksWithoutCode;
    });
    const QString noCode = QStringLiteral("提示|请选择一种规范！");
    bool computed = false;
    bool fTyped = false;
    int closes = 0;
    int rejections = 0;
    while (soak.current() < soak.events()) {
        QWidget *focusBefore = QApplication::focusWidget();
        const QString rejected = rejection(form, focusBefore, soak.openComposition());
        const qsizetype messagesBefore = soak.messages().size();
        const QString fBefore = form.f->text();
        const int picksWithoutCodeBefore = picksWithoutCode;
        const QStringList coefficientsBefore{form.altab->text(), form.altad->text(),
                                             QString::number(form.inputs().etaB, 'g', 17),
                                             QString::number(form.inputs().etaD, 'g', 17)};

        const UserEvent event = soak.act();

        if (!form.isVisible()) {
            if (!rejected.isEmpty())
                QFAIL(soak.failure("The window closed while a control held a rejected text")
                          .constData());
            ++closes;
            form.show();
            QVERIFY(QTest::qWaitForWindowActive(&form));
        }
        if (const char *rule = soak.commonRuleBroken())
            QFAIL(soak.failure(rule).constData());

        // A change to f is the user's only when the keys (or a menu's edit) went to f.
        if (form.f->text() != fBefore)
            fTyped = event.keysTo == form.f;
        if (!fTyped && form.f->text() != expectedF(form.inputs()))
            QFAIL(soak.failure("f does not show the value the stored inputs give").constData());

        const double b = form.inputs().b;
        const bool limited = b >= 3 && b <= 6;
        if (computed ? !limited : (!limited && b != defaultInputs().b))
            QFAIL(soak.failure("The stored width is outside 3..6 m").constData());
        computed = computed || limited;

        QStringList shown = soak.messages().mid(messagesBefore);
        if (const int picks = picksWithoutCode - picksWithoutCodeBefore; picks > 0) {
            if (shown.count(noCode) != picks)
                QFAIL(
                    soak.failure("A class picked without a code did not say so once").constData());
            shown.removeAll(noCode);
            const QStringList coefficients{form.altab->text(), form.altad->text(),
                                           QString::number(form.inputs().etaB, 'g', 17),
                                           QString::number(form.inputs().etaD, 'g', 17)};
            if (coefficients != coefficientsBefore)
                QFAIL(soak.failure("A class picked without a code changed a coefficient")
                          .constData());
        }
        if (!rejected.isEmpty()) {
            ++rejections;
            if (QApplication::focusWidget() != focusBefore)
                QFAIL(soak.failure("A control holding a rejected text lost the focus").constData());
            if (event.tab && shown.size() != 1)
                QFAIL(soak.failure("Tab away from a rejected text did not show its message once")
                          .constData());
        }
        // A message is the rejection of the control the focus was leaving, or of
        // the control the event went to where the event gave that one the focus
        // and it holds a rejected text: a right click on a box moves the focus
        // there, and a sheet entry of its menu validates it.
        QStringList allowed;
        if (!rejected.isEmpty())
            allowed << QStringLiteral("提示|") + rejected;
        if (event.receiver != focusBefore && QApplication::focusWidget() == event.receiver) {
            if (const QString its = rejection(form, event.receiver, QString()); !its.isEmpty())
                allowed << QStringLiteral("提示|") + its;
        }
        for (const QString &message : shown) {
            if (!allowed.contains(message))
                QFAIL(soak.failure("A message that is the rejection neither of the control the "
                                   "focus left nor of the one the event went to")
                          .constData());
        }
    }
    soak.report(QStringLiteral("%1 with a rejected text in focus, %2 class picks without a code, "
                               "%3 closes by exit, %4 ends by return")
                    .arg(rejections)
                    .arg(picksWithoutCode)
                    .arg(closes)
                    .arg(opened.ended));
}

SOAK_MAIN(FoundSoakTest)
#include "test_found_soak.moc"
