#include "gif2swf/Converter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <new>

#include "gif2swf/GifReader.h"
#include "gif2swf/Output.h"
#include "gif2swf/Timing.h"

namespace gif2swf {

namespace {

// Static pictures last one second when no rate is forced.
constexpr int kStaticDelayCs = 100;

std::string FpsText(std::uint16_t rate88)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", rate88 / 256.0);
    return text;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& name)
{
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw ConvertError(name, SystemReason(errno));
    struct stat st {};
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : errno;
        close(fd);
        throw ConvertError(name, SystemReason(error));
    }
    std::vector<std::uint8_t> data;
    if (S_ISREG(st.st_mode) && st.st_size > 0)
        data.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t chunk[1 << 16];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            close(fd);
            throw ConvertError(name, "cannot read: " + SystemReason(error));
        }
        if (n == 0)
            break;
        data.insert(data.end(), chunk, chunk + n);
    }
    close(fd);
    return data;
}

void Print(const std::string& line)
{
    // Standard error may be a closed pipe; a failed write must not stop us.
    std::fputs((line + "\n").c_str(), stderr);
}

}  // namespace

void ProbeCanvasSize(std::span<const std::uint8_t> gif, int& width, int& height)
{
    GifReader reader(gif);
    reader.Open();
    reader.ProbeCanvas(width, height);
}

Converter::Converter(const Options& options) : options_(options) {}

void Converter::SetUnscaledStage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    double sx = 1, sy = 1;
    if (options_.width != 0 && options_.height != 0) {
        sx = static_cast<double>(options_.width) / width;
        sy = static_cast<double>(options_.height) / height;
        stageWidth_ = options_.width;
        stageHeight_ = options_.height;
    } else if (options_.width != 0) {
        sx = sy = static_cast<double>(options_.width) / width;
        stageWidth_ = options_.width;
        stageHeight_ = std::clamp(static_cast<int>(std::lround(height * sy)), 1, 65535);
    } else {
        sx = sy = static_cast<double>(options_.height) / height;
        stageHeight_ = options_.height;
        stageWidth_ = std::clamp(static_cast<int>(std::lround(width * sx)), 1, 65535);
    }
    scaleX_ = static_cast<std::int32_t>(std::lround(sx * 65536));
    scaleY_ = static_cast<std::int32_t>(std::lround(sy * 65536));
    stageForced_ = true;
}

void Converter::AddInput(const std::string& name, std::span<const std::uint8_t> gif)
{
    try {
        GifReader reader(gif);
        reader.Open();
        if (!movie_) {
            MovieSettings settings;
            settings.rate88 = options_.rate88;
            settings.compress = options_.compress;
            settings.deflateLevel = options_.deflateLevel;
            settings.scaleX = scaleX_;
            settings.scaleY = scaleY_;
            movie_ = std::make_unique<MovieBuilder>(settings);
        }
        movie_->BeginInput();
        Picture picture;
        int count = 0;
        int width = 0, height = 0;
        while (reader.Next(picture)) {
            movie_->AddPicture(picture, EffectiveDelayCs(picture.delayCs));
            width = picture.width;
            height = picture.height;
            ++count;
        }
        if (count == 1)
            movie_->SetLastDelay(kStaticDelayCs);
        if (!stageForced_) {
            stageWidth_ = std::max(stageWidth_, width);
            stageHeight_ = std::max(stageHeight_, height);
        }
        // The first input's loop count; NETSCAPE's field counts the plays
        // after the first.
        if (inputs_ == 0 && reader.LoopField() > 0)
            plays_ = static_cast<std::uint32_t>(reader.LoopField()) + 1;
        ++inputs_;
        for (const std::string& w : reader.Warnings())
            warnings_.push_back(name + ": warning: " + w);
        details_.push_back(name + ": " + std::to_string(width) + "\u00d7" +
                           std::to_string(height) + ", " + std::to_string(count) +
                           (count == 1 ? " frame" : " frames") +
                           (reader.LoopField() < 0 ? ", no loop extension"
                                                   : ", loop field " +
                                                         std::to_string(reader.LoopField())));
    } catch (const InputError& e) {
        throw ConvertError(name, e.what());
    } catch (const LimitError& e) {
        throw ConvertError(name, e.what());
    } catch (const std::bad_alloc&) {
        throw ConvertError(name, "out of memory");
    }
}

void Converter::Finish(const std::string& output,
                       const std::function<void(const std::uint8_t*, std::size_t)>& sink)
{
    if (!movie_)
        throw ConvertError(output, "no input");
    const std::uint32_t plays = options_.plays ? *options_.plays : plays_;
    try {
        movie_->Finish(stageWidth_, stageHeight_, plays, sink);
    } catch (const LimitError& e) {
        throw ConvertError(output, e.what());
    } catch (const OutputError& e) {
        throw ConvertError(output, e.what());
    } catch (const std::bad_alloc&) {
        throw ConvertError(output, "out of memory");
    }
    const MovieStats& s = movie_->Stats();
    details_.push_back(output + ": " + std::to_string(s.width) + "\u00d7" +
                       std::to_string(s.height) + " stage, " + std::to_string(s.frames) +
                       " frames at " + FpsText(s.rate88) + " fps, " +
                       std::to_string(s.pictures) + " pictures, " + std::to_string(s.bitmaps) +
                       " bitmaps (" + std::to_string(s.fullBitmaps) + " full, " +
                       std::to_string(s.indexedBitmaps) + " colour-mapped), " +
                       (plays == 0 ? std::string("loops forever") : "plays " + std::to_string(plays) + " times") +
                       ", " + std::to_string(s.bytes) + " bytes");
}

int RunMain(const std::vector<std::string>& args)
{
    InstallSignalHandlers();
    const ParseResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        Print("gif2swf: " + parsed.error);
        Print("Try 'gif2swf --help' for more information.");
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help || o.version) {
        const std::string text = o.help ? HelpText() : VersionText();
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (!o.cgi) {
        const std::string reason = CheckOutputPath(o.output, o.inputs);
        if (!reason.empty()) {
            Print("gif2swf: " + o.output + ": " + reason);
            return 1;
        }
    }
    Converter converter(o);
    try {
        if (o.width != 0 || o.height != 0) {
            int width = 0, height = 0;
            for (const std::string& name : o.inputs) {
                const std::vector<std::uint8_t> data = ReadWholeFile(name);
                int w = 0, h = 0;
                try {
                    ProbeCanvasSize(data, w, h);
                } catch (const InputError& e) {
                    throw ConvertError(name, e.what());
                }
                width = std::max(width, w);
                height = std::max(height, h);
            }
            converter.SetUnscaledStage(width, height);
        }
        for (const std::string& name : o.inputs)
            converter.AddInput(name, ReadWholeFile(name));
        if (o.cgi) {
            std::vector<std::uint8_t> movie;
            converter.Finish("standard output", [&movie](const std::uint8_t* p, std::size_t n) {
                movie.insert(movie.end(), p, p + n);
            });
            const std::string header = "Content-type: application/x-shockwave-flash\r\n"
                                       "Content-Length: " +
                                       std::to_string(movie.size()) + "\r\n\r\n";
            std::fwrite(header.data(), 1, header.size(), stdout);
            std::fwrite(movie.data(), 1, movie.size(), stdout);
            if (std::fflush(stdout) != 0 || std::ferror(stdout))
                throw ConvertError("standard output", "write error");
        } else {
            AtomicFile file = [&o]() {
                try {
                    return AtomicFile(o.output);
                } catch (const OutputError& e) {
                    throw ConvertError(o.output, e.what());
                }
            }();
            converter.Finish(o.output, [&file](const std::uint8_t* p, std::size_t n) {
                file.Write(p, n);
            });
            try {
                file.Commit();
            } catch (const OutputError& e) {
                throw ConvertError(o.output, e.what());
            }
        }
    } catch (const ConvertError& e) {
        Print("gif2swf: " + e.File() + ": " + e.what());
        if (o.verbose >= 2)
            for (const std::string& line : converter.Details())
                Print(line);
        return 1;
    }
    if (o.verbose >= 1)
        for (const std::string& line : converter.Warnings())
            Print("gif2swf: " + line);
    if (o.verbose >= 2)
        for (const std::string& line : converter.Details())
            Print("gif2swf: " + line);
    return 0;
}

}  // namespace gif2swf
