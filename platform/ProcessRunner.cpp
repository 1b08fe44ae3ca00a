#include "platform/ProcessRunner.h"

#include "platform/StartedProgram.h"

#include <cerrno>

namespace gp {

int NormaliseWindowStyle(std::optional<int> windowStyle)
{
    if (!windowStyle || *windowStyle < 0 || *windowStyle > 6)
        return kDefaultWindowStyle;
    return *windowStyle;
}

int StartFailureCode(int errorNumber)
{
    return static_cast<int>(static_cast<std::int32_t>(kStartFailureOffset + static_cast<std::uint32_t>(errorNumber)));
}

QStringList SplitCommandLine(const QString& commandLine)
{
    QStringList parts;
    QString current;
    bool inQuotes = false;
    bool haveToken = false;
    for (const QChar c : commandLine) {
        if (c == u'"') {
            inQuotes = !inQuotes;
            haveToken = true;
        } else if (c == u' ' && !inQuotes) {
            if (haveToken)
                parts << current;
            current.clear();
            haveToken = false;
        } else {
            current += c;
            haveToken = true;
        }
    }
    if (haveToken)
        parts << current;
    return parts;
}

RunResult RunProgram(const QString& program, const QStringList& arguments, std::optional<int> windowStyle,
                     const QByteArray& standardInput)
{
    (void)NormaliseWindowStyle(windowStyle);  // no console window to show or hide here
    StartedProgram started(program, arguments, standardInput);
    StartedProgram* const one[] = {&started};
    WaitForAny(one);
    return started.Result();
}

int RunAndWait(const QString& commandLine, std::optional<int> windowStyle)
{
    const QStringList parts = SplitCommandLine(commandLine);
    if (parts.isEmpty())
        return StartFailureCode(ENOENT);
    return RunProgram(parts.first(), parts.mid(1), windowStyle).exitCode;
}

}  // namespace gp
