#include "conversion/OutputCheck.h"

namespace gp {

bool OutputWritten(const FileIdentity& before, const FileIdentity& after, const RunResult& result)
{
    return result.started && !result.crashed && result.exitCode == 0 && after.exists && after != before;
}

}  // namespace gp
