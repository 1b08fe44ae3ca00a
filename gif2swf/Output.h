#pragma once
// The movie reaches its name in one step, so no half movie ever exists
// under that name and an old one survives a failure (how, each system's
// side of System.h says). An output that is not a plain file (a device, a
// FIFO, "-" for standard output) is written into directly instead.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace gif2swf {

namespace sys {
class OutputFile;
}

class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why `output` cannot be written, or "" (folder missing, a folder itself,
// one of the inputs, a name the system reserves).
std::string CheckOutputPath(const std::string& output, const std::vector<std::string>& inputs);

class AtomicFile {
public:
    // Creates the file beside `target`; `allowUnnamed` false forces the
    // named temporary file (tests of the fallback). Throws OutputError.
    explicit AtomicFile(const std::string& target, bool allowUnnamed = true);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(const void* data, std::size_t size);
    // Flushes and puts the file in place of the target, replacing it
    // atomically. Throws OutputError.
    void Commit();
    // The file has no name until Commit.
    bool Unnamed() const;
    // Written straight into an output that is not a plain file.
    bool Direct() const;

private:
    std::unique_ptr<sys::OutputFile> file_;
    std::vector<unsigned char> buffer_;
    void Flush();
};

}  // namespace gif2swf
