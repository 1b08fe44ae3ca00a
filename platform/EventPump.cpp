/*
 * Poll compares the timer with the interval and calls Now, which runs the processor and restarts
 * the timer, so passes stay at least one interval apart.
 */
#include "platform/EventPump.h"

#include <QCoreApplication>

namespace gp {

EventPump::EventPump(std::chrono::milliseconds interval, Processor processor)
    : interval_(interval), processor_(std::move(processor))
{
    if (!processor_)
        processor_ = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    since_.start();
}

void EventPump::Poll()
{
    if (since_.elapsed() >= interval_.count())
        Now();
}

void EventPump::Now()
{
    processor_();
    since_.restart();
}

}  // namespace gp
