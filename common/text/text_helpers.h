// Text helpers shared by both programs: reading numbers typed by the user and
// writing the figures the programs show.
#pragma once

#include <QString>

#include <optional>

// True when the whole text is a finite number: in the user's locale (QLocale()),
// or else in the plain form the programs' own list entries use ("1.5", "120").
// Blanks around the number are allowed; "nan", "inf" and numbers beyond the
// double range are not numbers.
bool isNumericText(const QString &text);

// The number of a text that isNumericText accepts, read the same way (the
// user's locale first, then the plain form). A text it does not accept gives 0.
double toNumber(const QString &text);

// The number at the start of the text, independent of the locale: leading blanks
// are skipped, '.' is the decimal point, an exponent (1e3) is read, and reading
// stops at the first character that cannot continue the number. A text that does
// not begin with a number gives 0. Empty (no value) only when the number lies
// beyond the double range.
std::optional<double> leadingNumber(const QString &text);

// The value rounded to the given count of decimals, with the user's locale's
// decimal point, negative form and digit grouping.
QString formatFixed(double value, int decimals);

// The value's decimal text independent of the locale: a blank before zero and
// positive values, '-' before negative ones, '.' as the decimal point, no zero
// before the point below 1, no trailing zeros; at most 15 significant digits.
QString formatGeneral(double value);
