// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "soak.h"

#include <QApplication>
#include <QLocale>
#include <QStyleHints>
#include <QTest>

namespace {

constexpr qsizetype trailLength = 12;

// SOAK_SEED and SOAK_EVENTS: a number from the environment, or the fallback.
quint64 soakSetting(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

void SoakTest::initTestCase()
{
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(1);
    QApplication::setQuitOnLastWindowClosed(false);
}

void SoakTest::randomEvents_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << quint64(1);
    QTest::newRow("de_DE: a decimal comma") << QStringLiteral("de_DE") << quint64(2);
    QTest::newRow("C: no grouping") << QStringLiteral("C") << quint64(3);
}

SoakRow startSoakRow(int defaultEvents)
{
    QFETCH(QString, locale);
    QFETCH(quint64, seed);
    SoakRow row{locale, soakSetting("SOAK_SEED", seed),
                int(soakSetting("SOAK_EVENTS", quint64(defaultEvents)))};
    QLocale::setDefault(QLocale(row.locale));
    return row;
}

Soak::Soak(QWidget *form, const SoakRow &row, const char *program, QList<QWidget *> favourites)
    : form_(form)
    , row_(row)
    , program_(program)
    , user_(form, row.seed, std::move(favourites))
{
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
                          "Last events:\n  %8\nReplay: SOAK_SEED=%3 %9 '%10'")
        .arg(QLatin1String(rule))
        .arg(n_)
        .arg(row_.seed)
        .arg(row_.locale, nameOf(focusBefore_), nameOf(QApplication::focusWidget()),
             detail.isEmpty() ? QString() : detail + QLatin1Char('\n'),
             trail_.join(QStringLiteral("\n  ")), QLatin1String(program_),
             QLatin1String(QTest::currentTestFunction()) + QLatin1Char(':')
                 + QString::fromUtf8(QTest::currentDataTag()))
        .toUtf8();
}

void Soak::report(const QString &counts) const
{
    qInfo("seed %llu under %s: %d events, %s", row_.seed, qPrintable(row_.locale), row_.events,
          qPrintable(counts));
}
