#pragma once
// The many-to-one frame rate: 1 / delay, from the delay text as typed.

#include <QString>

namespace gp {

// The leading number of `text`, read with "." as decimal point whatever the
// locale: blanks, tabs and line feeds anywhere are skipped, a sign and an
// E exponent are honoured, reading stops at the first character that cannot
// continue the number, and text without a leading number reads as 0.
double ReadDelayValue(const QString& text);

// General format, at most 15 significant digits, no trailing zeros, and
// always "." as decimal separator: the converter reads the rate with a
// point, so a locale's comma would change its meaning.
QString FormatRate(double rate);

// FormatRate(1 / ReadDelayValue(delayText)); throws DivisionByZeroError
// when the delay reads as 0.
QString RateText(const QString& delayText);

}  // namespace gp
