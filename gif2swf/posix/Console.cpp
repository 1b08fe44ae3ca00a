// The command line and the standard streams: bytes as they are.
#include <unistd.h>

#include <cerrno>

#include "gif2swf/System.h"

namespace gif2swf::sys {

std::vector<std::string> Arguments(int argc, char* argv[])
{
    // Skips argv[0], the program's own name; argc of 0 gives an empty list.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

namespace {

bool WriteAll(int fd, const void* data, std::size_t size)
{
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop moves on by n; EINTR is retried and
        // any other error returns false.
        const ssize_t n = write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// The result is ignored: a failing standard error leaves nowhere to report it.
void WriteError(std::string_view text) { WriteAll(2, text.data(), text.size()); }

bool WriteOutput(const void* data, std::size_t size) { return WriteAll(1, data, size); }

}  // namespace gif2swf::sys
