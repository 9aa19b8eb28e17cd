// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The printed calculation sheet, laid out here page by page: every page has a
// running head (the sheet's title, "（续）" after it from the second page on,
// the project's name and the part calculated) and a foot (the program with its
// version, "第 x 页 共 y 页"); the first opens with the title, the title block
// and the program's lines; then the sections, each a heading over a table of
// its rows. A page break never splits a row, nor a group of rows that belong
// together (a formula and its second line, a stress and its comparison with
// its allowable), nor comes after a heading; each row is as tall as its text.
// The text is set in the print fonts (print_fonts.h), so that a PDF reads back
// as printed.
#pragma once

#include "calculation_sheet.h"

class QPrinter;

// A4, with a wider margin on the left for binding.
void setSheetPageLayout(QPrinter *printer);

// Prints the sheet on the printer (the preview's, a printer's, a PDF file),
// within the page range the user chose.
void printSheet(const CalculationSheet &sheet, QPrinter *printer);
