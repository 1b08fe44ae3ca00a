// Memory running out under an address-space limit (what prlimit --as
// sets): the conversion ends with one line naming the input, exit status
// 1, the old output untouched, --keep-going or not; an input over the
// size limit is refused before anything of its size is allocated.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GifBuilder.h"
#include "support/Run.h"
#include "support/TempFolder.h"

namespace gif2swf::test {
namespace {

TEST(Memory, RunningOutEndsTheConversionWithOneLine)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit an address-space limit";
#endif
    if (UnderWine())
        GTEST_SKIP() << "Wine does not enforce a job's memory limit";
    const TempFolder dir;
    const auto red = Palette({0xFF0000, 0});
    dir.Write("a.gif", GifBuilder(2, 2, red).Image(0, 0, 2, 2, {0, 0, 0, 0}).Finish());
    // Read whole, 2 GiB; sparse, so it takes no disk.
    dir.Write("big.gif", "");
    std::filesystem::resize_file(dir / "big.gif", std::uintmax_t{2} << 30);
    // A 400 MB canvas.
    dir.Write("screen.gif", GifBuilder(10000, 10000, red).Image(0, 0, 1, 1, {0}).Finish());
    dir.Write("huge.gif", "");
    std::filesystem::resize_file(dir / "huge.gif", std::uintmax_t{5} << 30);
    dir.Write("out.swf", "old movie");
    for (const bool keepGoing : {false, true}) {
        for (const std::string input : {"big.gif", "screen.gif", "huge.gif"}) {
            RunSpec spec;
            spec.folder = dir.Path().string();
            spec.args = {"-o", "out.swf", "a.gif", input, "a.gif"};
            if (keepGoing)
                spec.args.insert(spec.args.begin(), "-k");
            spec.addressSpaceLimit = 256L << 20;
            const Outcome r = RunGif2swf(spec);
            const std::string what = keepGoing ? " (-k)" : "";
            if (input == "huge.gif") {
                // Over the limit: refused as an input, not tried.
                EXPECT_EQ(r.code, keepGoing ? 3 : 1) << what;
                EXPECT_EQ(r.err, "gif2swf: huge.gif: input of 5368709120 bytes exceeds the 4 GiB limit\n") << what;
                dir.Write("out.swf", "old movie");
                continue;
            }
            EXPECT_EQ(r.code, 1) << input << what;
            EXPECT_EQ(r.err, "gif2swf: " + input + ": out of memory\n") << what;
            EXPECT_EQ(dir.Read("out.swf"), "old movie") << input << what;
            EXPECT_EQ(dir.List(), (std::vector<std::string>{"a.gif", "big.gif", "huge.gif", "out.swf", "screen.gif"}));
        }
    }
}

}  // namespace
}  // namespace gif2swf::test
