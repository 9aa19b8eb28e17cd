// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Exact comparison of doubles, for the figures whose every bit is fixed by the
// order of evaluation. QCOMPARE compares doubles fuzzily (a relative 1e-12), so
// it would pass a result one rounding away, such as a fused multiply-add.
#pragma once

#include <QString>
#include <QTest>

#include "double_bits.h"

// The same double bit for bit: -0 is not 0.
inline bool sameDouble(double a, double b)
{
    return bitsOf(a) == bitsOf(b);
}

// The value to 17 significant digits, which read back as it, and its bits in
// hexadecimal.
inline QString exactText(double value)
{
    return QString::number(value, 'g', 17) + QStringLiteral(" (bits 0x")
        + QString::number(bitsOf(value), 16).rightJustified(16, QLatin1Char('0'))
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
