// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// limitedWidth and designValue on any finite inputs (the form stores only finite
// numbers: toNumber's and the tables'):
// - the limited width lies within 3..6 m, and a width already there is kept;
// - for inputs of an ordinary size (every magnitude up to 1E+100) f is finite;
//   beyond that f may leave the double range, and the form shows a text instead;
// - f is fk + ηb·γ·(b − 3) + ηd·γ0·(d − d0) with the limited width: within the
//   rounding of its eight operations of the same sum worked out in extended
//   precision (each rounding at most half an ulp of a partial result, which is
//   no larger than the sum of the terms' magnitudes).
// A ninth byte, when there is one, names a code (0 to 3) and a soil class (-3
// to 12), and the tables are looked up:
// - a code has a row exactly when it is 1 or 2, a class exactly when it is 1
//   to 9, and their coefficients exactly when both have, each the row of that
//   number;
// - ηb, ηd and d0 then come from those rows; for a code or class that names
//   none they stay as fuzzed.
#include "bearing_model.h"
#include "fuzz_support.h"

#include <cmath>
#include <limits>

namespace {

QString describe(const BearingInputs &in)
{
    return QStringLiteral("etaB %1 etaD %2 gamma %3 gamma0 %4 b %5 d %6 d0 %7 fk %8")
        .arg(fuzz::show(in.etaB), fuzz::show(in.etaD), fuzz::show(in.gamma), fuzz::show(in.gamma0),
             fuzz::show(in.b), fuzz::show(in.d), fuzz::show(in.d0), fuzz::show(in.fk));
}

// The coefficients of the class under the code, checked against the tables'
// rows of those numbers.
const SoilCoefficients *lookedUp(int code, int soilClass)
{
    const DesignCode *codeRow = findDesignCode(code);
    const SoilClass *classRow = findSoilClass(soilClass);
    const SoilCoefficients *coefficients = findSoilCoefficients(code, soilClass);
    const QString which = QStringLiteral("code %1 class %2").arg(code).arg(soilClass);
    const bool knownCode = code == 1 || code == 2;
    const bool knownClass = soilClass >= 1 && soilClass <= 9;
    if (knownCode ? !codeRow || codeRow->code != code : codeRow != nullptr)
        fuzz::fail("a code has its row exactly when it is 1 or 2", which);
    if (knownClass ? !classRow || classRow->soilClass != soilClass : classRow != nullptr)
        fuzz::fail("a class has its row exactly when it is 1 to 9", which);
    const SoilCoefficients *expected
        = knownCode && knownClass ? &classRow->byCode[std::size_t(code - 1)] : nullptr;
    if (coefficients != expected)
        fuzz::fail("a class has coefficients under a code exactly when both have rows", which);
    return coefficients;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    BearingInputs in;
    for (double *field : {&in.etaB, &in.etaD, &in.gamma, &in.gamma0, &in.b, &in.d, &in.d0, &in.fk})
        *field = fuzz::takeDouble(data, size);
    if (size > 0) {
        const std::uint8_t pick = fuzz::takeByte(data, size);
        const int code = pick % 4;
        const int soilClass = pick / 4 % 16 - 3;
        if (const SoilCoefficients *row = lookedUp(code, soilClass)) {
            in.etaB = row->etaB;
            in.etaD = row->etaD;
            in.d0 = findDesignCode(code)->d0;
        }
    }
    for (double v : {in.etaB, in.etaD, in.gamma, in.gamma0, in.b, in.d, in.d0, in.fk}) {
        if (!std::isfinite(v))
            return 0;
    }

    const BearingInputs before = in;
    in.b = limitedWidth(in.b);
    const double f = designValue(in);
    const auto where = [&] { return describe(before) + QStringLiteral(" → f ") + fuzz::show(f); };

    if (!(in.b >= 3 && in.b <= 6))
        fuzz::fail("the limited width lies within 3..6 m", where());
    if (before.b >= 3 && before.b <= 6 && in.b != before.b)
        fuzz::fail("a width within 3..6 m is kept", where());

    bool ordinary = true;
    for (double v : {before.etaB, before.etaD, before.gamma, before.gamma0, before.b, before.d,
                     before.d0, before.fk})
        ordinary = ordinary && std::fabs(v) <= 1e100;
    if (ordinary && !std::isfinite(f))
        fuzz::fail("inputs of an ordinary size give a finite f", where());

    if (!std::isfinite(f))
        return 0;
    using Wide = long double;
    const Wide width = Wide(in.etaB) * Wide(in.gamma) * (Wide(in.b) - 3);
    const Wide depth = Wide(in.etaD) * Wide(in.gamma0) * (Wide(in.d) - Wide(in.d0));
    const Wide exact = Wide(in.fk) + width + depth;
    const Wide magnitude = std::fabs(Wide(in.fk))
        + std::fabs(Wide(in.etaB) * Wide(in.gamma)) * (std::fabs(Wide(in.b)) + 3)
        + std::fabs(Wide(in.etaD) * Wide(in.gamma0))
            * (std::fabs(Wide(in.d)) + std::fabs(Wide(in.d0)));
    // Eight roundings, each at most half an ulp of a value below the magnitude;
    // a subnormal coefficient product (γ·ηb, γ0·ηd) is off by up to the
    // smallest subnormal, which its lever arm then multiplies.
    const Wide levers
        = 1 + std::fabs(Wide(in.b)) + 3 + std::fabs(Wide(in.d)) + std::fabs(Wide(in.d0));
    const Wide bound = 8 * Wide(std::numeric_limits<double>::epsilon()) * magnitude
        + 4 * Wide(std::numeric_limits<double>::denorm_min()) * levers;
    if (std::isfinite(double(magnitude)) && std::fabs(Wide(f) - exact) > bound)
        fuzz::fail("f is fk + ηb·γ·(b − 3) + ηd·γ0·(d − d0)",
                   where()
                       + QStringLiteral(", extended precision %1").arg(double(exact), 0, 'g', 17));
    return 0;
}
