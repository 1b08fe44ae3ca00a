#pragma once
// A failed allocation ends the whole conversion, with or without
// --keep-going: the inputs after it would most likely fail too, and the
// input that did not fit is not at fault. It travels as std::bad_alloc
// (from the readers, the libraries' wrappers and operator new alike) and
// is named after the file being worked on where that is known, so the top
// of the program can say "gif2swf: FILE: out of memory".

#include <memory>
#include <new>
#include <string>

namespace gif2swf {

class OutOfMemory : public std::bad_alloc {
public:
    // Copying an exception must not throw: the name is shared.
    explicit OutOfMemory(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}
    const std::string& File() const { return *file_; }
    const char* what() const noexcept override { return "out of memory"; }

private:
    std::shared_ptr<const std::string> file_;
};

// Runs `work`, naming `file` in a failed allocation that names none yet.
template <typename Work> decltype(auto) NamingMemory(const std::string& file, const Work& work)
{
    try {
        return work();
    } catch (const OutOfMemory&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw OutOfMemory(file);
    }
}

}  // namespace gif2swf
