// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// What a typed text can do to a calculation sheet: nothing but stand in its own
// remark, on one short line. quotedInput on a table of hostile texts, then both
// sheets made with such texts in a box, in their plain-text and HTML forms,
// against the same sheet made with a harmless text.
#include "calculation_sheet.h"
#include "found_sheet.h"
#include "kelvane_sheet.h"
#include "text_helpers.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const QDateTime made(QDate(2026, 12, 21), QTime(9, 30));

// A million characters that start with a number, as pasted into a box.
QString millionCharacters()
{
    return QStringLiteral("0.6") + QString(999'997, QLatin1Char('x'));
}

const QString forgedConclusion
    = QStringLiteral("100\n\n六、结论\n  验算结果           未通过！  有应力超过允许值");

// The texts of a rectangular Run that a case replaces: the steel grade's (no
// grade of the table makes no fault), the height's, a flange box's (which a
// rectangle does not use) and the moment's.
struct KelvaneTexts {
    QString steel = QStringLiteral("Ⅱ级");
    QString height = QStringLiteral("0.6");
    QString flange = QStringLiteral("0.1");
    QString moment = QStringLiteral("100");
};

CalculationSheet kelvaneWith(const KelvaneTexts &texts)
{
    const ScreenInputs screen{QStringLiteral("20号"),
                              texts.steel,
                              {texts.height, QStringLiteral("0.3"), texts.flange,
                               QStringLiteral("1.5"), QStringLiteral("20"), QStringLiteral("5"),
                               QStringLiteral("4"), QStringLiteral("4"), texts.moment},
                              SectionKind::rectangular};
    const std::optional<CheckedRun> run = checkSection(screen);
    return run ? kelvaneSheet(*run, made, screen) : CalculationSheet{};
}

CalculationSheet foundWithFk(const QString &fk)
{
    return foundSheet({defaultInputs(), 1, 1, QStringLiteral("2.0"), QStringLiteral("1.5"), fk},
                      made);
}

// What no sheet may hold: a control character other than the line breaks the
// sheet writes itself, or a control of the writing direction.
bool passesOnControls(const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        if ((c < 0x20 && c != U'\n') || (c >= 0x7F && c < 0xA0) || c == 0x200E || c == 0x200F
            || c == 0x061C || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x206F)
            || c == 0x2028 || c == 0x2029)
            return true;
    }
    return false;
}

// The lines of a plain-text sheet cut before the value column: the sheet's
// structure, the same whatever a box holds.
QStringList itemColumn(const QString &plain)
{
    QStringList items;
    for (const QString &line : plain.split(QLatin1Char('\n')))
        items << line.left(14);
    return items;
}

QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

} // namespace

class TypedTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void quotedInputShowsOneShortLine_data();
    void quotedInputShowsOneShortLine();
    void typedTextsLeaveTheSheetAsItIs_data();
    void typedTextsLeaveTheSheetAsItIs();
};

void TypedTextsTest::quotedInputShowsOneShortLine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quoted");
    const QString thirty(quotedLength, QLatin1Char('7'));
    const QString emoji = QString::fromUtf8("😀");
    QString emojis;
    for (int i = 0; i < quotedLength; ++i)
        emojis += emoji;

    QTest::newRow("an ordinary text as it is") << "20cm2"
                                               << "20cm2";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("as many characters as it shows") << thirty << thirty;
    QTest::newRow("one more: cut, with an ellipsis") << thirty + "7" << thirty + "…";
    QTest::newRow("a million characters")
        << millionCharacters()
        << QStringLiteral("0.6") + QString(quotedLength - 3, QLatin1Char('x')) + "…";
    QTest::newRow("an emoji is one character, never cut in half") << emojis + emoji << emojis + "…";
    // clang-format off
    QTest::newRow("line breaks and a tab shown") << "1\r\n2\t3" << "1\\r\\n2\\t3";
    QTest::newRow("a forged conclusion stays on the line")
        << forgedConclusion << "100\\n\\n六、结论\\n  验算结果           …";
    QTest::newRow("U+0001, BEL and a terminal's title sequence shown")
        << "\u0001\a\u001b]0;x\a" << "\\x01\\x07\\x1b]0;x\\x07";
    QTest::newRow("DEL shown") << "5\u007f" << "5\\x7f";
    QTest::newRow("a C1 control, NEL, shown") << "5\u00856" << "5\\x856";
    QTest::newRow("line and paragraph separators shown")
        << "1\u20282\u20293" << "1\\u20282\\u20293";
    QTest::newRow("an escape that does not fit is left out whole")
        << thirty.left(quotedLength - 1) + "\n" << thirty.left(quotedLength - 1) + "…";
    // clang-format on
    QTest::newRow("right-to-left override dropped") << "abc\u202edef"
                                                    << "abcdef";
    QTest::newRow("every direction control dropped")
        << "\u200e1\u200f2\u061c3\u202a4\u202b5\u202c6\u202d7\u20668\u20679\u20680\u2069."
        << "1234567890.";
    QTest::newRow("dropped controls take no room") << QString(40, QChar(0x202e)) + thirty << thirty;
    QTest::newRow("a lone surrogate as a replacement character") << QString(QChar(0xd800)) + "5"
                                                                 << "�5";
    QTest::newRow("Hebrew letters stay, without a control") << "5 שלום"
                                                            << "5 שלום";
}

void TypedTextsTest::quotedInputShowsOneShortLine()
{
    QFETCH(QString, typed);
    QFETCH(QString, quoted);
    QCOMPARE(quotedInput(typed), quoted);
}

void TypedTextsTest::typedTextsLeaveTheSheetAsItIs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a million characters") << millionCharacters();
    QTest::newRow("a forged conclusion") << forgedConclusion;
    QTest::newRow("control characters") << QStringLiteral("1\u0001\a\u001b]0;x\a\u007f\u0085");
    QTest::newRow("a right-to-left override") << QStringLiteral("1\u202e0.6 ok");
    QTest::newRow("HTML") << QStringLiteral("1<b>x</b></td></tr><tr><td>&amp;");
}

// Kelvane's height and moment boxes, its steel grade, a box its section kind
// does not use, and found's fk: the sheet has the lines and the rows it has
// with a harmless text that reads as the same number, and the typed text in
// one remark or value, between quotes, at most quotedLength characters and an
// ellipsis. (The concrete grade's text that is no grade makes no sheet: the
// Run fails.)
void TypedTextsTest::typedTextsLeaveTheSheetAsItIs()
{
    QFETCH(QString, typed);
    const std::optional<LeadingNumber> read = readLeadingNumber(typed);
    QVERIFY(read && read->found);
    const QString harmless = typed.left(read->end) + QStringLiteral("x");
    struct Case {
        CalculationSheet harmless;
        CalculationSheet typed;
    };
    const QList<Case> cases{
        {kelvaneWith({.moment = harmless}), kelvaneWith({.moment = typed})},
        {kelvaneWith({.height = harmless}), kelvaneWith({.height = typed})},
        {kelvaneWith({.steel = harmless}), kelvaneWith({.steel = typed})},
        {kelvaneWith({.flange = harmless}), kelvaneWith({.flange = typed})},
        {foundWithFk(harmless), foundWithFk(typed)},
    };
    for (const Case &c : cases) {
        QVERIFY(!c.typed.sections.isEmpty());
        const QString plain = sheetPlainText(c.typed);
        const QString html = sheetHtml(c.typed);
        QVERIFY(!passesOnControls(plain));
        QVERIFY(!passesOnControls(html));
        QCOMPARE(itemColumn(plain), itemColumn(sheetPlainText(c.harmless)));
        QCOMPARE(html.count(QLatin1Char('<')), sheetHtml(c.harmless).count(QLatin1Char('<')));
        // The blanks that align the columns to a longer value aside.
        QVERIFY2(withoutBlanks(plain).size()
                     < withoutBlanks(sheetPlainText(c.harmless)).size() + 2 * quotedLength,
                 qPrintable(plain.left(2000)));
        QVERIFY(plain.contains(QStringLiteral("“") + quotedInput(typed) + QStringLiteral("”")));
    }
}

QTEST_APPLESS_MAIN(TypedTextsTest)
#include "test_typed_texts.moc"
