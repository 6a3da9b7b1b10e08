#include "Runtime/Misc/SubsystemHooks.h"

#include "Runtime/GfxDevice/GfxDevice.h"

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

bool SubsystemHooks::HasGfxDevice()
{
    return HasCurrentGfxDevice();
}

void SubsystemHooks::FinishAllGfxWork()
{
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().FinishAllWork();
}
