// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// An independent check of a cube's rounding, for the tests and the fuzz target
// of the section's powers: the exact error of a candidate from Dekker's
// error-free products (no fused multiply-add).
#pragma once

#include <cmath>

namespace cube_rounding {

struct Exact {
    double value;
    double error;
};

inline Exact twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

inline Exact twoProduct(double a, double b)
{
    const auto split = [](double v) {
        const double c = 134217729.0 * v;
        const double high = c - (c - v);
        return Exact{high, v - high};
    };
    const double p = a * b;
    const Exact as = split(a), bs = split(b);
    return {p,
            ((as.value * bs.value - p) + as.value * bs.error + as.error * bs.value)
                + as.error * bs.error};
}

} // namespace cube_rounding

// Whether r is x³ correctly rounded, for x³ well inside the normal range: the
// exact error x³ - r = (q - r) + f + g + h is at most half a unit in the last
// place of r, and at exactly half r is even.
inline bool isCorrectlyRoundedCube(double x, double r)
{
    using cube_rounding::Exact, cube_rounding::twoProduct, cube_rounding::twoSum;
    const Exact square = twoProduct(x, x);
    const Exact high = twoProduct(square.value, x);
    const Exact low = twoProduct(square.error, x);
    const Exact first = twoSum(high.value - r, high.error); // q - r is exact: q and r are near
    const Exact second = twoSum(first.value, low.value);
    const double rest = first.error + second.error + low.error;
    const Exact error = twoSum(second.value, rest);
    const double up = std::nextafter(r, error.value > 0 ? INFINITY : -INFINITY);
    const double half = std::fabs(up - r) / 2;
    if (std::fabs(error.value) != half)
        return std::fabs(error.value) < half;
    const double beyond = error.error * (error.value > 0 ? 1 : -1);
    if (beyond != 0)
        return beyond < 0;
    int exponent = 0;
    return std::fmod(std::ldexp(std::frexp(r, &exponent), 53), 2) == 0;
}
