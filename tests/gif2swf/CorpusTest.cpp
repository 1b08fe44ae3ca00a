// The public GIF corpus (../shared/testdata/gif unless GP_GIF_CORPUS_DIR
// names another folder): every valid file converts and matches the
// published reference pixels; every malformed file ends as its "acceptable"
// field allows; every valid file cut at 16 places fails cleanly or gives a
// movie of its complete frames. Without the corpus these tests are skipped
// and say where it belongs; the rest of the suite does not need it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "gif2swf/GifReader.h"
#include "support/Convert.h"
#include "support/Corpus.h"
#include "support/Json.h"
#include "support/Png.h"
#include "support/Run.h"

namespace gif2swf::test {
namespace {

namespace fs = std::filesystem;

// Stands in for the file names when the corpus is absent, so that each
// suite reports one skipped test rather than vanishing.
const std::string kNoCorpus = "no corpus.gif";

std::vector<std::string> GifsIn(const std::string& folder) { return CorpusFiles(kCorpus, folder, ".gif", kNoCorpus); }

const Json& Entry(const std::string& folder, const std::string& name) { return CorpusEntry(kCorpus, folder, name); }

std::uint32_t ParseHexPixel(const std::string& hex, std::size_t i)
{
    const std::uint32_t rgba = static_cast<std::uint32_t>(std::stoul(hex.substr(i * 8, 8), nullptr, 16));
    return (rgba << 24) | (rgba >> 8);  // RRGGBBAA -> AARRGGBB
}

// The pygif-style reference frame as 0xAARRGGBB pixels.
std::vector<std::uint32_t> PygifFrame(const Json& f)
{
    std::vector<std::uint32_t> px;
    if (f.Has("rgba_hex")) {
        const std::string& hex = f["rgba_hex"].string;
        for (std::size_t i = 0; i < hex.size() / 8; ++i)
            px.push_back(ParseHexPixel(hex, i));
    } else if (f.Has("rgba_uniform")) {
        px.assign(static_cast<std::size_t>(f["pixel_count"].number), ParseHexPixel(f["rgba_uniform"].string, 0));
    } else if (f.Has("rgba_file")) {
        const auto raw = ReadBytes(kCorpus + "/valid/" + f["rgba_file"].string);
        for (std::size_t i = 0; i + 3 < raw.size(); i += 4)
            px.push_back((static_cast<std::uint32_t>(raw[i + 3]) << 24) | (raw[i] << 16) | (raw[i + 1] << 8) | raw[i + 2]);
    }
    return px;
}

// Same picture, ignoring the colour of fully transparent pixels.
::testing::AssertionResult SamePixels(const std::vector<std::uint32_t>& got,
                                      const std::vector<std::uint32_t>& want)
{
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " pixels, expected " << want.size();
    for (std::size_t i = 0; i < got.size(); ++i) {
        const bool bothClear = (got[i] >> 24) == 0 && (want[i] >> 24) == 0;
        if (!bothClear && got[i] != want[i])
            return ::testing::AssertionFailure() << "pixel " << i << ": " << std::hex << got[i]
                                                 << " expected " << want[i];
    }
    return ::testing::AssertionSuccess();
}

// Each frame's own RGBA buffer, CRC'd in file order (image-gif's results).
class FrameCrc : public RowObserver {
public:
    void Row(int frame, int w, int h, int y, const std::uint8_t* idx, const std::uint32_t* pal,
             int count, int transparent) override
    {
        if (frame != frame_)
            Flush(), frame_ = frame, buf_.assign(static_cast<std::size_t>(w) * h * 4, 0);
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &buf_[(static_cast<std::size_t>(y) * w + x) * 4];
            if (idx[x] >= count)
                continue;  // 00000000
            const std::uint32_t c = pal[idx[x]];
            p[0] = static_cast<std::uint8_t>(c >> 16);
            p[1] = static_cast<std::uint8_t>(c >> 8);
            p[2] = static_cast<std::uint8_t>(c);
            p[3] = idx[x] == transparent ? 0 : 255;
        }
    }
    std::uint32_t Finish()
    {
        Flush();
        return static_cast<std::uint32_t>(crc_);
    }

private:
    void Flush()
    {
        if (!buf_.empty())
            crc_ = crc32(crc_, buf_.data(), static_cast<uInt>(buf_.size()));
        buf_.clear();
    }
    int frame_ = -1;
    std::vector<std::uint8_t> buf_;
    uLong crc_ = crc32(0, nullptr, 0);
};

struct Decoded {
    std::vector<int> delays;
    std::uint32_t crc = 0;
};

Decoded DecodeDirectly(const std::vector<std::uint8_t>& gif)
{
    Decoded d;
    FrameCrc crc;
    GifReader reader(gif);
    reader.SetRowObserver(&crc);
    reader.Open();
    Picture p;
    while (reader.Next(p))
        d.delays.push_back(static_cast<int>(p.delay.num));  // hundredths
    d.crc = crc.Finish();
    return d;
}

ConvertSettings OneFramePerPicture()
{
    ConvertSettings o;
    o.movie.rate88 = 256;
    return o;
}

using Clock = std::chrono::steady_clock;

// Tests never fail on speed; this only catches a decoder that hangs or
// crawls (optimised builds take well under 2 s per file, see bench/).
constexpr double kHangSeconds = 30;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string TestName(const ::testing::TestParamInfo<std::string>& param)
{
    std::string n = param.param.substr(0, param.param.size() - 4);
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return n;
}

class ValidFile : public ::testing::TestWithParam<std::string> {};

TEST_P(ValidFile, ConvertsAndMatchesTheReferences)
{
    SKIP_WITHOUT_CORPUS();
    const std::string name = GetParam();
    const Json& e = Entry("valid", name);
    const Json& x = e["expected"];
    const auto gif = ReadBytes(kCorpus + "/valid/" + name);
    const auto start = Clock::now();
    EXPECT_EQ(ConvertInMemory({gif}, OneFramePerPicture(), false).error, "");
    const double seconds = SecondsSince(start);
    EXPECT_LT(seconds, kHangSeconds);
    RecordProperty("convert_ms", static_cast<int>(seconds * 1000));
    const Converted r = ConvertInMemory({gif}, OneFramePerPicture());
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.movie.problems, std::vector<std::string>{});
    const auto& frames = r.movie.frames;
    ASSERT_FALSE(frames.empty());

    // Timing from the GIF's delays gives a sound movie too.
    const Converted timed = ConvertInMemory({gif});
    ASSERT_EQ(timed.error, "");
    EXPECT_EQ(timed.movie.problems, std::vector<std::string>{});

    if (x.Has("width")) {
        EXPECT_EQ(r.movie.stageWidth, static_cast<int>(x["width"].number));
    }
    if (x.Has("height")) {
        EXPECT_EQ(r.movie.stageHeight, static_cast<int>(x["height"].number));
    }
    if (x.Has("screen")) {
        EXPECT_EQ(r.movie.stageWidth, static_cast<int>(x["screen"].array[0].number));
        EXPECT_EQ(r.movie.stageHeight, static_cast<int>(x["screen"].array[1].number));
    }
    if (x["frames"].kind == Json::kNumber) {
        EXPECT_EQ(frames.size(), static_cast<std::size_t>(x["frames"].number));
    }

    const Decoded d = DecodeDirectly(gif);
    if (x.Has("crc32_per_frame_rgba")) {
        EXPECT_EQ(d.crc, static_cast<std::uint32_t>(x["crc32_per_frame_rgba"].number));
    }

    if (x.Has("loop_netscape_field")) {
        const auto field = static_cast<std::uint32_t>(x["loop_netscape_field"].number);
        if (field == 0)
            EXPECT_TRUE(r.movie.actions.empty());
        else
            EXPECT_EQ(r.movie.actions, StopAfterPlaysAction(field + 1));
    }

    // pygif: the composited screen after each displayed frame. Images with
    // no delay that only build up a frame are shown by us too (as browsers
    // do), so a reference frame is then the picture that ends its group.
    if (x["frames"].kind == Json::kArray && !x["frames"].array.empty()) {
        const auto& refs = x["frames"].array;
        std::vector<std::size_t> pictureOf;
        if (refs.size() == frames.size()) {
            for (std::size_t i = 0; i < frames.size(); ++i)
                pictureOf.push_back(i);
        } else {
            for (std::size_t i = 0; i < frames.size(); ++i)
                if (d.delays[i] != 0 || i + 1 == frames.size())
                    pictureOf.push_back(i);
        }
        ASSERT_EQ(pictureOf.size(), refs.size());
        for (std::size_t j = 0; j < refs.size(); ++j)
            EXPECT_TRUE(SamePixels(frames[pictureOf[j]], PygifFrame(refs[j]))) << "frame " << j;
    }

    // ImageMagick's coalesced frames (gifsuite) and Pillow's renderings.
    for (const Json& ref : e["reference_files"].array) {
        const std::string file = ref["file"].string;
        const auto dot = file.rfind(".png");
        if (dot == std::string::npos)
            continue;
        std::size_t frame = 0;
        const auto f = file.rfind("-frame");
        if (f != std::string::npos && std::isdigit(static_cast<unsigned char>(file[f + 6])))
            frame = static_cast<std::size_t>(file[f + 6] - '0');
        else if (file.rfind("reference/pillow-", 0) == 0)
            frame = 1;  // both Pillow images show the file after seeking to frame 1
                        // (ImageMagick's coalesced frame 1 agrees)
        const PngImage png = ReadPng(kCorpus + "/valid/" + file);
        ASSERT_GT(png.width, 0) << file;
        ASSERT_LT(frame, frames.size());
        EXPECT_TRUE(SamePixels(frames[frame], png.px)) << file;
    }

    // giflib's gif2rgb: the screen with transparency ignored, so compare
    // the pixels we show opaque.
    for (const Json& ref : e["reference_files"].array) {
        const std::string file = ref["file"].string;
        if (file.size() < 4 || file.substr(file.size() - 4) != ".rgb")
            continue;
        const auto rgb = ReadBytes(kCorpus + "/valid/" + file);
        const auto& last = frames.back();
        ASSERT_EQ(rgb.size(), last.size() * 3) << file;
        std::size_t opaque = 0;
        for (std::size_t i = 0; i < last.size(); ++i) {
            if ((last[i] >> 24) == 0)
                continue;
            ++opaque;
            const std::uint32_t want = 0xFF000000u | (rgb[i * 3] << 16) | (rgb[i * 3 + 1] << 8) | rgb[i * 3 + 2];
            ASSERT_EQ(last[i], want) << file << " pixel " << i;
        }
        EXPECT_GT(opaque, 0u);
    }

    if (x.Has("same_pixels_as")) {
        const Converted twin = ConvertInMemory({ReadBytes(kCorpus + "/valid/" + x["same_pixels_as"].string)},
                                               OneFramePerPicture());
        ASSERT_EQ(twin.movie.frames.size(), frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i)
            EXPECT_TRUE(SamePixels(frames[i], twin.movie.frames[i]));
    }

    if (x.Has("composited_rgba_per_frame_x0_x1_x2")) {
        const auto& per = x["composited_rgba_per_frame_x0_x1_x2"].array;
        for (std::size_t k = 0; k < per.size() && k < frames.size(); ++k) {
            if (per[k].kind != Json::kArray)
                continue;
            std::vector<std::uint32_t> want;
            for (const Json& p : per[k].array)
                want.push_back((static_cast<std::uint32_t>(p.array[3].number) << 24) |
                               (static_cast<std::uint32_t>(p.array[0].number) << 16) |
                               (static_cast<std::uint32_t>(p.array[1].number) << 8) |
                               static_cast<std::uint32_t>(p.array[2].number));
            EXPECT_TRUE(SamePixels(frames[k], want)) << "frame " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, ValidFile, ::testing::ValuesIn(GifsIn("valid")),
                         TestName);

// Our policy for colour indices beyond the palette is "transparent", as in
// browsers, and without any colour table every index is beyond it; the
// corpus accepts only an error for these files: a single pixel that is
// such an index, and a frame of no pixels, without a table, in a file cut
// short after it. Each converts to a transparent picture.
const std::set<std::string> kTransparentIndexPolicy = {"pygif-invalid-colors.gif",
                                                       "nsgif-afl-screen-height-0-zero-frame.gif"};

class MalformedFile : public ::testing::TestWithParam<std::string> {};

TEST_P(MalformedFile, EndsAsAcceptable)
{
    SKIP_WITHOUT_CORPUS();
    const std::string name = GetParam();
    const Json& e = Entry("malformed", name);
    const std::string acceptable = e["acceptable"].string;
    const auto start = Clock::now();
    const Converted r = ConvertInMemory({ReadBytes(kCorpus + "/malformed/" + name)}, OneFramePerPicture());
    EXPECT_LT(SecondsSince(start), kHangSeconds);
    if (kTransparentIndexPolicy.count(name) != 0) {
        ASSERT_EQ(r.error, "");
        ASSERT_EQ(r.movie.frames.size(), 1u);
        EXPECT_EQ(r.movie.frames[0], std::vector<std::uint32_t>(r.movie.frames[0].size(), 0));
        return;
    }
    if (!r.error.empty())
        return;  // every entry allows a clean error
    EXPECT_NE(acceptable, "clean error") << "converted although only an error is acceptable";
    EXPECT_EQ(r.movie.problems, std::vector<std::string>{});
    const Json& x = e["expected"];
    if (acceptable == "clean error or the reference decoding") {
        const auto& refs = x["frames"].array;
        ASSERT_EQ(refs.size(), r.movie.frames.size());
        for (std::size_t j = 0; j < refs.size(); ++j)
            EXPECT_TRUE(SamePixels(r.movie.frames[j], PygifFrame(refs[j])));
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, MalformedFile, ::testing::ValuesIn(GifsIn("malformed")),
                         TestName);

// The program itself on every malformed file: exit 1 with one
// "gif2swf: FILE: reason" line, or exit 0 and the movie; nothing else left
// in the output folder.
TEST(CorpusProgram, MalformedFilesLeaveNothingBehind)
{
    SKIP_WITHOUT_CORPUS();
    const fs::path dir = fs::temp_directory_path() / ("gif2swf-corpus-" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const std::string& name : GifsIn("malformed")) {
        const std::string in = kCorpus + "/malformed/" + name;
        const std::string out = (dir / "out.swf").string();
        RunSpec spec;
        spec.args = {"-o", out, "--", in};
        const Outcome r = RunGif2swf(spec);
        ASSERT_FALSE(r.hung) << name;
        const int code = r.code;
        const std::string firstLine = r.FirstErrorLine();
        std::vector<std::string> left;
        for (const auto& f : fs::directory_iterator(dir))
            left.push_back(f.path().filename().string());
        if (code == 1) {
            EXPECT_EQ(firstLine.rfind("gif2swf: " + in + ": ", 0), 0u) << firstLine;
            EXPECT_EQ(left, std::vector<std::string>{}) << name;
        } else {
            EXPECT_EQ(code, 0) << name;
            EXPECT_EQ(left, std::vector<std::string>{"out.swf"}) << name;
        }
        fs::remove(dir / "out.swf");
    }
    fs::remove_all(dir);
}

// Cut each valid file at 16 evenly spaced places: a clean error, or (when
// the cut falls between blocks after a complete frame) a movie of exactly
// the frames before the cut.
class TruncatedFile : public ::testing::TestWithParam<std::string> {};

TEST_P(TruncatedFile, FailsCleanlyOrKeepsTheCompleteFrames)
{
    SKIP_WITHOUT_CORPUS();
    const auto gif = ReadBytes(kCorpus + "/valid/" + GetParam());
    const Converted whole = ConvertInMemory({gif}, OneFramePerPicture());
    ASSERT_EQ(whole.error, "");
    for (int k = 1; k <= 16; ++k) {
        const std::size_t cut = gif.size() * static_cast<std::size_t>(k) / 17;
        const std::vector<std::uint8_t> part(gif.begin(), gif.begin() + static_cast<long>(cut));
        const auto start = Clock::now();
        EXPECT_NO_THROW(ConvertInMemory({part}, OneFramePerPicture(), false));
        EXPECT_LT(SecondsSince(start), kHangSeconds);
        const Converted r = ConvertInMemory({part}, OneFramePerPicture());
        if (!r.error.empty()) {
            EXPECT_TRUE(r.swf.empty());
            continue;
        }
        EXPECT_EQ(r.movie.problems, std::vector<std::string>{}) << "cut at " << cut;
        ASSERT_LE(r.movie.frames.size(), whole.movie.frames.size());
        for (std::size_t i = 0; i < r.movie.frames.size(); ++i)
            EXPECT_TRUE(SamePixels(r.movie.frames[i], whole.movie.frames[i])) << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, TruncatedFile, ::testing::ValuesIn(GifsIn("valid")),
                         TestName);

}  // namespace
}  // namespace gif2swf::test
