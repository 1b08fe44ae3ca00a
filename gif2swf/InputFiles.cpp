#include "gif2swf/InputFiles.h"

#include <cstring>
#include <memory>
#include <optional>

#include "gif2swf/Converter.h"
#include "gif2swf/OutOfMemory.h"
#include "gif2swf/Picture.h"
#include "gif2swf/System.h"

namespace gif2swf {

std::vector<std::uint8_t> ReadInputFile(const std::string& name)
{
    try {
        sys::Reader file = sys::Reader::OpenInput(name);
        CheckInputSize(file.Size());
        // One byte more than the file holds, so that the read that finds its
        // end does not grow (and copy) a photo's worth of bytes.
        std::vector<std::uint8_t> data(static_cast<std::size_t>(file.Size()) + 1);
        std::size_t have = 0;
        for (;;) {
            // The file may grow while we read it; take what is there at the end.
            if (have == data.size()) {
                CheckInputSize(have);
                data.resize(have + (1 << 16));
            }
            const std::size_t n = file.Read(data.data() + have, data.size() - have);
            if (n == 0)
                break;
            have += n;
        }
        data.resize(have);
        return data;
    } catch (const sys::SystemError& e) {
        throw ConvertError(name, e.what());
    }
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
    std::optional<sys::Reader> file;
    try {
        file.emplace(standardInput ? sys::Reader::StandardInput() : sys::Reader::OpenList(list));
    } catch (const sys::SystemError& e) {
        throw ConvertError(shown, e.what());
    }
    // A writer on the other end of a pipe is read to its end before we
    // fail, so that it sees our message rather than a broken pipe.
    const bool drain = file->Stream();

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
        std::size_t n = 0;
        try {
            n = file->Read(buffer.get(), chunk);
        } catch (const sys::SystemError& e) {
            finish(e.what());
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
