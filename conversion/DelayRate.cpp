#include "conversion/DelayRate.h"

#include "conversion/NumericText.h"
#include "platform/RuntimeError.h"

#include <limits>
#include <string>

namespace gp {

namespace {

bool IsSkipped(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

double ReadDelayValue(const QString& text, const QLocale& locale)
{
    if (const auto number = ParseNumber(text, locale))
        return *number;
    const QString localeDecimal = locale.decimalPoint();
    const auto isDecimal = [&localeDecimal](QChar c) {
        return c == u'.' || (localeDecimal.size() == 1 && c == localeDecimal[0]);
    };
    // Gather the number's characters first, then let the C library convert
    // plain ASCII in the "C" form; strtod itself would follow the locale.
    std::string number;
    enum class State { Sign, Mantissa, Fraction, ExponentSign, Exponent } state = State::Sign;
    bool mantissaDigits = false;
    for (const QChar c : text) {
        if (IsSkipped(c))
            continue;
        const char ch = static_cast<char>(c.unicode() < 128 ? c.unicode() : 0);
        if (state == State::Sign && (ch == '+' || ch == '-')) {
            number += ch;
            state = State::Mantissa;
        } else if ((state == State::Sign || state == State::Mantissa || state == State::Fraction) && IsDigit(c)) {
            number += ch;
            mantissaDigits = true;
            if (state == State::Sign)
                state = State::Mantissa;
        } else if ((state == State::Sign || state == State::Mantissa) && isDecimal(c)) {
            number += '.';
            state = State::Fraction;
        } else if ((state == State::Mantissa || state == State::Fraction) && mantissaDigits
                   && (ch == 'E' || ch == 'e')) {
            number += 'e';
            state = State::ExponentSign;
        } else if (state == State::ExponentSign && (ch == '+' || ch == '-')) {
            number += ch;
            state = State::Exponent;
        } else if ((state == State::ExponentSign || state == State::Exponent) && IsDigit(c)) {
            number += ch;
            state = State::Exponent;
        } else {
            break;
        }
    }
    if (!mantissaDigits)
        return 0.0;
    // A dangling exponent marker ("2e", "2e-") does not count.
    while (!number.empty() && (number.back() == 'e' || number.back() == '+' || number.back() == '-'))
        number.pop_back();
    bool ok = false;
    const double value = QString::fromLatin1(number).toDouble(&ok);  // locale-independent
    if (ok)
        return value;
    // Out of range: the sign of the mantissa and the direction of the exponent decide.
    const bool negative = !number.empty() && number.front() == '-';
    const bool tiny = number.find("e-") != std::string::npos;
    const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -magnitude : magnitude;
}

QString FormatRate(double rate)
{
    // QString::number never uses the locale; 'G' writes exponents as "E+20".
    return QString::number(rate, 'G', 15);
}

QString RateText(const QString& delayText, const QLocale& locale)
{
    const double delay = ReadDelayValue(delayText, locale);
    if (delay == 0.0)
        throw DivisionByZeroError();
    return FormatRate(1.0 / delay);
}

QString StillSecondsText(const QString& delayText, const QLocale& locale)
{
    const double delay = ReadDelayValue(delayText, locale);
    if (delay == 0.0)
        throw DivisionByZeroError();
    return FormatRate(delay);
}

}  // namespace gp
