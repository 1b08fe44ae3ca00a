#pragma once
// One conversion: inputs in order, then the movie. Errors name the file
// they concern; the reason is short enough for the desktop program to show.
// The converter decides for each input what the movie builder does with
// it: its Placement, and how long its pictures last (a still 1 s, an
// animation its own delays). Slideshow choices (centring, fitting to a
// slide size, a time per still) belong here.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "gif2swf/Movie.h"
#include "gif2swf/PictureReader.h"
#include "gif2swf/WorkPool.h"

namespace gif2swf {

class ConvertError : public std::runtime_error {
public:
    ConvertError(std::string file, const std::string& reason, bool inputAtFault = true)
        : std::runtime_error(reason), file_(std::move(file)), inputAtFault_(inputAtFault)
    {
    }
    const std::string& File() const { return file_; }
    // The input named cannot be read, so leaving it out would let the rest
    // convert; false for a limit of the movie itself.
    bool InputAtFault() const { return inputAtFault_; }

private:
    std::string file_;
    bool inputAtFault_;
};

constexpr double kMaxStillSeconds = 86400;

// How long a still lasts: as given, and to the millisecond.
struct StillTime {
    double seconds = 1;
    Delay delay{1, 1};
};

// What a conversion is asked for (the command line's -r, -z, -l, -X, -Y,
// -s, --center, --fit, --enlarge, --jpeg-quality, --keep-originals and
// -v 2).
struct ConvertSettings {
    MovieSettings movie;
    std::optional<std::uint32_t> plays;  // in all, 0 = forever; else the first input's
    int width = 0;                       // forced stage size, 0 = not forced
    int height = 0;
    bool details = false;  // keep a detail line per input
    std::optional<StillTime> still;  // else a still lasts 1 s
    bool center = false;
    int fitWidth = 0;  // slide size, 0 = none
    int fitHeight = 0;
    bool enlarge = false;  // fitted pictures may grow
    // Stills larger than their slide are resampled to it, photos stored as
    // JPEGs of this quality; with keepOriginals the players shrink them.
    int jpegQuality = 90;
    bool keepOriginals = false;
    int jobs = 1;          // threads in all (-j): the movie is the same for any number
};

class Converter {
public:
    explicit Converter(const ConvertSettings& settings);

    // Whether the largest canvas of all inputs must be known before the
    // first is added (SetUnscaledStage): with -X or -Y, or centred on a
    // stage of the largest picture's size.
    bool NeedsStage() const;
    // The largest canvas of all inputs, known beforehand, so pictures can
    // be scaled and centred as they are placed.
    void SetUnscaledStage(int width, int height);
    // Decodes one input, of any format a reader claims, into the movie.
    // Throws ConvertError; the movie then holds nothing of the input, as
    // if it had never been given. A failed allocation is OutOfMemory
    // naming the input, after which the converter is of no further use.
    void AddInput(const std::string& name, std::span<const std::uint8_t> file);
    // The same for an input whose pictures `pictures` hands over (an input
    // decoded ahead on Pool(), see DecodeAhead); `final`: no input follows.
    void AddInput(const std::string& name, PictureReader& pictures, bool final = false);
    // Reads one input through, as AddInput would, without adding it: once
    // the movie cannot be written, the rest are only checked. Throws
    // ConvertError.
    void CheckInput(const std::string& name, std::span<const std::uint8_t> file);
    void CheckInput(const std::string& name, PictureReader& pictures);
    // `reader` (opened) as this conversion takes its pictures: stills
    // resampled to their slide (see ResampledReader) or as they are. Safe
    // on any thread.
    std::unique_ptr<PictureReader> Prepared(std::unique_ptr<PictureReader> reader) const;
    // The threads that compress bitmaps and may decode inputs ahead.
    WorkPool& Pool() { return *pool_; }
    // Writes the movie through `sink`. Throws ConvertError (naming
    // `output`), OutOfMemory.
    void Finish(const std::string& output,
                const std::function<void(const std::uint8_t*, std::size_t)>& sink);

    // "FILE: warning" lines about repaired input, and detail lines (kept
    // only with verbosity 2).
    const std::vector<std::string>& Warnings() const { return warnings_; }
    const std::vector<std::string>& Details() const { return details_; }
    const MovieStats& Stats() const { return movie_->Stats(); }
    // After Finish: "1280x720, 320 slides, 5 min 20 s".
    std::string Summary() const;

private:
    void Add(const std::string& name, PictureReader& reader, bool final);

    ConvertSettings settings_;
    // Before the builder, which compresses on it.
    std::unique_ptr<WorkPool> pool_;
    std::unique_ptr<MovieBuilder> movie_;
    int stageWidth_ = 0;
    int stageHeight_ = 0;
    bool stageForced_ = false;
    // Placement of the input's first picture `first`.
    Placement PlaceInput(const Picture& first) const;

    // Every input is scaled alike to the forced stage; centred or fitted
    // inputs each get their own offset (and scale) from their first
    // picture's size.
    Placement placement_;
    int inputs_ = 0;
    bool allStills_ = true;
    std::uint32_t plays_ = 0;
    std::vector<std::string> warnings_;
    std::vector<std::string> details_;
};

}  // namespace gif2swf
