// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The harness of the soak tests of both programs: a seeded random user sends
// thousands of events through a window, and after each one the test checks the
// rules that hold whatever the user does. The harness keeps the seed, the
// locale and the trail of the last events, and words a failure so that it can
// be replayed: SOAK_SEED=N replays a seed and SOAK_EVENTS=N sets the number of
// events (tools/soak runs any seed and length outside ctest, as ctest runs it).
// One row goes through the real message boxes, which the user reads and closes;
// the others record the messages in their place.
#pragma once

#include "form_driver.h"
#include "random_user.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

// Before the application starts: the committing input method of the tests
// (unless another is chosen), and QtTest's time limit of a test function
// raised to what SOAK_EVENTS events may take.
void prepareSoakEnvironment();

// The main function of a soak test: QTEST_MAIN's, after prepareSoakEnvironment.
#define SOAK_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        prepareSoakEnvironment(); \
        QApplication app(argc, argv); \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject test; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&test, argc, argv); \
    }

// The soak test of a program derives from this and adds its test function
// randomEvents, which runs once for each row: a locale with a seed and a stream
// of its own.
class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    // A double-click time short enough that a click on a list entry right after
    // the list opened counts, and a window closed by its own button that does
    // not end the test; the input method the events compose with, or the test
    // ends here, saying how to run it.
    void initTestCase();
    void randomEvents_data();
};

// What the current row runs: its locale (set as the default locale, so that the
// form created next reads and writes numbers in it), its seed (SOAK_SEED, else
// the row's own), the row's stream, the number of events, and whether the
// messages go to the real message boxes. The events come from the seed and the
// stream together, so that each row has events of its own under one seed.
struct SoakRow {
    QString locale;
    quint64 seed = 0;
    quint32 stream = 0;
    int events = 0;
    bool realMessages = false;
};
SoakRow startSoakRow();

class Soak
{
public:
    // The user of `form`, coming back to the favourites more often than to
    // other controls; `program` names the program in the replay line (found,
    // Kelvane: what tools/soak takes).
    Soak(QWidget *form, const SoakRow &row, const char *program, QList<QWidget *> favourites = {});

    int events() const { return row_.events; }
    int current() const { return n_; }

    // Every message shown so far, as "title|text" with "|information" for the
    // icon: read off the real message boxes, or recorded in their place.
    const QStringList &messages() const
    {
        return recorder_ ? recorder_->messages : user_.messageBoxes();
    }

    // The share of events, in percent, that go to a favourite control.
    void setFavouriteShare(int percent) { user_.setFavouriteShare(percent); }

    // Performs the next event and keeps it in the trail.
    UserEvent act();

    // The composition open in the focused control, which goes in at the end of
    // its text when the focus leaves.
    const QString &openComposition() const { return user_.openComposition(); }

    // A rule every window keeps, broken by the event: a list left open, or the
    // focus outside the window. Null when none is.
    const char *commonRuleBroken() const;

    // The text of a failed rule: the event, the seed and locale, the focus before
    // and after, the detail, the last events and how to replay.
    QByteArray failure(const char *rule, const QString &detail = {}) const;

    // One line of what the run did, after its last event.
    void report(const QString &counts) const;

private:
    QWidget *form_;
    SoakRow row_;
    const char *program_;
    std::optional<MessageRecorder> recorder_;
    RandomUser user_;
    QStringList trail_;
    QWidget *focusBefore_ = nullptr;
    int n_ = 0;
};
