// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "exact.h"
#include "text_helpers.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

// Checks the helpers that read numbers from text and write them back as text, with expected
// results at the edges of rounding, range and locale rules. Qt Test calls a slot ending in _data
// to fill a table, then runs the slot of the same name once per row, and that slot fetches its
// columns by name. The state they share is the process-wide default QLocale: a test that depends
// on it sets it before calling a helper, and cleanup resets it afterwards. Reading is tested for
// whole texts, for the number a text starts with and for where that number ends; writing is tested
// for fixed, general, shortened and sheet forms.
class TextHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, also when a comparison has failed and left the test
    // function early. Without it a row that set de_DE would leave its decimal comma to the tests
    // that follow.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Qt Test pairs the two slots by name alone, so a test and its _data slot must be renamed
    // together. A test whose table is no longer found fails at its first QFETCH.
    void numericText_data();
    void numericText();
    void leadingNumberReads_data();
    void leadingNumberReads();
    void leadingNumberExtent_data();
    void leadingNumberExtent();
    void leadingNumberIgnoresLocale();
    void formatFixedFollowsLocale_data();
    void formatFixedFollowsLocale();
    void formatGeneralWrites_data();
    void formatGeneralWrites();
    void cutShortTellsANumberFromItsUnit_data();
    void cutShortTellsANumberFromItsUnit();
    void shorterFormsKeepTheMagnitude_data();
    void shorterFormsKeepTheMagnitude();
    void formatSheetNumberWrites_data();
    void formatSheetNumberWrites();
    void formatSheetNumberAtRoundsAtAPlace_data();
    void formatSheetNumberAtRoundsAtAPlace();
    void decimalExponentOfTheExactValue_data();
    void decimalExponentOfTheExactValue();
    void nonFiniteValuesHaveATextOfTheirOwn_data();
    void nonFiniteValuesHaveATextOfTheirOwn();
};

// The value column holds 0.0 in the rows that are no number, since toNumber is expected to return
// zero for them. An actual zero and a rejected text therefore differ only in the numeric column.
void TextHelpersTest::numericText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");

    // The rows in the loop must come out the same under each of these locales, so they hold no
    // text whose meaning turns on a comma or on a point before three digits. Those cases follow
    // the loop, with one locale each.
    const QStringList all{"C", "zh_CN", "en_US", "de_DE"};
    for (const QString &locale : all) {
        // The lambda returns a pointer because a plain auto return type would drop the reference
        // and try to copy the row. The temporary string behind qPrintable lives until newRow
        // returns, which is long enough because newRow copies the name. The locale in front keeps
        // the names distinct between passes of the loop.
        const auto row = [&](const char *name) {
            return &QTest::newRow(qPrintable(locale + ": " + QString::fromUtf8(name)));
        };
        *row("list entry 1.0") << locale << "1.0" << true << 1.0;
        *row("list entry 1.5 is 1.5, never 15") << locale << "1.5" << true << 1.5;
        *row("list entry 120") << locale << "120" << true << 120.0;
        *row("negative") << locale << "-2" << true << -2.0;
        *row("leading blank") << locale << " 6500" << true << 6500.0;
        *row("empty") << locale << "" << false << 0.0;
        *row("trailing letters") << locale << "12abc" << false << 0.0;
        *row("letters") << locale << "abc" << false << 0.0;
        *row("nan is no number") << locale << "nan" << false << 0.0;
        *row("inf is no number") << locale << "inf" << false << 0.0;
        *row("-inf is no number") << locale << "-inf" << false << 0.0;
        *row("beyond the double range") << locale << "1e400" << false << 0.0;
        *row("exponent") << locale << "1e3" << true << 1000.0;
        // Read one way: what leadingNumber would not read the same is no number.
        *row("ideographic space before the number") << locale << "\u3000-5" << false << 0.0;
        *row("ideographic space after the number") << locale << "20\u3000" << false << 0.0;
        *row("no-break space") << locale << "\u00a020" << false << 0.0;
        *row("minus sign U+2212") << locale << "\u22125" << false << 0.0;
        *row("full-width digits") << locale << "\uff12\uff10" << false << 0.0;
        *row("full-width point") << locale << "0\uff0e6" << false << 0.0;
        *row("vertical tab, which leadingNumber does not skip") << locale << "\v5" << false << 0.0;
        *row("ASCII blanks around the number") << locale << "\t 20 \r\n" << true << 20.0;
        *row("plus sign") << locale << "+5" << true << 5.0;
    }
    // clang-format off
    QTest::newRow("en_US: leading point") << "en_US" << ".5" << true << 0.5;
    // The Chinese locale has the comma as its group separator, and a single digit after it makes
    // no group, so neither the locale nor the plain form can read the whole text.
    QTest::newRow("zh_CN: comma is no decimal point") << "zh_CN" << "1,5" << false << 0.0;
    QTest::newRow("de_DE: decimal comma") << "de_DE" << "1,5" << true << 1.5;
    QTest::newRow("de_DE: decimal comma and exponent") << "de_DE" << "1,5e3" << true << 1500.0;
    // German input may also use the plain form. The point is followed by one digit and an
    // exponent, which is no German grouping, so 1.5e3 has the single meaning 1500.
    QTest::newRow("de_DE: plain form with exponent") << "de_DE" << "1.5e3" << true << 1500.0;
    QTest::newRow("de_DE: leading point in plain form") << "de_DE" << ".5" << true << 0.5;
    QTest::newRow("de_DE: negative decimal comma") << "de_DE" << "-0,1" << true << -0.1;
    // One text, one number: grouped, a text means one number in the locale and
    // another in the plain form, and is none.
    QTest::newRow("zh_CN: grouping, 1 in the plain form") << "zh_CN" << "1,234.5" << false << 0.0;
    QTest::newRow("zh_CN: 10,000, 10 in the plain form") << "zh_CN" << "10,000" << false << 0.0;
    QTest::newRow("en_US: grouping, 12 in the plain form") << "en_US" << "12,000" << false << 0.0;
    QTest::newRow("C: grouping, 1 in the plain form") << "C" << "1,000" << false << 0.0;
    QTest::newRow("de_DE: grouping, 1.234 in the plain form") << "de_DE" << "1.234,5" << false << 0.0;
    // The German locale reads 1500 here and the plain form 1.5. Choosing either would be wrong by
    // a factor of a thousand for half of the users, so the text is refused and toNumber gives 0.
    QTest::newRow("de_DE: 1.500, 1.5 in the plain form") << "de_DE" << "1.500" << false << 0.0;
    QTest::newRow("de_DE: 10.000, 10 in the plain form") << "de_DE" << "10.000" << false << 0.0;
    QTest::newRow("de_DE: 9.999, 9.999 in the plain form") << "de_DE" << "9.999" << false << 0.0;
    // Only one digit follows the point, so the German locale finds no valid group and gives no
    // competing value. That leaves the plain reading, 10.5, which sets this row apart from 10.000
    // above.
    QTest::newRow("de_DE: a point that is no group, read plain") << "de_DE" << "10.5" << true << 10.5;
    // A decimal point that is no ASCII character (U+066B, which Qt reads as the
    // point of 1.5) makes no number either.
    QTest::newRow("ar_SA: the Arabic decimal point") << "ar_SA" << "1\u066b5" << false << 0.0;
    // clang-format on
}

void TextHelpersTest::numericText()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);
    // The helpers take no locale argument, so the default has to be in place before either of them
    // is called.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(isNumericText(text), numeric);
    // QCOMPARE on doubles accepts a small relative difference, which would hide an error in the
    // last digits. An exact comparison is needed to pin down how a text is rounded.
    COMPARE_EXACT(toNumber(text), value);
}

// A false inRange stands for an empty result, which is kept for numbers too large for a double. A
// text without a number still gives a result, 0.0, so a caller cannot tell "abc" from "0" here;
// readLeadingNumber reports that difference through its found member.
void TextHelpersTest::leadingNumberReads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inRange");
    QTest::addColumn<double>("value");

    QTest::newRow("whole text") << "18" << true << 18.0;
    QTest::newRow("leading blanks skipped") << "   -0.1" << true << -0.1;
    QTest::newRow("stops at letters") << "12abc" << true << 12.0;
    // The reader knows the point as the only decimal separator. It takes the 0, stops at the comma
    // and drops the 3, so the result is 0 and not 0.3.
    QTest::newRow("decimal comma ends it") << "0,3" << true << 0.0;
    QTest::newRow("comma after digits") << "12,5" << true << 12.0;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "7." << true << 7.0;
    QTest::newRow("plus sign") << "+9.5" << true << 9.5;
    QTest::newRow("exponent") << "2.5e3m" << true << 2500.0;
    QTest::newRow("negative exponent") << "25E-1" << true << 2.5;
    // An exponent counts only when at least one digit follows the e and its optional sign.
    // Otherwise the number ends before the e, and 3e and 3e+x both read as 3.
    QTest::newRow("letter e without digits") << "3e" << true << 3.0;
    QTest::newRow("exponent sign without digits") << "3e+x" << true << 3.0;
    QTest::newRow("no number") << "abc" << true << 0.0;
    QTest::newRow("empty") << "" << true << 0.0;
    QTest::newRow("sign only") << "-" << true << 0.0;
    QTest::newRow("point only") << "." << true << 0.0;
    QTest::newRow("nan is not read") << "nan" << true << 0.0;
    QTest::newRow("inf is not read") << "inf" << true << 0.0;
    QTest::newRow("blank inside ends it") << "1 000" << true << 1.0;
    QTest::newRow("largest double")
        << "1.7976931348623157e308" << true << std::numeric_limits<double>::max();
    // Too small and too large are treated differently: a magnitude that rounds to zero is a valid
    // result of zero, while one above the largest double gives no result at all.
    QTest::newRow("tiny number underflows to zero") << "1e-400" << true << 0.0;
    QTest::newRow("beyond the double range") << "1e400" << false << 0.0;
    QTest::newRow("negative beyond the range") << "-2e308abc" << false << 0.0;
    // The digits alone pass the range here, without an exponent, so the range check cannot rest on
    // the exponent that was typed.
    QTest::newRow("400 digits") << QString(400, QLatin1Char('9')) << false << 0.0;
    QTest::newRow("negative zero") << "-0" << true << -0.0;
    QTest::newRow("below the range, negative: a negative zero") << "-1e-400" << true << -0.0;
    QTest::newRow("smallest subnormal") << "5e-324" << true << 4.9406564584124654e-324;
    QTest::newRow("ideographic space is no blank") << "\u3000-5" << true << 0.0;
    QTest::newRow("minus sign U+2212 is no sign") << "\u22125" << true << 0.0;
    QTest::newRow("full-width digits are no digits") << "\uff10.6" << true << 0.0;
    // The exponent has twenty digits, more than a 64-bit integer can hold. If it wrapped around
    // while being gathered, the result could land anywhere, even inside the range; it has to stay
    // huge and give no result. The next row asks the same of a negative exponent, which must end
    // at zero.
    QTest::newRow("exponent beyond any int") << "1e99999999999999999999" << false << 0.0;
    QTest::newRow("tiny exponent beyond any int") << "1e-99999999999999999999" << true << 0.0;
    // The fraction alone is 10^-21, and with the exponent of -300 it becomes 10^-321, a subnormal
    // that is still above zero. The zeros after the point have to count towards the magnitude.
    QTest::newRow("long zero fraction then digits")
        << "0.000000000000000000001e-300" << true << 1e-321;
    // A number's digits and its exponent may each lie far beyond the double
    // range when together they do not.
    QTest::newRow("1200 zeros after the point, then an exponent of 1201")
        << QLatin1String("0.") + QString(1200, QLatin1Char('0')) + QLatin1String("25e1201") << true
        << 2.5;
    // The digits stand for 25 × 10^1200, far above the largest double, and the exponent brings
    // them back to 25. Range can therefore be judged only after the place of the digits and the
    // exponent are added together. The row before does the same from below: 25 × 10^-1202 times
    // 10^1201 is 2.5.
    QTest::newRow("25 and 1200 zeros, then an exponent of -1200")
        << QLatin1String("25") + QString(1200, QLatin1Char('0')) + QLatin1String("e-1200") << true
        << 25.0;

    // The exact reading's hard cases: a number halfway between two doubles
    // rounds to the even one, and any digit past the halfway point, however
    // far out, rounds it up.
    QTest::newRow("halfway above 2^53: to even, down")
        << "9007199254740993" << true << 9007199254740992.0;
    // Above 2^53 neighbouring doubles are 2 apart, so this number lies midway between ...994 and
    // ...996. Divided by 2 these give an odd and an even significand, and the even one wins, so
    // the tie goes up. For ...993 in the row before, the even neighbour is ...992 and the tie goes
    // down.
    QTest::newRow("halfway above 2^53: to even, up")
        << "9007199254740995" << true << 9007199254740996.0;
    // The 1 in the twentieth decimal place is far below the precision of a double, yet it breaks
    // the tie. Cutting the text to about 17 digits before rounding would give ...992 instead of
    // ...994.
    QTest::newRow("just past halfway: up")
        << "9007199254740993.00000000000000000001" << true << 9007199254740994.0;
    // The length matters as much as the value: a million digits must neither overrun a buffer of
    // fixed size nor change the outcome of a tie when they are all zeros.
    const QString millionZeros(1'000'000, QLatin1Char('0'));
    QTest::newRow("halfway, then a million zeros: to even, down")
        << QLatin1String("9007199254740993.") + millionZeros << true << 9007199254740992.0;
    QTest::newRow("halfway, a million zeros, then a 1: up") << QLatin1String("9007199254740993.")
            + millionZeros + QLatin1Char('1') << true << 9007199254740994.0;
    // The 1 is the 917th digit, behind 16 whole digits and 900 zeros, with a million zeros after
    // it. A reader that stops keeping digits at some point must still remember that a dropped one
    // was not zero, and the zeros that follow must not erase that.
    QTest::newRow("halfway, a million digits after it, a 1 among them: up")
        << QLatin1String("9007199254740993.") + millionZeros.left(900) + QLatin1Char('1')
            + millionZeros
        << true << 9007199254740994.0;
    // 2^-1075, half the smallest subnormal, is 5^1075 × 10^-1075.
    const QString halfSmallest = QLatin1String(
        "24703282292062327208828439643411068618252990130716238221279284125033775363510437"
        "59326499181808179961898982823477228588654633283551779698981993873980053909390631"
        "50356595155702263922908583924491051844359318028499365361525003193704576782492193"
        "65623669863658480757001585769269903706311928279558551332927834338409351978015531"
        "24659726357957462276646527282722005637400648549997709659947045402082816622623785"
        "73934507363390079677619305775067401763246736009689513405355374585166611342237666"
        "78604162159680461914467291840300530057530849048765391711386591646239524912623653"
        "88187963623937328042389101867234849766823508986338858792562830275599565752445550"
        "72551893136908362547791869486679949683240497058210285131854513962138377228261454"
        "37693412532098591327667236328125");
    // The tie lies between zero and the smallest subnormal. Zero counts as the even neighbour, so
    // the result is 0.0 and in range.
    QTest::newRow("half the smallest subnormal: to even, zero")
        << halfSmallest + QLatin1String("e-1075") << true << 0.0;
    // The constant has 752 digits; 40 zeros and a 1 add 41 more, so the exponent drops by 41, from
    // -1075 to -1116, to keep the value in place. The 1 is the 793rd digit and lifts the number
    // just above half, which rounds up.
    QTest::newRow("a 1 past the 790th digit: the smallest subnormal")
        << halfSmallest + QString(40, QLatin1Char('0')) + QLatin1String("1e-1116") << true
        << 4.9406564584124654e-324;
    // 2^1024 - 2^970 lies halfway between the largest double and 2^1024.
    const QString halfwayAboveLargest = QLatin1String(
        "17976931348623158079372897140530341507993413271003782693617377898044496829276475"
        "09466490179775872070963302864166928879109465555478519404026306574886715058206819"
        "08902000708383676273854845817711531764475730270069855571366959622842914819860834"
        "936475292719074168444365510704342711559699508093042880177904174497792");
    // The even neighbour of this tie is 2^1024, which no double can hold, so the number counts as
    // out of range although it is nearer to the largest double than to any larger power of two.
    QTest::newRow("halfway above the largest double: beyond the range")
        << halfwayAboveLargest << false << 0.0;
    // The last digit goes from 2 to 1, which makes the number smaller by one. In a number of 309
    // digits that is enough to fall below the tie and round down to the largest double.
    QTest::newRow("just below that halfway: the largest double") << halfwayAboveLargest.chopped(1)
            + QLatin1Char('1') << true << std::numeric_limits<double>::max();
}

void TextHelpersTest::leadingNumberReads()
{
    QFETCH(QString, text);
    QFETCH(bool, inRange);
    QFETCH(double, value);
    const auto result = leadingNumber(text);
    QCOMPARE(result.has_value(), inRange);
    // The value column is only a filler when inRange is false, and dereferencing an empty optional
    // is undefined, so the comparison is left out for those rows.
    if (inRange)
        COMPARE_EXACT(*result, value);
}

// Where the number ends, and whether there was one: what is typed after a
// number is not part of it, and a text that does not begin with one says none.
void TextHelpersTest::leadingNumberExtent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    // The index just past the number, counted from the start of the text with the skipped blanks
    // included. In "  0.6 " two blanks and three characters give 5, and the trailing blank is not
    // counted. Where found is false the 0 is a filler.
    QTest::addColumn<int>("end");

    QTest::newRow("the whole text") << "20" << true << 2;
    QTest::newRow("a unit after the number") << "20cm2" << true << 2;
    QTest::newRow("blanks before and after") << "  0.6 " << true << 5;
    QTest::newRow("an exponent") << "2.5e3m" << true << 5;
    // The end moves past the e only when the exponent has digits. Here it stays at 1, so the e is
    // left over as text that follows the number.
    QTest::newRow("a letter e without digits") << "3e" << true << 1;
    QTest::newRow("a decimal comma ends it") << "0,6" << true << 1;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("a sign only") << "-" << false << 0;
    QTest::newRow("a point only") << "." << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("full-width digits") << "\uff11\uff10\uff10" << false << 0;
}

void TextHelpersTest::leadingNumberExtent()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(int, end);
    const std::optional<LeadingNumber> read = readLeadingNumber(text);
    // Having no number is not a failure: the optional is filled for each row of this table, even
    // the empty text, and found carries the answer. This check also has to come before the first
    // dereference.
    QVERIFY(read);
    QCOMPARE(read->found, found);
    // When nothing was found, end is left unchecked on purpose, so no meaning is fixed for it.
    // Only the value is, which must be 0.
    if (found)
        QCOMPARE(read->end, qsizetype(end));
    else
        COMPARE_EXACT(read->value, 0.0);
}

void TextHelpersTest::leadingNumberIgnoresLocale()
{
    // German is the telling case. By its rules 1,5 would be 1.5 and 1.000 would be a thousand, yet
    // the results must stay 1 and 1, as in the C locale.
    for (const char *name : {"C", "zh_CN", "en_US", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        COMPARE_EXACT(leadingNumber("1.5").value(), 1.5);
        COMPARE_EXACT(leadingNumber("1,5").value(), 1.0);
        COMPARE_EXACT(leadingNumber("1.000").value(), 1.0);
    }
}

// The number of decimals is fixed at one by the test, so a whole number still shows its zero.
// Grouping and decimal sign come from the default locale; the C locale writes no group separators.
void TextHelpersTest::formatFixedFollowsLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("C: 140") << "C" << 140.0 << "140.0";
    QTest::newRow("C: no grouping") << "C" << 1234.56 << "1234.6";
    QTest::newRow("C: negative") << "C" << -10.0 << "-10.0";
    QTest::newRow("zh_CN: 140") << "zh_CN" << 140.0 << "140.0";
    QTest::newRow("zh_CN: grouping") << "zh_CN" << 1234.56 << "1,234.6";
    QTest::newRow("zh_CN: rounds 186.19") << "zh_CN" << 186.19 << "186.2";
    // The double 0.25 is exactly a tie, which makes the rule visible: fixed form rounds it away
    // from zero to 0.3, where rounding to even would give 0.2. The general and sheet forms below
    // do round ties to even.
    QTest::newRow("zh_CN: leading zero, half away from zero") << "zh_CN" << 0.25 << "0.3";
    QTest::newRow("en_US: negative grouped") << "en_US" << -1234567.0 << "-1,234,567.0";
    QTest::newRow("en_US: below 1000 ungrouped") << "en_US" << 999.94 << "999.9";
    QTest::newRow("de_DE: decimal comma") << "de_DE" << 238.8 << "238,8";
    QTest::newRow("de_DE: grouping") << "de_DE" << 1234.56 << "1.234,6";
    QTest::newRow("de_DE: negative") << "de_DE" << -0.5 << "-0,5";
}

void TextHelpersTest::formatFixedFollowsLocale()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(formatFixed(value, 1), expected);
}

// The first character is reserved for the sign: a blank for zero and positive values, a minus for
// negative ones. Below one the zero before the point is left out, so 0.5 becomes " .5", and no
// more than 15 significant digits are written.
void TextHelpersTest::formatGeneralWrites_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("negative zero is zero") << -0.0 << " 0";
    QTest::newRow("whole number") << 6500.0 << " 6500";
    QTest::newRow("one half") << 0.5 << " .5";
    QTest::newRow("negative below one") << -0.25 << "-.25";
    QTest::newRow("thousandths") << 5817.509 << " 5817.509";
    QTest::newRow("six digits") << 101000.466 << " 101000.466";
    QTest::newRow("negative") << -12.346 << "-12.346";
    QTest::newRow("one thousandth") << 0.001 << " .001";
    QTest::newRow("trailing zeros dropped") << 46805.41 << " 46805.41";
    QTest::newRow("tens") << 1200.0 << " 1200";
    QTest::newRow("15 significant digits") << 123456789012.345 << " 123456789012.345";
    // The sum is the double 0.30000000000000004. At 15 digits the stray 4 in the 17th digit is
    // rounded away and the zeros are dropped, which leaves .3; the sheet form keeps it.
    QTest::newRow("rounded to 15 digits") << 0.1 + 0.2 << " .3";
    QTest::newRow("two thirds: the 15th digit rounded") << 2.0 / 3.0 << " .666666666666667";
    QTest::newRow("16 digits typed, 15 shown") << 1234567.891234567 << " 1234567.89123457";
    QTest::newRow("a third, negative") << -1.0 / 3.0 << "-.333333333333333";
    QTest::newRow("1E15 in exponent form") << 1e15 << " 1E+15";
    QTest::newRow("huge negative") << -2.5e300 << "-2.5E+300";
    QTest::newRow("tiny") << 1.5e-20 << " 1.5E-20";
    // The value has 16 digits and ends in 5, so 15 digits leave an exact tie. The 15th digit is 0,
    // already even, and the value goes down to 1E+15; in the next row it is 1, odd, and goes up to
    // 2.
    QTest::newRow("a tie at the 16th digit: to even, down") << 1000000000000005.0 << " 1E+15";
    QTest::newRow("a tie at the 16th digit: to even, up")
        << 1000000000000015.0 << " 1.00000000000002E+15";
    // The 15th digit is an odd 9, so the tie goes up and the carry runs through all the nines to
    // 10^15. The choice between plain and exponent form must follow the rounded value, or this
    // would be written as a plain 1000000000000000.
    QTest::newRow("a tie that carries into a new digit") << 999999999999999.5 << " 1E+15";
    QTest::newRow("the smallest subnormal") << 4.9406564584124654e-324 << " 4.94065645841247E-324";
}

void TextHelpersTest::formatGeneralWrites()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    // The general form has a decimal point under every locale. German is included because its
    // comma would show up at once if the default locale were used.
    for (const char *name : {"C", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        QCOMPARE(formatGeneral(value), expected);
    }
}

// A number that separators cut while digits follow is cut short; one followed
// by its unit or a word is not.
void TextHelpersTest::cutShortTellsANumberFromItsUnit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");

    // The number read from this text is 1 and ends at index 1. A comma follows and then a digit,
    // so part of what was typed would be lost silently, which is what cutShort reports.
    QTest::newRow("a comma between digits") << "1,000" << true;
    QTest::newRow("a decimal comma") << "0,6" << true;
    QTest::newRow("a blank between digits") << "1 000" << true;
    QTest::newRow("blanks and a comma") << "12 , 5" << true;
    QTest::newRow("a second point") << "4.5.1" << true;
    QTest::newRow("a slash") << "1/2" << true;
    QTest::newRow("a full-width comma") << QString::fromUtf8("1，000") << true;
    QTest::newRow("an ideographic space") << QString::fromUtf8("1　000") << true;
    // The digits after a separator also count when they are full-width, although readLeadingNumber
    // itself takes none of them as digits. The two helpers differ here by design of the expected
    // results.
    QTest::newRow("full-width digits after a comma") << QString::fromUtf8("1,０００") << true;
    QTest::newRow("a comma, then the unit") << "1,000kN" << true;
    QTest::newRow("a unit with a digit") << "20cm2" << false;
    QTest::newRow("a unit") << "0.3m" << false;
    QTest::newRow("a blank, then the unit") << "5 cm" << false;
    // What follows the number directly decides. A letter comes first here, so the number ended at
    // its unit, and the later comma and digit do not matter; in 1,000kN the digits come before the
    // unit.
    QTest::newRow("a unit, then a comma and digits") << "100kN,5" << false;
    // Separators alone cut nothing off. Only a digit after them does, so a blank or a comma at the
    // end of the text is harmless.
    QTest::newRow("a trailing blank") << "100 " << false;
    QTest::newRow("a trailing comma") << "100," << false;
    QTest::newRow("an exponent read whole") << "1e3" << false;
    QTest::newRow("no number") << ",5" << false;
    QTest::newRow("empty") << "" << false;
}

void TextHelpersTest::cutShortTellsANumberFromItsUnit()
{
    QFETCH(QString, text);
    QFETCH(bool, cut);
    const std::optional<LeadingNumber> number = readLeadingNumber(text);
    QVERIFY(number);
    // The end index in the number refers to this very text, so both arguments must belong
    // together; a trimmed copy of the text would shift the index.
    QCOMPARE(cutShort(text, *number), cut);
}

// The forms a box shows in place of a figure too wide for it, longest first:
// f without its grouping, then the exponent form with fewer and fewer digits,
// each correctly rounded and shorter than the one before.
void TextHelpersTest::shorterFormsKeepTheMagnitude_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("fixed"); // formatFixed(value, 1), else formatGeneral
    QTest::addColumn<double>("value");
    QTest::addColumn<QStringList>("forms");

    QTest::newRow("f 100,000.0: without grouping, then 1E+05")
        << "zh_CN" << true << 100000.0 << QStringList{"100000.0", "1E+05"};
    // The ungrouped form has 9 characters. With four digits, 1.235E+06 would have 9 as well and
    // save nothing, so the list goes on with the three-digit form of 8 characters.
    QTest::newRow("f 1,234,567.8")
        << "zh_CN" << true << 1234567.8 << QStringList{"1234567.8", "1.23E+06", "1.2E+06", "1E+06"};
    // Here 1.02E+03 is missing because its 8 characters are more than the 6 of 1020.0. Only the
    // one-digit form, with 5, is shorter.
    QTest::newRow("f 1,020.0") << "zh_CN" << true << 1020.0 << QStringList{"1020.0", "1E+03"};
    QTest::newRow("f -99,979.0: the minus kept")
        << "en_US" << true << -99979.0 << QStringList{"-99979.0", "-1E+05"};
    // The full text is 1515007.0 with 9 characters. No ungrouped form is listed because it would
    // equal the full text, and 1.515E+06 is just as long, so the first entry is 1.52E+06.
    QTest::newRow("f in the C locale, ungrouped already: the exponent forms")
        << "C" << true << 1515006.991 << QStringList{"1.52E+06", "1.5E+06", "2E+06"};
    QTest::newRow("f in de_DE: its decimal comma")
        << "de_DE" << true << 1234567.8 << QStringList{"1234567,8", "1,23E+06", "1,2E+06", "1E+06"};
    QTest::newRow("f beyond the double range has none")
        << "zh_CN" << true << std::numeric_limits<double>::infinity() << QStringList{};
    // The full text " 1515006.991" has 12 characters, and so would " 1.51501E+06". Five digits
    // give 1.5150, whose zero is dropped, and four digits give the same text again, which is
    // listed once.
    QTest::newRow("σs 1515006.991: the blank kept, rounded in its digits")
        << "C" << false << 1515006.991
        << QStringList{" 1.515E+06", " 1.52E+06", " 1.5E+06", " 2E+06"};
    QTest::newRow("σ in de_DE: '.' as formatGeneral writes it")
        << "de_DE" << false << -101000466.077
        << QStringList{"-1.010005E+08", "-1.01E+08", "-1E+08"};
    // Fifteen digits are the most the general form shows, so the list starts at fourteen. Six
    // digits round to 6.35980 and five to 6.3598, the same text once the zero is gone, and four
    // and three digits both give 6.36; that is why twelve entries stand for fourteen lengths.
    QTest::newRow("σ 6.35980146735454E+201: one digit fewer each, trailing zeros dropped")
        << "zh_CN" << false << 6.35980146735454e201 << QStringList{" 6.3598014673545E+201",
                                                                   " 6.359801467355E+201",
                                                                   " 6.35980146735E+201",
                                                                   " 6.3598014674E+201",
                                                                   " 6.359801467E+201",
                                                                   " 6.35980147E+201",
                                                                   " 6.3598015E+201",
                                                                   " 6.359801E+201",
                                                                   " 6.3598E+201",
                                                                   " 6.36E+201",
                                                                   " 6.4E+201",
                                                                   " 6E+201"};
    QTest::newRow("σ 0 needs none") << "C" << false << 0.0 << QStringList{};
}

void TextHelpersTest::shorterFormsKeepTheMagnitude()
{
    QFETCH(QString, locale);
    QFETCH(bool, fixed);
    QFETCH(double, value);
    QFETCH(QStringList, forms);
    QLocale::setDefault(QLocale(locale));
    // The list must match in content and order, since a caller that wants the longest form that
    // fits would take the first one short enough.
    QCOMPARE(fixed ? shorterFixedForms(value, 1) : shorterGeneralForms(value), forms);
}

// A significant count of 0 asks for the shortest text that reads back as the same double; any
// other count rounds to that many digits. Unlike the general form there is no blank for the sign,
// and the zero before the point is written.
void TextHelpersTest::formatSheetNumberWrites_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("significant");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << 0 << "0";
    QTest::newRow("negative zero is zero") << -0.0 << 0 << "0";
    QTest::newRow("whole number") << 6500.0 << 0 << "6500";
    QTest::newRow("one half with its zero") << 0.5 << 0 << "0.5";
    QTest::newRow("negative below one") << -0.25 << 0 << "-0.25";
    QTest::newRow("an area in m2") << 0.0005 << 0 << "0.0005";
    QTest::newRow("shortest that reads back") << 0.1 + 0.2 << 0 << "0.30000000000000004";
    QTest::newRow("a raw stress") << 101000.46607736757 << 0 << "101000.46607736757";
    QTest::newRow("six digits") << 0.0035181268 << 6 << "0.00351813";
    QTest::newRow("six digits, trailing zeros dropped") << 8.549999999999999 << 6 << "8.55";
    // Six digits would be 10.0000 after the carry. The power of ten has to be taken after
    // rounding, and then the zeros behind the point are dropped, which leaves 10.
    QTest::newRow("rounded up to the next power of ten") << 9.9999996 << 6 << "10";
    QTest::newRow("1E-4 still plain") << 0.0001 << 0 << "0.0001";
    // This row and the one before fix the lower limit of the plain form: 0.0001 is still plain,
    // anything smaller takes an exponent. The upper limit is 1E+15, which already has one.
    QTest::newRow("5E-05, below 1E-4, in exponent form") << 0.00005 << 0 << "5E-05";
    QTest::newRow("below 1E-4 in exponent form") << 6.41729e-06 << 6 << "6.41729E-06";
    QTest::newRow("tiny negative") << -1.5e-20 << 0 << "-1.5E-20";
    QTest::newRow("below 1E+15 plain") << 123456789012345.0 << 0 << "123456789012345";
    QTest::newRow("1E+15 in exponent form") << 1e15 << 0 << "1E+15";
    QTest::newRow("huge") << 1.5e200 << 6 << "1.5E+200";
    // One digit is enough to single out this double, because its neighbours are zero and twice its
    // size. The general form writes 15 digits of its exact value instead.
    QTest::newRow("smallest subnormal") << 4.9406564584124654e-324 << 0 << "5E-324";
    QTest::newRow("largest double") << 1.7976931348623157e308 << 0 << "1.7976931348623157E+308";
    // The exact conversion's hard cases: never more digits than read back (1E+23,
    // not 9.9999999999999992E+22); at a power of two, where the double below
    // lies nearer than the one above, the shortest text on the far side when
    // the nearer short one reads as another double; ties rounded to even.
    QTest::newRow("1E23, though the double lies below it") << 1e23 << 0 << "1E+23";
    QTest::newRow("the smallest normal")
        << std::numeric_limits<double>::min() << 0 << "2.2250738585072014E-308";
    QTest::newRow("2^-1017: 16 digits on the far side")
        << 0x1p-1017 << 0 << "7.120236347223045E-307";
    QTest::newRow("a tie at the 7th digit: to even, down") << 1000005.0 << 6 << "1000000";
    // The sixth digit is an odd 1, so the tie goes up to 2. The last 0 stands before the decimal
    // point and holds a place, so it is not dropped as a trailing zero.
    QTest::newRow("a tie at the 7th digit: to even, up") << 1000015.0 << 6 << "1000020";
}

// One form for every number of a calculation sheet, under every locale.
void TextHelpersTest::formatSheetNumberWrites()
{
    QFETCH(double, value);
    QFETCH(int, significant);
    QFETCH(QString, expected);
    for (const char *name : {"C", "zh_CN", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        QCOMPARE(formatSheetNumber(value, significant), expected);
    }
}

// lastPlace is the power of ten of the last digit kept: -2 means hundredths, 1 means tens. The
// number of digits follows from it: 123.456 starts at 10^2, so down to 10^-2 it keeps 2 + 2 + 1 =
// 5 digits and becomes 123.46.
void TextHelpersTest::formatSheetNumberAtRoundsAtAPlace_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("lastPlace");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a term of I0 to I0's last place") << 0.000135577103937 << -8 << "0.00013558";
    QTest::newRow("as many digits as the place gives") << 123.456 << -2 << "123.46";
    QTest::newRow("a place above the first digit") << 123.456 << 1 << "120";
    QTest::newRow("negative") << -0.00251 << -3 << "-0.003";
    QTest::newRow("trailing zeros dropped") << 0.25 << -3 << "0.25";
    QTest::newRow("rounded up to the next power of ten") << 9.96 << -1 << "10";
    // Below one unit of the place: one unit above half of it, else 0.
    QTest::newRow("below half a unit: 0") << 0.0004 << -3 << "0";
    // The nearest double to 0.0005 is slightly larger than 0.0005, so this is no tie although it
    // looks like one in decimal. The exact binary value decides, and it rounds up to one unit.
    QTest::newRow("the double of 0.0005 lies above half a unit") << 0.0005 << -3 << "0.001";
    // The first digit lies at 10^-4, one place below the last one kept, so no digit of the value
    // itself survives. The result still has to be one whole unit, because 0.6 of a unit rounds up.
    QTest::newRow("above half a unit, its first digit at the place below")
        << 0.0006 << -3 << "0.001";
    QTest::newRow("a tie to even, down to 0") << 0.5 << 0 << "0";
    QTest::newRow("a tie to even, up") << 1.5 << 0 << "2";
    QTest::newRow("a tie to even, down") << 2.5 << 0 << "2";
    QTest::newRow("far below the place") << 3e-20 << -3 << "0";
    QTest::newRow("one unit, in exponent form") << 0.7e-7 << -7 << "1E-07";
    // The value starts at 10^-5 and is kept down to 10^-9, which makes five digits. The place
    // applies to the value and not to the digits in front of the exponent.
    QTest::newRow("exponent form below 1E-4") << 8.5577104e-05 << -9 << "8.5577E-05";
    QTest::newRow("zero") << 0.0 << -5 << "0";
}

// The numbers of a sum, written down to one place.
void TextHelpersTest::formatSheetNumberAtRoundsAtAPlace()
{
    QFETCH(double, value);
    QFETCH(int, lastPlace);
    QFETCH(QString, expected);
    QCOMPARE(formatSheetNumberAt(value, lastPlace), expected);
}

// The exponent is that of the first digit of the exact binary value, with the sign ignored: -250
// is 2.5 × 10^2 in size and gives 2.
void TextHelpersTest::decimalExponentOfTheExactValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("exponent");

    QTest::newRow("one") << 1.0 << 0;
    QTest::newRow("just below one") << 0.9999999999999999 << -1;
    QTest::newRow("0.1, whose double lies above it") << 0.1 << -1;
    QTest::newRow("negative") << -250.0 << 2;
    // The double of 1E+23 is 99999999999999991611392: below 10^23.
    QTest::newRow("the double of 1E+23 lies below it") << 1e23 << 22;
    // Both ends of the double range are covered, including the subnormals, where the decimal
    // exponent goes down to -324.
    QTest::newRow("the largest double") << 1.7976931348623157e308 << 308;
    QTest::newRow("the smallest subnormal") << 4.9406564584124654e-324 << -324;
}

void TextHelpersTest::decimalExponentOfTheExactValue()
{
    QFETCH(double, value);
    QFETCH(int, exponent);
    QCOMPARE(decimalExponent(value), exponent);
}

// No window shows one, but a helper given one answers with a text, and one
// that reads as no number, rather than end the program.
void TextHelpersTest::nonFiniteValuesHaveATextOfTheirOwn_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("general");
    QTest::addColumn<QString>("sheet");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("inf") << inf << " inf"
                         << "inf";
    QTest::newRow("-inf") << -inf << "-inf"
                          << "-inf";
    QTest::newRow("nan") << nan << " nan"
                         << "nan";
    // The sign bit of a NaN must not show: the text has no minus, and the general form keeps its
    // blank, just as for a positive number.
    QTest::newRow("nan with its sign bit set") << -nan << " nan"
                                               << "nan";
}

void TextHelpersTest::nonFiniteValuesHaveATextOfTheirOwn()
{
    QFETCH(double, value);
    QFETCH(QString, general);
    QFETCH(QString, sheet);
    QCOMPARE(formatGeneral(value), general);
    QCOMPARE(formatSheetNumber(value), sheet);
    // A digit count makes no difference for these values, so the check for them has to come before
    // any rounding to digits.
    QCOMPARE(formatSheetNumber(value, 6), sheet);
    // This closes the circle with the reading side: text written for such a value is refused by
    // isNumericText, so it cannot come back in as a number.
    QVERIFY(!isNumericText(general));
    QVERIFY(!isNumericText(sheet));
}

// The guiless main creates a QCoreApplication only, so the test runs without a display. The
// include after it brings in what moc generates for a Q_OBJECT class defined in a .cpp file;
// without it the program does not link.
QTEST_GUILESS_MAIN(TextHelpersTest)
#include "test_text_helpers.moc"
