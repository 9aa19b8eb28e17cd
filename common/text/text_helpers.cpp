#include "text_helpers.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

std::optional<double> finiteNumber(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> readNumber(const QString &text)
{
    if (const auto value = finiteNumber(text, QLocale()))
        return value;
    return finiteNumber(text, QLocale::c());
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
        || c == QLatin1Char('\n');
}

// strtod under the "C" locale, whatever LC_NUMERIC the application runs with.
double strtodC(const std::string &number)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(number.c_str(), nullptr, cLocale);
}

} // namespace

bool isNumericText(const QString &text)
{
    return readNumber(text).has_value();
}

double toNumber(const QString &text)
{
    return readNumber(text).value_or(0.0);
}

std::optional<double> leadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;

    std::string number;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        number += text[i++].toLatin1();
    qsizetype digits = 0;
    while (i < n && isAsciiDigit(text[i])) {
        number += text[i++].toLatin1();
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        number += text[i++].toLatin1();
        while (i < n && isAsciiDigit(text[i])) {
            number += text[i++].toLatin1();
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;

    // An exponent counts only when at least one digit follows its letter and sign.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            exponent += text[j++].toLatin1();
        if (j < n && isAsciiDigit(text[j])) {
            while (j < n && isAsciiDigit(text[j]))
                exponent += text[j++].toLatin1();
            number += exponent;
        }
    }

    const double value = strtodC(number);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

QString formatFixed(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

QString formatGeneral(double value)
{
    if (value == 0.0)
        return QStringLiteral(" 0");

    // Round to 15 significant digits: d.dddddddddddddde±x
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::scientific, 14)
                         .ptr;
    const std::string scientific(buffer.data(), end);
    const auto ePos = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, ePos - 2);
    const int exponent = std::stoi(scientific.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string body;
    const int count = static_cast<int>(digits.size());
    if (exponent >= 15 || exponent < -15) {
        body = digits.substr(0, 1);
        if (count > 1)
            body += "." + digits.substr(1);
        body += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        body += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    } else if (exponent < 0) {
        body = "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (count <= exponent + 1) {
        body = digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        body = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "."
            + digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return QString::fromLatin1((value < 0 ? "-" : " ") + body);
}
