// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// A megabyte in every box of a window, put there as a user does: into each
// box in tab order (its text boxes and its lists' text fields) a million
// characters pasted over its text (Ctrl+A, Ctrl+V), then Tab; then, in
// Kelvane, a Run; then the calculation sheet copied (Ctrl+Shift+C) and its
// print preview opened (Ctrl+P). Each action is timed from the user's input to
// the window's repaint; the slowest of each kind is printed with the box it
// was in, beside the process's peak resident memory, how many text boxes hold
// their paste whole and how many lists its first 32,767 characters (a list's
// text field is Qt's line edit, which keeps no more).
//
// bench_paste found | Kelvane [letters] | plain
//
// The pasted text is the box's own number written out to a million characters
// ("2." and zeros, which found accepts), or with "letters" its number followed
// by letters (what a stray paste puts there; Kelvane reads the number, found
// would refuse it). Kelvane's grade lists take their grade followed by
// letters, which names no grade: its second Run fails. "plain" pastes the
// same into a plain window of 13 of Qt's own line edits without a length
// limit: what Qt's line edit costs by itself. Run it on the offscreen
// platform, which counts the program's own work only.
#include "form1.h"
#include "form1_window.h"
#include "found_form.h"
#include "found_window.h"
#include "message.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr qsizetype million = 1'000'000;
constexpr double msTarget = 100;
constexpr double mbTarget = 200;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The kernel's count of this process's resident memory (VmRSS now, VmHWM its
// peak), in MB.
double residentMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field)))
                       .simplified()
                       .split(' ')
                       .value(0)
                       .toDouble()
                / 1024;
    }
    return -1;
}

// The slowest of each action, and where it was, in the order first met.
class Slowest
{
public:
    void add(const char *action, double ms, const QString &where)
    {
        auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry &entry) { return entry.action == action; });
        if (found == entries_.end())
            entries_.push_back({action, ms, where});
        else if (ms >= found->ms)
            *found = {action, ms, where};
    }

    // Prints each; true when each met the target.
    bool print() const
    {
        bool met = true;
        for (const Entry &entry : entries_) {
            met = met && entry.ms <= msTarget;
            std::printf("  %-30s %8.1f ms  %-10s target <= %.0f ms: %s\n", entry.action.c_str(),
                        entry.ms, qPrintable(entry.where), msTarget,
                        entry.ms <= msTarget ? "met" : "MISSED");
        }
        return met;
    }

private:
    struct Entry {
        std::string action;
        double ms;
        QString where;
    };
    std::vector<Entry> entries_;
};

// Records the messages in place of the message boxes.
struct MessageRecorder {
    QStringList messages;
    ScopedMessagePresenter scope{
        [this](const QString &text, const QString &, MessageIcon) { messages << text; }};
};

// Waits until what the action queued has been handled and painted.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A million characters for a box that holds `shown`: its number written out,
// or followed by letters.
QString millionFor(const QString &shown, bool letters)
{
    QString text = shown.isEmpty() ? QStringLiteral("1") : shown;
    const bool number = text.front().isDigit();
    const bool digits = number && !letters;
    if (digits && !text.contains(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text + QString(million - text.size(), digits ? QLatin1Char('0') : QLatin1Char('x'));
}

QString textOf(const QWidget *box)
{
    if (const auto *list = qobject_cast<const ComboBox *>(box))
        return list->text();
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    return static_cast<const TextBox *>(box)->text();
}

// The shown boxes of a window in tab order: its text boxes and lists.
template<class Controls>
QList<QWidget *> boxesOf(QWidget &window, std::span<const ControlRow<Controls>> rows)
{
    std::vector<ControlSpec> specs;
    for (const ControlRow<Controls> &row : rows) {
        if (row.spec.kind == ControlKind::textBox || row.spec.kind == ControlKind::comboBox)
            specs.push_back(row.spec);
    }
    std::sort(specs.begin(), specs.end(),
              [](const ControlSpec &a, const ControlSpec &b) { return a.tabIndex < b.tabIndex; });
    QList<QWidget *> boxes;
    for (const ControlSpec &spec : specs) {
        auto *box = window.findChild<QWidget *>(
            QString::fromUtf8(spec.name.data(), qsizetype(spec.name.size())));
        if (box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

// A left click in the control, through the window, where the focus rules see it.
void clickThroughWindow(QWidget &window, QWidget *control, QPoint at)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, control->mapTo(&window, at));
}

void clickThroughWindow(QWidget &window, QWidget *control)
{
    clickThroughWindow(window, control, control->rect().center());
}

// The pastes: for each box a click into it, the paste (timed) and Tab (timed).
// Returns what each box was given.
QStringList pasteInto(QWidget &window, const QList<QWidget *> &boxes, bool letters,
                      Slowest &slowest)
{
    QStringList pasted;
    for (QWidget *box : boxes) {
        pasted << millionFor(textOf(box), letters);
        QGuiApplication::clipboard()->setText(pasted.back());
        clickThroughWindow(window, box, QPoint(4, box->height() / 2));
        settle();
        QWidget *focused = QApplication::focusWidget();
        const QString name = box->objectName();

        auto start = Clock::now();
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
        settle();
        slowest.add("paste (Ctrl+A, Ctrl+V)", msSince(start), name);

        start = Clock::now();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        slowest.add("Tab", msSince(start), name);
    }
    return pasted;
}

// The sheet copied and its print preview opened by their keys in the control
// that has the focus; the window active again afterwards.
void timeSheet(QWidget &window, Slowest &slowest, const QString &when)
{
    auto start = Clock::now();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    slowest.add("sheet copied", msSince(start), when);

    // The preview runs its own event loop: a timer inside it sees it shown and,
    // once its page is drawn, closes it.
    double shown = -1;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview || !preview->isVisible())
            return;
        poll.stop();
        settle();
        shown = msSince(start);
        preview->close();
    });
    poll.start();
    start = Clock::now();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    if (shown < 0)
        std::exit(2);
    slowest.add("print preview open", shown, when);
    // The window system gives the activation back to the window.
    window.activateWindow();
    if (!QTest::qWaitFor([&window] { return window.isActiveWindow(); }))
        std::exit(2);
}

void runKelvane(Form1 &form, Slowest &slowest, const char *what)
{
    const auto start = Clock::now();
    clickThroughWindow(form, form.cmdrun);
    settle();
    slowest.add("Run", msSince(start), QString::fromUtf8(what));
}

// The figures, and the exit status: 0 when every target was met.
int report(const char *window, const char *text, double before, const Slowest &slowest,
           const QList<QWidget *> &boxes, const QStringList &pasted)
{
    std::printf("1 MB in every box of %s (%s)\n", window, text);
    bool met = slowest.print();
    const double peak = residentMb("VmHWM:");
    met = met && peak <= mbTarget;
    std::printf("  %-30s %8.1f MB  (%.1f MB before the pastes)  target <= %.0f MB: %s\n",
                "peak resident memory", peak, before, mbTarget,
                peak <= mbTarget ? "met" : "MISSED");
    // A list's text field is Qt's line edit, which keeps the first 32,767
    // characters of a paste.
    int whole = 0;
    int texts = 0;
    int started = 0;
    int lists = 0;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const QString text = textOf(boxes.at(i));
        if (qobject_cast<const ComboBox *>(boxes.at(i))) {
            ++lists;
            started += pasted.at(i).startsWith(text) && text.size() == 32767 ? 1 : 0;
        } else {
            ++texts;
            whole += text == pasted.at(i) ? 1 : 0;
        }
    }
    std::printf("  %-30s %d of %d\n", "text boxes holding it whole", whole, texts);
    if (lists > 0)
        std::printf("  %-30s %d of %d\n", "lists keeping 32,767 of it", started, lists);
    return met ? 0 : 1;
}

bool showWindow(QWidget &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window);
}

int benchFound()
{
    FoundForm form([] {});
    if (!showWindow(form))
        return 2;
    const double before = residentMb("VmRSS:");
    MessageRecorder messages;
    Slowest slowest;
    QList<QWidget *> boxes = boxesOf(form, foundControls());
    QStringList pasted = pasteInto(form, boxes, false, slowest);
    timeSheet(form, slowest, QStringLiteral("found"));
    if (!messages.messages.isEmpty())
        return 2;
    // f is the program's to write: each accepted input writes it again.
    pasted.removeAt(boxes.indexOf(form.f));
    boxes.removeOne(form.f);
    return report("found", "a million-digit number", before, slowest, boxes, pasted);
}

int benchKelvane(bool letters)
{
    Form1 form([] {});
    if (!showWindow(form))
        return 2;
    const double before = residentMb("VmRSS:");
    MessageRecorder messages;
    // The worked T-section, so that the first Run computes.
    form.opttx->setChecked(true);
    form.cbohnt->setText(QStringLiteral("20号"));
    form.cbogj->setText(QStringLiteral("Ⅲ级"));
    const std::vector<std::pair<TextBox *, const char *>> worked{
        {form.txth, "0.8"},  {form.txtb, "0.2"}, {form.txthi, "0.15"}, {form.txtbi, "1.5"},
        {form.txtagl, "20"}, {form.txtagy, "1"}, {form.txtbcl, "5"},   {form.txtbcy, "1"},
        {form.txtmj, "300"}, {form.txtysh, "1"}, {form.txtysgl, "1"},  {form.txtysgy, "1"},
        {form.txtjg, "1"}};
    for (const auto &[box, text] : worked)
        box->setText(QString::fromUtf8(text));
    settle();

    Slowest slowest;
    const QList<QWidget *> grades{form.cbohnt, form.cbogj};
    QList<QWidget *> boxes = boxesOf(form, form1Controls());
    for (QWidget *grade : grades)
        boxes.removeOne(grade);
    QStringList pasted = pasteInto(form, boxes, letters, slowest);
    runKelvane(form, slowest, "computes");
    if (form.txtjg->text().isEmpty() || !messages.messages.isEmpty())
        return 2;
    timeSheet(form, slowest, QStringLiteral("run"));
    // The outputs are the Run's: they hold its stresses now.
    for (TextBox *output : {form.txtysh, form.txtysgl, form.txtysgy, form.txtjg}) {
        pasted.removeAt(boxes.indexOf(output));
        boxes.removeOne(output);
    }

    pasted += pasteInto(form, grades, true, slowest);
    boxes += grades;
    runKelvane(form, slowest, "fails");
    timeSheet(form, slowest, QStringLiteral("stale"));
    return report("Kelvane", letters ? "a number, then letters" : "a million-digit number", before,
                  slowest, boxes, pasted);
}

int benchPlain()
{
    QWidget window;
    window.resize(400, 500);
    QList<QWidget *> boxes;
    for (int i = 0; i < 13; ++i) {
        auto *edit = new QLineEdit(&window);
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setGeometry(10, 10 + 35 * i, 70, 20);
        edit->setText(QStringLiteral("0.6"));
        boxes << edit;
    }
    if (!showWindow(window))
        return 2;
    const double before = residentMb("VmRSS:");
    Slowest slowest;
    const QStringList pasted = pasteInto(window, boxes, false, slowest);
    return report("a plain window of 13 QLineEdit", "a million-digit number", before, slowest,
                  boxes, pasted);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString window = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
    const bool letters = argc > 2 && std::strcmp(argv[2], "letters") == 0;
    if (window == QLatin1String("found") && !letters)
        return benchFound();
    if (window == QLatin1String("Kelvane"))
        return benchKelvane(letters);
    if (window == QLatin1String("plain") && !letters)
        return benchPlain();
    std::fprintf(stderr, "bench_paste found | Kelvane [letters] | plain\n");
    return 2;
}
