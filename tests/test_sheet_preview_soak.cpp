// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The print preview of a calculation sheet, opened and closed many times: what
// each one takes it gives back.

#include "sheet_actions.h"

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// The sanitizer's own count of the bytes in use: its runtime exports it, and
// GCC, unlike clang, installs no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

#include <optional>

namespace {

CalculationSheet sampleSheet()
{
    return {
        .title = QStringLiteral("地基承载力设计值计算书"),
        .program = QStringLiteral("Bearvane"),
        .made = QDateTime(QDate(2026, 1, 2), QTime(3, 4)),
        .sections
        = {{.heading = QStringLiteral("输入"),
            .rows
            = {{QStringLiteral("基础宽度 b"), QStringLiteral("6 m"), QStringLiteral("输入“6”")},
               {QStringLiteral("地基承载力设计值 f"), QStringLiteral("140.0 kPa"), QString()}}}},
        .notice = QString(),
    };
}

// The bytes the program's heap holds in use, where the allocator tells.
std::optional<qint64> heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
#else
    return std::nullopt;
#endif
}

// Large blocks always from the system: the C library would otherwise move its
// threshold as blocks come and go, and a window's backing store would count
// now in one sum and now in the other.
void fixAllocatorThresholds()
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

} // namespace

class SheetPreviewSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fixAllocatorThresholds(); }
    void previewKeepsNothing();
};

// The preview opens from the window's action, shows its page and closes. After
// a first round that fills Qt's caches, 200 more keep less than 2 KB each (a
// new preview each time, its toolbar's icons left in the pixmap cache, kept
// some 30 KB).
void SheetPreviewSoak::previewKeepsNothing()
{
    QWidget window;
    SheetActions actions(&window, [] { return std::optional<CalculationSheet>(sampleSheet()); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    int opened = 0;
    const auto openAndClose = [&] {
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!preview || !preview->isVisible())
                return;
            poll.stop();
            QCoreApplication::processEvents();
            ++opened;
            preview->close();
        });
        poll.start();
        actions.printAction()->trigger();
        // Going on as a user does, once the window is active again (offscreen,
        // no window manager gives the activation back).
        window.activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    };

    for (int i = 0; i < 20; ++i)
        openAndClose();
    const std::optional<qint64> before = heapInUse();
    constexpr int rounds = 200;
    for (int i = 0; i < rounds; ++i)
        openAndClose();
    QCOMPARE(opened, 20 + rounds);
    if (!before)
        QSKIP("The allocator here tells nothing of its heap.");
    const qint64 kept = *heapInUse() - *before;
    QVERIFY2(kept < rounds * 2048,
             qPrintable(QStringLiteral("%1 bytes kept over %2 previews").arg(kept).arg(rounds)));
}

QTEST_MAIN(SheetPreviewSoak)
#include "test_sheet_preview_soak.moc"
