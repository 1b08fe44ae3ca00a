#pragma once
// Every operating-system call the converter makes, behind one small
// interface: posix/*.cpp or windows/*.cpp implement it (the build picks
// one), and the rest of gif2swf/ stays plain C++. Paths and messages are
// UTF-8 on both sides; the Windows side speaks UTF-16 to the system.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gif2swf::sys {

// What went wrong, as a short reason ("no such file", "disk full").
class SystemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command line as UTF-8 strings, without the program's name.
std::vector<std::string> Arguments(int argc, char* argv[]);

// One line (`text` ends with its newline) on standard error, shown right
// on a console; a failure (the reader went away) is ignored.
void WriteError(std::string_view text);
// Bytes on standard output, unchanged; false when they could not be written.
bool WriteOutput(const void* data, std::size_t size);

enum class FileKind { Missing, Regular, Folder, Other };

// What `path` is, following links; Missing also when it cannot be looked at.
FileKind KindOf(const std::string& path);
// Whether both paths name one existing file (the output is an input).
bool SameFile(const std::string& a, const std::string& b);
// The folder that holds `path` ("." for a bare name).
std::string FolderOf(const std::string& path);
// Why the system will never let `path` be a plain output file (a
// reserved device name on Windows), or "".
std::string ReservedName(const std::string& path);

// A file opened for reading. Throws SystemError.
class Reader {
public:
    // For an input: only a regular file, and opening never waits (a FIFO
    // called x.gif); anything else throws "not a regular file".
    static Reader OpenInput(const std::string& path);
    // A list of names: a pipe is fine, a folder is not.
    static Reader OpenList(const std::string& path);
    static Reader StandardInput();
    Reader(Reader&& other) noexcept
        : handle_(other.handle_), owned_(other.owned_), size_(other.size_), stream_(other.stream_)
    {
        other.owned_ = false;
    }
    Reader& operator=(Reader&&) = delete;
    ~Reader();

    // The size when it is a regular file, else 0.
    std::uint64_t Size() const { return size_; }
    // A pipe or socket: its writer should be read to its end.
    bool Stream() const { return stream_; }
    // Up to `size` bytes; 0 at the end. Throws SystemError ("cannot read: ...").
    std::size_t Read(void* buffer, std::size_t size);

private:
    Reader(std::intptr_t handle, bool owned) : handle_(handle), owned_(owned) {}
    std::intptr_t handle_;
    bool owned_;
    std::uint64_t size_ = 0;
    bool stream_ = false;
};

// Where the movie goes. A regular file (or a new one) is written under a
// temporary name, or none, in its folder and put in place by Commit, so it
// appears whole or not at all; a link's target is what is replaced, and
// the link stays. An output that exists and is not a regular file (a
// device, a FIFO) and "-", standard output, are written into directly.
// Throws SystemError.
class OutputFile {
public:
    // `allowUnnamed` false forces the named temporary file (tests).
    explicit OutputFile(const std::string& target, bool allowUnnamed = true);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(const void* data, std::size_t size);
    // Puts the file in place (or ends a direct write).
    void Commit();
    // The temporary file has no name at all until Commit (nothing can
    // remain of it, whatever ends the process).
    bool Unnamed() const;
    // Written straight into the output, not replacing it.
    bool Direct() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

// Makes a stop request (Ctrl+C, SIGTERM, a closed console...) remove the
// temporary output before the process ends, and keeps a closed standard
// error or a file-size limit from killing the process mid-write.
void InstallStopHandlers();
// Runs `fn` where no stop request can interrupt it: creating and arming
// the temporary file as one step, or starting a thread that must never
// take the stop signals itself.
void WithStopSignalsBlocked(const std::function<void()>& fn);

}  // namespace gif2swf::sys
