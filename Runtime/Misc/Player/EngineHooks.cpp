#include "Runtime/Misc/Player/EngineHooks.h"

#include "Runtime/ExportGenerated/RegistrationLists.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Runtime/Mono/ScriptBehaviourHooks.h"
#include "Runtime/Mono/ScriptingRuntime.h"

void InstallEngineHooks()
{
    static PlayerLoopHooks playerLoop;
    static SubsystemHooks subsystems;
    static ScriptBehaviourHooks scriptBehaviours;
    SetEnginePlayerLoopHooks(&playerLoop);
    SetEngineSubsystemHooks(&subsystems);
    SetEngineScriptBehaviourHooks(&scriptBehaviours);
    SetEngineInternalCallRegistration(RegisterAllInternalCalls);
}

namespace
{
// Installed before main wherever the class table is linked, so that no engine code meets an empty
// hook registry, even before the classes are registered.
const bool gEngineHooksInstalled = (InstallEngineHooks(), true);
}
