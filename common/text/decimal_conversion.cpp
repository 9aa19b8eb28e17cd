// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "decimal_conversion.h"

#include "double_bits.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace decimal {
namespace {

// A non-negative integer of any size, 32 bits a limb, least significant first,
// without leading zero limbs.
class BigInteger
{
public:
    explicit BigInteger(std::uint64_t value = 0)
    {
        for (; value != 0; value >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    bool isZero() const { return limbs_.empty(); }

    int bitLength() const
    {
        if (limbs_.empty())
            return 0;
        return static_cast<int>(limbs_.size() - 1) * 32 + std::bit_width(limbs_.back());
    }

    void multiplyAdd(std::uint32_t factor, std::uint32_t addend = 0)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t &limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        trim();
    }

    void multiplyByPowerOfTen(long long count) { multiplyByPower(10, 1'000'000'000, 9, count); }
    void multiplyByPowerOfFive(long long count) { multiplyByPower(5, 1'220'703'125, 13, count); }

    void shiftLeft(int bits)
    {
        if (limbs_.empty() || bits == 0)
            return;
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        limbs_.insert(limbs_.begin(), whole, 0);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::size_t i = whole; i < limbs_.size(); ++i) {
                const std::uint32_t limb = limbs_[i];
                limbs_[i] = (limb << part) | carry;
                carry = limb >> (32 - part);
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
    }

    void shiftRightOne()
    {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint32_t next = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
            limbs_[i] = (limbs_[i] >> 1) | (next << 31);
        }
        trim();
    }

    // this −= other, where other ≤ this.
    void subtract(const BigInteger &other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = std::int64_t{limbs_[i]} - borrow
                - (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
            borrow = difference < 0 ? 1 : 0;
            if (difference < 0)
                difference += std::int64_t{1} << 32;
            limbs_[i] = static_cast<std::uint32_t>(difference);
        }
        trim();
    }

    // Divides by a small divisor and gives the remainder.
    std::uint32_t divide(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint64_t part = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(part / divisor);
            remainder = part % divisor;
        }
        trim();
        return static_cast<std::uint32_t>(remainder);
    }

    friend int compare(const BigInteger &a, const BigInteger &b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    std::string decimalText() const
    {
        BigInteger rest = *this;
        std::string text;
        while (!rest.isZero()) {
            std::uint32_t chunk = rest.divide(1'000'000'000);
            for (int i = 0; i < 9; ++i, chunk /= 10)
                text += static_cast<char>('0' + chunk % 10);
        }
        while (text.size() > 1 && text.back() == '0')
            text.pop_back();
        std::reverse(text.begin(), text.end());
        return text.empty() ? std::string("0") : text;
    }

private:
    void multiplyByPower(std::uint32_t base, std::uint32_t chunk, int chunkPower, long long count)
    {
        for (; count >= chunkPower; count -= chunkPower)
            multiplyAdd(chunk);
        std::uint32_t factor = 1;
        for (; count > 0; --count)
            factor *= base;
        multiplyAdd(factor);
    }

    void trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// Doubles are 1 + 52 bits of significand, exponents down to the subnormals' 2^−1074.
constexpr int significandBits = 53;
constexpr int lowestExponent = -1074;
constexpr std::uint64_t infinityBits = 0x7ff0'0000'0000'0000;

// A halfway point between two doubles has at most 767 significant digits, so
// that digits past the 780th only tell whether the number lies above the ones
// before: they are replaced by one digit 1 when any of them is not zero.
constexpr std::size_t keptDigits = 780;

// n / d rounded to a double (n > 0): the binary exponent first, then the 53
// bits below it by long division, the remainder rounding the last (ties to even).
std::optional<double> quotientToDouble(BigInteger n, BigInteger d)
{
    int exponent = n.bitLength() - d.bitLength(); // 2^exponent ≤ n / d < 2^(exponent + 1)
    {
        BigInteger scaledN = n;
        BigInteger scaledD = d;
        if (exponent >= 0)
            scaledD.shiftLeft(exponent);
        else
            scaledN.shiftLeft(-exponent);
        if (compare(scaledN, scaledD) < 0)
            --exponent;
    }
    if (exponent > 1023)
        return std::nullopt;
    const int lsb = std::max(exponent - (significandBits - 1), lowestExponent);
    if (lsb < 0)
        n.shiftLeft(-lsb);
    else
        d.shiftLeft(lsb);
    // n / d < 2^53 now: its bits one by one.
    std::uint64_t quotient = 0;
    d.shiftLeft(significandBits);
    for (int bit = significandBits; bit >= 0; --bit) {
        if (compare(n, d) >= 0) {
            n.subtract(d);
            quotient |= std::uint64_t{1} << bit;
        }
        if (bit > 0)
            d.shiftRightOne();
    }
    // The remainder against half the divisor rounds the last bit.
    n.shiftLeft(1);
    const int half = compare(n, d);
    if (half > 0 || (half == 0 && (quotient & 1) != 0))
        ++quotient;
    // Below 2^52 the quotient is a subnormal's significand; a carry into 2^53
    // moves into the exponent field by itself.
    const std::uint64_t bits = (static_cast<std::uint64_t>(lsb - lowestExponent) << 52) + quotient;
    if (bits >= infinityBits)
        return std::nullopt;
    return doubleOf(bits);
}

// The exact decimal value of a positive finite double: digits × 10^exponent.
struct Exact {
    std::string digits;
    int exponent = 0;
};

Exact exactDecimal(double value)
{
    const auto bits = bitsOf(value);
    const auto field = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t significand = field == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int power = field == 0 ? lowestExponent : field - 1075;
    BigInteger integer(significand);
    if (power >= 0) {
        integer.shiftLeft(power);
        return {integer.decimalText(), 0};
    }
    integer.multiplyByPowerOfFive(-power); // m × 2^−k = m × 5^k × 10^−k
    return {integer.decimalText(), power};
}

// The digits of the exact value cut to `count` significant digits, with the
// exponent of the first, and whether what was cut is below, at or above half
// a unit of the last kept digit (−1, 0, 1), or nothing at all (empty).
struct Cut {
    Digits digits;
    std::optional<int> rest;
};

Cut cut(const Exact &exact, std::size_t count)
{
    Cut result;
    result.digits.exponent = static_cast<int>(exact.digits.size()) - 1 + exact.exponent;
    result.digits.digits = exact.digits.substr(0, count);
    if (exact.digits.size() > count) {
        const std::string_view rest = std::string_view(exact.digits).substr(count);
        if (rest.find_first_not_of('0') != std::string_view::npos) {
            const bool more = rest.find_first_not_of('0', 1) != std::string_view::npos;
            result.rest = rest[0] > '5' || (rest[0] == '5' && more) ? 1 : rest[0] == '5' ? 0 : -1;
        }
    }
    return result;
}

void dropTrailingZeros(Digits &digits)
{
    while (digits.digits.size() > 1 && digits.digits.back() == '0')
        digits.digits.pop_back();
}

// The digits one unit of their last digit further from zero.
Digits incremented(Digits digits)
{
    std::size_t at = digits.digits.size();
    while (at > 0 && digits.digits[at - 1] == '9')
        digits.digits[--at] = '0';
    if (at == 0) {
        digits.digits.insert(digits.digits.begin(), '1');
        digits.digits.pop_back();
        ++digits.exponent;
    } else {
        ++digits.digits[at - 1];
    }
    return digits;
}

bool readsBackAs(const Digits &digits, double value)
{
    const auto read = toDouble(digits.digits,
                               digits.exponent - static_cast<long long>(digits.digits.size()) + 1);
    return read && bitsOf(*read) == bitsOf(value);
}

bool lastDigitOdd(const Digits &digits)
{
    return ((digits.digits.back() - '0') & 1) != 0;
}

} // namespace

std::optional<double> toDouble(std::string_view mantissa, long long exponent)
{
    std::string digits;
    const std::size_t point = mantissa.find('.');
    if (point != std::string_view::npos)
        exponent -= static_cast<long long>(mantissa.size() - point - 1);
    for (const char c : mantissa) {
        if (c != '.' && (c != '0' || !digits.empty()))
            digits += c;
    }
    if (digits.empty())
        return 0.0;
    // digits × 10^exponent from here, digits without leading zeros.
    if (digits.size() > keptDigits) {
        const bool sticky = digits.find_first_not_of('0', keptDigits) != std::string::npos;
        exponent += static_cast<long long>(digits.size() - keptDigits);
        digits.resize(keptDigits);
        if (sticky) {
            digits += '1';
            --exponent;
        }
    }
    // 10^309 is beyond the largest double, and below 10^−325 is less than half
    // the smallest subnormal (4.9E−324).
    const long long magnitude = static_cast<long long>(digits.size()) - 1 + exponent;
    if (magnitude >= 309)
        return std::nullopt;
    if (magnitude < -325)
        return 0.0;
    BigInteger numerator;
    for (const char c : digits)
        numerator.multiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
    BigInteger denominator(1);
    if (exponent >= 0)
        numerator.multiplyByPowerOfTen(exponent);
    else
        denominator.multiplyByPowerOfTen(-exponent);
    return quotientToDouble(numerator, denominator);
}

Digits roundedDigits(double value, int precision)
{
    const Cut cutDigits = cut(exactDecimal(value), static_cast<std::size_t>(precision));
    Digits digits = cutDigits.digits;
    if (cutDigits.rest && (*cutDigits.rest > 0 || (*cutDigits.rest == 0 && lastDigitOdd(digits))))
        digits = incremented(digits);
    dropTrailingZeros(digits);
    return digits;
}

Digits shortestDigits(double value)
{
    const Exact exact = exactDecimal(value);
    for (std::size_t count = 1;; ++count) {
        const Cut cutDigits = cut(exact, count);
        Digits below = cutDigits.digits;
        if (!cutDigits.rest) {
            dropTrailingZeros(below);
            return below;
        }
        const Digits above = incremented(below);
        const bool belowReads = readsBackAs(below, value);
        const bool aboveReads = readsBackAs(above, value);
        if (belowReads || aboveReads) {
            const bool takeAbove = aboveReads
                && (!belowReads || *cutDigits.rest > 0
                    || (*cutDigits.rest == 0 && lastDigitOdd(below)));
            Digits digits = takeAbove ? above : below;
            dropTrailingZeros(digits);
            return digits;
        }
    }
}

} // namespace decimal
