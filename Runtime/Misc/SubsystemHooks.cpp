#include "Runtime/Misc/SubsystemHooks.h"

#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"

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

void SubsystemHooks::InvalidateGfxStateCache()
{
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().InvalidateStateCache();
}

void SubsystemHooks::ParticleSystemStartFrameUpdate()
{
    ParticleSystem::StartFrameUpdate();
}

void SubsystemHooks::ParticleSystemFinishFrameUpdate()
{
    ParticleSystem::FinishFrameUpdate();
}

void SubsystemHooks::InitializeShaderGlobals()
{
    VorselInitialize();
}

void SubsystemHooks::ResetShaderStateCache()
{
    InvalidateGfxStateCache();
}

void SubsystemHooks::CleanupShaderGlobals()
{
    VorselCleanup();
}
