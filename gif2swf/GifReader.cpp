#include "gif2swf/GifReader.h"

#include "gif2swf/Canvas.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>


namespace gif2swf {

namespace {

// giflib reads through this callback from the file held in memory, so a
// short read tells us for certain that the file is truncated.
struct Source {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;
    bool hitEnd = false;
    // While an image's data sub-blocks are read: the bytes of the current
    // one giflib will ask for next, and whether the end of the file cut
    // one short.
    bool inSubBlocks = false;
    std::size_t blockLeft = 0;
    bool cutShort = false;
};

// giflib asks for a sub-block's length byte, then for that many bytes, and
// fails on a block cut short without decoding the pixels it holds. A block
// cut short by the end of the file is therefore made as long as what is
// left of it, and a missing one reads as the terminator: giflib decodes
// what the file holds, and fails only if a pixel is missing.
int ReadSubBlockLength(Source* src, GifByteType* length)
{
    const bool present = src->pos < src->size;
    std::size_t n = present ? src->data[src->pos++] : 0;
    const std::size_t left = src->size - src->pos;
    if (!present || n > left) {
        src->cutShort = src->hitEnd = true;
        n = std::min(n, left);
    }
    *length = static_cast<GifByteType>(n);
    src->blockLeft = n;
    return 1;
}

int ReadFromSource(GifFileType* gif, GifByteType* buffer, int length)
{
    auto* src = static_cast<Source*>(gif->UserData);
    if (length <= 0)
        return 0;
    if (src->inSubBlocks) {
        if (src->blockLeft == 0)
            return ReadSubBlockLength(src, buffer);
        src->blockLeft -= std::min(src->blockLeft, static_cast<std::size_t>(length));
    }
    const std::size_t want = static_cast<std::size_t>(length);
    const std::size_t n = std::min(want, src->size - src->pos);
    if (n > 0)
        std::memcpy(buffer, src->data + src->pos, n);
    src->pos += n;
    if (n < want)
        src->hitEnd = true;
    return static_cast<int>(n);
}

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

struct GraphicControl {
    bool present = false;
    int disposal = 0;
    int transparent = -1;
    int delayCs = 0;
};

enum Disposal { kKeep = 1, kRestoreBackground = 2, kRestorePrevious = 3 };

// The file ends inside the last frame's data or an extension after it,
// once every pixel of that frame has been decoded.
constexpr const char* kCutAfterPixels = "truncated after the last frame's pixels; converted";

std::string Dimensions(long w, long h)
{
    return std::to_string(w) + "\u00d7" + std::to_string(h);
}

// The two versions there are: decoders take "GIF90a" and the like for no
// GIF at all. A file that ends inside the signature is still the GIF
// reader's to refuse.
bool ClaimsGif(std::span<const std::uint8_t> file)
{
    const std::size_t n = std::min<std::size_t>(file.size(), 6);
    return n >= 3 && (std::memcmp(file.data(), "GIF87a", n) == 0 || std::memcmp(file.data(), "GIF89a", n) == 0);
}

std::unique_ptr<PictureReader> MakeGifReader(std::span<const std::uint8_t> file)
{
    return std::make_unique<GifReader>(file);
}

}  // namespace

const ReaderFormat kGifFormat{"GIF", ClaimsGif, MakeGifReader};

struct GifReader::State {
    Source src;
    GifFileType* gif = nullptr;
    std::unique_ptr<std::uint32_t[], FreeDeleter> canvas;
    int width = 0;
    int height = 0;
    GraphicControl control;  // the last one seen since the previous image
    int lastDisposal = 0;    // of the previous frame
    Rect lastRect;           // the previous frame's rectangle, clipped
    std::vector<std::uint32_t> restore;  // canvas under a "restore previous" frame
    Rect restoreRect;
    std::vector<std::uint32_t> before;
    std::vector<std::uint8_t> line;
    bool ended = false;
    bool inImage = false;
    bool warnedIndices = false;
    bool warnedClip = false;
    bool warnedControl = false;
    bool warnedNoTable = false;
};

GifReader::GifReader(std::span<const std::uint8_t> file) : s_(std::make_unique<State>())
{
    s_->src.data = file.data();
    s_->src.size = file.size();
}

GifReader::~GifReader()
{
    if (s_->gif != nullptr) {
        int error = 0;
        DGifCloseFile(s_->gif, &error);
    }
}

void GifReader::Warn(std::string text) { warnings_.push_back(std::move(text)); }

void GifReader::Fail(int gifError)
{
    // giflib 5.2.1 sometimes fails without setting a code; the reason is
    // then ours to name.
    if (s_->src.hitEnd) {
        if (s_->inImage)
            throw InputError("truncated in frame " + std::to_string(frames_ + 1));
        // Between frames the end of the file ends the file (Next).
        throw InputError("truncated before the first frame");
    }
    const std::string frame = "frame " + std::to_string(frames_ + 1);
    switch (gifError) {
    case D_GIF_ERR_NOT_GIF_FILE:
        throw InputError("not a GIF file");
    case D_GIF_ERR_WRONG_RECORD:
        throw InputError(frames_ == 0 ? "unknown block before the first frame"
                                      : "unknown block after frame " + std::to_string(frames_));
    case D_GIF_ERR_EOF_TOO_SOON:
        throw InputError("image data of " + frame + " ends too soon");
    case D_GIF_ERR_NOT_ENOUGH_MEM:
        throw std::bad_alloc();
    default:
        throw InputError("corrupt image data in " + frame);
    }
}

void GifReader::Open()
{
    const Source& src = s_->src;
    if (src.size < 6 || std::memcmp(src.data, "GIF", 3) != 0)
        throw InputError("not a GIF file");
    int error = 0;
    s_->gif = DGifOpen(&s_->src, ReadFromSource, &error);
    if (s_->gif == nullptr) {
        if (s_->src.hitEnd)
            throw InputError("truncated before the first frame");
        if (error == D_GIF_ERR_NOT_ENOUGH_MEM)
            throw std::bad_alloc();
        throw InputError(error == D_GIF_ERR_NOT_GIF_FILE ? "not a GIF file" : "corrupt header");
    }
    screenWidth_ = s_->gif->SWidth;
    screenHeight_ = s_->gif->SHeight;
    CheckCanvasSize(screenWidth_, screenHeight_);
}

bool GifReader::ReadExtension()
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(s_->gif, &code, &block) == GIF_ERROR) {
        if (s_->src.hitEnd)
            return false;
        Fail(s_->gif->Error);
    }
    bool loopBlock = false;
    // An extension may have no data sub-blocks at all: the first block
    // pointer is then null and there is nothing more to read.
    for (int n = 0; block != nullptr; ++n) {
        const int length = block[0];
        const std::uint8_t* d = block + 1;
        if (code == GRAPHICS_EXT_FUNC_CODE && n == 0) {
            if (length >= 4) {
                // Several before one image: the last one counts.
                s_->control.present = true;
                s_->control.disposal = (d[0] >> 2) & 7;
                s_->control.transparent = (d[0] & 1) ? d[3] : -1;
                s_->control.delayCs = d[1] | (d[2] << 8);
            } else if (!s_->warnedControl) {
                s_->warnedControl = true;
                Warn("graphic control block of " + std::to_string(length) +
                     " bytes ignored (4 expected)");
            }
        } else if (code == APPLICATION_EXT_FUNC_CODE) {
            if (n == 0)
                loopBlock = length == 11 && (std::memcmp(d, "NETSCAPE2.0", 11) == 0 ||
                                             std::memcmp(d, "ANIMEXTS1.0", 11) == 0);
            else if (loopBlock && length >= 3 && d[0] == 1)
                loopField_ = d[1] | (d[2] << 8);
        }
        if (DGifGetExtensionNext(s_->gif, &block) == GIF_ERROR) {
            if (s_->src.hitEnd)
                return false;
            Fail(s_->gif->Error);
        }
    }
    return true;
}

void GifReader::AllocateCanvas(int imageWidth, int imageHeight)
{
    // A zero side of the logical screen takes the first image's.
    s_->width = screenWidth_ != 0 ? screenWidth_ : imageWidth;
    s_->height = screenHeight_ != 0 ? screenHeight_ : imageHeight;
    if (s_->width == 0 || s_->height == 0)
        throw InputError("empty picture of " + Dimensions(s_->width, s_->height) + " pixels");
    CheckCanvasSize(s_->width, s_->height);
    const std::uint64_t pixels =
        static_cast<std::uint64_t>(s_->width) * static_cast<std::uint64_t>(s_->height);
    // calloc: large canvases come as zero pages, already transparent.
    s_->canvas.reset(static_cast<std::uint32_t*>(std::calloc(pixels, 4)));
    if (!s_->canvas)
        throw std::bad_alloc();
}

Size GifReader::ProbeCanvas()
{
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(s_->gif, &type) == GIF_ERROR)
            Fail(s_->gif->Error);
        if (type == EXTENSION_RECORD_TYPE) {
            if (!ReadExtension())
                Fail(s_->gif->Error);
        } else if (type == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageHeader(s_->gif) == GIF_ERROR)
                Fail(s_->gif->Error);
            return Size{screenWidth_ != 0 ? screenWidth_ : s_->gif->Image.Width,
                        screenHeight_ != 0 ? screenHeight_ : s_->gif->Image.Height};
        } else {
            throw InputError("contains no image");
        }
    }
}

bool GifReader::EndAfterLastFrame(const char* warning)
{
    s_->ended = true;
    Warn(warning);
    return false;
}

std::optional<std::uint32_t> GifReader::Plays() const
{
    if (loopField_ < 0)
        return std::nullopt;
    return loopField_ == 0 ? 0 : static_cast<std::uint32_t>(loopField_) + 1;
}

bool GifReader::Next(Picture& picture)
{
    if (s_->ended)
        return false;
    for (;;) {
        const std::size_t recordStart = s_->src.pos;
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(s_->gif, &type) == GIF_ERROR) {
            // Many writers leave out the trailer; a file that ends cleanly
            // between blocks after a complete frame is complete enough.
            if (frames_ > 0 && recordStart == s_->src.size)
                return EndAfterLastFrame(s_->src.cutShort ? kCutAfterPixels : "no trailer at the end of the file");
            Fail(s_->gif->Error);
        }
        switch (type) {
        case IMAGE_DESC_RECORD_TYPE:
            ReadImage(picture);
            ++frames_;
            return true;
        case EXTENSION_RECORD_TYPE:
            // Cut inside an extension after a complete frame: nothing
            // of a picture is lost.
            if (!ReadExtension()) {
                if (frames_ == 0)
                    Fail(s_->gif->Error);
                return EndAfterLastFrame(kCutAfterPixels);
            }
            break;
        case TERMINATE_RECORD_TYPE:
            s_->ended = true;
            if (frames_ == 0)
                throw InputError("contains no image");
            return false;
        default:
            Fail(D_GIF_ERR_WRONG_RECORD);
        }
    }
}

// Index -> colour for one frame; `draw` is 0 where the canvas is left as
// it is: the transparent index and indices beyond the palette.
struct GifReader::FramePalette {
    std::uint32_t colours[256] = {};
    std::uint32_t draw[256] = {};
    int count = 0;
    int transparent = -1;
};

// One image: read → compose (dispose of the previous frame, draw this one)
// → compare with the picture before.
void GifReader::ReadImage(Picture& picture)
{
    State& s = *s_;
    s.inImage = true;
    // DGifGetImageHeader rather than DGifGetImageDesc: the latter also keeps
    // a copy of every descriptor and local palette for the whole file.
    if (DGifGetImageHeader(s.gif) == GIF_ERROR)
        Fail(s.gif->Error);
    s.src.inSubBlocks = true;
    s.src.blockLeft = 0;
    const bool first = !s.canvas;
    if (first)
        AllocateCanvas(s.gif->Image.Width, s.gif->Image.Height);
    const GraphicControl control = s.control;
    s.control = GraphicControl{};
    const FramePalette palette = ChoosePalette(control.transparent);
    const Rect frame = ClipToCanvas();

    const Rect dirty = DisposePrevious(frame, first);
    const int disposal = control.present ? control.disposal : 0;
    if (disposal == kRestorePrevious) {
        CopyRect(s.canvas.get(), s.width, frame, s.restore);
        s.restoreRect = frame;
    }
    DecodeInto(frame, palette);
    s.src.inSubBlocks = false;
    s.inImage = false;
    s.lastDisposal = disposal;
    s.lastRect = frame;

    picture = Picture{};
    picture.index = frames_;
    picture.canvas = s.canvas.get();
    picture.width = s.width;
    picture.height = s.height;
    picture.delay = Delay{static_cast<std::uint32_t>(control.delayCs), 100};
    if (first) {
        picture.changed = Rect{0, 0, s.width, s.height};
        return;
    }
    picture.before = s.before.data();
    picture.beforeRect = dirty;
    FindChanges(s.canvas.get(), s.width, dirty, s.before.data(), picture);
}

// The local colour table, else the global one.
GifReader::FramePalette GifReader::ChoosePalette(int transparent)
{
    const ColorMapObject* local = s_->gif->Image.ColorMap;
    const ColorMapObject* map = local != nullptr ? local : s_->gif->SColorMap;
    FramePalette p;
    if (map == nullptr) {
        // Decoders fill in a table of their own choosing (black, a grey
        // ramp). With none, every index lies beyond the table: transparent.
        if (!s_->warnedNoTable) {
            s_->warnedNoTable = true;
            Warn("frame " + std::to_string(frames_ + 1) + " has no colour table; its pixels are shown transparent");
        }
        return p;
    }
    p.count = std::min(map->ColorCount, 256);
    for (int i = 0; i < p.count; ++i) {
        const GifColorType& c = map->Colors[i];
        p.colours[i] = 0xFF000000u | (static_cast<std::uint32_t>(c.Red) << 16) |
                       (static_cast<std::uint32_t>(c.Green) << 8) | c.Blue;
        p.draw[i] = p.colours[i];
    }
    p.transparent = transparent;
    if (transparent >= 0)
        p.draw[transparent] = 0;
    return p;
}

// The frame's rectangle within the canvas; frames reaching outside are
// clipped (with one warning per file).
Rect GifReader::ClipToCanvas()
{
    State& s = *s_;
    const GifImageDesc& desc = s.gif->Image;
    const long right = static_cast<long>(desc.Left) + desc.Width;
    const long bottom = static_cast<long>(desc.Top) + desc.Height;
    if ((right > s.width || bottom > s.height) && !s.warnedClip) {
        s.warnedClip = true;
        Warn("frames reaching outside the " + Dimensions(s.width, s.height) +
             " screen are clipped");
    }
    return Rect{std::min(desc.Left, s.width), std::min(desc.Top, s.height),
                static_cast<int>(std::min<long>(right, s.width)),
                static_cast<int>(std::min<long>(bottom, s.height))};
}

// Applies the previous frame's disposal. Returns the area this picture may
// change, whose previous pixels are kept in `before` for FindChanges.
Rect GifReader::DisposePrevious(const Rect& frame, bool first)
{
    State& s = *s_;
    std::uint32_t* canvas = s.canvas.get();
    const bool disposes = s.lastDisposal == kRestoreBackground || s.lastDisposal == kRestorePrevious;
    const Rect dirty = disposes ? Union(frame, s.lastRect) : frame;
    if (!first)
        CopyRect(canvas, s.width, dirty, s.before);
    if (s.lastDisposal == kRestoreBackground) {
        // The background is the transparent canvas, whatever index the
        // screen descriptor names.
        ClearRect(canvas, s.width, s.lastRect);
    } else if (s.lastDisposal == kRestorePrevious) {
        PasteRect(canvas, s.width, s.restoreRect, s.restore);
    }
    return dirty;
}

// Decodes the image data row by row onto the canvas, clipped to `frame`.
void GifReader::DecodeInto(const Rect& frame, const FramePalette& palette)
{
    State& s = *s_;
    const GifImageDesc desc = s.gif->Image;
    if (desc.Width == 0 || desc.Height == 0) {
        SkipImageData();
        return;
    }
    s.line.resize(static_cast<std::size_t>(desc.Width));
    static const int kStart[4] = {0, 4, 2, 1};
    static const int kStep[4] = {8, 8, 4, 2};
    const int passes = desc.Interlace ? 4 : 1;
    bool outOfRange = false;
    for (int pass = 0; pass < passes; ++pass) {
        const int step = desc.Interlace ? kStep[pass] : 1;
        for (int row = desc.Interlace ? kStart[pass] : 0; row < desc.Height; row += step) {
            if (DGifGetLine(s.gif, s.line.data(), desc.Width) == GIF_ERROR)
                Fail(s.gif->Error);
            if (observer_ != nullptr)
                observer_->Row(frames_, desc.Width, desc.Height, row, s.line.data(),
                               palette.colours, palette.count, palette.transparent);
            const int y = desc.Top + row;
            if (y >= frame.y1)
                continue;
            std::uint32_t* dst =
                s.canvas.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width);
            const std::uint8_t* src = s.line.data();
            for (int x = frame.x0; x < frame.x1; ++x) {
                const std::uint8_t index = src[x - desc.Left];
                const std::uint32_t c = palette.draw[index];
                if (c != 0)
                    dst[x] = c;
                else if (index >= palette.count && index != palette.transparent && palette.count > 0)
                    outOfRange = true;
            }
        }
    }
    if (outOfRange && !s.warnedIndices) {
        s.warnedIndices = true;
        Warn("colour indices beyond the palette are shown transparent");
    }
}

// A frame with nothing to draw: skip whatever data it carries.
void GifReader::SkipImageData()
{
    int codeSize = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(s_->gif, &codeSize, &block) == GIF_ERROR)
        Fail(s_->gif->Error);
    while (block != nullptr)
        if (DGifGetCodeNext(s_->gif, &block) == GIF_ERROR)
            Fail(s_->gif->Error);
}

}  // namespace gif2swf
