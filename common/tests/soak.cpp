// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "soak.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLocale>
#include <QStyleHints>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <random>

namespace {

constexpr qsizetype trailLength = 12;

// SOAK_SEED and SOAK_EVENTS: a number from the environment, or the fallback.
quint64 soakSetting(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

constexpr int defaultSoakEvents = 1000;

QtMessageHandler qtTestHandler = nullptr;

// The offscreen platform's word on each menu and print preview it shows ("This
// plugin does not support raise()"), thousands of times in a long soak, would
// use up QtTest's count of warnings and hide the soak's own report.
void withoutPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    qtTestHandler(type, context, text);
}

// The generator of a row's events: its seed, all 64 bits of it, and its
// stream.
QRandomGenerator eventsOf(const SoakRow &row)
{
    std::seed_seq sequence{quint32(row.seed), quint32(row.seed >> 32), row.stream};
    return QRandomGenerator(sequence);
}

} // namespace

void prepareSoakEnvironment()
{
    if (!qEnvironmentVariableIsSet("QT_IM_MODULE")) {
        qputenv("QT_IM_MODULE", "committing");
        QByteArray path = TEST_PLUGIN_DIR;
        if (qEnvironmentVariableIsSet("QT_PLUGIN_PATH"))
            path += QDir::listSeparator().toLatin1() + qgetenv("QT_PLUGIN_PATH");
        qputenv("QT_PLUGIN_PATH", path);
    }
    // Five minutes, or 50 ms an event (several times what an event takes under
    // the sanitizers) for each of the rows.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const quint64 events = soakSetting("SOAK_EVENTS", defaultSoakEvents);
        qputenv("QTEST_FUNCTION_TIMEOUT",
                QByteArray::number(std::max<quint64>(300'000, events * 50 * 4)));
    }
}

void SoakTest::initTestCase()
{
    if (!qtTestHandler)
        qtTestHandler = qInstallMessageHandler(withoutPlatformNotes);
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(1);
    QApplication::setQuitOnLastWindowClosed(false);
    // Without the input method a composition left open is never committed, and
    // the rules fail for a reason that is the harness's, not the program's.
    const QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration();
    QVERIFY2(platform && platform->inputContext(),
             "No input method: run the soak through ctest or tools/soak, or give it the "
             "committing input method of the build (QT_IM_MODULE=committing, QT_PLUGIN_PATH at "
             "build/PRESET/test_plugins).");
}

void SoakTest::randomEvents_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<bool>("realMessages");
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << quint64(1) << false;
    QTest::newRow("de_DE: a decimal comma") << QStringLiteral("de_DE") << quint64(2) << false;
    QTest::newRow("C: no grouping") << QStringLiteral("C") << quint64(3) << false;
    QTest::newRow("zh_CN: the real message boxes") << QStringLiteral("zh_CN") << quint64(4) << true;
}

SoakRow startSoakRow()
{
    QFETCH(QString, locale);
    QFETCH(quint64, seed);
    QFETCH(bool, realMessages);
    SoakRow row{locale, soakSetting("SOAK_SEED", seed), quint32(seed),
                int(soakSetting("SOAK_EVENTS", quint64(defaultSoakEvents))), realMessages};
    QLocale::setDefault(QLocale(row.locale));
    return row;
}

Soak::Soak(QWidget *form, const SoakRow &row, const char *program, QList<QWidget *> favourites)
    : form_(form)
    , row_(row)
    , program_(program)
    , user_(form, eventsOf(row), std::move(favourites))
{
    if (!row.realMessages)
        recorder_.emplace();
    // A row starts from an empty clipboard, as it does when it runs alone: what
    // an earlier row copied would enable a box menu's paste entry.
    QGuiApplication::clipboard()->clear();
}

UserEvent Soak::act()
{
    ++n_;
    focusBefore_ = QApplication::focusWidget();
    const UserEvent event = user_.act();
    trail_ << QString::number(n_) + QStringLiteral(": ") + event.what;
    if (trail_.size() > trailLength)
        trail_.removeFirst();
    return event;
}

const char *Soak::commonRuleBroken() const
{
    if (QApplication::activePopupWidget())
        return "A list stayed open";
    if (QApplication::focusWidget() && QApplication::focusWidget()->window() != form_)
        return "The focus is outside the window";
    return nullptr;
}

QByteArray Soak::failure(const char *rule, const QString &detail) const
{
    return QStringLiteral("%1 after event %2 of seed %3 under %4 (focus %5 → %6).\n%7"
                          "Last events:\n  %8\nReplay: tools/soak -r '%9' %10 %2 %3")
        .arg(QLatin1String(rule))
        .arg(n_)
        .arg(row_.seed)
        .arg(row_.locale, nameOf(focusBefore_), nameOf(QApplication::focusWidget()),
             detail.isEmpty() ? QString() : detail + QLatin1Char('\n'),
             trail_.join(QStringLiteral("\n  ")), QString::fromUtf8(QTest::currentDataTag()),
             QLatin1String(program_))
        .toUtf8();
}

void Soak::report(const QString &counts) const
{
    qInfo("seed %llu under %s%s: %d events, %lld messages, %s", row_.seed, qPrintable(row_.locale),
          row_.realMessages ? " (real message boxes)" : "", row_.events, messages().size(),
          qPrintable(counts));
}
