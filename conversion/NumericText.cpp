#include "conversion/NumericText.h"

#include <cmath>
#include <string>

namespace gp {

namespace {

// One way of writing a number: its decimal mark and the thousands separator
// allowed in its integer part (none when empty).
struct Notation {
    QString decimal;
    QString group;
};

// Reads `text` from the front, one piece at a time.
class Cursor {
public:
    explicit Cursor(QStringView text) : text_(text) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    QChar Peek() const { return AtEnd() ? QChar() : text_[pos_]; }
    void Skip(qsizetype n = 1) { pos_ += n; }
    bool Take(QStringView piece)
    {
        if (piece.isEmpty() || !text_.mid(pos_).startsWith(piece))
            return false;
        pos_ += piece.size();
        return true;
    }
    // True when exactly `n` digits follow and then no further digit.
    bool DigitsAhead(int n) const
    {
        for (int k = 0; k <= n; ++k) {
            const QChar c = pos_ + k < text_.size() ? text_[pos_ + k] : QChar();
            if ((c >= u'0' && c <= u'9') != (k < n))
                return false;
        }
        return true;
    }
    bool TakeDigit(std::string& out)
    {
        const QChar c = Peek();
        if (c < u'0' || c > u'9')
            return false;
        out += static_cast<char>(c.unicode());
        ++pos_;
        return true;
    }

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

std::optional<double> Read(QStringView text, const Notation& notation, const QLocale& locale)
{
    // Locales that group with a (no-break) space: a plain space is what people type.
    const bool spaceGroups = notation.group.size() == 1 && notation.group[0].isSpace();

    Cursor in(text);
    std::string number;  // the value in "C" notation
    if (in.Take(u"-") || in.Take(locale.negativeSign()))
        number += '-';
    else if (!in.Take(u"+"))
        in.Take(locale.positiveSign());
    const std::size_t firstDigit = number.size();

    bool digits = false;
    bool point = false;
    bool grouped = false;
    while (!in.AtEnd()) {
        if (in.TakeDigit(number)) {
            digits = true;
        } else if (!point && in.Take(notation.decimal)) {
            number += '.';
            point = true;
        } else if (!point && digits && (in.Take(notation.group) || (spaceGroups && in.Take(u" ")))) {
            // Grouped as people group: 1 to 3 digits, no leading zero, then
            // groups of exactly three. "1,5" in a point locale is a mistyped
            // decimal, not 15, and "0.500" no thousands.
            const std::size_t lead = number.size() - firstDigit;
            if ((!grouped && (lead > 3 || number[firstDigit] == '0')) || !in.DigitsAhead(3))
                return std::nullopt;
            grouped = true;
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;

    if (in.Peek() == u'e' || in.Peek() == u'E') {
        in.Skip();
        number += 'e';
        if (in.Peek() == u'+' || in.Peek() == u'-') {
            number += static_cast<char>(in.Peek().unicode());
            in.Skip();
        }
        bool exponentDigits = false;
        while (in.TakeDigit(number))
            exponentDigits = true;
        if (!exponentDigits)
            return std::nullopt;
    }
    if (!in.AtEnd())
        return std::nullopt;

    bool ok = false;
    const double value = QString::fromLatin1(number).toDouble(&ok);  // never locale-dependent
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ParseNumber(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    const Notation local{locale.decimalPoint(), locale.groupSeparator()};
    const auto asLocal = Read(trimmed, local, locale);
    if (local.decimal == u".")
        return asLocal;
    // "." is a decimal point everywhere; a "." or "," that the locale does
    // not use as its decimal mark is no thousands separator then.
    const QString group = local.group == u"." || local.group == u"," ? QString() : local.group;
    const auto asPoint = Read(trimmed, {QStringLiteral("."), group}, locale);
    if (asLocal && asPoint && *asLocal != *asPoint)
        return std::nullopt;  // "1.000" in German: one or a thousand
    return asLocal ? asLocal : asPoint;
}

}  // namespace gp
