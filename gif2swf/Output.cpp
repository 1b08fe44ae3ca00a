/*
 * Checks an output path before any work is done, and writes the movie through a buffer of at least
 * 64 KiB into a sys::OutputFile that Commit puts in place of the target. System errors from the
 * file reach callers as OutputError.
 */
#include "gif2swf/Output.h"

#include "gif2swf/System.h"

namespace gif2swf {

std::string CheckOutputPath(const std::string& output, const std::vector<std::string>& inputs)
{
    // Standard output needs no check.
    if (output == "-")
        return "";
    const std::string reserved = sys::ReservedName(output);
    if (!reserved.empty())
        return reserved;
    const sys::FileKind kind = sys::KindOf(output);
    if (kind == sys::FileKind::Folder)
        return "is a folder";
    // A device or a FIFO is written into: it can be in no folder of ours.
    if (kind == sys::FileKind::Other)
        return "";
    if (sys::KindOf(sys::FolderOf(output)) != sys::FileKind::Folder)
        return "output folder does not exist";
    // A file that does not exist yet cannot be one of the inputs, so the comparison is skipped.
    if (kind == sys::FileKind::Missing)
        return "";  // a new file
    for (const std::string& in : inputs)
        if (sys::SameFile(in, output))
            return "output is one of the inputs";
    return "";
}

namespace {

template <typename F>
auto Reporting(F&& f)
{
    try {
        return f();
    } catch (const sys::SystemError& e) {
        throw OutputError(e.what());
    }
}

}  // namespace

AtomicFile::AtomicFile(const std::string& target, bool allowUnnamed)
{
    Reporting([&] { file_ = std::make_unique<sys::OutputFile>(target, allowUnnamed); });
    buffer_.reserve(1 << 16);
}

AtomicFile::~AtomicFile() = default;

bool AtomicFile::Unnamed() const { return file_->Unnamed(); }

bool AtomicFile::Direct() const { return file_->Direct(); }

void AtomicFile::Flush()
{
    Reporting([&] { file_->Write(buffer_.data(), buffer_.size()); });
    buffer_.clear();
}

void AtomicFile::Write(const void* data, std::size_t size)
{
    const auto* p = static_cast<const unsigned char*>(data);
    // With 65536 bytes of room and 60000 held, a 4000-byte piece is appended, while a 10000-byte
    // one first flushes the 60000.
    if (buffer_.size() + size <= buffer_.capacity()) {
        buffer_.insert(buffer_.end(), p, p + size);
        return;
    }
    Flush();
    // A piece at least as large as the buffer goes straight to the file without being copied.
    if (size >= buffer_.capacity())
        Reporting([&] { file_->Write(p, size); });
    else
        buffer_.insert(buffer_.end(), p, p + size);
}

void AtomicFile::Commit()
{
    Flush();
    // Flushed first, so the committed file holds every byte written.
    Reporting([&] { file_->Commit(); });
}

}  // namespace gif2swf
