#pragma once
// The numeric test of typed text, as the delay box, the delay's rate and
// the settings readers use it.

#include <QLocale>
#include <QString>

#include <optional>

namespace gp {

// The value of `text` when all of it is a plain decimal number: surrounding
// blanks, an optional sign, digits, an optional decimal mark and fraction, an
// optional exponent. The decimal mark is the locale's or "."; a comma counts
// only where the locale writes one. The locale's thousands separator may
// group the integer part (1 to 3 digits without a leading zero, then groups
// of three). Text that reads as two different numbers ("1.000" where "." also
// groups thousands), empty text, anything else and values beyond the range of
// a double give nothing.
std::optional<double> ParseNumber(const QString& text, const QLocale& locale = QLocale());

inline bool IsNumeric(const QString& text, const QLocale& locale = QLocale())
{
    return ParseNumber(text, locale).has_value();
}

}  // namespace gp
