#pragma once
// Reading what the command line names: the inputs, which must never make
// us wait (a FIFO or a device called x.gif), and lists of input names,
// which may be longer than any command line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gif2swf {

// The content of the regular file `name`; anything else is refused at
// once without reading ("not a regular file"). Throws ConvertError, and
// InputError for a file over kMaxInputBytes (before reading it).
std::vector<std::uint8_t> ReadInputFile(const std::string& name);
// The same, with whatever goes wrong naming `name`: ConvertError, or
// OutOfMemory.
std::vector<std::uint8_t> ReadInput(const std::string& name);

// Reads the names in `list` ("-": standard input), each ended by a NUL
// byte (the last one may lack it), and appends them to `names` while it
// holds fewer than `keep` (the rest are only counted, so that an
// impossible list costs no memory). Returns how many
// names the list holds. An empty name is an error. Throws ConvertError
// naming the list.
std::size_t ReadNameList(const std::string& list, std::vector<std::string>& names,
                         std::size_t keep);

}  // namespace gif2swf
