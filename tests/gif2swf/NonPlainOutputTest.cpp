// Outputs that are not plain files: a device or a FIFO is written into and
// stays what it is, "-" is standard output, and a symbolic link's target
// is replaced while the link stays a link.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "support/GifBuilder.h"
#include "support/Run.h"
#include "support/TempFolder.h"

namespace gif2swf::test {
namespace {

class SpecialOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.Write("in.gif", GifBuilder(2, 2, Palette({0xFF0000, 0})).Image(0, 0, 2, 2, {0, 1, 1, 0}).Finish());
        const Outcome r = Convert(dir / "plain.swf");
        ASSERT_EQ(r.code, 0) << r.err;
        movie = dir.Read("plain.swf");
        ASSERT_FALSE(movie.empty());
        std::filesystem::remove(dir / "plain.swf");
    }
    Outcome Convert(const std::string& output)
    {
        RunSpec spec;
        spec.args = {"-o", output, "--", dir / "in.gif"};
        spec.watchdogSeconds = 20;
        return RunGif2swf(spec);
    }
    TempFolder dir;
    std::string movie;
};

TEST_F(SpecialOutput, DevicesFifosAndStandardOutputAreWrittenIntoNotReplaced)
{
    ASSERT_EQ(mkfifo((dir / "pipe.swf").c_str(), 0600), 0);
    std::string read;
    std::thread reader([&] {
        std::ifstream in(dir / "pipe.swf", std::ios::binary);
        read.assign(std::istreambuf_iterator<char>(in), {});
    });
    const Outcome r = Convert(dir / "pipe.swf");
    reader.join();
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(read, movie);
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.swf"));
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"in.gif", "pipe.swf"}));

    const Outcome out = Convert("-");
    EXPECT_EQ(out.code, 0) << out.err;
    EXPECT_EQ(out.out, movie);

    // As root a faulty converter would replace the machine's /dev/null.
    if (geteuid() != 0) {
        EXPECT_EQ(Convert("/dev/null").code, 0);
        EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    }
}

TEST_F(SpecialOutput, ALinkStaysALinkAndItsTargetGetsTheMovie)
{
    std::filesystem::create_directory(dir / "movies");
    dir.Write("movies/show.swf", "old");
    ASSERT_EQ(chmod((dir / "movies/show.swf").c_str(), 0640), 0);
    // A relative link into another folder, and a link to that link.
    std::filesystem::create_symlink("movies/show.swf", dir / "link.swf");
    std::filesystem::create_symlink(dir / "link.swf", dir / "link2.swf");
    for (const std::string& output : {dir / "link.swf", dir / "link2.swf"}) {
        dir.Write("movies/show.swf", "old");
        const Outcome r = Convert(output);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(dir.Read("movies/show.swf"), movie) << output;
        EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.swf"));
        EXPECT_TRUE(std::filesystem::is_symlink(dir / "link2.swf"));
        EXPECT_EQ(dir.List("movies"), std::vector<std::string>{"show.swf"});
    }
    struct stat st {};
    ASSERT_EQ(stat((dir / "movies/show.swf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // A dangling link makes the file it names, as a shell's ">" would; the
    // link's target folder must exist.
    std::filesystem::create_symlink("movies/new.swf", dir / "dangling.swf");
    EXPECT_EQ(Convert(dir / "dangling.swf").code, 0);
    EXPECT_EQ(dir.Read("movies/new.swf"), movie);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling.swf"));
    std::filesystem::create_symlink("gone/new.swf", dir / "nowhere.swf");
    const Outcome r = Convert(dir / "nowhere.swf");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.FirstErrorLine(), "gif2swf: " + (dir / "nowhere.swf") + ": output folder does not exist");
}

}  // namespace
}  // namespace gif2swf::test
