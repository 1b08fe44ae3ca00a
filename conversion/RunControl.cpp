/*
 * Tickets count the runs in progress while held; Stop raises a count that each ticket compares
 * with its own copy.
 */
#include "conversion/RunControl.h"

#include "platform/StartedProgram.h"

namespace gp {

void RunControl::Stop()
{
    // With no run in progress, no stop is recorded.
    if (runs_ == 0)
        return;
    ++stops_;
    TerminateAllPrograms();
}

void RunControl::Count(int change)
{
    runs_ += change;
    if (onRunsChanged)
        onRunsChanged(runs_);
}

RunControl::Ticket::Ticket(RunControl& control) : control_(control), stopsAtStart_(control.stops_)
{
    control_.Count(+1);
}

RunControl::Ticket::~Ticket() { control_.Count(-1); }

}  // namespace gp
