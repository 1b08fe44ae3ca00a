/*
 * Decides a conversion succeeded only when the converter exited cleanly and the output file
 * changed.
 */
#include "conversion/OutputCheck.h"

namespace gp {

bool OutputWritten(const FileIdentity& before, const FileIdentity& after, const RunResult& result)
{
    const bool succeeded = result.exitCode == 0 || result.exitCode == kInputsLeftOutExitCode;
    return result.started && !result.crashed && succeeded && after.exists && after != before;
}

}  // namespace gp
