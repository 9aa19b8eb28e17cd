// Driving a form as a user does, for the tests of both programs: clicks that go
// through the window (where the focus rules live), and a recorder in place of
// the message box.
#pragma once

#include "message.h"

#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Records each message as "title|text", with "|information" for the icon.
struct MessageRecorder {
    QStringList messages;
    ScopedMessagePresenter scope{[this](const QString &text, const QString &title,
                                        MessageIcon icon) {
        messages << title + QLatin1Char('|') + text
                + (icon == MessageIcon::information ? QStringLiteral("|information") : QString());
    }};
};

// A left click at `at` in `target` (its centre by default), sent to the window.
inline void clickThroughWindow(QWidget *form, QWidget *target, QPoint at = {})
{
    const QPoint local = at.isNull() ? target->rect().center() : at;
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, target->mapTo(form, local));
}
