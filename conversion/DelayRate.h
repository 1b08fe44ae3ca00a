#pragma once
// The many-to-one frame rate, 1 / delay, and the time a still stays, from
// the delay text as typed.

#include <QLocale>
#include <QString>

namespace gp {

// The delay the user typed. Text that passes the delay box's numeric check
// has the value that check reads, so what the user was allowed to type is
// what converts. Any other text has its leading number: "." and the
// locale's decimal separator are both decimal points, blanks, tabs and line
// feeds anywhere are skipped, a sign and an E exponent are honoured, reading
// stops at the first character that cannot continue the number, and text
// without a leading number reads as 0.
double ReadDelayValue(const QString& text, const QLocale& locale = QLocale());

// General format, at most 15 significant digits, no trailing zeros, and
// always "." as decimal separator: the converter reads the rate with a
// point, so a locale's comma would change its meaning.
QString FormatRate(double rate);

// FormatRate(1 / ReadDelayValue(delayText)); throws DivisionByZeroError
// when the delay reads as 0.
QString RateText(const QString& delayText, const QLocale& locale = QLocale());

// How long each still picture of a many-to-one movie stays, in seconds:
// the delay as FormatRate writes numbers. Throws DivisionByZeroError when
// the delay reads as 0, as the rate it stands for would.
QString StillSecondsText(const QString& delayText, const QLocale& locale = QLocale());

}  // namespace gp
