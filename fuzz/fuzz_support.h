// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// What every fuzz target shares: reading doubles from the fuzzer's bytes, the
// locales the text helpers run under, and the failed-property report.
#pragma once

#include <QLocale>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

// Reads the next eight bytes as the bit pattern of a double, so that every value
// can come up: subnormals, negative zero, the largest magnitudes, inf and nan.
// Past the end of the input the value is 0.
inline double takeDouble(const std::uint8_t *&data, std::size_t &size)
{
    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    return value;
}

inline std::uint8_t takeByte(const std::uint8_t *&data, std::size_t &size)
{
    if (size == 0)
        return 0;
    --size;
    return *data++;
}

// The user's locales the helpers are checked under.
inline const std::array<QLocale, 4> &locales()
{
    static const std::array<QLocale, 4> all{
        QLocale::c(),
        QLocale(QLocale::Chinese, QLocale::China),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
    };
    return all;
}

// A property that does not hold: tell which, and abort so that libFuzzer keeps
// the input that broke it.
[[noreturn]] inline void fail(const char *property, const QString &detail)
{
    std::fprintf(stderr, "property failed: %s\n  %s\n", property, detail.toUtf8().constData());
    std::abort();
}

// A double's exact decimal text, enough digits to tell any two doubles apart.
inline QString show(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace fuzz
