// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Both windows show every text whole, or marked as cut, in every state: each
// row is a sequence of what a user does (typing, Tab, Run, a pick from a
// list), and after every step each control without the focus shows its text
// whole in its font, or drawn from its start with an ellipsis and its whole
// text in its tool tip and accessible value. The texts the programs write
// themselves (captions, f, the stresses and the verdict) always show whole; a
// figure too wide for its box in the first of its shorter forms that fits,
// which keeps its value to its digits.
// Registered under each CJK font of the tests (tests/CMakeLists.txt), under
// C.UTF-8, en_US.UTF-8 and zh_CN.UTF-8, at 1x, 1.5x and 2x. With
// TEXTS_WHOLE_PICTURES=FOLDER each row's last state is saved there as a PNG.
#include "form1.h"
#include "form_driver.h"
#include "found_form.h"
#include "text_helpers.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The controls whose text only the program writes.
const QStringList foundWritten{"f", "altab", "altad", "CurrFomul", "Company"};
const QStringList form1Written{"txtysh", "txtysgl", "txtysgy", "txtjg"};

// Why a shorter form a box shows in place of its figure is not the right one:
// the first of its forms that shows whole, after the figure itself, and the
// figure's value to the form's own digits (no magnitude lost); empty when it is.
QString wrongShorterForm(const TextBox &line)
{
    const QString &form = line.form();
    const QString &figure = line.text();
    if (form == figure)
        return {};
    if (line.wouldShowWhole(figure))
        return QStringLiteral("the figure fits");
    for (const QString &longer : line.shorterForms()) {
        if (longer == form)
            break;
        if (line.wouldShowWhole(longer))
            return QStringLiteral("\"%1\" fits").arg(longer);
    }
    const QLocale locale;
    const auto value = [&](QString text) {
        text.remove(locale.groupSeparator());
        text.replace(locale.decimalPoint(), QStringLiteral("."));
        return leadingNumber(text).value_or(0);
    };
    const qsizetype exponent = form.indexOf(QLatin1Char('E'));
    QString mantissa = form.left(exponent < 0 ? form.size() : exponent);
    mantissa.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    mantissa.remove(QRegularExpression(QStringLiteral("^0+")));
    const double shown = value(form);
    const double whole = value(figure);
    const double halfDigit = 0.5 * std::abs(whole) * std::pow(10.0, 1 - int(mantissa.size()));
    if (std::abs(shown - whole) > halfDigit * (1 + 1e-9))
        return QStringLiteral("\"%1\" is not %2").arg(form, figure);
    return {};
}

// The written controls among them that do not show whole; a text the user
// typed into one (`typed`, by control) is the user's.
QStringList writtenNotWhole(QWidget *window, const QStringList &written,
                            const QMap<QString, QString> &typed)
{
    QStringList faults;
    for (const QString &name : written) {
        const QWidget *control = window->findChild<QWidget *>(name);
        const auto *line = qobject_cast<const TextBox *>(control);
        if (line && typed.contains(name) && line->text() == typed.value(name))
            continue;
        const auto *label = qobject_cast<const Label *>(control);
        if (!control)
            faults << name + QStringLiteral(" missing");
        else if ((line && !line->hasFocus() && !line->fit().whole)
                 || (label && !label->fit().whole))
            faults << name + QStringLiteral(" \"") + (line ? line->form() : label->text())
                    + QStringLiteral("\" cut");
        else if (const QString why = line ? wrongShorterForm(*line) : QString(); !why.isEmpty())
            faults << name + QStringLiteral(": ") + why;
    }
    return faults;
}

} // namespace

class TextsWholeTest : public QObject
{
    Q_OBJECT

private slots:
    void everyStepShowsTextsWholeOrMarked_data();
    void everyStepShowsTextsWholeOrMarked();
    void creditLineShowsItsInkWhole();
};

// A step: "type NAME TEXT" (click into the control, type over its text),
// "paste NAME COUNT" (click into it and paste a number of COUNT characters
// over its text: 1, a point and zeros), "tab N" (N presses of Tab, the
// controls checked after each), "backtab N", "click NAME", "pick NAME INDEX"
// (by mouse from the list).
void TextsWholeTest::everyStepShowsTextsWholeOrMarked_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("steps");

    const auto found
        = [](const char *name, QStringList steps) { QTest::newRow(name) << "found" << steps; };
    const auto form1
        = [](const char *name, QStringList steps) { QTest::newRow(name) << "Kelvane" << steps; };

    found("found as it opens, then Tab round twice", {"tab 24"});
    found("b 2.375 typed, left, visited round", {"type dwidth 2.375", "tab 13"});
    found("d 12.25 typed, left, visited round", {"type depth 12.25", "tab 13"});
    found("d 12.5 typed, left", {"type depth 12.5", "tab 1", "backtab 1", "tab 1"});
    found("fk 123.456 typed, left, visited round", {"type fk 123.456", "tab 13"});
    found("γ 154.705368 typed twice",
          {"type unitr 154.705368", "tab 1", "type unitr 154.705368", "tab 1", "click return"});
    found("f 10,000.0 from fk 9980", {"type fk 9980", "tab 13"});
    found("f -9,979.0 from fk -9999", {"type fk -9999", "tab 13"});
    found("f 99,999.9 and more from fk 99979.9",
          {"type fk 99979.9", "tab 1", "type fk 999999999", "tab 1"});
    found("f beyond the double range, then 1.5e200",
          {"type unitr0 1e200", "tab 1", "type depth 1e200", "tab 1", "type depth 2", "tab 13"});
    found("a long text typed into f",
          {"type f 123456789012345678", "tab 1", "type fk 130", "tab 13"});
    found("soil classes picked",
          {"pick SelSubsoil 7", "tab 1", "pick SelSubsoil 2", "tab 1", "pick SelSubsoil 8",
           "tab 13"});
    found("the second code picked, then a class",
          {"pick SelCode 1", "tab 1", "pick SelSubsoil 6", "tab 13", "pick SelCode 0"});
    found("lists picked after typing",
          {"type dwidth 2.375", "tab 1", "pick dwidth 7", "tab 1", "type fk 123.456", "pick fk 9",
           "tab 13"});
    found("the code's text typed over",
          {"type SelCode 《建筑地基基础设计规范GB7-89》》》》》》", "tab 13"});
    found("5,000 characters pasted into γ", {"paste unitr 5000", "tab 13"});

    const QStringList tee{"click opttx",    "type cbohnt 20号", "type cbogj Ⅲ级", "type txtagl 20",
                          "type txtbcl 5",  "type txth 0.8",    "type txtb 0.2",  "type txthi 0.15",
                          "type txtbi 1.5", "type txtmj 300",   "click cmdrun"};
    form1("Kelvane as it opens, then Tab round", {"tab 20"});
    form1("σs 212135.585 after a Run, Tab round, Run again",
          tee + QStringList{"tab 20", "click cmdrun", "tab 20"});
    form1("height 154.705368 typed, visited twice",
          tee
              + QStringList{"type txth 154.705368", "tab 1", "backtab 1", "tab 1", "backtab 1",
                            "tab 1", "click cmdrun", "tab 20"});
    form1("the rectangular example run, Tab round",
          {"type cbohnt 20号", "type cbogj Ⅱ级", "type txth 0.6", "type txtb 0.3", "type txtagl 20",
           "type txtagy 5", "type txtbcl 4", "type txtbcy 4", "type txtmj 100", "click cmdrun",
           "tab 20", "click opttx", "click optjx", "tab 20"});
    form1("grades picked, then typed long",
          {"pick cbohnt 5", "pick cbogj 3", "tab 1", "type cbohnt 50号50号50号50号", "tab 1",
           "type cbogj ⅡⅡⅡⅡ级级级", "tab 20"});
    form1("a long text in a result box", {"type txtysgl 0.123456789012345", "tab 20"});
    form1("5,000 characters pasted into the moment", {"paste txtmj 5000", "tab 20"});
}

void TextsWholeTest::everyStepShowsTextsWholeOrMarked()
{
    SKIP_WITHOUT_FONTS();
    QFETCH(QString, program);
    QFETCH(QStringList, steps);

    MessageRecorder recorder;
    std::unique_ptr<QWidget> window;
    if (program == QLatin1String("found"))
        window = std::make_unique<FoundForm>([] {});
    else
        window = std::make_unique<Form1>([] {});
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const FormDriver user(window.get());
    const QStringList &written = program == QLatin1String("found") ? foundWritten : form1Written;

    QMap<QString, QString> typed;
    const auto check = [&](const QString &after) {
        const QStringList faults = textsNeitherWholeNorMarked(window.get())
            + writtenNotWhole(window.get(), written, typed);
        return faults.isEmpty() ? QString()
                                : after + QStringLiteral(": ") + faults.join(QStringLiteral("; "));
    };
    QString failure = check(QStringLiteral("as it opens"));
    for (const QString &step : steps) {
        if (!failure.isEmpty())
            break;
        const QStringList words = step.split(QLatin1Char(' '));
        QVERIFY2(words.size() >= 2, qPrintable(step));
        if (words[0] == QLatin1String("tab") || words[0] == QLatin1String("backtab")) {
            for (int i = 0; i < words[1].toInt() && failure.isEmpty(); ++i) {
                if (words[0] == QLatin1String("tab"))
                    user.tab();
                else
                    user.backtab();
                const QWidget *focus = QApplication::focusWidget();
                failure = check(QStringLiteral("%1, press %2 (to %3)")
                                    .arg(step)
                                    .arg(i + 1)
                                    .arg(focus ? focus->objectName() : QString()));
            }
            continue;
        }
        auto *control = window->findChild<QWidget *>(words[1]);
        QVERIFY2(control, qPrintable(step));
        if (words[0] == QLatin1String("type")) {
            const QString text = words.mid(2).join(QLatin1Char(' '));
            QVERIFY2(user.type(control, text), qPrintable(step));
            typed.insert(words[1], text);
        } else if (words[0] == QLatin1String("paste")) {
            const qsizetype count = words.value(2).toLongLong();
            QGuiApplication::clipboard()->setText(QStringLiteral("1.")
                                                  + QString(count - 2, QLatin1Char('0')));
            user.click(control);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
            typed.insert(words[1], QGuiApplication::clipboard()->text());
        } else if (words[0] == QLatin1String("click")) {
            user.click(control);
        } else if (words[0] == QLatin1String("pick")) {
            auto *list = qobject_cast<ComboBox *>(control);
            QVERIFY2(list && user.pickByMouse(list, words[2].toInt()), qPrintable(step));
        } else {
            QFAIL(qPrintable(step));
        }
        failure = check(step);
    }
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // To look at the windows in the tests' fonts: with TEXTS_WHOLE_PICTURES
    // set to a folder, each row's last state is saved there.
    if (const QString folder = qEnvironmentVariable("TEXTS_WHOLE_PICTURES"); !folder.isEmpty()) {
        QString name = QString::fromUtf8(QTest::currentDataTag());
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.,-]+")), QStringLiteral("_"));
        QVERIFY(window->grab().save(folder + QLatin1Char('/') + program + QLatin1Char('-') + name
                                    + QStringLiteral(".png")));
    }
}

// The credit line is lower than the font's line: its text's ink lies within
// it all the same. The text drawn with the same font and pen into a tall image
// gives the ink of the whole text; the line must show as much.
void TextsWholeTest::creditLineShowsItsInkWhole()
{
    SKIP_WITHOUT_FONTS();
    FoundForm form([] {});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *company = form.findChild<TextBox *>(QStringLiteral("Company"));
    QVERIFY(company);
    QVERIFY(company->fit().whole);

    const QColor face = company->palette().color(QPalette::Base);
    const QColor ink = company->palette().color(QPalette::Text);
    const auto inkIn = [&](const QImage &image) {
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                sum += std::abs(qGray(image.pixel(x, y)) - qGray(face.rgb()));
        }
        return sum;
    };
    const QImage shown = company->grab().toImage().convertToFormat(QImage::Format_RGB32);

    const qreal ratio = shown.devicePixelRatio();
    QImage whole(QSize(company->width(), 4 * company->height()) * ratio, QImage::Format_RGB32);
    whole.setDevicePixelRatio(ratio);
    whole.fill(face);
    QPainter painter(&whole);
    painter.setFont(company->font());
    painter.setPen(ink);
    const int baseline = 2 * company->height();
    painter.drawText(QPointF(2, baseline), company->text());
    painter.end();

    // Drawn at the same place within a pixel, the same ink to the last grey.
    const qint64 expected = inkIn(whole);
    QVERIFY(expected > 0);
    QCOMPARE(inkIn(shown), expected);
}

QTEST_MAIN(TextsWholeTest)
#include "test_texts_whole.moc"
