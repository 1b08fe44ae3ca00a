// The program as the desktop program and scripts run it: argument vectors,
// exit codes, the first line of standard error, and what exists on disk
// afterwards.
#include <gtest/gtest.h>

#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/Convert.h"
#include "support/GifBuilder.h"
#include "support/Run.h"
#include "support/TempFolder.h"

namespace gif2swf::test {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string Slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets its own folder, named by process id and test name, holding two good GIFs and one
// bad input.
class Program : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("gif2swf-program-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run with the same name before the test starts.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // A 4 × 3 GIF in which every pixel uses palette index 1, green.
        const auto gif = GifBuilder(4, 3, Palette({0xFF0000, 0x00FF00})).Image(0, 0, 4, 3, std::vector<std::uint8_t>(12, 1)).Finish();
        Write("a.gif", std::string(gif.begin(), gif.end()));
        // A name starting with a dash, to check that "--" ends option parsing.
        Write("-b.gif", std::string(gif.begin(), gif.end()));
        // Named .gif, but its signature makes it a PNG, cut short.
        Write("bad.gif", "\x89PNG\r\n\x1a\n, not a GIF");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string P(const std::string& name) const { return (dir_ / Utf8Path(name)).string(); }
    void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(dir_ / Utf8Path(name), std::ios::binary) << bytes;
    }
    // Files in the folder other than the inputs made in SetUp.
    std::vector<std::string> Made() const
    {
        std::vector<std::string> names;
        // Recursive, so nested output such as out/output.swf is listed with forward slashes; the
        // sort makes comparisons independent of directory order.
        for (const auto& e : fs::recursive_directory_iterator(dir_)) {
            const std::string n = fs::relative(e.path(), dir_).generic_string();
            if (n != "a.gif" && n != "-b.gif" && n != "bad.gif")
                names.push_back(n);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Runs the converter from an argument vector, as the desktop program
    // does, in the test's folder.
    Outcome Exec(std::vector<std::string> args, int stderrFd = -1)
    {
        RunSpec spec;
        spec.args = std::move(args);
        spec.folder = dir_.string();
        // The default of -1 is passed through when the caller gives no standard error descriptor.
        spec.stderrFd = stderrFd;
        return RunGif2swf(spec);
    }

    fs::path dir_;
};

TEST_F(Program, ManyToOneWithADoubledSeparatorAndAnInputStartingWithADash)
{
    fs::create_directories(dir_ / "out");
    // The doubled slash must still reach out/output.swf, and "--" makes "-b.gif", relative to the
    // test folder, an input.
    const Outcome r = Exec({"-r", "0.5", "-o", P("out") + "//output.swf", "--", P("a.gif"), "-b.gif"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    // Only the folder and the movie exist afterwards, so no temporary file is left.
    EXPECT_EQ(Made(), (std::vector<std::string>{"out", "out/output.swf"}));
    // FWS is the signature of an uncompressed SWF.
    EXPECT_EQ(Slurp(dir_ / "out/output.swf").substr(0, 3), "FWS");
}

TEST_F(Program, TheHistoricalOrderPutsOptionsAfterTheInputs)
{
#ifdef _WIN32
    // Non-ASCII letters, spaces, quotes and shell or cmd metacharacters must pass through the
    // argument vector unchanged.
    const std::string name = "d\u00e9j\u00e0 vu 'q' %dq% ^&.swf";  // no quotes in Windows names
#else
    const std::string name = "d\u00e9j\u00e0 vu 'q' \"dq\".swf";
#endif
    // Options before, between and after the inputs.
    const Outcome r = Exec({"-r", "0.5", P("a.gif"), P("a.gif"), "-o", P(name)});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Made(), std::vector<std::string>{name});
}

TEST_F(Program, AFailedConversionLeavesTheOldOutputAndNoTemporaryFile)
{
    Write("out.swf", "old movie");
    // a.gif converts but bad.gif fails, so the run fails after real work has begun.
    const Outcome r = Exec({"-o", P("out.swf"), "--", P("a.gif"), P("bad.gif")});
    EXPECT_EQ(r.code, 1);
    // Only the first line of standard error is compared.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "gif2swf: " + P("bad.gif") + ": truncated before the image header");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Slurp(dir_ / "out.swf"), "old movie");
    EXPECT_EQ(Made(), std::vector<std::string>{"out.swf"});

    // A good run replaces it.
    EXPECT_EQ(Exec({"-o", P("out.swf"), P("a.gif")}).code, 0);
    EXPECT_EQ(Slurp(dir_ / "out.swf").substr(0, 3), "FWS");
}

TEST_F(Program, OutputProblemsAreReportedBeforeAnyWork)
{
    struct Case {
        std::vector<std::string> args;
        std::string first;  // first line of standard error
    } cases[] = {
        {{"-o", P("no/such/folder/x.swf"), P("a.gif")},
         "gif2swf: " + P("no/such/folder/x.swf") + ": output folder does not exist"},
        {{"-o", P("a.gif"), P("a.gif")}, "gif2swf: " + P("a.gif") + ": output is one of the inputs"},
        {{"-o", dir_.string(), P("a.gif")}, "gif2swf: " + dir_.string() + ": is a folder"},
        {{"-o", P("x.swf"), P("missing.gif")}, "gif2swf: " + P("missing.gif") + ": no such file"},
    };
    // Each case exits with 1 and creates nothing in the folder.
    for (const Case& c : cases) {
        const Outcome r = Exec(c.args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.first);
        EXPECT_EQ(Made(), std::vector<std::string>{});
    }
}

TEST_F(Program, UsageErrorsExitWithTwoAndAHint)
{
    // No arguments, a comma as decimal mark, a rate out of range, and an unknown option.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"-r", "0,5", P("a.gif")}, {"-r", "300", P("a.gif")}, {"--bogus", P("a.gif")}}) {
        const Outcome r = Exec(args);
        EXPECT_EQ(r.code, 2);
        // rfind from position 0 returns 0 only when the text starts with the prefix.
        EXPECT_EQ(r.err.rfind("gif2swf: ", 0), 0u);
        EXPECT_NE(r.err.find("--help"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(Program, OnlyHelpVersionAndCgiWriteToStandardOutput)
{
    const Outcome help = Exec({"-h"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("usage: gif2swf"), std::string::npos);
    const Outcome version = Exec({"-V"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out.rfind("gif2swf ", 0), 0u);
    const Outcome cgi = Exec({"-C", P("a.gif")});
    EXPECT_EQ(cgi.code, 0);
    const std::string header = "Content-type: application/x-shockwave-flash\r\n";
    EXPECT_EQ(cgi.out.substr(0, header.size()), header);
    // The CGI header ends at the first blank line, and the SWF body follows it.
    const std::size_t body = cgi.out.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos);
    EXPECT_EQ(cgi.out.substr(body + 4, 3), "FWS");
    EXPECT_EQ(Made(), std::vector<std::string>{});
}

TEST_F(Program, AClosedStandardErrorDoesNotStopTheConversion)
{
    // A file without its trailer makes a warning; nobody reads it.
    const auto gif = GifBuilder(2, 2, Palette({0xFF0000, 0})).Image(0, 0, 2, 2, {0, 1, 1, 0}).Finish(false);
    Write("warn.gif", std::string(gif.begin(), gif.end()));
    int fds[2];
#ifdef _WIN32
    ASSERT_EQ(_pipe(fds, 4096, _O_BINARY), 0);
#else
    ASSERT_EQ(pipe(fds), 0);
#endif
    // With the read end closed, every write to the pipe fails.
    close(fds[0]);  // the reader has gone away
    // -v 2 makes the converter print the trailer warning into the dead pipe.
    const Outcome r = Exec({"-v", "2", "-o", P("out.swf"), P("warn.gif")}, fds[1]);
    // Closes this process's copy of the write end once the run is over.
    close(fds[1]);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(fs::exists(dir_ / "out.swf"));
}

TEST_F(Program, CompressedMoviesStartWithCws)
{
    const Outcome r = Exec({"-z", "-o", P("z.swf"), P("a.gif")});
    EXPECT_EQ(r.code, 0);
    // CWS is the signature of a zlib-compressed SWF, which -z selects.
    EXPECT_EQ(Slurp(dir_ / "z.swf").substr(0, 3), "CWS");
}

}  // namespace
}  // namespace gif2swf::test
