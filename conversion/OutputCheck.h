#pragma once
// Whether a conversion wrote its output. Existence alone is not enough: an
// output left by an earlier run would pass for this one. The converter
// replaces its output by renaming a finished temporary file over it, so a
// file written meanwhile differs from the one seen before in inode, times or
// size.

#include "platform/FileSystem.h"
#include "platform/ProcessRunner.h"

namespace gp {

// The converter's exit status for a movie written without the inputs it
// could not read (it names them on standard error).
inline constexpr int kInputsLeftOutExitCode = 3;

// True when the converter succeeded: it ran, exited with 0 (or wrote the
// movie leaving some inputs out), and the output exists and is not the file
// that was there before it started.
bool OutputWritten(const FileIdentity& before, const FileIdentity& after, const RunResult& result);

}  // namespace gp
