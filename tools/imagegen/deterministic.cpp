// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "deterministic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace imagegen {

// Takes off the nearest whole number of turns, folds the rest into [-pi/2, pi/2] by sin(pi - r) =
// sin(r), and sums the Taylor series there up to r^15. For x = 3, turns is 0 and r becomes pi - 3,
// about 0.14.
double detSin(double x)
{
    const double twoPi = 2.0 * kPi;
    const double turns = std::floor(x / twoPi + 0.5);
    double r = x - turns * twoPi;
    if (r > kPi / 2.0) {
        r = kPi - r;
    } else if (r < -kPi / 2.0) {
        r = -kPi - r;
    }
    const double r2 = r * r;
    double term = r;
    double sum = r;
    for (int n = 1; n <= 7; ++n) {
        const double denominator = static_cast<double>((2 * n) * (2 * n + 1));
        term = -term * r2 / denominator;
        sum += term;
    }
    return sum;
}

double detCos(double x)
{
    return detSin(x + kPi / 2.0);
}

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

double smoothstep(double edge0, double edge1, double x)
{
    // The edges must differ, since their distance is the divisor.
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

namespace {

// Mixes the bits of x with xor-shifts and odd multipliers.
std::uint32_t hash32(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

} // namespace

double hashUnit(int a, int b, int salt)
{
    std::uint32_t h = hash32(static_cast<std::uint32_t>(a) * 0x9e3779b1U);
    h = hash32(h ^ (static_cast<std::uint32_t>(b) * 0x85ebca77U));
    h = hash32(h ^ (static_cast<std::uint32_t>(salt) * 0xc2b2ae3dU));
    // The upper 24 bits over 2^24 convert to a double exactly and stay below 1: the largest is
    // 16777215 / 16777216.
    return static_cast<double>(h >> 8) / 16777216.0;
}

double valueNoise(double x, double y, int salt)
{
    // floor, not a bare cast, puts -0.5 in cell -1 with fraction 0.5; a cast would round towards
    // zero and merge the two cells beside the axis.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smoothstep(0.0, 1.0, x - fx);
    const double ty = smoothstep(0.0, 1.0, y - fy);
    const double top
        = hashUnit(ix, iy, salt) + (hashUnit(ix + 1, iy, salt) - hashUnit(ix, iy, salt)) * tx;
    const double bottom = hashUnit(ix, iy + 1, salt)
        + (hashUnit(ix + 1, iy + 1, salt) - hashUnit(ix, iy + 1, salt)) * tx;
    return top + (bottom - top) * ty;
}

} // namespace imagegen
