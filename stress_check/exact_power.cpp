// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "exact_power.h"

#include "double_bits.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// An unsigned integer of up to 192 bits in 64-bit limbs, least significant first.
using Wide = std::array<std::uint64_t, 3>;

struct Product {
    std::uint64_t high;
    std::uint64_t low;
};

// a · b exactly, from 32-bit halves.
Product multiply(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xffffffffu)};
}

// m³ for m below 2^53: below 2^159.
Wide cube(std::uint64_t m)
{
    const Product square = multiply(m, m); // below 2^106
    const Product low = multiply(square.low, m);
    const Product high = multiply(square.high, m); // square.high below 2^42: below 2^95
    const std::uint64_t middle = low.high + high.low;
    const std::uint64_t carry = middle < low.high ? 1 : 0;
    return {low.low, middle, high.high + carry};
}

int bitLength(const Wide &n)
{
    for (int limb = 2; limb >= 0; --limb) {
        if (n[std::size_t(limb)] != 0)
            return 64 * limb + 64 - std::countl_zero(n[std::size_t(limb)]);
    }
    return 0;
}

bool bitAt(const Wide &n, int position)
{
    return position >= 0 && position < 192
        && ((n[std::size_t(position / 64)] >> (position % 64)) & 1u);
}

// Whether any bit below the position is set.
bool anyBelow(const Wide &n, int position)
{
    for (int limb = 0; limb < 3 && 64 * limb < position; ++limb) {
        const int bits = position - 64 * limb;
        const std::uint64_t mask = bits >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << bits) - 1;
        if (n[std::size_t(limb)] & mask)
            return true;
    }
    return false;
}

// n shifted right by `shift` bits, of which the low 64 are kept.
std::uint64_t shiftedRight(const Wide &n, int shift)
{
    if (shift >= 192)
        return 0;
    const std::size_t limb = std::size_t(shift / 64);
    const int bits = shift % 64;
    const std::uint64_t low = n[limb] >> bits;
    const std::uint64_t above = limb + 1 < n.size() && bits != 0 ? n[limb + 1] << (64 - bits) : 0;
    return low | above;
}

} // namespace

double squared(double x)
{
    return x * x;
}

double cubed(double x)
{
    if (x == 0 || !std::isfinite(x))
        return x * x * x;

    // |x| = m · 2^e with m a whole number of 53 bits, read off x's bits for a
    // normal x (frexp and ldexp, which only move the exponent, for the rest),
    // so that |x|³ = m³ · 2^(3e) exactly.
    const auto bits = bitsOf(x);
    const int biased = int((bits >> 52) & 0x7ff);
    std::uint64_t m = 0;
    int e = 0;
    if (biased != 0) {
        m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
        e = biased - 1075;
    } else {
        m = static_cast<std::uint64_t>(std::ldexp(std::frexp(std::fabs(x), &e), 53));
        e -= 53;
    }
    const Wide exact = cube(m);
    const long long scale = 3LL * e;

    // The value lies in [2^top, 2^(top + 1)). A normal double keeps its 53
    // leading bits, a subnormal one the bits down to 2^-1074.
    const int length = bitLength(exact);
    const long long top = length - 1 + scale;
    const bool negative = std::signbit(x);
    if (top > std::numeric_limits<double>::max_exponent - 1)
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    constexpr int lowestExponent = std::numeric_limits<double>::min_exponent - 1; // -1022
    constexpr int digits = std::numeric_limits<double>::digits; // 53
    const bool normal = top >= lowestExponent;
    const long long dropped = normal ? length - digits : (lowestExponent - digits + 1) - scale;
    if (dropped > length)
        return negative ? -0.0 : 0.0;

    // Round to nearest, ties to even: the first dropped bit and whether any
    // below it is set decide.
    const int drop = int(dropped);
    std::uint64_t kept = shiftedRight(exact, drop);
    const bool guard = bitAt(exact, drop - 1);
    const bool sticky = anyBelow(exact, drop - 1);
    if (guard && (sticky || (kept & 1u)))
        ++kept;
    if (normal) {
        // The double's bits put together: the kept bits, whose leading one is
        // 2^52, added to the exponent one below; a round up to 2^53 carries
        // into the next binade (from the largest one into infinity's bits). No
        // cube of a double rounds up so far, and the sum needs no test for it.
        const std::uint64_t magnitude = (std::uint64_t(top + 1022) << 52) + kept;
        return doubleOf((negative ? std::uint64_t(1) << 63 : 0) | magnitude);
    }
    const double magnitude = std::ldexp(double(kept), int(drop + scale));
    return negative ? -magnitude : magnitude;
}
