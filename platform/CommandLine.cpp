#include "platform/CommandLine.h"

namespace gp {

namespace {

bool IsPlainWord(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'.' && c != u'+' && c != u'_')
            return false;
    return true;
}

}  // namespace

QString CommandLineArgument(const QString& argument)
{
    if (IsPlainWord(argument))
        return argument;
    // Backslashes are literal except before a quote: there each one is
    // doubled and the quote escaped, and the closing quote gets the same
    // treatment for the backslashes that end the text.
    QString quoted(u'"');
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        if (c == u'"') {
            quoted += QString(backslashes * 2 + 1, u'\\');
        } else {
            quoted += QString(backslashes, u'\\');
        }
        backslashes = 0;
        quoted += c;
    }
    quoted += QString(backslashes * 2, u'\\');
    quoted += u'"';
    return quoted;
}

QString CommandLineOf(const QString& program, const QStringList& arguments)
{
    // The program is always quoted: CreateProcessW finds it by the first
    // blank otherwise, and it takes no escapes (no file name holds a quote).
    QString line = u'"' + program + u'"';
    for (const QString& argument : arguments)
        line += u' ' + CommandLineArgument(argument);
    return line;
}

}  // namespace gp
