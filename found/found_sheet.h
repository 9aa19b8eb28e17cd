// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The calculation sheet of found: the design code, the soil class, the inputs
// as entered and as computed, the formula with the numbers put in, and f.
#pragma once

#include "bearing_model.h"
#include "calculation_sheet.h"

#include <QString>

// What the sheet is made from: the stored inputs, from which f is computed,
// the selected code and class (0 for none), and the texts of the boxes the
// inputs came from, as accepted.
struct FoundSheetInputs {
    BearingInputs stored;
    int code = 0;
    int soilClass = 0;
    QString widthText; // dwidth
    QString depthText; // depth
    QString fkText; // fk
};

CalculationSheet foundSheet(const FoundSheetInputs &inputs, const QDateTime &made);
