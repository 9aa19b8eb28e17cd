// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// imagegen: draws every image the two programs ship and writes them in their
// file formats, with the standard library and zlib.
//
//   imagegen OUTDIR
//
// writes flower.bmp (the decorative strip of found), found.ico and
// kelvane.ico (the window icons) and found-N.png / kelvane-N.png (the desktop
// menu icons, N = 16 ... 256). manifest.txt lists them and where each is
// committed; images_up_to_date fails when the two lists disagree.
//
// The files follow the order an image travels:
//   deterministic.h  arithmetic that gives the same bits on every machine, so
//                    that the committed files can be compared byte for byte
//                    with a fresh run;
//   encoders.h       the file formats: BMP, ICO and PNG;
//   flower.h         the flower picture;
//   icons.h          the icons of both programs;
//   main.cpp         writes them into OUTDIR.

#include "flower.h"
#include "icons.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

namespace {

bool writeFile(const std::filesystem::path &path, const imagegen::Bytes &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "imagegen: cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: imagegen OUTDIR\n";
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::cerr << "imagegen: cannot create " << dir.string() << ": " << error.message() << '\n';
        return 1;
    }
    bool ok = writeFile(dir / "flower.bmp", imagegen::makeFlowerBmp());
    for (const imagegen::IconFile &file : imagegen::drawIconSets()) {
        ok = writeFile(dir / file.name, file.bytes) && ok;
    }
    return ok ? 0 : 1;
}
