#pragma once
// Start-up of the one graphics device. The platform layer owns the GL context and passes its
// factory; tests pass one over a headless context.

#include "Runtime/GfxDevice/GfxDeviceTypes.h"

class GfxDevice;

class GfxDeviceFactory
{
public:
    virtual ~GfxDeviceFactory() = default;
    // Makes a context of the API current and creates the device on it; null when either fails.
    virtual GfxDevice* CreateGfxDevice(GfxDeviceRenderer api) = 0;
    // Shows the frame drawn into the context's surface (a headless surface has nothing to show).
    virtual void PresentFrame() {}
};

// Creates the device of the API the player settings choose ("targetGlesGraphics": 1 OpenGL ES
// 2.0, the default; 0 OpenGL ES 1.1; no fallback from one to the other), makes it current and
// hands the settings' colour-space choice to SetActiveColorSpace. False, with no device
// installed, when the factory refuses; the caller then ends start-up.
bool InstallGfxDevice(GfxDeviceFactory& factory);
// PresentFrame of the factory that made the installed device; nothing without one.
void PresentThroughInstalledFactory();
// DestroyGfxDevice forgets the factory with the device.
void ForgetInstalledGfxDeviceFactory();
