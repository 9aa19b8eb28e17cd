// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// leadingNumber and readLeadingNumber on any text, checked against a reading
// of their own:
// - it fails (no value) exactly when the number at the start of the text lies
//   beyond the double range, decided here digit by digit against the exact
//   bound, not with a conversion;
// - otherwise it gives the double nearest to that number (0 for a text that
//   does not begin with one), under every user's locale alike;
// - readLeadingNumber tells whether a number was found (a digit read) and
//   where it ends: after the last digit of the number or of its exponent, 0
//   where there is none (Kelvane's "the box holds a number" and the sheet's
//   "读作" rest on these).
#include "fuzz_support.h"
#include "text_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// The number at the start of a text, as its parts: the sign, the significant
// digits (no leading zeros) and the decimal exponent E of 0.digits × 10^E.
struct Leading {
    std::string token; // the number as written, sign and exponent included; empty: none
    std::string digits;
    long long exponent = 0;
    qsizetype end = 0; // where the number ends in the text (UTF-16 units); 0: none
};

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

Leading readLeading(const QString &text)
{
    const std::u16string s = text.toStdU16String();
    std::size_t at = s.find_first_not_of(u" \t\r\n");
    if (at == std::u16string::npos)
        return {};

    Leading leading;
    if (s[at] == u'-' || s[at] == u'+')
        leading.token += static_cast<char>(s[at++]);
    std::string whole, fraction;
    for (; at < s.size() && isDigit(s[at]); ++at)
        whole += static_cast<char>(s[at]);
    if (at < s.size() && s[at] == u'.')
        for (++at; at < s.size() && isDigit(s[at]); ++at)
            fraction += static_cast<char>(s[at]);
    if (whole.empty() && fraction.empty())
        return {};
    leading.token += (whole.empty() ? std::string("0") : whole) + "." + fraction;
    leading.end = static_cast<qsizetype>(at);

    // An exponent needs a digit after its letter and optional sign.
    long long written = 0;
    if (at < s.size() && (s[at] == u'e' || s[at] == u'E')) {
        std::size_t e = at + 1;
        const bool negative = e < s.size() && s[e] == u'-';
        if (e < s.size() && (s[e] == u'-' || s[e] == u'+'))
            ++e;
        if (e < s.size() && isDigit(s[e])) {
            leading.token += negative ? "e-" : "e";
            for (; e < s.size() && isDigit(s[e]); ++e) {
                leading.token += static_cast<char>(s[e]);
                written = std::min(written * 10 + (s[e] - u'0'), 1'000'000'000'000LL);
            }
            if (negative)
                written = -written;
            leading.end = static_cast<qsizetype>(e);
        }
    }

    const std::string all = whole + fraction;
    const std::size_t first = all.find_first_not_of('0');
    if (first != std::string::npos) {
        leading.digits = all.substr(first);
        leading.exponent
            = static_cast<long long>(whole.size()) - static_cast<long long>(first) + written;
    }
    return leading;
}

// 2^1024 − 2^970, the midpoint between the largest double and 2^1024, in decimal:
// every number of this magnitude or more rounds to infinity (the tie too, as the
// largest double's last bit is odd). Worked out here by doubling, digit by digit.
const std::string &overflowBound()
{
    static const std::string bound = [] {
        const auto powerOfTwo = [](int n) {
            std::string digits = "1"; // least significant digit first
            for (int i = 0; i < n; ++i) {
                int carry = 0;
                for (char &d : digits) {
                    const int v = (d - '0') * 2 + carry;
                    d = static_cast<char>('0' + v % 10);
                    carry = v / 10;
                }
                if (carry)
                    digits += static_cast<char>('0' + carry);
            }
            return digits;
        };
        std::string a = powerOfTwo(1024);
        const std::string b = powerOfTwo(970);
        int borrow = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            int v = (a[i] - '0') - borrow - (i < b.size() ? b[i] - '0' : 0);
            borrow = v < 0;
            a[i] = static_cast<char>('0' + (v + 10) % 10);
        }
        while (a.size() > 1 && a.back() == '0')
            a.pop_back();
        std::reverse(a.begin(), a.end());
        return a;
    }();
    return bound;
}

bool beyondDoubleRange(const Leading &leading)
{
    if (leading.digits.empty())
        return false;
    const std::string &bound = overflowBound(); // 0.bound × 10^309
    const long long boundExponent = static_cast<long long>(bound.size());
    if (leading.exponent != boundExponent)
        return leading.exponent > boundExponent;
    std::string digits = leading.digits;
    digits.resize(std::max(digits.size(), bound.size()), '0');
    return digits.compare(0, bound.size(), bound) >= 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The bound read back must sit exactly between the largest double and infinity.
    std::string below = overflowBound();
    below.back() = static_cast<char>(below.back() - 1);
    if (std::strtod(overflowBound().c_str(), nullptr) != std::numeric_limits<double>::infinity()
        || std::strtod(below.c_str(), nullptr) != std::numeric_limits<double>::max())
        fuzz::fail("the overflow bound is 2^1024 − 2^970", QString::fromStdString(overflowBound()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Leading leading = readLeading(text);
    const bool overflows = beyondDoubleRange(leading);

    double expected = 0;
    bool exact = true; // false: the number underflows, and any value below DBL_MIN will do
    if (!leading.token.empty() && !overflows) {
        // from_chars takes no '+'.
        const std::string token = leading.token[0] == '+' ? leading.token.substr(1) : leading.token;
        const auto [end, error]
            = std::from_chars(token.data(), token.data() + token.size(), expected);
        exact = error == std::errc();
        if (end != token.data() + token.size() && exact)
            fuzz::fail("the reading here takes the whole token", QString::fromStdString(token));
    }

    for (const QLocale &locale : fuzz::locales()) {
        QLocale::setDefault(locale);
        const std::optional<double> got = leadingNumber(text);
        const auto where = [&] {
            return locale.name() + QStringLiteral(": \"") + text + QStringLiteral("\" → ")
                + (got ? fuzz::show(*got) : QStringLiteral("(none)"))
                + QStringLiteral(", expected ")
                + (overflows ? QStringLiteral("(none)") : fuzz::show(expected));
        };
        if (got.has_value() == overflows)
            fuzz::fail("leadingNumber fails only beyond the double range", where());
        if (!got)
            continue;
        if (exact && (*got != expected || std::signbit(*got) != std::signbit(expected)))
            fuzz::fail("leadingNumber gives the nearest double", where());
        if (!exact && !(std::fabs(*got) < std::numeric_limits<double>::min()))
            fuzz::fail("an underflowing number gives a value below the normal range", where());
        const std::optional<LeadingNumber> read = readLeadingNumber(text);
        if (!read || read->found != !leading.token.empty() || read->end != leading.end
            || std::memcmp(&read->value, &*got, sizeof *got) != 0)
            fuzz::fail("readLeadingNumber tells whether and where a number was read",
                       where()
                           + (read ? QStringLiteral(", found %1, end %2, expected %3, end %4")
                                         .arg(read->found)
                                         .arg(read->end)
                                         .arg(!leading.token.empty())
                                         .arg(leading.end)
                                   : QStringLiteral(", no reading")));
    }
    return 0;
}
