#pragma once
// Lets pending window events run during long work on the window's thread,
// time-sliced: a full event pass per directory entry would make a big walk
// crawl, so Poll() only processes events once the interval has passed.

#include <QElapsedTimer>

#include <chrono>
#include <functional>

namespace gp {

class EventPump {
public:
    using Processor = std::function<void()>;

    explicit EventPump(std::chrono::milliseconds interval = std::chrono::milliseconds(5),
                       Processor processor = {});

    // Cheap; runs the pending events when the interval has passed.
    void Poll();
    // Runs the pending events now.
    void Now();

private:
    std::chrono::milliseconds interval_;
    Processor processor_;
    QElapsedTimer since_;
};

}  // namespace gp
