#pragma once
// The whole program after the arguments are split: options, the inputs in
// order, the movie, the messages and the exit code.

#include <string>
#include <vector>

namespace gif2swf {

// Returns the exit code: 0 success, 1 conversion or output failure, 2
// usage, 3 the movie was written with inputs left out (--keep-going). A
// failed allocation anywhere ends it with "gif2swf: FILE: out of memory"
// and 1, the output as it was.
int RunMain(const std::vector<std::string>& args);

}  // namespace gif2swf
