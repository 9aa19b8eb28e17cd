// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The calculation sheet of Kelvane: the sheet of one successful Run, with the
// grades and their constants, the section as typed and as converted, the
// boxes its section kind left aside that hold a text, the cracked section's
// neutral-axis equation and moment of inertia with the numbers put in, each
// stress with its formula against its allowable, and the verdict. The values
// it derives carry the digits a checker needs to redo each stress from them.
#pragma once

#include "calculation_sheet.h"
#include "run_input.h"

// The sheet of a Run made at ranAt. When the window's inputs now differ from
// those the Run read, the sheet says so at its head.
CalculationSheet kelvaneSheet(const CheckedRun &run, const QDateTime &ranAt,
                              const ScreenInputs &now);
