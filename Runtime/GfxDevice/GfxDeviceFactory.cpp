/*
 * Picks the graphics API from the player settings, has the given factory create the device, and
 * remembers that factory so that later frames are presented through it until it is forgotten.
 */
#include "Runtime/GfxDevice/GfxDeviceFactory.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Utilities/Log.h"

namespace
{
GfxDeviceFactory* gInstalledFactory = nullptr;
}

bool InstallGfxDevice(GfxDeviceFactory& factory)
{
    PlayerSettings* settings = PlayerSettingsInstance();
    int target = settings != nullptr ? settings->targetGlesGraphics : 1;
    ERROR_RETURN_IF(target != 0 && target != 1, "Unknown targetGlesGraphics " + std::to_string(target), false);
    GfxDevice* device = factory.CreateGfxDevice(target == 1 ? kGfxRendererOpenGLES20 : kGfxRendererOpenGLES);
    // Returning here leaves the current device and remembered factory untouched.
    if (device == nullptr)
        return false;
    SetCurrentGfxDevice(device);
    // Only the address is kept, so the factory must outlive its last PresentFrame call.
    gInstalledFactory = &factory;
    if (settings != nullptr)
        SetActiveColorSpace(settings->ChooseColorSpace());
    return true;
}

void PresentThroughInstalledFactory()
{
    if (gInstalledFactory != nullptr)
        gInstalledFactory->PresentFrame();
}

void ForgetInstalledGfxDeviceFactory()
{
    gInstalledFactory = nullptr;
}
