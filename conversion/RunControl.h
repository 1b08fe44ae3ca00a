#pragma once
// What the window knows about the runs in progress: whether one is waiting
// (the Stop command shows only then) and how to stop them. A run started
// inside another's wait is stopped with it: Stop ends every run there is.

#include <cstdint>
#include <functional>

namespace gp {

class RunControl {
public:
    // Called with the number of runs in progress whenever it changes.
    std::function<void(int runs)> onRunsChanged;

    int Runs() const { return runs_; }

    // Ends every run in progress: their converters get SIGTERM, no further
    // entry starts, and each run ends with a message saying so.
    void Stop();

    // Held by one run for as long as it runs.
    class Ticket {
    public:
        explicit Ticket(RunControl& control);
        ~Ticket();
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        // True once Stop was chosen after this run began.
        bool Stopped() const { return control_.stops_ != stopsAtStart_; }

    private:
        RunControl& control_;
        std::uint64_t stopsAtStart_;
    };

private:
    void Count(int change);
    int runs_ = 0;
    std::uint64_t stops_ = 0;
};

}  // namespace gp
