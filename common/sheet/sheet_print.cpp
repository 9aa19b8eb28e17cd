// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "sheet_print.h"

#include "print_fonts.h"

#include <QGlyphRun>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The type, in points.
constexpr qreal titlePoints = 16;
constexpr qreal headingPoints = 11;
constexpr qreal bodyPoints = 10;
constexpr qreal marginPoints = 8; // the running head and the foot

// The narrowest a text that is kept on one line is drawn (Qt's font stretch).
constexpr int narrowest = 70;

struct Fonts {
    QFont title;
    QFont heading;
    QFont body;
    QFont bold;
    QFont margin;
};

QFont printFont(const QStringList &families, qreal points, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A text laid out for the page, its first line's top at 0.
struct Text {
    std::shared_ptr<QTextLayout> layout;
    qreal width = 0; // of its widest line
    qreal height = 0;
    qreal ascent = 0; // of its first line
    // Its pieces in one font each, in the order of the text.
    std::vector<std::pair<int, int>> pieces; // from, length

    // Piece by piece, each glyph at its own baseline: the preview replays a
    // text item drawn whole at the ascent of its first font, which would put
    // the Chinese of a line below its Latin. In the order of the text, which
    // is the order a PDF's text is read and copied in.
    void draw(QPainter &painter, QPointF at) const
    {
        for (const auto &[from, length] : pieces) {
            for (const QGlyphRun &run : layout->glyphRuns(from, length))
                painter.drawGlyphRun(at, run);
        }
    }

    // With its first line's baseline at `baseline`.
    void drawOnBaseline(QPainter &painter, qreal x, qreal baseline) const
    {
        draw(painter, QPointF(x, baseline - ascent));
    }
};

class Typesetter
{
public:
    explicit Typesetter(QPaintDevice *device)
        : device_(device)
    {
    }

    qreal mm(qreal millimetres) const { return millimetres * device_->logicalDpiY() / 25.4; }

    // Within `width`: wrapped where `wrap`, else kept on one line and, where
    // it is wider, narrowed to fit (down to `narrowest`, then wrapped after
    // all).
    Text set(const QString &text, const QFont &font, qreal width, bool wrap,
             Qt::Alignment alignment = Qt::AlignLeft) const
    {
        if (!wrap) {
            Text whole = setLines(text, font, width, false, alignment);
            if (whole.width <= width)
                return whole;
            QFont narrowed = font;
            narrowed.setStretch(std::max(narrowest, int(std::floor(100 * width / whole.width))));
            if (Text fitted = setLines(text, narrowed, width, false, alignment);
                fitted.width <= width)
                return fitted;
        }
        return setLines(text, font, width, true, alignment);
    }

    // On one line, as wide as it is.
    Text set(const QString &text, const QFont &font) const
    {
        return setLines(text, font, 1e9, false, Qt::AlignLeft);
    }

private:
    Text setLines(const QString &text, const QFont &font, qreal width, bool wrap,
                  Qt::Alignment alignment) const
    {
        Text laid;
        laid.layout = std::make_shared<QTextLayout>(text, font, device_);
        QTextOption option(alignment);
        option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        laid.layout->setTextOption(option);
        laid.layout->beginLayout();
        for (QTextLine line = laid.layout->createLine(); line.isValid();
             line = laid.layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, laid.height));
            laid.ascent = laid.height == 0 ? line.ascent() : laid.ascent;
            laid.height += line.height();
            laid.width = std::max(laid.width, line.naturalTextWidth());
        }
        laid.layout->endLayout();
        // The pieces: each line's characters, parted where their font changes.
        for (int l = 0; l < laid.layout->lineCount(); ++l) {
            const QTextLine line = laid.layout->lineAt(l);
            QRawFont font;
            for (int i = line.textStart(); i < line.textStart() + line.textLength(); ++i) {
                const QList<QGlyphRun> runs = laid.layout->glyphRuns(i, 1);
                const QRawFont next = runs.isEmpty() ? font : runs.first().rawFont();
                if (laid.pieces.empty() || i == line.textStart() || !(next == font))
                    laid.pieces.emplace_back(i, 0);
                ++laid.pieces.back().second;
                font = next;
            }
        }
        return laid;
    }

    QPaintDevice *device_;
};

// A piece of a page's body that a page break never splits, with what comes
// before it: a space, dropped at the top of a page; and whether it stays on
// the page of what follows it (a heading).
struct Block {
    qreal height = 0;
    qreal spaceBefore = 0;
    bool keepWithNext = false;
    std::function<void(QPainter &, qreal top)> paint;
};

struct Placed {
    const Block *block;
    qreal top;
};

using Page = std::vector<Placed>;

// The blocks on pages of the body's height.
std::vector<Page> paginate(const std::vector<Block> &blocks, qreal pageHeight)
{
    std::vector<Page> pages(1);
    qreal y = 0;
    for (size_t i = 0; i < blocks.size();) {
        // The block and those it keeps with: on the next page when they do
        // not fit on this one.
        size_t end = i + 1;
        qreal height = blocks[i].height;
        while (blocks[end - 1].keepWithNext && end < blocks.size()) {
            height += blocks[end].spaceBefore + blocks[end].height;
            ++end;
        }
        if (!pages.back().empty() && y + blocks[i].spaceBefore + height > pageHeight) {
            pages.emplace_back();
            y = 0;
        }
        // Taller than a page together (never on these sheets): one by one.
        for (; i < end; ++i) {
            const qreal space = pages.back().empty() ? 0 : blocks[i].spaceBefore;
            if (!pages.back().empty() && y + space + blocks[i].height > pageHeight) {
                pages.emplace_back();
                y = 0;
            }
            const qreal top = pages.back().empty() ? 0 : y + space;
            pages.back().push_back({&blocks[i], top});
            y = top + blocks[i].height;
        }
    }
    return pages;
}

QPen rulePen(const Typesetter &type, qreal millimetres)
{
    return QPen(Qt::black, type.mm(millimetres), Qt::SolidLine, Qt::FlatCap);
}

// The whole sheet laid out on its pages.
class PrintedSheet
{
public:
    PrintedSheet(const CalculationSheet &sheet, QPaintDevice *device)
        : sheet_(sheet)
        , type_(device)
        , width_(device->width())
        , height_(device->height())
    {
        const QStringList families = sheetPrintFamilies(characters());
        fonts_ = {printFont(families, titlePoints, true), printFont(families, headingPoints, true),
                  printFont(families, bodyPoints, false), printFont(families, bodyPoints, true),
                  printFont(families, marginPoints, false)};
        addMargins();
        bodyTop_ = headHeight_ + type_.mm(4);
        addHead();
        addSections();
        pages_ = paginate(blocks_, height_ - footHeight_ - type_.mm(4) - bodyTop_);
    }

    int pageCount() const { return int(pages_.size()); }

    void paintPage(QPainter &painter, int page) const
    {
        paintMargins(painter, page);
        for (const Placed &placed : pages_[size_t(page)])
            placed.block->paint(painter, bodyTop_ + placed.top);
    }

private:
    // Every character the pages print, for the print fonts.
    QString characters() const
    {
        QString all = sheet_.title + sheetProgramLine(sheet_) + sheetBuildLine()
            + sheetTimeLine(sheet_) + sheet_.notice + QString::fromUtf8("（续）第页共0123456789");
        for (const QList<TitleField> &row : titleBlockRows(sheet_.titleBlock)) {
            for (const TitleField &field : row)
                all += field.label + field.text;
        }
        for (qsizetype i = 0; i < sheet_.sections.size(); ++i) {
            all += sheetHeading(i, sheet_.sections.at(i).heading);
            for (const SheetRow &row : sheet_.sections.at(i).rows)
                all += row.item + row.value + row.remark;
        }
        return all;
    }

    // The title, the title block, the program's lines and the notice: kept
    // together on the first page.
    void addHead()
    {
        const Text title = type_.set(sheet_.title, fonts_.title, width_, true, Qt::AlignHCenter);
        blocks_.push_back({title.height, 0, true, [title](QPainter &painter, qreal top) {
                               title.draw(painter, QPointF(0, top));
                           }});
        addTitleBlock();

        std::vector<Text> lines{type_.set(sheetProgramLine(sheet_), fonts_.body, width_, true),
                                type_.set(sheetBuildLine(), fonts_.body, width_, true),
                                type_.set(sheetTimeLine(sheet_), fonts_.body, width_, true)};
        if (!sheet_.notice.isEmpty())
            lines.push_back(type_.set(sheet_.notice, fonts_.bold, width_, true));
        qreal height = 0;
        for (const Text &line : lines)
            height += line.height;
        blocks_.push_back({height, type_.mm(4), false, [lines](QPainter &painter, qreal top) {
                               for (const Text &line : lines) {
                                   line.draw(painter, QPointF(0, top));
                                   top += line.height;
                               }
                           }});
    }

    // The title block: each label, then the text typed on a line, or the line
    // alone to write on; the dates in a column of their own.
    void addTitleBlock()
    {
        struct Field {
            Text label;
            QString typed;
            Text text;
            qreal x = 0; // where its label begins
            qreal line = 0; // where its line begins
            qreal end = 0; // and ends
        };
        std::vector<std::vector<Field>> rows;
        qreal labelWidth = 0;
        qreal lineHeight = 0;
        qreal nameWidth = type_.mm(50);
        for (const QList<TitleField> &row : titleBlockRows(sheet_.titleBlock)) {
            std::vector<Field> fields;
            for (const TitleField &field : row) {
                fields.push_back({type_.set(field.label, fonts_.body), field.text, {}});
                lineHeight = std::max(lineHeight, fields.back().label.height);
            }
            labelWidth = std::max(labelWidth, fields.front().label.width);
            if (fields.size() > 1) {
                nameWidth = std::max(
                    nameWidth, type_.set(fields.front().typed, fonts_.body).width + type_.mm(4));
            }
            rows.push_back(std::move(fields));
        }
        const qreal gap = type_.mm(8);
        nameWidth = std::min(nameWidth, width_ - labelWidth - 2 * gap - type_.mm(40));
        for (std::vector<Field> &row : rows) {
            Field &first = row.front();
            first.line = labelWidth + type_.mm(1);
            first.end = row.size() == 1 ? width_ : first.line + nameWidth;
            if (row.size() > 1) {
                Field &date = row.back();
                date.x = first.end + gap;
                date.line = date.x + date.label.width + type_.mm(1);
                date.end = width_;
            }
            // A text longer than its line narrowed to fit it.
            for (Field &field : row)
                field.text = type_.set(field.typed, fonts_.body,
                                       field.end - field.line - type_.mm(2), false);
        }
        const qreal rowHeight = lineHeight + type_.mm(2.5);
        const Typesetter type = type_;
        blocks_.push_back(
            {rowHeight * qreal(rows.size()), type_.mm(6), true,
             [rows, rowHeight, type](QPainter &painter, qreal top) {
                 painter.save();
                 painter.setPen(rulePen(type, 0.2));
                 for (const std::vector<Field> &row : rows) {
                     const qreal lineY = top + rowHeight - type.mm(1);
                     for (const Field &field : row) {
                         const qreal baseline
                             = lineY - type.mm(0.8) - (field.label.height - field.label.ascent);
                         field.label.drawOnBaseline(painter, field.x, baseline);
                         field.text.drawOnBaseline(painter, field.line + type.mm(1), baseline);
                         painter.drawLine(QPointF(field.line, lineY), QPointF(field.end, lineY));
                     }
                     top += rowHeight;
                 }
                 painter.restore();
             }});
    }

    void addSections()
    {
        const qreal pad = type_.mm(1.5);
        qreal itemWidth = 0;
        for (const SheetSection &section : sheet_.sections) {
            for (const SheetRow &row : section.rows)
                itemWidth = std::max(itemWidth, type_.set(row.item, fonts_.body).width);
        }
        itemWidth = std::clamp(itemWidth + 2 * pad, 0.2 * width_, 0.36 * width_);

        for (qsizetype s = 0; s < sheet_.sections.size(); ++s) {
            const SheetSection &section = sheet_.sections.at(s);
            const Text heading
                = type_.set(sheetHeading(s, section.heading), fonts_.heading, width_, true);
            blocks_.push_back(
                {heading.height, type_.mm(5), true, [heading](QPainter &painter, qreal top) {
                     heading.draw(painter, QPointF(0, top));
                 }});
            // The values that have a remark in one column, as wide as the
            // widest of them, the remarks in the rest.
            qreal valueWidth = 0;
            for (const SheetRow &row : section.rows) {
                if (!row.remark.isEmpty())
                    valueWidth = std::max(valueWidth, type_.set(row.value, fonts_.body).width);
            }
            valueWidth
                = std::clamp(valueWidth + 2 * pad, 0.2 * width_, width_ - itemWidth - 0.2 * width_);
            for (qsizetype r = 0; r < section.rows.size();) {
                qsizetype end = r + 1;
                while (end < section.rows.size() && section.rows.at(end).keepWithPrevious)
                    ++end;
                addRows(section.rows.mid(r, end - r), itemWidth, valueWidth, r == 0);
                r = end;
            }
        }
    }

    // Rows that belong together, as a block of table rows: the item, the value
    // (across the remark's column too when there is none) and the remark.
    void addRows(const QList<SheetRow> &rows, qreal itemWidth, qreal valueWidth, bool first)
    {
        const qreal pad = type_.mm(1.5);
        const qreal vpad = type_.mm(0.8);
        struct Cell {
            qreal x;
            qreal width;
            Text text;
            qreal top = 0; // of its text, below the row's top
        };
        struct Row {
            qreal height;
            std::vector<Cell> cells;
        };
        std::vector<Row> laid;
        qreal height = 0;
        for (const SheetRow &row : rows) {
            const auto cell = [&](qreal x, qreal width, const QString &text, bool wrap) {
                return Cell{x, width, type_.set(text, fonts_.body, width - 2 * pad, wrap)};
            };
            // A value that fits a formula line is never broken.
            const bool keepWhole = displayWidth(row.value) <= formulaLineWidth;
            Row r{0, {cell(0, itemWidth, row.item, true)}};
            if (row.remark.isEmpty()) {
                r.cells.push_back(cell(itemWidth, width_ - itemWidth, row.value, !keepWhole));
            } else {
                r.cells.push_back(cell(itemWidth, valueWidth, row.value, !keepWhole));
                r.cells.push_back(cell(itemWidth + valueWidth, width_ - itemWidth - valueWidth,
                                       row.remark, true));
            }
            // The first lines of the cells on one baseline.
            qreal baseline = 0;
            for (const Cell &c : r.cells)
                baseline = std::max(baseline, c.text.ascent);
            for (Cell &c : r.cells) {
                c.top = vpad + baseline - c.text.ascent;
                r.height = std::max(r.height, c.top + c.text.height + vpad);
            }
            height += r.height;
            laid.push_back(std::move(r));
        }
        const Typesetter type = type_;
        blocks_.push_back(
            {height, first ? type_.mm(2) : 0, false,
             [laid, pad, type](QPainter &painter, qreal top) {
                 painter.save();
                 painter.setPen(rulePen(type, 0.2));
                 for (const Row &row : laid) {
                     for (const Cell &cell : row.cells) {
                         painter.drawRect(QRectF(cell.x, top, cell.width, row.height));
                         cell.text.draw(painter, QPointF(cell.x + pad, top + cell.top));
                     }
                     top += row.height;
                 }
                 painter.restore();
             }});
    }

    // The running head: the title at the left, the project and the part at
    // the right (each its text or a blank line), on a line of their own where
    // they do not fit beside the title.
    void addMargins()
    {
        head_.title = type_.set(sheet_.title, fonts_.margin);
        head_.continued = type_.set(sheet_.title + QString::fromUtf8("（续）"), fonts_.margin);
        const QList<QList<TitleField>> rows = titleBlockRows(sheet_.titleBlock);
        qreal x = width_;
        for (const TitleField *field : {&rows.at(2).at(0), &rows.at(0).at(0)}) {
            // Each at most half the line, narrowed to fit it.
            const Text label = type_.set(field->label, fonts_.margin);
            HeadField f{label,
                        type_.set(field->text, fonts_.margin,
                                  (width_ - type_.mm(4)) / 2 - label.width, false),
                        0, field->text.isEmpty() ? type_.mm(25) : 0};
            x -= (f.blank > 0 ? f.blank : f.text.width) + f.label.width;
            f.x = x;
            x -= type_.mm(4);
            head_.fields.insert(head_.fields.begin(), std::move(f));
        }
        qreal line = head_.continued.height;
        head_.baseline = head_.continued.ascent;
        for (const HeadField &field : head_.fields) {
            head_.baseline = std::max({head_.baseline, field.label.ascent, field.text.ascent});
            line = std::max({line, field.label.height, field.text.height});
        }
        head_.fieldsTop = x + type_.mm(4) < head_.continued.width + type_.mm(6) ? line : 0;
        headHeight_ = head_.fieldsTop + line + type_.mm(1.5);
        footHeight_ = line + type_.mm(1.5);
    }

    // The running head and the foot of a page.
    void paintMargins(QPainter &painter, int page) const
    {
        painter.save();
        (page == 0 ? head_.title : head_.continued).drawOnBaseline(painter, 0, head_.baseline);
        painter.setPen(rulePen(type_, 0.15));
        for (const HeadField &field : head_.fields) {
            const qreal baseline = head_.fieldsTop + head_.baseline;
            field.label.drawOnBaseline(painter, field.x, baseline);
            const qreal x = field.x + field.label.width;
            if (field.blank > 0) {
                const qreal y = baseline + type_.mm(0.6);
                painter.drawLine(QPointF(x, y), QPointF(x + field.blank, y));
            } else {
                field.text.drawOnBaseline(painter, x, baseline);
            }
        }
        painter.setPen(rulePen(type_, 0.3));
        painter.drawLine(QPointF(0, headHeight_), QPointF(width_, headHeight_));

        const qreal footTop = height_ - footHeight_;
        painter.drawLine(QPointF(0, footTop), QPointF(width_, footTop));
        type_.set(sheetProgramLine(sheet_), fonts_.margin)
            .draw(painter, QPointF(0, footTop + type_.mm(1.5)));
        const Text number = type_.set(
            QString::fromUtf8("第 %1 页 共 %2 页").arg(page + 1).arg(pageCount()), fonts_.margin);
        number.draw(painter, QPointF(width_ - number.width, footTop + type_.mm(1.5)));
        painter.restore();
    }

    struct HeadField {
        Text label;
        Text text;
        qreal x; // where its label begins
        qreal blank; // the blank line's length, 0 where there is a text
    };
    struct Head {
        Text title;
        Text continued; // the title and "（续）"
        std::vector<HeadField> fields;
        qreal baseline = 0; // below the top of its line
        qreal fieldsTop = 0;
    };

    const CalculationSheet &sheet_;
    Typesetter type_;
    qreal width_;
    qreal height_;
    Fonts fonts_;
    Head head_;
    qreal headHeight_ = 0;
    qreal footHeight_ = 0;
    qreal bodyTop_ = 0;
    std::vector<Block> blocks_;
    std::vector<Page> pages_;
};

} // namespace

void setSheetPageLayout(QPrinter *printer)
{
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(25, 10, 15, 10), QPageLayout::Millimeter));
}

void printSheet(const CalculationSheet &sheet, QPrinter *printer)
{
    QPainter painter(printer);
    if (!painter.isActive())
        return;
    const PrintedSheet printed(sheet, printer);
    // The pages the user chose, or all.
    const int count = printed.pageCount();
    const int first = printer->fromPage() > 0 ? printer->fromPage() : 1;
    const int last = printer->toPage() > 0 ? std::min(printer->toPage(), count) : count;
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer->newPage();
        printed.paintPage(painter, page - 1);
    }
}
