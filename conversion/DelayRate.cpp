#include "conversion/DelayRate.h"

#include "conversion/NumericText.h"
#include "platform/RuntimeError.h"

#include <QCoreApplication>

namespace gp {

std::optional<double> ReadDelayValue(const QString& text, const QLocale& locale)
{
    const std::optional<double> delay = ParseNumber(text, locale);
    if (delay == 0.0)
        throw DivisionByZeroError();
    if (!delay || *delay < kShortestDelay || *delay > kLongestDelay)
        return std::nullopt;
    return delay;
}

QString FormatRate(double rate)
{
    // QString::number never uses the locale; 'G' writes exponents as "E+20".
    return QString::number(rate, 'G', 15);
}

std::optional<QString> StillSecondsText(const QString& delayText, const QLocale& locale)
{
    const std::optional<double> delay = ReadDelayValue(delayText, locale);
    return delay ? std::optional(FormatRate(*delay)) : std::nullopt;
}

QString DelayProblemText(const QLocale& locale)
{
    // Grouped, 86400 would read "86,400", which the box refuses.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    //: Why a many-to-one conversion failed: the delay box holds no usable number. %1 and %2 are the shortest
    //: and longest delay, %3 an example, each as the user's language writes numbers.
    return QCoreApplication::translate("RunMessages",
                                       "The delay must be a number of seconds from %1 to %2, for example %3.")
        .arg(plain.toString(kShortestDelay), plain.toString(kLongestDelay), plain.toString(0.5));
}

}  // namespace gp
