// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The rule of found's unit-weight boxes on any text, under each of the user's
// locales, for both bounds (γ: 0, γ0: 10), checked both ways:
// - an accepted text stores a value not below the bound, and a finite one: the
//   text's number, as toNumber reads it, bit for bit;
// - an accepted text is a number, and its leading number is not below the bound;
// - a text that is a number, with its leading number and its value at or above
//   the bound, is accepted (a rule that rejected too much would fail here);
// - one text, one number: the plain form (the locale's decimal separator read
//   as the point, as leadingNumber reads it) gives the stored number, and a
//   text with a comma that groups digits ("10,000" in zh_CN, en_US, C) is
//   never accepted.
#include "fuzz_support.h"
#include "text_helpers.h"
#include "unit_weight.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const QLocale &locale : fuzz::locales()) {
        QLocale::setDefault(locale);
        const bool numeric = isNumericText(text);
        const double value = toNumber(text);
        const std::optional<LeadingNumber> lead = readLeadingNumber(text);
        for (const double bound : {0.0, 10.0}) {
            const std::optional<double> stored = acceptedUnitWeight(text, bound);
            const auto where = [&] {
                return locale.name() + QStringLiteral(": \"") + text + QStringLiteral("\" bound ")
                    + fuzz::show(bound) + QStringLiteral(" → ")
                    + (stored ? fuzz::show(*stored) : QStringLiteral("rejected"));
            };
            const bool withinBound = numeric && lead && lead->value >= bound && value >= bound;
            if (withinBound && !stored)
                fuzz::fail("a number that leads with its bound or more and is not below it is "
                           "accepted",
                           where());
            if (!stored)
                continue;
            if (!(*stored >= bound) || !std::isfinite(*stored))
                fuzz::fail("an accepted unit weight stores a finite value not below its bound",
                           where());
            if (!withinBound)
                fuzz::fail("an accepted unit weight is a number that leads with its bound or more",
                           where());
            if (std::memcmp(&*stored, &value, sizeof value) != 0)
                fuzz::fail("an accepted unit weight stores the text's number", where());
            QString plain = text;
            plain.replace(locale.decimalPoint(), QStringLiteral("."));
            const std::optional<double> plainLead = leadingNumber(plain);
            if (!plainLead || *plainLead != *stored)
                fuzz::fail("one text, one number: the plain form reads the stored number",
                           where() + QStringLiteral(", plain form ")
                               + (plainLead ? fuzz::show(*plainLead) : QStringLiteral("none")));
            if (text.contains(locale.groupSeparator())
                && locale.groupSeparator() != QStringLiteral(".")
                && locale.groupSeparator() != locale.decimalPoint())
                fuzz::fail("a grouped number is no unit weight", where());
        }
    }
    return 0;
}
