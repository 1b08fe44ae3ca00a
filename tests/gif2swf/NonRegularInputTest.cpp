// Inputs that are not regular files are refused at once: opening a FIFO
// without a writer must not wait for one, and /dev/zero must not be read.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "support/GifBuilder.h"
#include "support/Run.h"
#include "support/TempFolder.h"

namespace gif2swf::test {
namespace {

// A hang is what this guards against; a healthy run takes milliseconds.
constexpr double kWatchdogSeconds = 10;

TEST(SpecialInputs, AreRefusedAtOnceAsNotRegularFiles)
{
    TempFolder dir;
    dir.Write("good.gif", GifBuilder(2, 2, Palette({0xFF0000, 0})).Image(0, 0, 2, 2, {0, 1, 1, 0}).Finish());
    ASSERT_EQ(mkfifo((dir / "fifo.gif").c_str(), 0600), 0);
    ASSERT_EQ(mkdir((dir / "folder.gif").c_str(), 0700), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir / "socket.gif";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    for (const std::string& input :
         {dir / "fifo.gif", std::string("/dev/zero"), dir / "folder.gif", socketPath}) {
        // Alone, after a good input, and in the measuring pass of -X.
        for (const auto& args : std::vector<std::vector<std::string>>{
                 {"-o", dir / "out.swf", "--", input},
                 {"-o", dir / "out.swf", "--", dir / "good.gif", input},
                 {"-X", "10", "-o", dir / "out.swf", "--", input}}) {
            RunSpec spec;
            spec.args = args;
            spec.watchdogSeconds = kWatchdogSeconds;
            const Outcome r = RunGif2swf(spec);
            EXPECT_FALSE(r.hung) << input;
            EXPECT_EQ(r.code, 1) << input;
            EXPECT_EQ(r.FirstErrorLine(), "gif2swf: " + input + ": not a regular file");
            EXPECT_EQ(dir.List(), (std::vector<std::string>{"fifo.gif", "folder.gif", "good.gif",
                                                             "socket.gif"}));
        }
    }
    close(sock);
}

}  // namespace
}  // namespace gif2swf::test
