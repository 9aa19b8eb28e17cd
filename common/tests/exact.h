// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Exact comparison of doubles, for the figures whose every bit is fixed by the
// order of evaluation. QCOMPARE compares doubles fuzzily (a relative 1e-12), so
// it would pass a result one rounding away, such as a fused multiply-add.
#pragma once

#include <QString>
#include <QTest>

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

// The same double bit for bit: -0 is not 0.
inline bool sameDouble(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The shortest decimal that reads back as the value, and its bits in hexadecimal.
inline QString exactText(double value)
{
    std::array<char, 64> decimal{}, hex{};
    const char *decimalEnd
        = std::to_chars(decimal.data(), decimal.data() + decimal.size(), value).ptr;
    const char *hexEnd
        = std::to_chars(hex.data(), hex.data() + hex.size(), value, std::chars_format::hex).ptr;
    const QString bits = QString::fromLatin1(hex.data(), hexEnd - hex.data());
    return QString::fromLatin1(decimal.data(), decimalEnd - decimal.data()) + QStringLiteral(" (")
        + (bits.startsWith(QLatin1Char('-')) ? QStringLiteral("-0x") + bits.mid(1)
                                             : QStringLiteral("0x") + bits)
        + QLatin1Char(')');
}

#define COMPARE_EXACT(actual, expected) \
    do { \
        const double actualValue_ = (actual); \
        const double expectedValue_ = (expected); \
        QVERIFY2(sameDouble(actualValue_, expectedValue_), \
                 qPrintable(QStringLiteral("%1 is %2, expected %3") \
                                .arg(QLatin1String(#actual), exactText(actualValue_), \
                                     exactText(expectedValue_)))); \
    } while (false)
