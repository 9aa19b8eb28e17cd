// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The in-process costs of the benchmark, medians of repeated batches:
// - one keystroke in fk: the key event through the application (the focus
//   rules' filter included), fk_Change, the evaluation of f and f's new text,
//   then the repaint of what changed; the same keystroke in the plain window's
//   fk (an edit and its repaint, nothing computed) for comparison;
// - one computeSectionStresses call, for each of the three worked sections;
// - the conversions between decimal text and doubles under every box and
//   every figure: a typed number read, a figure written as the windows and
//   the sheets write it, typical values and the tiny ones that need the most
//   digits;
// - the calculation sheet: made and put on the clipboard, and the print
//   preview from the request to the dialog shown with its page drawn; found's
//   as the window opens, then found's and Kelvane's with a million characters
//   pasted into a box (fk; the height box, then a Run), which the sheet quotes.
// Run it on the offscreen platform to count the program's own work only: on a
// display the repaint also waits for the display server.
#include "form1.h"
#include "found_form.h"
#include "found_window.h"
#include "plain_window.h"
#include "section.h"
#include "text_helpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Keeps the compiler from dropping or hoisting a computation whose result is unused.
template<class T>
void keep(const T &value)
{
    asm volatile("" : : "r"(&value) : "memory");
}

// Microseconds per keystroke into the box: a digit typed, then erased, over and
// over; with `painted`, each followed by the repaint it caused.
double keystrokeUs(QWidget *box, bool painted)
{
    constexpr int keystrokes = 2000;
    const auto start = Clock::now();
    for (int i = 0; i < keystrokes / 2; ++i) {
        QTest::keyClick(box, Qt::Key_5);
        if (painted)
            QCoreApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Backspace);
        if (painted)
            QCoreApplication::processEvents();
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / keystrokes;
}

struct Keystroke {
    double handled;
    double shown;
};

// The medians of nine batches of keystrokes into the box of a shown window.
Keystroke measureKeystroke(QWidget &window, QWidget *box)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::exit(1);
    window.activateWindow();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    QCoreApplication::processEvents();
    std::vector<double> handled, shown;
    for (int batch = 0; batch < 9; ++batch) {
        handled.push_back(keystrokeUs(box, false));
        shown.push_back(keystrokeUs(box, true));
    }
    window.hide();
    return {median(handled), median(shown)};
}

double sectionNs(const SectionInput &input, SectionKind kind)
{
    constexpr int calls = 200'000;
    const auto start = Clock::now();
    for (int i = 0; i < calls; ++i) {
        keep(input);
        const std::optional<SectionResult> result = computeSectionStresses(input, kind);
        keep(result);
    }
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / calls;
}

// Nanoseconds per call, the median of batches of about 20 ms each.
template<class Call>
double callNs(Call call)
{
    const auto once = Clock::now();
    keep(call());
    const double first = std::chrono::duration<double, std::nano>(Clock::now() - once).count();
    const int calls = std::clamp(static_cast<int>(20e6 / std::max(first, 1.0)), 1, 1'000'000);
    std::vector<double> batches;
    for (int batch = 0; batch < 15; ++batch) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i)
            keep(call());
        batches.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count()
                          / calls);
    }
    return median(batches);
}

void printConversionCosts()
{
    struct Read {
        const char *name;
        QString text;
    };
    const std::array<Read, 3> reads{{
        {"leadingNumber(\"238.8\")", QStringLiteral("238.8")},
        {"leadingNumber(\"101000.46607736757\")", QStringLiteral("101000.46607736757")},
        {"leadingNumber(\"2.35e-308\")", QStringLiteral("2.35e-308")},
    }};
    for (const Read &read : reads) {
        std::printf("%-50s %7.0f ns\n", read.name,
                    callNs([&] { return leadingNumber(read.text); }));
    }
    struct Write {
        const char *name;
        double value;
        int significant;
    };
    const std::array<Write, 4> writes{{
        {"formatSheetNumber(101000.46607736757), shortest", 101000.46607736757, 0},
        {"formatSheetNumber(0.0035181268, 6 digits)", 0.0035181268, 6},
        {"formatSheetNumber(2.35e-308), shortest", 2.35e-308, 0},
        {"formatSheetNumber(2.35e-308, 17 digits)", 2.35e-308, 17},
    }};
    for (const Write &write : writes) {
        std::printf("%-50s %7.0f ns\n", write.name,
                    callNs([&] { return formatSheetNumber(write.value, write.significant); }));
    }
    std::printf("%-50s %7.0f ns\n", "formatGeneral(5817.509)",
                callNs([] { return formatGeneral(5817.509); }));
}

// The median milliseconds of putting the window's sheet on the clipboard.
double copyMs(SheetActions *sheet)
{
    std::vector<double> copies;
    for (int i = 0; i < 21; ++i) {
        const auto start = Clock::now();
        sheet->copyAction()->trigger();
        copies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return median(copies);
}

// The milliseconds from asking for the print preview to the dialog shown with
// its page drawn: the first time and the median. The first time in a program
// makes the copies of the fonts the sheet prints in.
std::pair<double, double> previewMs(SheetActions *sheet)
{
    std::vector<double> previews;
    for (int i = 0; i < 5; ++i) {
        Clock::time_point start;
        // The preview runs its own event loop; a timer inside it sees it shown
        // and, once its page is drawn, closes it.
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!preview || !preview->isVisible())
                return;
            poll.stop();
            QCoreApplication::processEvents();
            previews.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            preview->close();
        });
        poll.start();
        start = Clock::now();
        sheet->printAction()->trigger();
    }
    return {previews.front(), median(previews)};
}

void printSheetCosts(const char *what, SheetActions *sheet)
{
    const double copy = copyMs(sheet);
    std::printf("%-56s %5.2f ms      target < 50 ms: %s\n",
                (std::string("sheet on the clipboard, ") + what).c_str(), copy,
                copy < 50 ? "met" : "MISSED");
    const auto [first, preview] = previewMs(sheet);
    std::printf("%-56s %5.0f ms      target < 500 ms: %s\n",
                (std::string("print preview of the sheet open, ") + what).c_str(), preview,
                preview < 500 ? "met" : "MISSED");
    std::printf("%-56s %5.0f ms      target < 500 ms: %s\n",
                (std::string("  the first time, ") + what).c_str(), first,
                first < 500 ? "met" : "MISSED");
}

// A million characters that start with a number, pasted into the box.
void pasteMillion(QWidget *box)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("0.6")
                                          + QString(999'997, QLatin1Char('x')));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    FoundForm form([] {});
    const Keystroke found = measureKeystroke(form, form.fk);
    QWidget plain;
    buildPlainWindow(plain, foundWindow, specsOf(foundControls()));
    const Keystroke baseline
        = measureKeystroke(plain, plain.findChild<QComboBox *>(QStringLiteral("fk")));

    const ConcreteConstants grade20 = lookupConcreteGrade("20号");
    const auto section = [&](TypedSection typed, int allowSteel, SectionKind kind) {
        return *toSectionInput(typed, grade20, allowSteel, kind);
    };
    struct Case {
        const char *name;
        SectionInput input;
        SectionKind kind;
    };
    const std::array<Case, 3> cases{{
        {"computeSectionStresses, rectangular",
         section({0.6, 0.3, 0, 0, 20, 5, 4, 4, 100}, 185000, SectionKind::rectangular),
         SectionKind::rectangular},
        {"computeSectionStresses, T, axis in the flange",
         section({0.8, 0.2, 0.15, 1.5, 20, 0, 5, 0, 300}, 210000, SectionKind::tee),
         SectionKind::tee},
        {"computeSectionStresses, T, axis below the flange",
         section({0.9, 0.25, 0.10, 0.8, 40, 99, 6, 2, 500}, 210000, SectionKind::tee),
         SectionKind::tee},
    }};

    std::printf("%-50s %8s %8s\n", "in process (offscreen platform)", "handled", "shown");
    std::printf("%-50s %5.1f us %5.1f us   target < 50 us: %s\n",
                "keystroke in fk: edit, recompute, f written", found.handled, found.shown,
                found.shown < 50         ? "met"
                    : found.handled < 50 ? "met before the repaint only"
                                         : "MISSED");
    std::printf("%-50s %5.1f us %5.1f us\n", "keystroke in the plain window's fk: edit",
                baseline.handled, baseline.shown);
    for (const Case &c : cases) {
        std::vector<double> batches;
        for (int batch = 0; batch < 15; ++batch)
            batches.push_back(sectionNs(c.input, c.kind));
        const double call = median(batches);
        std::printf("%-50s %5.1f ns            target < 100 ns: %s\n", c.name, call,
                    call < 100 ? "met" : "MISSED");
    }

    printConversionCosts();

    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    printSheetCosts("found", form.sheetActions());
    pasteMillion(form.fk);
    printSheetCosts("found, 1 MB in fk", form.sheetActions());
    form.hide();

    Form1 kelvane([] {});
    kelvane.show();
    if (!QTest::qWaitForWindowExposed(&kelvane))
        return 1;
    kelvane.optjx->setChecked(true);
    kelvane.cbohnt->setText(QStringLiteral("20号"));
    kelvane.cbogj->setText(QStringLiteral("Ⅱ级"));
    const std::array<std::pair<TextBox *, const char *>, 8> worked{{{kelvane.txtb, "0.3"},
                                                                    {kelvane.txthi, "0.1"},
                                                                    {kelvane.txtbi, "1.5"},
                                                                    {kelvane.txtagl, "20"},
                                                                    {kelvane.txtagy, "5"},
                                                                    {kelvane.txtbcl, "4"},
                                                                    {kelvane.txtbcy, "4"},
                                                                    {kelvane.txtmj, "100"}}};
    for (const auto &[box, text] : worked)
        box->setText(QString::fromUtf8(text));
    pasteMillion(kelvane.txth);
    kelvane.cmdrun->click();
    if (kelvane.txtjg->text().isEmpty())
        return 1;
    printSheetCosts("Kelvane, 1 MB in h", kelvane.sheetActions());
    return 0;
}
