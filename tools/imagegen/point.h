// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// A point on a drawing plane, in the units of whoever draws on it: pixels of
// the flower picture, grid units of an icon design.
#pragma once

namespace imagegen {

struct Point {
    double x;
    double y;
};

} // namespace imagegen
