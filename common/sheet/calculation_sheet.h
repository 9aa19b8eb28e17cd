// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// A calculation sheet (计算书): what a program's figure rests on, written out as
// an engineer puts it into the calculation book that goes with a design: a
// title, the program with its version and the time, then numbered sections of
// rows, each an item, its value and a remark. Two forms of it: plain text, in
// columns aligned by display width, and HTML, a table a word processor keeps.
// Qt Core only.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

struct SheetRow {
    QString item;
    QString value;
    QString remark;
};

struct SheetSection {
    QString heading; // numbered when the sheet is written: 一、二、…
    QList<SheetRow> rows;
};

struct CalculationSheet {
    QString title;
    QString program; // the window's caption and the program's name
    QDateTime made;
    QList<SheetSection> sections;
    // Said at the head, under the time, when there is something the reader
    // must know first (the sheet no longer matches the window); empty mostly.
    QString notice;
};

// The widest line, in display columns, that a sheet's formula may take: the
// room a printed value has, which keeps it whole on its line.
inline constexpr int formulaLineWidth = 72;

// The version of the programs, the project's.
QString programVersion();

// What build the program is: the commit of its sources and that commit's date,
// and whether the tree it was built from held changes beyond it; the head of
// every sheet says it, and so does the verification record of the same build.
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
