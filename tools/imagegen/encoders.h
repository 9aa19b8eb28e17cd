// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The file formats the images ship in: 8-bit BMP (the flower picture) and ICO
// with 4-bit images and a transparency mask (the window icons), written byte
// by byte, and RGBA PNG (the menu icons), its image data and checksums by
// zlib; with the pixel and palette types they take. They know nothing of what
// is drawn.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace imagegen {

using Bytes = std::vector<std::uint8_t>;

struct Rgb8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

constexpr Rgb8 hexColour(std::uint32_t v)
{
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>((v >> 8) & 0xffU),
            static_cast<std::uint8_t>(v & 0xffU)};
}

using Palette256 = std::array<Rgb8, 256>;
using Palette16 = std::array<Rgb8, 16>;

constexpr int kClear = -1; // an icon pixel that shows what lies behind the icon

struct IconImage {
    int size = 0;
    std::vector<int> indices; // palette index per pixel, top row first, or kClear
};

// An 8-bit BMP, bottom-up rows padded to four bytes, followed by `tailPadding`
// zero bytes that belong to the pixel array.
Bytes encodeBmp8(int width, int height, const Palette256 &palette,
                 const std::vector<std::uint8_t> &indices, std::uint32_t tailPadding);

// An ICO of the images in the given order: each a 4-bit bitmap in the
// palette's 16 colours, its kClear pixels made transparent by the mask.
Bytes encodeIco(const std::vector<IconImage> &images, const Palette16 &palette);

// A square 8-bit RGBA PNG, pixels top row first, unfiltered, compressed by
// zlib at its best compression.
Bytes encodePng(int size, const std::vector<Rgba8> &pixels);

} // namespace imagegen
