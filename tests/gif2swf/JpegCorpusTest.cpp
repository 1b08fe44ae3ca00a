// The public JPEG corpus (../shared/testdata/jpeg unless GP_JPEG_CORPUS_DIR
// names another folder): every valid file converts to what libjpeg-turbo's
// djpeg shows, turned as its EXIF says, a kept one with the file's own
// bytes; the turned photos show upright; every malformed file ends as its
// "acceptable" field allows. Skipped, saying where the corpus belongs,
// without it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/Convert.h"
#include "support/Jpeg.h"
#include "support/Json.h"

namespace gif2swf::test {
namespace {

namespace fs = std::filesystem;

// Corpus folder: GP_JPEG_CORPUS_DIR when it is set and non-empty, otherwise the built-in
// GP_JPEG_CORPUS path. It is computed once during static initialisation, so the parameter lists
// built from it and the tests always agree on one folder.
const std::string kJpegCorpus = [] {
    const char* env = std::getenv("GP_JPEG_CORPUS_DIR");
    return std::string(env != nullptr && *env != '\0' ? env : GP_JPEG_CORPUS);
}();

// Both valid/ and malformed/ must be folders. The error_code overload turns a missing or
// unreadable path into false instead of an exception.
bool JpegCorpusPresent()
{
    std::error_code ignored;
    return fs::is_directory(kJpegCorpus + "/valid", ignored) && fs::is_directory(kJpegCorpus + "/malformed", ignored);
}

// A macro rather than a function, because GTEST_SKIP has to return from the test body that uses
// it. Each test puts it first, so nothing is checked before the skip.
#define SKIP_WITHOUT_JPEG_CORPUS()                                                                                     \
    if (!JpegCorpusPresent())                                                                                          \
    GTEST_SKIP() << "the public JPEG corpus is not at " << kJpegCorpus                                                 \
                 << "; put the project's shared/ folder beside the checkout or name a copy of "                        \
                    "shared/testdata/jpeg in GP_JPEG_CORPUS_DIR"

// Reads the whole file as bytes. A file that cannot be opened yields an empty vector, not an
// error.
std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Without the corpus, one placeholder name keeps each suite at one reported skip instead of no
// tests. Both extensions are matched case-sensitively. Sorting fixes the test order whatever order
// the directory listing gives.
std::vector<std::string> JpegsIn(const std::string& folder)
{
    if (!JpegCorpusPresent())
        return {"no corpus.jpg"};
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(kJpegCorpus + "/" + folder))
        if (e.path().extension() == ".jpg" || e.path().extension() == ".jpeg")
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const Json& Entry(const std::string& folder, const std::string& name) { return CorpusEntry(kJpegCorpus, folder, name); }

// Drops the last extension and replaces every non-alphanumeric character with '_', as gtest names
// require. For example, "exif-landscape-1.jpg" becomes "exif_landscape_1".
std::string TestName(const ::testing::TestParamInfo<std::string>& param)
{
    std::string n = param.param.substr(0, param.param.rfind('.'));
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return n;
}

#ifdef _WIN32
constexpr const char* kNoDjpeg = "djpeg is the Linux run's reference: pixels compared there";
#else
constexpr const char* kNoDjpeg = "djpeg (libjpeg-turbo-progs) is not installed: pixels not compared";
#endif

// djpeg's default decode (islow, fancy upsampling), or width 0 when djpeg
// is not installed.
JpegImage Djpeg(const std::string& jpeg)
{
#ifdef _WIN32
    // A Linux tool: the Linux run of these tests compares the pixels.
    static const bool present = false;
#else
    // Probed once per process; later calls reuse the static result.
    static const bool present = std::system("djpeg -version >/dev/null 2>&1") == 0;
#endif
    JpegImage image;
    if (!present)
        return image;
    // The process ID in the temporary name keeps concurrent test processes from sharing one PPM. A
    // failed djpeg run leaves no file or a short one, which then fails the header or size check
    // below.
    const std::string ppm = (fs::temp_directory_path() / ("gif2swf-djpeg-" + std::to_string(getpid()))).string();
    // Exit status 2 means warnings only.
    const int status = std::system(("djpeg -outfile '" + ppm + "' '" + jpeg + "' 2>/dev/null").c_str());
    const auto bytes = ReadBytes(ppm);
    std::remove(ppm.c_str());
    int w = 0, h = 0, max = 0, used = 0;
    char kind = 0;
    // Only the first 40 bytes are scanned. %n records where the header ends, and one more byte is
    // the whitespace before the raster. For example, "P6 3 2 255" gives used=10, so the raster
    // starts at 11 and the file needs at least 11 + 3·2·3 = 29 bytes.
    const std::string header(bytes.begin(), bytes.begin() + static_cast<long>(std::min<std::size_t>(bytes.size(), 40)));
    if (status == -1 || std::sscanf(header.c_str(), "P%c %d %d %d%n", &kind, &w, &h, &max, &used) != 4
        || bytes.size() < static_cast<std::size_t>(used) + 1
                + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * (kind == '6' ? 3 : 1))
        return image;
    // P6 has three channels, and any other kind read here has one. With one channel, channels/2
    // and channels-1 are both 0, so the single byte fills red, green and blue. Every pixel is
    // opaque.
    const std::size_t channels = kind == '6' ? 3 : 1;
    const std::size_t at = static_cast<std::size_t>(used) + 1;
    image.width = w;
    image.height = h;
    for (std::size_t i = 0; i < static_cast<std::size_t>(w) * static_cast<std::size_t>(h); ++i) {
        const std::uint8_t* p = &bytes[at + i * channels];
        image.px.push_back(0xFF000000u | p[0] << 16 | p[channels / 2] << 8 | p[channels - 1]);
    }
    return image;
}

ConvertSettings OneFramePerPicture()
{
    ConvertSettings o;
    o.movie.rate88 = 256;
    return o;
}

// EXIF orientation as the corpus recorded it; entries without one count as 1. Below, any other
// value means the kept bytes are compared with the file stripped of EXIF.
int OrientationOf(const Json& e)
{
    const Json& s = e["observed_decoders"]["structure"];
    return s.Has("exif_orientation") ? static_cast<int>(s["exif_orientation"].number) : 1;
}

class JpegValid : public ::testing::TestWithParam<std::string> {};

TEST_P(JpegValid, ConvertsToWhatDjpegShows)
{
    SKIP_WITHOUT_JPEG_CORPUS();
    const std::string name = GetParam();
    const std::string path = kJpegCorpus + "/valid/" + name;
    const Json& e = Entry("valid", name);
    const auto file = ReadBytes(path);
    const Converted r = ConvertInMemory({file}, OneFramePerPicture());
    // 12-bit and lossless JPEG: a clean refusal is the corpus's accepted policy.
    if (e["note"].string.find("acceptable policy") != std::string::npos) {
        EXPECT_NE(r.error.find("not supported"), std::string::npos) << r.error;
        return;
    }
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.movie.problems, std::vector<std::string>{});
    ASSERT_EQ(r.movie.frames.size(), 1u);

    const int orientation = OrientationOf(e);
    const Json& shown = e["expected"]["displayed_size"];
    if (shown.kind == Json::kArray) {
        EXPECT_EQ(r.movie.stageWidth, static_cast<int>(shown.array[0].number));
        EXPECT_EQ(r.movie.stageHeight, static_cast<int>(shown.array[1].number));
    }
    // Kept: the file's own bytes up to its end marker, less an EXIF segment
    // that would turn the picture a second time.
    if (!r.movie.jpegs.empty()) {
        // The kept JPEG must be a prefix of the expected bytes, so bytes after the end marker may
        // be dropped, and it must end with FF D9. The size check of at least 4 also makes
        // kept.size() - 2 a valid index.
        const auto& kept = r.movie.jpegs[0];
        const auto want = orientation == 1 ? file : WithoutExif(file);
        ASSERT_GE(kept.size(), 4u);
        EXPECT_TRUE(kept.size() <= want.size() && std::equal(kept.begin(), kept.end(), want.begin()));
        EXPECT_TRUE(kept[kept.size() - 2] == 0xFF && kept.back() == 0xD9);
    }
    // Width 0 means djpeg is absent or its output was unusable. The size and kept-bytes checks
    // above have already run before the skip.
    const JpegImage djpeg = Djpeg(path);
    if (djpeg.width == 0)
        GTEST_SKIP() << kNoDjpeg;
    // djpeg decodes the pixels as stored; turning them by the orientation gives what should be
    // shown, and the frame must match it exactly.
    const JpegImage want = Turned(djpeg, orientation);
    EXPECT_EQ(r.movie.stageWidth, want.width);
    EXPECT_EQ(r.movie.stageHeight, want.height);
    EXPECT_TRUE(r.movie.frames[0] == want.px) << "the picture differs from djpeg's";
}

INSTANTIATE_TEST_SUITE_P(Corpus, JpegValid, ::testing::ValuesIn(JpegsIn("valid")), TestName);

// Mean absolute difference over red, green and blue, ignoring alpha. Unequal sizes or empty frames
// return 255, the largest possible value, so a failed conversion or a turn that swaps width and
// height fails the ≤ 17 check. For example, 0xFF102030 against 0xFF10202A gives (6 + 0 + 0) / 3 =
// 2.
double MeanDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    if (a.size() != b.size() || a.empty())
        return 255;
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            sum += std::abs(static_cast<int>(a[i] >> shift & 255) - static_cast<int>(b[i] >> shift & 255));
    return sum / (3.0 * static_cast<double>(a.size()));
}

TEST(JpegCorpus, TurnedPhotosShowUpright)
{
    SKIP_WITHOUT_JPEG_CORPUS();
    // A failed conversion gives an empty frame, which MeanDifference scores as 255.
    auto frame = [](const std::string& name) {
        const Converted r = ConvertInMemory({ReadBytes(kJpegCorpus + "/valid/" + name)}, OneFramePerPicture());
        return r.movie.frames.empty() ? std::vector<std::uint32_t>{} : r.movie.frames[0];
    };
    // Pillow's own check of its turns: within a mean difference of 17 of
    // the upright photo (a wrong turn or mirror differs by over 40 here).
    const auto hopper = frame("pillow-hopper.jpg");
    for (const char* turned : {"2", "3", "4", "5", "6", "8"})
        EXPECT_LE(MeanDifference(frame(std::string("pillow-hopper-orientation-") + turned + ".jpg"), hopper), 17)
            << turned;
    const auto landscape = frame("exif-landscape-1.jpg");
    for (const char* turned : {"0", "2", "3", "4", "6", "7", "8"})
        EXPECT_LE(MeanDifference(frame(std::string("exif-landscape-") + turned + ".jpg"), landscape), 17) << turned;
    // The portrait reference is the orientation-8 file, and the other portrait files must come out
    // upright like it.
    const auto portrait = frame("exif-portrait-8.jpg");
    for (const char* turned : {"5", "7"})
        EXPECT_LE(MeanDifference(frame(std::string("exif-portrait-") + turned + ".jpg"), portrait), 17) << turned;
}

class JpegMalformed : public ::testing::TestWithParam<std::string> {};

TEST_P(JpegMalformed, EndsAsAcceptable)
{
    SKIP_WITHOUT_JPEG_CORPUS();
    const std::string name = GetParam();
    const Converted r = ConvertInMemory({ReadBytes(kJpegCorpus + "/malformed/" + name)}, OneFramePerPicture());
    // An accepted error must be a single line and leave no movie bytes.
    if (!r.error.empty()) {
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
        EXPECT_TRUE(r.swf.empty());
        return;  // every entry allows a clean error
    }
    // A conversion is allowed only when the entry accepts more than an error, and it must report
    // no problems.
    EXPECT_NE(Entry("malformed", name)["acceptable"].string, "clean error")
        << "converted although only an error is acceptable";
    EXPECT_EQ(r.movie.problems, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Corpus, JpegMalformed, ::testing::ValuesIn(JpegsIn("malformed")), TestName);

}  // namespace
}  // namespace gif2swf::test
