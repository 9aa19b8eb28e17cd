// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "bearing_model.h"

const DesignCode *findDesignCode(int code)
{
    for (const DesignCode &row : designCodes) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

const SoilClass *findSoilClass(int soilClass)
{
    for (const SoilClass &row : soilClasses) {
        if (row.soilClass == soilClass)
            return &row;
    }
    return nullptr;
}

const SoilCoefficients *findSoilCoefficients(int code, int soilClass)
{
    const SoilClass *row = findSoilClass(soilClass);
    if (!findDesignCode(code) || !row)
        return nullptr;
    // Codes 1 and 2 sit at positions 0 and 1; the check above keeps other codes from indexing
    // outside the array.
    return &row->byCode[static_cast<std::size_t>(code - 1)];
}

BearingInputs defaultInputs()
{
    return {.etaB = noSoilClass.etaB,
            .etaD = noSoilClass.etaD,
            .gamma = plainDecimal(startingTexts.gamma),
            .gamma0 = plainDecimal(startingTexts.gamma0),
            .b = plainDecimal(startingTexts.b),
            .d = plainDecimal(startingTexts.d),
            .d0 = designCodes.front().d0,
            .fk = plainDecimal(startingTexts.fk)};
}

double startingDesignValue()
{
    BearingInputs inputs = defaultInputs();
    // The width 2.0 becomes 3, so the width term is 0. The depth term is 20·1.0·(1.5 − 0.5) = 20,
    // and with fk 120 the result is 140.
    inputs.b = limitedWidth(inputs.b);
    return designValue(inputs);
}

// A NaN fails both comparisons and comes back unchanged.
double limitedWidth(double b)
{
    if (b < 3)
        return 3;
    if (b > 6)
        return 6;
    return b;
}

// Nothing is limited here: a b below 3 or a d below d0 gives a term that lowers f when its
// coefficient and unit weight are positive.
CorrectionTerms correctionTerms(const BearingInputs &inputs)
{
    const double t1 = inputs.d - inputs.d0;
    const double t2 = inputs.gamma0 * inputs.etaD;
    const double t3 = t1 * t2;
    const double t4 = inputs.gamma * inputs.etaB;
    const double t5 = inputs.b - 3;
    const double t6 = t4 * t5;
    return {.width = t6, .depth = t3};
}

double designValue(const BearingInputs &inputs)
{
    const CorrectionTerms terms = correctionTerms(inputs);
    // Floating-point sums depend on their order, so regrouping these additions could change the
    // last digits of f.
    const double t7 = terms.width + inputs.fk;
    return terms.depth + t7;
}
