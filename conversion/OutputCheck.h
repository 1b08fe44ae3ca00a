#pragma once
// Whether a conversion wrote its output. Existence alone is not enough: an
// output left by an earlier run would pass for this one. The converter
// replaces its output by renaming a finished temporary file over it, so a
// file written meanwhile differs from the one seen before in inode, times or
// size.

#include "platform/ProcessRunner.h"

#include <QString>

#include <cstdint>

namespace gp {

struct FileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;  // nanoseconds since the epoch
    std::int64_t changedNs = 0;   // status change, also nanoseconds
    bool operator==(const FileIdentity&) const = default;
};

// What the file system says about `path` now; `exists` is false when its
// metadata cannot be read. Never throws.
FileIdentity IdentityOf(const QString& path);

// True when the converter succeeded: it ran, exited with 0, and the output
// exists and is not the file that was there before it started.
bool OutputWritten(const FileIdentity& before, const FileIdentity& after, const RunResult& result);

}  // namespace gp
