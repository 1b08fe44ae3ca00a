// The public WebP corpus (../shared/testdata/webp unless GP_WEBP_CORPUS_DIR
// names another folder): every valid file converts into a sound movie of
// its canvas and frames that matches the published references; every
// malformed or cut file fails cleanly. Without the corpus the tests skip
// and say where it belongs. Pixel-exact comparison of every file with
// Pillow's decoding is tests/players/webp.py's.
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <iterator>

#include "gif2swf/Bitmap.h"
#include "gif2swf/Swf.h"
#include "support/Convert.h"
#include "support/Corpus.h"
#include "support/Json.h"
#include "support/Png.h"
#include "support/Run.h"
#include "support/TempFolder.h"

namespace gif2swf::test {
namespace {

namespace fs = std::filesystem;

const std::string kWebpCorpus = CorpusDir("GP_WEBP_CORPUS_DIR", GP_WEBP_CORPUS);

bool WebpCorpusPresent() { return CorpusAt(kWebpCorpus); }

#define SKIP_WITHOUT_WEBP_CORPUS()                                                                                     \
    if (!WebpCorpusPresent())                                                                                          \
    GTEST_SKIP() << "the public WebP corpus is not at " << kWebpCorpus                                                 \
                 << " (folders valid/ and malformed/); put the project's shared/ folder beside the checkout, "         \
                    "or name a copy of shared/testdata/webp in GP_WEBP_CORPUS_DIR"

std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> WebpsIn(const std::string& folder)
{
    return CorpusFiles(kWebpCorpus, folder, ".webp", "no corpus.webp");
}

const Json& Entry(const std::string& folder, const std::string& name) { return CorpusEntry(kWebpCorpus, folder, name); }

// A binary PPM (P6, maxval 255) as opaque 0xAARRGGBB pixels.
PngImage ReadPpm(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    PngImage image;
    in >> magic >> image.width >> image.height >> maxval;
    in.get();
    std::vector<unsigned char> rgb(static_cast<std::size_t>(image.width) * image.height * 3);
    in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    if (magic != "P6" || maxval != 255 || !in)
        return {};
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        image.px.push_back(0xFF000000u | (rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2]);
    return image;
}

// Same picture within `tol` per colour channel, alpha exact. Compared
// premultiplied, as a movie stores and shows it: the colour of a faint
// pixel comes back from that only roughly, that of a transparent one not.
::testing::AssertionResult Near(const std::vector<std::uint32_t>& got, const std::vector<std::uint32_t>& want, int tol)
{
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " pixels, expected " << want.size();
    for (std::size_t i = 0; i < got.size(); ++i) {
        const std::uint32_t g = Premultiply(got[i]), w = Premultiply(want[i]);
        if ((g >> 24) != (w >> 24))
            return ::testing::AssertionFailure()
                << "pixel " << i << ": alpha " << (g >> 24) << ", expected " << (w >> 24);
        if ((g >> 24) == 0)
            continue;
        for (int shift : {16, 8, 0})
            if (std::abs(static_cast<int>((g >> shift) & 255) - static_cast<int>((w >> shift) & 255)) > tol)
                return ::testing::AssertionFailure() << "pixel " << i << ": " << std::hex << g << " expected " << w;
    }
    return ::testing::AssertionSuccess();
}

ConvertSettings OneFramePerPicture()
{
    ConvertSettings o;
    o.movie.rate88 = 256;
    return o;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& param)
{
    std::string n = param.param.substr(0, param.param.rfind('.'));
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return n;
}

class ValidWebp : public ::testing::TestWithParam<std::string> {};

TEST_P(ValidWebp, ConvertsAndMatchesTheReferences)
{
    SKIP_WITHOUT_WEBP_CORPUS();
    const std::string name = GetParam();
    const Json& e = Entry("valid", name);
    const Json& x = e["expected"];
    const Json& structure = e["observed_decoders"]["structure"];
    const auto file = ReadBytes(kWebpCorpus + "/valid/" + name);
    const Converted r = ConvertInMemory({file}, OneFramePerPicture());
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.movie.problems, std::vector<std::string>{});
    const auto& frames = r.movie.frames;
    ASSERT_FALSE(frames.empty());
    const Converted timed = ConvertInMemory({file}, {}, false);
    EXPECT_EQ(timed.error, "");

    // The canvas: VP8X's, else the image's.
    const Json& canvas = structure.Has("canvas") ? structure["canvas"]
        : structure.Has("vp8")                   ? structure["vp8"]
                                                 : structure["vp8l"];
    EXPECT_EQ(r.movie.stageWidth, static_cast<int>(canvas.array[0].number));
    EXPECT_EQ(r.movie.stageHeight, static_cast<int>(canvas.array[1].number));
    if (x["frames"].kind == Json::kNumber) {
        EXPECT_EQ(frames.size(), static_cast<std::size_t>(x["frames"].number));
    }
    // The loop count is the number of plays; 0 (forever) needs no script.
    if (structure.Has("loop_count")) {
        const auto loops = static_cast<std::uint32_t>(structure["loop_count"].number);
        EXPECT_EQ(r.movie.actions, loops == 0 ? Bytes{} : StopAfterPlaysAction(loops));
    }

    // Lossy RGB is not bit-exact between decoders: SerenityOS's pixels
    // differ from libwebp's (Pillow's, dwebp's) by up to 4.
    const int lossyTol = structure.Has("vp8") ? 4 : 0;
    if (x.Has("pixels")) {
        for (const auto& [at, rgba] : x["pixels"].object) {
            const std::size_t comma = at.find(',');
            const std::size_t i = static_cast<std::size_t>(std::stoi(at.substr(comma + 1))) * r.movie.stageWidth
                + static_cast<std::size_t>(std::stoi(at.substr(0, comma)));
            const auto c = [&rgba](int k) { return static_cast<std::uint32_t>(rgba.array[k].number); };
            EXPECT_TRUE(Near({frames[0][i]}, {(c(3) << 24) | (c(0) << 16) | (c(1) << 8) | c(2)}, lossyTol)) << at;
        }
    }
    // Published decodings: exact for lossless files. libwebp's own 2010
    // reference and the animation's per-frame extracts differ from every
    // current decoder by at most 1 (recorded in expected.json).
    for (const Json& ref : e["reference_files"].array) {
        const std::string refName = ref["file"].string;
        if (refName.find(".ycbcr.") != std::string::npos || refName.find(".source.") != std::string::npos)
            continue;  // planes before colour conversion; an encoder's input
        const bool ppm = refName.size() > 4 && refName.substr(refName.size() - 4) == ".ppm";
        const PngImage image =
            ppm ? ReadPpm(kWebpCorpus + "/valid/" + refName) : ReadPng(kWebpCorpus + "/valid/" + refName);
        ASSERT_GT(image.width, 0) << refName;
        const std::size_t dot = refName.find(".frame");
        const std::size_t frame = dot == std::string::npos ? 0 : static_cast<std::size_t>(refName[dot + 6] - '1');
        ASSERT_LT(frame, frames.size()) << refName;
        EXPECT_TRUE(Near(frames[frame], image.px, ppm || dot != std::string::npos ? 1 : 0)) << refName;
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, ValidWebp, ::testing::ValuesIn(WebpsIn("valid")), TestName);

// Every malformed file, through the program: exit 1 and one
// "gif2swf: FILE: reason" line, nothing left in the output folder. The one
// a source calls the smallest WebP may also convert (to 1x1).
TEST(WebpCorpus, MalformedFilesFailCleanly)
{
    SKIP_WITHOUT_WEBP_CORPUS();
    const TempFolder dir;
    for (const std::string& name : WebpsIn("malformed")) {
        const std::string in = kWebpCorpus + "/malformed/" + name;
        RunSpec spec;
        spec.folder = dir.Path().string();
        spec.args = {"-o", "out.swf", "--", in};
        const Outcome o = RunGif2swf(spec);
        const bool mayConvert = Entry("malformed", name)["acceptable"].string != "clean error";
        if (o.code == 0 && mayConvert) {
            fs::remove(dir.Path() / "out.swf");
            continue;
        }
        EXPECT_EQ(o.code, 1) << name;
        EXPECT_EQ(o.FirstErrorLine().rfind("gif2swf: " + in + ": ", 0), 0u) << o.err;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
        EXPECT_TRUE(fs::is_empty(dir.Path())) << name;
    }
}

// Each valid file cut at 8 places fails cleanly: libwebp checks every
// chunk's length against the RIFF size before anything is decoded.
TEST(WebpCorpus, CutFilesFailCleanly)
{
    SKIP_WITHOUT_WEBP_CORPUS();
    for (const std::string& name : WebpsIn("valid")) {
        const auto file = ReadBytes(kWebpCorpus + "/valid/" + name);
        for (int k = 1; k <= 8; ++k) {
            const std::size_t cut = file.size() * static_cast<std::size_t>(k) / 9;
            const Converted r = ConvertInMemory({{file.begin(), file.begin() + static_cast<long>(cut)}}, {}, false);
            EXPECT_NE(r.error, "") << name << " cut at " << cut;
            EXPECT_TRUE(r.swf.empty());
        }
    }
}

}  // namespace
}  // namespace gif2swf::test
