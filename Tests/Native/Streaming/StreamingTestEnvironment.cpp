#include "Tests/Native/Streaming/StreamingTestEnvironment.h"

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"
#include "Runtime/Utilities/Thread.h"

SteppedClock& StreamingTestClock()
{
    static SteppedClock clock;
    return clock;
}

namespace
{
class StreamingEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        RecordMainThread();
        RunRuntimeInitCallbacks();
        SetRealtimeClock(&StreamingTestClock());
        RegisterAllNativeClasses();
        InitializeClassRegistry();
        CreateMessageRegistry();
        ManagerTable::Instance().ResolveClassIDs();
        RunClassInitializeCallbacks();
        RunClassPostInitializeCallbacks();
        BuildMessageHandlerTables();
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new StreamingEnvironment);
}
