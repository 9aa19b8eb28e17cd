// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The powers of the section computation: the exact power rounded once. The
// rounding is checked against an independent exact computation of the error
// (Dekker's error-free products, no fused multiply-add), on rows that pin the
// edges and on many random arguments.
#include "cube_rounding.h"
#include "exact.h"
#include "exact_power.h"

#include <QRandomGenerator>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

class ExactPowerTest : public QObject
{
    Q_OBJECT

private slots:
    void cubes_data();
    void cubes();
    void randomCubesAreCorrectlyRounded_data();
    void randomCubesAreCorrectlyRounded();
};

void ExactPowerTest::cubes_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("cube");

    QTest::newRow("whole number") << 3.0 << 27.0;
    QTest::newRow("negative") << -2.0 << -8.0;
    QTest::newRow("power of two") << 0.5 << 0.125;
    QTest::newRow("+0 stays +0") << 0.0 << 0.0;
    QTest::newRow("-0 stays -0") << -0.0 << -0.0;
    QTest::newRow("infinity") << double(INFINITY) << double(INFINITY);
    QTest::newRow("minus infinity") << -double(INFINITY) << -double(INFINITY);
    // 0.1 is 0x1.999999999999ap-4; its exact cube lies nearest to this double.
    QTest::newRow("a tenth") << 0.1 << 0x1.0624dd2f1a9fdp-10;
    QTest::newRow("beyond the double range") << 6e102 << double(INFINITY);
    QTest::newRow("below minus the double range") << -6e102 << -double(INFINITY);
    // The largest x whose cube is finite, and the next double (values worked
    // out with exact rational arithmetic).
    QTest::newRow("the largest finite cube") << 5.643803094122361e+102 << 0x1.ffffffffffffcp+1023;
    QTest::newRow("the next double's cube overflows") << 5.643803094122362e+102 << double(INFINITY);
    QTest::newRow("a subnormal cube, exact") << std::ldexp(1.0, -350) << std::ldexp(1.0, -1050);
    QTest::newRow("the smallest subnormal, exact")
        << std::ldexp(1.0, -358) << std::ldexp(1.0, -1074);
    // 1.75³ · 2^-1077 = 0.67 · 2^-1074 rounds up to 2^-1074, 1.5³ · 2^-1077 =
    // 0.42 · 2^-1074 down to 0.
    QTest::newRow("a subnormal cube rounding up")
        << 1.75 * std::ldexp(1.0, -359) << std::ldexp(1.0, -1074);
    QTest::newRow("a subnormal cube rounding to 0") << 1.5 * std::ldexp(1.0, -359) << 0.0;
    QTest::newRow("a negative cube rounding to -0") << -1.5 * std::ldexp(1.0, -359) << -0.0;
    // 1.25³ · 2^-1061 = 1.953125 · 2^-1061: its bits below 2^-1074 are
    // 0.953125 · 2^13 = 7808 units of 2^-1074, nothing to round.
    QTest::newRow("a subnormal cube with many bits")
        << 1.25 * std::ldexp(1.0, -354) << 1.953125 * std::ldexp(1.0, -1062);
    // An odd 18-bit whole number has a 54-bit cube: exactly half way between two
    // doubles, it goes to the one with the even significand.
    // 262143³ = 18014192351838207 ends in ...11 in binary: up to ...208.
    QTest::newRow("a tie rounds up to even") << 262143.0 << 0x1.fffe800060000p+53;
    // 262141³ = 18013780041269221 ends in ...01: down to ...220.
    QTest::newRow("a tie rounds down to even") << 262141.0 << 0x1.fffb80035fff2p+53;
    QTest::newRow("a tie below 1 rounds up to even") << 262143.0 / 262144.0 << 0x1.fffe800060000p-1;
}

void ExactPowerTest::cubes()
{
    QFETCH(double, x);
    QFETCH(double, cube);
    COMPARE_EXACT(cubed(x), cube);
    COMPARE_EXACT(squared(x), x * x);
}

void ExactPowerTest::randomCubesAreCorrectlyRounded_data()
{
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::newRow("the section's sizes: 2^-8 to 2^4") << -8 << 4;
    QTest::newRow("any normal cube: 2^-300 to 2^300") << -300 << 300;
}

void ExactPowerTest::randomCubesAreCorrectlyRounded()
{
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QRandomGenerator random(20261221);
    std::vector<double> wrong;
    for (int i = 0; i < 200000; ++i) {
        const double significand = 1.0 + random.generateDouble();
        const int exponent = lowest + int(random.bounded(highest - lowest + 1));
        const double x = (i % 2 ? -1 : 1) * std::ldexp(significand, exponent);
        if (!isCorrectlyRoundedCube(x, cubed(x)) && wrong.size() < 5)
            wrong.push_back(x);
    }
    QVERIFY2(wrong.empty(),
             qPrintable(QStringLiteral("not correctly rounded: %1")
                            .arg(wrong.empty() ? QString() : exactText(wrong.front()))));
}

QTEST_APPLESS_MAIN(ExactPowerTest)
#include "test_exact_power.moc"
