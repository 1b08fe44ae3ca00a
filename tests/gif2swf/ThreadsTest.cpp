// The movie, the messages and the exit status are the same for any number
// of threads: every file of the public corpora alone, and each corpus as
// one slideshow (its broken files left out halfway), with 1, 2 and 8
// threads. A single still starts no thread; an animation does use them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "gif2swf/Converter.h"
#include "gif2swf/DecodeAhead.h"
#include "gif2swf/Program.h"
#include "support/Corpus.h"
#include "support/GifBuilder.h"
#include "support/TempFolder.h"

namespace gif2swf::test {
namespace {

struct Result {
    int code = -1;
    std::string movie;
    std::string err;
    bool operator==(const Result&) const = default;
};

// The whole program in this process (thousands of runs; a process each
// would take minutes under ThreadSanitizer), its standard error caught.
Result RunHere(std::vector<std::string> args, const TempFolder& dir)
{
    args.insert(args.begin(), {"-o", dir / "out.swf"});
    std::fflush(stderr);
    const int saved = dup(2);
    const int err = open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(err, 2);
    close(err);
    Result r;
    r.code = RunMain(args);
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    r.movie = dir.Read("out.swf");
    r.err = dir.Read("err");
    std::filesystem::remove(dir / "out.swf");
    return r;
}

std::vector<std::string> CorpusInputs(const std::string& format)
{
    std::vector<std::string> files;
    for (const char* folder : {"/valid", "/malformed"})
        for (const auto& e : std::filesystem::directory_iterator(FormatCorpus(format) + folder)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && ext != ".json" && ext != ".md" && ext != ".txt")
                files.push_back(e.path().string());
        }
    std::sort(files.begin(), files.end());
    return files;
}

class Threads : public ::testing::TestWithParam<std::string> {};

TEST_P(Threads, EveryFileAloneAndTheCorpusAsASlideshowMakeOneMovie)
{
    const std::string format = GetParam();
    if (!FormatCorpusPresent(format))
        GTEST_SKIP() << "no corpus at " << FormatCorpus(format);
    const TempFolder dir;
    const std::vector<std::string> files = CorpusInputs(format);
    // The movie with -j 1, then with each of `jobs`.
    auto same = [&](std::vector<std::string> args, const std::vector<std::string>& jobs) {
        args.insert(args.begin(), {"-j", "1"});
        const Result one = RunHere(args, dir);
        for (const std::string& j : jobs) {
            args[1] = j;
            EXPECT_TRUE(RunHere(args, dir) == one) << "-j " << j << " differs for " << args.back();
        }
        return one;
    };
    for (const std::string& file : files)
        same({"-v", "2", "--", file}, {"2", "8"});
    // Slideshows: fitted stills of two seconds; centred on the largest
    // picture and scaled to a forced width (every input measured first).
    for (const auto& [options, jobs] :
         {std::pair{std::vector<std::string>{"-k", "--fit", "640x480", "--still", "2", "-v", "2"},
                    std::vector<std::string>{"2", "8"}},
          std::pair{std::vector<std::string>{"-k", "--center", "-X", "200", "-r", "5"},
                    std::vector<std::string>{"8"}}}) {
        std::vector<std::string> args = options;
        args.push_back("--");
        args.insert(args.end(), files.begin(), files.end());
        const Result r = same(args, jobs);
        EXPECT_EQ(r.code, 3) << r.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Corpora, Threads, ::testing::Values("gif", "png", "apng", "jpeg", "webp"));

TEST(ThreadPool, AStillStartsNoThreadAndAnAnimationUsesThem)
{
    const TempFolder dir;
    std::vector<Rgb> palette(4, Rgb{1, 2, 3});
    palette[1] = {200, 10, 10};
    std::vector<std::uint8_t> indices(64 * 64);
    GifBuilder still(64, 64, palette);
    dir.Write("still.gif", still.Image(0, 0, 64, 64, indices).Finish());
    GifBuilder animation(64, 64, palette);
    for (int f = 0; f < 6; ++f) {
        indices[static_cast<std::size_t>(f)] = 1;
        animation.Control(1, 10).Image(0, 0, 64, 64, indices);
    }
    dir.Write("animation.gif", animation.Finish());
    for (const bool animated : {false, true}) {
        ConvertSettings settings;
        settings.jobs = 8;
        Converter converter(settings);
        const std::vector<std::string> names{dir / (animated ? "animation.gif" : "still.gif")};
        const std::vector<bool> skip{false};
        DecodeAhead ahead(converter.Pool(), names, skip);
        converter.AddInput(names[0], *ahead.Take(0));
        converter.Finish("out.swf", [](const std::uint8_t*, std::size_t) {});
        EXPECT_EQ(converter.Pool().Started() > 0, animated) << names[0];
    }
}

}  // namespace
}  // namespace gif2swf::test
