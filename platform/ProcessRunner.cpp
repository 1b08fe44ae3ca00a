#include "platform/ProcessRunner.h"

#include "platform/StartedProgram.h"

namespace gp {

int StartFailureCode(int errorNumber)
{
    return static_cast<int>(static_cast<std::int32_t>(kStartFailureOffset + static_cast<std::uint32_t>(errorNumber)));
}

RunResult RunProgram(const QString& program, const QStringList& arguments, const QByteArray& standardInput)
{
    StartedProgram started(program, arguments, standardInput);
    StartedProgram* const one[] = {&started};
    WaitForAny(one);
    return started.Result();
}

}  // namespace gp
