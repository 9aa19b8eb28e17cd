// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// A calculation sheet (计算书): what a program's figure rests on, written out as
// an engineer puts it into the calculation book that goes with a design: a
// title, the title block (the project, the part calculated, and the lines on
// which the engineers who calculate, check and review it sign and date it), the
// program with its version and the time, then numbered sections of rows, each
// an item, its value and a remark. Two forms of it here: plain text, in columns
// aligned by display width, and HTML, a table a word processor keeps (and a
// page of its own for a browser to print). Qt Core only.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

struct SheetRow {
    QString item;
    QString value;
    QString remark;
    // The row belongs with the one before it (a formula's second line, a
    // stress's comparison with its allowable): no page break between them.
    bool keepWithPrevious = false;
};

struct SheetSection {
    QString heading; // numbered when the sheet is written: 一、二、…
    QList<SheetRow> rows;
};

// One signature of the title block: a name and its date, as typed.
struct SheetSignature {
    QString name;
    QString date;

    friend bool operator==(const SheetSignature &, const SheetSignature &) = default;
};

// What the user typed into "计算书信息…", as typed: each text is quoted when
// the sheet is written.
struct SheetTitleBlock {
    QString projectName; // 工程名称
    QString projectNumber; // 工程编号
    QString part; // 计算部位: the member or the foundation
    SheetSignature computedBy; // 计算
    SheetSignature checkedBy; // 校对
    SheetSignature reviewedBy; // 审核

    friend bool operator==(const SheetTitleBlock &, const SheetTitleBlock &) = default;
};

struct CalculationSheet {
    QString title;
    QString program; // the window's caption and the program's name
    QDateTime made;
    QList<SheetSection> sections;
    // Said at the head, under the time, when there is something the reader
    // must know first (the sheet no longer matches the window); empty mostly.
    QString notice;
    SheetTitleBlock titleBlock = {};
};

// A field of the title block as every form of the sheet writes it: its label
// ("工程名称："), and the text typed there, quoted; an empty text is a blank
// line to write on by hand, `blank` columns long in the plain text.
struct TitleField {
    QString label;
    QString text;
    int blank;
};

// The title block row by row: 工程名称, 工程编号 and 计算部位, then 计算, 校对
// and 审核, each with its 日期.
QList<QList<TitleField>> titleBlockRows(const SheetTitleBlock &block);

// The lines under the title block: the program with its version, the build it
// comes from (buildIdentity), the time.
QString sheetProgramLine(const CalculationSheet &sheet);
QString sheetBuildLine();
QString sheetTimeLine(const CalculationSheet &sheet);

// A section's heading as written, numbered: "一、材料".
QString sheetHeading(qsizetype index, const QString &heading);

// The widest line, in display columns, that a sheet's formula may take: the
// room a printed value has, which keeps it whole on its line.
inline constexpr int formulaLineWidth = 72;

// The version of the programs, the project's.
QString programVersion();

// What build the program is: the commit of its sources and that commit's date,
// and whether the tree it was built from held changes beyond it. The head of
// every sheet says it, under the program and its version, and so does the
// verification record of the same build.
QString buildIdentity();

// The columns a text takes in a fixed-width font: a wide or full-width
// character (a CJK character, full-width punctuation) two, any other one.
int displayWidth(const QString &text);

// A text the user typed, as a sheet quotes it: one short line whatever the box
// holds, so that nothing typed can start a line or a row of the sheet, or turn
// the reading direction of what follows. At most quotedLength characters shown,
// then "…" when there is more; a line break, a tab or another control character
// shown as its escape in ASCII, which every font has ("\n", "\r", "\t",
// "\x07"; "\u2028" and "\u2029" for the line and paragraph separators), a lone
// surrogate as U+FFFD; the controls of the writing direction (U+200E, U+200F,
// U+061C, U+202A to U+202E, U+2066 to U+206F) dropped.
inline constexpr int quotedLength = 30;
QString quotedInput(const QString &typed);

QString sheetPlainText(const CalculationSheet &sheet);
QString sheetHtml(const CalculationSheet &sheet);
// The HTML as a page of its own for a browser to print: the page's style keeps
// every row and every group of rows whole on a page and every heading with
// what follows it, and gives each page a running head and "第 x 页 共 y 页".
QString sheetPageHtml(const CalculationSheet &sheet);
