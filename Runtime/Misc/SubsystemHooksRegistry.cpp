#include "Runtime/Misc/SubsystemHooks.h"

#include "Runtime/Utilities/HookRegistry.h"

namespace
{
HookRegistry<SubsystemHooks> gSubsystemHooks;
}

void SetEngineSubsystemHooks(SubsystemHooks* hooks) { gSubsystemHooks.SetEngineHooks(hooks); }
void SetSubsystemHooks(SubsystemHooks* hooks) { gSubsystemHooks.SetHooks(hooks); }
SubsystemHooks& GetSubsystemHooks() { return gSubsystemHooks.GetHooks(); }
