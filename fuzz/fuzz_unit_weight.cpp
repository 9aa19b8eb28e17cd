// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The rule of found's unit-weight boxes on any text, under each of the user's
// locales, for both bounds (γ: 0, γ0: 10):
// - an accepted text stores a value not below the bound, and a finite one;
// - an accepted text is a number, and its leading number is not below the bound.
#include "fuzz_support.h"
#include "text_helpers.h"
#include "unit_weight.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const QLocale &locale : fuzz::locales()) {
        QLocale::setDefault(locale);
        for (const double bound : {0.0, 10.0}) {
            const std::optional<double> stored = acceptedUnitWeight(text, bound);
            if (!stored)
                continue;
            const auto where = [&] {
                return locale.name() + QStringLiteral(": \"") + text + QStringLiteral("\" bound ")
                    + fuzz::show(bound) + QStringLiteral(" → ") + fuzz::show(*stored);
            };
            if (!(*stored >= bound) || !std::isfinite(*stored))
                fuzz::fail("an accepted unit weight stores a finite value not below its bound",
                           where());
            const std::optional<double> lead = leadingNumber(text);
            if (!isNumericText(text) || !lead || *lead < bound)
                fuzz::fail("an accepted unit weight is a number that leads with its bound or more",
                           where());
        }
    }
    return 0;
}
