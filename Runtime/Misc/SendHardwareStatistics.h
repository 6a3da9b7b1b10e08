#pragma once
// The hardware statistics report of start-up. It goes out only when a report host is configured
// (environment variable TARNU_HWSTATS_HOST), the run is interactive, the build allows it
// ("enableHWStatistics") and it has not been sent from this installation before (the preference
// "StatsDone"). True when it was sent.

bool SendHardwareStatistics();
