#pragma once
// One conversion: inputs in order, then the movie. Errors name the file
// they concern; the reason is short enough for the desktop program to show.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "gif2swf/CommandLine.h"
#include "gif2swf/Movie.h"

namespace gif2swf {

class ConvertError : public std::runtime_error {
public:
    ConvertError(std::string file, const std::string& reason)
        : std::runtime_error(reason), file_(std::move(file))
    {
    }
    const std::string& File() const { return file_; }

private:
    std::string file_;
};

class Converter {
public:
    explicit Converter(const Options& options);

    // With -X or -Y: the largest canvas of all inputs, known beforehand, so
    // pictures can be scaled as they are placed.
    void SetUnscaledStage(int width, int height);
    // Decodes one input, of any format a reader claims, into the movie.
    // Throws ConvertError.
    void AddInput(const std::string& name, std::span<const std::uint8_t> file);
    // Writes the movie through `sink`. Throws ConvertError (naming `output`).
    void Finish(const std::string& output,
                const std::function<void(const std::uint8_t*, std::size_t)>& sink);

    // "FILE: warning" lines about repaired input, and detail lines (kept
    // only with verbosity 2).
    const std::vector<std::string>& Warnings() const { return warnings_; }
    const std::vector<std::string>& Details() const { return details_; }
    const MovieStats& Stats() const { return movie_->Stats(); }

private:
    Options options_;
    std::unique_ptr<MovieBuilder> movie_;
    int stageWidth_ = 0;
    int stageHeight_ = 0;
    bool stageForced_ = false;
    std::int32_t scaleX_ = 65536;
    std::int32_t scaleY_ = 65536;
    int inputs_ = 0;
    std::uint32_t plays_ = 0;
    std::vector<std::string> warnings_;
    std::vector<std::string> details_;
};

}  // namespace gif2swf
