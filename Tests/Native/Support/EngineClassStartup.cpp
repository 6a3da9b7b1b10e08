#include "Tests/Native/Support/EngineClassStartup.h"

#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"
#include "Runtime/Utilities/Thread.h"

void StartEngineClasses(void (*registerTestClasses)())
{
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
    RunClassPostInitializeCallbacks();
    BuildMessageHandlerTables();
}

void EngineClassesEnvironment::SetUp()
{
    if (m_Clock != nullptr)
        SetRealtimeClock(m_Clock);
    StartEngineClasses(m_RegisterTestClasses);
    FinishEngineClasses();
}
