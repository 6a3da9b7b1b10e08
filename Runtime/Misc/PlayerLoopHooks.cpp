/*
 * Keeps the currently installed player loop hooks and implements the base steps that drive the
 * graphics device, each of which does nothing, or answers false, while no device exists.
 */
#include "Runtime/Misc/PlayerLoopHooks.h"

#include "Runtime/GfxDevice/GfxDevice.h"

namespace
{
PlayerLoopHooks gEmptyHooks;
// Starting at the empty hooks gives GetPlayerLoopHooks a valid target before anything is
// installed.
PlayerLoopHooks* gHooks = &gEmptyHooks;
}

void SetPlayerLoopHooks(PlayerLoopHooks* hooks)
{
    // Only the pointer is stored, so installed hooks must outlive their use; install null or
    // another set before destroying them.
    gHooks = hooks != nullptr ? hooks : &gEmptyHooks;
}

PlayerLoopHooks& GetPlayerLoopHooks()
{
    return *gHooks;
}

bool PlayerLoopHooks::IsDeviceUsable()
{
    // The order matters: && stops at the first false, so the device is not fetched when there is
    // none.
    return HasCurrentGfxDevice() && CurrentGfxDevice().IsDeviceUsable();
}

bool PlayerLoopHooks::IsInsideFrame()
{
    return HasCurrentGfxDevice() && CurrentGfxDevice().IsInsideFrame();
}

void PlayerLoopHooks::MarkFrameBegun()
{
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().MarkFrameBegun();
}

void PlayerLoopHooks::MarkFrameEnded()
{
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().MarkFrameEnded();
}

void PlayerLoopHooks::ResetFrameStatistics()
{
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().ResetFrameStatistics();
}

void PlayerLoopHooks::HandleUnusableDevice()
{
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().HandleUnusableDevice();
}

void PlayerLoopHooks::BeginStatisticsTiming()
{
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().BeginStatisticsTiming();
}
