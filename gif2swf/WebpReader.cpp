#include "gif2swf/WebpReader.h"

#include <webp/demux.h>

#include <bit>
#include <cstring>
#include <new>

#include "gif2swf/Canvas.h"

namespace gif2swf {

namespace {

// The decoder writes B, G, R, A bytes, which a little-endian machine reads
// as the 0xAARRGGBB words a Picture holds, so its canvas is handed over as
// it is, without a copy.
static_assert(std::endian::native == std::endian::little, "WebP canvases are read as 0xAARRGGBB words");

constexpr std::size_t kHeaderBytes = 12;  // "RIFF", size, "WEBP"

std::uint32_t Le16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Le24(const std::uint8_t* p) { return Le16(p) | (static_cast<std::uint32_t>(p[2]) << 16); }
std::uint32_t Le32(const std::uint8_t* p) { return Le24(p) | (static_cast<std::uint32_t>(p[3]) << 24); }

bool ClaimsWebp(std::span<const std::uint8_t> file)
{
    return file.size() >= kHeaderBytes && std::memcmp(file.data(), "RIFF", 4) == 0
        && std::memcmp(file.data() + 8, "WEBP", 4) == 0;
}

std::unique_ptr<PictureReader> MakeWebpReader(std::span<const std::uint8_t> file)
{
    return std::make_unique<WebpReader>(file);
}

// The canvas size as the first chunk declares it: VP8X's canvas (up to
// 2^24 a side), or a simple file's lossless (VP8L, up to 16384) or lossy
// (VP8, up to 16383) image. Read here, not by libwebp, so that a canvas
// over the limit is named as such even where libwebp would only call it
// corrupt, and before libwebp allocates anything.
Size DeclaredCanvas(std::span<const std::uint8_t> file)
{
    const std::uint8_t* p = file.data() + kHeaderBytes;
    const std::size_t left = file.size() - kHeaderBytes;
    auto need = [left](std::size_t bytes) {
        if (left < bytes)
            throw InputError("truncated before the first frame");
    };
    need(8);
    const std::string fourcc(reinterpret_cast<const char*>(p), 4);
    const std::uint8_t* payload = p + 8;
    if (fourcc == "VP8X") {
        need(8 + 10);
        return Size{static_cast<int>(Le24(payload + 4) + 1), static_cast<int>(Le24(payload + 7) + 1)};
    }
    if (fourcc == "VP8L") {
        need(8 + 5);
        if (payload[0] != 0x2F)
            throw InputError("corrupt header");
        const std::uint32_t bits = Le32(payload + 1);
        return Size{static_cast<int>((bits & 0x3FFF) + 1), static_cast<int>(((bits >> 14) & 0x3FFF) + 1)};
    }
    if (fourcc == "VP8 ") {
        need(8 + 10);
        if (payload[3] != 0x9D || payload[4] != 0x01 || payload[5] != 0x2A)
            throw InputError("corrupt header");
        return Size{static_cast<int>(Le16(payload + 6) & 0x3FFF), static_cast<int>(Le16(payload + 8) & 0x3FFF)};
    }
    throw InputError("corrupt header");
}

struct DemuxDeleter {
    void operator()(WebPDemuxer* d) const { WebPDemuxDelete(d); }
};
using Demuxer = std::unique_ptr<WebPDemuxer, DemuxDeleter>;

// Why libwebp refused the chunks: the file ends early, or they are wrong.
[[noreturn]] void FailDemux(const WebPData& data)
{
    WebPDemuxState state = WEBP_DEMUX_PARSE_ERROR;
    const Demuxer partial(WebPDemuxPartial(&data, &state));
    // A file shorter than its RIFF size is cut short, even where what is
    // there no longer parses.
    const bool cut = std::uint64_t{Le32(data.bytes + 4)} + 8 > data.size;
    if (state == WEBP_DEMUX_DONE || (state == WEBP_DEMUX_PARSE_ERROR && !cut))
        throw InputError("corrupt chunk layout");
    // The partial parse counts complete frames only.
    const auto frames = partial == nullptr ? 0 : WebPDemuxGetI(partial.get(), WEBP_FF_FRAME_COUNT);
    throw InputError(frames == 0 ? std::string("truncated in frame 1")
                                 : "truncated after frame " + std::to_string(frames));
}

}  // namespace

const ReaderFormat kWebpFormat{"WebP", ClaimsWebp, MakeWebpReader};

struct WebpReader::State {
    std::span<const std::uint8_t> file;
    WebPAnimDecoder* decoder = nullptr;
    const WebPDemuxer* demux = nullptr;  // the decoder's
    int frameCount = 0;
    const std::uint32_t* canvas = nullptr;  // the decoder's, once a frame is drawn
    Rect lastRect;
    bool lastDisposes = false;  // the last frame is cleared to transparent
    bool opaque = false;        // the file says it has no alpha
    std::vector<std::uint32_t> before;
};

WebpReader::WebpReader(std::span<const std::uint8_t> file) : s_(std::make_unique<State>()) { s_->file = file; }

WebpReader::~WebpReader() { WebPAnimDecoderDelete(s_->decoder); }

void WebpReader::Open()
{
    if (!ClaimsWebp(s_->file))
        throw InputError("not a WebP file");
    canvas_ = DeclaredCanvas(s_->file);
    if (canvas_.width == 0 || canvas_.height == 0)
        throw InputError("empty picture of " + std::to_string(canvas_.width) + "\u00d7" + std::to_string(canvas_.height)
                         + " pixels");
    CheckCanvasSize(canvas_.width, canvas_.height);
}

// Checks every chunk, then makes the decoder (which allocates its two
// canvases at once).
void WebpReader::StartDecoder()
{
    State& s = *s_;
    const WebPData data{s.file.data(), s.file.size()};
    {
        const Demuxer demux(WebPDemux(&data));
        if (demux == nullptr)
            FailDemux(data);
        const auto width = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH);
        const auto height = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT);
        if (static_cast<int>(width) != canvas_.width || static_cast<int>(height) != canvas_.height)
            throw InputError("corrupt header");
        if (WebPDemuxGetI(demux.get(), WEBP_FF_FRAME_COUNT) == 0)
            throw InputError("contains no image");
        const std::uint32_t flags = WebPDemuxGetI(demux.get(), WEBP_FF_FORMAT_FLAGS);
        if ((flags & ANIMATION_FLAG) != 0)
            plays_ = WebPDemuxGetI(demux.get(), WEBP_FF_LOOP_COUNT);
        s.opaque = (flags & ALPHA_FLAG) == 0;
    }
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        throw InputError("libwebp is of an incompatible version");
    options.color_mode = MODE_BGRA;
    options.use_threads = 0;
    // The data was checked above: what is left to fail is the canvases.
    s.decoder = WebPAnimDecoderNew(&data, &options);
    if (s.decoder == nullptr)
        throw std::bad_alloc();
    s.demux = WebPAnimDecoderGetDemuxer(s.decoder);
    s.frameCount = static_cast<int>(WebPDemuxGetI(s.demux, WEBP_FF_FRAME_COUNT));
}

bool WebpReader::Next(Picture& picture)
{
    if (s_->decoder == nullptr)
        StartDecoder();
    State& s = *s_;
    if (frames_ >= s.frameCount)
        return false;
    const std::string frameName = "frame " + std::to_string(frames_ + 1);
    WebPIterator it;
    if (!WebPDemuxGetFrame(s.demux, frames_ + 1, &it))
        throw InputError("corrupt chunk layout at " + frameName);
    const Rect frame{it.x_offset, it.y_offset, it.x_offset + it.width, it.y_offset + it.height};
    const bool disposes = it.dispose_method == WEBP_MUX_DISPOSE_BACKGROUND;
    const Delay delay{static_cast<std::uint32_t>(it.duration), 1000};
    WebPDemuxReleaseIterator(&it);

    // Only the frame's rectangle, and the last one's when it was cleared,
    // can change: the decoder starts each frame from the last canvas so
    // disposed (or, at a key frame, from a clear canvas, which differs
    // from that only there as well).
    const bool first = frames_ == 0;
    const Rect dirty = s.lastDisposes ? Union(frame, s.lastRect) : frame;
    if (!first)
        CopyRect(s.canvas, canvas_.width, dirty, s.before);
    std::uint8_t* pixels = nullptr;
    int timestamp = 0;
    if (!WebPAnimDecoderGetNext(s.decoder, &pixels, &timestamp))
        throw InputError("corrupt image data in " + frameName);
    s.canvas = reinterpret_cast<const std::uint32_t*>(pixels);
    if (s.opaque) {
        // A file without the alpha flag (VP8X's, or a lossless image's
        // alpha-is-used bit) is shown opaque, whatever alpha its pixels
        // carry, as Pillow shows it and other decoders' tests expect. All
        // of the canvas: the decoder starts the next frame from its own
        // copy, unforced.
        auto* words = reinterpret_cast<std::uint32_t*>(pixels);
        const std::size_t area = static_cast<std::size_t>(canvas_.width) * static_cast<std::size_t>(canvas_.height);
        for (std::size_t i = 0; i < area; ++i)
            words[i] |= 0xFF000000u;
    }
    s.lastRect = frame;
    s.lastDisposes = disposes;

    picture = Picture{};
    picture.index = frames_++;
    picture.canvas = s.canvas;
    picture.width = canvas_.width;
    picture.height = canvas_.height;
    picture.delay = delay;
    if (first) {
        picture.changed = Rect{0, 0, canvas_.width, canvas_.height};
        return true;
    }
    picture.before = s.before.data();
    picture.beforeRect = dirty;
    FindChanges(s.canvas, canvas_.width, dirty, s.before.data(), picture);
    return true;
}

}  // namespace gif2swf
