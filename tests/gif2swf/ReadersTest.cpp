// The reader seam: a file's first bytes choose its reader, never its name.
#include <gtest/gtest.h>

#include <cstring>

#include "gif2swf/GifReader.h"
#include "gif2swf/PictureReader.h"
#include "support/GifBuilder.h"
#include "support/Run.h"
#include "support/TempFolder.h"

namespace gif2swf::test {
namespace {

// A format of one blank 3x2 picture, for files starting with "TEST".
class BlankReader final : public PictureReader {
public:
    // Next reports no picture on its first call, so only ProbeCanvas and Plays carry values this
    // test reads.
    void Open() override {}
    Size ProbeCanvas() override { return {3, 2}; }
    bool Next(Picture&) override { return false; }
    std::optional<std::uint32_t> Plays() const override { return 7; }
    const std::vector<std::string>& Warnings() const override { return warnings_; }

private:
    std::vector<std::string> warnings_;
};

// The check claims a file only when its first four bytes are "TEST"; the size test runs first, so
// "TES" or an empty file is refused before memcmp could read past the end, and the factory ignores
// the bytes it is given.
const ReaderFormat kTestFormat{
    "TEST", [](std::span<const std::uint8_t> f) { return f.size() >= 4 && std::memcmp(f.data(), "TEST", 4) == 0; },
    [](std::span<const std::uint8_t>) -> std::unique_ptr<PictureReader> { return std::make_unique<BlankReader>(); }};

// Copies the characters alone, with no terminating zero, so "" gives an empty vector.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Readers, TheSignatureChoosesTheReaderAndNamesWhatIsRead)
{
    // The error message for an unclaimed file names both formats, GIF then TEST.
    const ReaderFormat* const both[] = {&kGifFormat, &kTestFormat};
    const auto gif = GifBuilder(5, 4, Palette({0xFF0000, 0})).Image(0, 0, 1, 1, {0}).Finish();
    EXPECT_EQ(OpenPicture(gif, both)->ProbeCanvas().width, 5);
    EXPECT_EQ(OpenPicture(Bytes("TEST and more"), both)->Plays(), 7u);
    // The PNG signature and a lower-case "gif89a" are claimed by neither format, so the GIF check
    // is case-sensitive.
    for (const char* unclaimed : {"", "TES", "\x89PNG\r\n\x1a\n", "gif89a"}) {
        try {
            OpenPicture(Bytes(unclaimed), both);
            ADD_FAILURE() << unclaimed << " was claimed";
        } catch (const InputError& e) {
            EXPECT_STREQ(e.what(), "not a picture gif2swf reads (GIF, TEST)") << unclaimed;
        }
    }
    // A file that starts like a GIF is the GIF reader's, with its messages.
    try {
        // "GIF8" passes the GIF signature check, so the GIF reader gets it and reports its own
        // error rather than the list of formats.
        OpenPicture(Bytes("GIF8"), both);
        ADD_FAILURE() << "a 4-byte GIF opened";
    } catch (const InputError& e) {
        EXPECT_STREQ(e.what(), "not a GIF file");
    }
}

TEST(Readers, TheNameOfTheFileDoesNotMatter)
{
    const TempFolder dir;
    dir.Write("photo.png", GifBuilder(2, 1, Palette({0xFF0000, 0})).Image(0, 0, 2, 1, {0, 1}).Finish());
    // The program's own formats are GIF and JPEG, not TEST, so this file is refused despite its
    // ".gif" name.
    dir.Write("anim.gif", "TEST");
    RunSpec spec;
    spec.folder = dir.Path().string();
    spec.args = {"-o", "out.swf", "photo.png"};
    const Outcome good = RunGif2swf(spec);
    EXPECT_EQ(good.code, 0) << good.err;
    // "FWS" is the signature of an uncompressed SWF.
    EXPECT_EQ(dir.Read("out.swf").substr(0, 3), "FWS");
    spec.args = {"-o", "bad.swf", "anim.gif"};
    EXPECT_EQ(RunGif2swf(spec).FirstErrorLine(), "gif2swf: anim.gif: not a picture gif2swf reads (GIF, JPEG)");
}

}  // namespace
}  // namespace gif2swf::test
