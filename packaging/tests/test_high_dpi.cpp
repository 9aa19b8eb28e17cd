// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Both windows on a high-DPI screen: run under QT_SCALE_FACTOR (1.25, 1.5, 2)
// each window scales as a whole, keeps its layout in logical pixels, every
// text that fits its control at factor 1 still fits, and the picture strip of
// found shows the bitmap one image pixel to one device pixel, so that a larger
// part of it shows, or enlarged just enough to cover the strip where the bitmap
// is smaller than the strip in device pixels.
//
// Run with PRINT_TEXT_EXTENTS set, the program prints the places and texts of
// both windows instead of testing; the test runs it so at factor 1 to compare.
#include "form1.h"
#include "form_driver.h"
#include "found_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// One text as a control shows it: the control's place in its window (logical
// pixels), the room its text has and the room the text takes.
struct TextExtent {
    QRect place;
    QSizeF room;
    QSizeF taken;
    QString text;

    bool fits() const { return taken.width() <= room.width() && taken.height() <= room.height(); }
};

using TextExtents = QMap<QString, TextExtent>;

QString controlName(const QWidget *control)
{
    const QVariant index = control->property("index");
    return index.isValid() ? control->objectName() + QStringLiteral("(%1)").arg(index.toInt())
                           : control->objectName();
}

QSizeF taken(const QWidget *control, const QString &text)
{
    const QFontMetricsF metrics(control->font());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

QSizeF buttonRoom(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool isOption = qobject_cast<const QRadioButton *>(button);
    return button->style()
        ->subElementRect(isOption ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents,
                         &option, button)
        .size();
}

void addExtents(TextExtents &extents, QWidget *window, const QString &state = {})
{
    const QString prefix = window->windowTitle() + state + QLatin1Char('/');
    extents.insert(prefix, {window->rect(), window->size(), {}, {}});
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty()
            || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        const QString name = prefix + controlName(control);
        const auto add = [&](const QString &key, const QString &text, QSizeF room) {
            extents.insert(key, {place, room, taken(control, text), text});
        };
        if (auto *label = qobject_cast<QLabel *>(control)) {
            add(name, label->text(), label->contentsRect().size());
        } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
            const QSizeF room = lineEditRoom(combo->lineEdit());
            add(name, combo->currentText(), room);
            for (int entry = 0; entry < combo->count(); ++entry)
                add(name + QStringLiteral("#%1").arg(entry), combo->itemText(entry), room);
        } else if (auto *box = qobject_cast<TextBox *>(control)) {
            add(name, box->text(), lineEditRoom(box));
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            add(name, button->text(), buttonRoom(button));
        } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
            add(name, frame->title(), frame->size());
        } else {
            add(name, QString(), control->size());
        }
    }
}

// Both windows as they open, and Kelvane in its T-section layout as well.
TextExtents measureWindows()
{
    TextExtents extents;
    FoundForm found([] {});
    Form1 form1([] {});
    for (QWidget *window : {static_cast<QWidget *>(&found), static_cast<QWidget *>(&form1)}) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return {};
        addExtents(extents, window);
    }
    form1.opttx->setChecked(true);
    addExtents(extents, &form1, QStringLiteral("(T)"));
    return extents;
}

QString toLine(const QString &key, const TextExtent &extent)
{
    // Every digit of the sizes, so that a text that just fits still fits when read back.
    const auto number = [](qreal value) { return QString::number(value, 'g', 17); };
    const QRect &p = extent.place;
    return QStringLiteral("%1\t%2 %3 %4 %5\t%6 %7\t%8 %9\t%10")
        .arg(key)
        .arg(p.x())
        .arg(p.y())
        .arg(p.width())
        .arg(p.height())
        .arg(number(extent.room.width()), number(extent.room.height()),
             number(extent.taken.width()), number(extent.taken.height()), extent.text);
}

std::optional<std::pair<QString, TextExtent>> fromLine(const QString &line)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() != 5)
        return std::nullopt;
    const QStringList place = fields[1].split(QLatin1Char(' '));
    const QStringList room = fields[2].split(QLatin1Char(' '));
    const QStringList taken = fields[3].split(QLatin1Char(' '));
    if (place.size() != 4 || room.size() != 2 || taken.size() != 2)
        return std::nullopt;
    return std::pair{
        fields[0],
        TextExtent{QRect(place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt()),
                   QSizeF(room[0].toDouble(), room[1].toDouble()),
                   QSizeF(taken[0].toDouble(), taken[1].toDouble()), fields[4]}};
}

int printExtents()
{
    QTextStream out(stdout);
    const TextExtents extents = measureWindows();
    for (auto it = extents.begin(); it != extents.end(); ++it)
        out << toLine(it.key(), it.value()) << '\n';
    return extents.isEmpty() ? 1 : 0;
}

} // namespace

class HighDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void windowsScaleAsAWhole();
    void layoutIsTheSameInLogicalPixels();
    void textsFitWhereTheyFitAtFactorOne();
    void everyTextShowsWhole();
    void pictureStripShowsDevicePixels();

private:
    qreal factor = 1;
    TextExtents atOne;
    TextExtents here;
};

void HighDpiTest::initTestCase()
{
    factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    QVERIFY2(factor > 1, "run under QT_SCALE_FACTOR above 1");

    QProcess measure;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PRINT_TEXT_EXTENTS"), QStringLiteral("1"));
    measure.setProcessEnvironment(environment);
    measure.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(measure.waitForFinished(30000));
    QCOMPARE(measure.exitCode(), 0);
    for (const QString &line :
         QString::fromUtf8(measure.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.isEmpty())
            continue;
        const auto entry = fromLine(line);
        QVERIFY2(entry, qPrintable(line));
        atOne.insert(entry->first, entry->second);
    }
    here = measureWindows();
    QVERIFY(!here.isEmpty());
    QCOMPARE(here.keys(), atOne.keys());
}

void HighDpiTest::windowsScaleAsAWhole()
{
    FoundForm found([] {});
    Form1 form1([] {});
    for (QWidget *window : {static_cast<QWidget *>(&found), static_cast<QWidget *>(&form1)}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowHandle()->devicePixelRatio(), factor);
        // Every device pixel of the window is drawn, at the factor's scale.
        const QImage drawn = window->grab().toImage();
        QCOMPARE(drawn.size(), (QSizeF(window->size()) * factor).toSize());
    }
}

void HighDpiTest::layoutIsTheSameInLogicalPixels()
{
    for (auto it = atOne.begin(); it != atOne.end(); ++it)
        QVERIFY2(here.value(it.key()).place == it.value().place, qPrintable(it.key()));
}

void HighDpiTest::textsFitWhereTheyFitAtFactorOne()
{
    QStringList clipped;
    for (auto it = atOne.begin(); it != atOne.end(); ++it) {
        const TextExtent &now = here.value(it.key());
        if (it.value().fits() && !now.fits())
            clipped << toLine(it.key(), now);
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

// At every scale each caption and each result is whole, narrowed where it
// must be, and no control crosses a frame's border.
void HighDpiTest::everyTextShowsWhole()
{
    FoundForm found([] {});
    Form1 form1([] {});
    found.f->setText(QStringLiteral("1,020.0"));
    form1.txtysgl->setText(QStringLiteral(" 101000.466"));
    for (QWidget *window : {static_cast<QWidget *>(&found), static_cast<QWidget *>(&form1)}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        VERIFY_NONE(textsNotShownWhole(window));
        VERIFY_NONE(controlsAcrossFrameBorders(window));
    }
}

// Where the bitmap covers the strip in device pixels (up to 1.9: the strip is
// 169 pixels high, the bitmap 325), the strip shows it pixel for pixel; where
// it does not (at 2: 98x338), the bitmap is enlarged to cover the strip, and no
// band of the strip's background shows below it.
void HighDpiTest::pictureStripShowsDevicePixels()
{
    FoundForm form([] {});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QImage bitmap = form.Picture1->image().convertToFormat(QImage::Format_RGB32);
    const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = form.Picture1->palette().color(QPalette::Dark).rgb();
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x)
            QVERIFY(bitmap.pixel(x, y) != background);
    }
    // The strip covers whole device pixels up to its edge.
    const int width = static_cast<int>(std::floor(form.Picture1->width() * factor));
    const int height = static_cast<int>(std::floor(form.Picture1->height() * factor));
    QVERIFY(width < bitmap.width());
    const bool covers = height <= bitmap.height();
    int differing = 0;
    int bare = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            differing += covers && shown.pixel(x, y) != bitmap.pixel(x, y);
            bare += shown.pixel(x, y) == background;
        }
    }
    QCOMPARE(differing, 0);
    QCOMPARE(bare, 0);
    // Beyond the strip the window shows its face again, not the bitmap.
    QVERIFY(shown.pixel(width + 1, 10) != bitmap.pixel(width + 1, 10));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("PRINT_TEXT_EXTENTS"))
        return printExtents();
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_high_dpi.moc"
