#pragma once
// The numeric test of typed text, as the delay box, the delay's rate and
// the settings readers use it.

#include <QLocale>
#include <QString>

#include <optional>

namespace gp {

// The value of `text` when it is a plain decimal number: surrounding blanks,
// an optional sign, digits with the locale's thousands separators in the
// integer part (each before exactly three digits), a decimal separator (the
// locale's or "."), an optional exponent. When the text holds the locale's decimal separator that one is
// the decimal point, else "." is. Empty text, anything else and values
// beyond the range of a double give nothing.
std::optional<double> ParseNumber(const QString& text, const QLocale& locale = QLocale());

inline bool IsNumeric(const QString& text, const QLocale& locale = QLocale())
{
    return ParseNumber(text, locale).has_value();
}

}  // namespace gp
