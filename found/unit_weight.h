// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The rule of the two unit-weight boxes of found, γ (bound 0) and γ0 (bound
// 10), apart from the form so that it can be checked on any text.
#pragma once

#include <QString>

#include <optional>

// The value the box stores for its text, or none when the rule rejects it: the
// text must be a number (isNumericText), and both its leading number and its
// value must lie at or above the bound. A leading number beyond the double
// range lies below any bound.
std::optional<double> acceptedUnitWeight(const QString &text, double bound);
