#pragma once
// The movie reaches its name in one step, so no half movie ever exists
// under that name and an old one survives a failure. On Linux it is
// written to an unnamed file (O_TMPFILE) in the output's folder and linked
// into place at the end, so not even SIGKILL leaves anything visible;
// where the file system refuses unnamed files it is written to a hidden
// temporary name that the cleanup signals remove.

#include <sys/types.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace gif2swf {

class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why `output` cannot be written, or "" (folder missing, a folder itself,
// one of the inputs).
std::string CheckOutputPath(const std::string& output, const std::vector<std::string>& inputs);

// errno as a short reason.
std::string SystemReason(int error);

class AtomicFile {
public:
    // Creates the file beside `target`; `allowUnnamed` false forces the
    // named temporary file (tests of the fallback). Throws OutputError.
    explicit AtomicFile(std::string target, bool allowUnnamed = true);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(const void* data, std::size_t size);
    // Flushes and puts the file in place of the target, replacing it
    // atomically. Throws OutputError.
    void Commit();
    // The file has no name until Commit.
    bool Unnamed() const { return unnamed_; }

private:
    std::string target_;
    std::string folder_;
    std::string temp_;  // our named file while `named_`
    int fd_ = -1;
    bool unnamed_ = false;
    bool named_ = false;
    std::vector<unsigned char> buffer_;
    bool OpenUnnamed(mode_t mode);
    void OpenNamed();
    int LinkUnnamedTo(const std::string& path);  // 0 or errno
    void LinkToTemporaryName();
    void Flush();
    void Discard();
};

}  // namespace gif2swf
