// --files0-from: input names separated by NUL bytes, from a file or from
// standard input, after the inputs on the command line; long enough
// lists to fill the movie's frame limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/GifBuilder.h"
#include "support/Run.h"
#include "support/TempFolder.h"

namespace gif2swf::test {
namespace {

std::vector<std::uint8_t> OnePixel(std::uint32_t rgb)
{
    return GifBuilder(1, 1, Palette({rgb, 0})).Image(0, 0, 1, 1, {0}).Finish();
}

std::string NulList(const std::vector<std::string>& names, bool lastNul = true)
{
    std::string list;
    for (const std::string& n : names)
        list += n + '\0';
    if (!lastNul && !list.empty())
        list.pop_back();
    return list;
}

// The frame count of an uncompressed movie, from its header.
int FrameCount(const std::string& swf)
{
    if (swf.size() < 9 || swf.compare(0, 3, "FWS") != 0)
        return -1;
    const int bits = static_cast<unsigned char>(swf[8]) >> 3;
    const std::size_t at = 8 + static_cast<std::size_t>((5 + 4 * bits + 7) / 8) + 2;
    if (swf.size() < at + 2)
        return -1;
    return static_cast<unsigned char>(swf[at]) | static_cast<unsigned char>(swf[at + 1]) << 8;
}

// Where each name's detail line ("NAME: 1x1, 1 frame...") starts in the
// verbose report, in input order.
std::vector<std::size_t> ReportOrder(const std::string& err, const std::vector<std::string>& names)
{
    std::vector<std::size_t> at;
    for (const std::string& n : names)
        at.push_back(err.find("gif2swf: " + n + ": 1\u00d71, 1 frame"));
    return at;
}

TEST(InputList, OddNamesFromStandardInputOrAFileFollowTheCommandLineInputs)
{
    TempFolder dir;
#ifdef _WIN32
    // Windows names hold no control characters, quotes or backslashes.
    const std::vector<std::string> odd = {
        "  blanks  .gif", "quote's %PATH% ^&!.gif", "-dash.gif", "d\u00e9j\u00e0 vu.gif",
        "K\u00fcche \u2013 \u65e5\u672c (1).gif"};
#else
    const std::vector<std::string> odd = {
        "new\nline.gif", "  blanks  .gif", "quote's \"dq\".gif", "-dash.gif", "d\u00e9j\u00e0 vu.gif",
        "tab\there.gif", "back\\slash.gif"};
#endif
    std::uint32_t colour = 0x102030;
    for (const std::string& n : odd)
        dir.Write(n, OnePixel(colour += 0x010101));
    dir.Write("first.gif", OnePixel(0xFFFFFF));
    dir.Write("list", NulList(odd, false));  // the last name lacks its NUL

    std::vector<std::string> order = {"first.gif"};
    order.insert(order.end(), odd.begin(), odd.end());
    for (const bool fromStdin : {true, false}) {
        RunSpec spec;
        spec.folder = dir.Path().string();
        spec.args = {"-v", "2", "-r", "10", "-o", "out.swf", "first.gif", "--files0-from",
                     fromStdin ? "-" : "list"};
        if (fromStdin)
            spec.input = NulList(odd);
        const Outcome r = RunGif2swf(spec);
        ASSERT_EQ(r.code, 0) << r.err;
        const std::vector<std::size_t> at = ReportOrder(r.err, order);
        for (std::size_t i = 0; i < at.size(); ++i) {
            ASSERT_NE(at[i], std::string::npos) << order[i] << "\n" << r.err;
            if (i > 0) {
                EXPECT_LT(at[i - 1], at[i]) << order[i];
            }
        }
        EXPECT_EQ(FrameCount(dir.Read("out.swf")), static_cast<int>(order.size()));
        std::filesystem::remove(dir / "out.swf");
    }
}

TEST(InputList, ProblemsWithTheListAreReported)
{
    TempFolder dir;
    dir.Write("a.gif", OnePixel(0xFF0000));
    struct Case {
        std::vector<std::string> args;
        std::string input;
        int code;
        std::string first;  // first line of standard error
    } cases[] = {
        {{"--files0-from", "-"}, NulList({"a.gif", "", "a.gif"}), 1,
         "gif2swf: standard input: entry 2 is an empty name"},
        {{"--files0-from", "-"}, std::string(1, '\0'), 1,
         "gif2swf: standard input: entry 1 is an empty name"},
        {{"--files0-from", "no-such-list"}, "", 1, "gif2swf: no-such-list: no such file"},
        {{"--files0-from", "."}, "", 1, "gif2swf: .: is a folder"},
        {{"--files0-from", "-"}, NulList({"a.gif", "missing.gif"}), 1,
         "gif2swf: missing.gif: no such file"},
        {{"--files0-from", "-"}, "", 2, "gif2swf: no input files"},
        {{"--files0-from"}, "", 2, "gif2swf: option '--files0-from' needs a value"},
        {{"--files0-from="}, "", 2, "gif2swf: option '--files0-from' needs a file name"},
    };
    for (const Case& c : cases) {
        RunSpec spec;
        spec.folder = dir.Path().string();
        spec.args = {"-o", "out.swf"};
        spec.args.insert(spec.args.end(), c.args.begin(), c.args.end());
        spec.input = c.input;
        const Outcome r = RunGif2swf(spec);
        EXPECT_EQ(r.code, c.code) << c.first;
        EXPECT_EQ(r.FirstErrorLine(), c.first);
        EXPECT_EQ(dir.List(), std::vector<std::string>{"a.gif"});
    }

    // An empty list beside a command-line input is no problem.
    RunSpec spec;
    spec.folder = dir.Path().string();
    spec.args = {"-o", "out.swf", "--files0-from", "-", "a.gif"};
    spec.input = "";
    EXPECT_EQ(RunGif2swf(spec).code, 0);
}

// 65,535 names of about a kilobyte each (64 MB, thirty times the argument
// limit) through a pipe, as the desktop program sends a long queue; one
// more is the frame limit's error, found before any input is read.
TEST(InputList, FillsTheFrameLimitFromAPipeAndRefusesOneMore)
{
    TempFolder dir;
    std::string folder = dir.Path().string();
    for (int i = 0; i < 4; ++i)
        folder += "/" + std::string(240, static_cast<char>('a' + i));
    std::filesystem::create_directories(folder);
    const std::string gif = folder + "/one.gif";
    std::ofstream(gif, std::ios::binary) << [] {
        const auto bytes = OnePixel(0x336699);
        return std::string(bytes.begin(), bytes.end());
    }();

    RunSpec spec;
    spec.folder = dir.Path().string();
    spec.args = {"-r", "25", "-o", "out.swf", "--files0-from", "-"};
    spec.input = NulList(std::vector<std::string>(65535, gif));
    Outcome r = RunGif2swf(spec);
    ASSERT_EQ(r.code, 0) << r.FirstErrorLine();
    EXPECT_EQ(FrameCount(dir.Read("out.swf")), 65535);
    std::filesystem::remove(dir / "out.swf");

    // Names that do not even exist: nothing is read before the count fails.
    spec.input = NulList(std::vector<std::string>(65536, folder + "/missing.gif"));
    r = RunGif2swf(spec);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.FirstErrorLine(), "gif2swf: out.swf: more than 65,535 movie frames (65536 inputs)");
    // The same with one of them on the command line.
    spec.args.push_back(gif);
    spec.input = NulList(std::vector<std::string>(65535, folder + "/missing.gif"));
    r = RunGif2swf(spec);
    EXPECT_EQ(r.FirstErrorLine(), "gif2swf: out.swf: more than 65,535 movie frames (65536 inputs)");
    EXPECT_EQ(dir.List(), std::vector<std::string>{std::string(240, 'a')});
}

}  // namespace
}  // namespace gif2swf::test
