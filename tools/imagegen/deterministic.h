// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Arithmetic that gives the same bits on every machine, so that the committed
// images can be compared byte for byte with a fresh run of the generator.
//
// Only + - * / and sqrt are used on doubles (IEEE 754 rounds them exactly the
// same everywhere); sine and cosine are computed here rather than taken from
// the C library, whose last bits differ between versions. Integer hashing
// stands in for a random generator, and the lattice noise is built from it.
#pragma once

namespace imagegen {

inline constexpr double kPi = 3.14159265358979323846;

double detSin(double x);
double detCos(double x);

double clamp01(double v);

// 0 below edge0, 1 above edge1, and a smooth cubic step between.
double smoothstep(double edge0, double edge1, double x);

// A value in [0, 1) fixed by the three integers.
double hashUnit(int a, int b, int salt);

// Smooth lattice noise in [0, 1): hashed corners blended with smoothstep.
double valueNoise(double x, double y, int salt);

} // namespace imagegen
