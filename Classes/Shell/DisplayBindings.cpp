#include "Classes/Shell/DisplayBindings.h"

#include "Classes/Shell/DisplayManager.h"
#include "Runtime/GfxDevice/ScreenManager.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Utilities/Log.h"

DisplayConnection* FindDisplayConnection(const void* display)
{
    DisplayManager* manager = DisplayManager::Instance();
    if (manager == nullptr)
        return nullptr;
    if (display == nullptr)
        return &manager->MainDisplay();
    return manager->Connection(display);
}

void EnsureDisplaySurface(DisplayConnection& display)
{
    if (display.Surface().hasSystemBuffers)
        return;
    PlayerSettings* settings = PlayerSettingsInstance();
    display.RecreateSurface(settings == nullptr || settings->use32BitDisplayBuffer, settings == nullptr || settings->use24BitDepthBuffer);
}

void GetDisplaySystemExtent(const void* display, int& width, int& height)
{
    width = height = 0;
    DisplayConnection* connection = FindDisplayConnection(display);
    if (connection == nullptr)
        return;
    EnsureDisplaySurface(*connection);
    width = static_cast<int>(connection->Surface().systemW);
    height = static_cast<int>(connection->Surface().systemH);
}

void GetDisplayRenderingBuffers(const void* display, void*& color, void*& depth)
{
    color = depth = nullptr;
    DisplayConnection* connection = FindDisplayConnection(display);
    if (connection == nullptr)
        return;
    EnsureDisplaySurface(*connection);
    color = connection->Surface().colorSurface;
    depth = connection->Surface().depthSurface;
}

void SetDisplayRenderingResolution(const void* display, int width, int height)
{
    DisplayConnection* connection = FindDisplayConnection(display);
    if (connection == nullptr)
        return;
    EnsureDisplaySurface(*connection);
    if (connection == &DisplayManager::Instance()->MainDisplay())
        RequestMainRenderingResolution(static_cast<unsigned>(width), static_cast<unsigned>(height));
    else
        connection->RequestRenderingResolution(width, height);
}

void RequestMainRenderingResolution(unsigned width, unsigned height)
{
    PrintToConsole("Requesting Resolution: %ux%u\n", width, height);
    if (ScreenManager* screen = ScreenManagerPointer())
        screen->QueueResolutionChange(static_cast<int>(width), static_cast<int>(height), true, -1);
}
