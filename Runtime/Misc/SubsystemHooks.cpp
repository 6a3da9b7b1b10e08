#include "Runtime/Misc/SubsystemHooks.h"

namespace
{
SubsystemHooks gEmptyHooks;
SubsystemHooks* gHooks = &gEmptyHooks;
}

void SetSubsystemHooks(SubsystemHooks* hooks)
{
    gHooks = hooks != nullptr ? hooks : &gEmptyHooks;
}

SubsystemHooks& GetSubsystemHooks()
{
    return *gHooks;
}
