#pragma once

namespace gp {

// Ends the process at once: no event loop is left to unwind, so a conversion
// waiting in a nested loop is abandoned, and a converter that is still
// running is not stopped (it finishes on its own). Settings are already on
// disk, since every change is written when it happens.
[[noreturn]] void EndProgramNow();

}  // namespace gp
