#pragma once
// The delay between images of a many-to-one movie, from the delay text as
// typed: the time each still picture stays, and why a text cannot be one.

#include <QLocale>
#include <QString>

#include <optional>

namespace gp {

// The delays the converter takes for a still picture, in seconds.
inline constexpr double kShortestDelay = 0.01;
inline constexpr double kLongestDelay = 86400;

// The delay when all of `text` is a number (the delay box's numeric check,
// ParseNumber) from kShortestDelay to kLongestDelay; nothing for any other
// text, so no trailing word and no thousands separator is ever dropped
// silently. Throws DivisionByZeroError when the number is 0: a delay of
// nothing has no frame rate.
std::optional<double> ReadDelayValue(const QString& text, const QLocale& locale = QLocale());

// General format, at most 15 significant digits, no trailing zeros, and
// always "." as decimal separator: the converter reads numbers with a
// point, so a locale's comma would change their meaning.
QString FormatRate(double rate);

// How long each still picture stays, in seconds, as the converter is given
// it: the delay in FormatRate's form. Nothing, or the throw, as
// ReadDelayValue.
std::optional<QString> StillSecondsText(const QString& delayText, const QLocale& locale = QLocale());

// Why ReadDelayValue refused a text, naming the range with the locale's
// decimal mark: "The delay must be a number of seconds from 0.01 to 86400,
// for example 0.5."
QString DelayProblemText(const QLocale& locale = QLocale());

}  // namespace gp
