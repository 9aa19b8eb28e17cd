// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Exact conversions between decimal digits and doubles, plain C++ with no
// library conversion underneath: the same bits on every platform, whatever its
// C or C++ library rounds or lacks. Each works on exact big integers, so every
// result is correctly rounded (ties to even).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace decimal {

// The double nearest to mantissa × 10^exponent, where mantissa holds ASCII
// digits and at most one '.' (at least one digit). Empty when the number rounds
// beyond the largest double; a number below the smallest subnormal's half gives 0.
std::optional<double> toDouble(std::string_view mantissa, long long exponent);

// A positive decimal number d.ddd × 10^exponent: its significant digits, the
// first not zero and no trailing zeros.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// The digits of a positive finite value rounded to `precision` significant
// digits (ties to even, as on the exact value).
Digits roundedDigits(double value, int precision);

// The fewest digits that read back (toDouble) as the same positive finite value;
// of two such of that length, the nearer to it (ties to even).
Digits shortestDigits(double value);

} // namespace decimal
