// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The baseline window of the benchmark: a plain Qt 6 window with the same number
// and kinds of controls as a program's window, in the same places, with the same
// captions and texts, taken from the program's own window description, but built
// from stock widgets only: no form layer, no focus rules, no list entries, no
// images, no icon, no translation. Each control's objectName is its name.
#pragma once

#include "window_description.h"

#include <QWidget>

#include <span>
#include <vector>

void buildPlainWindow(QWidget &window, const WindowSettings &settings,
                      const std::vector<ControlSpec> &controls);

// The specs of a window description's rows.
template<class Controls>
std::vector<ControlSpec> specsOf(std::span<const ControlRow<Controls>> rows)
{
    std::vector<ControlSpec> specs;
    for (const ControlRow<Controls> &row : rows)
        specs.push_back(row.spec);
    return specs;
}
