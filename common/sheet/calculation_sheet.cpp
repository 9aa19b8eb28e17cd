// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "calculation_sheet.h"

#include "build_identity.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

bool isWide(char32_t c)
{
    // The wide and full-width ranges of Unicode's East Asian Width.
    static constexpr std::array<std::pair<char32_t, char32_t>, 17> wide{{
        {0x1100, 0x115F},
        {0x231A, 0x231B},
        {0x2329, 0x232A},
        {0x2E80, 0x303E},
        {0x3041, 0x33FF},
        {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF},
        {0xA960, 0xA97F},
        {0xAC00, 0xD7A3},
        {0xF900, 0xFAFF},
        {0xFE10, 0xFE19},
        {0xFE30, 0xFE6F},
        {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6},
        {0x1F300, 0x1FAFF},
        {0x20000, 0x3FFFD},
    }};
    return std::any_of(wide.begin(), wide.end(),
                       [c](const auto &range) { return c >= range.first && c <= range.second; });
}

QString numbered(int index, const QString &heading)
{
    static const QStringList numerals
        = QString::fromUtf8("一 二 三 四 五 六 七 八 九 十").split(QLatin1Char(' '));
    const QString number
        = index < numerals.size() ? numerals.at(index) : QString::number(index + 1);
    return number + QString::fromUtf8("、") + heading;
}

QString padded(const QString &text, int width)
{
    return text + QString(std::max(0, width - displayWidth(text)), QLatin1Char(' '));
}

QString timeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString programLine(const CalculationSheet &sheet)
{
    return QString::fromUtf8("程序：") + sheet.program + QString::fromUtf8("，版本 ")
        + programVersion();
}

QString buildLine()
{
    return QString::fromUtf8("构建：") + buildIdentity();
}

QString timeLine(const CalculationSheet &sheet)
{
    return QString::fromUtf8("计算时间：") + timeText(sheet.made);
}

} // namespace

QString programVersion()
{
    return QStringLiteral(PROGRAM_VERSION);
}

QString buildIdentity()
{
    return QString::fromUtf8(BUILD_IDENTITY);
}

int displayWidth(const QString &text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += isWide(c) ? 2 : 1;
    return width;
}

QString quotedInput(const QString &typed)
{
    QString quoted;
    qsizetype shown = 0;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        char32_t c = typed.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < typed.size() && typed.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(typed.at(i), typed.at(i + 1));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            c = 0xFFFD;
        }
        const bool directionControl = c == 0x200E || c == 0x200F || c == 0x061C
            || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x206F);
        if (directionControl)
            continue;
        QString piece;
        if (c == U'\n')
            piece = QStringLiteral("\\n");
        else if (c == U'\r')
            piece = QStringLiteral("\\r");
        else if (c == U'\t')
            piece = QStringLiteral("\\t");
        else if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            piece = QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        else if (c == 0x2028 || c == 0x2029)
            piece = QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        else
            piece = QString::fromUcs4(&c, 1);
        if (shown + piece.toUcs4().size() > quotedLength)
            return quoted + QString::fromUtf8("…");
        quoted += piece;
        shown += piece.toUcs4().size();
    }
    return quoted;
}

QString sheetPlainText(const CalculationSheet &sheet)
{
    // One column of items for the whole sheet; the remarks of each section line
    // up after the widest value that has one.
    int itemWidth = 0;
    for (const SheetSection &section : sheet.sections) {
        for (const SheetRow &row : section.rows)
            itemWidth = std::max(itemWidth, displayWidth(row.item));
    }
    QStringList lines{sheet.title, QString(), programLine(sheet), buildLine(), timeLine(sheet)};
    if (!sheet.notice.isEmpty())
        lines << sheet.notice;
    for (qsizetype i = 0; i < sheet.sections.size(); ++i) {
        const SheetSection &section = sheet.sections.at(i);
        int valueWidth = 0;
        for (const SheetRow &row : section.rows) {
            if (!row.remark.isEmpty())
                valueWidth = std::max(valueWidth, displayWidth(row.value));
        }
        lines << QString() << numbered(int(i), section.heading);
        for (const SheetRow &row : section.rows) {
            QString line = QStringLiteral("  ") + padded(row.item, itemWidth + 2);
            line += row.remark.isEmpty() ? row.value
                                         : padded(row.value, valueWidth + 2) + row.remark;
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            lines << line;
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString sheetHtml(const CalculationSheet &sheet)
{
    const auto escaped = [](const QString &text) { return text.toHtmlEscaped(); };
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"/><title>")
        + escaped(sheet.title) + QStringLiteral("</title></head><body>\n<h1>")
        + escaped(sheet.title) + QStringLiteral("</h1>\n<p>") + escaped(programLine(sheet))
        + QStringLiteral("<br/>") + escaped(buildLine()) + QStringLiteral("<br/>")
        + escaped(timeLine(sheet)) + QStringLiteral("</p>\n");
    if (!sheet.notice.isEmpty())
        html += QStringLiteral("<p><b>") + escaped(sheet.notice) + QStringLiteral("</b></p>\n");
    for (qsizetype i = 0; i < sheet.sections.size(); ++i) {
        const SheetSection &section = sheet.sections.at(i);
        // Every heading the same distance below what stands before it.
        html += QStringLiteral("<h2 style=\"margin-top:16px; margin-bottom:6px\">")
            + escaped(numbered(int(i), section.heading))
            + QStringLiteral("</h2>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                             "width=\"100%\">\n");
        // The same columns in every table: item, value, remark. A value without
        // a remark (a formula line, mostly) takes the remark's room too. A
        // value that fits a line of that room (every formula line is kept so
        // short) is never broken across lines; a longer one, prose or a typed
        // text, wraps.
        for (const SheetRow &row : section.rows) {
            const QString value = displayWidth(row.value) <= formulaLineWidth
                ? QStringLiteral(" style=\"white-space:nowrap\">") + escaped(row.value)
                : QStringLiteral(">") + escaped(row.value);
            html += QStringLiteral("<tr><td width=\"30%\">") + escaped(row.item)
                + (row.remark.isEmpty()
                       ? QStringLiteral("</td><td colspan=\"2\" width=\"70%\"") + value
                       : QStringLiteral("</td><td width=\"35%\"") + value
                           + QStringLiteral("</td><td>") + escaped(row.remark))
                + QStringLiteral("</td></tr>\n");
        }
        html += QStringLiteral("</table>\n");
    }
    return html + QStringLiteral("</body></html>\n");
}
