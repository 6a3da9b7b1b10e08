#pragma once
// The engine's class start-up, run once per test process, over a real-time clock that moves only
// when told.

#include "Tests/Native/Support/SteppedClock.h"

SteppedClock& StreamingTestClock();
