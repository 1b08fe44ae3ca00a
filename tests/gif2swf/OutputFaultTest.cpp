// No fault the converter can see leaves a file behind: the signals that
// end it, SIGKILL (the output has no name until it is complete), a
// file-size limit. A replaced output keeps its permissions.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "gif2swf/Output.h"
#include "gif2swf/System.h"
#include "support/GifBuilder.h"
#include "support/Run.h"
#include "support/TempFolder.h"

namespace gif2swf::test {
namespace {

// Signals the stop handlers are expected to catch and clean up after. SIGKILL cannot be caught, so
// it is left out here and tested only with an unnamed file, which needs no cleanup.
constexpr int kCleanupSignals[] = {SIGHUP, SIGQUIT, SIGXCPU, SIGINT, SIGTERM};

// Frames of noise: slow to convert and large as a movie.
std::vector<std::uint8_t> Noise(int w, int h, int frames)
{
    // 256 colours, so every byte drawn below is a valid index.
    std::vector<Rgb> palette;
    for (int i = 0; i < 256; ++i)
        palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 7),
                           static_cast<std::uint8_t>(i * 13)});
    GifBuilder gif(w, h, palette);
    // A fixed seed makes the same noise on every run, so the converter's workload is repeatable.
    std::uint32_t seed = 12345;
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int f = 0; f < frames; ++f) {
        for (std::uint8_t& i : indices) {
            // Linear congruential step, wrapping modulo 2^32. The top byte is taken because its
            // bits vary most from one step to the next.
            seed = seed * 1664525u + 1013904223u;
            i = static_cast<std::uint8_t>(seed >> 24);
        }
        // Each frame covers the whole canvas with fresh noise, so no frame can be stored as a
        // small change from the one before.
        gif.Control(1, 10).Image(0, 0, w, h, indices);
    }
    return gif.Finish();
}

// Whether process `pid` holds a file in `folder` open (its output, named
// or not); false once it has ended.
bool HasFileOpenIn(pid_t pid, const std::string& folder)
{
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    DIR* d = opendir(fds.c_str());
    if (d == nullptr)
        return false;
    bool found = false;
    while (dirent* e = readdir(d)) {
        char target[4096];
        // readlink does not add a terminator, so only `n` bytes are used. Entries that are not
        // links, such as "." and "..", give -1 and are skipped by `n > 0`.
        const ssize_t n = readlink((fds + "/" + e->d_name).c_str(), target, sizeof target - 1);
        // The trailing "/" keeps a sibling folder that only starts with the same name, such as
        // "out2", from matching.
        if (n > 0 && std::string(target, static_cast<std::size_t>(n)).rfind(folder + "/", 0) == 0)
            found = true;
    }
    closedir(d);
    return found;
}

class OutputFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir_ / "out");
        // About 40 MB of GIF: the converter works on it for a good while
        // with its output open.
        static const std::vector<std::uint8_t> big = Noise(1500, 1500, 12);
        // 1500 x 1500 pixels x 12 frames is 27 million noise bytes. The static vector builds them
        // once for all tests in this fixture.
        dir_.Write("big.gif", big);
    }
    TempFolder dir_;
};

TEST_F(OutputFaults, EverySignalThatEndsTheConverterLeavesNothing)
{
    for (const int sig : {SIGHUP, SIGQUIT, SIGXCPU, SIGINT, SIGTERM, SIGKILL}) {
        RunSpec spec;
        // Workers busy too: only the main thread takes the signal.
        spec.args = {"-z", "-j", "4", "-o", dir_ / "out/movie.swf", dir_ / "big.gif"};
        Running run(spec);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        // Polls every 200 µs for up to two minutes, so the signal arrives while the output is open
        // rather than before or after.
        while (!HasFileOpenIn(run.Pid(), dir_ / "out") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        // Frozen with its output open, then signalled.
        kill(run.Pid(), SIGSTOP);
        ASSERT_TRUE(HasFileOpenIn(run.Pid(), dir_ / "out")) << "never caught with its output open";
        kill(run.Pid(), sig);
        kill(run.Pid(), SIGCONT);
        const Outcome r = run.Wait();
        // The converter must end by the signal itself, not by a normal exit, after removing its
        // output.
        EXPECT_EQ(r.signal, sig) << strsignal(sig) << ": " << r.err;
        EXPECT_EQ(dir_.List("out"), std::vector<std::string>{}) << strsignal(sig);
    }
}

TEST_F(OutputFaults, AFileSizeLimitIsAReportedWriteErrorAndTheOldOutputStays)
{
    dir_.Write("out/movie.swf", "old movie");
    for (const bool replacing : {true, false}) {
        if (!replacing)
            std::filesystem::remove(dir_ / "out/movie.swf");
        RunSpec spec;
        spec.args = {"-o", dir_ / "out/movie.swf", dir_ / "big.gif"};
        // 100000 bytes is far below the movie, so the write fails partway. The run must report it
        // as a write error with exit 1, not be killed by SIGXFSZ.
        spec.fileSizeLimit = 100000;
        const Outcome r = RunGif2swf(spec);
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.FirstErrorLine(),
                  "gif2swf: " + (dir_ / "out/movie.swf") + ": cannot write: file too large");
        if (replacing) {
            EXPECT_EQ(dir_.List("out"), std::vector<std::string>{"movie.swf"});
            EXPECT_EQ(dir_.Read("out/movie.swf"), "old movie");
        } else {
            EXPECT_EQ(dir_.List("out"), std::vector<std::string>{});
        }
    }
}

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    // 07777 keeps the setuid, setgid and sticky bits too. If stat fails, the zeroed struct gives
    // 0.
    return st.st_mode & 07777;
}

TEST(OutputPermissions, AReplacedOutputKeepsItsModeAndANewOneGetsTheUmasks)
{
    TempFolder dir;
    dir.Write("a.gif", GifBuilder(1, 1, Palette({0xFF0000, 0})).Image(0, 0, 1, 1, {0}).Finish());
    // 0444 checks that a read-only old output is still replaced and stays read-only.
    for (const mode_t mode : {0600, 0640, 0604, 0444}) {
        dir.Write("movie.swf", "old");
        ASSERT_EQ(chmod((dir / "movie.swf").c_str(), mode), 0);
        RunSpec spec;
        spec.args = {"-o", dir / "movie.swf", dir / "a.gif"};
        ASSERT_EQ(RunGif2swf(spec).code, 0);
        EXPECT_EQ(dir.Read("movie.swf").substr(0, 3), "FWS");
        EXPECT_EQ(ModeOf(dir / "movie.swf"), mode);
    }
    // umask can only be read by setting it, so the old mask is put straight back. With a mask of
    // 022, for example, a new output is expected as 0644.
    const mode_t mask = umask(022);
    umask(mask);
    RunSpec spec;
    spec.args = {"-o", dir / "new.swf", dir / "a.gif"};
    ASSERT_EQ(RunGif2swf(spec).code, 0);
    EXPECT_EQ(ModeOf(dir / "new.swf"), 0666 & ~mask);
}

// The file itself, both ways: unnamed (O_TMPFILE) and, where a file system
// refuses that, under a hidden temporary name.
void NoCore()
{
    // With no core file allowed, SIGQUIT and SIGXCPU, whose default action dumps core, leave only
    // the files the test expects.
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
}

std::size_t Entries(const std::string& folder)
{
    std::size_t n = 0;
    // directory_iterator skips "." and "..", so an empty folder gives 0.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

TEST(AtomicFile, TheCleanupSignalsRemoveTheNamedTemporaryFile)
{
    TempFolder dir;
    for (const int sig : kCleanupSignals) {
        const pid_t pid = fork();
        if (pid == 0) {
            NoCore();
            sys::InstallStopHandlers();
            // false asks for a named temporary file, so the cleanup handlers have a name to
            // remove.
            AtomicFile file(dir / "movie.swf", false);
            file.Write("partial", 7);
            // Exit codes 3 and 4 tell the parent which step went wrong. `_exit` keeps the child
            // from running the test framework's exit code.
            if (file.Unnamed() || Entries(dir.Path()) != 1)
                _exit(3);  // not the named way
            raise(sig);
            _exit(4);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << strsignal(sig) << ": exit " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), sig);
        EXPECT_EQ(dir.List(), std::vector<std::string>{}) << strsignal(sig);
    }
}

// The default constructor tries the unnamed way. Exit 5 marks a file system that refuses it, which
// turns into a skip below.
TEST(AtomicFile, AnUnnamedFileLeavesNothingEvenAfterSigkill)
{
    TempFolder dir;
    const pid_t pid = fork();
    if (pid == 0) {
        AtomicFile file(dir / "movie.swf");
        if (!file.Unnamed())
            _exit(5);
        file.Write("partial", 7);
        // An unnamed file has no directory entry, so even SIGKILL, which runs no handler, leaves
        // nothing.
        if (Entries(dir.Path()) != 0)
            _exit(3);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 5)
        GTEST_SKIP() << "the file system under " << dir.Path() << " refuses O_TMPFILE";
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    EXPECT_EQ(dir.List(), std::vector<std::string>{});
}

TEST(AtomicFile, BothWaysReplaceInOneStepAndKeepTheMode)
{
    TempFolder dir;
    for (const bool unnamed : {true, false}) {
        dir.Write("movie.swf", "old");
        ASSERT_EQ(chmod((dir / "movie.swf").c_str(), 0640), 0);
        {
            AtomicFile file(dir / "movie.swf", unnamed);
            file.Write("new movie", 9);
            EXPECT_EQ(dir.Read("movie.swf"), "old");
            // Before Commit the old file stays readable. A named temporary file adds a second
            // entry, while an unnamed one adds none.
            EXPECT_EQ(Entries(dir.Path()), file.Unnamed() ? 1u : 2u);
            file.Commit();
        }
        EXPECT_EQ(dir.List(), std::vector<std::string>{"movie.swf"});
        EXPECT_EQ(dir.Read("movie.swf"), "new movie");
        EXPECT_EQ(ModeOf(dir / "movie.swf"), 0640u);

        // Discarded without Commit: the old file stays, nothing else.
        {
            // Leaving the scope without Commit discards the new bytes and any temporary name.
            AtomicFile file(dir / "movie.swf", unnamed);
            file.Write("lost", 4);
        }
        EXPECT_EQ(dir.List(), std::vector<std::string>{"movie.swf"});
        EXPECT_EQ(dir.Read("movie.swf"), "new movie");

        // A new name.
        {
            AtomicFile file(dir / "fresh.swf", unnamed);
            file.Write("fresh", 5);
            file.Commit();
        }
        EXPECT_EQ(dir.Read("fresh.swf"), "fresh");
        std::filesystem::remove(dir / "fresh.swf");
    }
}

}  // namespace
}  // namespace gif2swf::test
