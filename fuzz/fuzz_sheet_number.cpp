// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// formatSheetNumber, which writes every number of both calculation sheets, on
// any double and any count of significant digits (0, the shortest, to 17),
// under each user's locale:
// - it never throws and is the same text under every locale;
// - inf, -inf and nan give "inf", "-inf" and "nan";
// - a finite value's text: a '-' before a negative value only, digits with at
//   most one '.', a zero before the point below 1 and no other leading zero, no
//   trailing zeros, an exponent (E, a sign, two or three digits) from 1E+15 and
//   below 1E-4;
// - the shortest (0): it reads back as the same double (but for the sign of a
//   zero), with Qt's own reader and with leadingNumber, which reads it to its
//   end; and it is the shortest such text: neither of the two numbers of one
//   significant digit fewer around the value (its digits cut, and cut then
//   raised by one in the last place) reads back as the value;
// - with N digits: at most N significant ones, reading back as the value
//   correctly rounded to N digits, as the C library's own %.*e gives it.
#include "fuzz_support.h"
#include "text_helpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A decimal text read by Qt's C locale, independent of the project's readers.
double readBack(const std::string &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(QString::fromStdString(text), &ok);
    return ok ? value : std::nan("");
}

std::string printedScientific(double value, int digits)
{
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*e", digits - 1, value);
    return buffer.data();
}

void checkNumber(double value, int significant, const std::string &text)
{
    const auto where = [&] {
        return fuzz::show(value) + QStringLiteral(" to ") + QString::number(significant)
            + QStringLiteral(" digits → \"") + QString::fromStdString(text) + QLatin1Char('"');
    };
    const bool negative = !text.empty() && text[0] == '-';
    if (negative != (value < 0))
        fuzz::fail("formatSheetNumber writes '-' before a negative value only", where());
    const std::string magnitude = negative ? text.substr(1) : text;
    const std::size_t e = magnitude.find('E');
    const std::string mantissa = magnitude.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const bool leadingZeroOk = mantissa == "0" || mantissa.rfind("0.", 0) == 0;
    if (mantissa.empty() || mantissa.find_first_not_of("0123456789.") != std::string::npos
        || (point != std::string::npos && mantissa.find('.', point + 1) != std::string::npos)
        || (mantissa[0] == '0' && !leadingZeroOk) || mantissa.back() == '.'
        || (point != std::string::npos && mantissa.back() == '0') || mantissa[0] == '.')
        fuzz::fail("formatSheetNumber writes digits with one '.' at most, a zero before the "
                   "point below 1 and no trailing zeros",
                   where());
    int written = 0;
    if (e != std::string::npos) {
        const std::string exponent = magnitude.substr(e + 1);
        if (exponent.size() < 3 || exponent.size() > 4 || (exponent[0] != '+' && exponent[0] != '-')
            || exponent.find_first_not_of("0123456789", 1) != std::string::npos)
            fuzz::fail("formatSheetNumber writes the exponent as E, a sign and two or three "
                       "digits",
                       where());
        written = std::stoi(exponent);
    }

    // The significant digits and the power of ten of the last one.
    std::string digits = mantissa;
    int scale = written;
    if (point != std::string::npos) {
        scale -= static_cast<int>(mantissa.size() - point - 1);
        digits.erase(point, 1);
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++scale;
    }
    if (value != 0) {
        const int leading = scale + static_cast<int>(digits.size()) - 1;
        if ((e != std::string::npos) != (leading >= 15 || leading < -4))
            fuzz::fail("formatSheetNumber uses an exponent from 1E+15 and below 1E-4", where());
    }

    if (significant > 0) {
        if (static_cast<int>(digits.size()) > significant)
            fuzz::fail("formatSheetNumber shows at most the digits asked for", where());
        // Read in extended precision: rounded, a value may lie beyond the double range.
        const long double rounded = value == 0
            ? 0.0L
            : std::strtold(printedScientific(value, significant).c_str(), nullptr);
        if (std::strtold(text.c_str(), nullptr) != rounded)
            fuzz::fail("formatSheetNumber reads back as the value correctly rounded",
                       where() + QStringLiteral(", expected ")
                           + QString::fromStdString(printedScientific(value, significant)));
        return;
    }

    if (readBack(text) != value)
        fuzz::fail("formatSheetNumber reads back as the same double", where());
    const std::optional<LeadingNumber> lead = readLeadingNumber(QString::fromStdString(text));
    if (!lead || !lead->found || lead->end != static_cast<qsizetype>(text.size())
        || lead->value != value)
        fuzz::fail("formatSheetNumber reads back through leadingNumber", where());

    if (digits.size() < 2)
        return;
    const std::string cut = digits.substr(0, digits.size() - 1);
    std::string raised = cut;
    std::size_t at = raised.size();
    while (at > 0 && raised[at - 1] == '9')
        raised[--at] = '0';
    if (at == 0)
        raised.insert(0, 1, '1');
    else
        ++raised[at - 1];
    const std::string sign = negative ? "-" : "";
    const std::string power = "e" + std::to_string(scale + 1);
    for (const std::string &shorter : {cut, raised}) {
        if (readBack(sign + shorter + power) == value)
            fuzz::fail("formatSheetNumber's shortest form is the shortest text that reads back",
                       where() + QStringLiteral(", and so does ")
                           + QString::fromStdString(sign + shorter + power));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const double value = fuzz::takeDouble(data, size);
    const int significant = fuzz::takeByte(data, size) % 18;
    QString first;
    for (const QLocale &locale : fuzz::locales()) {
        QLocale::setDefault(locale);
        const QString shown = formatSheetNumber(value, significant);
        if (!first.isNull() && shown != first)
            fuzz::fail("formatSheetNumber is the same under every locale",
                       fuzz::show(value) + QStringLiteral(": \"") + shown
                           + QStringLiteral("\" and \"") + first + QLatin1Char('"'));
        first = shown;
    }
    if (!std::isfinite(value)) {
        const QString expected = std::isnan(value) ? QStringLiteral("nan")
            : value > 0                            ? QStringLiteral("inf")
                                                   : QStringLiteral("-inf");
        if (first != expected)
            fuzz::fail("formatSheetNumber writes inf and nan as \"inf\", \"-inf\", \"nan\"",
                       fuzz::show(value) + QStringLiteral(" → \"") + first + QLatin1Char('"'));
        return 0;
    }
    checkNumber(value, significant, first.toStdString());
    return 0;
}
