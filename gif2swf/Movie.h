#pragma once
// Turns composited pictures into SWF tags. The first picture of each input
// is a full bitmap at depth 1 (a picture over kMaxTileSide a side: tiles, one
// per depth from 1 up, and never layers; a kept JPEG: its bytes as
// DefineBitsJPEG2, a tile per depth likewise; a turned picture: turned by
// its matrix); later
// ones add only the changed rectangle on top (unchanged pixels transparent)
// as long as that stays exact, that is until a picture makes a visible pixel
// transparent (or partly so), or too many layers pile up. A change of most
// of the canvas becomes a full bitmap when that fits a colour table (it
// clears the layers for free). An unchanged picture adds no tags at all, nor
// does an input whose first picture is the one the input before ended with.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gif2swf/Bitmap.h"
#include "gif2swf/OrderedTags.h"
#include "gif2swf/Picture.h"
#include "gif2swf/SpareBuffers.h"
#include "gif2swf/Swf.h"
#include "gif2swf/WorkPool.h"

namespace gif2swf {

// A movie that breaks a format limit; what() names the limit.
class LimitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the whole movie is written.
struct MovieSettings {
    std::optional<std::uint16_t> rate88;  // one movie frame per picture at this rate
    bool compress = false;                // CWS
    int deflateLevel = 6;
};

// Where an input's pictures go on the stage: their scale in 16.16 fixed
// point (65536 = 1:1), their top left corner in twips, and whether players
// smooth them when scaled. Each input may have its own (centred on the
// stage, fitted to a slide size); a picture split into tiles places its
// tiles relative to it.
struct Placement {
    std::int32_t scaleX = 65536;
    std::int32_t scaleY = 65536;
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool smooth = false;
    bool operator==(const Placement&) const = default;
    bool Scaled() const { return scaleX != 65536 || scaleY != 65536; }
};

struct MovieStats {
    int width = 0, height = 0;  // stage, pixels
    std::uint16_t rate88 = 0;
    std::uint32_t frames = 0;
    int pictures = 0;
    int bitmaps = 0;
    int fullBitmaps = 0;
    int indexedBitmaps = 0;
    std::uint64_t bytes = 0;
};

// Pictures per thread whose bitmaps may be compressed at a time; the
// builder waits for the oldest before it takes more.
constexpr int kCompressingPerThread = 2;

class MovieBuilder {
public:
    // Bitmaps are compressed on `pool` (nullptr: here, one at a time),
    // which must outlive the builder.
    explicit MovieBuilder(const MovieSettings& settings, WorkPool* pool = nullptr);

    // The next picture starts a new input, placed as `placement` says: it
    // is shown as a full bitmap, unless it is exactly the last picture of
    // the input before, placed alike.
    void BeginInput(const Placement& placement = {});
    // Places the input begun last otherwise, before its first picture.
    void SetPlacement(const Placement& placement) { placement_ = placement; }
    // The input's last picture, kept (when small) for that comparison: a
    // queue of one picture many times over must not define it each time.
    // Not when no input follows (`final`): a single still then costs no
    // copy of its canvas.
    void EndInput(const Picture& last, bool final = false);
    // Takes back every picture and tag of the input begun last, so that
    // the movie is exactly what it would be without that input (one that
    // failed halfway through its frames).
    void DropInput();
    // Adds one picture lasting `delay` (ignored with a forced rate).
    void AddPicture(const Picture& picture, Delay delay);
    // Changes how long the last picture lasts (a single-frame input: 1 s).
    void SetLastDelay(Delay delay) { delays_.back() = delay; }
    int Pictures() const { return static_cast<int>(tags_.Pictures()); }
    // Every picture lasts one frame at `rate88` after all (stills that
    // must play as a forced rate would).
    void ForceRate(std::uint16_t rate88) { settings_.rate88 = rate88; }

    // Writes the whole file through `sink`. `plays` 0 = loop forever.
    // The stage is `width` x `height` pixels.
    void Finish(int width, int height, std::uint32_t plays,
                const std::function<void(const std::uint8_t*, std::size_t)>& sink);
    const MovieStats& Stats() const { return stats_; }

private:
    // The builder's state where an input begins, for DropInput.
    struct Mark {
        std::size_t pictures = 0;
        bool placed = false;
        Matrix shown;
        int topDepth = 1;
        std::size_t layerArea = 0;
        std::uint32_t nextId = 1;
        MovieStats stats;
    };

    MovieSettings settings_;
    std::unique_ptr<WorkPool> ownPool_;
    WorkPool& pool_;
    // One per pool slot; shared with the compressions still running.
    std::shared_ptr<std::vector<std::unique_ptr<Deflater>>> deflaters_;
    // Prepared pixels given back once compressed.
    std::shared_ptr<SpareBuffers> spare_;
    OrderedTags tags_;
    std::vector<std::uint32_t> overlay_;
    std::vector<Delay> delays_;
    bool newInput_ = true;
    Placement placement_;    // of the current input
    bool placed_ = false;    // something is at depth 1
    Matrix shown_;           // how it is placed
    int topDepth_ = 1;       // highest depth in use
    std::size_t layerArea_ = 0;  // pixels of the layers above depth 1
    std::uint32_t nextId_ = 1;
    MovieStats stats_;
    Mark inputStart_;
    std::vector<std::uint32_t> lastOfInput_;  // empty: none kept
    int lastWidth_ = 0;
    int lastHeight_ = 0;

    // 0 when `indexedOnly` and the picture needs an ARGB bitmap.
    std::uint16_t DefineBitmapShape(const PixelView& image, bool indexedOnly = false);
    std::uint16_t DefineJpegShape(const KeptJpeg& part);
    bool PutFull(const Picture& picture, bool indexedOnly = false);
    // Shows parts[i] (a shape id and its matrix) at depth 1 + i and nothing
    // above them.
    void ShowParts(const std::vector<std::pair<std::uint16_t, Matrix>>& parts);
    bool ShowsAlready(const Picture& picture) const;
    void PutOverlay(const Picture& picture);
};

}  // namespace gif2swf
