#pragma once
// Runs the converter program as the desktop program does (an argument
// vector, never a shell), with standard input fed through a pipe, an
// optional file-size limit, and a watchdog so that a converter that hangs
// fails the test instead of stopping the suite.

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gif2swf::test {

struct RunSpec {
    std::vector<std::string> args;     // after the program name
    std::string folder = ".";          // working folder
    std::optional<std::string> input;  // written to standard input, then closed
    int stderrFd = -1;                 // else standard error is captured
    long fileSizeLimit = -1;           // RLIMIT_FSIZE in bytes, -1: none (POSIX only)
    // RLIMIT_AS in bytes (prlimit --as), on Windows a job's limit of the
    // process's committed memory; -1: none
    long addressSpaceLimit = -1;
    double watchdogSeconds = 300;
};

struct Outcome {
    int code = -1;        // exit status, -1 when killed
    int signal = 0;       // the signal that ended it
    bool hung = false;    // the watchdog killed it
    std::string out, err;
    std::string FirstErrorLine() const { return err.substr(0, err.find('\n')); }
};

class Running {
public:
    explicit Running(const RunSpec& spec);
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    pid_t Pid() const { return pid_; }
    // Waits for the end (killing it after the watchdog's time).
    Outcome Wait();

private:
#ifdef _WIN32
    struct Native;
    std::unique_ptr<Native> native_;
#else
    pid_t feeder_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
#endif
    pid_t pid_ = -1;
    double watchdog_ = 0;
    bool waited_ = false;
};

Outcome RunGif2swf(const RunSpec& spec);

// Wine runs these tests as Windows programs but enforces no job memory limit.
bool UnderWine();

}  // namespace gif2swf::test
