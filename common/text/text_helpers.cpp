// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "text_helpers.h"

#include <QLocale>

#include <fast_float/fast_float.h>
#include <fmt/compile.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
        || c == QLatin1Char('\n');
}

// Printable ASCII or an ASCII blank: what a number may be written with. QLocale
// would also read other blanks, other minus signs and other digits, which
// leadingNumber does not.
bool isPlainCharacter(QChar c)
{
    return (c.unicode() >= 0x20 && c.unicode() < 0x7f) || isBlank(c);
}

// The double nearest to 0.DIGITS × 10^power, where `number` is "0.DIGITS"
// with its first digit not zero, or "0." for zero: fast_float's reading,
// correctly rounded (ties to even) whatever the platform's own libraries do.
// Empty beyond the double range; below it, zero.
std::optional<double> nearestDouble(std::string number, long long power)
{
    if (number.size() == 2)
        return 0.0;
    // Beyond 10^±1000 a number lies far outside the double range either way,
    // and fast_float would cut a longer exponent short.
    number += 'e';
    number += std::to_string(std::clamp(power, -1000LL, 1000LL));
    double value = 0;
    fast_float::from_chars(number.data(), number.data() + number.size(), value);
    // fast_float reads a number beyond the range as infinity, and reports no error.
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

// The halfway point between two neighbouring doubles has at most 767
// significant digits: a longer number rounds as its first 800 digits do with
// a 1 after them where any digit beyond them is not zero.
constexpr qsizetype keptDigits = 800;

std::optional<double> finiteNumber(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A text longer than this is given to QLocale in a shorter form: it reads a
// megabyte of digits for a fifth of a second.
constexpr qsizetype longText = 4096;
// What the shorter form keeps: of a run of leading zeros or blanks, this many;
// of the digits after the point, the first keptFraction. More than three
// either way, so that a point QLocale takes for a group separator (de_DE's
// '.') still leaves a group it refuses.
constexpr qsizetype keptRun = 8;
constexpr qsizetype keptFraction = 2000;

// A long number without an exponent (`plain`, the text with the locale's
// decimal point made '.', read whole as leadingNumber reads it) written
// shorter for QLocale, to the same value and as valid in every locale: its
// runs of leading or trailing blanks and of leading zeros cut to keptRun, its
// digits after the point to keptFraction, followed by a 1 where any of those
// cut off is not 0. A double is the nearest to at most 767 significant digits,
// so with the first 2000 after the point (of which any that count lie in the
// first 330 or so, or the number is below the double range) and the last one
// standing for all the rest, QLocale's correct rounding gives the same double.
// Any other text is given as it stands.
QString shorterForm(const QString &text, const QString &plain)
{
    if (text.size() <= longText || plain.size() != text.size())
        return text;
    const qsizetype n = plain.size();
    const auto run = [&](qsizetype from, auto in) {
        while (from < n && in(plain[from]))
            ++from;
        return from;
    };
    const auto cut = [&](qsizetype from, qsizetype to) {
        return text.mid(from, std::min(to - from, keptRun));
    };
    const qsizetype signAt = run(0, isBlank);
    const qsizetype integerAt
        = signAt < n && (plain[signAt] == QLatin1Char('+') || plain[signAt] == QLatin1Char('-'))
        ? signAt + 1
        : signAt;
    const qsizetype significantAt = run(integerAt, [](QChar c) { return c == QLatin1Char('0'); });
    const qsizetype pointAt = run(significantAt, isAsciiDigit);
    const bool point = pointAt < n && plain[pointAt] == QLatin1Char('.');
    const qsizetype fractionAt = point ? pointAt + 1 : pointAt;
    const qsizetype blanksAt = run(fractionAt, isAsciiDigit);
    if (run(blanksAt, isBlank) != n)
        return text;
    // The last zero before the significant digits stays a zero of the integer part.
    const qsizetype zeros = significantAt - integerAt;
    QString shorter = cut(0, signAt) + text.mid(signAt, integerAt - signAt)
        + text.mid(significantAt - std::min(zeros, keptRun), std::min(zeros, keptRun))
        + text.mid(significantAt, fractionAt - significantAt);
    const qsizetype fraction = blanksAt - fractionAt;
    if (fraction > keptFraction + keptRun) {
        shorter += text.mid(fractionAt, keptFraction);
        const auto rest
            = QStringView(plain).sliced(fractionAt + keptFraction, fraction - keptFraction);
        if (std::any_of(rest.begin(), rest.end(), [](QChar c) { return c != QLatin1Char('0'); }))
            shorter += QLatin1Char('1');
    } else {
        shorter += text.mid(fractionAt, fraction);
    }
    return shorter + cut(blanksAt, n);
}

// The number of a text, read in the user's locale or else in the plain form,
// when the text means that one number only: read as leadingNumber reads it,
// with the locale's decimal separator as its point, all of the text gives the
// same number. A text with a group separator means two ("10.000" is ten
// thousand in de_DE and ten in the plain form; "10,000" is ten thousand in
// zh_CN and ten where a comma is the point), and is none.
std::optional<double> readNumber(const QString &text)
{
    for (const QChar c : text) {
        if (!isPlainCharacter(c))
            return std::nullopt;
    }
    // The plain reading first: it stops at the first character that cannot
    // continue the number, where QLocale reads all of a text (a pasted
    // megabyte) before it fails.
    const QLocale locale;
    QString plain = text;
    plain.replace(locale.decimalPoint(), QStringLiteral("."));
    const std::optional<LeadingNumber> read = readLeadingNumber(plain);
    if (!read || !read->found)
        return std::nullopt;
    for (qsizetype i = read->end; i < plain.size(); ++i) {
        if (!isBlank(plain[i]))
            return std::nullopt;
    }
    const QString judged = shorterForm(text, plain);
    std::optional<double> value = finiteNumber(judged, locale);
    if (!value)
        value = finiteNumber(judged, QLocale::c());
    if (!value || read->value != *value)
        return std::nullopt;
    return value;
}

} // namespace

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool isNumericText(const QString &text)
{
    return readNumber(text).has_value();
}

double toNumber(const QString &text)
{
    return readNumber(text).value_or(0.0);
}

std::optional<LeadingNumber> readLeadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;

    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    // The number as 0.DIGITS × 10^power: its digits from the first that is not
    // zero, and the power that puts the point where it was written. Zeros
    // after the last digit that is not zero change nothing and are not kept;
    // of a longer run of digits the first keptDigits are kept, and a 1 after
    // them where any digit beyond them is not zero.
    std::string number("0.");
    long long power = 0;
    qsizetype digits = 0;
    qsizetype zeros = 0;
    bool beyond = false;
    const auto significant = [&](QChar c) {
        if (c == QLatin1Char('0')) {
            ++zeros;
        } else if (qsizetype(number.size()) - 2 + zeros >= keptDigits) {
            beyond = true;
        } else {
            number.append(std::size_t(zeros), '0');
            zeros = 0;
            number += c.toLatin1();
        }
    };
    for (; i < n && isAsciiDigit(text[i]); ++i, ++digits) {
        if (number.size() > 2 || text[i] != QLatin1Char('0')) {
            significant(text[i]);
            ++power;
        }
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        for (++i; i < n && isAsciiDigit(text[i]); ++i, ++digits) {
            if (number.size() > 2 || text[i] != QLatin1Char('0'))
                significant(text[i]);
            else
                --power;
        }
    }
    if (digits == 0)
        return LeadingNumber{};
    if (beyond) {
        number.resize(std::size_t(2 + keptDigits), '0');
        number += '1';
    }

    // An exponent counts only when at least one digit follows its letter and sign.
    long long exponentValue = 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        const bool negativeExponent = j < n && text[j] == QLatin1Char('-');
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        if (j < n && isAsciiDigit(text[j])) {
            while (j < n && isAsciiDigit(text[j])) {
                exponentValue
                    = std::min(exponentValue * 10 + (text[j].unicode() - '0'), 1'000'000'000LL);
                ++j;
            }
            if (negativeExponent)
                exponentValue = -exponentValue;
            i = j;
        }
    }

    const std::optional<double> value = nearestDouble(std::move(number), power + exponentValue);
    if (!value)
        return std::nullopt;
    return LeadingNumber{negative ? -*value : *value, true, i};
}

bool cutShort(const QString &text, const LeadingNumber &number)
{
    if (!number.found)
        return false;
    for (qsizetype i = number.end; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit())
            return true;
        if (!c.isSpace() && !c.isPunct() && !c.isSymbol())
            return false;
    }
    return false;
}

std::optional<double> leadingNumber(const QString &text)
{
    const std::optional<LeadingNumber> read = readLeadingNumber(text);
    if (!read)
        return std::nullopt;
    return read->value;
}

QString formatFixed(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

namespace {

// A positive decimal number d.ddd × 10^exponent: its significant digits, the
// first not zero and no trailing zeros.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// The digits of {fmt}'s text of a positive number, in any of its forms
// ("120", "0.0035", "1.5e+200").
Digits digitsOf(std::string_view text)
{
    const std::size_t e = std::min(text.find('e'), text.size());
    const std::string_view mantissa = text.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    Digits result;
    for (std::size_t at = 0; at < mantissa.size(); ++at) {
        if (at == point || (result.digits.empty() && mantissa[at] == '0'))
            continue;
        if (result.digits.empty())
            result.exponent = static_cast<int>(point) - static_cast<int>(at) - (at < point ? 1 : 0);
        result.digits += mantissa[at];
    }
    while (result.digits.size() > 1 && result.digits.back() == '0')
        result.digits.pop_back();
    if (e + 2 < text.size()) {
        int written = 0;
        for (const char c : text.substr(e + 2))
            written = written * 10 + (c - '0');
        result.exponent += text[e + 1] == '-' ? -written : written;
    }
    return result;
}

// The digits and decimal exponent of |value| (finite, not zero) in scientific
// form d.ddd × 10^e, rounded to `precision` significant digits (ties to even,
// as on the exact value), or the shortest that reads back as the same double
// when precision is 0 (of two such, the nearer, ties to even); no trailing
// zeros. {fmt}'s exact conversions, the same on every platform.
Digits significantDigits(double value, int precision)
{
    fmt::memory_buffer text;
    if (precision > 0)
        fmt::format_to(std::back_inserter(text), FMT_COMPILE("{:.{}e}"), std::fabs(value),
                       precision - 1);
    else
        fmt::format_to(std::back_inserter(text), FMT_COMPILE("{}"), std::fabs(value));
    return digitsOf(std::string_view(text.data(), text.size()));
}

// How a general form lays out its text.
struct Layout {
    bool zeroBeforePoint; // "0.5" rather than ".5"
    int smallestPlain; // the lowest decimal exponent written without the exponent form
};

// The layout the general forms share: '.' as the decimal point, exponent form
// from 1E+15 up and below the layout's smallest plain exponent.
// "d.dddE+xx": the digits with the exponent's sign and at least two digits.
std::string withExponent(const std::string &digits, int exponent)
{
    std::string text(1, digits[0]);
    if (digits.size() > 1) {
        text += '.';
        text.append(digits, 1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const int size = std::abs(exponent);
    if (size < 10)
        text += '0';
    text += std::to_string(size);
    return text;
}

std::string layOut(const std::string &digits, int exponent, Layout layout)
{
    std::string text;
    const auto count = static_cast<int>(digits.size());
    if (exponent >= 15 || exponent < layout.smallestPlain) {
        text = withExponent(digits, exponent);
    } else if (exponent < 0) {
        if (layout.zeroBeforePoint)
            text += '0';
        text += '.';
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else if (count <= exponent + 1) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        text.append(digits, 0, static_cast<std::size_t>(exponent + 1));
        text += '.';
        text.append(digits, static_cast<std::size_t>(exponent + 1));
    }
    return text;
}

QString latin1(const std::string &text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The text of a value that is no finite number: "inf", "-inf" or "nan", which
// no reader of the programs takes for a number.
QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
}

} // namespace

QString formatGeneral(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) || value > 0 ? QLatin1Char(' ') + nonFinite(value)
                                              : nonFinite(value);
    if (value == 0.0)
        return QStringLiteral(" 0");
    const auto [digits, exponent] = significantDigits(value, 15);
    std::string text(1, value < 0 ? '-' : ' ');
    text += layOut(digits, exponent, {.zeroBeforePoint = false, .smallestPlain = -15});
    return latin1(text);
}

namespace {

// "d.dddE+xx" of |value| at `significant` digits: the exponent with its sign
// and at least two digits, no trailing zeros.
std::string exponentForm(double value, int significant)
{
    const auto [digits, exponent] = significantDigits(value, significant);
    return withExponent(digits, exponent);
}

// The exponent forms from `most` significant digits down to 1, each after
// `sign` and shorter than `longer` and than the form before it.
QStringList exponentForms(double value, int most, const QString &sign, QString longer,
                          QChar point = QLatin1Char('.'))
{
    QStringList forms;
    if (!std::isfinite(value) || value == 0.0)
        return forms;
    for (int significant = most; significant >= 1; --significant) {
        QString form = sign + latin1(exponentForm(value, significant));
        form.replace(QLatin1Char('.'), point);
        if (form.size() < longer.size()) {
            forms << form;
            longer = form;
        }
    }
    return forms;
}

} // namespace

QStringList shorterFixedForms(double value, int decimals)
{
    if (!std::isfinite(value))
        return {};
    QLocale plain;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    const QString fixed = formatFixed(value, decimals);
    QStringList forms;
    const QString ungrouped = plain.toString(value, 'f', decimals);
    if (ungrouped.size() < fixed.size())
        forms << ungrouped;
    const QLocale locale;
    return forms
        + exponentForms(value, 16, value < 0 ? locale.negativeSign() : QString(),
                        forms.isEmpty() ? fixed : forms.last(), locale.decimalPoint().at(0));
}

QStringList shorterGeneralForms(double value)
{
    if (!std::isfinite(value))
        return {};
    return exponentForms(value, 15, value < 0 ? QStringLiteral("-") : QStringLiteral(" "),
                         formatGeneral(value));
}

QString formatSheetNumber(double value, int significant)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    if (value == 0.0)
        return QStringLiteral("0");
    const auto [digits, exponent] = significantDigits(value, significant);
    std::string text = value < 0 ? std::string(1, '-') : std::string();
    text += layOut(digits, exponent, {.zeroBeforePoint = true, .smallestPlain = -4});
    return latin1(text);
}

// No double has more significant digits than this in decimal: rounded to as
// many, its digits are exact.
constexpr int exactDigits = 767;

int decimalExponent(double value)
{
    return significantDigits(value, exactDigits).exponent;
}

QString formatSheetNumberAt(double value, int lastPlace)
{
    if (!std::isfinite(value) || value == 0.0)
        return formatSheetNumber(value);
    const int precision = decimalExponent(value) - lastPlace + 1;
    if (precision > 0)
        return formatSheetNumber(value, precision);
    // Below one unit of that place: one unit where above half of it, else 0.
    const Digits exact = significantDigits(value, exactDigits);
    const bool aboveHalf = precision == 0
        && (exact.digits[0] > '5' || (exact.digits[0] == '5' && exact.digits.size() > 1));
    if (!aboveHalf)
        return QStringLiteral("0");
    std::string text = value < 0 ? std::string(1, '-') : std::string();
    text += layOut("1", lastPlace, {.zeroBeforePoint = true, .smallestPlain = -4});
    return latin1(text);
}
