// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "unit_weight.h"

#include "text_helpers.h"

std::optional<double> acceptedUnitWeight(const QString &text, double bound)
{
    // The leading number is what a glance at the box shows; the value is what
    // is stored. Under a locale with a decimal comma the two differ ("-0,5"
    // leads with -0 but is -0.5), and neither may lie below the bound.
    const std::optional<double> lead = leadingNumber(text);
    if (!lead || *lead < bound || !isNumericText(text))
        return std::nullopt;
    const double value = toNumber(text);
    if (value < bound)
        return std::nullopt;
    return value;
}
