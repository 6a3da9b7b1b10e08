/*
 * Keeps a hook pointer that is never null: it starts at the empty hooks and returns to them when
 * null is installed, so callers use the reference without a test.
 */
#include "Runtime/Camera/CameraManagerHooks.h"

#include "Runtime/GfxDevice/ScreenManager.h"

namespace
{
CameraManagerHooks gEmptyHooks;
CameraManagerHooks* gHooks = &gEmptyHooks;
}

void SetCameraManagerHooks(CameraManagerHooks* hooks)
{
    gHooks = hooks != nullptr ? hooks : &gEmptyHooks;
}

CameraManagerHooks& GetCameraManagerHooks()
{
    return *gHooks;
}

Rectf CameraManagerHooks::GetWindowRect()
{
    ScreenManager* screen = ScreenManagerPointer();
    if (screen == nullptr)
        return Rectf();
    return Rectf(0.0f, 0.0f, static_cast<float>(screen->GetWidth()), static_cast<float>(screen->GetHeight()));
}
