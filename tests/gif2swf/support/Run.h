#pragma once
// Runs the converter program as the desktop program does (an argument
// vector, never a shell), with standard input fed through a pipe, an
// optional file-size limit, and a watchdog so that a converter that hangs
// fails the test instead of stopping the suite.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace gif2swf::test {

struct RunSpec {
    std::vector<std::string> args;     // after the program name
    std::string folder = ".";          // working folder
    std::optional<std::string> input;  // written to standard input, then closed
    int stderrFd = -1;                 // else standard error is captured
    long fileSizeLimit = -1;           // RLIMIT_FSIZE in bytes, -1: none
    long addressSpaceLimit = -1;       // RLIMIT_AS in bytes (prlimit --as), -1: none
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
    pid_t pid_ = -1;
    pid_t feeder_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    double watchdog_ = 0;
    bool waited_ = false;
};

Outcome RunGif2swf(const RunSpec& spec);

}  // namespace gif2swf::test
