// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// formatFixed and formatGeneral on any double, under each user's locale.
// formatFixed, on finite values (found shows a text of its own for the others):
// - shows the decimals asked for, the locale's decimal point and grouping, and
//   reads back as a number in the same locale once its group separators are
//   taken out (grouped, a number means two: "1,234.5" is 1 in the plain form);
// - its digits are the value correctly rounded, as the C library's own %.Nf
//   gives them (an exact tie may round either way).
// formatGeneral:
// - is the same text under every locale;
// - a blank or '-', then at most 15 significant digits, '.' as the point, no
//   zero before the point below 1, no trailing zeros, an exponent from 1E+15 and
//   below 1E-15;
// - reads back as the value rounded to 15 significant digits (%.14e);
// - gives " inf", "-inf" and " nan" for the values that are no finite number.
#include "fuzz_support.h"
#include "text_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace {

std::string printed(const char *format, int precision, double value)
{
    const int length = std::snprintf(nullptr, 0, format, precision, value);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, precision, value);
    return text;
}

// A rounded zero may keep or drop its minus: the sign of a zero is not fixed.
std::string withoutZeroSign(std::string text)
{
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-')
        text.erase(0, 1);
    return text;
}

// The text in the C library's form: no grouping, '.' and '-'.
std::string plain(const QString &shown, const QLocale &locale)
{
    QString text = shown;
    text.remove(locale.groupSeparator());
    text.replace(locale.decimalPoint(), QStringLiteral("."));
    text.replace(locale.negativeSign(), QStringLiteral("-"));
    return withoutZeroSign(text.toStdString());
}

// The value's exact expansion, far enough to tell a tie of `decimals` decimals
// from a near one: a value that can tie is at least 5E-8, so any digit past the
// tie's 5 that is not a zero shows within the next 40.
std::string exactDigits(double value, int decimals)
{
    return printed("%.*f", decimals + 41, value);
}

// True when the value lies exactly halfway between two texts of `decimals`
// decimals: its exact expansion is a 5 at the next decimal and zeros after it.
bool exactTie(const std::string &exact, int decimals)
{
    const std::size_t next = exact.find('.') + static_cast<std::size_t>(decimals) + 1;
    return exact[next] == '5' && exact.find_first_not_of('0', next + 1) == std::string::npos;
}

// The exact expansion cut to `decimals` decimals, and that text one unit of its
// last decimal further from zero: the two texts a tie lies between.
std::pair<std::string, std::string> tieNeighbours(const std::string &exact, int decimals)
{
    const std::size_t point = exact.find('.');
    const std::string below
        = exact.substr(0, decimals == 0 ? point : point + 1 + static_cast<std::size_t>(decimals));
    std::string above = below;
    std::size_t at = above.size();
    while (at > 0) {
        char &digit = above[--at];
        if (digit == '.')
            continue;
        if (digit == '-')
            break;
        if (digit != '9') {
            ++digit;
            return {below, above};
        }
        digit = '0';
    }
    above.insert(above[0] == '-' ? 1 : 0, 1, '1');
    return {below, above};
}

void checkFixed(double value, int decimals, const QLocale &locale)
{
    const QString shown = formatFixed(value, decimals);
    const auto where = [&] {
        return locale.name() + QStringLiteral(": ") + fuzz::show(value) + QStringLiteral(" with ")
            + QString::number(decimals) + QStringLiteral(" decimals → \"") + shown
            + QLatin1Char('"');
    };

    QString ungrouped = shown;
    ungrouped.remove(locale.groupSeparator());
    if (!isNumericText(ungrouped))
        fuzz::fail("formatFixed gives a text that isNumericText accepts, once ungrouped", where());
    const qsizetype point = shown.indexOf(locale.decimalPoint());
    const qsizetype shownDecimals = point < 0 ? 0 : shown.size() - point - 1;
    if (shownDecimals != decimals)
        fuzz::fail("formatFixed shows the decimals asked for", where());
    if (std::fabs(value) >= 1000 && locale != QLocale::c()
        && !shown.contains(locale.groupSeparator()))
        fuzz::fail("formatFixed groups the digits as the locale does", where());

    const std::string got = plain(shown, locale);
    const std::string expected = withoutZeroSign(printed("%.*f", decimals, value));
    if (got == expected)
        return;
    // Differing digits are allowed only on an exact tie, and then only the
    // other of the two texts it lies between.
    const std::string exact = exactDigits(value, decimals);
    const auto [below, above] = tieNeighbours(exact, decimals);
    if (!exactTie(exact, decimals)
        || (got != withoutZeroSign(below) && got != withoutZeroSign(above)))
        fuzz::fail("formatFixed shows the correctly rounded digits",
                   where() + QStringLiteral(", expected ") + QString::fromStdString(expected));
}

void checkGeneral(double value, const QString &shown)
{
    const auto where
        = [&] { return fuzz::show(value) + QStringLiteral(" → \"") + shown + QLatin1Char('"'); };
    const std::string text = shown.toStdString();
    if (text.size() < 2 || text[0] != (value < 0 ? '-' : ' '))
        fuzz::fail("formatGeneral puts a blank or '-' first", where());

    const std::size_t e = text.find('E');
    const std::string mantissa = text.substr(1, e == std::string::npos ? std::string::npos : e - 1);
    if (mantissa.find_first_not_of("0123456789.") != std::string::npos
        || std::count(mantissa.begin(), mantissa.end(), '.') > 1
        || (mantissa.front() == '0' && mantissa != "0") || mantissa.back() == '.')
        fuzz::fail("formatGeneral writes digits with '.' and no zero before the point", where());
    if (mantissa.find('.') != std::string::npos && mantissa.back() == '0')
        fuzz::fail("formatGeneral writes no trailing zeros", where());
    std::string digits = mantissa;
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    digits.erase(0, digits.find_first_not_of('0'));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const bool exponentForm = e != std::string::npos;
    if (digits.size() > 15)
        fuzz::fail("formatGeneral shows at most 15 significant digits", where());

    // The exponent of the value rounded to 15 digits decides the form.
    const std::string scientific = printed("%.*e", 14, value);
    const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
    if (value != 0 && exponentForm != (exponent >= 15 || exponent < -15))
        fuzz::fail("formatGeneral uses an exponent from 1E+15 and below 1E-15", where());
    if (exponentForm) {
        const std::string written = text.substr(e + 1);
        if (written.size() < 3 || written.size() > 4 || (written[0] != '+' && written[0] != '-')
            || written.find_first_not_of("0123456789", 1) != std::string::npos)
            fuzz::fail("formatGeneral writes the exponent as E, a sign and two or three digits",
                       where());
    }

    const double expected = value == 0 ? 0.0 : std::strtod(scientific.c_str(), nullptr);
    if (std::strtod(text.c_str(), nullptr) != expected)
        fuzz::fail("formatGeneral reads back as the value rounded to 15 digits", where());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const double value = fuzz::takeDouble(data, size);
    const int decimals = fuzz::takeByte(data, size) % 8;
    if (!std::isfinite(value)) {
        const QString expected = std::isnan(value) ? QStringLiteral(" nan")
            : value > 0                            ? QStringLiteral(" inf")
                                                   : QStringLiteral("-inf");
        for (const QLocale &locale : fuzz::locales()) {
            QLocale::setDefault(locale);
            if (formatGeneral(value) != expected)
                fuzz::fail("formatGeneral writes inf and nan as \" inf\", \"-inf\", \" nan\"",
                           fuzz::show(value) + QStringLiteral(" → \"") + formatGeneral(value)
                               + QLatin1Char('"'));
        }
        return 0;
    }

    QString general;
    for (const QLocale &locale : fuzz::locales()) {
        QLocale::setDefault(locale);
        checkFixed(value, decimals, locale);
        const QString shown = formatGeneral(value);
        if (!general.isNull() && shown != general)
            fuzz::fail("formatGeneral is the same under every locale",
                       fuzz::show(value) + QStringLiteral(": \"") + shown
                           + QStringLiteral("\" and \"") + general + QLatin1Char('"'));
        general = shown;
    }
    checkGeneral(value, general);
    return 0;
}
