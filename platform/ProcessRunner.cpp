/*
 * Runs one program to its end as a single StartedProgram waited on alone, and maps start-failure
 * error numbers into one fixed code range.
 */
#include "platform/ProcessRunner.h"

#include "platform/StartedProgram.h"

namespace gp {

int StartFailureCode(int errorNumber)
{
    // Error number 2 gives 0x80040002, which is negative as a signed 32-bit value.
    return static_cast<int>(static_cast<std::int32_t>(kStartFailureOffset + static_cast<std::uint32_t>(errorNumber)));
}

RunResult RunProgram(const QString& program, const QStringList& arguments, const QByteArray& standardInput,
                     const std::function<bool(const QString& line)>& takeErrorLine)
{
    StartedProgram started(program, arguments, standardInput);
    started.TakeErrorLines(takeErrorLine);
    StartedProgram* const one[] = {&started};
    WaitForAny(one);
    return started.Result();
}

}  // namespace gp
