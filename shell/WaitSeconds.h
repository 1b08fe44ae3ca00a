#pragma once
// Waiting while the window stays alive, e.g. for the splash screen.

namespace gp {

// Returns after `seconds` on a monotonic clock (midnight cannot stretch it),
// running window events all the while.
void WaitSeconds(double seconds);

// True for a build made for debugging (CMAKE_BUILD_TYPE=Debug): the splash
// then waits 0.4 seconds instead of 4. Release and installed builds: false.
bool IsDevelopmentRun();

}  // namespace gp
