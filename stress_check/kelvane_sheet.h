// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The calculation sheet of Kelvane: the sheet of one successful Run, with the
// grades and their constants, the section as typed and as converted, the
// cracked section's neutral axis and moment of inertia, each stress with its
// formula against its allowable, and the verdict.
#pragma once

#include "calculation_sheet.h"
#include "run_input.h"

CalculationSheet kelvaneSheet(const CheckedRun &run, const QDateTime &made);
