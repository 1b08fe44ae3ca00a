/*
 * Flushes every C stream, because _Exit skips exit handlers, then ends with status 0.
 */
#include "platform/EndProgram.h"

#include <cstdio>
#include <cstdlib>

namespace gp {

void EndProgramNow()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace gp
