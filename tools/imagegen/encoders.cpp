// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "encoders.h"

#include <zlib.h>

#include <cstddef>
#include <stdexcept>

namespace imagegen {

namespace {

// Integers in the byte order of the formats: little-endian in BMP and ICO,
// big-endian in PNG.
void putLe16(Bytes &out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xffU));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xffU));
}

void putLe32(Bytes &out, std::uint32_t v)
{
    putLe16(out, v & 0xffffU);
    putLe16(out, v >> 16);
}

void putBe32(Bytes &out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>((v >> 16) & 0xffU));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xffU));
    out.push_back(static_cast<std::uint8_t>(v & 0xffU));
}

// The height is written as positive, which in BMP means rows stored bottom first, so both callers
// write their rows from the last to the first. One resolution serves both axes.
void putBitmapInfoHeader(Bytes &out, int width, int height, int bitCount, std::uint32_t imageSize,
                         std::uint32_t pixelsPerMetre, std::uint32_t coloursUsed)
{
    putLe32(out, 40);
    putLe32(out, static_cast<std::uint32_t>(width));
    putLe32(out, static_cast<std::uint32_t>(height));
    putLe16(out, 1);
    putLe16(out, static_cast<std::uint32_t>(bitCount));
    putLe32(out, 0); // no compression
    putLe32(out, imageSize);
    putLe32(out, pixelsPerMetre);
    putLe32(out, pixelsPerMetre);
    putLe32(out, coloursUsed);
    putLe32(out, 0);
}

// Four bytes an entry, blue first and the last one zero, which is what the 256U * 4U in
// encodeBmp8's offset counts on.
template<std::size_t N>
void putPalette(Bytes &out, const std::array<Rgb8, N> &palette)
{
    for (const Rgb8 &c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
}

} // namespace

// indices must hold width * height entries, top row first.
Bytes encodeBmp8(int width, int height, const Palette256 &palette,
                 const std::vector<std::uint8_t> &indices, std::uint32_t tailPadding)
{
    // Rounds the width up to a multiple of four: 531 + 3 = 534, and clearing the low two bits
    // leaves 532.
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) + 3U) & ~3U;
    // The padding counts as pixel data, so that the image size and the file size in the headers
    // both match the bytes written.
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(height) + tailPadding;
    const std::uint32_t offset = 14U + 40U + 256U * 4U;
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    putLe32(out, offset + imageSize);
    putLe32(out, 0);
    putLe32(out, offset);
    putBitmapInfoHeader(out, width, height, 8, imageSize, 3780, 256); // 3780 px/m = 96 dpi
    putPalette(out, palette);
    for (int y = height - 1; y >= 0; --y) {
        const auto row = indices.begin() + static_cast<std::ptrdiff_t>(y) * width;
        out.insert(out.end(), row, row + width);
        out.resize(out.size() + (stride - static_cast<std::uint32_t>(width)), 0);
    }
    out.resize(out.size() + tailPadding, 0);
    return out;
}

namespace {

// One 4-bit BMP inside an ICO: header of twice the height, palette, colour
// rows, then the 1-bit mask whose set bits make a pixel transparent.
Bytes encodeIconBitmap(const IconImage &image, const Palette16 &palette)
{
    const int n = image.size;
    // Bits per row rounded up to whole 32-bit words: 20 pixels need 80 bits, (80 + 31) / 32 = 3
    // words, 12 bytes. The mask row, at one bit a pixel, takes 4 bytes.
    const std::uint32_t colourStride = ((static_cast<std::uint32_t>(n) * 4U + 31U) / 32U) * 4U;
    const std::uint32_t maskStride = ((static_cast<std::uint32_t>(n) + 31U) / 32U) * 4U;
    const std::uint32_t imageSize = (colourStride + maskStride) * static_cast<std::uint32_t>(n);
    Bytes out;
    putBitmapInfoHeader(out, n, 2 * n, 4, imageSize, 0, 16);
    putPalette(out, palette);
    for (int y = n - 1; y >= 0; --y) {
        Bytes row(colourStride, 0);
        for (int x = 0; x < n; ++x) {
            const int index = image.indices[static_cast<std::size_t>(y * n + x)];
            // kClear is -1, whose low byte 0xff would fill both halves of the shared byte and
            // spoil the neighbouring pixel, so it is stored as 0. Other indices must lie in 0 to
            // 15 for the same reason.
            const auto nibble = static_cast<std::uint8_t>(index == kClear ? 0 : index);
            // Two pixels share a byte, the left one in the high half: x = 4 and x = 5 both go to
            // byte 2.
            row[static_cast<std::size_t>(x / 2)]
                |= static_cast<std::uint8_t>(x % 2 == 0 ? nibble << 4 : nibble);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = n - 1; y >= 0; --y) {
        Bytes row(maskStride, 0);
        for (int x = 0; x < n; ++x) {
            if (image.indices[static_cast<std::size_t>(y * n + x)] == kClear) {
                // The leftmost pixel is the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80U >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

Bytes encodeIco(const std::vector<IconImage> &images, const Palette16 &palette)
{
    // Encoded before anything is written, because the directory in front needs each bitmap's
    // length and offset.
    std::vector<Bytes> bitmaps;
    for (const IconImage &image : images) {
        bitmaps.push_back(encodeIconBitmap(image, palette));
    }
    Bytes out;
    putLe16(out, 0);
    putLe16(out, 1); // icon resource
    putLe16(out, static_cast<std::uint32_t>(images.size()));
    // The first bitmap starts after the 6-byte header and 16 bytes per directory entry: three
    // images give 54.
    std::uint32_t offset = 6U + 16U * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // One byte holds the size, so 256 becomes 0, which the ICO format reads as 256.
        out.push_back(static_cast<std::uint8_t>(images[i].size));
        out.push_back(static_cast<std::uint8_t>(images[i].size));
        out.push_back(16); // colours
        out.push_back(0);
        putLe16(out, 1); // planes
        putLe16(out, 4); // bits per pixel
        putLe32(out, static_cast<std::uint32_t>(bitmaps[i].size()));
        putLe32(out, offset);
        offset += static_cast<std::uint32_t>(bitmaps[i].size());
    }
    for (const Bytes &bitmap : bitmaps) {
        out.insert(out.end(), bitmap.begin(), bitmap.end());
    }
    return out;
}

namespace {

// The length counts the data alone, while the checksum covers type and data, hence the joined
// copy. The string's closing zero is left out by type + 4.
void putPngChunk(Bytes &out, const char (&type)[5], const Bytes &data)
{
    putBe32(out, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBe32(out,
            static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// The zlib stream of the image data, compressed as tightly as zlib can: its
// output is the same on every run, so that the committed files can be
// compared with a fresh one.
Bytes zlibCompressed(const Bytes &raw)
{
    // compressBound gives the worst case for the buffer; compress2 then sets length to the bytes
    // really used, and the resize below cuts off the rest.
    uLongf length = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(length);
    if (compress2(out.data(), &length, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION)
        != Z_OK) {
        throw std::runtime_error("zlib cannot compress the image");
    }
    out.resize(length);
    return out;
}

} // namespace

Bytes encodePng(int size, const std::vector<Rgba8> &pixels)
{
    Bytes header;
    putBe32(header, static_cast<std::uint32_t>(size));
    putBe32(header, static_cast<std::uint32_t>(size));
    header.push_back(8); // bits per channel
    header.push_back(6); // RGBA
    header.push_back(0);
    header.push_back(0);
    header.push_back(0);
    Bytes raw;
    for (int y = 0; y < size; ++y) {
        // Each row is one filter byte and 4 * size channel bytes, so a 16-pixel image makes 16 *
        // 65 = 1040 raw bytes.
        raw.push_back(0); // no filter
        for (int x = 0; x < size; ++x) {
            const Rgba8 &p = pixels[static_cast<std::size_t>(y * size + x)];
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
        }
    }
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    putPngChunk(out, "IHDR", header);
    putPngChunk(out, "IDAT", zlibCompressed(raw));
    putPngChunk(out, "IEND", {});
    return out;
}

} // namespace imagegen
