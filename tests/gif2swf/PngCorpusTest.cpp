// The public PNG and APNG corpora (shared/testdata/png and apng beside the
// GIF corpus): every valid file decodes to the published checksums and
// reference frames and converts into a movie that shows exactly that;
// every malformed file ends as its "acceptable" field allows. Without the
// corpora these tests are skipped and say where they belong.
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "gif2swf/Bitmap.h"
#include "gif2swf/PngReader.h"
#include "support/Convert.h"
#include "support/Corpus.h"
#include "support/Json.h"

namespace gif2swf::test {
namespace {

namespace fs = std::filesystem;

#define SKIP_WITHOUT(format)                                                                                           \
    if (!FormatCorpusPresent(format))                                                                                  \
    GTEST_SKIP() << "the public " << format << " corpus is not at " << FormatCorpus(format)                            \
                 << " (folders valid/ and malformed/); put the project's shared/ folder beside the checkout, or "      \
                    "name its testdata/gif in GP_GIF_CORPUS_DIR"

// Listed while the tests are registered, so a missing folder must not throw.
std::vector<std::string> PngsIn(const std::string& format, const std::string& folder)
{
    if (!FormatCorpusPresent(format))
        return {"no corpus.png"};
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(FormatCorpus(format) + "/" + folder))
        if (e.path().extension() == ".png")
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const Json& Entry(const std::string& format, const std::string& folder, const std::string& name)
{
    static std::map<std::string, Json> files;
    const std::string key = format + "/" + folder;
    if (files.count(key) == 0)
        files[key] = ReadJsonFile(FormatCorpus(format) + "/" + folder + "/expected.json");
    return files[key]["files"][name];
}

struct Decoded {
    std::vector<std::vector<std::uint32_t>> canvases;
    std::vector<Delay> delays;
    std::optional<std::uint32_t> plays;
    std::vector<std::string> warnings;
    int width = 0;
};

Decoded Decode(const std::vector<std::uint8_t>& file)
{
    Decoded d;
    PngReader reader(file);
    reader.Open();
    Picture p;
    while (reader.Next(p)) {
        d.canvases.emplace_back(p.canvas, p.canvas + static_cast<std::size_t>(p.width) * p.height);
        d.delays.push_back(p.delay);
        d.width = p.width;
    }
    d.plays = reader.Plays();
    d.warnings = reader.Warnings();
    return d;
}

// image-png's crc32_color8: the decoded samples as G, GA, RGB or RGBA
// bytes, whichever the colour type and tRNS give.
std::uint32_t Color8Crc(const std::vector<std::uint8_t>& file, const std::vector<std::uint32_t>& canvas)
{
    const int type = file[25];
    bool trns = false;
    for (std::size_t p = 8; p + 8 <= file.size();) {
        const std::size_t len = (std::size_t{file[p]} << 24) | (file[p + 1] << 16) | (file[p + 2] << 8) | file[p + 3];
        const std::string kind(file.begin() + static_cast<long>(p + 4), file.begin() + static_cast<long>(p + 8));
        if (kind == "IDAT")
            break;
        trns = trns || kind == "tRNS";
        p += 12 + len;
    }
    const bool grey = type == 0 || type == 4;
    const bool alpha = type == 4 || type == 6 || trns;
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t c : canvas) {
        if (grey) {
            bytes.push_back(static_cast<std::uint8_t>(c));
        } else {
            bytes.push_back(static_cast<std::uint8_t>(c >> 16));
            bytes.push_back(static_cast<std::uint8_t>(c >> 8));
            bytes.push_back(static_cast<std::uint8_t>(c));
        }
        if (alpha)
            bytes.push_back(static_cast<std::uint8_t>(c >> 24));
    }
    return static_cast<std::uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

// What a player shows: premultiplied colours (the movie stores those).
::testing::AssertionResult ShownAlike(const std::vector<std::uint32_t>& got, const std::vector<std::uint32_t>& want)
{
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " pixels, expected " << want.size();
    for (std::size_t i = 0; i < got.size(); ++i)
        if (Premultiply(got[i]) != Premultiply(want[i]))
            return ::testing::AssertionFailure()
                << "pixel " << i << ": " << std::hex << got[i] << " expected " << want[i];
    return ::testing::AssertionSuccess();
}

ConvertSettings OneFramePerPicture()
{
    ConvertSettings o;
    o.movie.rate88 = 256;
    return o;
}

// The movie shows exactly the pictures the reader composited.
void ExpectMovieShows(const std::vector<std::uint8_t>& file, const Decoded& d)
{
    const Converted r = ConvertInMemory({file}, OneFramePerPicture());
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.movie.problems, std::vector<std::string>{});
    ASSERT_EQ(r.movie.frames.size(), d.canvases.size());
    for (std::size_t i = 0; i < d.canvases.size(); ++i)
        EXPECT_TRUE(ShownAlike(r.movie.frames[i], d.canvases[i])) << "frame " << i;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& param)
{
    std::string n = param.param.substr(0, param.param.size() - 4);
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return n;
}

class PngValid : public ::testing::TestWithParam<std::string> {};

TEST_P(PngValid, DecodesToTheChecksumAndConvertsExactly)
{
    SKIP_WITHOUT("png");
    const std::string name = GetParam();
    const Json& e = Entry("png", "valid", name);
    const auto file = ReadBytes(FormatCorpus("png") + "/valid/" + name);
    const Decoded d = Decode(file);
    ASSERT_EQ(d.canvases.size(), 1u);
    if (e["expected"].Has("crc32_color8")) {
        EXPECT_EQ(Color8Crc(file, d.canvases[0]), static_cast<std::uint32_t>(e["expected"]["crc32_color8"].number));
    }
    // Our policy for indices beyond the palette: opaque black, as libpng
    // and browsers show them, with a warning.
    if (e["expected"].Has("libpng_warning")) {
        EXPECT_EQ(d.warnings, std::vector<std::string>{"colour indices beyond the palette are shown opaque black"});
    }
    ExpectMovieShows(file, d);
}

INSTANTIATE_TEST_SUITE_P(Corpus, PngValid, ::testing::ValuesIn(PngsIn("png", "valid")), TestName);

std::uint32_t Argb(const Json& rgba)
{
    const auto& v = rgba.array;
    const std::uint32_t a = v.size() > 3 ? static_cast<std::uint32_t>(v[3].number) : 255;
    return (a << 24) | (static_cast<std::uint32_t>(v[0].number) << 16) | (static_cast<std::uint32_t>(v[1].number) << 8)
        | static_cast<std::uint32_t>(v[2].number);
}

// {"x,y": [r, g, b(, a)]} against a canvas.
void ExpectPixels(const Json& points, const std::vector<std::uint32_t>& canvas, int width, const std::string& what)
{
    for (const auto& [at, rgba] : points.object) {
        const int x = std::stoi(at);
        const int y = std::stoi(at.substr(at.find(',') + 1));
        const std::uint32_t got = canvas[static_cast<std::size_t>(y) * width + x];
        EXPECT_EQ(Premultiply(got), Premultiply(Argb(rgba))) << what << " at " << at << ": " << std::hex << got;
    }
}

class ApngValid : public ::testing::TestWithParam<std::string> {};

TEST_P(ApngValid, CompositesAsTheReferencesAndConvertsExactly)
{
    SKIP_WITHOUT("apng");
    const std::string name = GetParam();
    const Json& e = Entry("apng", "valid", name);
    const Json& x = e["expected"];
    const Json& seen = e["observed_decoders"]["apng_frames"];
    const auto file = ReadBytes(FormatCorpus("apng") + "/valid/" + name);
    const Decoded d = Decode(file);
    ASSERT_FALSE(d.canvases.empty());
    const auto& last = d.canvases.back();

    // The animation frames only: the default image counts when it is one.
    if (seen.Has("fcTL_count")) {
        EXPECT_EQ(d.canvases.size(), static_cast<std::size_t>(seen["fcTL_count"].number));
    }
    if (x["frames"].kind == Json::kNumber) {
        EXPECT_EQ(d.canvases.size(), static_cast<std::size_t>(x["frames"].number));
    }
    if (x.Has("crc32_default_image_color8")) {
        EXPECT_EQ(Color8Crc(file, d.canvases[0]), static_cast<std::uint32_t>(x["crc32_default_image_color8"].number));
    }
    // Each reference frame: the full canvas after that animation frame.
    for (const Json& ref : e["reference_files"].array) {
        const std::string path = ref["file"].string;
        const auto dot = path.rfind(".frame");
        const std::size_t frame = dot == std::string::npos ? 0 : std::stoul(path.substr(dot + 6)) - 1;
        ASSERT_LT(frame, d.canvases.size()) << path;
        const Decoded want = Decode(ReadBytes(FormatCorpus("apng") + "/valid/" + path));
        EXPECT_TRUE(ShownAlike(d.canvases[frame], want.canvases[0])) << path;
    }
    // Philip Taylor's description of the last frame, and the points apngdis
    // gave (which agree with it where Pillow's tests do not).
    const std::string show = x["should_show_after_last_frame"].string;
    if (show.rfind("solid green", 0) == 0) {
        EXPECT_TRUE(ShownAlike(last, std::vector<std::uint32_t>(last.size(), 0xFF00FF00u)));
    } else if (show == "transparent") {
        EXPECT_TRUE(ShownAlike(last, std::vector<std::uint32_t>(last.size(), 0)));
    }
    ExpectPixels(seen["apngdis_last_frame"], last, d.width, "after the last frame");
    ExpectPixels(x["pixel_after_last_frame"], last, d.width, "after the last frame");
    if (x.Has("pixel_frame_1")) {
        ExpectPixels(x["pixel_frame_1"], d.canvases.at(1), d.width, "frame 1");
    }
    // Delays exactly as the fcTL chunks give them (a denominator of 0 is 100).
    const auto& delays = x["fcTL_delays"].array;
    for (std::size_t i = 0; i < delays.size() && i < d.delays.size(); ++i) {
        const std::string text = delays[i].string;
        const auto num = static_cast<std::uint32_t>(std::stoul(text));
        const auto den = static_cast<std::uint32_t>(std::stoul(text.substr(text.find('/') + 1)));
        EXPECT_EQ(d.delays[i].num, num) << "frame " << i;
        EXPECT_EQ(d.delays[i].den, den == 0 ? 100u : den) << "frame " << i;
    }
    if (x.Has("num_plays")) {
        EXPECT_EQ(d.plays, static_cast<std::uint32_t>(x["num_plays"].number));
    }
    EXPECT_EQ(d.warnings, std::vector<std::string>{});
    ExpectMovieShows(file, d);
    // Timed from the delays, the movie is sound too.
    const Converted timed = ConvertInMemory({file});
    ASSERT_EQ(timed.error, "");
    EXPECT_EQ(timed.movie.problems, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Corpus, ApngValid, ::testing::ValuesIn(PngsIn("apng", "valid")), TestName);

// A clean error always passes; otherwise what "acceptable" allows: an
// APNG's default image alone (solid green, never red), or for PNG a
// decoded picture where the entry tolerates one.
TEST(PngCorpus, MalformedFilesEndAsAcceptable)
{
    SKIP_WITHOUT("png");
    SKIP_WITHOUT("apng");
    for (const std::string format : {"png", "apng"}) {
        for (const std::string& name : PngsIn(format, "malformed")) {
            const Json& e = Entry(format, "malformed", name);
            const Converted r =
                ConvertInMemory({ReadBytes(FormatCorpus(format) + "/malformed/" + name)}, OneFramePerPicture());
            if (!r.error.empty())
                continue;
            EXPECT_NE(e["acceptable"].string, "clean error") << name << " converted";
            EXPECT_EQ(r.movie.problems, std::vector<std::string>{}) << name;
            if (format == "apng") {
                ASSERT_EQ(r.movie.frames.size(), 1u) << name;
                EXPECT_TRUE(ShownAlike(r.movie.frames[0], std::vector<std::uint32_t>(128 * 64, 0xFF00FF00u))) << name;
            }
        }
    }
}

}  // namespace
}  // namespace gif2swf::test
