// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// isNumericText and toNumber on any text, under each of the user's locales:
// - a text that isNumericText accepts converts with toNumber to a finite number;
// - a text it rejects converts to 0;
// - a text followed by letters is never a number (12abc);
// - a number is read one way: an accepted text that holds neither the locale's
//   decimal separator nor a group separator gives leadingNumber the same
//   double (bit for bit) as toNumber.
#include "fuzz_support.h"
#include "text_helpers.h"

#include <cmath>
#include <cstring>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString withLetters = text + QStringLiteral("abc");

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
        const QString decimal = locale.decimalPoint();
        const QString group = locale.groupSeparator();
        if (numeric && !text.contains(decimal) && !text.contains(group)) {
            const std::optional<double> lead = leadingNumber(text);
            if (!lead || std::memcmp(&*lead, &number, sizeof number) != 0)
                fuzz::fail("leadingNumber reads an accepted number as toNumber does",
                           where() + QStringLiteral(", leadingNumber ")
                               + (lead ? fuzz::show(*lead) : QStringLiteral("none")));
        }
        if (isNumericText(withLetters))
            fuzz::fail("a text followed by letters is not a number",
                       locale.name() + QStringLiteral(": \"") + withLetters + QLatin1Char('"'));
    }
    return 0;
}
