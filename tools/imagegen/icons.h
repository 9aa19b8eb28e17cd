// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The icons of both programs: found's spread footing in layered soil and
// Kelvane's T-beam section beside its stress diagram. Each icon is a list of
// layers (rectangles, polygons, circles) on a design grid with a 16-colour
// palette. The grid is sampled once per pixel for the 16 and 32 pixel images
// (crisp pixel art, the ICO images and the small PNGs) and with 6x6 or 4x4
// samples per pixel for the large PNGs, so every size is drawn from the
// shapes, never scaled from pixels.
#pragma once

#include "encoders.h"

#include <string>
#include <vector>

namespace imagegen {

// One file of an icon set: its name in the output folder and its bytes.
struct IconFile {
    std::string name;
    Bytes bytes;
};

// The window icon NAME.ico and the menu icons NAME-N.png (N = 16 ... 256) of
// found, then of Kelvane (NAME kelvane).
std::vector<IconFile> drawIconSets();

} // namespace imagegen
