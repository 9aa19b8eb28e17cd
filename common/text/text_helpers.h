// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Text helpers shared by both programs: reading numbers typed by the user and
// writing the figures the programs show. Qt Core only.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

// A UTF-8 text of the program's own (a caption, a message, a table's entry) as
// a QString.
QString utf8(std::string_view text);

// True when the whole text is a finite number: in the user's locale (QLocale()),
// or else in the plain form the programs' own list entries use ("1.5", "120").
// Blanks around the number are allowed; "nan", "inf" and numbers beyond the
// double range are not numbers. A number is written in ASCII, so that it reads
// as leadingNumber reads it: its blanks are ASCII blanks and its sign '+' or
// '-'; a text with an ideographic or no-break space, a minus sign U+2212 or
// full-width digits is no number.
//
// One text, one number: the programs read numbers in the user's locale and in
// the plain form that leadingNumber reads ('.' the point, no grouping), and a
// text is a number only when both mean the same by it. The locale's decimal
// separator is read as the point ("1,5" is 1.5 in de_DE); a group separator
// makes a text mean two numbers, and it is none: "10.000" and "1.500" in de_DE
// (ten thousand, fifteen hundred; plain: 10, 1.5), "1.234,5" in de_DE and
// "10,000" or "1,234.5" in zh_CN or en_US (plain: a number that stops at the
// comma).
bool isNumericText(const QString &text);

// The number of a text that isNumericText accepts, read the same way (the
// user's locale first, then the plain form). A text it does not accept gives 0.
double toNumber(const QString &text);

// The number at the start of a text, as leadingNumber reads it.
struct LeadingNumber {
    double value = 0; // 0 when the text does not begin with a number
    bool found = false; // the text begins with a number: at least one digit was read
    qsizetype end = 0; // where the number ends: the text from here on was not read
};

// Reads the number at the start of the text, independent of the locale: leading
// ASCII blanks are skipped, then an optional '+' or '-', ASCII digits with '.'
// as the decimal point, and an exponent (1e3) when a digit follows its letter;
// reading stops at the first character that cannot continue the number. A
// number below the double range reads as a zero of its sign. Empty (no value)
// only when the number lies beyond the double range.
std::optional<LeadingNumber> readLeadingNumber(const QString &text);

// Whether the text goes on after its leading number (read as readLeadingNumber
// reads it) with blanks, punctuation or symbols and then a digit: a number the
// reading cut short ("1,000", "1 000", "12,5", "0,6", "1/2", "1，000"), not one
// followed by its unit or a word ("20cm2", "0.3m", "5 cm", "100kN").
bool cutShort(const QString &text, const LeadingNumber &number);

// The value readLeadingNumber reads: 0 for a text that does not begin with a
// number, empty beyond the double range.
std::optional<double> leadingNumber(const QString &text);

// The value rounded to the given count of decimals, with the user's locale's
// decimal point, negative form and digit grouping.
QString formatFixed(double value, int decimals);

// The value's decimal text independent of the locale: a blank before zero and
// positive values, '-' before negative ones, '.' as the decimal point, no zero
// before the point below 1, no trailing zeros; at most 15 significant digits.
// A value that is no finite number gives " inf", "-inf" or " nan" (no window
// shows one: a computation that leaves the double range is a failure first).
QString formatGeneral(double value);

// The shorter forms of a figure for a box too narrow for it, longest first,
// each the same value as far as its digits go: what a box shows in place of
// the figure where the figure does not fit (the box's tool tip and accessible
// value keep the figure itself).
//
// Of formatFixed(value, decimals): the same without digit grouping
// ("100000.0"), then the exponent form with 16 down to 1 significant digits
// ("1.515007E+06"), in the user's locale's decimal point and minus sign.
QStringList shorterFixedForms(double value, int decimals);
// Of formatGeneral(value): the exponent form with 15 down to 1 significant
// digits, with formatGeneral's blank before a value that is not negative
// (" 1.515007E+06"). Only distinct forms, each shorter than the one before.
QStringList shorterGeneralForms(double value);

// A finite number as a calculation sheet writes it, in rows and formulas alike:
// rounded to `significant` digits, or with 0 the shortest text that reads back
// as the same double; '-' before negative values, '.' as the decimal point
// with a zero before it below 1, no trailing zeros, and the exponent form of
// formatGeneral for the very small and the very large, below 1E-4 and from
// 1E+15 ("0.5", "6500", "-0.25", "6.41729E-06", "1.5E+200"). A value that is
// no finite number gives "inf", "-inf" or "nan".
QString formatSheetNumber(double value, int significant = 0);

// A finite number as formatSheetNumber writes it, rounded (ties to even) at
// the decimal place 10^lastPlace rather than to a count of digits, so that
// the numbers of a sum can be written down to one place: 0.000135577103937 at
// -8 is "0.00013558", at -3 "0"; a value that is no finite number as
// formatSheetNumber writes it.
QString formatSheetNumberAt(double value, int lastPlace);

// The decimal exponent of a finite value that is not zero: the e for which
// 10^e <= |value| < 10^(e+1), of the value's exact decimal expansion.
int decimalExponent(double value);
