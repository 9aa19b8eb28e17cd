// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Whole-number powers correctly rounded: the exact power rounded once to the
// nearest double (ties to even), the same bits on every platform. The C
// library's pow differs between platforms in its last bits (and glibc's is not
// always correctly rounded either), and the flooring of the stresses to
// thousandths can show them. Plain C++, no Qt.
#pragma once

// x², a single product, correctly rounded by IEEE arithmetic itself.
double squared(double x);

// x³, computed exactly in integer arithmetic on x's significand and rounded
// once: also where the result is subnormal. Infinite beyond the double range,
// as an overflowing product is; ±0, infinities and nan as x·x·x gives them.
double cubed(double x);
