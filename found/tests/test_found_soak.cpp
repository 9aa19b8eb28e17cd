// Thousands of random user events through the found window, each followed by
// the rules that hold whatever the user does:
// - f shows the value the stored inputs give (or "超出计算范围"), unless the
//   user has typed into f since the form last wrote it;
// - once anything was computed the stored width lies within 3..6 m (before
//   that it is the width the window opens with);
// - a control holding a rejected text keeps the focus, every message is that
//   control's rejection, and Tab or Shift+Tab away from it shows it once.
// The events are random_user.h's. `exit` closes the window: the soak shows it
// again and goes on; `return` is recorded, not carried out.
// Each row runs under one locale from its own seed. A failure names the seed
// and the last events; SOAK_SEED=N replays a seed and SOAK_EVENTS=N sets the
// number of events.
#include "bearing_model.h"
#include "form_driver.h"
#include "found_form.h"
#include "random_user.h"
#include "text_helpers.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace {

constexpr int defaultEvents = 1000;

// The message the control's Validate shows when the focus leaves it with the
// text it holds now; empty when the text passes or the control has no Validate.
QString rejection(const FoundForm &form, const QWidget *control)
{
    if (control == form.dwidth)
        return isNumericText(form.dwidth->text()) ? QString()
                                                  : QStringLiteral("基础宽应为数值且大于0！");
    if (control == form.depth) {
        const QString typed = form.depth->text();
        return isNumericText(typed) && toNumber(typed) >= form.inputs().d0
            ? QString()
            : QStringLiteral("基础埋深应为数值且大于最小埋深！");
    }
    const auto unitWeight = [](const QString &typed, double bound, const char *message) {
        const std::optional<double> lead = leadingNumber(typed);
        return lead && *lead >= bound && isNumericText(typed) ? QString()
                                                              : QString::fromUtf8(message);
    };
    if (control == form.unitr)
        return unitWeight(form.unitr->text(), 0, "IQ=20，需要补点智慧哟！");
    if (control == form.unitr0)
        return unitWeight(form.unitr0->text(), 10, "要求一个>10的数！");
    return {};
}

QString shownF(const BearingInputs &stored)
{
    BearingInputs copy = stored;
    const double f = calculateDesignValue(copy);
    return std::isfinite(f) ? formatFixed(f, 1) : QStringLiteral("超出计算范围");
}

} // namespace

class FoundSoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomEvents_data();
    void randomEvents();
};

void FoundSoakTest::initTestCase()
{
    prepareForRandomUser();
}

void FoundSoakTest::randomEvents_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("zh_CN") << "zh_CN" << quint64(1);
    QTest::newRow("de_DE: a decimal comma") << "de_DE" << quint64(2);
    QTest::newRow("C: no grouping") << "C" << quint64(3);
}

void FoundSoakTest::randomEvents()
{
    QFETCH(QString, locale);
    QFETCH(quint64, seed);
    seed = soakSetting("SOAK_SEED", seed);
    const int events = int(soakSetting("SOAK_EVENTS", defaultEvents));
    QLocale::setDefault(QLocale(locale));

    MessageRecorder recorder;
    int ended = 0;
    FoundForm form([&ended] { ++ended; });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    RandomUser user(&form, seed);
    QStringList trail;
    bool computed = false;
    bool fTyped = false;
    int closes = 0;
    int rejections = 0;
    for (int n = 1; n <= events; ++n) {
        QWidget *focusBefore = QApplication::focusWidget();
        const QString rejected = rejection(form, focusBefore);
        const qsizetype messagesBefore = recorder.messages.size();
        const QString fBefore = form.f->text();

        const UserEvent event = user.act();
        trail << QString::number(n) + QStringLiteral(": ") + event.what;
        if (trail.size() > 12)
            trail.removeFirst();
        const auto failure = [&](const char *rule) {
            const QWidget *focus = QApplication::focusWidget();
            return QStringLiteral(
                       "%1 after event %2 of seed %3 under %4 (focus %5 → %6).\n"
                       "Last events:\n  %7\nReplay: SOAK_SEED=%3 test_found_soak 'randomEvents:%8'")
                .arg(QLatin1String(rule))
                .arg(n)
                .arg(seed)
                .arg(locale, nameOf(focusBefore), nameOf(focus), trail.join(QStringLiteral("\n  ")),
                     QString::fromUtf8(QTest::currentDataTag()))
                .toUtf8();
        };

        if (!form.isVisible()) {
            if (!rejected.isEmpty())
                QFAIL(
                    failure("The window closed while a control held a rejected text").constData());
            ++closes;
            form.show();
            QVERIFY(QTest::qWaitForWindowActive(&form));
        }
        if (QApplication::activePopupWidget())
            QFAIL(failure("A list stayed open").constData());
        if (QApplication::focusWidget() && QApplication::focusWidget()->window() != &form)
            QFAIL(failure("The focus is outside the window").constData());

        // A change to f is the user's only when the keys went to f.
        if (form.f->text() != fBefore)
            fTyped = focusBefore == form.f && event.byKeyboard;
        if (!fTyped && form.f->text() != shownF(form.inputs()))
            QFAIL(failure("f does not show the value the stored inputs give").constData());

        const double b = form.inputs().b;
        const bool limited = b >= 3 && b <= 6;
        if (computed ? !limited : (!limited && b != defaultInputs().b))
            QFAIL(failure("The stored width is outside 3..6 m").constData());
        computed = computed || limited;

        const QStringList shown = recorder.messages.mid(messagesBefore);
        if (!rejected.isEmpty()) {
            ++rejections;
            if (QApplication::focusWidget() != focusBefore)
                QFAIL(failure("A control holding a rejected text lost the focus").constData());
            if (event.tab && shown.size() != 1)
                QFAIL(failure("Tab away from a rejected text did not show its message once")
                          .constData());
        }
        for (const QString &message : shown) {
            if (message != QStringLiteral("提示|") + rejected)
                QFAIL(failure("A message that is not the rejection of the focused control")
                          .constData());
        }
    }
    qInfo("seed %llu under %s: %d events, %d with a rejected text in focus, %lld messages, "
          "%d closes by exit, %d ends by return",
          seed, qPrintable(locale), events, rejections, qlonglong(recorder.messages.size()), closes,
          ended);
}

QTEST_MAIN(FoundSoakTest)
#include "test_found_soak.moc"
