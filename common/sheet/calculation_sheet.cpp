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

QString padded(const QString &text, int width)
{
    return text + QString(std::max(0, width - displayWidth(text)), QLatin1Char(' '));
}

QString timeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The blank lines of the title block, in columns: long enough to write a
// project's name, a name or a date on by hand.
constexpr int projectBlank = 40;
constexpr int nameBlank = 16;
constexpr int dateBlank = 14;

QString blankLine(int columns)
{
    return QString(columns, QLatin1Char('_'));
}

// The title block's lines in the plain text: each field its label, then its
// text or its blank line; the dates in one column.
QStringList titleBlockLines(const SheetTitleBlock &block)
{
    QStringList lines;
    for (const QList<TitleField> &row : titleBlockRows(block)) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i) {
            const TitleField &field = row.at(i);
            const QString piece
                = field.label + (field.text.isEmpty() ? blankLine(field.blank) : field.text);
            line += i + 1 < row.size()
                ? padded(piece, displayWidth(field.label) + field.blank) + QStringLiteral("  ")
                : piece;
        }
        lines << line;
    }
    return lines;
}

// The title block in HTML: a table without borders, a label and its field a
// pair of cells, each signature's date in the third and fourth.
QString titleBlockHtml(const SheetTitleBlock &block)
{
    QString html = QStringLiteral(
        "<table class=\"title-block\" border=\"0\" cellspacing=\"0\" cellpadding=\"4\">\n");
    for (const QList<TitleField> &row : titleBlockRows(block)) {
        html += QStringLiteral("<tr>");
        for (const TitleField &field : row) {
            const QString text = field.text.isEmpty() ? blankLine(field.blank) : field.text;
            html += QStringLiteral("<td>") + field.label.toHtmlEscaped()
                + (row.size() == 1 ? QStringLiteral("</td><td colspan=\"3\">")
                                   : QStringLiteral("</td><td>"))
                + text.toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

// A text as a CSS string: quoted, with what could end the string or the style
// element written as an escape.
QString cssString(const QString &text)
{
    QString css = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c == QLatin1Char('<')
            || c == QLatin1Char('>') || c == QLatin1Char('&') || c.unicode() < 0x20)
            css += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
        else
            css += c;
    }
    return css + QLatin1Char('"');
}

// The running head's right part: the project and the part, each its text or
// a short blank line.
QString headFields(const SheetTitleBlock &block)
{
    const QList<QList<TitleField>> rows = titleBlockRows(block);
    const auto field = [](const TitleField &f) {
        return f.label + (f.text.isEmpty() ? blankLine(f.blank / 2) : f.text);
    };
    return field(rows.at(0).at(0)) + QString::fromUtf8("　") + field(rows.at(2).at(0));
}

// The style of the page a browser prints: A4 with the margins of the
// desktop's pages, the running head and the foot in the page's margins, the
// type of the desktop's pages, and no page break inside a row or a group of
// rows, or after a heading.
QString pageStyle(const CalculationSheet &sheet)
{
    const QString small = QStringLiteral("font-size: 8pt; ");
    return QStringLiteral("<style>\n@page { size: A4; margin: 22mm 15mm 20mm 25mm;\n"
                          "  @top-left { %1content: %2; }\n"
                          "  @top-right { %1content: %3; }\n"
                          "  @bottom-left { %1content: %4; }\n"
                          "  @bottom-right { %1content: \"第 \" counter(page) \" 页 共 \" "
                          "counter(pages) \" 页\"; } }\n"
                          "@page :first { @top-left { %1content: %5; } }\n"
                          "body { font-size: 10pt; }\n"
                          "h1 { font-size: 16pt; text-align: center; }\n"
                          "h2 { font-size: 11pt; }\n"
                          "table { border-collapse: collapse; font-size: inherit; }\n"
                          "td:first-child { white-space: nowrap; }\n"
                          "tbody, tr { break-inside: avoid; }\n"
                          "h1, h2 { break-after: avoid; }\n"
                          "</style>")
        .arg(small, cssString(sheet.title + QString::fromUtf8("（续）")),
             cssString(headFields(sheet.titleBlock)), cssString(sheetProgramLine(sheet)),
             cssString(sheet.title));
}

QString htmlOf(const CalculationSheet &sheet, const QString &style)
{
    const auto escaped = [](const QString &text) { return text.toHtmlEscaped(); };
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"/><title>")
        + escaped(sheet.title) + QStringLiteral("</title>") + style
        + QStringLiteral("</head><body>\n<h1>") + escaped(sheet.title) + QStringLiteral("</h1>\n")
        + titleBlockHtml(sheet.titleBlock) + QStringLiteral("<p>")
        + escaped(sheetProgramLine(sheet)) + QStringLiteral("<br/>") + escaped(sheetBuildLine())
        + QStringLiteral("<br/>") + escaped(sheetTimeLine(sheet)) + QStringLiteral("</p>\n");
    if (!sheet.notice.isEmpty())
        html += QStringLiteral("<p><b>") + escaped(sheet.notice) + QStringLiteral("</b></p>\n");
    for (qsizetype i = 0; i < sheet.sections.size(); ++i) {
        const SheetSection &section = sheet.sections.at(i);
        // Every heading the same distance below what stands before it.
        html += QStringLiteral("<h2 style=\"margin-top:16px; margin-bottom:6px\">")
            + escaped(sheetHeading(i, section.heading))
            + QStringLiteral("</h2>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                             "width=\"100%\">\n");
        // The same columns in every table: item, value, remark. A value without
        // a remark (a formula line, mostly) takes the remark's room too. A
        // value that fits a line of that room (every formula line is kept so
        // short) is never broken across lines; a longer one, prose or a typed
        // text, wraps. The rows that belong together are a group of their own.
        for (qsizetype r = 0; r < section.rows.size(); ++r) {
            const SheetRow &row = section.rows.at(r);
            if (!row.keepWithPrevious)
                html
                    += r == 0 ? QStringLiteral("<tbody>\n") : QStringLiteral("</tbody>\n<tbody>\n");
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
        html += section.rows.isEmpty() ? QStringLiteral("</table>\n")
                                       : QStringLiteral("</tbody>\n</table>\n");
    }
    return html + QStringLiteral("</body></html>\n");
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

QList<QList<TitleField>> titleBlockRows(const SheetTitleBlock &block)
{
    const auto field = [](const char *label, const QString &typed, int blank) {
        return TitleField{QString::fromUtf8(label), quotedInput(typed), blank};
    };
    const auto signature = [&field](const char *label, const SheetSignature &signed_) {
        return QList<TitleField>{field(label, signed_.name, nameBlank),
                                 field("日期：", signed_.date, dateBlank)};
    };
    return {
        {field("工程名称：", block.projectName, projectBlank)},
        {field("工程编号：", block.projectNumber, projectBlank)},
        {field("计算部位：", block.part, projectBlank)},
        signature("计算：", block.computedBy),
        signature("校对：", block.checkedBy),
        signature("审核：", block.reviewedBy),
    };
}

QString sheetProgramLine(const CalculationSheet &sheet)
{
    return QString::fromUtf8("程序：") + sheet.program + QString::fromUtf8("，版本 ")
        + programVersion();
}

QString sheetBuildLine()
{
    return QString::fromUtf8("构建：") + buildIdentity();
}

QString sheetTimeLine(const CalculationSheet &sheet)
{
    return QString::fromUtf8("计算时间：") + timeText(sheet.made);
}

QString sheetHeading(qsizetype index, const QString &heading)
{
    static const QStringList numerals
        = QString::fromUtf8("一 二 三 四 五 六 七 八 九 十").split(QLatin1Char(' '));
    const QString number
        = index < numerals.size() ? numerals.at(index) : QString::number(index + 1);
    return number + QString::fromUtf8("、") + heading;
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
    QStringList lines{sheet.title, QString()};
    lines << titleBlockLines(sheet.titleBlock) << QString() << sheetProgramLine(sheet)
          << sheetBuildLine() << sheetTimeLine(sheet);
    if (!sheet.notice.isEmpty())
        lines << sheet.notice;
    for (qsizetype i = 0; i < sheet.sections.size(); ++i) {
        const SheetSection &section = sheet.sections.at(i);
        int valueWidth = 0;
        for (const SheetRow &row : section.rows) {
            if (!row.remark.isEmpty())
                valueWidth = std::max(valueWidth, displayWidth(row.value));
        }
        lines << QString() << sheetHeading(i, section.heading);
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
    return htmlOf(sheet, {});
}

QString sheetPageHtml(const CalculationSheet &sheet)
{
    return htmlOf(sheet, pageStyle(sheet));
}
