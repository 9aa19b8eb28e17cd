// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Linked into every program of the start-up benchmark, beside the program's own
// main: when the application object comes up it starts watching for the first
// frame of a window, and once that frame is on the screen it prints the time
// ("first-frame NANOSECONDS", CLOCK_MONOTONIC, the clock the launcher read when
// it spawned the program) and ends the program.
//
// The first frame is on the screen when the first paint of a top-level window
// has been flushed to the window system and the window system has taken it: a
// zero timer set in that paint runs after the paint and its flush have returned,
// and QGuiApplication::sync() then waits for the display server to have
// processed everything sent to it.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

class FirstFrameProbe : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen_ && event->type() == QEvent::Paint) {
            if (auto *widget = qobject_cast<QWidget *>(watched); widget && widget->isWindow()) {
                seen_ = true;
                QTimer::singleShot(0, this, &FirstFrameProbe::report);
            }
        }
        return false;
    }

private:
    void report()
    {
        QGuiApplication::sync();
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-frame %lld\n",
                    static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool seen_ = false;
};

void watchForFirstFrame()
{
    qApp->installEventFilter(new FirstFrameProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstFrame)
