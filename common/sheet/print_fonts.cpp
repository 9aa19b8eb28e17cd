// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "print_fonts.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// Big-endian reads that fail past the end of the data.
std::optional<quint32> read(const QByteArray &data, qsizetype at, int bytes)
{
    if (at < 0 || at > data.size() - bytes)
        return std::nullopt;
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | quint8(data.at(at + i));
    return value;
}

std::optional<quint32> read16(const QByteArray &data, qsizetype at)
{
    return read(data, at, 2);
}

std::optional<quint32> read32(const QByteArray &data, qsizetype at)
{
    return read(data, at, 4);
}

void put16(QByteArray &data, quint32 value)
{
    data.append(char(value >> 8)).append(char(value));
}

void put32(QByteArray &data, quint32 value)
{
    put16(data, value >> 16);
    put16(data, value & 0xFFFF);
}

void set32(QByteArray &data, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = char(value >> (24 - 8 * i));
}

constexpr quint32 tag(const char *name)
{
    return quint32(quint8(name[0])) << 24 | quint32(quint8(name[1])) << 16
        | quint32(quint8(name[2])) << 8 | quint32(quint8(name[3]));
}

constexpr char32_t lastCodePoint = 0x10FFFF;

std::optional<CharacterMap> readFormat12(const QByteArray &table, qsizetype at)
{
    const std::optional<quint32> groups = read32(table, at + 12);
    if (!groups || *groups > quint32(table.size()) / 12)
        return std::nullopt;
    CharacterMap map;
    for (quint32 i = 0; i < *groups; ++i) {
        const qsizetype group = at + 16 + qsizetype(i) * 12;
        const std::optional<quint32> first = read32(table, group);
        const std::optional<quint32> last = read32(table, group + 4);
        const std::optional<quint32> glyph = read32(table, group + 8);
        if (!first || !last || !glyph || *first > *last || *last > lastCodePoint
            || *glyph + (*last - *first) > 0xFFFF)
            return std::nullopt;
        for (quint32 c = *first; c <= *last; ++c) {
            if (const quint32 g = *glyph + (c - *first); g != 0)
                map.emplace_back(char32_t(c), quint16(g));
        }
    }
    return map;
}

std::optional<CharacterMap> readFormat4(const QByteArray &table, qsizetype at)
{
    const std::optional<quint32> doubled = read16(table, at + 6);
    if (!doubled)
        return std::nullopt;
    const qsizetype segments = *doubled / 2;
    const qsizetype ends = at + 14;
    const qsizetype starts = ends + 2 * segments + 2;
    const qsizetype deltas = starts + 2 * segments;
    const qsizetype rangeOffsets = deltas + 2 * segments;
    CharacterMap map;
    for (qsizetype i = 0; i < segments; ++i) {
        const std::optional<quint32> last = read16(table, ends + 2 * i);
        const std::optional<quint32> first = read16(table, starts + 2 * i);
        const std::optional<quint32> delta = read16(table, deltas + 2 * i);
        const std::optional<quint32> rangeOffset = read16(table, rangeOffsets + 2 * i);
        if (!last || !first || !delta || !rangeOffset)
            return std::nullopt;
        for (quint32 c = *first; c <= *last && c != 0xFFFF; ++c) {
            quint32 g = 0;
            if (*rangeOffset == 0) {
                g = (c + *delta) & 0xFFFF;
            } else {
                const std::optional<quint32> listed
                    = read16(table, rangeOffsets + 2 * i + *rangeOffset + 2 * (c - *first));
                if (!listed)
                    return std::nullopt;
                g = *listed == 0 ? 0 : (*listed + *delta) & 0xFFFF;
            }
            if (g != 0)
                map.emplace_back(char32_t(c), quint16(g));
        }
    }
    return map;
}

// A map in the order of its code points, each once.
CharacterMap ordered(CharacterMap map)
{
    std::stable_sort(map.begin(), map.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    map.erase(std::unique(map.begin(), map.end(),
                          [](const auto &a, const auto &b) { return a.first == b.first; }),
              map.end());
    return map;
}

// Before another code point of its glyph: not a radical (the Kangxi radicals
// and the CJK radicals supplement), a stroke or a compatibility ideograph.
bool preferred(char32_t c)
{
    const bool radical = c >= 0x2E80 && c <= 0x2FDF;
    const bool stroke = c >= 0x31C0 && c <= 0x31EF;
    const bool compatibility = (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x2F800 && c <= 0x2FA1F);
    return !radical && !stroke && !compatibility;
}

// The 'cmap' table of a map: a format 4 subtable of its Basic Multilingual
// Plane where that fits the format's 64 KB (Windows looks for it), and a
// format 12 subtable of the whole map.
QByteArray writeCharacterMap(const CharacterMap &map)
{
    // Runs of consecutive code points, each written with a glyph delta where
    // its glyphs are consecutive too, else with the list of its glyphs.
    struct Run {
        size_t first; // the index of its first entry in the map
        size_t count;
        bool listed;
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < map.size() && map[i].first < 0xFFFF; ++i) {
        if (!runs.empty() && map[i - 1].first + 1 == map[i].first) {
            runs.back().listed |= map[i - 1].second + 1 != map[i].second;
            ++runs.back().count;
        } else {
            runs.push_back({i, 1, false});
        }
    }
    qsizetype listedGlyphs = 0;
    for (const Run &run : runs)
        listedGlyphs += run.listed ? qsizetype(run.count) : 0;
    const qsizetype segments = qsizetype(runs.size()) + 1;
    const qsizetype format4Length = 16 + 8 * segments + 2 * listedGlyphs;

    QByteArray format4;
    if (format4Length <= 0xFFFF) {
        int selector = 0;
        while ((qsizetype(2) << selector) <= segments)
            ++selector;
        put16(format4, 4);
        put16(format4, quint32(format4Length));
        put16(format4, 0);
        put16(format4, quint32(2 * segments));
        put16(format4, quint32(2) << selector);
        put16(format4, quint32(selector));
        put16(format4, quint32(2 * segments - (qsizetype(2) << selector)));
        for (const Run &run : runs)
            put16(format4, map[run.first + run.count - 1].first);
        put16(format4, 0xFFFF);
        put16(format4, 0);
        for (const Run &run : runs)
            put16(format4, map[run.first].first);
        put16(format4, 0xFFFF);
        for (const Run &run : runs)
            put16(format4,
                  run.listed ? 0 : (map[run.first].second - map[run.first].first) & 0xFFFF);
        put16(format4, 1);
        // A listed run's offset counts from its own entry to its glyphs.
        qsizetype listedBefore = 0;
        for (qsizetype i = 0; i < qsizetype(runs.size()); ++i) {
            const Run &run = runs[size_t(i)];
            put16(format4, run.listed ? quint32(2 * (segments - i) + 2 * listedBefore) : 0);
            listedBefore += run.listed ? qsizetype(run.count) : 0;
        }
        put16(format4, 0);
        for (const Run &run : runs) {
            for (size_t i = run.first; run.listed && i < run.first + run.count; ++i)
                put16(format4, map[i].second);
        }
    }

    QByteArray groups;
    quint32 count = 0;
    for (size_t i = 0; i < map.size();) {
        size_t last = i;
        while (last + 1 < map.size() && map[last + 1].first == map[last].first + 1
               && map[last + 1].second == map[last].second + 1)
            ++last;
        put32(groups, map[i].first);
        put32(groups, map[last].first);
        put32(groups, map[i].second);
        ++count;
        i = last + 1;
    }
    QByteArray format12;
    put16(format12, 12);
    put16(format12, 0);
    put32(format12, quint32(16 + groups.size()));
    put32(format12, 0);
    put32(format12, count);
    format12 += groups;

    const quint32 subtables = format4.isEmpty() ? 1 : 2;
    QByteArray table;
    put16(table, 0);
    put16(table, subtables);
    const quint32 first = 4 + 8 * subtables;
    if (!format4.isEmpty()) {
        put16(table, 3);
        put16(table, 1);
        put32(table, first);
    }
    put16(table, 3);
    put16(table, 10);
    put32(table, first + quint32(format4.size()));
    return table + format4 + format12;
}

// A 'name' table that names the copy: its family, style, unique, full and
// PostScript names, for Windows in English.
QByteArray writeNames(const QString &family, const QString &style)
{
    QString postscript;
    for (const QChar c : family + QLatin1Char('-') + style) {
        if (c.unicode() < 0x80 && (c.isLetterOrNumber() || c == QLatin1Char('-')))
            postscript += c;
    }
    const std::array<std::pair<quint32, QString>, 5> names{{
        {1, family},
        {2, style},
        {3, family + QLatin1Char(' ') + style},
        {4, family + QLatin1Char(' ') + style},
        {6, postscript},
    }};
    QByteArray records;
    QByteArray strings;
    for (const auto &[id, text] : names) {
        QByteArray encoded;
        for (const QChar c : text)
            put16(encoded, c.unicode());
        put16(records, 3);
        put16(records, 1);
        put16(records, 0x409);
        put16(records, id);
        put16(records, quint32(encoded.size()));
        put16(records, quint32(strings.size()));
        strings += encoded;
    }
    QByteArray table;
    put16(table, 0);
    put16(table, quint32(names.size()));
    put16(table, quint32(6 + records.size()));
    return table + records + strings;
}

// The sum of a table's big-endian 32-bit words, its end padded with zeros.
quint32 checksum(const char *data, qsizetype size)
{
    quint32 sum = 0;
    const qsizetype whole = size / 4 * 4;
    for (qsizetype at = 0; at < whole; at += 4)
        sum += qFromBigEndian<quint32>(data + at);
    quint32 rest = 0;
    for (qsizetype at = whole; at < whole + 4; ++at)
        rest = (rest << 8) | (at < size ? quint8(data[at]) : 0u);
    return whole < size ? sum + rest : sum;
}

// An sfnt font of the tables, each tag's bytes.
QByteArray writeFont(quint32 version, const std::map<quint32, QByteArray> &tables)
{
    const quint32 count = quint32(tables.size());
    int selector = 0;
    while ((quint32(2) << selector) <= count)
        ++selector;
    qsizetype size = 12 + 16 * qsizetype(count);
    for (const auto &entry : tables)
        size += (entry.second.size() + 3) / 4 * 4;
    QByteArray font;
    font.reserve(size);
    put32(font, version);
    put16(font, count);
    put16(font, quint32(16) << selector);
    put16(font, quint32(selector));
    put16(font, count * 16 - (quint32(16) << selector));
    qsizetype at = 12 + 16 * qsizetype(count);
    qsizetype headAt = -1;
    for (const auto &[name, data] : tables) {
        headAt = name == tag("head") ? at : headAt;
        put32(font, name);
        put32(font, checksum(data.constData(), data.size()));
        put32(font, quint32(at));
        put32(font, quint32(data.size()));
        at += (data.size() + 3) / 4 * 4;
    }
    for (const auto &entry : tables) {
        font += entry.second;
        font.append(QByteArray((4 - entry.second.size() % 4) % 4, '\0'));
    }
    if (headAt >= 0)
        set32(font, headAt + 8, 0xB1B0AFBA - checksum(font.constData(), font.size()));
    return font;
}

// The raw font Qt lays the sample out in, in that font; none where that is no
// font file, as where there are no fonts at all (Qt's offscreen platform on
// Windows draws boxes).
QRawFont rawFontOf(const QFont &font, const QString &sample)
{
    QTextLayout layout(sample, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty() || runs.first().rawFont().fontTable("head").isEmpty())
        return QRawFont();
    return runs.first().rawFont();
}

bool sameFace(const QRawFont &a, const QRawFont &b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    return a.familyName() == b.familyName() && a.styleName() == b.styleName();
}

// A face of a font the sheet prints in, and its copy.
struct PrintFace {
    QRawFont original;
    QString family; // the copy's
    CharacterMap map; // the original's, less what is left to the next font
    std::vector<char32_t> keeper; // the code point kept of each glyph, by default
    bool regular = false; // the family's regular face, or its bold one
    QSet<char32_t> overrides; // what the registered copy keeps instead
    int id = -1; // the registered copy's
    bool failed = false; // no copy can be made of it
};

// Makes and registers the face's copy that keeps the overrides.
void registerCopy(PrintFace &face, const QSet<char32_t> &overrides)
{
    if (face.id >= 0)
        QFontDatabase::removeApplicationFont(face.id);
    face.overrides = overrides;
    const QByteArray copy
        = printingCopy(face.original, onePerGlyph(face.map, overrides), face.family);
    face.id = copy.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(copy);
    if (face.id >= 0 && !QFontDatabase::applicationFontFamilies(face.id).contains(face.family)) {
        QFontDatabase::removeApplicationFont(face.id);
        face.id = -1;
    }
    face.failed = face.id < 0;
}

// The Chinese quotation marks, the dash and the ellipsis, left to the CJK font
// where it has them.
constexpr std::array<char32_t, 6> chinesePunctuation{0x2014, 0x2018, 0x2019,
                                                     0x201C, 0x201D, 0x2026};

// The faces: the Latin font's regular and bold, and those of the CJK font the
// desktop takes for Chinese in it, when that is another.
std::vector<PrintFace> printFaces()
{
    const QStringList installed = QFontDatabase::families();
    QFont latin = QGuiApplication::font();
    for (const char *name : {"DejaVu Sans", "Arial", "Liberation Sans"}) {
        if (installed.contains(QLatin1String(name))) {
            latin = QFont(QLatin1String(name));
            break;
        }
    }
    QFont bold = latin;
    bold.setBold(true);
    const QString latinSample = QStringLiteral("Ab0");
    const QString chineseSample = QString::fromUtf8("计算书");
    std::vector<std::pair<QRawFont, QRawFont>> fonts{
        {rawFontOf(latin, latinSample), rawFontOf(bold, latinSample)}};
    const QRawFont chinese = rawFontOf(latin, chineseSample);
    const bool ownChinese = chinese.isValid() && !sameFace(chinese, fonts.front().first);
    if (ownChinese)
        fonts.emplace_back(chinese, rawFontOf(bold, chineseSample));

    std::vector<PrintFace> faces;
    for (size_t i = 0; i < fonts.size(); ++i) {
        const QString family = QStringLiteral("Sheet Print Font %1").arg(i + 1);
        for (const bool regular : {true, false}) {
            const QRawFont &font = regular ? fonts[i].first : fonts[i].second;
            if (!font.isValid() || (!regular && sameFace(font, fonts[i].first)))
                continue;
            PrintFace face;
            face.original = font;
            face.family = family;
            face.map = readCharacterMap(font.fontTable("cmap"));
            face.regular = regular;
            if (i == 0 && ownChinese) {
                std::erase_if(face.map, [&chinese](const auto &entry) {
                    return std::find(chinesePunctuation.begin(), chinesePunctuation.end(),
                                     entry.first)
                        != chinesePunctuation.end()
                        && chinese.supportsCharacter(entry.first);
                });
            }
            face.keeper.assign(0x10000, 0);
            for (const auto &[c, g] : onePerGlyph(face.map))
                face.keeper[g] = c;
            faces.push_back(std::move(face));
        }
    }
    return faces;
}

} // namespace

CharacterMap readCharacterMap(const QByteArray &cmapTable)
{
    const std::optional<quint32> count = read16(cmapTable, 2);
    if (!count)
        return {};
    // Which subtable: the first of a Unicode encoding in format 12, else in 4.
    std::optional<qsizetype> format4;
    for (quint32 i = 0; i < *count; ++i) {
        const std::optional<quint32> platform = read16(cmapTable, 4 + 8 * qsizetype(i));
        const std::optional<quint32> encoding = read16(cmapTable, 6 + 8 * qsizetype(i));
        const std::optional<quint32> offset = read32(cmapTable, 8 + 8 * qsizetype(i));
        if (!platform || !encoding || !offset)
            return {};
        if (*platform != 0 && !(*platform == 3 && (*encoding == 1 || *encoding == 10)))
            continue;
        const std::optional<quint32> format = read16(cmapTable, *offset);
        if (format == 12) {
            if (std::optional<CharacterMap> map = readFormat12(cmapTable, *offset))
                return ordered(std::move(*map));
        } else if (format == 4 && !format4) {
            format4 = *offset;
        }
    }
    if (format4) {
        if (std::optional<CharacterMap> map = readFormat4(cmapTable, *format4))
            return ordered(std::move(*map));
    }
    return {};
}

CharacterMap onePerGlyph(const CharacterMap &map, const QSet<char32_t> &wanted)
{
    const auto rank = [&wanted](char32_t c) {
        return wanted.contains(c) ? 0 : preferred(c) ? 1 : 2;
    };
    // The first of the best rank, in the order of the code points.
    std::vector<char32_t> kept(0x10000, 0);
    std::vector<bool> seen(0x10000, false);
    for (const auto &[c, g] : map) {
        if (!seen[g] || rank(c) < rank(kept[g]))
            kept[g] = c;
        seen[g] = true;
    }
    CharacterMap result;
    for (const auto &entry : map) {
        if (kept[entry.second] == entry.first)
            result.push_back(entry);
    }
    return result;
}

QByteArray printingCopy(const QRawFont &font, const CharacterMap &map, const QString &family)
{
    // The outlines, the metrics and the hinting; the positioning (kerning)
    // too, which moves glyphs but never replaces one. Not the substitutions
    // (GSUB), nor bitmaps, vertical metrics or colour.
    static constexpr std::array<const char *, 15> kept{"head", "hhea", "hmtx", "maxp", "OS/2",
                                                       "post", "glyf", "loca", "CFF ", "cvt ",
                                                       "fpgm", "prep", "gasp", "GDEF", "GPOS"};
    std::map<quint32, QByteArray> tables;
    for (const char *name : kept) {
        if (QByteArray data = font.fontTable(name); !data.isEmpty())
            tables[tag(name)] = std::move(data);
    }
    const bool outlines = tables.count(tag("glyf")) && tables.count(tag("loca"));
    const bool cff = tables.count(tag("CFF "));
    if ((!outlines && !cff) || !tables.count(tag("head")) || tables[tag("head")].size() < 54
        || !tables.count(tag("hhea")) || !tables.count(tag("hmtx")) || !tables.count(tag("maxp"))
        || map.empty())
        return {};
    tables[tag("cmap")] = writeCharacterMap(map);
    const bool bold = font.weight() >= QFont::DemiBold;
    const bool italic = font.style() != QFont::StyleNormal;
    const QString style = bold && italic ? QStringLiteral("Bold Italic")
        : bold                           ? QStringLiteral("Bold")
        : italic                         ? QStringLiteral("Italic")
                                         : QStringLiteral("Regular");
    tables[tag("name")] = writeNames(family, style);
    // Summed anew once the font is whole.
    set32(tables[tag("head")], 8, 0);
    return writeFont(outlines ? 0x00010000 : tag("OTTO"), tables);
}

QStringList sheetPrintFamilies(const QString &characters)
{
    static std::vector<PrintFace> faces = printFaces();
    QSet<char32_t> wanted;
    for (const char32_t c : characters.toUcs4())
        wanted.insert(c);
    QStringList families;
    for (PrintFace &face : faces) {
        QSet<char32_t> overrides;
        for (const char32_t c : std::as_const(wanted)) {
            const auto at = std::lower_bound(
                face.map.begin(), face.map.end(), c,
                [](const auto &entry, char32_t code) { return entry.first < code; });
            if (at != face.map.end() && at->first == c && face.keeper[at->second] != c)
                overrides.insert(c);
        }
        if (!face.failed && (face.id < 0 || overrides != face.overrides))
            registerCopy(face, overrides);
        if (face.regular)
            families << (face.id >= 0 ? face.family : face.original.familyName());
    }
    return families;
}
