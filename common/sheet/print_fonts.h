// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The fonts a calculation sheet is printed in, chosen so that a PDF of it is
// searched and copied as written.
//
// Qt's PDF engine writes each font's map from glyphs back to characters by
// asking the font, for every code point from 0 up, which glyph it takes, and
// keeping the first code point found for each glyph; a glyph the text shaping
// substituted (not in the font's character map) gets none. So where a font
// shares one glyph between a Kangxi radical (U+2F12 ⼒) and the ideograph
// (U+529B 力), as Noto Sans CJK SC does, the PDF reads back the radical, and
// where the shaping takes a localised form of the apostrophe, the prime reads
// back as nothing.
//
// The sheet is therefore printed in copies of its fonts made for printing and
// registered with the application for its life: each copy has the glyphs,
// outlines and metrics of its font, a character map with one code point per
// glyph (the ideograph before the radical or the compatibility character) and
// no glyph substitutions, so every glyph printed is one of the map's and maps
// back to the character that was written. Nothing is written to disk.
//
// Latin letters, digits, Greek and the symbols of the formulas print in a
// Latin font (DejaVu Sans, Arial or Liberation Sans, the first the machine
// has), so that the middle dot, the primes, the superscripts and the square
// root keep their Latin forms and widths; the Chinese prints in the CJK font
// the desktop takes for it, as do the Chinese quotation marks and the ellipsis.
// Where no such Latin font is found, the CJK font serves for both.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QStringList>

#include <utility>
#include <vector>

class QRawFont;

// A font's character map: each code point with its glyph, in the order of the
// code points.
using CharacterMap = std::vector<std::pair<char32_t, quint16>>;

// The Unicode character map of a font's 'cmap' table (its format 12 or format 4
// subtable); empty when it has none, or a broken one.
CharacterMap readCharacterMap(const QByteArray &cmapTable);

// The map with one code point per glyph. Of the code points that share a
// glyph, one of `wanted` comes first, then one that is neither a radical, a
// stroke nor a compatibility ideograph (力 U+529B before ⼒ U+2F12), then the
// lowest.
CharacterMap onePerGlyph(const CharacterMap &map, const QSet<char32_t> &wanted = {});

// A copy of the font for printing under the family name given: its tables with
// the character map `map` and no glyph substitutions, named anew. Empty when
// the font's outlines cannot be read.
QByteArray printingCopy(const QRawFont &font, const CharacterMap &map, const QString &family);

// The families of the print font of a sheet of these characters, the Latin
// copy first and the CJK copy after it. The copies are made on the first call
// (with a QGuiApplication) and kept; a font's copy is made again only for a
// sheet that prints a character the copy leaves out for another that shares
// its glyph.
QStringList sheetPrintFamilies(const QString &characters);
