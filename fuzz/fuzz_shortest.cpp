// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// formatShortest, which writes every number of both sheets, on any double,
// under each user's locale:
// - it never throws and is the same text under every locale;
// - inf, -inf and nan give "inf", "-inf" and "nan";
// - a finite value's text is laid out as formatGeneral's, without the blank: a
//   '-' before a negative value only, digits with at most one '.', no zero
//   before the point below 1, no trailing zeros, an exponent (E, a sign, two or
//   three digits) from 1E+15 and below 1E-15;
// - it reads back as the same double (but for the sign of a zero), with Qt's
//   own reader and with leadingNumber, which reads it to its end;
// - it is the shortest such text: neither of the two numbers of one
//   significant digit fewer around the value (its digits cut, and cut then
//   raised by one in the last place) reads back as the value.
#include "fuzz_support.h"
#include "text_helpers.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// A decimal text read by Qt's C locale, independent of the project's readers.
double readBack(const std::string &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(QString::fromStdString(text), &ok);
    return ok ? value : std::nan("");
}

// The same double, but for the sign of a zero, which formatShortest drops.
bool sameValue(double a, double b)
{
    return a == b;
}

void checkShortest(double value, const std::string &text)
{
    const auto where = [&] {
        return fuzz::show(value) + QStringLiteral(" → \"") + QString::fromStdString(text)
            + QLatin1Char('"');
    };
    const bool negative = !text.empty() && text[0] == '-';
    if (negative != (value < 0))
        fuzz::fail("formatShortest writes '-' before a negative value only", where());
    const std::string unsigned_ = negative ? text.substr(1) : text;
    const std::size_t e = unsigned_.find('E');
    const std::string mantissa = unsigned_.substr(0, e);
    const std::size_t point = mantissa.find('.');
    if (mantissa.empty() || mantissa.find_first_not_of("0123456789.") != std::string::npos
        || mantissa.find('.', point == std::string::npos ? point : point + 1) != std::string::npos
        || (mantissa[0] == '0' && mantissa != "0") || mantissa.back() == '.'
        || (point != std::string::npos && mantissa.back() == '0'))
        fuzz::fail("formatShortest writes digits with one '.' at most, no zero before the point "
                   "and no trailing zeros",
                   where());
    int written = 0;
    if (e != std::string::npos) {
        const std::string exponent = unsigned_.substr(e + 1);
        if (exponent.size() < 3 || exponent.size() > 4 || (exponent[0] != '+' && exponent[0] != '-')
            || exponent.find_first_not_of("0123456789", 1) != std::string::npos)
            fuzz::fail("formatShortest writes the exponent as E, a sign and two or three digits",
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
        // The exponent of the first significant digit decides the form.
        const int leading = scale + static_cast<int>(digits.size()) - 1;
        if ((e != std::string::npos) != (leading >= 15 || leading < -15))
            fuzz::fail("formatShortest uses an exponent from 1E+15 and below 1E-15", where());
    }

    if (!sameValue(readBack(text), value))
        fuzz::fail("formatShortest reads back as the same double", where());
    const std::optional<LeadingNumber> lead = readLeadingNumber(QString::fromStdString(text));
    if (!lead || !lead->found || lead->end != static_cast<qsizetype>(text.size())
        || !sameValue(lead->value, value))
        fuzz::fail("formatShortest reads back through leadingNumber", where());

    if (digits.size() < 2)
        return;
    std::string cut = digits.substr(0, digits.size() - 1);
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
            fuzz::fail("formatShortest is the shortest text that reads back",
                       where() + QStringLiteral(", and so does ")
                           + QString::fromStdString(sign + shorter + power));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const double value = fuzz::takeDouble(data, size);
    QString first;
    for (const QLocale &locale : fuzz::locales()) {
        QLocale::setDefault(locale);
        const QString shown = formatShortest(value);
        if (!first.isNull() && shown != first)
            fuzz::fail("formatShortest is the same under every locale",
                       fuzz::show(value) + QStringLiteral(": \"") + shown
                           + QStringLiteral("\" and \"") + first + QLatin1Char('"'));
        first = shown;
    }
    if (!std::isfinite(value)) {
        const QString expected = std::isnan(value) ? QStringLiteral("nan")
            : value > 0                            ? QStringLiteral("inf")
                                                   : QStringLiteral("-inf");
        if (first != expected)
            fuzz::fail("formatShortest writes inf and nan as \"inf\", \"-inf\", \"nan\"",
                       fuzz::show(value) + QStringLiteral(" → \"") + first + QLatin1Char('"'));
        return 0;
    }
    checkShortest(value, first.toStdString());
    return 0;
}
