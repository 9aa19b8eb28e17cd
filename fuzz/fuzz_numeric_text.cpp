// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// isNumericText and toNumber on any text, under each of the user's locales:
// - a text that isNumericText accepts converts with toNumber to a finite number;
// - a text it rejects converts to 0;
// - one text, one number: an accepted text, read by leadingNumber with the
//   locale's decimal separator as its point, is read to its end (but for
//   blanks) and gives the same double, bit for bit, as toNumber: so the value
//   of a text with a decimal comma is checked too, and a group separator,
//   which makes the two readings differ, is never accepted;
// - an accepted text stays the same number with ASCII blanks around it, and is
//   no number with anything after it that cannot continue a number (letters,
//   units, a percent sign, an ideographic space, a Chinese character, ...).
#include "fuzz_support.h"
#include "text_helpers.h"

#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

bool sameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool isAsciiBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
        || c == QLatin1Char('\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    static const std::array<QString, 12> junk{
        QStringLiteral("abc"),    QStringLiteral("x"),  QStringLiteral("m"),
        QStringLiteral("kN/m3"),  QStringLiteral("%"),  QStringLiteral("号"),
        QStringLiteral("\u3000"), QStringLiteral("/2"), QStringLiteral("#"),
        QStringLiteral("(1)"),    QStringLiteral(" x"), QStringLiteral("1a")};

    for (const QLocale &locale : fuzz::locales()) {
        QLocale::setDefault(locale);
        const bool numeric = isNumericText(text);
        const double number = toNumber(text);
        const auto where = [&] {
            return locale.name() + QStringLiteral(": \"") + text + QStringLiteral("\" → ")
                + fuzz::show(number);
        };
        if (numeric && !std::isfinite(number))
            fuzz::fail("an accepted text converts to a finite number", where());
        if (!numeric && number != 0.0)
            fuzz::fail("a rejected text converts to 0", where());
        if (!numeric)
            continue;

        QString plain = text;
        plain.replace(locale.decimalPoint(), QStringLiteral("."));
        const std::optional<LeadingNumber> lead = readLeadingNumber(plain);
        bool readToTheEnd = lead && lead->found;
        for (qsizetype i = lead ? lead->end : 0; readToTheEnd && i < plain.size(); ++i)
            readToTheEnd = isAsciiBlank(plain.at(i));
        if (!readToTheEnd || !sameDouble(lead->value, number))
            fuzz::fail("one text, one number: leadingNumber reads an accepted text as toNumber "
                       "does, with the locale's decimal separator as its point",
                       where() + QStringLiteral(", leadingNumber of \"") + plain
                           + QStringLiteral("\" ")
                           + (lead ? fuzz::show(lead->value) + QStringLiteral(" up to ")
                                      + QString::number(lead->end)
                                   : QStringLiteral("none")));

        const QString blanks = QStringLiteral(" \t") + text + QStringLiteral(" \r\n");
        if (!isNumericText(blanks) || !sameDouble(toNumber(blanks), number))
            fuzz::fail("a number stays the same with blanks around it", where());
        for (const QString &after : junk) {
            if (isNumericText(text + after))
                fuzz::fail("a number followed by what cannot continue it is no number",
                           where() + QStringLiteral(", followed by \"") + after + QLatin1Char('"'));
        }
    }
    return 0;
}
