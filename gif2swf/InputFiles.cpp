#include "gif2swf/InputFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "gif2swf/Converter.h"
#include "gif2swf/OutOfMemory.h"
#include "gif2swf/Output.h"
#include "gif2swf/Picture.h"

namespace gif2swf {

namespace {

class Fd {
public:
    explicit Fd(int fd, bool owned = true) : fd_(fd), owned_(owned) {}
    ~Fd()
    {
        if (owned_ && fd_ >= 0)
            close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
    bool owned_;
};

// read() that retries after a signal; -1 with errno set on failure.
ssize_t ReadSome(int fd, void* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = read(fd, buffer, size);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

constexpr const char* kNotRegular = "not a regular file";

}  // namespace

std::vector<std::uint8_t> ReadInputFile(const std::string& name)
{
    // O_NONBLOCK: opening a FIFO without a writer would wait for one.
    const Fd fd(open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        struct stat st {};
        // A socket cannot be opened at all (ENXIO).
        if (stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            throw ConvertError(name, kNotRegular);
        throw ConvertError(name, SystemReason(error));
    }
    struct stat st {};
    if (fstat(fd.get(), &st) != 0)
        throw ConvertError(name, SystemReason(errno));
    if (!S_ISREG(st.st_mode))
        throw ConvertError(name, kNotRegular);
    CheckInputSize(static_cast<std::uint64_t>(st.st_size));
    // One byte more than the file holds, so that the read that finds its
    // end does not grow (and copy) a photo's worth of bytes.
    std::vector<std::uint8_t> data(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t have = 0;
    for (;;) {
        // The file may grow while we read it; take what is there at the end.
        if (have == data.size()) {
            CheckInputSize(have);
            data.resize(have + (1 << 16));
        }
        const ssize_t n = ReadSome(fd.get(), data.data() + have, data.size() - have);
        if (n < 0)
            throw ConvertError(name, "cannot read: " + SystemReason(errno));
        if (n == 0)
            break;
        have += static_cast<std::size_t>(n);
    }
    data.resize(have);
    return data;
}

std::vector<std::uint8_t> ReadInput(const std::string& name)
{
    try {
        return NamingMemory(name, [&name] { return ReadInputFile(name); });
    } catch (const InputError& e) {
        throw ConvertError(name, e.what());
    }
}

std::size_t ReadNameList(const std::string& list, std::vector<std::string>& names,
                         std::size_t keep)
{
    const bool standardInput = list == "-";
    const std::string shown = standardInput ? "standard input" : list;
    // The list itself may well be a pipe (a shell's <(...)): no O_NONBLOCK.
    const Fd fd(standardInput ? 0 : open(list.c_str(), O_RDONLY | O_CLOEXEC), !standardInput);
    if (fd.get() < 0)
        throw ConvertError(shown, SystemReason(errno));
    struct stat st {};
    if (fstat(fd.get(), &st) != 0)
        throw ConvertError(shown, "cannot read: " + SystemReason(errno));
    if (S_ISDIR(st.st_mode))
        throw ConvertError(shown, SystemReason(EISDIR));
    // A writer on the other end of a pipe is read to its end before we
    // fail, so that it sees our message rather than a broken pipe.
    const bool drain = S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);

    const std::size_t chunk = 1 << 20;
    const std::unique_ptr<char[]> buffer(new char[chunk]);
    std::string current;
    std::size_t count = 0;
    std::string error;
    auto finish = [&](const std::string& reason) {
        if (error.empty())
            error = reason;
    };
    for (;;) {
        const ssize_t n = ReadSome(fd.get(), buffer.get(), chunk);
        if (n < 0) {
            finish("cannot read: " + SystemReason(errno));
            break;
        }
        if (n == 0)
            break;
        const char* p = buffer.get();
        const char* end = p + n;
        while (error.empty() && p < end) {
            const char* nul = static_cast<const char*>(std::memchr(p, '\0', static_cast<std::size_t>(end - p)));
            const char* stop = nul != nullptr ? nul : end;
            if (names.size() < keep)
                current.append(p, stop);
            else if (stop > p)
                current.assign(1, 'x');  // only whether it is empty matters now
            p = stop;
            if (nul == nullptr)
                break;
            ++p;
            if (current.empty()) {
                finish("entry " + std::to_string(count + 1) + " is an empty name");
                break;
            }
            if (names.size() < keep)
                names.push_back(std::move(current));
            current.clear();
            ++count;
        }
        if (!error.empty() && !drain)
            break;
    }
    if (error.empty() && !current.empty()) {
        // The last name may lack its NUL.
        if (names.size() < keep)
            names.push_back(std::move(current));
        ++count;
    }
    if (!error.empty())
        throw ConvertError(shown, error);
    return count;
}

}  // namespace gif2swf
