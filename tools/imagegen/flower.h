// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The flower picture, the decorative strip of found: a float RGB canvas
// painted with supersampled shapes (petals, leaves, stems, soft circles),
// washed out, then reduced to 256 colours by splitting the colour boxes of
// largest error, with error diffusion.
#pragma once

#include "encoders.h"

namespace imagegen {

// The picture drawn and written as an 8-bit BMP of 531 x 325 pixels.
Bytes makeFlowerBmp();

} // namespace imagegen
