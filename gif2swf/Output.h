#pragma once
// The movie reaches its name in one step: it is written to a temporary
// file in the output's folder and renamed over the target, so no half
// movie ever exists under that name and an old one survives a failure.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace gif2swf {

class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Ignores SIGPIPE (the desktop program may close our standard error) and
// removes the temporary file on SIGINT, SIGTERM and SIGHUP.
void InstallSignalHandlers();

// Why `output` cannot be written, or "" (folder missing, a folder itself,
// one of the inputs).
std::string CheckOutputPath(const std::string& output, const std::vector<std::string>& inputs);

// errno as a short reason.
std::string SystemReason(int error);

class AtomicFile {
public:
    // Creates the temporary file beside `target`. Throws OutputError.
    explicit AtomicFile(std::string target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(const void* data, std::size_t size);
    // Flushes, closes and renames over the target. Throws OutputError.
    void Commit();

private:
    std::string target_;
    std::string temp_;
    int fd_ = -1;
    std::vector<unsigned char> buffer_;
    void Flush();
    void Discard();
};

}  // namespace gif2swf
