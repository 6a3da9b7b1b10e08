/*
 * Runs the class start-up in a fixed order and undoes it at the matching last stop, with a start
 * count and a finished flag shared by all environments of the process.
 */
#include "Tests/Native/Support/EngineClassStartup.h"

#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Misc/Player/EngineInitialization.h"
#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
// Several environments of one program may start the classes: the first start runs, the last stop.
int gStarts = 0;
bool gFinished = false;
}

void StartEngineClasses(void (*registerTestClasses)())
{
    if (gStarts++ > 0)
        return;
    RecordMainThread();
    RunRuntimeInitCallbacks();
    RegisterAllNativeClasses();
    if (registerTestClasses != nullptr)
        registerTestClasses();
    InitializeClassRegistry();
    CreateMessageRegistry();
    ManagerTable::Instance().ResolveClassIDs();
    RunClassInitializeCallbacks();
}

void FinishEngineClasses()
{
    // The flag keeps the callbacks and table building to one run, however many environments call
    // this.
    if (gFinished)
        return;
    gFinished = true;
    RunClassPostInitializeCallbacks();
    BuildMessageHandlerTables();
}

void StopEngineClasses()
{
    // With two starts, the first stop lowers the count to 1 and returns, and the second reaches 0
    // and shuts down. A count already at 0 goes straight on.
    if (gStarts > 0 && --gStarts > 0)
        return;
    // Lets a later start be finished anew.
    gFinished = false;
    DestroyAllObjects();
    RunClassCleanupCallbacks();
    RunRuntimeCleanupCallbacks();
}

void EngineClassesEnvironment::SetUp()
{
    if (m_Clock != nullptr)
        SetRealtimeClock(m_Clock);
    StartEngineClasses(m_RegisterTestClasses);
    FinishEngineClasses();
}

void EngineClassesEnvironment::TearDown()
{
    StopEngineClasses();
}
