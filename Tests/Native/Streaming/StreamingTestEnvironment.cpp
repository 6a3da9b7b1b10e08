/*
 * Registers the engine's class start-up during static initialization, over one function-local
 * clock that is built on first use.
 */
#include "Tests/Native/Streaming/StreamingTestEnvironment.h"

#include "Tests/Native/Support/EngineClassStartup.h"

SteppedClock& StreamingTestClock()
{
    static SteppedClock clock;
    return clock;
}

namespace
{
::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new EngineClassesEnvironment(&StreamingTestClock()));
}
